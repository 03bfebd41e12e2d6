// The lines of a file for a keep-layout save, from the line records, and the bytes its edits
// give.
#include "inifile/layout_lines.h"

#include <utility>

#include "inifile/line_records.h"
#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "model/section_values.h"
#include "model/shell_items.h"

namespace zel {

namespace {

// The sections of the model a line sets, as the reader takes them: [4DOS] after [Secondary]
// is read by both shells.
int SectionsOf(const LineRecord& record) {
  const LineTargets targets = TargetsOf(record);
  // Each section's bit sits at its own number, the same encoding LayoutLine::Sets tests, so a line
  // read by both shells has two bits set.
  return (targets.primary ? 1 << Primary : 0) | (targets.secondary ? 1 << Secondary : 0);
}

// Where the shell reads a line (LayoutLine::region).
int RegionOf(const LineRecord& record) {
  // Zero means neither shell reads the line; the default is reached only with both bits set.
  switch (SectionsOf(record)) {
    case 1 << Primary:
      return Primary;
    case 1 << Secondary:
      return Secondary;
    case 0:
      return SkippedSections;
    default:
      return BothShells;
  }
}

// A setting that matches no directive becomes Other, like blanks and comments, so it gets no name
// or value offsets.
LineRole RoleOf(const LineRecord& record) {
  if (record.form != LineForm::Setting || record.directive == 0) {
    return record.form == LineForm::Header ? LineRole::Header : LineRole::Other;
  }
  if (record.directive == ColorDirDirective) {
    return LineRole::ColorDir;
  }
  if (record.directive == FileCompletionDirective) {
    return LineRole::FileCompletion;
  }
  return record.item->key ? LineRole::Key : LineRole::General;
}

// The result holds views into `bytes`, which must outlive it.
LayoutLine LayoutLineOf(std::string_view bytes, const LineRecord& record) {
  LayoutLine line;
  line.text = record.line.text.Of(bytes);
  line.end = record.line.end.Of(bytes);
  line.region = RegionOf(record);
  line.role = RoleOf(record);
  line.content = record.form != LineForm::Blank && record.form != LineForm::Comment;
  // `sections` stays 0 here, which makes Bytes report such a line under its region instead.
  if (line.role == LineRole::Header || line.role == LineRole::Other) {
    return line;
  }
  // Record offsets count from the start of the file, those of a LayoutLine from the start of its
  // text: a line at 100 with its name at 102 gets nameStart 2.
  const size_t start = record.line.text.start;
  line.number = record.directive;
  line.sections = SectionsOf(record);
  line.nameStart = record.name.start - start;
  line.nameLength = record.name.length;
  line.valueStart = record.value.start - start;
  line.valueLength = record.value.length;
  // ClearKeyMap alone on its line is ClearKeyMap = On.
  line.hasValue = !record.value.empty() || record.item->type == ParseType::Procedure;
  return line;
}

// The name a line too long for the shell is reported by: its directive's, else its first word.
std::string_view NameOf(const LayoutLine& line) {
  if (line.role != LineRole::Other && line.role != LineRole::Header) {
    return DirectiveName(line.number);
  }
  const size_t start = line.text.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    return {};
  }
  const size_t end = line.text.find_first_of(" \t=", start);
  // For "  Foo=1" start is 2 and end is 5, giving "Foo"; with no delimiter, npos takes the rest of
  // the line.
  return line.text.substr(start, end == std::string_view::npos ? end : end - start);
}

struct Piece {
  std::string_view text;
  std::string_view end;
  std::string_view name;
  int section;
};

}  // namespace

// `tail` stays empty unless an end-of-file record turns up, and that record never becomes a line.
std::vector<LayoutLine> LayoutLinesOf(std::string_view bytes, std::string_view& tail) {
  tail = {};
  const std::vector<LineRecord> records = ReadLineRecords(bytes);
  std::vector<LayoutLine> lines;
  for (const LineRecord& record : records) {
    if (record.form == LineForm::EndOfFile) {
      tail = record.line.text.Of(bytes);
      break;
    }
    lines.push_back(LayoutLineOf(bytes, record));
  }
  return lines;
}

// A lone CR or a NUL is passed over, even when it ends the first line.
std::string_view LineEndOf(std::span<const LayoutLine> lines) {
  for (const LayoutLine& line : lines) {
    if (line.end == "\r\n" || line.end == "\n") {
      return line.end;
    }
  }
  return "\r\n";
}

// `after` counts the lines as read, so earlier edits never shift it.
void LayoutEdits::InsertAfter(int after, NewLine line) {
  (after < 0 ? atStart_ : fates_[static_cast<size_t>(after)].after).push_back(std::move(line));
}

// Pieces are gathered first because a line's end depends on whether another piece follows it.
LayoutEdits::Result LayoutEdits::Bytes(std::string_view tail, std::string_view lineEnd) const {
  std::vector<Piece> pieces;
  const auto addNew = [&](const std::vector<NewLine>& lines) {
    for (const NewLine& line : lines) {
      pieces.push_back({line.text, lineEnd, line.name, line.section});
    }
  };
  addNew(atStart_);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const LayoutLine& line = lines_[i];
    const Fate& fate = fates_[i];
    // Removal wins over a replacement, but lines inserted after a removed line are still written.
    if (!fate.removed) {
      const std::string_view text = fate.replacement ? *fate.replacement : line.text;
      const int section = line.sections == 0 ? line.region : line.FirstSection();
      pieces.push_back({text, line.end, NameOf(line), section});
    }
    addNew(fate.after);
  }
  Result result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    result.bytes += piece.text;
    // A last line "A=1" without an end, followed by a new "B=2", gives "A=1", `lineEnd`, "B=2",
    // `lineEnd`; if it stays last, it stays without one.
    result.bytes += piece.end.empty() && i + 1 < pieces.size() ? lineEnd : piece.end;
    // Only the first long line is kept, measured after replacement and without its line end; one
    // exactly at the limit passes.
    if (!result.longLine && piece.text.size() > static_cast<size_t>(ShellLineLimit)) {
      result.longLine = LongLine{std::string(piece.name), piece.section, piece.text.size()};
    }
  }
  result.bytes += tail;
  return result;
}

}  // namespace zel
