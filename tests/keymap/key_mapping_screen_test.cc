// The key mapping screen's drawing, its two key loops, the help keys and the section switch,
// driven by keys on the headless console.
#include "keymap/key_mapping_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/text_memory.h"
#include "keymap/keymap_fixture.h"
#include "screen/main_screen.h"

namespace zel {
namespace {

std::string Blanks(int n) { return std::string(n, ' '); }

// The label is padded to nine cells, the length of the longest one, [120/120]. A longer text would
// make the blank count negative, which Blanks cannot take.
std::string Counter(int cursor, int count) {
  std::string text = "[" + std::to_string(cursor) + "/" + std::to_string(count) + "]";
  return text + Blanks(9 - static_cast<int>(text.size()));
}

// The name cell and the key cell of a key list row, 28 cells from the name cell's column.
std::string ListRowText(std::string_view name, std::string_view key) {
  // The name cell has 15 cells with its leading blank, the key cell 12 with the equals sign and a
  // blank, which leaves ten for the key text. resize pads short texts and cuts long ones.
  std::string nameCell = " " + std::string(name);
  nameCell.resize(15, ' ');
  std::string keyCell = "= " + std::string(key);
  keyCell.resize(12, ' ');
  return nameCell + " " + keyCell;
}

// The name brings its own leading blank, so the free row's label stands one cell further in than a
// directive name.
const std::string FreeRowText = ListRowText(" < empty > ", "");

using KeyMappingScreenTest = KeyMappingTest;

TEST_F(KeyMappingScreenTest, OpeningDrawsBothWindowsOverTheBackdrop) {
  // With no keys in the script the screen is drawn once and then waits, so the checks below see
  // the opening state.
  RunOpen("");
  // Full-screen window, backdrop.
  EXPECT_EQ(console_.CharAt(1, 1), 0xC9);
  EXPECT_EQ(console_.AttributeAt(1, 1), 67);
  EXPECT_EQ(console_.Text(2, 1, 32), " Key Mapping  (Shift-F1 - Help) ");
  EXPECT_EQ(console_.AttributeAt(2, 1), 79);
  // 0xB1 is the shade character of code page 437; row 49 below still shows it, so the backdrop
  // reaches under both windows.
  EXPECT_EQ(console_.CharAt(3, 2), 0xB1);
  EXPECT_EQ(console_.AttributeAt(3, 2), 53);
  EXPECT_EQ(console_.CharAt(2, 49), 0xB1);
  // The directive window is active: double frame; the key list window single.
  EXPECT_EQ(console_.CharAt(6, 3), 0xC9);
  EXPECT_EQ(console_.AttributeAt(6, 3), 67);
  EXPECT_EQ(console_.Text(7, 3, 24), " Key Mapping Directives ");
  EXPECT_EQ(console_.AttributeAt(7, 3), 79);
  // In code page 437, 0xDA and 0xD9 are the top left and bottom right corners of a single frame,
  // 0xC9 the top left corner of a double one. The two cells checked here give the key list
  // window's extent.
  EXPECT_EQ(console_.CharAt(8, 26), 0xDA);
  EXPECT_EQ(console_.CharAt(73, 48), 0xD9);
  EXPECT_EQ(console_.AttributeAt(8, 26), 83);
  EXPECT_EQ(console_.Text(9, 26, 13), " Chosed Keys ");
  EXPECT_EQ(console_.AttributeAt(9, 26), 95);
  // Group header and the first two rows of the four directive columns.
  EXPECT_EQ(console_.Text(7, 4, 68),
            " [General input]  [Cmd-line Edit]  [Popup Window]   [LIST]          ");
  EXPECT_EQ(console_.AttributeAt(7, 4), 103);
  EXPECT_EQ(console_.Text(7, 5, 68),
            " Backspace        AddFile          DirWinOpen       ListExit        ");
  EXPECT_EQ(console_.Text(7, 6, 68),
            " BeginLine        AliasExpand      HistWinOpen      ListFind        ");
  // Key list labels, counter and the first free rows of both columns.
  EXPECT_EQ(console_.Text(52, 26, 20), " Page 1/3   Primary ");
  EXPECT_EQ(console_.AttributeAt(52, 26), 95);
  EXPECT_EQ(console_.AttributeAt(62, 26), 95);
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(0, 0));
  EXPECT_EQ(console_.AttributeAt(68, 48), 95);
  // The three places are rows 1, 21 and 40 of page 1: the top of both columns and the very last
  // row. An empty list still shows them as free.
  EXPECT_EQ(console_.Text(9, 28, 28), FreeRowText);
  EXPECT_EQ(console_.Text(44, 28, 28), FreeRowText);
  EXPECT_EQ(console_.Text(44, 47, 28), FreeRowText);
  EXPECT_EQ(console_.AttributeAt(9, 28), 8);
  EXPECT_EQ(console_.AttributeAt(25, 28), 7);
  // Bottom line: the selected directive's description; default line on the lower frame.
  EXPECT_EQ(console_.Text(15, 50, 52), "  Deletes the character to the left of the cursor   ");
  // The description has 47 characters and is centred in the 50 cells from column 16, so it covers
  // columns 17 to 63. The cells checked lie on and just outside both ends.
  EXPECT_EQ(console_.AttributeAt(15, 50), 16);
  EXPECT_EQ(console_.AttributeAt(17, 50), 27);
  EXPECT_EQ(console_.AttributeAt(63, 50), 27);
  EXPECT_EQ(console_.AttributeAt(64, 50), 16);
  EXPECT_EQ(console_.Text(45, 24, 28), " Default: Bksp" + Blanks(14));
  EXPECT_EQ(console_.AttributeAt(45, 24), 71);
}

TEST_F(KeyMappingScreenTest, DirectiveColumnsComeInBandsOfThree) {
  RunOpen("");
  // first is the attribute of rows 1 to 3 of a column, second that of rows 4 to 6, after which
  // first returns. selected replaces either on the selected row.
  struct Band {
    int column;
    TextAttribute first, second, selected;
  };
  constexpr Band bands[] = {
      {7,  13, 5,  94},
      {24, 4,  12, 78},
      {41, 11, 3,  62},
      {58, 2,  10, 46}
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.column);
    // The screen opens with row 1 of the first column selected, so there the band's own attribute
    // is hidden.
    EXPECT_EQ(console_.AttributeAt(b.column, 5), b.column == 7 ? b.selected : b.first);
    EXPECT_EQ(console_.AttributeAt(b.column, 7), b.first);
    EXPECT_EQ(console_.AttributeAt(b.column, 8), b.second);
    // Column + 15 is the last of the cell's 16 columns and row 10 the last of the second band, so
    // the band must fill the full width and height.
    EXPECT_EQ(console_.AttributeAt(b.column + 15, 10), b.second);
    EXPECT_EQ(console_.AttributeAt(b.column, 11), b.first);
  }
  // Column 1 ends on row 22 (WordRight), column 3 on row 12 (PopupWinExec).
  EXPECT_EQ(console_.Text(7, 22, 16), " WordRight      ");
  // The third column has 8 directives on rows 5 to 12; row 13 must be blank although the first
  // column goes on to row 22.
  EXPECT_EQ(console_.Text(41, 12, 16), " PopupWinExec   ");
  EXPECT_EQ(console_.Text(41, 13, 16), Blanks(16));
}

