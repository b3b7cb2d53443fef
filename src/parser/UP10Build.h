// The expression compiler: turns an expression text into a flat list of
// operation records, deepest operations first, ready to be bound and run.
//
// There is no tokenizer and no grammar: a term's form is found by the
// recognisers (parser/Recognisers.h), which try to split its text at an
// operator and check both parts against the forms that operator admits.
// The valid text is then built into a tree of terms whose operations get a
// depth level (at most 20) and a slot within it (at most 50 per level).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "parser/NameTable.h"
#include "parser/OperationList.h"
#include "parser/OperationRecord.h"
#include "parser/ParserErrors.h"
#include "parser/Recognisers.h"

namespace parser {

// The compiler's working record for one term. The texts are views into the
// normalised expression held by the recognisers of the compilation.
struct TermRecord {
  std::string_view Text;
  std::string_view LeftText = TRecognisers::Blank();   // first operand's text
  std::string_view RightText = TRecognisers::Blank();  // second operand's text
  std::uint8_t Kind = 0;
  std::int32_t Level = 0;  // 0 for the whole expression
  std::int32_t Slot = 0;   // 1-based place within its level
  std::int32_t Side = 1;   // 1: first operand of its parent; 2: second
  TermRecord* LeftTerm = nullptr;
  TermRecord* RightTerm = nullptr;
  TermRecord* ParentTerm = nullptr;
};

// Sets the term's Kind from the first form its Text has, in the order
// variable, number, negation, sum, difference, product, DIV, MOD, quotient,
// power, one-argument and two-argument function, with the recognisers
// writing LeftText and RightText. A text of no form raises ESyntaxError
// "Error parsing expression:\r<Text>", or, when a recogniser wrote an
// operand text, "Error parsing expression:\r<LeftText>\r<RightText>".
void ClassifyTerm(TRecognisers& recognisers, TermRecord& term);

// Compiles `text` and returns the first record of its operation list; the
// caller owns the list (ReleaseOperationList). Records of kinds 0 to 13
// have no routine yet (BindRoutines). Raises, in this order of checks:
// EExpressionHasBlanks, EMissMatchingBracket, ESyntaxError, ETooManyNestings,
// EExpressionTooComplex, EParserInternalError, or EInvalidOp for a literal
// exponent beyond the 64-bit range; a failed compilation leaves nothing
// allocated. `mode` selects the plain recursion of the recognisers, kept
// as the reference the memoised one must agree with.
OperationRecord* CompileExpression(const std::string& text, const TVariableTable& variables,
                                   const TFunctionTable& functions1,
                                   const TFunctionTable& functions2, bool pointNumberformat,
                                   TCompileMode mode = TCompileMode::Memoised);

}  // namespace parser
