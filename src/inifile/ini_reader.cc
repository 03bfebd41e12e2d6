// Reading 4DOS.INI as the shell reads it: the bytes become line records (line_records.h),
// and each record is taken by its form and its item's parse type into both sections, the key
// lists, the ColorDir and FileCompletion texts and the kept lines. What the read finds in a
// line comes out as data (read_findings.h).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inifile/file_access.h"
#include "inifile/include_anchor.h"
#include "inifile/ini_file.h"
#include "inifile/layout_save.h"
#include "inifile/line_records.h"
#include "inifile/read_findings.h"
#include "inifile/shell_rules.h"
#include "inifile/status_line.h"
#include "model/ascii.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "model/shell_items.h"

namespace zel {
namespace {

constexpr std::string_view LoadingText = "                 Loading...                   ";
constexpr int LoadingColumn = 17;
constexpr int CountColumn = 53;
constexpr size_t KeyTextLength = 15;

LinesNotKept lastLoadNotKept;
int lastLoadShellStop = 0;

// The part of the file a kept line is written in. A line of [Primary] stays where only the
// primary shell reads it, but an Include line stays among the directives it stands between.
int KeptPartOf(const LineRecord& record) {
  switch (record.section) {
    case LineSection::Foreign:
      return SkippedSections;
    case LineSection::Secondary:
      return Secondary;
    case LineSection::Primary:
      return record.item != nullptr && EqualCaseBlind(record.item->name, "Include") ? Primary
                                                                                    : PrimaryOnly;
    default:
      return Primary;
  }
}

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  return upper;
}

// The number bounds of a directive, as its kind has them.
void BoundsOf(DirectiveNumber n, int& low, int& high) {
  switch (catalogue.kind[n]) {
    case ValueKind::Level0to3:
      low = 0;
      high = 3;
      return;
    case ValueKind::Level0to2:  // the shell checks no range
      low = 0;
      high = 65535;
      return;
    default:
      low = catalogue.minValue[n];
      high = catalogue.maxValue[n];
      return;
  }
}

// A value as the item's parse type reads it: the text zel holds for it, or why the shell
// refuses it; `held` is false for a value the shell takes that zel cannot hold as it is.
struct ValueRead {
  bool taken = false;
  bool held = true;
  std::string text;
  std::string refusal;
};

ValueRead ReadNumber(DirectiveNumber n, std::string_view value, bool signedItem) {
  int low = 0;
  int high = 0;
  BoundsOf(n, low, high);
  const std::optional<int> number = ReadShellNumber(value, signedItem);
  if (!number || *number < low || *number > high) {
    return {false,
            true,
            {},
            "not a number from " + std::to_string(low) + " to " + std::to_string(high)};
  }
  return {true, true, std::to_string(*number), {}};
}

ValueRead ReadChoice(const ShellItem& item, std::string_view value) {
  const int index = MatchChoiceWord(item.choices, value);
  std::string words(item.choices);
  std::replace(words.begin(), words.end(), ' ', '/');
  if (index < 0) {
    return {false, true, {}, "not one of " + words};
  }
  std::string_view choices = item.choices;
  for (int i = 0; i < index; ++i) {
    choices.remove_prefix(choices.find(' ') + 1);
  }
  return {true, true, std::string(choices.substr(0, choices.find(' '))), {}};
}

ValueRead ReadColour(std::string_view value) {
  bool border = false;
  const std::optional<ColorPair> pair = ReadColorWords(value, &border);
  if (!pair) {
    return {false, true, {}, "no colour the shell reads"};
  }
  return {true, !border, ColorValueText(*pair), {}};
}

ValueRead ReadByType(const LineRecord& record, std::string_view value) {
  const ShellItem& item = *record.item;
  switch (item.type) {
    case ParseType::Unsigned:
    case ParseType::Signed:
      return ReadNumber(record.directive, value, item.type == ParseType::Signed);
    case ParseType::Choice:
    case ParseType::YesNo:
      return ReadChoice(item, value);
    case ParseType::Colour:
      return ReadColour(value);
    case ParseType::Character:
      if (!ShellReadsCharacter(value)) {
        return {false, true, {}, "no character the shell reads"};
      }
      return {true, true, std::string(value), {}};
    case ParseType::Path:
    case ParseType::String:
    case ParseType::Key:
    case ParseType::Procedure:
      break;
  }
  return {true, true, std::string(value), {}};
}

// Whether a key row and a key text bind the same key of the same group.
bool SameKey(const KeyAssignment& row, DirectiveNumber n, std::string_view key) {
  return row.directive != EmptyKeySlot && KeyGroupOf(row.directive) == KeyGroupOf(n) &&
         ShellKeyIdentity(row.keyText.view()) == ShellKeyIdentity(key);
}

// A finding that names no line's texts but a directive, a save's text or a number.
LineFinding FindingAt(int line, FindingKind kind, std::string name = {}, std::string saved = {},
                      int count = 0) {
  return {line, kind, std::move(name), {}, {}, std::move(saved), count};
}

// One read of the file's bytes into the model.
class Reading {
 public:
  explicit Reading(bool recording) : recording_(recording) {}

