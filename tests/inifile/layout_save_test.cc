// Saves that keep the file's layout: an annotated file edited in each way a user edits it,
// saved and compared byte for byte with golden files; the refusals and the backup of every
// save; and random files under random edits, whose saved bytes read back as the model and keep
// every line no edit touched.
#include "inifile/layout_save.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "inifile/ini_test_support.h"
#include "model/shell_items.h"

namespace zel {
namespace {

std::string LayoutFixture(std::string_view name) {
  return ReadBytes(FixturePath("layout/" + std::string(name)));
}

DirectiveNumber N(std::string_view name) { return NumberOf(name); }

// How the shell reads the directive's value: a path up to its first blank, a string to the
// end of the line.
bool IsPathItem(DirectiveNumber n) {
  return MatchShellItem(DirectiveName(n)).item->type == ParseType::Path;
}
bool IsStringItem(DirectiveNumber n) {
  return MatchShellItem(DirectiveName(n)).item->type == ParseType::String;
}

void Set(int section, std::string_view directive, std::string_view value) {
  ValueOf(section, N(directive)) = value;
}

// The row of the section's key list that binds the directive, 1-based; 0 for none.
int RowOf(int section, std::string_view directive) {
  const KeyAssignmentList& list = keyLists[section];
  for (int row = 1; row <= list.count; ++row) {
    if (list.rows[row].directive == N(directive)) {
      return row;
    }
  }
  return 0;
}

// What a save writes of the model, one line per value, key row and text, in an order of its
// own; a path's trailing blanks, which the shell does not read, left out; ClearKeyMap only as
// On, the one value the shell has for it.
std::string WrittenModel() {
  std::string out;
  for (int section : {Primary, Secondary}) {
    const std::string prefix = section == Primary ? "1 " : "2 ";
    for (DirectiveNumber n = 1; n <= 119; ++n) {
      const ValueText& value = ValueOf(section, n);
      if (DirectiveName(n).empty() || value.empty() ||
          (!value.stated() && value == catalogue.defaultText[n].view()) ||
          (DirectiveName(n) == "ClearKeyMap" && !(value == "On"))) {
        continue;
      }
      std::string text = value.str();
      if (IsPathItem(n)) {
        text.erase(text.find_last_not_of(" \t") + 1);
      }
      out += prefix + std::string(DirectiveName(n)) + " = " + text + "\n";
    }
    const KeyAssignmentList& list = keyLists[section];
    for (int row = 1; row <= list.count; ++row) {
      if (list.rows[row].directive != EmptyKeySlot) {
        out += prefix + std::string(DirectiveName(list.rows[row].directive)) + " : " +
               list.rows[row].keyText.str() + "\n";
      }
    }
    BuildColorDir(section);
    out += prefix + "ColorDir = " + colorDirText[section].str() + "\n";
    out += prefix + "FileCompletion = " + fileCompletionText[section].str() + "\n";
  }
  return out;
}

// The model the bytes give when they are read into a fresh one, as WrittenModel.
std::string ModelReadFrom(std::string_view bytes) {
  FreshModel();
  ReadIniBuffer(bytes);
  return WrittenModel();
}

class LayoutSave : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshModel();
    ResetIniFile();
    SetKeepLayout(true);
  }
  void TearDown() override { ResetIniFile(); }

  void Load(std::string_view bytes) {
    WriteBytes(path_, bytes);
    FreshModel();
    const std::optional<IoFailure> failure = ReadIniFile(path_);
    ASSERT_FALSE(failure.has_value()) << failure->Report();
  }
  void Save() {
    const std::optional<IoFailure> failure = WriteIniFile(path_);
    ASSERT_FALSE(failure.has_value()) << failure->Report();
  }

  ScratchDirectory scratch_;
  std::string path_ = scratch_ / "4dos.ini";
};

void EditNothing() {}

// A value of every kind that has a line: rewritten where it stands, comment and all; the
// later of two lines; a value read to the end of its line, comment included; a Secondary
// value whose only line has "2" before its name, which no shell reads, gets a line of its own
// under [Secondary].
void ChangeValues() {
  Set(Primary, "History", "2048");
  Set(Primary, "BatchEcho", "Yes");
  Set(Primary, "Environment", "1024");
  Set(Primary, "LogName", "D:\\LOGS\\4DOS.LOG");
  Set(Primary, "Printer", "LPT2");
  Set(Primary, "StdColors", "14 On 1");
  Set(Secondary, "History", "2048");
  Set(Secondary, "Alias", "8192");
}

