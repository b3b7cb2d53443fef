// The lock file beside the problem file: flock(2) on the file, the holder's
// identity in it, and the tests that tell a stale lock from a live one. One
// try opens the lock file, takes its flock and then claims the file.
#include "library/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Translate.h"

namespace library {

namespace {

// Splits after the last slash, so "lib/a.ini" gives "lib/.a.ini.lock"; a path without a slash
// gives a name relative to the current folder.
std::string LockNameFor(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + base + ".lock";
}

std::string FirstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

const std::string& HostName() {
  static const std::string host = [] {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return std::string();
    return std::string(name);
  }();
  return host;
}

const std::string& BootId() {
  static const std::string boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
  return boot;
}

// The start time of process `pid` in clock ticks after boot (field 22 of
// /proc/<pid>/stat), or "" when it cannot be read. The fields are counted
// after the last ")", since the program name in parentheses may hold blanks.
std::string StartTimeOf(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string stat;
  std::getline(in, stat);
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::string();
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  // The first field after the name is the state, field 3; 22 is 20 further.
  for (int n = 3; n <= 22; ++n) {
    if (!(fields >> field)) return std::string();
  }
  return field;
}

// The name of a process's program as the system keeps it (at most 15 bytes).
std::string CommandOf(const std::string& pid) {
  return FirstLineOf("/proc/" + pid + "/comm");
}

bool ParsePid(const std::string& text, long long& pid) {
  if (text.empty() || text.size() > 18) return false;
  std::size_t first = text[0] == '-' ? 1 : 0;
  if (first == text.size()) return false;
  if (text.find_first_not_of("0123456789", first) != std::string::npos) return false;
  pid = std::strtoll(text.c_str(), nullptr, 10);
  return true;
}

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

long long ModifiedMs(const struct stat& info) {
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// The whole content of an open file, at most 4096 bytes: a lock file is
// short, and what is longer is garbage anyway.
std::string ReadSmall(int fd) {
  std::string content;
  char buffer[4096];
  off_t at = 0;
  while (content.size() < sizeof buffer) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - content.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return content;
}

std::vector<std::string> LinesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::string LockContent() {
  const std::string self = std::to_string(::getpid());
  return self + "\n" + CommandOf("self") + "\n" + HostName() + "\n" + BootId() + "\n" +
         StartTimeOf(self) + "\n";
}

bool IsLiveLock(const std::string& content, long long ageMs, pid_t& holder) {
  holder = 0;
  const std::vector<std::string> lines = LinesOf(content);
  long long pid = 0;
  if (lines.empty() || !ParsePid(lines[0], pid)) {
    // Nothing readable: a writer may be between creating and writing it.
    return ageMs < TFileLock::kFreshMs;
  }
  if (pid <= 0 || pid > INT_MAX) return false;
  const auto id = static_cast<pid_t>(pid);
  const auto line = [&lines](std::size_t n) { return n < lines.size() ? lines[n] : std::string(); };
  const std::string& host = line(2);
  const std::string& boot = line(3);
  const std::string& start = line(4);
  if (!host.empty() && host != HostName()) return false;
  if (!boot.empty() && !BootId().empty() && boot != BootId()) return false;
  if (::kill(id, 0) != 0 && errno == ESRCH) return false;
  holder = id;
  const std::string theirs = std::to_string(id);
  const std::string started = StartTimeOf(theirs);
  // Where the system hides other users' processes nothing more can be
  // seen; the lock is then taken as live.
  if (started.empty()) return true;
  if (!start.empty()) return started == start;
  // A lock without a start time: the process must run the same program and
  // must have started before the lock was written.
  const std::string& program = line(1);
  if (!program.empty() && CommandOf(theirs) != program.substr(0, 15)) return false;
  const long ticks = ::sysconf(_SC_CLK_TCK);
  std::ifstream uptime("/proc/uptime");
  double upSeconds = 0;
  if (ticks <= 0 || !(uptime >> upSeconds)) return true;
  const double runningMs = upSeconds * 1000.0 - std::strtod(started.c_str(), nullptr) * 1000.0 /
                                                    static_cast<double>(ticks);
  // A second of margin for the clocks' resolution.
  return runningMs + 1000.0 >= static_cast<double>(ageMs);
}

TFileLock::TFileLock(const std::string& path, int waitMs)
    : lockName_(LockNameFor(path)), waitMs_(waitMs) {}

TFileLock::~TFileLock() {
  Release();
}

bool TFileLock::Acquire() {
  if (Held()) return true;
  failure_ = TLockFailure();
  made_.reset();
  const long long deadline = NowMs() + waitMs_;
  int pauseMs = 1;
  // A stale lock removed or replaced under our hands: look again at once,
  // a bounded number of times so that a file system that keeps changing
  // the entry cannot hold the program in a loop.
  int again = 0;
  for (;;) {
    switch (TryOnce()) {
      case TTry::Taken:
        return true;
      case TTry::Failed:
        return false;
      case TTry::Again:
        if (++again < 100) continue;
        break;
      case TTry::Busy:
        break;
    }
    const long long left = deadline - NowMs();
    if (left <= 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(pauseMs, left)));
    pauseMs = std::min(pauseMs * 2, 20);
  }
}

TFileLock::TTry TFileLock::TryOnce() {
  int fd = -1;
  bool created = false;
  if (const std::optional<TTry> outcome = OpenLockFile(fd, created)) return *outcome;
  if (const std::optional<TTry> outcome = FlockHeld(fd)) return *outcome;
  return Claim(fd, created);
}

std::optional<TFileLock::TTry> TFileLock::OpenLockFile(int& fd, bool& created) {
  // A lock file made here is this lock's as soon as it has the flock; one
  // that stands there already is judged below.
  fd = ::open(lockName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  created = fd >= 0;
  if (created) {
    struct stat made;
    // Remembered: another window that looks at the new, still empty file
    // holds its flock for a moment, and the next look must know it as ours.
    if (::fstat(fd, &made) == 0) made_ = {made.st_dev, made.st_ino};
  }
  if (fd < 0 && errno == EEXIST) {
    fd = ::open(lockName_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // Let go between the two opens.
    if (fd < 0 && errno == ENOENT) return TTry::Again;
  }
  if (fd < 0 && errno == EACCES) {
    // Another user's lock file in a folder both may write: its content
    // cannot be replaced, but the flock and the rules below still hold.
    fd = ::open(lockName_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) errno = EACCES;
  }
  if (fd < 0) return OpenFailed(errno);
  return std::nullopt;
}

TFileLock::TTry TFileLock::OpenFailed(int error) {
  struct stat info;
  const bool there = ::lstat(lockName_.c_str(), &info) == 0;
  if (there && S_ISLNK(info.st_mode)) {
    // Lock files are never links; a link in its place is no lock.
    if (::unlink(lockName_.c_str()) == 0) return TTry::Again;
  } else if (there && S_ISDIR(info.st_mode)) {
    if (::rmdir(lockName_.c_str()) == 0) return TTry::Again;
    failure_.cause = platform::Arg(
        platform::Translate("FileLock", "a folder stands in the place of the lock file %1"),
        {lockName_});
    return TTry::Failed;
  }
  if (error == EACCES || error == EPERM) {
    failure_.cause = platform::Arg(platform::Translate("FileLock", "the folder is read-only (%1)"),
                                   {std::strerror(error)});
  } else {
    failure_.cause = std::strerror(error);
  }
  return TTry::Failed;
}

TFileLock::TTry TFileLock::Busy(int fd, pid_t holder) {
  if (holder != 0) failure_.holder = holder;
  ::close(fd);
  return TTry::Busy;
}

std::optional<TFileLock::TTry> TFileLock::FlockHeld(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK || errno == EINTR) {
      // The holder writes its id right after taking the flock.
      long long pid = 0;
      const std::vector<std::string> lines = LinesOf(ReadSmall(fd));
      const bool named = !lines.empty() && ParsePid(lines[0], pid) && pid > 0 && pid <= INT_MAX;
      return Busy(fd, named ? static_cast<pid_t>(pid) : 0);
    }
    // No flock on this file system (ENOLCK): the content alone decides.
  }
  return std::nullopt;
}

TFileLock::TTry TFileLock::Claim(int fd, bool created) {
  // The file may have been removed (its holder let it go) or replaced (a
  // stale lock cleared) between the open and the flock: only a flock on
  // the file that stands at the name counts.
  struct stat mine;
  struct stat there;
  if (::fstat(fd, &mine) != 0 || ::lstat(lockName_.c_str(), &there) != 0 ||
      mine.st_dev != there.st_dev || mine.st_ino != there.st_ino) {
    ::close(fd);
    return TTry::Again;
  }
  created = created || (made_ && made_->first == mine.st_dev && made_->second == mine.st_ino);
  pid_t holder = 0;
  const std::string content = ReadSmall(fd);
  const bool ours = [&content] {
    const std::vector<std::string> lines = LinesOf(content);
    return !lines.empty() && lines[0] == std::to_string(::getpid());
  }();
  // A content naming this process is stale: any lock of ours holds the
  // flock, which was just had.
  if (!created && !ours && IsLiveLock(content, NowMs() - ModifiedMs(mine), holder)) {
    return Busy(fd, holder);
  }
  const std::string identity = LockContent();
  // Who holds the lock is for the others' messages; a file that cannot be
  // written (another user's) still locks through the flock.
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, identity.data(), identity.size(), 0);
  }
  fd_ = fd;
  made_.reset();
  return TTry::Taken;
}

void TFileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still held, so that whoever opens the name next finds no
  // file or a new one, never this one free; where it cannot be removed it
  // is emptied, which the others take as stale once it is kFreshMs old.
  struct stat mine;
  struct stat there;
  const bool same = ::fstat(fd_, &mine) == 0 && ::lstat(lockName_.c_str(), &there) == 0 &&
                    mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
  if (same && ::unlink(lockName_.c_str()) != 0) {
    [[maybe_unused]] const int ignored = ::ftruncate(fd_, 0);
  }
  ::close(fd_);
  fd_ = -1;
}

}  // namespace library
