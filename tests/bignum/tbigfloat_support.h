// Shared helpers of the TBigFloat tests: the fixture that starts the big
// numbers, records the dialogs and checks the scratch pool after each test,
// exact decimal values through GMP, and random numbers of every shape.
#pragma once

#include <gmock/gmock.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bignum/ubigFloatV3.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"

namespace bigfloat_test {

// How a number is held: the mantissa's decimal text, the exponent and the
// precision, so that a mismatch shows all three at once.
struct Held {
  std::string mantissa;
  int32_t exponent;
  int32_t precision;
  bool operator==(const Held&) const = default;
};

inline Held HeldOf(const TBigFloat& x) {
  return {x.Mantissa.ToDecimalText(), x.Exponent, x.Precision};
}

inline std::ostream& operator<<(std::ostream& os, const Held& h) {
  return os << "{mantissa " << h.mantissa << ", exponent " << h.exponent << ", precision "
            << h.precision << "}";
}

// A number set straight from its parts, without AssignText.
inline void SetParts(TBigFloat& x, const std::string& mantissa, int32_t exponent,
                     int32_t precision = 16) {
  x.Mantissa.AssignText(mantissa);
  x.Exponent = exponent;
  x.SetPrecision(precision);
}

inline mpz_class Pow10(long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
  return p;
}

// 10^k for any sign of k.
inline mpq_class Pow10q(long k) {
  return k >= 0 ? mpq_class(Pow10(k)) : mpq_class(mpz_class(1), Pow10(-k));
}

// The exact value: Mantissa × 10^(Exponent − digit count).
inline mpq_class ValueOf(const TBigFloat& x) {
  const mpz_class m(x.Mantissa.ToDecimalText(), 10);
  mpq_class v(m * Pow10q(static_cast<long>(x.Exponent) - x.Mantissa.DecimalDigitCount()));
  v.canonicalize();
  return v;
}

// The e with 10^(e−1) <= |v| < 10^e, for v != 0.
inline long DecimalExponent(const mpq_class& v) {
  const mpq_class a = abs(v);
  long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
  while (a >= Pow10q(e)) ++e;
  while (a < Pow10q(e - 1)) --e;
  return e;
}

// |a − b| <= one unit in the k-th significant digit of b.
inline bool AgreesToDigits(const mpq_class& a, const mpq_class& b, long k) {
  if (b == 0) return a == 0;
  return abs(a - b) <= Pow10q(DecimalExponent(b) - k);
}

// The big-number invariants every operation must leave behind.
inline ::testing::AssertionResult IsNormal(const TBigFloat& x) {
  const auto& m = x.Mantissa;
  if (m.cells.empty()) return ::testing::AssertionFailure() << "no cells";
  for (std::size_t i = 0; i < m.cells.size(); ++i)
    if (m.cells[i] < 0 || m.cells[i] >= m.base)
      return ::testing::AssertionFailure() << "cell " << i << " holds " << m.cells[i];
  if (m.cells.size() > 1 && m.cells.back() == 0)
    return ::testing::AssertionFailure() << "zero top cell of " << m.cells.size();
  const bool zero = m.cells.size() == 1 && m.cells[0] == 0;
  if (zero != (m.sign == 0))
    return ::testing::AssertionFailure()
           << "sign " << m.sign << " for cells of " << (zero ? "zero" : "a nonzero value");
  if (m.sign < -1 || m.sign > 1) return ::testing::AssertionFailure() << "sign " << m.sign;
  return ::testing::AssertionSuccess();
}

class RandomNumbers {
 public:
  explicit RandomNumbers(uint64_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  uint64_t Bits() { return rng_(); }

  // A mantissa of up to maxDigits significant digits, sometimes with
  // trailing zeros, sometimes zero, either sign.
  void Fill(TBigFloat& x, int maxDigits, int maxExponent, bool allowZero = true) {
    std::string digits;
    if (allowZero && Int(0, 19) == 0) {
      digits = "0";
    } else {
      digits.resize(static_cast<std::size_t>(Int(1, maxDigits)));
      for (char& c : digits) c = static_cast<char>('0' + Int(0, 9));
      digits[0] = static_cast<char>('1' + Int(0, 8));
      if (Int(0, 3) == 0) digits.append(static_cast<std::size_t>(Int(1, 9)), '0');
      if (Int(0, 1) == 0) digits.insert(digits.begin(), '-');
    }
    SetParts(x, digits, Int(-maxExponent, maxExponent), Int(1, 40));
  }

 private:
  std::mt19937_64 rng_;
};

// Starts both big-number subsystems, pins "." and "," as separators,
// records every dialog, and checks that each test returned all scratchpads
// and scratch floats.
class BigFloatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartupBigInts();
    StartupBigFloats();
  }
  void TearDown() override {
    EXPECT_EQ(ScratchpadsInUse(), 0) << "scratchpads still lent";
    EXPECT_EQ(ScratchFloatsInUse(), 0) << "scratch floats still lent";
  }

  platform::ScopedFormatSettings format_{'.', ','};
  platform::RecordingDialogs dialogs_;
  platform::ScopedDialogs scope_{dialogs_};
};

}  // namespace bigfloat_test
