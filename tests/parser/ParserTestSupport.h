// Helpers shared by the parser tests: a readable description of a compiled
// list and of the outcome of a compilation.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>

#include "parser/UParser10.h"

namespace parser_test {

// The kinds of the records in list order, "5 3" for 'A+B*C'.
inline std::string Kinds(const parser::OperationRecord* list) {
  std::string kinds;
  for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next) {
    if (!kinds.empty()) kinds += ' ';
    kinds += std::to_string(r->Kind);
  }
  return kinds;
}

// The whole shape of a list: per record its kind and what each reference
// points at: a variable by name, a constant by value, or the result of an
// earlier record by its index ("r0"). Cells seen for the first time as a
// Result are named after their record.
inline std::string Shape(const parser::OperationRecord* list,
                         const parser::TVariableTable& variables) {
  std::map<const Extended*, std::string> names;
  for (const auto& e : variables.Entries()) names[e.Value] = e.Name;
  std::string shape;
  int index = 0;
  const auto name = [&](const Extended* cell, bool result, int record) -> std::string {
    if (cell == nullptr) return "-";
    const auto it = names.find(cell);
    if (it != names.end()) return it->second;
    if (result) return names[cell] = "r" + std::to_string(record);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", *cell);
    return names[cell] = buffer;
  };
  for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next, ++index) {
    const std::string op1 = name(r->Operand1, false, index);
    const std::string op2 = name(r->Operand2, false, index);
    shape += std::to_string(r->Kind) + "(" + op1 + "," + op2 + ")->" +
             name(r->Result, true, index) + ";";
  }
  return shape;
}

// The error's class and message with "\r" shown as "|".
inline std::string Describe(const platform::Exception& e) {
  std::string message = e.Message();
  for (char& c : message) {
    if (c == '\r') c = '|';
  }
  const char* cls = "platform";
  if (dynamic_cast<const ESyntaxError*>(&e))
    cls = "ESyntaxError";
  else if (dynamic_cast<const EExpressionHasBlanks*>(&e))
    cls = "EExpressionHasBlanks";
  else if (dynamic_cast<const EExpressionTooComplex*>(&e))
    cls = "EExpressionTooComplex";
  else if (dynamic_cast<const ETooManyNestings*>(&e))
    cls = "ETooManyNestings";
  else if (dynamic_cast<const EMissMatchingBracket*>(&e))
    cls = "EMissMatchingBracket";
  else if (dynamic_cast<const EParserInternalError*>(&e))
    cls = "EParserInternalError";
  else if (dynamic_cast<const platform::EInvalidOp*>(&e))
    cls = "EInvalidOp";
  else if (dynamic_cast<const platform::EZeroDivide*>(&e))
    cls = "EZeroDivide";
  else if (dynamic_cast<const platform::EOverflow*>(&e))
    cls = "EOverflow";
  else if (dynamic_cast<const platform::EDivByZero*>(&e))
    cls = "EDivByZero";
  return std::string(cls) + ": " + message;
}

// Compiles `text` with the tables of `tables` and describes the outcome: the
// list's shape, or the error. The list is released again.
inline std::string CompileOutcome(const TExParser& tables, const std::string& text,
                                  bool pointNumberformat, parser::TCompileMode mode) {
  try {
    parser::OperationRecord* list =
        parser::CompileExpression(text, tables.Variables(), tables.Functions1(),
                                  tables.Functions2(), pointNumberformat, mode);
    std::string shape = Shape(list, tables.Variables());
    parser::ReleaseOperationList(list, tables.Variables());
    return shape;
  } catch (const platform::Exception& e) {
    return Describe(e);
  }
}

// Names a row of a parameterised table after its name field.
struct CaseName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return info.param.name;
  }
};

// Reads Value once and expects either `expected` (within `tolerance`; an
// exact value also with its sign) or, when `error` is not empty, an error
// whose description starts with it.
inline void ExpectValueOrError(TExParser& p, Extended expected, Extended tolerance,
                               const std::string& error) {
  try {
    const Extended v = p.Value();
    if (!error.empty()) {
      ADD_FAILURE() << "gave " << v << " instead of " << error;
    } else if (tolerance == 0) {
      EXPECT_EQ(v, expected);
      EXPECT_EQ(std::signbit(v), std::signbit(expected)) << v;
    } else {
      EXPECT_LE(std::fabs(v - expected), tolerance) << v;
    }
  } catch (const platform::Exception& e) {
    EXPECT_EQ(Describe(e).substr(0, error.empty() ? std::string::npos : error.size()), error);
  }
}

}  // namespace parser_test
