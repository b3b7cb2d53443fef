// The Poisson law of counts of rare events: P(X = k) = e^-lambda lambda^k / k!
// for k = 0, 1, 2, ...
//
// Method: the term straight from the saddle-point form (C. Loader, "Fast and
// accurate computation of binomial probabilities", 2000; engine/laws/
// SaddlePoint.h): ln P(k) = -S(k) - D(k, lambda) - ln sqrt(2 pi k) with S
// the Stirling error and D the deviance, and ln P(0) = -lambda; neighbours
// by the ratios lambda / (k + 1) and k / lambda; sums by laws::Sum from the
// far ends.
// Range: 1e-9 <= lambda <= 1e9, 0 <= k <= 1e12 (kMaxPoissonCount).
// Error, measured against e^-lambda lambda^k / k! in 256-bit MPFR over
// lambda from 1e-9 to 1e9 and k across both tails (tests/engine/
// test_laws_poisson.cpp, which asserts these bounds): ln P(k) within
// 4e-19 (1 + |ln P(k)|) absolute; tails within 4e-17 + 4e-19 |ln P|
// relative up to lambda = 10^4 and 4e-15 + 4e-19 |ln P| at lambda = 1e9,
// where the walk multiplies some 3e5 ratios.
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

constexpr Extended kMinPoissonRate = 1e-9L;
constexpr Extended kMaxPoissonRate = 1e9L;
constexpr std::int64_t kMaxPoissonCount = 1000000000000;

class TPoisson : public ILaw {
 public:
  // kMinPoissonRate <= lambda <= kMaxPoissonRate (the callers check).
  explicit TPoisson(Extended lambda);

  std::int64_t Low() const override { return 0; }
  std::int64_t High() const override { return kUnbounded; }
  std::int64_t Mode() const override { return mode_; }
  Extended LnTerm(std::int64_t k) const override;
  Extended UpRatio(std::int64_t k) const override;
  Extended DownRatio(std::int64_t k) const override;
  Extended Mean() const override { return lambda_; }
  Extended Sd() const override;

  Extended Rate() const { return lambda_; }

 private:
  Extended lambda_;
  std::int64_t mode_ = 0;
};

}  // namespace engine::laws
