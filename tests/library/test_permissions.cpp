// What the user may not write stays as it is, and the user is told why: a
// read-only problem file, a read-only folder, another user's file, a full
// disk, the lock held by another window; and the mode and owner of a file
// that is replaced. The checks run as an ordinary user (see OrdinaryUser.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OrdinaryUser.h"
#include "OtherWindow.h"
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

// A write that cannot be made, and the cause each message names.
enum class TBlock { None, OtherOwner, FullDisk, LockHeld };

struct WriteFailureCase {
  const char* name;
  mode_t fileMode;
  mode_t folderMode;
  TBlock block;
  const char* cause;  // after "Unable to write to <path>: "; "" for the lock's own message
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
  *os << c.name;
}

class NoSpaceWriter : public library::TFileWriter {
 protected:
  ssize_t WriteSome(int, const char*, std::size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

class WriteFailureTest : public ProblemListTest,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

// Every operation that writes says why it could not, and the file keeps its
// content and its mode.
TEST_P(WriteFailureTest, NothingIsWrittenAndTheCauseIsTold) {
  const WriteFailureCase& c = GetParam();
  WriteFile(Path(), kTwo);
  const std::function<void()> otherOwner = [&] {
    // Neither root nor nobody: a third user, who lets others only read.
    ASSERT_EQ(::chown(Path().c_str(), library_test::kNobody - 1, library_test::kNobody - 1), 0);
    ASSERT_EQ(::chmod(Path().c_str(), c.fileMode), 0);
  };
  RunAsOrdinaryUser(
      {folder.Folder()},
      [&] {
        if (c.block != TBlock::OtherOwner) {
          ASSERT_EQ(::chmod(Path().c_str(), c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder.Folder().c_str(), c.folderMode), 0);
        NoSpaceWriter full;
        Start("", c.block == TBlock::FullDisk ? &full : nullptr);
        problems->PageEntryAction();
        ASSERT_EQ(problems->ProblemNames, (Strings{"Coins", "Dice"}));
        std::optional<library_test::OtherWindow> holder;
        std::string message = "Unable to write to " + Path() + ": " + c.cause;
        if (c.block == TBlock::LockHeld) {
          holder.emplace(Path());
          message = library::EIniFileError::InUseMessage(holder->Pid());
          // A short wait for the holder, so that the test does not take ten
          // seconds per operation.
          problems->ProblemFile =
              std::make_unique<library::TIniFile>(Path(), nullptr, library::TLocking::LockFile, 50);
        }
        page.TypeDescEdt("edited");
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
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
        EXPECT_EQ(problems->ProblemNames, (Strings{"Coins", "Dice"}));
        ::chmod(folder.Folder().c_str(), 0755);  // so that the folder can be removed
      },
      c.block == TBlock::OtherOwner ? otherOwner : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WriteFailureTest,
    ::testing::Values(WriteFailureCase{"ReadOnlyFile", 0444, 0755, TBlock::None,
                                       "the file is read-only (Permission denied)"},
                      WriteFailureCase{"ReadOnlyFolder", 0644, 0555, TBlock::None,
                                       "the folder is read-only (Permission denied)"},
                      WriteFailureCase{"AnotherOwnersFile", 0644, 0755, TBlock::OtherOwner,
                                       "the file belongs to another user (Permission denied)"},
                      WriteFailureCase{"NoSpaceLeft", 0644, 0755, TBlock::FullDisk,
                                       "No space left on device"},
                      WriteFailureCase{"LockHeld", 0644, 0755, TBlock::LockHeld, ""}),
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
