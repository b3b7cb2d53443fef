// The normal approximation to the binomial law beside its exact values, and
// the sigma rules with their integer bounds decided in whole numbers.
#include "engine/laws/Normal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "engine/laws/LargeDistribution.h"

namespace engine::laws {

namespace {

// n a and L b hold up to 2^94.
__extension__ using TWide = __int128;

constexpr Extended kSqrtHalf = 0.707106781186547524400844362104849039L;
constexpr Extended kInvSqrt2Pi = 0.398942280401432677939946059934381868L;

// Phi(b) - Phi(a) for a <= b, from the side where the tails are small.
Extended NormalBetween(Extended a, Extended b) {
  if (a > 0) return NormalUpper(a) - NormalUpper(b);
  if (b < 0) return NormalCdf(b) - NormalCdf(a);
  return 1 - NormalCdf(a) - NormalUpper(b);
}

TApproximated Compare(const TLogValue& exact, Extended approx) {
  TApproximated a;
  a.Exact = exact;
  a.Approx = approx;
  const Extended value = exact.Value();
  a.AbsoluteError = approx - value;
  if (value == 0) {
    a.RelativeError = std::numeric_limits<Extended>::infinity();
  } else if (exact.Ln < -11000) {
    // The exact value lies below the Extended range: the approximation is
    // compared through the logarithms.
    a.RelativeError =
        approx == 0 ? -1 : std::expm1(std::log(approx) - exact.Ln - std::log(exact.Scaled));
  } else {
    a.RelativeError = a.AbsoluteError / value;
  }
  return a;
}

// A whole number as a big integer.
void Big(TInteger& x, std::int64_t v) {
  x.AssignInt64(v);
}

// Whether |n a - L b| / b <= (cNum / cDen) sigma with sigma^2 = n a (b - a) / b^2,
// that is (n a - L b)^2 cDen^2 <= cNum^2 n a (b - a), in whole numbers.
bool WithinFactor(std::int64_t n, std::int64_t a, std::int64_t b, std::int64_t L, std::int64_t cNum,
                  std::int64_t cDen) {
  TInteger left;
  TInteger part;
  Big(left, n);
  left.MultiplyInt64(a);
  Big(part, L);
  part.MultiplyInt64(b);
  part.MultiplyInt64(-1);
  left.Add(part);
  left.Square();
  left.MultiplyInt64(cDen * cDen);
  TInteger right;
  Big(right, n);
  right.MultiplyInt64(a);
  right.MultiplyInt64(b - a);
  right.MultiplyInt64(cNum * cNum);
  right.MultiplyInt64(-1);
  left.Add(right);
  return left.CompareInt64(0) <= 0;
}

}  // namespace

Extended NormalCdf(Extended z) {
  return 0.5L * std::erfc(-z * kSqrtHalf);
}

Extended NormalUpper(Extended z) {
  return 0.5L * std::erfc(z * kSqrtHalf);
}

Extended NormalDensity(Extended z) {
  return kInvSqrt2Pi * std::exp(-0.5L * z * z);
}

Extended NormalQuantile(Extended t) {
  Extended lo = -40;
  Extended hi = 40;
  for (int i = 0; i < 56; ++i) {
    const Extended mid = 0.5L * (lo + hi);
    // Below the median the lower tail, above it the upper one, so that a t
    // near 1 keeps its digits.
    const bool below = t < 0.5L ? NormalCdf(mid) < t : NormalUpper(mid) > 1 - t;
    if (below) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5L * (lo + hi);
}

TNormalApproximation ApproximateBinomial(std::int32_t n, Extended p, Extended q, std::int32_t k,
                                         bool continuityCorrection) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p);
  return ApproximateClasses(n, p, q, k, continuityCorrection, law.Sum(0, k - 1),
                            TLogValue{1, law.LnTerm(k)}, law.Sum(k + 1, n));
}

