// One tail of a log-concave law beyond a value on the far side of its mode,
// summed as a nested product without a division per term: for the upper tail
//   P(X >= x) = P(X = x) (1 + r_x (1 + r_(x+1) (1 + ...))),
//   r_k = P(k + 1) / P(k) = u_k / d_k,
// evaluated from the far end inwards as a fraction A / B of two running
// products (A <- B d_k + u_k A, B <- B d_k), rescaled by powers of two
// before they leave the Extended range; the lower tail mirrors it with
// r_k = P(k - 1) / P(k). The caller gives each ratio as a numerator and a
// denominator (a TRatioFraction from its parts): the binomial ratio
// (n - k) p / ((k + 1) q) as the integer n - k over (k + 1) (q / p), so the
// walk needs no division and one constant per step, where laws::Sum
// (Law.h) takes the law's UpRatio / DownRatio (a division each), keeps
// every term in a buffer and adds them with compensation (see
// bench_stats: the same tail by both). A law without a split ratio passes
// {ratio, 1} (LawRatioParts) and keeps the rest of the gain.
//
// The walk runs as three interleaved nested products over three
// consecutive blocks of the tail, each keeping its own A and B, joined at
// the end by the ratios of the blocks' first terms from the law's LnTerm
// (S = L0 + P0 (L1 + P1 L2)): the three chains of dependent multiplications
// overlap, where one chain would wait on each multiplication in turn; more
// chains no longer fit the x87 registers that hold Extended values. The
// range of A and B is checked once per eight steps.
//
// Error: every number is positive, so nothing cancels: each step adds a
// rounding of 2^-64, some 1e-17 over the 5,000 terms a tail at n = 10^6
// takes, and P(X = x) comes from the law's LnTerm (near 1e-15 in the deep
// tails of the saddle-point form). The far end is where the terms have
// fallen below 1e-22 of P(X = x): the normal law's distance to it, checked
// on one direct logarithm, or else found by doubling the distance and
// bisecting; past it the terms keep falling (log-concave), so what is left
// out is below 1e-22 times the tail's length in standard deviations. The
// blocks' joins are ratios of two direct terms, within 1e-15 (relative)
// like P(X = x) itself.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::stats {

// The ratio P(k + step) / P(k) as Up / Down (both positive).
struct TRatioFraction {
  Extended Up = 0, Down = 1;
};

// For any ILaw: its own ratio over 1.
struct LawRatioParts {
  const laws::ILaw& Law;
  TRatioFraction Up(std::int64_t k) const { return {Law.UpRatio(k), 1}; }
  TRatioFraction Down(std::int64_t k) const { return {Law.DownRatio(k), 1}; }
};

namespace tail_detail {

// ln 1e-22: the far end's terms relative to P(X = x).
constexpr Extended kLnCut = -50.65687204586900L;

// Nested product state of one block: the block's sum of terms relative to
// its first is A / B (the product of its ratios comes from the law's
// LnTerm at both ends, so that a chain carries two numbers, not three).
// A factor lies within 2^1000 of 1 (a binomial ratio's part (k + 1) q / p
// with p down to 1e-290 at n = 10^6), so eight steps move A and B by at
// most 2^8000 and the range (2^-16382..2^16384) is checked once per eight
// against 2^-8000 and 2^8000.
struct TChain {
  Extended A = 0, B = 1;
  void Step(const TRatioFraction& f) {
    A = B * f.Down + f.Up * A;
    B *= f.Down;
  }
  void Rescale() {
    if (A > 0x1p8000L) {  // A >= B: the sum of the terms is at least 1
      A = std::ldexp(A, -8000);
      B = std::ldexp(B, -8000);
    } else if (B < 0x1p-8000L) {
      A = std::ldexp(A, 8000);
      B = std::ldexp(B, 8000);
    }
  }
};

// Steps of one chain between two range checks.
constexpr std::int64_t kUnchecked = 8;

// How far from x (in steps) the terms have fallen below kLnCut of P(x) and
// keep falling; at most `room`.
inline std::int64_t FarEnd(const laws::ILaw& law, std::int64_t x, bool upper, std::int64_t room) {
  const int step = upper ? 1 : -1;
  const Extended lnStart = law.LnTerm(x);
  const auto below = [&](std::int64_t d) {
    const std::int64_t k = x + step * d;
    return law.LnTerm(k) - lnStart < kLnCut && (upper ? k >= law.Mode() : k <= law.Mode());
  };
  // First the normal law's guess: the terms fall as exp(-((z0 + d/sd)^2 -
  // z0^2) / 2) from x at z0 sd beyond the mean, so d = sd (sqrt(z0^2 +
  // 2 |ln cut|) - z0), a little widened. Where it holds (one direct term),
  // the sum takes a few more terms than it needs and no search; where the
  // tail is heavier than the normal one (p near 0 or 1), the doubling and
  // bisection find the end.
  const Extended sd = law.Sd();
  std::int64_t near = 0, far = 1;
  if (sd > 0) {
    const Extended z0 = (static_cast<Extended>(x) - law.Mean()) / sd * step;
    const Extended guess = sd * (std::sqrt(z0 * z0 - 2 * kLnCut) - z0) * 1.02L + 2;
    if (guess < static_cast<Extended>(room)) {
      far = std::max<std::int64_t>(1, static_cast<std::int64_t>(guess));
      if (below(far)) return far;
      near = far;
      far = far > room / 2 ? room : far * 2;
    }
  }
  while (far < room && !below(far)) {
    near = far;
    far = far > room / 2 ? room : far * 2;
  }
  while (far - near > 1) {
    const std::int64_t mid = near + (far - near) / 2;
    if (below(mid)) {
      far = mid;
    } else {
      near = mid;
    }
  }
  return far;
}

}  // namespace tail_detail

