// The rows a distribution table lists: the shown rows, the summary rows
// beside them, or every value with the rows beyond the shown range computed
// a block at a time.
#include "engine/solve/DistributionRows.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include "engine/laws/LargeDistribution.h"

namespace engine {

namespace {

// Rows beyond the shown range are computed this many at a time: a screenful
// of a table and more, for the cost of two sums of the order of the spread.
constexpr std::int32_t kBlockRows = 512;

}  // namespace

TDistributionRows::TDistributionRows(const TDistribution& distribution, bool everyRow)
    : d_(distribution) {
  const std::int32_t shown = static_cast<std::int32_t>(d_.Rows.size());
  if (shown == 0) return;
  const std::int32_t last = d_.Rows.back().I;
  every_ = everyRow && d_.Law && d_.Trials <= kEveryRowUpTo && (d_.First > 0 || last < d_.Trials);
  if (every_) {
    count_ = d_.Trials + 1;
    return;
  }
  lowerRow_ = d_.BelowShown > 0;
  upperRow_ = d_.AboveShown > 0;
  count_ = shown + (lowerRow_ ? 1 : 0) + (upperRow_ ? 1 : 0);
}

TListedRow TDistributionRows::Row(std::int32_t r) const {
  TListedRow row;
  const std::int32_t last = d_.Rows.empty() ? -1 : d_.Rows.back().I;
  const std::int32_t k = d_.Asked;
  if (!every_ && lowerRow_ && r == 0) {
    row.Label = "< " + std::to_string(d_.First);
    row.Summary = true;
    row.Values = {d_.First - 1, d_.BelowShown, d_.BelowShown,
                  d_.Rows.front().AtLeast + d_.BelowShown};
    // Tinted only where the whole group is of one checked class.
    row.Class = ClassOf(d_.First - 1, k);
    row.Checked = k >= d_.First && d_.Conditions.LessThan;
    return row;
  }
  if (!every_ && upperRow_ && r == count_ - 1) {
    row.Label = "> " + std::to_string(last);
    row.Summary = true;
    row.Values = {last + 1, d_.AboveShown, d_.Rows.back().AtMost + d_.AboveShown, d_.AboveShown};
    row.Class = ClassOf(last + 1, k);
    row.Checked = k <= last && d_.Conditions.MoreThan;
    return row;
  }
  const std::int32_t i = every_ ? r : d_.First + r - (lowerRow_ ? 1 : 0);
  row.Label = std::to_string(i);
  row.Asked = i == k;
  row.Class = ClassOf(i, k);
  row.Checked = IsChecked(row.Class, d_.Conditions);
  if (i >= d_.First && i <= last) {
    row.Values = d_.Rows[static_cast<std::size_t>(i - d_.First)];
    // A short table shown whole may reach below the Extended range; such a
    // row is taken from the law, which keeps the logarithms.
    const bool belowRange = row.Values.Probability < LDBL_MIN || row.Values.AtMost < LDBL_MIN;
    if (!d_.Law || !belowRange) return row;
  }
  if (blockFirst_ < 0 || i < blockFirst_ || i >= blockFirst_ + kBlockRows) {
    blockFirst_ = i - i % kBlockRows;
    block_ = LargeRows(*d_.Law, d_.Trials, blockFirst_, blockFirst_ + kBlockRows - 1);
  }
  const TLargeRow& computed = block_[static_cast<std::size_t>(i - blockFirst_)];
  row.Values = computed.Values;
  for (int c = 0; c < 3; ++c) row.Log10[c] = computed.Log10[c];
  return row;
}

}  // namespace engine
