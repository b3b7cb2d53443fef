// The second path of the engine: the binomial and hypergeometric laws
// beyond the small ranges, their single terms from the saddle-point form,
// sums of terms from their far ends, and the distribution of one Solve
// (classes, answer, shown range, moments).
#include "engine/laws/LargeDistribution.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

namespace engine {

namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Extended kLn2 = 0.693147180559945309417232121458176568L;
constexpr Extended kLn10 = 2.302585092994045684017991454684364208L;
constexpr Extended kLn2Pi = 1.837877066409345483560659472811235279L;
// ln of the smallest normal Extended, LDBL_MIN = 2^-16382.
constexpr Extended kLnSmallestNormal = -16382 * kLn2;

// A sum stops once the terms it leaves out add up to less than this part
// of it: far below the 2^-64 an Extended resolves.
constexpr Extended kSumCut = 1e-22L;
// The walk that finds the shown range goes on until the terms left out are
// below this part of the largest term, so that the mass beside the shown
// range (about kShownTail) is itself exact to far beyond 1e-13.
constexpr Extended kRangeCut = 1e-40L;

// ln(m!) - ((m + 1/2) ln m - m + ln sqrt(2 pi)): the error of Stirling's
// formula. Up to 15 from the exact factorial (all of them exact in an
// Extended, and the cancellation leaves some 3e-18 absolute); above it the
// Stirling series to the term in m^-15, whose first term left out is below
// 3e-20 from m = 16 on.
Extended StirlingError(std::int64_t m) {
  if (m <= 0) return 0;
  if (m <= 15) {
    Extended factorial = 1;
    for (std::int64_t i = 2; i <= m; ++i) factorial *= static_cast<Extended>(i);
    const Extended x = static_cast<Extended>(m);
    return std::log(factorial) - (x + 0.5L) * std::log(x) + x - 0.5L * kLn2Pi;
  }
  const Extended s = 1 / static_cast<Extended>(m);
  const Extended s2 = s * s;
  return s * (1.0L / 12 -
              s2 * (1.0L / 360 -
                    s2 * (1.0L / 1260 -
                          s2 * (1.0L / 1680 -
                                s2 * (1.0L / 1188 -
                                      s2 * (691.0L / 360360 -
                                            s2 * (1.0L / 156 - s2 * (3617.0L / 122400))))))));
}

// x ln(x / M) + M - x, the deviance of x from M, without the cancellation
// of the plain form where x is close to M: there, with v = (x - M) / (x + M),
// it is (x - M) v + 2 x (v^3 / 3 + v^5 / 5 + ...).
Extended Deviance(Extended x, Extended M) {
  if (x == 0) return M;
  const Extended d = x - M;
  if (std::fabs(d) < 0.1L * (x + M)) {
    Extended v = d / (x + M);
    Extended s = d * v;
    Extended ej = 2 * x * v;
    v *= v;
    for (int j = 1; j < 200; ++j) {
      ej *= v;
      const Extended next = s + ej / (2 * j + 1);
      if (next == s) break;
      s = next;
    }
    return s;
  }
  return x * std::log(x / M) + M - x;
}

// ln(C(a, x) p^x q^(a - x)) from the saddle-point form
//   C(a, x) p^x q^(a-x) = e^(S(a) - S(x) - S(a-x) - D(x, a p) - D(a-x, a q))
//                         * sqrt(a / (2 pi x (a - x)))
// with S the Stirling error and D the deviance. The edge terms x = 0 and
// x = a go through the deviance too (never a ln q), so that every term of
// one law carries the same a (1 - p - q), which cancels in the urn's
// quotient when p + q is not exactly 1. The error is that of the deviances,
// about (x - a p) times the rounding of p: a few 1e-15 in the deep tails.
Extended LnBinomialTerm(std::int64_t x, std::int64_t a, Extended p, Extended q) {
  if (x < 0 || x > a) return -kInfinity;
  if (p == 0) return x == 0 ? 0 : -kInfinity;
  if (q == 0) return x == a ? 0 : -kInfinity;
  if (a == 0) return 0;
  const Extended ea = static_cast<Extended>(a);
  if (x == 0) return -Deviance(ea, ea * q) - ea * p;
  if (x == a) return -Deviance(ea, ea * p) - ea * q;
  const Extended ex = static_cast<Extended>(x);
  const Extended lc = StirlingError(a) - StirlingError(x) - StirlingError(a - x) -
                      Deviance(ex, ea * p) - Deviance(ea - ex, ea * q);
  const Extended lf = kLn2Pi + std::log(ex) + std::log1p(-ex / ea);
  return lc - 0.5L * lf;
}

}  // namespace

