// TInteger: a signed integer of unbounded size, stored as a sign and an array
// of cells in a power-of-ten base, least significant cell first, with the
// unit-wide base value and the pool of reusable temporaries ("scratchpads")
// that every operation borrows from.
//
// Value = sign × (cells[0] + cells[1]·base + cells[2]·base² + …). Every
// operation leaves the normal form behind: each cell in 0 … base−1, at least
// one cell, no zero top cell unless the number is zero (then exactly one cell
// holding 0), sign 0 exactly for zero.
//
// The code is split by operation group:
//   uBigIntsV3_Core.cpp     representation, base value, pool, assignment
//   uBigIntsV3_AddMul.cpp   addition, comparison, multiplication, factorial
//   uBigIntsV3_Convert.cpp  decimal text and digit counts
//   uBigIntsV3_Divide.cpp   division
//   uBigIntsV3_Gcd.cpp      greatest common divisor
//   TFloatInt.cpp           the cell and decimal shifts of TFloatInt
//
// Everything runs on the user-interface thread; the base value and the pool
// are unit-wide and unguarded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The cell array: signed 64-bit cells, least significant first.
using TDigits = std::vector<int64_t>;

class TInteger {
 public:
  // Create: value 0 in the current base value.
  TInteger();
  ~TInteger() = default;
  // Numbers are copied with Assign (which converts between bases).
  TInteger(const TInteger&) = delete;
  TInteger& operator=(const TInteger&) = delete;

  // --- representation ---
  void Zero();  // one cell holding 0, sign 0
  void One();   // one cell holding 1, sign +1
  // Restores the normal form of the top of the cell array: an empty array
  // becomes zero, zero cells on top are cut, a lone 0 cell gets sign 0.
  void Trim();
  // Cells added on top are 0, cells beyond count are dropped; the sign is
  // not touched.
  void SetCellCount(int32_t count);
  int32_t CellCount() const { return static_cast<int32_t>(cells.size()); }
  // The decimal exponent of this number's base (1 … 6).
  int32_t DigitsPerCell() const;
  bool IsZero() const { return sign == 0; }
  // Same base: copies cells and sign. Different bases: passes the value
  // through decimal text.
  void Assign(const TInteger& source);
  void AssignInt64(int64_t value);

  // Read access for code outside the big-number classes.
  int32_t Sign() const { return sign; }
  const TDigits& Cells() const { return cells; }
  int32_t Base() const { return base; }

  // --- addition, comparison, multiplication (uBigIntsV3_AddMul.cpp) ---
  // this := this + other; other may be this number itself.
  void Add(const TInteger& other);
  // −1, 0 or +1 comparing absolute values.
  int CompareMagnitude(const TInteger& other) const;
  // −1, 0 or +1 comparing this number with value, signs included.
  int CompareInt64(int64_t value) const;
  // this := this × other; other may be this number itself.
  void Multiply(const TInteger& other);
  void Square();
  void MultiplyInt64(int64_t factor);
  // n := n! for 0 ≤ n < 2^31 − 1; any other value is left unchanged. Lets
  // pending user-interface events run now and then between multiplications.
  void Factorial();

  // --- conversions (uBigIntsV3_Convert.cpp) ---
  // Reads every decimal digit of text, in order, as one number; negative when
  // the text holds a "-" anywhere and the value is not zero. Every other
  // character is skipped; text without digits gives zero.
  void AssignText(const std::string& text);
  // Optional "-" and the digits of the magnitude, no leading zeros; "0".
  std::string ToDecimalText() const;
  // Decimal digits of the magnitude; 0 for zero.
  int32_t DecimalDigitCount() const;

  // --- division (uBigIntsV3_Divide.cpp); quotients truncate toward zero ---
  // this := this div divisor; a zero divisor leaves this number unchanged.
  void Divide(const TInteger& divisor);
  // this := this div divisor; remainder gets the sign of the dividend.
  // 0 and 1 leave this number unchanged with remainder 0.
  void DivideInt64(int64_t divisor, int64_t& remainder);
  // Divides the magnitude by 2, truncating; the sign stays.
  void Halve();
  // Quotient into this number, remainder (sign of the dividend) into
  // remainder, which must be another number than this one; the step of
  // Divide for divisors of two or more cells.
  void DivMod(const TInteger& divisor, TInteger& remainder);

