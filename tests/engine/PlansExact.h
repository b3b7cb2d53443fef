// Exact acceptance sums for the sampling-plan tests: binomial tails at a
// rational rate and hypergeometric tails as GMP rationals, the relative
// error of an Extended against them, and the text a correctly rounded value
// shows.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuestionsExact.h"
#include "engine/laws/Law.h"
#include "engine/plans/AcceptancePlan.h"
#include "engine/text/DistributionText.h"

namespace plans_exact {

// The Extended x exactly (its 64-bit significand times a power of two).
inline mpq_class ExactOf(Extended x) {
  return questiontest::ExactValue(x);
}

inline mpq_class Rational(const engine::plans::TRate& p) {
  mpq_class q(mpz_class(std::to_string(p.Numerator)), mpz_class(std::to_string(p.Denominator)));
  q.canonicalize();
  return q;
}

inline mpz_class Binomial(std::int64_t n, std::int64_t k) {
  mpz_class r;
  if (k < 0 || k > n) return 0;
  mpz_bin_uiui(r.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
  return r;
}

// P(X = i), X ~ B(n, p), for a rational p.
inline mpq_class BinomialTerm(std::int32_t n, const mpq_class& p, std::int32_t i) {
  mpz_class a = p.get_num();
  mpz_class b = p.get_den();
  mpz_class num;
  mpz_class rest;
  mpz_class den;
  mpz_pow_ui(num.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(i));
  const mpz_class q = b - a;
  mpz_pow_ui(rest.get_mpz_t(), q.get_mpz_t(), static_cast<unsigned long>(n - i));
  mpz_pow_ui(den.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(n));
  mpq_class t(Binomial(n, i) * num * rest, den);
  t.canonicalize();
  return t;
}

// P(X <= c), X ~ B(n, p).
inline mpq_class BinomialAccept(std::int32_t n, std::int32_t c, const mpq_class& p) {
  mpq_class s = 0;
  for (std::int32_t i = 0; i <= c && i <= n; ++i) s += BinomialTerm(n, p, i);
  return s;
}

// P(Y <= c), Y the defectives among n drawn from N holding D.
inline mpq_class LotAccept(std::int32_t N, std::int32_t D, std::int32_t n, std::int32_t c) {
  mpz_class s = 0;
  for (std::int32_t i = 0; i <= c && i <= n; ++i) s += Binomial(D, i) * Binomial(N - D, n - i);
  mpq_class q(s, Binomial(N, n));
  q.canonicalize();
  return q;
}

// |ours - exact| / exact (0 when both are 0).
inline double RelativeError(const engine::TLogValue& ours, const mpq_class& exact) {
  if (exact == 0) return ours.Scaled == 0 ? 0 : 1;
  if (ours.Scaled <= 0) return 1;
  // Compared through logarithms where the value lies below the range.
  const Extended v = ours.Value();
  if (v == 0 || !std::isnormal(v)) {
    mpf_class f(exact, 256);
    long e = 0;
    const double d = mpf_get_d_2exp(&e, f.get_mpf_t());
    const Extended lnExact = std::log(static_cast<Extended>(d)) + e * std::log(2.0L);
    return static_cast<double>(std::fabs(std::expm1(ours.Ln + std::log(ours.Scaled) - lnExact)));
  }
  const mpq_class diff = abs(ExactOf(v) - exact) / exact;
  return diff.get_d();
}

// The text FormatSignificant gives for the exact x correctly rounded to
// `digits`, or "" when x lies within 1e-12 (relative) of a rounding tie.
inline std::string ExpectedText(const mpq_class& x, int digits) {
  if (x == 0) return "0";
  mpf_class f(x, 512);
  char buffer[128];
  gmp_snprintf(buffer, sizeof buffer, "%.*Fe", digits + 14, f.get_mpf_t());
  // buffer: d.ddd...e-x; the digits past the shown ones say how near a tie.
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  const std::string beyond = mantissa.substr(static_cast<std::size_t>(digits) + 1, 12);
  if (beyond == "500000000000" || beyond == "499999999999") return "";
  return engine::FormatSignificant(std::strtold(buffer, nullptr), digits);
}

}  // namespace plans_exact
