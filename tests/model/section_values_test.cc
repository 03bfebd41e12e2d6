// Section values: the number a text denotes, clearing the model, resetting one section, and
// the colour fields and BrightBG answer derived from the current section.
#include "model/section_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

namespace zel {
namespace {

// Tests how texts turn into numbers, how the model is cleared and reset to its defaults, and how
// the colours and the BrightBG answer follow from the current section's values. Nearly all of it
// works on global state: the catalogue, the values of both sections, currentSection and modified,
// which the SectionValues fixture rebuilds before each test. For a colour directive,
// catalogue.minValue and catalogue.maxValue hold foreground and background, while for a number
// such as History they are its bounds, so several tests check that one use leaves the other alone.
constexpr DirectiveNumber StdColors = 95;
constexpr DirectiveNumber InputColors = 88;
constexpr DirectiveNumber History = 10;

// Text that breaks the rule yields 0, just as "0" does, so the result alone does not tell the two
// apart. Blanks may lead but not follow: "  42" is 42 and "12 " is 0. A sign goes with decimals
// only, so "-$F" is 0, and values too large for int stop at its limits.
struct NumberCase {
  std::string_view text;
  int number;
};

// clang-format off
constexpr NumberCase numberCases[] = {
    // plain decimals, blanks before them
    {"0", 0},           {"7", 7},             {"15", 15},          {"32767", 32767},
    {"  42", 42},       {" 007", 7},
    // signs
    {"-1", -1},         {"+12", 12},          {"-0", 0},           {"  -15", -15},
    // "$" and hexadecimal digits, either case
    {"$F", 15},         {"$ff", 255},         {"$1A", 26},         {" $10", 16},
    // nothing else may follow or come between
    {"", 0},            {"   ", 0},           {"12 ", 0},          {"1 2", 0},
    {"15 On 1", 0},     {"1a", 0},            {"$", 0},            {"$G", 0},
    {"-", 0},           {"+", 0},             {"--1", 0},          {"-$F", 0},
    {"$-1", 0},         {"Yes", 0},           {"\t5", 0},          {"0x10", 0},
    // beyond the range of int the value clamps
    {"2147483647", INT_MAX},                  {"2147483648", INT_MAX},
    {"99999999999999999999999", INT_MAX},     {"-2147483648", INT_MIN},
    {"-2147483649", INT_MIN},                 {"-99999999999999999999999", INT_MIN},
    {"$7FFFFFFF", INT_MAX},                   {"$FFFFFFFFFFFFFFFFFFFF", INT_MAX},
};
// clang-format on

TEST(NumberDenoted, FollowsTheBlanksSignDigitsOrHexRule) {
  for (const NumberCase& c : numberCases) {
    SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
    EXPECT_EQ(NumberDenoted(c.text), c.number);
  }
}

class SectionValues : public ::testing::Test {
 protected:
  // The order matters: ClearModel empties the catalogue, BuildCatalogue fills in the defaults, and
  // only then can ResetSectionValues copy them into the sections.
  void SetUp() override {
    ClearModel();
    BuildCatalogue();
    ResetSectionValues(Primary);
    ResetSectionValues(Secondary);
    modified = false;
    currentSection = Primary;
  }
};

TEST_F(SectionValues, ClearModelEmptiesCatalogueValuesAndState) {
  // Changes both sections and both state variables first, so that each of them has something for
  // ClearModel to undo.
  ValueOf(Primary, History) = "2048";
  ValueOf(Secondary, 120) = "x";
  currentSection = Secondary;
  modified = true;

  ClearModel();

  EXPECT_EQ(currentSection, Primary);
  EXPECT_FALSE(modified);
  for (DirectiveNumber n = 0; n < DirectiveSlots; ++n) {
    SCOPED_TRACE(testing::Message() << "number " << n);
    EXPECT_EQ(catalogue.kind[n], ValueKind::None);
    EXPECT_EQ(catalogue.digits[n], 0);
    EXPECT_EQ(catalogue.minValue[n], 0);
    EXPECT_EQ(catalogue.maxValue[n], 0);
    EXPECT_TRUE(catalogue.defaultText[n].empty());
    // The catalogue has entries for more numbers than the sections have values, so ValueOf may
    // only be asked below GeneralSlots.
    if (n < GeneralSlots) {
      EXPECT_TRUE(ValueOf(Primary, n).empty());
      EXPECT_TRUE(ValueOf(Secondary, n).empty());
    }
  }
}

TEST_F(SectionValues, ResetSetsEveryValueOfTheSectionToItsDefault) {
  // The bounds leave out the first and the last general slot, which a reset does not touch.
  for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
    ValueOf(Secondary, n) = "changed";
  }
  ResetSectionValues(Secondary);
  for (DirectiveNumber n = 1; n < GeneralSlots - 1; ++n) {
    SCOPED_TRACE(testing::Message() << "number " << n);
    EXPECT_EQ(ValueOf(Secondary, n), catalogue.defaultText[n]);
  }
  // Two defaults are spelled out, because the loop alone would also pass if catalogue and values
  // were both empty.
  EXPECT_EQ(ValueOf(Secondary, 2), "1024");
  EXPECT_EQ(ValueOf(Secondary, 18), "EMS, XMS, c:\\, None");
}

TEST_F(SectionValues, ResetLeavesTheOtherSectionAndNumbersZeroAnd120) {
  ValueOf(Primary, History) = "2048";
  ValueOf(Primary, StdColors) = "15 On 1";
  ValueOf(Secondary, History) = "4096";
  ValueOf(Secondary, 0) = "zero";
  ValueOf(Secondary, 120) = "last";

  ResetSectionValues(Secondary);

  EXPECT_EQ(ValueOf(Primary, History), "2048");
  EXPECT_EQ(ValueOf(Primary, StdColors), "15 On 1");
  EXPECT_EQ(ValueOf(Secondary, History), "1024");
  EXPECT_EQ(ValueOf(Secondary, 0), "zero");
  EXPECT_EQ(ValueOf(Secondary, 120), "last");
  // Resetting a section does not count as a change to the model.
  EXPECT_FALSE(modified);
}

TEST_F(SectionValues, ResetPutsColourFieldsToLightGreyOnBlackAndLeavesBoundsAlone) {
  // Stands for colours left over from "15 On 1", which the reset has to replace with 7 on 0.
  catalogue.minValue[StdColors] = 15;
  catalogue.maxValue[StdColors] = 1;
  ResetSectionValues(Primary);
  EXPECT_EQ(catalogue.minValue[StdColors], 7);
  EXPECT_EQ(catalogue.maxValue[StdColors], 0);
  // History uses the same two fields as its bounds, 256 to 8192, and these must survive the reset.
  EXPECT_EQ(catalogue.minValue[History], 256);
  EXPECT_EQ(catalogue.maxValue[History], 8192);
}

TEST_F(SectionValues, ResetValueResetsOneDirectiveOnly) {
  ValueOf(Primary, History) = "2048";
  ValueOf(Primary, 2) = "4096";
  ValueOf(Primary, StdColors) = "15 On 1";
  catalogue.minValue[StdColors] = 15;
  catalogue.maxValue[StdColors] = 1;

  ResetValue(Primary, History);
  ResetValue(Primary, StdColors);

  EXPECT_EQ(ValueOf(Primary, History), "1024");
  EXPECT_EQ(ValueOf(Primary, 2), "4096");
  EXPECT_EQ(ValueOf(Primary, StdColors), "");
  // The 7 and 0 come from the reset itself: ComputeColorFields would turn the same empty text into
  // 0 and 0.
  EXPECT_EQ(catalogue.minValue[StdColors], 7);
  EXPECT_EQ(catalogue.maxValue[StdColors], 0);
}

// No row expects a 9, so a field that ComputeColorFields failed to write would show. A part that
// is missing or outside 0 to 15 gives 0 without spoiling the other: "7 On 16" is 7 on 0.
struct ColourCase {
  std::string_view value;
  int foreground, background;  // expected, starting from 9 on 9
};

// clang-format off
constexpr ColourCase colourCases[] = {
    {"15 On 1",   15, 1},
    {"7 On 12",   7,  12},
    {"7 On 1",    7,  1},
    {"14 On 4",   14, 4},
    {"15 On 15",  15, 15},
    {"7",         7,  0},
    {"15",        15, 0},
    {"",          0,  0},
    {"x",         0,  0},
    {"16",        0,  0},   // outside the palette
    {"7 On 16",   7,  0},
    {"abcde",     0,  0},
};
// clang-format on

TEST_F(SectionValues, ColourFieldsFollowTheCurrentSectionsValueText) {
  for (const ColourCase& c : colourCases) {
    SCOPED_TRACE(testing::Message() << "value '" << c.value << "'");
    ValueOf(Primary, StdColors) = c.value;
    catalogue.minValue[StdColors] = 9;
    catalogue.maxValue[StdColors] = 9;
    ComputeColorFields();
    EXPECT_EQ(catalogue.minValue[StdColors], c.foreground);
    EXPECT_EQ(catalogue.maxValue[StdColors], c.background);
  }
}

TEST_F(SectionValues, ColourFieldsComeFromTheCurrentSectionOnlyAndTouchNoOtherKind) {
  ValueOf(Primary, StdColors) = "15 On 1";
  ValueOf(Secondary, StdColors) = "14 On 4";
  ValueOf(Primary, InputColors) = "";
  ValueOf(Secondary, InputColors) = "10";

  // The catalogue has one pair of colour fields per directive, not one per section, so
  // ComputeColorFields has to run again after each change of currentSection.
  currentSection = Secondary;
  ComputeColorFields();
  EXPECT_EQ(catalogue.minValue[StdColors], 14);
  EXPECT_EQ(catalogue.maxValue[StdColors], 4);
  EXPECT_EQ(catalogue.minValue[InputColors], 10);
  EXPECT_EQ(catalogue.maxValue[InputColors], 0);

  currentSection = Primary;
  ComputeColorFields();
  EXPECT_EQ(catalogue.minValue[StdColors], 15);
  EXPECT_EQ(catalogue.maxValue[StdColors], 1);
  // The 10 from the other section must give way to 0, even though the value here is empty.
  EXPECT_EQ(catalogue.minValue[InputColors], 0);
  EXPECT_EQ(catalogue.maxValue[InputColors], 0);

  EXPECT_EQ(catalogue.minValue[History], 256);
  EXPECT_EQ(catalogue.maxValue[History], 8192);
  EXPECT_EQ(ValueOf(Primary, StdColors), "15 On 1");
}

TEST_F(SectionValues, BrightBGIsYesOnlyForExactlyYesInTheCurrentSection) {
  struct BrightCase {
    std::string_view value;
    bool yes;
  };
  constexpr BrightCase cases[] = {
      {"Yes",  true },
      {"No",   false},
      {"yes",  false},
      {"YES",  false},
      {"Yes ", false},
      {"",     false},
  };
  for (const BrightCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value '" << c.value << "'");
    ValueOf(Primary, BrightBGDirective) = c.value;
    EXPECT_EQ(BrightBGIsYes(), c.yes);
  }
  ValueOf(Primary, BrightBGDirective) = "No";
  // The sections now hold opposite answers, so reading the wrong one would fail in both checks.
  ValueOf(Secondary, BrightBGDirective) = "Yes";
  EXPECT_FALSE(BrightBGIsYes());
  currentSection = Secondary;
  EXPECT_TRUE(BrightBGIsYes());
}

TEST_F(SectionValues, ValuesAreHeldWholeUpToTheLongestLineAndShownCutToTheirColumn) {
  constexpr DirectiveNumber Swapping = 18;
  ValueOf(Primary, Swapping) = "XMS, EMS, I:\\, C:\\TEMP\\, None";
  EXPECT_EQ(ValueOf(Primary, Swapping), "XMS, EMS, I:\\, C:\\TEMP\\, None");
  // The value itself stays whole at 29 characters; only shown() cuts it, here to 22.
  EXPECT_EQ(ValueOf(Primary, Swapping).shown(), "XMS, EMS, I:\\, C:\\TEMP");

  ValueOf(Primary, 1) = std::string(600, 'x');
  // A value holds at most 511 characters, so the last 89 of the 600 are dropped.
  EXPECT_EQ(ValueOf(Primary, 1).view(), std::string(511, 'x'));
  ValueOf(Primary, 1) = "c:\\4dos";
  EXPECT_EQ(ValueOf(Primary, 1).shown(), "c:\\4dos");
}

TEST_F(SectionValues, StoringAValueStatesItAndEveryResetLeavesItUnstated) {
  EXPECT_FALSE(ValueOf(Primary, History).stated());
  // Whether a value is stated depends on its having been stored, not on its text differing from
  // the default.
  ValueOf(Primary, History) = "1024";  // the default's text, stated all the same
  ValueOf(Secondary, History) = "2048";
  ValueOf(Primary, 2) = "4096";
  EXPECT_TRUE(ValueOf(Primary, History).stated());

  ResetValue(Primary, History);
  EXPECT_FALSE(ValueOf(Primary, History).stated());
  // ResetValue clears the mark of its own directive only, and the section reset below does so for
  // the whole section but not for the other one.
  EXPECT_TRUE(ValueOf(Primary, 2).stated());

  ResetSectionValues(Primary);
  EXPECT_FALSE(ValueOf(Primary, 2).stated());
  EXPECT_TRUE(ValueOf(Secondary, History).stated());

  ClearModel();
  EXPECT_FALSE(ValueOf(Secondary, History).stated());
}

TEST_F(SectionValues, ACopiedValueKeepsWhetherItWasStated) {
  // An editor that is left without a change puts back the copy it took.
  const ValueText before = ValueOf(Primary, History);
  ValueOf(Primary, History) = "2048";
  // Assigning a ValueText takes over its mark along with its text, whereas assigning plain text,
  // as in the line above, sets the mark. Putting back before.view() instead would leave "1024"
  // stated.
  ValueOf(Primary, History) = before;
  EXPECT_EQ(ValueOf(Primary, History), "1024");
  EXPECT_FALSE(ValueOf(Primary, History).stated());
}

}  // namespace
}  // namespace zel