TNormalApproximation ApproximateClasses(std::int32_t n, Extended p, Extended q, std::int32_t k,
                                        bool continuityCorrection, const TLogValue& lessThan,
                                        const TLogValue& exactly, const TLogValue& moreThan) {
  TNormalApproximation r;
  r.Mean = static_cast<Extended>(n) * p;
  r.Sd = std::sqrt(static_cast<Extended>(n) * p * q);
  const Extended half = continuityCorrection ? 0.5L : 0;
  const auto z = [&](Extended x) { return (x - r.Mean) / r.Sd; };
  const auto ek = static_cast<Extended>(k);
  // P(X <= k - 1) and P(X >= k + 1).
  r.LessThan = Compare(lessThan, k == 0 ? 0 : NormalCdf(z(ek - 1 + half)));
  r.MoreThan = Compare(moreThan, k == n ? 0 : NormalUpper(z(ek + 1 - half)));
  const Extended approx = continuityCorrection ? NormalBetween(z(ek - half), z(ek + half))
                                               : NormalDensity(z(ek)) / r.Sd;
  r.Exactly = Compare(exactly, approx);
  return r;
}

namespace {

// The rules' factors and integer bounds, their probabilities left to fill.
std::array<TSigmaRule, 6> SigmaBounds(std::int32_t n, std::int64_t pNum, std::int64_t pDen) {
  struct TFactor {
    const char* Text;
    std::int64_t Num, Den;
  };
  constexpr TFactor kFactors[6] = {{"1", 1, 1},        {"2", 2, 1},        {"3", 3, 1},
                                   {"1.64", 164, 100}, {"1.96", 196, 100}, {"2.58", 258, 100}};
  const Extended p = static_cast<Extended>(pNum) / static_cast<Extended>(pDen);
  const Extended q = static_cast<Extended>(pDen - pNum) / static_cast<Extended>(pDen);
  const Extended mean = static_cast<Extended>(n) * p;
  const Extended sd = std::sqrt(static_cast<Extended>(n) * p * q);
  std::array<TSigmaRule, 6> rules;
  for (int i = 0; i < 6; ++i) {
    // The bounds first; the sums after, over one walk.
    const TFactor& f = kFactors[i];
    const Extended c = static_cast<Extended>(f.Num) / static_cast<Extended>(f.Den);
    // The estimates are within one of the bounds; the whole-number test
    // moves them onto them. L >= mu - c sigma when L >= mu (L b >= n a) or
    // (mu - L)^2 <= c^2 sigma^2; L <= mu + c sigma alike.
    const auto reachesLow = [&](std::int64_t L) {
      return TWide{L} * pDen >= TWide{n} * pNum || WithinFactor(n, pNum, pDen, L, f.Num, f.Den);
    };
    const auto reachesHigh = [&](std::int64_t L) {
      return TWide{L} * pDen <= TWide{n} * pNum || WithinFactor(n, pNum, pDen, L, f.Num, f.Den);
    };
    std::int64_t lo = static_cast<std::int64_t>(std::ceil(mean - c * sd));
    lo = std::clamp<std::int64_t>(lo, 0, n);
    while (lo > 0 && reachesLow(lo - 1)) --lo;
    while (lo < n && !reachesLow(lo)) ++lo;
    std::int64_t hi = static_cast<std::int64_t>(std::floor(mean + c * sd));
    hi = std::clamp<std::int64_t>(hi, 0, n);
    while (hi < n && reachesHigh(hi + 1)) ++hi;
    while (hi > 0 && !reachesHigh(hi)) --hi;
    TSigmaRule& rule = rules[static_cast<std::size_t>(i)];
    rule.Factor = f.Text;
    rule.Low = lo;
    rule.High = hi;
    rule.Normal = 1 - 2 * NormalUpper(c);
  }
  return rules;
}

// The terms of first..last relative to the one at j (the largest there),
// by the ratios of neighbours, anchored anew every kAnchorEvery steps.
void RelativeTerms(const TLargeLaw& law, std::int64_t first, std::int64_t last, std::int64_t j,
                   Extended lnJ, std::vector<Extended>& terms) {
  terms.assign(static_cast<std::size_t>(last - first + 1), 0);
  constexpr std::int64_t kAnchorEvery = 1000;
  const auto at = [&](std::int64_t i) -> Extended& {
    return terms[static_cast<std::size_t>(i - first)];
  };
  at(j) = 1;
  for (std::int64_t i = j - 1; i >= first; --i) {
    at(i) = (j - i) % kAnchorEvery == 0
                ? std::exp(law.LnTerm(static_cast<std::int32_t>(i)) - lnJ)
                : at(i + 1) * law.DownRatio(static_cast<std::int32_t>(i + 1));
  }
  for (std::int64_t i = j + 1; i <= last; ++i) {
    at(i) = (i - j) % kAnchorEvery == 0 ? std::exp(law.LnTerm(static_cast<std::int32_t>(i)) - lnJ)
                                        : at(i - 1) * law.UpRatio(static_cast<std::int32_t>(i - 1));
  }
}

// The intervals are nested about j: each side is added once, from j
// outwards (compensated, the terms falling), and each rule takes the sums
// at its bounds (below[r] the terms Low..j-1, above[r] those j+1..High).
void SumsOutwards(const std::array<TSigmaRule, 6>& rules, const std::vector<Extended>& terms,
                  std::int64_t first, std::int64_t last, std::int64_t j,
                  std::array<Extended, 6>& below, std::array<Extended, 6>& above) {
  Extended sum = 0;
  Extended error = 0;
  const auto add = [&](Extended x) {
    const Extended next = sum + x;
    error += sum >= x ? (sum - next) + x : (x - next) + sum;
    sum = next;
    return sum + error;
  };
  const auto at = [&](std::int64_t i) { return terms[static_cast<std::size_t>(i - first)]; };
  for (std::int64_t i = j - 1; i >= first; --i) {
    const Extended s = add(at(i));
    for (std::size_t r = 0; r < rules.size(); ++r) {
      if (rules[r].Low == i) below[r] = s;
    }
  }
  sum = error = 0;
  for (std::int64_t i = j + 1; i <= last; ++i) {
    const Extended s = add(at(i));
    for (std::size_t r = 0; r < rules.size(); ++r) {
      if (rules[r].High == i) above[r] = s;
    }
  }
}

}  // namespace

