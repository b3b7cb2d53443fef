// The two-outcome table of a typed success probability, read strictly and
// in exact arithmetic, so that 1 - p keeps every digit p was typed with.
// The reader takes a fraction, a mixed number or a decimal with its
// exponent, then a "%".
#include "engine/exact/TypedProbability.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bignum/uBigIntsV3.h"
#include "engine/solve/Distribution.h"
#include "platform/Format.h"
#include "platform/Translate.h"

namespace engine {

namespace {

// The grid reads at most this many decimals, and fractions of numbers of at
// most this many digits.
constexpr std::int64_t kMostPlaces = 17;
constexpr std::size_t kMostFractionDigits = 18;
// An exponent beyond this moves every digit out of what the grid can hold;
// larger ones are read as this one, so that no text is written out whole.
constexpr std::int64_t kExponentCap = 1000000;

constexpr const char* kOutOfRange = platform::TranslateLater(
    "TypedProbability", "The probability of a success must lie between 0 and 1");

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One pass over the typed text: the byte at `at`, its position in
// characters counted from 1, and the faults named with it.
class TReader {
 public:
  TReader(const std::string& text, platform::IDialogs& dialogs) : text_(text), dialogs_(dialogs) {
    while (end_ > 0 && static_cast<unsigned char>(text_[end_ - 1]) <= 32) --end_;
    while (at_ < end_ && static_cast<unsigned char>(text_[at_]) <= 32) ++at_;
  }

  bool Empty() const { return at_ >= end_; }
  bool AtEnd() const { return at_ >= end_; }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool PeekIs(char c) const { return !AtEnd() && text_[at_] == c; }
  void Skip() { ++at_; }
  std::size_t Offset() const { return at_; }

  std::string Digits() {
    const std::size_t from = at_;
    while (!AtEnd() && IsDigit(text_[at_])) ++at_;
    return text_.substr(from, at_ - from);
  }
  void SkipBlanks() {
    while (PeekIs(' ')) ++at_;
  }

  // The character at the reader, whole (a UTF-8 sequence is one character),
  // named with its position.
  void Unexpected() const {
    std::size_t length = 1;
    while (at_ + length < text_.size() &&
           (static_cast<unsigned char>(text_[at_ + length]) & 0xC0) == 0x80) {
      ++length;
    }
    dialogs_.ShowMessage(platform::Arg(
        platform::Translate("TypedProbability", "Unexpected character '%1' at position %2"),
        {text_.substr(at_, length), std::to_string(PositionOf(at_))}));
  }
  // Digits should follow the character at `offset`; the text ends or goes
  // on with something else.
  void DigitsExpected(std::size_t offset) const {
    if (!AtEnd()) {
      Unexpected();
      return;
    }
    dialogs_.ShowMessage(platform::Arg(
        platform::Translate("TypedProbability", "Expected digits after '%1' at position %2"),
        {std::string(1, text_[offset]), std::to_string(PositionOf(offset))}));
  }

 private:
  std::size_t PositionOf(std::size_t offset) const {
    std::size_t position = 0;
    for (std::size_t i = 0; i <= offset && i < text_.size(); ++i) {
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++position;
    }
    return position;
  }

