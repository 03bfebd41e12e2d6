// Reading INI files into both sections: small fixture files, one per group of rules.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"
#include "model/kept_lines.h"

namespace zel {
namespace {

using namespace std::string_literals;

// Drives the INI reader from both ends, through fixture files with Load and ReadIniFile and
// through in-memory text with ReadIniBuffer, then inspects what landed in the model. That model is
// shared global state: directive values per section, keyLists, keptLines, the ColorDir and
// FileCompletion texts, catalogue, currentSection. SetUp therefore starts a test from a fresh
// model with no armed file faults, and tests that loop over cases call FreshModel again so that
// one case cannot supply the result of the next. A refused line shows up as a value left at its
// default, often together with an entry in keptLines.
class IniReader : public ::testing::Test {
 protected:
  // Runs before the body of each test. Since the reader writes into globals, a value, key row or
  // kept line from an earlier test would otherwise still be there when this one compares against
  // defaults.
  void SetUp() override {
    FreshModel();
    ResetFileFaults();
  }
  // Clears the faults once more, because a test may leave early through a failed ASSERT with a
  // fault still armed, and the next user of the file layer would then trip over it.
  void TearDown() override { ResetFileFaults(); }

  // Reads a fixture that is expected to open and read without failure. The ASSERT returns from
  // this helper alone, so after a failed load the calling test carries on and its value checks
  // fail as well; the first message is the one to look at.
  void Load(std::string_view fixture) {
    const std::optional<IoFailure> failure = ReadIniFile(FixturePath(fixture));
    ASSERT_FALSE(failure.has_value()) << failure->Report();
  }

