// The recognisers, their memo and the structural tests that let the
// memoised mode turn parts away without recursing into them.
#include "parser/Recognisers.h"

#include <locale.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "parser/OperationList.h"
#include "parser/ParserErrors.h"
#include "parser/Pi.h"
#include "platform/Format.h"

namespace parser {

namespace {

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

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsKeywordAt(const std::string& s, std::size_t i) {
  return i + 3 <= s.size() && (s.compare(i, 3, "DIV") == 0 || s.compare(i, 3, "MOD") == 0);
}

// States of the number literal grammar:
// [sign] (digits [sep digits*] | sep digits+) [E [sign] digits+]
enum NumberState { kStart, kSign, kInt, kDot, kFrac, kExp, kExpSign, kExpDigits, kNoNumber };

NumberState Advance(NumberState s, char c, char sep) {
  const bool digit = IsDigit(c);
  const bool sign = c == '+' || c == '-';
  const bool point = sep != '\0' && c == sep;
  switch (s) {
    case kStart:
      if (sign) return kSign;
      [[fallthrough]];
    case kSign:
      if (digit) return kInt;
      if (point) return kDot;
      return kNoNumber;
    case kInt:
      if (digit) return kInt;
      if (point) return kFrac;
      if (c == 'E') return kExp;
      return kNoNumber;
    case kDot:
      return digit ? kFrac : kNoNumber;
    case kFrac:
      if (digit) return kFrac;
      if (c == 'E') return kExp;
      return kNoNumber;
    case kExp:
      if (sign) return kExpSign;
      [[fallthrough]];
    case kExpSign:
    case kExpDigits:
      return digit ? kExpDigits : kNoNumber;
    case kNoNumber:
      break;
  }
  return kNoNumber;
}

bool Accepting(NumberState s) {
  return s == kInt || s == kFrac || s == kExpDigits;
}

locale_t ClassicLocale() {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return classic;
}

}  // namespace

struct TRecognisers::TSplitForm {
  std::uint8_t form;
  int next;  // occurrence table of the operator
  bool keyword;
  std::uint8_t left;   // the set its left part must be in
  std::uint8_t right;  // the set its right part must be in
};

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

// ---- Memo ------------------------------------------------------------------

class TRecognisers::TMemo {
 public:
  struct Slot {
    std::uint64_t key;
    std::int32_t a;
    std::int32_t b;
    bool ok;
  };

  TMemo() { Reset(8); }

  const Slot* Find(std::uint64_t key) const {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return &slots_[i];
      if (slots_[i].key == kEmpty) return nullptr;
    }
  }

