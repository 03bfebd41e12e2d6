// The only file calls of the program, with the fault interposition of the tests.
#include "inifile/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zel {
namespace {

// clang-format off
constexpr const char* operationNames[FileOperationKinds] = {
    "open", "create", "read", "write", "sync", "close", "rename", "reserve",
};
// clang-format on

struct ArmedFault {
  int at = 0;  // the operation count at which it fires; 0 when not armed
  int error = 0;
};

// The counts belong to the whole process and run on until ResetFileFaults, while each kind of
// operation has room for one armed fault.
struct FaultState {
  int count[FileOperationKinds] = {};
  ArmedFault armed[FileOperationKinds];
};
FaultState faults;

// Counts one attempt of the operation; the error to fail it with, or 0.
int Attempt(FileOperation operation) {
  const int i = static_cast<int>(operation);
  // The count goes up before the comparison, so it already includes this attempt: with three
  // attempts behind it, a fault armed for the next one has at = 4 and fires here.
  ++faults.count[i];
  ArmedFault& armed = faults.armed[i];
  if (armed.at != 0 && armed.at == faults.count[i]) {
    armed.at = 0;
    return armed.error;
  }
  return 0;
}

// The name is looked up by the enum's value, so operationNames must keep the order of
// FileOperation.
IoFailure FailureAt(FileOperation operation, std::string_view path, int error) {
  return FailureOf(operationNames[static_cast<int>(operation)], path, error);
}

std::string DriveRoot(char letter) {
  std::string variable = "ZEL_DRIVE_";
  variable += UpperAscii(letter);
  // A variable that is set but empty counts as unset. For the letter c the variable read is
  // ZEL_DRIVE_C.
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
  // A directory that cannot be listed is no error here: the name stays as written, and the later
  // call on the path reports what is wrong.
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
    // readdir gives entries in no fixed order, so the smallest is taken to make the choice
    // repeatable: for "4Dos.ini", "4DOS.INI" wins over "4dos.ini" because capitals sort first.
    if (EqualCaseBlind(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  closedir(dir);
  return best.empty() ? std::string(name) : best;
}

// "/etc/a.ini" gives "/etc", "/a.ini" gives "/", and "a.ini" gives ".".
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
  // The bound ends the walk when links form a circle.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    // lstat looks at the link itself, where stat would already follow it. A missing file ends the
    // walk too, so a dangling link yields the name it points to.
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      return path;
    }
    char target[PATH_MAX];
    // readlink writes no terminating NUL, so the string below is built from the returned length.
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) {
      return path;
    }
    const std::string link(target, static_cast<size_t>(n));
    // A relative link counts from the folder that holds it, not from the current directory:
    // /etc/a.ini pointing to ../b.ini becomes /etc/../b.ini.
    path = link.starts_with('/') ? link : DirectoryOf(path) + "/" + link;
  }
  return path;
}