// Del, Esc and Alt-Z: the value's lines go, both of a directive set twice.
void ResetValues() {
  for (std::string_view name : {"History", "Environment", "Printer"}) {
    ResetValue(Primary, N(name));
  }
  ResetSectionValues(Secondary);
}

// Lines of their own at the end of their section, in the regenerated layout; ClearKeyMap,
// which empties the key table where the shell reads it, before the section's first key.
void StateNewValues() {
  Set(Primary, "CommandSep", "~");
  Set(Primary, "ClearKeyMap", "On");
  Set(Secondary, "BatchEcho", "No");
  colorDirText[Secondary] = "BAT:GREEN";
  ParseColorDir(Secondary);
}

void StateSecondaryValue() { Set(Secondary, "History", "4096"); }

// A row added at the end of its section, a row deleted, a row re-keyed in place.
void EditKeys() {
  AppendAssignment(keyLists[Primary], N("ListFind"), "F");
  DeleteAssignment(keyLists[Primary], RowOf(Primary, "Left"));
  keyLists[Primary].rows[RowOf(Primary, "Right")].keyText = "Ctrl-F";
  AppendAssignment(keyLists[Secondary], N("Help"), "F3");
}

void ChangeColorDir() { colorDirTables[Primary].groups[1].foreground = 14; }

struct GoldenCase {
  std::string_view fixture;
  void (*edit)();
  std::string_view golden;
};

// clang-format off
constexpr GoldenCase goldenCases[] = {
  {"annotated.ini",     EditNothing,         "annotated.ini"},
  {"annotated.ini",     ChangeValues,        "changed.ini"},
  {"annotated.ini",     ResetValues,         "reset.ini"},
  {"annotated.ini",     StateNewValues,      "new_values.ini"},
  {"primary_only.ini",  StateSecondaryValue, "primary_only_secondary.ini"},
  {"annotated.ini",     EditKeys,            "keys.ini"},
  {"annotated.ini",     ChangeColorDir,      "colordir.ini"},
};
// clang-format on

// Each edit saved: the golden file byte for byte, read back as the model; a second save
// without an edit writes the same bytes, and the backup keeps the file as it was loaded.
TEST_F(LayoutSave, WritesTheGoldenFileOfEachEdit) {
  for (const GoldenCase& c : goldenCases) {
    SCOPED_TRACE(c.golden);
    const std::string original = LayoutFixture(c.fixture);
    Load(original);
    c.edit();
    modified = true;
    const std::string model = WrittenModel();
    Save();
    const std::string golden = LayoutFixture(c.golden);
    EXPECT_TRUE(SameBytes(ReadBytes(path_), golden));
    EXPECT_FALSE(modified);
    Save();
    EXPECT_TRUE(SameBytes(ReadBytes(path_), golden));
    EXPECT_EQ(ReadBytes(scratch_.backup()), original);
    EXPECT_EQ(ModelReadFrom(golden), model);
    std::filesystem::remove(scratch_.backup());
    StartBackupRun();
  }
}

// A second save starts from the file the first one wrote: its new line is a line of the file
// then, rewritten in place.
TEST_F(LayoutSave, StartsEachSaveFromTheFileTheLastOneWrote) {
  Load("; mine\r\nHistory = 640 ; short\r\n");
  Set(Primary, "Alias", "2000");
  Save();
  Set(Primary, "History", "2048");
  Set(Primary, "Alias", "4000");
  Save();
  EXPECT_EQ(ReadBytes(path_), "; mine\r\nHistory = 2048 ; short\r\nAlias = 4000" +
                                  std::string(33, ' ') + "; Size of alias list\r\n");
  EXPECT_EQ(ReadBytes(scratch_.backup()), "; mine\r\nHistory = 640 ; short\r\n");
}

// Values set and taken back again, the key list and the ColorDir table as they were: the file
// comes back byte for byte.
TEST_F(LayoutSave, WritesTheFileAsItWasWhenEditsAreTakenBack) {
  const std::string original = LayoutFixture("annotated.ini");
  Load(original);
  const std::string history = ValueOf(Primary, N("History")).str();
  Set(Primary, "History", "4096");
  Set(Primary, "History", history);
  AppendAssignment(keyLists[Primary], N("ListFind"), "F");
  DeleteAssignment(keyLists[Primary], keyLists[Primary].count);
  colorDirTables[Primary].groups[1].foreground = 3;
  ParseColorDir(Primary);
  EXPECT_TRUE(SameBytes(IniFileBytes(), original));
}

