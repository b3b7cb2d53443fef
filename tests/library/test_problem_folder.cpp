// Where the problem file lives: the program's folder for a portable copy,
// the user's data folder otherwise, seeded once from the starter library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "library/ProblemFolder.h"
#include "platform/Translate.h"

namespace {

using library_test::ReadFile;
using library_test::TempFolder;
using library_test::WriteFile;

const std::string kStarter = "[Starter]\r\nDescription=from the installation\r\n";
const std::string kMine = "[Mine]\r\nDescription=the user's own\r\n";

// An installed layout in a temporary folder: <prefix>/bin/ for the program,
// <prefix>/share/quorix/Quorix.ini, and a home of its own.
class ProblemFolderTest : public ::testing::Test {
 protected:
  ProblemFolderTest() {
    std::filesystem::create_directories(top / "prefix/bin");
    std::filesystem::create_directories(top / "prefix/share/quorix");
    WriteFile(top / "prefix/share/quorix/Quorix.ini", kStarter);
  }
  std::string Choose() {
    return library::ChooseProblemFolder(program, data, library::InstalledStarterLibrary(program));
  }

  TempFolder top;
  const std::string program = top / "prefix/bin/";
  const std::string data = top / "home/.local/share/Quorix/";
};

TEST_F(ProblemFolderTest, PortableCopyKeepsItsFolder) {
  WriteFile(program + "Quorix.ini", kMine);
  EXPECT_EQ(Choose(), program);
  EXPECT_FALSE(std::filesystem::exists(data)) << "nothing is made in the user's folder";
  EXPECT_EQ(ReadFile(program + "Quorix.ini"), kMine);
}

TEST_F(ProblemFolderTest, InstalledCopyUsesTheUsersFolderSeededOnce) {
  EXPECT_EQ(Choose(), data);
  EXPECT_EQ(ReadFile(data + "Quorix.ini"), kStarter);
  EXPECT_FALSE(std::filesystem::exists(program + "Quorix.ini"));
  // The user's saves stay through the next start and a newer starter.
  WriteFile(data + "Quorix.ini", kMine);
  WriteFile(top / "prefix/share/quorix/Quorix.ini", kStarter + kStarter);
  EXPECT_EQ(Choose(), data);
  EXPECT_EQ(ReadFile(data + "Quorix.ini"), kMine);
  // Seeding leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ProblemFolderTest, WhateverStandsInTheUsersFolderIsNeverReplaced) {
  std::filesystem::create_directories(data);
  std::filesystem::create_symlink(top / "elsewhere.ini", data + "Quorix.ini");
  EXPECT_EQ(Choose(), data);
  EXPECT_TRUE(std::filesystem::is_symlink(data + "Quorix.ini"));
  EXPECT_FALSE(std::filesystem::exists(top / "elsewhere.ini"));
}

TEST_F(ProblemFolderTest, WithoutStarterTheLibraryStartsEmpty) {
  std::filesystem::remove(top / "prefix/share/quorix/Quorix.ini");
  EXPECT_EQ(Choose(), data);
  EXPECT_TRUE(std::filesystem::is_directory(data));
  EXPECT_FALSE(std::filesystem::exists(data + "Quorix.ini"));
}

TEST_F(ProblemFolderTest, AFolderNamedQuorixIniBesideTheProgramKeepsThatFolder) {
  std::filesystem::create_directory(program + "Quorix.ini");
  // Something stands there: the page reports it when it reads the list.
  EXPECT_EQ(Choose(), program);
}

const std::string kGermanStarter = "[Erste Aufgabe]\r\nDescription=aus der Installation\r\n";

struct LanguageCase {
  const char* name;
  const char* language;
  bool germanInstalled;
  bool userHasALibrary;
  const std::string* expected;
};

class StarterLanguageTest : public ProblemFolderTest,
                            public ::testing::WithParamInterface<LanguageCase> {};

// A new user gets the starter in the window's language where the
// installation brings it, else the English one; a library the user has
// stays as it is.
TEST_P(StarterLanguageTest, ANewUserGetsTheStarterInTheWindowsLanguage) {
  const LanguageCase& c = GetParam();
  if (c.germanInstalled) {
    std::filesystem::create_directories(top / "prefix/share/quorix/de");
    WriteFile(top / "prefix/share/quorix/de/Quorix.ini", kGermanStarter);
  }
  if (c.userHasALibrary) {
    std::filesystem::create_directories(data);
    WriteFile(data + "Quorix.ini", kMine);
  }
  EXPECT_EQ(library::ChooseProblemFolder(program, data,
                                         library::InstalledStarterLibrary(program, c.language)),
            data);
  EXPECT_EQ(ReadFile(data + "Quorix.ini"), *c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarterLanguageTest,
    ::testing::Values(
        LanguageCase{"GermanWindow", "de", true, false, &kGermanStarter},
        LanguageCase{"EnglishWindow", "en", true, false, &kStarter},
        LanguageCase{"FrenchWindowWithoutAFrenchStarter", "fr", true, false, &kStarter},
        LanguageCase{"GermanWindowWithoutTheGermanStarter", "de", false, false, &kStarter},
        LanguageCase{"GermanWindowKeepsTheUsersLibrary", "de", true, true, &kMine}),
    [](const auto& row) { return std::string(row.param.name); });

// The user's data folder ($XDG_DATA_HOME) in `home` for one test, the
// previous value back at its end.
class TDataHome {
 public:
  explicit TDataHome(const TempFolder& home) {
    if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
    std::string xdg = home.Folder();
    xdg.pop_back();
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    QCoreApplication::setApplicationName("Quorix");
  }
  ~TDataHome() {
    if (saved_)
      ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  TDataHome(const TDataHome&) = delete;
  TDataHome& operator=(const TDataHome&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The running program seeds the user's library in the language the window set.
TEST(ProblemFolderPaths, TheProgramsSeedFollowsTheWindowsLanguage) {
  TempFolder home;
  TDataHome dataHome(home);
  std::filesystem::create_directories(home / "bin");
  std::filesystem::create_directories(home / "share/quorix/de");
  WriteFile(home / "share/quorix/Quorix.ini", kStarter);
  WriteFile(home / "share/quorix/de/Quorix.ini", kGermanStarter);
  platform::SetLanguage("de");
  EXPECT_EQ(library::ChooseProblemFolder(home / "bin/"), home / "Quorix/");
  platform::SetLanguage("en");
  EXPECT_EQ(ReadFile(home / "Quorix/Quorix.ini"), kGermanStarter);
}

TEST(ProblemFolderPaths, StarterAndUserFolderOfTheRunningProgram) {
  EXPECT_EQ(library::InstalledStarterLibrary("/opt/q/bin/"),
            "/opt/q/bin/../share/quorix/Quorix.ini");
  EXPECT_EQ(library::InstalledStarterLibrary("/opt/q/bin"),
            "/opt/q/bin/../share/quorix/Quorix.ini");
  TempFolder home;
  TDataHome dataHome(home);
  EXPECT_EQ(library::UserDataFolder(), home / "Quorix/");
  // The whole rule for a program in <home>/bin without a library beside it.
  std::filesystem::create_directories(home / "bin");
  std::filesystem::create_directories(home / "share/quorix");
  WriteFile(home / "share/quorix/Quorix.ini", kStarter);
  EXPECT_EQ(library::ChooseProblemFolder(home / "bin/"), home / "Quorix/");
  EXPECT_EQ(ReadFile(home / "Quorix/Quorix.ini"), kStarter);
}

}  // namespace