// Opens a regular file for reading: a directory, FIFO or device is refused without
// blocking.
std::optional<IoFailure> OpenRegular(std::string_view path, int& fd) {
  // Set before anything can fail, so a reader whose Open failed has no descriptor to close or
  // read.
  fd = -1;
  if (const int error = Attempt(FileOperation::Open)) {
    return FailureAt(FileOperation::Open, path, error);
  }
  const std::string mapped = MapPath(path);
  // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that the type check
  // below can refuse it.
  const int opened = open(mapped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (opened < 0) {
    return FailureAt(FileOperation::Open, path, errno);
  }
  // The check is made on the open descriptor rather than the path, so it concerns the very file
  // that will be read.
  struct stat st;
  if (fstat(opened, &st) != 0) {
    // errno is saved first because close may overwrite it.
    const int error = errno;
    close(opened);
    return FailureAt(FileOperation::Open, path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    close(opened);
    // EINVAL's own text would not tell the user what is wrong, so it is replaced below; EISDIR's
    // text is kept.
    IoFailure failure = FailureAt(FileOperation::Open, path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (!S_ISDIR(st.st_mode)) {
      failure.message = "Not a regular file";
    }
    return failure;
  }
  fd = opened;
  return std::nullopt;
}

// Reads at most one block, which may be shorter than size; zero bytes without a failure means the
// end of the file. Retries after an interrupting signal belong to the same counted attempt.
std::optional<IoFailure> ReadBlock(int fd, std::string_view path, char* buffer, size_t size,
                                   size_t& bytesRead) {
  // Stays zero on failure; Refill and ReadWholeFile rely on that when they use the count without
  // looking at the failure first.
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

// Keeps EFBIG as the error but replaces its text. The shift by 20 turns the limit from bytes into
// megabytes.
IoFailure TooLarge(std::string_view path) {
  IoFailure failure = FailureAt(FileOperation::Open, path, EFBIG);
  failure.message = "larger than the " + std::to_string(MaxIniFileSize >> 20) +
                    " MB zel reads (a 4DOS.INI file has a few KB)";
  return failure;
}

}  // namespace

// A mapped path is shown in brackets after the given one, as in "zel: open c:\a.ini (/dos/a.ini):
// No such file or directory".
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
    // MapPath makes system calls that can change errno, which is why the error arrives as a value
    // taken beforehand.
    failure.pathMapped = MapPath(path);
  }
  failure.message = std::strerror(error);
  return failure;
}

bool IsDosPath(std::string_view path) {
  return path.size() >= 2 && UpperAscii(path[0]) >= 'A' && UpperAscii(path[0]) <= 'Z' &&
         path[1] == ':';
}

// Builds the host path from left to right, matching each component inside the folder found so far.
// With ZEL_DRIVE_C=/dos, "c:\4dos\4dos.ini" looks for "4dos" in /dos, then for "4dos.ini" in the
// folder that matched. Once a component does not exist, the ones after it stay as written, since
// their folder cannot be listed.
std::string MapPath(std::string_view path) {
  if (!IsDosPath(path)) {
    return std::string(path);
  }
  std::string host = DriveRoot(path[0]);
  // The letter and colon are dropped, so "c:a.ini" and "c:\a.ini" both start at the drive's root.
  std::string_view rest = path.substr(2);
  while (!rest.empty()) {
    const size_t cut = rest.find('\\');
    const std::string_view component = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    // Skips the empty piece before a leading backslash and those between doubled ones.
    if (component.empty()) {
      continue;
    }
    const std::string name = MatchCaseBlind(host, component);
    // A root of "/" already ends in a slash and must not get a second one.
    if (!host.ends_with('/')) {
      host += '/';
    }
    host += name;
  }
  return host;
}

void ArmFileFault(FileOperation operation, int nth, int error) {
  const int i = static_cast<int>(operation);
  // Stores an absolute count: after 5 attempts, nth = 2 gives at = 7. Arming the same kind again
  // replaces the earlier fault.
  faults.armed[i] = ArmedFault{faults.count[i] + nth, error};
}

void ResetFileFaults() { faults = FaultState{}; }

int FileOperationCount(FileOperation operation) {
  return faults.count[static_cast<int>(operation)];
}

bool FileExists(std::string_view path) {
  const std::string mapped = MapPath(path);
  // The test is whether the path opens for reading. It bypasses Attempt, so it neither shifts the
  // operation counts nor sets off an armed fault.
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
  // O_EXCL makes the test for existence and the creation one step, so a file that appears in
  // between is left alone. The process's umask narrows mode 0666.
  const int fd = open(mapped.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    // An existing file is never truncated; reading it reports what is wrong with it.
    return errno == EEXIST ? std::nullopt
                           : std::optional(FailureAt(FileOperation::Create, path, errno));
  }
  const int error = Attempt(FileOperation::Close);
  // close runs even when a fault was injected, so the descriptor is not leaked; the injected error
  // takes precedence in the report.
  if (close(fd) != 0 || error != 0) {
    return FailureAt(FileOperation::Close, path, error != 0 ? error : errno);
  }
  return std::nullopt;
}

std::optional<IoFailure> RefuseUnwritable(std::string_view path) {
  const std::string mapped = MapPath(path);
  // Asks for permission without opening the file, so nothing about it changes.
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
  // The reader is put at its end before the open is tried, so after a failure Next returns
  // EndOfFile without touching a buffer.
  next_ = end_ = nullptr;
  ended_ = true;
  if (auto failure = OpenRegular(path, fd_)) {
    return failure;
  }
  ended_ = false;
  buffer_ = std::make_unique<char[]>(BufferSize);
  return std::nullopt;
}

// Called by Next when the buffer is used up. A reader over given bytes has no descriptor and gets
// false here, as does one that has met a Ctrl-Z, whose remaining bytes stay unread.
bool TextReader::Refill() {
  if (ended_ || fd_ < 0) {
    return false;
  }
  size_t n = 0;
  // A read failure leaves n at zero, so it takes the same way out as the end of the file;
  // failure() is what tells the two apart.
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

// A failure also sets bytesRead to 0, so callers must check the failure before they take 0 for the
// end.
std::optional<IoFailure> RawReader::Read(char* buffer, size_t size, size_t& bytesRead) {
  return ReadBlock(fd_, pathGiven_, buffer, size, bytesRead);
}

// FileReplacement

namespace {

// TemporaryName writes this mark and TemporaryOwner looks for it, so the two have to agree on the
// format around it.
constexpr std::string_view TemporaryMark = ".zel-";
// Room for the mark, a process number and a serial, whatever their digits.
constexpr size_t TemporarySuffixRoom = TemporaryMark.size() + 10 + 1 + 10;

size_t NameMaxOf(const std::string& directory) {
  const long limit = pathconf(directory.c_str(), _PC_NAME_MAX);
  // pathconf returns -1 both on an error and where there is no limit; 255 is used for either.
  return limit > 0 ? static_cast<size_t>(limit) : 255;
}

// The part of the file's name a temporary name carries.
std::string_view TemporaryStem(std::string_view base, size_t nameMax) {
  // The extra 1 is the leading dot. A limit of 255 leaves 255 - 26 - 1 = 228 bytes for the stem.
  // The comparison comes first because the unsigned subtraction would wrap for a tiny limit.
  const size_t room = nameMax > TemporarySuffixRoom + 1 ? nameMax - TemporarySuffixRoom - 1 : 1;
  return base.substr(0, room);
}

// The process number of a temporary name of the stem, or 0 when the name is none.
long TemporaryOwner(std::string_view name, std::string_view stem) {
  // For the stem "4dos.ini", the name ".4dos.ini.zel-123-4" yields 123. A name that departs from
  // this form yields 0 and is not deleted.
  if (!name.starts_with('.') || name.substr(1, stem.size()) != stem) {
    return 0;
  }
  std::string_view rest = name.substr(1 + stem.size());
  if (!rest.starts_with(TemporaryMark)) {
    return 0;
  }
  rest.remove_prefix(TemporaryMark.size());
  const size_t dash = rest.find('-');
  // Both numbers must have digits: "-4", "123" and "123-" are turned down.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() ||
      rest.find_first_not_of("0123456789-") != std::string_view::npos) {
    return 0;
  }
  long pid = 0;
  for (char c : rest.substr(0, dash)) {
    pid = pid * 10 + (c - '0');
    // Checked after every digit, so a long run of digits is rejected before it can overflow.
    if (pid > 1L << 31) {
      return 0;
    }
  }
  return pid;
}

// Temporary files of the stem left by runs that were killed: their process is gone.
void RemoveStaleTemporaries(const std::string& directory, std::string_view stem) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    const long pid = TemporaryOwner(entry->d_name, stem);
    // Signal 0 delivers nothing and just tests for the process. Only ESRCH proves it gone; EPERM
    // means it runs under another user, so its file stays. This process's own files are passed
    // over because another replacement may still be using one.
    if (pid > 0 && pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      // Removing relative to the open directory avoids resolving its path again. A removal that
      // fails is ignored.
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

// Every extended attribute of the file (ACLs are some) onto the open file; false when one
// could not be read or set.
bool CopyAttributes(const std::string& from, int to) {
  // With no buffer, the call returns just the size the list needs.
  const ssize_t size = listxattr(from.c_str(), nullptr, 0);
  if (size < 0) {
    return errno == ENOTSUP;  // the file system has none
  }
  std::string names(static_cast<size_t>(size), '\0');
  const ssize_t listed = listxattr(from.c_str(), names.data(), names.size());
  if (listed < 0) {
    return false;
  }
  // The list may have become shorter between the two calls.
  names.resize(static_cast<size_t>(listed));
  // The names lie one after another, each ended by a NUL: "user.a" and "user.b" start at 0 and 7,
  // and the loop ends at 14.
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* name = names.c_str() + at;
    const ssize_t length = getxattr(from.c_str(), name, nullptr, 0);
    std::string value(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // A length that differs from the one first asked for means the value changed in between, which
    // counts as a failed copy.
    if (length < 0 || getxattr(from.c_str(), name, value.data(), value.size()) != length ||
        fsetxattr(to, name, value.data(), value.size(), 0) != 0) {
      return false;
    }
  }
  return true;
}

// Writes at explicit offsets and does not use the descriptor's position, so CommitInPlace can
// write the old content back from 0 without seeking.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      // A write of zero bytes sets no errno and would repeat forever, so it is treated as a full
      // disk.
      if (n == 0) {
        errno = ENOSPC;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
    offset += n;
  }
  return true;
}

}  // namespace

std::string TemporaryName(std::string_view base, long pid, unsigned serial, size_t nameMax) {
  // The stem is cut by the same function and limit that Begin passes to RemoveStaleTemporaries;
  // otherwise leftovers of long names would not be recognised.
  return "." + std::string(TemporaryStem(base, nameMax)) + std::string(TemporaryMark) +
         std::to_string(pid) + "-" + std::to_string(serial);
}

std::optional<IoFailure> FileReplacement::Begin(std::string_view path,
                                                const ReplacementOptions& options) {
  // Makes the object reusable: whatever an earlier Begin left open or on disk is dropped first.
  Abandon();
  pathGiven_ = path;
  target_ = options.followLinks ? FinalTarget(MapPath(path)) : MapPath(path);
  const std::string directory = DirectoryOf(target_);
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the base.
  const std::string base = target_.substr(target_.rfind('/') + 1);
  struct stat st;
  // lstat, so that a link at a backup's name is judged as a link and not as the folder or file it
  // points to.
  const bool exists = lstat(target_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    return FailureAt(FileOperation::Create, pathGiven_, EISDIR);
  }
  // Further names of the file keep seeing it only when it is written where it stands.
  if (options.followLinks && exists && S_ISREG(st.st_mode) && st.st_nlink > 1) {
    return BeginInPlace();
  }
  // Counts once for the whole search for a name. An injected error skips the cleanup and the loop,
  // then takes the same path as a real one, including the switch to writing in place.
  int error = Attempt(FileOperation::Create);
  const size_t nameMax = NameMaxOf(directory);
  if (error == 0) {
    RemoveStaleTemporaries(directory, TemporaryStem(base, nameMax));
  }
  // Shared by the replacements of this process, so two that are open at once for the same file get
  // different names.
  static unsigned serial = 0;
  for (int tries = 0; error == 0 && tries < 100; ++tries) {
    std::string candidate = directory + "/" + TemporaryName(base, getpid(), ++serial, nameMax);
    // O_EXCL turns a taken name into EEXIST instead of opening somebody else's file, and the next
    // serial is tried.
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
    // Only a refusal by the folder leads to writing in place, and only if the file itself may be
    // written. A missing target fails the access test, so the failure is reported.
    if (options.followLinks && (error == EACCES || error == EPERM) &&
        access(target_.c_str(), W_OK) == 0) {
      return BeginInPlace();
    }
    // The file itself was not touched: what failed is its folder.
    return FailureAt(FileOperation::Create, DirectoryNamed(target_), error);
  }
  const std::string from = options.attributesOf.empty() ? target_ : MapPath(options.attributesOf);
  // With followLinks off, a failed copy of attributes is accepted: the replacement goes on with
  // the narrowed mode TakeAttributes leaves.
  if (!TakeAttributes(from) && options.followLinks) {
    // What a new file cannot carry, the old one keeps: it is written where it stands.
    Abandon();
    return BeginInPlace();
  }
  return std::nullopt;
}

// The owner, the permission bits and then the extended attributes of the file (an ACL sets
// the group bits as its mask). False when an attribute could not be given: the new file then
// keeps no group or other bit, so that nothing is wider than it was.
bool FileReplacement::TakeAttributes(const std::string& from) {
  struct stat st;
  if (stat(from.c_str(), &st) != 0) {
    return true;  // a new file: the process's own mode
  }
  // The owner comes before the mode because a change of owner can clear the set-user and set-group
  // bits. Its result is ignored, since an ordinary user may not give files away.
  [[maybe_unused]] const int owned = fchown(fd_, st.st_uid, st.st_gid);
  [[maybe_unused]] const int moded = fchmod(fd_, st.st_mode & 07777);
  if (CopyAttributes(from, fd_)) {
    return true;
  }
  // Keeps the owner's bits and the special ones: 0664 becomes 0600.
  [[maybe_unused]] const int narrowed = fchmod(fd_, st.st_mode & 07700);
  return false;
}

// A folder the user may not write can hold a file the user may: a shared configuration
// folder, a drive mounted for one file. The file is rewritten where it stands, its old
// content kept in memory to be written back should that fail.
std::optional<IoFailure> FileReplacement::BeginInPlace() {
  FileFingerprint fingerprint;
  // The old content is read before the file is opened for writing, so there is something to
  // restore from. This also means a file above MaxIniFileSize cannot be rewritten in place.
  if (auto failure = ReadWholeFile(target_, original_, fingerprint)) {
    // The read was made on the resolved target; the report should name the path the caller gave.
    failure->pathGiven = pathGiven_;
    return failure;
  }
  // Opened without O_TRUNC: the old content must stand until CommitInPlace has reserved the room.
  fd_ = open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    return FailureAt(FileOperation::Open, pathGiven_, errno);
  }
  inPlace_ = true;
  pending_.clear();
  return std::nullopt;
}

