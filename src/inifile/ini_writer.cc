// Writing 4DOS.INI from the model: the backup copy first, then the file regenerated in a
// fixed order and put in place atomically, so that a failed save damages nothing.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inifile/file_access.h"
#include "inifile/include_anchor.h"
#include "inifile/ini_file.h"
#include "inifile/ini_lines.h"
#include "inifile/layout_save.h"
#include "inifile/line_records.h"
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

constexpr std::string_view SavingText = "                  Saving...                   ";
constexpr int SavingColumn = 17;
constexpr size_t CommentColumn = 46;

// Whether this run's backup exists: only the first save of a run makes it.
bool backupMade = false;

// The kept lines of the part among kept lines first..end - 1, in the order of the file.
void AppendKeptLines(int part, std::vector<std::string>& lines, int first = 0, int end = -1) {
  for (int i = first; i < (end < 0 ? keptLines.count() : end); ++i) {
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
      keys.emplace_back(KeyGroupOf(assignment.directive),
                        ShellKeyIdentity(assignment.keyText.view()));
    }
  }
  std::sort(keys.begin(), keys.end());
  return static_cast<int>(std::unique(keys.begin(), keys.end()) - keys.begin());
}

// The lines of one section, in the order the file keeps them: the directives, then the
// lines with names no directive has.
// The lines of one section's directives, those stated before its Include line
// (`beforeInclude`) or the others.
void AppendDirectiveLines(int section, bool beforeInclude, std::vector<std::string>& lines) {
  const IncludeAnchor& anchor = includeAnchors[section];
  const bool anchored = anchor.keptIndex >= 0;
  const auto wanted = [&](bool before) { return !anchored || before == beforeInclude; };
  if (!colorDirText[section].empty() && wanted(anchor.colorDirBefore)) {
    lines.push_back("ColorDir = " + colorDirText[section].str());
  }
  if (!fileCompletionText[section].empty() && wanted(anchor.fileCompletionBefore)) {
    lines.push_back("FileCompletion = " + fileCompletionText[section].str());
  }
  for (DirectiveNumber n = 1; n <= LastGeneralDirective; ++n) {
    const ValueText& value = ValueOf(section, n);
    if (!wanted(anchor.before[n])) {
      continue;
    }
    if (WritesValue(n, value)) {
      lines.push_back(DirectiveLine(n, value));
    }
  }
}

