// Two windows on one library: two processes, each with its own library on
// the same folder, save and insert interleaved as fast as they can; every
// save of both must be in the file at the end. A name one window takes is
// taken for the other too, although the other's list is older: its insert,
// copy or rename onto that name is refused and overwrites nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ProblemListFixture.h"

namespace {

using library_test::ProblemListTest;
using library_test::Section;
using library_test::WriteFile;
using Strings = std::vector<std::string>;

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

// One window's problem library on a disk that writes slowly, its page's
// edits reaching the library as the window's do.
struct TSlowWindow {
  explicit TSlowWindow(const std::string& folder) : problems(page, dialogs, folder, &writer) {
    page.OnChange = [this](library::TEditor e) { problems.ProblemChanged(e); };
  }
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  SlowDiskWriter writer;
  library::TProblemLibrary problems;
};

// One window's work: edit and save each of its problems, and insert one new
// problem, round after round. Returns 0 when every operation went through.
int Window(const std::string& folder, char window, int start) {
  TSlowWindow w(folder);
  auto& [page, dialogs, writer, problems] = w;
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

// A second window on the fixture's folder.
struct SecondWindow {
  explicit SecondWindow(const std::string& folder) : problems(page, dialogs, folder) {
    page.OnChange = [this](library::TEditor e) { problems.ProblemChanged(e); };
    problems.PageEntryAction();
  }
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  library::TProblemLibrary problems;
};

struct OntoTakenName {
  const char* name;
  void (*run)(library::TProblemLibrary&, platform::RecordingDialogs&);
};

void PrintTo(const OntoTakenName& c, std::ostream* os) {
  *os << c.name;
}

class TakenMeanwhile : public ProblemListTest,
                       public ::testing::WithParamInterface<OntoTakenName> {};

TEST_P(TakenMeanwhile, IsRefusedAndOverwritesNothing) {
  const std::string two =
      Section("Dice", "two dice", "1/36") + Section("Coins", "two heads", "1/4");
  Show(two);
  SecondWindow b(folder.Folder());
  // Window A copies Dice as "Shared" after b loaded its list.
  page.TypeDescEdt("A's copy");
  dialogs.AnswerInput("Shared");
  problems->PopupSaveClick();
  ASSERT_EQ(Stored("Shared", "Description"), "A's copy");
  b.page.TypeDescEdt("B's edits");
  GetParam().run(b.problems, b.dialogs);
  EXPECT_EQ(b.dialogs.Messages(), Strings{library::kNameTakenMessage});
  EXPECT_EQ(Stored("Shared", "Description"), "A's copy");
  EXPECT_EQ(StoredSections(), (Strings{"Dice", "Coins", "Shared"}));
  EXPECT_EQ(Stored("Coins", "Description"), "two heads");
  EXPECT_EQ(b.problems.ProblemNames, (Strings{"Coins", "Dice"}));
  // The lock was let go: A saves again at once.
  page.TypeDescEdt("A again");
  problems->SaveBtnClick();
  EXPECT_EQ(Stored("Shared", "Description"), "A again");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, TakenMeanwhile,
    ::testing::Values(OntoTakenName{"Insert",
                                    [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                                      d.AnswerConfirm(platform::TModalResult::No);
                                      d.AnswerInput("Shared");
                                      p.PopupInsertClick();
                                    }},
                      OntoTakenName{"Copy",
                                    [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                                      d.AnswerInput("shared");
                                      p.PopupSaveClick();
                                    }},
                      OntoTakenName{"Rename",
                                    [](library::TProblemLibrary& p, platform::RecordingDialogs& d) {
                                      d.AnswerInput("Shared");
                                      p.PopupRenameClick();
                                    }}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// Both windows insert the same names at the same time: each name goes to
// exactly one of them, and the other is told it is taken.
int InsertSameNames(const std::string& folder, int start, int results) {
  TSlowWindow w(folder);
  auto& [page, dialogs, writer, problems] = w;
  try {
    problems.PageEntryAction();
    char go = 0;
    if (::read(start, &go, 1) != 1) return 2;
    for (int n = 0; n < kRounds; ++n) {
      dialogs.Clear();
      dialogs.AnswerInput("Shared " + std::to_string(n));
      problems.PopupInsertClick();
      const std::vector<std::string> messages = dialogs.Messages();
      if (!messages.empty() && messages != std::vector<std::string>{library::kNameTakenMessage}) {
        return 3;
      }
      const char won = messages.empty() ? '1' : '0';
      if (::write(results, &won, 1) != 1) return 4;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window: %s\n", e.what());
    return 5;
  }
  return 0;
}

TEST_F(ProblemListTest, TwoProcessesInsertingOneNameGiveItToOne) {
  WriteFile(Path(), Section("Dice", "two dice", "1/36"));
  int start[2];
  int results[2];
  ASSERT_EQ(::pipe(start), 0);
  ASSERT_EQ(::pipe(results), 0);
  std::vector<pid_t> children;
  for (int window = 0; window < 2; ++window) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(InsertSameNames(folder.Folder(), start[0], results[1]));
    children.push_back(child);
  }
  ::close(results[1]);
  ASSERT_EQ(::write(start[1], "gg", 2), 2);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  std::string outcomes;
  char buffer[256];
  for (ssize_t n; (n = ::read(results[0], buffer, sizeof buffer)) > 0;) {
    outcomes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(results[0]);
  ::close(start[0]);
  ::close(start[1]);
  EXPECT_EQ(outcomes.size(), 2u * kRounds);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), '1'), kRounds)
      << "inserts that went through, of " << 2 * kRounds;
  EXPECT_EQ(StoredSections().size(), 1u + kRounds);
}

}  // namespace