std::optional<IoFailure> FileReplacement::Write(std::string_view bytes) {
  // In place, the bytes are just collected; write errors and Write faults show up at Commit
  // instead of here.
  if (inPlace_) {
    pending_ += bytes;
    return std::nullopt;
  }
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
  }
  return std::nullopt;
}

std::optional<IoFailure> FileReplacement::WriteLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 2);
  // Text and line end are joined so that they go out as one Write, which counts as one attempt.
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

// Reserve, write in blocks, cut, sync; after a failure past the reservation the old content
// goes back, and the report says whether it did.
std::optional<IoFailure> FileReplacement::CommitInPlace() {
  // Each block is one counted attempt, so a fault can strike with the file half written. 1300
  // bytes go out as 512, 512 and 276; failing the second leaves 512 new bytes to undo.
  constexpr size_t Block = 512;
  const off_t length = static_cast<off_t>(pending_.size());
  int error = Attempt(FileOperation::Reserve);
  // KEEP_SIZE reserves room without changing the file's visible length. A length of zero is
  // skipped because fallocate rejects it, and a file system without support goes on unreserved.
  if (error == 0 && length > 0 && fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, length) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    error = errno;
  }
  if (error != 0) {
    return FailureAt(FileOperation::Reserve, pathGiven_, error);  // nothing changed
  }
  FileOperation failed = FileOperation::Write;
  for (size_t at = 0; error == 0 && at < pending_.size(); at += Block) {
    error = Attempt(FileOperation::Write);
    if (error == 0 &&
        !WriteAllAt(fd_, std::string_view(pending_).substr(at, Block), static_cast<off_t>(at))) {
      error = errno;
    }
  }
  // Cut after writing, since a shorter content leaves the old tail behind: 600 bytes over 1000
  // would keep 400 old ones.
  if (error == 0 && ftruncate(fd_, length) != 0) {
    error = errno;
  }
  if (error == 0) {
    failed = FileOperation::Sync;
    error = Attempt(FileOperation::Sync);
    if (error == 0 && fsync(fd_) != 0) {
      error = errno;
    }
  }
  if (error == 0) {
    return std::nullopt;
  }
  IoFailure failure = FailureAt(failed, pathGiven_, error);
  // The old file counts as restored only when its bytes, its length and the sync have all
  // succeeded.
  const bool restored = WriteAllAt(fd_, original_, 0) &&
                        ftruncate(fd_, static_cast<off_t>(original_.size())) == 0 &&
                        fsync(fd_) == 0;
  // The second text relies on the caller having made a backup before, as this class makes none.
  failure.message += restored ? "; the old file is back" : "; the old file is in the backup";
  return failure;
}

