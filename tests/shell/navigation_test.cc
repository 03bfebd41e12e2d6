// The key reader's cursor rules and the group changes of the main loop.
#include <string>

#include "screen/main_screen.h"
#include "shell_fixture.h"

namespace zel {
namespace {

struct MoveCase {
  int group;     // entered from group 1 with Right
  int startRow;  // reached from row 1 with Down
  std::string_view keys;
  int row;  // where the next key read starts
  int groupAfter;
};

// clang-format off
constexpr MoveCase moveCases[] = {
// group start keys                   row  group
  {1,  1,  "Up",                      29,  1},  // Up on row 1 wraps to the last row
  {1,  29, "Down",                    1,   1},  // Down on the last row wraps to row 1
  {1,  2,  "PgUp",                    1,   1},  // PgUp stops at row 1
  {1,  5,  "PgUp",                    2,   1},
  {1,  27, "PgDn",                    29,  1},  // PgDn stops at the last row
  {1,  20, "PgDn",                    23,  1},
  {2,  10, "Home",                    1,   2},
  {2,  3,  "End",                     29,  2},
  {3,  22, "Down",                    1,   3},
  {4,  1,  "Up",                      11,  4},
  {5,  22, "PgDn",                    23,  5},
  {1,  5,  "Left",                    5,   1},  // no group before the first
  {5,  3,  "Right",                   3,   5},  // none after the last
  {1,  5,  "Right",                   1,   2},  // every group starts on row 1
  {1,  5,  "Right Down Left",         5,   1},  // the row the group had when it was left
  {1,  5,  "Right Down Left Right",   2,   2},
  {2,  7,  "Left Right",              7,   2},
  {1,  3,  "a 7 Space Tab",           3,   1},  // ordinary keys do not move the cursor
  {1,  3,  "F2 Down F3 F4 F8",        4,   1},  // they end the key read and do nothing else
  {1,  3,  "Enter",                   3,   1},  // Enter on a Text row edits (script ends in the field)
};
// clang-format on

using Navigation = ShellTest;

TEST_F(Navigation, MovesTheCursorAndChangesGroupsByTheTable) {
  for (const MoveCase& c : moveCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " row " + std::to_string(c.startRow) +
                 " keys " + std::string(c.keys));
    FreshProcess();
    StartOn();
    // A run that ends inside a key read has not remembered its row: one script for all.
    Run("Right*" + std::to_string(c.group - 1) + " Down*" + std::to_string(c.startRow - 1) + " " +
        std::string(c.keys));
    EXPECT_EQ(currentGroup, c.groupAfter);
    EXPECT_EQ(cursorRow, c.row);
    EXPECT_EQ(+console_.AttributeAt(5, c.row + 4), (14 - c.groupAfter - 8) * 16 + 14);
  }
}

TEST_F(Navigation, LeftOnTheFirstGroupDoesNotRedrawThePage) {
  StartOn();
  WriteAt(5, 36, "mark", 7);  // a blank row below the group, which a redraw would clear
  Run("Down*2 Left");
  EXPECT_EQ(console_.Text(5, 36, 4), "mark");
  EXPECT_EQ(cursorRow, 3);
  Run("Right*4");
  WriteAt(5, 36, "mark", 7);
  Run("Right");
  EXPECT_EQ(currentGroup, 5);
  EXPECT_EQ(console_.Text(5, 36, 4), "mark");
}

TEST_F(Navigation, FunctionKeysAndAltZClearTheRowOfTheCommand) {
  StartOn();
  Run("Down*4 F3");
  // The pass of F3 ended with no item; the next read started again on the remembered row.
  EXPECT_EQ(commandKey, 0);
  EXPECT_EQ(cursorRow, 5);
  EXPECT_FALSE(modified);
}

struct EditCase {
  int group;
  int row;
  std::string_view keys;  // after Enter on the row
  std::string_view value;
  bool modified;
};

// clang-format off
constexpr EditCase editCases[] = {
// group row keys               value          modified
  {1,  10, "2 0 4 8 Enter",     "2048",        true },  // Number: the field stores the entry
  {1,  10, "1 0 2 4 Enter",     "1024",        true },  // ... even the default, which it states
  {1,  11, "",                  "Yes",         true },  // YesNo
  {1,  20, "",                  "1",           true },  // YesNoRegion
  {2,  1,  "",                  "Auto",        true },  // YesNoAuto
  {2,  7,  "x",                 "X",           true },  // Character
  {1,  4,  "a b Enter",         "ab",          true },  // Text
  {2,  12, "Down Enter",        "90",          true },  // CursorShape
  {5,  1,  "",                  "On",          true },  // OnOff
  {2,  18, "",                  "Insert",      true },  // EditMode
  {2,  14, "",                  ",",           true },  // Separator
  {2,  23, "",                  "1",           true },  // Level0to3
  {5,  3,  "",                  "1",           true },  // Level0to2
  {4,  2,  "Up Enter",          "6",           true },  // Color, unset: from 7 on 0
  {4,  2,  "Up Esc",            "",            false},  // Color: Esc changes nothing
  {4,  3,  "Esc",               "",            false},  // ColorDir: that screen's business
  {2,  22, "",                  "",            false},  // FileCompletion: nothing
  {3,  17, "",                  "First",       true },  // OffFirstLast
  {3,  18, "6 5 5 3 5 Enter",   "65535",       true },  // Number: past 16 bits
  {5,  21, "6 4 0 Enter",       "640",         true },  // OptionalNumber: a number states it
  {5,  21, "Enter",             "",            false},  // ... nothing typed leaves it unset
  {5,  21, "1 0 2 4 Enter",     "",            false},  // ... 102 (three digits) is refused
  {5,  21, "7 6 9 Enter",       "",            false},  // ... and so is 769
};
// clang-format on

TEST_F(Navigation, EnterOpensTheEditorOfTheDirectivesKind) {
  for (const EditCase& c : editCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " row " + std::to_string(c.row));
    FreshProcess();
    StartOn();
    Run("Right*" + std::to_string(c.group - 1) + " Down*" + std::to_string(c.row - 1) + " Enter " +
        std::string(c.keys));
    EXPECT_EQ(CurrentValue(groupBase + c.row), c.value);
    EXPECT_EQ(modified, c.modified);
    EXPECT_EQ(currentGroup, c.group);
    EXPECT_EQ(cursorRow, c.row);  // the next read starts on the same row
    // The next pass drew the value and its two blanks.
    EXPECT_EQ(console_.Text(27, c.row + 4, static_cast<int>(c.value.size()) + 2),
              std::string(c.value) + "  ");
  }
}

