// Key names of pressed keys, the key directive groups and the key assignment lists.
#include "model/key_directives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace zel {
namespace {

// Pins down how a pressed key, given as a scan code and a character code, gets its name, how
// directive numbers fall into groups, and how key assignment lists add, delete and compare rows.
// ExpectedKeyNames builds the named pairs on its own, and the first two tests hold KeyNameOf and
// KeyNameTable against them; the next two go beyond those pairs. The list tests share the global
// keyLists, which their fixture empties before each test, while the clash test fills lists of its
// own.
struct NamedPair {
  std::string name;
  int scanCode;
  int charCode;
};

// Every named key, derived from the keyboard's layout rather than copied row by row.
std::vector<NamedPair> ExpectedKeyNames() {
  std::vector<NamedPair> pairs;
  // Scan codes of the letters A..Z.
  constexpr int letterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  for (int i = 0; i < 26; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    // With Alt the character code is 0 and the scan code alone tells the letters apart: Alt-A is
    // (30,0).
    pairs.push_back({"Alt-" + letter, letterScans[i], 0});
    // Ctrl gives the letter's place in the alphabet, from Ctrl-A (30,1) to Ctrl-Z (44,26). The
    // scan code is still needed, because Ctrl-I (23,9) shares its character code with Tab (15,9),
    // and Ctrl-M (50,13) with Enter (28,13).
    pairs.push_back({"Ctrl-" + letter, letterScans[i], i + 1});
  }
  struct FunctionKey {
    int plain, shift, ctrl, alt;
  };
  // Scan codes by key and modifier. F1 to F10 run without a gap down each column, but F11 and F12
  // lie apart from them, so no single formula fits all twelve rows.
  constexpr FunctionKey functionKeys[12] = {
      {59,  84,  94,  104},
      {60,  85,  95,  105},
      {61,  86,  96,  106},
      {62,  87,  97,  107},
      {63,  88,  98,  108},
      {64,  89,  99,  109},
      {65,  90,  100, 110},
      {66,  91,  101, 111},
      {67,  92,  102, 112},
      {68,  93,  103, 113},
      {133, 135, 137, 139},
      {134, 136, 138, 140},
  };
  for (int i = 0; i < 12; ++i) {
    const std::string key = "F" + std::to_string(i + 1);
    // All four variants have character code 0, so the scan code must carry the modifier as well:
    // F5 is 63 and Shift-F5 is 88.
    pairs.push_back({key, functionKeys[i].plain, 0});
    pairs.push_back({"Shift-" + key, functionKeys[i].shift, 0});
    pairs.push_back({"Ctrl-" + key, functionKeys[i].ctrl, 0});
    pairs.push_back({"Alt-" + key, functionKeys[i].alt, 0});
  }
  for (int digit = 1; digit <= 9; ++digit) {
    // Alt-1 is 120 and Alt-9 is 128.
    pairs.push_back({"Alt-" + std::to_string(digit), 119 + digit, 0});
  }
  // The digit 0 comes after 9, so the formula above does not fit it: 119 + 0 would be the scan
  // code of Ctrl-Home.
  pairs.push_back({"Alt-0", 129, 0});
  // Keys that follow no common rule. Ctrl-Ins, Ctrl-Del and Alt-Bksp each appear twice with
  // different codes, so a name does not always lead back to a single pair.
  const std::vector<NamedPair> others = {
      {"Esc",        1,   27 },
      {"Bksp",       14,  8  },
      {"Tab",        15,  9  },
      {"Enter",      28,  13 },
      {"Up",         72,  224},
      {"Down",       80,  224},
      {"Left",       75,  224},
      {"Right",      77,  224},
      {"PgUp",       73,  224},
      {"PgDn",       81,  224},
      {"Home",       71,  224},
      {"End",        79,  224},
      {"Ins",        82,  224},
      {"Del",        83,  224},
      {"Shift-Tab",  15,  0  },
      {"Ctrl-Tab",   148, 0  },
      {"Ctrl-Bksp",  14,  127},
      {"Ctrl-Enter", 28,  10 },
      {"Ctrl-Left",  115, 224},
      {"Ctrl-Right", 116, 224},
      {"Ctrl-Home",  119, 224},
      {"Ctrl-End",   117, 224},
      {"Ctrl-PgUp",  132, 224},
      {"Ctrl-PgDn",  118, 224},
      {"Ctrl-Ins",   4,   0  },
      {"Ctrl-Ins",   146, 224},
      {"Ctrl-Del",   6,   0  },
      {"Ctrl-Del",   147, 224},
      {"Alt-Bksp",   14,  0  },
      {"Alt-Bksp",   8,   0  },
      {"255",        0,   255},
  };
  pairs.insert(pairs.end(), others.begin(), others.end());
  return pairs;
}

TEST(KeyNameOf, NamesEveryPairOfTheKeyNameTable) {
  const std::vector<NamedPair> expected = ExpectedKeyNames();
  std::vector<std::string> names;
  for (const NamedPair& p : expected) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(KeyNameOf(static_cast<uint8_t>(p.scanCode), static_cast<uint8_t>(p.charCode)),
              p.name);
    names.push_back(p.name);
  }
  // std::unique only drops equal neighbours, so the names have to be sorted before they are
  // counted.
  std::sort(names.begin(), names.end());
  // 52 letter, 48 function key, 10 digit and 31 other pairs make 141; three names occur twice,
  // which leaves 138.
  EXPECT_EQ(std::unique(names.begin(), names.end()) - names.begin(), 138);
}

