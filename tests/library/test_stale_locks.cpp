// A lock file left behind by a window that died, or that is no lock at all,
// never blocks the library: the page's entry (which rotates the backups
// under the lock) and the next save take it at once, without waiting. A
// lock that a live window holds is never taken, and the user is told who
// holds it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OtherWindow.h"
#include "ProblemListFixture.h"
#include "library/FileLock.h"

namespace {

using library_test::OtherWindow;
using library_test::ProblemListTest;
using library_test::Section;
using library_test::WriteFile;

const std::string kOne = Section("Dice", "two dice", "1/36");

// Line n (from 0) of a lock content replaced by `text`.
std::string WithLine(const std::string& content, std::size_t n, const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(content.substr(start, end - start));
  }
  lines.resize(std::max(lines.size(), n + 1));
  lines[n] = text;
  std::string joined;
  for (const std::string& line : lines) joined += line + "\n";
  return joined;
}

// The first `count` lines of a lock content: the form without boot id and
// start time.
std::string FirstLines(const std::string& content, int count) {
  std::size_t end = 0;
  for (int n = 0; n < count; ++n) end = content.find('\n', end) + 1;
  return content.substr(0, end);
}

void Age(const std::string& path, int seconds) {
  const auto when = std::filesystem::last_write_time(path) - std::chrono::seconds(seconds);
  std::filesystem::last_write_time(path, when);
}

void WriteLock(const std::string& path, const std::string& content, int ageSeconds) {
  WriteFile(path, content);
  if (ageSeconds > 0) Age(path, ageSeconds);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

struct StaleCase {
  const char* name;
  // Makes the lock file; `live` is a running process of this program.
  void (*make)(const std::string& lock, const OtherWindow& live);
};

void PrintTo(const StaleCase& c, std::ostream* os) {
  *os << c.name;
}

const StaleCase kStale[] = {
    {"Empty", [](const std::string& lock, const OtherWindow&) { WriteLock(lock, "", 2); }},
    {"Garbage",
     [](const std::string& lock, const OtherWindow&) { WriteLock(lock, "\x01garbage\xFF\n", 2); }},
    {"OtherHost",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 2, "another-host"), 0);
     }},
    {"OtherBoot",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 3, "00000000-0000-0000-0000-000000000000"), 0);
     }},
    {"PidZero",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 0, "0"), 0);
     }},
    {"PidNegative",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 0, "-42"), 0);
     }},
    {"ProcessEnded",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 0, std::to_string(EndedProcess())), 0);
     }},
    // The id is now that of a live process of the same program, started at
    // another time than the one that wrote the lock.
    {"RecycledPid",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, WithLine(live.LockContent(), 4, "1"), 0);
     }},
    // The same without a start time: the process began after the lock was
    // written.
    {"RecycledPidWithoutStartTime",
     [](const std::string& lock, const OtherWindow& live) {
       WriteLock(lock, FirstLines(live.LockContent(), 3), 60);
     }},
    {"Folder",
     [](const std::string& lock, const OtherWindow&) { std::filesystem::create_directory(lock); }},
    {"Link",
     [](const std::string& lock, const OtherWindow&) {
       std::filesystem::create_symlink("/nonexistent/target", lock);
     }},
};

class StaleLock : public ProblemListTest, public ::testing::WithParamInterface<StaleCase> {
 protected:
  std::string Lock() const { return folder / ".Quorix.ini.lock"; }
};

TEST_P(StaleLock, IsTakenAtOnce) {
  const OtherWindow live;
  WriteFile(Path(), kOne);
  GetParam().make(Lock(), live);
  Start("");
  // No wait at all: a lock not taken at the first look fails the save.
  problems->ProblemFile =
      std::make_unique<library::TIniFile>(Path(), nullptr, library::TLocking::LockFile, 0);
  problems->PageEntryAction();
  EXPECT_TRUE(library::FileExists(folder / "Quorixbackup01.ini")) << "no backup was made";
  page.TypeDescEdt("saved");
  const auto start = std::chrono::steady_clock::now();
  problems->SaveBtnClick();
  const auto took = std::chrono::steady_clock::now() - start;
  RecordProperty(
      "save_us",
      static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  EXPECT_EQ(Stored("Dice", "Description"), "saved");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Lock())))
      << "the lock was not let go";
}

INSTANTIATE_TEST_SUITE_P(Forms, StaleLock, ::testing::ValuesIn(kStale),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

struct LiveCase {
  const char* name;
  // Makes the lock (or starts its holder) and gives the message expected.
  std::string (*make)(const std::string& lock, const std::string& file,
                      std::unique_ptr<OtherWindow>& holder);
};

void PrintTo(const LiveCase& c, std::ostream* os) {
  *os << c.name;
}

const LiveCase kLive[] = {
    {"HeldByAnotherWindow",
     [](const std::string&, const std::string& file, std::unique_ptr<OtherWindow>& holder) {
       holder = std::make_unique<OtherWindow>(file);
       return library::EIniFileError::InUseMessage(holder->Pid());
     }},
    // A live window named in the file, without the flock: a program that
    // locks by the file alone.
    {"NamesALiveWindow",
     [](const std::string& lock, const std::string&, std::unique_ptr<OtherWindow>& holder) {
       holder = std::make_unique<OtherWindow>();
       WriteLock(lock, holder->LockContent(), 0);
       return library::EIniFileError::InUseMessage(holder->Pid());
     }},
    // Its writer may be between making it and writing it.
    {"EmptyAndFresh",
     [](const std::string& lock, const std::string&, std::unique_ptr<OtherWindow>&) {
       WriteLock(lock, "", 0);
       return library::EIniFileError::InUseMessage(0);
     }},
    {"FolderWithFiles",
     [](const std::string& lock, const std::string& file, std::unique_ptr<OtherWindow>&) {
       std::filesystem::create_directory(lock);
       WriteFile(lock + "/kept", "the user's");
       return "Unable to write to " + file + ": a folder stands in the place of the lock file " +
              lock;
     }},
};

class LiveLock : public ProblemListTest, public ::testing::WithParamInterface<LiveCase> {
 protected:
  std::string Lock() const { return folder / ".Quorix.ini.lock"; }
};

TEST_P(LiveLock, IsNeverTakenAndItsHolderIsNamed) {
  Show(kOne);
  std::unique_ptr<OtherWindow> holder;
  const std::string message = GetParam().make(Lock(), Path(), holder);
  problems->ProblemFile =
      std::make_unique<library::TIniFile>(Path(), nullptr, library::TLocking::LockFile, 0);
  page.TypeDescEdt("not saved");
  try {
    problems->SaveBtnClick();
    ADD_FAILURE() << "the save took a live lock";
  } catch (const library::EIniFileError& e) {
    EXPECT_EQ(e.Message(), message);
  }
  EXPECT_EQ(FileText(), kOne);
  EXPECT_TRUE(std::filesystem::exists(Lock())) << "the holder's lock was removed";
}

INSTANTIATE_TEST_SUITE_P(Forms, LiveLock, ::testing::ValuesIn(kLive),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

// A live holder that lets go within the wait: the save waits for it and
// goes through.
TEST_F(ProblemListTest, SaveWaitsForAHolderThatLetsGo) {
  Show(kOne);
  auto holder = std::make_unique<OtherWindow>(Path());
  page.TypeDescEdt("saved after the wait");
  std::thread letGo([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    holder.reset();
  });
  EXPECT_NO_THROW(problems->SaveBtnClick());
  letGo.join();
  EXPECT_EQ(Stored("Dice", "Description"), "saved after the wait");
}

}  // namespace
