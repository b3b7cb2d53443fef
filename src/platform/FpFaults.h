// Detection of the arithmetic faults of the floating-point unit. The x87 and
// SSE units record division by zero, overflow and invalid operations in their
// status flags without trapping; code that must report them clears the flags
// before it computes and checks them afterwards. Underflow and loss of
// precision are never reported.
#pragma once

namespace platform {

// Clears the division-by-zero, overflow and invalid-operation flags.
void ClearFpFaults() noexcept;

// True when one of those flags is set.
bool HasFpFaults() noexcept;

// Raises EZeroDivide, EOverflow or EInvalidOp for a pending fault (in that
// order of preference) after clearing the flags; does nothing when none is set.
void CheckFpFaults();

}  // namespace platform
