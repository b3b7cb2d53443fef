// The recognisers of the expression compiler: the tests that decide whether
// a text has the form of a number, a variable, a bracketed term, a negation,
// a split at an operator or a function call, and that write the parts they
// find. Precedence and grouping come from the forms each operator admits on
// its left and right, checked recursively.
//
// Every text a recogniser sees is a part of one normalised expression, so
// texts are handled as views into Text(). Outputs are views as well; an
// output a recogniser does not write keeps whatever the caller put there
// (Blank() for a fresh term).
//
// Written out directly, the recognisers check the same parts over and over:
// a chain of n differences costs 2^n calls. In the memoised mode each
// recogniser's outcome is kept per (recogniser, part) for one compilation,
// parts that no form can accept are turned away by cheap structural tests,
// and nesting deeper than a fixed bound is resolved from a work list instead
// of the call stack. Each recogniser of the interface below returns only
// once its outcome is settled. None of this changes an outcome, a written output or
// the point at which an error is raised; the straightforward mode keeps the
// plain recursion as the reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/NameTable.h"

namespace parser {

enum class TCompileMode { Memoised, Straightforward };

class TRecognisers {
 public:
  // `text` is the normalised expression: upper case, trimmed, no blanks.
  TRecognisers(std::string text, const TVariableTable& variables, const TFunctionTable& functions1,
               const TFunctionTable& functions2, bool pointNumberformat, TCompileMode mode);
  ~TRecognisers();
  TRecognisers(const TRecognisers&) = delete;
  TRecognisers& operator=(const TRecognisers&) = delete;

  const std::string& Text() const { return text_; }
  std::string_view Whole() const { return text_; }
  // The single blank that a term's operand texts hold until written.
  static std::string_view Blank();

  // The atoms.
  bool BracketsBalanced(std::string_view text) const;
  // "PI", "-PI", or a number in the fixed format ('.' as decimal point) or,
  // with PointNumberformat false, with the regional decimal separator.
  bool ParseNumber(std::string_view text, Extended& value) const;
  Extended* FindVariable(std::string_view text) const;
  TEvalRoutine FindFunction1(std::string_view name) const;
  TEvalRoutine FindFunction2(std::string_view name) const;

  // The forms. The texts in and out are views into Text().
  bool StripBrackets(std::string_view& text);
  bool IsValidTerm(std::string_view& text);
  bool MatchNegation(std::string_view text, std::string_view& operand);
  bool MatchSum(std::string_view text, std::string_view& left, std::string_view& right);
  bool MatchDifference(std::string_view text, std::string_view& left, std::string_view& right);
  bool MatchProduct(std::string_view text, std::string_view& left, std::string_view& right);
  bool MatchQuotient(std::string_view text, std::string_view& left, std::string_view& right);
  bool MatchIntDivision(std::string_view text, std::string_view& left, std::string_view& right);
  bool MatchModulo(std::string_view text, std::string_view& left, std::string_view& right);
  // Also gives the kind: 11, 12, 13 for the exponents 2, 3, 4, 9 for another
  // integral literal, 10 otherwise. A literal exponent whose truncation
  // leaves the 64-bit range raises EInvalidOp.
  bool MatchPower(std::string_view text, std::string_view& left, std::string_view& right,
                  std::uint8_t& kind);
  bool MatchFunction1(std::string_view text, std::string_view& argument);
  bool MatchFunction2(std::string_view text, std::string_view& first, std::string_view& second);
  bool SplitArguments(std::string_view arguments, std::string_view& first,
                      std::string_view& second);

  // Outcomes kept so far (memoised mode); for benchmarks and tests.
  std::size_t MemoSize() const;

 private:
  struct TSpan {
    std::int32_t a;
    std::int32_t b;
  };
  struct TSplitForm;
  class TMemo;
  class TDepthGuard;

  TSpan Span(std::string_view text) const;
  std::string_view View(TSpan t) const;

  bool Balanced(TSpan t) const;
  bool IsNumber(TSpan t, Extended* value) const;
  bool NumberGrammar(TSpan t) const;
  Extended ConvertNumber(TSpan t) const;
  Extended* Variable(TSpan t) const;

