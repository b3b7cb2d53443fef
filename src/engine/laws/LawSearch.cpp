// A law's tails, classes and quantile, written against the law interface.
#include "engine/laws/LawSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/laws/Normal.h"

namespace engine::laws {

namespace {

bool Reaches(const TTailedLaw& law, std::int64_t k, Extended t) {
  if (t <= 0.5L) return law.AtMost(k).Value() >= t;
  // t = 1 is reached only where nothing is left above k, not where what is
  // left lies below the Extended range.
  const TLogValue rest = law.MoreThan(k);
  if (t >= 1) return rest.Scaled == 0;
  return rest.Value() <= 1 - t;
}

// The smallest k in lo..hi with Reaches(k), Reaches(hi) known true and
// Reaches(lo - 1) false (the condition is monotone in k): by halving.
std::int64_t Halve(const TTailedLaw& law, std::int64_t lo, std::int64_t hi, Extended t) {
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (Reaches(law, mid, t)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return hi;
}

// From the tail the decision reads (P(X <= k) up to t = 1/2, P(X > k)
// above) at one k, the neighbours by adding and taking away single terms:
// the search near the normal law's estimate costs one sum and a few terms.
// Gives nullopt when the answer is more than kNearSteps away, or a step
// would lose the digits the decision needs (a term taken away that is more
// than half the tail it is taken from).
constexpr std::int64_t kNearSteps = 64;

// The walk up from k, where the decision fails: a term added (or, for the
// upper tail, taken away) per step until it holds.
std::optional<std::int64_t> NearSearchUp(const TTailedLaw& tailed, std::int64_t k, Extended tail,
                                         bool upper, Extended target) {
  const ILaw& law = tailed.Law;
  for (int step = 0; step < kNearSteps; ++step) {
    if (k >= law.High() || k >= tailed.Reach) return std::nullopt;
    const Extended term = law.Term(k + 1);
    if (upper && term > 0.5L * tail) return std::nullopt;
    tail = upper ? tail - term : tail + term;
    ++k;
    if (upper ? tail <= target : tail >= target) return k;
  }
  return std::nullopt;
}

// The walk down from k, where the decision holds: down while it still holds
// one value lower.
std::optional<std::int64_t> NearSearchDown(const ILaw& law, std::int64_t k, Extended tail,
                                           bool upper, Extended target) {
  for (int step = 0; step < kNearSteps; ++step) {
    if (k <= law.Low()) return k;
    const Extended term = law.Term(k);
    if (!upper && term > 0.5L * tail) return std::nullopt;
    const Extended before = upper ? tail + term : tail - term;
    if (!(upper ? before <= target : before >= target)) return k;
    tail = before;
    --k;
  }
  return std::nullopt;
}

std::optional<std::int64_t> NearSearch(const TTailedLaw& tailed, std::int64_t k0, Extended t) {
  const bool upper = t > 0.5L;  // decide on P(X > k) <= 1 - t
  const Extended target = upper ? 1 - t : t;
  // The tail the decision reads, at k.
  const Extended tail = upper ? tailed.MoreThan(k0).Value() : tailed.AtMost(k0).Value();
  const bool reaches = upper ? tail <= target : tail >= target;
  return reaches ? NearSearchDown(tailed.Law, k0, tail, upper, target)
                 : NearSearchUp(tailed, k0, tail, upper, target);
}

}  // namespace

TTailedLaw Tailed(const ILaw& law, std::int64_t reach) {
  TTailedLaw t{law, nullptr, nullptr, reach};
  t.AtMost = [&law](std::int64_t k) { return Sum(law, law.Low(), k); };
  t.MoreThan = [&law](std::int64_t k) {
    if (k == kUnbounded) return TLogValue{};
    return Sum(law, k + 1, law.High());
  };
  return t;
}

TClassLogs Classes(const TTailedLaw& tailed, std::int64_t k) {
  const ILaw& law = tailed.Law;
  if (tailed.Complement) return ClassLogs(law, k);
  TClassLogs c;
  if (k >= law.Low() && k <= law.High()) c.Exactly = {1, law.LnTerm(k)};
  if (k > law.Low()) c.LessThan = tailed.AtMost(k - 1);
  c.MoreThan = tailed.MoreThan(k);
  return c;
}

std::optional<std::int64_t> Quantile(const TTailedLaw& law, Extended t) {
  const ILaw& l = law.Law;
  const std::int64_t top = std::min(l.High(), law.Reach);
  std::int64_t lo = l.Low();
  // P(X <= Low()) is the single term there (and 1 less it the rest, by
  // expm1 so that a term near 1 keeps its digits).
  const Extended lnLow = l.LnTerm(lo);
  if (t <= 0.5L ? std::exp(lnLow) >= t : -std::expm1(lnLow) <= 1 - t) {
    if (t < 1 || l.High() == lo) return lo;
  }
  if (top <= lo) return std::nullopt;
  // The normal law's estimate first: for the laws near it the answer is a
  // few terms away.
  const Extended guess = l.Mean() + NormalQuantile(t) * l.Sd();
  if (t < 1 && guess > static_cast<Extended>(lo) && guess < static_cast<Extended>(top)) {
    const auto k0 = static_cast<std::int64_t>(guess);
    if (const std::optional<std::int64_t> k = NearSearch(law, k0, t)) {
      if (*k > top) return std::nullopt;
      return *k;
    }
  }
  // Bracket: below lo the condition fails, at hi it holds.
  std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(l.Sd()));
  std::int64_t hi = std::clamp<std::int64_t>(l.Mode(), lo + 1, top);
  while (!Reaches(law, hi, t)) {
    if (hi >= top) return std::nullopt;
    lo = hi;
    hi = hi > top - step ? top : hi + step;
    step = step > top / 2 ? top : 2 * step;
  }
  return Halve(law, lo + 1, hi, t);
}

}  // namespace engine::laws
