// Alt-U on the main screen: every kind of change taken back in order, on the section, group
// and row it was made on, and named on the description line.
#include "screen/undo.h"

#include <string>
#include <string_view>

#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "shell_fixture.h"

namespace zel {
namespace {

constexpr DirectiveNumber History = 10;
constexpr DirectiveNumber INIQuery = 11;

using Undo = ShellTest;

// The description line's text, without the blanks around it.
std::string DescriptionLine(const HeadlessConsole& console) {
  const std::string line = console.Text(17, 50, 46);
  const size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string()
                                    : line.substr(first, line.find_last_not_of(' ') - first + 1);
}

struct UndoneState {
  std::string_view note;
  int section, group, row;
  std::string_view primaryHistory, iniQuery, secondaryHistory;
  bool historyStated;
  int primaryKeys, secondaryColorDirGroups;
};

// The changes below, taken back newest first.
// clang-format off
constexpr UndoneState undoneStates[] = {
// note                    section    grp row  History  INIQuery Sec.Hist stated keys groups
  {"Undone: ColorDir",     Secondary, 4,  3,   "1024",  "Yes",   "1024",  false, 2,   0},
  {"Undone: Reset All",    Secondary, 4,  3,   "1024",  "Yes",   "2048",  false, 2,   0},
  {"Undone: Key Mapping",  Primary,   4,  3,   "1024",  "Yes",   "2048",  false, 1,   0},
  {"Undone: History",      Primary,   1,  10,  "4096",  "Yes",   "2048",  true,  1,   0},
  {"Undone: INIQuery",     Primary,   1,  11,  "4096",  "No",    "2048",  true,  1,   0},
  {"Undone: History",      Primary,   1,  10,  "2048",  "No",    "2048",  true,  1,   0},
  {"Nothing to undo",      Primary,   1,  10,  "2048",  "No",    "2048",  true,  1,   0},
};
// clang-format on

TEST_F(Undo, TakesBackEveryKindOfChangeInOrder) {
  StartOn("History=2048\r\nBackspace=Ctrl-H\r\n[Secondary]\r\nHistory=2048\r\n");
  // A number entered, a choice stepped, a reset item, a key added on the key mapping screen,
  // the Secondary section reset, a ColorDir group typed there.
  Run("Down*9 Enter 4 0 9 6 Enter Down Enter Up Del");
  Run("F5 Enter Ctrl-A F5");
  Run("F9 Alt-Z Right*3 Down*2 Enter Enter b a t Enter Enter F6");
  ASSERT_EQ(ValueOf(Primary, History), "1024");
  ASSERT_EQ(ValueOf(Primary, INIQuery), "Yes");
  ASSERT_EQ(keyLists[Primary].count, 2);
  ASSERT_EQ(ValueOf(Secondary, History), "1024");
  ASSERT_EQ(colorDirTables[Secondary].groupsInUse, 1);
  ASSERT_EQ(currentGroup, 4);

  for (const UndoneState& s : undoneStates) {
    SCOPED_TRACE(std::string(s.note));
    Run("Alt-U");
    EXPECT_EQ(DescriptionLine(console_), s.note);
    EXPECT_EQ(currentSection, s.section);
    EXPECT_EQ(currentGroup, s.group);
    EXPECT_EQ(cursorRow, s.row);
    EXPECT_EQ(ValueOf(Primary, History), s.primaryHistory);
    EXPECT_EQ(ValueOf(Primary, History).stated(), s.historyStated);
    EXPECT_EQ(ValueOf(Primary, INIQuery), s.iniQuery);
    EXPECT_EQ(ValueOf(Secondary, History), s.secondaryHistory);
    EXPECT_EQ(keyLists[Primary].count, s.primaryKeys);
    EXPECT_EQ(colorDirTables[Secondary].groupsInUse, s.secondaryColorDirGroups);
    // The screen shows the section and group it switched to, the cursor on the changed row.
    EXPECT_EQ(+console_.AttributeAt(59, s.section == Primary ? 22 : 23), 25);
    EXPECT_EQ(+console_.AttributeAt(5, s.row + 4), (14 - s.group - 8) * 16 + 14);
  }
  // The next key shows the description again.
  Run("Down");
  EXPECT_EQ(DescriptionLine(console_), DirectiveDescription(INIQuery));
}

TEST_F(Undo, ASaveKeepsTheHistoryAndAnUndoLeavesTheConfigurationModified) {
  StartOn();
  Run("Down*9 Enter 4 0 9 6 Enter Alt-S Enter");
  ASSERT_FALSE(modified);
  ASSERT_EQ(Contents(IniPath()).substr(0, 14), "History = 4096");
  Run("Alt-U");
  EXPECT_EQ(ValueOf(Primary, History), "1024");
  EXPECT_FALSE(ValueOf(Primary, History).stated());
  EXPECT_TRUE(modified);
  // What the file holds is left to the next save.
  EXPECT_EQ(Contents(IniPath()).substr(0, 14), "History = 4096");
}

TEST_F(Undo, AnEditThatLeavesTheValueAsItWasIsNoStep) {
  StartOn("History=2048\r\n");
  // The same number typed again, and a Del on a value that is already its unstated default.
  Run("Down*9 Enter 2 0 4 8 Enter Up Del Alt-U");
  EXPECT_EQ(DescriptionLine(console_), "Nothing to undo");
  EXPECT_TRUE(ValueOf(Primary, History).stated());
}

TEST_F(Undo, TheLegendNamesAltUBelowTheOtherKeys) {
  StartOn();
  Run("");
  EXPECT_EQ(console_.Text(6, 45, 48), "        F6 - Color Dir           F9 - Pri/Sec   ");
  EXPECT_EQ(console_.Text(6, 46, 48), "                              Alt-U - Undo      ");
}

}  // namespace
}  // namespace zel
