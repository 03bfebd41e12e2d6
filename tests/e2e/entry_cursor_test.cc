// The terminal's cursor in the entry fields, end to end: hidden on the screens, shown at the
// insertion point of an open field as a bar while typing inserts and as a block while it
// overwrites, hidden again when the field closes, and shown as usual after the exit.
#include <gtest/gtest.h>
#include <vterm.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "e2e/program_directory.h"
#include "e2e/pty_session.h"

namespace zel::e2e {
namespace {

class EntryCursor : public ProgramDirectoryTest {
 protected:
  static void Type(PtySession& s, std::string_view keys) {
    std::istringstream words{std::string(keys)};
    for (std::string key; words >> key;) {
      s.SendKey(key);
    }
    s.WaitQuiet();
  }
};

TEST_F(EntryCursor, ShownAtTheInsertionPointOfAnOpenFieldOnly) {
  std::ofstream(root_ / "4dos.ini") << "";
  PtySession s(Options({"4dos.ini"}));
  ASSERT_TRUE(s.WaitForText("Initialization Directives")) << s.ScreenText();
  s.WaitQuiet();
  EXPECT_FALSE(s.CursorVisible());

  // HelpPath, row 9 of the first group: its value column starts at column 27 of row 13.
  Type(s, "Down Down Down Down Down Down Down Down Enter");
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.CursorPosition(), std::make_pair(27, 13));
  EXPECT_EQ(s.CursorShape(), VTERM_PROP_CURSORSHAPE_BAR_LEFT);
  Type(s, "a b c");
  EXPECT_EQ(s.CursorPosition(), std::make_pair(30, 13));
  Type(s, "Home Ins");
  EXPECT_EQ(s.CursorPosition(), std::make_pair(27, 13));
  EXPECT_EQ(s.CursorShape(), VTERM_PROP_CURSORSHAPE_BLOCK);
  Type(s, "Enter");
  EXPECT_FALSE(s.CursorVisible());

  // Environment, row 6: the number field shows it too, after its digits.
  Type(s, "Up Up Up Enter 5");
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.CursorPosition(), std::make_pair(28, 10));
  EXPECT_EQ(s.CursorShape(), VTERM_PROP_CURSORSHAPE_BAR_LEFT);
  Type(s, "Esc Enter");
  EXPECT_FALSE(s.CursorVisible());

  Type(s, "Alt-X n");
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value()) << s.ScreenText();
  EXPECT_EQ(status->code, 0);
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_FALSE(s.AltScreen());
}

}  // namespace
}  // namespace zel::e2e