  // A record, its spans within lineBytes (RecordStream).
  void Take(const LineRecord& record, std::string_view lineBytes) {
    bytes_ = lineBytes;
    lineText_ = lineBytes.substr(0, lineBytes.size() - record.line.end.length);
    if (record.stopsShell && shellStop_ == 0) {
      shellStop_ = record.line.number;
      Find(record,
           record.line.text.start == 0 && record.line.end.empty() ? FindingKind::OnlyLineWithoutEnd
                                                                  : FindingKind::ShellStops,
           static_cast<int>(record.line.text.length));
    }
    switch (record.form) {
      case LineForm::Blank:
        return;
      case LineForm::Comment:
        if (comments_++ == 0) {
          firstComment_ = record.line.number;
        }
        return;
      case LineForm::EndOfFile:
        Find(record, FindingKind::EndOfFileMark);
        return;
      case LineForm::Header:
        TakeHeader(record);
        return;
      case LineForm::Foreign:
        Keep(record);
        return;
      case LineForm::Setting:
        TakeSetting(record);
        return;
      default:
        Keep(record);
        Find(record, RefusalKind(record));
        return;
    }
  }

  // After the last record: the ColorDir groups, the comments, the whole texts.
  void Finish() {
    GiveSecondaryTheGlobalValues();
    NotePrimaryHeader();
    PlaceIncludes();
    for (int section : {Primary, Secondary}) {
      if (colorDirLine_[section] != 0) {
        ParseColorDir(section);
      }
    }
    if (comments_ > 0) {
      findings_.push_back(FindingAt(firstComment_, FindingKind::Comments, {}, {}, comments_));
    }
    if (recording_) {
      CheckWholeTexts();
      CheckStringArea();
    }
    ShowStatusText(CountColumn, std::to_string(settings_));
  }

  std::vector<LineFinding>& findings() { return findings_; }
  const LinesNotKept& notKept() const { return notKept_; }
  int lastSection() const { return lastSection_; }
  int shellStop() const { return shellStop_; }

 private:
  std::string_view Text(ByteSpan span) const { return span.Of(bytes_); }

  void Find(const LineRecord& record, FindingKind kind, int count = 0, std::string saved = {}) {
    if (!recording_) {
      return;
    }
    const std::string name = record.item ? std::string(record.item->name) : std::string();
    const std::string_view directive =
        record.directive != 0 ? DirectiveName(record.directive) : std::string_view(name);
    findings_.push_back({record.line.number, kind, std::string(directive),
                         std::string(Text(record.name)), std::string(Text(record.value)),
                         std::move(saved), count});
  }

  // The line as written, in its part; counted as not kept when the store is full.
  void Keep(const LineRecord& record) {
    if (!keptLines.Add(KeptPartOf(record), lineText_)) {
      if (notKept_.count++ == 0) {
        notKept_.firstLine = record.line.number;
      }
    }
  }

  FindingKind RefusalKind(const LineRecord& record) const {
    const std::string_view name = Text(record.name);
    switch (record.form) {
      case LineForm::BadHeader:
        return FindingKind::BadHeader;
      case LineForm::NoName:
        return FindingKind::NoName;
      case LineForm::Ambiguous:
        return FindingKind::Ambiguous;
      default:
        break;
    }
    if (name.starts_with('2') && MatchShellItem(name.substr(1)).item != nullptr) {
      return FindingKind::OlderSecondaryName;
    }
    return IsNameRefusedNow(name) ? FindingKind::NameRefusedNow : FindingKind::UnknownName;
  }