  void Insert(std::uint64_t key, bool ok, TSpan out) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(Slot{key, out.a, out.b, ok});
  }

  std::size_t Size() const { return used_; }

 private:
  static constexpr std::uint64_t kEmpty = ~0ull;

  void Reset(int bits) {
    bits_ = bits;
    slots_.assign(std::size_t{1} << bits, Slot{kEmpty, 0, 0, false});
    mask_ = slots_.size() - 1;
    used_ = 0;
  }
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  }
  void Place(const Slot& slot) {
    std::size_t i = Home(slot.key);
    while (slots_[i].key != kEmpty && slots_[i].key != slot.key) i = (i + 1) & mask_;
    if (slots_[i].key == kEmpty) ++used_;
    slots_[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    Reset(bits_ + 1);
    for (const Slot& s : old) {
      if (s.key != kEmpty) Place(s);
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
  int bits_ = 0;
};

// Counts the recursion of memoised checks.
class TRecognisers::TDepthGuard {
 public:
  explicit TDepthGuard(TRecognisers& owner) : owner_(owner) { ++owner_.depth_; }
  ~TDepthGuard() { --owner_.depth_; }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

 private:
  TRecognisers& owner_;
};

// ---- Construction ------------------------------------------------------------

TRecognisers::TRecognisers(std::string text, const TVariableTable& variables,
                           const TFunctionTable& functions1, const TFunctionTable& functions2,
                           bool pointNumberformat, TCompileMode mode)
    : text_(std::move(text)),
      n_(0),
      variables_(variables),
      functions1_(functions1),
      functions2_(functions2),
      separator_(pointNumberformat ? '.' : platform::FormatSettings().DecimalSeparator),
      memoised_(mode == TCompileMode::Memoised) {
  if (text_.size() > kPositionMask) {
    // Positions are kept in 29 bits; no expression typed by a person
    // comes near half a gigabyte.
    throw EExpressionTooComplex(kTooComplexMessage);
  }
  n_ = static_cast<std::int32_t>(text_.size());
  if (memoised_) memo_ = std::make_unique<TMemo>();
  PrepareStructure();
}

TRecognisers::~TRecognisers() = default;

std::string_view TRecognisers::Blank() {
  return " ";
}

std::size_t TRecognisers::MemoSize() const {
  return memo_ ? memo_->Size() : 0;
}

TRecognisers::TSpan TRecognisers::Span(std::string_view text) const {
  const auto a = static_cast<std::int32_t>(text.data() - text_.data());
  return TSpan{a, a + static_cast<std::int32_t>(text.size())};
}

std::string_view TRecognisers::View(TSpan t) const {
  return std::string_view(text_).substr(static_cast<std::size_t>(t.a),
                                        static_cast<std::size_t>(t.b - t.a));
}

std::uint64_t TRecognisers::Key(std::uint8_t form, TSpan t) const {
  return (std::uint64_t{form} << 58) | (static_cast<std::uint64_t>(t.a) << 29) |
         static_cast<std::uint64_t>(t.b);
}

void TRecognisers::PrepareStructure() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

  depthAt_.assign(width, 0);
  for (std::int32_t i = 0; i < n_; ++i) {
    depthAt_[i + 1] = depthAt_[i] + (s[i] == '(') - (s[i] == ')');
  }

  next_.assign(kNextCount * width, n_);
  static constexpr char kChars[kNextDiv] = {'+', '-', '*', '/', '^', '(', ','};
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    for (int k = 0; k < kNextCount; ++k) next_[k * width + i] = next_[k * width + i + 1];
    for (int k = 0; k < kNextDiv; ++k) {
      if (s[i] == kChars[k]) next_[k * width + i] = i;
    }
    if (s.compare(i, 3, "DIV") == 0) next_[kNextDiv * width + i] = i;
    if (s.compare(i, 3, "MOD") == 0) next_[kNextMod * width + i] = i;
  }

  numberRun_.assign(width, n_);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    const char c = s[i];
    const bool numberChar =
        IsDigit(c) || c == '+' || c == '-' || c == 'E' || (separator_ != '\0' && c == separator_);
    numberRun_[i] = numberChar ? numberRun_[i + 1] : i;
  }

  if (!memoised_) return;

  // The structural tests hold when names are words that contain no
  // operator keyword and the decimal separator is no operator character.
  bool plain = separator_ == '\0' || separator_ == '.' || separator_ == ',' ||
               !(IsAlnum(separator_) || std::strchr("+-*/^()", separator_) != nullptr);
  commaIsStructural_ = separator_ != ',';
  const auto plainName = [](const std::string& name) {
    if (name.empty()) return false;
    std::string upper;
    for (char c : name) {
      const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      if (!(IsAlnum(u) || u == '_')) return false;
      upper += u;
    }
    return upper.find("DIV") == std::string::npos && upper.find("MOD") == std::string::npos;
  };
  const auto upperOf = [](char c) {
    return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
  };
  for (const auto& e : variables_.Entries()) {
    plain = plain && plainName(e.Name);
    if (!e.Name.empty()) {
      startChar_[upperOf(e.Name.front())] = true;
      endChar_[upperOf(e.Name.back())] = true;
    }
  }
  for (const TFunctionTable* table : {&functions1_, &functions2_}) {
    for (const auto& e : table->Entries()) {
      plain = plain && plainName(e.Name);
      if (!e.Name.empty()) startChar_[upperOf(e.Name.front())] = true;
    }
  }
  prune_ = plain;
  if (!prune_) return;

  for (char c = '0'; c <= '9'; ++c) {
    startChar_[static_cast<unsigned char>(c)] = true;
    endChar_[static_cast<unsigned char>(c)] = true;
  }
  for (char c : {'+', '-', '(', 'P'}) startChar_[static_cast<unsigned char>(c)] = true;
  for (char c : {')', 'I'}) endChar_[static_cast<unsigned char>(c)] = true;
  if (separator_ != '\0') {
    startChar_[static_cast<unsigned char>(separator_)] = true;
    endChar_[static_cast<unsigned char>(separator_)] = true;
  }

  // firstDrop_[a]: the first position after a where the depth falls below
  // its depth at a; a part [a, b) is properly nested when that lies beyond b.
  firstDrop_.assign(width, n_ + 1);
  std::vector<std::int32_t> stack;
  for (std::int32_t i = n_; i >= 0; --i) {
    while (!stack.empty() && depthAt_[stack.back()] >= depthAt_[i]) stack.pop_back();
    firstDrop_[i] = stack.empty() ? n_ + 1 : stack.back();
    stack.push_back(i);
  }

  // nextTop_[c][i]: the next position from i with an operator of category
  // c at the depth of i. Within a properly nested part that is outside
  // every bracket of the part.
  const auto mantissaChar = [&](char c) {
    return IsDigit(c) || (separator_ != '\0' && c == separator_);
  };
  const auto keywordEndsAt = [&](std::int32_t i) {  // a keyword ends just before i
    return i >= 3 && IsKeywordAt(s, static_cast<std::size_t>(i - 3));
  };
  const auto operatorBefore = [&](std::int32_t i, const char* operators) {
    return i == 0 || std::strchr(operators, s[i - 1]) != nullptr || keywordEndsAt(i);
  };
  allowedStart_.assign(width, 0);
  const auto category = [&](std::int32_t i) -> int {
    const char c = s[i];
    if (c == '+' || c == '-') {
      if (operatorBefore(i, "*/^+-")) return -1;  // a leading sign
      if (!(i >= 2 && s[i - 1] == 'E' && mantissaChar(s[i - 2]))) {
        return c == '+' ? kCatPlus : kCatMinus;  // only a split can explain it
      }
      // An exponent sign. Its literal (mantissa from m, perhaps a sign just
      // before) needs an operator in front of it, or must open the part.
      // A "-" in front can be a split only where differences are
      // admitted, which is where a "+" sign is judged.
      std::int32_t m = i - 2;
      while (m > 0 && mantissaChar(s[m - 1])) --m;
      const char* delimiters = c == '+' ? "*/^(,-" : "*/^(,";
      if (operatorBefore(m, delimiters)) return -1;
      if (s[m - 1] == '+' || s[m - 1] == '-') {
        if (operatorBefore(m - 1, "*/^(,+-")) return -1;
        allowedStart_[i] = m - 1;
      } else {
        allowedStart_[i] = m;
      }
      return c == '+' ? kCatPlusLoose : kCatMinusLoose;
    }
    if (c == '*') return kCatStar;
    if (c == '/') return kCatSlash;
    if (c == '^') return kCatCaret;
    if (c == ',') return kCatComma;
    if (IsKeywordAt(s, static_cast<std::size_t>(i))) return kCatKeyword;
    return -1;
  };
  nextTop_.assign(kCatCount * width, n_ + 1);
  const std::size_t depths = 2 * width + 1;
  std::vector<std::int32_t> last(kCatCount * depths, n_ + 1);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    const std::size_t d = static_cast<std::size_t>(depthAt_[i] + n_ + 1);
    const int cat = category(i);
    if (cat >= 0) last[cat * depths + d] = i;
    for (int c = 0; c < kCatCount; ++c) nextTop_[c * width + i] = last[c * depths + d];
  }

  // raiseEnd_[a]: the smallest end b such that some "^" at or after a is
  // followed by a number literal in [.., b) whose size may leave the 64-bit
  // range (from 10^18 on). Only parts reaching that far can raise the
  // invalid-operation error, and those are never turned away untried.
  raiseEnd_.assign(width + 1, n_ + 1);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    raiseEnd_[i] = raiseEnd_[i + 1];
    if (s[i] != '^') continue;
    NumberState state = kStart;
    bool nonzero = false;
    long intDigits = 0;
    long fracZeros = 0;
    long exponent = 0;
    long exponentSign = 1;
    for (std::int32_t j = i + 1; j < n_; ++j) {
      const char c = s[j];
      state = Advance(state, c, separator_);
      if (state == kNoNumber) break;
      if (IsDigit(c)) {
        if (state == kInt && (nonzero || c != '0')) {
          nonzero = true;
          ++intDigits;
        } else if (state == kFrac && !nonzero) {
          if (c == '0') {
            ++fracZeros;
          } else {
            nonzero = true;
          }
        } else if (state == kExpDigits && exponent < 1000000) {
          exponent = exponent * 10 + (c - '0');
        }
      } else if (state == kExpSign) {
        exponentSign = (c == '-') ? -1 : 1;
      }
      if (Accepting(state) && nonzero) {
        const long magnitude =
            (intDigits > 0 ? intDigits - 1 : -(fracZeros + 1)) + exponentSign * exponent;
        if (magnitude >= 18) {
          raiseEnd_[i] = std::min(raiseEnd_[i], j + 1);
          break;
        }
      }
    }
  }
}

