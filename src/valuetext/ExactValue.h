// The exact value of a probability text, for answers given as fractions: the
// number that the value-text parser reads, as a reduced fraction of big
// integers instead of an Extended.
#pragma once

#include <string>

#include "bignum/uBigIntsV3.h"

namespace valuetext {

// For a text that ParseValueText accepts (same regional separators, same
// cleaning and sections), sets numerator / denominator to its value, reduced,
// with denominator >= 1 and numerator >= 0, and returns true. Decimals are
// exact decimal fractions (0.25 is 1/4), fractions and mixed numbers exact
// (1 1/2 is 3/2). Returns false, leaving both numbers alone, when the parser
// would reject the text or would not hold every digit of it: a nonzero
// decimal digit after the 17th, or a digit run past 2^63 - 1. Shows no
// message in any case.
bool ExactValueText(const std::string& text, TInteger& numerator, TInteger& denominator);

}  // namespace valuetext
