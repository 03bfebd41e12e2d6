// Saving with the file's own layout: the lines of the file as it was read, each kept byte for
// byte unless an edit since the read changes what it says, and the lines of values stated
// for the first time added at the end of their section.
#include "inifile/layout_save.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inifile/ini_lines.h"
#include "inifile/layout_lines.h"
#include "model/ascii.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {
namespace {

bool keepLayout = false;

// What the model said when the file was read or last saved, in the terms of what a save
// writes: a general directive's value text when a save writes it, the key rows written, the
// ColorDir text in its canonical form, the FileCompletion text.
struct ModelAsRead {
  std::optional<std::string> values[3][LastGeneralDirective + 1];
  std::vector<KeyAssignment> keys[3];
  std::string colorDir[3];
  std::string fileCompletion[3];
};

struct FileAsRead {
  std::string bytes;
  ModelAsRead model;
};
FileAsRead fileAsRead;

std::optional<std::string> WrittenValue(int section, DirectiveNumber n) {
  const ValueText& value = ValueOf(section, n);
  if (!WritesValue(n, value)) {
    return std::nullopt;
  }
  return value.str();
}

std::vector<KeyAssignment> WrittenKeys(int section) {
  const KeyAssignmentList& list = keyLists[section];
  std::vector<KeyAssignment> rows;
  for (int row = 1; row <= list.count && row <= MaxKeyAssignments; ++row) {
    if (WritesKeyLine(list.rows[row])) {
      rows.push_back(list.rows[row]);
    }
  }
  return rows;
}

// The section's ColorDir text as a save writes it, leaving the text as it is.
std::string CanonicalColorDir(int section) {
  const std::string held = colorDirText[section].str();
  BuildColorDir(section);
  std::string canonical = colorDirText[section].str();
  colorDirText[section] = held;
  return canonical;
}

ModelAsRead ModelNow() {
  ModelAsRead model;
  for (int section : {Primary, Secondary}) {
    for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
      model.values[section][n] = WrittenValue(section, n);
    }
    model.keys[section] = WrittenKeys(section);
    model.colorDir[section] = CanonicalColorDir(section);
    model.fileCompletion[section] = fileCompletionText[section].str();
  }
  return model;
}

// The line with its value replaced. The name stays as the file spelt it, unless the shell
// would refuse that spelling (an older one, a blank inside it), which gives way to the
// directive's name. A line that would grow too long for the shell becomes the name, " = "
// and the value.
std::string WithValue(const LayoutLine& line, std::string_view value, size_t replacedLength) {
  const std::string_view text = line.text;
  const size_t nameEnd = line.nameStart + line.nameLength;
  std::string_view name = text.substr(line.nameStart, line.nameLength);
  if (!EqualCaseBlind(name, DirectiveName(line.number))) {
    name = DirectiveName(line.number);
  }
  std::string rewritten(text.substr(0, line.nameStart));
  rewritten += name;
  if (replacedLength == 0) {
    // ClearKeyMap alone on its line: the value goes after the name.
    rewritten += " = ";
    rewritten += value;
    rewritten += text.substr(nameEnd);
  } else {
    rewritten += text.substr(nameEnd, line.valueStart - nameEnd);
    rewritten += value;
    rewritten += text.substr(line.valueStart + replacedLength);
  }
  if (rewritten.size() > MaxLineLength) {
    rewritten = std::string(name) + " = " + std::string(value);
  }
  return rewritten;
}

// The line with the first word of its value replaced: a key line's key; ClearKeyMap's value,
// after which the shell reads nothing (a comment may follow without a ";").
std::string WithFirstWord(const LayoutLine& line, std::string_view word) {
  const std::string_view span = line.text.substr(line.valueStart, line.valueLength);
  return WithValue(line, word, std::min(span.find_first_of(" \t;"), span.size()));
}

// How the rows of a key list as read became the rows now: each old row kept, re-keyed (the
// same directive, another key) or deleted, each new row kept, re-keyed or inserted, in the
// order of the list; the fewest changes.
struct RowStep {
  enum Kind { Keep, Rekey, Delete, Insert } kind;
  int oldRow;  // 0-based; for an insertion, the number of old rows before it
  int newRow;  // 0-based; for a deletion, the number of new rows before it
};

bool SameRow(const KeyAssignment& a, const KeyAssignment& b) {
  return a.directive == b.directive && a.keyText == b.keyText;
}

