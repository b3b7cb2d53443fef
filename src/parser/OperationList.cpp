// Evaluation of compiled operation lists: the operator routines, binding,
// running and releasing.
#include "parser/OperationList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
  *r.Result = static_cast<Extended>(i / j);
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
  for (OperationRecord* r = list; r != nullptr; r = r->Next) {
    if (r->Kind < kKindFunction1) r->Routine = kByKind[r->Kind];
  }
}

Extended RunOperationList(const OperationRecord* list) {
  if (list == nullptr) return 0;
  // The routines compute on the x87 unit (library calls check the SSE unit
  // themselves, CallLibrary), so its flags are all a run needs to watch.
  // Clearing them costs more than testing them, and after a clean run they
  // are already clear.
  if (platform::X87FaultBits()) platform::ClearFpFaults();
  const OperationRecord* last = list;
  for (const OperationRecord* r = list; r != nullptr; r = r->Next) {
    r->Routine(const_cast<OperationRecord&>(*r));
    last = r;
  }
  // The flags are sticky, so one test after the walk sees a fault of any
  // routine; the faulted run then returns no value.
  if (const unsigned faults = platform::X87FaultBits()) RaiseFpFault(faults);
  return *last->Result;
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