namespace tail_detail {

// The terms x + step i for 0 <= i <= far, relative to P(x), with `step`
// = +1 (Upper) or -1.
template <bool Upper, class Parts>
Extended Walk(const laws::ILaw& law, std::int64_t x, std::int64_t far, bool beyondMode,
              Extended lnStart, const Parts& parts) {
  constexpr int step = Upper ? 1 : -1;
  const auto ratio = [&](std::int64_t i) { return Upper ? parts.Up(x + i) : parts.Down(x - i); };
  if (!beyondMode || far < 64) {
    // One chain (the terms may first rise towards the mode here).
    TChain c;
    c.A = 1;  // the far end's own term
    for (std::int64_t i = far; i-- > 0;) {
      c.Step(ratio(i));
      if (i % kUnchecked == 0) c.Rescale();
    }
    return c.A / c.B;
  }
  // Three blocks: terms 0..len-1, len..2 len-1 and 2 len..far (with the far
  // end's own term); the last one's remainder first. Their chains overlap.
  const std::int64_t len = far / 3;
  TChain c0, c1, c2;
  c2.A = 1;
  for (std::int64_t i = far; i-- > 3 * len;) c2.Step(ratio(i));
  std::int64_t i = len;
  for (; i >= kUnchecked; i -= kUnchecked) {
    for (std::int64_t j = i - 1; j >= i - kUnchecked; --j) {
      c0.Step(ratio(j));
      c1.Step(ratio(j + len));
      c2.Step(ratio(j + 2 * len));
    }
    c0.Rescale();
    c1.Rescale();
    c2.Rescale();
  }
  while (i-- > 0) {
    c0.Step(ratio(i));
    c1.Step(ratio(i + len));
    c2.Step(ratio(i + 2 * len));
  }
  const Extended ln1 = law.LnTerm(x + step * len);
  const Extended ln2 = law.LnTerm(x + step * (2 * len));
  return c0.A / c0.B +
         std::exp(ln1 - lnStart) * (c1.A / c1.B + std::exp(ln2 - ln1) * (c2.A / c2.B));
}

}  // namespace tail_detail

// P(X >= x) (upper) or P(X <= x) of `law`, any x (cut to the support; 0
// when empty), with parts.Up(k) = P(k + 1) / P(k) and parts.Down(k) =
// P(k - 1) / P(k) as fractions. Fastest when x lies on the far side of the
// mode from the tail's end; correct for any x.
template <class Parts>
TLogValue TailSum(const laws::ILaw& law, std::int64_t x, bool upper, const Parts& parts) {
  const std::int64_t low = law.Low(), high = law.High();
  if (upper ? x > high : x < low) return {};
  if (upper ? x <= low : x >= high) return {1, 0};
  if (low == high) return {1, 0};
  const std::int64_t room = upper ? high - x : x - low;
  const std::int64_t far = tail_detail::FarEnd(law, x, upper, room);
  const Extended lnStart = law.LnTerm(x);
  const bool beyondMode = upper ? x >= law.Mode() : x <= law.Mode();
  const Extended s = upper ? tail_detail::Walk<true>(law, x, far, beyondMode, lnStart, parts)
                           : tail_detail::Walk<false>(law, x, far, beyondMode, lnStart, parts);
  return {s, lnStart};
}

}  // namespace engine::stats