// group is the column, 1 to 4, and selection the row in it, counted from 1. The columns start at
// directives 121, 141, 161 and 171 and have 18, 17, 8 and 12 rows, so selected is the start plus
// selection minus 1: group 3, selection 8 gives 168.
struct DirectiveMove {
  std::string_view keys;
  int group;
  int selection;
  DirectiveNumber selected;
};

// clang-format off
constexpr DirectiveMove directiveMoves[] = {
// keys                             group selection directive
  {"",                              1,    1,        121},
  {"Up",                            1,    1,        121},
  {"Down*17",                       1,    18,       138},
  {"Down*30",                       1,    18,       138},
  {"Left",                          4,    1,        171},
  {"Right*4",                       1,    1,        121},
  {"Left Down*30",                  4,    12,       182},
  {"Right Down*30",                 2,    17,       157},
  {"Right Right Down*30",           3,    8,        168},
  {"Down*2 Right Down Left",        1,    4,        124},
  {"Down*2 Right Down Left Right",  2,    4,        144},
  {"Down*2 Left*4",                 1,    3,        123},
  {"Down*17 Right Right",           3,    8,        168},  // the last row of a shorter column
  {"Down*17 Left Right",            1,    12,       132},
};
// clang-format on

TEST_F(KeyMappingScreenTest, DirectiveWindowMovesWrapGroupsAndKeepTheRowWhereItExists) {
  // Groups count from 1, so element 0 of both tables is a filler.
  constexpr int columns[] = {0, 7, 24, 41, 58};
  constexpr TextAttribute selectedAttributes[] = {0, 94, 78, 62, 46};
  for (const DirectiveMove& m : directiveMoves) {
    SCOPED_TRACE(m.keys);
    Fresh();
    RunOpen(m.keys);
    EXPECT_EQ(keyMappingScreen.activeGroup, m.group);
    EXPECT_EQ(keyMappingScreen.selection, m.selection);
    EXPECT_EQ(SelectedDirective(), m.selected);
    // The group header is on row 4, so selection 1 is drawn on row 5.
    EXPECT_EQ(console_.AttributeAt(columns[m.group], 4 + m.selection), selectedAttributes[m.group]);
    EXPECT_EQ(console_.Text(columns[m.group] + 1, 4 + m.selection,
                            static_cast<int>(DirectiveName(m.selected).size())),
              DirectiveName(m.selected));
    const std::string_view description = DirectiveDescription(m.selected);
    // When the spare cells are odd in number the division rounds down and the extra blank goes to
    // the right: 47 characters leave 3, so the text starts one cell in.
    EXPECT_EQ(console_.Text(16 + (50 - static_cast<int>(description.size())) / 2, 50,
                            static_cast<int>(description.size())),
              description);
  }
}

