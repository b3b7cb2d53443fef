// The reference rounding of an exact integer to Extended, shared by the
// tests of the fixed-buffer naturals and of FACT and COMBO: nearest, ties to
// even, decided by comparisons of GMP integers.
#pragma once

#include <gmpxx.h>

#include <cmath>
#include <cstddef>

#include "platform/Extended.h"

namespace exact_test {

// x > 0 rounded to 64 significant bits; infinity beyond the Extended range.
inline Extended RoundedReference(const mpz_class& x) {
  const std::size_t bits = mpz_sizeinbase(x.get_mpz_t(), 2);
  if (bits <= 64) {
    const mpz_class high = x >> 32;
    return static_cast<Extended>(high.get_ui()) * 4294967296.0L +
           static_cast<Extended>(mpz_class(x - (high << 32)).get_ui());
  }
  std::size_t shift = bits - 64;
  mpz_class q = x >> shift;
  const mpz_class rest = x - (q << shift);
  const mpz_class half = mpz_class(1) << (shift - 1);
  if (rest > half || (rest == half && mpz_odd_p(q.get_mpz_t()))) q += 1;
  if (mpz_sizeinbase(q.get_mpz_t(), 2) > 64) {
    q >>= 1;
    ++shift;
  }
  if (shift + 64 > 16384) return HUGE_VALL;
  const mpz_class high = q >> 32;
  const Extended significand = static_cast<Extended>(high.get_ui()) * 4294967296.0L +
                               static_cast<Extended>(mpz_class(q - (high << 32)).get_ui());
  return std::ldexp(significand, static_cast<int>(shift));
}

}  // namespace exact_test
