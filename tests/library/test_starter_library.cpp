// The problem file that ships with the program.
#include <gtest/gtest.h>

#include <string>

#include "ProblemListFixture.h"
#include "platform/Text.h"

namespace {

using library_test::ProblemListTest;
using library_test::ReadFile;

TEST_F(ProblemListTest, StarterLibraryLoadsEveryProblem) {
  const std::string starter = ReadFile(QUORIX_STARTER_LIBRARY);
  // Only the first line end is compared: "ab\r\n" gives 3 == 2 + 1. Without any line feed, npos +
  // 1 wraps to 0 and the check fails.
  ASSERT_EQ(starter.find('\n'), starter.find("\r\n") + 1) << "lines end in CR LF";
  Show(starter);
  // Stops here on a short list, since the loop below would pass without checking anything if it
  // were empty.
  ASSERT_GE(problems->ProblemNames.size(), 12u);
  ExpectParallel();
  for (int i = 0; i < static_cast<int>(problems->ProblemNames.size()); ++i) {
    Click(i);
    const std::string& name = problems->ProblemNames[static_cast<std::size_t>(i)];
    // Upper-cased so that the search accepts "Fact(" as well as "FACT(".
    const std::string expression = platform::UpperCase(page.ExpressionEdt);
    EXPECT_FALSE(page.DescEdt.empty()) << name;
    EXPECT_TRUE(expression.find("FACT(") != std::string::npos ||
                expression.find("COMBO(") != std::string::npos)
        << name << ": " << page.ExpressionEdt;
    EXPECT_FALSE(page.RationaleMemo.at(0).empty()) << name;
  }
  // Checked last, so a dialog recorded during loading or any click fails the test.
  EXPECT_TRUE(dialogs.All().empty());
}

}  // namespace
