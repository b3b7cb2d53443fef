// TInteger division: the short division by a one-cell divisor, halving, and
// the normalised long division for longer divisors. Quotients truncate toward
// zero; a remainder has the sign of the dividend.
#include <limits>

#include "bignum/uBigIntsV3.h"
#include "bignum/uBigIntsV3_Cells.h"
#include "platform/Dialogs.h"

using namespace bigints_detail;

namespace {

// --- steps of the long division, on cell arrays in base b ---

// target := source × factor, one cell longer than source.
template <class B>
void MultiplyCellsInto(TDigits& target, const TDigits& source, int64_t factor, B b) {
  target.resize(source.size() + 1);
  int64_t carry = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    const int64_t s = source[i] * factor + carry;
    carry = s / b;
    target[i] = s % b;
  }
  target[source.size()] = carry;
}

// target := source div divisor, as many cells as source.
template <class B>
void DivideCellsBy(TDigits& target, const TDigits& source, int64_t divisor, B b) {
  target.resize(source.size());
  int64_t r = 0;
  for (size_t i = source.size(); i-- > 0;) {
    const int64_t t = r * b + source[i];
    target[i] = t / divisor;
    r = t - target[i] * divisor;
  }
}

// The quotient cell for the window whose top cell is u[k], estimated from its
// three top cells and the two top cells of the normalised divisor v of n
// cells. With v[n−1] ≥ b/2 the estimate is the true cell or one more. Three
// cells are below b³ ≤ 10^18, inside 64 bits.
template <class B>
int64_t EstimateQuotientCell(const TDigits& u, size_t k, const TDigits& v, size_t n, B b) {
  const int64_t numerator = (u[k] * b + u[k - 1]) * b + u[k - 2];
  const int64_t denominator = v[n - 1] * b + v[n - 2];
  const int64_t q = numerator / denominator;
  return q < b - 1 ? q : b - 1;
}

// Whether u[j … j+n] is less than w[0 … n], compared from the top cell down.
bool WindowIsLess(const TDigits& u, size_t j, const TDigits& w, size_t n) {
  for (size_t i = n + 1; i-- > 0;) {
    if (u[j + i] != w[i]) return u[j + i] < w[i];
  }
  return false;
}

// u[j … j+n] −= w[0 … n]; false when a borrow is left over.
template <class B>
bool SubtractAtCell(TDigits& u, size_t j, const TDigits& w, size_t n, B b) {
  int64_t borrow = 0;
  for (size_t i = 0; i <= n; ++i) {
    const int64_t t = u[j + i] + b - w[i] - borrow;
    u[j + i] = t % b;
    borrow = 1 - t / b;
  }
  return borrow == 0;
}

}  // namespace

void TInteger::LongDivide(const TInteger& u, const TInteger& v, TInteger& quotient,
                          TInteger& remainder) {
  const size_t m = u.cells.size();
  const size_t n = v.cells.size();
  const int64_t f = u.base / (v.cells[n - 1] + 1);
  TInteger& vn = GetScratchpad();
  TInteger& w = GetScratchpad();
  bool overflow = false;
  WithBase(u.base, [&](auto b) {
    // Normalise: u × f into the remainder (m + 1 cells), v × f (n + 1 cells,
    // top cell 0, cell n−1 at least b/2).
    TDigits& un = remainder.cells;
    MultiplyCellsInto(un, u.cells, f, b);
    MultiplyCellsInto(vn.cells, v.cells, f, b);
    quotient.cells.assign(m - n + 1, 0);
    for (size_t j = m - n + 1; j-- > 0;) {
      int64_t q = EstimateQuotientCell(un, j + n, vn.cells, n, b);
      MultiplyCellsInto(w.cells, vn.cells, q, b);
      if (WindowIsLess(un, j, w.cells, n)) {
        --q;
        MultiplyCellsInto(w.cells, vn.cells, q, b);
      }
      quotient.cells[j] = q;
      if (!SubtractAtCell(un, j, w.cells, n, b)) overflow = true;
    }
  });
  if (overflow) platform::Dialogs().ShowMessage("Difference Overflow");
  // Un-normalise the remainder.
  TInteger& copy = GetScratchpadCopy(remainder);
  WithBase(u.base, [&](auto b) { DivideCellsBy(remainder.cells, copy.cells, f, b); });
  remainder.Trim();
  ReleaseScratchpad(copy);
  ReleaseScratchpad(w);
  ReleaseScratchpad(vn);
}

