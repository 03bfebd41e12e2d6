// F7: three pages of number, name, value and default, "***" on values equal to the default.
#include <string>

#include "shell_fixture.h"

namespace zel {
namespace {

using Listing = ShellTest;

// On this page the screen row is the directive number. The columns start at 1 (number), 4 (name),
// 30 (value), 50 (default) and 70 (mark): in row 1, 13 characters and 16 blanks lead up to column
// 30.
TEST_F(Listing, FirstPageListsNumbersNamesValuesAndDefaults) {
  StartOn();
  CurrentValue(2) = "2048";
  Run("F7");
  EXPECT_EQ(console_.Row(1), "1  4StartPath" + std::string(16, ' ') + "c:\\4dos" +
                                 std::string(13, ' ') + "c:\\4dos" + std::string(13, ' ') + "***" +
                                 std::string(8, ' '));
  EXPECT_EQ(console_.Text(1, 2, 8), "2  Alias");
  EXPECT_EQ(console_.Text(30, 2, 4), "2048");
  EXPECT_EQ(console_.Text(50, 2, 4), "1024");
  EXPECT_EQ(console_.Text(70, 2, 3), "   ");
  // The unary plus promotes the attribute to an int, so a failure prints a number and not a
  // character.
  EXPECT_EQ(+console_.AttributeAt(70, 1), 14);
  EXPECT_EQ(+console_.AttributeAt(1, 1), 7);
  EXPECT_EQ(console_.Text(1, 4, 16), "4  AutoExecParms");
  EXPECT_EQ(console_.Text(70, 4, 3), "***");  // empty value, empty default
  EXPECT_EQ(console_.Text(1, 31, 7), "31  AmP");
  EXPECT_EQ(console_.Text(1, 25, 12), "25  Function");
  EXPECT_EQ(console_.Text(1, 29, 15), "29  UMBFunction");
  EXPECT_EQ(console_.Row(30), std::string(80, ' '));  // a number without a name
  // The page ends with number 40, so the last ten rows must be blank and light grey.
  for (int row = 41; row <= 50; ++row) {
    EXPECT_EQ(console_.Row(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(+console_.AttributeAt(1, row), 7);
  }
}

TEST_F(Listing, ALongValueShowsItsBeginningBeforeTheDefault) {
  StartOn("Swapping = XMS, EMS, I:\\, C:\\TEMP\\, D:\\SWAPS\\, None\r\n");
  Run("F7");
  // The value column is 20 wide, from 30 to 49, and the text is cut there so that it can't run
  // into the default.
  EXPECT_EQ(console_.Text(30, 18, 20), "XMS, EMS, I:\\, C:\\TE");
  // The default has 19 characters and 11 blanks follow, up to column 79, which also shows that
  // column 70 has no mark.
  EXPECT_EQ(console_.Text(50, 18, 30), "EMS, XMS, c:\\, None" + std::string(11, ' '));
}

TEST_F(Listing, TheMarkNeedsAnExactMatch) {
  StartOn();
  // Number 68 is in row 28 of the second page, 68 - 40. Its default is "LPT1", so a difference in
  // case alone takes the mark away.
  CurrentValue(68) = "lpt1";
  Run("F7 a");
  EXPECT_EQ(console_.Text(1, 28, 10), "68  Printe");
  EXPECT_EQ(console_.Text(30, 28, 4), "lpt1");
  EXPECT_EQ(console_.Text(70, 28, 3), "   ");
  EXPECT_EQ(console_.Text(70, 29, 3), "***");
}

TEST_F(Listing, PageThreeShowsEveryRowButTheFourNumbersWithoutAName) {
  StartOn();
  Run("F7 Esc Esc");  // Esc does not leave early
  EXPECT_EQ(console_.Text(1, 1, 11), "81  PathExt");
  EXPECT_EQ(console_.Text(1, 2, 13), "82  UnixPaths");
  EXPECT_EQ(console_.Text(1, 5, 12), "85  BrightBG");
  EXPECT_EQ(console_.Text(1, 15, 13), "95  StdColors");
  EXPECT_EQ(console_.Text(1, 17, 15), "97  ClearKeyMap");
  EXPECT_EQ(console_.Text(1, 32, 13), "112  Win95LFN");
  EXPECT_EQ(console_.Text(1, 37, 19), "117  MaxLoadAddress");
  EXPECT_EQ(console_.Text(30, 37, 20), std::string(20, ' '));  // unset, as its default
  EXPECT_EQ(console_.Text(70, 37, 3), "***");
  EXPECT_EQ(console_.Text(1, 39, 15), "119  ReserveTPA");
  // Row is number minus 80 on this page, so these are 83, 84, 96 and 120.
  for (int row : {3, 4, 16, 40}) {
    EXPECT_EQ(console_.Row(row), std::string(80, ' ')) << "row " << row;
  }
}

TEST_F(Listing, ThirdKeyReturnsToTheMainScreen) {
  StartOn();
  // Each page takes one key, so the Enter is the key that leaves the third page. The cursor must
  // still be on row 3, which is screen row 7.
  Run("Down*2 F7 Esc Esc Enter");
  EXPECT_EQ(console_.Text(6, 3, 25), "Initialization Directives");
  EXPECT_EQ(cursorRow, 3);
  EXPECT_EQ(+console_.AttributeAt(5, 7), 94);
}

TEST_F(Listing, MarksFollowAltZAndDel) {
  StartOn();
  ValueOf(Primary, 10) = "2048";
  ValueOf(Primary, 41) = "20";
  Run("Alt-Z F7");
  for (int row : {10, 1, 24}) {
    EXPECT_EQ(console_.Text(70, row, 3), "***") << "row " << row;
  }
  // The first run left the listing open and the values reset, so the Del case starts from a new
  // state.
  FreshProcess();
  StartOn();
  ValueOf(Primary, 10) = "2048";
  Run("Down*9 Del F7");
  EXPECT_EQ(console_.Text(70, 10, 3), "***");
}

TEST_F(Listing, ListsTheCurrentSection) {
  StartOn();
  ValueOf(Secondary, 2) = "4096";
  Run("F9 F7");
  EXPECT_EQ(console_.Text(30, 2, 4), "4096");
  EXPECT_EQ(console_.Text(70, 2, 3), "   ");
}

}  // namespace
}  // namespace zel
