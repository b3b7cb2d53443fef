// The parser component: compiling on assignment, evaluating on read, the
// error event, the variables and the name tables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ParserTestSupport.h"
#include "platform/Format.h"

namespace {

// Each test drives its own TExParser: assigning text compiles it into an operation list, and
// Value() runs that list against the current variable cells. Setters that affect compiling, such
// as the number format, must therefore come before SetExpression, while variables may change after
// it. Compile errors go to the OnParserError handler if one is set and are thrown otherwise; the
// evaluation fault tested here is thrown from Value() even with a handler. The last tests use a
// subclass that opens the protected registration, to check duplicates and the ownership of added
// cells.
const Extended kPi = 3.14159265358979323846264338327950288L;

TEST(Component, StartsEmpty) {
  TExParser p;
  EXPECT_EQ(p.Value(), 0);
  EXPECT_EQ(p.Expression(), "");
  EXPECT_TRUE(p.PointNumberformat());
  EXPECT_EQ(p.OperationList(), nullptr);
  for (const Extended v : {p.A(), p.B(), p.C(), p.D(), p.E(), p.T(), p.X(), p.Y()}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(Component, EmptyExpressionHasNoList) {
  TExParser p;
  p.SetExpression("A+1");
  ASSERT_NE(p.OperationList(), nullptr);
  // The list compiled from "A+1" must go here, so the null below shows that empty text drops an
  // existing list.
  p.SetExpression("");
  EXPECT_EQ(p.OperationList(), nullptr);
  EXPECT_EQ(p.Value(), 0);
}

TEST(Component, CompileErrorPropagatesWithoutHandlerAndLeavesNoList) {
  TExParser p;
  // A valid expression first gives the parser a list worth 2, so a stale list after the failure
  // would show up as that value.
  p.SetExpression("2");
  try {
    p.SetExpression("A+");
    FAIL() << "no error";
  } catch (const ESyntaxError& e) {
    EXPECT_EQ(e.Message(), "Error parsing expression:\rA+");
  }
  // The rejected text is kept as the expression although nothing can be run from it.
  EXPECT_EQ(p.Expression(), "A+");
  EXPECT_EQ(p.OperationList(), nullptr);
  EXPECT_EQ(p.Value(), 0);
}

TEST(Component, HandlerReceivesEveryCompileErrorOnce) {
  TExParser p;
  std::vector<std::string> seen;
  p.SetOnParserError([&](TCustomParser& sender, const platform::Exception& error) {
    EXPECT_EQ(&sender, &p);
    seen.push_back(parser_test::Describe(error));
  });
  p.SetExpression("A+");
  // A platform error raised while compiling goes the same way.
  p.SetExpression("X^1E30");
  p.SetExpression("(A");
  // Comparing the whole vector checks order and count together: a handler called twice or skipped
  // changes its length. Describe shows the message's carriage return as a bar.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"ESyntaxError: Error parsing expression:|A+",
                                      "EInvalidOp: Invalid floating point operation",
                                      "EMissMatchingBracket: Missing brackets in expression"}));
  EXPECT_EQ(p.Expression(), "(A");
  EXPECT_EQ(p.Value(), 0);
}

TEST(Component, EvaluationErrorsBypassTheHandler) {
  TExParser p;
  int calls = 0;
  p.SetOnParserError([&](TCustomParser&, const platform::Exception&) { ++calls; });
  // X starts at 0, so this compiles without an error and only the run divides by zero.
  p.SetExpression("1/X");
  EXPECT_THROW(p.Value(), platform::EZeroDivide);
  EXPECT_EQ(calls, 0);
}

TEST(Component, VariablesAreReadAtEveryRun) {
  TExParser p;
  p.SetExpression("A*2");
  // The value is set after compiling: 3 gives 6 and then 4 gives 8 from the same list, which a
  // value copied at compile time could not do.
  p.SetA(3);
  EXPECT_EQ(p.Value(), 6);
  p.SetA(4);
  EXPECT_EQ(p.Value(), 8);
}

TEST(Component, EachVariableHasItsOwnCell) {
  TExParser p;
  // Each variable gets its own decimal digit, so the result 87654321 reads Y, X, T, E, D, C, B, A
  // from the left. Two variables sharing or swapping a cell would change a digit.
  p.SetExpression("A+10*B+100*C+1000*D+10000*E+100000*T+1000000*X+10000000*Y");
  p.SetA(1);
  p.SetB(2);
  p.SetC(3);
  p.SetD(4);
  p.SetE(5);
  p.SetT(6);
  p.SetX(7);
  p.SetY(8);
  EXPECT_EQ(p.Value(), 87654321);
}

TEST(Component, ExamplesOfTheAdvancedPage) {
  TExParser p;
  p.SetExpression("combo(4,2)");
  EXPECT_EQ(p.Value(), 6);
  p.SetExpression("ARG(1,1)");
  EXPECT_NEAR(static_cast<double>(p.Value()), static_cast<double>(kPi / 4), 1e-15);
  p.SetExpression("Combo(13,1)*Combo(4,3)*Combo(12,1)*Combo(4,2)/Combo(52,5)");
  // 13 * 4 * 12 * 6 / 2598960 = 3744 / 2598960
  EXPECT_NEAR(static_cast<double>(p.Value()), 3744.0 / 2598960.0, 1e-17);
  p.SetExpression("Fact(4)");
  EXPECT_EQ(p.Value(), 24);
}

