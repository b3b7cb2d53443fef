// The exact binomial test: its tails and its two two-sided rules.
#include "engine/stats/BinomialTest.h"

#include <cmath>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

TBinomialTest BinomialTest(std::int32_t n, std::int32_t x, Extended p0, TAlternative alternative,
                           TTwoSidedRule rule, Extended alpha) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p0);
  TBinomialTest t;
  t.Less = law.Sum(0, x);
  t.Greater = law.Sum(x, n);
  switch (alternative) {
    case TAlternative::Less:
      t.PValue = t.Less;
      break;
    case TAlternative::Greater:
      t.PValue = t.Greater;
      break;
    case TAlternative::TwoSided:
      if (rule == TTwoSidedRule::MinLike) {
        t.PValue = MinLikeSum(law, x);
      } else {
        const TLogValue smaller = LnOf(t.Less) <= LnOf(t.Greater) ? t.Less : t.Greater;
        t.PValue = CutAtOne({2 * smaller.Scaled, smaller.Ln});
      }
      break;
  }
  t.Reject = AtMost(t.PValue, alpha);
  return t;
}

}  // namespace engine::stats
