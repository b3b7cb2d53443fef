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

// target := source × factor (factor < b), one cell longer than source. The
// work goes two cells at a time, in base b²: a pair of cells times a factor
// below b stays below b³ ≤ 10^18. Each product is split on its own; only the
// small carry of adding neighbouring parts runs from pair to pair.
template <class B>
void MultiplyCellsInto(TDigits& target, const TDigits& source, int64_t factor, B b) {
  const int64_t bb = b * b;
  const size_t n = source.size();
  target.resize(n + 1);
  int64_t high = 0;   // upper part of the previous product, below b
  int64_t carry = 0;  // 0 or 1
  size_t i = 0;
  for (; i + 1 < n; i += 2) {
    const int64_t p = (source[i] + source[i + 1] * b) * factor;
    const int64_t ph = DivCell(p, bb);
    int64_t t = p - ph * bb + high + carry;
    high = ph;
    carry = t >= bb;
    t -= carry ? bb : 0;
    const int64_t upper = DivCell(t, b);
    target[i] = t - upper * b;
    target[i + 1] = upper;
  }
  if (i < n) {  // an odd cell on top
    const int64_t p = source[i] * factor;
    const int64_t ph = DivCell(p, b);
    int64_t t = p - ph * b + high + carry;
    high = ph;
    carry = t >= b;
    t -= carry ? b : 0;
    target[i++] = t;
  }
  target[i] = high + carry;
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
struct Estimate {
  int64_t q;
  // The three window cells minus q × the two divisor cells. When it reaches
  // b, the window's lower cells cannot make the window less than v × q.
  int64_t topRemainder;
};

// topOfV: v[n−1]·b + v[n−2].
template <class B>
Estimate EstimateQuotientCell(const TDigits& u, size_t k, int64_t topOfV, B b) {
  const int64_t numerator = (u[k] * b + u[k - 1]) * b + u[k - 2];
  int64_t q = numerator / topOfV;
  if (q > b - 1) q = b - 1;
  return {q, numerator - q * topOfV};
}

// Whether the window u[j … j+n] is less than the trial product v × q,
// compared from the top cell down without forming the product. r starts as
// the estimate's top remainder, the three top window cells minus q × the two
// top cells of v, and takes in one more cell of each per step:
// r := r·b + u[i] − q·v[i]. With c cells still below, the window minus v × q
// is r·b^c + (lower window cells) − q·(lower cells of v), where the lower
// window cells add less than b^c and q times the lower cells of v takes
// away less than b^(c+1). So r ≥ b means greater and r < 0 less; once no
// cell is left, r itself is the difference. Mostly the first step decides.
template <class B>
bool WindowIsLess(const TDigits& u, size_t j, const TDigits& v, size_t n, int64_t q,
                  int64_t topRemainder, B b) {
  int64_t r = topRemainder;  // 0 … b³; r·b stays below 2^63 once r < b
  for (size_t i = n - 2; i-- > 0;) {
    if (r >= b) return false;
    r = r * b + u[j + i] - q * v[i];
    if (r < 0) return true;
  }
  return r < 0;
}

// The cells of v paired, v[2k] + v[2k+1]·b, the lower cell first; an odd
// cell on top stands alone.
template <class B>
void PairCells(TDigits& pairs, const TDigits& v, size_t count, B b) {
  pairs.resize((count + 1) / 2);
  for (size_t k = 0; 2 * k + 1 < count; ++k) pairs[k] = v[2 * k] + v[2 * k + 1] * b;
  if (count % 2) pairs[count / 2] = v[count - 1];
}

// u[j … j+n] −= v × q over n + 1 cells: the trial product of
// MultiplyCellsInto, formed while it is subtracted. False when a borrow is
// left over. The work goes two cells at a time, in base b²: a pair of v
// times q stays below b³ ≤ 10^18, inside 64 bits, and this halves the
// passes of the loop that dominates the division. vPairs holds the n + 1
// cells of v paired (PairCells).
template <class B>
bool SubtractAtCell(TDigits& u, size_t j, const TDigits& vPairs, size_t n, int64_t q, B b) {
  const int64_t bb = b * b;
  // Two short carries run side by side: the trial product's and the
  // subtraction's borrow.
  int64_t high = 0;   // upper part of the previous product, below b
  int64_t carry = 0;  // of the trial product, 0 or 1
  int64_t borrow = 0;
  int64_t* window = u.data() + j;
  size_t i = 0;
  for (size_t k = 0; i + 1 <= n; ++k, i += 2) {
    const int64_t p = vPairs[k] * q;
    const int64_t ph = DivCell(p, bb);
    int64_t w = p - ph * bb + high + carry;  // two cells of the trial product
    high = ph;
    carry = w >= bb;
    w -= carry ? bb : 0;
    int64_t t = window[i] + window[i + 1] * b + bb - w - borrow;
    borrow = t < bb;
    t -= borrow ? 0 : bb;
    const int64_t upper = DivCell(t, b);
    window[i] = t - upper * b;
    window[i + 1] = upper;
  }
  if (i == n) {  // an odd cell on top
    const int64_t p = vPairs[i / 2] * q;
    const int64_t ph = DivCell(p, b);
    int64_t w = p - ph * b + high + carry;
    w -= w >= b ? b : 0;
    int64_t t = window[i] + b - w - borrow;
    borrow = t < b;
    t -= borrow ? 0 : b;
    window[i] = t;
  }
  return borrow == 0;
}

}  // namespace

