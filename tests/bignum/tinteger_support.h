// Shared helpers of the TInteger tests: a fixture that runs every test in
// base 1000000 with a fresh scratch pool and recorded dialogs and checks
// afterwards that every scratchpad came back and no message was left
// unexamined, plus conversions between numbers and GMP integers that go
// through the cells, not through the text conversion under test.
#pragma once

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bignum/TFloatInt.h"
#include "bignum/uBigIntsV3.h"
#include "platform/Dialogs.h"
#include "platform/RecordingDialogs.h"

namespace tinteger_test {

class BigIntTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBase(1000000);
    ResetScratchpadPool();
  }
  void TearDown() override {
    EXPECT_EQ(ScratchpadsInUse(), 0) << "a scratchpad was not returned";
    EXPECT_TRUE(dialogs.Messages().empty()) << "unexpected message: " << dialogs.Messages().front();
    SetBase(1000000);
  }
  // The messages shown so far; forgets them, so that TearDown only sees new ones.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> m = dialogs.Messages();
    dialogs.Clear();
    return m;
  }

  platform::RecordingDialogs dialogs;
  platform::ScopedDialogs scope{dialogs};
};

// Sign and cells side by side, so that a mismatch shows both.
struct Shape {
  int32_t sign;
  TDigits cells;
  bool operator==(const Shape&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Shape& s) {
  os << "{sign " << s.sign << ", cells [";
  for (size_t i = 0; i < s.cells.size(); ++i) os << (i ? ", " : "") << s.cells[i];
  return os << "]}";
}
inline Shape ShapeOf(const TInteger& x) {
  return {x.Sign(), x.Cells()};
}

// The value held by the cells and sign, whatever the base.
inline mpz_class ToMpz(const TInteger& x) {
  mpz_class v = 0;
  for (size_t k = x.Cells().size(); k-- > 0;) v = v * x.Base() + x.Cells()[k];
  return x.Sign() < 0 ? mpz_class(-v) : v;
}

// The normal form of v in the given base.
inline Shape ShapeOfMpz(const mpz_class& v, int32_t base) {
  Shape s{sgn(v), {}};
  mpz_class m = abs(v);
  const mpz_class b = base;
  do {
    mpz_class r = m % b;
    s.cells.push_back(r.get_si());
    m /= b;
  } while (m != 0);
  return s;
}

// Sets x to v by writing its cells directly.
inline void SetFromMpz(TFloatInt& x, const mpz_class& v) {
  const Shape s = ShapeOfMpz(v, x.base);
  x.cells = s.cells;
  x.sign = s.sign;
}

inline mpz_class Mpz(const std::string& decimal) {
  return mpz_class(decimal, 10);
}

}  // namespace tinteger_test
