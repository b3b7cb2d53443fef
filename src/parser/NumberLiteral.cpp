// The conversion of a number literal, in the classic locale with the
// separator of the compilation, and ParseNumber, which the compiler calls
// for the literal's value.
#include "parser/NumberLiteral.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "parser/Pi.h"
#include "parser/Recognisers.h"

namespace parser {

using namespace recognisers;

namespace {

locale_t ClassicLocale() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return classic;
}

}  // namespace

Extended TRecognisers::ConvertNumber(TSpan t) const {
  std::string digits(View(t));
  if (separator_ != '.') {
    for (char& c : digits) {
      if (c == separator_) c = '.';
    }
  }
  return strtold_l(digits.c_str(), nullptr, ClassicLocale());
}

bool TRecognisers::ParseNumber(std::string_view text, Extended& value) const {
  return IsNumber(Span(text), &value);
}

}  // namespace parser
