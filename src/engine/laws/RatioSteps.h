// The ratios of a walk from one value outwards, one value after another,
// for the loops of the sums (Law.cpp) and of the second path
// (LargeDistribution.cpp): the law's own calls for any law, and for the
// binomial and the urn the same ratios for less work a value.
#pragma once

#include <cstdint>

#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "platform/Extended.h"

namespace engine::laws {

// The ratios a walk from value i takes one after another: DownRatio(i),
// DownRatio(i - 1), ... (kDown) or UpRatio(i), UpRatio(i + 1), ... For the
// urn the counts are carried as Extended, which hold them exactly (below
// 2^64, and so their products of two), so that the ratios are the very
// values of the law's calls without four conversions of an integer per
// value; the binomial's come two for one division.
template <bool kDown, class TLaw>
class TRatioSteps {
 public:
  TRatioSteps(const TLaw& law, std::int64_t i) : law_(law), i_(i) {}
  Extended Next() {
    if constexpr (kDown) return law_.DownRatio(i_--);
    return law_.UpRatio(i_++);
  }

 private:
  const TLaw& law_;
  std::int64_t i_;
};

template <bool kDown>
class TRatioSteps<kDown, TBinomial> {
 public:
  // DownRatio(i) = i / (n - i + 1) q / p, UpRatio(i) = (n - i) / (i + 1) p / q:
  // a top count t falling by one a value and a bottom count b rising by one.
  TRatioSteps(const TBinomial& law, std::int64_t i)
      : top_(kDown ? i : law.Trials() - i),
        bottom_(kDown ? law.Trials() - i + 1 : i + 1),
        factor_(kDown ? law.QOverP() : law.POverQ()) {}
  // Two ratios for one division (the x87 unit's slowest step):
  // t (b + 1) f / (b (b + 1)) and then (t - 1) b f / (b (b + 1)). The
  // products of two counts are exact in an int64 and in an Extended (below
  // 2^63 for n up to 10^9), so each ratio carries two roundings, as t / b f.
  Extended Next() {
    if (held_) {
      held_ = false;
      return next_;
    }
    const Extended share = factor_ / static_cast<Extended>(bottom_ * (bottom_ + 1));
    const Extended r = static_cast<Extended>(top_ * (bottom_ + 1)) * share;
    next_ = static_cast<Extended>((top_ - 1) * bottom_) * share;
    held_ = true;
    top_ -= 2;
    bottom_ += 2;
    return r;
  }

 private:
  std::int64_t top_, bottom_;
  Extended factor_;
  Extended next_ = 0;
  bool held_ = false;
};

template <bool kDown>
class TRatioSteps<kDown, THypergeometric> {
 public:
  // DownRatio(i) = i (N - K - n + i) / ((K - i + 1)(n - i + 1)),
  // UpRatio(i) = (K - i)(n - i) / ((i + 1)(N - K - n + i + 1)).
  TRatioSteps(const THypergeometric& law, std::int64_t i) {
    const std::int64_t rest = law.Items() - law.Successes() - law.Draws();
    const std::int64_t K = law.Successes();
    const std::int64_t n = law.Draws();
    if constexpr (kDown) {
      a_ = static_cast<Extended>(i);
      b_ = static_cast<Extended>(rest + i);
      c_ = static_cast<Extended>(K - i + 1);
      d_ = static_cast<Extended>(n - i + 1);
    } else {
      a_ = static_cast<Extended>(K - i);
      b_ = static_cast<Extended>(n - i);
      c_ = static_cast<Extended>(i + 1);
      d_ = static_cast<Extended>(rest + i + 1);
    }
  }
  Extended Next() {
    const Extended r = (a_ * b_) / (c_ * d_);
    // Down: i and N - K - n + i fall, K - i + 1 and n - i + 1 rise; up the
    // other way round.
    a_ -= 1;
    b_ -= 1;
    c_ += 1;
    d_ += 1;
    return r;
  }

 private:
  Extended a_ = 0, b_ = 0, c_ = 0, d_ = 0;
};

}  // namespace engine::laws
