// The structural tests over the structure index: whether a part is
// properly nested, may raise an error, and may belong to a set of forms at
// all. Every check runs them, so they are inline.
#pragma once

#include <utility>

#include "parser/RecogniserCodes.h"
#include "parser/Recognisers.h"

namespace parser {

inline bool TRecognisers::Nested(TSpan t) const {
  return depthAt_[t.b] == depthAt_[t.a] && firstDrop_[t.a] > t.b;
}

inline bool TRecognisers::MayRaise(TSpan t) const {
  return !prune_ || raiseEnd_[t.a] <= t.b;
}

inline bool TRecognisers::Admissible(std::uint8_t set, TSpan t) const {
  if (t.b <= t.a) return false;
  if (!startChar_[static_cast<unsigned char>(text_[t.a])] ||
      !endChar_[static_cast<unsigned char>(text_[t.b - 1])]) {
    return false;
  }
  if (!Nested(t)) return false;
  unsigned forbidden = recognisers::kSetForbidden[set - recognisers::kValid];
  if (!commaIsStructural_) forbidden &= ~recognisers::Bit(recognisers::kCatComma);
  // A sign at the very start belongs to a literal or a negation.
  const std::int32_t signFrom = (text_[t.a] == '+' || text_[t.a] == '-') ? t.a + 1 : t.a;
  for (int c = 0; c < recognisers::kCatPlusLoose; ++c) {
    if (!(forbidden & recognisers::Bit(c))) continue;
    const std::int32_t p =
        NextTop(c, (c == recognisers::kCatPlus || c == recognisers::kCatMinus) ? signFrom : t.a);
    if (c == recognisers::kCatKeyword ? p + 3 <= t.b : p < t.b) return false;
  }
  // Where no split can explain a sign, an exponent sign whose literal is
  // not set off by an operator needs the literal to open the part; a second
  // such sign never can.
  for (const auto& [sign, loose] :
       {std::pair{recognisers::kCatPlus, recognisers::kCatPlusLoose},
        std::pair{recognisers::kCatMinus, recognisers::kCatMinusLoose}}) {
    if (!(forbidden & recognisers::Bit(sign))) continue;
    for (std::int32_t p = NextTop(loose, signFrom); p < t.b; p = NextTop(loose, p + 1)) {
      if (t.a < allowedStart_[p]) return false;
    }
  }
  return true;
}

}  // namespace parser
