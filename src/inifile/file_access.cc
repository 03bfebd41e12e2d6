// The only file calls of the program, with the fault interposition of the tests.
#include "inifile/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zel {
namespace {

// clang-format off
constexpr const char* operationNames[FileOperationKinds] = {
    "open", "create", "read", "write", "sync", "close", "rename",
};
// clang-format on

struct ArmedFault {
  int at = 0;  // the operation count at which it fires; 0 when not armed
  int error = 0;
};

struct FaultState {
  int count[FileOperationKinds] = {};
  ArmedFault armed[FileOperationKinds];
};
FaultState faults;

// Counts one attempt of the operation; the error to fail it with, or 0.
int Attempt(FileOperation operation) {
  const int i = static_cast<int>(operation);
  ++faults.count[i];
  ArmedFault& armed = faults.armed[i];
  if (armed.at != 0 && armed.at == faults.count[i]) {
    armed.at = 0;
    return armed.error;
  }
  return 0;
}

IoFailure FailureAt(FileOperation operation, std::string_view path, int error) {
  return FailureOf(operationNames[static_cast<int>(operation)], path, error);
}

std::string DriveRoot(char letter) {
  std::string variable = "ZEL_DRIVE_";
  variable += UpperAscii(letter);
  if (const char* root = std::getenv(variable.c_str()); root != nullptr && *root != '\0') {
    return root;
  }
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) != nullptr) {
    return cwd;
  }
  return ".";
}

// The entry of the directory that matches the name case-blind: the exact one first, else
// the smallest in byte order; the name as written when nothing matches.
std::string MatchCaseBlind(const std::string& directory, std::string_view name) {
  if (name == "." || name == "..") {
    return std::string(name);
  }
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) {
    return std::string(name);
  }
  std::string best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == name) {
      best = candidate;
      break;
    }
    if (EqualCaseBlind(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  closedir(dir);
  return best.empty() ? std::string(name) : best;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The directory as a report names it: absolute where it can be resolved.
std::string DirectoryNamed(const std::string& path) {
  const std::string directory = DirectoryOf(path);
  char resolved[PATH_MAX];
  return realpath(directory.c_str(), resolved) != nullptr ? std::string(resolved) : directory;
}

// Follows symbolic links of the last component to the file they finally name, which need
// not exist.
std::string FinalTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      return path;
    }
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) {
      return path;
    }
    const std::string link(target, static_cast<size_t>(n));
    path = link.starts_with('/') ? link : DirectoryOf(path) + "/" + link;
  }
  return path;
}

