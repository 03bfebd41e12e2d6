// Adding and re-keying key assignments on the key mapping screen, by capture and by typing.
#include "keymap/key_capture.h"

#include <gtest/gtest.h>

#include <string>

#include "keymap/keymap_fixture.h"

namespace zel {
namespace {

using KeyCaptureTest = KeyMappingTest;

// The numeric keypad's 5 with NumLock on: a character, but no name.
constexpr std::string_view Keypad5 = "{76,53}";

// key is the spelling the key script reads, name the text the capture must store. They differ for
// plain characters: a is stored as A, while Space and 1 are stored as their character codes, 32
// and 49.
struct CapturedKey {
  std::string_view key;
  std::string_view name;
};
constexpr CapturedKey capturedKeys[] = {
    {"Ctrl-A",     "Ctrl-A"    },
    {"Enter",      "Enter"     },
    {"F5",         "F5"        },
    {"Esc",        "Esc"       },
    {"Ctrl-C",     "Ctrl-C"    },
    {"Space",      "32"        },
    {"a",          "A"         },
    {"1",          "49"        },
    {"Ctrl-Enter", "Ctrl-Enter"},
    {"Tab",        "Tab"       },
    {"Up",         "Up"        },
    {"Alt-255",    "255"       },
};

// Down selects directive 122, and Enter makes the next key data, whatever it means elsewhere. In
// the F5 case the first F5 is stored and the second leaves the screen.
TEST_F(KeyCaptureTest, EnterCapturesTheNextKeyAsANewRow) {
  for (const CapturedKey& c : capturedKeys) {
    SCOPED_TRACE(c.key);
    Fresh();
    Run("Down Enter " + std::string(c.key) + " F5");
    EXPECT_EQ(List().count, 1);
    EXPECT_EQ(List().cursor, 1);
    EXPECT_EQ(List().rows[1].directive, 122);
    EXPECT_EQ(List().rows[1].keyText, c.name);
    EXPECT_TRUE(modified);
    EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  }
}

// The script ends at the prompt, so the checks see the list while the capture waits. The new row
// is already counted then: 40 rows fill page 1 and row 41 opens page 2.
TEST_F(KeyCaptureTest, TheRowBeingCapturedIsMarkedAndPromptsForAKey) {
  Fill(Primary, 40);
  RunOpen("Right Enter");
  EXPECT_EQ(List().count, 41);
  EXPECT_EQ(console_.Text(52, 26, 10), " Page 2/3 ");
  EXPECT_EQ(console_.Text(60, 48, 9), "[41/41]  ");
  EXPECT_EQ(console_.AttributeAt(9, 28), 30);
  EXPECT_EQ(console_.Text(10, 28, 7), "AddFile");
  EXPECT_EQ(console_.AttributeAt(10, 28), 26);
  EXPECT_EQ(console_.AttributeAt(16, 28), 26);
  EXPECT_EQ(console_.AttributeAt(17, 28), 30);
  EXPECT_EQ(console_.Text(25, 28, 12), "=<Press Key>");
  EXPECT_EQ(console_.AttributeAt(26, 28), 143);
  EXPECT_EQ(console_.AttributeAt(36, 28), 143);
}

// The row is added before the key is read, so a key without a name has to undo it: the count drops
// back and the slot is freed.
TEST_F(KeyCaptureTest, AnUnnamedKeyTakesTheNewRowBackButCountsAsAChange) {
  Run("Enter " + std::string(Keypad5) + " F5");
  EXPECT_EQ(List().count, 0);
  EXPECT_EQ(List().cursor, 0);
  EXPECT_EQ(List().rows[1].directive, EmptyKeySlot);
  EXPECT_EQ(List().rows[1].keyText, "          ");
  EXPECT_TRUE(modified);

  Fresh();
  Fill(Primary, 3);
  RunOpen("Enter " + std::string(Keypad5));
  EXPECT_EQ(List().count, 3);
  // Fill left the cursor on row 1; after the undo it is on the last remaining row, not back where
  // it was.
  EXPECT_EQ(List().cursor, 3);
  EXPECT_TRUE(modified);
  EXPECT_EQ(keyMappingScreen.activeWindow, DirectiveWindowActive);
  EXPECT_EQ(console_.Text(60, 48, 9), "[3/3]    ");
  EXPECT_EQ(console_.Text(9, 31, 28), "  < empty >     =           ");
  EXPECT_EQ(console_.AttributeAt(9, 31), 8);
  EXPECT_EQ(console_.AttributeAt(9, 30), 30);
}

TEST_F(KeyCaptureTest, CtrlEnterTakesATypedNameAsItWasTyped) {
  Run("Down*2 Ctrl-Enter c t r l - x Enter F5");
  EXPECT_EQ(List().count, 1);
  EXPECT_EQ(List().rows[1].directive, 123);
  EXPECT_EQ(List().rows[1].keyText, "ctrl-x");
  EXPECT_TRUE(modified);
}

// The semicolon and the space are refused and use up no room: A to J fill the ten places, K and L
// are dropped.
TEST_F(KeyCaptureTest, TheTypedNameHasTenCharactersAtMost) {
  Run("Ctrl-Enter A ; Space B C D E F G H I J K L Enter F5");
  EXPECT_EQ(List().rows[1].keyText, "ABCDEFGHIJ");
}

// Row 21 is the first of the second column, so its key cell starts at column 60. The name field is
// columns 62 to 71; x and y take two cells and the eight left show 16.
TEST_F(KeyCaptureTest, TheTypedFieldStandsBehindTheEqualsSign) {
  Fill(Primary, 20);
  RunOpen("Ctrl-Enter x y");
  EXPECT_EQ(List().count, 21);
  EXPECT_EQ(console_.Text(60, 28, 12), "= xy        ");
  EXPECT_EQ(console_.AttributeAt(62, 28), 30);
  EXPECT_EQ(console_.AttributeAt(64, 28), 16);
  EXPECT_EQ(console_.AttributeAt(71, 28), 16);
  EXPECT_EQ(console_.Text(45, 28, 9), "Backspace");
  EXPECT_EQ(console_.AttributeAt(45, 28), 26);
}

// Esc empties the field instead of closing it, so Enter then confirms an empty name. With a single
// starting value, a run that wrongly set or cleared modified could go unnoticed.
TEST_F(KeyCaptureTest, AnEmptyTypedNameTakesTheRowBackAndLeavesModifiedAlone) {
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    Fresh();
    modified = before;
    Run("Ctrl-Enter a Esc Enter F5");
    EXPECT_EQ(List().count, 0);
    EXPECT_EQ(List().cursor, 0);
    EXPECT_EQ(List().rows[1].directive, EmptyKeySlot);
    EXPECT_EQ(modified, before);
  }
}

// Focus stays in the directive window after a capture, so Enter can be repeated for 121. Tab then
// lands on row 3, the newest, and Up Del removes Ctrl-B.
TEST_F(KeyCaptureTest, ADirectiveMayHaveManyRowsEachDeletedOnItsOwn) {
  Run("Enter Ctrl-A Enter Ctrl-B Enter Ctrl-C Tab Up Del F5");
  EXPECT_EQ(List().count, 2);
  EXPECT_EQ(List().rows[1].directive, 121);
  EXPECT_EQ(List().rows[1].keyText, "Ctrl-A");
  EXPECT_EQ(List().rows[2].directive, 121);
  EXPECT_EQ(List().rows[2].keyText, "Ctrl-C");
  EXPECT_EQ(List().cursor, 2);
}

TEST_F(KeyCaptureTest, AFullListTakesNoMoreRows) {
  Fill(Primary, 120);
  // A copy, so that the checks compare with the row as it was before the run.
  const KeyAssignment last = List().rows[120];
  Run("Enter Ctrl-A Ctrl-Enter x Enter F5");
  EXPECT_EQ(List().count, 120);
  EXPECT_EQ(List().rows[120].directive, last.directive);
  EXPECT_EQ(List().rows[120].keyText, last.keyText);
  EXPECT_EQ(List().cursor, 1);
  EXPECT_FALSE(modified);
}

TEST_F(KeyCaptureTest, RowsAreAddedToTheCurrentSection) {
  Run("F9 Enter F3 F5");
  EXPECT_EQ(currentSection, Secondary);
  // keyLists is indexed directly because List() follows currentSection, which F9 has changed.
  EXPECT_EQ(keyLists[Secondary].count, 1);
  EXPECT_EQ(keyLists[Secondary].rows[1].keyText, "F3");
  EXPECT_EQ(keyLists[Primary].count, 0);
}

TEST_F(KeyCaptureTest, EnterInTheKeyListReplacesTheKeyOfTheCursorRow) {
  Fill(Primary, 3);
  Run("Tab Down Enter Ctrl-B F5");
  EXPECT_EQ(List().count, 3);
  EXPECT_EQ(List().rows[2].keyText, "Ctrl-B");
  EXPECT_EQ(List().rows[2].directive, 122);
  EXPECT_EQ(List().rows[1].keyText, "K1");
  EXPECT_TRUE(modified);
  EXPECT_EQ(keyMappingScreen.activeWindow, KeyListWindowActive);
}

TEST_F(KeyCaptureTest, ReKeyingWithAnUnnamedKeyKeepsTheOldKeyButCountsAsAChange) {
  Fill(Primary, 3);
  RunOpen("Tab Enter " + std::string(Keypad5));
  EXPECT_EQ(List().rows[1].keyText, "K1");
  EXPECT_TRUE(modified);
  EXPECT_EQ(console_.Text(9, 28, 28), " Backspace      = K1        ");
  EXPECT_EQ(console_.AttributeAt(26, 28), 7);
}

TEST_F(KeyCaptureTest, ReKeyingByTypingKeepsTheOldKeyOnAnEmptyName) {
  Fill(Primary, 3);
  Run("Tab Ctrl-Enter Enter F5");
  EXPECT_EQ(List().rows[1].keyText, "K1");
  EXPECT_FALSE(modified);
  // No Tab is needed here: the active window outlasts the first run, so the screen opens in the
  // key list again.
  Run("Ctrl-Enter s h i f t - t a b Enter F5");
  EXPECT_EQ(List().rows[1].keyText, "shift-tab");
  EXPECT_TRUE(modified);
}

// A page holds 40 rows in two columns of 20, starting on screen row 28. Row 70 is the 30th of page
// 2, so it is tenth in the second column, on screen row 37.
TEST_F(KeyCaptureTest, ReKeyingPromptsAtTheCursorRowOfItsPage) {
  struct Place {
    int cursorDown;
    int promptColumn, row;
  };
  constexpr Place places[] = {
      {0,  26, 28},
      {25, 61, 33},
      {44, 26, 32},
      {69, 61, 37}
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.cursorDown);
    Fresh();
    Fill(Primary, 90);
    // One Down too many and an Up land on row cursorDown + 1; for 0 that is row 1 again. The 90
    // rows keep the longest walk from being clamped.
    RunOpen("Tab Down*" + std::to_string(p.cursorDown + 1) + " Up Enter");
    EXPECT_EQ(console_.Text(p.promptColumn, p.row, 11), "<Press Key>");
    EXPECT_EQ(console_.AttributeAt(p.promptColumn, p.row), 143);
    EXPECT_EQ(console_.AttributeAt(p.promptColumn - 17, p.row), 30);
  }
}

}  // namespace
}  // namespace zel
