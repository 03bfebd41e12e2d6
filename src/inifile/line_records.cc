// Lines as the shell ends them, and the record of each: the shell's steps for a line (its
// first word, a header or a name, then the value by the item's parse type) without acting
// on any.
#include "inifile/line_records.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/ascii.h"

namespace zel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first offset at or after `from` that is not a blank or tab, within `end`.
size_t SkipBlanks(std::string_view bytes, size_t from, size_t end) {
  while (from < end && IsBlank(bytes[from])) {
    ++from;
  }
  return from;
}

// What a header word opens: "[4DOS]", "[Primary]", "[Secondary]", another section; nullopt
// for a word that is no header.
std::optional<LineSection> HeaderSection(std::string_view word) {
  // The length test comes first so front() and back() never see an empty word, and it refuses
  // "[]", which has no name between its brackets.
  if (word.size() < 3 || word.front() != '[' || word.back() != ']') {
    return std::nullopt;
  }
  word = word.substr(1, word.size() - 2);
  if (EqualCaseBlind(word, "4DOS")) {
    return LineSection::FourDos;
  }
  if (EqualCaseBlind(word, "Primary")) {
    return LineSection::Primary;
  }
  if (EqualCaseBlind(word, "Secondary")) {
    return LineSection::Secondary;
  }
  // Any other bracketed name still counts as a header: it closes the section before it, and
  // RecordOf then looks up no names until a known header follows.
  return LineSection::Foreign;
}

// The value of a Setting and what follows it, from `from` (after the name and the blanks,
// tabs and "=" after it) to the line's end.
void TakeValue(std::string_view bytes, size_t from, size_t end, LineRecord& record) {
  // This holds for every parse type, so a String whose first character is ";" has an empty value
  // too, although a later ";" belongs to its text.
  if (from == end || bytes[from] == ';') {
    record.value = {from, 0};
    record.trailer = {from, end - from};
    return;
  }
  size_t valueEnd = end;
  switch (record.item->type) {
    case ParseType::String:
    case ParseType::Procedure:
      break;
    case ParseType::Colour:
      // The search runs in a view cut at `end` but starting at byte 0, so the offset found is
      // already one into `bytes` and a ";" on a later line is not seen. With none, find gives npos
      // and min turns it into `end`. For "red on blue ;x" the value is "red on blue" and the
      // trailer " ;x".
      valueEnd = std::min(bytes.substr(0, end).find(';', from), end);
      while (valueEnd > from && IsBlank(bytes[valueEnd - 1])) {
        --valueEnd;
      }
      break;
    default:
      // One word only: from "40 50" the value is "40" and the trailer " 50".
      valueEnd = from;
      while (valueEnd < end && !IsBlank(bytes[valueEnd]) && bytes[valueEnd] != ';') {
        ++valueEnd;
      }
      break;
  }
  record.value = {from, valueEnd - from};
  record.trailer = {valueEnd, end - valueEnd};
}

// A line whose first word is a name: the item it selects and, for a Setting, its value.
void TakeName(std::string_view bytes, size_t nameEnd, size_t end, LineRecord& record) {
  const ItemMatch match = MatchShellItem(record.name.Of(bytes));
  if (match.item == nullptr) {
    record.form = match.ambiguous ? LineForm::Ambiguous : LineForm::UnknownName;
    record.trailer = {nameEnd, end - nameEnd};
    return;
  }
  record.form = LineForm::Setting;
  record.item = match.item;
  record.exactName = match.exact;
  record.directive = CatalogueNumberOf(*match.item);
  size_t from = nameEnd;
  // Blanks and "=" are skipped in any mix and number, so "Name = = 5" and "Name 5" both give "5";
  // only equalsSeen tells them apart.
  while (from < end && (IsBlank(bytes[from]) || bytes[from] == '=')) {
    record.equalsSeen = record.equalsSeen || bytes[from] == '=';
    ++from;
  }
  TakeValue(bytes, from, end, record);
}

}  // namespace

DirectiveNumber CatalogueNumberOf(const ShellItem& item) {
  // Built once, on the first call, with upper-case keys so that the lookup ignores letter case.
  // Numbers start at 1, which leaves 0 free to mean no directive.
  static const std::unordered_map<std::string, DirectiveNumber> numbers = [] {
    std::unordered_map<std::string, DirectiveNumber> index;
    for (DirectiveNumber n = 1; n < EmptyKeySlot; ++n) {
      std::string upper;
      for (char c : DirectiveName(n)) {
        upper += UpperAscii(c);
      }
      if (!upper.empty()) {
        // emplace keeps an entry already there, so the lowest number wins if two directives share
        // a name.
        index.emplace(std::move(upper), n);
      }
    }
    return index;
  }();
  std::string upper;
  for (char c : item.name) {
    upper += UpperAscii(c);
  }
  const auto it = numbers.find(upper);
  return it == numbers.end() ? 0 : it->second;
}

