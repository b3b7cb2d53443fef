// Whole-file replacement through a temporary file, and the small file
// operations of the backups, on POSIX calls.
#include "library/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// The file a write lands in: a symbolic link is resolved so that it is its
// target that gets replaced, not the link.
std::string ResolveTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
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

}  // namespace

ssize_t TFileWriter::WriteSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

bool TFileWriter::ReplaceFile(const std::string& path, std::string_view data) {
  const std::string target = ResolveTarget(path);
  std::string temporary;
  TFd fd(CreateTemporary(target, temporary));
  if (fd.get() < 0) return false;
  const auto fail = [&temporary]() {
    ::unlink(temporary.c_str());
    return false;
  };
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd.get(), old.st_mode & 07777);
  }
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = WriteSome(fd.get(), data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail();
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return fail();
  if (!fd.Close()) return fail();
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail();
  SyncFolder(FolderOf(target));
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
  // O_NONBLOCK keeps a FIFO in the source's place from blocking the open.
  TFd source(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info;
  if (source.get() < 0 || ::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return false;
  }
  TFd target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (target.get() < 0) return false;
  const auto fail = [&to]() {
    ::unlink(to.c_str());
    return false;
  };
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail();
    if (n == 0) break;
    ssize_t done = 0;
    while (done < n) {
      const ssize_t w = ::write(target.get(), buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return fail();
      done += w;
    }
  }
  if (!target.Close()) return fail();
  return true;
}

}  // namespace library
