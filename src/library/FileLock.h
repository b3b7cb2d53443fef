// TFileLock: the advisory lock that each read-modify-write of the problem
// file holds, so that two windows on one library take turns instead of
// overwriting each other's saves. It is a lock file beside the file (for
// "Quorix.ini" the hidden ".Quorix.ini.lock"), held through QLockFile, which
// also recognises a lock left by a process that no longer runs.
#pragma once

#include <memory>
#include <string>

class QLockFile;

namespace library {

class TFileLock {
 public:
  // The lock for `path`; nothing is locked yet.
  explicit TFileLock(const std::string& path);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Waits up to kWaitMs for the lock; false when it could not be had (another
  // process holds it that long, or the lock file cannot be made: a folder the
  // user may not write).
  bool Acquire();
  void Release();
  bool Held() const { return held_; }

  const std::string& LockFileName() const { return lockName_; }

  // A save holds the lock for a few milliseconds; ten seconds means the
  // holder is stuck, and the save is reported as failed.
  static constexpr int kWaitMs = 10000;

 private:
  std::string lockName_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace library