// Opens a regular file for reading: a directory, FIFO or device is refused without
// blocking.
std::optional<IoFailure> OpenRegular(std::string_view path, int& fd) {
  fd = -1;
  if (const int error = Attempt(FileOperation::Open)) {
    return FailureAt(FileOperation::Open, path, error);
  }
  const std::string mapped = MapPath(path);
  const int opened = open(mapped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (opened < 0) {
    return FailureAt(FileOperation::Open, path, errno);
  }
  struct stat st;
  if (fstat(opened, &st) != 0) {
    const int error = errno;
    close(opened);
    return FailureAt(FileOperation::Open, path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    close(opened);
    IoFailure failure = FailureAt(FileOperation::Open, path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (!S_ISDIR(st.st_mode)) {
      failure.message = "Not a regular file";
    }
    return failure;
  }
  fd = opened;
  return std::nullopt;
}

std::optional<IoFailure> ReadBlock(int fd, std::string_view path, char* buffer, size_t size,
                                   size_t& bytesRead) {
  bytesRead = 0;
  if (const int error = Attempt(FileOperation::Read)) {
    return FailureAt(FileOperation::Read, path, error);
  }
  ssize_t n;
  do {
    n = read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    return FailureAt(FileOperation::Read, path, errno);
  }
  bytesRead = static_cast<size_t>(n);
  return std::nullopt;
}

}  // namespace

std::string IoFailure::Report() const {
  std::string report = "zel: " + operation + " " + pathGiven;
  if (!pathMapped.empty()) {
    report += " (" + pathMapped + ")";
  }
  return report + ": " + message;
}

IoFailure FailureOf(std::string_view operation, std::string_view path, int error) {
  IoFailure failure;
  failure.error = error;
  failure.operation = operation;
  failure.pathGiven = path;
  if (IsDosPath(path)) {
    failure.pathMapped = MapPath(path);
  }
  failure.message = std::strerror(error);
  return failure;
}

bool IsDosPath(std::string_view path) {
  return path.size() >= 2 && UpperAscii(path[0]) >= 'A' && UpperAscii(path[0]) <= 'Z' &&
         path[1] == ':';
}

std::string MapPath(std::string_view path) {
  if (!IsDosPath(path)) {
    return std::string(path);
  }
  std::string host = DriveRoot(path[0]);
  std::string_view rest = path.substr(2);
  while (!rest.empty()) {
    const size_t cut = rest.find('\\');
    const std::string_view component = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (component.empty()) {
      continue;
    }
    const std::string name = MatchCaseBlind(host, component);
    if (!host.ends_with('/')) {
      host += '/';
    }
    host += name;
  }
  return host;
}

void ArmFileFault(FileOperation operation, int nth, int error) {
  const int i = static_cast<int>(operation);
  faults.armed[i] = ArmedFault{faults.count[i] + nth, error};
}

void ResetFileFaults() { faults = FaultState{}; }

int FileOperationCount(FileOperation operation) {
  return faults.count[static_cast<int>(operation)];
}

bool FileExists(std::string_view path) {
  const std::string mapped = MapPath(path);
  const int fd = open(mapped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return false;
  }
  close(fd);
  return true;
}

std::optional<IoFailure> CreateEmptyFile(std::string_view path) {
  if (const int error = Attempt(FileOperation::Create)) {
    return FailureAt(FileOperation::Create, path, error);
  }
  const std::string mapped = MapPath(path);
  const int fd = open(mapped.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    // An existing file is never truncated; reading it reports what is wrong with it.
    return errno == EEXIST ? std::nullopt
                           : std::optional(FailureAt(FileOperation::Create, path, errno));
  }
  const int error = Attempt(FileOperation::Close);
  if (close(fd) != 0 || error != 0) {
    return FailureAt(FileOperation::Close, path, error != 0 ? error : errno);
  }
  return std::nullopt;
}

std::optional<IoFailure> RefuseUnwritable(std::string_view path) {
  const std::string mapped = MapPath(path);
  if (access(mapped.c_str(), W_OK) == 0) {
    return std::nullopt;
  }
  const int error = errno;
  return error == ENOENT ? std::nullopt : std::optional(FailureOf("write", path, error));
}

// TextReader

TextReader::TextReader(std::string_view bytes)
    : ended_(true), next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

TextReader::~TextReader() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

std::optional<IoFailure> TextReader::Open(std::string_view path) {
  pathGiven_ = path;
  next_ = end_ = nullptr;
  ended_ = true;
  if (auto failure = OpenRegular(path, fd_)) {
    return failure;
  }
  ended_ = false;
  buffer_ = std::make_unique<char[]>(BufferSize);
  return std::nullopt;
}

bool TextReader::Refill() {
  if (ended_ || fd_ < 0) {
    return false;
  }
  size_t n = 0;
  if (auto failure = ReadBlock(fd_, pathGiven_, buffer_.get(), BufferSize, n)) {
    failure_ = std::move(failure);
  }
  if (n == 0) {
    ended_ = true;
    return false;
  }
  next_ = buffer_.get();
  end_ = next_ + n;
  return true;
}

// RawReader

RawReader::~RawReader() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

std::optional<IoFailure> RawReader::Open(std::string_view path) {
  pathGiven_ = path;
  return OpenRegular(path, fd_);
}

std::optional<IoFailure> RawReader::Read(char* buffer, size_t size, size_t& bytesRead) {
  return ReadBlock(fd_, pathGiven_, buffer, size, bytesRead);
}

// FileReplacement

std::optional<IoFailure> FileReplacement::Begin(std::string_view path) {
  Abandon();
  pathGiven_ = path;
  target_ = FinalTarget(MapPath(path));
  int error = Attempt(FileOperation::Create);
  const std::string directory = DirectoryOf(target_);
  const std::string base = target_.substr(target_.rfind('/') + 1);
  static unsigned serial = 0;
  for (int tries = 0; error == 0 && tries < 100; ++tries) {
    std::string candidate = directory + "/." + base + ".zel-" + std::to_string(getpid()) + "-" +
                            std::to_string(++serial);
    fd_ = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ >= 0) {
      temporary_ = std::move(candidate);
      break;
    }
    if (errno != EEXIST) {
      error = errno;
    }
  }
  if (fd_ < 0) {
    error = error != 0 ? error : EEXIST;  // every name tried was taken
    if ((error == EACCES || error == EPERM) && access(target_.c_str(), W_OK) == 0) {
      return BeginInPlace();
    }
    // The file itself was not touched: what failed is its folder.
    return FailureAt(FileOperation::Create, DirectoryNamed(target_), error);
  }
  struct stat st;
  if (stat(target_.c_str(), &st) == 0) {
    // Best effort: the new file takes the old one's owner and permission bits.
    [[maybe_unused]] const int owned = fchown(fd_, st.st_uid, st.st_gid);
    [[maybe_unused]] const int moded = fchmod(fd_, st.st_mode & 07777);
  }
  return std::nullopt;
}

// A folder the user may not write can hold a file the user may: a shared configuration
// folder, a drive mounted for one file. The atomic way round is closed there, so the file is
// rewritten where it stands rather than not at all.
std::optional<IoFailure> FileReplacement::BeginInPlace() {
  fd_ = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    return FailureAt(FileOperation::Open, pathGiven_, errno);
  }
  struct stat st;
  const int error = fstat(fd_, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EINVAL);
  if (error != 0) {
    Abandon();
    return FailureAt(FileOperation::Open, pathGiven_, error);
  }
  inPlace_ = true;
  written_ = 0;
  return std::nullopt;
}