  void TakeHeader(const LineRecord& record) {
    switch (record.section) {
      case LineSection::Foreign:
        Keep(record);
        Find(record, FindingKind::ForeignSection);
        return;
      case LineSection::FourDos:
        Find(record, record.afterSecondary ? FindingKind::FourDosAfterSecondary
                                           : FindingKind::HeaderNotWritten);
        return;
      case LineSection::Primary:
        if (record.afterSecondary) {
          Find(record, FindingKind::PrimaryAfterSecondary);
          return;
        }
        if (primaryHeaderFinding_ < 0 && recording_) {
          primaryHeaderFinding_ = static_cast<int>(findings_.size());
        }
        Find(record, FindingKind::HeaderNotWritten);
        return;
      case LineSection::Secondary:
        secondaryHeader_ = true;
        return;
      default:
        return;
    }
  }

  void TakeSetting(const LineRecord& record) {
    const std::string_view value = Text(record.value);
    // The included file is not read: its line is kept where it acts.
    if (EqualCaseBlind(record.item->name, "Include")) {
      Keep(record);
      AnchorInclude(record);
      Find(record, FindingKind::IncludeKept);
      return;
    }
    if (record.directive == 0) {
      Keep(record);
      Find(record, FindingKind::NotInCatalogue);
      return;
    }
    ++settings_;
    if (!record.exactName) {
      Find(record, FindingKind::PrefixName);
    }
    if (record.item->type == ParseType::Procedure) {
      TakeClearKeyMap(record);
      return;
    }
    if (value.empty()) {
      Find(record, FindingKind::NoValue);
      return;
    }
    if (!record.equalsSeen) {
      Find(record, FindingKind::NoEquals);
    }
    if (record.item->key) {
      TakeKey(record, value);
      return;
    }
    const ValueKind kind = catalogue.kind[record.directive];
    if (kind == ValueKind::ColorDir || kind == ValueKind::FileCompletion) {
      TakeWholeText(record, kind == ValueKind::ColorDir);
      return;
    }
    ValueRead read = ReadByType(record, value);
    if (!read.taken || !read.held) {
      Keep(record);
      Find(record, read.taken ? FindingKind::NotHeld : FindingKind::ValueRefused, 0, read.refusal);
      return;
    }
    // The line a save writes, the name, " = " and the value, must be one the shell reads.
    if (read.text.size() + 3 + DirectiveName(record.directive).size() > MaxLineLength) {
      Keep(record);
      Find(record, FindingKind::ValueTooLong);
      return;
    }
    NoteValueForm(record, read.text);
    Apply(record, read.text);
  }

  // The first Include line of a part: the included file's lines act there.
  void AnchorInclude(const LineRecord& record) {
    const int part = KeptPartOf(record);
    if (part != SkippedSections && includeAnchors[part].keptIndex < 0 && keptLines.count() > 0) {
      includeAnchors[part].keptIndex = keptLines.count() - 1;
      includeLine_[part] = record.line.number;
    }
  }

  // What each part stated before its Include line, and not again after it.
  void PlaceIncludes() {
    for (int part : {Primary, Secondary}) {
      IncludeAnchor& anchor = includeAnchors[part];
      if (anchor.keptIndex < 0) {
        continue;
      }
      const auto before = [&](int line) { return line != 0 && line < includeLine_[part]; };
      for (DirectiveNumber n = 0; n < GeneralSlots; ++n) {
        anchor.before[n] = before(holdingLine_[part][n]);
      }
      anchor.colorDirBefore = before(colorDirLine_[part]);
      anchor.fileCompletionBefore = before(fileCompletionLine_[part]);
    }
  }

  // Whether words the shell does not read follow the value, before any comment.
  bool HasWords(ByteSpan trailer) const {
    const std::string_view rest = Text(trailer);
    const size_t first = rest.find_first_not_of(" \t");
    return first != std::string_view::npos && rest[first] != ';';
  }

  // Where the value a save writes reads otherwise than the line: a note.
  void NoteValueForm(const LineRecord& record, const std::string& text) {
    const ParseType type = record.item->type;
    if (type == ParseType::String && text.find(';') != std::string::npos) {
      Find(record, FindingKind::StringComment);
    } else if (type == ParseType::Path && HasWords(record.trailer)) {
      Find(record, FindingKind::PathWords);
    } else if (text != Text(record.value)) {
      Find(record, FindingKind::ValueRewritten, 0, Quoted(text));
    }
  }

