// TBigFloat arithmetic: addition, multiplication, rounding and truncation,
// cell shifts, the Newton reciprocal, division and integer powers. The
// scratch numbers of the reciprocal, the divisions and the power come from
// a stack of numbers kept for reuse.
//
// Digits are managed three ways: Add and MultiplyExact are exact; Multiply
// and Square cut low cells once the product outgrows twice a digit budget
// plus guard digits (truncation, bounding long chains of products); and
// RoundToDigits rounds to a count of significant digits, half away from zero.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bignum/uBigIntsV3_Cells.h"
#include "bignum/ubigFloatV3.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"

using bigints_detail::IsTrimmed;

namespace {

// Guard digits a truncating product keeps beyond twice its budget, on top
// of one whole cell.
constexpr int64_t kProductGuardDigits = 16;

// TInteger::DecimalDigitCount, without the call: the operations below ask
// for it several times each.
inline int64_t DigitCount(const TFloatInt& n) {
  return bigints_detail::DecimalDigits(
      n.cells, n.base == bigints_detail::kUsualBase ? 6 : n.DigitsPerCell());
}

// Whether a product by an integer can work on this mantissa in place (see
// MultiplyInteger).
bool MultipliesInPlace(const TFloatInt& mantissa) {
  return mantissa.base == CurrentBase() && IsTrimmed(mantissa.cells, mantissa.sign);
}

// Raises a precision field to p (low 16 bits kept) when it is lower.
void RaisePrecision(uint16_t& precision, int32_t p) {
  if (precision < p) precision = static_cast<uint16_t>(p);
}

// Scratch numbers of the operations below, lent in stack order (the lender
// is a local object, so they come back in reverse order of lending even
// when an operation is left by an exception). A lent number starts as a new
// TBigFloat(precision) would: zero, exponent 0, in the current base value;
// reusing them spares an allocation of cells per number and call.
class ScratchFloat {
 public:
  explicit ScratchFloat(int32_t precision) {
    auto& pool = Pool();
    if (lent_ == pool.size()) pool.push_back(std::make_unique<TBigFloat>());
    std::unique_ptr<TBigFloat>& slot = pool[lent_];
    if (slot->Mantissa.base != CurrentBase()) slot = std::make_unique<TBigFloat>();
    number_ = slot.get();
    ++lent_;
    number_->Mantissa.Zero();
    number_->Exponent = 0;
    number_->SetPrecision(precision);
  }
  ~ScratchFloat() {
    --lent_;
    // A number that grew huge gives its memory back; the usual room stays.
    if (number_->Mantissa.cells.capacity() > kIdleCells)
      Pool()[lent_] = std::make_unique<TBigFloat>();
  }
  ScratchFloat(const ScratchFloat&) = delete;
  ScratchFloat& operator=(const ScratchFloat&) = delete;

  TBigFloat& operator*() const { return *number_; }
  TBigFloat* operator->() const { return number_; }

  static std::size_t InUse() { return lent_; }
  static std::size_t PoolSize() { return Pool().size(); }

 private:
  static constexpr std::size_t kIdleCells = 4096;
  static std::vector<std::unique_ptr<TBigFloat>>& Pool() {
    static std::vector<std::unique_ptr<TBigFloat>> pool;
    return pool;
  }
  static inline std::size_t lent_ = 0;
  TBigFloat* number_;
};

}  // namespace

int32_t ScratchFloatsInUse() {
  return static_cast<int32_t>(ScratchFloat::InUse());
}
int32_t ScratchFloatPoolSize() {
  return static_cast<int32_t>(ScratchFloat::PoolSize());
}

int TBigFloat::TopCellDigits() const {
  return bigints_detail::CellDigitCount(Mantissa.cells.back());
}

void TBigFloat::ScaleMantissaUp(int h) {
  static constexpr int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  if (h <= 0) return;
  if (h <= 7)
    Mantissa.MultiplyInt64(kPowers[h]);
  else
    Mantissa.ShiftDecimalLeft(h);
}

void TBigFloat::GetDigitCounts(int32_t& integerDigits, int32_t& fractionDigits) const {
  integerDigits = std::max<int32_t>(Exponent, 0);
  fractionDigits = OffsetExponent(DigitCount(Mantissa), -static_cast<int64_t>(Exponent));
}

