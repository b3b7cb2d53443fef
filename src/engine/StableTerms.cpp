// Saddle-point terms and tail walks for the binomial and hypergeometric
// distributions at any size.
#include "engine/StableTerms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr Extended kLog2Pi = 1.837877066409345483560659472811235279723L;
constexpr Extended kMinusInfinity = -std::numeric_limits<Extended>::infinity();

// log(m!) - log(sqrt(2 pi m) (m / e)^m). Up to 35 from the log-gamma
// function, whose values there are small enough (below 93) to leave the
// difference its digits; beyond from the asymptotic series, whose first
// omitted term, 691 / (360360 m^11), is below 2e-20 there.
Extended StirlingRemainder(Extended m) {
  if (m <= 35) return std::lgamma(m + 1) - (m + 0.5L) * std::log(m) + m - kLog2Pi / 2;
  constexpr Extended s0 = 1.0L / 12;
  constexpr Extended s1 = 1.0L / 360;
  constexpr Extended s2 = 1.0L / 1260;
  constexpr Extended s3 = 1.0L / 1680;
  constexpr Extended s4 = 1.0L / 1188;
  const Extended m2 = m * m;
  return (s0 - (s1 - (s2 - (s3 - s4 / m2) / m2) / m2) / m2) / m;
}

// x log(x / m) + m - x for x, m > 0. Near x = m the two parts cancel, so
// there it is summed as the series 2 x sum v^(2j+1) / (2j+1) with
// v = (x - m) / (x + m), every term positive.
Extended Deviance(Extended x, Extended m) {
  if (std::fabs(x - m) < 0.1L * (x + m)) {
    Extended v = (x - m) / (x + m);
    Extended sum = (x - m) * v;
    Extended power = 2 * x * v;
    v *= v;
    for (int j = 1; j < 1000; ++j) {
      power *= v;
      const Extended next = sum + power / (2 * j + 1);
      if (next == sum) break;
      sum = next;
    }
    return sum;
  }
  return x * std::log(x / m) + m - x;
}

// A sum with Neumaier's compensation: the low digits each addition drops
// are kept apart and added back at the end.
class TCompensatedSum {
 public:
  void Add(Extended x) {
    const Extended t = sum_ + x;
    compensation_ += std::fabs(sum_) >= std::fabs(x) ? (sum_ - t) + x : (x - t) + sum_;
    sum_ = t;
  }
  Extended Value() const { return sum_ + compensation_; }

 private:
  Extended sum_ = 0;
  Extended compensation_ = 0;
};

// Terms below this share of the running sum no longer change an Extended.
constexpr Extended kNegligible = 1e-21L;

// Sums the terms of a tail that starts at `first` with value `term` and goes
// away from the mode in steps of `step` (+1 or -1) up to `last` included;
// `ratio(i)` is P(i + step) / P(i). Away from the mode the terms fall, so
// the walk stops as soon as they no longer count.
template <class Ratio>
Extended TailSum(std::int64_t first, std::int64_t last, int step, Extended term, Ratio ratio) {
  TCompensatedSum sum;
  for (std::int64_t i = first;; i += step) {
    sum.Add(term);
    if (i == last || term <= sum.Value() * kNegligible) break;
    term *= ratio(i);
  }
  return sum.Value();
}

// The classes over the support lo..hi with mode m, the term function
// `termAt` and the neighbour ratios `up(i)` = P(i + 1) / P(i) and `down(i)` =
// P(i - 1) / P(i).
template <class Term, class Up, class Down>
TClassValues ClassesOverSupport(std::int64_t lo, std::int64_t hi, std::int64_t mode, std::int64_t k,
                                Term termAt, Up up, Down down) {
  TClassValues c;
  if (k < lo) {
    c.MoreThan = 1;
    return c;
  }
  if (k > hi) {
    c.LessThan = 1;
    return c;
  }
  c.Exactly = termAt(k);
  const bool lowerIsTail = k - 1 <= mode;
  const bool upperIsTail = k + 1 >= mode;
  if (k > lo && lowerIsTail) c.LessThan = TailSum(k - 1, lo, -1, termAt(k - 1), down);
  if (k < hi && upperIsTail) c.MoreThan = TailSum(k + 1, hi, +1, termAt(k + 1), up);
  if (k > lo && !lowerIsTail) c.LessThan = std::max<Extended>(0, 1 - c.Exactly - c.MoreThan);
  if (k < hi && !upperIsTail) c.MoreThan = std::max<Extended>(0, 1 - c.Exactly - c.LessThan);
  return c;
}

