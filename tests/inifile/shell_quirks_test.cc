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
  // A secondary shell reads the global lines again, over the primary shell's [Primary] lines.
  {"CursorIns=50\r\n[Primary]\r\nCursorIns=100\r\n[Secondary]", Taken,       "CursorIns",     "50", Secondary},
  {"[4DOS]\r\nCursorIns=50\r\n[Primary]\r\nCursorIns=100\r\n[Secondary]", Taken, "CursorIns", "50", Secondary},
  {"[Primary]\r\nCursorIns=100\r\n[4DOS]\r\nCursorIns=50\r\n[Primary]\r\nCursorIns=70\r\n[Secondary]", Taken, "CursorIns", "70", Primary},
  {"[Primary]\r\nCursorIns=100\r\n[4DOS]\r\nCursorIns=50\r\n[Primary]\r\nCursorIns=70\r\n[Secondary]", Taken, "CursorIns", "50", Secondary},
  // ClearKeyMap, whatever its value, empties the key table where it stands.
  {"ClearKeyMap = Off",                 Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap = No",                  Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap =",                     Taken,                                "ClearKeyMap",   "On"},
  {"ClearKeyMap",                       Taken,                                "ClearKeyMap",   "On"},
};
// clang-format on

std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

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

// A key is the same key however it is written, within its group of functions (as the
// shell's table showed: F1 = @59 = f1, 1 = Ctrl-A, Tab = 9 = Ctrl-I but not Shift-Tab,
// 127 = Ctrl-Bksp): a later line binds it, and it takes one place in the table.
TEST(ShellQuirks, AKeyWrittenTwoWaysIsOneKey) {
  struct SameKeyQuirk {
    std::string_view lines;
    int rows;
  };
  const SameKeyQuirk cases[] = {
      {"Help = F1\r\nHelp = @59\r\nHelp = f1",              1},
      {"Help = 1\r\nHelp = Ctrl-A",                         1},
      {"AddFile = Tab\r\nNextFile = 9\r\nPopFile = Ctrl-I", 1},
      {"AddFile = Tab\r\nAddFile = Shift-Tab",              2},
      {"Backspace = 127\r\nDelWordLeft = Ctrl-Bksp",        1},
      {"Help = F1\r\nListFind = F1",                        2}, // another group: two keys
  };
  for (const SameKeyQuirk& c : cases) {
    SCOPED_TRACE(c.lines);
    FreshModel();
    ReadIniBuffer(std::string(c.lines) + "\r\n");
    EXPECT_EQ(keyLists[Primary].count, c.rows);
  }
}

// ColorDir colours as the directory listing showed them: the attribute of an EXE file's name.
TEST(ShellQuirks, EachColorDirGroupColoursTheListingAsTheShellDid) {
  struct ListingQuirk {
    std::string_view colours;  // after "EXE:"
    int attribute;             // what the listing showed
  };
  // clang-format off
  const ListingQuirk groups[] = {
    {"Bright-Red", 7},             {"Bright-White on Blue", 23}, {"Red-on-Blue", 4},
    {"on Blue", 23},               {"Bright on Blue", 23},       {"Blink on Blue", 23},
    {"Xyz on Red", 71},            {"Bright Red", 12},           {"bright red on bright blue", 156},
    {"Blink Red on Blue", 148},    {"Red on", 4},                {"R on B", 7},
    {"Gre", 2},                    {"BLINK RED", 132},           {"RED BLINK ON BLUE", 4},
    {"RED ON BLU ON GRE", 20},     {"REDON BLU", 20},            {"PINK ON BLU", 23},
    {"BRIGHT", 7},                 {"Bright Xyz on Red", 71},    {"Red on Bright Xyz", 4},
    {"BRIGHT BLINK RED ON BLUE", 156}, {"RED ON BLINK BLUE", 4},
    // Numbers after Bright or Blink add up as they stand, carrying into the background.
    {"Bright 3", 11},              {"Bright 12", 20},            {"Bri 12 on Blue", 36},
    {"Bright 12 on 1", 36},        {"Blink 12 on 1", 156},       {"3 on Bright 1", 147},
  };
  // clang-format on
  for (const ListingQuirk& g : groups) {
    SCOPED_TRACE(g.colours);
    FreshModel();
    ReadIniBuffer("ColorDir = EXE:" + std::string(g.colours) + ";TXT:Red\r\n");
    const ColorDirGroup& group = colorDirTables[Primary].groups[1];
    EXPECT_EQ(group.foreground | group.background << 4, g.attribute);
  }
}

