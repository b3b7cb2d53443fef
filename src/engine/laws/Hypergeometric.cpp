// The hypergeometric law's terms, ratios and moments.
#include "engine/laws/Hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/laws/SaddlePoint.h"

namespace engine::laws {

THypergeometric::THypergeometric(std::int64_t N, std::int64_t K, std::int64_t n)
    : N_(N), K_(K), n_(n) {
  if (N > 0) {
    // Any p works in the quotient, whose powers of p and q cancel.
    p_ = static_cast<Extended>(n) / static_cast<Extended>(N);
    q_ = static_cast<Extended>(N - n) / static_cast<Extended>(N);
  }
  lnAll_ = LnBinomialTerm(n_, N_, p_, q_);
  low_ = std::max<std::int64_t>(0, n - (N - K));
  high_ = std::min(n, K);
  // floor((n + 1)(K + 1) / (N + 2)) is a mode; the product stays below 2^60.
  // Where it is whole, it shares the top with the value below it.
  const std::int64_t product = (n + 1) * (K + 1);
  std::int64_t mode = product / (N + 2);
  if (mode > 0 && product % (N + 2) == 0) --mode;
  mode_ = std::clamp(mode, low_, high_);
}

Extended THypergeometric::LnTerm(std::int64_t i) const {
  if (i < low_ || i > high_) return -std::numeric_limits<Extended>::infinity();
  if (low_ == high_) return 0;
  return LnBinomialTerm(i, K_, p_, q_) + LnBinomialTerm(n_ - i, N_ - K_, p_, q_) - lnAll_;
}

Extended THypergeometric::Mean() const {
  if (N_ == 0) return 0;
  return static_cast<Extended>(n_) * static_cast<Extended>(K_) / static_cast<Extended>(N_);
}

Extended THypergeometric::Sd() const {
  if (N_ <= 1) return 0;
  const Extended share = static_cast<Extended>(K_) / static_cast<Extended>(N_);
  return std::sqrt(static_cast<Extended>(n_) * share * (1 - share) *
                   static_cast<Extended>(N_ - n_) / static_cast<Extended>(N_ - 1));
}

}  // namespace engine::laws
