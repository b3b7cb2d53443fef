// The problem file that ships with the program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ProblemListFixture.h"
#include "library/TextEncoding.h"
#include "platform/Text.h"

namespace {

using library_test::ProblemListTest;
using library_test::ReadFile;

// Loads each shipped problem file, English and German, through the library and clicks through its
// problems, then compares the two files as plain text. The parameterised test shows one file in
// the fixture's folder and reads the page after each click. The separate test works on raw lines
// picked out by their prefix and needs no library object.
struct StarterCase {
  const char* name;
  const char* path;
};

class StarterLibraryTest : public ProblemListTest,
                           public ::testing::WithParamInterface<StarterCase> {};

TEST_P(StarterLibraryTest, LoadsEveryProblem) {
  const std::string starter = ReadFile(GetParam().path);
  // Looks at the first line break only: a bare LF there makes the positions differ, and a file
  // without a break compares npos with 0 and fails too.
  ASSERT_EQ(starter.find('\n'), starter.find("\r\n") + 1) << "lines end in CR LF";
  Show(starter);
  ASSERT_GE(problems->ProblemNames.size(), 12u);
  ExpectParallel();
  for (int i = 0; i < static_cast<int>(problems->ProblemNames.size()); ++i) {
    Click(i);
    const std::string& name = problems->ProblemNames[static_cast<std::size_t>(i)];
    // Upper case lets a call written "Combo(" match the search for "COMBO(".
    const std::string expression = platform::UpperCase(page.ExpressionEdt);
    EXPECT_FALSE(page.DescEdt.empty()) << name;
    EXPECT_TRUE(expression.find("FACT(") != std::string::npos ||
                expression.find("COMBO(") != std::string::npos)
        << name << ": " << page.ExpressionEdt;
    EXPECT_FALSE(page.RationaleMemo.at(0).empty()) << name;
  }
  EXPECT_TRUE(dialogs.All().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, StarterLibraryTest,
                         ::testing::Values(StarterCase{"English", QUORIX_STARTER_LIBRARY},
                                           StarterCase{"German", QUORIX_GERMAN_STARTER_LIBRARY}),
                         [](const auto& row) { return std::string(row.param.name); });

// The lines a key starts, in the file's order.
std::vector<std::string> Lines(const std::string& file, const std::string& key) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    // With position 0 rfind tests for a prefix. The lines keep their CR, since getline cuts at LF
    // only, so files with different line ends would not compare equal.
    if (line.rfind(key, 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The German library names and explains the same problems: the same
// expressions in the same order, a German name for each, in UTF-8.
TEST(GermanStarterLibrary, HoldsTheSameProblemsInGerman) {
  const std::string english = ReadFile(QUORIX_STARTER_LIBRARY);
  const std::string german = ReadFile(QUORIX_GERMAN_STARTER_LIBRARY);
  EXPECT_EQ(Lines(german, "Expression="), Lines(english, "Expression="));
  const std::vector<std::string> englishNames = Lines(english, "[");
  const std::vector<std::string> germanNames = Lines(german, "[");
  // Must stop the test on a mismatch, as the loop indexes both lists by one counter.
  ASSERT_EQ(germanNames.size(), englishNames.size());
  for (std::size_t i = 0; i < germanNames.size(); ++i) {
    EXPECT_NE(germanNames[i], englishNames[i]);
  }
  EXPECT_TRUE(library::IsValidUtf8(german));
  EXPECT_NE(german.find("Wahrscheinlichkeit"), std::string::npos);
  // Plain ASCII is valid UTF-8 as well, so this shows that an umlaut is really there in its
  // two-byte form.
  EXPECT_NE(german.find("W\u00fcrfel"), std::string::npos) << "umlauts as UTF-8";
}

}  // namespace
