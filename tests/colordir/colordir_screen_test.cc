// The ColorDir editor, driven by keys on the headless console.
#include "colordir/colordir_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/headless_console.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/section_values.h"
#include "screen/screen_state.h"
#include "support/key_script.h"
#include "support/screen_state.h"

namespace zel {
namespace {

// The grey Ctrl-Del as the keyboard delivers it; the key script's "Ctrl-Del" is the other
// pair of that name, (6, 0), which the screen does not take.
constexpr std::string_view CtrlDel = "{147,224}";

class ColorDirScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshScreens(); }

  // Runs the screen on the keys; the script ends with F6 unless `leave` is false.
  void Run(std::string_view keys, bool leave = true) {
    console_.Push(Keys(keys));
    if (leave) {
      console_.Push(Key("F6"));
      ColorDirScreen();
    } else {
      EXPECT_THROW(ColorDirScreen(), KeyScriptEnded);
    }
  }

  // Loads a ColorDir text into the current section's table.
  void Load(std::string_view text) {
    colorDirText[currentSection] = text;
    ParseColorDir(currentSection);
  }

  std::string Built() {
    BuildColorDir(currentSection);
    return colorDirText[currentSection].str();
  }

  const ColorDirGroup& Group(int g) { return colorDirTables[currentSection].groups[g]; }
  int GroupsInUse() { return colorDirTables[currentSection].groupsInUse; }

  HeadlessConsole console_;
};

TEST_F(ColorDirScreenTest, EscLeavesAsF6DoesAndKeepsColoursWhenItLeavesTheChooser) {
  Load("EXE COM:RED");
  console_.Push(Keys("F1 Up Esc Esc"));
  ColorDirScreen();  // the second Esc leaves the screen
  EXPECT_EQ(console_.KeysLeft(), 0u);
  EXPECT_EQ(Group(1).foreground, 4);
  EXPECT_EQ(Group(1).background, 0);
  EXPECT_FALSE(modified);
  // While an extension is typed, Esc empties the field and leaves nothing.
  Run("Right Right Enter d o Esc b a t Enter Enter");
  EXPECT_EQ(Built(), "EXE COM BAT:4;");
}

TEST_F(ColorDirScreenTest, TheCursorStandsAfterTheTypedCharactersWhileAnExtensionIsTyped) {
  Load("EXE COM:RED");
  Run("Right Right Enter d o", false);
  EXPECT_EQ(console_.cursor(), (CursorState{CursorStyle::Insert, 5 * 3 + 6 + 2, 5}));
  SetUp();
  Load("EXE COM:RED");
  Run("Right Right Enter d o Enter Enter", false);  // the run ended: hidden again
  EXPECT_EQ(console_.cursor().style, CursorStyle::Hidden);
}

TEST_F(ColorDirScreenTest, AnExtensionAlreadyInAnotherGroupIsNamedUntilTheNextKey) {
  Load("EXE COM:RED;BAT:BLU");
  Run("Down Right Enter c o m Enter Enter", false);
  EXPECT_EQ(Built(), "EXE COM:4;BAT COM:1;");  // stored all the same
  EXPECT_NE(console_.Text(4, 46, 71).find("COM is also in group 1"), std::string::npos)
      << console_.Text(4, 46, 71);
  EXPECT_EQ(console_.AttributeAt(39, 46), 14);
  Run("Left", false);
  EXPECT_EQ(console_.Text(4, 46, 71), std::string(71, ' '));
}

TEST_F(ColorDirScreenTest, EmptyTableShowsTheFreeRowAndAZeroCounter) {
  Run("", false);
  EXPECT_EQ(console_.Text(6, 5, 3), "1 -");
  EXPECT_EQ(console_.AttributeAt(6, 5), 8);
  EXPECT_EQ(console_.Text(5, 39, 4), "35 -");
  EXPECT_EQ(console_.Text(49, 3, 8), " [0/500]");
  EXPECT_EQ(console_.AttributeAt(51, 3), 95);
  EXPECT_EQ(console_.Text(62, 3, 11), "  Primary  ");
  // The cursor on the free slot 1 of row 1: light cyan.
  EXPECT_EQ(console_.CharAt(10, 5), 16);
  EXPECT_EQ(console_.AttributeAt(10, 5), 11 + 144);
  EXPECT_EQ(console_.AttributeAt(11, 5), 11 + 16);
  EXPECT_EQ(console_.Text(4, 42, 26), "    Exter - Type Extension");
}

