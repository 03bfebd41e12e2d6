// How the real 4DOS 7.50 shell read each of these lines, as its own probe showed (refusal
// messages and the values it held afterwards, in both shells), and what the reader must make
// of the line so that a save leaves the shell holding what it held: a value the shell took
// becomes the model's value, in the form a save writes; a line it refused stays as written.
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"
#include "model/kept_lines.h"

namespace zel {
namespace {

constexpr std::string_view Taken = "taken";

struct Quirk {
  std::string_view file;       // the INI file, CR LF between lines
  std::string_view shell;      // what the shell said: Taken, or its refusal
  std::string_view directive;  // the directive the line sets; empty for none
  std::string_view value;      // the value zel holds (Taken); the line is kept otherwise
  int section = Primary;
};

// clang-format off
constexpr Quirk quirks[] = {
  // Names end at a blank, a tab or "=", and match by a unique prefix; a whole name wins.
  {"BatchE = N",                        Taken,                                "BatchEcho",     "No"},
  {"EditM = Ins",                       Taken,                                "EditMode",      "Insert"},
  {"NoClob = y",                        Taken,                                "NoClobber",     "Yes"},
  {"CursorI = 50",                      Taken,                                "CursorIns",     "50"},
  {"Del = Ctrl-D",                      Taken,                                "",              ""},
  {"En viron ment = 1000",              "Ambiguous item name",                "",              ""},
  {"Env\tFree=1000",                    "Ambiguous item name",                "",              ""},
  {"CO",                                "Ambiguous item name",                "",              ""},
  {"Param eterChar = $",                "Invalid numeric or character value", "ParameterChar", ""},
  {"Batch Echo = No",                   "Invalid choice value",               "BatchEcho",     ""},
  {"2NoClobber = Yes",                  "Invalid item name",                  "NoClobber",     ""},
  {"CDWinLeft = 5",                     "Invalid item name",                  "CDDWinLeft",    ""},
  {"CursorIns ;c",                      Taken,                                "",              ""},  // no value: skipped
  // Choice and yes/no words match by a unique prefix too.
  {"BatchEcho = N",                     Taken,                                "BatchEcho",     "No"},
  {"NoClobber = Ye",                    Taken,                                "NoClobber",     "Yes"},
  {"ANSI = A",                          Taken,                                "ANSI",          "Auto"},
  {"EditMode = InitI",                  Taken,                                "EditMode",      "InitInsert"},
  {"UMBLoad = Y",                       Taken,                                "UMBLoad",       "Yes"},
  {"DecimalChar = A",                   Taken,                                "DecimalChar",   "Auto"},
  {"EditMode = I",                      "Invalid choice value",               "EditMode",      ""},
  {"BatchEcho = yess",                  "Invalid choice value",               "BatchEcho",     ""},
  {"EditMode = Sideways",               "Invalid choice value",               "EditMode",      ""},
  {"UMBLoad = 9",                       "Invalid choice value",               "UMBLoad",       ""},
  // Numbers are read as far as their digits go; a sign only for a signed item.
  {"EvalMax = 5x",                      Taken,                                "EvalMax",       "5"},
  {"EvalMax = 5.",                      Taken,                                "EvalMax",       "5"},
  {"CursorIns = 50,",                   Taken,                                "CursorIns",     "50"},
  {"CursorIns = 1e1",                   Taken,                                "CursorIns",     "1"},
  {"CursorIns = 0x10",                  Taken,                                "CursorIns",     "0"},
  {"CursorIns = 5-0",                   Taken,                                "CursorIns",     "5"},
  {"CursorIns = 5 0",                   Taken,                                "CursorIns",     "5"},
  {"CursorIns = +50",                   Taken,                                "CursorIns",     "50"},
  {"CursorIns = -0",                    Taken,                                "CursorIns",     "0"},
  {"CursorIns = -1",                    Taken,                                "CursorIns",     "-1"},
  {"CursorIns = x5",                    "Invalid numeric or character value", "CursorIns",     ""},
  {"CursorIns = -2",                    "Invalid numeric or character value", "CursorIns",     ""},
  {"CursorIns = 65586",                 "Invalid numeric or character value", "CursorIns",     ""},
  {"EvalMax = +5",                      "Invalid numeric or character value", "EvalMax",       ""},
  {"EvalMax = -0",                      "Invalid numeric or character value", "EvalMax",       ""},
  {"FuzzyCD = 4",                       "Invalid numeric or character value", "FuzzyCd",       ""},
  {"Debug = 70000",                     "Invalid numeric or character value", "Debug",         ""},
  // Colour words by a unique prefix; numbers to 255 make the attribute; Border is no pair.
  {"StdColors = R on Blue",             Taken,                                "StdColors",     "4 On 1"},
  {"StdColors = Red on B",              Taken,                                "StdColors",     "4 On 8"},
  {"StdColors = Br Red on Blue",        Taken,                                "StdColors",     "12 On 1"},
  {"StdColors = Blink Red on Blue",     Taken,                                "StdColors",     "4 On 9"},
  {"StdColors = Red on Bright Blue",    Taken,                                "StdColors",     "4 On 9"},
  {"StdColors = Bright-Red on Blue",    Taken,                                "StdColors",     "12 On 1"},
  {"StdColors = Red o Blue",            Taken,                                "StdColors",     "4 On 1"},
  {"StdColors = Red on Blue;x",         Taken,                                "StdColors",     "4 On 1"},
  {"StdColors = 100",                   Taken,                                "StdColors",     "4 On 6"},
  {"StdColors = 12 on 20",              Taken,                                "StdColors",     "12 On 4"},
  {"StdColors = 12On1",                 Taken,                                "StdColors",     "12"},
  {"StdColors = Bright",                Taken,                                "StdColors",     "8"},
  {"StdColors = Red on Blue Border Green", Taken,                             "StdColors",     ""},  // kept
  {"StdColors = Bl on Blue",            "Invalid color",                      "StdColors",     ""},
  {"StdColors = B Red on Blue",         "Invalid color",                      "StdColors",     ""},
  {"StdColors = White on Blue Border Bright Red", "Invalid color",            "StdColors",     ""},
  {"StdColors = White on Blink Blue",   "Invalid color",                      "StdColors",     ""},
  {"StdColors = Red Blink on Blue",     "Invalid color",                      "StdColors",     ""},
  {"StdColors = Red on Bright Bright Blue", "Invalid color",                  "StdColors",     ""},
  {"StdColors = a b c d e Red",         "Invalid color",                      "StdColors",     ""},
  {"StdColors = Redish on Blue",        "Invalid color",                      "StdColors",     ""},
  {"StdColors = Grey",                  "Invalid color",                      "StdColors",     ""},
  {"StdColors = Red on Blue junk",      "Invalid color",                      "StdColors",     ""},
  {"StdColors = 300",                   "Invalid color",                      "StdColors",     ""},
  // A character keeps its case: one character, a code, or the name of a key that types one.
  {"ParameterChar = q",                 Taken,                                "ParameterChar", "q"},
  {"ParameterChar = 36",                Taken,                                "ParameterChar", "36"},
  {"ParameterChar = 5",                 Taken,                                "ParameterChar", "5"},
  {"ParameterChar = 3x",                Taken,                                "ParameterChar", "3x"},
  {"ParameterChar = Es",                Taken,                                "ParameterChar", "Es"},
  {"EscapeChar = ctrl-y",               Taken,                                "EscapeChar",    "ctrl-y"},
  {"ParameterChar = $\r\nParameterChar = ab", "Invalid numeric or character value", "ParameterChar", "$"},
  {"ParameterChar = 256",               "Invalid numeric or character value", "ParameterChar", ""},
  {"ParameterChar = Alt-A",             "Invalid numeric or character value", "ParameterChar", ""},
  // Ctrl-Z ends the file only as the first byte of a line.
  {"CursorIns = 50\x1a" "CursorOver = 25", Taken,                             "CursorOver",    "25"},
  {"CursorIns = 50\r\n\x1a" "CursorOver = 25", Taken,                         "CursorOver",    ""},
  {"CursorIns = 50\r\n  \x1a" "CursorOver = 25", Taken,                       "CursorOver",    "25"},
  // [4DOS] after [Secondary] is read by both shells; [Primary] by the primary only.
  {"[Secondary]\r\nCursorOver=20\r\n[4DOS]\r\nCursorOver=30", Taken,          "CursorOver",    "30", Secondary},
  {"[Secondary]\r\nCursorOver=20\r\n[4DOS]\r\nCursorOver=30", Taken,          "CursorOver",    "30", Primary},
  {"[Secondary]\r\nCursorOver=20\r\n[Primary]\r\nCursorOver=30", Taken,       "CursorOver",    "20", Secondary},
  // ClearKeyMap, whatever its value, empties the key table where it stands.
  {"ClearKeyMap = Off",                 Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap = No",                  Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap =",                     Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap",                       Taken,                                "ClearKeyMap",   "On"},
};
// clang-format on

bool KeptAsWritten(std::string_view line) {
  for (int i = 0; i < keptLines.count(); ++i) {
    if (keptLines.TextOf(i) == line) {
      return true;
    }
  }
  return false;
}

TEST(ShellQuirks, EachLineIsReadAsTheShellReadIt) {
  for (const Quirk& q : quirks) {
    SCOPED_TRACE(q.file);
    FreshModel();
    const std::string file = std::string(q.file) + "\r\n";
    ReadIniBuffer(file);
    const std::string_view last = q.file.substr(q.file.rfind('\n') + 1);
    if (q.shell != Taken) {
      EXPECT_TRUE(KeptAsWritten(last)) << "refused by the shell: " << q.shell;
    }
    if (q.directive.empty()) {
      continue;
    }
    const ValueText& value = ValueOf(q.section, NumberOf(q.directive));
    if (q.value.empty()) {
      EXPECT_FALSE(value.stated()) << value.view();
    } else {
      EXPECT_TRUE(value.stated());
      EXPECT_EQ(value.view(), q.value);
    }
    // The saved file reads back as the same model.
    const std::string saved = IniFileBytes();
    FreshModel();
    ReadIniBuffer(saved);
    EXPECT_EQ(IniFileBytes(), saved);
  }
}

// Keys: the shell takes names by a unique prefix of each word, codes as far as their digits go
// and any other single character; what it refuses stays as written.
TEST(ShellQuirks, EachKeyIsReadAsTheShellReadIt) {
  struct KeyQuirk {
    std::string_view line;
    std::string_view shell;
    std::string_view key;  // the key row zel holds; empty: the line is kept
  };
  // clang-format off
  const KeyQuirk keys[] = {
    {"Help = Ent",                        Taken,                      "Ent"},
    {"Help = Es",                         Taken,                      "Es"},
    {"Help = PgU",                        Taken,                      "PgU"},
    {"Help = Sh-F1",                      Taken,                      "Sh-F1"},
    {"Help = f3",                         Taken,                      "f3"},
    {"Help = F3 extra words",             Taken,                      "F3"},
    {"Help = F3;c",                       Taken,                      "F3"},
    {"Help = ,",                          Taken,                      ","},
    {"Help = -",                          Taken,                      "-"},
    {"Help = -1",                         Taken,                      "-1"},
    {"Help = 1a",                         Taken,                      "1a"},
    {"Help = ctrl-bksp",                  Taken,                      "ctrl-bksp"},
    {"Help = @0",                         "Invalid key substitution", ""},
    {"Help = @256",                       "Invalid key substitution", ""},
    {"Help = @",                          "Invalid key substitution", ""},
    {"Help = 0",                          "Invalid key substitution", ""},
    {"Help = 256",                        "Invalid key substitution", ""},
    {"Help = Alt F10",                    "Invalid key substitution", ""},
    {"Help = Alt-255",                    "Invalid key substitution", ""},
    {"Help = Ctrl-",                      "Invalid key substitution", ""},
    {"Help = Xyz",                        "Invalid key substitution", ""},
    {"ListFind = Shift-F12345678901234",  "Invalid key substitution", ""},
  };
  // clang-format on
  for (const KeyQuirk& k : keys) {
    SCOPED_TRACE(k.line);
    FreshModel();
    ReadIniBuffer(std::string(k.line) + "\r\n");
    const KeyAssignmentList& list = keyLists[Primary];
    if (k.key.empty()) {
      EXPECT_EQ(list.count, 0);
      EXPECT_TRUE(KeptAsWritten(k.line)) << k.shell;
    } else {
      ASSERT_EQ(list.count, 1);
      EXPECT_EQ(list.rows[1].keyText.view(), k.key);
    }
  }
}

// The shell stops reading a file at a line longer than 511 characters, and reads a file of
// one line without a line end as nothing ("Line too long", line 0); a last line without a
// line end after others it reads.
TEST(ShellQuirks, TheLoadSaysWhereTheShellStopsReading) {
  FreshModel();
  ReadIniBuffer("History = 2048\r\nColorDir = " + std::string(501, 'x') + "\r\nAlias = 2000\r\n");
  EXPECT_EQ(LastLoadShellStop(), 2);
  EXPECT_EQ(ValueOf(Primary, NumberOf("Alias")).view(), "2000");  // zel reads on
  FreshModel();
  ReadIniBuffer("CursorIns = 50");
  EXPECT_EQ(LastLoadShellStop(), 1);
  EXPECT_EQ(ValueOf(Primary, NumberOf("CursorIns")).view(), "50");
  for (std::string_view file : {"CursorIns = 50\r\nCursorOver = 25", "CursorIns = 50\x1a",
                                "CursorIns = 50\r", "\r\nCursorIns = 50"}) {
    FreshModel();
    ReadIniBuffer(file);
    EXPECT_EQ(LastLoadShellStop(), 0) << file;
  }
}

}  // namespace
}  // namespace zel
