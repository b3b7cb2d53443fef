// Exact references for the question tests: binomial and hypergeometric
// class values as GMP rationals, straight from their definitions, and the
// exact value of an Extended, so that relative errors are judged without a
// rounding of their own.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <cstdint>

#include "engine/exact/Probability.h"
#include "platform/Extended.h"

namespace questiontest {

inline mpz_class Binomial(std::int64_t n, std::int64_t k) {
  mpz_class c;
  if (k < 0 || k > n) return 0;
  mpz_bin_uiui(c.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
  return c;
}

inline mpz_class Power(const mpz_class& base, std::int64_t e) {
  mpz_class r;
  mpz_pow_ui(r.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(e));
  return r;
}

struct ExactClasses {
  mpq_class LessThan, Exactly, MoreThan;
  // The three sums of counts over one denominator, in lowest terms.
  static ExactClasses Of(const mpz_class& less, const mpz_class& exactly, const mpz_class& more,
                         const mpz_class& denominator) {
    ExactClasses c{mpq_class(less, denominator), mpq_class(exactly, denominator),
                   mpq_class(more, denominator)};
    c.LessThan.canonicalize();
    c.Exactly.canonicalize();
    c.MoreThan.canonicalize();
    return c;
  }
  mpq_class Answer(const engine::TConditionSet& c) const {
    mpq_class a = 0;
    if (c.LessThan) a += LessThan;
    if (c.Exactly) a += Exactly;
    if (c.MoreThan) a += MoreThan;
    return a;
  }
};

// Every term of Bin(n, a / b), classed by i against k.
inline ExactClasses BinomialExact(std::int64_t n, std::int64_t k, std::int64_t a, std::int64_t b) {
  const mpz_class denominator = Power(b, n);
  mpz_class less = 0, more = 0, exactly = 0;
  for (std::int64_t i = 0; i <= n; ++i) {
    const mpz_class term = Binomial(n, i) * Power(a, i) * Power(b - a, n - i);
    (i < k ? less : i > k ? more : exactly) += term;
  }
  return ExactClasses::Of(less, exactly, more, denominator);
}

// Every term of the urn of N items with K successes, n drawn.
inline ExactClasses UrnExact(std::int64_t N, std::int64_t K, std::int64_t n, std::int64_t k) {
  const mpz_class denominator = Binomial(N, n);
  mpz_class less = 0, more = 0, exactly = 0;
  for (std::int64_t i = 0; i <= n; ++i) {
    const mpz_class term = Binomial(K, i) * Binomial(N - K, n - i);
    (i < k ? less : i > k ? more : exactly) += term;
  }
  return ExactClasses::Of(less, exactly, more, denominator);
}

// The exact value of a finite Extended: its 64-bit significand times a
// power of two.
inline mpq_class ExactValue(Extended x) {
  if (x == 0) return 0;
  int e = 0;
  const Extended m = std::frexp(std::fabs(x), &e);  // |x| = m 2^e, 0.5 <= m < 1
  const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 64));
  mpz_class s;
  mpz_import(s.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
  if (x < 0) s = -s;
  mpq_class r(s);
  e -= 64;
  mpz_class shift = 1;
  mpz_mul_2exp(shift.get_mpz_t(), shift.get_mpz_t(), static_cast<unsigned long>(e > 0 ? e : -e));
  if (e > 0) r *= shift;
  if (e < 0) r /= shift;
  r.canonicalize();
  return r;
}

// |computed - exact| <= tolerance * exact, in exact arithmetic (exact >= 0).
inline bool WithinRelative(Extended computed, const mpq_class& exact, const mpq_class& tolerance) {
  const mpq_class diff = abs(ExactValue(computed) - exact);
  return diff <= tolerance * exact;
}

// An Extended near an exact rational (for printing and for targets).
inline Extended Approximate(const mpq_class& q) {
  mpf_class f(q, 128);
  long exponent = 0;
  const double top = mpf_get_d_2exp(&exponent, f.get_mpf_t());
  mpf_class rest = f - mpf_class(std::ldexp(top, static_cast<int>(exponent)), 128);
  return std::ldexp(static_cast<Extended>(top), static_cast<int>(exponent)) +
         static_cast<Extended>(rest.get_d());
}

}  // namespace questiontest