TEST_F(KeyMappingScreenTest, DefaultLineCoversTheLongestDefault) {
  RunOpen("Down*6");
  EXPECT_EQ(console_.Text(45, 24, 28), " Default: Ctrl-R,Ctrl-Bksp  ");
  // The screen opens on the long default again and Up moves to a shorter one. The twelve blanks
  // prove that the tail of the long text is wiped.
  RunOpen("Up");
  EXPECT_EQ(console_.Text(45, 24, 28), " Default: Ctrl-L" + Blanks(12));
}

TEST_F(KeyMappingScreenTest, SelectionSurvivesLeavingAndReturnsTheMainScreen) {
  // Cleared first, so that the 63 checked below can only come from this run, which F5 ends.
  commandKey = 0;
  Run("Right Down F5");
  EXPECT_EQ(commandKey, 63);
  // This must be a copy: the next lines wipe the text memory and draw the main screen into it for
  // the comparison.
  const TextMemory left = Screen();
  ResetTextMemory();
  DrawMainScreen();
  EXPECT_EQ(left.cells, Screen().cells) << "the main screen is drawn";
  // The run goes on from group 2, row 2, where the last one stopped: Down gives row 3 and Left
  // group 1. The final run carries row 3 back to group 2.
  Run("Down Left F5");
  EXPECT_EQ(keyMappingScreen.activeGroup, 1);
  EXPECT_EQ(keyMappingScreen.selection, 3);
  Run("Right F5");
  EXPECT_EQ(keyMappingScreen.selection, 3);
}

// cursor and page are what the moves must lead to. Left and Right step 20 rows, one column. From
// row 15 of 30, Right would reach 35 and stops at 30; from row 101 of 120 there is no further
// column, so it stays at 101 rather than going to the last row.
struct ListMove {
  int count;
  std::string_view keys;  // after the Tab into the key list window
  int cursor;
  std::string_view page;
};

