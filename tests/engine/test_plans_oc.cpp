// A plan's operating characteristic and the rectifying inspection's curves
// against exact rationals: every acceptance and rejection within the
// measured relative error, every shown probability the exact value
// correctly rounded, AOQ and ATI from the exact acceptance, and the AOQL's
// place checked by the sign of the exact derivative on either side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlansExact.h"
#include "engine/plans/OcCurve.h"
#include "engine/plans/PlanText.h"
#include "platform/Format.h"

namespace {

using engine::plans::TPlan;
using engine::plans::TRate;
using plans_exact::ExactOf;

// The relative error measured over these tables: below 7e-18, except 3e-16
// for a beta near 1e-900, compared through logarithms.
constexpr double kTolerance = 1e-15;

struct CurveCase {
  const char* name;
  TPlan plan;
  Extended pMax;
  std::int32_t count;
};

void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.name;
}

// The lot rows cover both ways the number of points is settled. Lot200EveryD reaches D = 0.2 * 200
// = 40, so only 41 values exist and 41 points come although 200 are asked for; Lot200Spaced has
// 101 values for 30 points, so D must skip.
const CurveCase kCurves[] = {
    {"Binomial52c2", {52, 2, std::nullopt}, 0.2L, 41},
    {"BinomialZeroAcceptance", {125, 0, std::nullopt}, 0.1L, 21},
    {"BinomialLargePlan", {2000, 5, std::nullopt}, 0.01L, 26},
    {"BinomialWholeRange", {20, 3, std::nullopt}, 1.0L, 11},
    {"Lot200EveryD", {52, 2, 200}, 0.2L, 200},
    {"Lot200Spaced", {52, 2, 200}, 0.5L, 30},
    {"Lot10000Spaced", {315, 7, 10000}, 0.06L, 40},
    {"LotAllDrawnButOne", {99, 4, 100}, 1.0L, 101},
};

class PlansOcTest : public testing::TestWithParam<CurveCase> {
 protected:
  // Held as a member so that the separators stay in force for the whole test body, where
  // ProbabilityText is compared as text.
  platform::ScopedFormatSettings settings_{'.', ','};
};

// Recomputes each point's acceptance in rationals from the point's own D or p, then checks the
// number of points and both ends. Between the ends the spacing is checked only for lots, and there
// only as a strictly rising D.
TEST_P(PlansOcTest, EveryPointMatchesTheExactAcceptance) {
  const CurveCase& c = GetParam();
  const std::vector<engine::plans::TOcPoint> points =
      engine::plans::OcCurve(c.plan, c.pMax, c.count);
  ASSERT_GE(points.size(), 2u);
  double worst = 0;
  // Starts below 0 so that a first point with D = 0 passes the strict comparison.
  std::int32_t previousD = -1;
  for (const engine::plans::TOcPoint& point : points) {
    SCOPED_TRACE(testing::Message() << "p " << static_cast<double>(point.p));
    mpq_class accept;
    if (c.plan.Lot) {
      ASSERT_TRUE(point.D.has_value());
      // Whole numbers of defectives, rising, none twice.
      EXPECT_GT(*point.D, previousD);
      previousD = *point.D;
      // Compared without tolerance: p must be the single Extended division of D by N, as a p built
      // up in steps could differ in the last bits.
      EXPECT_EQ(point.p, static_cast<Extended>(*point.D) / *c.plan.Lot);
      accept = plans_exact::LotAccept(*c.plan.Lot, *point.D, c.plan.n, c.plan.c);
    } else {
      // The exact side starts from the binary value that p holds, not from the decimal it
      // approximates, so the rounding of p is not charged to the acceptance sum.
      accept = plans_exact::BinomialAccept(c.plan.n, c.plan.c, ExactOf(point.p));
    }
    // Subtracting in rationals loses no digits, so even a tiny rejection probability can be held
    // to the same relative error as the acceptance.
    const mpq_class reject = 1 - accept;
    worst = std::max({worst, plans_exact::RelativeError(point.Pa.Accept, accept),
                      plans_exact::RelativeError(point.Pa.Reject, reject)});
    const std::string expected = plans_exact::ExpectedText(accept, 4);
    if (!expected.empty()) {
      EXPECT_EQ(engine::plans::ProbabilityText(point.Pa.Accept), expected);
    }
    if (c.plan.Lot) {
      const std::int32_t N = *c.plan.Lot;
      const mpq_class p(*point.D, N);
      // Defectives get out only in an accepted lot and only among the N - n items not drawn, hence
      // the product of three factors.
      const mpq_class aoq = p * accept * mpq_class(N - c.plan.n, N);
      // The n drawn items are inspected in every case, the other N - n only after a rejection. For
      // N = 200 and n = 52 the value lies between 52, with acceptance certain, and 200, with
      // rejection certain.
      const mpq_class ati = c.plan.n + reject * (N - c.plan.n);
      ASSERT_TRUE(point.Aoq && point.Ati);
      EXPECT_LE(plans_exact::RelativeError({*point.Aoq, 0}, aoq), kTolerance);
      EXPECT_LE(plans_exact::RelativeError({*point.Ati, 0}, ati), kTolerance);
    } else {
      EXPECT_FALSE(point.Aoq || point.Ati);
    }
  }
  EXPECT_LE(worst, kTolerance);
  // The range is covered: 0 to pMax (or to round(pMax N) defectives).
  EXPECT_EQ(points.front().p, 0);
  if (c.plan.Lot) {
    EXPECT_EQ(*points.back().D, static_cast<std::int32_t>(std::llround(c.pMax * *c.plan.Lot)));
    const std::int32_t distinct = *points.back().D + 1;
    EXPECT_EQ(points.size(), static_cast<std::size_t>(std::min(distinct, c.count)));
  } else {
    EXPECT_EQ(points.back().p, c.pMax);
    EXPECT_EQ(points.size(), static_cast<std::size_t>(c.count));
  }
}

