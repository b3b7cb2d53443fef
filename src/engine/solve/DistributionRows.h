// The rows a distribution table lists, row by row on demand, with their
// texts for the clipboard and for CSV files. Up to n = 100,000 the table
// lists every value 0 to n (rows beyond the shown range are computed when
// asked, a block at a time); beyond that, the shown range with one summary
// row on either side, "< a" holding P(X < a) and "> b" holding P(X > b).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/laws/LargeDistribution.h"
#include "engine/solve/Distribution.h"

namespace engine {

constexpr std::int32_t kEveryRowUpTo = 100000;

struct TListedRow {
  std::string Label;  // "17", or "< 40" and "> 170" for the summary rows
  // For a summary row: the group's probability, P(X <= its last value),
  // P(X >= its first value).
  TTableRow Values;
  // The log10 of each value that lies below the Extended range, as
  // LargeRows gives it.
  std::optional<Extended> Log10[3];
  bool Summary = false;
  TTermClass Class = TTermClass::LessThan;
  bool Checked = false;
  bool Asked = false;  // the row of k
};

class TDistributionRows {
 public:
  // `distribution` must outlive this listing. With `everyRow` false the
  // listing is the shown range and its summary rows whatever n is.
  explicit TDistributionRows(const TDistribution& distribution, bool everyRow = true);

  std::int32_t Count() const { return count_; }
  // Row r, 0 <= r < Count().
  TListedRow Row(std::int32_t r) const;

 private:
  const TDistribution& d_;
  bool every_ = false;     // every value 0 to n, no summary rows
  bool lowerRow_ = false;  // a "< a" row before the shown rows
  bool upperRow_ = false;  // a "> b" row after them
  std::int32_t count_ = 0;
  // The last block of rows computed beyond the shown range.
  mutable std::int32_t blockFirst_ = -1;
  mutable std::vector<TLargeRow> block_;
};

// The header and one line of DistributionTableText and of DistributionCsv,
// line endings included.
std::string TableTextHeaderLine();
std::string TableTextLine(const TListedRow& row);
// Column 0, 1 or 2 of a row (P(X = i), P(X <= i), P(X >= i)) as the table
// shows it: 10 significant digits, from the logarithm below the range.
std::string CellText(const TListedRow& row, int column);
std::string CsvHeaderLine();
std::string CsvLine(const TListedRow& row);
// The line of `row` of `distribution` as DistributionCsv writes it: the
// cells that hold the whole mass (P(X <= i) from the law's highest value
// on, P(X >= i) up to its lowest, and those of the summary rows) are 1.
std::string CsvLine(const TDistribution& distribution, TListedRow row);

}  // namespace engine
