// Reading 4DOS.INI into both sections: one pass over the bytes into a line table, the key
// lists and the ColorDir and FileCompletion texts, then the values applied in directive
// order and normalised by kind.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/status_line.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {
namespace {

constexpr int LineTableSize = 501;
constexpr size_t NameLength = 25;
constexpr size_t LineValueLength = MaxValueLength;
constexpr size_t KeyTextLength = 15;
constexpr int LastGeneralDirective = 119;
constexpr int FirstKeyDirective = 121;

constexpr std::string_view LoadingText = "                 Loading...                   ";
constexpr int LoadingColumn = 17;
constexpr int CountColumn = 53;

constexpr int EndOfFile = TextReader::EndOfFile;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Inside a value a tab counts as a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Characters collected up to a bound; further ones are dropped.
template <size_t N>
struct Collected {
  char chars[N];
  size_t length = 0;

  void Add(char c) {
    if (length < N) {
      chars[length++] = c;
    }
  }
  void Clear() { length = 0; }
  std::string_view view() const { return std::string_view(chars, length); }
};

struct LineEntry {
  DirectiveNumber number;
  int section;
  Collected<LineValueLength> value;
};

// Everything the scan takes from the file; it reaches the model only after a complete read.
struct ScanResult {
  LineEntry lines[LineTableSize];
  int lineCount = 0;
  KeyAssignmentList keyLists[3];
  Collected<MaxColorDirText> colorDirText[3];
  Collected<MaxFileCompletionText> fileCompletionText[3];
  KeptLines kept;
  LinesNotKept notKept;
};

LinesNotKept lastLoadNotKept;

enum class Header { None, Primary, Secondary, Skipped };

// What a line heads: its first word, "[" name "]", as the shell reads it; blanks, a tab or a
// comment may follow. [4DOS] and [Primary] are read by the primary shell, [Secondary] by
// the others, and every other section is skipped whole; a first word that is no such header
// ("[ Secondary ]", "[]") heads nothing.
Header HeaderOf(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] != '[') {
    return Header::None;
  }
  std::string_view word = line.substr(start, line.find_first_of(" \t;=", start) - start);
  if (word.size() < 3 || word.back() != ']') {
    return Header::None;
  }
  word = word.substr(1, word.size() - 2);
  if (EqualCaseBlind(word, "Secondary")) {
    return Header::Secondary;
  }
  if (EqualCaseBlind(word, "4DOS") || EqualCaseBlind(word, "Primary")) {
    return Header::Primary;
  }
  return Header::Skipped;
}

// A line with a name before its "=": no comment, no "=" first.
bool IsNamedLine(std::string_view line) {
  const size_t start = line.find_first_not_of(" \t");
  return start != std::string_view::npos && line[start] != ';' && line[start] != '=';
}

// Older files name the directory change window's directives without the second D (and its
// height misspelt); the shell no longer reads them, the reader still does.
constexpr struct {
  std::string_view name;  // upper-cased
  DirectiveNumber number;
} oldSpellings[] = {
    {"CDWINLEFT",   38},
    {"CDWINTOP",    39},
    {"CDWINWIDTH",  40},
    {"CDWINHIEGHT", 41},
    {"CDWINCOLORS", 82},
};

// The upper-cased INI names of the general and the key directives.
struct NameIndex {
  std::unordered_map<std::string, DirectiveNumber> general;
  std::unordered_map<std::string, DirectiveNumber> keys;

  NameIndex() {
    for (DirectiveNumber n = 1; n < DirectiveSlots; ++n) {
      const std::string_view name = DirectiveName(n);
      if (name.empty() || n == EmptyKeySlot ||
          (n > LastGeneralDirective && n < FirstKeyDirective)) {
        continue;
      }
      std::string upper;
      for (char c : name) {
        upper += Upper(c);
      }
      (n <= LastGeneralDirective ? general : keys).emplace(std::move(upper), n);
    }
    for (const auto& old : oldSpellings) {
      general.emplace(std::string(old.name), old.number);
    }
  }
};

