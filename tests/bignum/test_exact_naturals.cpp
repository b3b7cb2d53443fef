// The fixed-buffer natural, the truncated product and the 64-bit row of
// combination counts, each against GMP: the rounding to Extended at its
// ties, its carry and the end of the range; the truncated product's bound
// at the midpoint it must leave to the exact product; and every count of a
// row up to the first one beyond 64 bits.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bignum/BinomialRow64.h"
#include "bignum/FixedNatural.h"
#include "bignum/TruncatedProduct.h"
#include "platform/Errors.h"
#include "rounded_reference.h"

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;

// A factor taken `times` times.
struct Factor {
  std::uint64_t value;
  int times = 1;
};

mpz_class ExactProduct(const std::vector<Factor>& factors) {
  mpz_class product = 1;
  for (const Factor& f : factors) {
    for (int t = 0; t < f.times; ++t) product *= mpz_class(std::to_string(f.value));
  }
  return product;
}

struct NaturalCase {
  const char* name;
  std::vector<Factor> factors;  // multiplied from the start value 1
  std::vector<std::uint64_t> divisors;
};

void PrintTo(const NaturalCase& c, std::ostream* os) {
  *os << c.name;
}

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// The products below are chosen for the bits just under the top 64: the
// factors of 2^64 + 1, 2^64 + 3, 2^65 + 3, 2^66 - 1 and 2^65 - 1, and 3^42.
const NaturalCase kNaturals[] = {
    {"WithinSixtyFourBits", {{kAllOnes}}, {}},
    {"TieKeepsTheEvenSignificand", {{274177}, {67280421310721}}, {}},
    {"TieRoundsUpToTheEvenSignificand", {{467443687}, {39463029637}}, {}},
    {"AboveTheMidpointRoundsUp", {{5}, {7}, {88801}, {11239}, {1056175639}}, {}},
    {"RoundingUpCarriesIntoTheNextPower",
     {{3}, {3}, {7}, {23}, {67}, {89}, {683}, {20857}, {599479}},
     {}},
    {"BelowTheMidpointRoundsDown", {{3, 42}}, {}},  // 67 bits ending in 001
    {"DividedExactlyIntoACombinationCount",
     {{100}, {99}, {98}, {97}, {96}, {95}, {94}, {93}, {92}, {91}, {90}},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"LargestExtended", {{kAllOnes}, {kTwoTo63, 259}, {8}}, {}},
    {"RoundsBeyondTheLargestExtended", {{31}, {8191}, {145295143558111}, {kTwoTo63, 259}, {4}}, {}},
    {"BeyondTheRange", {{kAllOnes}, {kTwoTo63, 259}, {16}}, {}},
};

class FixedNaturalTest : public testing::TestWithParam<NaturalCase> {};