  // Built anew with the fixture object, so files made by one test are not seen by another. The
  // tests with DOS paths rely on drive C: being mapped to this directory: "c:\4dos.ini" is
  // reported as the file 4dos.ini in here.
  ScratchDirectory scratch_;
};

// One expectation: after loading the fixture, the directive in that section reads as this text. An
// empty value means that no text is held. A row that expects a default shows that a line was
// refused or went to the other section. Colour rows can be worked out by hand: 100 on 1 is 100 + 1
// * 16 = 116, which splits into 7 * 16 + 4 and reads "4 On 7"; 7 on 16 is 263, whose low eight
// bits are 7, so it reads "7".
struct ValueCase {
  std::string_view fixture;
  int section;
  std::string_view directive;
  std::string_view value;
};

// clang-format off
constexpr ValueCase valueCases[] = {
// fixture                          section     directive              value
  {"names_are_case_blind.ini",      Primary,    "History",             "2048"},
  {"names_are_case_blind.ini",      Primary,    "Alias",               "2000"},
  {"names_are_case_blind.ini",      Primary,    "Environment",         "512"},    // Envi: value 'ronment' refused
  {"names_are_case_blind.ini",      Primary,    "DirHistory",          "512"},
  {"names_are_case_blind.ini",      Primary,    "EnvFree",             "256"},   // tab ends the name
  {"names_are_case_blind.ini",      Primary,    "BeepFreq",            "440"},
  {"sections_and_prefix.ini",       Secondary,  "History",             "1024"},   // 2History: no name 7.50 knows
  {"sections_and_prefix.ini",       Primary,    "History",             "1024"},
  {"sections_and_prefix.ini",       Primary,    "DirHistory",          "512"},
  {"sections_and_prefix.ini",       Primary,    "Alias",               "512"},
  {"sections_and_prefix.ini",       Primary,    "Environment",         "1024"},  // [ secondary ] is no header
  {"sections_and_prefix.ini",       Secondary,  "Environment",         "512"},
  {"sections_and_prefix.ini",       Secondary,  "Alias",               "600"},   // header, tab and comment
  {"sections_and_prefix.ini",       Secondary,  "DirHistory",          "256"},   // 2DirHistory after the header
  {"sections_and_prefix.ini",       Primary,    "BeepFreq",            "880"},   // [Primary] switches back
  {"sections_and_prefix.ini",       Secondary,  "BeepFreq",            "440"},
  {"comments_and_semicolons.ini",   Primary,    "History",             "1024"},
  {"comments_and_semicolons.ini",   Primary,    "Alias",               "1024"},
  {"comments_and_semicolons.ini",   Primary,    "Environment",         "2048"},
  {"comments_and_semicolons.ini",   Primary,    "Printer",             "LPT2   ; device"},  // a string
  {"comments_and_semicolons.ini",   Primary,    "HelpOptions",         "/a;b"},  // runs to the end
  {"comments_and_semicolons.ini",   Primary,    "Swapping",            "XMS, None"},
  {"number_values.ini",             Primary,    "History",             "2048"},  // 02048
  {"number_values.ini",             Primary,    "Alias",               "1024"},  // +2048
  {"number_values.ini",             Primary,    "Environment",         "2048"},   // 2048K: digits as far as they go
  {"number_values.ini",             Primary,    "EnvFree",             "128"},   // below the bounds
  {"number_values.ini",             Primary,    "BeepFreq",            "440"},   // above 32767
  {"number_values.ini",             Primary,    "DirHistory",          "256"},   // far above 16 bits
  {"number_values.ini",             Primary,    "CursorIns",           "-1"},
  {"number_values.ini",             Primary,    "CursorOver",          "15"},    // 101
  {"number_values.ini",             Primary,    "HistMin",             "0"},     // -0
  {"number_values.ini",             Primary,    "TabStops",            "16"},
  {"number_values.ini",             Primary,    "ScreenRows",          "50"},    // $10
  {"number_values.ini",             Primary,    "StackSize",           "16384"},
  {"number_values.ini",             Primary,    "EvalMax",             "8"},
  {"number_values.ini",             Primary,    "BeepLength",          "0"},
  {"zero_padded_numbers.ini",       Primary,    "History",             "640"},
  {"zero_padded_numbers.ini",       Primary,    "CursorOver",          "10"},
  {"zero_padded_numbers.ini",       Primary,    "CursorIns",           "-1"},    // -01
  {"zero_padded_numbers.ini",       Primary,    "PopupWinTop",         "7"},
  {"zero_padded_numbers.ini",       Primary,    "PopupWinLeft",        "40"},    // 151: above the bound
  {"zero_padded_numbers.ini",       Primary,    "CDDWinTop",           "0"},
  {"zero_padded_numbers.ini",       Primary,    "ScreenColumns",       "72"},    // twenty zeros
  {"zero_padded_numbers.ini",       Primary,    "Alias",               "1024"},  // a sign is refused
  {"zero_padded_numbers.ini",       Primary,    "Environment",         "512"},   // 0: below the bound
  {"choice_values.ini",             Primary,    "INIQuery",            "Yes"},
  {"choice_values.ini",             Primary,    "LocalAliases",        "No"},
  {"choice_values.ini",             Primary,    "PauseOnError",        "Yes"},   // y
  {"choice_values.ini",             Primary,    "EditMode",            "Overstrike"},
  {"choice_values.ini",             Primary,    "ClearKeyMap",         "On"},
  {"choice_values.ini",             Secondary,  "ClearKeyMap",         "Off"},   // maybe
  {"choice_values.ini",             Primary,    "UMBLoad",             "3"},
  {"choice_values.ini",             Primary,    "UMBALias",            "Yes"},   // yes please
  {"choice_values.ini",             Primary,    "AmPm",                "Auto"},
  {"choice_values.ini",             Primary,    "ANSI",                "Auto"},   // Sometimes: refused
  {"choice_values.ini",             Primary,    "CommandSep",          "~"},
  {"choice_values.ini",             Primary,    "EscapeChar",          "ctrl-y"}, // case kept
  {"choice_values.ini",             Primary,    "ParameterChar",       "&"},  // "= =": no value
  {"choice_values.ini",             Primary,    "DecimalChar",         ","},
  {"choice_values.ini",             Primary,    "FuzzyCd",             "2"},
  {"choice_values.ini",             Primary,    "Debug",               "7"},
  {"colour_values.ini",             Primary,    "StdColors",           "15 On 1"},
  {"colour_values.ini",             Primary,    "InputColors",         "6 On 9"},
  {"colour_values.ini",             Primary,    "ListColors",          "7 On 9"},  // Bright after On
  {"colour_words.ini",              Primary,    "StdColors",           "15 On 1"},  // dash between words
  {"colour_words.ini",              Primary,    "InputColors",         ""},       // a border colour: line kept
  {"colour_words.ini",              Primary,    "ListColors",          "15 On 9"},  // six words
  {"colour_values.ini",             Primary,    "SelectColors",        ""},       // Grey: refused
  {"colour_values.ini",             Primary,    "PopupWinColors",      "0"},
  {"colour_values.ini",             Primary,    "CDDWinColors",        ""},       // CDWinColors: refused name
  {"colour_values.ini",             Primary,    "ListboxBarColors",    "4 On 7"}, // 100 on 1: attribute 116
  {"colour_values.ini",             Primary,    "ListStatBarColors",   "7"},      // 7 on 16: attribute 7
  {"colour_values.ini",             Primary,    "SelectStatBarColors", "4 On 2"},  // empty words between
  {"empty_colour_values.ini",       Primary,    "StdColors",           ""},
  {"empty_colour_values.ini",       Primary,    "InputColors",         ""},
  {"empty_colour_values.ini",       Primary,    "ListColors",          ""},
  {"empty_colour_values.ini",       Secondary,  "StdColors",           ""},
  {"ctrl_z_ends_file.ini",          Primary,    "Alias",               "2000"},
  {"ctrl_z_ends_file.ini",          Primary,    "History",             "2048"},   // Ctrl-Z ends only its line
  {"ctrl_z_at_line_start.ini",      Primary,    "History",             "2048"},
  {"ctrl_z_at_line_start.ini",      Primary,    "Alias",               "1024"},
  {"line_feeds_only.ini",           Primary,    "History",             "2048"},
  {"line_feeds_only.ini",           Primary,    "Alias",               "2000"},
  {"line_feeds_only.ini",           Secondary,  "Alias",               "4000"},
  {"no_final_line_end.ini",         Primary,    "History",             "2048"},
  {"no_final_line_end.ini",         Primary,    "Alias",               "2000"},
  {"no_final_line_end_value.ini",   Primary,    "Alias",               "2000"},
  {"tabs_in_values.ini",            Primary,    "Environment",         "2048"},
  {"tabs_in_values.ini",            Primary,    "LocalAliases",        "No"},
  {"tabs_in_values.ini",            Primary,    "UMBEnvironment",      "Yes"},
  {"tabs_in_values.ini",            Primary,    "Printer",             "LPT2\t;device"},
  {"tabs_in_values.ini",            Primary,    "History",             "2048"},  // tab after "="
  {"tabs_in_values.ini",            Primary,    "StdColors",           "15 On 1"},
  {"tabs_in_values.ini",            Primary,    "EditMode",            "Insert"},
  {"tabs_in_values.ini",            Primary,    "CursorIns",           "50"},
  {"tabs_in_values.ini",            Primary,    "CommandSep",          "~"},
  {"tabs_in_values.ini",            Primary,    "Alias",               "2000"},  // tab ends the name
  {"carriage_return_after_equals.ini", Primary, "Printer",             "LPT1"},  // "Printer =" alone
  {"carriage_return_after_equals.ini", Primary, "History",             "1024"},
  {"old_text_layout.ini",           Primary,    "Printer",             "LPT2                               ; LIST print device"},
  {"old_text_layout.ini",           Primary,    "History",             "2048"},
  {"stated_values.ini",             Primary,    "Swapping",            "XMS, EMS, I:\\, C:\\TEMP\\, D:\\SWAPS\\, None"},
  {"stated_values.ini",             Primary,    "Alias",               "2000"},  // 20x0 later keeps it
  {"stated_values.ini",             Primary,    "History",             "1024"},  // +640
  {"stated_values.ini",             Primary,    "Win95LFN",            "Yes"},
  {"stated_values.ini",             Secondary,  "ScreenRows",          "50"},
  {"kept_lines.ini",                Primary,    "History",             "2048"},  // not [4NT]'s 4096
  {"kept_lines.ini",                Primary,    "Alias",               "2000"},  // [4DOS] after [4NT]
  {"kept_lines.ini",                Secondary,  "ScreenRows",          "50"},
  {"directive_names.ini",           Primary,    "CDDWinLeft",          "3"},      // cdwinleft: refused name
  {"directive_names.ini",           Primary,    "CDDWinTop",           "3"},      // CDWinTop: refused name
  {"directive_names.ini",           Primary,    "CDDWinWidth",         "70"},    // the later line wins
  {"directive_names.ini",           Primary,    "CDDWinHeight",        "16"},     // CDWinHieght: refused name
  {"directive_names.ini",           Primary,    "CDDWinColors",        ""},       // CDWinColors: refused name
  {"directive_names.ini",           Secondary,  "CDDWinLeft",          "3"},      // 2CDWinLeft: refused name
};
// clang-format on

TEST_F(IniReader, GivesEveryFixtureLineTheValueItsRulesSay) {
  // A fixture is loaded again for each row that names it, so rows can be added or reordered
  // freely. The cost is many small loads, the gain that no row depends on the one before it.
  for (const ValueCase& c : valueCases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::string(c.directive));
    // Must come before Load: rows that expect a default, such as Alias at "1024" for a refused
    // sign, would otherwise see the "2000" that another fixture set.
    FreshModel();
    Load(c.fixture);
    const DirectiveNumber n = NumberOf(c.directive);
    // Zero stands for a name that is no directive. Without this stop a misspelt name in the table
    // would be looked up in slot 0, and a row that expects an empty text could pass by accident.
    // Being an ASSERT, it ends the whole test, whereas a wrong value below lets the remaining rows
    // run.
    ASSERT_NE(n, 0);
    EXPECT_EQ(ValueOf(c.section, n).view(), c.value);
  }
}

TEST_F(IniReader, StatesTheValuesOfItsLinesButNotOfEmptyOrRefusedOnes) {
  Load("stated_values.ini");
  // The complete set of stated values for the fixture. History is absent although the file has a
  // line for it: "+640" is refused, so its 1024 is a default and not a statement. Alias stays in
  // the list, since the later refused "20x0" does not take back the earlier good value.
  const std::vector<std::pair<int, std::string_view>> stated = {
      {Primary,   "Alias"     },
      {Primary,   "Swapping"  },
      {Primary,   "EvalMax"   },
      {Primary,   "BrightBG"  },
      {Primary,   "Win95LFN"  },
      {Secondary, "INIQuery"  },
      {Secondary, "ScreenRows"},
      {Secondary, "DVCleanup" },
  };
  for (int section : {Primary, Secondary}) {
    // Numbering starts at 1 because 0 means no directive. Walking all the slots below GeneralSlots
    // in both sections catches a value wrongly marked as stated, as well as one whose mark is
    // lacking.
    for (DirectiveNumber n = 1; n < GeneralSlots; ++n) {
      SCOPED_TRACE(testing::Message() << "section " << section << " " << DirectiveName(n));
      // The names are compared exactly, so an entry in the list above has to use the spelling that
      // DirectiveName returns. With another case it would not be found, and the directive would be
      // expected to be unstated.
      const bool expected = std::find(stated.begin(), stated.end(),
                                      std::pair{section, DirectiveName(n)}) != stated.end();
      EXPECT_EQ(ValueOf(section, n).stated(), expected);
    }
  }
}

// The kept lines of the model, part and text.
std::vector<std::pair<int, std::string>> KeptLinesNow() {
  // The texts are copied into strings, so the result stays valid when a later FreshModel or load
  // changes the store.
  std::vector<std::pair<int, std::string>> kept;
  // Kept lines are numbered from 0, unlike the rows of a key list, which start at 1.
  for (int i = 0; i < keptLines.count(); ++i) {
    kept.emplace_back(keptLines.PartOf(i), keptLines.TextOf(i));
  }
  return kept;
}

// Every line the shell refuses or zel does not edit is kept as written, and skipped sections
// whole; comments, blank lines and headers are not.
TEST_F(IniReader, KeepsLinesWithUnknownNamesAndSkippedSectionsByteForByte) {
  Load("kept_lines.ini");
  // The order matters as much as the text: lines stand in file order across all parts, which is
  // why skipped sections and Primary lines alternate. The header of a skipped section is stored
  // with its lines, while the headers of known sections are not. The tab before "=" in the last
  // entry and the leading blanks of the third have to survive unchanged.
  const std::vector<std::pair<int, std::string>> expected = {
      {Primary,         "Date: Mon, 12 Feb 1996 10:00:00"                            },
      {Primary,         "CompleteHidden = Yes   ; a comment that stays with its line"},
      {Primary,         "   = a value without a name"                                },
      {SkippedSections, "[4NT]   ; read by another shell"                            },
      {SkippedSections, "History = 4096"                                             },
      {SkippedSections, "Editor = notepad.exe"                                       },
      {SkippedSections, "stray text"                                                 },
      {Primary,         "CopyPrompt=Yes"                                             },
      {SkippedSections, "[DebuggerFont]"                                             },
      {SkippedSections, "Name=Courier"                                               },
      {Secondary,       "Reduce = No"                                                },
      {Secondary,       "ChangeTitle\t= No"                                          },
  };
  EXPECT_EQ(KeptLinesNow(), expected);
  // Comparing the kept lines shows what is in the store; this shows that the reader did not count
  // any line as lost.
  EXPECT_EQ(LastLoadNotKept().count, 0);
}

TEST_F(IniReader, TakesTheFirstWordOfALineAsItsSectionHeader) {
  // A line to place between two settings, and whether it must switch to the secondary section.
  struct HeaderCase {
    std::string_view line;
    bool secondary;
  };
  // The accepted forms have "[Secondary]" as their whole first word, ended by a blank, a tab, a
  // semicolon or the end of the line. The refused ones have a blank inside the brackets, text
  // stuck to the closing bracket, or something in front. Those refused lines do not open a skipped
  // section either, as the setting after them still reaches Primary.
  constexpr HeaderCase cases[] = {
      {"[Secondary]",                      true },
      {"[SECONDARY]   ; secondary shells", true },
      {"  [secondary]\t; after a tab",     true },
      {"[Secondary];comment",              true },
      {"[Secondary] ; x = y",              true },
      {"[Secondary ]",                     false},
      {"[ Secondary ]",                    false},
      {"[Second ary]",                     false},
      {"[Secondary]x",                     false},
      {"; [Secondary]",                    false},
      {"x [Secondary]",                    false},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.line);
    FreshModel();
    // Alias comes before the line under test and has to land in Primary whatever that line is.
    // History comes after it and shows which section is current by then.
    ReadIniBuffer("Alias = 2000\r\n" + std::string(c.line) + "\r\nHistory = 2048\r\n");
    EXPECT_EQ(ValueOf(Primary, NumberOf("Alias")).view(), "2000");
    // Both sections are checked, so a value written to the two of them at once would fail. For an
    // accepted header Primary stays at the default 1024 and Secondary gets 2048; for a refused one
    // it is the other way round.
    EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), c.secondary ? "1024" : "2048");
    EXPECT_EQ(ValueOf(Secondary, NumberOf("History")).view(), c.secondary ? "2048" : "1024");
  }
}

