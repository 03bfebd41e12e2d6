// The edits of a keep-layout save over the lines of the file, and the bytes they give.
#include "inifile/layout_lines.h"

#include <utility>

#include "model/colordir_model.h"

namespace zel {

namespace {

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
