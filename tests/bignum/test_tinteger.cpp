// TInteger representation, base value, scratch pool, assignment and the
// decimal text conversions.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/Errors.h"
#include "tinteger_support.h"

namespace tinteger_test {
namespace {

using Representation = BigIntTest;

// The requested base does not simply round up: 15 goes to 100, 109 comes down to 100 and 110 goes
// up to 1000. Requests below 10, negative ones included, end at 10, and 2000000 is held to
// 1000000. The digit count must match the base, since the text conversions use it as the cell
// width.
TEST_F(Representation, SetBaseSettlesOnAPowerOfTen) {
  struct Row {
    int32_t requested, base, digits;
  } rows[] = {{100000, 100000, 5}, {5, 10, 1},          {2000000, 1000000, 6}, {15, 100, 2},
              {109, 100, 2},       {110, 1000, 3},      {1000000, 1000000, 6}, {10, 10, 1},
              {-7, 10, 1},         {999999, 1000000, 6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.requested);
    SetBase(r.requested);
    EXPECT_EQ(CurrentBase(), r.base);
    EXPECT_EQ(CurrentDigitsPerCell(), r.digits);
    // The pool is back at 20 entries after every base change in the table.
    EXPECT_EQ(ScratchpadPoolSize(), 20);
    TInteger x;
    EXPECT_EQ(x.Base(), r.base);
    EXPECT_EQ(x.DigitsPerCell(), r.digits);
  }
}

TEST_F(Representation, NewNumberIsZero) {
  TInteger x;
  // Zero has a single normal form, sign 0 with one cell holding 0, and not an empty array. The
  // shape comparisons throughout these tests rely on that.
  EXPECT_EQ(ShapeOf(x), (Shape{0, {0}}));
  EXPECT_TRUE(x.IsZero());
  EXPECT_EQ(x.CellCount(), 1);
  x.One();
  EXPECT_EQ(ShapeOf(x), (Shape{1, {1}}));
  x.Zero();
  EXPECT_EQ(ShapeOf(x), (Shape{0, {0}}));
}

TEST_F(Representation, TrimRestoresTheNormalForm) {
  // Cells run from the lowest upward, so surplus zeros sit at the end of the array. In {0, 7, 0}
  // the last zero goes, but the first must stay: {0, 7} is 7000000 in base 1000000.
  struct Row {
    const char* name;
    Shape before, after;
  } rows[] = {
      {"zero top cells cut", {1, {5, 0, 0}}, {1, {5}}},
      {"all zero cells", {1, {0, 0}}, {0, {0}}},
      {"empty array", {-1, {}}, {0, {0}}},
      {"low zero cells kept", {-1, {0, 7, 0}}, {-1, {0, 7}}},
      {"already normal", {1, {1, 2}}, {1, {1, 2}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // TFloatInt lets the test write sign and cells directly and so build shapes that are not in
    // normal form.
    TFloatInt x;
    x.sign = r.before.sign;
    x.cells = r.before.cells;
    x.Trim();
    EXPECT_EQ(ShapeOf(x), r.after);
  }
}

TEST_F(Representation, SetCellCountKeepsTheSign) {
  TFloatInt x;
  x.AssignInt64(-1234567);
  // Growing adds zero cells on top and does not trim them, so the value is unchanged but the
  // number is out of normal form until Trim runs.
  x.SetCellCount(4);
  EXPECT_EQ(ShapeOf(x), (Shape{-1, {234567, 1, 0, 0}}));
  // Shrinking cuts from the top and does change the value: -1234567 becomes -234567, with the sign
  // kept.
  x.SetCellCount(1);
  EXPECT_EQ(ShapeOf(x), (Shape{-1, {234567}}));
}

// A value is split into groups of six digits from the low end: -1234567 gives the cells 234567 and
// 1 with sign -1. The rows at 999999 and 1000000 sit on either side of the step to a second cell.
TEST_F(Representation, AssignInt64) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Row {
    int64_t value;
    Shape shape;
  } rows[] = {
      {-1234567, {-1, {234567, 1}}},
      {0, {0, {0}}},
      {999999, {1, {999999}}},
      {-999999, {-1, {999999}}},
      {1000000, {1, {0, 1}}},
      {1000000000000, {1, {0, 0, 1}}},
      {kMax, {1, {775807, 36854, 223372, 9}}},
      {kMin, {-1, {775808, 36854, 223372, 9}}},  // -2^63 has no 64-bit negation
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    TInteger x;
    x.AssignInt64(r.value);
    EXPECT_EQ(ShapeOf(x), r.shape);
    // A loan filled from an int64 must hold the same cells as AssignInt64 gives. It is returned
    // within the row, so the loans do not pile up.
    TInteger& s = GetScratchpadInt64(r.value);
    EXPECT_EQ(ShapeOf(s), r.shape);
    ReleaseScratchpad(s);
  }
}

TEST_F(Representation, AssignCopiesAndConvertsBetweenBases) {
  TInteger x;
  x.AssignText("-123456789012");
  TInteger y;
  y.Assign(x);
  EXPECT_EQ(ShapeOf(y), (Shape{-1, {789012, 123456}}));
  // Assigning a number to itself must not clear the cells before they are copied.
  y.Assign(y);
  EXPECT_EQ(ShapeOf(y), (Shape{-1, {789012, 123456}}));

  // A new base applies to numbers made from here on. x keeps base 1000000, so the next Assign has
  // to regroup its digits.
  SetBase(100);
  TInteger small;
  small.Assign(x);  // through decimal text
  // The digits 123456789012 are cut into pairs from the low end: 12, 90, 78, 56, 34, 12.
  EXPECT_EQ(ShapeOf(small), (Shape{-1, {12, 90, 78, 56, 34, 12}}));
  SetBase(1000000);
  TInteger back;
  back.Assign(small);
  EXPECT_EQ(ShapeOf(back), ShapeOf(x));
}

TEST_F(Representation, NumberKeepsItsBaseAcrossSetBase) {
  TInteger old;
  old.AssignInt64(1234567);
  SetBase(100);
  EXPECT_EQ(old.Base(), 1000000);
  EXPECT_EQ(old.DigitsPerCell(), 6);
  EXPECT_EQ(CurrentDigitsPerCell(), 2);
  // The text must be built with the number's own width of six digits. The current width of two
  // would not fit the cells 234567 and 1.
  EXPECT_EQ(old.ToDecimalText(), "1234567");
  TInteger fresh;
  fresh.AssignInt64(1234567);
  EXPECT_EQ(ShapeOf(fresh), (Shape{1, {67, 45, 23, 1}}));
}

TEST_F(Representation, StartupGivesBase100000AndAnIdlePool) {
  // The fixture leaves base 1000000 in force, as the six-digit cells in the other tests show, so
  // the 100000 checked here comes from StartupBigInts.
  StartupBigInts();
  EXPECT_EQ(CurrentBase(), 100000);
  EXPECT_EQ(CurrentDigitsPerCell(), 5);
  EXPECT_EQ(ScratchpadPoolSize(), 20);
  EXPECT_EQ(ScratchpadsInUse(), 0);
}

using ScratchPool = BigIntTest;

TEST_F(ScratchPool, GrowsByOneWhenEveryEntryIsLent) {
  std::vector<TInteger*> taken;
  for (int i = 0; i < 21; ++i) taken.push_back(&GetScratchpadInt64(i));
  EXPECT_EQ(ScratchpadPoolSize(), 21);
  EXPECT_EQ(ScratchpadsInUse(), 21);
  // The loans are read again after the pool has grown, so growth must not move or overwrite the
  // entries already lent.
  for (int i = 0; i < 21; ++i) EXPECT_EQ(taken[i]->ToDecimalText(), std::to_string(i));
  // Loans go back in the reverse order of lending, the one order the pool accepts.
  for (int i = 20; i >= 0; --i) ReleaseScratchpad(*taken[i]);
  EXPECT_EQ(ScratchpadsInUse(), 0);
  // The extra entry stays in the pool after its return.
  EXPECT_EQ(ScratchpadPoolSize(), 21);
}

TEST_F(ScratchPool, EveryLoanSetsTheValueAnew) {
  TInteger source;
  source.AssignText("-98765432109876");
  TInteger& a = GetScratchpadCopy(source);
  EXPECT_EQ(ShapeOf(a), ShapeOf(source));
  // The entry goes back with a changed value, so the zero found in the next loan must have been
  // set by that loan.
  a.MultiplyInt64(1000);
  ReleaseScratchpad(a);
  TInteger& b = GetScratchpad();
  EXPECT_EQ(&a, &b);  // the same entry comes back
  EXPECT_EQ(ShapeOf(b), (Shape{0, {0}}));
  ReleaseScratchpad(b);
}

TEST_F(ScratchPool, OutOfOrderReturnIsAnAssertionFailure) {
  TInteger& a = GetScratchpad();
  TInteger& b = GetScratchpad();
  try {
    // b was lent last, so a is not the entry the pool expects back.
    ReleaseScratchpad(a);
    FAIL() << "no assertion failure";
  } catch (const platform::EAssertionFailed& e) {
    EXPECT_EQ(e.BareMessage(), "Scratchpad synch problem ");
    EXPECT_EQ(e.Unit(), "uBigIntsV3");
  }
  EXPECT_EQ(ScratchpadsInUse(), 1);  // already decreased
  (void)b;
  // One loan is still counted after the failed return, so the pool is reset before the test ends.
  ResetScratchpadPool();
}

TEST_F(ScratchPool, ScopedLoansComeBackInReverseOrderAlsoOnAnException) {
  TInteger source;
  source.AssignText("123456789012");
  TInteger* first = nullptr;
  try {
    const ScratchInteger a(int64_t{5});
    const ScratchInteger b(source);
    // With false as its second argument the object borrows nothing and tests as false, so its
    // destructor has nothing to return.
    const ScratchInteger none(source, false);
    EXPECT_EQ(a->ToDecimalText(), "5");
    EXPECT_EQ(b->ToDecimalText(), "123456789012");
    EXPECT_FALSE(none);
    EXPECT_EQ(ScratchpadsInUse(), 2);  // the unwanted copy lends nothing
    // The address is kept because the loan itself is gone once the scope has been left.
    first = &*a;
    // Unwinding destroys b before a, the reverse of their construction, and that is the order the
    // pool requires.
    throw std::runtime_error("leaving the scope");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ScratchpadsInUse(), 0);
  // Returned in order, so the first loan's entry is lent first again.
  TInteger& next = GetScratchpad();
  EXPECT_EQ(&next, first);
  ReleaseScratchpad(next);
}

TEST_F(ScratchPool, ScopedLoanReturnedOutOfOrderIsAnAssertionFailure) {
  bool raised = false;
  try {
    // The failure is raised in this object's destructor. It can be caught below only because that
    // destructor lets exceptions out; with the default noexcept the program would terminate.
    const ScratchInteger loan;
    (void)GetScratchpad();  // still lent when the loan's scope ends
  } catch (const platform::EAssertionFailed& e) {
    raised = true;
    EXPECT_EQ(e.BareMessage(), "Scratchpad synch problem ");
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(ScratchpadsInUse(), 1);  // the failed return already counted down
  ResetScratchpadPool();
}

TEST_F(ScratchPool, ReturnWithNothingLentIsAnAssertionFailure) {
  TInteger stranger;
  EXPECT_THROW(ReleaseScratchpad(stranger), platform::EAssertionFailed);
  // The failed return must not take the count below zero, or later loans would be matched to the
  // wrong entries.
  EXPECT_EQ(ScratchpadsInUse(), 0);
  TInteger& s = GetScratchpad();
  ReleaseScratchpad(s);  // the pool still works
}

TEST_F(ScratchPool, SetBaseWithLentEntriesWarnsAndDetachesThem) {
  TInteger& held = GetScratchpadInt64(77);
  SetBase(1000000);
  EXPECT_EQ(TakeMessages(),
            std::vector<std::string>{"Warning - Base value changed,\rall scratchpad variables have "
                                     "been released"});
  EXPECT_EQ(ScratchpadsInUse(), 0);
  EXPECT_EQ(ScratchpadPoolSize(), 20);
  // The detached number stays valid memory, but is no longer the pool's.
  held.MultiplyInt64(3);
  EXPECT_EQ(held.ToDecimalText(), "231");
  // The pool has new entries since SetBase, so the old number is refused like a stranger and the
  // count stays at 0.
  EXPECT_THROW(ReleaseScratchpad(held), platform::EAssertionFailed);
  EXPECT_EQ(ScratchpadsInUse(), 0);
}

// --- decimal text ---

using TextConversion = BigIntTest;

// Characters other than digits are skipped, and a minus counts wherever it stands: "12-34" gives
// -1234 and "3.14" gives 314. If no digit other than zero is found, the sign ends at 0 even after
// a minus.
TEST_F(TextConversion, AssignText) {
  struct Row {
    const char* name;
    std::string text;
    Shape shape;
  } rows[] = {
      {"two cells", "1234567", {1, {234567, 1}}},
      {"minus and commas", "-1,234,567", {-1, {234567, 1}}},
      {"zeros only", "000000000000", {0, {0}}},
      {"long zero run", std::string(50, '0'), {0, {0}}},
      {"empty", "", {0, {0}}},
      {"minus zero", "-0", {0, {0}}},
      {"minus zeros in full cells", "-0000000000000", {0, {0}}},
      {"minus between digits", "12-34", {-1, {1234}}},
      {"plus", "+5", {1, {5}}},
      {"decimal point", "3.14", {1, {314}}},
      {"leading zeros", "0000001", {1, {1}}},
      {"exact cell", "999999", {1, {999999}}},
      {"cell boundary", "1000000", {1, {0, 1}}},
      {"blanks", " 1 000 000 000 000 ", {1, {0, 0, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TInteger x;
    // Starting from 42 shows that the old value is dropped even when the text is empty.
    x.AssignInt64(42);
    x.AssignText(r.text);
    EXPECT_EQ(ShapeOf(x), r.shape);
  }
}

// Cells below the top one are padded to six digits: {7, 0, 12} reads as 12, 000000, 000007. Its
// digit count is 2 + 6 + 6 = 14. Zero prints as "0" but counts as having no digits.
TEST_F(TextConversion, ToDecimalTextAndDigitCount) {
  struct Row {
    const char* name;
    Shape shape;
    const char* text;
    int32_t digits;
  } rows[] = {
      {"zero", {0, {0}}, "0", 0},
      {"five", {1, {5}}, "5", 1},
      {"123", {1, {123}}, "123", 3},
      {"full cell", {1, {999999}}, "999999", 6},
      {"low cell all zeros", {-1, {0, 1}}, "-1000000", 7},
      {"inner zero cell", {1, {7, 0, 12}}, "12000000000007", 14},
      {"negative three cells", {-1, {1, 2, 3}}, "-3000002000001", 13},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TFloatInt x;
    x.sign = r.shape.sign;
    x.cells = r.shape.cells;
    EXPECT_EQ(x.ToDecimalText(), r.text);
    EXPECT_EQ(x.DecimalDigitCount(), r.digits);
    TInteger back;
    back.AssignText(x.ToDecimalText());
    EXPECT_EQ(ShapeOf(back), r.shape);
  }
}

TEST_F(TextConversion, ToDecimalTextIgnoresZeroCellsOnTop) {
  TFloatInt x;
  x.sign = -1;
  x.cells = {5, 0, 0};
  EXPECT_EQ(x.ToDecimalText(), "-5");
  // The sign is still -1 here, yet an empty array must read as plain zero without a minus.
  x.cells = {};
  EXPECT_EQ(x.ToDecimalText(), "0");
  EXPECT_EQ(x.DecimalDigitCount(), 0);
}

// Round trips and digit counts in every base, so that the cell width is
// taken from the number's own base.
class TextInBase : public BigIntTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(TextInBase, RoundTripsAndCountsDigits) {
  SetBase(GetParam());
  const std::string texts[] = {"0",
                               "7",
                               "-10",
                               "100000",
                               "-99999999999999999999999",
                               "1000000000000000000000000000001",
                               "123456789012345678901234567890"};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    TInteger x;
    x.AssignText(t);
    EXPECT_EQ(x.ToDecimalText(), t);
    // A round trip alone would miss an error made the same way in both directions, so the value is
    // also compared with GMP's.
    EXPECT_EQ(ToMpz(x), Mpz(t));
    // The minus sign is not a digit, and zero counts as none.
    const size_t digits = t == "0" ? 0 : t.size() - (t[0] == '-' ? 1 : 0);
    EXPECT_EQ(x.DecimalDigitCount(), static_cast<int32_t>(digits));
  }
}

INSTANTIATE_TEST_SUITE_P(Bases, TextInBase,
                         ::testing::Values(10, 100, 1000, 10000, 100000, 1000000),
                         [](const auto& rowInfo) {
                           return "Base" + std::to_string(rowInfo.param);
                         });

}  // namespace
}  // namespace tinteger_test
