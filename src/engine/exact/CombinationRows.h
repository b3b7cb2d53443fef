// Rows of exact combination counts for the engine's fast paths and exact
// answers: C(m, 0) to C(m, last), each from the one before by
// C(m, j + 1) = C(m, j) (m - j) / (j + 1), an exact division, so a whole row
// costs about as much as one factorial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "bignum/uBigIntsV3.h"

namespace engine::detail {

// TInteger can be neither copied nor moved, so rows hold them by pointer.
using TIntegerRow = std::vector<std::unique_ptr<TInteger>>;

// result := C(m, j) for 0 <= j <= m, by the same recurrence over the shorter
// side, min(j, m - j) steps: the count BigCombinations forms from three
// factorials.
void CombinationCount(std::int32_t m, std::int32_t j, TInteger& result);

// C(m, 0) to C(m, last) as CombinationRow gives them, in a row that is
// built in place (no entry is ever moved) and sized once; the entries past
// m / 2 are copies of their mirror images.
class TCountRow {
 public:
  TCountRow(std::int32_t m, std::int32_t last);
  const TInteger& operator[](std::int32_t j) const { return counts_[static_cast<std::size_t>(j)]; }

 private:
  std::vector<TInteger> counts_;
};

// `length` zeros.
TIntegerRow ZeroRow(std::int32_t length);

// C(m, j) for j = 0 to last, with the values BigCombinations gives: 1 for
// j = 0, 0 for j > m, and for m < 0 nothing but C(m, 0) = 1.
TIntegerRow CombinationRow(std::int32_t m, std::int32_t last);

}  // namespace engine::detail