INSTANTIATE_TEST_SUITE_P(Curves, PlansOcTest, testing::ValuesIn(kCurves),
                         [](const testing::TestParamInfo<CurveCase>& row) {
                           return std::string(row.param.name);
                         });

// ---- risks at the AQL and the LTPD, and in words ----------------------------------

struct RiskCase {
  const char* name;
  TPlan plan;
  TRate aql, ltpd;
  const char* words;  // the text with the digits taken from the exact values
};

// The exact values below take D from the engine's own DefectivesInLot, so the rounding is checked
// independently only by the literal D in the words, such as D = 3 from 200 / 80 = 2.5.
TEST(PlansRisks, AlphaAndBetaAgreeWithTheExactTailsAndReadInWords) {
  platform::ScopedFormatSettings settings('.', ',');
  const RiskCase cases[] = {
      {"Binomial52c2",
       {52, 2, std::nullopt},
       {1, 100},
       {1, 10},
       "Producer's risk alpha = P(reject | AQL 0.01) = P(X > 2) = {a} (P(accept) = {pa}); "
       "consumer's risk beta = "
       "P(accept | LTPD 0.1) = P(X <= 2) = {b} (binomial)"},
      {"Lot200",
       {52, 2, 200},
       {1, 100},
       {1, 10},
       "Producer's risk alpha = P(reject | AQL 0.01, D = 2) = P(X > 2) = {a} (P(accept) = {pa}); "
       "consumer's risk "
       "beta = P(accept | LTPD 0.1, D = 20) = P(X <= 2) = {b} (hypergeometric, lot of 200)"},
      {"LotRoundsHalfUp",
       {20, 0, 200},
       {1, 80},
       {3, 40},
       "Producer's risk alpha = P(reject | AQL 0.0125, D = 3) = P(X > 0) = {a} (P(accept) = {pa}); "
       "consumer's risk "
       "beta = P(accept | LTPD 0.075, D = 15) = P(X <= 0) = {b} (hypergeometric, lot of 200)"},
      {"TinyBeta",
       {3000, 1, std::nullopt},
       {1, 10000},
       {1, 2},
       "Producer's risk alpha = P(reject | AQL 0.0001) = P(X > 1) = {a} (P(accept) = {pa}); "
       "consumer's risk beta = "
       "P(accept | LTPD 0.5) = P(X <= 1) = {b} (binomial)"},
  };
  for (const RiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::plans::TRisks risks = engine::plans::Risks(c.plan, c.aql, c.ltpd);
    mpq_class alpha;
    mpq_class beta;
    if (c.plan.Lot) {
      const std::int32_t N = *c.plan.Lot;
      alpha = 1 - plans_exact::LotAccept(N, engine::plans::DefectivesInLot(N, c.aql), c.plan.n,
                                         c.plan.c);
      beta =
          plans_exact::LotAccept(N, engine::plans::DefectivesInLot(N, c.ltpd), c.plan.n, c.plan.c);
    } else {
      alpha = 1 - plans_exact::BinomialAccept(c.plan.n, c.plan.c, plans_exact::Rational(c.aql));
      beta = plans_exact::BinomialAccept(c.plan.n, c.plan.c, plans_exact::Rational(c.ltpd));
    }
    // The rate enters the binomial as the nearest Extended: 2^-64 relative
    // in p moves the sums by about n 2^-64.
    EXPECT_LE(plans_exact::RelativeError(risks.Alpha, alpha), kTolerance);
    EXPECT_LE(plans_exact::RelativeError(risks.Beta, beta), kTolerance);
    std::string words = c.words;
    const std::string a = plans_exact::ExpectedText(alpha, 4);
    const std::string b = plans_exact::ExpectedText(beta, 4);
    const std::string pa = plans_exact::ExpectedText(1 - alpha, 4);
    ASSERT_FALSE(a.empty() || b.empty() || pa.empty());
    EXPECT_LE(plans_exact::RelativeError(risks.AcceptAtAql, 1 - alpha), kTolerance);
    // The lengths 3 and 4 are those of the markers. A search for {a} cannot stop inside {pa}, as
    // the brace is part of it. Each marker must stand in the template exactly once, since only the
    // first is replaced.
    words.replace(words.find("{a}"), 3, a);
    words.replace(words.find("{b}"), 3, b);
    words.replace(words.find("{pa}"), 4, pa);
    EXPECT_EQ(engine::plans::RisksInWords(c.plan, c.aql, c.ltpd, risks), words);
  }
}

