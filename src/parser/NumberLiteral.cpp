// Number literals: "PI", "-PI" and the decimal literals of the grammar in
// NumberLiteral.h, converted in the classic locale with the separator of
// the compilation.
#include "parser/NumberLiteral.h"

#include <locale.h>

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

bool TRecognisers::NumberGrammar(TSpan t) const {
  NumberState state = kStart;
  for (std::int32_t i = t.a; i < t.b && state != kNoNumber; ++i) {
    state = Advance(state, text_[i], separator_);
  }
  return Accepting(state);
}

Extended TRecognisers::ConvertNumber(TSpan t) const {
  std::string digits(View(t));
  if (separator_ != '.') {
    for (char& c : digits) {
      if (c == separator_) c = '.';
    }
  }
  return strtold_l(digits.c_str(), nullptr, ClassicLocale());
}

bool TRecognisers::IsNumber(TSpan t, Extended* value) const {
  const std::int32_t length = t.b - t.a;
  const char* s = text_.data() + t.a;
  if ((length == 2 && s[0] == 'P' && s[1] == 'I') ||
      (length == 3 && s[0] == '-' && s[1] == 'P' && s[2] == 'I')) {
    if (value) *value = length == 2 ? kPi : -kPi;
    return true;
  }
  if (length == 0 || numberRun_[t.a] < t.b || !NumberGrammar(t)) return false;
  const Extended v = ConvertNumber(t);
  // A literal beyond the range of Extended is no number.
  if (std::isinf(v)) return false;
  if (value) *value = v;
  return true;
}

bool TRecognisers::ParseNumber(std::string_view text, Extended& value) const {
  return IsNumber(Span(text), &value);
}

}  // namespace parser