bool TRecognisers::Nested(TSpan t) const {
  return depthAt_[t.b] == depthAt_[t.a] && firstDrop_[t.a] > t.b;
}

bool TRecognisers::MayRaise(TSpan t) const {
  return !prune_ || raiseEnd_[t.a] <= t.b;
}

bool TRecognisers::Admissible(std::uint8_t set, TSpan t) const {
  if (t.b <= t.a) return false;
  if (!startChar_[static_cast<unsigned char>(text_[t.a])] ||
      !endChar_[static_cast<unsigned char>(text_[t.b - 1])]) {
    return false;
  }
  if (!Nested(t)) return false;
  unsigned forbidden = kSetForbidden[set - kValid];
  if (!commaIsStructural_) forbidden &= ~Bit(kCatComma);
  // A sign at the very start belongs to a literal or a negation.
  const std::int32_t signFrom = (text_[t.a] == '+' || text_[t.a] == '-') ? t.a + 1 : t.a;
  for (int c = 0; c < kCatPlusLoose; ++c) {
    if (!(forbidden & Bit(c))) continue;
    const std::int32_t p = NextTop(c, (c == kCatPlus || c == kCatMinus) ? signFrom : t.a);
    if (c == kCatKeyword ? p + 3 <= t.b : p < t.b) return false;
  }
  // Where no split can explain a sign, an exponent sign whose literal is
  // not set off by an operator needs the literal to open the part; a second
  // such sign never can.
  for (const auto& [sign, loose] :
       {std::pair{kCatPlus, kCatPlusLoose}, std::pair{kCatMinus, kCatMinusLoose}}) {
    if (!(forbidden & Bit(sign))) continue;
    for (std::int32_t p = NextTop(loose, signFrom); p < t.b; p = NextTop(loose, p + 1)) {
      if (t.a < allowedStart_[p]) return false;
    }
  }
  return true;
}