  const std::string& text_;
  platform::IDialogs& dialogs_;
  std::size_t at_ = 0;
  std::size_t end_ = text_.size();
};

// What was typed, before its value is looked at.
struct TTyped {
  bool Fraction = false;
  bool Percent = false;
  // A decimal: its digits (whole part and decimals) and the decimals' count
  // less the exponent.
  std::string Digits;
  std::int64_t Places = 0;
  // A fraction or mixed number.
  std::string Whole;
  std::string Numerator;
  std::string Denominator;
};

std::int64_t ExponentOf(const std::string& digits, bool negative) {
  std::int64_t value = 0;
  for (const char c : digits) value = std::min(value * 10 + (c - '0'), kExponentCap);
  return negative ? -value : value;
}

// The denominator after the "/" the reader is at.
bool ReadDenominator(TReader& reader, TTyped& typed) {
  const std::size_t slash = reader.Offset();
  reader.Skip();
  typed.Denominator = reader.Digits();
  if (typed.Denominator.empty()) {
    reader.DigitsExpected(slash);
    return false;
  }
  return true;
}

// After a whole number and blanks: the fraction of a mixed number, or
// nothing (blanks before "%").
bool ReadAfterBlanks(TReader& reader, TTyped& typed, const std::string& whole,
                     platform::IDialogs& dialogs) {
  reader.SkipBlanks();
  if (!IsDigit(reader.Peek())) {
    typed.Digits = whole;
    return true;
  }
  typed.Fraction = true;
  typed.Whole = whole;
  typed.Numerator = reader.Digits();
  if (!reader.PeekIs('/')) {
    if (reader.AtEnd()) {
      dialogs.ShowMessage(platform::Translate("TypedProbability", "Invalid fraction"));
    } else {
      reader.Unexpected();
    }
    return false;
  }
  return ReadDenominator(reader, typed);
}

// The exponent after the "e" or "E" the reader is at, taken off the places.
bool ReadExponent(TReader& reader, TTyped& typed) {
  const std::size_t e = reader.Offset();
  reader.Skip();
  bool negative = false;
  std::size_t last = e;
  if (reader.PeekIs('-') || reader.PeekIs('+')) {
    negative = reader.PeekIs('-');
    last = reader.Offset();
    reader.Skip();
  }
  const std::string exponent = reader.Digits();
  if (exponent.empty()) {
    reader.DigitsExpected(last);
    return false;
  }
  typed.Places -= ExponentOf(exponent, negative);
  return true;
}

// A decimal after its whole part: the decimals and the exponent.
bool ReadDecimal(TReader& reader, TTyped& typed, const std::string& whole) {
  const char separator = platform::FormatSettings().DecimalSeparator;
  std::string decimals;
  if (reader.PeekIs(separator)) {
    reader.Skip();
    decimals = reader.Digits();
  }
  if (whole.empty() && decimals.empty()) {
    // Nothing numeric: a lone separator, an "e" or any other character.
    if (reader.AtEnd()) {
      reader.DigitsExpected(reader.Offset() - 1);
    } else {
      reader.Unexpected();
    }
    return false;
  }
  typed.Digits = whole + decimals;
  typed.Places = static_cast<std::int64_t>(decimals.size());
  if (reader.PeekIs('e') || reader.PeekIs('E')) return ReadExponent(reader, typed);
  return true;
}

// The number itself: a fraction, a mixed number or a decimal.
bool ReadNumber(TReader& reader, TTyped& typed, platform::IDialogs& dialogs) {
  const std::string whole = reader.Digits();
  if (reader.PeekIs('/') && !whole.empty()) {
    typed.Fraction = true;
    typed.Numerator = whole;
    return ReadDenominator(reader, typed);
  }
  if (reader.PeekIs(' ') && !whole.empty()) return ReadAfterBlanks(reader, typed, whole, dialogs);
  return ReadDecimal(reader, typed, whole);
}

// Reads the text into `typed`, or names its first fault.
bool Read(TReader& reader, TTyped& typed, platform::IDialogs& dialogs) {
  if (reader.PeekIs('-') || reader.PeekIs('+')) {
    dialogs.ShowMessage(platform::Translate("TypedProbability", kOutOfRange));
    return false;
  }
  if (!ReadNumber(reader, typed, dialogs)) return false;
  reader.SkipBlanks();
  if (reader.PeekIs('%')) {
    reader.Skip();
    typed.Percent = true;
  }
  if (!reader.AtEnd()) {
    reader.Unexpected();
    return false;
  }
  return true;
}

// 10^places for 0 <= places <= kMostPlaces.
std::uint64_t PowerOfTen(std::int64_t places) {
  std::uint64_t power = 1;
  for (std::int64_t i = 0; i < places; ++i) power *= 10;
  return power;
}

// units / 10^places, 0 <= places <= kMostPlaces, as decimal text with the
// regional separator.
std::string DecimalText(std::uint64_t units, std::int64_t places) {
  std::string digits = std::to_string(units);
  if (places == 0) return digits;
  const auto count = static_cast<std::size_t>(places);
  if (digits.size() <= count) digits.insert(0, count + 1 - digits.size(), '0');
  digits.insert(digits.size() - count, 1, platform::FormatSettings().DecimalSeparator);
  return digits;
}

std::optional<std::pair<std::string, std::string>> DecimalTexts(const TTyped& typed,
                                                                platform::IDialogs& dialogs) {
  std::string digits = typed.Digits;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  std::int64_t places = typed.Places + (typed.Percent ? 2 : 0);
  if (digits.empty()) {
    // Zero, with the places it was typed with as far as the grid holds them.
    places = std::clamp<std::int64_t>(places, 0, kMostPlaces);
    return std::pair{DecimalText(0, places), DecimalText(PowerOfTen(places), places)};
  }
  // At most 1: fewer digits than places, or exactly 10^places.
  const auto size = static_cast<std::int64_t>(digits.size());
  const bool power = digits.find_first_not_of('0', 1) == std::string::npos && digits[0] == '1';
  if (places < 0 || size > places + 1 || (size == places + 1 && !power)) {
    dialogs.ShowMessage(platform::Translate("TypedProbability", kOutOfRange));
    return std::nullopt;
  }
  // Trailing zeros beyond what the grid reads change nothing.
  while (places > kMostPlaces && digits.back() == '0') {
    digits.pop_back();
    --places;
  }
  if (places > kMostPlaces) {
    dialogs.ShowMessage(platform::Translate("TypedProbability", "Type p with at most 17 decimals"));
    return std::nullopt;
  }
  const std::uint64_t units = std::stoull(digits);
  return std::pair{DecimalText(units, places), DecimalText(PowerOfTen(places) - units, places)};
}

std::string FractionText(const TFraction& f) {
  return f.Denominator == "1" ? f.Numerator : f.Numerator + "/" + f.Denominator;
}

std::optional<std::pair<std::string, std::string>> FractionTexts(const TTyped& typed,
                                                                 platform::IDialogs& dialogs) {
  TInteger numerator;
  TInteger denominator;
  numerator.AssignText(typed.Numerator);
  denominator.AssignText(typed.Denominator);
  if (denominator.IsZero()) {
    dialogs.ShowMessage(platform::Translate("TypedProbability", "Invalid fraction"));
    return std::nullopt;
  }
  if (!typed.Whole.empty()) {
    TInteger whole;
    whole.AssignText(typed.Whole);
    whole.Multiply(denominator);
    numerator.Add(whole);
  }
  if (typed.Percent) denominator.MultiplyInt64(100);
  // p <= 1: numerator <= denominator.
  TInteger rest;
  rest.Assign(numerator);
  rest.MultiplyInt64(-1);
  rest.Add(denominator);
  if (rest.CompareInt64(0) < 0) {
    dialogs.ShowMessage(platform::Translate("TypedProbability", kOutOfRange));
    return std::nullopt;
  }
  TInteger restDenominator;
  restDenominator.Assign(denominator);
  const TFraction success = Reduced(numerator, denominator);
  const TFraction failure = Reduced(rest, restDenominator);
  if (success.Denominator.size() > kMostFractionDigits) {
    dialogs.ShowMessage(
        platform::Translate("TypedProbability", "Type p as a fraction of at most 18 digits"));
    return std::nullopt;
  }
  return std::pair{FractionText(success), FractionText(failure)};
}

}  // namespace

std::optional<TOutcomeTable> SuccessFailureTable(const std::string& typed,
                                                 platform::IDialogs& dialogs) {
  TReader reader(typed, dialogs);
  if (reader.Empty()) return std::nullopt;
  TTyped read;
  if (!Read(reader, read, dialogs)) return std::nullopt;
  const auto texts = read.Fraction ? FractionTexts(read, dialogs) : DecimalTexts(read, dialogs);
  if (!texts) return std::nullopt;
  return TOutcomeTable{{platform::Translate("TypedProbability", "Outcome"),
                        platform::Translate("TypedProbability", "Probability"),
                        platform::Translate("TypedProbability", "Define success")},
                       {platform::Translate("TypedProbability", "Success"), texts->first, "X"},
                       {platform::Translate("TypedProbability", "Failure"), texts->second, ""}};
}

}  // namespace engine
