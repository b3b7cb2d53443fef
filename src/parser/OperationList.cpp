// Evaluation of compiled operation lists: the operator routines, binding,
// running and releasing.
#include "parser/OperationList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Errors.h"
#include "platform/FpFaults.h"

namespace parser {

namespace {

void NoOperation(OperationRecord&) {}
void Negation(OperationRecord& r) {
  *r.Result = -*r.Operand1;
}
void Sum(OperationRecord& r) {
  *r.Result = *r.Operand1 + *r.Operand2;
}
void Difference(OperationRecord& r) {
  *r.Result = *r.Operand1 - *r.Operand2;
}
void Product(OperationRecord& r) {
  *r.Result = *r.Operand1 * *r.Operand2;
}
void Quotient(OperationRecord& r) {
  *r.Result = *r.Operand1 / *r.Operand2;
}

constexpr std::int64_t kInt64Min = INT64_MIN;

void Modulo(OperationRecord& r) {
  const std::int64_t i = TruncOperand(*r.Operand1);
  const std::int64_t j = TruncOperand(*r.Operand2);
  if (j == 0) RaiseIntegerDivisionByZero();
  // The one quotient that leaves the 64-bit range has remainder 0; the
  // processor would trap on it.
  *r.Result = (j == -1) ? 0 : static_cast<Extended>(i % j);
}

void IntDivision(OperationRecord& r) {
  const std::int64_t i = TruncOperand(*r.Operand1);
  const std::int64_t j = TruncOperand(*r.Operand2);
  if (j == 0) RaiseIntegerDivisionByZero();
  // -2^63 div -1 is 2^63, which an Extended holds exactly.
  if (i == kInt64Min && j == -1) {
    *r.Result = -static_cast<Extended>(i);
    return;
  }
  const std::int64_t quotient = i / j;  // DIV truncates: the integer quotient is meant
  *r.Result = static_cast<Extended>(quotient);
}

void Cube(OperationRecord& r) {
  const Extended a = *r.Operand1;
  *r.Result = (a * a) * a;
}

void FourthPower(OperationRecord& r) {
  const Extended a = *r.Operand1;
  const Extended s = a * a;
  *r.Result = s * s;
}

}  // namespace

void SquareRoutine(OperationRecord& r) {
  const Extended a = *r.Operand1;
  *r.Result = a * a;
}

void PowerRoutine(OperationRecord& r) {
  *r.Result = Power(*r.Operand1, *r.Operand2);
}

void IntPowerRoutine(OperationRecord& r) {
  *r.Result = IntPower(*r.Operand1, Low32(TruncOperand(*r.Operand2)));
}

namespace {

// Both bounds are exact in the 64-bit significand; NaN fails the test too.
bool FitsInt64(Extended x) {
  return x > -9223372036854775809.0L && x < 9223372036854775808.0L;
}

// Truncation of a value that fits, read off the 80-bit layout: a cast would
// switch the x87 rounding mode twice, which costs more than all the rest of
// a MOD or a COMBO.
std::int64_t TruncFitting(Extended x) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
  // x = significand * 2^(exponent - 63), and exponent <= 63 since x fits.
  const int exponent = (signAndExponent & 0x7FFF) - 16383;
  if (exponent < 0) return 0;
  const std::uint64_t magnitude = significand >> (63 - exponent);
  return static_cast<std::int64_t>((signAndExponent & 0x8000) ? 0 - magnitude : magnitude);
}

}  // namespace

std::int64_t TruncToInt64(Extended x) {
  if (!FitsInt64(x)) throw platform::EInvalidOp();
  return TruncFitting(x);
}

std::int64_t TruncOperand(Extended x) {
  if (!FitsInt64(x)) {
    if (const unsigned earlier = platform::X87FaultBits()) RaiseFpFault(earlier);
    throw platform::EInvalidOp();
  }
  return TruncFitting(x);
}

void RaiseIntegerDivisionByZero() {
  if (const unsigned earlier = platform::X87FaultBits()) RaiseFpFault(earlier);
  throw platform::EDivByZero();
}

void RaiseFpFault(unsigned bits) {
  platform::ClearFpFaults();
  if (bits & platform::kFpZeroDivide) throw platform::EZeroDivide();
  if (bits & platform::kFpOverflow) throw platform::EOverflow();
  throw platform::EInvalidOp();
}

Extended IntPower(Extended a, std::int32_t n) {
  if (n == 0) return 1;
  std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  Extended result = 1;
  Extended p = a;
  // p is squared only while bits remain, so no square beyond the last one
  // needed can overflow.
  for (;;) {
    if (m & 1u) result *= p;
    m >>= 1;
    if (m == 0) break;
    p *= p;
  }
  return n < 0 ? 1 / result : result;
}

