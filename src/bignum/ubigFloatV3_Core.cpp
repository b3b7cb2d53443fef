// TBigFloat representation: construction, copying, the constant setters, and
// the conversions from integers, Extended values and decimal text and back to
// Extended. The subsystem's start-up lives here too.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "bignum/ubigFloatV3.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"

void StartupBigFloats() {
  // Six digits per cell: products of two cells stay below 10^12 and three
  // cells of a remainder below 10^18, both safely inside 64 bits.
  SetBase(1000000);
}

TBigFloat::TBigFloat() : Precision(16), Exponent(0) {}

TBigFloat::TBigFloat(int32_t precision) : Precision(static_cast<uint16_t>(precision)), Exponent(0) {}

TBigFloat::~TBigFloat() = default;

int32_t TBigFloat::OffsetExponent(int64_t exponent, int64_t delta) {
  const int64_t e = exponent + delta;
  return static_cast<int32_t>(std::clamp<int64_t>(e, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void TBigFloat::SetPrecision(int32_t p) { Precision = static_cast<uint16_t>(p); }

void TBigFloat::Assign(const TBigFloat& other) {
  Mantissa.Assign(other.Mantissa);
  Precision = other.Precision;
  Exponent = other.Exponent;
}

void TBigFloat::AssignWithPrecision(const TBigFloat& other, int32_t p) {
  Mantissa.Assign(other.Mantissa);
  Exponent = other.Exponent;
  SetPrecision(p);
}

void TBigFloat::AssignInteger(const TInteger& n) {
  Mantissa.Assign(n);
  const int32_t digits = Mantissa.DecimalDigitCount();
  SetPrecision(digits);
  Exponent = digits;
}

void TBigFloat::AssignInt64(int64_t v) {
  Mantissa.AssignInt64(v);
  Exponent = Mantissa.DecimalDigitCount();
}

namespace {

// glibc's "%.17Le" is "d.ddddddddddddddddde±XX" with at least two exponent
// digits; the number text wants the regional separator, "E" and the exponent
// without leading zeros. Infinities and NaNs come through as letters.
std::string ScientificText(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", x);
  std::string text(buffer);
  const std::string::size_type e = text.find('e');
  if (e == std::string::npos) return text;
  std::string::size_type first = e + 2;  // after "e" and the sign
  while (first + 1 < text.size() && text[first] == '0') ++first;
  std::string result = text.substr(0, e) + 'E' + text[e + 1] + text.substr(first);
  const std::string::size_type point = result.find('.');
  if (point != std::string::npos) result[point] = platform::FormatSettings().DecimalSeparator;
  return result;
}

}  // namespace

void TBigFloat::AssignExtended(Extended x) { AssignText(ScientificText(x)); }

bool TBigFloat::AssignText(const std::string& text) {
  const platform::TFormatSettings& settings = platform::FormatSettings();
  // Positions below are those of the text without its blanks: a sign is
  // judged by the character that precedes it there.
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ') s += c;

  std::string digits;
  std::string exponentText;
  bool pointSeen = false;
  bool exponentSeen = false;
  bool negative = false;
  bool result = true;
  int64_t exponent = 0;
  for (std::string::size_type i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const char* error = nullptr;
    if (c == '+' || c == '-') {
      const bool afterE = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e');
      if (i > 0 && !afterE)
        error = "Misplaced + or - sign";
      else if (i == 0 && c == '-')
        negative = true;
      else if (c == '-')
        exponentText = "-";
    } else if (c >= '0' && c <= '9') {
      if (exponentSeen) {
        exponentText += c;
      } else {
        digits += c;
        if (pointSeen) --exponent;
      }
    } else if (c == 'E' || c == 'e') {
      exponentSeen = true;
    } else if (c == settings.DecimalSeparator) {
      pointSeen = true;
    } else if (c == settings.ThousandSeparator) {
      // grouping only
    } else {
      error = "Invalid character in number";
    }
    if (error != nullptr) {
      platform::Dialogs().ShowMessage(error);
      result = false;
      break;
    }
  }

  // What was read before a rejected character still counts. An exponent that
  // does not convert raises here, with Exponent already moved by the decimals
  // and the mantissa not yet set.
  Exponent = OffsetExponent(exponent, 0);
  if (!exponentText.empty()) exponent += platform::StrToInt(exponentText);

  const std::string::size_type firstSignificant = digits.find_first_not_of('0');
  digits.erase(0, firstSignificant == std::string::npos ? digits.size() : firstSignificant);
  Exponent = OffsetExponent(exponent, static_cast<int64_t>(digits.size()));
  if (negative) digits.insert(digits.begin(), '-');
  Mantissa.AssignText(digits);
  return result;
}

bool TBigFloat::ConvertToExtended(Extended& x) const {
  x = 0;
  // A zero's exponent means nothing (products and squares of zero carry one
  // along), so zero converts whatever its exponent.
  if (Mantissa.IsZero()) return true;
  if (Exponent > 4932 || Exponent < -4932) {
    platform::Dialogs().ShowMessage("ConvertToExtended ERROR: Number too big");
    return false;
  }
  // Six cells hold 31 to 36 digits, well beyond the 19 or 20 an Extended
  // keeps; lower cells cannot change the result.
  const int cd = CellDigits();
  const auto& cells = Mantissa.cells;
  const int top = static_cast<int>(cells.size()) - 1;
  const int lowest = std::max(0, top - 2 - 20 / cd);
  Extended g = static_cast<Extended>(cells[top]);
  for (int i = top - 1; i >= lowest; --i) g = g * Mantissa.base + static_cast<Extended>(cells[i]);

  // The digit count of what was read, counted on the cells, so that exact
  // powers of ten are not at the mercy of a logarithm.
  int digitsRead = (top - lowest) * cd;
  for (int64_t t = cells[top]; t > 0; t /= 10) ++digitsRead;
  const int scale = Exponent - digitsRead;
  // Powers of ten up to 10^27 are exact in 64 bits of significand, so
  // dividing by one rounds once. Near the bottom of the range 10^-scale
  // itself would overflow, so the fraction is scaled in two steps.
  if (scale >= 0)
    x = g * std::pow(10.0L, static_cast<Extended>(scale));
  else if (scale >= -4900)
    x = g / std::pow(10.0L, static_cast<Extended>(-scale));
  else
    x = (g / std::pow(10.0L, static_cast<Extended>(digitsRead))) /
        std::pow(10.0L, static_cast<Extended>(-Exponent));
  if (Mantissa.sign < 0) x = -x;
  return true;
}

namespace {

void SetSingleCell(TFloatInt& mantissa, int64_t cell, int32_t sign) {
  mantissa.SetCellCount(1);
  mantissa.cells[0] = cell;
  mantissa.sign = sign;
}

}  // namespace

void TBigFloat::SetZero() {
  SetSingleCell(Mantissa, 0, 0);
  Exponent = 1;
}

void TBigFloat::SetOne() {
  SetSingleCell(Mantissa, 1, 1);
  Exponent = 1;
}

void TBigFloat::SetTwo() {
  SetSingleCell(Mantissa, 2, 1);
  Exponent = 1;
}

int TBigFloat::CellDigits() const {
  int k = 1;
  for (int64_t t = 10; t < Mantissa.base; t *= 10) ++k;
  return k;
}
