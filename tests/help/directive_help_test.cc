// Directive help: the stored texts against the shape each must have, and the F1 viewer over
// the main screen's list area.
#include "help/directive_help.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "console/keys.h"
#include "console/text_memory.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/main_screen.h"
#include "screen/screen_state.h"
#include "support/key_script.h"
#include "support/screen_state.h"

namespace zel {
namespace {

// Checks the stored help texts against a table of directive numbers, names and line counts, then
// the viewer that shows them over the main screen's list area. The text tests call
// DirectiveHelpText alone and need no screen. The viewer tests draw the main screen on a
// directive, let RunDirectiveHelp take its closing key from a script, and read the help from the
// console's record of the last key wait, because the list is back by the time the call returns.
// ShowDirectiveHelp, which only writes the lines, is tested without a key.
struct ExpectedHelp {
  DirectiveNumber number;
  std::string_view name;
  size_t lines;
};

// clang-format off
constexpr ExpectedHelp expectedHelp[] = {
  {  1, "4StartPath",          3}, {  2, "Alias",               7}, {  3, "AutoExecPath",       24},
  {  4, "AutoExecParms",       7}, {  5, "DirHistory",          7}, {  6, "Environment",         4},
  {  7, "EnvFree",             8}, {  8, "HelpOptions",         3}, {  9, "HelpPath",            5},
  { 10, "History",             8}, { 11, "INIQuery",           21}, { 12, "InstallPath",         6},
  { 13, "LocalAliases",        5}, { 14, "LocalDirHistory",     6}, { 15, "LocalHistory",        5},
  { 16, "PauseOnError",        6}, { 17, "REXXPath",           15}, { 18, "Swapping",           24},
  { 19, "TreePath",            4}, { 20, "UMBALias",           14}, { 21, "UMBDirhistory",      12},
  { 22, "UMBEnvironment",      8}, { 23, "UMBHistory",         11}, { 24, "UMBLoad",             7},
  { 25, "Function",           13}, { 26, "HistLogOn",          10}, { 27, "LocalFunctions",      7},
  { 28, "LogOn",              10}, { 29, "UMBFunction",        11}, { 31, "AmPm",               10},
  { 32, "ANSI",                7}, { 33, "AppendToDir",         4}, { 34, "BatchEcho",           6},
  { 35, "BeepFreq",            9}, { 36, "BeepLength",          5}, { 37, "CommandSep",         10},
  { 41, "CDDWinHeight",       15}, { 42, "CursorIns",          16}, { 43, "CursorOver",          7},
  { 44, "DecimalChar",        14}, { 45, "DescriptionMax",     10}, { 46, "DescriptionName",     7},
  { 47, "Descriptions",        6}, { 48, "EditMode",            4}, { 49, "EscapeChar",         13},
  { 50, "EvalMax",             6}, { 51, "EvalMin",             7}, { 52, "FileCompletion",      5},
  { 53, "FuzzyCd",             6}, { 54, "HistCopy",            9}, { 55, "HistLogName",         6},
  { 56, "HistMin",             6}, { 57, "HistMove",           10}, { 58, "HistWrap",           10},
  { 59, "LineInput",          15}, { 61, "LogName",             5}, { 62, "NoClobber",           5},
  { 63, "ParameterChar",       9}, { 67, "PopupWinHeight",     16}, { 68, "Printer",             6},
  { 69, "ScreenColumns",       7}, { 70, "ScreenRows",         12}, { 71, "TabStops",            5},
  { 72, "ThousandsChar",      11}, { 73, "UpperCase",           9}, { 74, "Win95SFNSearch",      4},
  { 75, "CompleteHidden",      6}, { 76, "CopyPrompt",          7}, { 77, "HistDups",           17},
  { 78, "ListRowStart",        9}, { 79, "LogErrors",           7}, { 80, "Mouse",               7},
  { 81, "PathExt",             6}, { 82, "UnixPaths",           9}, { 85, "BrightBG",           14},
  { 86, "CDDWinColors",        5}, { 87, "ColorDir",            6}, { 88, "InputColors",         6},
  { 89, "ListboxBarColors",    4}, { 90, "ListColors",          5}, { 91, "ListStatBarColors",   5},
  { 92, "PopupWinColors",      5}, { 93, "SelectColors",        5}, { 94, "SelectStatBarColors",  6},
  { 95, "StdColors",          14}, { 97, "ClearKeyMap",        13}, { 98, "CritFail",           10},
  { 99, "Debug",              18}, {100, "DiskReset",          16}, {101, "DVCleanup",           5},
  {102, "FullINT2E",          14}, {103, "Inherit",             4}, {104, "MessageServer",      15},
  {105, "NetwareNames",        8}, {106, "NextINIFile",         9}, {107, "OutputBIOS",         12},
  {108, "SDFlush",            17}, {109, "StackSize",          20}, {110, "SwapReopen",         10},
  {111, "UniqueSwapName",     13}, {112, "Win95LFN",            8}, {113, "ChangeTitle",         6},
  {114, "CopyEA",              7}, {115, "DRSets",              7}, {116, "FineSwap",            7},
  {117, "MaxLoadAddress",     12}, {118, "Reduce",              8}, {119, "ReserveTPA",          7},
};
// clang-format on

// The window directives that share the text stored under the last of them.
struct SharedText {
  DirectiveNumber owner;
  // In the order in which the shared text names them; the first must be the very start of the
  // text.
  std::string_view names[4];
};
// clang-format off
constexpr SharedText sharedTexts[] = {
  {41, {"CDDWinLeft",   "CDDWinTop",   "CDDWinWidth",   "CDDWinHeight"}},
  {67, {"PopupWinLeft", "PopupWinTop", "PopupWinWidth", "PopupWinHeight"}},
};
// clang-format on

const ExpectedHelp* ExpectedFor(DirectiveNumber number) {
  // Gives null for a number with no text of its own, which is how the test for empty texts picks
  // the numbers to check.
  for (const ExpectedHelp& e : expectedHelp) {
    if (e.number == number) {
      return &e;
    }
  }
  return nullptr;
}

TEST(DirectiveHelpText, HasTheLineCountOfEachDirective) {
  size_t total = 0;
  for (const ExpectedHelp& e : expectedHelp) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(DirectiveHelpText(e.number).lines.size(), e.lines);
    total += e.lines;
  }
  // These two totals guard the table itself: a row lost from it would otherwise just go unchecked.
  EXPECT_EQ(std::size(expectedHelp), 108u);
  EXPECT_EQ(total, 972u);
}

TEST(DirectiveHelpText, StoresEveryLineAtItsTextsWidthStartingWithABlank) {
  for (const ExpectedHelp& e : expectedHelp) {
    SCOPED_TRACE(e.name);
    const HelpText text = DirectiveHelpText(e.number);
    EXPECT_GE(text.width, 48);
    // The list area is 50 columns wide, from 5 to 54, so a wider line would run out of it.
    EXPECT_LE(text.width, 50);
    for (size_t k = 0; k < text.lines.size(); ++k) {
      SCOPED_TRACE("line " + std::to_string(k + 1) + ": \"" + std::string(text.lines[k]) + "\"");
      // The lines are stored padded to the text's width, so each one written covers the same
      // columns.
      EXPECT_EQ(static_cast<int>(text.lines[k].size()), text.width);
      EXPECT_EQ(text.lines[k].front(), ' ');
      for (char c : text.lines[k]) {
        // The cast keeps a byte above 127 from being printed as a negative number where char is
        // signed.
        EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << int(static_cast<unsigned char>(c));
      }
    }
  }
}

TEST(DirectiveHelpText, MostTextsAreFortyNineWide) {
  int fortyNine = 0;
  for (const ExpectedHelp& e : expectedHelp) {
    fortyNine += DirectiveHelpText(e.number).width == 49 ? 1 : 0;
  }
  EXPECT_GT(fortyNine, 44);
}

TEST(DirectiveHelpText, BeginsWithTheDirectiveNameAndItsValueSyntax) {
  for (const ExpectedHelp& e : expectedHelp) {
    // The texts of 41 and 67 begin with the first directive of their window and not with the
    // owner's name, so they have a test of their own below.
    if (e.number == 41 || e.number == 67) {
      continue;
    }
    SCOPED_TRACE(e.name);
    const std::string_view first = DirectiveHelpText(e.number).lines.front();
    const std::string start = " " + std::string(e.name);
    EXPECT_EQ(first.substr(0, start.size()), start);
    if (e.name == "ClearKeyMap") {
      // The one directive written without "=" and value.
      EXPECT_EQ(first.find('='), std::string_view::npos);
    } else {
      // For Alias the start is " Alias", 6 characters, so " = " must fill offsets 6 to 8 and the
      // value must begin right at offset 9.
      EXPECT_EQ(first.substr(start.size(), 3), " = ");
      EXPECT_NE(first.substr(start.size() + 3, 1), " ");
    }
  }
}

TEST(DirectiveHelpText, NamesAllFourWindowDirectivesAtTheTopOfTheSharedText) {
  for (const SharedText& shared : sharedTexts) {
    SCOPED_TRACE(shared.owner);
    const HelpText text = DirectiveHelpText(shared.owner);
    // Stops the test here if lines are missing, since the next statement reads the first two
    // without a check.
    ASSERT_GE(text.lines.size(), 2u);
    // The four names may be spread over two lines. Every line begins with a blank, so a name that
    // opens the second line still has the blank before it that the search below asks for.
    const std::string top = std::string(text.lines[0]) + std::string(text.lines[1]);
    EXPECT_EQ(top.substr(0, shared.names[0].size() + 1), " " + std::string(shared.names[0]));
    for (std::string_view name : shared.names) {
      EXPECT_NE(top.find(" " + std::string(name) + " = "), std::string::npos) << name;
    }
  }
}

TEST(DirectiveHelpText, IsEmptyForEveryOtherNumber) {
  // Both ends go past the directives: -1 lies below them, and DirectiveSlots itself is included.
  for (DirectiveNumber n = -1; n <= DirectiveSlots; ++n) {
    if (ExpectedFor(n) == nullptr) {
      SCOPED_TRACE(n);
      EXPECT_TRUE(DirectiveHelpText(n).lines.empty());
    }
  }
  // Names the six window directives outright, so they are checked even if the table should gain a
  // row for one of them.
  for (DirectiveNumber n : {38, 39, 40, 64, 65, 66}) {
    EXPECT_TRUE(DirectiveHelpText(n).lines.empty()) << n;
  }
}

// The main screen as the main loop leaves it before F1: drawn, the cursor on a directive.
class DirectiveHelpViewer : public ::testing::Test {
 protected:
  void SetUp() override { FreshScreens(); }