Extended Power(Extended a, Extended b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0L) {
    return IntPower(a, static_cast<std::int32_t>(b));
  }
  return CallLibrary([&] { return std::exp(b * std::log(a)); });
}

OperationRecord* NewOperation(std::uint8_t kind, TEvalRoutine routine) {
  auto* record = new OperationRecord;
  record->Kind = kind;
  record->Routine = routine;
  return record;
}

void BindRoutines(OperationRecord* list) {
  static constexpr TEvalRoutine kByKind[kKindFunction1] = {
      NoOperation, NoOperation, Negation,        Sum,          Difference,    Product, Quotient,
      Modulo,      IntDivision, IntPowerRoutine, PowerRoutine, SquareRoutine, Cube,    FourthPower};
  // Each result cell has one reader, a later record. The run hands the last
  // two results to the operator kinds it computes itself in registers, so a
  // result needs its cell only for a reader further on or a routine.
  std::unordered_map<const Extended*, std::pair<OperationRecord*, std::size_t>> writers;
  std::size_t index = 0;
  for (OperationRecord* r = list; r != nullptr; r = r->Next, ++index) {
    if (r->Kind < kKindFunction1) r->Routine = kByKind[r->Kind];
    const bool readsRegisters = r->Kind <= kKindQuotient || r->Kind == kKindSquare;
    for (const Extended* cell : {r->Operand1, r->Operand2}) {
      const auto it = cell == nullptr ? writers.end() : writers.find(cell);
      if (it == writers.end()) continue;
      if (!readsRegisters || index - it->second.second > 2) it->second.first->KeepsResult = true;
    }
    if (r->Kind != kKindVariable && r->Kind != kKindNumber) {
      r->KeepsResult = false;
      writers[r->Result] = {r, index};
    }
  }
}

namespace {

// The fault of an operator-kind operation that has just written a
// non-finite value. Masked x87 faults of these operations always give one
// (division by zero and overflow an infinity, an invalid operation a NaN), so
// a finite value needs no look at the flags; a non-finite one may also come
// from an infinite operand without a fault, which the flags tell apart.
//
// The flags may also hold faults that other code left behind, which a run
// does not clear beforehand (reading the status word costs more than a short
// run). So the operation is done once more, from the same operand values, on
// clear flags.
[[gnu::cold, gnu::noinline]] void CheckNonFinite(std::uint8_t kind, Extended a, Extended b) {
  platform::ClearFpFaults();
  Extended v;
  switch (kind) {
    case kKindSum:
      v = a + b;
      break;
    case kKindDifference:
      v = a - b;
      break;
    case kKindProduct:
      v = a * b;
      break;
    case kKindQuotient:
      v = a / b;
      break;
    default:
      v = a * a;
      break;
  }
  __asm__ volatile("" : : "m"(v));  // the value is not needed, but computed
  if (const unsigned faults = platform::X87FaultBits()) RaiseFpFault(faults);
}

// The x87 fault flags once `written` is in memory. Read into a register and
// tied to the value rather than ordered by a memory clobber, which would
// make the compiler reload everything around it.
inline unsigned FaultBitsAfter(const Extended& written) {
#if defined(__x86_64__) || defined(__i386__)
  unsigned short status;
  __asm__ volatile("fnstsw %0" : "=a"(status) : "m"(written));
  return status & platform::kFpFaultBits;
#else
  (void)written;
  return platform::X87FaultBits();
#endif
}

// Quiet comparison with a float constant: a NaN fails it without raising a
// flag, and the constant loads cheaper than the largest Extended.
inline bool IsFiniteValue(Extended v) {
  return __builtin_isless(std::fabs(v), static_cast<Extended>(__builtin_inff()));
}

// Most operations read the result of the one just before or the one before
// that; those two values are taken from the registers they are still in,
// since reloading an 80-bit store costs more than the arithmetic.
struct TRecentResults {
  const Extended* lastCell = nullptr;
  const Extended* earlierCell = nullptr;
  Extended last = 0;
  Extended earlier = 0;