// The shell ends a line at a lone carriage return and at a NUL byte, and so does the reader:
// what follows is a line of its own.
TEST_F(IniReader, EndsALineAtALoneCarriageReturnOrANul) {
  // A file as raw bytes and the lines that must be kept from it. Names without a meaning, such as
  // Foo, are used because a kept line shows exactly where the reader cut the text.
  struct CarriageReturnCase {
    std::string_view file;
    std::vector<std::pair<int, std::string>> kept;
  };
  // The second case gives its length because a view made from the bare literal would stop at the
  // NUL: 7 bytes, the NUL, 7 bytes and the line end make 17. In the third case the comment stops
  // at the carriage return, so "Foo = 2" is not swallowed by it. In the last one the header ends
  // there too, and "x" becomes the first line of the skipped section.
  const CarriageReturnCase cases[] = {
      {"Foo = 1\rBar = 2\r\n",                  {{Primary, "Foo = 1"}, {Primary, "Bar = 2"}}},
      {std::string_view("Foo = 1\0Bar = 2\r\n", 17),                                          {{Primary, "Foo = 1"}, {Primary, "Bar = 2"}}},
      {"History = 2048 ; c\rFoo = 2\r\n",                                       {{Primary, "Foo = 2"}}                                                  },
      {"[Odd]\rx\r\nA=1\r\n",
       {{SkippedSections, "[Odd]"}, {SkippedSections, "x"}, {SkippedSections, "A=1"}}            },
  };
  for (const CarriageReturnCase& c : cases) {
    SCOPED_TRACE(c.file);
    FreshModel();
    ReadIniBuffer(c.file);
    EXPECT_EQ(KeptLinesNow(), c.kept);
  }
}

