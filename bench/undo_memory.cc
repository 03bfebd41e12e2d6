// Peak resident memory of a full undo history at its worst: a hundred resets of a section
// whose every value is 511 characters long, then a hundred ColorDir visits that changed both
// sections' full tables. Prints the peak before and after, in KB.
#include <cstdio>
#include <string>

#include "model/undo_history.h"
#include "peak_memory.h"
#include "support/fresh_process.h"

int main() {
  using namespace zel;
  FreshModel();
  const long start = PeakKilobytes();
  for (size_t i = 0; i < UndoDepth; ++i) {
    for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
      ValueOf(Primary, n) = std::string(MaxValueLength, static_cast<char>('a' + i % 26));
    }
    Change before = BeforeResetAll(Primary);
    ResetSectionValues(Primary);
    RecordChange(std::move(before));
  }
  for (size_t i = 0; i < UndoDepth; ++i) {
    for (int section : {Primary, Secondary}) {
      colorDirTables[section].groupsInUse = MaxColorDirGroups;
      colorDirTables[section].groups[1].foreground = static_cast<int8_t>(i % 16);
    }
    Change before = BeforeColorDirChange();
    for (int section : {Primary, Secondary}) {
      colorDirTables[section].groups[1].foreground = 16;
    }
    RecordChange(std::move(before));
  }
  std::printf("peak RSS: %ld KB before the history, %ld KB with it (%zu changes held)\n", start,
              PeakKilobytes(), RecordedChanges());
}
