// The binomial law's terms, ratios and moments.
#include "engine/laws/Binomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/laws/SaddlePoint.h"

namespace engine::laws {

TBinomial::TBinomial(std::int64_t n, Extended p)
    : n_(n), p_(p), q_(1 - p), pOverQ_(p / (1 - p)), qOverP_((1 - p) / p) {
  if (p == 0) {
    low_ = high_ = mode_ = 0;
  } else if (p == 1) {
    low_ = high_ = mode_ = n;
  } else {
    high_ = n;
    // floor((n + 1) p) is a mode. The product is below 2^30 and carries one
    // rounding of 2^-64: an off-by-one floor would only start a walk one
    // term off the top, never change a sum.
    const Extended top = static_cast<Extended>(n + 1) * p;
    mode_ = std::clamp(static_cast<std::int64_t>(top), std::int64_t{0}, n);
    // Where two values share the top the smaller one is the mode.
    if (mode_ > 0 && static_cast<Extended>(mode_) == top) --mode_;
  }
}

Extended TBinomial::LnTerm(std::int64_t i) const {
  if (i < low_ || i > high_) return -std::numeric_limits<Extended>::infinity();
  if (low_ == high_) return 0;
  return LnBinomialTerm(i, n_, p_, q_);
}

Extended TBinomial::Mean() const {
  return static_cast<Extended>(n_) * p_;
}

Extended TBinomial::Sd() const {
  return std::sqrt(static_cast<Extended>(n_) * p_ * q_);
}

}  // namespace engine::laws