// The shell skips blanks, tabs and "=" after a name: a name and a value without "=" are a
// setting, and ClearKeyMap alone, as the shell documents it, is ClearKeyMap = On.
TEST_F(IniReader, ReadsANameAndAValueWithoutTheEqualsSign) {
  // Puts the separators side by side: none at all, one blank, a doubled "=", and a tab. The last
  // line adds a comment after a bare ClearKeyMap, which must not be taken for its value.
  ReadIniBuffer(
      "ClearKeyMap\r\nHistory 2048\r\nAlias == 4096\r\nHelp\tF3\r\nEnvFree\r\n"
      "[Secondary]\r\nclearkeymap ; again\r\n");
  EXPECT_EQ(ValueOf(Primary, NumberOf("ClearKeyMap")).view(), "On");
  EXPECT_EQ(ValueOf(Secondary, NumberOf("ClearKeyMap")).view(), "On");
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "2048");
  EXPECT_EQ(ValueOf(Primary, NumberOf("Alias")).view(), "4096");
  EXPECT_EQ(ValueOf(Primary, NumberOf("EnvFree")).view(), "128");  // a name alone sets nothing
  // Has to hold before rows[1], the first row of the list, is read below. It also shows that
  // "Help" followed by a tab and a key is a key line even without "=".
  ASSERT_EQ(keyLists[Primary].count, 1);
  EXPECT_EQ(keyLists[Primary].rows[1].keyText.view(), "F3");
  // The generated file spells the setting out in full, although the input had the name alone.
  EXPECT_NE(IniFileBytes().find("ClearKeyMap = On"), std::string::npos);
}

