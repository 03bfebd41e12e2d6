// Every file operation of the program: DOS-style path mapping, the existence test, text
// reads that stop at Ctrl-Z, CR LF line writes, raw block copies and the atomic replacement
// of a file, plus a fault interposition that tests arm to make one operation fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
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

// The kinds of operation a test can make fail.
enum class FileOperation { Open, Create, Read, Write, Sync, Close, Rename };
constexpr int FileOperationKinds = 7;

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

// The replacement of one file by a new content: the content goes to a temporary file in the
// target's directory (through symbolic links to their final target), is synced, and is
// renamed over the target, which keeps its permission bits. Until Commit succeeds the target
// is untouched; an uncommitted replacement removes its temporary file.
//
// When the directory takes no new file but the target exists and may be written, the
// content is written into the target itself (Begin cannot do better: the user may edit the
// file, not its folder), cut to its new length, and synced at Commit. A failure then leaves
// it partly written, which is why the caller takes its backup first.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { Abandon(); }

  std::optional<IoFailure> Begin(std::string_view path);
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
  // The content goes straight into the target (the directory took no temporary file).
  bool inPlace() const { return inPlace_; }

 private:
  std::optional<IoFailure> BeginInPlace();

  std::string pathGiven_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool inPlace_ = false;
  off_t written_ = 0;
};

}  // namespace zel
