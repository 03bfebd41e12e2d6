// The choice cycles, word by word.
#include "editors/choice_values.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zel {
namespace {

// Checks NextChoiceValue, which maps a kind and its current word to the word that follows. One
// table of expected steps serves two tests: the first compares each result exactly, the second
// makes sure that no step stands still. Two further tests start from an empty value and feed each
// result back in, to show the order in which a user meets the words. Words match by exact case and
// blanks, and a word outside the cycle leads back into it at a point that depends on the kind.
struct ChoiceCase {
  ValueKind kind;
  // May be a word the cycle itself never produces, such as "yes" or "9". The empty value can have
  // a successor of its own: YesNoAuto gives "YES" for it but "No" for the unknown "auto".
  std::string_view current;
  std::string_view next;
};

// clang-format off
constexpr ChoiceCase choiceCases[] = {
// kind                    current        next
  {ValueKind::YesNo,       "Yes",         "No"},
  {ValueKind::YesNo,       "No",          "Yes"},
  {ValueKind::YesNo,       "",            "Yes"},
  {ValueKind::YesNo,       "yes",         "Yes"},
  {ValueKind::YesNo,       "Yes ",        "Yes"},

  {ValueKind::YesNoAuto,   "Yes",         "No"},
  {ValueKind::YesNoAuto,   "No",          "Auto"},
  {ValueKind::YesNoAuto,   "Auto",        "Yes "},  // sic: the trailing blank
  {ValueKind::YesNoAuto,   "Yes ",        "No"},
  {ValueKind::YesNoAuto,   "",            "YES"},
  {ValueKind::YesNoAuto,   "YES",         "No"},
  {ValueKind::YesNoAuto,   "auto",        "No"},

  {ValueKind::YesNoRegion, "Yes",         "No"},
  {ValueKind::YesNoRegion, "No",          "1"},
  {ValueKind::YesNoRegion, "1",           "2"},
  {ValueKind::YesNoRegion, "2",           "3"},
  {ValueKind::YesNoRegion, "3",           "4"},
  {ValueKind::YesNoRegion, "4",           "5"},
  {ValueKind::YesNoRegion, "5",           "6"},
  {ValueKind::YesNoRegion, "6",           "7"},
  {ValueKind::YesNoRegion, "7",           "8"},
  {ValueKind::YesNoRegion, "8",           "Yes"},
  {ValueKind::YesNoRegion, "9",           "Yes"},
  {ValueKind::YesNoRegion, "",            "YES"},
  {ValueKind::YesNoRegion, "YES",         "Yes"},

  {ValueKind::OnOff,       "On",          "Off"},
  {ValueKind::OnOff,       "Off",         "On"},
  {ValueKind::OnOff,       "",            "On"},
  {ValueKind::OnOff,       "OFF",         "On"},

  {ValueKind::EditMode,    "OverStrike",  "Insert"},
  {ValueKind::EditMode,    "Insert",      "OverStrike"},
  {ValueKind::EditMode,    "",            "OverStrike"},
  {ValueKind::EditMode,    "INSERT",      "OverStrike"},

  {ValueKind::Separator,   "Auto",        ","},
  {ValueKind::Separator,   ",",           "."},
  {ValueKind::Separator,   ".",           "Auto"},
  {ValueKind::Separator,   "",            "Auto"},
  {ValueKind::Separator,   ";",           "Auto"},

  {ValueKind::Level0to3,   "0",           "1"},
  {ValueKind::Level0to3,   "1",           "2"},
  {ValueKind::Level0to3,   "2",           "3"},
  {ValueKind::Level0to3,   "3",           "0"},
  {ValueKind::Level0to3,   "",            "0"},
  {ValueKind::Level0to3,   "4",           "0"},

  {ValueKind::Level0to2,   "0",           "1"},
  {ValueKind::Level0to2,   "1",           "2"},
  {ValueKind::Level0to2,   "2",           "0"},
  {ValueKind::Level0to2,   "",            "0"},
  {ValueKind::Level0to2,   "3",           "0"},

  {ValueKind::OffFirstLast, "Off",        "First"},
  {ValueKind::OffFirstLast, "First",      "Last"},
  {ValueKind::OffFirstLast, "Last",       "Off"},
  {ValueKind::OffFirstLast, "",           "Off"},
  {ValueKind::OffFirstLast, "LAST",       "Off"},
};
// clang-format on

TEST(NextChoiceValue, StepsEveryWordOfEveryCycle) {
  for (const ChoiceCase& c : choiceCases) {
    // The quotes make an empty word or a trailing blank visible in the failure text, and the kind
    // appears as its number in the enumeration.
    SCOPED_TRACE(testing::Message()
                 << "kind " << static_cast<int>(c.kind) << ", '" << c.current << "'");
    EXPECT_EQ(NextChoiceValue(c.kind, c.current), c.next);
  }
}

TEST(NextChoiceValue, HasNoFixedPoint) {
  for (const ChoiceCase& c : choiceCases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << static_cast<int>(c.kind) << ", '" << c.current << "'");
    // Every result, the odd "Yes " and "YES" included, moves on at the next step.
    const std::string next = NextChoiceValue(c.kind, c.current);
    EXPECT_NE(next, c.current);
    // Takes a second step from the result, since a result need not be a current word in the table.
    // For YesNoAuto, "Auto" gives "Yes ", and that must go on to "No"; a word that returned itself
    // would trap the user there.
    EXPECT_NE(NextChoiceValue(c.kind, next), next);
    // "OverStrike" has exactly 10 characters and is the longest word, so a longer one added to a
    // cycle fails here.
    EXPECT_LE(next.size(), 10u);
  }
}

TEST(NextChoiceValue, YesNoAutoCyclesThroughTheBlankedYes) {
  std::string v;
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    // The first call gets the empty string, and each later call gets exactly what the one before
    // returned, blanks and case included.
    v = NextChoiceValue(ValueKind::YesNoAuto, v);
    seen += "[" + v + "]";
  }
  // "YES" comes only from the empty start. After it the loop is No, Auto, "Yes " and No again, so
  // the fifth step repeats the second; the brackets keep the blank in "Yes " visible.
  EXPECT_EQ(seen, "[YES][No][Auto][Yes ][No]");
}

TEST(NextChoiceValue, YesNoRegionLeavesUpperCaseYesForYes) {
  std::string v;
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    v = NextChoiceValue(ValueKind::YesNoRegion, v);
    seen += "[" + v + "]";
  }
  // Here "YES" steps to "Yes", whereas YesNoAuto takes it straight to "No", so an empty value
  // needs one more step before it reaches "No". Four steps are enough to show the entry; the table
  // covers the digits up to 8 and the return to "Yes".
  EXPECT_EQ(seen, "[YES][Yes][No][1]");
}

}  // namespace
}  // namespace zel
