// The grammar of number literals as a state machine, one character a step:
// the recognisers read literals with it, and the structure index finds the
// literal exponents that can raise an error. Also the test whether a part is
// a literal, inline since every check of an atom runs it.
#pragma once

#include <cmath>

#include "parser/Pi.h"
#include "parser/RecogniserCodes.h"
#include "parser/Recognisers.h"

namespace parser::recognisers {

// States of the number literal grammar:
// [sign] (digits [sep digits*] | sep digits+) [E [sign] digits+]
enum NumberState { kStart, kSign, kInt, kDot, kFrac, kExp, kExpSign, kExpDigits, kNoNumber };

inline NumberState Advance(NumberState s, char c, char sep) {
  const bool digit = IsDigit(c);
  const bool sign = c == '+' || c == '-';
  const bool point = sep != '\0' && c == sep;
  switch (s) {
    case kStart:
      if (sign) return kSign;
      [[fallthrough]];
    case kSign:
      if (digit) return kInt;
      if (point) return kDot;
      return kNoNumber;
    case kInt:
      if (digit) return kInt;
      if (point) return kFrac;
      if (c == 'E') return kExp;
      return kNoNumber;
    case kDot:
      return digit ? kFrac : kNoNumber;
    case kFrac:
      if (digit) return kFrac;
      if (c == 'E') return kExp;
      return kNoNumber;
    case kExp:
      if (sign) return kExpSign;
      [[fallthrough]];
    case kExpSign:
    case kExpDigits:
      return digit ? kExpDigits : kNoNumber;
    case kNoNumber:
      break;
  }
  return kNoNumber;
}

inline bool Accepting(NumberState s) {
  return s == kInt || s == kFrac || s == kExpDigits;
}

}  // namespace parser::recognisers

namespace parser {

inline bool TRecognisers::NumberGrammar(TSpan t) const {
  recognisers::NumberState state = recognisers::kStart;
  for (std::int32_t i = t.a; i < t.b && state != recognisers::kNoNumber; ++i) {
    state = recognisers::Advance(state, text_[i], separator_);
  }
  return recognisers::Accepting(state);
}

inline bool TRecognisers::IsNumber(TSpan t, Extended* value) const {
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

}  // namespace parser
