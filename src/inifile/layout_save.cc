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

// The line with its value replaced. The name stays as the file spelt it, in any letter case;
// a shortened one (the shell takes a unique beginning) gives way to the directive's name. A line
// that would grow too long for the shell becomes the name, " = " and the value.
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
    // ClearKeyMap alone on its line: " = " and the value go after the name.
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

// A key line with another key: the first word of the value is the key.
std::string WithKey(const LayoutLine& line, std::string_view key) {
  const std::string_view span = line.Value();
  return WithValue(line, key, std::min(span.find_first_of(" \t;"), span.size()));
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

bool SameRows(const std::vector<KeyAssignment>& a, const std::vector<KeyAssignment>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameRow);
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

// The rows' lines: for each row, from the last back, the last line before the next row's
// that binds its key to its directive (a key bound again later, or a line before a later
// ClearKeyMap, binds nothing: the later line holds). None when a row has no line.
std::optional<std::vector<size_t>> RowLines(std::span<const KeyAssignment> rows,
                                            std::span<const LayoutLine> lines,
                                            const std::vector<size_t>& keyLines) {
  std::vector<size_t> found(rows.size());
  size_t k = keyLines.size();
  for (size_t r = rows.size(); r-- > 0;) {
    for (;;) {
      if (k == 0) {
        return std::nullopt;
      }
      const LayoutLine& line = lines[keyLines[--k]];
      if (line.number == rows[r].directive && line.Value() == rows[r].keyText.view()) {
        break;
      }
    }
    found[r] = keyLines[k];
  }
  return found;
}

// What changed since the read, and what must be written anew: a directive with a line that
// both shells read ([4DOS] after [Secondary]) changed in one section loses that line, and
// both sections get lines of their own.
struct Changes {
  const ModelAsRead& before;
  const ModelAsRead& now;
  std::vector<bool> forced = std::vector<bool>(DirectiveSlots, false);
  bool keysForced = false;
};

// The edits one section's changes make.
class SectionEdits {
 public:
  SectionEdits(int section, std::span<const LayoutLine> lines, const Changes& changes,
               LayoutEdits& edits)
      : section_(section),
        lines_(lines),
        changes_(changes),
        before_(changes.before),
        now_(changes.now),
        edits_(edits),
        end_(EndOfSection()) {}

  void Run() {
    WholeText(LineRole::ColorDir, ColorDirDirective, before_.colorDir[section_],
              now_.colorDir[section_]);
    WholeText(LineRole::FileCompletion, FileCompletionDirective, before_.fileCompletion[section_],
              now_.fileCompletion[section_]);
    for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
      General(n);
    }
    Keys();
  }

 private:
  static constexpr int NewHeader = -2;

  // The lines of the role (and the directive, for general lines) that set the section, in
  // file order.
  std::vector<size_t> LinesOf(LineRole role, DirectiveNumber n = 0) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const LayoutLine& line = lines_[i];
      if (line.role == role && line.Sets(section_) && (n == 0 || line.number == n)) {
        found.push_back(i);
      }
    }
    return found;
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

  // Whether a line stands where only the section's shell reads it.
  bool Takes(size_t line) const { return lines_[line].region == section_; }
  int RegionAfter(int after) const {
    if (after == NewHeader) {
      return Secondary;
    }
    return after < 0 ? Primary : lines_[static_cast<size_t>(after)].region;
  }

  // The line, for the section, after line `after` (NewHeader: at the end of the file, under
  // a [Secondary] header added once); a place the section's shell alone does not read takes
  // the section's end instead.
  void Add(int after, std::string_view name, std::string text) {
    if (RegionAfter(after) != section_) {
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

  // The line of the section the shell applies: the last with a value where the section's
  // shell alone reads it. Lines both shells read go.
  std::optional<size_t> LineToRewrite(const std::vector<size_t>& found) {
    std::optional<size_t> last;
    for (size_t i : found) {
      if (!Takes(i)) {
        edits_.Remove(i);
      } else if (lines_[i].hasValue) {
        last = i;
      }
    }
    return last;
  }

  bool Unchanged(DirectiveNumber n, bool same) const { return same && !changes_.forced[n]; }

  // ColorDir or FileCompletion: the line the shell applies takes the new text, or the
  // section's end gets one; an emptied text loses every line of its kind.
  void WholeText(LineRole role, DirectiveNumber n, std::string_view before, std::string_view now) {
    if (Unchanged(n, before == now)) {
      return;
    }
    const std::vector<size_t> found = LinesOf(role);
    if (now.empty()) {
      RemoveAll(found);
    } else if (const std::optional<size_t> last = LineToRewrite(found)) {
      edits_.Replace(*last, WithValue(lines_[*last], now, lines_[*last].valueLength));
    } else {
      Add(end_, DirectiveName(n), std::string(DirectiveName(n)) + " = " + std::string(now));
    }
  }

  void General(DirectiveNumber n) {
    const std::optional<std::string>& now = now_.values[section_][n];
    if (Unchanged(n, before_.values[section_][n] == now)) {
      return;
    }
    const std::vector<size_t> found = LinesOf(LineRole::General, n);
    if (!now) {
      RemoveAll(found);
    } else if (const std::optional<size_t> last = LineToRewrite(found)) {
      edits_.Replace(*last, WithValue(lines_[*last], *now, lines_[*last].valueLength));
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
  // when no kept row follows it. Key lines that bind nothing go, so that no edit wakes them.
  void Keys() {
    const std::vector<KeyAssignment>& before = before_.keys[section_];
    const std::vector<KeyAssignment>& now = now_.keys[section_];
    const bool sameRows = SameRows(before, now);
    const bool clearChanged = before_.values[section_][ClearKeyMapDirective] !=
                              now_.values[section_][ClearKeyMapDirective];
    if (sameRows && !clearChanged && !changes_.keysForced) {
      return;
    }
    const std::vector<size_t> keyLines = LinesOf(LineRole::Key);
    const std::optional<std::vector<size_t>> rowLines = RowLines(before, lines_, keyLines);
    if (!rowLines || changes_.keysForced ||
        std::any_of(keyLines.begin(), keyLines.end(), [this](size_t i) { return !Takes(i); })) {
      // Lines both shells read, or rows zel holds from no line: the section's key lines are
      // written anew at its end, in the list's order.
      RemoveAll(keyLines);
      for (const KeyAssignment& row : now) {
        Insert(row, end_);
      }
      return;
    }
    for (size_t i : keyLines) {
      if (std::find(rowLines->begin(), rowLines->end(), i) == rowLines->end()) {
        edits_.Remove(i);
      }
    }
    EditRows(before, now, *rowLines);
  }

  void EditRows(const std::vector<KeyAssignment>& before, const std::vector<KeyAssignment>& now,
                const std::vector<size_t>& rowLines) {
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
          edits_.Replace(line, WithKey(lines_[line], now[step.newRow].keyText));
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
  const Changes& changes_;
  const ModelAsRead& before_;
  const ModelAsRead& now_;
  LayoutEdits& edits_;
  int end_;
  bool headerAdded_ = false;
};

// The directives with a line both shells read that changed in either section; and whether the
// key lists or ClearKeyMap changed while a key line or a ClearKeyMap line is one both read,
// which a line of ClearKeyMap's after a section's own keys empties.
Changes ChangesOf(std::span<const LayoutLine> lines, const ModelAsRead& before,
                  const ModelAsRead& now) {
  Changes changes{before, now};
  bool keysChanged = false;
  for (int section : {Primary, Secondary}) {
    keysChanged =
        keysChanged || !SameRows(before.keys[section], now.keys[section]) ||
        before.values[section][ClearKeyMapDirective] != now.values[section][ClearKeyMapDirective];
  }
  bool keysBoth = false;
  bool clearBoth = false;
  for (const LayoutLine& line : lines) {
    if (line.region != BothShells || line.number == 0) {
      continue;
    }
    const DirectiveNumber n = line.number;
    keysBoth = keysBoth || line.role == LineRole::Key;
    clearBoth = clearBoth || n == ClearKeyMapDirective;
    for (int section : {Primary, Secondary}) {
      bool changed = false;
      if (line.role == LineRole::General) {
        changed = before.values[section][n] != now.values[section][n];
      } else if (line.role == LineRole::ColorDir) {
        changed = before.colorDir[section] != now.colorDir[section];
      } else if (line.role == LineRole::FileCompletion) {
        changed = before.fileCompletion[section] != now.fileCompletion[section];
      }
      changes.forced[n] = changes.forced[n] || changed;
    }
  }
  if (keysChanged && (keysBoth || clearBoth)) {
    changes.keysForced = true;
    changes.forced[ClearKeyMapDirective] = clearBoth;
  }
  return changes;
}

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
  const ModelAsRead now = ModelNow();
  const Changes changes = ChangesOf(lines, fileAsRead.model, now);
  LayoutEdits edits(lines);
  for (int section : {Primary, Secondary}) {
    SectionEdits(section, lines, changes, edits).Run();
  }
  LayoutEdits::Result result = edits.Bytes(tail, LineEndOf(lines));
  return KeptLayout{std::move(result.bytes), std::move(result.longLine)};
}

}  // namespace zel