  // Draws the main screen on the page of n with the cursor on it.
  static void PointAt(DirectiveNumber n) {
    // The qualifier is needed: inside the class, plain PointAt would find this method and call
    // itself without end.
    zel::PointAt(n);
    DrawMainScreen();
  }

  // Takes the cells from shown(), the screen at the last key wait. After RunDirectiveHelp has
  // returned, the present screen holds the list again and not the help.
  static std::string ShownText(const HeadlessConsole& console, int column, int row, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      text += static_cast<char>(console.shown().At(c, row).character);
    }
    return text;
  }

  // Every cell of the list area as it stood at the key wait has this attribute.
  static void ExpectShownAttribute(const HeadlessConsole& console, int firstRow, int lastRow,
                                   TextAttribute attribute) {
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = 5; column <= 54; ++column) {
        // The assertion leaves the helper at the first wrong cell, where a full area of 34 rows by
        // 50 columns could report 1700 failures.
        ASSERT_EQ(console.shown().At(column, row).attribute, attribute)
            << "column " << column << ", row " << row;
      }
    }
  }
};

// As wide as the list area, columns 5 to 54; its tail also pads the shorter help lines.
const std::string FiftyBlanks(50, ' ');

TEST_F(DirectiveHelpViewer, ShowsTheTextFromRowFiveWithTheRestOfTheListAreaBlank) {
  HeadlessConsole console{Keys("Enter")};
  PointAt(3);  // AutoExecPath, 24 lines
  RunDirectiveHelp();

  const HelpText text = DirectiveHelpText(3);
  EXPECT_EQ(ShownText(console, 5, 4, 50), FiftyBlanks);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    const std::string line(text.lines[k - 1]);
    // Line k stands in row 4 + k, so the 24 lines fill rows 5 to 28. A text is 48 to 50 wide, and
    // the columns left over up to 50 must be blank, with nothing of the list showing.
    EXPECT_EQ(ShownText(console, 5, 4 + k, 50), line + FiftyBlanks.substr(line.size()));
  }
  // The list's rows below the text have to be blanked too, down to row 37.
  for (int row = 29; row <= 37; ++row) {
    EXPECT_EQ(ShownText(console, 5, row, 50), FiftyBlanks) << "row " << row;
  }
  ExpectShownAttribute(console, 4, 37, 7);
}

