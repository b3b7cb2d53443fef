// Regional settings and printf-style formatting of Extended values.
#include "platform/Format.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace platform {

TFormatSettings& FormatSettings() {
  // Built on the first call and shared by all callers, so a change made through the reference
  // shows in later FormatFloat calls.
  static TFormatSettings settings;
  return settings;
}

ScopedFormatSettings::ScopedFormatSettings(char decimal, char thousands)
    : saved_(FormatSettings()) {
  FormatSettings().DecimalSeparator = decimal;
  FormatSettings().ThousandSeparator = thousands;
}

ScopedFormatSettings::~ScopedFormatSettings() {
  // Restores both separators at once, so nested scopes must end in reverse order of creation.
  FormatSettings() = saved_;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The index of the conversion letter of the conversion whose '%' is at
// `percent`, past its flags, width and precision; format.size() when the
// text ends first.
std::size_t ConversionLetter(const std::string& format, std::size_t percent) {
  std::size_t j = percent + 1;
  while (j < format.size() && std::string("-+ #0").find(format[j]) != std::string::npos) ++j;
  while (j < format.size() && IsDigit(format[j])) ++j;
  if (j < format.size() && format[j] == '.') {
    ++j;
    while (j < format.size() && IsDigit(format[j])) ++j;
  }
  return j;
}

// `value` through one conversion such as "%6.3Lf", with the regional
// decimal separator.
std::string FormatNumber(const std::string& conversion, Extended value) {
  const int needed = std::snprintf(nullptr, 0, conversion.c_str(), value);
  std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
  std::snprintf(buffer.data(), buffer.size(), conversion.c_str(), value);
  std::string number(buffer.data(), static_cast<std::size_t>(needed));
  // The C library formats in the "C" locale, so its point is '.'.
  for (char& ch : number) {
    if (ch == '.') ch = FormatSettings().DecimalSeparator;
  }
  return number;
}

}  // namespace

std::string FormatFloat(const std::string& format, Extended value) {
  std::string out;
  bool converted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // A conversion: flags, width, precision, then f, e, E, g or G.
    const std::size_t j = ConversionLetter(format, i);
    if (j >= format.size() || std::string("feEgG").find(format[j]) == std::string::npos ||
        converted) {
      throw std::invalid_argument("FormatFloat: unsupported format \"" + format + "\"");
    }
    out += FormatNumber(format.substr(i, j - i) + "L" + format[j], value);
    converted = true;
    i = j;
  }
  if (!converted) {
    throw std::invalid_argument("FormatFloat: no conversion in \"" + format + "\"");
  }
  return out;
}

}  // namespace platform
