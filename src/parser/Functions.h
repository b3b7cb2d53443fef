// The built-in functions of the parser: their names, the table each belongs
// to and their evaluation routines, in the order they are registered.
#pragma once

#include <cstddef>

#include "parser/OperationRecord.h"

namespace parser {

struct TBuiltinFunction {
  const char* Name;
  int Arguments;  // 1 or 2
  TEvalRoutine Routine;
};

// The 34 functions in registration order.
extern const TBuiltinFunction kBuiltinFunctions[34];

}  // namespace parser
