// The resets, the section switch and the BrightBG rule, driven from the main screen.
#include "screen/sections.h"

#include <string>

#include "inifile/ini_file.h"
#include "screen/main_screen.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using Sections = ShellTest;

// The two sections hold different edited values, so a reset that hit the wrong one would show. The
// second run starts in Secondary, where the first left off, so its F9 leads back to Primary and
// checks the opposite direction.
TEST_F(Sections, AltZResetsOnlyTheCurrentSection) {
  StartOn();
  ValueOf(Primary, 2) = "2048";
  ValueOf(Secondary, 2) = "4096";
  Run("F9 Alt-Z");
  EXPECT_EQ(currentSection, Secondary);
  EXPECT_EQ(ValueOf(Secondary, 2), "1024");
  EXPECT_EQ(ValueOf(Primary, 2), "2048");
  EXPECT_TRUE(modified);
  ValueOf(Secondary, 2) = "4096";
  Run("F9 Alt-Z");
  EXPECT_EQ(currentSection, Primary);
  EXPECT_EQ(ValueOf(Primary, 2), "1024");
  EXPECT_EQ(ValueOf(Secondary, 2), "4096");
}

// The key list and the ColorDir text are kept in keyLists and colorDirText, apart from the values
// read through ValueOf, and Alt-Z has to leave both as they were.
TEST_F(Sections, AltZKeepsTheKeyListAndColorDirOfTheSection) {
  StartOn();
  AppendAssignment(keyLists[Primary], 121, "Ctrl-A");
  colorDirText[Primary] = "exe com:bright red";
  Run("Alt-Z");
  EXPECT_EQ(keyLists[Primary].count, 1);
  EXPECT_EQ(colorDirText[Primary], "exe com:bright red");
}

TEST_F(Sections, DelAndAltZTakeBackAValueTheFileStated) {
  const std::string line =
      "EvalMax = 8" + std::string(34, ' ') + "; Max digits after decimal point in @EVAL\r\n";
  // The first EvalMax stands ahead of any header and counts as Primary's. A default value is
  // written only while it is stated, so each reset makes one line vanish although the value still
  // reads 8.
  StartOn("EvalMax = 8\r\n[Secondary]\r\nEvalMax = 8\r\n");
  ASSERT_EQ(IniFileBytes(), line + "[Secondary]\r\n" + line);  // the default, stated
  Run("Right Down*19 Del");
  EXPECT_EQ(IniFileBytes(), "[Secondary]\r\n" + line);
  Run("F9 Alt-Z");
  EXPECT_EQ(IniFileBytes(), "");
  EXPECT_EQ(CurrentValue(50), "8");
}

// The reset does not compare old and new value: row 2 already holds 1024, and the flag is set all
// the same.
TEST_F(Sections, DelOnAValueThatIsItsDefaultStillSetsModified) {
  StartOn();
  ASSERT_FALSE(modified);
  Run("Down Del");
  EXPECT_TRUE(modified);
  EXPECT_EQ(CurrentValue(2), "1024");
}

TEST_F(Sections, EscResetsTheValueUnderTheCursor) {
  StartOn();
  CurrentValue(10) = "2048";
  // Nine steps down from row 1 reach row 10, which is drawn on screen row 14, since rows are
  // offset by 4.
  Run("Down*9 Esc");
  EXPECT_EQ(CurrentValue(10), "1024");
  EXPECT_EQ(console_.Text(27, 14, 6), "1024  ");
  EXPECT_EQ(+console_.AttributeAt(27, 14), 7);
  EXPECT_EQ(cursorRow, 10);  // the next read starts on the same row
}

// Blanking starts one cell left of the value, which is drawn from column 27. A Number of 5 digits
// therefore takes 6 cells, columns 26 to 31.
struct BlankingCase {
  int group;
  int row;
  int width;  // cells blanked from column 26
};
// clang-format off
constexpr BlankingCase blankingCases[] = {
  {1, 2,  6},   // Alias, Number of 5 digits
  {1, 10, 5},   // History, Number of 4 digits
  {2, 7,  9},   // CommandSep, Character
  {1, 1,  23},  // 4StartPath, Text
  {4, 2,  13},  // CDDWinColors, Color
  {1, 11, 1},   // INIQuery, YesNo
  {2, 12, 1},   // CursorIns, CursorShape
};
// clang-format on

TEST_F(Sections, ResetItemBlanksTheOldValueByItsKind) {
  StartOn();
  for (const BlankingCase& c : blankingCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " row " + std::to_string(c.row));
    currentGroup = c.group;
    DrawGroupPage(c.group);
    // Thirty cells are more than the widest case, 23, so the first cell past the blanked range
    // must still hold an X.
    WriteAt(26, c.row + 4, std::string(30, 'X'), 0x4F);
    cursorRow = c.row;
    // Called directly instead of through Run, because the next pass of the main loop would draw
    // the new value over the blanked cells.
    ResetItem();
    EXPECT_EQ(cursorRow, 0);
    EXPECT_EQ(console_.Text(26, c.row + 4, c.width), std::string(c.width, ' '));
    EXPECT_EQ(+console_.AttributeAt(26, c.row + 4), 7);
    EXPECT_EQ(+console_.AttributeAt(26 + c.width - 1, c.row + 4), 7);
    EXPECT_EQ(console_.Text(26 + c.width, c.row + 4, 1), "X");
  }
}

