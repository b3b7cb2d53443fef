// The closed forms of "no success" and "at least one success", and the
// search for the number of trials that reaches a chance of at least one.
#include "engine/laws/AtLeastOne.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::laws {

namespace {

__extension__ using TWide = unsigned __int128;

// ln(1 - x) for x = r, through log1p for small x and the rest for large.
Extended LnRest(const TRatio& r) {
  const Extended x = r.Value();
  if (x < 0.5L) return std::log1p(-x);
  return std::log(r.Rest());
}

// The n below 64 with (1 - p)^n = 1 - t exactly, or 0 for none. Both are
// in lowest terms, so are their powers: b^n = d and (b - a)^n = d - c.
std::int64_t ExactTie(const TRatio& p, const TRatio& t) {
  const auto b = static_cast<TWide>(p.Den);
  const auto rest = static_cast<TWide>(p.Den - p.Num);
  const auto d = static_cast<TWide>(t.Den);
  const auto c = static_cast<TWide>(t.Den - t.Num);
  if (b < 2) return 0;
  TWide power = 1;
  TWide restPower = 1;
  for (std::int64_t n = 1; n < 64; ++n) {
    // power <= d < 2^63 before the step, so the product stays below 2^127.
    power *= b;
    restPower *= rest;
    if (power > d) return 0;
    if (power == d) return restPower == c ? n : 0;
  }
  return 0;
}

}  // namespace

Extended TRatio::Value() const {
  return static_cast<Extended>(Num) / static_cast<Extended>(Den);
}

Extended TRatio::Rest() const {
  return static_cast<Extended>(Den - Num) / static_cast<Extended>(Den);
}

TLogValue NoSuccess(const TRatio& p, std::int64_t n) {
  if (n == 0) return {1, 0};
  if (p.Num == p.Den) return {};
  return {1, static_cast<Extended>(n) * LnRest(p)};
}

TLogValue AtLeastOne(const TRatio& p, std::int64_t n) {
  if (n == 0 || p.Num == 0) return {};
  if (p.Num == p.Den) return {1, 0};
  return {-std::expm1(static_cast<Extended>(n) * LnRest(p)), 0};
}

std::optional<std::int64_t> TrialsForAtLeastOne(const TRatio& p, const TRatio& t) {
  if (t.Num == 0 || p.Num == p.Den) return 1;
  if (p.Num == 0 || t.Num == t.Den) return std::nullopt;
  if (const std::int64_t tie = ExactTie(p, t); tie > 0) return tie;
  const Extended lnP = LnRest(p);  // < 0
  const Extended lnT = LnRest(t);  // < 0
  const Extended estimate = std::ceil(lnT / lnP);
  if (estimate > static_cast<Extended>(kMaxClosedFormTrials) + 2) return std::nullopt;
  // n ln(1 - p) - ln(1 - t) <= 0: the product is kept as hi + lo exactly
  // (n < 2^50), and hi - ln(1 - t) is exact where the two are close.
  const auto reaches = [&](std::int64_t n) {
    const Extended hi = static_cast<Extended>(n) * lnP;
    const Extended lo = std::fma(static_cast<Extended>(n), lnP, -hi);
    return (hi - lnT) + lo <= 0;
  };
  auto n = std::max<std::int64_t>(1, static_cast<std::int64_t>(estimate));
  while (n > 1 && reaches(n - 1)) --n;
  while (!reaches(n)) ++n;
  if (n > kMaxClosedFormTrials) return std::nullopt;
  return n;
}

}  // namespace engine::laws
