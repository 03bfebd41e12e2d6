// The history of changes: what a change altered is kept, a change that altered nothing is
// not, taking back restores texts, stated marks, key lists and ColorDir tables, newest first.
#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <string>

#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "support/fresh_process.h"

namespace zel {
namespace {

constexpr DirectiveNumber History = 10;
constexpr DirectiveNumber Alias = 2;

class UndoHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshModel(); }
};

// Takes back the newest change, which must be of this kind, section and row.
void ExpectTakenBack(ChangeKind kind, int section, DirectiveNumber number) {
  Change taken;
  ASSERT_TRUE(TakeBackLastChange(taken));
  EXPECT_EQ(taken.kind, kind);
  EXPECT_EQ(taken.section, section);
  EXPECT_EQ(taken.number, number);
}

TEST_F(UndoHistoryTest, AChangeThatAltersNothingIsNotRecorded) {
  Change before = BeforeValueChange(ChangeKind::Value, Primary, History);
  RecordChange(std::move(before));
  RecordChange(BeforeResetAll(Secondary));
  RecordChange(BeforeKeyListChange());
  RecordChange(BeforeColorDirChange());
  EXPECT_EQ(RecordedChanges(), 0u);
  Change taken;
  EXPECT_FALSE(TakeBackLastChange(taken));
}

TEST_F(UndoHistoryTest, TakingBackRestoresTheTextAndTheStatedMark) {
  // Stating the default text is a change: the value is then written to the file.
  Change before = BeforeValueChange(ChangeKind::Value, Secondary, History);
  ValueOf(Secondary, History) = "1024";
  RecordChange(std::move(before));
  before = BeforeValueChange(ChangeKind::ResetItem, Secondary, History);
  ValueOf(Secondary, History).SetUnstated("1024");
  RecordChange(std::move(before));
  ASSERT_EQ(RecordedChanges(), 2u);

  ExpectTakenBack(ChangeKind::ResetItem, Secondary, History);
  EXPECT_TRUE(ValueOf(Secondary, History).stated());
  ExpectTakenBack(ChangeKind::Value, Secondary, History);
  EXPECT_FALSE(ValueOf(Secondary, History).stated());
  EXPECT_EQ(ValueOf(Secondary, History), "1024");
  Change taken;
  EXPECT_FALSE(TakeBackLastChange(taken));
}

TEST_F(UndoHistoryTest, AResetAllKeepsOnlyTheValuesItChangedAndRestoresThemAll) {
  const std::string longText(300, 'x');
  ValueOf(Primary, History) = "2048";
  ValueOf(Primary, 5) = longText;
  ValueOf(Secondary, History) = "4096";
  Change before = BeforeResetAll(Primary);
  ResetSectionValues(Primary);
  RecordChange(std::move(before));

  Change taken;
  ASSERT_TRUE(TakeBackLastChange(taken));
  EXPECT_EQ(taken.values.size(), 2u);  // only what changed is held
  EXPECT_EQ(ValueOf(Primary, History), "2048");
  EXPECT_EQ(ValueOf(Primary, 5), longText);
  EXPECT_TRUE(ValueOf(Primary, 5).stated());
  EXPECT_FALSE(ValueOf(Primary, Alias).stated());
  EXPECT_EQ(ValueOf(Secondary, History), "4096");
}

TEST_F(UndoHistoryTest, KeyListsAndColorDirTablesComeBackWithTheSectionTheyChangedIn) {
  AppendAssignment(keyLists[Secondary], 121, "Ctrl-H");
  Change before = BeforeKeyListChange();
  AppendAssignment(keyLists[Secondary], 122, "Ctrl-A");
  DeleteAssignment(keyLists[Secondary], 1);
  RecordChange(std::move(before));

  colorDirText[Primary] = "EXE:12;";
  ParseColorDir(Primary);
  before = BeforeColorDirChange();
  colorDirTables[Primary].groups[1].foreground = 14;
  colorDirText[Primary] = "EXE:14;";
  RecordChange(std::move(before));

  // A rebuilt text alone is no change of the table.
  before = BeforeColorDirChange();
  colorDirText[Primary] = "exe:14;";
  RecordChange(std::move(before));
  ASSERT_EQ(RecordedChanges(), 2u);

  ExpectTakenBack(ChangeKind::ColorDir, Primary, ColorDirDirective);
  EXPECT_EQ(colorDirTables[Primary].groupsInUse, 1);
  EXPECT_EQ(colorDirTables[Primary].groups[1].foreground, 12);
  EXPECT_EQ(colorDirText[Primary], "EXE:12;");  // built again from the table

  ExpectTakenBack(ChangeKind::KeyList, Secondary, 0);
  const KeyAssignmentList& list = keyLists[Secondary];
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(list.rows[1].directive, 121);
  EXPECT_EQ(list.rows[1].keyText, "Ctrl-H");
  EXPECT_EQ(list.rows[2].directive, EmptyKeySlot);  // the row added and deleted is free again
}

TEST_F(UndoHistoryTest, TheOldestChangeGoesBeyondTheDepth) {
  for (size_t i = 0; i < UndoDepth + 5; ++i) {
    Change before = BeforeValueChange(ChangeKind::Value, Primary, History);
    ValueOf(Primary, History) = std::to_string(1000 + i);
    RecordChange(std::move(before));
  }
  Change taken;
  size_t steps = 0;
  while (TakeBackLastChange(taken)) {
    ++steps;
  }
  EXPECT_EQ(steps, UndoDepth);
  // Back to the value after the fifth change, the first one still held.
  EXPECT_EQ(ValueOf(Primary, History), "1004");
}

TEST_F(UndoHistoryTest, HugeChangesAreKeptWithinTheByteBound) {
  // Every value of the section 511 characters long, reset again and again: about 60 KB a step.
  for (size_t i = 0; i < UndoDepth; ++i) {
    for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
      ValueOf(Primary, n) = std::string(MaxValueLength, static_cast<char>('a' + i % 26));
    }
    RecordChange(BeforeResetAll(Primary));  // nothing changed yet: no step
    Change before = BeforeResetAll(Primary);
    ResetSectionValues(Primary);
    RecordChange(std::move(before));
  }
  EXPECT_LT(RecordedChanges() * 119 * MaxValueLength, UndoBytes);
  EXPECT_GT(RecordedChanges(), 10u);
  ExpectTakenBack(ChangeKind::ResetAll, Primary, 0);
  EXPECT_EQ(ValueOf(Primary, History), std::string(MaxValueLength, 'a' + (UndoDepth - 1) % 26));
}

TEST_F(UndoHistoryTest, ClearingTheModelEmptiesTheHistory) {
  Change before = BeforeValueChange(ChangeKind::Value, Primary, History);
  ValueOf(Primary, History) = "2048";
  RecordChange(std::move(before));
  ClearModel();
  EXPECT_EQ(RecordedChanges(), 0u);
}

}  // namespace
}  // namespace zel
