// The ten rotating backups of the problem file, copied safely, and the
// clean-up of the temporary files that a killed write leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "library/FileOps.h"
#include "library/MemoryProblemPage.h"
#include "library/ProblemFile.h"
#include "library/ProblemLibrary.h"
#include "platform/RecordingDialogs.h"

namespace {

using library::BackupFileName;
using library::BackupProblemFile;
using library::FileExists;
using library_test::ReadFile;
using library_test::TempFolder;
using library_test::WriteFile;

// Each test fills a folder of its own, makes a backup happen, and compares the folder's listing
// and the files' contents with what the rotation should leave. The backup is reached in two ways:
// through BackupProblemFile directly, or through a problem library whose page is entered. Version
// gives contents that differ by number, so a copy can be traced to the display that made it.
// HalfWriter breaks a copy midway, by an error or by ending the process. The last tests fork real
// processes, because the clean-up goes by the process id in a temporary file's name.
std::string Version(int v) {
  return "[P" + std::to_string(v) + "]\r\nDescription=v\r\n";
}

TEST(Backups, OneDisplayCreatesOnlyTheNewest) {
  TempFolder folder;
  WriteFile(folder / "Quorix.ini", Version(1));
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  library::TProblemLibrary problems(page, dialogs, folder.Folder());
  page.OnChange = [&problems](library::TEditor e) { problems.ProblemChanged(e); };
  problems.PageEntryAction();
  // Entries lists hidden names too, so this also shows that no lock or temporary file stays
  // behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Quorix.ini", "Quorixbackup01.ini"}));
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), Version(1));
  EXPECT_TRUE(dialogs.All().empty());
}

TEST(Backups, ElevenDisplaysKeepTheTenNewest) {
  TempFolder folder;
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  library::TProblemLibrary problems(page, dialogs, folder.Folder());
  page.OnChange = [&problems](library::TEditor e) { problems.ProblemChanged(e); };
  // The file changes before each entry, so no two backups are alike. Eleven displays are one more
  // than the ten places, which pushes the copy of display 1 out.
  for (int display = 1; display <= 11; ++display) {
    WriteFile(folder / "Quorix.ini", Version(display));
    problems.PageEntryAction();
  }
  // Ten backups and Quorix.ini itself.
  EXPECT_EQ(folder.Entries().size(), 11u);
  // Backup n holds the file of display 12 - n; the copy of display 1 is gone.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(ReadFile(BackupFileName(folder.Folder(), n)), Version(12 - n)) << "backup " << n;
  }
  // The number is padded to two digits: 9 gives 09, while 10 stays as it is.
  EXPECT_EQ(BackupFileName(folder.Folder(), 9), folder / "Quorixbackup09.ini");
  EXPECT_EQ(BackupFileName(folder.Folder(), 10), folder / "Quorixbackup10.ini");
}

TEST(Backups, WithoutProblemFileOldBackupsStillMoveUp) {
  TempFolder folder;
  WriteFile(folder / "Quorixbackup01.ini", "one");
  // Number 10 is the last place, so a rotation drops this file instead of moving it.
  WriteFile(folder / "Quorixbackup10.ini", "ten");
  BackupProblemFile(folder.Folder());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quorixbackup02.ini"});
  EXPECT_EQ(ReadFile(folder / "Quorixbackup02.ini"), "one");
}

TEST(Backups, FailuresAreSilentAndHarmNothing) {
  // A folder where backup 3 would go: backup 2 cannot move up and stays, so
  // the newest copy cannot be made either; nothing else is lost.
  TempFolder folder;
  WriteFile(folder / "Quorix.ini", Version(7));
  WriteFile(folder / "Quorixbackup01.ini", "one");
  WriteFile(folder / "Quorixbackup02.ini", "two");
  std::filesystem::create_directory(folder / "Quorixbackup03.ini");
  BackupProblemFile(folder.Folder());
  // The contents are compared, not just the names: a move that overwrote a neighbour would leave
  // the same names behind.
  EXPECT_EQ(ReadFile(folder / "Quorixbackup02.ini"), "two");
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), "one");
  EXPECT_EQ(ReadFile(folder / "Quorix.ini"), Version(7));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Quorixbackup03.ini"));
}

}  // namespace

namespace {

using library_test::TempFolder;

// Writes half of what it is asked for, then fails (a full disk) or, with
// `kill`, ends the process on the spot as a kill during the copy does.
class HalfWriter : public library::TFileWriter {
 public:
  explicit HalfWriter(bool kill) : kill_(kill) {}

 protected:
  // The first call goes through with half the size, so the caller sees a short write and has to
  // call again for the rest. That second call fails with errno set, or ends the process with
  // status 9. _exit runs no destructors, so nothing the copy would tidy up on its way out gets
  // tidied.
  ssize_t WriteSome(int fd, const char* data, std::size_t size) override {
    if (written_) {
      if (kill_) ::_exit(9);
      errno = ENOSPC;
      return -1;
    }
    written_ = true;
    return TFileWriter::WriteSome(fd, data, size / 2);
  }

 private:
  bool kill_;
  // Set once and never reset: after the first call each further one fails, so a test needs a new
  // writer for each interruption.
  bool written_ = false;
};

// 222 bytes, of which half is 111. That lies inside the run of x, so a cut copy cannot be mistaken
// for the whole file.
const std::string kLibrary = std::string(200, 'x') + "\r\n[P]\r\nDescription=d\r\n";

TEST(Backups, InterruptedCopyLeavesNoPartialBackup) {
  TempFolder folder;
  WriteFile(folder / "Quorix.ini", kLibrary);
  WriteFile(folder / "Quorixbackup01.ini", "one");
  HalfWriter writer(false);
  BackupProblemFile(folder.Folder(), &writer);
  // The old backup has already moved from 01 to 02 when the copy fails. Place 01 stays empty
  // rather than holding half a file, and the call returns without an exception.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Quorix.ini", "Quorixbackup02.ini"}));
  EXPECT_EQ(ReadFile(folder / "Quorixbackup02.ini"), "one");
  // The next backup is whole.
  BackupProblemFile(folder.Folder());
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), kLibrary);
}

