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
  const int g = DirectiveGroupOf(n);
  if (g == 0) {
    ADD_FAILURE() << "directive " << n << " is on no page";
    return 0;
  }
  const DirectiveGroup& group = directiveGroups[g];
  currentGroup = g;
  previousGroup = g;
  groupBase = group.offset;
  groupCount = group.count;
  cursorRow = n - group.offset;
  return cursorRow + 4;
}

}  // namespace zel
