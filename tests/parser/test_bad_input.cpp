// Hostile input: texts up to 10,000 bytes with control characters, NUL
// bytes, unbalanced or deeply nested brackets and long runs of operators end
// in a value or one of the program's errors, without running out of stack.
// Also replays the fuzz corpus through the real parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "ParserHarness.h"
#include "ParserTestSupport.h"

namespace {

// Feeds long, malformed and random texts to a fresh parser each and checks how it ends, not which
// number it gives. The table of hostile cases names the expected error class or 'value'; the
// random test accepts a value or any class that Describe knows. Compiling and evaluating share one
// try block, so an error may come from either step. The corpus test instead hands each file to
// RunParserInput and requires the two compilers to agree.
std::string Repeat(const std::string& unit, std::size_t times) {
  std::string s;
  s.reserve(unit.size() * times);
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

struct HostileCase {
  const char* name;
  // A function rather than a string, so that a long text is built only when its case runs.
  std::function<std::string()> text;
  std::string expected;  // the error's class, or "value"
};

// GoogleTest finds this by argument lookup and prints the name instead of the bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.name;
}

class HostileInputTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, EndsInAValueOrAParserError) {
  const HostileCase& c = GetParam();
  const std::string text = c.text();
  // Holds the table to the size promised for this test: 'A+' 4999 times and a last 'A' make 9999
  // bytes.
  ASSERT_LE(text.size(), 10000u);
  TExParser p;
  std::string outcome = "value";
  try {
    p.SetExpression(text);
    p.Value();
  } catch (const platform::Exception& e) {
    outcome = parser_test::Describe(e);
  }
  // Compares only as many characters as the case gives, so the class must match while the message
  // after it is free.
  EXPECT_EQ(outcome.substr(0, c.expected.size()), c.expected);
}

const HostileCase kHostile[] = {
    {"DeepBracketsAroundAVariable",
     [] { return std::string(4999, '(') + "A" + std::string(4999, ')'); }, "value"},
    {"DeepBracketsAroundAnExpression",
     [] { return std::string(4990, '(') + "A*B+C" + std::string(4990, ')'); }, "value"},
    {"UnclosedBrackets", [] { return std::string(10000, '('); }, "EMissMatchingBracket"},
    {"EmptyBracketPairs", [] { return std::string(5000, '(') + std::string(5000, ')'); },
     "ESyntaxError"},
    {"InvertedBrackets", [] { return std::string(5000, ')') + std::string(5000, '('); },
     "ESyntaxError"},
    {"DeeplyNestedCalls", [] { return Repeat("SIN(", 1999) + "A" + std::string(1999, ')'); },
     "ETooManyNestings"},
    {"DeeplyNestedNegations", [] { return Repeat("-(", 3000) + "A" + std::string(3000, ')'); },
     "ETooManyNestings"},
    {"LongSum", [] { return Repeat("A+", 4999) + "A"; }, "ETooManyNestings"},
    {"LongDifference", [] { return Repeat("A-", 4999) + "A"; }, "ETooManyNestings"},
    {"LongProductOfDifferences", [] { return Repeat("A*A-", 2499) + "A"; }, "ETooManyNestings"},
    {"VariableEChain", [] { return Repeat("E-", 4999) + "E"; }, "ETooManyNestings"},
    {"ExponentSignChain", [] { return Repeat("1E-", 3333) + "1"; }, "ESyntaxError"},
    {"MinusRun", [] { return std::string(10000, '-'); }, "ESyntaxError"},
    {"OperatorRun", [] { return "A" + Repeat("+-*/^", 1999) + "B"; }, "ESyntaxError"},
    {"CommaRun", [] { return "MAX(" + Repeat("A,", 4990) + "A)"; }, "ESyntaxError"},
    {"PowerChain", [] { return Repeat("A^", 4999) + "A"; }, "ESyntaxError"},
    {"HugeExponentAtTheEnd", [] { return Repeat("A*A-", 2400) + "X^1E30"; }, "EInvalidOp"},
    {"TenThousandDigits", [] { return std::string(10000, '9'); }, "ESyntaxError"},
    {"TinyLiteral", [] { return "0." + std::string(9990, '0') + "1"; }, "value"},
    {"NulBytes", [] { return std::string("A\0+\0B", 5) + std::string(9990, '\0'); },
     "ESyntaxError"},
    {"ControlCharacters",
     [] {
       std::string s;
       // Runs through the codes 0 to 31 again and again; the blank, 32, stays out, as it would
       // raise the error for blanks instead.
       for (int i = 0; i < 10000; ++i) s += static_cast<char>(i % 32);
       return s;
     },
     "ESyntaxError"},
    {"HighBytes",
     [] {
       std::string s = "A+";
       // Covers the bytes 128 to 255, which are negative where char is signed.
       for (int i = 0; i < 9990; ++i) s += static_cast<char>(128 + i % 128);
       return s;
     },
     "ESyntaxError"},
    {"WideAndDeepTree",
     [] {
       // A lambda cannot name itself, so it recurses through the std::function it captures by
       // reference.
       std::function<std::string(int)> tree = [&](int d) -> std::string {
         return d == 0 ? "A" : "(" + tree(d - 1) + "*" + tree(d - 1) + ")";
       };
       // Each level doubles the products: level 7 needs 64 and a level holds 50, so the width
       // stops this tree although its 10 levels are within the limit of 20. The text has 4093
       // characters.
       return tree(10);
     },
     "EExpressionTooComplex"},
};

INSTANTIATE_TEST_SUITE_P(Hostile, HostileInputTest, testing::ValuesIn(kHostile),
                         parser_test::CaseName());

// Describe starts with "platform" for an exception of none of its listed classes. Searching
// backwards from position 0 tests only the start, so the word may occur later in a message.
bool IsProgramError(const std::string& described) {
  return described.rfind("platform", 0) != 0;  // one of the known classes
}

TEST(HostileInput, RandomTextsEndInAValueOrAKnownError) {
  std::mt19937 random(4711);
  const std::string alphabet = "()()+-*/^,.E0123456789ABCXDIVMOPSN";
  for (int i = 0; i < 200; ++i) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 10000)(random);
    std::string text;
    int open = 0;
    for (std::size_t k = 0; k < length; ++k) {
      const char c =
          i % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
      // Adds 1 for '(' and subtracts 1 for ')'.
      open += (c == '(') - (c == ')');
      text += c;
    }
    // Most texts get their brackets balanced so that they pass that check.
    if (i % 2 == 1) {
      // Only missing closing brackets can be appended; with a surplus of ')' the count is negative
      // and the text stays as it is. The cap keeps the 10,000 byte limit even if brackets then
      // remain open.
      while (open > 0 && text.size() < 10000) {
        text += ')';
        --open;
      }
    }
    TExParser p;
    try {
      p.SetExpression(text);
      p.Value();
    } catch (const platform::Exception& e) {
      EXPECT_TRUE(IsProgramError(parser_test::Describe(e))) << parser_test::Describe(e);
    }
  }
}

TEST(FuzzCorpus, ReplaysThroughTheParser) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(QUORIX_FUZZ_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps line ends and control bytes as they are in the file.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const parser_fuzz::TRunResult result = parser_fuzz::RunParserInput(content.str());
    EXPECT_TRUE(result.compilersAgree) << entry.path() << "\n memoised: " << result.memoised
                                       << "\n straightforward: " << result.straightforward;
    ++files;
  }
  // Without a minimum, an empty directory would pass with nothing replayed.
  EXPECT_GE(files, 30);
}

}  // namespace