// ---- Atoms -------------------------------------------------------------------

bool TRecognisers::Balanced(TSpan t) const {
  return depthAt_[t.b] == depthAt_[t.a];
}

bool TRecognisers::BracketsBalanced(std::string_view text) const {
  return Balanced(Span(text));
}

bool TRecognisers::NumberGrammar(TSpan t) const {
  NumberState state = kStart;
  for (std::int32_t i = t.a; i < t.b && state != kNoNumber; ++i) {
    state = Advance(state, text_[i], separator_);
  }
  return Accepting(state);
}

Extended TRecognisers::ConvertNumber(TSpan t) const {
  std::string digits(View(t));
  if (separator_ != '.') {
    for (char& c : digits) {
      if (c == separator_) c = '.';
    }
  }
  return strtold_l(digits.c_str(), nullptr, ClassicLocale());
}

bool TRecognisers::IsNumber(TSpan t, Extended* value) const {
  const std::int32_t length = t.b - t.a;
  const char* s = text_.data() + t.a;
  if ((length == 2 && s[0] == 'P' && s[1] == 'I') ||
      (length == 3 && s[0] == '-' && s[1] == 'P' && s[2] == 'I')) {
    if (value) *value = length == 2 ? kPi : -kPi;
    return true;
  }
  if (length == 0 || numberRun_[t.a] < t.b || !NumberGrammar(t)) return false;
  const Extended v = ConvertNumber(t);
  // A literal beyond the range of Extended is no number.
  if (std::isinf(v)) return false;
  if (value) *value = v;
  return true;
}