std::optional<IoFailure> FileReplacement::Commit() {
  if (inPlace_) {
    if (auto failure = CommitInPlace()) {
      return failure;
    }
  } else {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // a file with missing content. After a failure here the temporary file remains until Abandon,
    // which the destructor calls.
    if (const int error = Attempt(FileOperation::Sync)) {
      return FailureAt(FileOperation::Sync, pathGiven_, error);
    }
    if (fsync(fd_) != 0) {
      return FailureAt(FileOperation::Sync, pathGiven_, errno);
    }
  }
  const int injected = Attempt(FileOperation::Close);
  const int closed = close(fd_);
  // Cleared even if close failed, so Abandon does not close the same number again.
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
  // Both names lie in the same directory, so the rename stays on one file system and swaps the
  // file in one step.
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    return FailureAt(FileOperation::Rename, pathGiven_, errno);
  }
  // The temporary name no longer exists; clearing it keeps Abandon from trying to unlink it.
  temporary_.clear();
  // Best effort: make the rename itself durable.
  const int dir = open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return std::nullopt;
}

// May be called repeatedly and in any state. A replacement in place has written nothing before
// Commit, so dropping the collected bytes leaves the target as it was.
void FileReplacement::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  inPlace_ = false;
  pending_.clear();
  original_.clear();
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
  }
}