TEST_F(IniReader, SetsTheColourFieldsOfEachColourLine) {
  Load("colour_values.ini");
  // The expected colour pair for one directive, as numbers and not as the text that ValueOf gives.
  struct Fields {
    std::string_view directive;
    int foreground, background;
  };
  for (const Fields& f : {
           Fields{"StdColors",        15, 1},
           Fields{"InputColors",      6,  9},
           Fields{"ListColors",       7,  9},
           Fields{"ListboxBarColors", 4,  7}
  }) {
    SCOPED_TRACE(f.directive);
    // For colour directives the two bound fields of the catalogue carry the colours: minValue the
    // foreground and maxValue the background. They are indexed by directive alone, without a
    // section. For ListboxBarColors, attribute 116 gives 116 % 16 = 4 here and 116 / 16 = 7 in the
    // next check.
    EXPECT_EQ(catalogue.minValue[NumberOf(f.directive)], f.foreground);
    EXPECT_EQ(catalogue.maxValue[NumberOf(f.directive)], f.background);
  }
}

TEST_F(IniReader, LeavesCurrentSectionAtTheLastAppliedLine) {
  // The section that is current after a load is visible to later code, so the test reads the same
  // two settings in both orders. One order alone could pass with a fixed result.
  ReadIniBuffer("[Primary]\r\nBeepFreq = 880\r\n[Secondary]\r\nAlias = 600\r\n");
  EXPECT_EQ(currentSection, Secondary);
  // No FreshModel in between: the load begins with Secondary left over from the one before and has
  // to end on Primary. The closing comment line must not change that.
  ReadIniBuffer("[Secondary]\r\nAlias = 600\r\n[Primary]\r\nBeepFreq = 880\r\n; c\r\n");
  EXPECT_EQ(currentSection, Primary);
  // Reading a file is not an edit, so the values it sets must not mark the model as changed.
  EXPECT_FALSE(modified);
}

// An expected row of a key list: the directive by name, and the key in the spelling the file used.
struct KeyRow {
  std::string_view directive;
  std::string_view keyText;
};

// Compares a whole list, so a surplus row fails just as a missing one does. Tests that expect a
// line to add nothing depend on this.
void ExpectKeyRows(int section, std::vector<KeyRow> rows) {
  const KeyAssignmentList& list = keyLists[section];
  // Guards the indexing in the loop. On a mismatch it returns from this helper, and the calling
  // test goes on.
  ASSERT_EQ(list.count, static_cast<int>(rows.size()));
  // After a load the cursor stands on the first row, or at 0 when there is no row to stand on.
  EXPECT_EQ(list.cursor, rows.empty() ? 0 : 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // The list counts its rows from 1 while the vector counts from 0, hence the shift by one.
    EXPECT_EQ(list.rows[i + 1].directive, NumberOf(rows[i].directive));
    EXPECT_EQ(list.rows[i + 1].keyText.view(), rows[i].keyText);
  }
}

// A key the shell takes is held as written, the words after it dropped; a line it refuses (a
// name too long for a key) or that no name of 7.50 reads ("2Up") is kept as written.
TEST_F(IniReader, AddsAKeyRowPerKeyLineAsWritten) {
  Load("key_rows.ini");
  // Backspace appears twice on purpose: key lines add up, where a second line for an ordinary
  // value would replace the first. Both spellings of the control key stay as they were typed.
  ExpectKeyRows(
      Primary,
      {
          {"Backspace", "Ctrl-H"   },
          {"Backspace", "ctrl-Bksp"},
          {"Help",      "F3"       },
          {"Del",       "Del"      }
  });
  // The "2" in front of a name does not direct the line to the secondary list, so that list must
  // stay empty.
  ExpectKeyRows(Secondary, {});
  const std::vector<std::pair<int, std::string>> kept = {
      {Primary, "2Up = alt-U"                     },
      {Primary, "ListFind = Shift-F12345678901234"},
      {Primary, "2Up = \t"                        },
      {Primary, "NoSuchKeyFunction = F5"          },
  };
  EXPECT_EQ(KeptLinesNow(), kept);
}

