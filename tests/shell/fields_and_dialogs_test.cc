// The entry fields and the dialogs as the main loop opens them: a text value longer than its
// column, refusals on the description line, Esc in the dialogs.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell_fixture.h"

namespace zel {
namespace {

class FieldsAndDialogs : public ShellTest {
 protected:
  // The line of the saved file that begins with `name`, without its line end.
  std::string SavedLine(std::string_view name) const {
    const std::string file = Contents(IniPath());
    const size_t at = file.find(std::string(name));
    if (at == std::string::npos) {
      return {};
    }
    return file.substr(at, file.find("\r\n", at) - at);
  }
};

TEST_F(FieldsAndDialogs, ATypedTextLongerThanItsColumnIsSavedWhole) {
  StartOn();
  // HelpPath is row 9 of the first group: 20 x, 20 y, then one character at the front, one
  // at the end and one in the middle.
  Run("Down*8 Enter x*20 y*20 Home a End b Left*21 m Enter Alt-S Enter");
  EXPECT_EQ(SavedLine("HelpPath"),
            "HelpPath = a" + std::string(20, 'x') + "m" + std::string(20, 'y') + "b");
  EXPECT_EQ(CurrentValue(9).size(), 43u);
}

TEST_F(FieldsAndDialogs, ATextValueTakesWhatFitsOnTheShellsLineAndAPathWhatTheShellTakes) {
  StartOn();
  // HelpOptions (row 8) runs to the end of the line; HelpPath (row 9) is a path.
  Run("Down*7 Enter x*520 Enter Down Enter y*100 Enter Alt-S Enter");
  const std::string options = SavedLine("HelpOptions");
  EXPECT_EQ(options.size(), 511u);
  EXPECT_EQ(options, "HelpOptions = " + std::string(497, 'x'));
  EXPECT_EQ(SavedLine("HelpPath"), "HelpPath = " + std::string(84, 'y'));  // HelpPath: 84
}

TEST_F(FieldsAndDialogs, ARefusedNumberIsNamedOnTheDescriptionLineUntilTheNextKey) {
  StartOn();
  // Environment is row 6 of the first group.
  Run("Down*5 Enter 9 9 9 9 9 Enter");
  EXPECT_NE(console_.Row(50).find(" 99999 refused. Environment: 160 to 32767 "), std::string::npos)
      << console_.Row(50);
  EXPECT_EQ(console_.Text(27, 10, 5), "512  ");
  Run("Up Down");
  EXPECT_EQ(console_.Row(50).find("refused"), std::string::npos);
  EXPECT_NE(console_.Row(50).find(" Size of environment "), std::string::npos);
  EXPECT_EQ(console_.CharAt(16, 50), 0xCD);  // the note's ends gone: the frame again
}

}  // namespace
}  // namespace zel
