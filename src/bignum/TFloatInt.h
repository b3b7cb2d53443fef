// TFloatInt: the mantissa of the big decimal float, a TInteger whose sign,
// cells and base the big-float code reads and writes directly, with shifts by
// whole cells and by decimal digits. Every shift keeps the sign, except that a
// result of zero gets sign 0.
#pragma once

#include <cstdint>

#include "bignum/uBigIntsV3.h"

class TFloatInt : public TInteger {
 public:
  using TInteger::base;
  using TInteger::cells;
  using TInteger::sign;

  // Removes the k lowest cells: the magnitude divided by base^k, truncating.
  void DropLowCells(int32_t k);
  // Inserts k zero cells at the bottom: multiplies by base^k.
  void InsertLowCells(int32_t k);
  // Multiplies by 10^k.
  void ShiftDecimalLeft(int32_t k);
  // Divides the magnitude by 10^k, truncating.
  void ShiftDecimalRight(int32_t k);
};
