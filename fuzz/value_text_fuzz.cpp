// libFuzzer target for the value-text parser: whatever is typed, a parse ends
// in a value that is finite and not negative, or in a rejection that showed a
// message box and left the value as it was.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Format.h"
#include "valuetext/MathsLib.h"

namespace {

// Counts the message boxes; nobody answers questions, and none are asked.
class CountingDialogs : public platform::IDialogs {
 public:
  int messages = 0;
  void ShowMessage(const std::string&) override { ++messages; }
  platform::TModalResult Confirm(const std::string&) override { std::abort(); }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    std::abort();
  }
  std::optional<std::string> InputQuery(const std::string&, const std::string&,
                                        const std::string&) override {
    std::abort();
  }
  bool ConfirmYesNo(const std::string&) override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  // The first byte picks the regional separators: "." and "," or "," and ".".
  const bool commaDecimal = size > 0 && (data[0] & 1) != 0;
  const platform::ScopedFormatSettings separators(commaDecimal ? ',' : '.',
                                                  commaDecimal ? '.' : ',');
  const std::string text(reinterpret_cast<const char*>(data), size);
  CountingDialogs dialogs;
  const Extended untouched = -12345;
  Extended value = untouched;
  const bool accepted = valuetext::ParseValueText(text, value, dialogs);
  if (accepted && (!std::isfinite(value) || value < 0)) {
    std::fprintf(stderr, "accepted value %Lg is not a finite number >= 0\n", value);
    std::abort();
  }
  if (!accepted && (dialogs.messages == 0 || value != untouched)) {
    std::fprintf(stderr, "rejected with %d messages, value %Lg\n", dialogs.messages, value);
    std::abort();
  }
  return 0;
}
