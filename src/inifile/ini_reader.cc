// Reading 4DOS.INI into both sections: one pass over the bytes into a line table, the key
// lists and the ColorDir and FileCompletion texts, then the values applied in directive
// order and normalised by kind.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/layout_save.h"
#include "inifile/shell_rules.h"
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
  uint32_t offset;  // of the value in the scan's value bytes
  uint32_t length;
  int line;
};

// Everything the scan takes from the file; it reaches the model only after a complete read.
struct ScanResult {
  LineEntry lines[LineTableSize];
  int lineCount = 0;
  // The values of the line table one after another. Room for every line's longest value:
  // the scan is created uninitialised, so only the bytes written take memory.
  char valueBytes[LineTableSize * MaxValueLength];
  uint32_t valueBytesUsed = 0;

  std::string_view ValueOf(const LineEntry& entry) const {
    return std::string_view(valueBytes + entry.offset, entry.length);
  }
  KeyAssignmentList keyLists[3];
  Collected<MaxColorDirText> colorDirText[3];
  Collected<MaxFileCompletionText> fileCompletionText[3];
  KeptLines kept;
  LinesNotKept notKept;
  // Only when asked for: what the read found, and where each section's ColorDir and
  // FileCompletion text began and whether it had small letters, which a save capitalises.
  bool recording = false;
  std::vector<ReadFinding> findings;
  int colorDirLine[3] = {};
  int fileCompletionLine[3] = {};
  Collected<MaxColorDirText> colorDirAsWritten[3];  // case kept
  bool fileCompletionSmallLetters[3] = {};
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
  std::string_view word = line.substr(start, line.find_first_of(" \t;=\r", start) - start);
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
        upper += UpperAscii(c);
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

// Without the blanks and tabs around it, nor the carriage return of a line end.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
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
      // Blanks and tabs are no part of a name: the shell ends it at either ("History\t= 640").
      if (ch != '\r' && ch != '\n' && ch != '=' && !IsBlank(ch)) {
        name_.Add(UpperAscii(ch));
      }
      TakeIntoFirstWord(ch);
      if (ch == '=' || valueAfterName_) {
        ReadValue(ch == '=');
        // What follows a value that ended at a carriage return is a line of its own.
        line_.Clear();
        valueLine_ = false;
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
  // The file's bytes with the shell's line ends: it ends a line at CR LF, LF, a carriage
  // return alone and NUL, so a lone carriage return or a NUL reads as a line feed.
  int LineByte() {
    const int c = RawByte();
    if (c == 0) {
      return '\n';
    }
    if (c != '\r') {
      return c;
    }
    pendingByte_ = RawByte();
    return pendingByte_ == '\n' || pendingByte_ == EndOfFile ? '\r' : '\n';
  }
  int RawByte() {
    if (pendingByte_ == NoByte) {
      return in_.Next();
    }
    const int c = pendingByte_;
    pendingByte_ = NoByte;
    return c;
  }

  // The next byte, collected into the current line; the line starts afresh with the byte
  // after a line feed.
  int Next() {
    const int c = LineByte();
    if (lineEnded_) {
      line_.Clear();
      lineLength_ = 0;
      lineEnded_ = false;
      valueLine_ = false;
      ++lineNumber_;
    }
    if (c == '\n') {
      lineEnded_ = true;
      LineRead();
    } else if (c == EndOfFile) {
      if (!atEnd_ && lineLength_ > 0) {
        LineRead();
      }
      atEnd_ = true;
    } else {
      line_.Add(static_cast<char>(c));
      lineLength_ += c != '\r';
    }
    return c;
  }

 public:
  // After the scan: the comment lines, which no save keeps, as one note at the first.
  void ReportComments() {
    if (commentLines_ > 0) {
      result_.findings.push_back(
          {firstCommentLine_, true,
           "a comment: a save keeps no comment line (" + std::to_string(commentLines_) +
               (commentLines_ == 1 ? " line" : " lines") + " in this file)"});
    }
  }

 private:
  void Report(bool note, std::string message) {
    if (result_.recording) {
      result_.findings.push_back({lineNumber_, note, std::move(message)});
    }
  }

  // The whole line has been read (its bytes, not yet what they mean).
  void LineRead() {
    if (lineLength_ > MaxLineLength) {
      Report(false, "a line of " + std::to_string(lineLength_) +
                        " characters: the shell reads at most " + std::to_string(MaxLineLength) +
                        " and no line after this one");
    }
    const std::string_view line = line_.view();
    const size_t start = line.find_first_not_of(" \t");
    if (start != std::string_view::npos && line[start] == ';' && commentLines_++ == 0) {
      firstCommentLine_ = lineNumber_;
    }
  }

  // The name before the line's "=", as the file spells it.
  std::string_view RawName() const {
    const std::string_view line = line_.view();
    return TrimBlanks(line.substr(0, line.find('=')));
  }

  // The directive, general or key, that an upper-cased name denotes in the Primary form.
  DirectiveNumber KnownName(std::string_view upperName) const {
    int section = Primary;
    if (const DirectiveNumber n = Lookup(names_.general, upperName, section)) {
      return section == Primary ? n : 0;
    }
    const DirectiveNumber n = Lookup(names_.keys, upperName, section);
    return section == Primary ? n : 0;
  }

  static std::string UpperCased(std::string_view text) {
    std::string upper;
    for (char c : text) {
      upper += UpperAscii(c);
    }
    return upper;
  }

  // A line names directive n: when the shell would not read that name as zel does, why.
  void CheckNameForm(DirectiveNumber n) {
    const std::string_view raw = RawName();
    const std::string name(DirectiveName(n));
    if (raw.find_first_of(" \t") != std::string_view::npos) {
      Report(false, Quoted(raw) +
                        ": the shell reads the name up to the blank and refuses it; zel reads " +
                        name);
    } else if (EqualCaseBlind(raw, name)) {
      return;
    } else if (raw.starts_with('2') && EqualCaseBlind(raw.substr(1), name)) {
      Report(false, std::string(raw) + ": the shell knows no such name; zel reads it as " + name +
                        " of [Secondary], and a save writes it there");
    } else {
      Report(false, std::string(raw) + ": the shell knows this name no more; zel reads it as " +
                        name + ", and a save writes that name");
    }
  }

  // The current line into the store of kept lines, or counted as not kept. A carriage return
  // inside it stays (the shell ends a line there), the one before its line feed does not.
  bool Keep(int part) {
    std::string_view line = line_.view();
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    if (!result_.kept.Add(part, line)) {
      NotKept();
      return false;
    }
    return true;
  }
  void NotKept(std::string_view why = "past zel's limits, not kept: a save drops this line") {
    if (result_.notKept.count++ == 0) {
      result_.notKept.firstLine = lineNumber_;
    }
    Report(false, std::string(why));
  }

  // The line had no "=": the header of a skipped section is kept, nothing else is.
  void EndLineWithoutValue() {
    if (valueLine_) {
      return;
    }
    if (header_ == Header::Skipped) {
      Keep(SkippedSections);
      return;
    }
    const std::string_view line = TrimBlanks(line_.view());
    if (skipped_ || header_ != Header::None || line.empty() || line[0] == ';' || line[0] == '[') {
      return;
    }
    const std::string_view word = line.substr(0, line.find_first_of(" \t;"));
    const std::string_view rest = TrimBlanks(line.substr(word.size()));
    if (EqualCaseBlind(word, "ClearKeyMap") && (rest.empty() || rest[0] == ';')) {
      TakeClearKeyMapAlone();
      return;
    }
    if (const DirectiveNumber n = KnownName(UpperCased(word))) {
      Report(true, std::string(DirectiveName(n)) +
                       ": no value after the name; the shell skips the line, and a save drops it");
    } else {
      Report(false, "no '=' in this line: the shell refuses it, and a save drops it");
    }
  }

  // The one directive the shell reads without "=" or a value: ClearKeyMap alone is
  // ClearKeyMap = On.
  void TakeClearKeyMapAlone() {
    Report(true,
           "ClearKeyMap: a save writes it as 'ClearKeyMap = On', which the shell reads the same");
    Collected<LineValueLength> on;
    on.Add('O');
    on.Add('n');
    Take(secondary_ ? "2CLEARKEYMAP" : "CLEARKEYMAP", on);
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
    valueAfterName_ = false;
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
    CheckHeader();
    if (header_ != Header::None) {
      skipped_ = header_ == Header::Skipped;
    }
    // [4DOS] and [Primary] after [Secondary] are the primary shell's again.
    if (header_ == Header::Secondary || header_ == Header::Primary) {
      secondary_ = header_ == Header::Secondary;
    }
    // The shell skips blanks, tabs and "=" after a name, so "History 640" is History = 640.
    valueAfterName_ = header_ == Header::None && !skipped_ && IsBlank(ch) && DirectiveNamed() != 0;
  }

  // The general or key directive the name read so far denotes, in either section; 0 for none.
  DirectiveNumber DirectiveNamed() const {
    int section = Primary;
    if (const DirectiveNumber n = Lookup(names_.general, name_.view(), section)) {
      return n;
    }
    return Lookup(names_.keys, name_.view(), section);
  }

  // What the shell and a save make of a line that starts with "[".
  void CheckHeader() {
    const std::string_view line = TrimBlanks(line_.view());
    if (!line.starts_with('[')) {
      return;
    }
    const std::string word(line.substr(0, line.find_first_of(" \t;=")));
    switch (header_) {
      case Header::None:
        Report(false,
               "a line that starts with '[' but is no section header: the shell "
               "refuses it, and a save drops it");
        break;
      case Header::Skipped:
        Report(true, word + ": a section the shell skips; a save keeps it as it is, at the end");
        break;
      case Header::Primary:
        if (secondary_) {
          Report(true, word +
                           " after [Secondary]: the lines below are the primary shell's again; "
                           "a save writes them with the other [Primary] lines");
        } else {
          Report(true, word +
                           ": a save writes no header for these lines; the shell reads them "
                           "the same");
        }
        break;
      case Header::Secondary:
        break;
    }
  }

  // The section whose ColorDir or FileCompletion text collects the line.
  int TextSection(const Collected<MaxColorDirText>* colorDir,
                  const Collected<MaxFileCompletionText>* fileCompletion) const {
    const bool secondary = colorDir ? colorDir == &result_.colorDirText[Secondary]
                                    : fileCompletion == &result_.fileCompletionText[Secondary];
    return secondary ? Secondary : Primary;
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

  void ReadValue(bool atEquals) {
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
    bool* smallLetters = nullptr;
    Collected<MaxColorDirText>* asWritten = nullptr;
    if (wholeLine) {
      const int section = TextSection(colorDir, fileCompletion);
      smallLetters = colorDir ? nullptr : &result_.fileCompletionSmallLetters[section];
      asWritten = colorDir ? &result_.colorDirAsWritten[section] : nullptr;
    }

    // A carriage return is never part of a value, so one among the leading blanks is
    // skipped with them: the value never starts with a blank.
    // The shell skips any further "=" with the blanks, and reads a name and a value with no
    // "=" between them as if there were one.
    int c;
    bool equalsSeen = atEquals;
    do {
      c = Next();
      equalsSeen = equalsSeen || c == '=';
    } while (c != EndOfFile && (IsBlank(static_cast<char>(c)) || c == '\r' || c == '='));
    if (!equalsSeen && c != '\n' && c != ';' && c != EndOfFile) {
      Report(true, std::string(DirectiveName(DirectiveNamed())) +
                       ": no '=' after the name; the shell reads the line so, and a save "
                       "writes it with one");
    }

    if (wholeLine) {
      if (c == ';' || c == '\n' || c == EndOfFile) {
        // Nothing but a comment: the shell skips the line, and an earlier one holds.
        while (c != EndOfFile && c != '\n') {
          c = Next();
        }
        Report(true, std::string(colorDir ? "ColorDir" : "FileCompletion") +
                         ": no value after '='; the shell skips the line, and a save drops it");
        Take(name, Collected<LineValueLength>{});
        return;
      }
      // A later line replaces the text, as the shell stores over the earlier one.
      const int section = TextSection(colorDir, fileCompletion);
      int& firstLine =
          colorDir ? result_.colorDirLine[section] : result_.fileCompletionLine[section];
      if (firstLine != 0) {
        Report(false, std::string(colorDir ? "ColorDir" : "FileCompletion") +
                          " set again: this line replaces the one on line " +
                          std::to_string(firstLine) + ", which a save drops");
      }
      firstLine = lineNumber_;
      colorDir ? colorDir->Clear() : fileCompletion->Clear();
      if (asWritten) {
        asWritten->Clear();
      } else {
        *smallLetters = false;
      }
    }

    // A string value runs to the end of the line for the shell, a ";" and what follows it
    // included, unless the value is nothing but a comment.
    int section = Primary;
    const DirectiveNumber general = Lookup(names_.general, name, section);
    const bool restOfLine = general != 0 && IsStringItem(general);
    Collected<LineValueLength> value;
    bool endedAtComment = false;
    while (c != EndOfFile) {
      const char ch = static_cast<char>(c);
      const bool comment = ch == ';' && !wholeLine && (!restOfLine || value.length == 0);
      if (wholeLine) {
        if (ch != '\r' && ch != '\n') {
          colorDir ? colorDir->Add(UpperAscii(ch)) : fileCompletion->Add(UpperAscii(ch));
          if (asWritten) {
            asWritten->Add(ch);
          } else {
            *smallLetters |= ch >= 'a' && ch <= 'z';
          }
        }
      } else if (!comment && ch != '\r' && ch != '\n') {
        value.Add(ch);
      }
      if (ch == '\n') {
        break;
      }
      if (comment) {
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
    if (!equalsSeen && value.length == 0 && DirectiveName(DirectiveNamed()) == "ClearKeyMap") {
      TakeClearKeyMapAlone();
      return;
    }
    Take(name, value);
  }

  void Take(std::string_view name, const Collected<LineValueLength>& value) {
    int section = Primary;
    if (const DirectiveNumber n = Lookup(names_.general, name, section)) {
      CheckNameForm(n);
      if (result_.recording) {
        CheckGeneralValue(n, value.view());
      }
      // The line a save writes, the name, " = " and the value, must be one the shell reads.
      const size_t room = MaxLineLength - 3 - DirectiveName(n).size();
      std::string_view text = value.view();
      if (text.size() > room) {
        text = text.substr(0, room);
        NotKept(std::string(DirectiveName(n)) + ": the value is cut to " + std::to_string(room) +
                " characters, so that the line a save writes is one the shell reads");
      }
      result_.lines[result_.lineCount++] = LineEntry{
          n, section, result_.valueBytesUsed, static_cast<uint32_t>(text.size()), lineNumber_};
      std::copy(text.begin(), text.end(), result_.valueBytes + result_.valueBytesUsed);
      result_.valueBytesUsed += static_cast<uint32_t>(text.size());
      return;
    }
    if (const DirectiveNumber n = Lookup(names_.keys, name, section)) {
      CheckNameForm(n);
      const std::string_view key = BeforeFirstBlank(value.view());
      if (key.empty()) {
        // no key: the shell skips the line, and it binds nothing; a save drops it
        Report(false, std::string(DirectiveName(n)) +
                          ": no key after '='; the shell skips the line, and a save drops it");
        return;
      }
      std::string keyText(value.view().substr(0, KeyTextLength));
      if (!keyText.empty()) {
        keyText[0] = UpperAscii(keyText[0]);
      }
      KeyAssignmentList& list = result_.keyLists[section];
      if (list.count < MaxKeyAssignments) {
        AppendAssignment(list, n, keyText);
        if (list.count == ShellKeyLimit + 1) {
          Report(false, std::string(DirectiveName(n)) + ": key line " + std::to_string(list.count) +
                            " of its section: the shell takes " + std::to_string(ShellKeyLimit) +
                            " and refuses the rest, and a save is refused");
        }
      } else {
        list.rows[MaxKeyAssignments].directive = n;
        list.rows[MaxKeyAssignments].keyText = keyText;
        Report(false, "more than " + std::to_string(MaxKeyAssignments) +
                          " key lines in this section: this one takes the place of the last");
      }
      list.cursor = 1;
      const std::string_view written = BeforeFirstBlank(keyText);
      if (!ShellReadsKey(written)) {
        Report(false,
               std::string(DirectiveName(n)) + ": the shell refuses the key " + Quoted(written));
      } else if (written != key) {
        Report(true,
               std::string(DirectiveName(n)) + ": a save writes the key as " + Quoted(written));
      }
      return;
    }
    // A name no directive has: the line is kept, comment and all, in its section.
    if (IsNamedLine(line_.view())) {
      if (Keep(secondary_ ? Secondary : Primary)) {
        ReportUnknownName();
      }
    } else if (TrimBlanks(line_.view()).starts_with('=')) {
      Report(false, "no name before '=': the shell refuses this line, and a save drops it");
    }
  }

  void ReportUnknownName() {
    // A known name here was not read as one because of a tab at its end or inside it.
    const std::string_view raw = RawName();
    const size_t tab = raw.find_first_of("\t");
    const std::string upper = UpperCased(raw);
    if (const DirectiveNumber n =
            secondary_ && raw.starts_with('2') ? KnownName(UpperCased(raw.substr(1))) : 0) {
      Report(false, std::string(raw) + ": after [Secondary] the 2 before " +
                        std::string(DirectiveName(n)) +
                        " makes a name neither zel nor the shell knows; kept as it is");
    } else if (const DirectiveNumber m = KnownName(UpperCased(TrimBlanks(raw.substr(0, tab))))) {
      Report(false, std::string(DirectiveName(m)) +
                        " with a tab: zel does not read the name as that (the shell does); kept "
                        "as it is");
    } else if (IsNameRefusedNow(upper)) {
      Report(false, std::string(raw) +
                        ": a name of older shells, which 4DOS refuses now; "
                        "kept as it is");
    } else {
      Report(false, std::string(raw) + ": a name zel does not know; kept as it is");
    }
  }

  // What the shell makes of a general directive's value, where it reads it otherwise than zel.
  void CheckGeneralValue(DirectiveNumber n, std::string_view value) {
    const std::string name(DirectiveName(n));
    if (IsStringItem(n) && value.find(';') != std::string_view::npos) {
      Report(false, name +
                        ": the shell takes the rest of the line as the value, a comment too; "
                        "so does zel, and a save keeps it so");
    }
    const std::string_view path = TrimBlanks(value);
    if (catalogue.kind[n] == ValueKind::Character &&
        EqualCaseBlind(BeforeFirstBlank(path), "Alt-255")) {
      Report(false, name + ": the shell refuses the character 'Alt-255' and reads its code, 255");
    }
    if (IsPathItem(n) && path.find_first_of(" \t") != std::string_view::npos) {
      Report(false, name + ": the shell reads a path up to its first blank, " +
                        Quoted(BeforeFirstBlank(path)));
    }
  }

  static constexpr int NoByte = -2;
  TextReader& in_;
  int pendingByte_ = NoByte;  // read ahead after a carriage return
  ScanResult& result_;
  const NameIndex& names_;
  bool secondary_ = false;
  bool skipped_ = false;  // in a section the shell skips
  Collected<NameLength> name_;
  // The bytes of the current line but its line feed; two more than a kept line may have, so
  // that a longer line shows past its carriage return.
  Collected<MaxLineLength + 2> line_;
  bool lineEnded_ = false;
  bool valueLine_ = false;  // the current line had an "="
  int lineNumber_ = 1;
  size_t lineLength_ = 0;  // bytes of the current line but its line end
  bool atEnd_ = false;
  int commentLines_ = 0;
  int firstCommentLine_ = 0;
  bool firstWordStarted_ = false;
  bool firstWordDone_ = false;
  bool valueAfterName_ = false;   // the first word names a directive and a blank ends it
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

bool IsChoiceKind(ValueKind kind) {
  return kind == ValueKind::YesNo || kind == ValueKind::YesNoRegion ||
         kind == ValueKind::YesNoAuto || kind == ValueKind::OnOff || kind == ValueKind::EditMode;
}

// The value of directive n in the section, just stored from the raw text, brought into the
// form its kind allows. False when the kind refuses the text, which then gave the default.
bool Normalise(int section, DirectiveNumber n, std::string_view raw) {
  const ValueKind kind = catalogue.kind[n];
  const std::string_view defaultText = catalogue.defaultText[n];
  std::string v(ValueOf(section, n).view());
  bool accepted = true;
  if (kind != ValueKind::Color && kind != ValueKind::Text) {
    v = BeforeFirstBlank(v);
  }
  if (IsChoiceKind(kind) && !v.empty()) {
    v[0] = UpperAscii(v[0]);
    for (size_t i = 1; i < v.size(); ++i) {
      v[i] = LowerAscii(v[i]);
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
    v[0] = UpperAscii(v[0]);
  }
  if (kind == ValueKind::Number || kind == ValueKind::CursorShape) {
    v = NumberWithin(v, catalogue.minValue[n], catalogue.maxValue[n]);
    if (v.empty()) {
      v = defaultText;
      accepted = false;
    }
  }
  if (kind == ValueKind::Color) {
    const std::optional<ColorPair> pair = ReadColorWords(raw);
    v = pair ? ColorValueText(*pair) : std::string();
    SetColorFields(n, pair.value_or(ColorPair{0, 0}));
    accepted = pair.has_value();
  }
  if (kind == ValueKind::ColorDir) {
    v.clear();
    ParseColorDir(section);
  }
  ValueOf(section, n) = v;
  return accepted;
}

// What the line of `entry` came to, when a save would drop or change it: a refused value, an
// empty one, a value written in another form.
void CheckApplied(const LineEntry& entry, std::string_view text, const ValueText& value,
                  bool accepted, std::vector<ReadFinding>& findings) {
  const DirectiveNumber n = entry.number;
  const ValueKind kind = catalogue.kind[n];
  if (kind == ValueKind::ColorDir || kind == ValueKind::FileCompletion) {
    return;  // their texts are checked as a whole
  }
  const std::string name(DirectiveName(n));
  const std::string_view raw = TrimBlanks(text);
  if (raw.empty()) {
    // Both the shell and zel skip the line: the value stays what it was.
    findings.push_back(
        {entry.line, true,
         name + ": no value after '='; the shell skips the line, and a save drops it"});
  } else if (!accepted) {
    std::string message = name + ": " + Quoted(raw) + " " + RefusalOf(n) + "; ";
    if (kind == ValueKind::Color) {
      message += "zel leaves it unset";
    } else {
      message += std::string("zel keeps ") + (value.stated() ? "the earlier " : "the default ") +
                 Quoted(value.view());
    }
    findings.push_back({entry.line, false, message + ", and a save drops this line"});
  } else if (kind == ValueKind::Color && !ShellReadsColour(raw)) {
    findings.push_back({entry.line, false,
                        name + ": the shell refuses the colour " + Quoted(raw) +
                            "; zel reads it as " + Quoted(value.view())});
  } else if (TrimBlanks(value.view()) != raw) {
    findings.push_back(
        {entry.line, true, name + ": a save writes the value as " + Quoted(value.view())});
  }
}

// The scan's result into the model.
void Apply(ScanResult& scan) {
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
    int holdingLine[3] = {};  // per section, the line whose value holds now
    for (int i = 0; i < scan.lineCount; ++i) {
      const LineEntry& entry = scan.lines[i];
      if (entry.number != n) {
        continue;
      }
      // The reader leaves the current section at the section of the last line it applies.
      currentSection = entry.section;
      ValueText& value = ValueOf(entry.section, n);
      const ValueText before = value;
      value = scan.ValueOf(entry);
      // A line states its value. The shell skips a line without a value and refuses one
      // its kind does not take, keeping what it had: so does the model, except that a
      // refused colour leaves the colour fields of the empty value.
      const bool accepted = Normalise(entry.section, n, scan.ValueOf(entry));
      if (TrimBlanks(scan.ValueOf(entry)).empty()) {
        value = before;
      } else if (!accepted) {
        if (catalogue.kind[n] == ValueKind::Color) {
          value.SetUnstated(value.view());
        } else {
          value = before;
        }
      }
      if (!scan.recording) {
        continue;
      }
      CheckApplied(entry, scan.ValueOf(entry), value, accepted, scan.findings);
      const ValueKind kind = catalogue.kind[n];
      if (accepted && entry.length != 0 && kind != ValueKind::ColorDir &&
          kind != ValueKind::FileCompletion) {
        if (holdingLine[entry.section] != 0) {
          scan.findings.push_back({holdingLine[entry.section], false,
                                   std::string(DirectiveName(n)) + ": set again on line " +
                                       std::to_string(entry.line) +
                                       ", which wins; a save drops this line"});
        }
        holdingLine[entry.section] = entry.line;
      }
    }
  }
}

// A save writes ColorDir in its canonical form and both texts in capitals: a note at the
// first line of a text that changes so.
void CheckWholeTexts(ScanResult& scan) {
  for (int section : {Primary, Secondary}) {
    if (const int line = scan.colorDirLine[section]) {
      const std::string read = colorDirText[section].str();
      BuildColorDir(section);
      const std::string written = colorDirText[section].str();
      colorDirText[section] = read;
      if (written.empty()) {
        scan.findings.push_back(
            {line, true, "ColorDir: no group zel reads in it, and a save drops the line"});
      } else if (written != scan.colorDirAsWritten[section].view()) {
        scan.findings.push_back({line, true, "ColorDir: a save writes it as " + Quoted(written)});
      }
    }
    if (const int line = scan.fileCompletionLine[section];
        line != 0 && scan.fileCompletionSmallLetters[section]) {
      scan.findings.push_back({line, true, "FileCompletion: a save writes it in capitals"});
    }
  }
}

// In line order, the first finding of each line.
std::vector<ReadFinding> OnePerLine(std::vector<ReadFinding> findings) {
  std::stable_sort(findings.begin(), findings.end(),
                   [](const ReadFinding& a, const ReadFinding& b) { return a.line < b.line; });
  findings.erase(
      std::unique(findings.begin(), findings.end(),
                  [](const ReadFinding& a, const ReadFinding& b) { return a.line == b.line; }),
      findings.end());
  return findings;
}

// Scans the reader's bytes; the model takes them only when the read did not fail.
// With `findings`, what the read found goes there.
std::optional<IoFailure> Load(TextReader& in, std::vector<ReadFinding>* findings = nullptr) {
  StartBackupRun();
  static const NameIndex names;  // the names never change
  // Default-initialised: the large tables take memory only where the scan writes them.
  std::unique_ptr<ScanResult> scan(new ScanResult);
  scan->recording = findings != nullptr;
  scan->keyLists[Primary] = keyLists[Primary];
  scan->keyLists[Secondary] = keyLists[Secondary];
  Scanner scanner(in, *scan, names);
  scanner.Run();
  if (in.failure()) {
    return in.failure();
  }
  Apply(*scan);
  keptLines = scan->kept;
  lastLoadNotKept = scan->notKept;
  if (findings) {
    scanner.ReportComments();
    CheckWholeTexts(*scan);
    *findings = OnePerLine(std::move(scan->findings));
  }
  return std::nullopt;
}

}  // namespace

std::optional<IoFailure> EnsureIniFile(std::string_view path) {
  if (FileExists(path)) {
    return std::nullopt;
  }
  return CreateEmptyFile(path);
}

namespace {

// The file's bytes, whole: a save that keeps the layout starts from them. (Only then: a file
// read as a stream takes no more memory than its longest line.)
std::optional<IoFailure> ReadFileBytes(std::string_view path, std::string& bytes) {
  RawReader source;
  if (auto failure = source.Open(path)) {
    return failure;
  }
  char block[16 * 1024];
  for (;;) {
    size_t read = 0;
    if (auto failure = source.Read(block, sizeof block, read)) {
      return failure;
    }
    if (read == 0) {
      return std::nullopt;
    }
    bytes.append(block, read);
  }
}

}  // namespace

std::optional<IoFailure> ReadIniFile(std::string_view path) {
  ShowStatusText(LoadingColumn, LoadingText);
  if (auto failure = EnsureIniFile(path)) {
    return failure;
  }
  if (KeepLayout()) {
    std::string bytes;
    if (auto failure = ReadFileBytes(path, bytes)) {
      return failure;
    }
    ReadIniBuffer(bytes);
    return std::nullopt;
  }
  TextReader in;
  if (auto failure = in.Open(path)) {
    return failure;
  }
  return Load(in);
}

LinesNotKept LastLoadNotKept() { return lastLoadNotKept; }

std::optional<IoFailure> CheckIniFile(std::string_view path, std::vector<ReadFinding>& findings) {
  TextReader in;
  if (auto failure = in.Open(path)) {
    return failure;
  }
  return Load(in, &findings);
}

std::vector<ReadFinding> CheckIniBuffer(std::string_view bytes) {
  TextReader in(bytes);
  std::vector<ReadFinding> findings;
  Load(in, &findings);
  return findings;
}

void ReadIniBuffer(std::string_view bytes) {
  ShowStatusText(LoadingColumn, LoadingText);
  TextReader in(bytes);
  Load(in);
  if (KeepLayout()) {
    RememberFileAsRead(bytes);
  }
}

}  // namespace zel
