// Reading 4DOS.INI into the model and writing it back with a backup, over the file-access
// layer (file_access.h). The only code that touches files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// A failed file operation, as the one-line report names it.
struct IoFailure {
  int error = 0;           // the system's error number; the exit status at start-up
  std::string operation;   // "open", "create", "write", "rename", ...
  std::string pathGiven;   // as the program was given it ("c:\4dosini.bak")
  std::string pathMapped;  // on the host, for a DOS-style path; else empty
  std::string message;     // strerror(error)
  // "zel: create c:\4dos\4dos.ini (/home/u/4dos/4dos.ini): No such file or directory"
  std::string Report() const;
};

// The reader and writer show their progress line through this (WriteAt's shape), so that
// this layer does not depend on the console. Unset: nothing is shown.
using ScreenWriter = void (*)(int column, int row, std::string_view text, uint8_t attribute);
void SetIniScreenWriter(ScreenWriter writer);

// The backup on drive C, for an INI file given by a DOS path or when ZEL_DRIVE_C is set.
constexpr std::string_view BackupPath = "c:\\4dosini.bak";
// The backup file of the INI file: BackupPath; for a host path with ZEL_DRIVE_C unset,
// 4dosini.bak in the INI file's folder, matched case-blind against what is there.
std::string BackupPathFor(std::string_view path);

// A file counts as existing when it can be opened for reading.
bool FileExists(std::string_view path);
// Start-up: creates the file empty when missing, else opens it for reading and closes it.
std::optional<IoFailure> EnsureIniFile(std::string_view path);
// Reads the file into both sections, the key lists and the ColorDir/FileCompletion texts.
// A read starts a run: its first save makes the backup.
std::optional<IoFailure> ReadIniFile(std::string_view path);
// Why a non-empty file does not look like a 4DOS.INI file ("it contains NUL bytes."), or
// nothing when it does, is empty, or cannot be read (reading it then says why).
std::optional<std::string> UnlikelyIniReason(std::string_view path);
// The same for bytes read as ReadIniBuffer reads them.
std::optional<std::string> UnlikelyIniBufferReason(std::string_view bytes);
// Reads the bytes as the content of an INI file, as ReadIniFile reads a file.
void ReadIniBuffer(std::string_view bytes);
// The lines of the file the last read could not keep within the program's fixed tables (a
// file far larger than real ones): how many, and the number of the first. A save would
// drop them.
struct LinesNotKept {
  int count = 0;
  int firstLine = 0;
};
LinesNotKept LastLoadNotKept();
// The line of the last read at which 4DOS stops reading the file (a line longer than it reads,
// or a file of one line without a line end): the lines after it take effect only after a
// save, which writes them as they read. 0 when the shell reads the whole file.
int LastLoadShellStop();
// What a read found in one line of the file: the line a save would change or drop, or one
// the shell refuses or reads otherwise than zel, and why. A note is a change of form only:
// the shell reads the line a save writes as it reads this one.
struct ReadFinding {
  int line = 0;
  bool note = false;
  std::string message;
};
// Reads an existing file as ReadIniFile does, but creates nothing and shows nothing, and
// lists what the read found, in line order, one finding per line.
std::optional<IoFailure> CheckIniFile(std::string_view path, std::vector<ReadFinding>& findings);
// The same for bytes read as ReadIniBuffer reads them.
std::vector<ReadFinding> CheckIniBuffer(std::string_view bytes);
// Starts a run of saves: the next save makes the backup again. Every read calls it.
void StartBackupRun();
// The file layer as a fresh process has it: no fault armed, no backup made in this run.
void ResetIniFile();
// Copies the INI file byte for byte to its backup file, replacing it. Nothing to do when the
// INI file does not exist.
std::optional<IoFailure> BackupIniFile(std::string_view path);
// The bytes a save writes now, CR LF line ends included. Rebuilds both ColorDir texts from
// their tables, as saving does.
std::string IniFileBytes();
// A line a save would write that is longer than the shell reads (ShellLineLimit).
struct LongLine {
  std::string name;  // the directive's name: "ColorDir", "FileCompletion"
  int section;       // Primary or Secondary
  size_t length;     // without the line end
};
// The first such line of the file a save would write now; none when the shell reads them all.
// Rebuilds both ColorDir texts from their tables, as saving does.
std::optional<LongLine> FindLongLine();
// The shell's table of key substitutions takes 60 keys of a file, 64 after a ClearKeyMap
// line; a further key is refused. A secondary shell's table is the primary shell's and its
// own keys together, unless its own ClearKeyMap empties it.
constexpr int ShellKeyLimit = 60;
constexpr int ShellKeyLimitCleared = 64;
// A section whose keys would overflow the shell's table: how many distinct keys its table
// would hold (a key bound twice in one group counts once), and how many it takes.
struct KeyOverflow {
  int section;  // Primary or Secondary
  int count;
  int limit;
};
// The first section whose key lines would overflow the shell's table; none when both fit.
std::optional<KeyOverflow> FindKeyOverflow();
// The backup at the first save of a run, so that it holds the file as it was before the
// run changed it; then the regenerated file. On failure the INI file is untouched, nothing
// is left behind, and modified stays set. A file with a line longer than the shell reads, or
// with more key lines in a section than it takes, is refused before anything is touched
// (FindLongLine and FindKeyOverflow say why).
std::optional<IoFailure> WriteIniFile(std::string_view path);

}  // namespace zel