// The directive and section a line's name denotes in the table, or 0.
DirectiveNumber Lookup(const std::unordered_map<std::string, DirectiveNumber>& table,
                       std::string_view name, int& section) {
  thread_local std::string key;
  key.assign(name);
  if (auto it = table.find(key); it != table.end()) {
    section = Primary;
    return it->second;
  }
  if (name.starts_with('2')) {
    key.assign(name.substr(1));
    if (auto it = table.find(key); it != table.end()) {
      section = Secondary;
      return it->second;
    }
  }
  return 0;
}

std::string_view BeforeFirstBlank(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsBlank(text[i])) {
      return text.substr(0, i);
    }
  }
  return text;
}

class Scanner {
 public:
  Scanner(TextReader& in, ScanResult& result, const NameIndex& names)
      : in_(in), result_(result), names_(names) {}

  void Run() {
    RestartName();
    int shownCount = -1;
    while (result_.lineCount < LineTableSize) {
      const int c = Next();
      if (c == EndOfFile) {
        if (!line_.view().empty() && !valueLine_) {
          TakeIntoFirstWord('\n');  // a last line without a line end
          EndLineWithoutValue();
        }
        break;
      }
      const char ch = static_cast<char>(c);
      if (ch != '\r' && ch != '\n' && ch != '=' && ch != ' ') {
        name_.Add(Upper(ch));
      }
      TakeIntoFirstWord(ch);
      if (ch == '=') {
        ReadValue();
        RestartName();
      } else if (ch == '\n') {
        EndLineWithoutValue();
        RestartName();
      }
      if (result_.lineCount != shownCount) {
        shownCount = result_.lineCount;
        ShowStatusText(CountColumn, std::to_string(shownCount));
      }
    }
    if (result_.lineCount == LineTableSize) {
      CountUnreadLines();
    }
  }

 private:
  // The next byte, collected into the current line; the line starts afresh with the byte
  // after a line feed.
  int Next() {
    const int c = in_.Next();
    if (lineEnded_) {
      line_.Clear();
      lineEnded_ = false;
      valueLine_ = false;
      ++lineNumber_;
    }
    if (c == '\n') {
      lineEnded_ = true;
    } else if (c != '\r' && c != EndOfFile) {
      line_.Add(static_cast<char>(c));
    }
    return c;
  }

  // The current line into the store of kept lines, or counted as not kept.
  void Keep(int part) {
    if (!result_.kept.Add(part, line_.view())) {
      NotKept();
    }
  }
  void NotKept() {
    if (result_.notKept.count++ == 0) {
      result_.notKept.firstLine = lineNumber_;
    }
  }

  // The line had no "=": the header of a skipped section is kept, nothing else is.
  void EndLineWithoutValue() {
    if (header_ == Header::Skipped && !valueLine_) {
      Keep(SkippedSections);
    }
  }

  // The table of general lines is full: the scan ends, and every later line that is not
  // blank counts as not kept.
  void CountUnreadLines() {
    bool content = false;
    for (int c = Next(); c != EndOfFile; c = Next()) {
      if (c == '\n') {
        if (content) {
          NotKept();
        }
        content = false;
      } else if (!IsBlank(static_cast<char>(c)) && c != '\r') {
        content = true;
      }
    }
    if (content) {
      NotKept();
    }
  }

  void RestartName() {
    name_.Clear();
    if (secondary_) {
      name_.Add('2');
    }
    firstWordStarted_ = false;
    firstWordDone_ = false;
    header_ = Header::None;
  }

  // A section header is the first word of its line, as the shell reads it: blanks, a tab or
  // a comment may follow the bracket ("[Secondary]   ; secondary shells"). It takes effect
  // where the word ends.
  void TakeIntoFirstWord(char ch) {
    if (firstWordDone_ || valueLine_) {
      return;
    }
    if (!IsBlank(ch) && ch != ';' && ch != '=' && ch != '\r' && ch != '\n') {
      firstWordStarted_ = true;
      return;
    }
    if (!firstWordStarted_ && IsBlank(ch)) {
      return;
    }
    firstWordDone_ = true;  // a comment line has no first word
    header_ = HeaderOf(line_.view());
    if (header_ != Header::None) {
      skipped_ = header_ == Header::Skipped;
    }
    if (header_ == Header::Secondary) {
      secondary_ = true;
    }
  }