void TInteger::LongDivide(const TInteger& u, const TInteger& v, TInteger& quotient,
                          TInteger& remainder, bool unnormalise) {
  const size_t m = u.cells.size();
  const size_t n = v.cells.size();
  const int64_t f = u.base / (v.cells[n - 1] + 1);
  TInteger& vn = GetScratchpad();
  TInteger& vnPairs = GetScratchpad();
  WithBase(u.base, [&](auto b) {
    // Normalise: u × f into the remainder (m + 1 cells), v × f (n + 1 cells,
    // top cell 0, cell n−1 at least b/2).
    TDigits& un = remainder.cells;
    MultiplyCellsInto(un, u.cells, f, b);
    MultiplyCellsInto(vn.cells, v.cells, f, b);
    quotient.cells.assign(m - n + 1, 0);
    PairCells(vnPairs.cells, vn.cells, n + 1, b);
    const int64_t topOfV = vn.cells[n - 1] * b + vn.cells[n - 2];
    for (size_t j = m - n + 1; j-- > 0;) {
      const Estimate e = EstimateQuotientCell(un, j + n, topOfV, b);
      int64_t q = e.q;
      // The estimate is the true quotient cell or one more; one correction
      // suffices.
      if (WindowIsLess(un, j, vn.cells, n, q, e.topRemainder, b)) --q;
      quotient.cells[j] = q;
      if (!SubtractAtCell(un, j, vnPairs.cells, n, q, b)) {
        platform::Dialogs().ShowMessage("Difference Overflow");
      }
    }
  });
  if (unnormalise) {
    TInteger& copy = GetScratchpadCopy(remainder);
    WithBase(u.base, [&](auto b) { DivideCellsBy(remainder.cells, copy.cells, f, b); });
    remainder.Trim();
    ReleaseScratchpad(copy);
  }
  ReleaseScratchpad(vnPairs);
  ReleaseScratchpad(vn);
}

void TInteger::Divide(const TInteger& divisor) {
  TInteger& r = GetScratchpad();
  if (divisor.cells.size() == 1) {
    int64_t remainder = 0;
    DivideInt64(divisor.sign * divisor.cells[0], remainder);
  } else {
    DivideWithRemainder(divisor, r, false);
  }
  ReleaseScratchpad(r);
}

void TInteger::DivMod(const TInteger& divisor, TInteger& remainder) {
  DivideWithRemainder(divisor, remainder, true);
}

void TInteger::DivideWithRemainder(const TInteger& divisor, TInteger& remainder,
                                   bool remainderWanted) {
  if (divisor.cells.size() == 1) {
    // A one-cell divisor has no long division; the short one serves.
    int64_t r = 0;
    DivideInt64(divisor.sign * divisor.cells[0], r);
    remainder.AssignInt64(r);
    return;
  }
  // The long division reads the divisor only before it writes the quotient
  // into this number and the remainder into remainder; a divisor that is
  // one of the two is copied first.
  TInteger* copy =
      &divisor == this || &divisor == &remainder ? &GetScratchpadCopy(divisor) : nullptr;
  const TInteger& d = copy ? *copy : divisor;
  const int32_t quotientSign = sign == d.sign ? 1 : -1;
  const int32_t entrySign = sign;
  // Magnitudes from here on: the comparison and the long division read cells
  // only.
  if (CompareMagnitude(d) < 0) {
    remainder.Assign(*this);
    remainder.sign = entrySign;  // the remainder keeps the dividend's sign
    Zero();
  } else {
    // The dividend is read before the quotient overwrites it, so this number
    // serves as both.
    LongDivide(*this, d, *this, remainder, remainderWanted);
    sign = quotientSign;
    Trim();
    if (remainderWanted) {
      remainder.sign = entrySign;
      remainder.Trim();
    }
  }
  if (copy) ReleaseScratchpad(*copy);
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
