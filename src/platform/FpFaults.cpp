// Status-flag checks of the floating-point unit. glibc's fenv functions cover
// both the x87 unit (long double) and SSE (double) on x86-64.
#include "platform/FpFaults.h"

#include <cfenv>

#include "platform/Errors.h"

namespace platform {

namespace {
constexpr int kReported = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void ClearFpFaults() noexcept {
  std::feclearexcept(kReported);
}

bool HasFpFaults() noexcept {
  return std::fetestexcept(kReported) != 0;
}

void CheckFpFaults() {
  const int raised = std::fetestexcept(kReported);
  if (raised == 0) return;
  std::feclearexcept(kReported);
  if (raised & FE_DIVBYZERO) throw EZeroDivide();
  if (raised & FE_OVERFLOW) throw EOverflow();
  throw EInvalidOp();
}

}  // namespace platform
