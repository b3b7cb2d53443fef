// The operation list: binding routines to the records a compilation made,
// running the list to the expression's value and releasing it. Also the
// arithmetic that the operator kinds share with built-in functions.
#pragma once

#include <cstdint>

#include "parser/NameTable.h"
#include "parser/OperationRecord.h"
#include "platform/FpStatus.h"

namespace parser {

// A record of `kind` with its four references empty.
OperationRecord* NewOperation(std::uint8_t kind, TEvalRoutine routine);

// Gives every record of kinds 0 to 13 the routine of its kind; records of
// kinds 14 and 15 keep the function routine the compiler gave them. Also
// marks the records whose results a run must store (KeepsResult).
void BindRoutines(OperationRecord* list);

// Runs the records of a bound list in list order and returns the value the
// last one computed; 0 for an empty list. The first division by zero,
// overflow or invalid operation in list order raises the platform's error
// (EZeroDivide, EOverflow, EInvalidOp, or EDivByZero for MOD and DIV) before
// any later record runs; what earlier records wrote stays. (The only
// exceptions are faults that leave a finite value, such as an integer power
// whose overflowing power is inverted to 0: they are raised at the end.) The list stays as
// it is and can run again. Result cells that only the next two records read
// are handed on in registers and not stored. A run allocates nothing.
Extended RunOperationList(const OperationRecord* list);

// Releases the records and every constant and result value cell of the
// list, each exactly once, and never a value cell of `variables`. Leaves
// `list` empty.
void ReleaseOperationList(OperationRecord*& list, const TVariableTable& variables);

// x truncated toward zero; EInvalidOp outside the signed 64-bit range.
std::int64_t TruncToInt64(Extended x);
// The same for a routine during a run: a floating-point fault that an
// earlier operation of the run left pending is raised first, since it
// happened first.
std::int64_t TruncOperand(Extended x);
[[noreturn]] void RaiseIntegerDivisionByZero();

// Raises EZeroDivide, EOverflow or EInvalidOp for the fault bits of
// platform/FpStatus.h, in that order of preference, clearing the flags.
[[noreturn]] void RaiseFpFault(unsigned bits);

// Calls `f`, a function of the C library, and raises at once a fault it
// reports in the SSE unit; one an earlier operation of the run left in the
// x87 unit is raised first, since it happened first.
template <class F>
Extended CallLibrary(F f) {
  if (platform::SseFaultBits()) platform::ClearSseFaultBits();  // left by other code
  const Extended result = f();
  if (const unsigned sse = platform::SseFaultBits()) {
    const unsigned x87 = platform::X87FaultBits();
    RaiseFpFault(x87 ? x87 : sse);
  }
  return result;
}
// The low 32 bits of n as a signed 32-bit integer.
constexpr std::int32_t Low32(std::int64_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}

// a to the power n by squaring; 1 / a^|n| for negative n.
Extended IntPower(Extended a, std::int32_t n);
// a to the power b: 1 for b = 0, 0 for a = 0 < b, the integer power for an
// integral b within 32 bits, else e^(b ln a).
Extended Power(Extended a, Extended b);

// The operator routines that built-in functions reuse.
void SquareRoutine(OperationRecord& r);
void PowerRoutine(OperationRecord& r);
void IntPowerRoutine(OperationRecord& r);

}  // namespace parser
