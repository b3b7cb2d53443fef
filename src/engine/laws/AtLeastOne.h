// "At least one success" and "no success" in n trials with success
// probability p, by their closed forms: P(no success) = (1 - p)^n and
// P(at least one) = 1 - (1 - p)^n, for n up to 10^15, and the smallest n
// whose chance of at least one success reaches t.
//
// Method: ln(1 - p) as log1p(-p) (ln(1 - p) from the rounded 1 - p loses
// the digits of p below 2^-64 / p: at p near 1e-7 a plain log(1 - p) in
// double moves the answer by one in 49 of the test's 20,000 cases). The search is
// the smallest n >= 1 with n ln(1 - p) <= ln(1 - t): the quotient gives it
// to within one, and the sign of n ln(1 - p) - ln(1 - t), with the product
// kept in two parts (fma), sets it right. A tie, (1 - p)^n = 1 - t exactly,
// counts as reaching t; in lowest terms it needs b^n = d for p = a / b and
// 1 - t = c / d, so it can only happen at n below 64 and is decided there
// in whole numbers.
// Error: the sign is right unless (1 - p)^n lies within 2^-61 |ln(1 - t)|
// of 1 - t relative without being equal to it (two roundings of the
// logarithms and one of p); measured against a 256-bit MPFR search over
// 20,000 cases with p near 1e-7 and against exact powers where they can
// be taken (tests/engine/test_laws_at_least_one.cpp).
// Range: p and t exact fractions with 0 <= numerator <= denominator < 2^63.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

constexpr std::int64_t kMaxClosedFormTrials = 1000000000000000;

// A fraction in lowest terms, 0 <= Num <= Den.
struct TRatio {
  std::int64_t Num = 0;
  std::int64_t Den = 1;
  Extended Value() const;
  // 1 - Num / Den as an Extended, from Den - Num (no digit of a small
  // 1 - p is lost).
  Extended Rest() const;
};

// (1 - p)^n and 1 - (1 - p)^n for 0 <= n <= kMaxClosedFormTrials, kept as
// logarithms: (1 - p)^n may lie far below the Extended range.
TLogValue NoSuccess(const TRatio& p, std::int64_t n);
TLogValue AtLeastOne(const TRatio& p, std::int64_t n);

// The smallest n >= 1 with 1 - (1 - p)^n >= t, or nullopt when none is up
// to kMaxClosedFormTrials (p = 0 with t > 0, t = 1 with p < 1, or a p too
// small for t).
std::optional<std::int64_t> TrialsForAtLeastOne(const TRatio& p, const TRatio& t);

}  // namespace engine::laws