void TBigFloat::Add(TBigFloat& other) {
  // A zero's exponent means nothing, so the negligibility tests below must
  // not look at it: x + 0 is x, and 0 + y is y however small y is.
  if (other.Mantissa.IsZero()) return;
  if (Mantissa.IsZero()) {
    AssignWithPrecision(other, Precision);
    return;
  }
  // Negligibility: an operand entirely below the other's precision is dropped.
  if (static_cast<int64_t>(Exponent) - Precision > other.Exponent) return;
  if (static_cast<int64_t>(Exponent) < static_cast<int64_t>(other.Exponent) - other.Precision) {
    AssignWithPrecision(other, Precision);
    return;
  }
  // Align the scales by appending zeros to the mantissa with fewer fraction
  // digits; the sum of the integers is then the exact sum.
  const int64_t fR = DigitCount(Mantissa) - Exponent;
  const int64_t fO = DigitCount(other.Mantissa) - other.Exponent;
  if (fR > fO)
    other.Mantissa.ShiftDecimalLeft(static_cast<int32_t>(fR - fO));
  else if (fO > fR)
    Mantissa.ShiftDecimalLeft(static_cast<int32_t>(fO - fR));
  Mantissa.Add(other.Mantissa);
  Exponent = OffsetExponent(DigitCount(Mantissa), -std::max(fR, fO));
}

void TBigFloat::Subtract(TBigFloat& other) {
  if (&other == this) {
    // The temporary negation below would hit both sides and give 2x; x − x
    // is the zero the sum of x and a copy of −x leaves.
    TBigFloat copy;
    copy.Assign(other);
    Subtract(copy);
    return;
  }
  other.Negate();
  Add(other);
  other.Negate();
}

void TBigFloat::Negate() {
  Mantissa.sign = -Mantissa.sign;
}

int64_t TBigFloat::MultiplyMantissas(const TBigFloat& other) {
  // Read everything of `other` first: it may be this number.
  const int64_t dR = DigitCount(Mantissa);
  const int64_t dO = DigitCount(other.Mantissa);
  const int64_t otherExponent = other.Exponent;
  Mantissa.Multiply(other.Mantissa);
  const int64_t digits = DigitCount(Mantissa);
  Exponent = OffsetExponent(Exponent, otherExponent + digits - dR - dO);
  return digits;
}

void TBigFloat::MultiplyExact(const TBigFloat& other) {
  MultiplyMantissas(other);
}

namespace {

// Drops whole low cells of a product of `digits` digits once it holds more
// than 2·budget + 16 + one cell digits. What is left is at least that long
// and shorter by less than one more cell; dropping low digits keeps the
// exponent right.
void CutProduct(TBigFloat& x, int64_t budget, int64_t digits) {
  const int64_t cd = x.CellDigits();
  const int64_t k = digits - kProductGuardDigits - cd;
  if (k > 2 * budget) x.ShiftRightCells(static_cast<int32_t>((k - 2 * budget) / cd));
}

// target := source, for a source whose value is not needed afterwards: in
// the same base and in normal form (which Assign would keep as it is) the
// cells change places instead of being copied, and source is left holding
// target's old value.
void MoveInto(TBigFloat& target, TBigFloat& source) {
  TFloatInt& to = target.Mantissa;
  TFloatInt& from = source.Mantissa;
  if (to.base != from.base || !IsTrimmed(from.cells, from.sign)) {
    target.Assign(source);
    return;
  }
  to.cells.swap(from.cells);
  std::swap(to.sign, from.sign);
  std::swap(target.Precision, source.Precision);
  std::swap(target.Exponent, source.Exponent);
}

}  // namespace

void TBigFloat::Multiply(const TBigFloat& other) {
  CutProduct(*this, Precision, MultiplyMantissas(other));
}

// MultiplyInteger and MultiplyInt64 multiply by a number made from the
// factor, whose exponent is its digit count d, so the exponent moves by
// d + D(product) − D(this) − d. With both numbers in normal form and in the
// current base (the made number's), the factor's cells are used where they
// are; otherwise the number is made.

void TBigFloat::MultiplyInteger(const TInteger& n) {
  if (!MultipliesInPlace(Mantissa) || n.Base() != Mantissa.base ||
      !IsTrimmed(n.Cells(), n.Sign())) {
    ScratchFloat factor(16);
    factor->AssignInteger(n);
    Multiply(*factor);
    return;
  }
  const int64_t dR = DigitCount(Mantissa);
  Mantissa.Multiply(n);
  SettleIntegerProduct(dR);
}

