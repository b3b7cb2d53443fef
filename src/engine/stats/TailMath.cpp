// The shared helpers of the statistics questions.
#include "engine/stats/TailMath.h"

#include <cmath>
#include <limits>

namespace engine::stats {

Extended LnOf(const TLogValue& v) {
  if (v.Scaled <= 0) return -std::numeric_limits<Extended>::infinity();
  return v.Ln + std::log(v.Scaled);
}

bool AtMost(const TLogValue& v, Extended level) {
  return LnOf(v) <= std::log(level) + kTieTolerance;
}

TLogValue CutAtOne(const TLogValue& v) {
  if (LnOf(v) > 0) return {1, 0};
  return v;
}

TMinLikeRun MinLikeRun(const TLargeLaw& law, std::int32_t x) {
  const std::int32_t low = law.Low();
  const std::int32_t high = law.High();
  const std::int32_t mode = law.Mode();
  const Extended threshold = law.LnTerm(x) + std::log1p(kMinLikeTolerance);
  TMinLikeRun run;
  if (law.LnTerm(mode) <= threshold) {
    run.All = true;
    return run;
  }
  // Left of the mode: the last i whose term is at most the threshold
  // (low - 1 when none); the terms do not fall from low to the mode.
  std::int32_t in = low - 1;
  std::int32_t out = mode;
  while (out - in > 1) {
    const std::int32_t mid = in + (out - in) / 2;
    if (law.LnTerm(mid) <= threshold) {
      in = mid;
    } else {
      out = mid;
    }
  }
  run.LeftEnd = in;
  // Right of the mode: the first such i (high + 1 when none).
  in = high + 1;
  out = mode;
  while (in - out > 1) {
    const std::int32_t mid = out + (in - out) / 2;
    if (law.LnTerm(mid) <= threshold) {
      in = mid;
    } else {
      out = mid;
    }
  }
  run.RightStart = in;
  return run;
}

TLogValue MinLikeSum(const TLargeLaw& law, std::int32_t x) {
  if (x < law.Low() || x > law.High()) return {};
  const TMinLikeRun run = MinLikeRun(law, x);
  if (run.All) return {1, 0};
  return CutAtOne(
      AddLogValues(law.Sum(law.Low(), run.LeftEnd), law.Sum(run.RightStart, law.High())));
}

}  // namespace engine::stats
