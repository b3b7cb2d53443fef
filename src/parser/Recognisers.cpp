// The recognisers' construction, the views they hand out, the atoms other
// than number literals, and the interface that settles each recogniser and
// writes its outputs.
#include "parser/Recognisers.h"

#include <memory>

#include "parser/ParserErrors.h"
#include "parser/RecogniserCodes.h"
#include "parser/RecogniserMemo.h"
#include "platform/Format.h"

namespace parser {

using namespace recognisers;

// Turns views into the expression text into position spans, runs the private recognisers on them
// and turns the resulting spans back into views. The atoms are answered directly from the bracket
// depths or the name tables, while the forms go through WithOutputs, which repeats a recogniser
// until no part is left handed back. In memoised mode the calls share one memo, so a later match
// reuses earlier outcomes. The name tables are held by reference and must outlive the object, as
// the object must outlive the views it gives out.
TRecognisers::TRecognisers(std::string text, const TVariableTable& variables,
                           const TFunctionTable& functions1, const TFunctionTable& functions2,
                           bool pointNumberformat, TCompileMode mode)
    : text_(std::move(text)),
      variables_(variables),
      functions1_(functions1),
      functions2_(functions2),
      separator_(pointNumberformat ? '.' : platform::FormatSettings().DecimalSeparator),
      memoised_(mode == TCompileMode::Memoised) {
  // Checked before the length is narrowed to 32 bits. Key packs form, start and end into one
  // 64-bit word, so a longer position would spill into its neighbour's bits.
  if (text_.size() > kPositionMask) {
    // Positions are kept in 29 bits; no expression typed by a person
    // comes near half a gigabyte.
    throw EExpressionTooComplex(platform::Translate("ParserErrors", kTooComplexMessage));
  }
  n_ = static_cast<std::int32_t>(text_.size());
  if (memoised_) memo_ = std::make_unique<TMemo>();
  // Comes after n_ is set, because the lookups in the tables step by rows of n_ + 1 entries.
  PrepareStructure();
}

// Defined here, where TMemo is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
TRecognisers::~TRecognisers() = default;

std::string_view TRecognisers::Blank() {
  return " ";
}

// ---- Atoms -------------------------------------------------------------------

bool TRecognisers::BracketsBalanced(std::string_view text) const {
  return Balanced(Span(text));
}

Extended* TRecognisers::FindVariable(std::string_view text) const {
  return Variable(Span(text));
}

// The name goes straight to the table without Span, so it need not be a view into Text(). An
// unknown name gives null.
TEvalRoutine TRecognisers::FindFunction1(std::string_view name) const {
  const TEvalRoutine* r = functions1_.Find(name);
  return r ? *r : nullptr;
}

TEvalRoutine TRecognisers::FindFunction2(std::string_view name) const {
  const TEvalRoutine* r = functions2_.Find(name);
  return r ? *r : nullptr;
}

// ---- The recognisers' own interface --------------------------------------------

template <class Step>
bool TRecognisers::WithOutputs(std::string_view& first, std::string_view* second,
                               Step&& recognise) {
  TSpan l{};
  TSpan r{};
  // Settle may run this step several times. Resetting both spans on each run keeps parts written
  // by an abandoned try out of the final outputs.
  const bool ok = Settle([&] {
    l = r = TSpan{kUnwritten, kUnwritten};
    return recognise(l, r);
  });
  // An output the recogniser did not write keeps the caller's text.
  if (l.a != kUnwritten) first = View(l);
  if (second != nullptr && r.a != kUnwritten) *second = View(r);
  // Outputs are copied on failure too: a split that is tried and refused still leaves its last
  // written parts with the caller.
  return ok;
}

bool TRecognisers::StripBrackets(std::string_view& text) {
  const TSpan t = Span(text);
  return WithOutputs(text, nullptr, [&](TSpan& out, TSpan&) {
    out = t;
    return Strip(out);
  });
}

bool TRecognisers::IsValidTerm(std::string_view& text) {
  const TSpan t = Span(text);
  return WithOutputs(text, nullptr, [&](TSpan& out, TSpan&) {
    out = t;
    return Check(kValid, out);
  });
}

bool TRecognisers::MatchNegation(std::string_view text, std::string_view& operand) {
  return WithOutputs(operand, nullptr, [&](TSpan& o, TSpan&) { return Negation(Span(text), o); });
}

bool TRecognisers::SplitRecogniser(std::uint8_t form, std::string_view text, std::string_view& left,
                                   std::string_view& right) {
  // Passing false turns off the shortcut in TrySplit that skips the left check, since a skipped
  // check would leave the left part unstripped in the output.
  return WithOutputs(left, &right, [&](TSpan& l, TSpan& r) {
    return Split(SplitForm(form), Span(text), l, r, false);
  });
}

bool TRecognisers::MatchSum(std::string_view text, std::string_view& left,
                            std::string_view& right) {
  return SplitRecogniser(kSum, text, left, right);
}
bool TRecognisers::MatchDifference(std::string_view text, std::string_view& left,
                                   std::string_view& right) {
  return SplitRecogniser(kDifference, text, left, right);
}
bool TRecognisers::MatchProduct(std::string_view text, std::string_view& left,
                                std::string_view& right) {
  return SplitRecogniser(kProduct, text, left, right);
}
bool TRecognisers::MatchQuotient(std::string_view text, std::string_view& left,
                                 std::string_view& right) {
  return SplitRecogniser(kQuotient, text, left, right);
}
bool TRecognisers::MatchIntDivision(std::string_view text, std::string_view& left,
                                    std::string_view& right) {
  return SplitRecogniser(kIntDivision, text, left, right);
}
bool TRecognisers::MatchModulo(std::string_view text, std::string_view& left,
                               std::string_view& right) {
  return SplitRecogniser(kModulo, text, left, right);
}

bool TRecognisers::MatchPower(std::string_view text, std::string_view& left,
                              std::string_view& right, std::uint8_t& kind) {
  // The kind bypasses WithOutputs, as Power sets it only just before returning true. An exponent
  // of 2.5 truncates to 2, differs from it, and so gets the general kind.
  return WithOutputs(left, &right,
                     [&](TSpan& l, TSpan& r) { return Power(Span(text), l, r, kind, false); });
}

bool TRecognisers::MatchFunction1(std::string_view text, std::string_view& argument) {
  return WithOutputs(argument, nullptr, [&](TSpan& a, TSpan&) { return Function1(Span(text), a); });
}

bool TRecognisers::MatchFunction2(std::string_view text, std::string_view& first,
                                  std::string_view& second) {
  return WithOutputs(first, &second,
                     [&](TSpan& f, TSpan& s) { return Function2(Span(text), f, s, false); });
}

bool TRecognisers::SplitArguments(std::string_view arguments, std::string_view& first,
                                  std::string_view& second) {
  // Commas are tried from left to right until both sides are valid. In "G(A,B),C" the first comma
  // leaves unbalanced sides, so the second one gives "G(A,B)" and "C", provided G is a known
  // two-argument function.
  return WithOutputs(first, &second,
                     [&](TSpan& f, TSpan& s) { return Arguments(Span(arguments), f, s, false); });
}

}  // namespace parser