  // this := the greatest common divisor of |this| and |other|
  // (uBigIntsV3_Gcd.cpp); 0 only when both are 0. other may be this number.
  void Gcd(const TInteger& other);

 protected:
  int32_t sign = 0;  // +1, −1, or 0 for zero
  TDigits cells;     // least significant first; never empty in normal form
  int32_t base;      // a power of ten, 10 … 1000000, fixed at creation

 private:
  void AddMagnitudes(const TInteger& x);
  void SubtractMagnitudes(const TInteger& x);
  // DivMod; Divide passes remainderWanted = false: the quotient alone is
  // exact, and the remainder holds scratch (the scaled remainder of a
  // division shortened by the divisor's zero low cells).
  void DivideWithRemainder(const TInteger& divisor, TInteger& remainder, bool remainderWanted);
  // The normalised long division of magnitudes, u of m cells by v of n
  // cells, 2 ≤ n ≤ m; signs are neither read nor set. quotient may be u
  // itself; remainder must be neither u nor v.
  static void LongDivide(const TInteger& u, const TInteger& v, TInteger& quotient,
                         TInteger& remainder, bool unnormalise);
};

// --- unit-wide base value and scratchpad pool (uBigIntsV3_Core.cpp) ---

// Sets the base value of every number created from now on and rebuilds the
// pool with 20 idle entries. The request is held to 10 … 1000000 and settled
// on a power of ten by dividing it by 10 while it exceeds 10: a power of ten
// stays itself, 15 and 109 give 100, 110 gives 1000. Shows a warning when scratchpads are still
// lent; they are then no longer the pool's and must be neither used nor returned.
void SetBase(int32_t requested);
int32_t CurrentBase();
int32_t CurrentDigitsPerCell();

// Lend the next pool entry set to 0, to value, or to a copy of source. The
// entries are returned with ReleaseScratchpad in reverse order of lending;
// out of order raises the assertion failure "Scratchpad synch problem ".
TInteger& GetScratchpad();
TInteger& GetScratchpadInt64(int64_t value);
TInteger& GetScratchpadCopy(const TInteger& source);
void ReleaseScratchpad(TInteger& scratchpad);

// A scratchpad lent for the length of a scope: the destructor returns it with
// ReleaseScratchpad, so loans held this way come back in reverse order of
// lending, also when an exception leaves the scope. A return out of order
// (a loan of GetScratchpad still out across the scope's end) raises the same
// assertion failure, which is why the destructor may throw.
class ScratchInteger {
 public:
  // Set to 0.
  ScratchInteger() : pad_(&GetScratchpad()) {}
  // Set to value.
  explicit ScratchInteger(int64_t value) : pad_(&GetScratchpadInt64(value)) {}
  // A copy of source.
  explicit ScratchInteger(const TInteger& source) : pad_(&GetScratchpadCopy(source)) {}
  // A copy of source when wanted; otherwise nothing is lent and the loan
  // tests false.
  ScratchInteger(const TInteger& source, bool wanted)
      : pad_(wanted ? &GetScratchpadCopy(source) : nullptr) {}
  ~ScratchInteger() noexcept(false) {
    if (pad_ != nullptr) ReleaseScratchpad(*pad_);
  }
  ScratchInteger(const ScratchInteger&) = delete;
  ScratchInteger& operator=(const ScratchInteger&) = delete;

  explicit operator bool() const { return pad_ != nullptr; }
  TInteger& operator*() const { return *pad_; }
  TInteger* operator->() const { return pad_; }

 private:
  TInteger* pad_;
};

// Start-up of the unit, once: base value 100000, the pseudo-random generator
// seeded from the clock, 20 idle pool entries.
void StartupBigInts();
// For tests: 20 idle entries in the current base value, none lent.
void ResetScratchpadPool();
// The big floats keep a second pool, of TBigFloat temporaries; its counts
// are ScratchFloatPoolSize and ScratchFloatsInUse (ubigFloatV3.h).
int32_t ScratchpadPoolSize();
int32_t ScratchpadsInUse();