  // The value into the line's sections; `replaces`: a later line wins over this one (each
  // ClearKeyMap line acts where it stands).
  void Apply(const LineRecord& record, const std::string& text, bool replaces = true) {
    const DirectiveNumber n = record.directive;
    const LineTargets targets = TargetsOf(record);
    for (int section : {Primary, Secondary}) {
      if (section == Primary ? !targets.primary : !targets.secondary) {
        continue;
      }
      ValueOf(section, n) = text;
      if (record.item->type == ParseType::String || record.item->type == ParseType::Path) {
        lastTextLine_[section] = record.line.number;
      }
      if (catalogue.kind[n] == ValueKind::Color) {
        SetColorFields(n, ColorPairOf(text));
      }
      int& holding = holdingLine_[section][n];
      if (replaces && holding != 0 && holding != record.line.number) {
        findings_.push_back(FindingAt(holding, FindingKind::SetAgain, std::string(DirectiveName(n)),
                                      {}, record.line.number));
      }
      holding = record.line.number;
      lastSection_ = section;
    }
    const bool global = record.section == LineSection::Top ||
                        (record.section == LineSection::FourDos && !record.afterSecondary);
    if (global && replaces) {
      globalValue_[n] = text;
      globalLine_[n] = record.line.number;
    }
  }

  // The first [Primary] header: a save writes it again above the lines of [Primary] that it
  // keeps as written, where a [Secondary] section follows, and then says nothing of it.
  void NotePrimaryHeader() {
    if (primaryHeaderFinding_ < 0 || !secondaryHeader_) {
      return;
    }
    for (int i = 0; i < keptLines.count(); ++i) {
      if (keptLines.PartOf(i) == PrimaryOnly) {
        findings_.erase(findings_.begin() + primaryHeaderFinding_);
        return;
      }
    }
  }

  // A secondary shell takes the primary shell's values, then reads the global lines again
  // (those before any header and of [4DOS]), skipping [Primary], before its [Secondary]
  // lines: where a [Primary] line overrode a global one, it holds the global value, which a
  // save must state in [Secondary]. Without a [Secondary] section it reads nothing again. A
  // save that keeps the layout keeps the global lines, which go on giving it that value.
  void GiveSecondaryTheGlobalValues() {
    if (!secondaryHeader_ || KeepLayout()) {
      return;
    }
    for (DirectiveNumber n = 1; n < GeneralSlots; ++n) {
      if (globalLine_[n] != 0 && holdingLine_[Secondary][n] == 0 &&
          !(ValueOf(Primary, n) == globalValue_[n])) {
        ValueOf(Secondary, n) = globalValue_[n];
        holdingLine_[Secondary][n] = globalLine_[n];
      }
    }
  }

  // ClearKeyMap, whatever its value, empties the key table where it stands: the key lines
  // of its sections above it bind nothing.
  void TakeClearKeyMap(const LineRecord& record) {
    const LineTargets targets = TargetsOf(record);
    int emptied = 0;
    for (int section : {Primary, Secondary}) {
      if (section == Primary ? !targets.primary : !targets.secondary) {
        continue;
      }
      KeyAssignmentList& list = keyLists[section];
      emptied += list.count - keysBefore_[section];
      while (list.count > keysBefore_[section]) {
        DeleteAssignment(list, list.count);
      }
      list.cursor = list.count > 0 ? 1 : 0;
    }
    if (emptied > 0) {
      Find(record, FindingKind::ClearKeyMapKeys, emptied);
    } else if (const std::string_view value = Text(record.value);
               !EqualCaseBlind(value.substr(0, value.find_first_of(" \t;")), "On") ||
               !record.equalsSeen) {
      Find(record, FindingKind::ClearKeyMap);
    }
    Apply(record, "On", false);
  }

