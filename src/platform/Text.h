// Small text helpers on 8-bit strings.
#pragma once

#include <string>

namespace platform {

// Removes every leading and trailing character whose code is 32 or less
// (blanks and control characters).
std::string Trim(const std::string& text);
// ASCII upper case; other bytes are kept.
std::string UpperCase(const std::string& text);
// Case-insensitive ASCII comparison: negative, zero or positive.
int CompareTextAscii(const std::string& a, const std::string& b);

}  // namespace platform
