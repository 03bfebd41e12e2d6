// ColorDir texts to tables and back.
#include "model/colordir_model.h"

#include <gtest/gtest.h>

#include <string>

namespace zel {
namespace {

constexpr int S = 1;  // the section the tests work in

// One group as "slot,slot,... fg/bg"; a marker shows as its label, free slots not at all.
std::string Describe(const ColorDirTable& table) {
  std::string text;
  for (int g = 1; g <= table.groupsInUse; ++g) {
    const ColorDirGroup& group = table.groups[g];
    if (g > 1) {
      text += " | ";
    }
    for (int s = 1; s <= group.extensionCount; ++s) {
      // The comma depends on the position, not on the content, so a blank slot within the count
      // still shows: EXE, COM and a blank one give "EXE,COM,".
      if (s > 1) {
        text += ",";
      }
      std::string slot = group.extensions[s].str();
      for (AttributeMarker m :
           {AttributeMarker::Dirs, AttributeMarker::Rdonly, AttributeMarker::Archive,
            AttributeMarker::System, AttributeMarker::Hidden}) {
        // A marker's slot holds two 0xFF bytes and a letter, which would be unreadable in a
        // failure message.
        if (group.extensions[s] == MarkerSlot(m)) {
          slot = MarkerInfo(m).label;
        }
      }
      text += slot;
    }
    text += " " + std::to_string(group.foreground) + "/" + std::to_string(group.background);
  }
  return text;
}

// Every field of every group place, free ones included.
void ExpectSameTable(const ColorDirTable& a, const ColorDirTable& b) {
  // A failed ASSERT leaves just this helper; the calling test goes on with its next case.
  ASSERT_EQ(a.groupsInUse, b.groupsInUse);
  for (int g = 1; g <= MaxColorDirGroups; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(a.groups[g].extensionCount, b.groups[g].extensionCount);
    EXPECT_EQ(a.groups[g].foreground, b.groups[g].foreground);
    EXPECT_EQ(a.groups[g].background, b.groups[g].background);
    // The slots beyond the count are compared as well, so leftovers of an earlier, longer group do
    // not pass.
    for (int s = 1; s <= MaxExtensions; ++s) {
      EXPECT_EQ(a.groups[g].extensions[s], b.groups[g].extensions[s]) << "slot " << s;
    }
  }
}

std::string Repeat(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += part;
  }
  return text;
}

// text is what gets parsed, table what Describe makes of the result, and built the text written
// back from that table. built is the normal form: colours as numbers, a background of 0 left out,
// a semicolon behind each group.
struct ColorDirCase {
  std::string text;
  std::string table;
  std::string built;
};

// Extensions are cut to three characters, so HTML becomes HTM and "EXE;COM" is one word, EXE.
// Colour words count by their first three letters, so GREY reads as GREEN, 2. BRIGHT adds 8 to the
// colour it stands before and BLINK adds 8 to the background: BRIGHT BLINK RED ON BLUE is 4 + 8
// over 1 + 8. An unknown colour word or a number above 15 gives foreground 7. Names without a
// colon behind them make no group.
const ColorDirCase colorDirCases[] = {
    {"",                                             "",                              ""                               },
    {"EXE:RED",                                      "EXE 4/0",                       "EXE:4;"                         },
    {"EXE COM:BRI RED ON BLU; BAT:GRE",              "EXE,COM 12/1 | BAT 2/0",        "EXE COM:12On 1;BAT:2;"          },
    {"EXE COM:BRIGHT RED ON BLUE;DIRS:BRIGHT WHITE", "EXE,COM 12/1 | -aD 15/0",
     "EXE COM:12On 1;DIRS:15;"                                                                                         },
    {"HTML:RED",                                     "HTM 4/0",                       "HTM:4;"                         },
    {"EXE COM :RED",                                 "EXE,COM, 4/0",                  "EXE COM :4;"                    },
    {"EXE   COM:RED",                                "EXE,COM 4/0",                   "EXE COM:4;"                     },
    {" EXE:RED",                                     ",EXE 4/0",                      " EXE:4;"                        },
    {":RED",                                         " 4/0",                          ":4;"                            },
    {"DIRS:BLU",                                     "-aD 1/0",                       "DIRS:1;"                        },
    {"DIRSX:BLU",                                    "-aD 1/0",                       "DIRS:1;"                        },
    {"EXDIRS:BLU",                                   "-aD 1/0",                       "DIRS:1;"                        },
    {"RDONLY ARCHIVE SYSTEM HIDDEN:WHI",             "-aR,-aA,-aS,-aH 7/0",           "RDONLY ARCHIVE SYSTEM HIDDEN:7;"},
    {"A B C D E F G H I J K L M N O:RED",            "A,B,C,D,E,F,G,H,I,J,K,L,M 4/0",
     "A B C D E F G H I J K L M:4;"                                                                                    },
    {"EXE:GREY",                                     "EXE 2/0",                       "EXE:2;"                         },
    {"EXE:BLINK RED",                                "EXE 4/8",                       "EXE:4On 8;"                     },
    {"EXE:BRIGHT BLINK RED ON BLUE",                 "EXE 12/9",                      "EXE:12On 9;"                    },
    {"EXE:RED BLINK ON BLUE",                        "EXE 4/0",                       "EXE:4;"                         },
    {"EXE:WHITE ON BRIGHT BLUE",                     "EXE 7/9",                       "EXE:7On 9;"                     },
    {"EXE:WHITE ON BLUE BORDER RED",                 "EXE 7/1",                       "EXE:7On 1;"                     },
    {"EXE:RED ON BLU ON GRE",                        "EXE 4/1",                       "EXE:4On 1;"                     },
    {"EXE:RED ON BRIGHT XYZ",                        "EXE 4/0",                       "EXE:4;"                         },
    {"EXE:REDON BLU",                                "EXE 4/1",                       "EXE:4On 1;"                     },
    {"EXE:PINK ON BLU",                              "EXE 7/1",                       "EXE:7On 1;"                     },
    {"EXE:BRIGHT",                                   "EXE 7/0",                       "EXE:7;"                         },
    {"EXE:BRI BLI RED ON BLU ON GRE ON CYA",         "EXE 12/9",                      "EXE:12On 9;"                    },
    {"EXE:12ON 1",                                   "EXE 12/1",                      "EXE:12On 1;"                    },
    {"EXE:12 ON 1",                                  "EXE 12/1",                      "EXE:12On 1;"                    },
    {"EXE:12On 1",                                   "EXE 12/1",                      "EXE:12On 1;"                    },
    {"EXE:12",                                       "EXE 12/0",                      "EXE:12;"                        },
    {"EXE:  15   ON   9  ;",                         "EXE 15/9",                      "EXE:15On 9;"                    },
    {"EXE:12 BLU",                                   "EXE 12/0",                      "EXE:12;"                        },
    {"EXE:20 1",                                     "EXE 7/1",                       "EXE:7On 1;"                     },
    {"EXE:-1 16",                                    "EXE 7/0",                       "EXE:7;"                         },
    {"EXE:$F",                                       "EXE 0/0",                       "EXE:0;"                         },
    {"EXE:",                                         "EXE 0/0",                       "EXE:0;"                         },
    {"EXE:;COM:RED",                                 "EXE 0/0 | COM 4/0",             "EXE:0;COM:4;"                   },
    {"EXE;COM:RED",                                  "EXE 4/0",                       "EXE:4;"                         },
    {"EXE:RED;:COM:BLU",                             "EXE 4/0 | :CO 1/0",             "EXE:4;:CO:1;"                   },
    {"EXE:RED;;BAT:BLU",                             "EXE 4/0 | ;BA 1/0",             "EXE:4;;BA:1;"                   },
    {"EXE:RED;COM",                                  "EXE 4/0",                       "EXE:4;"                         },
    {"EXE",                                          "",                              ""                               },
    {"   ",                                          "",                              ""                               },
};

// Parsing reads colorDirText and fills colorDirTables; building goes the other way and overwrites
// the text. The table therefore has to be checked between the two calls.
TEST(ColorDir, ParsesTextsAndBuildsTheCanonicalForm) {
  for (const ColorDirCase& c : colorDirCases) {
    SCOPED_TRACE("'" + c.text + "'");
    InitColorDir();
    colorDirText[S] = c.text;
    ParseColorDir(S);
    EXPECT_EQ(Describe(colorDirTables[S]), c.table);
    BuildColorDir(S);
    EXPECT_EQ(colorDirText[S], c.built);
  }
}

// Building may change the text but must not change its meaning. This covers the awkward cases too,
// such as a blank slot, which is written as a bare blank and has to be read back as one.
TEST(ColorDir, ReadsBackEveryBuiltTextToTheSameTable) {
  for (const ColorDirCase& c : colorDirCases) {
    SCOPED_TRACE("'" + c.text + "'");
    InitColorDir();
    colorDirText[S] = c.text;
    ParseColorDir(S);
    // Copied because the second parse fills the same table again.
    const ColorDirTable parsed = colorDirTables[S];
    BuildColorDir(S);
    ParseColorDir(S);
    ExpectSameTable(colorDirTables[S], parsed);
  }
}

// The table is filled by hand, without a parse, to use all group places and mix markers with
// extensions of one to three letters. Its text has to fit MaxColorDirText, or the last groups
// would be missing when it is read back.
TEST(ColorDir, ReadsBackATableBuiltByTheScreen) {
  InitColorDir();
  ColorDirTable& table = colorDirTables[S];
  table.groupsInUse = MaxColorDirGroups;
  for (int g = 1; g <= MaxColorDirGroups; ++g) {
    ColorDirGroup& group = table.groups[g];
    // The remainder plus 1 stays within 1 to MaxExtensions, so no group is empty and the largest
    // ones are full.
    group.extensionCount = static_cast<int8_t>(g % MaxExtensions + 1);
    for (int s = 1; s <= group.extensionCount; ++s) {
      const std::string text(1 + s % 3, static_cast<char>('A' + g % 26));
      // Where g + s is divisible by 4 the slot gets a marker, so that markers and plain extensions
      // stand side by side in a group. s % 5 steps through the five markers.
      group.extensions[s] =
          (g + s) % 4 == 0 ? MarkerSlot(static_cast<AttributeMarker>(s % 5)) : FixedText<3>(text);
    }
    group.foreground = static_cast<int8_t>(g % 16);
    // 7 and 16 have no common factor, so the first 16 groups go through all 16 backgrounds, each
    // with a different foreground: group 1 has 1/7, group 2 has 2/14.
    group.background = static_cast<int8_t>((g * 7) % 16);
  }
  const ColorDirTable built = table;
  BuildColorDir(S);
  ParseColorDir(S);
  ExpectSameTable(colorDirTables[S], built);
}

TEST(ColorDir, KeepsTheFirst35Groups) {
  InitColorDir();
  std::string text;
  for (int g = 1; g <= 36; ++g) {
    // One group more than the table holds; E36 must be dropped without touching the 35 before it.
    // Odd groups get bright cyan, 3 + 8 = 11, even ones yellow made bright, 6 + 8 = 14.
    text += "E" + std::to_string(g) + ":BRIGHT " + (g % 2 ? "CYAN" : "YELLOW") + " ON BLUE;";
  }
  colorDirText[S] = text;
  ParseColorDir(S);
  const ColorDirTable& table = colorDirTables[S];
  ASSERT_EQ(table.groupsInUse, 35);
  for (int g = 1; g <= 35; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(table.groups[g].extensions[1], "E" + std::to_string(g));
    EXPECT_EQ(table.groups[g].foreground, g % 2 ? 11 : 14);
    EXPECT_EQ(table.groups[g].background, 1);
  }
  BuildColorDir(S);
  // The built text has to end with the 35th group, complete with its semicolon.
  EXPECT_TRUE(colorDirText[S].view().ends_with(";E35:11On 1;"));
}

TEST(ColorDir, MarksSlotsBeyondTheCountFree) {
  InitColorDir();
  colorDirText[S] = "EXE COM:RED";
  ParseColorDir(S);
  const ColorDirTable& table = colorDirTables[S];
  // EXE and COM take slots 1 and 2, so slot 3 is the first free one. Free means three blanks, not
  // an empty text.
  for (int s = 3; s <= MaxExtensions; ++s) {
    EXPECT_EQ(table.groups[1].extensions[s], "   ") << s;
  }
  // Unused group places are given the defaults as well, 7 on 0, rather than being left as they
  // were.
  for (int g = 2; g <= MaxColorDirGroups; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(table.groups[g].extensionCount, 0);
    EXPECT_EQ(table.groups[g].foreground, 7);
    EXPECT_EQ(table.groups[g].background, 0);
    EXPECT_EQ(table.groups[g].extensions[1], "   ");
  }
}

TEST(ColorDir, RebuildsTheTableFromScratch) {
  InitColorDir();
  colorDirText[S] = "A B C:RED;D:BLU;E:GRE";
  ParseColorDir(S);
  // The second text is shorter in both directions: one group instead of three, and one extension
  // instead of three in the first. What the first parse left in group 2 and in slot 2 must be
  // gone.
  colorDirText[S] = "X:CYA";
  ParseColorDir(S);
  EXPECT_EQ(Describe(colorDirTables[S]), "X 3/0");
  EXPECT_EQ(colorDirTables[S].groups[2].extensionCount, 0);
  EXPECT_EQ(colorDirTables[S].groups[1].extensions[2], "   ");
  // Section 2 was never parsed, so working on section S must leave it empty.
  EXPECT_EQ(colorDirTables[2].groupsInUse, 0);
}

TEST(ColorDir, WritesOnlyWholeGroupsThatFitTheText) {
  InitColorDir();
  ColorDirTable& table = colorDirTables[S];
  table.groupsInUse = MaxColorDirGroups;
  // All 35 groups are made as long as they can be, with the longest keyword in all 13 slots and a
  // two-digit foreground. Together they would need 35 * 111 = 3885 characters, far more than the
  // text holds.
  for (int g = 1; g <= MaxColorDirGroups; ++g) {
    table.groups[g].extensionCount = MaxExtensions;
    for (int s = 1; s <= MaxExtensions; ++s) {
      table.groups[g].extensions[s] = MarkerSlot(AttributeMarker::Archive);
    }
    table.groups[g].foreground = 15;
    table.groups[g].background = 9;
  }
  BuildColorDir(S);
  // One group: 13 keywords of 7 letters, 13 separators and "15On 9;".
  const std::string group = Repeat("ARCHIVE ", 12) + "ARCHIVE:15On 9;";
  ASSERT_EQ(group.size(), 111u);
  // 2048 / 111 is 18, and 18 groups take 1998 characters. The 50 left over stay unused, because a
  // cut group would be read back wrongly.
  EXPECT_EQ(colorDirText[S], Repeat(group, 2048 / 111));
  // Reading the text back proves that it ends on a group boundary: a fragment would show up as a
  // different count.
  ParseColorDir(S);
  EXPECT_EQ(colorDirTables[S].groupsInUse, 2048 / 111);
}

TEST(ColorDir, StaysInsideItsTablesOnHostileTexts) {
  // The texts press on the limits: full length without a single group, endless separators, ON in
  // long chains, and a keyword behind a table that is already full with 35 groups. The last one
  // gives its length explicitly, since a plain literal would end at its zero character.
  const std::string texts[] = {
      Repeat(" ", 2048),
      Repeat(":", 2048),
      Repeat(";", 2048),
      Repeat(":;", 1024),
      Repeat("A:", 1024),
      Repeat("DIRS ", 410),
      Repeat("E:B ON ON ON ", 160),
      Repeat("X:RED;", 341) + "DIRS",
      Repeat("X:;", 35) + "HIDDEN",
      Repeat("X:1;", 35) + "ARCHIVE",
      Repeat("O", 2047) + "N",
      Repeat("X:", 1) + Repeat("ON", 1023),
      std::string("\0\xff\xff", 3) + ":" + std::string(1, '\0'),
  };
  for (const std::string& text : texts) {
    // The trace shows the first 40 characters, enough to tell the texts apart without printing
    // 2048.
    SCOPED_TRACE(text.substr(0, 40));
    InitColorDir();
    colorDirText[S] = text;
    ParseColorDir(S);
    const ColorDirTable& table = colorDirTables[S];
    ASSERT_GE(table.groupsInUse, 0);
    ASSERT_LE(table.groupsInUse, MaxColorDirGroups);
    // All group places are checked, not just those in use, because a stray write could also land
    // behind the last used group.
    for (int g = 1; g <= MaxColorDirGroups; ++g) {
      ASSERT_GE(table.groups[g].extensionCount, 0);
      ASSERT_LE(table.groups[g].extensionCount, MaxExtensions);
      ASSERT_GE(table.groups[g].foreground, 0);
      ASSERT_LE(table.groups[g].foreground, 15);
      ASSERT_GE(table.groups[g].background, 0);
      ASSERT_LE(table.groups[g].background, 15);
    }
    // Whatever table came out has to be buildable too, within the length limit.
    BuildColorDir(S);
    EXPECT_LE(colorDirText[S].size(), static_cast<size_t>(MaxColorDirText));
  }
}

TEST(ColorDir, MarkersAreTwo255sAndTheirLetter) {
  struct MarkerCase {
    AttributeMarker marker;
    std::string_view keyword;
    char letter;
    std::string_view label;
  };
  constexpr MarkerCase cases[] = {
      {AttributeMarker::Dirs,    "DIRS",    'd', "-aD"},
      {AttributeMarker::Rdonly,  "RDONLY",  'r', "-aR"},
      {AttributeMarker::Archive, "ARCHIVE", 'a', "-aA"},
      {AttributeMarker::System,  "SYSTEM",  's', "-aS"},
      {AttributeMarker::Hidden,  "HIDDEN",  'h', "-aH"},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(MarkerInfo(c.marker).keyword, c.keyword);
    EXPECT_EQ(MarkerInfo(c.marker).label, c.label);
    // The letter is added separately because a and d are hex digits: written directly behind \xff
    // they would be read as part of the escape.
    EXPECT_EQ(MarkerSlot(c.marker), std::string("\xff\xff") + c.letter);
  }
}

TEST(ColorDir, InitialStateIsEmptyWithFreeSlotsAndGreyOnBlack) {
  // Section 2 is given a text, a completion text and a parsed table first; otherwise the checks
  // could pass on a state that InitColorDir never touched.
  colorDirText[2] = "EXE:RED";
  fileCompletionText[2] = "CD:DIRS";
  ParseColorDir(2);
  InitColorDir();
  for (int section = 1; section <= 2; ++section) {
    SCOPED_TRACE(section);
    EXPECT_TRUE(colorDirText[section].empty());
    EXPECT_TRUE(fileCompletionText[section].empty());
    EXPECT_EQ(colorDirTables[section].groupsInUse, 0);
    // The defaults must reach all places and slots, because later code may raise a count and would
    // then see whatever a slot contains.
    for (int g = 1; g <= MaxColorDirGroups; ++g) {
      const ColorDirGroup& group = colorDirTables[section].groups[g];
      ASSERT_EQ(group.extensionCount, 0);
      ASSERT_EQ(group.foreground, 7);
      ASSERT_EQ(group.background, 0);
      for (int s = 1; s <= MaxExtensions; ++s) {
        ASSERT_EQ(group.extensions[s], "   ");
      }
    }
  }
}

// The last argument is the group to leave out, and the result is the number of a group that has
// the extension, or 0. The text gives group 1 EXE and COM, group 2 BAT and exe, group 3 TXT.
TEST(ColorDir, FindsAnExtensionInAnotherGroup) {
  InitColorDir();
  colorDirText[S] = "EXE COM:RED;BAT exe:BLU;TXT:7;";
  ParseColorDir(S);
  const ColorDirTable& table = colorDirTables[S];
  // Group 2 has the extension as well but is the one left out, so the answer is 1. The next line
  // turns this round.
  EXPECT_EQ(OtherGroupWithExtension(table, "EXE", 2), 1);
  EXPECT_EQ(OtherGroupWithExtension(table, "exe", 1), 2);  // case-blind
  EXPECT_EQ(OtherGroupWithExtension(table, "COM", 1), 0);  // only its own group
  // There are three groups, so leaving out number 4 excludes none of them and the whole table is
  // searched.
  EXPECT_EQ(OtherGroupWithExtension(table, "TXT", 4), 3);
  EXPECT_EQ(OtherGroupWithExtension(table, "DOC", 4), 0);
  EXPECT_EQ(OtherGroupWithExtension(table, "   ", 4), 0);  // free slots never match
  EXPECT_EQ(OtherGroupWithExtension(table, "", 4), 0);
}

}  // namespace
}  // namespace zel