// Whole reads, fingerprints, held signals

uint64_t HashBytes(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (char c : bytes) {
    // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
    // whether char is signed. The product wraps modulo 2^64 by design.
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

std::optional<IoFailure> ReadWholeFile(std::string_view path, std::string& bytes,
                                       FileFingerprint& fingerprint) {
  bytes.clear();
  fingerprint = FileFingerprint{};
  int fd = -1;
  if (auto failure = OpenRegular(path, fd)) {
    return failure;
  }
  struct stat st;
  fstat(fd, &st);
  fingerprint.exists = true;
  fingerprint.device = st.st_dev;
  fingerprint.inode = st.st_ino;
  fingerprint.modifiedNs =
      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  std::optional<IoFailure> failure;
  if (static_cast<uint64_t>(st.st_size) > MaxIniFileSize) {
    failure = TooLarge(path);
  } else {
    // The spare byte lets a file of unchanged size reach its end without growing the buffer: the
    // second read still has room and returns 0.
    bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t have = 0;
    // n starts at 1 just to enter the loop, which ends on a failure, at the end of the file, or
    // once more than the limit has been read.
    for (size_t n = 1; !failure && n > 0 && have <= MaxIniFileSize;) {
      if (have == bytes.size()) {
        // Growth stops at one byte past the limit, enough to show that the file is too large. The
        // loop ends once that byte is filled, so a read is not asked for zero bytes.
        bytes.resize(std::min(bytes.size() * 2, MaxIniFileSize + 1));
      }
      failure = ReadBlock(fd, path, bytes.data() + have, bytes.size() - have, n);
      have += n;
    }
    bytes.resize(have);
    if (!failure && have > MaxIniFileSize) {
      failure = TooLarge(path);  // it grew while it was read
    }
  }
  close(fd);
  if (failure) {
    bytes.clear();
    return failure;
  }
  // Size and hash describe the bytes actually read, which may differ from the size fstat gave if
  // the file changed meanwhile.
  fingerprint.size = bytes.size();
  fingerprint.hash = HashBytes(bytes);
  return std::nullopt;
}

TerminationSignalsHeld::TerminationSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int s : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
    sigaddset(&held, s);
  }
  // Blocked signals are not lost but stay pending. The earlier mask is saved, so nested holders
  // can each put back what they found.
  sigprocmask(SIG_BLOCK, &held, &previous_);
}

