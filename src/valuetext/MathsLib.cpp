// The value-text parser. The text is cleaned first (trimmed, thousands
// separators removed, runs of blanks cut to one blank); message positions
// count the characters (UTF-8 code points) of the cleaned text from 1. The scan then moves through
// four sections in order: whole part, decimal digits, numerator, denominator.
#include "valuetext/MathsLib.h"

#include <limits>

#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "valuetext/ValueTextScan.h"

namespace valuetext {

namespace {

using detail::TValueTextParts;

enum class TSection { Whole, Decimals, Numerator, Denominator };

// Digits beyond this many after the decimal separator are skipped: 10^17
// and every 17-digit accumulator are exact in an Extended.
constexpr int kMaxDecimalDigits = 17;

constexpr std::int64_t kAccumulatorLimit = std::numeric_limits<std::int64_t>::max();

// accumulator * 10 + digit, held at 2^63 - 1 instead of running past it;
// false when it was held. Below the bound this is plain decimal accumulation.
bool TakeDigit(std::int64_t& accumulator, int digit) {
  if (accumulator > (kAccumulatorLimit - digit) / 10) {
    accumulator = kAccumulatorLimit;
    return false;
  }
  accumulator = accumulator * 10 + digit;
  return true;
}

// A decimal separator, a blank or a '/' moves the scan to its section;
// returns the message of the fault when the character is out of place there
// (nullptr otherwise), in English: the caller translates it. `decimal` says that c is the decimal
// separator, which is looked at first.
const char* TakeSeparator(TValueTextParts& parts, TSection& section, bool decimal, char c) {
  if (decimal) {
    if (section != TSection::Whole) return platform::TranslateLater("MathsLib", "misplaced '.'");
    section = TSection::Decimals;
    return nullptr;
  }
  if (c == ' ') {
    if (section != TSection::Whole && section != TSection::Decimals)
      return platform::TranslateLater("MathsLib", "Misplaced space ");
    section = TSection::Numerator;
    return nullptr;
  }
  // A plain fraction: the digits read as a whole part were its numerator.
  if (section == TSection::Whole) {
    parts.Numerator = parts.Whole;
    parts.Whole = 0;
    section = TSection::Numerator;
  }
  if (section != TSection::Numerator) return platform::TranslateLater("MathsLib", "Misplaced '/'");
  section = TSection::Denominator;
  return nullptr;
}

// One digit into the number of the section the scan is in. Decimal digits
// after the 17th are not taken; a nonzero one is remembered as dropped.
void TakeSectionDigit(TValueTextParts& parts, TSection section, int digit) {
  std::int64_t* accumulator = &parts.Whole;
  switch (section) {
    case TSection::Whole:
      break;
    case TSection::Decimals:
      if (parts.DecimalCount >= kMaxDecimalDigits) {
        if (digit != 0) parts.DecimalsDropped = true;
        return;
      }
      ++parts.DecimalCount;
      accumulator = &parts.Decimals;
      break;
    case TSection::Numerator:
      accumulator = &parts.Numerator;
      break;
    case TSection::Denominator:
      accumulator = &parts.Denominator;
      break;
  }
  if (!TakeDigit(*accumulator, digit)) parts.Saturated = true;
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
    dialogs.ShowMessage(platform::Arg(platform::Translate("MathsLib", "%1 at position %2"),
                                      {message, std::to_string(position)}));
  }
  errorFlag = true;
}

namespace detail {

TValueTextParts ScanValueText(const std::string& text, const TFaultReporter& report) {
  const char decimal = platform::FormatSettings().DecimalSeparator;
  const std::string s = CleanText(text, platform::FormatSettings().ThousandSeparator);
  const auto isDecimal = [decimal](char c) { return decimal != '\0' && c == decimal; };

  TValueTextParts parts;
  bool error = false;
  const auto fault = [&](const std::string& message, std::int64_t position) {
    report(message, position);
    error = true;
  };
  TSection section = TSection::Whole;

  bool hasDecimal = false;
  for (const char c : s) hasDecimal = hasDecimal || isDecimal(c);
  if (hasDecimal && s.find('/') != std::string::npos) {
    fault(platform::Translate("MathsLib", "Numbers cannot contain decimal and '/'"), 0);
  }

  // The first character is read even after the report above: it can move
  // the whole part but never raises a second message.
  // Positions count characters, not bytes: the bytes 0x80 to 0xBF continue
  // a UTF-8 character, every other byte starts one.
  std::int64_t position = 0;
  for (const char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++position;
    if (isDecimal(c) || c == ' ' || c == '/') {
      if (const char* message = TakeSeparator(parts, section, isDecimal(c), c)) {
        fault(platform::Translate("MathsLib", message), position);
      }
    } else if (c >= '0' && c <= '9') {
      TakeSectionDigit(parts, section, c - '0');
    }
    if (error) break;
  }

  // A fraction needs both its numerator and its denominator.
  if ((parts.Numerator > 0) != (parts.Denominator > 0)) {
    fault(platform::Translate("MathsLib", "Invalid fraction"), 0);
  }
  if (error) return parts;

  if (parts.Numerator == 0) parts.Denominator = 1;
  parts.Accepted = true;
  return parts;
}

Extended ValueOfParts(const TValueTextParts& parts) {
  Extended fraction = 0;
  if (parts.Decimals > 0) {
    Extended scale = 1;
    for (int i = 0; i < parts.DecimalCount; ++i) scale *= 10;
    fraction = static_cast<Extended>(parts.Decimals) / scale;
  }
  return static_cast<Extended>(parts.Numerator) / static_cast<Extended>(parts.Denominator) +
         (static_cast<Extended>(parts.Whole) + fraction);
}

}  // namespace detail

bool ParseValueText(const std::string& text, Extended& value, platform::IDialogs& dialogs) {
  const detail::TValueTextParts parts =
      detail::ScanValueText(text, [&dialogs](const std::string& message, std::int64_t position) {
        bool errorFlag = false;
        ReportValueTextError(message, position, errorFlag, dialogs);
      });
  if (!parts.Accepted) return false;
  value = detail::ValueOfParts(parts);
  return true;
}

}  // namespace valuetext