TEST_F(IniReader, LeavesTheOldHistoryWindowKeyNamesOutOfTheKeyLists) {
  Load("directive_names.ini");  // HistWinBegin and NormalHWinKey meant other things
  // The old names are shown to be left out by the exact count: a third row from either of them
  // would fail the comparison.
  ExpectKeyRows(Primary, {
                             {"HistWinOpen",    "F4"},
                             {"NormalPopupKey", "F5"}
  });
}

TEST_F(IniReader, CutsKeyTextsAtATab) {
  Load("tabs_in_values.ini");
  // What follows the tab is dropped here, whereas the Printer value in the same fixture is a
  // string and keeps its tab and the text behind it.
  ExpectKeyRows(Primary, {
                             {"Backspace", "Ctrl-H"}
  });
}

// A lone carriage return ends the line, as in the shell: "Help =" binds nothing, and " F3" on
// a line of its own is no line at all.
TEST_F(IniReader, EndsALineAtACarriageReturnAfterTheEqualsSign) {
  Load("carriage_return_after_equals.ini");
  ExpectKeyRows(Primary, {});
}

TEST_F(IniReader, CollectsColorDirAndFileCompletionLinesUpperCased) {
  Load("colordir_and_filecompletion.ini");
  // The semicolon separates groups in these two directives, so it does not start a comment in the
  // middle of the text, and "; COMMENT" stays part of it.
  EXPECT_EQ(colorDirText[Primary].view(), "EXE COM:BRIGHT RED ON BLUE; DIRS:BRI WHI ; COMMENT");
  EXPECT_EQ(fileCompletionText[Primary].view(), "CD:DIRS; SET UNSET:ENV");
  EXPECT_EQ(colorDirText[Secondary].view(), "BAT:GRE");  // the second line is only a comment
  EXPECT_TRUE(fileCompletionText[Secondary].empty());
  // The text lives in colorDirText, and the ordinary value slot of the directive is left empty.
  // Code that looks for it through ValueOf finds nothing.
  EXPECT_TRUE(ValueOf(Primary, ColorDirDirective).empty());

  const ColorDirTable& primary = colorDirTables[Primary];
  // Groups and their extensions are counted from 1. The text has three parts between semicolons
  // but gives two groups. The ASSERT protects the reads of groups[1] and groups[2] that follow.
  ASSERT_EQ(primary.groupsInUse, 2);  // " COMMENT" has no colour part
  EXPECT_EQ(primary.groups[1].extensionCount, 2);
  // Red is 4 and bright adds 8, which gives 12. The same sum makes the abbreviated "BRI WHI" 7 + 8
  // = 15 further down, so three letters are enough for a colour word.
  EXPECT_EQ(primary.groups[1].foreground, 12);
  EXPECT_EQ(primary.groups[1].background, 1);
  // DIRS names an attribute and not a file extension, so the slot holds the marker for it instead
  // of the letters.
  EXPECT_EQ(primary.groups[2].extensions[1], MarkerSlot(AttributeMarker::Dirs));
  EXPECT_EQ(primary.groups[2].foreground, 15);
  const ColorDirTable& secondary = colorDirTables[Secondary];
  ASSERT_EQ(secondary.groupsInUse, 1);
  EXPECT_EQ(secondary.groups[1].extensions[1].view(), "BAT");
  EXPECT_EQ(secondary.groups[1].foreground, 2);
}

// The shell stores a later ColorDir or FileCompletion line over the earlier one.
TEST_F(IniReader, ALaterColorDirOrFileCompletionLineReplacesTheEarlierOne) {
  // The two directives are interleaved, so each replacement happens with a line of the other kind
  // in between. The result must hold the later text alone, not both joined.
  ReadIniBuffer(
      "ColorDir = EXE:RED\r\nFileCompletion = cd:dirs\r\nColorDir = bat:green\r\n"
      "FileCompletion = set:env\r\n");
  EXPECT_EQ(colorDirText[Primary].view(), "BAT:GREEN");
  EXPECT_EQ(fileCompletionText[Primary].view(), "SET:ENV");
}

TEST_F(IniReader, KeepsTheBeginningOfOverlongColorDirAndFileCompletionTexts) {
  // Far longer than the 511 bytes up to which an unknown line is kept, yet still read: these texts
  // are cut to their own maximum and not refused. The History line at the end shows that reading
  // goes on in the right place afterwards.
  std::string file = "ColorDir = " + std::string(3000, 'x') + "\r\n";
  file += "FileCompletion = " + std::string(1500, 'y') + "\r\nHistory = 2048\r\n";
  ReadIniBuffer(file);
  EXPECT_EQ(colorDirText[Primary].view(), std::string(MaxColorDirText, 'X'));
  EXPECT_EQ(fileCompletionText[Primary].view(), std::string(MaxFileCompletionText, 'Y'));
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "2048");
}

// The shell reads every line and the last wins: so does the reader, however many there are.
TEST_F(IniReader, AppliesEveryLineOfALongFile) {
  std::string file;
  // The values run from 1024 to 1024 + 1999 = 3023, so the result tells whether the last of the
  // 2000 lines was applied or reading stopped at some earlier one.
  for (int i = 0; i < 2000; ++i) {
    file += "History = " + std::to_string(1024 + i) + "\r\n";
  }
  // One line of each further kind after the long run, to show that settings and key lines at the
  // very end are still reached.
  file += "Alias = 2000\r\nEnvironment = 4096\r\nBackspace = F2\r\n";
  ReadIniBuffer(file);
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "3023");
  EXPECT_EQ(ValueOf(Primary, NumberOf("Environment")).view(), "4096");
  EXPECT_EQ(keyLists[Primary].count, 1);
  EXPECT_EQ(LastLoadNotKept().count, 0);
}

