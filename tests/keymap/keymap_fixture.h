// The key mapping screen on the headless console, with a fresh model and fresh screen state.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "keymap/key_mapping_screen.h"
#include "model/directive_catalogue.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "screen/screen_state.h"
#include "support/key_script.h"
#include "support/screen_state.h"

namespace zel {

class KeyMappingTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }

  static void Fresh() {
    FreshScreens();
    ResetKeyMappingState();
  }

  // Runs the screen on the keys, which must leave it with F5 and be used up.
  void Run(std::string_view keys) {
    console_.Push(Keys(keys));
    RunKeyMappingScreen();
    EXPECT_EQ(console_.KeysLeft(), 0u) << keys;
  }

  // Runs the screen until the keys run out: the screen is still open, waiting.
  void RunOpen(std::string_view keys) {
    console_.Push(Keys(keys));
    EXPECT_THROW(RunKeyMappingScreen(), KeyScriptEnded) << keys;
  }

  // `rows` rows in the section's list, the directives taken in table order, key texts "K1",
  // "K2", ...; the cursor on row 1, as after reading a file.
  static void Fill(int section, int rows) {
    const auto table = KeyDirectiveTable();
    KeyAssignmentList& list = keyLists[section];
    for (int i = 1; i <= rows; ++i) {
      AppendAssignment(list, table[(i - 1) % table.size()].number, "K" + std::to_string(i));
    }
    list.cursor = rows == 0 ? 0 : 1;
  }

  static KeyAssignmentList& List(int section = currentSection) { return keyLists[section]; }

  HeadlessConsole console_;
};

}  // namespace zel
