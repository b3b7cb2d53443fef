// Two windows on one library: two processes, each with its own library on
// the same folder, save and insert interleaved as fast as they can; every
// save of both must be in the file at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ProblemListFixture.h"

namespace {

using library_test::ProblemListTest;
using library_test::Section;
using library_test::WriteFile;

constexpr int kRounds = 20;

std::string Problem(char window, int n) {
  return std::string(1, window) + std::to_string(n);
}

// A disk that takes its time: each write waits 3 ms first, which widens
// the time between reading the file and replacing it to what a slow disk
// gives.
class SlowDiskWriter : public library::TFileWriter {
 protected:
  ssize_t WriteSome(int fd, const char* data, std::size_t size) override {
    ::usleep(3000);
    return TFileWriter::WriteSome(fd, data, size);
  }
};

// One window's work: edit and save each of its problems, and insert one new
// problem, round after round. Returns 0 when every operation went through.
int Window(const std::string& folder, char window, int start) {
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  SlowDiskWriter writer;
  library::TProblemLibrary problems(page, dialogs, folder, &writer);
  page.OnChange = [&problems](library::TEditor e) { problems.ProblemChanged(e); };
  try {
    problems.PageEntryAction();
    char go = 0;
    if (::read(start, &go, 1) != 1) return 2;
    for (int n = 0; n < kRounds; ++n) {
      page.ItemIndex = problems.IndexOfName(Problem(window, n));
      if (page.ItemIndex < 0) return 3;
      problems.ProblemlistClick();
      page.TypeDescEdt("saved by " + std::string(1, window) + " " + std::to_string(n));
      problems.SaveBtnClick();
      dialogs.AnswerInput("new " + Problem(window, n));
      problems.PopupInsertClick();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window %c: %s\n", window, e.what());
    return 4;
  }
  return dialogs.Messages().empty() ? 0 : 5;
}

TEST_F(ProblemListTest, TwoProcessesSavingInterleavedLoseNothing) {
  std::string file;
  for (int n = 0; n < kRounds; ++n) {
    file +=
        Section(Problem('A', n), "original", "1/2") + Section(Problem('B', n), "original", "1/3");
  }
  WriteFile(Path(), file);
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (const char window : {'A', 'B'}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(Window(folder.Folder(), window, start[0]));
    children.push_back(child);
  }
  // Both start at once.
  ASSERT_EQ(::write(start[1], "gg", 2), 2);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  ::close(start[0]);
  ::close(start[1]);
  std::vector<std::string> lost;
  for (const char window : {'A', 'B'}) {
    for (int n = 0; n < kRounds; ++n) {
      const std::string expected = "saved by " + std::string(1, window) + " " + std::to_string(n);
      if (Stored(Problem(window, n), "Description") != expected) lost.push_back(Problem(window, n));
      if (Stored("new " + Problem(window, n), "Expression") != "Enter expression here") {
        lost.push_back("new " + Problem(window, n));
      }
    }
  }
  EXPECT_TRUE(lost.empty()) << lost.size() << " saves lost, the first " << lost.front();
  EXPECT_EQ(StoredSections().size(), 4u * kRounds);
}

}  // namespace