TEST(KeyNameOf, TableHoldsExactlyTheNamedPairs) {
  const std::vector<NamedPair> expected = ExpectedKeyNames();
  // The expected pairs all differ from each other, so equal sizes together with every pair being
  // found leave no room for an extra row in the table.
  ASSERT_EQ(KeyNameTable().size(), expected.size());
  for (const NamedPair& p : expected) {
    SCOPED_TRACE(p.name);
    // Searches the whole table for each pair, so the order of its rows is free.
    EXPECT_TRUE(std::ranges::any_of(KeyNameTable(), [&](const KeyNameRow& row) {
      return row.name == p.name && row.scanCode == p.scanCode && row.charCode == p.charCode;
    }));
  }
}

// An empty name means that the key must stay unnamed; the last field only explains the row in a
// failure message.
struct KeyCase {
  int scanCode;
  int charCode;
  std::string_view name;
  std::string_view what;
};

// Shows what happens outside the table: a letter becomes its capital, another character its
// decimal code, and the rest stays unnamed. So (30,'a') gives "A" and (2,'1') gives "49". Scan
// code 57 still counts as a character key and 58 does not, which is why 255 is named with the one
// and not with the other. The table is asked first: (14,127) is "Ctrl-Bksp" and not "127".
constexpr KeyCase characterAndUnnamedCases[] = {
    {57,  32,  "32",        "the blank key, as its code"         },
    {30,  'a', "A",         "a letter is upper-cased"            },
    {30,  'A', "A",         "Shift and a letter"                 },
    {44,  'z', "Z",         "the last letter"                    },
    {2,   '1', "49",        "a digit, not the code it spells"    },
    {11,  '0', "48",        "the digit 0, which alone is refused"},
    {3,   '@', "64",        "@, which alone is refused"          },
    {2,   '!', "33",        "Shift and a digit"                  },
    {39,  ';', "59",        "punctuation, not a comment"         },
    {0,   65,  "A",         "Alt and 65 on the keypad"           },
    {0,   97,  "A",         "Alt and 97 on the keypad"           },
    {0,   130, "130",       "codes above 127 as numbers"         },
    {0,   154, "154",       "an upper code is not upper-cased"   },
    {57,  255, "255",       "255 with a scan code other than 0"  },
    {0,   255, "255",       "the code, as the shell reads it"    },
    {58,  255, "",          "255 past the character keys"        },
    {14,  127, "Ctrl-Bksp", "the table wins over the character"  },
    {8,   0,   "Alt-Bksp",  "second pair of Alt-Bksp"            },
    {14,  0,   "Alt-Bksp",  "first pair of Alt-Bksp"             },
    {4,   0,   "Ctrl-Ins",  "first pair of Ctrl-Ins"             },
    {6,   0,   "Ctrl-Del",  "first pair of Ctrl-Del"             },
    {0,   31,  "",          "a control character with scan 0"    },
    {58,  'a', "",          "scan 58 is past the character keys" },
    {71,  '7', "",          "keypad 7 with NumLock"              },
    {82,  '0', "",          "keypad 0 with NumLock"              },
    {72,  0,   "",          "keypad Up"                          },
    {71,  0,   "",          "keypad Home"                        },
    {83,  0,   "",          "keypad Del"                         },
    {224, 13,  "",          "keypad Enter"                       },
    {224, 10,  "",          "keypad Ctrl-Enter"                  },
    {224, '/', "",          "keypad /"                           },
    {74,  '-', "",          "keypad -"                           },
    {78,  '+', "",          "keypad +"                           },
    {1,   0,   "",          "Alt-Esc"                            },
    {165, 0,   "",          "Alt-Tab"                            },
    {28,  0,   "",          "Alt-Enter"                          },
    {3,   0,   "",          "Ctrl-2"                             },
    {7,   30,  "",          "Ctrl-6"                             },
    {26,  27,  "",          "Ctrl-["                             },
    {43,  28,  "",          "Ctrl-\\"                            },
    {141, 224, "",          "Ctrl-Up"                            },
    {145, 224, "",          "Ctrl-Down"                          },
    {152, 0,   "",          "Alt-Up"                             },
    {151, 0,   "",          "Alt-Home"                           },
    {72,  0,   "",          "Up without the grey-block character"},
    {0,   0,   "",          "nothing at all"                     },
};

