// FixedText keeps the beginning of a longer text and drops the rest; every parser relies on it.
#include "model/fixed_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zel {
namespace {

using namespace std::string_view_literals;

// Checks that a text of fixed capacity stores the leading part of what it is given, lets no
// earlier content survive and compares byte by byte. One table drives capacity 3 through Assign
// and capacity 10 through operator=, so both ways of storing have to cut alike: "BRIGHT" becomes
// "BRI" in the first and stays whole in the second.
struct AssignCase {
  std::string_view text;
  std::string_view keptIn3;
  std::string_view keptIn10;
};

// clang-format off
constexpr AssignCase assignCases[] = {
// text                 3 characters  10 characters
  {"",                  "",           ""},
  {"A",                 "A",          "A"},
  {"ON",                "ON",         "ON"},
  {"BRI",               "BRI",        "BRI"},
  {"BRIGHT",            "BRI",        "BRIGHT"},
  {"   ",               "   ",        "   "},
  {" < empty > ",       " < ",        " < empty >"},
  {"0123456789",        "012",        "0123456789"},
  {"0123456789A",       "012",        "0123456789"},
  {"\xfe\x01\x00x"sv,   "\xfe\x01\x00"sv, "\xfe\x01\x00x"sv},  // bytes are kept as they are
};
// clang-format on

TEST(FixedText, AssignKeepsTheBeginningAndDropsTheRest) {
  for (const AssignCase& c : assignCases) {
    SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
    FixedText<3> three;
    three.Assign(c.text);
    EXPECT_EQ(three.view(), c.keptIn3);
    // Starts out filled to capacity with "previous t", so a leftover character would show in each
    // row, even where the new text is empty.
    FixedText<10> ten{"previous text"};
    ten = c.text;
    EXPECT_EQ(ten.view(), c.keptIn10);
    EXPECT_EQ(ten.size(), c.keptIn10.size());
    EXPECT_EQ(ten.empty(), c.keptIn10.empty());
  }
}

TEST(FixedText, AShorterTextReplacesTheWholeOfALongerOne) {
  FixedText<10> text{"ABCDEFGHIJ"};
  // The length has to shrink along with the text, or view() would still end in "CDEFGHIJ".
  text = "xy";
  EXPECT_EQ(text, "xy");
  EXPECT_EQ(text.str(), "xy");
  text.Clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text, "");
}

TEST(FixedText, ComparesExactlyAndCaseSensitively) {
  const FixedText<22> yes{"Yes"};
  EXPECT_TRUE(yes == "Yes");
  EXPECT_FALSE(yes == "yes");
  EXPECT_FALSE(yes == "Yes ");
  EXPECT_TRUE(yes == FixedText<22>{"Yes"});
  EXPECT_FALSE(yes == FixedText<22>{"Ye"});
}

// Checked while compiling, so constructing, cutting and comparing must stay constexpr.
static_assert(FixedText<3>{"BRIGHT"} == "BRI");
static_assert(FixedText<20>{}.empty() && FixedText<20>::capacity() == 20);

}  // namespace
}  // namespace zel