// A file made to meet or pass one limit, with what LastLoadNotKept has to report for it. Both
// numbers are 0 when nothing was lost.
struct LimitCase {
  std::string_view what;
  std::string file;
  int count;      // lines not kept
  int firstLine;  // the first of them
};

TEST_F(IniReader, SaysWhichLinesPassItsLimits) {
  std::string manyUnknown;
  // Two lines more than the store takes: the first MaxKeptLines fit, so 2 are lost and the first
  // of them is line MaxKeptLines + 1.
  for (int i = 1; i <= MaxKeptLines + 2; ++i) {
    manyUnknown += "Unknown" + std::to_string(i) + " = 1\r\n";
  }
  std::string bigUnknown;
  // Ten bytes of "Unknown = " and 500 of text make 510 a line, not counting the line end.
  // MaxKeptBytes / 510 of them fit and the rest are lost. The case needs MaxKeptBytes to stay
  // below 200 * 510 = 102000, or nothing would be lost at all.
  for (int i = 1; i <= 200; ++i) {
    bigUnknown += "Unknown = " + std::string(500, 'u') + "\n";  // 200 x 510 bytes
  }
  // The longest line that can be kept has 511 bytes: 10 + 501 in the first case fits, 10 + 502 in
  // the fourth does not. In the last case "Swapping=" and 502 bytes make 511, which fits as
  // written, but with " = " as the separator it would be 513. The order counts: the checks after
  // the loop look at what the last case left behind.
  const LimitCase cases[] = {
      {"a file within the limits",        "History = 2048\r\nUnknown = " + std::string(501, 'u'), 0,                0                                  },
      {"more lines than the store holds", manyUnknown,                                      2,    MaxKeptLines + 1},
      {"more bytes than the store holds",                       bigUnknown,                         200 - MaxKeptBytes / 510,
       MaxKeptBytes / 510 + 1                                                                                   },
      {"a line longer than the shell reads",
       "Unknown = 1\r\nUnknown = " + std::string(502,                                                                   'u') + "\r\n",    1,                 2                                   },
      {"a value longer than a line can write",
       "History = 2048\r\nSwapping=" + std::string(502,                                                                   's') + "\r\n",    0,                 0},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Also clears the kept lines, so that a case starts with an empty store and its limits are
    // reached where the sums say.
    FreshModel();
    ReadIniBuffer(c.file);
    EXPECT_EQ(LastLoadNotKept().count, c.count);
    EXPECT_EQ(LastLoadNotKept().firstLine, c.firstLine);
  }
  // A value that "Swapping = " would make too long is kept in its line as written.
  EXPECT_FALSE(ValueOf(Primary, NumberOf("Swapping")).stated());
  // Still the model of the last case in the table, as nothing resets it after the loop. A case
  // added behind that one would break these checks.
  ASSERT_EQ(keptLines.count(), 1);
  EXPECT_EQ(keptLines.TextOf(0), "Swapping=" + std::string(502, 's'));
}

// Key lines past the 120 rows a list holds are kept as written.
TEST_F(IniReader, KeepsKeyLinesPastOneHundredAndTwentyRowsAsWritten) {
  std::string file;
  // All the lines bind the same directive, which shows that duplicates take up rows of their own.
  // The number in the key text tells which line ended up where.
  for (int i = 1; i <= 125; ++i) {
    file += "Help = @" + std::to_string(i) + "\r\n";
  }
  ReadIniBuffer(file);
  const KeyAssignmentList& list = keyLists[Primary];
  ASSERT_EQ(list.count, MaxKeyAssignments);
  EXPECT_EQ(list.rows[120].keyText.view(), "@120");
  ASSERT_EQ(keptLines.count(), 5);
  EXPECT_EQ(keptLines.TextOf(4), "Help = @125");
}

TEST_F(IniReader, CopesWithHostileBytes) {
  std::string file = "History = 2048\r\n";
  file += std::string(10 * 1024 * 1024, 'h');  // one 10 MB line without "="
  // The s suffix makes these std::string values with their full length. As plain literals they
  // would be appended only up to the first NUL, and the bytes under test would be missing.
  file += "\r\nAlias\0 = 2000\r\nEnvironment = 4\0\x1b[2J96\r\n"s;
  file += "\0\0\xff\xfe=\xff\r\n"s;
  file += "DirHistory = 512\r\n";
  ReadIniBuffer(file);
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "2048");
  EXPECT_EQ(ValueOf(Primary, NumberOf("Alias")).view(), "1024");       // NUL in the name
  // The NUL ends the line, so the digits 96 behind it cannot join the 4 to make a number, and the
  // 4 by itself is not taken either. Alias above is cut off in the same way before it reaches its
  // value.
  EXPECT_EQ(ValueOf(Primary, NumberOf("Environment")).view(), "512");  // NUL in the number
  // The default is 256, so 512 shows that the reader found its way back to ordinary lines after
  // all the odd bytes.
  EXPECT_EQ(ValueOf(Primary, NumberOf("DirHistory")).view(), "512");
}

TEST_F(IniReader, CreatesAMissingFileEmpty) {
  const std::string path = scratch_ / "new.ini";
  // A missing file counts as success: an empty one is created and the model keeps its defaults.
  ASSERT_FALSE(ReadIniFile(path).has_value());
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "1024");
}

