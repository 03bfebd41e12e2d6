// The state every screen test starts from, and the main screen's cursor put on a directive.
// Header-only: for test programs that link the screens (zel_screen and above).
#pragma once

#include <gtest/gtest.h>

#include "console/keys.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/screen_state.h"

namespace zel {

// The catalogue built, both sections at their defaults, empty key lists and ColorDir tables,
// Primary current, nothing modified, the main screen's state and the keyboard fresh.
inline void ResetScreenTestState() {
  ClearModel();
  BuildCatalogue();
  ResetSectionValues(Secondary);
  ResetSectionValues(Primary);
  InitKeyLists();
  InitColorDir();
  ResetScreenState();
  ResetKeyboard();
  currentSection = Primary;
  modified = false;
}

// Puts the main screen's cursor on directive n, on its group's page; returns its screen row.
inline int PointAt(DirectiveNumber n) {
  for (int g = 1; g <= GroupCount; ++g) {
    const DirectiveGroup& group = directiveGroups[g];
    if (n > group.offset && n <= group.offset + group.count) {
      currentGroup = g;
      previousGroup = g;
      groupBase = group.offset;
      groupCount = group.count;
      cursorRow = n - group.offset;
      return cursorRow + 4;
    }
  }
  ADD_FAILURE() << "directive " << n << " is on no page";
  return 0;
}

}  // namespace zel
