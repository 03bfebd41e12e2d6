// Every file operation of the program: DOS-style path mapping, the existence test, text
// reads that stop at Ctrl-Z, CR LF line writes, raw block copies and the atomic replacement
// of a file, plus a fault interposition that tests arm to make one operation fail.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "inifile/ini_file.h"
#include "model/ascii.h"

namespace zel {

// A path that begins with a drive letter and a colon ("c:\4dos\4dos.ini").
bool IsDosPath(std::string_view path);
// The host path: for a DOS-style path the drive's root (ZEL_DRIVE_X, else the current
// directory) and each component matched case-blind against what exists; else the path.
std::string MapPath(std::string_view path);

// A failure of the operation on the path, carrying errno's text.
IoFailure FailureOf(std::string_view operation, std::string_view path, int error);

// The kinds of operation a test can make fail. Reserve is the room taken for a file written
// in place before its first byte changes.
enum class FileOperation { Open, Create, Read, Write, Sync, Close, Rename, Reserve };
constexpr int FileOperationKinds = 8;

// From now on, the nth (1-based) operation of that kind fails with the error, once.
void ArmFileFault(FileOperation operation, int nth, int error);
// Clears every armed fault and sets every operation count to zero.
void ResetFileFaults();
// How many operations of the kind were attempted since the last reset.
int FileOperationCount(FileOperation operation);

// Reads a file one byte at a time through a fixed buffer; a Ctrl-Z (26) ends the file.
// Only regular files are read: a directory, FIFO or device gives a failure at Open.
class TextReader {
 public:
  static constexpr int EndOfFile = -1;
  static constexpr size_t BufferSize = 64 * 1024;

  TextReader() = default;
  // Reads the bytes of a buffer instead of a file.
  explicit TextReader(std::string_view bytes);
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();

  // Opens the file for reading; on failure the reader is at its end.
  std::optional<IoFailure> Open(std::string_view path);

  // The next byte 0..255, or EndOfFile at the end, at a Ctrl-Z, or after a read error.
  int Next() {
    if (next_ == end_ && !Refill()) {
      return EndOfFile;
    }
    const unsigned char c = static_cast<unsigned char>(*next_++);
    if (c == 26) {
      next_ = end_;
      ended_ = true;
      return EndOfFile;
    }
    return c;
  }
  // The read error that ended the file early, if any.
  const std::optional<IoFailure>& failure() const { return failure_; }

 private:
  bool Refill();

  int fd_ = -1;
  bool ended_ = false;
  std::string pathGiven_;
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  std::optional<IoFailure> failure_;
  std::unique_ptr<char[]> buffer_;
};

// Creates the file empty when it does not exist; never truncates an existing one.
std::optional<IoFailure> CreateEmptyFile(std::string_view path);

// The failure a write of the existing file would meet because this process may not write
// it (its permissions, a read-only file system); nothing for a writable or missing file.
std::optional<IoFailure> RefuseUnwritable(std::string_view path);

// What a whole read saw of a file: whether it existed, its size, modification time and inode,
// and a hash of its bytes.
struct FileFingerprint {
  bool exists = false;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t hash = 0;
};
uint64_t HashBytes(std::string_view bytes);

// Reads a regular file whole in one pass, refusing one larger than MaxIniFileSize before
// reading it (EFBIG). A missing file is the failure ENOENT, with fingerprint.exists false.
std::optional<IoFailure> ReadWholeFile(std::string_view path, std::string& bytes,
                                       FileFingerprint& fingerprint);

// Termination signals (hang-up, terminate, interrupt, quit) held off while the object lives,
// so that a file being written is finished, old or new, before the process ends.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;
  ~TerminationSignalsHeld();

 private:
  sigset_t previous_;
};

// A regular file read as raw blocks, for the backup copy.
class RawReader {
 public:
  RawReader() = default;
  RawReader(const RawReader&) = delete;
  RawReader& operator=(const RawReader&) = delete;
  ~RawReader();

  std::optional<IoFailure> Open(std::string_view path);
  // Up to size bytes into the buffer; 0 at the end of the file.
  std::optional<IoFailure> Read(char* buffer, size_t size, size_t& bytesRead);

 private:
  std::string pathGiven_;
  int fd_ = -1;
};

// How a replacement treats the name it replaces.
struct ReplacementOptions {
  // The INI file: a symbolic link is followed to the file it names, and the content is
  // written into the file itself where a new file cannot take its place (below). A backup:
  // a link at the name is replaced, never followed, and a name that is a folder is refused.
  bool followLinks = true;
  // The file whose owner, permission bits and extended attributes (ACLs included) the new
  // file takes; empty: the file replaced.
  std::string attributesOf;
};

// The replacement of one file by a new content: the content goes to a temporary file in the
// target's directory, takes the old file's owner, mode and extended attributes, is synced,
// and is renamed over the target. Until Commit succeeds the target is untouched; an
// uncommitted replacement removes its temporary file, and Begin removes the temporary files
// of earlier runs whose process is gone. The temporary name keeps within the folder's name
// limit, shortening the file's name in it.
//
// Where a new file cannot stand for the old one, the content is written into the target
// itself: the folder takes no new file but the file may be written, the file has further
// hard links, or its extended attributes cannot be given to a new file. Then Commit reserves
// the new length first (a full disk fails before any byte changes), writes, cuts and syncs;
// if a write fails after the first byte, the old content (read at Begin) is written back.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { Abandon(); }

  std::optional<IoFailure> Begin(std::string_view path, const ReplacementOptions& options = {});
  // One write of the bytes (repeated on a short write).
  std::optional<IoFailure> Write(std::string_view bytes);
  // The text followed by carriage return and line feed.
  std::optional<IoFailure> WriteLine(std::string_view text);
  // Copies what is left of the source into the replacement, in raw blocks.
  std::optional<IoFailure> CopyFrom(RawReader& source);
  // Sync, close, rename over the target.
  std::optional<IoFailure> Commit();
  // Closes and removes the temporary file, if any.
  void Abandon();

  // The temporary file while one exists (for tests).
  const std::string& temporaryPath() const { return temporary_; }
  // The content goes straight into the target.
  bool inPlace() const { return inPlace_; }

 private:
  std::optional<IoFailure> BeginInPlace();
  std::optional<IoFailure> CommitInPlace();
  bool TakeAttributes(const std::string& from);

  std::string pathGiven_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool inPlace_ = false;
  std::string pending_;   // in place: the new content, written at Commit
  std::string original_;  // in place: the old content, written back if that fails
};

// The temporary name of a replacement of the file `base` by process `pid`, within the
// folder's limit of nameMax bytes: ".<base>.zel-<pid>-<serial>", <base> cut when too long.
std::string TemporaryName(std::string_view base, long pid, unsigned serial, size_t nameMax);

}  // namespace zel