std::vector<RowStep> AlignRows(std::span<const KeyAssignment> before,
                               std::span<const KeyAssignment> now) {
  const size_t n = before.size();
  const size_t m = now.size();
  // cost[i][j]: the fewest changes from the old rows i.. to the new rows j..
  std::vector<std::vector<int>> cost(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n + 1; i-- > 0;) {
    for (size_t j = m + 1; j-- > 0;) {
      if (i == n || j == m) {
        cost[i][j] = static_cast<int>((n - i) + (m - j));
        continue;
      }
      int best = std::min(cost[i + 1][j], cost[i][j + 1]) + 1;
      if (before[i].directive == now[j].directive) {
        best = std::min(best, cost[i + 1][j + 1] + (SameRow(before[i], now[j]) ? 0 : 1));
      }
      cost[i][j] = best;
    }
  }
  std::vector<RowStep> steps;
  size_t i = 0;
  size_t j = 0;
  while (i < n || j < m) {
    const int here = cost[i][j];
    const int si = static_cast<int>(i);
    const int sj = static_cast<int>(j);
    if (i < n && j < m && before[i].directive == now[j].directive &&
        here == cost[i + 1][j + 1] + (SameRow(before[i], now[j]) ? 0 : 1)) {
      steps.push_back({SameRow(before[i], now[j]) ? RowStep::Keep : RowStep::Rekey, si, sj});
      ++i;
      ++j;
    } else if (i < n && here == cost[i + 1][j] + 1) {
      steps.push_back({RowStep::Delete, si, sj});
      ++i;
    } else {
      steps.push_back({RowStep::Insert, si, sj});
      ++j;
    }
  }
  return steps;
}

// The edits one section's changes make.
class SectionEdits {
 public:
  SectionEdits(int section, std::span<const LayoutLine> lines, const ModelAsRead& before,
               LayoutEdits& edits)
      : section_(section), lines_(lines), before_(before), edits_(edits), end_(EndOfSection()) {}

