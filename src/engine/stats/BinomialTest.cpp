// The exact binomial test: its tails and its two two-sided rules.
#include "engine/stats/BinomialTest.h"

#include <cmath>

#include "engine/laws/LargeDistribution.h"
#include "engine/stats/BinomialTail.h"
#include "engine/stats/TailMath.h"

namespace engine::stats {

TBinomialTest BinomialTest(std::int32_t n, std::int32_t x, Extended p0, TAlternative alternative,
                           TTwoSidedRule rule, Extended alpha) {
  const TLargeLaw law = TLargeLaw::Binomial(n, p0);
  TBinomialTest t;
  // The two tails share P(X = x): Less + Greater = 1 + P(X = x). The tail on
  // the far side of the mode is summed; the other follows from it where it
  // is at least 1/4 (so the subtraction loses at most two bits), and is
  // summed on its own otherwise.
  const bool lessIsFar = x <= law.Mode();
  const TLogValue far = BinomialTail(law, n, p0, x, !lessIsFar);
  const Extended near = 1 + law.Term(x) - far.Value();
  const TLogValue other =
      near >= 0.25L ? TLogValue{near, 0} : BinomialTail(law, n, p0, x, lessIsFar);
  t.Less = lessIsFar ? far : other;
  t.Greater = lessIsFar ? other : far;
  switch (alternative) {
    case TAlternative::Less:
      t.PValue = t.Less;
      break;
    case TAlternative::Greater:
      t.PValue = t.Greater;
      break;
    case TAlternative::TwoSided:
      if (rule == TTwoSidedRule::MinLike) {
        const TMinLikeRun run = MinLikeRun(law, x);
        // x is usually one end of the run: its tail is then one of the two
        // already found.
        const auto tail = [&](std::int32_t from, bool upper) {
          if (from == x) return upper ? t.Greater : t.Less;
          return BinomialTail(law, n, p0, from, upper);
        };
        t.PValue =
            run.All ? TLogValue{1, 0}
                    : CutAtOne(AddLogValues(tail(run.LeftEnd, false), tail(run.RightStart, true)));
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
