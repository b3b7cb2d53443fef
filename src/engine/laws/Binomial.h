// The binomial law: successes in n independent trials of success
// probability p, P(i) = C(n, i) p^i (1 - p)^(n - i) for 0 <= i <= n.
//
// One term directly from the saddle-point form (SaddlePoint.h), the
// neighbours by the ratio P(i + 1) / P(i) = (n - i) p / ((i + 1) q).
// Domain: 0 <= n <= 10^9 (an int64 holds more, but the error bound below is
// derived for that range), p in [0, 1].
//
// Error bound: ln P(i) from LnTerm is within (2 |i - n p| + D + 32) 2^-64
// of the exact value for this p (SaddlePoint.h; D = how far it lies below
// the mode's, below 11357 for terms inside the Extended range), which is
// the relative error of the term: at n = 10^6 at most 2.2e-15 within 40
// standard deviations, at n = 10^9 at most 1.2e-13 there and 1e-16 within a
// few standard deviations. A ratio carries three roundings, so the walk's
// m-th term from the mode adds 3 m 2^-64 (m below 40 standard deviations:
// 1.6e-15 at n = 10^6).
#pragma once

#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

class TBinomial final : public ILaw {
 public:
  // n >= 0 trials with success probability p in [0, 1].
  TBinomial(std::int64_t n, Extended p);

  std::int64_t Low() const override { return low_; }
  std::int64_t High() const override { return high_; }
  std::int64_t Mode() const override { return mode_; }
  Extended LnTerm(std::int64_t i) const override;
  // Inline: the walks take one ratio per value.
  Extended UpRatio(std::int64_t i) const override {
    return static_cast<Extended>(n_ - i) / static_cast<Extended>(i + 1) * pOverQ_;
  }
  Extended DownRatio(std::int64_t i) const override {
    return static_cast<Extended>(i) / static_cast<Extended>(n_ - i + 1) * qOverP_;
  }
  Extended Mean() const override;
  Extended Sd() const override;

  std::int64_t Trials() const { return n_; }
  Extended P() const { return p_; }
  // The factors of UpRatio and DownRatio, p / q and q / p.
  Extended POverQ() const { return pOverQ_; }
  Extended QOverP() const { return qOverP_; }

 private:
  std::int64_t n_ = 0;
  Extended p_ = 0, q_ = 1, pOverQ_ = 0, qOverP_ = 0;
  std::int64_t low_ = 0, high_ = 0, mode_ = 0;
};

}  // namespace engine::laws