// ---- the laws ----------------------------------------------------------------

TLargeLaw TLargeLaw::Binomial(std::int32_t n, Extended p) {
  TLargeLaw law;
  law.n_ = n;
  law.p_ = p;
  law.q_ = 1 - p;
  law.pOverQ_ = p / law.q_;
  law.qOverP_ = law.q_ / p;
  if (p == 0) {
    law.low_ = law.high_ = law.mode_ = 0;
  } else if (p == 1) {
    law.low_ = law.high_ = law.mode_ = n;
  } else {
    law.low_ = 0;
    law.high_ = n;
    // floor((n + 1) p) is a mode; the product is below 2^21, exact enough
    // for the floor (an off-by-one mode would only start the walks one
    // term off the top).
    law.mode_ = std::clamp(static_cast<std::int32_t>((n + 1) * p), 0, n);
  }
  return law;
}

TLargeLaw TLargeLaw::Hypergeometric(std::int32_t N, std::int32_t K, std::int32_t n) {
  TLargeLaw law;
  law.urn_ = true;
  law.N_ = N;
  law.K_ = K;
  law.n_ = n;
  if (N > 0) {
    // Any p works in the quotient of the three binomial terms, whose powers
    // of p and q cancel; p = n / N keeps every deviance small.
    law.p_ = static_cast<Extended>(n) / N;
    law.q_ = static_cast<Extended>(N - n) / N;
  }
  law.low_ = std::max(0, n - (N - K));
  law.high_ = std::min(n, K);
  const std::int64_t mode = (static_cast<std::int64_t>(n) + 1) *
                            (static_cast<std::int64_t>(K) + 1) / (static_cast<std::int64_t>(N) + 2);
  law.mode_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(mode, law.low_, law.high_));
  return law;
}

Extended TLargeLaw::LnTerm(std::int32_t i) const {
  if (i < low_ || i > high_) return -kInfinity;
  if (low_ == high_) return 0;
  if (!urn_) return LnBinomialTerm(i, n_, p_, q_);
  return LnBinomialTerm(i, K_, p_, q_) + LnBinomialTerm(n_ - i, N_ - K_, p_, q_) -
         LnBinomialTerm(n_, N_, p_, q_);
}

Extended TLargeLaw::Term(std::int32_t i) const {
  if (i < low_ || i > high_) return 0;
  return TLogValue{1, LnTerm(i)}.Value();
}

// The urn's products below stay under 10^15 < 2^64 and are exact.
Extended TLargeLaw::UpRatio(std::int32_t i) const {
  if (!urn_) return static_cast<Extended>(n_ - i) / (i + 1) * pOverQ_;
  const Extended up = static_cast<Extended>(K_ - i) * static_cast<Extended>(n_ - i);
  const Extended down = static_cast<Extended>(i + 1) * static_cast<Extended>(N_ - K_ - n_ + i + 1);
  return up / down;
}

Extended TLargeLaw::DownRatio(std::int32_t i) const {
  if (!urn_) return static_cast<Extended>(i) / (n_ - i + 1) * qOverP_;
  const Extended up = static_cast<Extended>(i) * static_cast<Extended>(N_ - K_ - n_ + i);
  const Extended down = static_cast<Extended>(K_ - i + 1) * static_cast<Extended>(n_ - i + 1);
  return up / down;
}

TLogValue TLargeLaw::Sum(std::int32_t a, std::int32_t b) const {
  a = std::max(a, low_);
  b = std::min(b, high_);
  if (a > b) return {};
  // Start at the largest term of the range and walk outwards; the terms are
  // kept, relative to that one, and added from the far ends inwards.
  const std::int32_t j = std::clamp(mode_, a, b);
  // Kept between calls, so that a Solve allocates them once.
  thread_local std::vector<Extended> left;
  thread_local std::vector<Extended> right;
  left.clear();
  right.clear();
  Extended rough = 1;
  Extended t = 1;
  for (std::int32_t i = j; i > a; --i) {
    const Extended r = DownRatio(i);
    t *= r;
    left.push_back(t);
    rough += t;
    // Log-concave: the ratios further out are smaller still, so what is
    // left is below the geometric series t r / (1 - r).
    if (t == 0 || (r < 1 && t * r < kSumCut * rough * (1 - r))) break;
  }
  t = 1;
  for (std::int32_t i = j; i < b; ++i) {
    const Extended r = UpRatio(i);
    t *= r;
    right.push_back(t);
    rough += t;
    if (t == 0 || (r < 1 && t * r < kSumCut * rough * (1 - r))) break;
  }
  TCompensatedSum sum;
  for (std::size_t l = left.size(); l-- > 0;) sum.Add(left[l]);
  for (std::size_t r = right.size(); r-- > 0;) sum.Add(right[r]);
  sum.Add(1);
  return {sum.Value(), LnTerm(j)};
}