// clang-format off
constexpr ListMove listMoves[] = {
// count keys              cursor page
  {30,   "Down*5",         6,     " Page 1/3 "},
  {30,   "Up",             1,     " Page 1/3 "},
  {30,   "Down*40",        30,    " Page 1/3 "},
  {30,   "Down*14 Right",  30,    " Page 1/3 "},
  {30,   "Right",          21,    " Page 1/3 "},
  {30,   "Right Left",     1,     " Page 1/3 "},
  {30,   "Left",           1,     " Page 1/3 "},
  {120,  "Down*40",        41,    " Page 2/3 "},
  {120,  "Right*2",        41,    " Page 2/3 "},
  {120,  "Down*40 Left",   21,    " Page 1/3 "},
  {120,  "Right*4",        81,    " Page 3/3 "},
  {120,  "Right*5",        101,   " Page 3/3 "},
  {120,  "Right*6",        101,   " Page 3/3 "},
  {120,  "Down*99 Right",  120,   " Page 3/3 "},
  {120,  "Down*130",       120,   " Page 3/3 "},
};
// clang-format on

TEST_F(KeyMappingScreenTest, KeyListMovesClampToTheList) {
  for (const ListMove& m : listMoves) {
    SCOPED_TRACE(std::to_string(m.count) + ": " + std::string(m.keys));
    Fresh();
    Fill(Primary, m.count);
    RunOpen("Tab " + std::string(m.keys));
    EXPECT_EQ(List().cursor, m.cursor);
    EXPECT_EQ(keyMappingScreen.page, PageOfRow(m.cursor));
    EXPECT_EQ(console_.Text(52, 26, 10), m.page);
    EXPECT_EQ(console_.Text(60, 48, 9), Counter(m.cursor, m.count));
    // place.x is the column where the name starts. The cell to its left begins the highlighted
    // name cell, and the key text follows 17 columns to the right.
    const KeyRowPlace place = KeyRowPlaceOf(m.cursor, keyMappingScreen.page);
    EXPECT_EQ(console_.AttributeAt(place.x - 1, place.row), 30);
    // The two added blanks make sure that nothing is left behind a short key text: row 6 must read
    // K6 and two blanks, while K120 fills all four cells.
    EXPECT_EQ(console_.Text(place.x + 17, place.row, 4),
              ("K" + std::to_string(m.cursor) + "  ").substr(0, 4));
  }
}

TEST_F(KeyMappingScreenTest, RowFortyOneTurnsThePageAndFlipsTheBands) {
  Fill(Primary, 50);
  // Tab puts the cursor on row 1, so 39 steps reach row 40, the last one of page 1.
  RunOpen("Tab Down*39");
  EXPECT_EQ(console_.Text(52, 26, 10), " Page 1/3 ");
  EXPECT_EQ(console_.AttributeAt(9, 28), 9);    // rows 1..3
  EXPECT_EQ(console_.AttributeAt(9, 31), 1);    // rows 4..6
  EXPECT_EQ(console_.AttributeAt(9, 34), 9);    // rows 7..9
  EXPECT_EQ(console_.AttributeAt(44, 28), 9);   // rows 19..21 go on in the second column
  EXPECT_EQ(console_.AttributeAt(44, 47), 30);  // row 40 under the cursor
  EXPECT_EQ(console_.Text(60, 28, 12), "= K21       ");

  // The active window and the cursor outlast the run, so a single Down is enough to cross to page
  // 2.
  RunOpen("Down");
  EXPECT_EQ(console_.Text(52, 26, 10), " Page 2/3 ");
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(41, 50));
  EXPECT_EQ(console_.AttributeAt(9, 28), 30);  // row 41 under the cursor
  // The same place on page 1 lies in a band of 9, so the bands do not start with the same
  // attribute on both pages.
  EXPECT_EQ(console_.AttributeAt(9, 29), 1);   // rows 41..43
  EXPECT_EQ(console_.AttributeAt(9, 31), 9);   // rows 44..46
  EXPECT_EQ(console_.AttributeAt(9, 37), 9);   // row 50
  EXPECT_EQ(console_.Text(25, 29, 12), "= K42       ");
  EXPECT_EQ(console_.Text(9, 38, 28), FreeRowText);  // row 51
  EXPECT_EQ(console_.AttributeAt(9, 38), 8);
  // This place showed K21 on page 1. The second column has to be redrawn as free although no row
  // of page 2 reaches it.
  EXPECT_EQ(console_.Text(44, 28, 28), FreeRowText);  // row 61

  RunOpen("Up");
  EXPECT_EQ(console_.Text(52, 26, 10), " Page 1/3 ");
  EXPECT_EQ(console_.AttributeAt(9, 28), 9);
}

