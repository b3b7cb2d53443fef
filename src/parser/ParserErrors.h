// The errors a compilation raises. Every one carries only its message; the
// classes exist so that a caller can tell the kinds of fault apart.
#pragma once

#include "platform/Errors.h"
#include "platform/Translate.h"

// Base of every compilation error of the parser.
class EMathParserError : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// The expression matches none of the term forms.
class ESyntaxError : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// A blank inside the trimmed expression.
class EExpressionHasBlanks : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// More than 50 operations on one depth level, or a text too long to index.
// The message in English; raised as platform::Translate("ParserErrors", it).
inline constexpr const char* kTooComplexMessage =
    platform::TranslateLater("ParserErrors", "Expression is too complex");
class EExpressionTooComplex : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// An operation deeper than level 20.
class ETooManyNestings : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// Unequal numbers of opening and closing brackets.
class EMissMatchingBracket : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// A term tree the compiler cannot have built; only a bug raises it.
class EParserInternalError : public EMathParserError {
 public:
  using EMathParserError::EMathParserError;
};

// A function name registered twice in one function table.
class EDuplicateFunctionName : public platform::Exception {
 public:
  using platform::Exception::Exception;
};
