// The structure index of one expression, one builder a table: bracket
// depths, the next occurrence of each operator, runs of number characters
// and the tables behind the structural tests of StructureTests.h, which hold
// for every part some form accepts and so let the memoised mode turn parts
// away without recursing into them. The helpers at the top classify single
// characters and names, the operators before a position, and the size of a
// number literal after a "^".
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "parser/NumberLiteral.h"
#include "parser/RecogniserCodes.h"
#include "parser/Recognisers.h"
#include "parser/StructureTests.h"

namespace parser {

using namespace recognisers;

namespace {

// The index of `c` in the character tables, letters taken as capitals.
unsigned char UpperIndex(char c) {
  return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
}

// A decimal separator that no operator test can mistake for an operator.
bool SeparatorIsPlain(char separator) {
  return separator == '\0' || separator == '.' || separator == ',' ||
         !(IsAlnum(separator) || std::strchr("+-*/^()", separator) != nullptr);
}

// A name of letters, digits and "_" that holds no DIV or MOD keyword.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  std::string upper;
  for (char c : name) {
    const char u = static_cast<char>(UpperIndex(c));
    if (!(IsAlnum(u) || u == '_')) return false;
    upper += u;
  }
  return upper.find("DIV") == std::string::npos && upper.find("MOD") == std::string::npos;
}

// The operator context of one expression text: which characters belong to
// a number's mantissa and what stands before a position.
struct OperatorContext {
  const std::string& s;
  char separator;

  bool MantissaChar(char c) const { return IsDigit(c) || (separator != '\0' && c == separator); }
  // A keyword ends just before i.
  bool KeywordEndsAt(std::int32_t i) const {
    return i >= 3 && IsKeywordAt(s, static_cast<std::size_t>(i - 3));
  }
  // Position i opens the text or follows one of `operators` or a keyword.
  bool OperatorBefore(std::int32_t i, const char* operators) const {
    return i == 0 || std::strchr(operators, s[i - 1]) != nullptr || KeywordEndsAt(i);
  }

  // The category of the sign at i, -1 for a leading sign; for an exponent
  // sign that a split may explain, `allowedStart` gets where its literal
  // opens.
  int SignCategory(std::int32_t i, std::int32_t& allowedStart) const {
    const char c = s[i];
    if (OperatorBefore(i, "*/^+-")) return -1;  // a leading sign
    if (!(i >= 2 && s[i - 1] == 'E' && MantissaChar(s[i - 2]))) {
      return c == '+' ? kCatPlus : kCatMinus;  // only a split can explain it
    }
    // An exponent sign. Its literal (mantissa from m, perhaps a sign just
    // before) needs an operator in front of it, or must open the part.
    // A "-" in front can be a split only where differences are
    // admitted, which is where a "+" sign is judged.
    std::int32_t m = i - 2;
    while (m > 0 && MantissaChar(s[m - 1])) --m;
    const char* delimiters = c == '+' ? "*/^(,-" : "*/^(,";
    if (OperatorBefore(m, delimiters)) return -1;
    if (s[m - 1] == '+' || s[m - 1] == '-') {
      if (OperatorBefore(m - 1, "*/^(,+-")) return -1;
      allowedStart = m - 1;
    } else {
      allowedStart = m;
    }
    return c == '+' ? kCatPlusLoose : kCatMinusLoose;
  }

  // The operator category of the character at i, -1 for none.
  int Category(std::int32_t i, std::int32_t& allowedStart) const {
    const char c = s[i];
    if (c == '+' || c == '-') return SignCategory(i, allowedStart);
    if (c == '*') return kCatStar;
    if (c == '/') return kCatSlash;
    if (c == '^') return kCatCaret;
    if (c == ',') return kCatComma;
    if (IsKeywordAt(s, static_cast<std::size_t>(i))) return kCatKeyword;
    return -1;
  }
};

// The size of the number literal read after a "^", digit by digit: its
// leading digits before the separator, the zeros after it before the first
// other digit, and the exponent.
struct LiteralSize {
  bool nonzero = false;
  long intDigits = 0;
  long fracZeros = 0;
  long exponent = 0;
  long exponentSign = 1;

  void TakeDigit(NumberState state, char c) {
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
  }

  void Take(NumberState state, char c) {
    if (IsDigit(c)) {
      TakeDigit(state, c);
    } else if (state == kExpSign) {
      exponentSign = (c == '-') ? -1 : 1;
    }
  }