std::vector<FileLine> SplitLines(std::string_view bytes) {
  std::vector<FileLine> lines;
  // Nothing of the text needs keeping, since the spans alone are stored. Finish must follow Feed,
  // or a last line without a line end, or one ending in a lone CR, would be lost.
  LineCutter cutter(0);
  const auto take = [&lines](const FileLine& line, std::string_view) { lines.push_back(line); };
  cutter.Feed(bytes, take);
  cutter.Finish(take);
  return lines;
}

bool StopsShell(const FileLine& line, bool firstLine) {
  // A text of 511 bytes passes and one of 512 stops the shell. Only the last line can lack a line
  // end, so a first line without one is the whole file.
  return line.text.length > ShellReadLimit || (firstLine && line.end.empty() && !line.endsFile);
}

LineRecord RecordOf(std::string_view bytes, const FileLine& line, const SectionState& before) {
  LineRecord record;
  record.line = line;
  record.section = before.section;
  record.afterSecondary = before.secondarySeen;
  record.unreadByShell = before.stopped;
  const size_t end = line.text.end();
  if (line.endsFile) {
    record.form = LineForm::EndOfFile;
    return record;
  }
  record.stopsShell = StopsShell(line, false);
  const size_t first = SkipBlanks(bytes, line.text.start, end);
  if (first == end) {
    record.trailer = {first, 0};
    return record;  // Blank
  }
  if (bytes[first] == ';') {
    record.form = LineForm::Comment;
    record.trailer = {first, end - first};
    return record;
  }
  // Tested before the word is cut, because the scan below stops at "=" and would give an empty
  // name.
  if (bytes[first] == '=') {
    record.form = LineForm::NoName;
    record.trailer = {first, end - first};
    return record;
  }
  size_t wordEnd = first;
  while (wordEnd < end && !IsBlank(bytes[wordEnd]) && bytes[wordEnd] != '=' &&
         bytes[wordEnd] != ';') {
    ++wordEnd;
  }
  record.name = {first, wordEnd - first};
  // Headers are recognised before the Foreign test; otherwise no header could end a skipped
  // section.
  if (bytes[first] == '[') {
    const std::optional<LineSection> opened = HeaderSection(record.name.Of(bytes));
    record.form = opened ? LineForm::Header : LineForm::BadHeader;
    // A refused header leaves the section as it was, so the lines after it still belong to the
    // section before.
    record.section = opened.value_or(before.section);
    record.trailer = {wordEnd, end - wordEnd};
    return record;
  }
  if (before.section == LineSection::Foreign) {
    record.form = LineForm::Foreign;
    record.trailer = {wordEnd, end - wordEnd};
    return record;
  }
  TakeName(bytes, wordEnd, end, record);
  return record;
}

SectionState StateAfter(const LineRecord& record, const SectionState& before) {
  SectionState after = before;
  if (record.form == LineForm::Header) {
    after.section = record.section;
    after.secondarySeen = before.secondarySeen || record.section == LineSection::Secondary;
  }
  // Set only for the lines that follow: the stopping line itself has stopsShell but not
  // unreadByShell.
  after.stopped = before.stopped || record.stopsShell;
  return after;
}

std::vector<LineRecord> ReadLineRecords(std::string_view bytes) {
  std::vector<LineRecord> records;
  SectionState state;
  for (const FileLine& line : SplitLines(bytes)) {
    records.push_back(RecordOf(bytes, line, state));
    // Must come before StateAfter, which carries stopsShell on to later lines. The size is 1 only
    // for the first record, as it has just been added.
    records.back().stopsShell = StopsShell(line, records.size() == 1);
    state = StateAfter(records.back(), state);
  }
  return records;
}

LineTargets TargetsOf(const LineRecord& record) {
  switch (record.section) {
    case LineSection::Top:
    case LineSection::Primary:
      return {true, false};
    case LineSection::FourDos:
      // With [Secondary] and then [4DOS], afterSecondary is true and both sections are set; with
      // [4DOS] first, only the primary one is.
      return {true, record.afterSecondary};
    case LineSection::Secondary:
      return {false, true};
    case LineSection::Foreign:
      break;
  }
  return {};
}

}  // namespace zel