TEST_P(FixedNaturalTest, RoundsLikeTheExactInteger) {
  const NaturalCase& c = GetParam();
  TFixedNatural<260> n(1);
  mpz_class exact = ExactProduct(c.factors);
  for (const Factor& f : c.factors) {
    for (int t = 0; t < f.times; ++t) ASSERT_TRUE(n.Multiply(f.value));
  }
  for (const std::uint64_t d : c.divisors) {
    n.DivideExactly(d);
    ASSERT_TRUE(mpz_divisible_ui_p(exact.get_mpz_t(), d));
    exact /= static_cast<unsigned long>(d);
  }
  EXPECT_EQ(n.BitLength(), static_cast<int>(mpz_sizeinbase(exact.get_mpz_t(), 2)));
  const Extended expected = exact_test::RoundedReference(exact);
  if (std::isinf(expected)) {
    EXPECT_THROW(n.ToExtended(), platform::EOverflow);
  } else {
    EXPECT_EQ(n.ToExtended(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Products, FixedNaturalTest, testing::ValuesIn(kNaturals),
                         CaseName<NaturalCase>);

TEST(FixedNatural, BitsAndRoundingAtEveryCutOfAProduct) {
  // 3^200 has set and clear bits everywhere: every 64-bit window, every
  // zero test and every rounding decision against GMP's bits.
  TFixedNatural<8> n(1);
  mpz_class exact = 1;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(n.Multiply(3));
    exact *= 3;
  }
  const int bits = static_cast<int>(mpz_sizeinbase(exact.get_mpz_t(), 2));
  for (int at = 1; at < bits + 70; ++at) {
    const mpz_class window = (exact >> at) & mpz_class("18446744073709551615");
    EXPECT_EQ(n.BitsFrom(at), window.get_ui()) << "at " << at;
    EXPECT_EQ(n.ZeroFrom(at), (exact >> at) == 0) << "at " << at;
    const mpz_class rest = exact - ((exact >> at) << at);
    const mpz_class half = mpz_class(1) << (at - 1);
    const bool up = rest > half || (rest == half && mpz_tstbit(exact.get_mpz_t(), at) != 0);
    EXPECT_EQ(n.RoundsUpAt(at), up) << "at " << at;
  }
}

TEST(FixedNatural, MultiplyTellsAProductBeyondTheBuffer) {
  TFixedNatural<2> n(kAllOnes);
  EXPECT_TRUE(n.Multiply(kAllOnes));  // 128 bits: fits
  EXPECT_FALSE(n.Multiply(2));
}

struct ProductCase {
  const char* name;
  std::vector<Factor> factors;
  bool decided;  // whether the bound leaves the rounding to the exact product
};

void PrintTo(const ProductCase& c, std::ostream* os) {
  *os << c.name;
}

// The three-factor products are found to put the 64 bits below the top 64
// of the kept 128 at a chosen distance from the midpoint 2^63 after a
// single truncation, whose bound is 4 units.
const ProductCase kProducts[] = {
    {"Empty", {}, true},
    {"ExactWithinSixtyFourBits", {{3}, {5}, {7}}, true},
    {"ExactTieKeepsTheEvenSignificand", {{274177}, {67280421310721}}, true},
    {"ExactTieRoundsUp", {{467443687}, {39463029637}}, true},
    {"ExactOneHundredTwentyEightBits", {{kAllOnes}, {kAllOnes}}, true},
    {"FourBelowTheMidpointRoundsDown", {{151}, {778023431081212683}, {4186528231401787181}}, true},
    {"ThreeBelowTheMidpointIsUndecided",
     {{3}, {9857633289280748903u}, {15159084059511946607u}},
     false},
    {"AtTheMidpointIsUndecided", {{2385107}, {283371270105817}, {1860264196158097235}}, false},
    {"OneAboveTheMidpointRoundsUp", {{3}, {10164830958756463193u}, {18406978154028901865u}}, true},
    {"RoundingUpCarriesIntoTheNextPower",
     {{412627}, {26141446324979437}, {504745171645124971}},
     true},
    {"ManyTruncations", {{kAllOnes - 2, 300}}, true},
    {"LargestExtendedPowerOfTwo", {{kTwoTo63, 260}, {8}}, true},
    {"BeyondTheRange", {{kTwoTo63, 260}, {16}}, true},
};

class TruncatedProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(TruncatedProductTest, RoundsLikeTheExactProductOrDeclines) {
  const ProductCase& c = GetParam();
  TTruncatedProduct product;
  for (const Factor& f : c.factors) {
    for (int t = 0; t < f.times; ++t) product.Multiply(f.value);
  }
  const Extended expected = exact_test::RoundedReference(ExactProduct(c.factors));
  Extended x = 0;
  if (std::isinf(expected)) {
    EXPECT_THROW(product.Rounded(x), platform::EOverflow);
    return;
  }
  ASSERT_EQ(product.Rounded(x), c.decided);
  if (c.decided) {
    EXPECT_EQ(x, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Products, TruncatedProductTest, testing::ValuesIn(kProducts),
                         CaseName<ProductCase>);

TEST(BinomialRow64, HoldsEveryCountUpToTheFirstBeyondSixtyFourBits) {
  const mpz_class limit = mpz_class(1) << 64;
  for (const std::uint64_t n :
       {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{33}, std::uint64_t{66},
        std::uint64_t{67}, std::uint64_t{68}, std::uint64_t{200}, std::uint64_t{1000003},
        std::uint64_t{4294967297}, std::uint64_t{1} << 62, kAllOnes}) {
    const std::uint64_t last = n < 200 ? n : 200;
    const TBinomialRow64 row = BinomialRow64(n, last);
    ASSERT_GE(row.size, 1) << "n = " << n;
    ASSERT_LE(row.size, kLongestBinomialRow64) << "n = " << n;
    ASSERT_LE(static_cast<std::uint64_t>(row.size), last + 1) << "n = " << n;
    mpz_class c;
    for (int i = 0; i < row.size; ++i) {
      mpz_bin_uiui(c.get_mpz_t(), n, static_cast<unsigned long>(i));
      ASSERT_EQ(mpz_class(std::to_string(row.count[static_cast<std::size_t>(i)])), c)
          << "C(" << n << ", " << i << ")";
    }
    if (static_cast<std::uint64_t>(row.size) <= last) {
      mpz_bin_uiui(c.get_mpz_t(), n, static_cast<unsigned long>(row.size));
      EXPECT_GE(c, limit) << "the row of " << n << " stopped at a count that fits";
    }
  }
}

TEST(BinomialRow64, StopsAtTheLastAskedFor) {
  const TBinomialRow64 row = BinomialRow64(52, 5);
  ASSERT_EQ(row.size, 6);
  EXPECT_EQ(row.count[5], 2598960u);
}

}  // namespace