  // Where the characters of a ColorDir or FileCompletion line go; null for other lines.
  template <size_t N>
  static Collected<N>* TextFor(std::string_view name, std::string_view directive,
                               Collected<N> (&texts)[3]) {
    if (name == directive) {
      return &texts[Primary];
    }
    if (name.size() == directive.size() + 1 && name.starts_with('2') && name.ends_with(directive)) {
      return &texts[Secondary];
    }
    return nullptr;
  }

  void ReadValue() {
    if (skipped_ || header_ != Header::None) {
      // A header with an "=" in its comment, or a line of a section the shell skips: the
      // line is kept whole, whatever its name.
      for (int c = Next(); c != EndOfFile && c != '\n'; c = Next()) {
      }
      if (header_ == Header::Skipped || (header_ == Header::None && IsNamedLine(line_.view()))) {
        Keep(SkippedSections);
      }
      valueLine_ = true;
      return;
    }
    valueLine_ = true;
    const std::string_view name = name_.view();
    Collected<MaxColorDirText>* colorDir = TextFor(name, "COLORDIR", result_.colorDirText);
    Collected<MaxFileCompletionText>* fileCompletion =
        colorDir ? nullptr : TextFor(name, "FILECOMPLETION", result_.fileCompletionText);
    const bool wholeLine = colorDir != nullptr || fileCompletion != nullptr;

    // A carriage return is never part of a value, so one among the leading blanks is
    // skipped with them: the value never starts with a blank.
    int c;
    do {
      c = Next();
    } while (c != EndOfFile && (IsBlank(static_cast<char>(c)) || c == '\r'));

    Collected<LineValueLength> value;
    bool endedAtComment = false;
    while (c != EndOfFile) {
      const char ch = static_cast<char>(c);
      if (wholeLine) {
        if (ch != '\r' && ch != '\n') {
          colorDir ? colorDir->Add(Upper(ch)) : fileCompletion->Add(Upper(ch));
        }
      } else if (ch != ';' && ch != '\r' && ch != '\n') {
        value.Add(ch);
      }
      if (ch == '\n') {
        break;
      }
      if (ch == ';' && !wholeLine) {
        endedAtComment = true;
        break;
      }
      c = Next();
    }
    if (endedAtComment) {
      do {
        c = Next();
      } while (c != EndOfFile && c != '\r' && c != '\n');
    }
    Take(name, value);
  }

  void Take(std::string_view name, const Collected<LineValueLength>& value) {
    int section = Primary;
    if (const DirectiveNumber n = Lookup(names_.general, name, section)) {
      LineEntry& entry = result_.lines[result_.lineCount++];
      entry = LineEntry{n, section, value};
      // The line a save writes, the name, " = " and the value, must be one the shell reads.
      const size_t room = MaxLineLength - 3 - DirectiveName(n).size();
      if (entry.value.length > room) {
        entry.value.length = room;
        NotKept();
      }
      return;
    }
    if (const DirectiveNumber n = Lookup(names_.keys, name, section)) {
      if (BeforeFirstBlank(value.view()).empty()) {
        return;  // no key: the shell skips the line, and it binds nothing
      }
      std::string keyText(value.view().substr(0, KeyTextLength));
      if (!keyText.empty()) {
        keyText[0] = Upper(keyText[0]);
      }
      KeyAssignmentList& list = result_.keyLists[section];
      if (list.count < MaxKeyAssignments) {
        AppendAssignment(list, n, keyText);
      } else {
        list.rows[MaxKeyAssignments].directive = n;
        list.rows[MaxKeyAssignments].keyText = keyText;
      }
      list.cursor = 1;
      return;
    }
    // A name no directive has: the line is kept, comment and all, in its section.
    if (IsNamedLine(line_.view())) {
      Keep(secondary_ ? Secondary : Primary);
    }
  }

