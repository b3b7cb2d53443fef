// The shared helpers of the statistics questions.
#include "engine/stats/TailMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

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

namespace {

// From `from` (where keep holds) by steps of 1, 2, 4, ... in direction
// dir, up to `limit`: the last value reached where keep holds, and the
// first one where it does not (or the limit).
template <class Keep>
std::pair<std::int64_t, std::int64_t> Gallop(std::int64_t from, int dir, std::int64_t limit,
                                             const Keep& keep) {
  std::int64_t last = from;
  for (std::int64_t step = 1;; step *= 2) {
    const std::int64_t next = last + dir * step;
    if ((next - limit) * dir >= 0) return {last, limit};
    if (!keep(next)) return {last, next};
    last = next;
  }
}

// The last i of [low - 1, mode) whose term is at most t (low - 1 when none),
// the terms rising over low..mode and the mode's above t; `side` = +1. On
// the right of the mode (side = -1) the mirror: the first such i of
// (mode, high + 1]. Galloping out from the guess g and bisecting back, so
// that a good guess costs a few direct terms, a poor one O(log n).
std::int32_t RunEnd(const TLargeLaw& law, std::int32_t g, Extended t, int side) {
  const std::int64_t mode = law.Mode();
  // The first value outside the support beyond which every term counts.
  const std::int64_t none = side > 0 ? std::int64_t{law.Low()} - 1 : std::int64_t{law.High()} + 1;
  const auto counted = [&](std::int64_t i) {
    return i == none || law.LnTerm(static_cast<std::int32_t>(i)) <= t;
  };
  std::int64_t guess = std::clamp<std::int64_t>(g, std::min(mode, none), std::max(mode, none));
  if (guess == mode) guess -= side;
  // in holds a counted value, out one that is not (the mode at worst).
  std::int64_t in = 0, out = 0;
  if (counted(guess)) {
    std::tie(in, out) = Gallop(guess, side, mode, counted);
  } else {
    std::tie(out, in) = Gallop(guess, -side, none, [&](std::int64_t i) { return !counted(i); });
  }
  while ((out - in) * side > 1) {
    const std::int64_t mid = in + (out - in) / 2;
    if (counted(mid)) {
      in = mid;
    } else {
      out = mid;
    }
  }
  return static_cast<std::int32_t>(in);
}

}  // namespace

TMinLikeRun MinLikeRun(const TLargeLaw& law, std::int32_t x) {
  const std::int32_t mode = law.Mode();
  const Extended lnX = law.LnTerm(x);
  const Extended threshold = lnX + std::log1p(kMinLikeTolerance);
  TMinLikeRun run;
  if (law.LnTerm(mode) <= threshold) {
    run.All = true;
    return run;
  }
  // x lies on one side of the run; its other end is guessed as the value
  // with the same term on the mode's other side: from the mirror about the
  // mean, one Newton step on ln P (whose slope there is ln of the ratio of
  // neighbouring terms).
  const laws::ILaw& l = law.Law();
  const auto other = [&]() -> std::int32_t {
    const Extended mirror = 2 * l.Mean() - static_cast<Extended>(x);
    auto g = static_cast<std::int64_t>(std::llround(mirror));
    g = std::clamp<std::int64_t>(g, law.Low(), law.High());
    const Extended gap = law.LnTerm(static_cast<std::int32_t>(g)) - lnX;
    const Extended slope = g < law.High() ? std::log(law.UpRatio(static_cast<std::int32_t>(g))) : 0;
    if (std::isfinite(gap) && slope != 0 && std::fabs(gap / slope) < 1e9L)
      g = std::clamp<std::int64_t>(g - std::llround(gap / slope), law.Low(), law.High());
    return static_cast<std::int32_t>(g);
  };
  const bool left = x <= mode;
  run.LeftEnd = RunEnd(law, left ? x : other(), threshold, 1);
  run.RightStart = RunEnd(law, left ? other() : x, threshold, -1);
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
