// The Extended value of pi: the literal PI and the functions ARG and PH.
#pragma once

#include "platform/Extended.h"

namespace parser {

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;

}  // namespace parser
