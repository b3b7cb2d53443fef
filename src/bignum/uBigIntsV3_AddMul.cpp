// TInteger addition, comparison, multiplication and factorial. Every
// operation works in place, borrows its temporaries from the scratchpad pool
// and returns them in reverse order before it ends.
#include <algorithm>

#include "bignum/uBigIntsV3.h"
#include "bignum/uBigIntsV3_Cells.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Translate.h"

using namespace bigints_detail;

// --- addition ---

void TInteger::Add(const TInteger& other) {
  // Another number in normal form is read where it is; this number itself,
  // or one that Trim would change, is read from a trimmed copy.
  if (&other != this && IsTrimmed(other.cells, other.sign)) {
    if (sign == other.sign) {
      AddMagnitudes(other);
    } else {
      SubtractMagnitudes(other);
    }
    return;
  }
  const ScratchInteger x(other);
  if (sign == x->sign) {
    AddMagnitudes(*x);
  } else {
    SubtractMagnitudes(*x);
  }
}

// x is another number than this one, in normal form.
void TInteger::AddMagnitudes(const TInteger& x) {
  // In place. Only the cells up to the highest one that is not 0 take part,
  // as in a trimmed copy; an empty array counts as the single cell 0.
  size_t nc = cells.size();
  while (nc > 1 && cells[nc - 1] == 0) --nc;
  if (nc == 0) nc = 1;
  const size_t nx = x.cells.size();
  const size_t n = std::max(nx, nc);
  cells.resize(n + 1, 0);  // the cells from nc upward are all 0 now
  WithBase(base, [&](auto b) {
    int64_t carry = 0;
    size_t i = 0;
    for (; i < nx && i < nc; ++i) {
      const int64_t s = x.cells[i] + cells[i] + carry;
      carry = DivCell(s, b);
      cells[i] = s - carry * b;
    }
    for (; i < nx; ++i) {
      const int64_t s = x.cells[i] + carry;
      carry = DivCell(s, b);
      cells[i] = s - carry * b;
    }
    for (; i < nc; ++i) {
      const int64_t s = cells[i] + carry;
      carry = DivCell(s, b);
      cells[i] = s - carry * b;
    }
    cells[i] = carry;
  });
  Trim();
}

// x is another number than this one, in normal form.
void TInteger::SubtractMagnitudes(const TInteger& x) {
  const int order = CompareMagnitude(x);
  // From here on this number holds the operand of larger magnitude, with its
  // sign, and `subtrahend` the other one: x itself, or a trimmed copy of
  // this number when x is the larger.
  const ScratchInteger copy(*this, order < 0);
  if (order < 0) Assign(x);
  const TDigits& subtrahendCells = copy ? copy->cells : x.cells;
  const size_t n = cells.size();
  for (size_t i = 0; i < subtrahendCells.size(); ++i) {
    const int64_t subtrahend = subtrahendCells[i];
    if (i < n && cells[i] >= subtrahend) {
      cells[i] -= subtrahend;
      continue;
    }
    size_t j = i + 1;
    while (j < n && cells[j] == 0) ++j;
    if (i >= n || j >= n) {
      // Only a number whose cells are out of normal form gets here.
      platform::Dialogs().ShowMessage(platform::Translate("uBigIntsV3_AddMul", "Subtract error"));
      continue;
    }
    for (size_t k = j; k > i; --k) {
      cells[k] -= 1;
      cells[k - 1] += base;
    }
    cells[i] -= subtrahend;
  }
  Trim();
}

// --- comparison ---

int TInteger::CompareMagnitude(const TInteger& other) const {
  if (sign == 0 && other.sign == 0) return 0;
  if (cells.size() != other.cells.size()) return cells.size() > other.cells.size() ? 1 : -1;
  for (size_t i = cells.size(); i-- > 0;) {
    if (cells[i] != other.cells[i]) return cells[i] > other.cells[i] ? 1 : -1;
  }
  return 0;
}

int TInteger::CompareInt64(int64_t value) const {
  const ScratchInteger v(value);
  int result;
  if (v->sign > sign) {
    result = -1;
  } else if (v->sign < sign) {
    result = 1;
  } else if (sign == 0) {
    result = 0;
  } else {
    result = CompareMagnitude(*v);
    if (sign < 0) result = -result;
  }
  return result;
}