  bool Check(std::uint8_t form, TSpan& t);
  bool CheckUncached(std::uint8_t form, TSpan& t);
  bool Recognise(std::uint8_t form, TSpan t);
  bool Strip(TSpan& t);
  bool Split(const TSplitForm& form, TSpan t, TSpan& left, TSpan& right, bool validity);
  bool TrySplit(const TSplitForm& form, TSpan left, TSpan right, TSpan& l, TSpan& r, bool validity);
  bool Negation(TSpan t, TSpan& operand);
  bool Power(TSpan t, TSpan& left, TSpan& right, std::uint8_t& kind, bool validity);
  bool Function1(TSpan t, TSpan& argument);
  bool Function2(TSpan t, TSpan& first, TSpan& second, bool validity);
  bool Arguments(TSpan args, TSpan& first, TSpan& second, bool validity);
  bool QuickReject(std::uint8_t form, TSpan t) const;
  bool Hopeless(std::uint8_t set, TSpan t) const;
  static const TSplitForm& SplitForm(std::uint8_t form);
  bool SplitRecogniser(std::uint8_t form, std::string_view text, std::string_view& left,
                       std::string_view& right);
  // Runs a recogniser to its settled outcome and copies the outputs it
  // wrote to the views.
  template <class Step>
  bool WithOutputs(std::string_view& first, std::string_view* second, Step&& recognise);

  // Runs `step` until it finishes without handing back a part: nesting
  // beyond the stack bound makes the recognisers stop and name the part they
  // could not finish, which is then settled from a work list.
  template <class Step>
  bool Settle(Step&& step) {
    for (;;) {
      const bool result = step();
      if (!deferred_) return result;
      Resolve();
    }
  }
  // The outcome of `compute` for `key`: taken from the memo, or computed
  // with the output starting as t and kept. t becomes the output of a true
  // outcome.
  template <class Compute>
  bool Memoised(std::uint64_t key, TSpan& t, Compute&& compute);
  bool Defer(std::uint64_t key);
  void Resolve();
  std::uint64_t Key(std::uint8_t form, TSpan t) const;

  // Structural tests that hold for every text some form accepts, and the
  // tables behind them, one builder a table.
  void PrepareStructure();
  void BuildDepths();          // depthAt_
  void BuildOccurrences();     // next_
  void BuildNumberRuns();      // numberRun_
  bool BuildNameCharacters();  // startChar_, endChar_ from the names
  void BuildAtomCharacters();  // startChar_, endChar_ from literals and brackets
  void BuildFirstDrops();      // firstDrop_
  void BuildTopOperators();    // nextTop_, allowedStart_
  void BuildRaiseEnds();       // raiseEnd_
  bool Nested(TSpan t) const;
  bool MayRaise(TSpan t) const;
  bool Admissible(std::uint8_t form, TSpan t) const;

  std::int32_t Next(int what, std::int32_t from) const {
    return next_[static_cast<std::size_t>(what) * (n_ + 1) + from];
  }
  std::int32_t NextTop(int category, std::int32_t from) const {
    return nextTop_[static_cast<std::size_t>(category) * (n_ + 1) + from];
  }

  std::string text_;
  std::int32_t n_ = 0;
  const TVariableTable& variables_;
  const TFunctionTable& functions1_;
  const TFunctionTable& functions2_;
  char separator_;  // decimal separator of number literals, '\0' for none
  bool memoised_;
  bool prune_ = false;
  int depth_ = 0;
  // Set while a part deeper than the stack bound is being handed back; no
  // outcome is kept and every caller returns at once.
  bool deferred_ = false;
  std::uint64_t deferredKey_ = 0;

  std::vector<std::int32_t> depthAt_;    // bracket depth before each position
  std::vector<std::int32_t> next_;       // next occurrence of each operator
  std::vector<std::int32_t> numberRun_;  // end of the run of number characters
  std::vector<std::int32_t> firstDrop_;
  std::vector<std::int32_t> nextTop_;
  std::vector<std::int32_t> raiseEnd_;
  std::vector<std::int32_t> allowedStart_;
  bool startChar_[256] = {};
  bool endChar_[256] = {};
  bool commaIsStructural_ = true;
  std::unique_ptr<TMemo> memo_;
};

// The small helpers every recogniser calls, inline across the recogniser files.

inline TRecognisers::TSpan TRecognisers::Span(std::string_view text) const {
  const auto a = static_cast<std::int32_t>(text.data() - text_.data());
  return TSpan{a, a + static_cast<std::int32_t>(text.size())};
}

inline std::string_view TRecognisers::View(TSpan t) const {
  return std::string_view(text_).substr(static_cast<std::size_t>(t.a),
                                        static_cast<std::size_t>(t.b - t.a));
}

inline bool TRecognisers::Balanced(TSpan t) const {
  return depthAt_[t.b] == depthAt_[t.a];
}

inline Extended* TRecognisers::Variable(TSpan t) const {
  Extended* const* cell = variables_.Find(View(t));
  return cell ? *cell : nullptr;
}

}  // namespace parser