  void TakeKey(const LineRecord& record, std::string_view key) {
    const KeyVerdict verdict = ShellKeyVerdict(key);
    if (verdict != KeyVerdict::Taken || key.size() > KeyTextLength) {
      Keep(record);
      Find(record, verdict == KeyVerdict::Refused ? FindingKind::KeyRefused : FindingKind::NotHeld);
      return;
    }
    if (HasWords(record.trailer)) {
      Find(record, FindingKind::KeyWords);
    }
    const DirectiveNumber n = record.directive;
    const LineTargets targets = TargetsOf(record);
    for (int section : {Primary, Secondary}) {
      if (section == Primary ? !targets.primary : !targets.secondary) {
        continue;
      }
      KeyAssignmentList& list = keyLists[section];
      // The same key of the same group again: the later line binds it.
      for (int row = list.count; row > keysBefore_[section]; --row) {
        if (SameKey(list.rows[row], n, key)) {
          DeleteAssignment(list, row);
        }
      }
      if (list.count == MaxKeyAssignments) {
        Keep(record);
        Find(record, FindingKind::KeyListFull);
        continue;
      }
      AppendAssignment(list, n, key);
      list.cursor = 1;
    }
    // The first key the shell's table has no room for.
    if (!tableFull_) {
      if (const std::optional<KeyOverflow> overflow = FindKeyOverflow()) {
        tableFull_ = true;
        Find(record, FindingKind::KeyTableFull, overflow->count, std::to_string(overflow->limit));
      }
    }
  }

  // A ColorDir or FileCompletion line: a later line replaces the text.
  void TakeWholeText(const LineRecord& record, bool colorDir) {
    const LineTargets targets = TargetsOf(record);
    const std::string_view value = Text(record.value);
    for (int section : {Primary, Secondary}) {
      if (section == Primary ? !targets.primary : !targets.secondary) {
        continue;
      }
      int& line = colorDir ? colorDirLine_[section] : fileCompletionLine_[section];
      if (line != 0) {
        Find(record, FindingKind::TextSetAgain, line);
      }
      line = record.line.number;
      if (colorDir) {
        colorDirText[section] = UpperCased(value);
        colorDirAsWritten_[section] = std::string(value);
      } else {
        fileCompletionText[section] = UpperCased(value);
        smallLetters_[section] = UpperCased(value) != value;
      }
      lastSection_ = section;
    }
  }

  // A value the shell's string area cannot take: a path too long, or the texts of a shell
  // together. A save is refused.
  void CheckStringArea() {
    const std::string colorDir[3] = {
        {}, colorDirText[Primary].str(), colorDirText[Secondary].str()};
    const std::optional<StringOverflow> overflow = FindStringOverflow();
    for (int section : {Primary, Secondary}) {
      colorDirText[section] = colorDir[section];
    }
    if (!overflow) {
      return;
    }
    if (overflow->name.empty()) {
      findings_.push_back(FindingAt(lastTextLine_[overflow->section], FindingKind::StringAreaFull,
                                    {}, std::to_string(overflow->limit),
                                    static_cast<int>(overflow->length)));
      return;
    }
    const ItemMatch match = MatchShellItem(overflow->name);
    const DirectiveNumber n = match.item ? CatalogueNumberOf(*match.item) : 0;
    findings_.push_back(FindingAt(
        n ? holdingLine_[overflow->section][n] : 0, FindingKind::PathTooLong, overflow->name,
        std::to_string(overflow->limit), static_cast<int>(overflow->length)));
  }

  // A save writes ColorDir in its canonical form and both texts in capitals.
  void CheckWholeTexts() {
    for (int section : {Primary, Secondary}) {
      if (const int line = colorDirLine_[section]) {
        const std::string read = colorDirText[section].str();
        BuildColorDir(section);
        const std::string written = colorDirText[section].str();
        colorDirText[section] = read;
        if (written.empty()) {
          findings_.push_back(FindingAt(line, FindingKind::ColorDirDropped));
        } else if (written != colorDirAsWritten_[section]) {
          findings_.push_back(FindingAt(line, FindingKind::ColorDirRewritten, {}, Quoted(written)));
        }
      }
      if (fileCompletionLine_[section] != 0 && smallLetters_[section]) {
        findings_.push_back(
            FindingAt(fileCompletionLine_[section], FindingKind::FileCompletionCapitals));
      }
    }
  }