TEST_F(ColorDirScreenTest, TypingTwoExtensionsIntoAnEmptyTable) {
  Run("Enter Esc E X E Enter Esc C O M Enter Esc Enter", false);
  EXPECT_EQ(GroupsInUse(), 1);
  EXPECT_EQ(Group(1).extensionCount, 2);
  EXPECT_EQ(Group(1).extensions[1], "EXE");
  EXPECT_EQ(Group(1).extensions[2], "COM");
  EXPECT_EQ(Group(1).extensions[3], "   ");
  EXPECT_TRUE(modified);
  EXPECT_EQ(Built(), "EXE COM:7;");
  EXPECT_EQ(console_.Text(49, 3, 9), " [10/500]");
  EXPECT_EQ(console_.Text(11, 5, 3), "EXE");
  EXPECT_EQ(console_.AttributeAt(11, 5), 7);
  EXPECT_EQ(console_.Text(14, 5, 2), ", ");
  // The cursor stands on slot 3, the first free one.
  EXPECT_EQ(console_.CharAt(20, 5), 16);
  EXPECT_EQ(console_.AttributeAt(21, 5), 11 + 16);
  EXPECT_EQ(console_.AttributeAt(6, 5), 15);
}

TEST_F(ColorDirScreenTest, LowerCaseIsStoredUpperCaseAndAltHStoresHidden) {
  Run("Enter e x e Enter Alt-H Enter", false);
  EXPECT_EQ(Group(1).extensionCount, 2);
  EXPECT_EQ(Group(1).extensions[1], "EXE");
  EXPECT_EQ(Built(), "EXE HIDDEN:7;");
  EXPECT_EQ(console_.Text(16, 5, 3), "-aH");
}

TEST_F(ColorDirScreenTest, AnEmptyEntryOnASlotInUseKeepsIt) {
  Load("EXE COM:RED");
  Run("Enter Esc Enter");
  EXPECT_EQ(Group(1).extensionCount, 2);
  EXPECT_EQ(Group(1).extensions[1], "EXE");
  EXPECT_TRUE(modified);
}

TEST_F(ColorDirScreenTest, EditingASlotInUseReplacesOnlyThatSlot) {
  Load("EXE COM:RED");
  Run("Right Enter Bksp Bksp Bksp b a t Enter");
  EXPECT_EQ(Group(1).extensionCount, 2);
  EXPECT_EQ(Built(), "EXE BAT:4;");
}

TEST_F(ColorDirScreenTest, AnEmptySlotInUseShowsAnEmptyCell) {
  // The third slot is in use but empty; Del on the first moves it to slot 2, where COM stood.
  Load("EXE COM :RED");
  Run("Del", false);
  EXPECT_EQ(Group(1).extensionCount, 2);
  EXPECT_EQ(Built(), "COM :4;");
  EXPECT_EQ(console_.Text(11, 5, 3), "COM");
  EXPECT_EQ(console_.Text(16, 5, 3), "   ");
  EXPECT_EQ(console_.AttributeAt(16, 5), 4);
  EXPECT_EQ(console_.Text(21, 5, 3), "   ");
}

TEST_F(ColorDirScreenTest, DeletingTheOnlyExtensionOfAMiddleGroupRemovesIt) {
  Load("EXE:RED;COM:BLUE;BAT:GREEN");
  Run("Down Left Del");
  EXPECT_EQ(GroupsInUse(), 2);
  EXPECT_EQ(Group(2).extensions[1], "BAT");
  EXPECT_EQ(Group(3).extensionCount, 0);
  EXPECT_EQ(Group(3).foreground, 7);
  EXPECT_TRUE(modified);
  EXPECT_EQ(Built(), "EXE:4;BAT:2;");
}

