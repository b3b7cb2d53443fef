// libFuzzer target for the distribution CSV reader: any text is read without
// a fault, and rows it accepts, written again line by line as the table
// writes them (summary labels, values below the range from their
// logarithms), read back as the same rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/solve/DistributionRows.h"
#include "engine/text/DistributionText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto rows = engine::ReadDistributionCsv(text);
  if (!rows) return 0;
  std::string csv = engine::CsvHeaderLine();
  for (const engine::TCsvRow& row : *rows) {
    engine::TListedRow written;
    const char* prefix = row.Kind == engine::TCsvRowKind::Below   ? "< "
                         : row.Kind == engine::TCsvRowKind::Above ? "> "
                                                                  : "";
    written.Label = prefix + std::to_string(row.Values.I);
    written.Summary = row.Kind != engine::TCsvRowKind::Value;
    written.Values = row.Values;
    for (int c = 0; c < 3; ++c) written.Log10[c] = row.Log10[c];
    csv += engine::CsvLine(written);
  }
  const auto again = engine::ReadDistributionCsv(csv);
  if (!again || *again != *rows) {
    std::fprintf(stderr, "rows read from the input do not survive a round trip:\n%s\n",
                 csv.c_str());
    std::abort();
  }
  return 0;
}