TEST(Backups, KilledCopyLeavesATemporaryFileTheNextStartRemoves) {
  TempFolder folder;
  WriteFile(folder / "Quorix.ini", kLibrary);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child ends through _exit on both paths, so its copy of `folder` is not destroyed and the
    // parent finds the directory as the kill left it. Status 0 would mean that the second write
    // was never asked for.
    HalfWriter writer(true);
    BackupProblemFile(folder.Folder(), &writer);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the copy was not interrupted";
  // The killed process also left its lock file, which the next lock takes
  // over as stale.
  const std::vector<std::string> left = folder.Entries();
  // The listing is sorted by bytes: "." comes before "b", which puts the lock ahead of the
  // temporary file, and both come before "Q".
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0], ".Quorix.ini.lock");
  // The temporary name carries the id of the process that wrote it, by which a later start can
  // tell whether the writer is still running.
  const std::string stem = ".Quorixbackup01.ini." + std::to_string(child) + ".";
  EXPECT_TRUE(left[1].starts_with(stem) && left[1].ends_with(".tmp")) << left[1];
  EXPECT_EQ(left[2], "Quorix.ini") << "no Quorixbackup01.ini, whole or cut";

  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  library::TProblemLibrary problems(page, dialogs, folder.Folder());
  // Constructing the library removes the temporary file but leaves the lock file. The lock goes
  // only when the page entry below takes it over and releases it.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".Quorix.ini.lock", "Quorix.ini"}));
  page.OnChange = [&problems](library::TEditor e) { problems.ProblemChanged(e); };
  problems.PageEntryAction();
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Quorix.ini", "Quorixbackup01.ini"}));
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), kLibrary);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  // The wait matters: until its parent collects it, an ended child still occupies its process id
  // and would look alive.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST(StaleTemporaries, OnlyOursOfEndedProcessesAreRemoved) {
  TempFolder folder;
  const std::string dead = std::to_string(EndedProcess());
  const std::string mine = std::to_string(::getpid());
  // A live process of another program.
  const pid_t sleeper = ::fork();
  ASSERT_GE(sleeper, 0);
  if (sleeper == 0) {
    ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until the exec is done the child still is this program.
  for (int i = 0; i < 500; ++i) {
    // readlink adds no terminating zero, so the buffer starts zeroed and one byte is held back.
    // The loop gives up after 500 waits of 2 ms, about a second.
    char link[4096] = {};
    const std::string exe = "/proc/" + std::to_string(sleeper) + "/exe";
    if (::readlink(exe.c_str(), link, sizeof link - 1) > 0 &&
        std::string(link).find("sleep") != std::string::npos) {
      break;
    }
    ::usleep(2000);
  }
  const std::string other = std::to_string(sleeper);
  // A name counts as ours when it has the leading dot, the problem file or a backup from 01 to 10,
  // a process id, a further number and the ending .tmp. The first four rows fit and their process
  // has ended or is another program. The fifth fits too but belongs to this running process, so it
  // stays. Each remaining row breaks one part of the form.
  const struct {
    std::string name;
    bool removed;
  } rows[] = {
      {".Quorix.ini." + dead + ".1.tmp", true},
      {".Quorixbackup01.ini." + dead + ".2.tmp", true},
      {".Quorixbackup10.ini." + dead + ".3.tmp", true},
      {".Quorix.ini." + other + ".4.tmp", true},
      {".Quorix.ini." + mine + ".5.tmp", false},
      {"Quorix.ini." + dead + ".6.tmp", false},
      {".Quorix.ini." + dead + ".tmp", false},
      {".Quorix.ini.x" + dead + ".7.tmp", false},
      {".Notes.ini." + dead + ".8.tmp", false},
      {".Quorixbackup11.ini." + dead + ".9.tmp", false},
      {".Quorix.ini." + dead + ".10.tmp.old", false},
  };
  for (const auto& row : rows) WriteFile(folder / row.name, "partial");
  WriteFile(folder / "Quorix.ini", kLibrary);
  // A folder and a link of the name form are not files we wrote.
  std::filesystem::create_directory(folder / (".Quorix.ini." + dead + ".11.tmp"));
  // The link points to a regular file, so a check that follows links would take it for a leftover.
  // The entry itself has to be examined.
  std::filesystem::create_symlink(folder / "Quorix.ini",
                                  folder / (".Quorix.ini." + dead + ".12.tmp"));

  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  // The constructor alone does the clean-up. The sleeper must live until it returns, or its row
  // would only repeat the case of an ended process.
  library::TProblemLibrary problems(page, dialogs, folder.Folder());
  ::kill(sleeper, SIGKILL);
  ::waitpid(sleeper, nullptr, 0);

  for (const auto& row : rows) {
    EXPECT_EQ(std::filesystem::exists(folder / row.name), !row.removed) << row.name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / (".Quorix.ini." + dead + ".11.tmp")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / (".Quorix.ini." + dead + ".12.tmp")));
  EXPECT_EQ(ReadFile(folder / "Quorix.ini"), kLibrary);
}

}  // namespace