TEST_F(LayoutSave, AddsALineEndBeforeLinesAddedAfterALastLineWithoutOne) {
  struct Case {
    std::string file;
    std::string expected;
  };
  const Case cases[] = {
      {"History = 2048",       "History = 2048\r\n[Secondary]\r\nAlias = 2000" + std::string(33, ' ') +
                             "; Size of alias list\r\n"},
      {"; LF\nHistory = 2048", "; LF\nHistory = 2048\n[Secondary]\nAlias = 2000" +
                                   std::string(33,                 ' ') + "; Size of alias list\n"                       },
      {"",                     "[Secondary]\r\nAlias = 2000" + std::string(33,                   ' ') + "; Size of alias list\r\n"                     },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    Set(Secondary, "Alias", "2000");
    EXPECT_EQ(IniFileBytes(), c.expected);
  }
}

// A line the edit makes too long for the shell loses what followed the value; one that is too
// long even so, or was already, refuses the save as the regenerated one does.
TEST_F(LayoutSave, KeepsEveryLineWithinWhatTheShellReads) {
  const std::string comment(400, 'c');
  Load("Printer = LPT1\r\nHistLogName = a ;" + comment + "\r\n");
  const std::string path(480, 'p');
  Set(Primary, "HistLogName", path);
  EXPECT_EQ(IniFileBytes(), "Printer = LPT1\r\nHistLogName = " + path + "\r\n");
  EXPECT_FALSE(FindLongLine().has_value());

  Load("ColorDir = EXE:2\r\n; " + std::string(600, 'x') + "\r\n");
  const std::optional<LongLine> line = FindLongLine();
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->name, ";");
  EXPECT_EQ(line->length, 602u);
  modified = true;
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->message, "a line longer than 4DOS reads");
  EXPECT_TRUE(modified);
}

TEST_F(LayoutSave, RefusesMoreKeyLinesThanTheShellTakes) {
  Load("Up = Alt-U\r\n");
  for (int row = 2; row <= 70; ++row) {  // more distinct keys than the shell's table holds
    AppendAssignment(keyLists[Primary], N("ListFind"), "@" + std::to_string(150 + row));
  }
  const std::optional<IoFailure> failure = WriteIniFile(path_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->message, "more key lines than 4DOS takes");
  EXPECT_EQ(ReadBytes(path_), "Up = Alt-U\r\n");
}

// Lines the shell reads in a form of their own: a name without "=" keeps that form, a name
// keeps its letter case, a shortened name (the shell takes a unique beginning) gives way to the
// whole; ClearKeyMap is written only as On, since the shell empties the key table at any
// ClearKeyMap line.
TEST_F(LayoutSave, RewritesLinesOfTheirOwnFormWhereTheyStand) {
  struct Case {
    std::string file;
    std::string_view directive;
    std::string_view value;
    std::string expected;
  };
  const Case cases[] = {
      {"History 640 ; blank, no '='\n", "History",     "2048", "History 2048 ; blank, no '='\n"},
      {"history=640\n",                 "History",     "2048", "history=2048\n"                },
      {"BatchE = No ; short\n",         "BatchEcho",   "Yes",  "BatchEcho = Yes ; short\n"     },
      {"ClearKeyMap\r\nUp = Alt-U\r\n", "ClearKeyMap", "Off",  "Up = Alt-U\r\n"                },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    Set(Primary, c.directive, c.value);
    EXPECT_EQ(IniFileBytes(), c.expected);
  }
}

// Undo can bring back a key row in the middle of the list: its line goes after the line of
// the row before it, so that the file keeps the list's order.
TEST_F(LayoutSave, PutsARowBackInTheMiddleOfTheListBetweenItsNeighbours) {
  Load("Left = Ctrl-S\r\n; between\r\nUp = Alt-U\r\n");
  KeyAssignmentList& list = keyLists[Primary];
  list.rows[3] = list.rows[2];
  list.rows[2] = KeyAssignment{N("Right"), std::string_view("Ctrl-D")};
  list.count = 3;
  EXPECT_EQ(IniFileBytes(), "Left = Ctrl-S\r\nRight = Ctrl-D" + std::string(31, ' ') +
                                "; * Moves the cursor or scrolls the display right\r\n"
                                "; between\r\nUp = Alt-U\r\n");
}

