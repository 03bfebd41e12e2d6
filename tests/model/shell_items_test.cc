// The shell's rule for item names and choice words: a whole word wins, else a unique prefix.
#include "model/shell_items.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zel {
namespace {

// Both matchers are run over fixed words with the expected outcome, covering the order of the
// rule: a whole name counts even where its shorter forms are ambiguous, so "Alias" is exact while
// "Alia" is not decided. A word longer than a name, such as "HistoryX", is no prefix of it and
// matches nothing.
TEST(MatchShellItem, AWholeNameWinsElseAPrefixOfExactlyOne) {
  struct Case {
    std::string_view name;
    std::string_view item;  // empty: none
    bool exact;
    bool ambiguous;
  };
  const Case cases[] = {
      {"History",    "History",   true,  false},
      {"HISTORY",    "History",   true,  false},
      {"BatchE",     "BatchEcho", false, false},
      {"EditM",      "EditMode",  false, false},
      {"NoClob",     "NoClobber", false, false},
      {"CursorI",    "CursorIns", false, false},
      {"Alias",      "Alias",     true,  false},
      {"Del",        "Del",       true,  false},
      {"Ins",        "Ins",       true,  false},
      {"Hist",       "",          false, true },
      {"Alia",       "",          false, true },
      {"Env",        "",          false, true },
      {"Win",        "",          false, true },
      {"En",         "",          false, true },
      {"2NoClobber", "",          false, false},
      {"CDWinLeft",  "",          false, false},
      {"HistoryX",   "",          false, false},
      {"",           "",          false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemMatch m = MatchShellItem(c.name);
    // No match is a null item, turned into an empty view here so that it equals the empty `item`
    // of the table; `ambiguous` then tells several candidates from none.
    EXPECT_EQ(m.item ? m.item->name : std::string_view(), c.item);
    EXPECT_EQ(m.exact, c.exact);
    EXPECT_EQ(m.ambiguous, c.ambiguous);
  }
}

TEST(MatchChoiceWord, AWholeWordWinsElseAPrefixOfExactlyOne) {
  // The result is the word's index from 0, or -1. "InitI" fits only the fourth word, hence 3; "I"
  // begins three words, hence -1.
  constexpr std::string_view editMode = "Overstrike Insert InitOverstrike InitInsert";
  EXPECT_EQ(MatchChoiceWord("Yes No", "N"), 1);
  EXPECT_EQ(MatchChoiceWord("Yes No", "ye"), 0);
  EXPECT_EQ(MatchChoiceWord("Yes No", "yess"), -1);
  EXPECT_EQ(MatchChoiceWord("Yes No", ""), -1);
  EXPECT_EQ(MatchChoiceWord("Auto Yes No", "A"), 0);
  EXPECT_EQ(MatchChoiceWord(editMode, "InitI"), 3);
  EXPECT_EQ(MatchChoiceWord(editMode, "I"), -1);
  EXPECT_EQ(MatchChoiceWord(editMode, "Ins"), 1);
  EXPECT_EQ(MatchChoiceWord(editMode, "Sideways"), -1);
  EXPECT_EQ(MatchChoiceWord(". , Auto", ","), 1);
}

}  // namespace
}  // namespace zel
