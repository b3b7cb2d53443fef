// The lock file beside the problem file, on QLockFile.
#include "library/FileLock.h"

#include <QLockFile>
#include <QString>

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

}  // namespace

// lockName_ must stay declared before lock_, whose initialiser reads it.
TFileLock::TFileLock(const std::string& path)
    : lockName_(LockNameFor(path)),
      lock_(std::make_unique<QLockFile>(
          QString::fromUtf8(lockName_.data(), static_cast<qsizetype>(lockName_.size())))) {}

TFileLock::~TFileLock() {
  Release();
}

bool TFileLock::Acquire() {
  // Holds are not counted: after repeated calls, one Release gives the lock up.
  if (held_) return true;
  held_ = lock_->tryLock(kWaitMs);
  return held_;
}

void TFileLock::Release() {
  // Makes a call without a hold harmless, which the destructor relies on.
  if (!held_) return;
  lock_->unlock();
  held_ = false;
}

}  // namespace library
