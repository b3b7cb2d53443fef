// The Poisson law's support, mode, terms and ratios.
#include "engine/laws/Poisson.h"

#include <cmath>
#include <limits>

#include "engine/laws/SaddlePoint.h"

namespace engine::laws {

namespace {

constexpr Extended kLn2Pi = 1.837877066409345483560659472811235279L;

}  // namespace

TPoisson::TPoisson(Extended lambda) : lambda_(lambda) {
  // P(k + 1) / P(k) = lambda / (k + 1): the terms rise while k + 1 < lambda,
  // so floor(lambda) is the mode; a whole lambda shares it with lambda - 1,
  // the smaller of the two.
  const Extended floor = std::floor(lambda);
  mode_ = static_cast<std::int64_t>(floor);
  if (floor == lambda && mode_ > 0) --mode_;
}

Extended TPoisson::LnTerm(std::int64_t k) const {
  if (k < 0) return -std::numeric_limits<Extended>::infinity();
  if (k == 0) return -lambda_;
  const auto x = static_cast<Extended>(k);
  return -StirlingError(k) - Deviance(x, lambda_) - 0.5L * (kLn2Pi + std::log(x));
}

Extended TPoisson::UpRatio(std::int64_t k) const {
  return lambda_ / static_cast<Extended>(k + 1);
}

Extended TPoisson::DownRatio(std::int64_t k) const {
  return static_cast<Extended>(k) / lambda_;
}

Extended TPoisson::Sd() const {
  return std::sqrt(lambda_);
}

}  // namespace engine::laws
