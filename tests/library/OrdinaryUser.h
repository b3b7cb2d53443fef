// Runs part of a test as an ordinary user. Permissions mean nothing to root,
// and CI runs as root: there the part runs in a forked child that drops to
// the user and group "nobody" (65534) first. The child's failures are
// printed as usual and fail the test through its exit status; where the
// system does not let the child drop its privileges, the test is skipped
// with the reason.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace library_test {

inline constexpr uid_t kNobody = 65534;

// Gives `paths` (and everything under them) to nobody, so that the child
// can work in folders the test made as root.
inline void GiveToNobody(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (::lchown(path.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown " << path;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown " << entry;
    }
  }
}

// Runs `body` as an ordinary user. `paths` are the test's files and folders,
// handed to nobody when the body runs in the child. `asRoot`, when given,
// runs in the child before it drops its privileges (to give a file to yet
// another user, say); without root it cannot run, and the test is skipped.
inline void RunAsOrdinaryUser(const std::vector<std::string>& paths,
                              const std::function<void()>& body,
                              const std::function<void()>& asRoot = nullptr) {
  if (::geteuid() != 0) {
    if (asRoot) GTEST_SKIP() << "needs root to prepare what another user owns";
    body();
    return;
  }
  GiveToNobody(paths);
  int reason[2];
  ASSERT_EQ(::pipe(reason), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(reason[0]);
    if (asRoot) asRoot();
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
      const std::string why = std::strerror(errno);
      [[maybe_unused]] const ssize_t n = ::write(reason[1], why.data(), why.size());
      ::_exit(77);
    }
    body();
    // _exit: the child must not run the rest of the test program.
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ::close(reason[1]);
  char text[256] = {};
  [[maybe_unused]] const ssize_t n = ::read(reason[0], text, sizeof text - 1);
  ::close(reason[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child running as nobody was killed";
  if (WEXITSTATUS(status) == 77) {
    GTEST_SKIP() << "running as root and cannot drop to uid 65534: " << text;
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the part run as nobody failed (its failures are above)";
}

}  // namespace library_test