// The string area: 1536 bytes for every text and path value and its NUL; a TreePath of 86
// characters hangs the shell (HelpPath of 85), one of 87 overflows it. As the shell said:
// exactly 1536 bytes fit, 1544 gave "String area overflow".
TEST(ShellQuirks, ASaveIsRefusedWhereTheShellsStringAreaOverflows) {
  struct AreaQuirk {
    std::string file;
    bool overflows;
    std::string_view name;  // the path named, or empty for the whole area
    size_t length;
  };
  const std::string three = "Printer = " + std::string(480, 'p') +
                            "\r\nFileCompletion = " + std::string(480, 'y') +
                            "\r\nHelpOptions = " + std::string(480, 'z') + "\r\n";
  const AreaQuirk cases[] = {
      {three + "AutoExecParms = " + std::string(92,        'a') + "\r\n",         false, "",         0   },
      {three + "AutoExecParms = " + std::string(100,       'a') + "\r\n",         true,  "",         1544},
      {"TreePath = " + std::string(85,                     't') + "\r\n",         false, "",         0   },
      {"TreePath = " + std::string(86,                     't') + "\r\n",         true,  "TreePath", 86  },
      {"HelpPath = " + std::string(84,                     'h') + "\r\n",         false, "",         0   },
      {"HelpPath = " + std::string(85,                     'h') + "\r\n",         true,  "HelpPath", 85  },
      {"LogName = a\r\nAutoExecParms = " + std::string(20, 'a') + "\r\n" + three, true,  "",
       81 + 21 + 3 * 481                                                                                 }, // LogName takes at least 80
  };
  for (const AreaQuirk& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 40));
    FreshModel();
    ReadIniBuffer(c.file);
    const std::optional<StringOverflow> overflow = FindStringOverflow();
    ASSERT_EQ(overflow.has_value(), c.overflows);
    if (overflow) {
      EXPECT_EQ(overflow->name, c.name);
      EXPECT_EQ(overflow->length, c.length);
    }
  }
}

// Include reads its file where it stands: with INC.INI stating CursorOver = 40 and
// CursorIns = 60, the shell held CursorOver 40 and CursorIns 30 for the first file, 60 and 20
// for the second, before and after a save that writes them so.
TEST(ShellQuirks, AnIncludeLineStaysWhereItActs) {
  struct IncludeQuirk {
    std::string_view file;
    std::string_view saved;
  };
  const IncludeQuirk cases[] = {
      {"CursorOver = 20\r\nInclude = C:\\INC.INI\r\nCursorIns = 30\r\n",
       "CursorOver = 20\nInclude = C:\\INC.INI\nCursorIns = 30\n"                                                   },
      {"Include = C:\\INC.INI\r\nCursorOver = 20\r\n",                    "Include = C:\\INC.INI\nCursorOver = 20\n"},
      {"CursorOver = 20\r\nInclude = C:\\INC.INI\r\nCursorOver = 10\r\n",
       "Include = C:\\INC.INI\nCursorOver = 10\n"                                                                   },
  };
  for (const IncludeQuirk& c : cases) {
    SCOPED_TRACE(c.file);
    FreshModel();
    ReadIniBuffer(c.file);
    // The lines without their comments.
    std::string saved;
    for (std::string line : SplitFileLines(IniFileBytes())) {
      saved += line.substr(0, line.find("  ")) + "\n";
    }
    EXPECT_EQ(saved, c.saved);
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
