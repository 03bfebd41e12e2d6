// The main screen's cursor put on a directive, for the screen tests, with the state they
// start from (FreshScreens). Header-only: for test programs that link the screens.
#pragma once

#include <gtest/gtest.h>

#include "model/directive_catalogue.h"
#include "screen/screen_state.h"
#include "support/fresh_process.h"

namespace zel {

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
