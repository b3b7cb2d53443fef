// Assertion and text-to-integer conversion of the platform layer.
#include "platform/Errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

// Raises the platform's assertion error and converts decimal text to int, reporting unusable text
// as EConvertError.
void RaiseAssertion(const std::string& message, const std::string& unit) {
  throw EAssertionFailed(message, unit);
}

int StrToInt(const std::string& text) {
  const std::string trimmed = Trim(text);
  // Declared to return int, though it only throws, so that callers can write `return fail()`.
  const auto fail = [&text]() -> int {
    throw EConvertError(Arg(Translate("Errors", "'%1' is not a valid integer value"), {text}));
  };
  if (trimmed.empty()) return fail();
  std::size_t i = 0;
  bool negative = false;
  if (trimmed[0] == '+' || trimmed[0] == '-') {
    negative = trimmed[0] == '-';
    i = 1;
  }
  if (i >= trimmed.size()) return fail();
  long long value = 0;
  for (; i < trimmed.size(); ++i) {
    const char c = trimmed[i];
    if (c < '0' || c > '9') return fail();
    value = value * 10 + (c - '0');
    // Checking after each digit keeps `value` far from overflow. The limit is 2147483648 because
    // "-2147483648" is valid; the same number without a minus is rejected by the range test below.
    if (value > static_cast<long long>(INT_MAX) + 1) return fail();
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return fail();
  return static_cast<int>(value);
}

}  // namespace platform
