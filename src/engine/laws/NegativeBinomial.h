// The waiting time for the r-th success in trials with success probability
// p, counted in trials: T = the number of the trial on which the r-th
// success comes, T >= r, P(T = m) = C(m - 1, r - 1) p^r (1 - p)^(m - r),
// mean r / p, sd sqrt(r (1 - p)) / p. r = 1 is the geometric law (the trial
// of the first success). The other convention counts the failures before
// the r-th success, F = T - r, mean r (1 - p) / p; the page names the one in
// use.
//
// Method: P(T = m) = (r / m) P(B(m, p) = r), the binomial term from the
// saddle-point form (engine/laws/SaddlePoint.h); the tails through the
// binomial tails of the engine's second path, P(T <= m) = P(B(m, p) >= r)
// and P(T > m) = P(B(m, p) < r), each summed from its far end
// (TLargeLaw::Sum), so that a tail costs in the order of the binomial's
// standard deviation sqrt(m p q), not of m.
// Range: 1 <= r <= 1e9, 0 < p <= 1, m up to 1e9 (kMaxWaitingTrials).
// Error, measured against exact rational sums (GMP) for r up to 50 and m up
// to 3,000 (tests/engine/test_laws_waiting.cpp, which asserts it): terms
// and tails within 2e-16 relative, the rounding of p included; up to 1e9
// the binomial tails agree with the law's own terms summed to 1e-12.
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

constexpr std::int64_t kMaxWaitingTrials = 1000000000;

class TNegativeBinomial : public ILaw {
 public:
  // 1 <= r <= kMaxWaitingTrials, 0 < p <= 1, q = 1 - p given apart so
  // that it keeps its digits (the callers check).
  TNegativeBinomial(std::int64_t r, Extended p, Extended q);

  std::int64_t Low() const override { return r_; }
  std::int64_t High() const override { return q_ == 0 ? r_ : kUnbounded; }
  std::int64_t Mode() const override { return mode_; }
  Extended LnTerm(std::int64_t m) const override;
  Extended UpRatio(std::int64_t m) const override;
  Extended DownRatio(std::int64_t m) const override;
  Extended Mean() const override;
  Extended Sd() const override;

  // P(T <= m) and P(T > m) through the binomial tails of B(m, p), for
  // 0 <= m <= kMaxWaitingTrials.
  TLogValue AtMost(std::int64_t m) const;
  TLogValue MoreThan(std::int64_t m) const;

  std::int64_t Successes() const { return r_; }

 private:
  std::int64_t r_;
  Extended p_, q_;
  std::int64_t mode_ = 0;
};

}  // namespace engine::laws