  void Run() {
    WholeText(LineRole::ColorDir, "ColorDir", before_.colorDir[section_],
              colorDirText[section_].view());
    WholeText(LineRole::FileCompletion, "FileCompletion", before_.fileCompletion[section_],
              fileCompletionText[section_].view());
    for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
      General(n);
    }
    Keys();
  }

 private:
  static constexpr int NewHeader = -2;

  // The section's lines of the role (and the directive, for general lines), in file order.
  std::vector<size_t> LinesOf(LineRole role, DirectiveNumber n = 0) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const LayoutLine& line = lines_[i];
      if (line.role == role && line.section == section_ && (n == 0 || line.number == n)) {
        found.push_back(i);
      }
    }
    return found;
  }
  // The last of them with a value, if any.
  std::optional<size_t> LastWithValue(const std::vector<size_t>& found) const {
    for (size_t k = found.size(); k-- > 0;) {
      if (lines_[found[k]].hasValue) {
        return found[k];
      }
    }
    return std::nullopt;
  }
  void RemoveAll(const std::vector<size_t>& found) {
    for (size_t i : found) {
      edits_.Remove(i);
    }
  }

  // Where the section's new lines go: after its last part's last line that is neither blank
  // nor a comment (its header, if nothing else), or at the part's end when it has no such
  // line; the start of the file for the Primary section of a file that begins with a header.
  // A file without a Secondary part gets one at its end.
  int EndOfSection() const {
    int last = -1;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].region == section_) {
        last = static_cast<int>(i);
      }
    }
    if (last < 0) {
      return section_ == Primary ? -1 : NewHeader;
    }
    for (int i = last; i >= 0 && lines_[static_cast<size_t>(i)].region == section_; --i) {
      if (lines_[static_cast<size_t>(i)].content) {
        return i;
      }
    }
    return last;
  }

  int RegionAfter(int after) const {
    if (after == NewHeader) {
      return Secondary;
    }
    return after < 0 ? Primary : lines_[static_cast<size_t>(after)].region;
  }
  // Whether a line in the region is one the reader takes into the section: the Primary one
  // takes [4DOS] after [Secondary] too.
  bool Takes(int region) const {
    return region == section_ || (section_ == Primary && region == BothShells);
  }
  bool Takes(size_t line) const { return Takes(lines_[line].region); }

  // The line, for the section, after line `after` (NewHeader: at the end of the file, under
  // a [Secondary] header added once). A place in no part of the section takes the section's
  // end instead: the shell refuses the "2" before a name that puts a line of the Primary part
  // into the Secondary section.
  void Add(int after, std::string_view name, std::string text) {
    if (!Takes(RegionAfter(after))) {
      after = end_;
    }
    if (after == NewHeader) {
      after = static_cast<int>(lines_.size()) - 1;
      if (!headerAdded_) {
        edits_.InsertAfter(after, NewLine{"[Secondary]", "", Secondary});
        headerAdded_ = true;
      }
    }
    edits_.InsertAfter(after, NewLine{std::move(text), name, section_});
  }

  // The line the shell applies, when it stands in a part of the section: a line in the
  // Primary part with "2" before its name is one the shell refuses, which a change moves to
  // the Secondary part.
  std::optional<size_t> LineToRewrite(const std::vector<size_t>& found) {
    const std::optional<size_t> last = LastWithValue(found);
    if (!last || Takes(*last)) {
      return last;
    }
    for (size_t i : found) {
      if (!Takes(i)) {
        edits_.Remove(i);
      }
    }
    return std::nullopt;
  }

  // ColorDir or FileCompletion: the line the shell applies takes the new text, or the
  // section's end gets one; an emptied text loses every line of its kind.
  void WholeText(LineRole role, std::string_view name, std::string_view before,
                 std::string_view now) {
    if (before == now) {
      return;
    }
    const std::vector<size_t> found = LinesOf(role);
    if (now.empty()) {
      RemoveAll(found);
    } else if (const std::optional<size_t> last = LineToRewrite(found)) {
      edits_.Replace(*last, WithValue(lines_[*last], now, lines_[*last].valueLength));
    } else {
      Add(end_, name, std::string(name) + " = " + std::string(now));
    }
  }

  void General(DirectiveNumber n) {
    const std::optional<std::string>& before = before_.values[section_][n];
    const std::optional<std::string> now = WrittenValue(section_, n);
    if (before == now) {
      return;
    }
    const std::vector<size_t> found = LinesOf(LineRole::General, n);
    if (!now) {
      RemoveAll(found);
    } else if (const std::optional<size_t> last = LineToRewrite(found)) {
      const LayoutLine& line = lines_[*last];
      edits_.Replace(*last, n == ClearKeyMapDirective ? WithFirstWord(line, *now)
                                                      : WithValue(line, *now, line.valueLength));
    } else {
      // ClearKeyMap empties the key table where the shell reads it: before the keys.
      int after = end_;
      for (size_t i : LinesOf(LineRole::Key)) {
        if (n == ClearKeyMapDirective && Takes(i)) {
          after = static_cast<int>(i) - 1;
          break;
        }
      }
      Add(after, DirectiveName(n), DirectiveLine(n, *now));
    }
  }

  // Kept rows keep their lines, re-keyed rows get the new key in place, deleted rows lose
  // their lines; a new row goes after the line of the row before it, or at the section's end
  // when no kept row follows it.
  void Keys() {
    const std::vector<KeyAssignment>& before = before_.keys[section_];
    const std::vector<KeyAssignment> now = WrittenKeys(section_);
    std::vector<size_t> rowLines;
    for (size_t i : LinesOf(LineRole::Key)) {
      if (lines_[i].addsKeyRow) {
        rowLines.push_back(i);
      }
    }
    if (std::equal(before.begin(), before.end(), now.begin(), now.end(), SameRow)) {
      return;
    }
    if (rowLines.size() != before.size() ||
        std::any_of(rowLines.begin(), rowLines.end(), [this](size_t i) { return !Takes(i); })) {
      // Some rows stand in the Primary part with "2" before their names, which the shell
      // refuses, or the lines are not the rows one for one (past the list's 120 rows): the
      // section's key lines are written anew at its end, in the list's order.
      RemoveAll(rowLines);
      for (const KeyAssignment& row : now) {
        Insert(row, end_);
      }
      return;
    }
    const std::vector<RowStep> steps = AlignRows(before, now);
    int previous = -1;  // the line of the last row kept so far
    for (size_t k = 0; k < steps.size(); ++k) {
      const RowStep& step = steps[k];
      const size_t line = step.kind == RowStep::Insert ? 0 : rowLines[step.oldRow];
      switch (step.kind) {
        case RowStep::Keep:
          previous = static_cast<int>(line);
          break;
        case RowStep::Rekey:
          edits_.Replace(line, WithFirstWord(lines_[line], now[step.newRow].keyText));
          previous = static_cast<int>(line);
          break;
        case RowStep::Delete:
          edits_.Remove(line);
          break;
        case RowStep::Insert:
          Insert(now[step.newRow], InsertionPoint(steps, k, rowLines, previous));
          break;
      }
    }
  }

  int InsertionPoint(const std::vector<RowStep>& steps, size_t k,
                     const std::vector<size_t>& rowLines, int previous) const {
    for (size_t later = k + 1; later < steps.size(); ++later) {
      const RowStep& step = steps[later];
      if (step.kind == RowStep::Keep || step.kind == RowStep::Rekey) {
        return previous >= 0 ? previous : static_cast<int>(rowLines[step.oldRow]) - 1;
      }
    }
    return end_ == NewHeader ? end_ : std::max(end_, previous);
  }

  void Insert(const KeyAssignment& row, int after) {
    Add(after, DirectiveName(row.directive), DirectiveLine(row.directive, row.keyText));
  }

  int section_;
  std::span<const LayoutLine> lines_;
  const ModelAsRead& before_;
  LayoutEdits& edits_;
  int end_;
  bool headerAdded_ = false;
};

}  // namespace

void SetKeepLayout(bool on) { keepLayout = on; }
bool KeepLayout() { return keepLayout; }

void RememberFileAsRead(std::string_view bytes) {
  fileAsRead.bytes.assign(bytes);
  fileAsRead.model = ModelNow();
}

void ForgetFileAsRead() { fileAsRead = FileAsRead{}; }

KeptLayout KeptLayoutBytes() {
  for (int section : {Primary, Secondary}) {
    BuildColorDir(section);
  }
  std::string_view tail;
  const std::vector<LayoutLine> lines = LayoutLinesOf(fileAsRead.bytes, tail);
  LayoutEdits edits(lines);
  for (int section : {Primary, Secondary}) {
    SectionEdits(section, lines, fileAsRead.model, edits).Run();
  }
  LayoutEdits::Result result = edits.Bytes(tail, LineEndOf(lines));
  return KeptLayout{std::move(result.bytes), std::move(result.longLine)};
}

}  // namespace zel
