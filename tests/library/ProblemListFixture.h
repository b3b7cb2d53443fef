// A problem library on a temporary folder, driven through the in-memory page
// and the recording dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "library/FileOps.h"
#include "library/IniFile.h"
#include "library/MemoryProblemPage.h"
#include "library/ProblemLibrary.h"
#include "platform/RecordingDialogs.h"

namespace library_test {

// One problem section as a save writes it.
inline std::string Section(const std::string& name, const std::string& description,
                           const std::string& expression,
                           const std::vector<std::string>& explanations = {"", "", "", ""}) {
  std::string text =
      "[" + name + "]\r\nDescription=" + description + "\r\nExpression=" + expression + "\r\n";
  for (std::size_t n = 0; n < explanations.size(); ++n) {
    text += "Explanation" + std::to_string(n + 1) + "=" + explanations[n] + "\r\n";
  }
  return text;
}

class ProblemListTest : public ::testing::Test {
 protected:
  ProblemListTest() {
    // The collation of names follows the locale; pin it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  // The library on `file` ("" for no problem file), the page wired to it.
  void Start(const std::string& file, library::TFileWriter* writer = nullptr) {
    if (!file.empty()) WriteFile(Path(), file);
    problems = std::make_unique<library::TProblemLibrary>(page, dialogs, folder.Folder(), writer);
    page.OnChange = [this](library::TEditor e) { problems->ProblemChanged(e); };
  }
  // Start and show the page.
  void Show(const std::string& file) {
    Start(file);
    problems->PageEntryAction();
  }
  void Click(int index) {
    page.ItemIndex = index;
    problems->ProblemlistClick();
  }

  std::string Path() const { return folder / "Quorix.ini"; }
  std::string FileText() const { return ReadFile(Path()); }
  // A value as the file holds it now, "<absent>" when it has none.
  std::string Stored(const std::string& section, const std::string& key) const {
    library::TIniFile ini(Path());
    return ini.ReadString(section, key, "<absent>");
  }
  std::vector<std::string> StoredSections() const {
    library::TIniFile ini(Path());
    std::vector<std::string> names;
    ini.ReadSections(names);
    return names;
  }
  // The first dialog shown was an input box with these texts.
  void ExpectAsked(const std::string& caption, const std::string& prompt,
                   const std::string& defaultText) const {
    ASSERT_FALSE(dialogs.All().empty());
    const auto& asked = dialogs.All().front();
    EXPECT_EQ(asked.kind, platform::RecordingDialogs::Kind::Input);
    EXPECT_EQ(asked.caption, caption);
    EXPECT_EQ(asked.text, prompt);
    EXPECT_EQ(asked.defaultText, defaultText);
  }
  // The clear state of an empty list: nothing loaded, empty editors.
  void ExpectNoProblemShown() const {
    EXPECT_TRUE(page.Problemlist.empty());
    EXPECT_EQ(page.ItemIndex, -1);
    EXPECT_EQ(page.GroupBox1Caption, "Problem name here");
    EXPECT_EQ(page.DescEdt, "");
    EXPECT_EQ(page.ExpressionEdt, "");
    EXPECT_TRUE(page.RationaleMemo.empty());
    EXPECT_EQ(page.Label10, "Probability for a single trial =");
    EXPECT_EQ(problems->CurrentProblemName, "");
    EXPECT_FALSE(problems->ProblemModified);
  }
  int Questions() const {
    int count = 0;
    for (const auto& shown : dialogs.All()) {
      if (shown.kind == platform::RecordingDialogs::Kind::Confirm) ++count;
    }
    return count;
  }
  // Entry i belongs to name i.
  void ExpectParallel() const {
    ASSERT_EQ(page.Problemlist.size(), problems->ProblemNames.size());
    for (std::size_t i = 0; i < page.Problemlist.size(); ++i) {
      EXPECT_EQ(page.Problemlist[i].rfind(problems->ProblemNames[i] + ": ", 0), 0u)
          << "entry " << i << " '" << page.Problemlist[i] << "' for name '"
          << problems->ProblemNames[i] << "'";
    }
  }

  TempFolder folder;
  library::TMemoryProblemPage page;
  platform::RecordingDialogs dialogs;
  std::unique_ptr<library::TProblemLibrary> problems;
};

}  // namespace library_test
