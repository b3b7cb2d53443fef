// Exact references for the statistics questions: binomial and
// hypergeometric laws as GMP integers over one common denominator, built
// from a rational p, and the correctly rounded text of an exact value.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "QuestionsExact.h"
#include "engine/text/DistributionText.h"
#include "platform/Extended.h"

namespace stats_exact {

// The Extended x exactly (its 64-bit significand times a power of two).
inline mpq_class ExactOf(Extended x) {
  return questiontest::ExactValue(x);
}

inline mpz_class PowerOfTen(long e) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(e));
  return r;
}

// floor(log10 x) for x > 0.
inline long DecimalExponent(const mpq_class& x) {
  const long bits = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
  long e = static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
  const auto scaled = [&](long k) {
    return k >= 0 ? mpq_class(x / mpq_class(PowerOfTen(k))) : mpq_class(x * PowerOfTen(-k));
  };
  while (scaled(e) < 1) --e;
  while (scaled(e) >= 10) ++e;
  return e;
}

// x > 0 rounded to `digits` significant digits, as the engine's
// FormatSignificant writes it (through the nearest Extended, or from the
// digits in scientific form below the Extended range); "" where x lies
// within 1e-12 (relative) of a rounding tie, where no text is certain.
inline std::string ExpectedText(const mpq_class& x, int digits = 10) {
  if (x == 0) return "0";
  long e = DecimalExponent(x);
  mpq_class scaled = x;
  const long shift = digits - 1 - e;
  if (shift >= 0) {
    scaled *= PowerOfTen(shift);
  } else {
    scaled /= PowerOfTen(-shift);
  }
  mpz_class whole;
  mpz_class rest;
  mpz_fdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  const mpz_class distance = abs(2 * rest - scaled.get_den());
  if (distance * 1000000000000 < 2 * scaled.get_num()) return "";
  if (2 * rest >= scaled.get_den()) ++whole;
  std::string d = whole.get_str();
  if (static_cast<int>(d.size()) > digits) {
    d.pop_back();
    ++e;
  }
  if (e < -4931) {
    std::string mantissa = d.substr(0, 1) + "." + d.substr(1);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    return mantissa + "e" + std::to_string(e);
  }
  // The nearest Extended to the rounded digits formats back to them.
  const std::string text = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(e);
  return engine::FormatSignificant(std::strtold(text.c_str(), nullptr), digits);
}

// |ours - exact| / exact, exact > 0.
inline double RelativeError(Extended ours, const mpq_class& exact) {
  const mpq_class d = abs(ExactOf(ours) - exact) / exact;
  return d.get_d();
}

// The exact terms P(lowest) .. P(highest) over one denominator.
struct TExactLaw {
  std::int64_t Lowest = 0;
  std::vector<mpz_class> Numerators;
  mpz_class Denominator = 1;

  std::int64_t Highest() const { return Lowest + static_cast<std::int64_t>(Numerators.size()) - 1; }
  mpq_class Term(std::int64_t i) const {
    if (i < Lowest || i > Highest()) return 0;
    return mpq_class(Numerators[static_cast<std::size_t>(i - Lowest)], Denominator);
  }
  // P(a <= X <= b).
  mpq_class Sum(std::int64_t a, std::int64_t b) const {
    mpz_class s = 0;
    for (std::int64_t i = std::max(a, Lowest); i <= std::min(b, Highest()); ++i)
      s += Numerators[static_cast<std::size_t>(i - Lowest)];
    return mpq_class(s, Denominator);
  }
  // The two-sided minlike sum with the 1 + 10^-7 tolerance, in rationals.
  mpq_class MinLike(std::int64_t x) const {
    const mpz_class bound = Numerators[static_cast<std::size_t>(x - Lowest)];
    mpz_class s = 0;
    for (const mpz_class& t : Numerators)
      if (t * 10000000 <= bound * 10000001) s += t;
    mpq_class r(s, Denominator);
    r.canonicalize();
    return r > 1 ? mpq_class(1) : r;
  }
};

// B(n, p) for a rational p = m / s: C(n, i) m^i (s - m)^(n - i) / s^n.
inline TExactLaw ExactBinomial(std::int64_t n, const mpq_class& p) {
  const mpz_class& m = p.get_num();
  const mpz_class& s = p.get_den();
  const mpz_class r = s - m;
  TExactLaw law;
  mpz_pow_ui(law.Denominator.get_mpz_t(), s.get_mpz_t(), static_cast<unsigned long>(n));
  law.Numerators.resize(static_cast<std::size_t>(n) + 1);
  mpz_class choose = 1;
  std::vector<mpz_class> mPowers(static_cast<std::size_t>(n) + 1, 1);
  for (std::int64_t i = 1; i <= n; ++i)
    mPowers[static_cast<std::size_t>(i)] = mPowers[static_cast<std::size_t>(i - 1)] * m;
  mpz_class rPower = 1;
  for (std::int64_t i = n; i >= 0; --i) {
    mpz_class c;
    mpz_bin_uiui(c.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(i));
    law.Numerators[static_cast<std::size_t>(i)] = c * mPowers[static_cast<std::size_t>(i)] * rPower;
    rPower *= r;
  }
  return law;
}

// The top-left cell of a 2 x 2 table with both margins fixed.
inline TExactLaw ExactFisher(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  const std::int64_t row = a + b, column = a + c, total = a + b + c + d;
  TExactLaw law;
  law.Lowest = std::max<std::int64_t>(0, column - (c + d));
  const std::int64_t highest = std::min(row, column);
  mpz_bin_uiui(law.Denominator.get_mpz_t(), static_cast<unsigned long>(total),
               static_cast<unsigned long>(column));
  for (std::int64_t k = law.Lowest; k <= highest; ++k) {
    mpz_class x, y;
    mpz_bin_uiui(x.get_mpz_t(), static_cast<unsigned long>(row), static_cast<unsigned long>(k));
    mpz_bin_uiui(y.get_mpz_t(), static_cast<unsigned long>(c + d),
                 static_cast<unsigned long>(column - k));
    law.Numerators.emplace_back(x * y);
  }
  return law;
}

}  // namespace stats_exact
