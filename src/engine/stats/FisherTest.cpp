// Fisher's exact test on the hypergeometric law of the top-left cell.
#include "engine/stats/FisherTest.h"

#include <algorithm>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

TFisherTest FisherTest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  // P(A = k) is symmetric in the first row's and the first column's totals:
  // the smaller one is drawn, which keeps the walks short.
  const std::int32_t row = a + b, column = a + c;
  const TLargeLaw law =
      TLargeLaw::Hypergeometric(a + b + c + d, std::max(row, column), std::min(row, column));
  TFisherTest t;
  t.Less = CutAtOne(law.Sum(law.Low(), a));
  t.Greater = CutAtOne(law.Sum(a, law.High()));
  t.TwoSided = MinLikeSum(law, a);
  return t;
}

}  // namespace engine::stats