  std::string_view bytes_;     // the current line and its line end
  std::string_view lineText_;  // the current line
  bool recording_;
  std::vector<LineFinding> findings_;
  LinesNotKept notKept_;
  int comments_ = 0;
  int firstComment_ = 0;
  int settings_ = 0;
  bool tableFull_ = false;
  int shellStop_ = 0;
  int lastSection_ = Primary;
  int keysBefore_[3] = {};
  int includeLine_[3] = {};   // each part's first Include line
  int lastTextLine_[3] = {};  // the last line of each section that stated a text or a path  // the
                              // rows each key list had before the file
  int holdingLine_[3][GeneralSlots] = {};
  bool secondaryHeader_ = false;
  int primaryHeaderFinding_ = -1;          // the finding of the first [Primary] header
  std::string globalValue_[GeneralSlots];  // the last value a global line stated
  int globalLine_[GeneralSlots] = {};
  int colorDirLine_[3] = {};
  int fileCompletionLine_[3] = {};
  std::string colorDirAsWritten_[3];
  bool smallLetters_[3] = {};

 public:
  void StartKeyLists() {
    keysBefore_[Primary] = keyLists[Primary].count;
    keysBefore_[Secondary] = keyLists[Secondary].count;
  }
};

// In line order, one finding per line: one that the shell reads otherwise before a note.
std::vector<ReadFinding> OnePerLine(const std::vector<LineFinding>& found) {
  std::vector<ReadFinding> findings;
  for (const LineFinding& finding : found) {
    findings.push_back(RenderFinding(finding));
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const ReadFinding& a, const ReadFinding& b) {
                     return a.line != b.line ? a.line < b.line : !a.note && b.note;
                   });
  findings.erase(
      std::unique(findings.begin(), findings.end(),
                  [](const ReadFinding& a, const ReadFinding& b) { return a.line == b.line; }),
      findings.end());
  return findings;
}

// A line's bytes a read holds: more than any line the shell reads or a ColorDir text holds.
constexpr size_t LineBytesKept = 8 * 1024;

// Reads the file's bytes, in pieces, into the model: the tables are cleared at the start,
// and with `findings`, what the read found goes there at the end.
class Load {
 public:
  explicit Load(std::vector<ReadFinding>* findings)
      : findings_(findings), reading_(findings != nullptr), stream_(LineBytesKept) {
    StartBackupRun();
    keptLines.Clear();
    ResetIncludeAnchors();
    for (int section : {Primary, Secondary}) {
      colorDirText[section] = std::string_view();
      fileCompletionText[section] = std::string_view();
    }
    reading_.StartKeyLists();
  }
  void Feed(std::string_view piece) {
    stream_.Feed(piece, [this](const LineRecord& record, std::string_view lineBytes) {
      reading_.Take(record, lineBytes);
    });
  }
  void End() {
    stream_.Finish([this](const LineRecord& record, std::string_view lineBytes) {
      reading_.Take(record, lineBytes);
    });
    reading_.Finish();
    currentSection = reading_.lastSection();
    lastLoadNotKept = reading_.notKept();
    lastLoadShellStop = reading_.shellStop();
    if (findings_) {
      *findings_ = OnePerLine(reading_.findings());
    }
  }

 private:
  std::vector<ReadFinding>* findings_;
  Reading reading_;
  RecordStream stream_;
};

void LoadBytes(std::string_view bytes, std::vector<ReadFinding>* findings = nullptr) {
  Load load(findings);
  load.Feed(bytes);
  load.End();
}

}  // namespace

std::optional<IoFailure> ReadIniFile(std::string_view path) {
  ShowStatusText(LoadingColumn, LoadingText);
  std::string bytes;
  if (auto failure = ReadIniBytes(path, bytes)) {
    return failure;
  }
  LoadBytes(bytes);
  if (KeepLayout()) {
    RememberFileAsRead(bytes);  // a save that keeps the layout starts from them
  }
  return std::nullopt;
}

LinesNotKept LastLoadNotKept() { return lastLoadNotKept; }
int LastLoadShellStop() { return lastLoadShellStop; }

std::optional<IoFailure> CheckIniFile(std::string_view path, std::vector<ReadFinding>& findings) {
  std::string bytes;
  if (auto failure = ReadFileToCheck(path, bytes)) {
    return failure;
  }
  LoadBytes(bytes, &findings);
  return std::nullopt;
}

std::vector<ReadFinding> CheckIniBuffer(std::string_view bytes) {
  std::vector<ReadFinding> findings;
  LoadBytes(bytes, &findings);
  return findings;
}

void ReadIniBuffer(std::string_view bytes) {
  ShowStatusText(LoadingColumn, LoadingText);
  LoadBytes(bytes);
  if (KeepLayout()) {
    RememberFileAsRead(bytes);
  }
}

}  // namespace zel
