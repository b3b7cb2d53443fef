// Properties over many generated expressions (fixed seeds): the memoised
// compiler agrees with the straightforward recursion on every outcome and
// message; compiled lists are reproducible, ordered and evaluate the same
// way twice; releasing frees every constant and result cell exactly once
// (the sanitizer build proves there is no leak and no double release).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "ExpressionGenerator.h"
#include "ParserTestSupport.h"
#include "platform/Format.h"

namespace {

using parser::TCompileMode;
using parser_test::CompileOutcome;
using parser_test::TExpressionGenerator;

std::string Printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Both compilers on many texts of at most 20 characters; the first few
// disagreements are reported with their text.
void ExpectCompilersAgree(unsigned seed, bool pointNumberformat, int count) {
  TExParser tables;
  TExpressionGenerator gen(seed);
  int failures = 0;
  for (int i = 0; i < count && failures < 5; ++i) {
    std::string text;
    switch (i % 3) {
      case 0:
        text = gen.Soup(20);
        break;
      case 1:
        text = gen.Mutated(gen.Expression(3));
        break;
      default:
        text = gen.Expression(3);
        break;
    }
    if (text.size() > 20) text.resize(20);
    const std::string memoised =
        CompileOutcome(tables, text, pointNumberformat, TCompileMode::Memoised);
    const std::string plain =
        CompileOutcome(tables, text, pointNumberformat, TCompileMode::Straightforward);
    if (memoised != plain) {
      ++failures;
      ADD_FAILURE() << "text '" << Printable(text) << "'\n memoised: " << memoised
                    << "\n straightforward: " << plain;
    }
  }
}

TEST(CompilerEquivalence, MemoisedAgreesWithStraightforwardInFixedFormat) {
  ExpectCompilersAgree(20240501, true, 150000);
}

TEST(CompilerEquivalence, MemoisedAgreesWithStraightforwardWithRegionalComma) {
  platform::ScopedFormatSettings settings(',', '.');
  ExpectCompilersAgree(77, false, 60000);
}

TEST(CompilerEquivalence, MemoisedAgreesWithStraightforwardWithoutSeparator) {
  platform::ScopedFormatSettings settings('\0', '.');
  ExpectCompilersAgree(5, false, 20000);
}

// Deeper than the memoised recursion goes on the stack, so that parts are
// handed back and settled from the work list. The wrappers keep the plain
// recursion linear.
TEST(CompilerEquivalence, MemoisedAgreesWithStraightforwardBeyondTheStackBound) {
  TExParser tables;
  TExpressionGenerator gen(31337);
  static const char* kWrappers[][2] = {{"(", ")"},      {"SIN(", ")"},   {"-(", ")"},
                                       {"MAX(A,", ")"}, {"MIN(", ",B)"}, {"2*(", ")"},
                                       {"(", ")^2"},    {"A-(", ")"},    {"(", ")/C"}};
  int failures = 0;
  for (int i = 0; i < 150 && failures < 3; ++i) {
    std::string text = i % 2 ? gen.Expression(2) : gen.Mutated(gen.Expression(2));
    const std::size_t layers = 100 + gen.Below(60);
    for (std::size_t k = 0; k < layers; ++k) {
      const auto& w = kWrappers[gen.Below(9)];
      text = w[0] + text + w[1];
    }
    const std::string memoised = CompileOutcome(tables, text, true, TCompileMode::Memoised);
    const std::string plain = CompileOutcome(tables, text, true, TCompileMode::Straightforward);
    if (memoised != plain) {
      ++failures;
      ADD_FAILURE() << "text '" << text << "'\n memoised: " << memoised
                    << "\n straightforward: " << plain;
    }
  }
}

// What one read of Value gives: the value's bits or the error's class.
std::string Outcome(TExParser& p) {
  try {
    const Extended v = p.Value();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", v);
    return buffer;
  } catch (const platform::Exception& e) {
    return parser_test::Describe(e);
  }
}

TEST(CompiledLists, AreReproducibleOrderedAndEvaluateTheSameTwice) {
  TExParser p;
  p.SetA(0.5L);
  p.SetB(-0.25L);
  p.SetC(3);
  p.SetD(7);
  p.SetE(-2);
  p.SetT(0.125L);
  p.SetX(12);
  p.SetY(-0.75L);
  std::set<const Extended*> variableCells;
  for (const auto& e : p.Variables().Entries()) variableCells.insert(e.Value);

  TExpressionGenerator gen(99);
  int compiled = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = gen.Expression(4);
    const std::string memoised = CompileOutcome(p, text, true, TCompileMode::Memoised);
    ASSERT_EQ(memoised, CompileOutcome(p, text, true, TCompileMode::Memoised)) << text;
    try {
      p.SetExpression(text);
    } catch (const platform::Exception&) {
      continue;
    }
    ++compiled;
    const parser::OperationRecord* list = p.OperationList();
    ASSERT_NE(list, nullptr) << text;
    ASSERT_EQ(parser_test::Shape(list, p.Variables()), memoised) << text;

    // Every operand is a variable, a constant (written by no record) or the
    // result of an earlier record; every result cell is written once and
    // read at most once, by a later record.
    std::map<const Extended*, int> writtenBy;
    for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next) {
      if (r->Result != r->Operand1) {
        ASSERT_TRUE(writtenBy.emplace(r->Result, 0).second) << text;
      }
    }
    std::set<const Extended*> written;
    std::map<const Extended*, int> reads;
    for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next) {
      for (const Extended* operand : {r->Operand1, r->Operand2}) {
        if (operand == nullptr || variableCells.count(operand)) continue;
        ++reads[operand];
        if (writtenBy.count(operand)) {
          ASSERT_TRUE(written.count(operand)) << "operand read before it is computed: " << text;
        }
      }
      ASSERT_EQ(r->Operand2 == nullptr, parser::IsUnaryKind(r->Kind) || r->Kind <= 1) << text;
      written.insert(r->Result);
    }
    for (const auto& [cell, n] : reads) ASSERT_EQ(n, 1) << "a cell read twice: " << text;

    const std::string first = Outcome(p);
    EXPECT_EQ(first, Outcome(p)) << text;
  }
  EXPECT_GT(compiled, 5000);
}

}  // namespace