TEST_F(DirectiveHelpViewer, ShowsOnlyTheBlankedAreaForAWindowDirectiveWithoutText) {
  for (DirectiveNumber n : {38, 39, 40, 64, 65, 66}) {
    SCOPED_TRACE(n);
    // Without a text the viewer must still wait for its key, so that the user sees the blank area
    // and closes it like any other help.
    HeadlessConsole console{Keys("Esc")};
    PointAt(n);
    RunDirectiveHelp();
    for (int row = 4; row <= 37; ++row) {
      EXPECT_EQ(ShownText(console, 5, row, 50), FiftyBlanks) << "row " << row;
    }
    ExpectShownAttribute(console, 4, 37, 7);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(DirectiveHelpViewer, ShowsTheSharedTextOnTheLastWindowDirective) {
  HeadlessConsole console{Keys("Enter")};
  PointAt(41);
  RunDirectiveHelp();
  // The cursor is on the last directive of the window, but the text opens with the first one's
  // name.
  EXPECT_EQ(ShownText(console, 5, 5, 12), " CDDWinLeft ");
  EXPECT_EQ(ShownText(console, 5, 20, 50), FiftyBlanks);  // 15 lines: rows 5..19
}

TEST_F(DirectiveHelpViewer, LeavesTheListAsTheGroupPageDrawsIt) {
  for (DirectiveNumber n : {1, 3, 29, 38, 59, 67, 82, 95, 119}) {
    SCOPED_TRACE(n);
    HeadlessConsole console{Keys("Enter")};
    PointAt(n);
    // A copy taken after PointAt has drawn the page, so it is the list just as it stood before the
    // help covered it.
    const TextMemory before = Screen();
    const int groupBefore = groupBase;
    RunDirectiveHelp();
    EXPECT_EQ(groupBase, groupBefore);
    // Starts at row 3, one above the area that the help blanks, to show that this row comes back
    // unchanged as well.
    for (int row = 3; row <= 37; ++row) {
      for (int column = 5; column <= 54; ++column) {
        ASSERT_EQ(Screen().At(column, row), before.At(column, row))
            << "column " << column << ", row " << row;
      }
    }
  }
}

TEST_F(DirectiveHelpViewer, ConsumesTheWholeClosingKeyAndNothingElse) {
  // Alt-X, F1 and the cursor keys are extended: both bytes are read, and none acts.
  for (std::string_view closing : {"Alt-X", "F1", "Enter", "Esc", "Down", "Alt-S", "a"}) {
    SCOPED_TRACE(closing);
    // The keyboard state outlives a console, so a scan code left over from a failed round would
    // otherwise be read in the next one.
    ResetKeyboard();
    // The Up behind the closing key is there to be left over: it shows both that the viewer took
    // one key only and that it took the whole of it.
    HeadlessConsole console{Keys(std::string(closing) + " Up")};
    PointAt(10);
    EXPECT_NO_THROW(RunDirectiveHelp());
    EXPECT_EQ(console.KeysLeft(), 1u);
    // The next read starts fresh with the key after: no scan code was left pending.
    EXPECT_EQ(ReadKeyByte(), 0);
    EXPECT_EQ(ReadKeyByte(), 72);
    EXPECT_FALSE(modified);
  }
}

TEST_F(DirectiveHelpViewer, WaitsForExactlyOneKey) {
  // An empty script proves that the viewer does wait; a viewer that returned at once would pass no
  // exception on.
  HeadlessConsole console{};
  PointAt(10);
  EXPECT_THROW(RunDirectiveHelp(), KeyScriptEnded);
}

TEST(ShowDirectiveHelp, WritesEachLineFromRowFiveInLightGrey) {
  HeadlessConsole console{};
  // Returns although the script is empty, so this call only writes and leaves waiting for a key to
  // RunDirectiveHelp.
  ShowDirectiveHelp(2);  // Alias, 7 lines
  const HelpText text = DirectiveHelpText(2);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(console.Text(5, 4 + k, text.width), text.lines[k - 1]) << k;
    // Looks at the last column of the line, so the colour is known to reach the end of the
    // padding.
    EXPECT_EQ(console.AttributeAt(5 + text.width - 1, 4 + k), 7) << k;
  }
  // Seven lines end in row 11, so row 12 is the first that must be untouched.
  EXPECT_EQ(console.Text(5, 12, 50), FiftyBlanks);
}

TEST(ShowDirectiveHelp, WritesNothingForANumberWithoutHelp) {
  HeadlessConsole console{};
  for (int row = 1; row <= 50; ++row) {
    // Covers the whole screen with a visible character in another colour, so that writing even a
    // blank would change a cell.
    WriteAt(1, row, std::string(80, 'x'), 30);
  }
  const TextMemory before = Screen();
  // Takes numbers below and above the directives with help, gaps in the table such as 30, 60 and
  // 83, and window directives whose text is stored under another number.
  for (DirectiveNumber n : {-1, 0, 30, 38, 60, 66, 83, 120, 121, 134, 190}) {
    ShowDirectiveHelp(n);
  }
  EXPECT_TRUE(Screen().cells == before.cells);
}

}  // namespace
}  // namespace zel
