// The binomial tail: TailSum over the binomial ratio's two parts.
#include "engine/stats/BinomialTail.h"

#include "engine/stats/TailSum.h"

namespace engine::stats {

namespace {

// The ratio (n - k) p / ((k + 1) q) upwards as (n - k) / ((k + 1) q / p),
// k q / ((n - k + 1) p) downwards as k / ((n - k + 1) p / q): one integer
// and one product each, a single constant per direction (its rounding of
// 2^-64 repeats in every ratio, 3e-16 over the 5,000 terms of a tail).
struct BinomialParts {
  std::int64_t N;
  Extended QOverP, POverQ;
  TRatioFraction Up(std::int64_t k) const {
    return {static_cast<Extended>(N - k), static_cast<Extended>(k + 1) * QOverP};
  }
  TRatioFraction Down(std::int64_t k) const {
    return {static_cast<Extended>(k), static_cast<Extended>(N - k + 1) * POverQ};
  }
};

}  // namespace

TLogValue BinomialTail(const TLargeLaw& law, std::int32_t n, Extended p, std::int32_t x,
                       bool upper) {
  return TailSum(law.Law(), x, upper, BinomialParts{n, (1 - p) / p, p / (1 - p)});
}

}  // namespace engine::stats
