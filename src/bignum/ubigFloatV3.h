// TBigFloat: a decimal floating-point number with a TFloatInt mantissa, a
// decimal exponent and a per-number count of significant digits.
//
// Value = Mantissa × 10^(Exponent − D), D being the decimal digit count of the
// mantissa (0 for zero); in other words 0.d1d2…dD × 10^Exponent. The mantissa
// may carry trailing zeros and more digits than Precision: only the rounding
// and truncating operations cut digits. Every operation works in place on the
// receiving number. The representation lives in ubigFloatV3_Core.cpp, the
// arithmetic in ubigFloatV3_Arith.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "bignum/TFloatInt.h"
#include "bignum/uBigIntsV3.h"
#include "platform/Extended.h"

// Start-up of the big floats: runs once, after StartupBigInts(), before the
// program creates any number of its own. Raises the digit base of every number
// created afterwards to 1000000 (six decimal digits per cell).
void StartupBigFloats();

class TBigFloat {
 public:
  // Value zero (mantissa 0, exponent 0) with Precision 16.
  TBigFloat();
  // Value zero with the given Precision (its low 16 bits).
  explicit TBigFloat(int32_t precision);
  virtual ~TBigFloat();

  // Numbers are copied with Assign, which also copies the precision.
  TBigFloat(const TBigFloat&) = delete;
  TBigFloat& operator=(const TBigFloat&) = delete;

  TFloatInt Mantissa;
  uint16_t Precision;
  int32_t Exponent;

  // --- representation and conversions ---
  void SetPrecision(int32_t p);  // keeps the low 16 bits of p
  void Assign(const TBigFloat& other);
  void AssignWithPrecision(const TBigFloat& other, int32_t p);
  // Precision and Exponent both become the digit count of n (0 for zero).
  void AssignInteger(const TInteger& n);
  void AssignInt64(int64_t v);
  // 18 significant digits, correctly rounded; infinities and NaNs are
  // rejected by AssignText with its message and leave zero.
  void AssignExtended(Extended x);
  // Reads a decimal number written with the regional separators, optionally
  // with an exponent ("1.5E3", "-2,5e-3"). Shows "Misplaced + or - sign" or
  // "Invalid character in number" and returns false for a bad character,
  // keeping what was read before it. An exponent that is no 32-bit integer
  // (a lone "-", too many digits) raises platform::EConvertError.
  bool AssignText(const std::string& text);
  // False, x = 0 and the message "ConvertToExtended ERROR: Number too big"
  // when |Exponent| > 4932.
  bool ConvertToExtended(Extended& x) const;

  void SetZero();  // exponent 1
  void SetOne();
  void SetTwo();
  int CellDigits() const;  // decimal digits per mantissa cell

  // --- arithmetic ---
  // Integer digits = max(Exponent, 0); fraction digits = D − Exponent.
  void GetDigitCounts(int32_t& integerDigits, int32_t& fractionDigits) const;
  // Exact sum, except that an operand below the other's precision is
  // neglected. May append trailing zeros to other's mantissa (its value stays).
  void Add(TBigFloat& other);
  void Subtract(TBigFloat& other);
  void Negate();
  // Product, then low cells cut once it is longer than 2·Precision + 16 + one
  // cell digits (truncation, not rounding).
  void Multiply(const TBigFloat& other);
  void MultiplyExact(const TBigFloat& other);
  void MultiplyInteger(const TInteger& n);
  void MultiplyInt64(int64_t v);
  // Square, Precision raised to p, cut as Multiply with budget p.
  void Square(int32_t p);
  // Rounds half away from zero to p significant digits; Precision raised to p.
  void RoundToDigits(int32_t p);
  void RoundToPrecision();
  void IncrementLastDigit();
  void TruncateDecimals(int32_t n);
  void StripTrailingZeros();
  void ShiftLeftCells(int32_t k);
  void ShiftRightCells(int32_t k);
  // 1 / this by Newton's iteration; ends with p + 4 digits and Precision p + 4.
  void Reciprocal(int32_t p);
  // Division by zero shows "Can't divide by 0" and leaves the receiver.
  void Divide(const TBigFloat& other, int32_t p);
  void DivideInteger(const TInteger& n, int32_t p);
  void DivideInt64(int64_t v, int32_t p);
  // this^n rounded to p digits (Precision p, or p + 4 for n < 0).
  void Power(int32_t n, int32_t p);

 private:
  // The exponent after adding `delta`, held to the 32-bit range: a number
  // that far out is beyond any conversion anyway, and saturating keeps it
  // there instead of wrapping round to a plausible value.
  static int32_t OffsetExponent(int64_t exponent, int64_t delta);
  // MultiplyExact, returning the digit count of the product.
  int64_t MultiplyMantissas(const TBigFloat& other);
  // After the mantissa, of digitsBefore digits, was multiplied in place by
  // an integer: the exponent moves by the digits gained and the product is
  // cut as Multiply cuts it.
  void SettleIntegerProduct(int64_t digitsBefore);
  // Multiplies the mantissa by 10^h so that a cut falls on a cell boundary.
  void ScaleMantissaUp(int h);
  int TopCellDigits() const;
};

// The big floats' own pool of scratch numbers (the reciprocal, the divisions
// and the power borrow from it, in stack order), counted like the integers'
// scratchpads: entries made so far, and entries lent now (0 between
// operations).
int32_t ScratchFloatPoolSize();
int32_t ScratchFloatsInUse();
