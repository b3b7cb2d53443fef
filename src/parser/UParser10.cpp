// TCustomParser and TExParser: compiling on assignment, evaluating on read,
// and the tables of variables and functions.
#include "parser/UParser10.h"

#include "parser/OperationList.h"

namespace {

// Keeps one expression compiled and ready to evaluate. SetExpression replaces the operation list
// and Value runs it against the variables' cells, so a variable can change between reads without
// recompiling. Cells named by one of the eight letters are fields of the component; this test
// keeps them from being deleted along with the cells the table owns.
bool IsBuiltinLetter(const std::string& name) {
  return name.size() == 1 && std::string_view("ABCDETXY").find(name[0]) != std::string_view::npos;
}

}  // namespace

TCustomParser::TCustomParser() = default;

// The list goes first because releasing it still uses the variable table.
TCustomParser::~TCustomParser() {
  parser::ReleaseOperationList(list_, variables_);
  ClearVariables();
  expression_.clear();
}

void TCustomParser::ClearVariables() {
  auto& entries = variables_.Entries();
  for (auto& entry : entries) {
    if (!IsBuiltinLetter(entry.Name)) delete entry.Value;
  }
  variables_.Clear();
}

void TCustomParser::AddVariable(const std::string& name, Extended* cell) {
  // Ownership passes with the call: a cell refused as a duplicate is deleted here, unless its name
  // is a built-in letter.
  if (!variables_.Add(name, cell) && !IsBuiltinLetter(name)) delete cell;
}

void TCustomParser::AddFunction1(const std::string& name, parser::TEvalRoutine routine) {
  functions1_.Add(name, routine);
}

void TCustomParser::AddFunction2(const std::string& name, parser::TEvalRoutine routine) {
  functions2_.Add(name, routine);
}

void TCustomParser::SetExpression(const std::string& text) {
  parser::ReleaseOperationList(list_, variables_);
  expression_ = text;
  if (text.empty()) return;
  try {
    list_ =
        parser::CompileExpression(text, variables_, functions1_, functions2_, pointNumberformat_);
    parser::BindRoutines(list_);
  } catch (const platform::Exception& error) {
    // Rethrows the same error object. Errors not derived from platform::Exception are not caught
    // and bypass the handler.
    if (!onParserError_) throw;
    onParserError_(*this, error);
  }
}

Extended TCustomParser::Value() {
  return parser::RunOperationList(list_);
}

TExParser::TExParser() {
  for (auto [name, cell] : {std::pair{"A", &A_},
                            {"B", &B_},
                            {"C", &C_},
                            {"D", &D_},
                            {"E", &E_},
                            {"X", &X_},
                            {"Y", &Y_},
                            {"T", &T_}}) {
    AddVariable(name, cell);
  }
  for (const parser::TBuiltinFunction& f : parser::kBuiltinFunctions) {
    // Entries with any argument count but 1 go to the two-argument table.
    if (f.Arguments == 1) {
      AddFunction1(f.Name, f.Routine);
    } else {
      AddFunction2(f.Name, f.Routine);
    }
  }
}
