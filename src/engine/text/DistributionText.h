// Texts of the whole distribution: the detail line shown under SolutionLbl
// (kept apart from the report, which stays the "%6.3f" text) and the
// distribution table as tab-separated text for the clipboard and as CSV for
// files, with the CSV reader that loads such a file back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/solve/Distribution.h"
#include "platform/Extended.h"

namespace engine {

// x to `digits` significant digits (1 to 18), trailing zeros dropped, with
// the regional decimal separator: "0.45", "25", "0.06944444444". Below 0.001
// in magnitude, and where the plain form would need more than `digits`
// digits before the separator, in scientific notation with the exponent
// written short: "1.539077169e-6", "1.008913445e+29". Zero is "0"; an
// infinite or undefined value is "out of range".
std::string FormatSignificant(Extended x, int digits);

// The value whose log10 is `log10`, to `digits` significant digits in
// scientific notation with the regional separator: "4.315e-60206". For
// values below the Extended range, which only their logarithm holds.
std::string FormatFromLog10(Extended log10, int digits);

// The decimal digits of v with the regional thousands separator between
// groups of three ("649,740"); none where the locale has no separator.
std::string GroupThousands(std::uint64_t v);

// The detail line, for example
//   "P = 1.539077169e-6, about 1 in 649,740; mean 0.1, sd 0.3143"
//   "P = 0.45 = 9/20; mean 1.5, sd 0.6708"
// - the answer to 10 significant digits (FormatSignificant);
// - " = a/b" with the exact answer where there is one, when its
//   denominator is above 1 (a whole number says nothing the decimal does
//   not) and both parts have at most 30 digits (a longer fraction would not
//   fit the line; the decimal stands alone then);
// - ", about 1 in N" with N = 1 / answer rounded to a whole number, when the
//   answer is above 0 and below 0.1 (from there on N is 10 or more and the
//   rounding moves the odds by less than 5 %) and N is at most 10^15;
// - "; mean M, sd S" to 4 significant digits, when the moments are defined,
//   written out in plain digits up to 10^10 ("mean 500000, sd 500") and
//   beyond that as FormatSignificant writes them ("mean 2.5e+10").
// An answer below the Extended range is written from its logarithm
// (AnswerLog10), to 10 significant digits: "P = 4.315e-60206".
// An answer that is not finite reads "P out of range".
std::string DetailLine(const TDistribution& distribution);

// The table with a header row, columns separated by tabs, lines by "\n":
//   i  P(X = i)  P(X <= i)  P(X >= i)
// Numbers to 10 significant digits with the regional decimal separator, as
// they read in the window and as a spreadsheet of the same locale takes
// them when pasted. The rows are those of the shown range; where mass lies
// beside it, a summary row stands before the rows ("< a" with P(X < a) in
// each column where it applies: the group's probability, P(X < a), P(X >= 0))
// and one after them ("> b" with P(X > b), P(X <= n), P(X > b)).
std::string DistributionTableText(const TDistribution& distribution);

// The same columns as CSV (RFC 4180: comma-separated, lines ending in
// "\r\n", a header row). Numbers are written with "." whatever the regional
// settings, so that files read the same everywhere, and to the shortest
// digits that give back the very same Extended, so that nothing is lost.
// The summary rows of DistributionTableText are written the same way, with
// "< a" and "> b" in the first column. A value below the Extended range is
// written from its logarithm, to 15 significant digits or, where 15 would
// not read back as the same logarithm, to the fewest beyond them that do.
std::string DistributionCsv(const TDistribution& distribution);

// Which line of a distribution CSV a row is: a value i, or the summary row
// "< a" before the shown range or "> b" after it.
enum class TCsvRowKind { Value, Below, Above };

// One line of a distribution CSV as ReadDistributionCsv gives it back.
struct TCsvRow {
  TCsvRowKind Kind = TCsvRowKind::Value;
  // I is the number in the first column (i, or a of "< a", or b of "> b");
  // the three probabilities follow.
  TTableRow Values;
  // The log10 of each probability written from its logarithm, below the
  // normal range of Extended; the value beside it is then 10^Log10 as far as
  // Extended holds it (0 or subnormal).
  std::optional<Extended> Log10[3];
  bool operator==(const TCsvRow&) const = default;
};

// Reads a CSV written by DistributionCsv or by CsvLine (lines may also end
// in "\n" alone; a last line ending is optional). nullopt when the header is
// not the one written, or a line does not hold exactly four fields: a whole
// number ("17") or a summary label ("< 40", "> 170"), and three decimals with
// ".". A decimal below the normal range of Extended is read exactly where it
// is the shortest text of a subnormal value (as the table's own values are
// written); any other, down to 10^-1000000000, is read as its logarithm
// (Log10) so that "1.010034059e-301030" loses nothing. Negative numbers
// below the subnormal range, and numbers above the Extended range, are
// refused. What is read, written again by CsvLine and read again, is the
// same.
std::optional<std::vector<TCsvRow>> ReadDistributionCsv(const std::string& csv);

}  // namespace engine