  // The decimal exponent of the literal's leading digit.
  long Magnitude() const {
    return (intDigits > 0 ? intDigits - 1 : -(fracZeros + 1)) + exponentSign * exponent;
  }
};

// The end just past the first prefix of the literal after the "^" at
// `caret` whose size reaches 10^18, or n + 1 when none does.
std::int32_t LargeExponentEnd(const std::string& s, std::int32_t caret, std::int32_t n,
                              char separator) {
  NumberState state = kStart;
  LiteralSize size;
  for (std::int32_t j = caret + 1; j < n; ++j) {
    const char c = s[j];
    state = Advance(state, c, separator);
    if (state == kNoNumber) break;
    size.Take(state, c);
    if (Accepting(state) && size.nonzero && size.Magnitude() >= 18) return j + 1;
  }
  return n + 1;
}

}  // namespace

void TRecognisers::PrepareStructure() {
  BuildDepths();
  BuildOccurrences();
  BuildNumberRuns();
  if (!memoised_) return;
  prune_ = BuildNameCharacters();
  if (!prune_) return;
  BuildAtomCharacters();
  BuildFirstDrops();
  BuildTopOperators();
  BuildRaiseEnds();
}

void TRecognisers::BuildDepths() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

  depthAt_.assign(width, 0);
  for (std::int32_t i = 0; i < n_; ++i) {
    depthAt_[i + 1] = depthAt_[i] + (s[i] == '(') - (s[i] == ')');
  }
}

void TRecognisers::BuildOccurrences() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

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
}

void TRecognisers::BuildNumberRuns() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

  numberRun_.assign(width, n_);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    const char c = s[i];
    const bool numberChar =
        IsDigit(c) || c == '+' || c == '-' || c == 'E' || (separator_ != '\0' && c == separator_);
    numberRun_[i] = numberChar ? numberRun_[i + 1] : i;
  }
}

// The characters that can open or close a name, and whether a comma can be
// an argument separator. True when the structural tests hold: the names are
// words that contain no operator keyword and the decimal separator is no
// operator character.
bool TRecognisers::BuildNameCharacters() {
  bool plain = SeparatorIsPlain(separator_);
  commaIsStructural_ = separator_ != ',';
  for (const auto& e : variables_.Entries()) {
    plain = plain && IsPlainName(e.Name);
    if (!e.Name.empty()) {
      startChar_[UpperIndex(e.Name.front())] = true;
      endChar_[UpperIndex(e.Name.back())] = true;
    }
  }
  for (const TFunctionTable* table : {&functions1_, &functions2_}) {
    for (const auto& e : table->Entries()) {
      plain = plain && IsPlainName(e.Name);
      if (!e.Name.empty()) startChar_[UpperIndex(e.Name.front())] = true;
    }
  }
  return plain;
}

// The characters that can open or close a literal or a bracketed part.
void TRecognisers::BuildAtomCharacters() {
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
}

void TRecognisers::BuildFirstDrops() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;

  // firstDrop_[a]: the first position after a where the depth falls below
  // its depth at a; a part [a, b) is properly nested when that lies beyond b.
  firstDrop_.assign(width, n_ + 1);
  std::vector<std::int32_t> stack;
  for (std::int32_t i = n_; i >= 0; --i) {
    while (!stack.empty() && depthAt_[stack.back()] >= depthAt_[i]) stack.pop_back();
    firstDrop_[i] = stack.empty() ? n_ + 1 : stack.back();
    stack.push_back(i);
  }
}

void TRecognisers::BuildTopOperators() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

  // nextTop_[c][i]: the next position from i with an operator of category
  // c at the depth of i. Within a properly nested part that is outside
  // every bracket of the part.
  const OperatorContext context{s, separator_};
  allowedStart_.assign(width, 0);
  nextTop_.assign(kCatCount * width, n_ + 1);
  const std::size_t depths = 2 * width + 1;
  std::vector<std::int32_t> last(kCatCount * depths, n_ + 1);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    const std::size_t d = static_cast<std::size_t>(std::int64_t{depthAt_[i]} + n_ + 1);
    const int cat = context.Category(i, allowedStart_[i]);
    if (cat >= 0) last[cat * depths + d] = i;
    for (int c = 0; c < kCatCount; ++c) nextTop_[c * width + i] = last[c * depths + d];
  }
}

void TRecognisers::BuildRaiseEnds() {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  const std::string& s = text_;

  // raiseEnd_[a]: the smallest end b such that some "^" at or after a is
  // followed by a number literal in [.., b) whose size may leave the 64-bit
  // range (from 10^18 on). Only parts reaching that far can raise the
  // invalid-operation error, and those are never turned away untried.
  raiseEnd_.assign(width + 1, n_ + 1);
  for (std::int32_t i = n_ - 1; i >= 0; --i) {
    raiseEnd_[i] = raiseEnd_[i + 1];
    if (s[i] == '^') raiseEnd_[i] = std::min(raiseEnd_[i], LargeExponentEnd(s, i, n_, separator_));
  }
}

}  // namespace parser