TEST_F(ColorDirScreenTest, DeletesOnFreePlacesChangeNothing) {
  Load("EXE:RED");
  // Slot 2 of row 1 is free; row 2 is the free row.
  Run("Right Del Down " + std::string(CtrlDel) + " Del");
  EXPECT_FALSE(modified);
  EXPECT_EQ(Built(), "EXE:4;");
}

struct GroupDeletion {
  std::string_view keys;  // before Ctrl-Del
  std::string_view built;
  int cursorColumn, cursorRow;
};

// clang-format off
constexpr GroupDeletion groupDeletions[] = {
// keys          built                   cursor: column row
  // Row 1 now holds TXT: the cursor comes back to its first free slot.
  {"Right Right", "TXT:1;DOC:2;",          15,     5},
  {"Down Left",   "EXE COM BAT:4;DOC:2;",  10,     6},
  // The last group: its row becomes the free row, the cursor goes to slot 1.
  {"Down Down",   "EXE COM BAT:4;TXT:1;",  10,     7},
};
// clang-format on

TEST_F(ColorDirScreenTest, CtrlDelRemovesTheGroupUnderTheCursor) {
  for (const GroupDeletion& d : groupDeletions) {
    SCOPED_TRACE(d.keys);
    SetUp();
    Load("EXE COM BAT:RED;TXT:BLU;DOC:GRE");
    Run(std::string(d.keys) + " " + std::string(CtrlDel), false);
    EXPECT_EQ(GroupsInUse(), 2);
    EXPECT_EQ(Group(3).extensionCount, 0);
    EXPECT_EQ(Group(3).extensions[1], "   ");
    EXPECT_EQ(Group(3).foreground, 7);
    EXPECT_EQ(Group(3).background, 0);
    EXPECT_TRUE(modified);
    EXPECT_EQ(Built(), d.built);
    EXPECT_EQ(console_.CharAt(d.cursorColumn, d.cursorRow), 16);
    EXPECT_EQ(console_.AttributeAt(7, 7), 8);  // the label of row 3, now the free row
  }
}

TEST_F(ColorDirScreenTest, DeletingAGroupOfAFullTableEmptiesTheLastPlace) {
  std::string text;
  for (int g = 1; g <= 35; ++g) {
    text += "G" + std::to_string(g) + ":14;";
  }
  Load(text);
  Run(std::string(CtrlDel), false);
  EXPECT_EQ(GroupsInUse(), 34);
  EXPECT_EQ(Group(1).extensions[1], "G2");
  EXPECT_EQ(Group(34).extensions[1], "G35");
  EXPECT_EQ(Group(35).extensionCount, 0);
  EXPECT_EQ(Group(35).extensions[1], "   ");
  EXPECT_EQ(Group(35).foreground, 7);
  EXPECT_EQ(console_.AttributeAt(5, 39), 8);  // "35 -" in dark grey: the free row
}

TEST_F(ColorDirScreenTest, TheFreeRowKeepsItsChosenColourWhenAGroupAboveGoes) {
  // White on blue chosen on the free row 3, then group 2 deleted: the free row moves up to
  // row 2 with its colour, and the group typed there takes it.
  Load("EXE:RED;COM:BLU");
  Run("Down Down F1 Down*8 Right Enter Up " + std::string(CtrlDel) + " Enter t x t Enter Enter");
  EXPECT_EQ(GroupsInUse(), 2);
  EXPECT_EQ(Group(3).foreground, 7);
  EXPECT_EQ(Group(3).background, 0);
  EXPECT_EQ(Built(), "EXE:4;TXT:15On 1;");
}

struct CounterCase {
  std::string_view lastGroup;  // after nine groups of 55 characters
  std::string_view shown;
  TextAttribute attribute;
};

// clang-format off
constexpr CounterCase counterCases[] = {
// last group              shown  attribute
  {"AB:7;",                "500", 95},  // with "ColorDir = " the 511 the shell reads
  {"ABC:7;",               "501", 92},  // light red on magenta
};
// clang-format on

