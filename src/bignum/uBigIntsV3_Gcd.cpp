// TInteger greatest common divisor: Euclid's algorithm on the magnitudes,
// with long divisions while the smaller number spans two or more cells and
// plain 64-bit remainders once it fits one cell.
#include <cstdint>
#include <utility>

#include "bignum/uBigIntsV3.h"

namespace {

int64_t Gcd64(int64_t a, int64_t b) {
  while (b != 0) {
    const int64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

}  // namespace

void TInteger::Gcd(const TInteger& other) {
  // Copies first: other may be this number itself.
  const ScratchInteger a(*this);
  const ScratchInteger b(other);
  const ScratchInteger r;
  if (a->sign != 0) a->sign = 1;
  if (b->sign != 0) b->sign = 1;
  if (a->CompareMagnitude(*b) < 0) {
    std::swap(a->cells, b->cells);
    std::swap(a->sign, b->sign);
  }
  // a >= b >= 0 from here on. Each step replaces (a, b) by (b, a mod b); the
  // three pool entries trade their cell arrays instead of copying them.
  while (b->cells.size() > 1) {
    a->DivMod(*b, *r);  // the quotient lands in a and is not needed
    std::swap(a->cells, b->cells);
    std::swap(a->sign, b->sign);
    std::swap(b->cells, r->cells);
    std::swap(b->sign, r->sign);
  }
  if (b->sign == 0) {
    Assign(*a);
  } else {
    // b < base now, so a mod b is a 64-bit value and so is everything after.
    int64_t remainder = 0;
    a->DivideInt64(b->cells[0], remainder);
    AssignInt64(Gcd64(b->cells[0], remainder));
  }
}
