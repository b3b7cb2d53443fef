// TFileLock: the advisory lock that each read-modify-write of the problem
// file holds, so that two windows on one library take turns instead of
// overwriting each other's saves. It is a lock file beside the file (for
// "Quorix.ini" the hidden ".Quorix.ini.lock").
//
// The holder keeps an exclusive flock(2) on the lock file, which the system
// drops when the holder ends however it ends, and writes into the file who
// it is: five lines, its process id, its program's name, the host name, the
// boot id and the process's start time (clock ticks after boot). A lock file
// that nobody holds is taken at once unless its content names a live window
// that holds it without flock (a program that only writes the file), or the
// content is empty or unreadable and younger than kFreshMs (its writer may be
// between creating the file and writing it). A content that names a process
// id of 0 or below, another host or boot, a process that no longer runs, or
// an id now used by another process is stale. An empty folder in the lock
// file's place is removed; a symbolic link there is never a lock and goes.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>

namespace library {

// Why a lock could not be had: held by the live window `holder` (0 when its
// id could not be read), or, with `cause` set, the system's cause for not
// making the lock file ("the folder is read-only (Permission denied)").
struct TLockFailure {
  pid_t holder = 0;
  std::string cause;
};

class TFileLock {
 public:
  // A save holds the lock for a few milliseconds; ten seconds means the
  // holder is stuck, and the save is reported as failed.
  static constexpr int kWaitMs = 10000;
  // An empty or unreadable lock file younger than this may still be being
  // written; an older one was left by a writer that died.
  static constexpr int kFreshMs = 1000;

  // The lock for `path`; nothing is locked yet. `waitMs` is how long Acquire
  // waits for a live holder.
  explicit TFileLock(const std::string& path, int waitMs = kWaitMs);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Takes the lock, waiting up to the wait for a live holder; false when it
  // could not be had, Failure() then says why.
  bool Acquire();
  // Removes the lock file and lets the lock go.
  void Release();
  bool Held() const { return fd_ >= 0; }
  const TLockFailure& Failure() const { return failure_; }

 private:
  enum class TTry { Taken, Busy, Again, Failed };
  TTry TryOnce();
  // The steps of one try. The open gives an open descriptor, or the try's
  // outcome when there is none; `created` tells a lock file made here.
  std::optional<TTry> OpenLockFile(int& fd, bool& created);
  TTry OpenFailed(int error);             // no descriptor: why, or a stray entry cleared
  std::optional<TTry> FlockHeld(int fd);  // Busy when another holds the flock
  TTry Claim(int fd, bool created);       // the flocked file at the name: judged and taken
  TTry Busy(int fd, pid_t holder);        // closes fd; the holder for the message when known

  std::string lockName_;
  int waitMs_;
  int fd_ = -1;
  TLockFailure failure_;
  // The lock file this Acquire made (device, inode), while it has not had
  // its flock yet.
  std::optional<std::pair<dev_t, ino_t>> made_;
};

// The lock file's content for the calling process.
std::string LockContent();
// Whether a lock file with `content`, last changed `ageMs` ago, still stands
// for a live holder: `holder` receives the id it names (0 when none).
bool IsLiveLock(const std::string& content, long long ageMs, pid_t& holder);

}  // namespace library
