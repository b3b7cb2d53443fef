// One input of the parser fuzz target, also replayed by the unit tests: the
// text is compiled and evaluated by a fresh component, and short texts are
// compiled by both compilers, which must agree. Any outcome but a value or
// one of the program's errors escapes as an exception or a failed check.
#pragma once

#include <cstdint>
#include <string>

#include "parser/UParser10.h"

namespace parser_fuzz {

// Texts up to this length also go through the plain recursion, whose cost
// grows exponentially with the length.
constexpr std::size_t kCompareLength = 24;

// The outcome of one compilation: "ok" or the error's message.
inline std::string CompileOnce(const TExParser& tables, const std::string& text,
                               parser::TCompileMode mode) {
  try {
    parser::OperationRecord* list = parser::CompileExpression(
        text, tables.Variables(), tables.Functions1(), tables.Functions2(), true, mode);
    std::string kinds = "ok";
    for (const parser::OperationRecord* r = list; r != nullptr; r = r->Next) {
      kinds += ' ';
      kinds += std::to_string(r->Kind);
    }
    parser::ReleaseOperationList(list, tables.Variables());
    return kinds;
  } catch (const platform::Exception& e) {
    return typeid(e).name() + std::string(": ") + e.Message();
  }
}

struct TRunResult {
  bool compilersAgree = true;
  std::string memoised;
  std::string straightforward;
};

inline TRunResult RunParserInput(const std::string& text) {
  TRunResult result;
  TExParser parser;
  parser.SetA(0.5L);
  parser.SetB(3);
  parser.SetX(-2);
  try {
    parser.SetExpression(text);
    parser.Value();
    parser.Value();
  } catch (const platform::Exception&) {
    // A compilation error or an arithmetic fault: both are outcomes.
  }
  if (text.size() <= kCompareLength) {
    result.memoised = CompileOnce(parser, text, parser::TCompileMode::Memoised);
    result.straightforward = CompileOnce(parser, text, parser::TCompileMode::Straightforward);
    result.compilersAgree = result.memoised == result.straightforward;
  }
  return result;
}

}  // namespace parser_fuzz