// --- multiplication ---

namespace {

// Carries every cell of p below base, lowest first; the top cell, which no
// product row writes, receives the last carry.
template <class B>
void ReduceCells(TDigits& p, B b) {
  int64_t carry = 0;
  const size_t top = p.size() - 1;
  for (size_t k = 0; k < top; ++k) {
    const int64_t s = p[k] + carry;
    carry = DivCell(s, b);
    p[k] = s - carry * b;
  }
  p[top] = carry;
}

// One schoolbook row: p[at + j] += a × y[j] for every j. A cell keeps its
// unreduced sum while that stays below 2^48; only a sum at or above it is
// divided by base. Products of two cells are below 10^12 in base 1000000, so
// about 280 of them fit in one cell before that happens. Returns the carry
// out of the row.
template <class B>
int64_t AddRow(int64_t* p, const int64_t* y, size_t ny, int64_t a, B b) {
  int64_t carry = 0;
  for (size_t j = 0; j < ny; ++j) {
    const int64_t s = a * y[j] + p[j] + carry;
    if (s < kDelayedCarryLimit) {
      p[j] = s;
      carry = 0;
    } else {
      carry = DivCell(s, b);
      p[j] = s - carry * b;
    }
  }
  return carry;
}

// Adds rows to the product with AddRow's rule, but tracks an upper bound of
// every cell: while a row cannot lift any sum to 2^48, each sum is stored
// unreduced and the carry stays 0, so the row runs without the test. Only
// once the bound is reached do rows test every sum.
class RowAdder {
 public:
  RowAdder(int64_t rowMax, int64_t bound) : rowMax_(rowMax), bound_(bound) {}

  template <class B>
  int64_t Add(int64_t* p, const int64_t* y, size_t ny, int64_t a, B b) {
    if (bound_ < kDelayedCarryLimit - rowMax_) {
      bound_ += rowMax_;
      for (size_t j = 0; j < ny; ++j) p[j] += a * y[j];
      return 0;
    }
    bound_ = kDelayedCarryLimit;  // from here on every row tests its sums
    return AddRow(p, y, ny, a, b);
  }

 private:
  int64_t rowMax_;  // the most a row adds to one cell
  int64_t bound_;   // no cell of the product exceeds this
};

}  // namespace

namespace {

// cells := cells × factor in one pass, for 0 ≤ factor < b and cells in
// 0 … b−1: a cell times the factor plus the carry stays below b², and the
// carry out of the top is a single cell.
template <class B>
void MultiplyByCell(TDigits& cells, int64_t factor, B b) {
  int64_t carry = 0;
  for (int64_t& cell : cells) {
    const int64_t s = cell * factor + carry;
    carry = DivCell(s, b);
    cell = s - carry * b;
  }
  if (carry != 0) cells.push_back(carry);
}

}  // namespace

void TInteger::Multiply(const TInteger& other) {
  // A factor of one cell, the common case of the big floats' products by
  // small integers, takes a single pass instead of the rows and the final
  // carry pass; the normal form it leaves is the same.
  if (&other != this && IsTrimmed(cells, sign) && IsTrimmed(other.cells, other.sign) &&
      (cells.size() == 1 || other.cells.size() == 1)) {
    const int32_t productSign = sign * other.sign;
    int64_t factor;
    if (other.cells.size() == 1) {
      factor = other.cells[0];
    } else {
      factor = cells[0];
      cells.assign(other.cells.begin(), other.cells.end());
    }
    WithBase(base, [&](auto b) { MultiplyByCell(cells, factor, b); });
    sign = productSign;
    Trim();
    return;
  }
  const ScratchInteger p;
  p->sign = sign * other.sign;
  const size_t nx = cells.size();
  const size_t ny = other.cells.size();
  p->cells.assign(nx + ny + 1, 0);
  WithBase(base, [&](auto b) {
    int64_t* pc = p->cells.data();
    const int64_t* y = other.cells.data();
    const int64_t bm = b - 1;
    RowAdder rows(bm * bm, 0);
    for (size_t i = 0; i < nx; ++i) {
      // The cell just above the row has not been written yet.
      pc[i + ny] = rows.Add(pc + i, y, ny, cells[i], b);
    }
    ReduceCells(p->cells, b);
  });
  // The product's cells change places with this number's instead of being
  // copied back; the scratchpad returns holding the old ones.
  cells.swap(p->cells);
  sign = p->sign;
  Trim();
}