std::array<TSigmaRule, 6> SigmaRules(std::int32_t n, std::int64_t pNum, std::int64_t pDen) {
  std::array<TSigmaRule, 6> rules = SigmaBounds(n, pNum, pDen);
  const TLargeLaw law =
      TLargeLaw::Binomial(n, static_cast<Extended>(pNum) / static_cast<Extended>(pDen));
  std::int64_t first = n;
  std::int64_t last = 0;
  for (const TSigmaRule& rule : rules) {
    first = std::min(first, rule.Low);
    last = std::max(last, rule.High);
  }
  const std::int64_t j = std::clamp<std::int64_t>(law.Mode(), first, last);
  const Extended lnJ = law.LnTerm(static_cast<std::int32_t>(j));
  thread_local std::vector<Extended> terms;
  RelativeTerms(law, first, last, j, lnJ, terms);
  std::array<Extended, 6> below{};
  std::array<Extended, 6> above{};
  SumsOutwards(rules, terms, first, last, j, below, above);
  const auto at = [&](std::int64_t i) { return terms[static_cast<std::size_t>(i - first)]; };
  for (std::size_t r = 0; r < rules.size(); ++r) {
    TSigmaRule& rule = rules[r];
    if (rule.Low > rule.High) continue;  // an empty interval: probability 0
    // Every interval holds j, the mode cut to the widest one, unless it
    // lies wholly on one side of it (a tiny sigma): then it is added alone.
    if (rule.Low <= j && j <= rule.High) {
      TCompensatedSum total(1);
      total.Add(below[r]);
      total.Add(above[r]);
      rule.Exact = {total.Value(), lnJ};
    } else {
      TCompensatedSum alone;
      for (std::int64_t i = rule.Low; i <= rule.High; ++i) alone.Add(at(i));
      rule.Exact = {alone.Value(), lnJ};
    }
  }
  return rules;
}

std::array<TSigmaRule, 6> SigmaRules(std::int32_t n, std::int64_t pNum, std::int64_t pDen,
                                     const TCumulativeSums& sums, std::int64_t mode) {
  std::array<TSigmaRule, 6> rules = SigmaBounds(n, pNum, pDen);
  for (const TSigmaRule& rule : rules) {
    if (rule.Low > rule.High) continue;
    if (rule.Low > mode || rule.High < mode || rule.Low < sums.First() || rule.High > sums.Last()) {
      return SigmaRules(n, pNum, pDen);
    }
  }
  for (TSigmaRule& rule : rules) {
    if (rule.Low > rule.High) continue;  // an empty interval: probability 0
    // The interval holds the mode: P(X <= hi) is at least its probability,
    // some 0.68 and more, so taking away P(X < lo) keeps the digits.
    const Extended below = rule.Low > sums.First() ? sums.AtMost(rule.Low - 1) : 0;
    rule.Exact = {sums.AtMost(rule.High) - below, 0};
  }
  return rules;
}

}  // namespace engine::laws
