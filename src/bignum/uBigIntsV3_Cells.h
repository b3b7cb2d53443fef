// Helpers shared by the TInteger sources (not part of the public interface):
// the cell capacity numbers reserve, the dispatch that lets hot loops divide
// by the usual base as a compile-time constant, the decimal width of a cell
// and of a number, and the test for a number already in normal form.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "bignum/uBigIntsV3.h"

namespace bigints_detail {

// Every number and every pool entry reserves this many cells when created, so
// that operations on numbers of up to 160 digits (27 cells in base 1000000,
// 55 for their products) resize within capacity and never allocate.
inline constexpr int kReservedCells = 64;

// A pool entry that grew beyond this many cells gives its memory back when
// returned, so idle entries stay small after a huge computation.
inline constexpr int kIdleCellLimit = 4096;

// The base every number uses once the big floats have started.
inline constexpr int64_t kUsualBase = 1000000;
using UsualBase = std::integral_constant<int64_t, kUsualBase>;

// Calls body(B) with B a compile-time constant when base is the usual base
// (divisions by it then become multiplications), else with the plain value.
// body must accept both (a generic lambda taking `auto B`).
template <class Body>
inline decltype(auto) WithBase(int64_t base, Body&& body) {
  if (base == kUsualBase) return body(UsualBase{});
  return body(base);
}

// s div b for s ≥ 0. Done unsigned: with b a compile-time constant the
// division becomes a multiplication and a shift, without the corrections a
// signed division needs for negative values. s mod b is then s − q·b.
template <class B>
inline int64_t DivCell(int64_t s, B b) {
  return static_cast<int64_t>(static_cast<uint64_t>(s) / static_cast<uint64_t>(b));
}

// Decimal digits of a cell value (1 for 0 … 9, also for 0 and for any
// negative value). The bit length gives the count or one more: (bits × 1233)
// >> 12 is ⌊bits × log10 2⌋ for every bit length of a 64-bit value, so one
// comparison with a power of ten settles it, without a division.
inline int CellDigitCount(int64_t cell) {
  static constexpr int64_t kPowers[] = {1,
                                        10,
                                        100,
                                        1000,
                                        10000,
                                        100000,
                                        1000000,
                                        10000000,
                                        100000000,
                                        1000000000,
                                        10000000000,
                                        100000000000,
                                        1000000000000,
                                        10000000000000,
                                        100000000000000,
                                        1000000000000000,
                                        10000000000000000,
                                        100000000000000000,
                                        1000000000000000000};
  if (cell < 10) return 1;
  const int bits = static_cast<int>(std::bit_width(static_cast<uint64_t>(cell)));
  const int t = (bits * 1233) >> 12;
  return t + (cell >= kPowers[t] ? 1 : 0);
}

// Decimal digits of the magnitude held in cells of digitsPerCell digits each:
// 0 for no cells, and a zero top cell counts none. The one count of the
// integers and the big floats; inline because the big floats ask for it
// several times in every operation.
inline int64_t DecimalDigits(const TDigits& cells, int32_t digitsPerCell) {
  if (cells.empty()) return 0;
  const size_t h = cells.size() - 1;
  const int64_t below = static_cast<int64_t>(digitsPerCell) * static_cast<int64_t>(h);
  return cells[h] == 0 ? below : below + CellDigitCount(cells[h]);
}

// Whether Trim would leave cells and sign as they are.
inline bool IsTrimmed(const TDigits& cells, int32_t sign) {
  if (cells.empty()) return false;
  if (cells.size() == 1) return cells[0] != 0 || sign == 0;
  return cells.back() != 0;
}

// 2^48: the bound below which a multiplication leaves a cell sum unreduced.
inline constexpr int64_t kDelayedCarryLimit = int64_t{1} << 48;

}  // namespace bigints_detail
