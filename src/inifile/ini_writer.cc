// Writing 4DOS.INI from the model: the backup copy first, then the file regenerated in a
// fixed order and put in place atomically, so that a failed save damages nothing.
#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/ini_lines.h"
#include "inifile/layout_save.h"
#include "inifile/status_line.h"
#include "model/ascii.h"
#include "model/colordir_model.h"
#include "model/directive_catalogue.h"
#include "model/kept_lines.h"
#include "model/key_directives.h"
#include "model/section_values.h"

namespace zel {
namespace {

constexpr std::string_view SavingText = "                  Saving...                   ";
constexpr int SavingColumn = 17;
constexpr size_t CommentColumn = 46;

// Whether this run's backup exists: only the first save of a run makes it.
bool backupMade = false;

// The kept lines of the part, in the order of the file.
void AppendKeptLines(int part, std::vector<std::string>& lines) {
  for (int i = 0; i < keptLines.count(); ++i) {
    if (keptLines.PartOf(i) == part) {
      lines.emplace_back(keptLines.TextOf(i));
    }
  }
}

// Whether the section's ClearKeyMap empties the key table before its keys.
bool ClearsKeys(int section) {
  for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
    if (DirectiveName(n) == "ClearKeyMap") {
      return ValueOf(section, n) == "On";
    }
  }
  return false;
}

// The distinct keys of the sections' key lists: a key bound again in the same group of
// functions takes no new place in the shell's table.
int DistinctKeys(std::initializer_list<int> sections) {
  std::vector<std::pair<int, std::string>> keys;
  for (int section : sections) {
    const KeyAssignmentList& list = keyLists[section];
    for (int row = 1; row <= list.count; ++row) {
      const KeyAssignment& assignment = list.rows[row];
      if (!WritesKeyLine(assignment)) {
        continue;
      }
      std::string key(assignment.keyText.view());
      std::transform(key.begin(), key.end(), key.begin(), UpperAscii);
      keys.emplace_back(KeyGroupOf(assignment.directive), std::move(key));
    }
  }
  std::sort(keys.begin(), keys.end());
  return static_cast<int>(std::unique(keys.begin(), keys.end()) - keys.begin());
}

// The lines of one section, in the order the file keeps them: the directives, then the
// lines with names no directive has.
std::vector<std::string> PartLines(int section) {
  std::vector<std::string> lines;
  if (!colorDirText[section].empty()) {
    lines.push_back("ColorDir = " + colorDirText[section].str());
  }
  if (!fileCompletionText[section].empty()) {
    lines.push_back("FileCompletion = " + fileCompletionText[section].str());
  }
  for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
    const ValueText& value = ValueOf(section, n);
    if (WritesValue(n, value)) {
      lines.push_back(DirectiveLine(n, value));
    }
  }
  const KeyAssignmentList& list = keyLists[section];
  for (int row = 1; row <= list.count; ++row) {
    const KeyAssignment& assignment = list.rows[row];
    if (WritesKeyLine(assignment)) {
      lines.push_back(DirectiveLine(assignment.directive, assignment.keyText));
    }
  }
  AppendKeptLines(section, lines);
  return lines;
}

// The lines of both sections, [section]. Rebuilds both ColorDir texts.
struct FileParts {
  std::vector<std::string> lines[3];
};
FileParts BuildParts() {
  FileParts parts;
  for (int section : {Primary, Secondary}) {
    BuildColorDir(section);
    parts.lines[section] = PartLines(section);
  }
  return parts;
}

std::optional<LongLine> LongLineOf(const FileParts& parts) {
  for (int section : {Primary, Secondary}) {
    for (const std::string& line : parts.lines[section]) {
      if (line.size() > static_cast<size_t>(ShellLineLimit)) {
        return LongLine{line.substr(0, line.find_first_of(" =")), section, line.size()};
      }
    }
  }
  return std::nullopt;
}

// The whole file: the Primary part, then the Secondary part under its header when it has a
// line, then the sections the shell skips, headers and all.
std::vector<std::string> FileLines(const FileParts& parts) {
  std::vector<std::string> lines = parts.lines[Primary];
  const std::vector<std::string>& secondary = parts.lines[Secondary];
  if (!secondary.empty()) {
    lines.push_back("[Secondary]");
    lines.insert(lines.end(), secondary.begin(), secondary.end());
  }
  AppendKeptLines(SkippedSections, lines);
  return lines;
}

std::string BytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

std::optional<IoFailure> WriteLines(std::string_view path, const std::vector<std::string>& lines) {
  FileReplacement out;
  if (auto failure = out.Begin(path)) {
    return failure;
  }
  for (const std::string& line : lines) {
    if (auto failure = out.WriteLine(line)) {
      return failure;
    }
  }
  return out.Commit();
}