// A line of [4DOS] after [Secondary] is read by both shells: a change of its directive in one
// section takes it out, and each section gets its value in a line of its own.
TEST_F(LayoutSave, SplitsALineBothShellsReadWhenOneSectionChanges) {
  Load("History = 640\r\n[Secondary]\r\nAlias = 2000\r\n[4DOS]\r\nHistory = 1024\r\n");
  ASSERT_EQ(ValueOf(Secondary, N("History")), "1024");
  Set(Primary, "History", "2048");
  const std::string model = WrittenModel();
  const std::string saved = IniFileBytes();
  EXPECT_EQ(saved, "History = 2048\r\n[Secondary]\r\nAlias = 2000\r\nHistory = 1024" +
                       std::string(31, ' ') + "; Size of history list\r\n[4DOS]\r\n");
  EXPECT_EQ(ModelReadFrom(saved), model);
}

// Key lines that bind nothing, a key bound again by a later line or one before a later
// ClearKeyMap, go when the key list or ClearKeyMap changes, so that the change wakes none.
TEST_F(LayoutSave, DropsKeyLinesThatBindNothingWhenTheKeysChange) {
  struct Case {
    std::string file;
    void (*edit)();
    std::string expected;
  };
  const Case cases[] = {
      {"Up = F3\r\nDown = F3\r\n", [] { AppendAssignment(keyLists[Primary], N("Left"), "Ctrl-S"); },
       "Down = F3\r\nLeft = Ctrl-S" + std::string(32,                                                                       ' ') +
           "; * Moves the cursor or scrolls the display left\r\n"},
      {"Up = F3\r\nClearKeyMap\r\nDown = F4\r\n",                          [] { ResetValue(Primary, N("ClearKeyMap")); },
       "Down = F4\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    c.edit();
    const std::string model = WrittenModel();
    const std::string saved = IniFileBytes();
    EXPECT_EQ(saved, c.expected);
    EXPECT_EQ(ModelReadFrom(saved), model);
  }
}

std::filesystem::path Corpus() {
  const char* corpus = std::getenv("ZEL_INI_CORPUS");
  return corpus != nullptr ? corpus
                           : std::filesystem::path(ZEL_TEST_DATA) / "../../shared/corpus/ini";
}

// The lines without their line ends, which the golden files check.
std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string_view line = bytes.substr(start, end - start);
    lines.emplace_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    start = end + 1;
  }
  return lines;
}