TEST(KeyNameOf, NamesCharactersAndLeavesOtherKeysUnnamed) {
  for (const KeyCase& c : characterAndUnnamedCases) {
    SCOPED_TRACE(testing::Message() << c.what << " (" << c.scanCode << "," << c.charCode << ")");
    EXPECT_EQ(KeyNameOf(static_cast<uint8_t>(c.scanCode), static_cast<uint8_t>(c.charCode)),
              c.name);
  }
}

TEST(KeyNameOf, NamesEveryPairInAtMostTenCharacters) {
  // The counters are int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int scan = 0; scan < 256; ++scan) {
    for (int ch = 0; ch < 256; ++ch) {
      // ASSERT stops at the first name that is too long, where EXPECT could report thousands of
      // pairs. The limit is reached exactly by names such as "Ctrl-Right".
      ASSERT_LE(KeyNameOf(static_cast<uint8_t>(scan), static_cast<uint8_t>(ch)).size(), 10u)
          << scan << "," << ch;
    }
  }
}

TEST(KeyDirectives, GroupsCoverTheirNumberRanges) {
  struct GroupCase {
    DirectiveNumber number;
    int group;
  };
  // Tries the first and last number of each group and the numbers just outside, where an
  // off-by-one would show: 120 and 139 belong to no group, 121 and 138 to group 1. Group 0 stands
  // for a number without a group.
  constexpr GroupCase cases[] = {
      {0,   0},
      {117, 0},
      {120, 0},
      {121, 1},
      {138, 1},
      {139, 0},
      {140, 0},
      {141, 2},
      {155, 2},
      {157, 2},
      {158, 0},
      {160, 0},
      {161, 3},
      {168, 3},
      {169, 0},
      {170, 0},
      {171, 4},
      {182, 4},
      {183, 0},
      {189, 0},
      {190, 0},
  };
  for (const GroupCase& c : cases) {
    EXPECT_EQ(KeyGroupOf(c.number), c.group) << c.number;
  }
}

TEST(KeyDirectives, EveryGroupHoldsItsCountOfDirectivesInOrder) {
  // Indexed by group number, and groups count from 1, hence the extra element.
  int rowsInGroup[KeyGroupCount + 1] = {};
  for (const KeyDirectiveRow& row : KeyDirectiveTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KeyGroupOf(row.number), row.group);
    ++rowsInGroup[row.group];
  }
  // The empty label at index 0 only keeps the index equal to the group number.
  constexpr std::string_view labels[] = {"", "[General input]", "[Cmd-line Edit]", "[Popup Window]",
                                         "[LIST]"};
  for (int g = 1; g <= KeyGroupCount; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(keyGroups[g].label, labels[g]);
    EXPECT_EQ(rowsInGroup[g], keyGroups[g].count);
    // Both ends belong to the range, hence the + 1: numbers 121 to 138 make 18 directives.
    EXPECT_EQ(keyGroups[g].last - keyGroups[g].first + 1, keyGroups[g].count);
  }
}

// Finds a directive's row by its number. Pass only numbers that the table holds, because the
// result of the search is dereferenced without a comparison with the end.
const KeyDirectiveRow& row(DirectiveNumber number) {
  return *std::ranges::find(KeyDirectiveTable(), number, &KeyDirectiveRow::number);
}

TEST(KeyDirectives, KeepsTheTextsThatLookOdd) {
  EXPECT_EQ(row(175).description, "Toggles LISTs \"strip high bit\" option");
  EXPECT_EQ(row(180).description, "Toggles LISTs wrap option");
  // Lists of keys come with and without a blank after the comma, as this row and the next show.
  // The texts are compared exactly, so tidying either one in the table fails here.
  EXPECT_EQ(row(149).defaultKey, "F9, Tab");
  EXPECT_EQ(row(127).defaultKey, "Ctrl-R,Ctrl-Bksp");
  EXPECT_EQ(row(134).description, "* Deassigns a key");
  EXPECT_EQ(row(148).name, "LFNToggle");
  EXPECT_EQ(row(143).defaultKey, "Alt-255");
}

