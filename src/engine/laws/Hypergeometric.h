// The hypergeometric law: successes among n items drawn without putting
// back from an urn of N items of which K are successes,
// P(i) = C(K, i) C(N - K, n - i) / C(N, n) for max(0, n - N + K) <= i <= min(n, K).
//
// One term directly as a quotient of three binomial-form terms in the
// saddle-point form (SaddlePoint.h), whose powers of p and q cancel, with
// p = n / N so that every deviance stays small; the neighbours by the ratio
// P(i + 1) / P(i) = (K - i)(n - i) / ((i + 1)(N - K - n + i + 1)), whose
// products stay below 10^18 < 2^64 and are exact in an Extended.
// Domain: 0 <= K <= N <= 10^9, 0 <= n <= N.
//
// Error bound: the three logarithms add their errors (SaddlePoint.h). With
// p = n / N the first two parts lie |i - n K / N| from their own means and
// the third at its mean, so the sum is within 3 (2 |i - n K / N| + D + 32)
// 2^-64 (D = how far the term lies below the mode's; the parts' own
// deviances are bounded by the same sum within the bulk). The ratio walk
// adds 2 m 2^-64 at its m-th term from the mode.
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

class THypergeometric final : public ILaw {
 public:
  // 0 <= K <= N, 0 <= n <= N.
  THypergeometric(std::int64_t N, std::int64_t K, std::int64_t n);

  std::int64_t Low() const override { return low_; }
  std::int64_t High() const override { return high_; }
  std::int64_t Mode() const override { return mode_; }
  Extended LnTerm(std::int64_t i) const override;
  // Inline: the walks take one ratio per value.
  Extended UpRatio(std::int64_t i) const override {
    const Extended up = static_cast<Extended>(K_ - i) * static_cast<Extended>(n_ - i);
    const Extended down =
        static_cast<Extended>(i + 1) * static_cast<Extended>(N_ - K_ - n_ + i + 1);
    return up / down;
  }
  Extended DownRatio(std::int64_t i) const override {
    const Extended up = static_cast<Extended>(i) * static_cast<Extended>(N_ - K_ - n_ + i);
    const Extended down = static_cast<Extended>(K_ - i + 1) * static_cast<Extended>(n_ - i + 1);
    return up / down;
  }
  Extended Mean() const override;
  Extended Sd() const override;

  std::int64_t Items() const { return N_; }
  std::int64_t Successes() const { return K_; }
  std::int64_t Draws() const { return n_; }

 private:
  std::int64_t N_ = 0, K_ = 0, n_ = 0;
  Extended p_ = 0, q_ = 0;
  Extended lnAll_ = 0;  // ln of the binomial-form term of C(N, n)
  std::int64_t low_ = 0, high_ = 0, mode_ = 0;
};

}  // namespace engine::laws
