// TFloatInt shifts: by whole cells (DropLowCells, InsertLowCells) and by
// decimal digits (ShiftDecimalLeft, ShiftDecimalRight).
#include "bignum/TFloatInt.h"

#include <algorithm>

#include "bignum/uBigIntsV3_Cells.h"

using namespace bigints_detail;

namespace {
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

int64_t PowerOfTen(int32_t r) {
  if (r < static_cast<int32_t>(std::size(kPowersOfTen))) return kPowersOfTen[r];
  int64_t p = kPowersOfTen[std::size(kPowersOfTen) - 1];
  for (int32_t i = static_cast<int32_t>(std::size(kPowersOfTen)) - 1; i < r; ++i) p *= 10;
  return p;
}
}  // namespace

void TFloatInt::DropLowCells(int32_t k) {
  if (k < 1) return;
  const size_t count = static_cast<size_t>(k);
  if (count >= cells.size()) {
    Zero();
    return;
  }
  cells.erase(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
  Trim();
}

void TFloatInt::InsertLowCells(int32_t k) {
  if (k < 1) return;
  cells.insert(cells.begin(), static_cast<size_t>(k), 0);
  Trim();
}

void TFloatInt::ShiftDecimalLeft(int32_t k) {
  if (cells.empty()) Zero();
  if (k <= 0 || cells.back() == 0) return;
  const int32_t d = DigitsPerCell();
  const int32_t c = k / d;
  const int32_t e = (k - 1) / d;
  InsertLowCells(c);
  if (e != c) return;  // k is a multiple of d: whole cells only
  const int32_t t = CellDigitCount(cells.back());
  const int32_t r = k - d * e;  // 1 … d−1
  const int64_t p = PowerOfTen(r);
  if (t + r > d) cells.push_back(0);  // the top cell would overflow
  WithBase(base, [&](auto b) {
    int64_t carry = 0;
    for (size_t i = static_cast<size_t>(c); i < cells.size(); ++i) {
      const int64_t s = cells[i] * p + carry;
      carry = DivCell(s, b);
      cells[i] = s - carry * b;
    }
  });
}

void TFloatInt::ShiftDecimalRight(int32_t k) {
  const int64_t d = DigitsPerCell();
  if (k > d * static_cast<int64_t>(cells.size())) {
    Zero();
    return;
  }
  if (k <= 0 || cells.empty() || cells.back() == 0) return;
  if (k % d == 0) {
    DropLowCells(static_cast<int32_t>(k / d));
  } else {
    // Up to the next cell boundary first, so that whole cells can go.
    ShiftDecimalLeft(static_cast<int32_t>(d - k % d));
    DropLowCells(static_cast<int32_t>(k / d + 1));
  }
}