TEST(KeyDirectives, NamesThePopupWindowKeysAsTheShellReadsThem) {
  EXPECT_EQ(row(162).name, "HistWinOpen");
  EXPECT_EQ(row(162).description, "Opens the command history window");
  EXPECT_EQ(row(162).defaultKey, "PgUp");
  EXPECT_EQ(row(163).name, "NormalPopupKey");
  EXPECT_EQ(row(163).description, "* Deassigns a popup window key");
  // A directive without a default key holds this literal text, not an empty one.
  EXPECT_EQ(row(163).defaultKey, "<none>");
}

// The keys the 7.50 shell reads beyond the older table, each last in its group.
TEST(KeyDirectives, HoldsTheKeysOfTheNewerShellAtTheEndOfTheirGroups) {
  struct NewKey {
    DirectiveNumber number;
    std::string_view name;
    int group;
    std::string_view defaultKey;
  };
  constexpr NewKey newKeys[] = {
      {156, "HelpWord",     2, "Ctrl-F1"},
      {157, "RepeatFile",   2, "F12"    },
      {182, "ListContinue", 4, "C"      },
  };
  for (const NewKey& k : newKeys) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(row(k.number).name, k.name);
    EXPECT_EQ(row(k.number).group, k.group);
    EXPECT_EQ(row(k.number).defaultKey, k.defaultKey);
    // The wording is left open here; only a missing description fails.
    EXPECT_FALSE(row(k.number).description.empty());
  }
  EXPECT_EQ(keyGroups[2].last, 157);
  EXPECT_EQ(keyGroups[4].last, 182);
  // The four groups hold 18, 17, 8 and 12 directives. A new one changes this sum as well as the
  // last number and the count of its group.
  EXPECT_EQ(KeyDirectiveTable().size(), 55u);
}

// Runs each test on the global lists after InitKeyLists, so no test sees rows that another one
// left behind. Rows are numbered from 1 up to count, and both helpers rely on that.
class KeyAssignmentLists : public testing::Test {
 protected:
  void SetUp() override { InitKeyLists(); }

  // Joins the used rows into one text such as "121=A;123=C;", so a single comparison covers their
  // number, order, directives and key texts.
  static std::string Rows(const KeyAssignmentList& list) {
    std::string text;
    for (int r = 1; r <= list.count; ++r) {
      text += std::to_string(list.rows[r].directive) + "=" + list.rows[r].keyText.str() + ";";
    }
    return text;
  }

  // Checks that every row from first to the end of the array is free, which takes both the
  // EmptyKeySlot number and a key text of ten blanks, not an empty one. ASSERT leaves only this
  // helper on a failure; the calling test goes on.
  static void ExpectFreeFrom(const KeyAssignmentList& list, int first) {
    for (int r = first; r <= MaxKeyAssignments; ++r) {
      ASSERT_EQ(list.rows[r].directive, EmptyKeySlot) << r;
      ASSERT_EQ(list.rows[r].keyText, "          ") << r;
    }
  }
};

TEST_F(KeyAssignmentLists, StartEmptyWithEveryRowFree) {
  // Leaves a count and a directive behind, so that the second InitKeyLists has something to clear.
  keyLists[2].count = 3;
  keyLists[2].rows[1].directive = 121;
  InitKeyLists();
  for (int section = 1; section <= 2; ++section) {
    EXPECT_EQ(keyLists[section].count, 0);
    EXPECT_EQ(keyLists[section].cursor, 0);
    ExpectFreeFrom(keyLists[section], 1);
  }
}

TEST_F(KeyAssignmentLists, AppendKeepsTheOrderAndCutsTheKeyText) {
  KeyAssignmentList& list = keyLists[1];
  AppendAssignment(list, 130, "Esc");
  AppendAssignment(list, 121, "Ctrl-Home");
  // Directive 130 may occur twice in a list. This key text has 20 characters, of which the row
  // keeps the first 15, "F12345678901234".
  AppendAssignment(list, 130, "F1234567890123456789");
  EXPECT_EQ(Rows(list), "130=Esc;121=Ctrl-Home;130=F12345678901234;");
  ExpectFreeFrom(list, 4);
  EXPECT_EQ(keyLists[2].count, 0);
}