  Extended Read(const Extended* cell) const {
    return cell == lastCell ? last : (cell == earlierCell ? earlier : *cell);
  }
  void Wrote(const Extended* cell, Extended v) {
    earlierCell = lastCell;
    earlier = last;
    lastCell = cell;
    last = v;
  }
};

// Computes r into v when it is of an operator kind without a routine call:
// false for the other kinds, and on the fast path also for a non-finite
// value, which the careful path then computes again and checks.
template <bool kFast>
[[gnu::always_inline]] inline bool RunInline(const OperationRecord& r, const TRecentResults& recent,
                                             Extended& v) {
  Extended a;
  Extended b = 0;
  switch (r.Kind) {
    case kKindVariable:
    case kKindNumber:
      v = *r.Result;
      return true;
    case kKindNegation:
      v = -recent.Read(r.Operand1);
      if (r.KeepsResult) *r.Result = v;
      return true;
    case kKindSum:
      a = recent.Read(r.Operand1);
      b = recent.Read(r.Operand2);
      v = a + b;
      break;
    case kKindDifference:
      a = recent.Read(r.Operand1);
      b = recent.Read(r.Operand2);
      v = a - b;
      break;
    case kKindProduct:
      a = recent.Read(r.Operand1);
      b = recent.Read(r.Operand2);
      v = a * b;
      break;
    case kKindQuotient:
      a = recent.Read(r.Operand1);
      b = recent.Read(r.Operand2);
      v = a / b;
      break;
    case kKindSquare:
      a = recent.Read(r.Operand1);
      v = a * a;
      break;
    default:
      return false;
  }
  if (!IsFiniteValue(v)) [[unlikely]] {
    if (kFast) return false;
    CheckNonFinite(r.Kind, a, b);
  }
  if (r.KeepsResult) *r.Result = v;
  return true;
}

// The run from r on, for a list with routines or with a non-finite value:
// every operation that can fault is checked before the next one runs.
[[gnu::noinline]] Extended RunCarefully(const OperationRecord* r, const TRecentResults& handed) {
  TRecentResults recent = handed;  // kept in registers, not in the caller's frame
  // A routine's faults are told by the flags, so faults that other code
  // left there are cleared first.
  if (platform::X87FaultBits()) platform::ClearFpFaults();
  for (;; r = r->Next) {
    Extended v;
    if (!RunInline<false>(*r, recent, v)) {
      // MOD, DIV, the higher powers and the functions. Their faults give a
      // non-finite value too, or they raise the error themselves (a
      // truncation out of range, COMBO and FACT beyond the range); reading
      // the flags after every routine would wait for the x87 unit each time.
      r->Routine(const_cast<OperationRecord&>(*r));
      v = *r->Result;
      if (!IsFiniteValue(v)) [[unlikely]] {
        if (const unsigned faults = FaultBitsAfter(*r->Result)) RaiseFpFault(faults);
      }
    }
    if (r->Next == nullptr) {
      // The rare faults that leave a finite value: an integer power whose
      // overflowing power is inverted to 0, a comparison with a NaN that a
      // variable held.
      if (const unsigned faults = FaultBitsAfter(*r->Result)) [[unlikely]]
        RaiseFpFault(faults);
      return v;
    }
    recent.Wrote(r->Result, v);
  }
}

}  // namespace

Extended RunOperationList(const OperationRecord* list) {
  if (list == nullptr) return 0;
  // The operator kinds are computed here rather than through their bound
  // routines: a call would store the x87 stack around it. As long as every
  // value is finite no operation has faulted, so the flags need no look;
  // the first routine or non-finite value hands the rest of the run to
  // RunCarefully. This loop calls nothing.
  TRecentResults recent;
  for (const OperationRecord* r = list;; r = r->Next) {
    Extended v;
    if (!RunInline<true>(*r, recent, v)) [[unlikely]] {
      // A copy, so that the loop's own values stay in registers.
      const TRecentResults handed = recent;
      return RunCarefully(r, handed);
    }
    if (r->Next == nullptr) return v;
    recent.Wrote(r->Result, v);
  }
}

void ReleaseOperationList(OperationRecord*& list, const TVariableTable& variables) {
  std::vector<const Extended*> variableCells;
  variableCells.reserve(variables.Count());
  for (const auto& entry : variables.Entries()) variableCells.push_back(entry.Value);
  std::sort(variableCells.begin(), variableCells.end());

  // A result cell is referenced by the record that writes it and the one
  // that reads it, a placeholder's cell twice by the same record: collect
  // the distinct cells first, then release each once.
  std::vector<Extended*> cells;
  for (OperationRecord* r = list; r != nullptr; r = r->Next) {
    for (Extended* cell : {r->Operand1, r->Operand2, r->Result}) {
      if (cell != nullptr &&
          !std::binary_search(variableCells.begin(), variableCells.end(), cell)) {
        cells.push_back(cell);
      }
    }
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  for (Extended* cell : cells) delete cell;

  while (list != nullptr) {
    OperationRecord* next = list->Next;
    delete list;
    list = next;
  }
}

}  // namespace parser
