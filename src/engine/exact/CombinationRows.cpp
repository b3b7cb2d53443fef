// Rows of exact combination counts, each entry from the one before.
#include "engine/exact/CombinationRows.h"

namespace engine::detail {

TIntegerRow ZeroRow(std::int32_t length) {
  TIntegerRow row;
  for (std::int32_t j = 0; j < length; ++j) row.push_back(std::make_unique<TInteger>());
  return row;
}

TIntegerRow CombinationRow(std::int32_t m, std::int32_t last) {
  TIntegerRow row = ZeroRow(last + 1);
  row[0]->AssignInt64(1);
  std::int64_t remainder = 0;
  // Entries past m keep the zero from ZeroRow; a negative m skips the loop, leaving only the
  // leading 1.
  for (std::int32_t j = 1; j <= last && j <= m; ++j) {
    row[j]->Assign(*row[j - 1]);
    // Multiplying first gives j C(m, j), so the division leaves no remainder: for m = 5, entry 2
    // is 5 * 4 / 2 = 10.
    row[j]->MultiplyInt64(m - j + 1);
    row[j]->DivideInt64(j, remainder);
  }
  return row;
}

void CombinationCount(std::int32_t m, std::int32_t j, TInteger& result) {
  // C(m, j) = C(m, m - j), so C(10, 8) takes two steps: 10, then 10 * 9 / 2 = 45.
  const std::int32_t steps = j < m - j ? j : m - j;
  result.AssignInt64(1);
  std::int64_t remainder = 0;
  for (std::int32_t t = 1; t <= steps; ++t) {
    result.MultiplyInt64(m - t + 1);
    result.DivideInt64(t, remainder);
  }
}

TCountRow::TCountRow(std::int32_t m, std::int32_t last)
    : counts_(static_cast<std::size_t>(last) + 1) {
  counts_[0].AssignInt64(1);
  std::int64_t remainder = 0;
  for (std::int32_t j = 1; j <= last && j <= m; ++j) {
    TInteger& count = counts_[static_cast<std::size_t>(j)];
    // Here m - j is below j, so its entry is already filled: for m = 5, entry 3 copies entry 2.
    if (m - j < j) {
      // The upper half mirrors the lower: C(m, j) = C(m, m - j).
      count.Assign(counts_[static_cast<std::size_t>(m - j)]);
      continue;
    }
    count.Assign(counts_[static_cast<std::size_t>(j) - 1]);
    count.MultiplyInt64(m - j + 1);
    count.DivideInt64(j, remainder);
  }
}

}  // namespace engine::detail