TEST_F(KeyAssignmentLists, DeleteMovesLaterRowsDownAndFreesTheLastRow) {
  KeyAssignmentList& list = keyLists[1];
  AppendAssignment(list, 121, "A");
  AppendAssignment(list, 122, "B");
  AppendAssignment(list, 123, "C");
  AppendAssignment(list, 124, "D");
  // C and D move from rows 3 and 4 to rows 2 and 3, and row 4 must become free again instead of
  // keeping a second D.
  DeleteAssignment(list, 2);
  EXPECT_EQ(Rows(list), "121=A;123=C;124=D;");
  ExpectFreeFrom(list, 4);
  // The last row has nothing after it to move, so only the count drops and the row is freed.
  DeleteAssignment(list, 3);
  EXPECT_EQ(Rows(list), "121=A;123=C;");
  DeleteAssignment(list, 1);
  // Row 1 again, because the first call has moved C there.
  DeleteAssignment(list, 1);
  EXPECT_EQ(list.count, 0);
  ExpectFreeFrom(list, 1);
}

TEST_F(KeyAssignmentLists, IgnoreRowsOutsideTheListAndAFullList) {
  KeyAssignmentList& list = keyLists[1];
  AppendAssignment(list, 121, "A");
  DeleteAssignment(list, 0);
  // With one row in use, 2 is the first number past the list, although the array itself has such a
  // row.
  DeleteAssignment(list, 2);
  DeleteAssignment(list, -1);
  EXPECT_EQ(Rows(list), "121=A;");
  // Row 1 already holds "A", so this fills the list to exactly MaxKeyAssignments rows.
  for (int r = 2; r <= MaxKeyAssignments; ++r) {
    AppendAssignment(list, 122, "B");
  }
  ASSERT_EQ(list.count, MaxKeyAssignments);
  AppendAssignment(list, 123, "C");
  EXPECT_EQ(list.count, MaxKeyAssignments);
  // The refused row must not have overwritten the last one either.
  EXPECT_EQ(list.rows[MaxKeyAssignments].directive, 122);
  // Deletes at the very end of the array, where no further row exists to move down.
  DeleteAssignment(list, MaxKeyAssignments);
  EXPECT_EQ(list.count, MaxKeyAssignments - 1);
  ExpectFreeFrom(list, MaxKeyAssignments);
}

TEST(KeyAssignments, FindsAKeyAnotherDirectiveAlsoHas) {
  // The last of the rows is checked against the others; the expected result is the shared key and
  // the directive of the other row.
  struct ClashCase {
    std::vector<std::pair<DirectiveNumber, std::string_view>> rows;  // the last one is checked
    std::string_view key;                                            // empty: no clash
    DirectiveNumber other;
  };
  const ClashCase cases[] = {
      {{{125, "Ctrl-K"}, {126, "Ctrl-K"}},        "Ctrl-K", 125},
      {{{125, "Ctrl-K"}, {126, "ctrl-k"}},        "ctrl-k", 125}, // case-blind
      {{{127, "Ctrl-R,Ctrl-L"}, {126, "Ctrl-L"}}, "Ctrl-L", 127}, // one of a list
      {{{126, "F2"}, {127, "Ctrl-L, F2"}},        "F2",     126},
      {{{125, "Ctrl-K"}, {125, "Ctrl-K"}},        "",       0  }, // the same directive
      {{{125, "Ctrl-K"}, {126, "Ctrl-L"}},        "",       0  },
      {{{126, "F2"}},                             "",       0  },
  };
  for (const ClashCase& c : cases) {
    // A default-constructed list is ready for use without InitKeyLists, which only sees to the
    // global ones.
    KeyAssignmentList list;
    for (const auto& [directive, key] : c.rows) {
      AppendAssignment(list, directive, key);
    }
    SCOPED_TRACE(std::string(list.rows[list.count].keyText.view()));
    const std::optional<KeyClash> clash = FindKeyClash(list, list.count);
    ASSERT_EQ(clash.has_value(), !c.key.empty());
    if (clash) {
      // The key is reported as the checked row spells it, "ctrl-k" and not "Ctrl-K". Out of a list
      // only the shared key is named: "Ctrl-L, F2" against "F2" gives "F2", without the blank.
      EXPECT_EQ(clash->key, c.key);
      EXPECT_EQ(clash->other, c.other);
    }
  }
  // Row 1 of an empty list holds no assignment, so there is nothing to clash.
  EXPECT_FALSE(FindKeyClash(KeyAssignmentList{}, 1).has_value());
}

}  // namespace
}  // namespace zel