TEST_F(KeyMappingScreenTest, KeyListWindowShowsTheCursorRowsDescriptionAndDefault) {
  Fill(Primary, 2);
  // The directive window still has Backspace selected. The description and default must come from
  // the cursor row's directive instead, BeginLine.
  RunOpen("Tab Down");
  EXPECT_EQ(console_.CharAt(6, 3), 0xDA);   // directive window single
  EXPECT_EQ(console_.CharAt(8, 26), 0xC9);  // key list window double
  EXPECT_EQ(console_.Text(9, 26, 13), " Chosed Keys ");
  EXPECT_EQ(console_.Text(15, 50, 52), "     Moves the cursor to the start of the line      ");
  EXPECT_EQ(console_.Text(45, 24, 28), " Default: Home" + Blanks(14));
  EXPECT_EQ(console_.Text(9, 29, 28), ListRowText("BeginLine", "K2"));
  EXPECT_EQ(console_.AttributeAt(9, 29), 30);
  EXPECT_EQ(console_.AttributeAt(9, 28), 9);
}

TEST_F(KeyMappingScreenTest, TabIntoAnEmptyListKeepsTheDirectiveWindow) {
  // Tab finds no row to stand on and is ignored, so the Down after it still moves the selection in
  // the directive window.
  Run("Tab Down F5");
  EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  EXPECT_EQ(keyMappingScreen.selection, 2);
  RunOpen("Tab");
  EXPECT_EQ(console_.CharAt(6, 3), 0xC9);
  EXPECT_EQ(console_.CharAt(8, 26), 0xDA);
}

TEST_F(KeyMappingScreenTest, DeletingTheOnlyRowReturnsToTheDirectiveWindow) {
  Fill(Primary, 1);
  // No row is left for the cursor, so the screen itself changes windows. The frames, the counter
  // and the default line must all be redrawn to match, the default being that of the selected
  // directive again.
  RunOpen("Tab Del");
  EXPECT_EQ(List().count, 0);
  EXPECT_EQ(List().cursor, 0);
  EXPECT_EQ(List().rows[1].directive, EmptyKeySlot);
  EXPECT_EQ(List().rows[1].keyText, "          ");
  EXPECT_TRUE(modified);
  EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(0, 0));
  EXPECT_EQ(console_.Text(9, 28, 28), FreeRowText);
  EXPECT_EQ(console_.CharAt(6, 3), 0xC9);
  EXPECT_EQ(console_.CharAt(8, 26), 0xDA);
  EXPECT_EQ(console_.Text(45, 24, 28), " Default: Bksp" + Blanks(14));
  // Down proves that the key loop has changed too, not just the frames.
  RunOpen("Down");
  EXPECT_EQ(keyMappingScreen.selection, 2);
}

TEST_F(KeyMappingScreenTest, DeleteMovesLaterRowsUpAndFreesTheLast) {
  Fill(Primary, 3);
  // The cursor keeps its number, not its assignment: row 3 moves up into row 2 and is now the
  // highlighted one. Screen row 30, where K3 stood, must turn free.
  RunOpen("Tab Down Del");
  EXPECT_EQ(List().count, 2);
  EXPECT_EQ(List().cursor, 2);
  EXPECT_EQ(List().rows[2].directive, 123);
  EXPECT_EQ(List().rows[2].keyText, "K3");
  EXPECT_EQ(console_.Text(9, 29, 28), ListRowText("Del", "K3"));
  EXPECT_EQ(console_.AttributeAt(9, 29), 30);
  EXPECT_EQ(console_.Text(9, 30, 28), FreeRowText);
  EXPECT_EQ(console_.AttributeAt(9, 30), 8);
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);

  RunOpen("Down Del");  // the last row: the cursor follows the count
  EXPECT_EQ(List().count, 1);
  EXPECT_EQ(List().cursor, 1);
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(1, 1));
}

