// Fast reads of the floating-point status flags, for code on a hot path that
// knows which unit its arithmetic runs on. Extended arithmetic runs on the
// x87 unit; the C library's long-double functions report some faults in the
// SSE unit instead (feraiseexcept sets division by zero and invalid
// operation there, and the error path of sqrtl divides in double). Only the
// reported faults are covered: invalid operation, division by zero and
// overflow, which both units keep in the same bits.
#pragma once

#include <cfenv>

namespace platform {

constexpr unsigned kFpInvalid = 0x01;
constexpr unsigned kFpZeroDivide = 0x04;
constexpr unsigned kFpOverflow = 0x08;
constexpr unsigned kFpFaultBits = kFpInvalid | kFpZeroDivide | kFpOverflow;

#if defined(__x86_64__) || defined(__i386__)

// The "memory" clobbers keep the reads in place between the calls that
// compute.
inline unsigned X87FaultBits() noexcept {
  unsigned short status;
  __asm__ volatile("fnstsw %0" : "=m"(status) : : "memory");
  return status & kFpFaultBits;
}

inline unsigned SseFaultBits() noexcept {
  unsigned int status;
  __asm__ volatile("stmxcsr %0" : "=m"(status) : : "memory");
  return status & kFpFaultBits;
}

// Clears the SSE unit's fault flags and leaves the x87 unit's alone.
inline void ClearSseFaultBits() noexcept {
  unsigned int status;
  __asm__ volatile("stmxcsr %0" : "=m"(status) : : "memory");
  status &= ~kFpFaultBits;
  __asm__ volatile("ldmxcsr %0" : : "m"(status) : "memory");
}

#else

// Elsewhere one set of flags stands for both.
inline unsigned X87FaultBits() noexcept {
  const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  return ((raised & FE_INVALID) ? kFpInvalid : 0) | ((raised & FE_DIVBYZERO) ? kFpZeroDivide : 0) |
         ((raised & FE_OVERFLOW) ? kFpOverflow : 0);
}
inline unsigned SseFaultBits() noexcept {
  return 0;
}
inline void ClearSseFaultBits() noexcept {}

#endif

}  // namespace platform
