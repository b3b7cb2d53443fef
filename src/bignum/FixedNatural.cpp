// The Extended built from its parts, for the rounded naturals.
#include "bignum/FixedNatural.h"

#include <cstring>

#include "platform/Errors.h"

Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
  constexpr int kMaxExponent = 16384;  // every Extended is below 2^16384
  if (exponent >= kMaxExponent) throw platform::EOverflow();
  Extended result = 0;
  const auto signAndExponent = static_cast<std::uint16_t>(exponent + 16383);
  std::memcpy(&result, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, sizeof signAndExponent);
  return result;
}
