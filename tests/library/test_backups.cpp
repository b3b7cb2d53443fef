// The ten rotating backups of the problem file.
#include <gtest/gtest.h>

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
  for (int display = 1; display <= 11; ++display) {
    WriteFile(folder / "Quorix.ini", Version(display));
    problems.PageEntryAction();
  }
  EXPECT_EQ(folder.Entries().size(), 11u);
  // Backup n holds the file of display 12 - n; the copy of display 1 is gone.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(ReadFile(BackupFileName(folder.Folder(), n)), Version(12 - n)) << "backup " << n;
  }
  EXPECT_EQ(BackupFileName(folder.Folder(), 9), folder / "Quorixbackup09.ini");
  EXPECT_EQ(BackupFileName(folder.Folder(), 10), folder / "Quorixbackup10.ini");
}

TEST(Backups, WithoutProblemFileOldBackupsStillMoveUp) {
  TempFolder folder;
  WriteFile(folder / "Quorixbackup01.ini", "one");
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
  EXPECT_EQ(ReadFile(folder / "Quorixbackup02.ini"), "two");
  EXPECT_EQ(ReadFile(folder / "Quorixbackup01.ini"), "one");
  EXPECT_EQ(ReadFile(folder / "Quorix.ini"), Version(7));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Quorixbackup03.ini"));
}

}  // namespace