// How many lines of one text are not lines of the other, in order: the lines a diff shows.
size_t LinesChanged(std::string_view before, std::string_view after) {
  const std::vector<std::string> a = LinesOf(before);
  const std::vector<std::string> b = LinesOf(after);
  std::vector<std::vector<size_t>> common(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      common[i][j] =
          a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  return a.size() + b.size() - 2 * common[0][0];
}

// Real files, when a collection is at hand: saved as they are, byte for byte; one value
// changed or stated changes one line (a diff of two lines) or adds one.
TEST_F(LayoutSave, ChangesOnlyTheLineOfTheEditInRealFiles) {
  if (!std::filesystem::is_directory(Corpus())) {
    GTEST_SKIP() << "no collection of INI files at " << Corpus();
  }
  for (const auto& entry : std::filesystem::directory_iterator(Corpus())) {
    if (entry.path().extension() != ".ini") {
      continue;
    }
    SCOPED_TRACE(entry.path().filename().string());
    const std::string original = ReadBytes(entry.path());
    Load(original);
    EXPECT_TRUE(SameBytes(IniFileBytes(), original));
    const bool stated = ValueOf(Primary, N("History")).stated();
    Set(Primary, "History", ValueOf(Primary, N("History")) == "4096" ? "2048" : "4096");
    const std::string model = WrittenModel();
    const std::string saved = IniFileBytes();
    EXPECT_EQ(LinesChanged(original, saved), stated ? 2u : 1u) << saved;
    EXPECT_EQ(ModelReadFrom(saved), model);
  }
}

// ---- Random files under random edits ----

// One line of a random file: its bytes, and the directive it names, if any (upper-cased).
struct RandomLine {
  std::string text;
  std::string end;
  std::string names;
  bool key = false;
};

class RandomFiles {
 public:
  explicit RandomFiles(uint32_t seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <typename T>
  const T& Pick(std::span<const T> items) {
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }

  std::vector<RandomLine> File() {
    std::vector<RandomLine> lines;
    const int count = Below(30);
    for (int i = 0; i < count; ++i) {
      lines.push_back(Line());
      // A carriage return before an empty line that starts with a line feed would make one
      // line end of the two.
      if (i > 0 && lines[i].text.empty() && lines[i - 1].end == "\r") {
        lines[i - 1].end = "\r\n";
      }
    }
    return lines;
  }

  // A value the kind of the directive takes.
  std::string ValueFor(DirectiveNumber n) {
    switch (catalogue.kind[n]) {
      case ValueKind::Number:
      case ValueKind::CursorShape:
        return std::to_string(catalogue.minValue[n] +
                              Below(catalogue.maxValue[n] - catalogue.minValue[n] + 1));
      case ValueKind::YesNo:
        return Below(2) ? "Yes" : "No";
      case ValueKind::OnOff:
        return Below(2) ? "On" : "Off";
      case ValueKind::Color:
        return std::to_string(Below(16)) + (Below(2) ? " On " + std::to_string(1 + Below(7)) : "");
      case ValueKind::Character:
        return std::string(1, "~^%!"[Below(4)]);
      case ValueKind::Text:
        return IsStringItem(n) && Below(2) ? "LPT" + std::to_string(Below(4)) + " ; rest"
                                           : "C:\\DIR" + std::to_string(Below(100));
      default:
        return std::string(catalogue.defaultText[n].view());
    }
  }

  DirectiveNumber General() { return Pick<DirectiveNumber>(generals_); }
  DirectiveNumber Key() { return Pick<DirectiveNumber>(keys_); }
  std::string KeyName() { return std::string(Pick<std::string_view>(keyNames_)); }

 private:
  RandomLine Line() {
    static constexpr std::string_view ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    RandomLine line;
    line.end = std::string(Pick<std::string_view>(ends));
    switch (Below(12)) {
      case 0:
        line.text = Pick<std::string_view>(others_);
        if (line.text.starts_with("History") || line.text.starts_with("ClearKeyMap")) {
          line.names = Upper(line.text.substr(0, line.text.find(' ')));
        }
        break;
      case 1:
        line.text = Pick<std::string_view>(headers_);
        break;
      case 2: {
        const DirectiveNumber n = Key();
        line.names = Upper(DirectiveName(n));
        line.key = true;
        line.text =
            (Below(8) == 0 ? "2" : "") + Spelt(DirectiveName(n)) + Equals() + KeyName() + Comment();
        break;
      }
      case 3:
        line.names = "COLORDIR";
        line.text = "ColorDir" + Equals() + std::string(Pick<std::string_view>(colorDirs_));
        break;
      default: {
        const DirectiveNumber n = General();
        line.names = Upper(DirectiveName(n));
        const bool secondary = Below(8) == 0;
        line.text = (secondary ? "2" : "") + Spelt(DirectiveName(n)) + Equals() + ValueFor(n);
        if (!IsStringItem(n)) {
          line.text += Comment();
        }
        break;
      }
    }
    return line;
  }

  static std::string Upper(std::string_view text) {
    std::string upper;
    for (char c : text) {
      upper += UpperAscii(c);
    }
    return upper;
  }
  std::string Spelt(std::string_view name) {
    std::string spelt(Below(4) == 0 ? "  " : "");
    for (char c : name) {
      spelt += Below(6) == 0 ? LowerAscii(c) : c;
    }
    return spelt;
  }
  std::string Equals() {
    static constexpr std::string_view forms[] = {" = ", "=", "   =  ", " ", "\t= "};
    return std::string(Pick<std::string_view>(forms));
  }
  std::string Comment() {
    static constexpr std::string_view comments[] = {"", "", "   ; a comment", ";x", "\t; tab"};
    return std::string(Pick<std::string_view>(comments));
  }

  std::mt19937 random_;
  static constexpr DirectiveNumber generals_[] = {2, 6, 10, 18, 34, 37, 55, 61, 68, 81, 101};
  static constexpr DirectiveNumber keys_[] = {121, 133, 135, 146, 172};
  static constexpr std::string_view keyNames_[] = {"Ctrl-A", "F3", "Alt-U", "Ctrl-F", "Esc"};
  static constexpr std::string_view others_[] = {
      "", "; comment", "   ", "Unknown = 5 ; kept", ";History = 4096", "History =", "ClearKeyMap"};
  static constexpr std::string_view headers_[] = {"[Secondary]", "[Primary]", "[4NT]",
                                                  "[Secondary]  ; shells", "[4DOS]"};
  static constexpr std::string_view colorDirs_[] = {"EXE:RED", "bat com:bright green;dirs:14", ""};
};

// Whether a row of the list binds the key in the directive's group: the shell binds a key of a
// group once, the later line winning, so a second row would not read back.
bool Bound(const KeyAssignmentList& list, DirectiveNumber n, std::string_view key) {
  for (int row = 1; row <= list.count; ++row) {
    if (KeyGroupOf(list.rows[row].directive) == KeyGroupOf(n) &&
        EqualCaseBlind(list.rows[row].keyText.view(), key)) {
      return true;
    }
  }
  return false;
}

// A random edit of the model, named by what it changed.
std::string RandomEdit(RandomFiles& random) {
  const int section = random.Below(2) ? Primary : Secondary;
  switch (random.Below(7)) {
    case 0:
    case 1: {
      const DirectiveNumber n = random.General();
      ValueOf(section, n) = random.ValueFor(n);
      return std::string(DirectiveName(n));
    }
    case 2: {
      const DirectiveNumber n = random.General();
      ResetValue(section, n);
      return std::string(DirectiveName(n));
    }
    case 3: {
      const DirectiveNumber n = random.Key();
      const std::string key = random.KeyName();
      if (Bound(keyLists[section], n, key)) {
        return {};
      }
      AppendAssignment(keyLists[section], n, key);
      return "KEYS";
    }
    case 4: {
      KeyAssignmentList& list = keyLists[section];
      if (list.count == 0) {
        return {};
      }
      const int row = 1 + random.Below(list.count);
      const std::string key = random.KeyName();
      if (random.Below(2)) {
        DeleteAssignment(list, row);
      } else if (!Bound(list, list.rows[row].directive, key)) {
        list.rows[row].keyText = key;
      }
      return "KEYS";
    }
    case 5:
      colorDirText[section] = random.Below(3) ? "EXE:RED;DIRS:BRIGHT WHITE" : "";
      ParseColorDir(section);
      return "ColorDir";
    default:
      ResetSectionValues(section);
      return "*";
  }
}

std::string Joined(const std::vector<RandomLine>& lines) {
  std::string bytes;
  for (const RandomLine& line : lines) {
    bytes += line.text + line.end;
  }
  return bytes;
}

// Whether every line whose directive the edits left alone comes back in order, byte for byte
// (the last line of the file may gain a line end). An edit of a key list or of ClearKeyMap
// ("KEYS") may take out key lines that bind nothing, or write a section's key lines and
// ClearKeyMap lines anew.
::testing::AssertionResult KeepsUntouchedLines(const std::vector<RandomLine>& lines,
                                               const std::set<std::string>& touched,
                                               std::string_view saved) {
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const RandomLine& line = lines[i];
    if (touched.contains("*") ? !line.names.empty() : touched.contains(line.names)) {
      continue;
    }
    if ((line.key || line.names == "CLEARKEYMAP") &&
        (touched.contains("KEYS") || touched.contains("CLEARKEYMAP"))) {
      continue;
    }
    std::string wanted = line.text + line.end;
    if (i + 1 == lines.size()) {
      wanted = line.text;
    }
    const size_t found = saved.find(wanted, at);
    if (found == std::string_view::npos) {
      return ::testing::AssertionFailure() << "line " << i + 1 << " lost: " << line.text;
    }
    at = found + wanted.size();
  }
  return ::testing::AssertionSuccess();
}

TEST_F(LayoutSave, RandomFilesUnderRandomEditsReadBackAsTheModel) {
  RandomFiles random(20261225);
  for (int round = 0; round < 2000; ++round) {
    const std::vector<RandomLine> lines = random.File();
    const std::string original = Joined(lines);
    SCOPED_TRACE(::testing::Message() << "round " << round << ":\n" << original);
    FreshModel();
    ReadIniBuffer(original);
    ASSERT_TRUE(SameBytes(IniFileBytes(), original));
    std::set<std::string> touched;
    for (int edits = random.Below(4); edits > 0; --edits) {
      std::string name = RandomEdit(random);
      for (char& c : name) {
        c = UpperAscii(c);
      }
      touched.insert(name);
    }
    const std::string model = WrittenModel();
    const std::string saved = IniFileBytes();
    EXPECT_TRUE(KeepsUntouchedLines(lines, touched, saved)) << saved;
    EXPECT_EQ(ModelReadFrom(saved), model) << saved;
    ASSERT_FALSE(HasFailure());
  }
}

}  // namespace
}  // namespace zel
