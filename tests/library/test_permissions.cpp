// What the user may not write stays as it is: a read-only problem file, a
// read-only folder, and the mode and owner of a file that is replaced. The
// checks run as an ordinary user (see OrdinaryUser.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "OrdinaryUser.h"
#include "ProblemListFixture.h"
#include "library/ProblemFolder.h"

namespace {

using library_test::ProblemListTest;
using library_test::RunAsOrdinaryUser;
using library_test::Section;
using library_test::TempFolder;
using library_test::WriteFile;
using platform::TModalResult;
using Strings = std::vector<std::string>;

const std::string kTwo = Section("Dice", "two dice", "1/36") + Section("Coins", "two heads", "1/4");

struct ReadOnlyCase {
  const char* name;
  mode_t fileMode;
  mode_t folderMode;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadOnlyTest : public ProblemListTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Every operation that writes reports "Unable to write to <path>" and the
// file keeps its content and its mode.
TEST_P(ReadOnlyTest, NothingIsWrittenAndTheUserIsTold) {
  WriteFile(Path(), kTwo);
  RunAsOrdinaryUser({folder.Folder()}, [&] {
    ASSERT_EQ(::chmod(Path().c_str(), GetParam().fileMode), 0);
    ASSERT_EQ(::chmod(folder.Folder().c_str(), GetParam().folderMode), 0);
    Start("");
    problems->PageEntryAction();
    ASSERT_EQ(problems->ProblemNames, (Strings{"Coins", "Dice"}));
    page.TypeDescEdt("edited");
    const std::string message = "Unable to write to " + Path();
    const auto expectRefused = [&](const char* what, auto operation) {
      try {
        operation();
        ADD_FAILURE() << what << " reported success";
      } catch (const library::EIniFileError& e) {
        EXPECT_EQ(e.Message(), message) << what;
      }
      EXPECT_EQ(FileText(), kTwo) << what;
    };
    expectRefused("save", [&] { problems->SaveBtnClick(); });
    dialogs.AnswerInput("Renamed");
    expectRefused("rename", [&] { problems->PopupRenameClick(); });
    dialogs.AnswerConfirm(TModalResult::Yes);
    expectRefused("delete", [&] { problems->PopupDeleteClick(); });
    struct stat info;
    ASSERT_EQ(::stat(Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, GetParam().fileMode);
    EXPECT_EQ(problems->ProblemNames, (Strings{"Coins", "Dice"}));
    ::chmod(folder.Folder().c_str(), 0755);  // so that the folder can be removed
  });
}

INSTANTIATE_TEST_SUITE_P(Permissions, ReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", 0444, 0755},
                                           ReadOnlyCase{"ReadOnlyFolder", 0644, 0555}),
                         [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(ProblemListTest, ReplacedFileKeepsModeAndOwner) {
  Show(kTwo);
  ASSERT_EQ(::chmod(Path().c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  // Only root can hand a file to another user; others keep their own.
  const uid_t owner = root ? library_test::kNobody : ::geteuid();
  const gid_t group = root ? library_test::kNobody : ::getegid();
  ASSERT_EQ(::chown(Path().c_str(), owner, group), 0);
  page.TypeDescEdt("edited");
  problems->SaveBtnClick();
  EXPECT_EQ(Stored("Coins", "Description"), "edited");
  struct stat info;
  ASSERT_EQ(::stat(Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
  if (!root) GTEST_SKIP() << "mode checked; keeping another user's ownership needs root";
}

TEST(ProblemFolder, ReadOnlyProgramFolderSendsTheLibraryToTheUsersFolder) {
  TempFolder top;
  const std::string program = top / "program/";
  const std::string data = top / "data/Quorix/";
  std::filesystem::create_directory(program);
  WriteFile(program + "Quorix.ini", kTwo);
  RunAsOrdinaryUser({top.Folder()}, [&] {
    ASSERT_EQ(::chmod(program.c_str(), 0555), 0);
    // No starter library installed: the file beside the program seeds it.
    EXPECT_EQ(library::ChooseProblemFolder(program, data, top / "none/Quorix.ini"), data);
    EXPECT_EQ(library_test::ReadFile(data + "Quorix.ini"), kTwo);
    ::chmod(program.c_str(), 0755);
  });
}

}  // namespace
