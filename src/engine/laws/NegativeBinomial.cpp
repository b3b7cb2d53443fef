// The waiting time's support, mode, terms, ratios and tails.
#include "engine/laws/NegativeBinomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/laws/LargeDistribution.h"
#include "engine/laws/SaddlePoint.h"

namespace engine::laws {

TNegativeBinomial::TNegativeBinomial(std::int64_t r, Extended p, Extended q) : r_(r), p_(p), q_(q) {
  // P(m + 1) / P(m) = m q / (m - r + 1) >= 1 exactly when m p <= r - 1: the
  // terms rise up to m = (r - 1) / p. The estimate is set right by the
  // ratios themselves, so that the mode is the smaller of two equal terms.
  if (q == 0) {
    mode_ = r;
    return;
  }
  const Extended top = static_cast<Extended>(r - 1) / p;
  mode_ = std::max<std::int64_t>(r, static_cast<std::int64_t>(std::min<Extended>(top, 4e18L)));
  while (UpRatio(mode_) > 1) ++mode_;
  while (mode_ > r && DownRatio(mode_) >= 1) --mode_;
}

Extended TNegativeBinomial::LnTerm(std::int64_t m) const {
  if (m < r_ || m > High()) return -std::numeric_limits<Extended>::infinity();
  if (q_ == 0) return 0;
  return std::log(static_cast<Extended>(r_) / static_cast<Extended>(m)) +
         LnBinomialTerm(r_, m, p_, q_);
}

Extended TNegativeBinomial::UpRatio(std::int64_t m) const {
  return static_cast<Extended>(m) / static_cast<Extended>(m - r_ + 1) * q_;
}

Extended TNegativeBinomial::DownRatio(std::int64_t m) const {
  return static_cast<Extended>(m - r_) / static_cast<Extended>(m - 1) / q_;
}

Extended TNegativeBinomial::Mean() const {
  return static_cast<Extended>(r_) / p_;
}

Extended TNegativeBinomial::Sd() const {
  return std::sqrt(static_cast<Extended>(r_) * q_) / p_;
}

TLogValue TNegativeBinomial::AtMost(std::int64_t m) const {
  if (m < r_) return {};
  if (q_ == 0) return {1, 0};
  const TLargeLaw binomial = TLargeLaw::Binomial(static_cast<std::int32_t>(m), p_);
  return binomial.Sum(static_cast<std::int32_t>(r_), static_cast<std::int32_t>(m));
}

TLogValue TNegativeBinomial::MoreThan(std::int64_t m) const {
  if (m < r_) return {1, 0};
  if (q_ == 0) return {};
  const TLargeLaw binomial = TLargeLaw::Binomial(static_cast<std::int32_t>(m), p_);
  return binomial.Sum(0, static_cast<std::int32_t>(r_ - 1));
}

}  // namespace engine::laws