// A signal that arrived meanwhile is delivered once the mask is restored, so the file work must be
// complete by then.
TerminationSignalsHeld::~TerminationSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

// The extension is folded into the name, so "4dos.ini" gives "4dosini.bak" and does not clash with
// the "4dosbtm.bak" of "4dos.btm". A name without a dot, or with just a leading one, keeps its
// form: ".ini" gives ".ini.bak".
std::string BackupNameOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) {
    return std::string(name) + ".bak";
  }
  return std::string(name.substr(0, dot)) + std::string(name.substr(dot + 1)) + ".bak";
}

std::string BackupPathFor(std::string_view path) {
  if (IsDosPath(path)) {
    // IsDosPath guarantees a colon, so a position is found. The backup goes to the root of c:
    // whatever the drive: "d:\x\4dos.ini" gives "c:\4dosini.bak".
    const size_t cut = path.find_last_of("\\:");
    return "c:\\" + BackupNameOf(path.substr(cut + 1));
  }
  const std::string given(path);
  const size_t slash = given.rfind('/');
  const std::string name =
      BackupNameOf(slash == std::string::npos ? given : given.substr(slash + 1));
  if (slash == std::string::npos) {
    return MatchCaseBlind(".", name);
  }
  const std::string directory = DirectoryOf(given);
  // An existing backup that differs only in case is reused, so no second one appears beside it.
  const std::string matched = MatchCaseBlind(directory, name);
  return directory == "/" ? directory + matched : directory + "/" + matched;
}

}  // namespace zel
