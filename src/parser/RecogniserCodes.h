// The codes the recognisers share: the forms and the sets of forms that a
// side of an operator admits, the operator categories and occurrence tables
// of the structure index, the bounds of the memo, and character tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace parser::recognisers {

// Form codes: the recognisers, the two atoms and the sets of forms that a
// side of an operator admits. Memo keys carry them in 5 bits.
enum : std::uint8_t {
  kNegation = 0,
  kSum,
  kDifference,
  kProduct,
  kIntDivision,
  kModulo,
  kQuotient,
  kPower,
  kFunction1,
  kFunction2,
  kStrip,
  kVariableAtom,
  kNumberAtom,
  kEndOfForms,
  // The sets checked on one side of an operator, in this order.
  kValid = 16,  // any term (bracket contents, function arguments)
  kSumLeft,     // left of "+" and of "-"
  kSumRight,    // right of "+"
  kDiffRight,   // right of "-" and of "*"
  kProdLeft,    // left of "*", "/", "DIV", "MOD"
  kQuotRight,   // right of "/", "DIV", "MOD"
  kPowLeft,     // left of "^"
  kPowRight,    // right of "^" when it is not a number literal
  kNegOperand,  // after a leading "-"
  kSetCount_
};
constexpr int kSetCount = kSetCount_ - kValid;

// Members of each set, in the order they are tried.
constexpr std::uint8_t kSetMembers[kSetCount][14] = {
    /* kValid */ {kNumberAtom, kVariableAtom, kNegation, kSum, kDifference, kProduct, kIntDivision,
                  kModulo, kQuotient, kPower, kFunction2, kFunction1, kStrip, kEndOfForms},
    /* kSumLeft */
    {kVariableAtom, kNumberAtom, kStrip, kNegation, kDifference, kProduct, kIntDivision, kModulo,
     kQuotient, kPower, kFunction1, kFunction2, kEndOfForms},
    /* kSumRight */
    {kVariableAtom, kNumberAtom, kStrip, kSum, kDifference, kProduct, kIntDivision, kModulo,
     kQuotient, kPower, kFunction1, kFunction2, kEndOfForms},
    /* kDiffRight */
    {kVariableAtom, kNumberAtom, kStrip, kProduct, kIntDivision, kModulo, kQuotient, kPower,
     kFunction1, kFunction2, kEndOfForms},
    /* kProdLeft */
    {kVariableAtom, kNumberAtom, kStrip, kNegation, kIntDivision, kModulo, kQuotient, kPower,
     kFunction1, kFunction2, kEndOfForms},
    /* kQuotRight */
    {kVariableAtom, kNumberAtom, kStrip, kPower, kFunction1, kFunction2, kEndOfForms},
    /* kPowLeft */ {kVariableAtom, kNumberAtom, kStrip, kFunction1, kFunction2, kEndOfForms},
    /* kPowRight */ {kVariableAtom, kStrip, kFunction1, kFunction2, kEndOfForms},
    /* kNegOperand */ {kStrip, kVariableAtom, kPower, kFunction1, kFunction2, kEndOfForms},
};

// Operator characters that can stand outside brackets in a text of a set.
// A "+" or "-" that cannot be the sign of a number literal (or of a leading
// negation) must be a split point, so only sets holding sums (differences)
// can contain one; likewise "*", "/", "DIV", "MOD", "^" and ",".
enum : int {
  kCatPlus,
  kCatMinus,
  kCatStar,
  kCatSlash,
  kCatCaret,
  kCatKeyword,
  kCatComma,
  // Exponent signs whose literal is not set off by an operator: the
  // literal must then begin where the part begins.
  kCatPlusLoose,
  kCatMinusLoose,
  kCatCount
};
constexpr unsigned Bit(int c) {
  return 1u << c;
}
constexpr unsigned kAtomForbidden = Bit(kCatPlus) | Bit(kCatMinus) | Bit(kCatStar) |
                                    Bit(kCatSlash) | Bit(kCatKeyword) | Bit(kCatComma);
constexpr unsigned kSetForbidden[kSetCount] = {
    /* kValid */ Bit(kCatComma),
    /* kSumLeft */ Bit(kCatPlus) | Bit(kCatComma),
    /* kSumRight */ Bit(kCatComma),
    /* kDiffRight */ Bit(kCatPlus) | Bit(kCatMinus) | Bit(kCatComma),
    /* kProdLeft */ Bit(kCatPlus) | Bit(kCatMinus) | Bit(kCatStar) | Bit(kCatComma),
    /* kQuotRight */ kAtomForbidden,
    /* kPowLeft */ kAtomForbidden | Bit(kCatCaret),
    /* kPowRight */ kAtomForbidden | Bit(kCatCaret),
    /* kNegOperand */ kAtomForbidden,
};

// Indices of the occurrence tables.
enum : int {
  kNextPlus,
  kNextMinus,
  kNextStar,
  kNextSlash,
  kNextCaret,
  kNextOpen,
  kNextComma,
  kNextDiv,
  kNextMod,
  kNextCount
};

constexpr int kDepthLimit = 96;
constexpr std::uint64_t kPositionMask = (1ull << 29) - 1;
constexpr std::int32_t kUnwritten = -1;

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsAlnum(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool IsKeywordAt(const std::string& s, std::size_t i) {
  return i + 3 <= s.size() && (s.compare(i, 3, "DIV") == 0 || s.compare(i, 3, "MOD") == 0);
}

}  // namespace parser::recognisers
