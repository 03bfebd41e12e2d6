// The history of changes to the model, newest last, so that they can be taken back one at a
// time. A change is recorded as what it altered, as that was before: the values it changed,
// or one section's key list or ColorDir table. A step that altered nothing is not recorded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"

namespace zel {

// How many changes the history keeps; the oldest goes when one more is recorded, and also
// while the history holds more than UndoBytes (only values of hundreds of characters, changed
// a hundred times over, come near it).
constexpr size_t UndoDepth = 100;
constexpr size_t UndoBytes = 1024 * 1024;

enum class ChangeKind { Value, ResetItem, ResetAll, KeyList, ColorDir };

struct EarlierValue {
  DirectiveNumber number;
  std::string text;
  bool stated;
};

struct EarlierKeyList {
  int section;
  std::vector<KeyAssignment> rows;  // rows 1..count
  int cursor;
};

// The text is built again from the groups when they are put back, as every redraw of the
// ColorDir screen builds it.
struct EarlierColorDir {
  int section;
  std::vector<ColorDirGroup> groups;  // groups 1..groupsInUse
};

struct Change {
  ChangeKind kind = ChangeKind::Value;
  // The section the change belongs to: the one whose values were changed, or the one whose
  // key list or ColorDir table changed (the section shown at the end, when both did).
  int section = 0;
  // The directive whose row the change was made on; 0 for a change of no single row.
  DirectiveNumber number = 0;
  std::vector<EarlierValue> values;
  std::vector<EarlierKeyList> keyLists;
  std::vector<EarlierColorDir> colorDirs;
};

// What a change may alter, taken just before it: one value of the section, every value of
// the section, both key lists, both ColorDir tables.
Change BeforeValueChange(ChangeKind kind, int section, DirectiveNumber number);
Change BeforeResetAll(int section);
Change BeforeKeyListChange();
Change BeforeColorDirChange();

// After the change: keeps of `before` only what differs from the model now and records it as
// the newest change; records nothing when nothing differs.
void RecordChange(Change before);

// Puts back what the newest change altered and drops it from the history; `taken` receives
// it. False, with the model untouched, when the history is empty.
bool TakeBackLastChange(Change& taken);

size_t RecordedChanges();
void ClearUndoHistory();

}  // namespace zel