// Del and Esc unset an optional number: it shows empty, and a save writes no line for it.
TEST_F(Navigation, DelAndEscUnsetAnOptionalNumber) {
  for (std::string_view reset : {"Del", "Esc"}) {
    SCOPED_TRACE(reset);
    FreshProcess();
    StartOn("[Primary]\r\nMaxLoadAddress = 640\r\n");
    ASSERT_EQ(ValueOf(Primary, 117), "640");
    Run("Right*4 Down*20 " + std::string(reset));
    EXPECT_EQ(ValueOf(Primary, 117), "");
    EXPECT_FALSE(ValueOf(Primary, 117).stated());
    EXPECT_EQ(console_.Text(26, 25, 6), std::string(6, ' '));
    EXPECT_TRUE(modified);
  }
}

TEST_F(Navigation, TextEntryIsBlankedOverItsWholeFieldBeforeTheValueIsRedrawn) {
  StartOn();
  Run("Down*3 Enter a b Enter");
  ASSERT_EQ(CurrentValue(4), "ab");
  // The field's blue cells, 27..48, and one more are light grey blanks behind the value
  // and its two blanks.
  EXPECT_EQ(console_.Text(27, 8, 23), "ab" + std::string(21, ' '));
  for (int column = 31; column <= 49; ++column) {
    EXPECT_EQ(+console_.AttributeAt(column, 8), 7) << "column " << column;
  }
}

TEST_F(Navigation, EnterOnFileCompletionOnlyBlanksTenCells) {
  StartOn();
  Run("Right Down*21 F2");  // F2 only ends the key read, the row is remembered
  ASSERT_EQ(groupBase + rememberedRow[2], FileCompletionDirective);
  WriteAt(27, 26, "0123456789AB", 13);
  Run("Enter");
  // Blanked by the pass, then the next pass drew the (empty) value and its two blanks.
  EXPECT_EQ(console_.Text(27, 26, 12), std::string(10, ' ') + "AB");
  EXPECT_FALSE(modified);
}

}  // namespace
}  // namespace zel
