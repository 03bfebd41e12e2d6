// The lines of a file for a keep-layout save, from the line records, and the bytes its edits
// give.
#include "inifile/layout_lines.h"

#include <utility>

#include "inifile/line_records.h"
#include "model/colordir_model.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {

namespace {

// What the reader takes from a line into the model: the section and directive it sets.
struct ModelUse {
  int section = 0;  // 0: nothing
  DirectiveNumber directive = 0;
};

// The reader's rules: a directive of the catalogue named in full, in the Secondary section
// after [Secondary] up to a later [4DOS] or [Primary], else in the Primary one.
ModelUse UseOf(const LineRecord& record) {
  if (record.form != LineForm::Setting || !record.exactName || record.directive == 0) {
    return {};
  }
  return {record.section == LineSection::Secondary ? Secondary : Primary, record.directive};
}

// Where the shell reads a line (LayoutLine::region).
int RegionOf(const LineRecord& record) {
  switch (record.section) {
    case LineSection::Top:
    case LineSection::Primary:
      return Primary;
    case LineSection::FourDos:
      return record.afterSecondary ? BothShells : Primary;
    case LineSection::Secondary:
      return Secondary;
    case LineSection::Foreign:
      break;
  }
  return SkippedSections;
}

LineRole RoleOf(const LineRecord& record, DirectiveNumber n) {
  if (n == ColorDirDirective) {
    return LineRole::ColorDir;
  }
  if (n == FileCompletionDirective) {
    return LineRole::FileCompletion;
  }
  if (n != 0) {
    return record.item != nullptr && record.item->key ? LineRole::Key : LineRole::General;
  }
  return record.form == LineForm::Header ? LineRole::Header : LineRole::Other;
}

// A name with "2" before it, before [Secondary], is the Secondary section's directive for
// the reader (the shell refuses it): its record is that of the line without the "2".
LineRecord WithoutSecondaryMark(std::string_view bytes, const LineRecord& record,
                                const SectionState& state, ModelUse& use) {
  const std::string_view name = record.name.Of(bytes);
  if (record.form != LineForm::UnknownName || !name.starts_with('2') ||
      record.section == LineSection::Secondary || record.section == LineSection::Foreign) {
    return record;
  }
  std::string unmarked(bytes);
  unmarked[record.name.start] = ' ';
  LineRecord inner = RecordOf(unmarked, record.line, state);
  const ModelUse innerUse = UseOf(inner);
  // "2 History = 640" is one too (blanks inside a name are skipped), but without the "=" the
  // reader takes the whole line for the name.
  if (innerUse.section == 0 || (name.size() == 1 && !inner.equalsSeen)) {
    return record;
  }
  use = {Secondary, innerUse.directive};
  inner.name = record.name;
  return inner;
}

LayoutLine LayoutLineOf(std::string_view bytes, const LineRecord& record, ModelUse use) {
  LayoutLine line;
  line.text = record.line.text.Of(bytes);
  line.end = record.line.end.Of(bytes);
  line.region = RegionOf(record);
  line.role = RoleOf(record, use.directive);
  line.content = record.form != LineForm::Blank && record.form != LineForm::Comment;
  if (use.section == 0) {
    return line;
  }
  const size_t start = record.line.text.start;
  line.number = use.directive;
  line.section = use.section;
  line.nameStart = record.name.start - start;
  line.nameLength = record.name.length;
  line.valueStart = record.value.start - start;
  line.valueLength = record.value.length;
  // ClearKeyMap alone on its line is ClearKeyMap = On.
  line.hasValue =
      !record.value.empty() || (use.directive == ClearKeyMapDirective && !record.equalsSeen);
  line.addsKeyRow = line.role == LineRole::Key && !record.value.empty();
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
  return line.text.substr(start, end == std::string_view::npos ? end : end - start);
}

struct Piece {
  std::string_view text;
  std::string_view end;
  std::string_view name;
  int section;
};

}  // namespace

std::vector<LayoutLine> LayoutLinesOf(std::string_view bytes, std::string_view& tail) {
  tail = {};
  const std::vector<LineRecord> records = ReadLineRecords(bytes);
  std::vector<LayoutLine> lines;
  SectionState state;
  for (const LineRecord& record : records) {
    if (record.form == LineForm::EndOfFile) {
      tail = record.line.text.Of(bytes);
      break;
    }
    ModelUse use = UseOf(record);
    const LineRecord read = WithoutSecondaryMark(bytes, record, state, use);
    lines.push_back(LayoutLineOf(bytes, read, use));
    state = StateAfter(record, state);
  }
  return lines;
}

std::string_view LineEndOf(std::span<const LayoutLine> lines) {
  for (const LayoutLine& line : lines) {
    if (line.end == "\r\n" || line.end == "\n") {
      return line.end;
    }
  }
  return "\r\n";
}

void LayoutEdits::InsertAfter(int after, NewLine line) {
  (after < 0 ? atStart_ : fates_[static_cast<size_t>(after)].after).push_back(std::move(line));
}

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
    if (!fate.removed) {
      const std::string_view text = fate.replacement ? *fate.replacement : line.text;
      const int section = line.role == LineRole::Other || line.role == LineRole::Header
                              ? line.region
                              : line.section;
      pieces.push_back({text, line.end, NameOf(line), section});
    }
    addNew(fate.after);
  }
  Result result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    result.bytes += piece.text;
    result.bytes += piece.end.empty() && i + 1 < pieces.size() ? lineEnd : piece.end;
    if (!result.longLine && piece.text.size() > static_cast<size_t>(ShellLineLimit)) {
      result.longLine = LongLine{std::string(piece.name), piece.section, piece.text.size()};
    }
  }
  result.bytes += tail;
  return result;
}

}  // namespace zel