TEST_F(IniReader, MapsADosPathOntoTheDriveCaseBlind) {
  // The directory is in upper case on disk and in lower case in the path, so a plain lookup on a
  // case-sensitive file system would miss it.
  std::filesystem::create_directory(scratch_ / "4DOS");
  WriteBytes(scratch_ / "4DOS/4DOS.INI", "History = 2048\r\n");
  ASSERT_FALSE(ReadIniFile("c:\\4dos\\4dos.ini").has_value());
  EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "2048");
  // Existing parts of the path take the spelling found on disk, here "4DOS". The last part has no
  // match and stays as given, which is what lets a new file be created under the name that was
  // asked for.
  EXPECT_EQ(MapPath("C:\\4dos\\new.ini"), scratch_ / "4DOS/new.ini");  // as written when absent
  // Without a drive letter the path is passed through, and the backslash remains an ordinary
  // character of a file name.
  EXPECT_EQ(MapPath("/tmp/Some\\Name"), "/tmp/Some\\Name");            // a host path
}

TEST_F(IniReader, RefusesADirectoryOrFifoWithAClearFailure) {
  const std::string directory = scratch_ / "dir.ini";
  const std::string fifo = scratch_ / "fifo.ini";
  std::filesystem::create_directory(directory);
  // Opening a FIFO for reading normally waits until some writer appears, so a reader that opened
  // it in the plain way would hang here instead of failing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    int error;
  };
  for (const Case& c : {
           Case{directory, EISDIR},
           Case{fifo,      EINVAL}
  }) {
    SCOPED_TRACE(c.path);
    const std::optional<IoFailure> failure = ReadIniFile(c.path);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, c.error);
    // Both are turned down at the open step, before any content is read.
    EXPECT_EQ(failure->operation, "open");
    EXPECT_NE(failure->Report().find(c.path), std::string::npos);
  }
}

TEST_F(IniReader, ReportsAFailedOpenOrReadAndLeavesTheModelUntouched) {
  const std::string path = scratch_ / "4dos.ini";
  // One line each for a value, a key row and a ColorDir text, so that the three checks at the end
  // of the loop cover three separate places in the model.
  WriteBytes(path, "History = 2048\r\nBackspace = F2\r\nColorDir = exe:red\r\n");
  struct Case {
    FileOperation operation;
    int error;
    std::string_view name;
  };
  for (const Case& c : {
           Case{FileOperation::Open, EACCES, "open"},
           Case{FileOperation::Read, EIO,    "read"}
  }) {
    SCOPED_TRACE(c.name);
    FreshModel();
    ResetFileFaults();
    // Armed after the reset, which would otherwise clear it again, and after the file was written,
    // so that the fault meets the reader and not the test's own WriteBytes.
    ArmFileFault(c.operation, 1, c.error);
    const std::optional<IoFailure> failure = ReadIniFile(path);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, c.error);
    EXPECT_EQ(failure->operation, c.name);
    // The values are the defaults and the lists are empty: a failure in the middle of reading must
    // not leave a part of the file applied.
    EXPECT_EQ(ValueOf(Primary, NumberOf("History")).view(), "1024");
    EXPECT_EQ(keyLists[Primary].count, 0);
    EXPECT_TRUE(colorDirText[Primary].empty());
  }
}

TEST_F(IniReader, NamesTheDosPathAndItsHostPathInTheReport) {
  // The file does not exist in the scratch directory, so the reader tries to create it, and the
  // fault is set on that step.
  ArmFileFault(FileOperation::Create, 1, EACCES);
  const std::optional<IoFailure> failure = ReadIniFile("c:\\4dos.ini");
  ASSERT_TRUE(failure.has_value());
  // The DOS path is what the user typed, and the path in parentheses is where it led on the host.
  // The system's text for EACCES closes the message.
  EXPECT_EQ(failure->Report(),
            "zel: create c:\\4dos.ini (" + (scratch_ / "4dos.ini") + "): Permission denied");
}

// One call of the screen writer, with the text copied, since a view handed to the callback need
// not outlive the call.
struct ShownText {
  int column, row;
  std::string text;
  uint8_t attribute;
};
// Lives outside the test because the writer lambda captures nothing and can reach only names of
// static storage duration.
std::vector<ShownText> shown;

TEST_F(IniReader, ShowsLoadingAndTheCountOfGeneralLines) {
  shown.clear();
  SetIniScreenWriter([](int column, int row, std::string_view text, uint8_t attribute) {
    shown.push_back({column, row, std::string(text), attribute});
  });
  Load("number_values.ini");
  // Taken out before the first ASSERT, so that a failed check cannot leave the recording writer
  // installed for later tests.
  SetIniScreenWriter(nullptr);
  // Calling front or back on an empty vector is undefined, so the checks below depend on this one.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front().column, 17);
  EXPECT_EQ(shown.front().row, 50);
  EXPECT_EQ(shown.front().text, "                 Loading...                   ");
  EXPECT_EQ(shown.front().attribute, 46);
  EXPECT_EQ(shown.back().column, 53);
  // The last thing written is the count. It agrees with the fourteen directives that valueCases
  // lists for this fixture, so a general line added to the file has to be matched here.
  EXPECT_EQ(shown.back().text, "14");
  EXPECT_EQ(shown.back().attribute, 46);
}

}  // namespace
}  // namespace zel