// The lines of one section, in the order the file keeps them: the directives, then the
// lines with names no directive has; with an Include line, the directives stated before it
// and the kept lines up to it first.
std::vector<std::string> PartLines(int section) {
  std::vector<std::string> lines;
  const int anchor = includeAnchors[section].keptIndex;
  if (anchor >= 0) {
    AppendDirectiveLines(section, true, lines);
    AppendKeptLines(section, lines, 0, anchor + 1);
  }
  AppendDirectiveLines(section, false, lines);
  const KeyAssignmentList& list = keyLists[section];
  for (int row = 1; row <= list.count; ++row) {
    const KeyAssignment& assignment = list.rows[row];
    if (WritesKeyLine(assignment)) {
      lines.push_back(DirectiveLine(assignment.directive, assignment.keyText));
    }
  }
  AppendKeptLines(section, lines, anchor + 1, keptLines.count());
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

// The whole file: the Primary part (its lines of [Primary] that no directive reads under
// their header, which a secondary shell skips, when there is a Secondary part), then the Secondary
// part under its header when it has a line, then the sections the shell skips, headers and all.
std::vector<std::string> FileLines(const FileParts& parts) {
  std::vector<std::string> lines = parts.lines[Primary];
  const std::vector<std::string>& secondary = parts.lines[Secondary];
  std::vector<std::string> primaryOnly;
  AppendKeptLines(PrimaryOnly, primaryOnly);
  if (!primaryOnly.empty() && !secondary.empty()) {
    lines.push_back("[Primary]");  // without a [Secondary] section no secondary shell reads on
  }
  lines.insert(lines.end(), primaryOnly.begin(), primaryOnly.end());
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
  // The backup takes the file's mode and ACL; a link or another name at the backup's name is
  // replaced, never followed.
  FileReplacement backup;
  ReplacementOptions options;
  options.followLinks = false;
  options.attributesOf = path;
  if (auto failure = backup.Begin(BackupPathFor(path), options)) {
    return failure;
  }
  if (auto failure = backup.CopyFrom(source)) {
    return failure;
  }
  return backup.Commit();
}

void StartBackupRun() { backupMade = false; }

IncludeAnchor includeAnchors[3];

void ResetIncludeAnchors() {
  for (IncludeAnchor& anchor : includeAnchors) {
    anchor = IncludeAnchor{};
  }
}

void ResetIniFile() {
  ResetFileFaults();
  ResetIncludeAnchors();
  StartBackupRun();
  SetKeepLayout(false);
  ForgetFileAsRead();
}

std::optional<LongLine> FindLongLine() {
  return KeepLayout() ? KeptLayoutBytes().longLine : LongLineOf(BuildParts());
}

namespace {

// The bytes a value takes in the shell's string area, its NUL included.
size_t StringCost(const ShellItem& item, std::string_view value) {
  if (EqualCaseBlind(item.name, "LogName") || EqualCaseBlind(item.name, "HistLogName")) {
    return std::max<size_t>(value.size(), 80) + 1;
  }
  // A path the shell checks becomes a full path: a drive, a root and a backslash at its end.
  const bool checked = EqualCaseBlind(item.name, "4StartPath") ||
                       EqualCaseBlind(item.name, "AutoExecPath") ||
                       EqualCaseBlind(item.name, "InstallPath");
  if (checked) {
    const bool full = value.size() >= 3 && value[1] == ':' && value[2] == '\\';
    return value.size() + (full ? 2 : 5);
  }
  return value.size() + 1;
}

// The text or path value a shell holds for item n: the section's stated value, and for the
// secondary shell the primary shell's where its own states none.
std::string_view HeldString(int section, DirectiveNumber n) {
  if (ValueOf(section, n).stated() || section == Primary) {
    return ValueOf(section, n).stated() ? ValueOf(section, n).view() : std::string_view();
  }
  return ValueOf(Primary, n).stated() ? ValueOf(Primary, n).view() : std::string_view();
}

// HelpPath breaks the shell a little earlier than the other paths.
size_t PathRoomOf(const ShellItem& item) {
  return ShellPathLimit - (EqualCaseBlind(item.name, "HelpPath") ? 1 : 0);
}

std::optional<StringOverflow> StringOverflowOf(int section) {
  size_t used = 0;
  for (const ShellItem& item : ShellItemTable()) {
    if (item.type != ParseType::String && item.type != ParseType::Path) {
      continue;
    }
    std::string_view value;
    if (EqualCaseBlind(item.name, "ColorDir") || EqualCaseBlind(item.name, "FileCompletion")) {
      const bool colorDir = EqualCaseBlind(item.name, "ColorDir");
      const std::string_view own =
          colorDir ? colorDirText[section].view() : fileCompletionText[section].view();
      const std::string_view primary =
          colorDir ? colorDirText[Primary].view() : fileCompletionText[Primary].view();
      value = own.empty() ? primary : own;
    } else {
      const DirectiveNumber n = CatalogueNumberOf(item);
      value = n == 0 ? std::string_view() : HeldString(section, n);
    }
    if (value.empty()) {
      continue;
    }
    const size_t limit = PathRoomOf(item);
    if (item.type == ParseType::Path && value.size() > limit) {
      return StringOverflow{std::string(item.name), section, value.size(), limit};
    }
    used += StringCost(item, value);
  }
  if (used > ShellStringArea) {
    return StringOverflow{{}, section, used, ShellStringArea};
  }
  return std::nullopt;
}

}  // namespace

std::optional<size_t> ShellPathRoom(DirectiveNumber n) {
  const ItemMatch match = MatchShellItem(DirectiveName(n));
  if (!match.exact || match.item->type != ParseType::Path) {
    return std::nullopt;
  }
  return PathRoomOf(*match.item);
}

std::optional<StringOverflow> FindStringOverflow() {
  BuildParts();
  if (auto overflow = StringOverflowOf(Primary)) {
    return overflow;
  }
  return StringOverflowOf(Secondary);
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
  if (StringOverflowOf(Primary) || StringOverflowOf(Secondary)) {
    IoFailure refused = FailureOf("write", path, EFBIG);
    refused.message = "more text than 4DOS holds";
    return refused;
  }
  // A hang-up or kill request waits until the file is whole, old or new.
  const TerminationSignalsHeld held;
  if (!backupMade) {
    if (auto failure = BackupIniFile(path)) {
      return failure;
    }
    backupMade = true;
  }
  ShowStatusText(SavingColumn, SavingText);
  // The regenerated file goes out line by line; the kept layout in one piece.
  const std::vector<std::string> lines = kept ? std::vector<std::string>() : FileLines(parts);
  const std::string bytes = kept ? kept->bytes : BytesOf(lines);
  std::optional<IoFailure> failure = kept ? WriteAll(path, bytes) : WriteLines(path, lines);
  if (!failure) {
    modified = false;
    RememberSavedFile(path, bytes);
    if (kept) {
      RememberFileAsRead(kept->bytes);
    }
  }
  return failure;
}

std::optional<IoFailure> WriteRescueFile(std::string_view path, std::string& written) {
  const TerminationSignalsHeld held;  // a second signal would leave the temporary file
  const std::string ini = MapPath(path);
  const std::string backup = MapPath(BackupPathFor(path));
  for (int n = 0; n <= 9; ++n) {
    std::string name = std::string(path) + ".save" + (n == 0 ? "" : "." + std::to_string(n));
    const std::string mapped = MapPath(name);
    if (FileExists(mapped) || std::filesystem::is_symlink(mapped) || mapped == ini ||
        mapped == backup) {
      continue;
    }
    FileReplacement out;
    ReplacementOptions options;
    options.followLinks = false;
    options.attributesOf = path;
    std::optional<IoFailure> failure = out.Begin(name, options);
    if (!failure) {
      failure = out.Write(IniFileBytes());
    }
    if (!failure) {
      failure = out.Commit();
    }
    if (!failure) {
      written = mapped;
    }
    return failure;
  }
  return FailureOf("create", std::string(path) + ".save.9", EEXIST);
}

}  // namespace zel
