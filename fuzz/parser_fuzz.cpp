// libFuzzer target for the expression parser: every input must end in a
// value or one of the program's errors, and the memoised compiler must agree
// with the plain recursion on short inputs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ParserHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 10000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const parser_fuzz::TRunResult result = parser_fuzz::RunParserInput(text);
  if (!result.compilersAgree) {
    std::fprintf(stderr, "compilers disagree\n memoised: %s\n straightforward: %s\n",
                 result.memoised.c_str(), result.straightforward.c_str());
    std::abort();
  }
  return 0;
}