TEST_F(KeyMappingScreenTest, SwitchingToAnEmptySectionLeavesTheKeyList) {
  Fill(Primary, 2);
  RunOpen("Tab Down F9");
  EXPECT_EQ(currentSection, Secondary);
  EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  // The section name is set to the right in ten cells, so that Primary also covers the longer
  // Secondary when the switch goes back.
  EXPECT_EQ(console_.Text(62, 26, 10), "Secondary ");
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(0, 0));
  EXPECT_EQ(console_.CharAt(6, 3), 0xC9);

  RunOpen("F9 Tab");  // back to the Primary list, which keeps its cursor
  EXPECT_EQ(currentSection, Primary);
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
  EXPECT_EQ(List().cursor, 2);
  EXPECT_EQ(console_.Text(62, 26, 10), "  Primary ");
  EXPECT_EQ(console_.CharAt(8, 26), 0xC9);
}

TEST_F(KeyMappingScreenTest, SwitchingKeepsTheWindowAndClampsTheNewCursor) {
  Fill(Primary, 2);
  Fill(Secondary, 3);
  // Set after Fill, which would put it back to 1. Row 7 does not exist in a list of 3, so the
  // switch has to pull the cursor back to the last row.
  keyLists[Secondary].cursor = 7;
  RunOpen("Tab F9");
  EXPECT_EQ(currentSection, Secondary);
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
  EXPECT_EQ(List().cursor, 3);
  EXPECT_EQ(console_.Text(60, 48, 9), Counter(3, 3));
  EXPECT_EQ(keyLists[Primary].cursor, 1);
}

TEST_F(KeyMappingScreenTest, ReenteringOpensTheKeyListWindowAgain) {
  Fill(Primary, 3);
  Run("Tab Down F5");
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
  Run("Down F5");
  EXPECT_EQ(List().cursor, 3);
  EXPECT_EQ(keyMappingScreen.selection, 1);

  // activeWindow still names the key list window here. Opening must notice the empty list and fall
  // back, or Down would move in a list without rows.
  InitKeyLists();  // a list that became empty meanwhile
  RunOpen("Down");
  EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  EXPECT_EQ(keyMappingScreen.selection, 2);
}

TEST_F(KeyMappingScreenTest, HelpShowsInTheKeyListWindowUntilAKey) {
  // The help describes the selected directive when the directive window is active; the second half
  // shows that it takes the cursor row's directive in the key list window.
  RunOpen("F1");
  EXPECT_EQ(console_.Text(9, 27, 64), Blanks(64));
  EXPECT_EQ(console_.AttributeAt(9, 27), 7);
  EXPECT_EQ(console_.Text(10, 28, 9), "Backspace");
  EXPECT_EQ(console_.AttributeAt(10, 28), 13);
  EXPECT_EQ(console_.Text(9, 30, 64), Blanks(64));

  Fresh();
  Fill(Primary, 2);
  RunOpen("Tab Down F1");
  EXPECT_EQ(console_.Text(10, 28, 9), "BeginLine");
  EXPECT_EQ(console_.AttributeAt(10, 28), 13);
}

