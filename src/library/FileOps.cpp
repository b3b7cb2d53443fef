// Whole-file replacement and copies through a temporary file, the small file
// operations of the backups and the clean-up of stale temporary files, on
// POSIX calls.
#include "library/FileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "platform/Translate.h"

namespace library {

namespace {

// Closes a descriptor on every way out of a function.
class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the outcome: on some file systems a failed
  // write shows only here.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write lands in: symbolic links are followed, also to a target
// that does not exist yet, so that it is the target that gets replaced or
// made, never the link.
std::string ResolveTarget(const std::string& path) {
  std::string target = path;
  // As many links as the system itself follows before it gives up.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    char link[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), link, sizeof link - 1);
    if (n <= 0) return target;
    const std::string to(link, static_cast<std::size_t>(n));
    if (to.front() == '/') {
      target = to;
    } else {
      std::string relative = FolderOf(target);
      relative += '/';
      relative += to;
      target = std::move(relative);
    }
  }
  return target;
}

enum class TWhat { File, Folder };

// Why an operation on `what` failed with `error`, in the system's words; a
// refused permission also says what was read-only.
std::string Cause(int error, TWhat what) {
  const char* system = std::strerror(error);
  if (error != EACCES && error != EPERM) return system;
  return platform::Arg(what == TWhat::File
                           ? platform::Translate("FileOps", "the file is read-only (%1)")
                           : platform::Translate("FileOps", "the folder is read-only (%1)"),
                       {system});
}

// Opens a new temporary file beside `target`; its name starts with a dot so
// that a file left by a crash stays out of the way.
int CreateTemporary(const std::string& target, std::string& name) {
  static unsigned counter = 0;
  const std::string stem =
      FolderOf(target) + "/." + BaseNameOf(target) + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + std::to_string(++counter) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The rename is done; a folder that cannot be synced only makes it less
  // durable against a power cut, which the caller cannot improve on.
  ::fsync(fd);
  ::close(fd);
}

// Writes all of `size` bytes through `writer`; false on the first failure.
bool WriteAll(const std::function<ssize_t(const char*, std::size_t)>& writer, const char* data,
              std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = writer(data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The program file of a process, without the mark Linux adds once the file
// was replaced (by an update, say) while the process runs.
std::string ProgramOf(const std::string& pid) {
  char link[PATH_MAX];
  const ssize_t n = ::readlink(("/proc/" + pid + "/exe").c_str(), link, sizeof link - 1);
  if (n <= 0) return std::string();
  std::string program(link, static_cast<std::size_t>(n));
  static constexpr std::string_view kDeleted = " (deleted)";
  if (program.ends_with(kDeleted)) program.resize(program.size() - kDeleted.size());
  return program;
}

// Whether process `pid` may still be writing a temporary file of ours: it
// runs, and is this program as far as can be seen (a process of another
// user whose program cannot be read counts as ours).
bool ProcessOfOursRuns(const std::string& pid) {
  const long number = std::strtol(pid.c_str(), nullptr, 10);
  if (number <= 0 || number > INT_MAX) return false;
  const auto id = static_cast<pid_t>(number);
  if (id == ::getpid()) return true;
  if (::kill(id, 0) != 0 && errno == ESRCH) return false;
  const std::string theirs = ProgramOf(pid);
  const std::string mine = ProgramOf("self");
  return theirs.empty() || mine.empty() || theirs == mine;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a temporary name of `names` ("" when `entry` is not one).
std::string TemporaryOwner(std::string_view entry, const std::vector<std::string>& names) {
  static constexpr std::string_view kSuffix = ".tmp";
  if (!entry.starts_with('.') || !entry.ends_with(kSuffix)) return std::string();
  for (const std::string& name : names) {
    std::string_view rest = entry.substr(1);
    if (!rest.starts_with(name) || rest.size() <= name.size() || rest[name.size()] != '.') continue;
    rest = rest.substr(name.size() + 1, rest.size() - name.size() - 1 - kSuffix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) continue;
    if (AllDigits(rest.substr(0, dot)) && AllDigits(rest.substr(dot + 1))) {
      return std::string(rest.substr(0, dot));
    }
  }
  return std::string();
}

}  // namespace

ssize_t TFileWriter::WriteSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

bool TFileWriter::ReplaceFile(const std::string& path, std::string_view data, std::string* cause) {
  const auto failed = [cause](const std::string& why) {
    if (cause) *cause = why;
    return false;
  };
  const std::string target = ResolveTarget(path);
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  // The rename below needs only the folder's permission; the file's own
  // (mode 0444, say) is what the user set to keep it as it is.
  if (replacing && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    if (error == EACCES && old.st_uid != ::geteuid()) {
      return failed(
          platform::Arg(platform::Translate("FileOps", "the file belongs to another user (%1)"),
                        {std::strerror(error)}));
    }
    return failed(Cause(error, TWhat::File));
  }
  std::string temporary;
  TFd fd(CreateTemporary(target, temporary));
  if (fd.get() < 0) return failed(Cause(errno, TWhat::Folder));
  const auto fail = [&temporary, &failed]() {
    const std::string why = Cause(errno, TWhat::Folder);
    ::unlink(temporary.c_str());
    return failed(why);
  };
  if (replacing && S_ISREG(old.st_mode)) {
    // Owner first: changing it may clear the set-id bits that the mode then
    // restores. A user who may write a file of another owner cannot give the
    // copy that owner; the group is still kept where the user belongs to it.
    if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) ::fchown(fd.get(), -1, old.st_gid);
    ::fchmod(fd.get(), old.st_mode & 07777);
  }
  const auto write = [this, &fd](const char* bytes, std::size_t size) {
    return WriteSome(fd.get(), bytes, size);
  };
  if (!WriteAll(write, data.data(), data.size())) return fail();
  if (::fsync(fd.get()) != 0) return fail();
  if (!fd.Close()) return fail();
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail();
  SyncFolder(FolderOf(target));
  return true;
}

bool TFileWriter::CopyFileNoReplace(const std::string& from, const std::string& to) {
  // O_NONBLOCK keeps a FIFO in the source's place from blocking the open.
  TFd source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info;
  if (source.get() < 0 || ::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return false;
  }
  struct stat existing;
  if (::lstat(to.c_str(), &existing) == 0) return false;
  std::string temporary;
  TFd target(CreateTemporary(to, temporary));
  if (target.get() < 0) return false;
  const auto fail = [&temporary]() {
    ::unlink(temporary.c_str());
    return false;
  };
  const auto write = [this, &target](const char* bytes, std::size_t size) {
    return WriteSome(target.get(), bytes, size);
  };
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail();
    if (n == 0) break;
    if (!WriteAll(write, buffer, static_cast<std::size_t>(n))) return fail();
  }
  if (::fsync(target.get()) != 0) return fail();
  if (!target.Close()) return fail();
  if (!RenameFileNoReplace(temporary, to)) return fail();
  SyncFolder(FolderOf(to));
  return true;
}

TFileWriter& DefaultFileWriter() {
  static TFileWriter writer;
  return writer;
}

bool FileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DeleteFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

bool RenameFileNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // The file system cannot rename without replacing in one step; a target
  // appearing between the test and the rename is not guarded against.
  struct stat info;
  if (::lstat(to.c_str(), &info) == 0) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CopyFileNoReplace(const std::string& from, const std::string& to) {
  return DefaultFileWriter().CopyFileNoReplace(from, to);
}

bool IsWritableFolder(const std::string& folder) {
  struct stat info;
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string pid = TemporaryOwner(entry->d_name, names);
    if (pid.empty() || ProcessOfOursRuns(pid)) continue;
    struct stat info;
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + entry->d_name;
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) stale.push_back(path);
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& path : stale) removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
  return removed;
}

}  // namespace library