bool TRecognisers::ParseNumber(std::string_view text, Extended& value) const {
  return IsNumber(Span(text), &value);
}

Extended* TRecognisers::Variable(TSpan t) const {
  Extended* const* cell = variables_.Find(View(t));
  return cell ? *cell : nullptr;
}

Extended* TRecognisers::FindVariable(std::string_view text) const {
  return Variable(Span(text));
}

TEvalRoutine TRecognisers::FindFunction1(std::string_view name) const {
  const TEvalRoutine* r = functions1_.Find(name);
  return r ? *r : nullptr;
}

TEvalRoutine TRecognisers::FindFunction2(std::string_view name) const {
  const TEvalRoutine* r = functions2_.Find(name);
  return r ? *r : nullptr;
}

// ---- Checks ------------------------------------------------------------------

bool TRecognisers::Check(std::uint8_t set, TSpan& t) {
  if (prune_ && !MayRaise(t) && !Admissible(set, t)) return false;
  if (!memoised_) return CheckUncached(set, t);
  if (Hopeless(set, t)) return false;
  const std::uint64_t key = Key(set, t);
  if (const TMemo::Slot* slot = memo_->Find(key)) {
    if (slot->ok) t = TSpan{slot->a, slot->b};
    return slot->ok;
  }
  if (Defer(key)) return false;
  TDepthGuard guard(*this);
  TSpan u = t;
  const bool ok = CheckUncached(set, u);
  if (deferred_) return false;
  memo_->Insert(key, ok, u);
  if (ok) t = u;
  return ok;
}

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
      return p >= t.b || p == t.a;
    }
    case kIntDivision:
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

bool TRecognisers::Recognise(std::uint8_t form, TSpan t) {
  if (QuickReject(form, t)) return false;
  std::uint64_t key = 0;
  if (memoised_) {
    key = Key(form, t);
    if (const TMemo::Slot* slot = memo_->Find(key)) return slot->ok;
  }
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
  if (Defer(key)) return false;
  TDepthGuard guard(*this);
  const bool ok = compute();
  if (deferred_) return false;
  memo_->Insert(key, ok, t);
  return ok;
}