// ---- AOQL --------------------------------------------------------------------------

// The binomial AOQ's derivative has the sign of P(X <= c) - (c + 1) P(X = c + 1).
int ExactSlopeSign(const TPlan& plan, Extended p) {
  // Here q is the rational value of p, not 1 - p.
  const mpq_class q = ExactOf(p);
  // The derivative of p P(X <= c) is P(X <= c) - p n C(n - 1, c) p^c (1 - p)^(n - 1 - c), whose
  // second part equals (c + 1) P(X = c + 1). The factor (N - n) / N is positive and constant in p,
  // so it leaves the sign alone.
  const mpq_class d = plans_exact::BinomialAccept(plan.n, plan.c, q) -
                      (plan.c + 1) * plans_exact::BinomialTerm(plan.n, q, plan.c + 1);
  return sgn(d);
}

TEST(PlansAoql, BinomialPeakLiesWithin1e12OfWhereTheExactSlopeTurns) {
  const TPlan plans[] = {{52, 2, 200}, {125, 0, 1000}, {315, 7, 10000}, {2000, 5, 100000}};
  for (const TPlan& plan : plans) {
    SCOPED_TRACE(testing::Message() << "n " << plan.n << " c " << plan.c);
    const engine::plans::TAoql aoql = engine::plans::BinomialAoql(plan);
    // A rise just below and a fall just above pin a peak between the two points. For n = 125 and c
    // = 0 the slope turns where 1 - p = 125 p, at p = 1/126.
    EXPECT_EQ(ExactSlopeSign(plan, aoql.p - 1e-12L), 1);
    EXPECT_EQ(ExactSlopeSign(plan, aoql.p + 1e-12L), -1);
    const mpq_class p = ExactOf(aoql.p);
    const mpq_class exact = p * plans_exact::BinomialAccept(plan.n, plan.c, p) *
                            mpq_class(*plan.Lot - plan.n, *plan.Lot);
    EXPECT_LE(plans_exact::RelativeError({aoql.Aoql, 0}, exact), kTolerance);
  }
}

TEST(PlansAoql, LotPeakIsTheLargestOfEveryExactAoq) {
  // In the last plan c = n, so no lot is rejected and the AOQ grows with D up to D = 60, where it
  // is 50/60: the peak sits at the end of the range.
  const TPlan plans[] = {{52, 2, 200}, {20, 0, 100}, {80, 3, 500}, {10, 9, 60}, {10, 10, 60}};
  for (const TPlan& plan : plans) {
    SCOPED_TRACE(testing::Message() << "N " << *plan.Lot << " n " << plan.n << " c " << plan.c);
    const std::int32_t N = *plan.Lot;
    mpq_class best = -1;
    std::int32_t where = -1;
    for (std::int32_t D = 0; D <= N; ++D) {
      const mpq_class aoq =
          mpq_class(D, N) * plans_exact::LotAccept(N, D, plan.n, plan.c) * mpq_class(N - plan.n, N);
      // The strict comparison keeps the smallest D on a tie, and LotAoql is expected to report the
      // same one.
      if (aoq > best) {
        best = aoq;
        where = D;
      }
    }
    const engine::plans::TAoql aoql = engine::plans::LotAoql(plan);
    ASSERT_TRUE(aoql.D.has_value());
    EXPECT_EQ(*aoql.D, where);
    EXPECT_EQ(aoql.p, static_cast<Extended>(where) / N);
    if (best == 0) {
      EXPECT_EQ(aoql.Aoql, 0);
    } else {
      EXPECT_LE(plans_exact::RelativeError({aoql.Aoql, 0}, best), kTolerance);
    }
  }
}

}  // namespace