Extended Clamp01(Extended p) {
  return std::clamp<Extended>(p, 0, 1);
}

}  // namespace

Extended LogBinomialTerm(std::int64_t x, std::int64_t n, Extended p, Extended q) {
  if (x < 0 || x > n) return kMinusInfinity;
  if (p == 0) return x == 0 ? 0 : kMinusInfinity;
  if (q == 0) return x == n ? 0 : kMinusInfinity;
  const Extended nn = static_cast<Extended>(n);
  if (x == 0) return nn * (p < 0.1L ? std::log1p(-p) : std::log(q));
  if (x == n) return nn * (q < 0.1L ? std::log1p(-q) : std::log(p));
  const Extended xx = static_cast<Extended>(x);
  const Extended rest = nn - xx;
  const Extended exponent = StirlingRemainder(nn) - StirlingRemainder(xx) -
                            StirlingRemainder(rest) - Deviance(xx, nn * p) - Deviance(rest, nn * q);
  return exponent - 0.5L * (kLog2Pi + std::log(xx) + std::log1p(-xx / nn));
}

Extended StableBinomialTerm(std::int64_t n, std::int64_t x, Extended p) {
  p = Clamp01(p);
  return std::exp(LogBinomialTerm(x, n, p, 1 - p));
}

Extended StableHypergeometricTerm(std::int64_t N, std::int64_t K, std::int64_t n, std::int64_t x) {
  if (x < std::max<std::int64_t>(0, n - (N - K)) || x > std::min(n, K)) return 0;
  if (N == 0) return 1;
  // With p = n / N the three binomial terms sit near their modes, so each
  // keeps its digits and their quotient is the hypergeometric term.
  const Extended p = static_cast<Extended>(n) / static_cast<Extended>(N);
  const Extended q = static_cast<Extended>(N - n) / static_cast<Extended>(N);
  return std::exp(LogBinomialTerm(x, K, p, q) + LogBinomialTerm(n - x, N - K, p, q) -
                  LogBinomialTerm(n, N, p, q));
}

TClassValues StableBinomialClasses(std::int64_t n, std::int64_t k, Extended p) {
  p = Clamp01(p);
  const Extended q = 1 - p;
  if (p == 0 || q == 0) {
    // One outcome is certain: 0 successes, or n.
    const std::int64_t x = p == 0 ? 0 : n;
    TClassValues c;
    if (x < k) {
      c.LessThan = 1;
    } else if (x > k) {
      c.MoreThan = 1;
    } else {
      c.Exactly = 1;
    }
    return c;
  }
  const std::int64_t mode =
      std::min<std::int64_t>(n, static_cast<std::int64_t>(std::floor((n + 1) * p)));
  const Extended odds = p / q;
  return ClassesOverSupport(
      0, n, mode, k, [&](std::int64_t x) { return std::exp(LogBinomialTerm(x, n, p, q)); },
      [&](std::int64_t i) {
        return static_cast<Extended>(n - i) / static_cast<Extended>(i + 1) * odds;
      },
      [&](std::int64_t i) {
        return static_cast<Extended>(i) / static_cast<Extended>(n - i + 1) / odds;
      });
}

TClassValues StableHypergeometricClasses(std::int64_t N, std::int64_t K, std::int64_t n,
                                         std::int64_t k) {
  const std::int64_t lo = std::max<std::int64_t>(0, n - (N - K));
  const std::int64_t hi = std::min(n, K);
  const Extended top =
      static_cast<Extended>(n + 1) * static_cast<Extended>(K + 1) / static_cast<Extended>(N + 2);
  const std::int64_t mode = std::clamp(static_cast<std::int64_t>(std::floor(top)), lo, hi);
  const std::int64_t failures = N - K;
  return ClassesOverSupport(
      lo, hi, mode, k, [&](std::int64_t x) { return StableHypergeometricTerm(N, K, n, x); },
      [&](std::int64_t i) {
        return static_cast<Extended>(K - i) * static_cast<Extended>(n - i) /
               (static_cast<Extended>(i + 1) * static_cast<Extended>(failures - n + i + 1));
      },
      [&](std::int64_t i) {
        return static_cast<Extended>(i) * static_cast<Extended>(failures - n + i) /
               (static_cast<Extended>(K - i + 1) * static_cast<Extended>(n - i + 1));
      });
}

}  // namespace engine