std::optional<IoFailure> FileReplacement::Write(std::string_view bytes) {
  if (const int error = Attempt(FileOperation::Write)) {
    return FailureAt(FileOperation::Write, pathGiven_, error);
  }
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return FailureAt(FileOperation::Write, pathGiven_, n < 0 ? errno : ENOSPC);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    written_ += n;
  }
  return std::nullopt;
}

std::optional<IoFailure> FileReplacement::WriteLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 2);
  line += text;
  line += "\r\n";
  return Write(line);
}

std::optional<IoFailure> FileReplacement::CopyFrom(RawReader& source) {
  char block[16 * 1024];
  for (;;) {
    size_t n = 0;
    if (auto failure = source.Read(block, sizeof block, n)) {
      return failure;
    }
    if (n == 0) {
      return std::nullopt;
    }
    if (auto failure = Write(std::string_view(block, n))) {
      return failure;
    }
  }
}

std::optional<IoFailure> FileReplacement::Commit() {
  if (inPlace_ && ftruncate(fd_, written_) != 0) {
    return FailureAt(FileOperation::Write, pathGiven_, errno);
  }
  if (const int error = Attempt(FileOperation::Sync)) {
    return FailureAt(FileOperation::Sync, pathGiven_, error);
  }
  if (fsync(fd_) != 0) {
    return FailureAt(FileOperation::Sync, pathGiven_, errno);
  }
  const int injected = Attempt(FileOperation::Close);
  const int closed = close(fd_);
  fd_ = -1;
  if (injected != 0 || closed != 0) {
    return FailureAt(FileOperation::Close, pathGiven_, injected != 0 ? injected : errno);
  }
  if (inPlace_) {
    inPlace_ = false;
    return std::nullopt;
  }
  if (const int error = Attempt(FileOperation::Rename)) {
    return FailureAt(FileOperation::Rename, pathGiven_, error);
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    return FailureAt(FileOperation::Rename, pathGiven_, errno);
  }
  temporary_.clear();
  // Best effort: make the rename itself durable.
  const int dir = open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return std::nullopt;
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  inPlace_ = false;
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

std::string BackupPathFor(std::string_view path) {
  if (IsDosPath(path) || std::getenv("ZEL_DRIVE_C") != nullptr) {
    return std::string(BackupPath);
  }
  const std::string directory = DirectoryOf(std::string(path));
  const std::string name = MatchCaseBlind(directory, "4dosini.bak");
  return directory == "/" ? directory + name : directory + "/" + name;
}

}  // namespace zel
