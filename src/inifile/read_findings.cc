// The messages of the read's findings, one row per kind.
#include "inifile/read_findings.h"

#include <string>
#include <string_view>

#include "inifile/shell_rules.h"

namespace zel {
namespace {

// Turns a finding, which holds a kind with its texts and numbers, into the message text for it.
// The kind's number is the index of its row in the table, so rows and enumerators must stand in
// the same order, and a compile-time check holds them to it. Rendering copies the row's text,
// fills the marks in braces from the finding's fields, and returns the result with the line number
// and the row's flag. Nothing is kept between calls.
struct FindingRow {
  FindingKind kind;
  bool note;  // a change of form only: the shell reads the saved line as it reads this one
  std::string_view text;  // {name} {written} {value} {saved} {count} {lines}
};

using enum FindingKind;
// clang-format off
constexpr FindingRow findingRows[] = {
  {Comments,               true,  "a comment: a save keeps no comment line ({count} {lines} in this file)"},
  {HeaderNotWritten,       true,  "{written}: a save writes no header for these lines; the shell reads them the same"},
  {FourDosAfterSecondary,  true,  "{written} after [Secondary]: both shells read the lines below; a save writes them in both parts"},
  {PrimaryAfterSecondary,  true,  "{written} after [Secondary]: the lines below are the primary shell's again; a save writes them with the other [Primary] lines"},
  {ForeignSection,         true,  "{written}: a section the shell skips; a save keeps it as it is, at the end"},
  {BadHeader,              false, "a line that starts with '[' but is no section header: the shell refuses it; kept as it is"},
  {NoName,                 false, "no name before '=': the shell refuses this line; kept as it is"},
  {UnknownName,            false, "{written}: a name the shell does not know; kept as it is"},
  {OlderSecondaryName,     false, "{written}: older shells read it for the secondary shell, and 4DOS 7.50 refuses it; kept as it is"},
  {NameRefusedNow,         false, "{written}: a name of older shells, which 4DOS refuses now; kept as it is"},
  {Ambiguous,              false, "{written}: the start of several names, which the shell refuses; kept as it is"},
  {NotInCatalogue,         true,  "{name}: a directive zel does not edit; kept as it is"},
  {PrefixName,             true,  "{written}: the shell reads it as {name}; a save writes that name"},
  {NoEquals,               true,  "{name}: no '=' after the name; the shell reads the line so, and a save writes it with one"},
  {NoValue,                true,  "{name}: no value; the shell skips the line, and a save drops it"},
  {ValueRefused,           false, "{name}: the shell refuses {value} ({saved}); kept as it is"},
  {ValueRewritten,         true,  "{name}: the shell reads {value} as {saved}; a save writes the value so"},
  {NotHeld,                false, "{name}: zel cannot hold {value} as the shell reads it; kept as it is"},
  {ValueTooLong,           false, "{name}: the value is too long for the line a save writes; kept as it is"},
  {StringComment,          false, "{name}: the shell takes the rest of the line as the value, a comment too; so does zel, and a save keeps it so"},
  {PathWords,              true,  "{name}: the shell reads a path up to its first blank, {value}; a save drops the rest"},
  {ClearKeyMap,            true,  "ClearKeyMap: the shell empties the key table here, whatever the value; a save writes 'ClearKeyMap = On'"},
  {ClearKeyMapKeys,        false, "ClearKeyMap: the shell empties the key table here, so the {count} key {lines} above it bind nothing; a save drops them"},
  {SetAgain,               false, "{name}: set again on line {count}, which wins; a save drops this line"},
  {TextSetAgain,           false, "{name} set again: this line replaces the one on line {count}, which a save drops"},
  {KeyRefused,             false, "{name}: the shell refuses the key {value}; kept as it is"},
  {KeyWords,               true,  "{name}: the shell reads the key {value} and not what follows it; a save drops the rest"},
  {KeyTableFull,           false, "{name}: key {count} of the shell's table, which takes {saved} (64 after ClearKeyMap) and refuses the rest; a save is refused"},
  {KeyListFull,            false, "more key lines in this section than zel holds: kept as it is"},
  {ShellStops,             false, "a line of {count} characters: 4DOS stops reading this file at line {line}: the lines after it take effect only after a save"},
  {OnlyLineWithoutEnd,     false, "the file's only line has no line end: 4DOS stops reading this file at line {line}: it takes effect only after a save"},
  {EndOfFileMark,          true,  "a Ctrl-Z first in a line: the shell reads no further, and a save drops the rest"},
  {ColorDirRewritten,      true,  "ColorDir: a save writes it as {saved}"},
  {ColorDirDropped,        true,  "ColorDir: no group zel reads in it, and a save drops the line"},
  {FileCompletionCapitals, true,  "FileCompletion: a save writes it in capitals"},
};
// clang-format on

constexpr bool EveryKindOnce() {
  // Counts up beside the rows and compares each row's kind with the count. With the rows of NoName
  // (6) and UnknownName (7) swapped, the count 6 meets kind 7 and the result is false.
  int kind = 0;
  for (const FindingRow& row : findingRows) {
    if (static_cast<int>(row.kind) != kind++) {
      return false;
    }
  }
  // After the loop the count equals the number of rows, so rows missing at the end are found here.
  // FileCompletionCapitals stands for the last enumerator: a kind added after it has to take its
  // place in this line.
  return kind == static_cast<int>(FileCompletionCapitals) + 1;
}
// RenderFinding indexes the table without a search or a range check and relies on this.
static_assert(EveryKindOnce(), "one row per kind, in the kinds' order");

// Changes the text in place; a text without the mark stays as it is, so a caller need not know
// which marks a row has.
void ReplaceAll(std::string& text, std::string_view mark, std::string_view by) {
  // The search goes on behind the inserted text, not at its start. A name that itself contains
  // "{name}" would otherwise be found again and again, and the loop would not end.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

ReadFinding RenderFinding(const LineFinding& finding) {
  // The kind must be one of the enumerators, since its number goes straight into the index.
  const FindingRow& row = findingRows[static_cast<int>(finding.kind)];
  // The row's text is a view of a constant, so the marks are filled in a copy.
  std::string text(row.text);
  ReplaceAll(text, "{name}", finding.name);
  ReplaceAll(text, "{written}", finding.written);
  // Only the value gets quotes here; a row that wants them around another text has to write them
  // itself.
  ReplaceAll(text, "{value}", Quoted(finding.value));
  ReplaceAll(text, "{saved}", finding.saved);
  // What the number means depends on the kind: for SetAgain it is the line that wins, for Comments
  // how many comment lines there are.
  ReplaceAll(text, "{count}", std::to_string(finding.count));
  // Follows the count: 1 gives "(1 line in this file)", 3 gives "(3 lines in this file)", and 0
  // also takes the plural.
  ReplaceAll(text, "{lines}", finding.count == 1 ? "line" : "lines");
  // The closing brace is part of the mark, so "{line}" does not match inside "{lines}" and the
  // order of these two calls is free.
  ReplaceAll(text, "{line}", std::to_string(finding.line));
  return {finding.line, row.note, std::move(text)};
}

}  // namespace zel
