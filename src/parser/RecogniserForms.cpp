// The forms: the check of a part against a set of forms, and the
// recognisers of the negation, the splits at an operator, the power and the
// function calls, each checking its parts against the sets its operator
// admits.
#include <cstdint>

#include "parser/NumberLiteral.h"
#include "parser/OperationList.h"
#include "parser/RecogniserCodes.h"
#include "parser/RecogniserMemo.h"
#include "parser/Recognisers.h"
#include "parser/StructureTests.h"

namespace parser {

using namespace recognisers;

// Decides by recursion whether a part [a, b) of the expression has a given form or belongs to a
// set of forms. Check walks the members of a set, which lead through Recognise or Strip to the
// single recognisers, and these cut the part up and call Check on the smaller pieces. In memoised
// mode the outcomes are shared through the memo. While deferred_ is set, a false is no verdict but
// a request to stop, so the loops return at once instead of trying the next candidate.
struct TRecognisers::TSplitForm {
  std::uint8_t form;
  int next;  // occurrence table of the operator
  // True for an operator of three characters, whose right part starts at p + 3 instead of p + 1.
  bool keyword;
  std::uint8_t left;   // the set its left part must be in
  std::uint8_t right;  // the set its right part must be in
};

// Expects one of the six codes in the table; another code ends up with the first row.
const TRecognisers::TSplitForm& TRecognisers::SplitForm(std::uint8_t form) {
  static const TSplitForm kForms[] = {
      {kSum, kNextPlus, false, kSumLeft, kSumRight},
      {kDifference, kNextMinus, false, kSumLeft, kDiffRight},
      {kProduct, kNextStar, false, kProdLeft, kDiffRight},
      {kIntDivision, kNextDiv, true, kProdLeft, kQuotRight},
      {kModulo, kNextMod, true, kProdLeft, kQuotRight},
      {kQuotient, kNextSlash, false, kProdLeft, kQuotRight},
  };
  for (const TSplitForm& f : kForms) {
    if (f.form == form) return f;
  }
  return kForms[0];
}

// On true, t may have shrunk to the inside of its brackets; on false it is unchanged. A part that
// may raise an error is never pruned, because turning it away untried would lose the error.
bool TRecognisers::Check(std::uint8_t set, TSpan& t) {
  if (prune_ && !MayRaise(t) && !Admissible(set, t)) return false;
  if (!memoised_) return CheckUncached(set, t);
  if (Hopeless(set, t)) return false;
  return Memoised(Key(set, t), t, [&](TSpan& u) { return CheckUncached(set, u); });
}

// Set codes start at kValid, hence the subtraction for the table index. Members are tried in table
// order and the first that accepts ends the search.
bool TRecognisers::CheckUncached(std::uint8_t set, TSpan& t) {
  for (const std::uint8_t* m = kSetMembers[set - kValid]; *m != kEndOfForms; ++m) {
    switch (*m) {
      case kVariableAtom:
        if (Variable(t)) return true;
        break;
      case kNumberAtom:
        if (IsNumber(t, nullptr)) return true;
        break;
      case kStrip: {
        // A bracketed part is accepted in its stripped form.
        TSpan u = t;
        if (Strip(u)) {
          t = u;
          return true;
        }
        // The bracketed reading is unfinished, not refused, so no later member may decide the
        // outcome yet.
        if (deferred_) return false;
        break;
      }
      default:
        if (Recognise(*m, t)) return true;
        if (deferred_) return false;
        break;
    }
  }
  return false;
}

// May return true only if no member can accept the part, since Check then answers false and stores
// nothing. For brackets the two end characters are enough to keep the part in play.
bool TRecognisers::Hopeless(std::uint8_t set, TSpan t) const {
  // Parts that every member turns down at a glance are common (the middle
  // pieces of long chains) and cheaper to test again than to remember.
  for (const std::uint8_t* m = kSetMembers[set - kValid]; *m != kEndOfForms; ++m) {
    switch (*m) {
      case kVariableAtom:
        if (Variable(t)) return false;
        break;
      case kNumberAtom:
        if (IsNumber(t, nullptr)) return false;
        break;
      case kStrip:
        if (t.b - t.a >= 2 && text_[t.a] == '(' && text_[t.b - 1] == ')') return false;
        break;
      default:
        if (!QuickReject(*m, t)) return false;
        break;
    }
  }
  return true;
}

// True is a certain refusal, while false only means that the full recogniser has to look. The
// tests must therefore agree with the recognisers' own early exits.
bool TRecognisers::QuickReject(std::uint8_t form, TSpan t) const {
  const auto first = [&](int what) { return Next(what, t.a); };
  switch (form) {
    case kNegation:
      return t.b <= t.a || text_[t.a] != '-';
    case kSum:
    case kDifference:
    case kProduct:
    case kQuotient:
    case kPower: {
      const int what = form == kSum          ? kNextPlus
                       : form == kDifference ? kNextMinus
                       : form == kProduct    ? kNextStar
                       : form == kQuotient   ? kNextSlash
                                             : kNextCaret;
      const std::int32_t p = first(what);
      // Next gives the text length when there is no further occurrence, so p >= t.b covers that
      // too. In "-A-B" the first minus is at t.a, where Split gives up, so the part is no
      // difference.
      return p >= t.b || p == t.a;
    }
    case kIntDivision:
      // A keyword at t.a is not refused here, because Split passes over it and looks for a later
      // one.
      return first(kNextDiv) + 3 > t.b;
    case kModulo:
      return first(kNextMod) + 3 > t.b;
    case kFunction1:
    case kFunction2: {
      const std::int32_t p = first(kNextOpen);
      return p >= t.b || p == t.a || (form == kFunction2 && text_[t.b - 1] != ')');
    }
    default:
      return false;
  }
}

// Only the outcome leaves this method: the spans and the kind are discarded, which is why the
// recognisers run with validity true and may skip work that affects outputs alone.
bool TRecognisers::Recognise(std::uint8_t form, TSpan t) {
  if (QuickReject(form, t)) return false;
  const auto compute = [&] {
    TSpan l{kUnwritten, kUnwritten};
    TSpan r{kUnwritten, kUnwritten};
    std::uint8_t kind = 0;
    switch (form) {
      case kNegation:
        return Negation(t, l);
      case kPower:
        return Power(t, l, r, kind, true);
      case kFunction1:
        return Function1(t, l);
      case kFunction2:
        return Function2(t, l, r, true);
      default:
        return Split(SplitForm(form), t, l, r, true);
    }
  };
  if (!memoised_) return compute();
  // The outcome alone is kept; the part stays as it is.
  TSpan part = t;
  return Memoised(Key(form, t), part, [&](TSpan&) { return compute(); });
}

// The end brackets need not belong together: "(A)+(B)" has the inside "A)+(B", and the verdict on
// it is left to Check. The memo keeps the inner span, so a later hit returns it without a new
// check.
bool TRecognisers::Strip(TSpan& t) {
  if (t.b - t.a < 2 || text_[t.a] != '(' || text_[t.b - 1] != ')') return false;
  const auto compute = [&](TSpan& inner) {
    inner = TSpan{t.a + 1, t.b - 1};
    return Check(kValid, inner);
  };
  if (!memoised_) {
    TSpan inner{};
    if (!compute(inner)) return false;
    t = inner;
    return true;
  }
  return Memoised(Key(kStrip, t), t, compute);
}

// After a failure l and r still hold this attempt: l is already stripped if only the right part
// was refused.
bool TRecognisers::TrySplit(const TSplitForm& form, TSpan left, TSpan right, TSpan& l, TSpan& r,
                            bool validity) {
  // Both parts are written before they are checked.
  l = left;
  r = right;
  // Drops operators inside brackets: splitting "(A+B)" at the plus leaves "(A", which ends one
  // level deeper than it starts.
  if (!Balanced(left) || !Balanced(right)) return false;
  // When only the outcome counts, a right part no form can take saves
  // checking the left one, unless the left one could raise an error.
  if (validity && prune_ && !MayRaise(left) && !MayRaise(right) && !Admissible(form.right, right)) {
    return false;
  }
  TSpan x = left;
  if (!Check(form.left, x)) return false;
  l = x;
  TSpan y = right;
  if (!Check(form.right, y)) return false;
  r = y;
  return true;
}

// Goes from left to right and takes the first operator whose two parts are both admitted. "A-B-C"
// is tried as "A" and "B-C" first; if the right set refuses "B-C", the split into "A-B" and "C"
// follows. The sets thus decide the grouping.
bool TRecognisers::Split(const TSplitForm& form, TSpan t, TSpan& left, TSpan& right,
                         bool validity) {
  if (form.keyword) {
    // The whole keyword must fit in the part. In "ADIVB" p is 1, giving the parts [0, 1) and [4,
    // 5).
    for (std::int32_t p = Next(form.next, t.a); p + 3 <= t.b; p = Next(form.next, p + 1)) {
      if (p == t.a) continue;  // a keyword at the start is passed over
      if (p >= t.b - 1) return false;
      if (TrySplit(form, TSpan{t.a, p}, TSpan{p + 3, t.b}, left, right, validity)) return true;
      if (deferred_) return false;
    }
    return false;
  }
  for (std::int32_t p = Next(form.next, t.a); p < t.b; p = Next(form.next, p + 1)) {
    // An operator first or last ends the search.
    if (p == t.a || p == t.b - 1) return false;
    if (TrySplit(form, TSpan{t.a, p}, TSpan{p + 1, t.b}, left, right, validity)) return true;
    if (deferred_) return false;
  }
  return false;
}

// The operand is written before its check, so a refused one remains in the output as the raw text
// after the sign.
bool TRecognisers::Negation(TSpan t, TSpan& operand) {
  if (t.b <= t.a || text_[t.a] != '-') return false;
  operand = TSpan{t.a + 1, t.b};
  TSpan x = operand;
  if (!Check(kNegOperand, x)) return false;
  operand = x;
  return true;
}

namespace {

// The kind of power with the number exponent v: the squares, cubes and
// fourth powers and the other whole exponents have operations of their own.
inline std::uint8_t PowerKindOf(Extended v) {
  const std::int32_t n = Low32(TruncToInt64(v));
  if (v != static_cast<Extended>(n)) return kKindPower;
  switch (n) {
    case 2:
      return kKindSquare;
    case 3:
      return kKindCube;
    case 4:
      return kKindFourthPower;
    default:
      return kKindIntPower;
  }
}

}  // namespace

bool TRecognisers::Power(TSpan t, TSpan& left, TSpan& right, std::uint8_t& kind, bool validity) {
  for (std::int32_t p = Next(kNextCaret, t.a); p < t.b; p = Next(kNextCaret, p + 1)) {
    if (p == t.a || p == t.b - 1) return false;
    left = TSpan{t.a, p};
    right = TSpan{p + 1, t.b};
    if (!Balanced(left) || !Balanced(right)) continue;
    if (validity && prune_ && !MayRaise(t) && !Admissible(kPowRight, right)) continue;
    TSpan x = left;
    if (!Check(kPowLeft, x)) {
      if (deferred_) return false;
      continue;
    }
    left = x;
    Extended v = 0;
    if (IsNumber(right, &v)) {
      kind = PowerKindOf(v);
      return true;
    }
    TSpan y = right;
    if (!Check(kPowRight, y)) {
      if (deferred_) return false;
      continue;
    }
    right = y;
    kind = kKindPower;
    return true;
  }
  return false;
}

// The name is all the text before the first bracket. For "SIN(A)" p is 3, the argument is first
// [3, 6) with its brackets and, once Strip accepts it, [4, 5). An unknown name leaves the argument
// unwritten.
bool TRecognisers::Function1(TSpan t, TSpan& argument) {
  const std::int32_t p = Next(kNextOpen, t.a);
  if (p >= t.b || p == t.a) return false;
  if (!functions1_.Find(View(TSpan{t.a, p}))) return false;
  argument = TSpan{p, t.b};
  TSpan x = argument;
  if (!Strip(x)) return false;
  argument = x;
  return true;
}

// For "MAX(A,B)" p is 3 and Arguments receives [4, 7), the text between the outer brackets.
bool TRecognisers::Function2(TSpan t, TSpan& first, TSpan& second, bool validity) {
  const std::int32_t p = Next(kNextOpen, t.a);
  if (p >= t.b || p == t.a) return false;
  if (text_[t.b - 1] != ')') return false;
  if (!functions2_.Find(View(TSpan{t.a, p}))) return false;
  return Arguments(TSpan{p + 1, t.b - 1}, first, second, validity);
}

// Tries each comma in turn, as one may belong to a nested call. In "MAX(A,B),C" the comma at 5
// leaves "MAX(A" without its closing bracket, and the one at 8 gives "MAX(A,B)" and "C".
bool TRecognisers::Arguments(TSpan args, TSpan& first, TSpan& second, bool validity) {
  for (std::int32_t q = Next(kNextComma, args.a); q < args.b; q = Next(kNextComma, q + 1)) {
    if (q == args.a || q >= args.b - 1) return false;
    first = TSpan{args.a, q};
    const TSpan rest{q + 1, args.b};
    if (validity && prune_ && !MayRaise(first) && !MayRaise(rest) && !Admissible(kValid, rest)) {
      continue;
    }
    TSpan x = first;
    if (!Check(kValid, x)) {
      if (deferred_) return false;
      continue;
    }
    first = x;
    // Written only once the first argument is accepted, so until then second keeps what an earlier
    // comma left there.
    second = rest;
    TSpan y = rest;
    if (!Check(kValid, y)) {
      if (deferred_) return false;
      continue;
    }
    second = y;
    return true;
  }
  return false;
}

}  // namespace parser