TEST_F(KeyMappingScreenTest, TheKeyThatEndsTheHelpIsConsumed) {
  // The first F5 just closes the help. If it also left the screen, the Down and the second F5
  // would be left over, which Run reports.
  Run("F1 F5 Down F5");
  EXPECT_EQ(keyMappingScreen.selection, 2);

  Fresh();
  Fill(Primary, 2);
  Run("Tab F1 F5 Down F5");
  EXPECT_EQ(List().cursor, 2);

  // Closing the help must restore the list: row 1 has its text again and the cursor is still on
  // row 2.
  RunOpen("F1 a");
  EXPECT_EQ(console_.Text(9, 27, 64), Blanks(64));
  EXPECT_EQ(console_.Text(9, 28, 28), ListRowText("Backspace", "K1"));
  EXPECT_EQ(console_.AttributeAt(9, 29), 30);
}

TEST_F(KeyMappingScreenTest, ShiftF1ShowsTheKeyLegend) {
  // The legend fills 20 rows from row 28, the whole list area. In its texts 0x1E, 0x1F, 0x11 and
  // 0x10 are the code page 437 arrows and 0xC4 is the horizontal line. A hex escape swallows any
  // hex digits that follow it, so keep a blank or a sign behind them when editing.
  RunOpen("Shift-F1");
  // clang-format off
  const std::string rows[] = {
      "         F1 - Help for the directives",
      "    \x1E \x1F \x11 \x10 - Up/Down/Left/Right",
      "      Enter - Choose",
      " Ctrl-Enter - Enter Keyname",
      "        Tab - Change Window",
      "        Del - Delete Key (In \"Chosed Key\"-window",
      "         F5 - Main Screen",
      "",
      " \xC4\xC4< KEYS >" + std::string(52, '\xC4'),
      "  [None] A - Z, 0 - 9, F1 - F12, Esc, Bksp, Tab, Enter, Up",
      "         Down, Left, Right, PgUp, PgDn, Home, End, Ins, Del",
      "",
      "   [Alt] A - Z, 0 - 9, F1 - F12, Bksp",
      "",
      "  [Ctrl] A - Z, F1 - F12, Tab, Bksp, Enter, Left, Right",
      "         Home, End, PgUp, PgDn, Ins, Del",
      "",
      " [Shift] F1 - F12, Tab",
      "",
      "                         > Press Key <",
  };
  // clang-format on
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(28 + k);
    std::string expected = rows[k];
    // Padding to the window's inner width, columns 9 to 72, makes the comparison also prove that
    // the rest of the line is blank.
    expected.resize(64, ' ');
    EXPECT_EQ(console_.Text(9, 28 + k, 64), expected);
    EXPECT_EQ(console_.AttributeAt(9, 28 + k), k == 19 ? 15 : 7);
    EXPECT_EQ(console_.AttributeAt(72, 28 + k), k == 19 ? 15 : 7);
  }
}

TEST_F(KeyMappingScreenTest, TheKeyThatEndsTheLegendIsConsumed) {
  Run("Shift-F1 F5 Down F5");
  EXPECT_EQ(keyMappingScreen.selection, 2);
  Fill(Primary, 1);
  // The second Tab ends the legend and must not change the window as well.
  RunOpen("Tab Shift-F1 Tab");
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
  EXPECT_EQ(console_.Text(9, 28, 28), ListRowText("Backspace", "K1"));
  // Columns 37 to 43 are the gap between the two list columns. The legend ran across it, so it has
  // to be wiped when the list is drawn again.
  EXPECT_EQ(console_.Text(37, 28, 7), Blanks(7));
  EXPECT_EQ(console_.Text(9, 47, 28), FreeRowText);
}

TEST_F(KeyMappingScreenTest, KeysWithoutAMeaningChangeNothing) {
  RunOpen("");
  // A copy of the screen as opened; the next run draws anew, and its cells must come out the same.
  const TextMemory opened = Screen();
  RunOpen("F3 a Home End Ins Del Ctrl-A Alt-X F2 F10 PgUp PgDn Bksp");
  EXPECT_EQ(Screen().cells, opened.cells);
  EXPECT_EQ(keyMappingScreen.selection, 1);
  EXPECT_FALSE(modified);

  Fresh();
  Fill(Primary, 3);
  RunOpen("Tab Down");
  const TextMemory inList = Screen();
  // Del is missing from this script because it would delete the cursor row. Ctrl-C is harmless in
  // this window, unlike in the directive window, where it ends the program.
  RunOpen("F3 a Home End Ins Ctrl-C PgUp PgDn Alt-X F2 Space");
  EXPECT_EQ(Screen().cells, inList.cells);
  EXPECT_EQ(List().cursor, 2);
  EXPECT_FALSE(modified);
}

