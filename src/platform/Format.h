// Regional number settings and printf-style formatting of Extended values.
#pragma once

#include <string>

#include "platform/Extended.h"

namespace platform {

// The user's decimal and thousands separators. The application reads them
// from the system locale at start; tests set them. A separator the locale
// gives as a character outside ASCII is kept as '\0' (no separator), since
// the program's texts are 8-bit.
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
};

// The process-wide settings (regional settings are one per user session).
TFormatSettings& FormatSettings();

// Sets the settings for the life of the object and restores the old ones.
class ScopedFormatSettings {
 public:
  ScopedFormatSettings(char decimal, char thousands);
  ~ScopedFormatSettings();
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  TFormatSettings saved_;
};

// Formats `value` through `format`, which holds exactly one floating-point
// conversion (%f, %e or %g with optional flags, width and precision, such as
// "%6.3f" or "Probability for single trial = %6.4f") and any other text;
// "%%" stands for a percent sign. The decimal point of the number is the
// regional decimal separator.
std::string FormatFloat(const std::string& format, Extended value);

}  // namespace platform
