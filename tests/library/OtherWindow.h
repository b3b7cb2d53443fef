// Another window's process, forked from the test: it runs until the test
// lets it go, and may hold the problem file's lock the whole time. Its
// LockContent() is what its own lock file would say, so a test can write
// lock files that name a live process of this program.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "library/FileLock.h"

namespace library_test {

class OtherWindow {
 public:
  // A process that holds the lock of `file` when `file` is not empty.
  explicit OtherWindow(const std::string& file = "") {
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) {
      ADD_FAILURE() << "pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      library::TFileLock lock(file, 0);
      const bool held = file.empty() || lock.Acquire();
      const std::string content = held ? library::LockContent() : std::string();
      [[maybe_unused]] ssize_t n = ::write(ready[1], content.data(), content.size());
      ::close(ready[1]);
      char byte = 0;
      n = ::read(go[0], &byte, 1);
      // _exit: the child must not run the rest of the test program.
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    go_ = go[1];
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(ready[0], buffer, sizeof buffer)) > 0) {
      content_.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(ready[0]);
    if (content_.empty()) ADD_FAILURE() << "the other window did not start or take the lock";
  }
  ~OtherWindow() {
    if (pid_ <= 0) return;
    ::close(go_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  pid_t Pid() const { return pid_; }
  // Its lock content: "pid\nprogram\nhost\nboot\nstart\n".
  const std::string& LockContent() const { return content_; }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  std::string content_;
};

}  // namespace library_test
