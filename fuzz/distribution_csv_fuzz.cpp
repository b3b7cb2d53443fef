// libFuzzer target for the distribution CSV reader: any text is read without
// a fault, and rows it accepts, written again, read back as the same rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/DistributionText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 20000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto rows = engine::ReadDistributionCsv(text);
  if (!rows) return 0;
  engine::TDistribution distribution;
  for (const engine::TTableRow& row : *rows) {
    engine::TDistributionRow written;
    static_cast<engine::TTableRow&>(written) = row;
    distribution.Rows.push_back(written);
  }
  const std::string csv = engine::DistributionCsv(distribution);
  const auto again = engine::ReadDistributionCsv(csv);
  if (!again || *again != *rows) {
    std::fprintf(stderr, "rows read from the input do not survive a round trip:\n%s\n",
                 csv.c_str());
    std::abort();
  }
  return 0;
}
