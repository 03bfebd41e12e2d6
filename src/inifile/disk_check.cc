// What zel last read or saved of the INI file, and whether the disk still holds it: two
// programs on one file must not overwrite each other's changes unasked.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "inifile/file_access.h"
#include "inifile/ini_file.h"
#include "inifile/line_records.h"
#include "model/ascii.h"

namespace zel {
namespace {

FileFingerprint lastSeen;
DroppedLines droppedOnDisk;

// The folder of a host path exists (a missing file can be created there).
bool FolderExists(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<IoFailure> ReadIniBytes(std::string_view path, std::string& bytes) {
  FileFingerprint fingerprint;
  std::optional<IoFailure> failure = ReadWholeFile(path, bytes, fingerprint);
  if (failure && failure->error == ENOENT && FolderExists(MapPath(path))) {
    failure.reset();  // a new file
  }
  if (!failure) {
    lastSeen = fingerprint;
  }
  return failure;
}

std::optional<IoFailure> ReadFileToCheck(std::string_view path, std::string& bytes) {
  FileFingerprint fingerprint;
  std::optional<IoFailure> failure = ReadWholeFile(path, bytes, fingerprint);
  droppedOnDisk = failure ? DroppedLines{} : CountDroppedLines(bytes);
  return failure;
}

bool IniFileIsNew() { return !lastSeen.exists; }

DiskChange DiskChangeSinceRead(std::string_view path) {
  std::string bytes;
  FileFingerprint now;
  const std::optional<IoFailure> failure = ReadWholeFile(path, bytes, now);
  if (!now.exists) {
    droppedOnDisk = DroppedLines{};
    return failure && failure->error == ENOENT && lastSeen.exists ? DiskChange::Vanished
                                                                  : DiskChange::None;
  }
  droppedOnDisk = CountDroppedLines(bytes);
  if (failure || !lastSeen.exists) {
    return DiskChange::Changed;  // created since, or no longer what zel reads
  }
  return now.hash == lastSeen.hash && now.size == lastSeen.size ? DiskChange::None
                                                                : DiskChange::Changed;
}

void RememberSavedFile(std::string_view path, std::string_view bytes) {
  struct stat st;
  FileFingerprint fingerprint;
  fingerprint.exists = true;
  if (stat(MapPath(path).c_str(), &st) == 0) {
    fingerprint.device = st.st_dev;
    fingerprint.inode = st.st_ino;
    fingerprint.modifiedNs =
        static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }
  fingerprint.size = bytes.size();
  fingerprint.hash = HashBytes(bytes);
  lastSeen = fingerprint;
}

DroppedLines LinesASaveDrops() { return droppedOnDisk; }

DroppedLines CountDroppedLines(std::string_view bytes) {
  DroppedLines dropped;
  for (const LineRecord& record : ReadLineRecords(bytes)) {
    if (record.form == LineForm::EndOfFile) {
      break;  // the shell reads nothing from here on
    }
    const bool drops = record.section != LineSection::Foreign &&
                       (record.form == LineForm::Blank || record.form == LineForm::Comment);
    if (drops && dropped.count++ == 0) {
      dropped.firstLine = record.line.number;
    }
  }
  return dropped;
}

}  // namespace zel
