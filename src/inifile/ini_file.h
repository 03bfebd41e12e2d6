// Reading 4DOS.INI into the model and writing it back with a backup, over the file-access
// layer (file_access.h). The only code that touches files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/directive_catalogue.h"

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

// The largest file zel reads: a real 4DOS.INI has a few KB (the shell reads lines of 511
// characters at most). A larger file is refused at start-up and by the check.
constexpr size_t MaxIniFileSize = 2 * 1024 * 1024;

// The backup of an INI file is named after it: its name's stem, its extension without the
// dot, then ".bak" (4dos.ini: 4dosini.bak, m.ini: mini.bak). For a DOS path it is in the
// root of drive C ("c:\4dosini.bak"), for a host path beside the file, matched case-blind
// against what is there.
std::string BackupNameOf(std::string_view name);
std::string BackupPathFor(std::string_view path);

// A file counts as existing when it can be opened for reading.
bool FileExists(std::string_view path);
// The INI file's bytes, read whole and once, and remembered as what was read (the check of
// a save compares the disk with them). A missing file in an existing folder reads as empty,
// a new file that the first save creates; a file larger than MaxIniFileSize is refused.
std::optional<IoFailure> ReadIniBytes(std::string_view path, std::string& bytes);
// The file's bytes for the check: an existing file, read whole and once, its dropped lines
// counted (LinesASaveDrops); nothing remembered as read.
std::optional<IoFailure> ReadFileToCheck(std::string_view path, std::string& bytes);
// The last read found no file: the first save creates it.
bool IniFileIsNew();
// Whether the file on disk is still what zel last read or saved. The hash of its bytes
// decides; a file gone since is Vanished.
enum class DiskChange { None, Changed, Vanished };
DiskChange DiskChangeSinceRead(std::string_view path);
// After a save: the bytes written are what zel has read.
void RememberSavedFile(std::string_view path, std::string_view bytes);
// The lines of a file that a save does not keep: comments and blank lines, up to a line that
// starts with Ctrl-Z; how many, and the number of the first. Lines of the sections the shell
// skips are kept whole and count for nothing.
struct DroppedLines {
  int count = 0;
  int firstLine = 0;
};
DroppedLines CountDroppedLines(std::string_view bytes);
// Those of the file on disk as the last check of it saw it (DiskChangeSinceRead, which every
// save calls first, or ReadFileToCheck): what the next save drops.
DroppedLines LinesASaveDrops();
// Reads the file into both sections, the key lists and the ColorDir/FileCompletion texts,
// through ReadIniBytes. A read starts a run: its first save makes the backup.
std::optional<IoFailure> ReadIniFile(std::string_view path);
// Why non-empty bytes do not look like a 4DOS.INI file ("it contains NUL bytes."), or
// nothing when they do or are empty.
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
// What a save does with a line the read found something in.
enum class SaveDoes : uint8_t {
  Keeps,     // writes it as it is
  Rewrites,  // writes it in another form, which the shell reads the same
  Drops,     // writes nothing for it (the shell reads the file the same without it)
  Refuses,   // refuses the save, as the shell could not read what it would write
};
struct ReadFinding {
  int line = 0;
  bool note = false;
  std::string message;
  SaveDoes save = SaveDoes::Keeps;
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
// The shell keeps every text and path value in one string area of 1536 bytes (each value and
// its NUL; LogName and HistLogName take at least 80; a path that the shell makes a full path
// takes room for it); a path longer than 85 characters (HelpPath 84) breaks the shell.
constexpr size_t ShellStringArea = 1536;
constexpr size_t ShellPathLimit = 85;
// The longest value of directive n that the shell can take as a path (ShellPathLimit, HelpPath
// one less); nothing for a directive that is not a path.
std::optional<size_t> ShellPathRoom(DirectiveNumber n);
// What a save would write that the shell's string area cannot take: a path too long (name,
// its length and ShellPathLimit), or all the values of a shell together (name empty, the bytes
// they take and ShellStringArea).
struct StringOverflow {
  std::string name;
  int section;  // Primary or Secondary: the shell that would hold the values
  size_t length;
  size_t limit;
};
// The first such value, for the primary shell and then the secondary; none when both fit.
// Rebuilds both ColorDir texts from their tables, as saving does.
std::optional<StringOverflow> FindStringOverflow();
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

// The edits of a program that is being ended (the terminal closed, a request to terminate),
// written as a save would write them to FILE.save beside the file, or FILE.save.1 to .9
// when that exists, never over the file or its backup. The name written, or the failure.
std::optional<IoFailure> WriteRescueFile(std::string_view path, std::string& written);

}  // namespace zel