void TBigFloat::MultiplyInt64(int64_t v) {
  if (!MultipliesInPlace(Mantissa)) {
    ScratchFloat factor(16);
    factor->AssignInt64(v);
    Multiply(*factor);
    return;
  }
  const int64_t dR = DigitCount(Mantissa);
  Mantissa.MultiplyInt64(v);  // a single pass over the cells
  SettleIntegerProduct(dR);
}

void TBigFloat::SettleIntegerProduct(int64_t digitsBefore) {
  const int64_t digits = DigitCount(Mantissa);
  Exponent = OffsetExponent(Exponent, digits - digitsBefore);
  CutProduct(*this, Precision, digits);
}

void TBigFloat::Square(int32_t p) {
  const int64_t d0 = DigitCount(Mantissa);
  Mantissa.Square();
  const int64_t digits = DigitCount(Mantissa);
  Exponent = OffsetExponent(2 * static_cast<int64_t>(Exponent), digits - 2 * d0);
  RaisePrecision(Precision, p);
  CutProduct(*this, p, digits);
}

void TBigFloat::RoundToDigits(int32_t p) {
  // Fewer than one digit is no rounding a caller can mean; one digit is the
  // least that keeps the number's magnitude.
  p = std::max(p, 1);
  RaisePrecision(Precision, p);
  const int cd = CellDigits();
  const int64_t digits = static_cast<int64_t>(Mantissa.cells.size() - 1) * cd + TopCellDigits();
  if (digits <= p) return;
  const int64_t drop = digits - p;
  int64_t cellsToDrop = drop / cd;
  if (drop % cd != 0) {
    // Pad with zeros so that the digits to drop fill whole cells.
    ScaleMantissaUp(cd - static_cast<int>(drop % cd));
    ++cellsToDrop;
  }
  // The highest dropped cell decides: at least half a cell means the first
  // dropped digit is 5 or more.
  const bool roundUp = Mantissa.cells[cellsToDrop - 1] >= Mantissa.base / 2;
  ShiftRightCells(static_cast<int32_t>(cellsToDrop));
  if (roundUp) IncrementLastDigit();
}

void TBigFloat::RoundToPrecision() {
  RoundToDigits(Precision);
}

void TBigFloat::IncrementLastDigit() {
  auto& cells = Mantissa.cells;
  const int64_t base = Mantissa.base;
  const std::size_t top = cells.size() - 1;
  std::size_t i = 0;
  while (i < cells.size() && cells[i] == base - 1) cells[i++] = 0;
  if (i < top) {
    ++cells[i];
  } else if (i == cells.size()) {
    // All nines became the next power of ten, keeping the digit count.
    cells[top] = base / 10;
    Exponent = OffsetExponent(Exponent, 1);
  } else {
    const int before = bigints_detail::CellDigitCount(cells[top]);
    ++cells[top];
    if (bigints_detail::CellDigitCount(cells[top]) != before)
      Exponent = OffsetExponent(Exponent, 1);
  }
  // A zero that gains a unit is positive now.
  if (Mantissa.sign == 0) Mantissa.sign = 1;
}

void TBigFloat::TruncateDecimals(int32_t n) {
  const int64_t excess = DigitCount(Mantissa) - static_cast<int64_t>(Exponent) - n;
  if (excess <= 0) return;
  if (static_cast<int64_t>(Exponent) + n <= 0) {
    SetZero();  // the whole value lies below 10^-n
    return;
  }
  const int cd = CellDigits();
  if (excess % cd == 0) {
    ShiftRightCells(static_cast<int32_t>(excess / cd));
    return;
  }
  ScaleMantissaUp(cd - static_cast<int>(excess % cd));
  ShiftRightCells(static_cast<int32_t>(excess / cd + 1));
}

void TBigFloat::StripTrailingZeros() {
  if (Mantissa.IsZero()) return;
  const auto& cells = Mantissa.cells;
  std::size_t i = 0;
  while (cells[i] == 0) ++i;
  int64_t zeros = static_cast<int64_t>(i) * CellDigits();
  for (int64_t c = cells[i]; c % 10 == 0; c /= 10) ++zeros;
  Mantissa.ShiftDecimalRight(static_cast<int32_t>(zeros));
}

void TBigFloat::ShiftLeftCells(int32_t k) {
  if (k > 0)
    Mantissa.InsertLowCells(k);
  else if (k < 0)
    ShiftRightCells(-k);
}

