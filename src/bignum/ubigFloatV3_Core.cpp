// TBigFloat representation: construction, copying, the constant setters, and
// the conversions from integers, Extended values and decimal text and back to
// Extended. The subsystem's start-up lives here too. The text is read one
// character at a time by NumberReading, which keeps what it has taken.
#include <fpu_control.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "bignum/FixedNatural.h"
#include "bignum/uBigIntsV3_Cells.h"
#include "bignum/ubigFloatV3.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Translate.h"

void StartupBigFloats() {
  // Six digits per cell: products of two cells stay below 10^12 and three
  // cells of a remainder below 10^18, both safely inside 64 bits.
  SetBase(1000000);
}

TBigFloat::TBigFloat() : Precision(16), Exponent(0) {}

TBigFloat::TBigFloat(int32_t precision)
    : Precision(static_cast<uint16_t>(precision)), Exponent(0) {}

TBigFloat::~TBigFloat() = default;

int32_t TBigFloat::OffsetExponent(int64_t exponent, int64_t delta) {
  const int64_t e = exponent + delta;
  return static_cast<int32_t>(std::clamp<int64_t>(e, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void TBigFloat::SetPrecision(int32_t p) {
  Precision = static_cast<uint16_t>(p);
}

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

// The 18 significant digits of x, correctly rounded, found without text.
// x is m × 2^q with a 64-bit m; for the s with 10^17 ≤ |x| × 10^s < 10^18,
// |x| × 10^s = m × 5^s × 2^(q + s), formed exactly in 64-bit words, and its
// integer part rounded by the bits below it, half to even as the text
// conversion rounds in the default rounding mode.
struct ScientificDigits {
  int64_t mantissa;  // 10^17 … 10^18 − 1, signed; 0 for zero
  int32_t exponent;  // the value is 0.mantissa × 10^exponent; −17 for zero
};

// Values from 10^-1000 up to 10^18 are converted here, the rest by the text
// conversion: m × 5^1017 fits in 40 words.
constexpr int kDirectMaxScale = 1017;
constexpr int kWords = 40;

using TScaledWords = TFixedNatural<kWords>;

// 5^0 to 5^27, the largest power of 5 below 2^63.
constexpr int kLargestFivePower = 27;
constexpr auto kFivePowers = [] {
  std::array<uint64_t, kLargestFivePower + 1> powers{};
  powers[0] = 1;
  for (int k = 1; k <= kLargestFivePower; ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

// n × 5^s, in multipliers of at most 5^27.
void ScaleByPowerOfFive(TScaledWords& n, int s) {
  for (; s > kLargestFivePower; s -= kLargestFivePower) n.Multiply(kFivePowers[kLargestFivePower]);
  if (s > 0) n.Multiply(kFivePowers[static_cast<std::size_t>(s)]);
}

// The integer part of n × 2^shift in `top`, and whether its fraction rounds
// it up. False when it needs 64 bits or more.
bool IntegerPart(const TScaledWords& n, int shift, uint64_t& top, bool& roundsUp) {
  if (shift >= 0) {
    if (shift >= 64 || !n.ZeroFrom(64 - shift)) return false;
    top = n.BitsFrom(0) << shift;
    roundsUp = false;
    return true;
  }
  if (!n.ZeroFrom(64 - shift)) return false;
  top = n.BitsFrom(-shift);
  roundsUp = n.RoundsUpAt(-shift);
  return true;
}

// False when x is left to the text conversion: infinities, NaNs and the
// other encodings that are no normal number or zero, magnitudes outside the
// range above, and a rounding mode other than to nearest (which the text
// conversion would follow).
bool DirectScientificDigits(Extended x, ScientificDigits& digits) {
  uint64_t m;
  uint16_t signAndExponent;
  static_assert(sizeof(Extended) >= 10);
  std::memcpy(&m, &x, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  const int biased = signAndExponent & 0x7FFF;
  const bool negative = (signAndExponent & 0x8000) != 0;
  if (biased == 0 && m == 0) {
    // 0.00000000000000000E+0 reads as no significant digit after 17 decimals.
    digits = {0, -17};
    return true;
  }
  if (biased == 0 || biased == 0x7FFF || (m >> 63) == 0) return false;
  if (std::fegetround() != FE_TONEAREST) return false;
  const int q = biased - 16383 - 63;
  // |x| lies in [2^(q+63), 2^(q+64)), so s = 17 − ⌊(q + 63) log10 2⌋ is right
  // or one too large; the loop settles it on the digit count of the result.
  // 1292913986 / 2^32 is log10 2 to 10 digits.
  int s = 17 - static_cast<int>((static_cast<int64_t>(q + 63) * 1292913986) >> 32);
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (s < 0 || s > kDirectMaxScale) return false;
    TScaledWords n(m);
    ScaleByPowerOfFive(n, s);
    const int shift = q + s;  // |x| × 10^s = n × 2^shift
    uint64_t top = 0;
    bool roundsUp = false;
    if (!IntegerPart(n, shift, top, roundsUp)) {
      --s;  // 2^64 or more: far too many digits
      continue;
    }
    if (top >= 1000000000000000000u) {
      --s;
      continue;
    }
    if (top < 100000000000000000u) {
      ++s;
      continue;
    }
    int32_t exponent = 18 - s;
    if (roundsUp && ++top == 1000000000000000000u) {
      top = 100000000000000000u;
      ++exponent;
    }
    const auto t = static_cast<int64_t>(top);
    digits = {negative ? -t : t, exponent};
    return true;
  }
  return false;
}

// The text without its blanks.
std::string WithoutBlanks(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ') s += c;
  return s;
}

// What the number reader has taken from a text so far: the mantissa's
// digits, the exponent's text, and the decimals counted into `exponent`.
struct NumberReading {
  std::string digits;
  std::string exponentText;
  bool pointSeen = false;
  bool exponentSeen = false;
  bool negative = false;
  int64_t exponent = 0;

  // A sign: the mantissa's at the start, the exponent's after an E.
  const char* TakeSign(const std::string& s, std::string::size_type i) {
    const char c = s[i];
    const bool afterE = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e');
    if (i > 0 && !afterE)
      return platform::TranslateLater("ubigFloatV3_Core", "Misplaced + or - sign");
    if (i == 0 && c == '-') {
      negative = true;
    } else if (c == '-') {
      // Not `= "-"`: GCC 12 at -O3 inlines that copy of a literal and
      // warns of overlapping memory it cannot have (-Wrestrict).
      exponentText.assign(1, '-');
    }
    return nullptr;
  }

  void TakeDigit(char c) {
    if (exponentSeen) {
      exponentText += c;
    } else {
      digits += c;
      if (pointSeen) --exponent;
    }
  }

  // Takes the character at i; the error text when it has no place there.
  const char* Take(const std::string& s, std::string::size_type i,
                   const platform::TFormatSettings& settings) {
    const char c = s[i];
    if (c == '+' || c == '-') return TakeSign(s, i);
    if (c >= '0' && c <= '9') {
      TakeDigit(c);
    } else if (c == 'E' || c == 'e') {
      exponentSeen = true;
    } else if (c == settings.DecimalSeparator) {
      pointSeen = true;
    } else if (c != settings.ThousandSeparator) {  // that one only groups
      return platform::TranslateLater("ubigFloatV3_Core", "Invalid character in number");
    }
    return nullptr;
  }
};

// The characters the number reader gives a meaning of their own: with one
// of them as decimal separator the text would not read back as written.
bool SeparatorReadsBack(char separator) {
  return std::string_view("0123456789+-Ee ").find(separator) == std::string_view::npos;
}

}  // namespace

void TBigFloat::AssignExtended(Extended x) {
  ScientificDigits digits;
  if (!SeparatorReadsBack(platform::FormatSettings().DecimalSeparator) ||
      !DirectScientificDigits(x, digits)) {
    AssignText(ScientificText(x));
    return;
  }
  Mantissa.AssignInt64(digits.mantissa);
  Exponent = digits.exponent;
}

bool TBigFloat::AssignText(const std::string& text) {
  const platform::TFormatSettings& settings = platform::FormatSettings();
  // Positions below are those of the text without its blanks: a sign is
  // judged by the character that precedes it there.
  const std::string s = WithoutBlanks(text);

  NumberReading reading;
  bool result = true;
  for (std::string::size_type i = 0; i < s.size(); ++i) {
    const char* error = reading.Take(s, i, settings);
    if (error != nullptr) {
      platform::Dialogs().ShowMessage(platform::Translate("ubigFloatV3_Core", error));
      result = false;
      break;
    }
  }
  std::string& digits = reading.digits;
  const std::string& exponentText = reading.exponentText;
  int64_t exponent = reading.exponent;

  // What was read before a rejected character still counts. An exponent that
  // does not convert raises here, with Exponent already moved by the decimals
  // and the mantissa not yet set.
  Exponent = OffsetExponent(exponent, 0);
  if (!exponentText.empty()) exponent += platform::StrToInt(exponentText);

  const std::string::size_type firstSignificant = digits.find_first_not_of('0');
  digits.erase(0, firstSignificant == std::string::npos ? digits.size() : firstSignificant);
  Exponent = OffsetExponent(exponent, static_cast<int64_t>(digits.size()));
  if (reading.negative) digits.insert(digits.begin(), '-');
  Mantissa.AssignText(digits);
  return result;
}

namespace {

// std::pow(10.0L, n) for n ≥ 0. The conversion asks for the same few powers
// over and over, and pow's x87 logarithms are slow. A table filled by the
// same call holds the same values, as long as the x87 control word
// (rounding and precision) is the one it was filled under; otherwise pow is
// called as before.
Extended PowerOfTen(int n) {
  static constexpr int kTabled = 128;
  struct Table {
    fpu_control_t controlWord;
    Extended values[kTabled];
  };
  static const Table table = [] {
    Table t{};
    _FPU_GETCW(t.controlWord);
    for (int k = 0; k < kTabled; ++k) t.values[k] = std::pow(10.0L, static_cast<Extended>(k));
    return t;
  }();
  if (n < kTabled) {
    fpu_control_t controlWord;
    _FPU_GETCW(controlWord);
    if (controlWord == table.controlWord) return table.values[n];
  }
  return std::pow(10.0L, static_cast<Extended>(n));
}

}  // namespace

bool TBigFloat::ConvertToExtended(Extended& x) const {
  x = 0;
  // A zero's exponent means nothing (products and squares of zero carry one
  // along), so zero converts whatever its exponent.
  if (Mantissa.IsZero()) return true;
  if (Exponent > 4932 || Exponent < -4932) {
    platform::Dialogs().ShowMessage(
        platform::Translate("ubigFloatV3_Core", "ConvertToExtended ERROR: Number too big"));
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
  if (cells[top] > 0) digitsRead += bigints_detail::CellDigitCount(cells[top]);
  const int scale = Exponent - digitsRead;
  // Powers of ten up to 10^27 are exact in 64 bits of significand, so
  // dividing by one rounds once. Near the bottom of the range 10^-scale
  // itself would overflow, so the fraction is scaled in two steps.
  if (scale >= 0)
    x = g * PowerOfTen(scale);
  else if (scale >= -4900)
    x = g / PowerOfTen(-scale);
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
  if (Mantissa.base == bigints_detail::kUsualBase) return 6;  // asked for often
  return Mantissa.DigitsPerCell();
}
