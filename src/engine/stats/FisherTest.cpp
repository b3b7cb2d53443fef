// Fisher's exact test on the hypergeometric law of the top-left cell.
#include "engine/stats/FisherTest.h"

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

TFisherTest FisherTest(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  const TLargeLaw law = TLargeLaw::Hypergeometric(a + b + c + d, a + c, a + b);
  TFisherTest t;
  t.Less = CutAtOne(law.Sum(law.Low(), a));
  t.Greater = CutAtOne(law.Sum(a, law.High()));
  t.TwoSided = MinLikeSum(law, a);
  return t;
}

}  // namespace engine::stats