// ---- the distribution of one Solve -----------------------------------------

bool IsSmallRepeatedTrialProblem(std::int32_t n, std::int32_t k) {
  return n <= kSmallTrials && k <= kSmallAsked;
}

bool IsSmallHypergeometricProblem(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k) {
  return IsSmallRepeatedTrialProblem(n, k) && N <= kSmallPopulation && K <= kSmallPopulation;
}

TLargeClassLogs LargeClassLogs(const TLargeLaw& law, std::int32_t k) {
  TLargeClassLogs c;
  if (k > law.Low()) c.LessThan = law.Sum(law.Low(), k - 1);
  if (k >= law.Low() && k <= law.High()) c.Exactly = {1, law.LnTerm(k)};
  if (k < law.High()) c.MoreThan = law.Sum(k + 1, law.High());
  return c;
}

TClassValues LargeClasses(const TLargeLaw& law, std::int32_t k) {
  const TLargeClassLogs c = LargeClassLogs(law, k);
  return {c.LessThan.Value(), c.Exactly.Value(), c.MoreThan.Value()};
}

TDistribution LargeDistribution(const TLargeLaw& law, std::int32_t n, std::int32_t k,
                                const TConditionSet& conditions, const TMoments& moments) {
  TDistribution d;
  d.Asked = k;
  d.Conditions = conditions;
  d.Moments = moments;

  const auto [less, exactly, more] = LargeClassLogs(law, k);
  d.Classes = {less.Value(), exactly.Value(), more.Value()};
  d.Answer = Answer(d.Classes, conditions);
  TLogValue answer;
  if (conditions.LessThan) answer = AddLogValues(answer, less);
  if (conditions.Exactly) answer = AddLogValues(answer, exactly);
  if (conditions.MoreThan) answer = AddLogValues(answer, more);
  if (answer.Scaled > 0 && answer.Ln + std::log(answer.Scaled) < kLnSmallestNormal) {
    d.AnswerLog10 = answer.Log10();
  }

  // The terms from the mode outwards, relative to the mode's term, as far
  // as they can matter (all of them for a short table).
  const bool whole = n <= kWholeRangeUpTo;
  const std::int32_t mode = law.Mode();
  const Extended top = std::exp(law.LnTerm(mode));  // at least 1 / (n + 1)
  std::vector<Extended> below;                      // mode - 1, mode - 2, ...
  std::vector<Extended> above;                      // mode + 1, mode + 2, ...
  Extended rough = 1;
  Extended t = 1;
  for (std::int32_t i = mode; i > law.Low(); --i) {
    const Extended r = law.DownRatio(i);
    t *= r;
    below.push_back(t);
    rough += t;
    if (!whole && (t == 0 || (r < 1 && t * r < kRangeCut * (1 - r)))) break;
  }
  t = 1;
  for (std::int32_t i = mode; i < law.High(); ++i) {
    const Extended r = law.UpRatio(i);
    t *= r;
    above.push_back(t);
    rough += t;
    if (!whole && (t == 0 || (r < 1 && t * r < kRangeCut * (1 - r)))) break;
  }
  const std::int32_t firstKnown = mode - static_cast<std::int32_t>(below.size());
  const std::int32_t lastKnown = mode + static_cast<std::int32_t>(above.size());
  const auto scaledTerm = [&](std::int32_t i) -> Extended {
    if (i < firstKnown || i > lastKnown) return 0;
    if (i < mode) return below[static_cast<std::size_t>(mode - i - 1)];
    if (i > mode) return above[static_cast<std::size_t>(i - mode - 1)];
    return 1;
  };

  // The shown range: each side leaves out at most half of kShownTail, summed
  // from the far end inwards.
  std::int32_t first = 0;
  std::int32_t last = n;
  TCompensatedSum belowShown;
  TCompensatedSum aboveShown;
  if (!whole) {
    const Extended cut = 0.5L * kShownTail * rough;
    first = firstKnown;
    while (first < mode && belowShown.Value() + scaledTerm(first) <= cut) {
      belowShown.Add(scaledTerm(first));
      ++first;
    }
    last = lastKnown;
    while (last > mode && aboveShown.Value() + scaledTerm(last) <= cut) {
      aboveShown.Add(scaledTerm(last));
      --last;
    }
  }
  d.First = first;
  d.BelowShown = belowShown.Value() * top;
  d.AboveShown = aboveShown.Value() * top;

  d.Rows.resize(static_cast<std::size_t>(last - first) + 1);
  TCompensatedSum atMost = belowShown;
  for (std::int32_t i = first; i <= last; ++i) {
    TDistributionRow& row = d.Rows[static_cast<std::size_t>(i - first)];
    row.I = i;
    row.Probability = scaledTerm(i) * top;
    row.Class = ClassOf(i, k);
    row.Checked = IsChecked(row.Class, conditions);
    atMost.Add(scaledTerm(i));
    row.AtMost = atMost.Value() * top;
  }
  TCompensatedSum atLeast = aboveShown;
  for (std::int32_t i = last; i >= first; --i) {
    atLeast.Add(scaledTerm(i));
    d.Rows[static_cast<std::size_t>(i - first)].AtLeast = atLeast.Value() * top;
  }
  return d;
}

