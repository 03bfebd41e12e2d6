// Drawing into the text memory: wrapping, dropping, windows, console text.
#include "console/text_memory.h"

#include <gtest/gtest.h>

#include "console/headless_console.h"

namespace zel {
namespace {

// The text starts two columns from the right edge: "ab" fills columns 79 and 80 of row 1, and "cd"
// goes on at column 1 of row 2. The blank at column 3 shows that nothing was written past the last
// character.
TEST(WriteAt, PassesColumn80IntoTheNextRow) {
  HeadlessConsole console;
  WriteAt(79, 1, "abcd", 7);
  EXPECT_EQ(console.Text(79, 1, 2), "ab");
  EXPECT_EQ(console.Text(1, 2, 2), "cd");
  EXPECT_EQ(console.AttributeAt(2, 2), 7);
  EXPECT_EQ(console.Text(3, 2, 1), " ");
}

TEST(WriteAt, WithAnEmptyTextChangesNoCell) {
  HeadlessConsole console;
  WriteAt(1, 1, "x", 0x1F);
  const TextMemory before = Screen();
  // The attribute differs from the one already there, so a change of colour alone would fail the
  // comparison too.
  WriteAt(1, 1, "", 0x4E);
  EXPECT_EQ(Screen().cells, before.cells);
}

TEST(WriteAt, DropsWhatFallsPastTheLastCell) {
  HeadlessConsole console;
  // Only two cells are left from column 79 of row 50, so "ab" lands and "cd" has nowhere to go.
  WriteAt(79, 50, "abcd", 0x4E);
  EXPECT_EQ(console.Text(79, 50, 2), "ab");
  EXPECT_EQ(console.AttributeAt(80, 50), 0x4E);
  WriteAt(1, 51, std::string(300, 'z'), 7);  // a shadow's 51st row
  // Cell (1, 1) still being blank shows that dropped text does not come round to the top.
  EXPECT_EQ(console.Text(1, 1, 1), " ");
}

TEST(DrawWindow, LeavesAShadowRightAndBelowAndAWhiteTitle) {
  HeadlessConsole console;
  // The window covers columns 58 to 77 and rows 9 to 17. Its shadow is one cell wide and shifted
  // by one, so it takes column 78 in rows 10 to 18 and row 18 in columns 59 to 78.
  DrawWindow(58, 9, 77, 17, 0, 2, 5, "Group");
  for (int row = 10; row <= 18; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(console.CharAt(78, row), 0xB1);
    EXPECT_EQ(console.AttributeAt(78, row), 5);
  }
  for (int column = 59; column <= 78; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(console.CharAt(column, 18), 0xB1);
    EXPECT_EQ(console.AttributeAt(column, 18), 5);
  }
  // The shift leaves the cell under the lower left corner without shadow.
  EXPECT_EQ(console.CharAt(58, 18), ' ');
  EXPECT_EQ(console.CharAt(79, 10), ' ');
  EXPECT_EQ(console.Text(59, 9, 7), " Group ");
  for (int column = 59; column <= 65; ++column) {
    // 95 is 5 * 16 + 15, white on the frame's background. The frame itself is 82, 5 * 16 + 2.
    EXPECT_EQ(console.AttributeAt(column, 9), 95) << column;
  }
  EXPECT_EQ(console.Text(58, 9, 1), "\xC9");
  // Corner, 7 title cells, 11 bars and corner make the window's 20 columns.
  EXPECT_EQ(console.Text(66, 9, 12), std::string(11, '\xCD') + "\xBB");
  EXPECT_EQ(console.AttributeAt(58, 9), 82);
  EXPECT_EQ(console.Text(58, 17, 20), "\xC8" + std::string(18, '\xCD') + "\xBC");
  EXPECT_EQ(console.Text(58, 12, 20), "\xBA" + std::string(18, ' ') + "\xBA");
  EXPECT_EQ(console.AttributeAt(59, 12), 0);
}

TEST(DrawWindow, OnTheFullScreenDropsTheShadowPastTheLastRow) {
  HeadlessConsole console;
  DrawWindow(1, 1, 80, 50, 0x1F, 15, 1, "Help");
  EXPECT_EQ(console.Text(1, 50, 1), "\xC8");
  EXPECT_EQ(console.CharAt(80, 50), 0xBC);
}

TEST(NumberToText, HasNoLeadingBlanksOrZeros) {
  struct Case {
    int16_t number;
    std::string_view text;
  };
  constexpr Case cases[] = {
      {-1,     "-1"    },
      {32767,  "32767" },
      {-32768, "-32768"},
      {0,      "0"     },
      {7,      "7"     }
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberToText(c.number), c.text);
  }
}

TEST(WriteConsoleText, WrapsAtColumn80AndScrollsPastRow50) {
  HeadlessConsole console;
  clearAttribute = 0x17;
  ClearScreen();
  WriteAt(1, 1, "top", 7);
  // The dots start at column 1 over "top", so WriteAt did not move the console's own position.
  WriteConsoleText(std::string(79, '.') + "ab");
  EXPECT_EQ(console.Text(80, 1, 1), "a");
  EXPECT_EQ(console.Text(1, 2, 1), "b");
  EXPECT_EQ(console.AttributeAt(1, 2), 0x17);
  // The text ended in row 2, so 48 line ends reach row 50 without scrolling.
  for (int i = 0; i < 48; ++i) {
    WriteLineEnd();
  }
  WriteConsoleText("last");  // row 50
  EXPECT_EQ(console.Text(1, 50, 4), "last");
  EXPECT_EQ(console.Text(1, 1, 3), "...");
  WriteLineEnd();  // past row 50: everything moves up one row
  EXPECT_EQ(console.Text(1, 49, 4), "last");
  EXPECT_EQ(console.Text(1, 50, 4), "    ");
  EXPECT_EQ(console.AttributeAt(1, 50), 0x17);
  WriteConsoleText("x");
  EXPECT_EQ(console.Text(1, 50, 1), "x");
}

TEST(ClearScreen, FillsWithTheClearAttributeWhoseBackgroundCanBeSet) {
  HeadlessConsole console;
  clearAttribute = StartupClearAttribute;
  SetClearBackground(1);
  EXPECT_EQ(clearAttribute, 0x17);
  // 12 is binary 1100; its low three bits give 4, so 0x17 becomes 0x47 and bit 7 stays clear.
  SetClearBackground(12);  // only bits 4-6 change
  EXPECT_EQ(clearAttribute, 0x47);
  ClearScreen();
  EXPECT_EQ(console.AttributeAt(80, 50), 0x47);
  SetTextMode(259);
  EXPECT_EQ(clearAttribute, StartupClearAttribute);
}

}  // namespace
}  // namespace zel