  TextReader& in_;
  ScanResult& result_;
  const NameIndex& names_;
  bool secondary_ = false;
  bool skipped_ = false;  // in a section the shell skips
  Collected<NameLength> name_;
  // The bytes of the current line but its line end; one more than a kept line may have, so
  // that a longer line shows.
  Collected<MaxLineLength + 1> line_;
  bool lineEnded_ = false;
  bool valueLine_ = false;  // the current line had an "="
  int lineNumber_ = 1;
  bool firstWordStarted_ = false;
  bool firstWordDone_ = false;
  Header header_ = Header::None;  // what the current line heads
};

// The plain decimal form of a number the shell reads within the bounds: digits with an
// optional "-", leading zeros allowed ("0640" is 640); empty for anything else ("+640", "-0",
// "2048K", a number outside the bounds).
std::string NumberWithin(std::string_view text, int low, int high) {
  const bool negative = text.starts_with('-');
  std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) {
    return {};
  }
  while (digits.size() > 1 && digits[0] == '0') {
    digits.remove_prefix(1);
  }
  if (digits.size() > 6 || (negative && digits == "0")) {
    return {};
  }
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return {};
    }
    value = value * 10 + (c - '0');
  }
  if (negative) {
    value = -value;
  }
  if (value < low || value > high) {
    return {};
  }
  return std::to_string(value);
}

int ColorNumberOf(std::string_view word) {
  // clang-format off
  constexpr std::string_view colorWords[] = {"BLA", "BLU", "GRE", "CYA", "RED", "MAG", "YEL", "WHI"};
  // clang-format on
  for (int i = 0; i < 8; ++i) {
    if (word == colorWords[i]) {
      return i;
    }
  }
  return -1;
}

// The colour text of a raw Color value, with its foreground and background. An empty or
// blank raw text, and numbers outside 0..15, give the empty value with 0 on 0.
std::string DecodeColor(std::string_view raw, int& foreground, int& background) {
  foreground = 0;
  background = 0;
  constexpr int WordCount = 5;
  FixedText<3> words[WordCount];
  int word = 0;
  std::string current;
  bool blankOnly = true;
  for (size_t i = 0; i <= raw.size() && word < WordCount; ++i) {
    if (i == raw.size() || IsBlank(raw[i])) {
      words[word++] = current;
      current.clear();
    } else {
      blankOnly = false;
      if (current.size() < 3) {
        current += Upper(raw[i]);
      }
    }
  }
  if (blankOnly) {
    return "";
  }
  const std::string_view first = words[0];
  if (!first.empty() && first[0] >= '0' && first[0] <= '9') {
    foreground = NumberDenoted(first);
    background = NumberDenoted(words[2]);
    if (foreground < 0 || foreground > 15 || background < 0 || background > 15) {
      foreground = background = 0;
      return "";
    }
  } else {
    int bright = 0;
    int blink = 0;
    bool on = false;
    for (const FixedText<3>& w : words) {
      if (w.empty() || w[0] <= '9') {
        continue;
      }
      const int color = ColorNumberOf(w);
      if (w == "BRI") {
        bright = 8;
      } else if (w == "BLI") {
        blink = 8;
      } else if (w == "ON") {
        on = true;
      } else if (color >= 0) {
        (on ? background : foreground) = (on ? blink : bright) + color;
      }
    }
  }
  std::string text = std::to_string(foreground);
  if (background != 0) {
    text += " On " + std::to_string(background);
  }
  return text;
}

bool IsChoiceKind(ValueKind kind) {
  return kind == ValueKind::YesNo || kind == ValueKind::YesNoRegion ||
         kind == ValueKind::YesNoAuto || kind == ValueKind::OnOff || kind == ValueKind::EditMode;
}

