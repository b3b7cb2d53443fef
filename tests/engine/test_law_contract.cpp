// The contract of the law interface (engine/laws/Law.h), checked on every
// law the engine has: the terms sum to 1, each ratio agrees with the two
// direct terms it links, a mirrored law gives the mirrored terms, the mode
// holds the largest term (the smaller value where two share it), and the
// mean and standard deviation are those of the terms. A new law is one row
// of kLaws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/Law.h"

namespace {

using engine::laws::ILaw;
using LawMaker = std::function<std::unique_ptr<ILaw>()>;

struct LawRow {
  const char* name;
  LawMaker make;
  // A law whose term at Offset + Sign * i is the term at i, where there is one.
  LawMaker mirror;
  std::int64_t offset = 0;
  std::int64_t sign = -1;
  // How many saddle-point logarithms one LnTerm adds (the bound in the
  // law's header): 1 for the binomial, 3 for the urn's quotient.
  int lnParts = 1;
};

void PrintTo(const LawRow& row, std::ostream* os) {
  *os << row.name;
}

LawMaker Binomial(std::int64_t n, Extended p) {
  return [n, p] { return std::make_unique<engine::laws::TBinomial>(n, p); };
}

LawMaker Urn(std::int64_t N, std::int64_t K, std::int64_t n) {
  return [N, K, n] { return std::make_unique<engine::laws::THypergeometric>(N, K, n); };
}

// q of the mirror is taken as it rounds and p as 1 - q, which is then exact
// both ways (Sterbenz), so that the two laws are exact mirrors.
Extended Complement(Extended q) {
  return 1 - q;
}

const LawRow kLaws[] = {
    {"BinomialFairCoin", Binomial(21, 0.5L), Binomial(21, 0.5L), 21, -1},
    {"BinomialDie", Binomial(60, Complement(5.0L / 6)), Binomial(60, 5.0L / 6), 60, -1},
    {"BinomialRareMillion", Binomial(1000000, Complement(1 - 1e-4L)), Binomial(1000000, 1 - 1e-4L),
     1000000, -1},
    {"BinomialHalfBillion", Binomial(1000000000, 0.5L), Binomial(1000000000, 0.5L), 1000000000, -1},
    {"BinomialLotteryBillion", Binomial(1000000000, Complement(1 - 1.0L / 13983816)),
     Binomial(1000000000, 1 - 1.0L / 13983816), 1000000000, -1},
    {"UrnSmall", Urn(50, 20, 10), Urn(50, 30, 10), 10, -1, 3},
    {"UrnSwapped", Urn(1000000, 3000, 20000), Urn(1000000, 20000, 3000), 0, 1, 3},
    {"UrnHalfBillion", Urn(1000000000, 500000000, 1000000), Urn(1000000000, 500000000, 1000000),
     1000000, -1, 3},
    {"UrnMostDrawn", Urn(2000000, 700000, 1000000), Urn(2000000, 1300000, 1000000), 1000000, -1, 3},
};

constexpr Extended kUlp = 0x1p-64L;

// The bound on the absolute error of law.LnTerm(i) that the laws' headers
// derive: (2 |i - mean| + D + 32) 2^-64 for each saddle-point logarithm,
// with D how far the term's logarithm lies below the mode's.
Extended LnTermBound(const ILaw& law, int lnParts, std::int64_t i) {
  const Extended d = law.LnTerm(law.Mode()) - law.LnTerm(i);
  return lnParts * (2 * std::fabs(static_cast<Extended>(i) - law.Mean()) + d + 32) * kUlp;
}

Extended Relative(Extended a, Extended b) {
  if (a == b) return 0;
  return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

// The values whose terms matter: out from the mode until a term falls below
// 1e-40 of the mode's, within the support.
std::pair<std::int64_t, std::int64_t> Bulk(const ILaw& law) {
  const Extended top = law.LnTerm(law.Mode());
  const Extended floor = top - 40 * std::log(10.0L);
  const std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(law.Sd() / 4));
  std::int64_t lo = law.Mode();
  while (lo > law.Low() && law.LnTerm(lo) > floor) lo = std::max(law.Low(), lo - step);
  std::int64_t hi = law.Mode();
  while (hi < law.High() && law.LnTerm(hi) > floor) hi = std::min(law.High(), hi + step);
  return {lo, hi};
}

class LawContractTest : public testing::TestWithParam<LawRow> {};

// Every term from its own LnTerm, added with compensation: 1 to the errors
// of the terms. The interface's walk multiplies ratios out from the mode's
// term, three roundings a step.
TEST_P(LawContractTest, TermsSumToOne) {
  const LawRow& row = GetParam();
  const auto law = row.make();
  const auto [lo, hi] = Bulk(*law);
  const Extended modeBound = LnTermBound(*law, row.lnParts, law->Mode());
  engine::TCompensatedSum sum;
  Extended termsBound = 4 * kUlp;
  Extended walkBound = 4 * kUlp;
  for (std::int64_t i = lo; i <= hi; ++i) {
    const Extended t = law->Term(i);
    sum.Add(t);
    termsBound += t * LnTermBound(*law, row.lnParts, i);
    walkBound += t * (modeBound + 3 * static_cast<Extended>(std::llabs(i - law->Mode())) * kUlp);
  }
  EXPECT_LE(std::fabs(sum.Value() - 1), termsBound);
  EXPECT_LE(std::fabs(engine::laws::Sum(*law, law->Low(), law->High()).Value() - 1), walkBound);
  EXPECT_EQ(law->Term(law->Low() - 1), 0);
  if (law->High() != engine::laws::kUnbounded) {
    EXPECT_EQ(law->Term(law->High() + 1), 0);
  }
}

// Sampled across the bulk: UpRatio(i) is P(i + 1) / P(i) from the direct
// terms, and DownRatio(i + 1) is its inverse.
TEST_P(LawContractTest, RatiosAgreeWithDirectTerms) {
  const LawRow& row = GetParam();
  const auto law = row.make();
  const auto [lo, hi] = Bulk(*law);
  const std::int64_t step = std::max<std::int64_t>(1, (hi - lo) / 97);
  for (std::int64_t i = lo; i < hi; i += step) {
    const Extended direct = std::exp(law->LnTerm(i + 1) - law->LnTerm(i));
    const Extended bound =
        LnTermBound(*law, row.lnParts, i) + LnTermBound(*law, row.lnParts, i + 1) + 4 * kUlp;
    EXPECT_LE(Relative(law->UpRatio(i), direct), bound) << "i = " << i;
    EXPECT_LE(Relative(law->UpRatio(i) * law->DownRatio(i + 1), 1), 8 * kUlp) << "i = " << i;
  }
}

TEST_P(LawContractTest, MirroredLawGivesMirroredTerms) {
  const LawRow& row = GetParam();
  if (!row.mirror) GTEST_SKIP() << "the law has no mirror";
  const auto law = row.make();
  const auto mirror = row.mirror();
  const auto map = [&](std::int64_t i) { return row.offset + row.sign * i; };
  EXPECT_EQ(std::min(map(law->Low()), map(law->High())), mirror->Low());
  EXPECT_EQ(std::max(map(law->Low()), map(law->High())), mirror->High());
  const auto [lo, hi] = Bulk(*law);
  const std::int64_t step = std::max<std::int64_t>(1, (hi - lo) / 97);
  for (std::int64_t i = lo; i <= hi; i += step) {
    const Extended bound =
        LnTermBound(*law, row.lnParts, i) + LnTermBound(*mirror, row.lnParts, map(i));
    EXPECT_LE(std::fabs(law->LnTerm(i) - mirror->LnTerm(map(i))), bound) << "i = " << i;
  }
  const Extended mirroredMean = static_cast<Extended>(row.offset) + row.sign * mirror->Mean();
  EXPECT_LE(std::fabs(law->Mean() - mirroredMean), 4 * kUlp * (row.offset + law->Mean()));
  EXPECT_LE(Relative(law->Sd(), mirror->Sd()), 8 * kUlp);
}

TEST_P(LawContractTest, ModeHoldsTheLargestTerm) {
  const auto law = GetParam().make();
  const std::int64_t mode = law->Mode();
  ASSERT_GE(mode, law->Low());
  ASSERT_LE(mode, law->High());
  if (mode < law->High()) {
    EXPECT_LE(law->UpRatio(mode), 1);
  }
  // Strictly, below: the smaller value is the mode where two share the top.
  if (mode > law->Low()) {
    EXPECT_LT(law->DownRatio(mode), 1);
  }
}

// Around the mean, so that the error is that of the terms times the spread.
TEST_P(LawContractTest, MomentsAreThoseOfTheTerms) {
  const LawRow& row = GetParam();
  const auto law = row.make();
  const auto [lo, hi] = Bulk(*law);
  const Extended mean = law->Mean();
  const Extended sd = law->Sd();
  engine::TCompensatedSum first;
  engine::TCompensatedSum second;
  Extended firstBound = 4 * kUlp * std::max<Extended>(sd, 1);
  Extended secondBound = 8 * kUlp;
  for (std::int64_t i = lo; i <= hi; ++i) {
    const Extended t = law->Term(i);
    const Extended d = static_cast<Extended>(i) - mean;
    first.Add(d * t);
    second.Add(d * d * t);
    const Extended b = t * LnTermBound(*law, row.lnParts, i);
    firstBound += std::fabs(d) * b;
    if (sd > 0) secondBound += d * d * b / (sd * sd);
  }
  EXPECT_LE(std::fabs(first.Value()), firstBound);
  EXPECT_LE(Relative(std::sqrt(second.Value()), sd), secondBound);
}

INSTANTIATE_TEST_SUITE_P(Laws, LawContractTest, testing::ValuesIn(kLaws),
                         [](const testing::TestParamInfo<LawRow>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
