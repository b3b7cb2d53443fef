// The two-outcome table of a typed success probability, in exact arithmetic
// on big integers so that 1 - p keeps every digit p was typed with.
#include "engine/exact/TypedProbability.h"

#include <cstddef>

#include "bignum/uBigIntsV3.h"
#include "engine/solve/Distribution.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "valuetext/ExactValue.h"
#include "valuetext/MathsLib.h"

namespace engine {

namespace {

// The digits typed after the regional decimal separator.
std::size_t DecimalPlaces(const std::string& text) {
  const std::size_t point = text.find(platform::FormatSettings().DecimalSeparator);
  if (point == std::string::npos) return 0;
  std::size_t places = 0;
  for (std::size_t i = point + 1; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') ++places;
  }
  return places;
}

// numerator / 10^places as decimal text with the regional separator.
std::string DecimalText(const TInteger& numerator, std::size_t places) {
  std::string digits = numerator.ToDecimalText();
  if (places == 0) return digits;
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, platform::FormatSettings().DecimalSeparator);
  return digits;
}

std::string FractionText(const TFraction& f) {
  return f.Denominator == "1" ? f.Numerator : f.Numerator + "/" + f.Denominator;
}

}  // namespace

std::optional<TOutcomeTable> SuccessFailureTable(const std::string& typed,
                                                 platform::IDialogs& dialogs) {
  std::string text = platform::Trim(typed);
  const bool percent = !text.empty() && text.back() == '%';
  if (percent) {
    text.pop_back();
    text = platform::Trim(text);
  }
  Extended value = 0;
  if (!valuetext::ParseValueText(text, value, dialogs)) return std::nullopt;
  TInteger numerator;
  TInteger denominator;
  // The parser reads 17 decimals and drops the rest; the table would not
  // hold what was typed.
  if (!valuetext::ExactValueText(text, numerator, denominator)) {
    dialogs.ShowMessage("Type p with at most 17 decimals");
    return std::nullopt;
  }
  if (percent) denominator.MultiplyInt64(100);
  // p <= 1 exactly: numerator <= denominator.
  TInteger rest;
  rest.Assign(numerator);
  rest.MultiplyInt64(-1);
  rest.Add(denominator);
  if (rest.CompareInt64(0) < 0) {
    dialogs.ShowMessage("The probability of a success must lie between 0 and 1");
    return std::nullopt;
  }
  std::string success;
  std::string failure;
  if (text.find('/') != std::string::npos) {
    TInteger restDenominator;
    restDenominator.Assign(denominator);
    success = FractionText(Reduced(numerator, denominator));
    failure = FractionText(Reduced(rest, restDenominator));
  } else {
    // The denominator of a decimal divides 10^places (a percent: places + 2),
    // so both values are whole numbers of units of the last place.
    const std::size_t places = DecimalPlaces(text) + (percent ? 2 : 0);
    // 10^places as "1" and places zeros, written in place: GCC 12 at -O3
    // takes "1" + std::string(places, '0') for an overlapping copy (-Wrestrict).
    std::string powerOfTen(places + 1, '0');
    powerOfTen[0] = '1';
    TInteger unit;
    unit.AssignText(powerOfTen);
    unit.Divide(denominator);
    numerator.Multiply(unit);
    rest.Multiply(unit);
    success = DecimalText(numerator, places);
    failure = DecimalText(rest, places);
  }
  return TOutcomeTable{{"Outcome", "Probability", "Define success"},
                       {"Success", success, "X"},
                       {"Failure", failure, ""}};
}

}  // namespace engine