TEST(Component, RandomGivesANewNumberOnEveryRead) {
  TExParser p;
  p.SetExpression("RANDOM(0)");
  // Nothing is assigned between the two reads, so a result cached from the first run would come
  // out equal.
  const Extended first = p.Value();
  EXPECT_NE(p.Value(), first);
}

TEST(Component, NumberFormatAppliesFromTheNextAssignment) {
  platform::ScopedFormatSettings settings(',', '.');
  TExParser p;
  p.SetExpression("1.5");
  // The format is used only while compiling, so the existing list still gives 1.5 although the
  // same text is rejected on the next assignment.
  p.SetPointNumberformat(false);
  EXPECT_EQ(p.Value(), 1.5L);
  EXPECT_THROW(p.SetExpression("1.5"), ESyntaxError);
  p.SetExpression("1,5");
  EXPECT_EQ(p.Value(), 1.5L);
  // Assigning the same text again compiles it again, now in point format.
  p.SetPointNumberformat(true);
  EXPECT_THROW(p.SetExpression("1,5"), ESyntaxError);
  EXPECT_EQ(p.OperationList(), nullptr);
}

TEST(Component, RegistersTheBuiltinFunctionsInTheirTables) {
  TExParser p;
  const char* kOneArgument[] = {"TAN",    "SIN",  "COS",   "SINH",  "COSH", "ARCTAN", "ARCSIN",
                                "ARCCOS", "FACT", "COTAN", "EXP",   "LN",   "LOG10",  "LOG2",
                                "SQR",    "SQRT", "ABS",   "TRUNC", "INT",  "CEIL",   "FLOOR",
                                "HEAV",   "SIGN", "ZERO",  "PH",    "RND",  "RANDOM"};
  const char* kTwoArguments[] = {"ARG", "MAX", "MIN", "COMBO", "POWER", "INTPOWER", "LOGN"};
  // The equal counts and the lookups below together prove that the tables hold these names and no
  // others.
  EXPECT_EQ(p.Functions1().Count(), std::size(kOneArgument));
  EXPECT_EQ(p.Functions2().Count(), std::size(kTwoArguments));
  for (const char* name : kOneArgument) EXPECT_NE(p.Functions1().Find(name), nullptr) << name;
  for (const char* name : kTwoArguments) EXPECT_NE(p.Functions2().Find(name), nullptr) << name;
  // TRUNC and INT share one routine, SQR, POWER and INTPOWER the operators'.
  EXPECT_EQ(*p.Functions1().Find("TRUNC"), *p.Functions1().Find("INT"));
  // Find returns a pointer to the stored routine, so the dereferenced values compare routine
  // addresses.
  EXPECT_EQ(*p.Functions1().Find("SQR"), &parser::SquareRoutine);
  EXPECT_EQ(*p.Functions2().Find("POWER"), &parser::PowerRoutine);
  EXPECT_EQ(*p.Functions2().Find("INTPOWER"), &parser::IntPowerRoutine);
  // The tables are sorted and found without regard to case.
  const auto& entries = p.Functions1().Entries();
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Strictly less also rules out two entries whose names differ only in case.
    EXPECT_LT(parser::CompareNames(entries[i - 1].Name, entries[i].Name), 0);
  }
  EXPECT_EQ(p.Functions1().Find("sin"), p.Functions1().Find("SIN"));
  EXPECT_EQ(p.Variables().Count(), 8u);
}

// Reaches the tables' protected registration.
class TRegisteringParser : public TExParser {
 public:
  using TCustomParser::AddFunction1;
  using TCustomParser::AddFunction2;
  using TCustomParser::AddVariable;
  // The name must already be registered, because the result of Find is dereferenced at once.
  Extended* Cell(const char* name) const { return *Variables().Find(name); }
};

TEST(Component, DuplicateVariablesAreIgnoredAndDuplicateFunctionsRejected) {
  TRegisteringParser p;
  // The address is kept to show that the duplicate below neither replaces nor moves the original
  // cell.
  Extended* a = p.Cell("A");
  p.AddVariable("a", new Extended(5));  // ignored, and its cell released
  EXPECT_EQ(p.Cell("A"), a);
  EXPECT_EQ(p.Variables().Count(), 8u);
  EXPECT_THROW(p.AddFunction1("Sin", &parser::SquareRoutine), EDuplicateFunctionName);
  EXPECT_THROW(p.AddFunction2("MAX", &parser::PowerRoutine), EDuplicateFunctionName);
  // A function of the other table's name is no duplicate.
  p.AddFunction2("SIN", &parser::PowerRoutine);
  // Two arguments select the two-argument table, where SIN is now the power routine: 2^3 = 8.
  p.SetExpression("SIN(2,3)");
  EXPECT_EQ(p.Value(), 8);
}

TEST(Component, OwnsTheCellsOfFurtherVariables) {
  // Held by pointer so that the parser can be destroyed at a chosen point, after its list has run.
  auto p = std::make_unique<TRegisteringParser>();
  p->AddVariable("RATE", new Extended(0.25L));
  p->SetExpression("RATE*4");
  EXPECT_EQ(p->Value(), 1);
  // The sanitizer build shows that the destructor releases the list, the
  // constant and result cells and RATE's cell, but not the letters' cells.
  p.reset();
}

}  // namespace
