// The parser component: holds one expression, compiles it whenever it is
// assigned and evaluates it whenever Value is read. TCustomParser carries the
// mechanism; TExParser adds the variables A, B, C, D, E, T, X, Y and the
// built-in functions. The owner (the main window) holds the component and
// destroys it with itself.
#pragma once

#include <functional>
#include <string>

#include "parser/Functions.h"
#include "parser/NameTable.h"
#include "parser/OperationRecord.h"
#include "parser/ParserErrors.h"
#include "parser/UP10Build.h"
#include "platform/Errors.h"
#include "platform/Extended.h"

class TCustomParser;

// Handler for compilation errors: called with the component and the error,
// which is then discarded.
using TExParserExceptionEvent =
    std::function<void(TCustomParser& sender, const platform::Exception& error)>;

class TCustomParser {
 public:
  TCustomParser();
  virtual ~TCustomParser();
  TCustomParser(const TCustomParser&) = delete;
  TCustomParser& operator=(const TCustomParser&) = delete;

  // The text last assigned, exactly as assigned, also when it failed.
  const std::string& Expression() const { return expression_; }
  // Stores and compiles `text` (every time, also an unchanged one). A
  // compilation error goes to OnParserError when one is assigned, otherwise
  // it propagates; either way the component is left without a list.
  void SetExpression(const std::string& text);

  // Runs the compiled list with the variables' current values; 0 without a
  // list. Arithmetic faults propagate as the platform's errors.
  Extended Value();

  // Whether number literals use '.' (true) or the regional decimal
  // separator; read by the next assignment of Expression only.
  bool PointNumberformat() const { return pointNumberformat_; }
  void SetPointNumberformat(bool value) { pointNumberformat_ = value; }

  const TExParserExceptionEvent& OnParserError() const { return onParserError_; }
  void SetOnParserError(TExParserExceptionEvent handler) { onParserError_ = std::move(handler); }

  // The compiled list, none before the first successful compilation.
  const parser::OperationRecord* OperationList() const { return list_; }
  const parser::TVariableTable& Variables() const { return variables_; }
  const parser::TFunctionTable& Functions1() const { return functions1_; }
  const parser::TFunctionTable& Functions2() const { return functions2_; }

 protected:
  // Adds a variable; a name already present is ignored. The table owns the
  // cells of all names but the eight built-in letters, whose cells are
  // fields of the component.
  void AddVariable(const std::string& name, Extended* cell);
  // Adds a function; a name already present raises EDuplicateFunctionName.
  void AddFunction1(const std::string& name, parser::TEvalRoutine routine);
  void AddFunction2(const std::string& name, parser::TEvalRoutine routine);

  // The value cells of the built-in variables, stored in this order.
  Extended A_ = 0;
  Extended B_ = 0;
  Extended C_ = 0;
  Extended D_ = 0;
  Extended E_ = 0;
  Extended X_ = 0;
  Extended Y_ = 0;
  Extended T_ = 0;

 private:
  void ClearVariables();

  std::string expression_;
  bool pointNumberformat_ = true;
  parser::TVariableTable variables_{false};
  parser::OperationRecord* list_ = nullptr;
  TExParserExceptionEvent onParserError_;
  parser::TFunctionTable functions1_{true};
  parser::TFunctionTable functions2_{true};
};

class TExParser : public TCustomParser {
 public:
  TExParser();

  Extended A() const { return A_; }
  void SetA(Extended v) { A_ = v; }
  Extended B() const { return B_; }
  void SetB(Extended v) { B_ = v; }
  Extended C() const { return C_; }
  void SetC(Extended v) { C_ = v; }
  Extended D() const { return D_; }
  void SetD(Extended v) { D_ = v; }
  Extended E() const { return E_; }
  void SetE(Extended v) { E_ = v; }
  Extended T() const { return T_; }
  void SetT(Extended v) { T_ = v; }
  Extended X() const { return X_; }
  void SetX(Extended v) { X_ = v; }
  Extended Y() const { return Y_; }
  void SetY(Extended v) { Y_ = v; }
};
