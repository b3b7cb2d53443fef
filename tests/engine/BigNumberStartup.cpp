// Starts the big numbers once per test program, in the order the
// application does, before any test creates a number.
#include <gtest/gtest.h>

#include "bignum/uBigIntsV3.h"
#include "bignum/ubigFloatV3.h"

namespace {

class BigNumberStartup : public testing::Environment {
 public:
  void SetUp() override {
    StartupBigInts();
    StartupBigFloats();
  }
};

[[maybe_unused]] testing::Environment* const kStartup =
    testing::AddGlobalTestEnvironment(new BigNumberStartup);

}  // namespace
