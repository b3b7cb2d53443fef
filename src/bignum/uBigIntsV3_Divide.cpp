// TInteger division: the short division by a one-cell divisor, halving, and
// the normalised long division for longer divisors. Quotients truncate toward
// zero; a remainder has the sign of the dividend.
#include <limits>

#include "bignum/uBigIntsV3.h"
#include "bignum/uBigIntsV3_Cells.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"

using namespace bigints_detail;

namespace {

// --- steps of the long division, on cell arrays in base b ---

// target := source × factor (factor < b), one cell longer than source. The
// work goes two cells at a time, in base b²: a pair of cells times a factor
// below b stays below b³ ≤ 10^18. Each product is split on its own; only the
// small carry of adding neighbouring parts runs from pair to pair.
template <class B>
void MultiplyCellsInto(TDigits& target, const int64_t* source, size_t n, int64_t factor, B b) {
  const int64_t bb = b * b;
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

// Whether the window u[j … j+n] is less than the trial product v × q, as
// far as the top cells tell, without forming the product. r is the
// estimate's top remainder, the three top window cells minus q × the two top
// cells of v; with one more cell of each, r4 = r·b + u − q·v. With c cells
// still below, the window minus v × q is r4·b^c + (lower window cells) −
// q·(lower cells of v); the lower window cells add less than b^c and q times
// the lower cells of v takes away less than b^(c+1). So r4 ≥ b means not
// less and r4 < 0 less. Only in between (about one cell in b²) is the
// answer left open, to the sign of the subtraction. For n = 2 the top cells
// are the whole window and r ≥ 0: never less.
enum class Verdict { Less, NotLess, Open };

template <class B>
Verdict WindowIsLess(const TDigits& u, size_t j, const TDigits& v, size_t n, int64_t q,
                     int64_t topRemainder, B b) {
  if (n == 2 || topRemainder >= b) return Verdict::NotLess;
  const int64_t r4 = topRemainder * b + u[j + n - 3] - q * v[n - 3];
  if (r4 >= b) return Verdict::NotLess;
  if (r4 < 0) return Verdict::Less;
  return n == 3 ? Verdict::NotLess : Verdict::Open;  // n = 3: r4 is the difference
}

// u[j … j+n] += v after a trial product one too large was subtracted, which
// left the window b^(n+1) too large (a borrow out of its top). True when the
// carry out of the addition cancels that borrow, as it must when the estimate
// was at most one too large.
template <class B>
bool AddBackAtCell(TDigits& u, size_t j, const TDigits& v, size_t n, B b) {
  int64_t carry = 0;
  for (size_t i = 0; i <= n; ++i) {
    int64_t t = u[j + i] + v[i] + carry;
    carry = t >= b;
    t -= carry ? b : 0;
    u[j + i] = t;
  }
  return carry == 1;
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
  // Unrolled: the loop's own counting is a good part of a pass this short,
  // so it runs up to four pairs to a pass.
#pragma GCC unroll 4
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
  // When only the quotient is wanted, the divisor's zero low cells go, and
  // as many low cells of the dividend: for v = v'·b^z, u div v equals
  // (u div b^z) div v'. Quotients of factorials, whose divisors end in
  // zero cells, then run on shorter windows. The remainder, which would
  // need the dropped cells back, keeps them all.
  size_t z = 0;
  if (!unnormalise) {
    while (z + 2 < v.cells.size() && v.cells[z] == 0) ++z;
  }
  const size_t m = u.cells.size() - z;
  const size_t n = v.cells.size() - z;
  const int64_t f = u.base / (v.cells[z + n - 1] + 1);
  const ScratchInteger vn;
  const ScratchInteger vnPairs;
  WithBase(u.base, [&](auto b) {
    // Normalise: u × f into the remainder (m + 1 cells), v × f (n + 1 cells,
    // top cell 0, cell n−1 at least b/2).
    TDigits& un = remainder.cells;
    MultiplyCellsInto(un, u.cells.data() + z, m, f, b);
    MultiplyCellsInto(vn->cells, v.cells.data() + z, n, f, b);
    quotient.cells.assign(m - n + 1, 0);
    PairCells(vnPairs->cells, vn->cells, n + 1, b);
    const int64_t topOfV = vn->cells[n - 1] * b + vn->cells[n - 2];
    for (size_t j = m - n + 1; j-- > 0;) {
      const Estimate e = EstimateQuotientCell(un, j + n, topOfV, b);
      // The estimate is the true quotient cell or one more; one correction
      // suffices. When the top cells cannot tell, the subtraction does: a
      // borrow out of the window means it was less, and v' goes back in.
      int64_t q = e.q;
      const Verdict less = WindowIsLess(un, j, vn->cells, n, q, e.topRemainder, b);
      if (less == Verdict::Less) --q;
      bool fits = SubtractAtCell(un, j, vnPairs->cells, n, q, b);
      if (!fits && less == Verdict::Open) {
        --q;
        fits = AddBackAtCell(un, j, vn->cells, n, b);
      }
      if (!fits)
        platform::Dialogs().ShowMessage(
            platform::Translate("uBigIntsV3_Divide", "Difference Overflow"));
      quotient.cells[j] = q;
    }
  });
  if (unnormalise) {
    const ScratchInteger copy(remainder);
    WithBase(u.base, [&](auto b) { DivideCellsBy(remainder.cells, copy->cells, f, b); });
    remainder.Trim();
  }
}

void TInteger::Divide(const TInteger& divisor) {
  const ScratchInteger r;
  if (divisor.cells.size() == 1) {
    int64_t remainder = 0;
    DivideInt64(divisor.sign * divisor.cells[0], remainder);
  } else {
    DivideWithRemainder(divisor, *r, false);
  }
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
  const ScratchInteger copy(divisor, &divisor == this || &divisor == &remainder);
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
    const ScratchInteger d(divisor);
    const ScratchInteger r;
    DivMod(*d, *r);
    uint64_t magnitude = 0;
    for (size_t k = r->cells.size(); k-- > 0;) {
      magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(r->cells[k]);
    }
    // |r| < |divisor| ≤ 2^63, so the value fits.
    remainder = r->sign < 0 ? static_cast<int64_t>(uint64_t{0} - magnitude)
                            : static_cast<int64_t>(magnitude);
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