bool TRecognisers::Strip(TSpan& t) {
  if (t.b - t.a < 2 || text_[t.a] != '(' || text_[t.b - 1] != ')') return false;
  const auto compute = [&](TSpan& inner) {
    inner = TSpan{t.a + 1, t.b - 1};
    return Check(kValid, inner);
  };
  TSpan inner{};
  if (!memoised_) {
    if (!compute(inner)) return false;
    t = inner;
    return true;
  }
  const std::uint64_t key = Key(kStrip, t);
  if (const TMemo::Slot* slot = memo_->Find(key)) {
    if (slot->ok) t = TSpan{slot->a, slot->b};
    return slot->ok;
  }
  if (Defer(key)) return false;
  TDepthGuard guard(*this);
  const bool ok = compute(inner);
  if (deferred_) return false;
  memo_->Insert(key, ok, inner);
  if (ok) t = inner;
  return ok;
}

// ---- Forms -------------------------------------------------------------------

bool TRecognisers::TrySplit(const TSplitForm& form, TSpan left, TSpan right, TSpan& l, TSpan& r,
                            bool validity) {
  // Both parts are written before they are checked.
  l = left;
  r = right;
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

bool TRecognisers::Split(const TSplitForm& form, TSpan t, TSpan& left, TSpan& right,
                         bool validity) {
  if (form.keyword) {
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

bool TRecognisers::Negation(TSpan t, TSpan& operand) {
  if (t.b <= t.a || text_[t.a] != '-') return false;
  operand = TSpan{t.a + 1, t.b};
  TSpan x = operand;
  if (!Check(kNegOperand, x)) return false;
  operand = x;
  return true;
}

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
      const std::int32_t n = Low32(TruncToInt64(v));
      if (v != static_cast<Extended>(n)) {
        kind = kKindPower;
      } else {
        kind = n == 2   ? kKindSquare
               : n == 3 ? kKindCube
               : n == 4 ? kKindFourthPower
                        : kKindIntPower;
      }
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

bool TRecognisers::Function2(TSpan t, TSpan& first, TSpan& second, bool validity) {
  const std::int32_t p = Next(kNextOpen, t.a);
  if (p >= t.b || p == t.a) return false;
  if (text_[t.b - 1] != ')') return false;
  if (!functions2_.Find(View(TSpan{t.a, p}))) return false;
  return Arguments(TSpan{p + 1, t.b - 1}, first, second, validity);
}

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

// ---- Deferred parts ----------------------------------------------------------

bool TRecognisers::Defer(std::uint64_t key) {
  if (depth_ < kDepthLimit) return false;
  deferred_ = true;
  deferredKey_ = key;
  return true;
}

void TRecognisers::Resolve() {
  // Parts are settled from the deepest one handed back; each one settled
  // lets the part that needed it get further on its next try.
  std::vector<std::uint64_t> pending{deferredKey_};
  deferred_ = false;
  while (!pending.empty()) {
    const std::uint64_t k = pending.back();
    const auto form = static_cast<std::uint8_t>(k >> 58);
    TSpan t{static_cast<std::int32_t>((k >> 29) & kPositionMask),
            static_cast<std::int32_t>(k & kPositionMask)};
    if (form >= kValid) {
      Check(form, t);
    } else if (form == kStrip) {
      Strip(t);
    } else {
      Recognise(form, t);
    }
    if (deferred_) {
      deferred_ = false;
      pending.push_back(deferredKey_);
    } else {
      pending.pop_back();
    }
  }
}

// ---- The recognisers' own interface --------------------------------------------

template <class Step>
bool TRecognisers::WithOutputs(std::string_view& first, std::string_view* second,
                               Step&& recognise) {
  TSpan l{};
  TSpan r{};
  const bool ok = Settle([&] {
    l = r = TSpan{kUnwritten, kUnwritten};
    return recognise(l, r);
  });
  // An output the recogniser did not write keeps the caller's text.
  if (l.a != kUnwritten) first = View(l);
  if (second != nullptr && r.a != kUnwritten) *second = View(r);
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
  return WithOutputs(first, &second,
                     [&](TSpan& f, TSpan& s) { return Arguments(Span(arguments), f, s, false); });
}

}  // namespace parser
