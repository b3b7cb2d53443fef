// The grammar of number literals as a state machine, one character a step:
// the recognisers read literals with it, and the structure index finds the
// literal exponents that can raise an error.
#pragma once

#include "parser/RecogniserCodes.h"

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
