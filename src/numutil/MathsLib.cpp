// The value-text parser. The text is cleaned first (trimmed, thousands
// separators removed, runs of blanks cut to one blank); message positions
// count characters of the cleaned text from 1. The scan then moves through
// four sections in order: whole part, decimal digits, numerator, denominator.
#include "numutil/MathsLib.h"

#include <limits>

#include "platform/Format.h"
#include "platform/Text.h"

namespace numutil {

namespace {

enum class TSection { Whole, Decimals, Numerator, Denominator };

// Digits beyond this many after the decimal separator are skipped: 10^17
// and every 17-digit accumulator are exact in an Extended.
constexpr int kMaxDecimalDigits = 17;

constexpr std::int64_t kAccumulatorLimit = std::numeric_limits<std::int64_t>::max();

// accumulator * 10 + digit, held at 2^63 - 1 instead of running past it.
// Below the bound this is plain decimal accumulation.
void TakeDigit(std::int64_t& accumulator, int digit) {
  if (accumulator > (kAccumulatorLimit - digit) / 10) {
    accumulator = kAccumulatorLimit;
  } else {
    accumulator = accumulator * 10 + digit;
  }
}

std::string CleanText(const std::string& text, char thousands) {
  const std::string trimmed = platform::Trim(text);
  std::string cleaned;
  cleaned.reserve(trimmed.size());
  for (const char c : trimmed) {
    // '\0' stands for a locale without a thousands separator; a NUL typed
    // into the text is not one.
    if (thousands != '\0' && c == thousands) continue;
    // Removing separators can bring blanks together, so runs are cut here,
    // after the removal.
    if (c == ' ' && !cleaned.empty() && cleaned.back() == ' ') continue;
    cleaned += c;
  }
  return cleaned;
}

}  // namespace

void ReportValueTextError(const std::string& message, std::int64_t position, bool& errorFlag,
                          platform::IDialogs& dialogs) {
  if (position <= 0) {
    dialogs.ShowMessage(message);
  } else {
    dialogs.ShowMessage(message + " at position " + std::to_string(position));
  }
  errorFlag = true;
}

bool ParseValueText(const std::string& text, Extended& value, platform::IDialogs& dialogs) {
  const char decimal = platform::FormatSettings().DecimalSeparator;
  const std::string s = CleanText(text, platform::FormatSettings().ThousandSeparator);
  const auto isDecimal = [decimal](char c) { return decimal != '\0' && c == decimal; };

  bool error = false;
  TSection section = TSection::Whole;
  std::int64_t whole = 0;
  std::int64_t decimals = 0;
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
  int decimalCount = 0;

  bool hasDecimal = false;
  for (const char c : s) hasDecimal = hasDecimal || isDecimal(c);
  if (hasDecimal && s.find('/') != std::string::npos) {
    ReportValueTextError("Numbers cannot contain decimal and '/'", 0, error, dialogs);
  }

  // The first character is read even after the report above: it can move
  // the whole part but never raises a second message.
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const auto position = static_cast<std::int64_t>(i) + 1;
    if (isDecimal(c)) {
      if (section == TSection::Whole) {
        section = TSection::Decimals;
      } else {
        ReportValueTextError("misplaced '.'", position, error, dialogs);
      }
    } else if (c == ' ') {
      if (section == TSection::Whole || section == TSection::Decimals) {
        section = TSection::Numerator;
      } else {
        ReportValueTextError("Misplaced space ", position, error, dialogs);
      }
    } else if (c == '/') {
      // A plain fraction: the digits read as a whole part were its numerator.
      if (section == TSection::Whole) {
        numerator = whole;
        whole = 0;
        section = TSection::Numerator;
      }
      if (section == TSection::Numerator) {
        section = TSection::Denominator;
      } else {
        ReportValueTextError("Misplaced '/'", position, error, dialogs);
      }
    } else if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      switch (section) {
        case TSection::Whole:
          TakeDigit(whole, digit);
          break;
        case TSection::Decimals:
          if (decimalCount < kMaxDecimalDigits) {
            TakeDigit(decimals, digit);
            ++decimalCount;
          }
          break;
        case TSection::Numerator:
          TakeDigit(numerator, digit);
          break;
        case TSection::Denominator:
          TakeDigit(denominator, digit);
          break;
      }
    }
    if (error) break;
  }

  if (numerator > 0 && denominator == 0) {
    ReportValueTextError("Invalid fraction", 0, error, dialogs);
  } else if (denominator > 0 && numerator == 0) {
    ReportValueTextError("Invalid fraction", 0, error, dialogs);
  }
  if (error) return false;

  if (numerator == 0) denominator = 1;
  Extended fraction = 0;
  if (decimals > 0) {
    Extended scale = 1;
    for (int i = 0; i < decimalCount; ++i) scale *= 10;
    fraction = static_cast<Extended>(decimals) / scale;
  }
  value = static_cast<Extended>(numerator) / static_cast<Extended>(denominator) +
          (static_cast<Extended>(whole) + fraction);
  return true;
}

}  // namespace numutil