TDistribution LargeRepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                             const TConditionSet& conditions) {
  const TMoments moments = BinomialMoments(n, p);
  if (!moments.Defined) {
    TDistribution d;
    d.Asked = k;
    d.Conditions = conditions;
    d.Answer = std::numeric_limits<Extended>::quiet_NaN();
    return d;
  }
  TDistribution d = LargeDistribution(TLargeLaw::Binomial(n, p), n, k, conditions, moments);
  d.Law = std::make_shared<const TLargeLaw>(TLargeLaw::Binomial(n, p));
  d.Trials = n;
  return d;
}

TDistribution LargeHypergeometricDistribution(std::int32_t N, std::int32_t K, std::int32_t n,
                                              std::int32_t k, const TConditionSet& conditions) {
  const TMoments moments = HypergeometricMoments(N, K, n);
  if (!moments.Defined) {
    TDistribution d;
    d.Asked = k;
    d.Conditions = conditions;
    return d;
  }
  TDistribution d =
      LargeDistribution(TLargeLaw::Hypergeometric(N, K, n), n, k, conditions, moments);
  d.Law = std::make_shared<const TLargeLaw>(TLargeLaw::Hypergeometric(N, K, n));
  d.Trials = n;
  return d;
}

std::vector<TLargeRow> LargeRows(const TLargeLaw& law, std::int32_t n, std::int32_t first,
                                 std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, n);
  std::vector<TLargeRow> rows;
  if (first > last) return rows;
  const auto count = static_cast<std::size_t>(last - first) + 1;
  rows.resize(count);
  // Each term from the saddle-point form: rows of a lazy table are asked a
  // block at a time, and beyond the shown range most of them lie far below
  // the Extended range anyway. The sums run in logarithms for the same
  // reason, from the mass beyond the block's far ends.
  std::vector<TLogValue> terms(count);
  for (std::size_t r = 0; r < count; ++r) {
    const std::int32_t i = first + static_cast<std::int32_t>(r);
    if (i >= law.Low() && i <= law.High()) terms[r] = {1, law.LnTerm(i)};
  }
  const auto store = [](TLargeRow& row, int column, const TLogValue& v) {
    Extended& value = column == 0   ? row.Values.Probability
                      : column == 1 ? row.Values.AtMost
                                    : row.Values.AtLeast;
    value = v.Value();
    if (v.Scaled > 0 && v.Ln + std::log(v.Scaled) < kLnSmallestNormal) {
      row.Log10[column] = v.Log10();
    }
  };
  TLogValue atMost = law.Sum(0, first - 1);
  for (std::size_t r = 0; r < count; ++r) {
    rows[r].Values.I = first + static_cast<std::int32_t>(r);
    store(rows[r], 0, terms[r]);
    atMost = AddLogValues(atMost, terms[r]);
    store(rows[r], 1, atMost);
  }
  TLogValue atLeast = law.Sum(last + 1, n);
  for (std::size_t r = count; r-- > 0;) {
    atLeast = AddLogValues(atLeast, terms[r]);
    store(rows[r], 2, atLeast);
  }
  return rows;
}

}  // namespace engine