std::optional<IoFailure> WriteAll(std::string_view path, std::string_view bytes) {
  FileReplacement out;
  if (auto failure = out.Begin(path)) {
    return failure;
  }
  if (auto failure = out.Write(bytes)) {
    return failure;
  }
  return out.Commit();
}

}  // namespace

// Name, " = ", value; for every kind but Text the description follows as a comment from
// column 46 (at once after a longer text), unless it would make the line longer than the
// shell reads. A Text value runs to the end of its line for the shell, so nothing may
// follow it.
std::string DirectiveLine(DirectiveNumber n, std::string_view value) {
  std::string line(DirectiveName(n));
  line += " = ";
  line += value;
  if (n <= LastGeneralDirective && catalogue.kind[n] == ValueKind::Text) {
    return line;
  }
  const std::string_view description = DirectiveDescription(n);
  const size_t filler = line.size() < CommentColumn - 1 ? CommentColumn - 1 - line.size() : 0;
  if (line.size() + filler + 2 + description.size() > MaxLineLength) {
    return line;
  }
  line.append(filler, ' ');
  line += "; ";
  line += description;
  return line;
}

bool WritesValue(DirectiveNumber n, const ValueText& value) {
  if (DirectiveName(n) == "ClearKeyMap" && !(value == "On")) {
    return false;  // the shell empties the key table at any ClearKeyMap line
  }
  return !DirectiveName(n).empty() && !value.empty() &&
         (value.stated() || !(value == catalogue.defaultText[n].view()));
}

// A key row is written unless it is a free slot.
bool WritesKeyLine(const KeyAssignment& assignment) {
  return assignment.directive != EmptyKeySlot && !DirectiveName(assignment.directive).empty();
}

std::string IniFileBytes() {
  return KeepLayout() ? KeptLayoutBytes().bytes : BytesOf(FileLines(BuildParts()));
}

std::optional<IoFailure> BackupIniFile(std::string_view path) {
  RawReader source;
  if (auto failure = source.Open(path)) {
    if (failure->error == ENOENT) {
      return std::nullopt;  // the file is gone: there is nothing to keep
    }
    return failure;
  }
  FileReplacement backup;
  if (auto failure = backup.Begin(BackupPathFor(path))) {
    return failure;
  }
  if (auto failure = backup.CopyFrom(source)) {
    return failure;
  }
  return backup.Commit();
}

void StartBackupRun() { backupMade = false; }

void ResetIniFile() {
  ResetFileFaults();
  StartBackupRun();
  SetKeepLayout(false);
  ForgetFileAsRead();
}

std::optional<LongLine> FindLongLine() {
  return KeepLayout() ? KeptLayoutBytes().longLine : LongLineOf(BuildParts());
}

std::optional<KeyOverflow> FindKeyOverflow() {
  const int primaryLimit = ClearsKeys(Primary) ? ShellKeyLimitCleared : ShellKeyLimit;
  if (const int count = DistinctKeys({Primary}); count > primaryLimit) {
    return KeyOverflow{Primary, count, primaryLimit};
  }
  const bool cleared = ClearsKeys(Secondary);
  const int count = cleared ? DistinctKeys({Secondary}) : DistinctKeys({Primary, Secondary});
  const int limit = cleared ? ShellKeyLimitCleared : primaryLimit;
  if (count > limit) {
    return KeyOverflow{Secondary, count, limit};
  }
  return std::nullopt;
}

std::optional<IoFailure> WriteIniFile(std::string_view path) {
  // A file the user may not write stays as it is: the rename would get around that.
  if (auto failure = RefuseUnwritable(path)) {
    return failure;
  }
  const FileParts parts = BuildParts();
  // Keeping the file's layout, the file as read with the lines the edits change.
  const std::optional<KeptLayout> kept =
      KeepLayout() ? std::optional(KeptLayoutBytes()) : std::nullopt;
  if (kept ? kept->longLine.has_value() : LongLineOf(parts).has_value()) {
    IoFailure refused = FailureOf("write", path, EFBIG);
    refused.message = "a line longer than 4DOS reads";
    return refused;
  }
  if (FindKeyOverflow()) {
    IoFailure refused = FailureOf("write", path, EFBIG);
    refused.message = "more key lines than 4DOS takes";
    return refused;
  }
  if (!backupMade) {
    if (auto failure = BackupIniFile(path)) {
      return failure;
    }
    backupMade = true;
  }
  ShowStatusText(SavingColumn, SavingText);
  std::optional<IoFailure> failure =
      kept ? WriteAll(path, kept->bytes) : WriteLines(path, FileLines(parts));
  if (!failure) {
    modified = false;
    if (kept) {
      RememberFileAsRead(kept->bytes);
    }
  }
  return failure;
}

}  // namespace zel