TEST_F(ColorDirScreenTest, TheCounterTurnsLightRedAboveWhatFitsOnALine) {
  for (const CounterCase& c : counterCases) {
    SCOPED_TRACE(c.shown);
    SetUp();
    std::string text;
    for (int g = 1; g <= 9; ++g) {
      text += "ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC ABC:15;";
    }
    Load(text + std::string(c.lastGroup));
    Run("", false);
    EXPECT_EQ(console_.Text(49, 3, 10), " [" + std::string(c.shown) + "/500]");
    EXPECT_EQ(console_.AttributeAt(51, 3), c.attribute);
    EXPECT_EQ(console_.AttributeAt(53, 3), c.attribute);
    EXPECT_EQ(console_.AttributeAt(54, 3), 95);
  }
}

TEST_F(ColorDirScreenTest, CursorLimits) {
  Load("EXE COM:RED");
  // Down on the free row stays; Right stops at the first free slot.
  Run("Down Down Down Up Right Right Right Right", false);
  EXPECT_EQ(console_.CharAt(20, 5), 16);  // row 1, slot 3
  Load("A B C D E F G H I J K L M:RED");
  Run("Right*20", false);
  EXPECT_EQ(console_.CharAt(70, 5), 16);  // slot 13
}

TEST_F(ColorDirScreenTest, ThirteenExtensionsInOneRun) {
  Run("Enter A Enter B Enter C Enter D Enter E Enter F Enter G Enter H Enter I Enter J Enter "
      "K Enter L Enter M Enter",
      false);
  EXPECT_EQ(Group(1).extensionCount, 13);
  EXPECT_EQ(GroupsInUse(), 1);
  EXPECT_EQ(Group(1).extensions[13], "M");
  EXPECT_EQ(console_.CharAt(70, 5), 16);  // the cursor on slot 13
  EXPECT_EQ(console_.AttributeAt(71, 5), 14 + 16);
}

TEST_F(ColorDirScreenTest, SwitchingToASectionWithFewerGroupsMovesTheCursorToRowOne) {
  Load("EXE:RED;COM:BLUE;BAT:GREEN");
  Run("Down Down Down F9", false);
  EXPECT_EQ(currentSection, 2);
  EXPECT_EQ(console_.CharAt(10, 5), 16);
  EXPECT_EQ(console_.Text(62, 3, 11), " Secondary ");
}

TEST_F(ColorDirScreenTest, AColourChosenOnTheFreeRowStaysForTheGroupTypedThere) {
  // Light grey on black to white on blue: Down*8 makes foreground 15, Right makes blue.
  Run("F1 Down*8 Right Enter Enter t x t Enter Enter");
  EXPECT_EQ(GroupsInUse(), 1);
  EXPECT_EQ(Group(1).foreground, 15);
  EXPECT_EQ(Group(1).background, 1);
  EXPECT_EQ(Built(), "TXT:15On 1;");
}

TEST_F(ColorDirScreenTest, PreviewShowsTheTextAsWritten) {
  Load(
      "EXE COM:BRIGHT RED ON BLUE;DIRS:YELLOW;A B C D E F G H I J K L M:WHITE;"
      "ARCHIVE RDONLY SYSTEM HIDDEN:BRIGHT YELLOW ON RED");
  Run("F10", false);
  // The text from the top-left corner, wrapped at the right edge.
  EXPECT_EQ(console_.Text(1, 1, 80),
            "EXE COM:12On 1;DIRS:6;A B C D E F G H I J K L M:7;ARCHIVE RDONLY SYSTEM HIDDEN:1");
  EXPECT_EQ(console_.Text(1, 2, 7), "4On 4; ");
  EXPECT_EQ(console_.Text(1, 1, 80) + console_.Text(1, 2, 6), Built());
}

TEST_F(ColorDirScreenTest, LeavingRedrawsTheMainScreen) {
  Run("");
  EXPECT_EQ(console_.Text(6, 3, 25), "Initialization Directives");
}

}  // namespace
}  // namespace zel
