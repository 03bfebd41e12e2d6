// The main screen's state.
#include "screen/screen_state.h"

#include "model/directive_catalogue.h"

namespace zel {

int currentGroup = 1;
int previousGroup = 1;
int cursorRow = 0;
// Indexed by group number, so slot 0 is unused.
int rememberedRow[6] = {1, 1, 1, 1, 1, 1};
int commandKey = 0;
int groupBase = 0;
int groupCount = 24;
FixedText<30> groupLabel[6];

// Repeats the initial values above; the two must be kept in step.
void ResetScreenState() {
  currentGroup = 1;
  previousGroup = 1;
  cursorRow = 0;
  for (int& row : rememberedRow) {
    row = 1;
  }
  commandKey = 0;
  groupBase = 0;
  groupCount = 24;
  SetGroupLabels();
}

// The labels start empty, so this must run before DrawGroupTabs.
void SetGroupLabels() {
  for (int g = 1; g <= GroupCount; ++g) {
    groupLabel[g] = directiveGroups[g].label;
  }
}

}  // namespace zel
