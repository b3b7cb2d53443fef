// One operation of a compiled expression and the kind codes shared by the
// compiler, the evaluation and the built-in functions.
#pragma once

#include <cstdint>

#include "platform/Extended.h"

namespace parser {

struct OperationRecord;

// An evaluation routine reads the value cells of the record's operands and
// writes the value cell of its Result.
using TEvalRoutine = void (*)(OperationRecord&);

struct OperationRecord {
  Extended* Operand1 = nullptr;
  Extended* Operand2 = nullptr;  // none for one-operand kinds
  Extended* Result = nullptr;
  OperationRecord* Next = nullptr;  // the next operation in evaluation order
  TEvalRoutine Routine = nullptr;
  std::uint8_t Kind = 0;
  // Whether a run stores the value in Result's cell. The run hands the last
  // two results on in registers, so BindRoutines clears it where the only
  // reader is one of the next two operator-kind records.
  bool KeepsResult = true;
};

// Kind codes.
enum : std::uint8_t {
  kKindVariable = 0,  // also the placeholder record of a one-atom expression
  kKindNumber = 1,
  kKindNegation = 2,
  kKindSum = 3,
  kKindDifference = 4,
  kKindProduct = 5,
  kKindQuotient = 6,
  kKindModulo = 7,
  kKindIntDivision = 8,
  kKindIntPower = 9,
  kKindPower = 10,
  kKindSquare = 11,
  kKindCube = 12,
  kKindFourthPower = 13,
  kKindFunction1 = 14,
  kKindFunction2 = 15,
};

// Kinds 2 and 11 to 14 read one operand; 3 to 10 and 15 read two.
constexpr bool IsUnaryKind(std::uint8_t kind) {
  return kind == kKindNegation || (kind >= kKindSquare && kind <= kKindFunction1);
}
constexpr bool IsBinaryKind(std::uint8_t kind) {
  return (kind >= kKindSum && kind <= kKindPower) || kind == kKindFunction2;
}

}  // namespace parser
