// Key directive help: the stored texts against the shape each must have, and where
// ShowKeyHelp writes them.
#include "help/key_help.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/headless_console.h"
#include "console/text_memory.h"

namespace zel {
namespace {

// Checks the stored key help texts and then how they land on the screen. One table holds what each
// text must say and how long it is, a second holds the width and colour of each index range, and
// GroupOf joins the two by index. The KeyHelpText tests look at the stored lines directly. The
// ShowKeyHelp tests first construct a HeadlessConsole, then call ShowKeyHelp, and compare the
// cells read back with what KeyHelpText returns for the same index.
struct ExpectedKeyHelp {
  int helpIndex;
  std::string_view name;
  // Compared character for character, so the blank after a comma matters: "F9, Tab" has one,
  // "F7,Ctrl-Tab" has none.
  std::string_view defaultKey;  // "<none>" for the directives without a default key
  size_t lines;
};

// clang-format off
constexpr ExpectedKeyHelp expectedKeyHelp[] = {
  { 1, "Backspace",      "Bksp",             2}, {29, "NextFile",        "F9, Tab",      4},
  { 2, "BeginLine",      "Home",             2}, {30, "NextHistory",     "Down",         2},
  { 3, "Del",            "Del",              2}, {31, "NormalEditKey",   "<none>",       6},
  { 4, "DelToBeginning", "Ctrl-Home",        3}, {32, "PopFile",         "F7,Ctrl-Tab",  6},
  { 5, "DelToEnd",       "Ctrl-End",         2}, {33, "PrevFile",        "F8,Shift-Tab", 4},
  { 6, "DelWordLeft",    "Ctrl-L",           2}, {34, "PrevHistory",     "Up",           2},
  { 7, "DelWordRight",   "Ctrl-R,Ctrl-Bksp", 5}, {35, "SaveHistory",     "Ctrl-K",       3},
  { 8, "Down",           "Down",             8}, {41, "DirWinOpen",      "Ctrl-PgUp",    3},
  { 9, "EndLine",        "End",              2}, {42, "HistWinOpen",     "PgUp",         3},
  {10, "EraseLine",      "Esc",              2}, {43, "NormalPopupKey",  "<none>",       4},
  {11, "ExecLine",       "Enter",            2}, {44, "PopupWinBegin",   "Ctrl-PgUp",    3},
  {12, "Ins",            "Ins",              2}, {45, "PopupWinDel",     "Ctrl-D",       3},
  {13, "Left",           "Left",             5}, {46, "PopupWinEdit",    "Ctrl-Enter",   3},
  {14, "NormalKey",      "<none>",          15}, {47, "PopupWinEnd",     "Ctrl-PgDn",    3},
  {15, "Right",          "Right",            5}, {48, "PopupWinExec",    "Enter",        2},
  {16, "Up",             "Up",               7}, {51, "ListExit",        "Esc",          1},
  {17, "WordLeft",       "Ctrl-Left",        3}, {52, "ListFind",        "F",            2},
  {18, "WordRight",      "Ctrl-Right",       3}, {53, "ListFindReverse", "Ctrl-F",       2},
  {21, "AddFile",        "F10",              3}, {54, "ListHex",         "X",            2},
  {22, "AliasExpand",    "Ctrl-F",           3}, {55, "ListHighBit",     "H",            3},
  {23, "CommandEscape",  "Alt-255",          3}, {56, "ListInfo",        "I",            2},
  {24, "DelHistory",     "Ctrl-D",           3}, {57, "ListNext",        "N",            2},
  {25, "EndHistory",     "Ctrl-E",           2}, {58, "ListPrevious",    "Ctrl-N",       2},
  {26, "Help",           "F1",               1}, {59, "ListPrint",       "P",            1},
  {27, "LineToEnd",      "Ctrl-Enter",       3}, {60, "ListWrap",        "W",            3},
  {28, "LFNToggle",      "Ctrl-A",           3}, {61, "NormalListKey",   "<none>",       4},
  {36, "HelpWord",       "Ctrl-F1",          4}, {62, "ListContinue",    "C",            3},
  {37, "RepeatFile",     "F12",              3},
};

struct KeyHelpGroupShape {
  // Both ends are inclusive. The ranges leave gaps (19 and 20, 38 to 40, 49 and 50) that belong to
  // no group.
  int firstIndex, lastIndex;
  // Columns of every line in the group, counting the leading blank and any padding at the end.
  int width;
  TextAttribute attribute;
};

constexpr KeyHelpGroupShape groupShapes[] = {
  { 1, 18, 46, 13},  // [General input]
  {21, 37, 49, 12},  // [Cmd-line Edit]
  {41, 48, 47, 11},  // [Popup Window]
  {51, 62, 48, 10},  // [LIST]
};
// clang-format on

const KeyHelpGroupShape& GroupOf(int helpIndex) {
  // Index 37 fails the first range because it is above 18 and matches the second, 21 to 37.
  for (const KeyHelpGroupShape& g : groupShapes) {
    if (helpIndex >= g.firstIndex && helpIndex <= g.lastIndex) {
      return g;
    }
  }
  // ADD_FAILURE marks the test failed but does not leave the function, so a reference must still
  // be returned; the first group merely lets the caller go on.
  ADD_FAILURE() << "index " << helpIndex << " is in no group";
  return groupShapes[0];
}

// Goes by the expected table, not by KeyHelpText, so the test for empty indices does not ask the
// code under test which ones have text.
bool HasText(int helpIndex) {
  for (const ExpectedKeyHelp& e : expectedKeyHelp) {
    if (e.helpIndex == helpIndex) {
      return true;
    }
  }
  return false;
}

TEST(KeyHelpText, HasTheLineCountOfEachKeyDirective) {
  size_t total = 0;
  for (const ExpectedKeyHelp& e : expectedKeyHelp) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(KeyHelpText(e.helpIndex).lines.size(), e.lines);
    total += e.lines;
  }
  // The groups contribute 18 + 17 + 8 + 12 rows. Without this count, a row dropped from the table
  // would go unnoticed, since the loop visits only rows that are there.
  EXPECT_EQ(std::size(expectedKeyHelp), 55u);
  EXPECT_EQ(total, 178u);
}

TEST(KeyHelpText, StoresEveryLineAtItsGroupsWidthStartingWithABlank) {
  for (const ExpectedKeyHelp& e : expectedKeyHelp) {
    SCOPED_TRACE(e.name);
    const HelpText text = KeyHelpText(e.helpIndex);
    // The width reported with the text and the real length of each line are separate facts, so
    // both are compared with the group.
    EXPECT_EQ(text.width, GroupOf(e.helpIndex).width);
    for (size_t k = 0; k < text.lines.size(); ++k) {
      SCOPED_TRACE("line " + std::to_string(k + 1) + ": \"" + std::string(text.lines[k]) + "\"");
      EXPECT_EQ(static_cast<int>(text.lines[k].size()), GroupOf(e.helpIndex).width);
      EXPECT_EQ(text.lines[k].front(), ' ');
      for (char c : text.lines[k]) {
        // A byte from 0x80 up fails either way: as a signed char it is below the blank, as an
        // unsigned one above '~'. The cast prints it as 128 to 255 instead of a negative number.
        EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << int(static_cast<unsigned char>(c));
      }
    }
  }
}

TEST(KeyHelpText, BeginsWithNameKeyAndDefaultBeforeTheExplanation) {
  for (const ExpectedKeyHelp& e : expectedKeyHelp) {
    SCOPED_TRACE(e.name);
    // Index 1 must begin " Backspace = Key (Bksp): ", while index 14, without a default key, must
    // begin " NormalKey = Key: ".
    std::string start = " " + std::string(e.name) + " = Key";
    if (e.defaultKey != "<none>") {
      start += " (" + std::string(e.defaultKey) + ")";
    }
    start += ": ";
    const std::string_view first = KeyHelpText(e.helpIndex).lines.front();
    EXPECT_EQ(first.substr(0, start.size()), start);
    // The explanation starts on the first line.
    EXPECT_NE(first.substr(start.size(), 1), " ");
  }
}

TEST(KeyHelpText, IsEmptyForEveryIndexWithoutAKeyDirective) {
  // Runs from below the first index, through the gaps between groups, to well past the last one,
  // 62.
  for (int index = -1; index <= 200; ++index) {
    if (!HasText(index)) {
      EXPECT_TRUE(KeyHelpText(index).lines.empty()) << index;
    }
  }
}

TEST(ShowKeyHelp, WritesFromRowTwentyEightAtColumnNineInTheGroupColour) {
  for (const ExpectedKeyHelp& e : expectedKeyHelp) {
    SCOPED_TRACE(e.name);
    // A new console for each text, so that rows left by a longer one cannot upset the checks for
    // attribute 7 around a shorter one.
    HeadlessConsole console{};
    ShowKeyHelp(e.helpIndex);
    const KeyHelpGroupShape& group = GroupOf(e.helpIndex);
    const HelpText text = KeyHelpText(e.helpIndex);
    for (size_t k = 1; k <= text.lines.size(); ++k) {
      // k counts from 1, so the first line is expected on row 28.
      const int row = 27 + static_cast<int>(k);
      EXPECT_EQ(console.Text(9, row, group.width), text.lines[k - 1]) << "row " << row;
      for (int column = 9; column < 9 + group.width; ++column) {
        // ASSERT ends the test at the first wrong cell instead of reporting every column of the
        // row.
        ASSERT_EQ(console.AttributeAt(column, row), group.attribute) << column << ", " << row;
      }
      // The cells just left and right of the text must stay untouched: columns 8 and 55 for a
      // width of 46.
      EXPECT_EQ(console.AttributeAt(8, row), 7);
      EXPECT_EQ(console.AttributeAt(9 + group.width, row), 7);
    }
    // The row below the last line is untouched too; for a text of two lines that is row 30.
    EXPECT_EQ(console.AttributeAt(9, 28 + static_cast<int>(text.lines.size())), 7);
  }
}

TEST(ShowKeyHelp, FillsRowsTwentyEightToFortyTwoForNormalKeyAroundItsExample) {
  HeadlessConsole console{};
  ShowKeyHelp(14);
  const std::string blankLine(46, ' ');
  EXPECT_NE(console.Text(9, 28, 46), blankLine);
  EXPECT_EQ(console.Text(9, 34, 46), blankLine);
  EXPECT_EQ(console.Text(9, 35, 3), "   ");
  EXPECT_NE(console.Text(9, 35, 46), blankLine);
  EXPECT_EQ(console.Text(9, 36, 46), blankLine);
  EXPECT_NE(console.Text(9, 42, 46), blankLine);
  EXPECT_EQ(console.AttributeAt(9, 42), 13);
  EXPECT_EQ(console.AttributeAt(9, 43), 7);
}

TEST(ShowKeyHelp, WritesOneLineForListExitListPrintAndHelp) {
  for (int index : {51, 59, 26}) {
    SCOPED_TRACE(index);
    HeadlessConsole console{};
    ShowKeyHelp(index);
    const HelpText text = KeyHelpText(index);
    // Must be an ASSERT, because lines[0] is read next.
    ASSERT_EQ(text.lines.size(), 1u);
    EXPECT_EQ(console.Text(9, 28, text.width), text.lines[0]);
    EXPECT_EQ(console.Text(1, 29, 80), std::string(80, ' '));
    EXPECT_EQ(console.AttributeAt(9, 29), 7);
  }
}

TEST(ShowKeyHelp, NeitherBlanksNorWaitsNorWritesForAnIndexWithoutText) {
  HeadlessConsole console{};  // no keys: a key wait would throw
  // Filling the screen with 'x' in attribute 30 makes any blanking or stray write visible.
  for (int row = 1; row <= 50; ++row) {
    WriteAt(1, row, std::string(80, 'x'), 30);
  }
  // Takes values below the first index, in every gap between groups, and above the last index.
  for (int index : {-1, 0, 19, 20, 38, 40, 49, 50, 63, 139, 190}) {
    ShowKeyHelp(index);
  }
  EXPECT_EQ(console.Text(1, 27, 80), std::string(80, 'x'));
  EXPECT_EQ(console.AttributeAt(9, 28), 30);

  ShowKeyHelp(26);  // Help: one line of 49
  EXPECT_EQ(console.Text(9, 28, 49), KeyHelpText(26).lines[0]);
  // The 49 columns from 9 end at 57, which leaves 58 to 80, 23 columns, still filled.
  EXPECT_EQ(console.Text(58, 28, 23), std::string(23, 'x'));
  EXPECT_EQ(console.Text(1, 29, 80), std::string(80, 'x'));
  EXPECT_EQ(console.showCount(), 0);
}

}  // namespace
}  // namespace zel
