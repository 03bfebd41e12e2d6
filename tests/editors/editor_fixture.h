// The model every editor test starts from: the catalogue built, both sections at their
// defaults, Primary current, nothing modified, the main screen's state fresh.
#pragma once

#include <gtest/gtest.h>

#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "shell/shell_state.h"

namespace zel {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModel();
    BuildCatalogue();
    ResetSectionValues(Secondary);
    ResetSectionValues(Primary);
    currentSection = Primary;
    modified = false;
    ResetShellState();
  }

  // Puts the main screen's cursor on directive n of its group; returns its screen row.
  static int PointAt(DirectiveNumber n) {
    for (int g = 1; g <= GroupCount; ++g) {
      const DirectiveGroup& group = directiveGroups[g];
      if (n > group.offset && n <= group.offset + group.count) {
        currentGroup = g;
        groupBase = group.offset;
        groupCount = group.count;
        cursorRow = n - group.offset;
        return cursorRow + 4;
      }
    }
    ADD_FAILURE() << "directive " << n << " is on no page";
    return 0;
  }
};

}  // namespace zel
