// Values kept as logarithms, the compensated sum, and the sum of a law's
// terms written once against the law interface.
#include "engine/laws/Law.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/laws/RatioSteps.h"

namespace engine {

namespace {

constexpr Extended kLn2 = 0.693147180559945309417232121458176568L;
constexpr Extended kLn10 = 2.302585092994045684017991454684364208L;
// A sum stops once the terms it leaves out add up to less than this part
// of it: far below the 2^-64 an Extended resolves.
constexpr Extended kSumCut = 1e-22L;

}  // namespace

Extended TLogValue::Value() const {
  if (Scaled == 0) return 0;
  // e^-11000 is still far above the smallest normal Extended (e^-11355).
  if (Ln > -11000) return Scaled * std::exp(Ln);
  // e^Ln alone would be subnormal and lose digits before the product:
  // scale by 2^2048 first and back by an exact power of two.
  return std::ldexp(Scaled * std::exp(Ln + 2048 * kLn2), -2048);
}

Extended TLogValue::Log10() const {
  if (Scaled == 0) return -std::numeric_limits<Extended>::infinity();
  return (Ln + std::log(Scaled)) / kLn10;
}

TLogValue AddLogValues(const TLogValue& a, const TLogValue& b) {
  if (a.Scaled == 0) return b;
  if (b.Scaled == 0) return a;
  const Extended ln = std::max(a.Ln, b.Ln);
  return {a.Scaled * std::exp(a.Ln - ln) + b.Scaled * std::exp(b.Ln - ln), ln};
}

namespace laws {

Extended ILaw::Term(std::int64_t i) const {
  return TLogValue{1, LnTerm(i)}.Value();
}

namespace {

// The terms from j + step outwards to `end` (or as far as they can matter
// beside `rough`, the sum so far, which is added to), relative to the term
// at j, into `out` from its start (the buffer grows as needed and is never
// shrunk, so that it is filled without being zeroed first); returns how many.
// The stop is weighed every 8 values, so that the loop between holds only
// the ratio, the term and the sum; the few values walked beyond it add
// terms that cannot matter.
template <bool kDown, class TLaw>
std::size_t WalkOut(const TLaw& law, std::int64_t j, std::int64_t end, Extended& rough,
                    std::vector<Extended>& out) {
  constexpr std::size_t kStopEvery = 8;
  TRatioSteps<kDown, TLaw> ratios(law, j);
  const auto values = static_cast<std::size_t>(kDown ? j - end : end - j);
  Extended t = 1;
  Extended sum = rough;
  std::size_t m = 0;
  while (m < values) {
    if (out.size() < m + kStopEvery) out.resize(2 * (m + kStopEvery));
    const std::size_t steps = std::min(kStopEvery, values - m);
    Extended* to = out.data() + m;
    Extended r = 1;
    for (std::size_t s = 0; s < steps; ++s) {
      r = ratios.Next();
      t *= r;
      to[s] = t;
      sum += t;
    }
    m += steps;
    // Log-concave: the ratios further out are smaller still, so what is
    // left is below the geometric series t r / (1 - r).
    if (t == 0 || (r < 1 && t * r < kSumCut * sum * (1 - r))) break;
  }
  rough = sum;
  return m;
}

template <class TLaw>
TLogValue SumOf(const TLaw& law, std::int64_t a, std::int64_t b) {
  a = std::max(a, law.Low());
  b = std::min(b, law.High());
  if (a > b) return {};
  // Start at the largest term of the range and walk outwards; the terms are
  // kept, relative to that one, and added from the far ends inwards.
  const std::int64_t j = std::clamp(law.Mode(), a, b);
  // Kept between calls, so that a Solve allocates them once.
  thread_local std::vector<Extended> left;
  thread_local std::vector<Extended> right;
  Extended rough = 1;
  const std::size_t lefts = WalkOut<true>(law, j, a, rough, left);
  const std::size_t rights = WalkOut<false>(law, j, b, rough, right);
  TCompensatedSum sum;
  for (std::size_t l = lefts; l-- > 0;) sum.Add(left[l]);
  for (std::size_t r = rights; r-- > 0;) sum.Add(right[r]);
  sum.Add(1);
  return {sum.Value(), law.LnTerm(j)};
}

}  // namespace

// The binomial and the urn by their own classes, so that their ratios are
// inlined into the walks.
TLogValue Sum(const ILaw& law, std::int64_t a, std::int64_t b) {
  if (const auto* binomial = dynamic_cast<const TBinomial*>(&law)) return SumOf(*binomial, a, b);
  if (const auto* urn = dynamic_cast<const THypergeometric*>(&law)) return SumOf(*urn, a, b);
  return SumOf(law, a, b);
}

// The class that holds the mode is the costly one to walk (its terms are
// the large ones, some ten standard deviations of them); where the other
// two add up to at most 1/2 it is 1 minus them, which loses nothing beyond
// the rounding of 1 - x for x <= 1/2 (the class is then at least 1/2).
TClassLogs ClassLogs(const ILaw& law, std::int64_t k) {
  TClassLogs c;
  const std::int64_t low = law.Low();
  const std::int64_t high = law.High();
  if (k >= low && k <= high) c.Exactly = {1, law.LnTerm(k)};
  const std::int64_t mode = law.Mode();
  const auto rest = [](const TLogValue& a, const TLogValue& b) {
    return AddLogValues(a, b).Value();
  };
  if (k > low && mode < k) {
    if (k < high) c.MoreThan = Sum(law, k + 1, high);
    const Extended others = rest(c.Exactly, c.MoreThan);
    c.LessThan = others <= 0.5L ? TLogValue{1 - others, 0} : Sum(law, low, k - 1);
    return c;
  }
  if (k < high && mode > k) {
    if (k > low) c.LessThan = Sum(law, low, k - 1);
    const Extended others = rest(c.Exactly, c.LessThan);
    c.MoreThan = others <= 0.5L ? TLogValue{1 - others, 0} : Sum(law, k + 1, high);
    return c;
  }
  if (k > low) c.LessThan = Sum(law, low, k - 1);
  if (k < high) c.MoreThan = Sum(law, k + 1, high);
  return c;
}

namespace {

// A bulk's walk stops where the terms left out are below this part of the
// mode's term.
constexpr Extended kBulkCut = 1e-24L;

struct TCumulativeBuffers {
  std::vector<Extended> terms;    // relative to the mode's, First() upwards
  std::vector<Extended> atMost;   // P(X <= i) / P(mode)
  std::vector<Extended> atLeast;  // P(X >= i) / P(mode)
};

TCumulativeBuffers& CumulativeBuffers() {
  thread_local TCumulativeBuffers buffers;
  return buffers;
}

}  // namespace

TCumulativeSums::TCumulativeSums(const ILaw& law) {
  TCumulativeBuffers& b = CumulativeBuffers();
  const std::int64_t mode = law.Mode();
  // The lower side into atMost (mode - 1 downwards), the upper into atLeast
  // (mode + 1 upwards), then both laid out from First() upwards in terms.
  b.atMost.clear();
  b.atLeast.clear();
  Extended t = 1;
  for (std::int64_t i = mode; i > law.Low(); --i) {
    const Extended r = law.DownRatio(i);
    t *= r;
    b.atMost.push_back(t);
    if (t == 0 || (r < 1 && t * r < kBulkCut * (1 - r))) break;
  }
  t = 1;
  for (std::int64_t i = mode; i < law.High(); ++i) {
    const Extended r = law.UpRatio(i);
    t *= r;
    b.atLeast.push_back(t);
    if (t == 0 || (r < 1 && t * r < kBulkCut * (1 - r))) break;
  }
  first_ = mode - static_cast<std::int64_t>(b.atMost.size());
  last_ = mode + static_cast<std::int64_t>(b.atLeast.size());
  top_ = law.Term(mode);
  const auto count = static_cast<std::size_t>(last_ - first_) + 1;
  b.terms.resize(count);
  const std::size_t below = b.atMost.size();
  for (std::size_t r = 0; r < below; ++r) b.terms[below - 1 - r] = b.atMost[r];
  b.terms[below] = 1;
  for (std::size_t r = 0; r < b.atLeast.size(); ++r) b.terms[below + 1 + r] = b.atLeast[r];
  b.atMost.resize(count);
  b.atLeast.resize(count);
  // Plain sums: some 21 standard deviations of terms, so at most 10^5
  // roundings below n = 10^9, each of at most 2^-64 of the sum so far,
  // which keeps every sum within 1e-14 of itself, the tolerance of a target.
  Extended up = 0;
  for (std::size_t r = 0; r < count; ++r) b.atMost[r] = up += b.terms[r];
  Extended down = 0;
  for (std::size_t r = count; r-- > 0;) b.atLeast[r] = down += b.terms[r];
}

Extended TCumulativeSums::AtMost(std::int64_t i) const {
  return CumulativeBuffers().atMost[static_cast<std::size_t>(i - first_)] * top_;
}

Extended TCumulativeSums::AtLeast(std::int64_t i) const {
  return CumulativeBuffers().atLeast[static_cast<std::size_t>(i - first_)] * top_;
}

Extended TCumulativeSums::Omitted() const {
  return kBulkCut * top_;
}

}  // namespace laws
}  // namespace engine
