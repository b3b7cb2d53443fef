// The pieces of a distribution that both paths share: the class of a row
// and the moments. The distribution itself is built by Solve (Solve.cpp).
#include "engine/solve/Distribution.h"

#include <cmath>

namespace engine {

TTermClass ClassOf(std::int32_t i, std::int32_t k) {
  if (i < k) return TTermClass::LessThan;
  if (i > k) return TTermClass::MoreThan;
  return TTermClass::Exactly;
}

bool IsChecked(TTermClass termClass, const TConditionSet& conditions) {
  switch (termClass) {
    case TTermClass::LessThan:
      return conditions.LessThan;
    case TTermClass::Exactly:
      return conditions.Exactly;
    case TTermClass::MoreThan:
      return conditions.MoreThan;
  }
  return false;
}

TMoments BinomialMoments(std::int32_t n, Extended p) {
  // Written so that a NaN p fails the test too.
  if (n < 0 || !(p >= 0 && p <= 1)) return {};
  return {true, n * p, std::sqrt(n * p * (1 - p))};
}

TMoments HypergeometricMoments(std::int32_t N, std::int32_t K, std::int32_t n) {
  if (K < 0 || n < 0 || K > N || n > N) return {};
  TMoments m;
  m.Defined = true;
  if (N == 0) return m;
  const Extended share = static_cast<Extended>(K) / N;
  m.Mean = n * share;
  if (N > 1) {
    m.StandardDeviation =
        std::sqrt(n * share * (1 - share) * static_cast<Extended>(N - n) / (N - 1));
  }
  return m;
}

}  // namespace engine