void TBigFloat::ShiftRightCells(int32_t k) {
  if (k < 0) {
    ShiftLeftCells(-k);
  } else if (static_cast<std::size_t>(k) >= Mantissa.cells.size()) {
    SetZero();
  } else if (k > 0) {
    Mantissa.DropLowCells(k);
  }
}

void TBigFloat::Reciprocal(int32_t p) {
  if (Mantissa.IsZero()) return;
  // p + 4 is stored in 16 bits: beyond that the correction term would get a
  // tiny wrapped precision and the iteration could never meet its test.
  p = std::clamp(p, 0, 65535 - 4);
  const int32_t guarded = p + 4;
  ScratchFloat vs(p), xs(p), ws(p), cs(p), olds(p);
  TBigFloat &v = *vs, &x = *xs, &w = *ws, &c = *cs, &old = *olds;
  const int32_t e0 = Exponent;
  const int32_t sign = Mantissa.sign;

  // Work on the magnitude scaled into [0.1, 1); start from 1 / v in Extended
  // arithmetic, good to about 15 digits.
  v.Assign(*this);
  RaisePrecision(v.Precision, p);
  v.Mantissa.sign = 1;
  v.Exponent = 0;
  v.TruncateDecimals(15);
  Extended estimate = 0;
  v.ConvertToExtended(estimate);

  v.Assign(*this);
  v.Mantissa.sign = 1;
  v.Exponent = 0;
  v.SetPrecision(p);
  x.AssignExtended(1.0L / estimate);
  x.SetPrecision(p);
  old.SetOne();

  // x <- x (2 - v x). Once two successive approximations agree to about a
  // quarter of the digits wanted, one more step (which roughly quadruples
  // them) is taken before leaving.
  // Where a number's value is not used again before it is set afresh, it
  // hands its cells over instead of being copied: w := c, x := w.
  bool done = false;
  for (int i = 0;; ++i) {
    w.Assign(v);
    w.Multiply(x);
    c.SetTwo();
    c.SetPrecision(guarded);
    c.Subtract(w);
    c.Multiply(x);
    MoveInto(w, c);
    if (done) break;
    MoveInto(x, w);
    if (i > 0) {
      c.Assign(x);
      c.Subtract(old);
      if (c.Mantissa.IsZero() || -4 * static_cast<int64_t>(c.Exponent) > guarded) done = true;
    }
    old.Assign(x);
  }

  w.RoundToPrecision();
  w.Exponent = OffsetExponent(w.Exponent, -static_cast<int64_t>(e0));
  w.Mantissa.sign = sign;
  MoveInto(*this, w);
}

void TBigFloat::Divide(const TBigFloat& other, int32_t p) {
  if (other.Mantissa.IsZero()) {
    platform::Dialogs().ShowMessage(platform::Translate("ubigFloatV3_Arith", "Can't divide by 0"));
    return;
  }
  if (Mantissa.IsZero()) return;
  SetPrecision(p);
  // The quotient is not rounded: it keeps what the truncating product leaves.
  ScratchFloat inverse(p);
  inverse->AssignWithPrecision(other, p);
  inverse->Reciprocal(p);
  Multiply(*inverse);
}

void TBigFloat::DivideInteger(const TInteger& n, int32_t p) {
  ScratchFloat divisor(16);
  divisor->AssignInteger(n);
  divisor->SetPrecision(p);
  RaisePrecision(Precision, p);
  Divide(*divisor, p);
}

void TBigFloat::DivideInt64(int64_t v, int32_t p) {
  ScratchFloat divisor(16);
  divisor->AssignInt64(v);
  Divide(*divisor, p);
}

void TBigFloat::Power(int32_t n, int32_t p) {
  ScratchFloat ts(p);
  TBigFloat& t = *ts;
  t.Assign(*this);
  t.StripTrailingZeros();
  t.SetPrecision(p);
  SetOne();
  SetPrecision(p);
  // Square-and-multiply over the bits of |n|. The accumulated product is
  // exact; the squares are cut with eight guard digits beyond p.
  for (int64_t m = std::llabs(static_cast<int64_t>(n)); m > 0;) {
    if (m & 1) MultiplyExact(t);
    m >>= 1;
    if (m > 0) t.Square(p + 8);
  }
  if (n < 0) Reciprocal(p);
  RoundToDigits(p);
}