void TInteger::Divide(const TInteger& divisor) {
  TInteger& r = GetScratchpad();
  if (divisor.cells.size() == 1) {
    int64_t remainder = 0;
    DivideInt64(divisor.sign * divisor.cells[0], remainder);
  } else {
    DivMod(divisor, r);
  }
  ReleaseScratchpad(r);
}

void TInteger::DivMod(const TInteger& divisor, TInteger& remainder) {
  TInteger& d = GetScratchpadCopy(divisor);
  if (d.cells.size() == 1) {
    // A one-cell divisor has no long division; the short one serves.
    int64_t r = 0;
    DivideInt64(d.sign * d.cells[0], r);
    remainder.AssignInt64(r);
    ReleaseScratchpad(d);
    return;
  }
  const int32_t quotientSign = sign == d.sign ? 1 : -1;
  const int32_t entrySign = sign;
  if (sign != 0) sign = 1;
  if (d.sign != 0) d.sign = 1;
  if (CompareMagnitude(d) < 0) {
    remainder.Assign(*this);
    remainder.sign = entrySign;  // the remainder keeps the dividend's sign
    Zero();
  } else {
    TInteger& u = GetScratchpadCopy(*this);
    LongDivide(u, d, *this, remainder);
    remainder.sign = entrySign;
    sign = quotientSign;
    Trim();
    remainder.Trim();
    ReleaseScratchpad(u);
  }
  ReleaseScratchpad(d);
}

void TInteger::DivideInt64(int64_t divisor, int64_t& remainder) {
  remainder = 0;
  if (cells.empty()) Trim();  // a cut-down mantissa with no cells is zero
  if (divisor == 0 || divisor == 1) return;
  if (divisor == 2) {
    remainder = cells[0] & 1;
    if (sign < 0) remainder = -remainder;
    Halve();
    return;
  }
  const uint64_t ud =
      divisor < 0 ? uint64_t{0} - static_cast<uint64_t>(divisor) : static_cast<uint64_t>(divisor);
  if (ud > static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / base)) {
    // The short division would carry r·base past 64 bits: take the long one.
    TInteger& d = GetScratchpadInt64(divisor);
    TInteger& r = GetScratchpad();
    DivMod(d, r);
    uint64_t magnitude = 0;
    for (size_t k = r.cells.size(); k-- > 0;) {
      magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(r.cells[k]);
    }
    // |r| < |divisor| ≤ 2^63, so the value fits.
    remainder = r.sign < 0 ? static_cast<int64_t>(uint64_t{0} - magnitude)
                           : static_cast<int64_t>(magnitude);
    ReleaseScratchpad(r);
    ReleaseScratchpad(d);
    return;
  }
  const int64_t ad = static_cast<int64_t>(ud);
  WithBase(base, [&](auto b) {
    for (size_t k = cells.size() - 1; k > 0; --k) {
      const int64_t q = cells[k] / ad;
      const int64_t r = cells[k] - q * ad;
      cells[k] = q;
      if (r > 0) cells[k - 1] += r * b;
    }
  });
  const int64_t q = cells[0] / ad;
  remainder = cells[0] - q * ad;
  cells[0] = q;
  if (sign < 0) remainder = -remainder;
  if (divisor < 0) sign = -sign;
  Trim();
}

void TInteger::Halve() {
  if (cells.empty()) Trim();
  for (size_t k = cells.size() - 1; k > 0; --k) {
    // The base is even, so the carried half is exact.
    if (cells[k] & 1) cells[k - 1] += base;
    cells[k] /= 2;
  }
  cells[0] /= 2;
  Trim();
}
