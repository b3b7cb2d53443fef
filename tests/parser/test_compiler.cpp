// The compiler: normalisation, the forms and their precedence, the list it
// builds (shape in list order: kind(operand1,operand2)->result, with rN the
// result of record N), and every compilation error with its exact message
// ("|" stands for the line break "\r").
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ParserTestSupport.h"
#include "platform/Format.h"

namespace {

using parser_test::CompileOutcome;

// Feeds expression texts to the compiler and compares one string per case: the shape of the record
// list it builds, or the class and message of the error it throws. The tables for normalisation,
// numbers, forms, powers, functions and messages share one test body. A second fixture counts
// records instead, to pin the edges of the nesting and slot limits. The plain tests at the end
// check list order, routine pointers and the regional number format. A list is released with the
// same variable table it was compiled with.
struct CompileCase {
  const char* name;
  std::string text;
  std::string expected;  // the list's shape, or "<error class>: <message>"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CompileCase; failures then print the case's name instead of its bytes.
void PrintTo(const CompileCase& c, std::ostream* os) {
  *os << c.name;
}

class CompileTest : public testing::TestWithParam<CompileCase> {};

TEST_P(CompileTest, GivesTheListOrTheError) {
  const CompileCase& c = GetParam();
  // Serves for its variable and function tables only; the text goes straight to CompileExpression
  // and is not set on the parser.
  TExParser tables;
  EXPECT_EQ(CompileOutcome(tables, c.text, true, parser::TCompileMode::Memoised), c.expected);
}

// Pi as Shape prints it, with the 21 significant digits of "%.21Lg" from an Extended. It has to be
// defined above the tables, because they build their strings from it during static initialisation,
// which runs in the order of definition.
const std::string kPi = "3.14159265358979323851";

// In the placeholder rows the result repeats the operand instead of showing r0. Shape names cells
// by address, so "0(5,-)->5" means that Result points at the very cell of Operand1. "(A +B" breaks
// two rules and pins that blanks are reported before brackets, while ")A(" passes the bracket
// check with one of each and fails only as a term.
const CompileCase kNormalisation[] = {
    {"BlankInside", "a + b", "EExpressionHasBlanks: Expression has blanks"},
    {"OuterBlanksTrimmed", "  A+B  ", "3(A,B)->r0;"},
    {"OnlyBlanksLeaveAnEmptyTerm", "   ", "ESyntaxError: Error parsing expression:|"},
    {"TabIsNoBlank", "\tA", "ESyntaxError: Error parsing expression:|\tA"},
    {"TabInsideIsPartOfAnOperand", "A\t+B", "ESyntaxError: Error parsing expression:|A\t|B"},
    {"LowerCaseIsUpperCased", "combo(a,b)", "15(A,B)->r0;"},
    {"MissingBracket", "(A+B", "EMissMatchingBracket: Missing brackets in expression"},
    {"BlanksBeforeBrackets", "(A +B", "EExpressionHasBlanks: Expression has blanks"},
    {"BracketsOnlyCounted", ")A(", "ESyntaxError: Error parsing expression:|)A("},
    {"OuterBracketsStripped", "((A+B))", "3(A,B)->r0;"},
    {"VariableAloneIsThePlaceholder", "((A))", "0(A,-)->A;"},
    {"LiteralAloneIsThePlaceholder", "5", "0(5,-)->5;"},
};
// The prefix, the test and the row's name make up the full test name, as in
// Normalisation/CompileTest.GivesTheListOrTheError/BlankInside. Row names must therefore be unique
// within a table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Normalisation, CompileTest, testing::ValuesIn(kNormalisation),
                         parser_test::CaseName());

// A sign belongs to the literal, so "-5" gives a placeholder holding -5 and no record of kind 2.
// "PI*2" stays a product of two constants: nothing is folded at compile time. The long digits,
// such as 9.99999999999999999995e-06 for 1E-5, are the nearest Extended printed with 21 digits.
const CompileCase kNumbers[] = {
    {"Pi", "PI", "0(" + kPi + ",-)->" + kPi + ";"},
    {"MinusPi", "-PI", "0(-" + kPi + ",-)->-" + kPi + ";"},
    {"PiTimesTwoIsTwoLiterals", "PI*2", "5(" + kPi + ",2)->r0;"},
    {"SignedLiteralIsNoNegation", "-5", "0(-5,-)->-5;"},
    {"PlusSign", "+3", "0(3,-)->3;"},
    {"PointOnly", ".5", "0(0.5,-)->0.5;"},
    {"TrailingPoint", "1.", "0(1,-)->1;"},
    {"ExponentIsNoDifference", "1E-5",
     "0(9.99999999999999999995e-06,-)->9.99999999999999999995e-06;"},
    {"ExponentWithPlus", "2.5E+3", "0(2500,-)->2500;"},
    {"ExponentNeedsDigits", "1E", "ESyntaxError: Error parsing expression:|1E"},
    {"MantissaNeedsDigits", "E5", "ESyntaxError: Error parsing expression:|E5"},
    {"LonePoint", ".", "ESyntaxError: Error parsing expression:|."},
    {"LoneMinusIsAnEmptyNegation", "-", "ESyntaxError: Error parsing expression:|| "},
    {"LonePlus", "+", "ESyntaxError: Error parsing expression:|+"},
    {"ExponentAfterProduct", "X*1E-5", "5(X,9.99999999999999999995e-06)->r0;"},
    {"LiteralBeyondExtended", "1E5000", "ESyntaxError: Error parsing expression:|1E5000"},
    {"LiteralAtTheTopOfExtended", "1E4932",
     "0(1.00000000000000000001e+4932,-)->1.00000000000000000001e+4932;"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, CompileTest, testing::ValuesIn(kNumbers),
                         parser_test::CaseName());

// Kinds seen here: 2 negation, 3 sum, 4 difference, 5 product, 6 quotient, 7 MOD, 8 DIV, 11
// square. Grouping matters for differences: with A=9, B=4, C=3 the list for A-B-C first gives r0 =
// 5 and then 2, where grouping to the right would give 8. A leading minus before a difference is
// refused, so such a text needs brackets or a leading 0.
const CompileCase kForms[] = {
    {"ProductBeforeSum", "A+B*C", "5(B,C)->r0;3(A,r0)->r1;"},
    {"BracketedOperands", "(A+B)*(C-D)", "3(A,B)->r0;4(C,D)->r1;5(r0,r1)->r2;"},
    {"BracketedPartsAreStripped", "(A)*(B)", "5(A,B)->r0;"},
    {"SumsGroupToTheRight", "A+B+C", "3(B,C)->r0;3(A,r0)->r1;"},
    {"DifferenceThenSum", "A-B+C", "4(A,B)->r0;3(r0,C)->r1;"},
    {"DifferencesGroupToTheLeft", "A-B-C", "4(A,B)->r0;4(r0,C)->r1;"},
    {"ProductsGroupToTheRight", "A*B*C", "5(B,C)->r0;5(A,r0)->r1;"},
    {"QuotientInsideProduct", "A*B/C", "6(B,C)->r0;5(A,r0)->r1;"},
    {"QuotientThenProduct", "A/B*C", "6(A,B)->r0;5(r0,C)->r1;"},
    {"QuotientsGroupToTheLeft", "A/B/C", "6(A,B)->r0;6(r0,C)->r1;"},
    {"DivInsideProduct", "A*BDIVC", "8(B,C)->r0;5(A,r0)->r1;"},
    {"DivThenMod", "ADIVBMODC", "8(A,B)->r0;7(r0,C)->r1;"},
    {"KeywordWithoutRightPart", "ADIV", "ESyntaxError: Error parsing expression:|A|"},
    {"KeywordAtTheStart", "DIVA", "ESyntaxError: Error parsing expression:|DIVA"},
    {"NegationOfSquare", "-X^2", "11(X,-)->r0;2(r0,-)->r1;"},
    {"NegationInProduct", "-X*Y", "2(X,-)->r0;5(r0,Y)->r1;"},
    {"NegationInSum", "-X+Y", "2(X,-)->r0;3(r0,Y)->r1;"},
    {"NegationBeforeDifference", "-X-Y", "ESyntaxError: Error parsing expression:|X-Y| "},
    {"NegativeLiteralBeforeDifference", "-2-X", "ESyntaxError: Error parsing expression:|2-X| "},
    {"BracketedNegation", "(-X)-Y", "2(X,-)->r0;4(r0,Y)->r1;"},
    {"ZeroMinusChain", "0-X-Y", "4(0,X)->r0;4(r0,Y)->r1;"},
    {"NegationAfterOperator", "X*-Y", "ESyntaxError: Error parsing expression:|X|-Y"},
    // The difference recogniser comes after the sum and writes its parts last.
    {"NegationAfterPlus", "A+-B", "ESyntaxError: Error parsing expression:|A+|B"},
    {"NegativeLiteralAfterOperator", "X*-2", "5(X,-2)->r0;"},
    // The right part passes as a power of the literal -2, but is classified
    // first as the negation of 2^2.
    {"NegatedPowerAsRightPart", "A*-2^2", "11(2,-)->r0;2(r0,-)->r1;5(A,r1)->r2;"},
    {"NoImplicitProduct", "2X", "ESyntaxError: Error parsing expression:|2X"},
    {"NoImplicitProductWithBracket", "2(X)", "ESyntaxError: Error parsing expression:|2(X)"},
};
INSTANTIATE_TEST_SUITE_P(Forms, CompileTest, testing::ValuesIn(kForms), parser_test::CaseName());

// The literal exponents 2, 3 and 4 get their own kinds 11, 12 and 13 with no second operand. Other
// whole literals within 32 bits give kind 9, and the remaining exponents kind 10. Brackets turn
// the exponent into a term of its own, so "X^(2)" is kind 10 although "X^2" is kind 11.
const CompileCase kPowers[] = {
    {"Square", "X^2", "11(X,-)->r0;"},
    {"Cube", "X^3", "12(X,-)->r0;"},
    {"FourthPower", "X^4", "13(X,-)->r0;"},
    {"BracketedExponentIsAPower", "X^(2)", "10(X,2)->r0;"},
    {"NegativeIntegralExponent", "X^-1", "9(X,-1)->r0;"},
    {"IntegralExponent", "X^5", "9(X,5)->r0;"},
    {"FractionalExponent", "X^2.5", "10(X,2.5)->r0;"},
    {"PiExponent", "X^PI", "10(X," + kPi + ")->r0;"},
    {"ExponentBeyond32Bits", "X^1E10", "10(X,10000000000)->r0;"},
    // 2^32 + 2 has the low 32 bits of 2, but is not 2.
    {"ExponentWithTheLowBitsOfTwo", "X^4294967298", "10(X,4294967298)->r0;"},
    {"ExponentBeyond64Bits", "X^1E30", "EInvalidOp: Invalid floating point operation"},
    {"PowerOfPower", "X^2^3", "ESyntaxError: Error parsing expression:|X^2|3"},
    {"BracketedPowerBase", "(X^2)^3", "11(X,-)->r0;12(r0,-)->r1;"},
    {"BracketedPowerExponent", "X^(2^3)", "12(2,-)->r0;10(X,r0)->r1;"},
    {"FunctionBase", "SIN(X)^2", "14(X,-)->r0;11(r0,-)->r1;"},
};
INSTANTIATE_TEST_SUITE_P(Powers, CompileTest, testing::ValuesIn(kPowers), parser_test::CaseName());

// The shape shows just the number of arguments, 14 for one and 15 for two, not which function is
// called: MAX and Combo both appear as 15. The routine itself is checked in a test of its own
// further down.
const CompileCase kFunctions[] = {
    {"OneArgument", "SIN(X)", "14(X,-)->r0;"},
    {"BracketedArgumentStripped", "SIN((X))", "14(X,-)->r0;"},
    {"NoArgument", "SIN()", "ESyntaxError: Error parsing expression:|()| "},
    {"TwoArgumentsMissingOne", "MAX(A)", "ESyntaxError: Error parsing expression:|MAX(A)"},
    {"NestedFirstArgument", "MAX(MAX(A,B),C)", "15(A,B)->r0;15(r0,C)->r1;"},
    {"NestedSecondArgument", "MAX(A,MAX(B,C))", "15(B,C)->r0;15(A,r0)->r1;"},
    {"UnknownFunction", "FOO(A)", "ESyntaxError: Error parsing expression:|FOO(A)"},
    {"WrongTable", "SIN(A,B)", "ESyntaxError: Error parsing expression:|(A,B)| "},
    {"EmptyFirstArgument", "MAX(,B)", "ESyntaxError: Error parsing expression:|MAX(,B)"},
    {"CardProblem", "Combo(13,1)*Combo(4,3)*Combo(12,1)*Combo(4,2)/Combo(52,5)",
     // Level 5 holds the quotient's two calls, level 4 Combo(12,1) and the
     // quotient, and so on up to the root's product on level 1.
     "15(4,2)->r0;15(52,5)->r1;15(12,1)->r2;6(r0,r1)->r3;15(4,3)->r4;5(r2,r3)->r5;"
     "15(13,1)->r6;5(r4,r5)->r7;5(r6,r7)->r8;"},
};
INSTANTIATE_TEST_SUITE_P(Functions, CompileTest, testing::ValuesIn(kFunctions),
                         parser_test::CaseName());

// The two-line message shows the operand texts as the recognisers tried
// them last, a bracketed part stripped once it was accepted.
const CompileCase kMessages[] = {
    {"SumWithoutRightPart", "A+", "ESyntaxError: Error parsing expression:|A+"},
    {"LastCandidateParts", "A+B*", "ESyntaxError: Error parsing expression:|A|B*"},
    {"AcceptedBracketStripped", "(A)+B*", "ESyntaxError: Error parsing expression:|A|B*"},
    {"UnbalancedCandidateParts", "SIN(A+)", "ESyntaxError: Error parsing expression:|(A+)|)"},
    {"ArgumentCandidate", "MAX(A+,B)", "ESyntaxError: Error parsing expression:|A+|,B)"},
    {"LaterRecogniserOverwrites", "A+B-C*", "ESyntaxError: Error parsing expression:|A+B|C*"},
};
INSTANTIATE_TEST_SUITE_P(Messages, CompileTest, testing::ValuesIn(kMessages),
                         parser_test::CaseName());

// Joins `variables` copies of A with `op`, so Chain('+', 3) is "A+A+A" and holds one operation
// fewer than variables.
std::string Chain(char op, int variables) {
  std::string text = "A";
  for (int i = 1; i < variables; ++i) (text += op) += 'A';
  return text;
}

// A balanced tree of sums over 64 leaves, the first `pairs` of them '(A+A)'
// and the rest 'A': the sums of the pairs make up level 7.
std::string SumTree(int lo, int hi, int pairs) {
  // The range is lo up to but not including hi and must not be empty: with lo equal to hi the
  // halving would never reach a single leaf.
  if (hi - lo == 1) return lo < pairs ? "(A+A)" : "A";
  const int mid = (lo + hi) / 2;
  // The brackets fix the tree's form. Without them the sums would group to the right into one long
  // chain and run into the nesting limit instead of filling a level. For 64 leaves the levels 1 to
  // 6 take 1+2+4+8+16+32 = 63 sums.
  return "(" + SumTree(lo, mid, pairs) + "+" + SumTree(mid, hi, pairs) + ")";
}

// A record count of 0 marks a row that must fail, and only then is `expected` compared.
struct LimitCase {
  const char* name;
  std::string text;
  int records;           // the list's length when it compiles
  std::string expected;  // the error otherwise
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class LimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, StopsAtTwentyLevelsAndFiftySlots) {
  const LimitCase& c = GetParam();
  TExParser tables;
  const std::string outcome = CompileOutcome(tables, c.text, true, parser::TCompileMode::Memoised);
  if (c.records == 0) {
    EXPECT_EQ(outcome, c.expected);
    return;
  }
  // CompileOutcome has already released its list, so the text is compiled a second time to count
  // the records. The first outcome is kept for the failure message.
  parser::OperationRecord* list = parser::CompileExpression(
      c.text, tables.Variables(), tables.Functions1(), tables.Functions2(), true);
  // Counting has to come before the release, which frees the records and leaves `list` null.
  int count = 0;
  for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next) ++count;
  parser::ReleaseOperationList(list, tables.Variables());
  EXPECT_EQ(count, c.records) << outcome;
}

// Defined before kLimits for the same reason as kPi: the table copies it during static
// initialisation.
const std::string kNestings = "ETooManyNestings: Expression contains too many nestings";

const LimitCase kLimits[] = {
    // One operation on each of the levels 1 to 20.
    {"TwentyOneSummands", Chain('+', 21), 20, ""},
    {"TwentyTwoSummands", Chain('+', 22), 0, kNestings},
    {"TwentyOneTermDifference", Chain('-', 21), 20, ""},
    {"TwentyTwoTermDifference", Chain('-', 22), 0, kNestings},
    {"TwentyNestedCalls",
     std::string(std::size_t{20} * 4, ' ')
             .replace(0, 80,
                      [] {
                        // Twenty times the four characters of "SIN(" are 80, exactly the blanks
                        // being replaced; the A and 20 closing brackets follow.
                        std::string s;
                        for (int i = 0; i < 20; ++i) s += "SIN(";
                        return s;
                      }()) +
         "A" + std::string(20, ')'),
     20, ""},
    {"TwentyOneNestedCalls",
     [] {
       std::string s;
       // One call more than the 20 levels can take.
       for (int i = 0; i < 21; ++i) s += "SIN(";
       return s + "A" + std::string(21, ')');
     }(),
     0, kNestings},
    // 63 sums of the tree and 50 sums of pairs, which share level 7.
    {"FiftyOperationsOnALevel", SumTree(0, 64, 50), 113, ""},
    {"FiftyOneOperationsOnALevel", SumTree(0, 64, 51), 0,
     "EExpressionTooComplex: Expression is too complex"},
};

INSTANTIATE_TEST_SUITE_P(Limits, LimitTest, testing::ValuesIn(kLimits), parser_test::CaseName());

// Deepest level first means that a record comes after those whose results it reads. A wrong order
// would show in the text: Shape gives a cell it first meets as an operand its value, not an rN
// name.
TEST(Compile, ChainsListTheDeepestLevelFirstInSlotOrder) {
  TExParser tables;
  // Level 3 holds A*B (slot 1) and C/D (slot 2), level 2 the sum and the
  // difference, level 1 the product.
  EXPECT_EQ(CompileOutcome(tables, "(A*B+C)*(E-C/D)", true, parser::TCompileMode::Memoised),
            "5(A,B)->r0;6(C,D)->r1;3(r0,C)->r2;4(E,r1)->r3;5(r2,r3)->r4;");
}

TEST(Compile, FunctionRecordsCarryTheirRoutineAndOthersNone) {
  TExParser tables;
  parser::OperationRecord* list = parser::CompileExpression(
      "SIN(A)+MAX(B,C)", tables.Variables(), tables.Functions1(), tables.Functions2(), true);
  // An assertion rather than an expectation, as the lines below follow Next twice and need all
  // three records. The two calls share level 2 in slot order, and the sum on level 1 comes last.
  ASSERT_EQ(parser_test::Kinds(list), "14 15 3");
  EXPECT_EQ(list->Routine, *tables.Functions1().Find("SIN"));
  EXPECT_EQ(list->Next->Routine, *tables.Functions2().Find("MAX"));
  EXPECT_EQ(list->Next->Next->Routine, nullptr);
  parser::ReleaseOperationList(list, tables.Variables());
  // The release takes the pointer by reference and clears it, so the caller keeps no dangling
  // list.
  EXPECT_EQ(list, nullptr);
}

TEST(Compile, RegionalSeparatorReadsLiteralsWhenPointFormatIsOff) {
  // Makes the comma the decimal separator for the compilations below, so it has to be in place
  // before the first of them.
  platform::ScopedFormatSettings settings(',', '.');
  TExParser tables;
  const auto compile = [&](const std::string& text, bool point) {
    return CompileOutcome(tables, text, point, parser::TCompileMode::Memoised);
  };
  EXPECT_EQ(compile("1,5", false), "0(1.5,-)->1.5;");
  EXPECT_EQ(compile("1.5", false), "ESyntaxError: Error parsing expression:|1.5");
  // The point format wins over the regional setting, so the same text that failed above is now
  // read as 1.5.
  EXPECT_EQ(compile("1.5", true), "0(1.5,-)->1.5;");
  EXPECT_EQ(compile("PI", false), "0(" + kPi + ",-)->" + kPi + ";");
  // The arguments are split at the first comma that gives two terms.
  EXPECT_EQ(compile("MAX(1,5)", false), "15(1,5)->r0;");
  // The first comma leaves 1 and "5,5", which reads as 5.5; the other reading, 1.5 and 5, is never
  // reached.
  EXPECT_EQ(compile("MAX(1,5,5)", false), "15(1,5.5)->r0;");
}

}  // namespace
