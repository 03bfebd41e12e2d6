// The lines of a file as a keep-layout save sees them, and the edits it makes to them:
// lines removed or replaced where they stand, new lines inserted after a line, and the bytes
// that result. Pure: nothing here reads the model's values.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inifile/ini_file.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
#include "model/section_values.h"

namespace zel {

constexpr int BothShells = 4;

enum class LineRole { Other, Header, General, Key, ColorDir, FileCompletion };

// One line of the file as the read took it.
struct LayoutLine {
  std::string_view text;  // without its line end
  std::string_view end;   // CR LF, LF, a lone CR, NUL; empty for a last line without one
  LineRole role = LineRole::Other;
  // Where the line stands: in a part of the Primary section, of the Secondary one, in a
  // section the shell skips (SkippedSections), or in [4DOS] after [Secondary], which both
  // shells read (BothShells); for a header, where it starts.
  int region = 1;
  // For a directive line: the directive, the sections it sets (a bit per section: [4DOS]
  // after [Secondary] sets both), and where its name and value stand in `text`.
  DirectiveNumber number = 0;
  int sections = 0;
  size_t nameStart = 0;
  size_t nameLength = 0;
  size_t valueStart = 0;
  size_t valueLength = 0;
  bool hasValue = false;  // something after "=": a line with nothing there sets nothing

  bool Sets(int section) const { return (sections & (1 << section)) != 0; }
  // The first section it sets, which names it when it is too long for the shell.
  int FirstSection() const { return Sets(Primary) || sections == 0 ? Primary : Secondary; }
  std::string_view Value() const { return text.substr(valueStart, valueLength); }
  bool content = false;  // neither blank nor a comment
};

// The lines of the file as the reader reads them, and what follows the end of its text (a
// Ctrl-Z and the rest of the file).
std::vector<LayoutLine> LayoutLinesOf(std::string_view bytes, std::string_view& tail);
// The line end new lines take: the file's first CR LF or LF, else CR LF.
std::string_view LineEndOf(std::span<const LayoutLine> lines);

// A line a save adds: its text, and the directive and section it is for (which name the
// line when it is too long for the shell).
struct NewLine {
  std::string text;
  std::string_view name;
  int section;
};

class LayoutEdits {
 public:
  explicit LayoutEdits(std::span<const LayoutLine> lines) : lines_(lines), fates_(lines.size()) {}

  void Remove(size_t line) { fates_[line].removed = true; }
  void Replace(size_t line, std::string text) { fates_[line].replacement = std::move(text); }
  // After line `after`, or at the start of the file for -1; lines inserted at one place
  // stay in the order they were inserted.
  void InsertAfter(int after, NewLine line);

  struct Result {
    std::string bytes;
    std::optional<LongLine> longLine;
  };
  // The lines with the edits, then `tail` (what followed the end of the text, a Ctrl-Z and
  // beyond). A line that gets a line after it and had no line end gets `lineEnd`, as does
  // every new line.
  Result Bytes(std::string_view tail, std::string_view lineEnd) const;

 private:
  struct Fate {
    bool removed = false;
    std::optional<std::string> replacement;
    std::vector<NewLine> after;
  };
  std::span<const LayoutLine> lines_;
  std::vector<Fate> fates_;
  std::vector<NewLine> atStart_;
};

}  // namespace zel
