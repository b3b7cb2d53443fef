// The exact value of a probability text: the parts that the value-text
// parser's scan reads, combined in big integers and reduced.
#include "valuetext/ExactValue.h"

#include <cstdint>

#include "valuetext/ValueTextScan.h"

namespace valuetext {

bool ExactValueText(const std::string& text, TInteger& numerator, TInteger& denominator) {
  const detail::TValueTextParts parts =
      detail::ScanValueText(text, [](const std::string&, std::int64_t) {});
  if (!parts.Accepted || parts.Saturated || parts.DecimalsDropped) return false;

  // whole + decimals / 10^c + a / b = ((whole 10^c + decimals) b + a 10^c) / (b 10^c);
  // 10^c fits 64 bits since c <= 17.
  std::int64_t scale = 1;
  for (int i = 0; i < parts.DecimalCount; ++i) scale *= 10;
  TInteger term;
  numerator.AssignInt64(parts.Whole);
  numerator.MultiplyInt64(scale);
  term.AssignInt64(parts.Decimals);
  numerator.Add(term);
  numerator.MultiplyInt64(parts.Denominator);
  term.AssignInt64(parts.Numerator);
  term.MultiplyInt64(scale);
  numerator.Add(term);
  denominator.AssignInt64(parts.Denominator);
  denominator.MultiplyInt64(scale);

  TInteger divisor;  // >= 1, since the denominator is
  divisor.Assign(numerator);
  divisor.Gcd(denominator);
  numerator.Divide(divisor);
  denominator.Divide(divisor);
  return true;
}

}  // namespace valuetext