void TInteger::Square() {
  const size_t n = cells.size();
  const ScratchInteger p(1);
  p->cells.assign(2 * n + 1, 0);
  WithBase(base, [&](auto b) {
    int64_t* pc = p->cells.data();
    const int64_t* x = cells.data();
    for (size_t i = 0; i < n; ++i) {
      const int64_t s = x[i] * x[i];
      if (s < kDelayedCarryLimit) {
        pc[2 * i] = s;
      } else {
        const int64_t high = DivCell(s, b);
        pc[2 * i] = s - high * b;
        pc[2 * i + 1] = high;
      }
    }
    // Each cross product once, doubled. The squares left at most (B−1)² in
    // a cell.
    const int64_t bm = b - 1;
    RowAdder rows(2 * bm * bm, bm * bm);
    for (size_t i = 0; i < n; ++i) {
      const int64_t carry = rows.Add(pc + 2 * i + 1, x + i + 1, n - i - 1, 2 * x[i], b);
      pc[i + n] += carry;  // may already hold part of a square
    }
    ReduceCells(p->cells, b);
  });
  // The product's cells change places with this number's instead of being
  // copied back; the scratchpad returns holding the old ones.
  cells.swap(p->cells);
  sign = p->sign;
  Trim();
}

void TInteger::MultiplyInt64(int64_t factor) {
  const uint64_t m =
      factor < 0 ? uint64_t{0} - static_cast<uint64_t>(factor) : static_cast<uint64_t>(factor);
  if (m > 2147483647u) {
    const ScratchInteger f(factor);
    Multiply(*f);
    return;
  }
  // One pass: a cell times a factor below 2^31 stays far below 2^63.
  const int64_t mul = static_cast<int64_t>(m);
  int64_t carry = WithBase(base, [&](auto b) {
    int64_t c = 0;
    for (int64_t& cell : cells) {
      const int64_t s = cell * mul + c;
      c = DivCell(s, b);
      cell = s - c * b;
    }
    return c;
  });
  if (carry > 0) {
    // Room for any carry below 2^31, which has at most 10 decimal digits.
    size_t i = cells.size();
    cells.resize(i + 11 / DigitsPerCell() + 1, 0);
    while (carry > 0) {
      cells[i++] = carry % base;
      carry /= base;
    }
  }
  Trim();
  const int64_t product = factor * sign;  // |factor| < 2^31 here
  sign = product > 0 ? 1 : (product < 0 ? -1 : 0);
}

// --- factorial ---

void TInteger::Factorial() {
  if (CompareInt64(2147483647) >= 0 || sign < 0) return;
  if (sign == 0) {
    One();
    return;
  }
  int64_t v = 0;
  for (size_t k = cells.size(); k-- > 0;) v = v * base + cells[k];
  v = v - 1;
  // n × (n−1) × … × 2, downwards. Consecutive factors are gathered into one
  // factor while their product stays below 2^31, so that each pass over the
  // cells still is a single pass of MultiplyInt64 but does the work of two to
  // four steps. Gathered factors are multiplied in before the events run, so
  // the events see the same partial product and run for the same v as with
  // one pass per factor: after the steps that leave v at 79, 95, 111 or 127
  // modulo 128.
  int64_t gathered = 1;
  while (v > 1) {
    if (gathered * v > 2147483647) {
      MultiplyInt64(gathered);
      gathered = 1;
    }
    gathered *= v;
    v = v - 1;
    if ((v & 0x4F) == 0x4F) {
      MultiplyInt64(gathered);
      gathered = 1;
      platform::ProcessMessages();
    }
  }
  if (gathered > 1) MultiplyInt64(gathered);
}