TEST_F(Sections, ResetOfAColorValueSetsItsFieldsToSevenOnZero) {
  StartOn();
  CurrentValue(88) = "15 On 1";  // InputColors
  // Assigning the text alone does not update the colour fields. This call splits "15 On 1" into 15
  // in minValue and 1 in maxValue, which for a colour directive hold foreground and background.
  ApplySectionDisplay();
  ASSERT_EQ(catalogue.minValue[88], 15);
  Run("Right*3 Down*3 Del");
  EXPECT_EQ(CurrentValue(88), "");
  EXPECT_EQ(catalogue.minValue[88], 7);
  EXPECT_EQ(catalogue.maxValue[88], 0);
  EXPECT_EQ(+console_.AttributeAt(27, 8), 7);
}

// Row 3 of group 4 is ColorDir, whose groups live outside the plain values. Del keeps them, yet
// still marks the file as modified.
TEST_F(Sections, DelOnColorDirLeavesTheGroupsAndTexts) {
  StartOn();
  colorDirText[Primary] = "exe:red";
  fileCompletionText[Primary] = "cd:dirs";
  Run("Right*3 Down*2 Del");
  EXPECT_EQ(colorDirText[Primary], "exe:red");
  EXPECT_EQ(fileCompletionText[Primary], "cd:dirs");
  EXPECT_TRUE(modified);
}

TEST_F(Sections, F9KeepsGroupAndRowAndRecomputesTheColourFields) {
  StartOn();
  ValueOf(Primary, 86) = "15 On 1";  // CDDWinColors
  ValueOf(Secondary, 86) = "7";
  ApplySectionDisplay();
  Run("Right*3 Down F9");
  EXPECT_EQ(currentSection, Secondary);
  EXPECT_EQ(currentGroup, 4);
  EXPECT_EQ(cursorRow, 2);
  EXPECT_EQ(catalogue.minValue[86], 7);
  EXPECT_EQ(catalogue.maxValue[86], 0);
  EXPECT_EQ(console_.Text(27, 6, 3), "7  ");
  EXPECT_EQ(+console_.AttributeAt(27, 6), 7);
  EXPECT_EQ(+console_.AttributeAt(59, 22), 7);   // Primary
  EXPECT_EQ(+console_.AttributeAt(59, 23), 25);  // Secondary, current
  Run("F9");
  EXPECT_EQ(currentSection, Primary);
  // Primary's "15 On 1" is in force again: 1 * 16 + 15 = 31.
  EXPECT_EQ(+console_.AttributeAt(27, 6), 31);
}

TEST_F(Sections, BrightBGOfTheCurrentSectionChoosesTheBackgroundMode) {
  StartOn();
  ValueOf(Secondary, BrightBGDirective) = "Yes";
  ValueOf(Primary, BrightBGDirective) = "yes";  // only "Yes" exactly
  // The console follows the values only when they are applied. Primary is current here, so its
  // lower-case "yes" leaves blinking on, and Secondary's "Yes" counts only after the switch.
  ApplySectionDisplay();
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
  SwitchSection();
  EXPECT_EQ(console_.bitSeven(), BitSeven::BrightBackground);
  SwitchSection();
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
}

TEST_F(Sections, ResetItemAppliesBrightBGOnlyForYesAndNo) {
  StartOn();
  CurrentValue(BrightBGDirective) = "Yes";
  ApplySectionDisplay();
  ASSERT_EQ(console_.bitSeven(), BitSeven::BrightBackground);
  Run("Right*3 Del");  // BrightBG back to "No"
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
  // With any other text the mode stays as it is.
  CurrentValue(BrightBGDirective) = "Maybe";
  // Bright background is set by hand so that treating "Maybe" like "No" would show as a change to
  // blinking. Del is then pressed one row further down, because on BrightBG itself it would
  // replace "Maybe" with the default.
  SetBrightBackground();
  Run("Down Del");
  EXPECT_EQ(console_.bitSeven(), BitSeven::BrightBackground);
}

TEST_F(Sections, AltZAlwaysTurnsBlinkingOn) {
  StartOn();
  CurrentValue(BrightBGDirective) = "Yes";
  // Starting from bright background makes the switch to blinking visible.
  ApplySectionDisplay();
  Run("Alt-Z");
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
  EXPECT_EQ(CurrentValue(BrightBGDirective), "No");
}

TEST_F(Sections, EnterOnBrightBGChangesTheConsoleAtOnce) {
  StartOn();
  Run("Right*3 Enter");
  EXPECT_EQ(CurrentValue(BrightBGDirective), "Yes");
  EXPECT_EQ(console_.bitSeven(), BitSeven::BrightBackground);
  EXPECT_TRUE(modified);
  // The cursor is still on BrightBG, so a second Enter toggles the value back, and the console
  // mode follows without a separate call to apply it.
  Run("Enter");
  EXPECT_EQ(CurrentValue(BrightBGDirective), "No");
  EXPECT_EQ(console_.bitSeven(), BitSeven::Blinking);
}

}  // namespace
}  // namespace zel