TEST_F(KeyMappingScreenTest, ABindingKeepsTheDirectiveSelectedAndLeftKeepsItsRow) {
  // Right keeps row 1 and five steps lead to row 6 of column 2, which is 141 + 5 = 146. F2 is
  // taken by the capture.
  RunOpen("Right Down*5 Enter F2");
  EXPECT_EQ(SelectedDirective(), 146);  // Help
  EXPECT_EQ(console_.AttributeAt(24, 10), 78);
  EXPECT_EQ(List().rows[1].keyText.view(), "F2");
  RunOpen("Left");
  EXPECT_EQ(SelectedDirective(), 126);  // DelWordLeft, on the same row
  EXPECT_EQ(console_.AttributeAt(7, 10), 94);
}

TEST_F(KeyMappingScreenTest, AKeyAnotherDirectiveHasIsNamedOnTheBottomLineUntilTheNextKey) {
  // DelToEnd (row 5) gets Ctrl-K, then DelWordLeft (row 6) too, captured and then typed.
  RunOpen("Down*4 Enter Ctrl-K Down Enter Ctrl-K");
  EXPECT_EQ(List().count, 2);  // the binding is made all the same
  EXPECT_NE(console_.Row(50).find("Ctrl-K is also DelToEnd"), std::string::npos)
      << console_.Row(50);
  RunOpen("Up");
  EXPECT_EQ(console_.Row(50).find("is also"), std::string::npos);
  // The typed name is stored in small letters and still counts as the same key as the captured
  // Ctrl-K, so the comparison ignores case.
  RunOpen("Down Ctrl-Enter c t r l - k Enter");
  EXPECT_NE(console_.Row(50).find("ctrl-k is also DelToEnd"), std::string::npos)
      << console_.Row(50);
  // Re-keying a row in the key list says so as well.
  RunOpen("Tab Up Up Enter Ctrl-K");
  EXPECT_NE(console_.Row(50).find("Ctrl-K is also DelWordLeft"), std::string::npos)
      << console_.Row(50);
  EXPECT_EQ(List().rows[1].keyText.view(), "Ctrl-K");
}

TEST_F(KeyMappingScreenTest, EscLeavesFromEitherWindowButIsCapturedOrTypedAsAKey) {
  Run("Down Esc");
  // Esc leaves commandKey at the key mapping command itself, whereas leaving by F5 puts 63 there.
  EXPECT_EQ(commandKey, command::KeyMapping);
  EXPECT_EQ(keyMappingScreen.selection, 2);
  Fresh();
  Fill(Primary, 3);
  Run("Tab Down Esc");
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
  EXPECT_EQ(List().cursor, 2);
  // At "<Press Key>" Esc is the key bound; in a typed name it empties the text.
  Fresh();
  // The first Esc is captured as a key, the second wipes the typed a so that only b remains, and
  // the third leaves the screen.
  Run("Enter Esc Ctrl-Enter a Esc b Enter Esc");
  EXPECT_EQ(List().count, 2);
  EXPECT_EQ(List().rows[1].keyText.view(), "Esc");
  EXPECT_EQ(List().rows[2].keyText.view(), "b");
}

TEST_F(KeyMappingScreenTest, CtrlCInTheDirectiveWindowIsTheBreak) {
  console_.Push(Keys("Down Ctrl-C"));
  // The end of the process reaches the test as an exception. A normal return means that the break
  // was not obeyed, so it is reported as a failure.
  try {
    RunKeyMappingScreen();
    ADD_FAILURE() << "the screen returned";
  } catch (const ProcessEnded& end) {
    EXPECT_EQ(end.status, 255);
  }
}

}  // namespace
}  // namespace zel