// The value of directive n in the current section, just stored from the raw text, brought
// into the form its kind allows. False when the kind refuses the text, which then gave the
// default.
bool Normalise(DirectiveNumber n, std::string_view raw) {
  const ValueKind kind = catalogue.kind[n];
  const std::string_view defaultText = catalogue.defaultText[n];
  std::string v(CurrentValue(n).view());
  bool accepted = true;
  if (kind != ValueKind::Color && kind != ValueKind::Text) {
    v = BeforeFirstBlank(v);
  }
  if (IsChoiceKind(kind) && !v.empty()) {
    v[0] = Upper(v[0]);
    for (size_t i = 1; i < v.size(); ++i) {
      v[i] = Lower(v[i]);
    }
  }
  if (kind == ValueKind::YesNo && v != "Yes" && v != "No") {
    v = defaultText;
    accepted = false;
  }
  if (kind == ValueKind::OnOff && v != "On" && v != "Off") {
    v = defaultText;
    accepted = false;
  }
  if (kind == ValueKind::Character && !v.empty()) {
    v[0] = Upper(v[0]);
  }
  if (kind == ValueKind::Number || kind == ValueKind::CursorShape) {
    v = NumberWithin(v, catalogue.minValue[n], catalogue.maxValue[n]);
    if (v.empty()) {
      v = defaultText;
      accepted = false;
    }
  }
  if (kind == ValueKind::Color) {
    int foreground = 0;
    int background = 0;
    v = DecodeColor(raw, foreground, background);
    catalogue.minValue[n] = static_cast<int16_t>(foreground);
    catalogue.maxValue[n] = static_cast<int16_t>(background);
    accepted = !v.empty();
  }
  if (kind == ValueKind::ColorDir) {
    v.clear();
    ParseColorDir(currentSection);
  }
  CurrentValue(n) = v;
  return accepted;
}

// The scan's result into the model.
void Apply(const ScanResult& scan) {
  for (int section : {Primary, Secondary}) {
    colorDirText[section] = scan.colorDirText[section].view();
    fileCompletionText[section] = scan.fileCompletionText[section].view();
    keyLists[section] = scan.keyLists[section];
    KeyAssignmentList& list = keyLists[section];
    for (int row = 1; row <= list.count; ++row) {
      list.rows[row].keyText = BeforeFirstBlank(list.rows[row].keyText);
    }
  }
  for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
    for (int i = 0; i < scan.lineCount; ++i) {
      const LineEntry& entry = scan.lines[i];
      if (entry.number != n) {
        continue;
      }
      currentSection = entry.section;
      ValueText& value = CurrentValue(n);
      const ValueText before = value;
      value = entry.value.view();
      // A line states its value. The shell skips a line without a value and refuses one
      // its kind does not take, keeping what it had: so does the model, except that a
      // refused colour leaves the colour fields of the empty value.
      if (!Normalise(n, entry.value.view())) {
        if (catalogue.kind[n] == ValueKind::Color) {
          value.SetUnstated(value.view());
        } else {
          value = before;
        }
      } else if (entry.value.view().empty()) {
        value.SetUnstated(value.view());
      }
    }
  }
}

// Scans the reader's bytes; the model takes them only when the read did not fail.
std::optional<IoFailure> Load(TextReader& in) {
  StartBackupRun();
  static const NameIndex names;  // the names never change
  auto scan = std::make_unique<ScanResult>();
  scan->keyLists[Primary] = keyLists[Primary];
  scan->keyLists[Secondary] = keyLists[Secondary];
  Scanner(in, *scan, names).Run();
  if (in.failure()) {
    return in.failure();
  }
  Apply(*scan);
  keptLines = scan->kept;
  lastLoadNotKept = scan->notKept;
  return std::nullopt;
}

}  // namespace

std::optional<IoFailure> EnsureIniFile(std::string_view path) {
  if (FileExists(path)) {
    return std::nullopt;
  }
  return CreateEmptyFile(path);
}

std::optional<IoFailure> ReadIniFile(std::string_view path) {
  ShowStatusText(LoadingColumn, LoadingText);
  if (auto failure = EnsureIniFile(path)) {
    return failure;
  }
  TextReader in;
  if (auto failure = in.Open(path)) {
    return failure;
  }
  return Load(in);
}

LinesNotKept LastLoadNotKept() { return lastLoadNotKept; }

void ReadIniBuffer(std::string_view bytes) {
  ShowStatusText(LoadingColumn, LoadingText);
  TextReader in(bytes);
  Load(in);
}

}  // namespace zel
