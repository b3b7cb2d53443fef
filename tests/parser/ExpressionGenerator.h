// Random expression texts for the property tests, from a fixed seed: token
// soup (any mix of the language's pieces and some foreign bytes) and
// expressions built from the forms of the language, optionally mutated.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace parser_test {

// Builds random texts, each choice drawn through Below from the one engine, so a text depends on
// the seed and on all calls made before it. Soup strings fragments together with no regard for
// syntax, Expression recurses through the forms until it ends in an Atom, and Mutated edits a text
// the caller hands in. No method checks its text against the compiler: a product whose right side
// is a negation gives 'X*-Y', which is a syntax error. Callers must therefore accept errors as
// well as values.
class TExpressionGenerator {
 public:
  explicit TExpressionGenerator(unsigned seed) : random_(seed) {}

  // Concatenated pieces, at most `maxLength` characters.
  std::string Soup(std::size_t maxLength) {
    // A piece listed twice, as '-', '(' and ')' are, is drawn twice as often. Some pieces are only
    // half a token and join with their neighbours: '1E', '-' and '5' in a row read as the literal
    // 1E-5. The NUL piece needs the count constructor, since a plain "\0" would convert to an
    // empty string.
    static const std::vector<std::string> kPieces = {"A",
                                                     "B",
                                                     "C",
                                                     "X",
                                                     "E",
                                                     "T",
                                                     "Y",
                                                     "0",
                                                     "1",
                                                     "2",
                                                     "3",
                                                     "5",
                                                     "7",
                                                     ".",
                                                     "PI",
                                                     "+",
                                                     "-",
                                                     "-",
                                                     "*",
                                                     "/",
                                                     "^",
                                                     "(",
                                                     "(",
                                                     ")",
                                                     ")",
                                                     ",",
                                                     "DIV",
                                                     "MOD",
                                                     "SIN(",
                                                     "MAX(",
                                                     "COMBO(",
                                                     "FACT(",
                                                     "LN(",
                                                     "SQR(",
                                                     "ARCSIN(",
                                                     "1E",
                                                     "E5",
                                                     "1E-5",
                                                     "2.5E+3",
                                                     ",5",
                                                     "^1E30",
                                                     "X^1E30",
                                                     "^4294967298",
                                                     "^2",
                                                     "^3",
                                                     "^4",
                                                     "^-1",
                                                     "\t",
                                                     std::string(1, '\0'),
                                                     "#",
                                                     "a",
                                                     "div",
                                                     " ",
                                                     "9223372036854775807",
                                                     "1E4933",
                                                     "1E5000"};
    // The target lies between 1 and maxLength, so maxLength must be at least 1.
    const std::size_t target = 1 + Below(maxLength);
    std::string text;
    for (;;) {
      const std::string& piece = kPieces[Below(kPieces.size())];
      // The first piece that does not fit ends the text, even if a shorter one still would, so the
      // result is often shorter than the target.
      if (text.size() + piece.size() > target) break;
      text += piece;
    }
    // The text is empty when the very first piece was too long, for example 'SIN(' with a target
    // of 3; 'A' keeps the result within any target.
    return text.empty() ? "A" : text;
  }

  // An expression of the language's forms, nested at most `depth` deep.
  std::string Expression(int depth) {
    // Besides the depth limit, one call in four stops early, which mixes short and long branches
    // in one text.
    if (depth <= 0 || Below(4) == 0) return Atom();
    switch (Below(12)) {
      case 0:
        // Operands go in without brackets, so the text may group differently from the recursion:
        // 'A+B' as the left side of a product gives 'A+B*C'. The order in which the two calls run
        // is unspecified in C++, so another compiler may build another text from the same seed.
        return Expression(depth - 1) + "+" + Expression(depth - 1);
      case 1:
        return Expression(depth - 1) + "-" + Expression(depth - 1);
      case 2:
        return Expression(depth - 1) + "*" + Expression(depth - 1);
      case 3:
        return Expression(depth - 1) + "/" + Expression(depth - 1);
      case 4:
        // No blanks surround the keyword, because a blank inside an expression is an error of its
        // own.
        return Expression(depth - 1) + (Below(2) ? "DIV" : "MOD") + Expression(depth - 1);
      case 5:
        // The exponent is a bare atom or a bracketed expression; a bare power as exponent would
        // give 'X^2^3', which the compiler rejects.
        return Atom() + "^" + (Below(2) ? Atom() : std::string("(") + Expression(depth - 1) + ")");
      case 6:
        return "-" + Atom();
      case 7:
        return "(" + Expression(depth - 1) + ")";
      case 8: {
        static const char* kOne[] = {"SIN", "COS", "SQR",  "ABS",  "FACT",  "TRUNC", "SIGN", "PH",
                                     "EXP", "LN",  "SQRT", "CEIL", "FLOOR", "HEAV",  "ZERO"};
        // The bound is the number of names in kOne and has to change with it; the same holds for
        // the 7 of kTwo below.
        return std::string(kOne[Below(15)]) + "(" + Expression(depth - 1) + ")";
      }
      case 9: {
        static const char* kTwo[] = {"MAX", "MIN", "COMBO", "POWER", "INTPOWER", "ARG", "LOGN"};
        return std::string(kTwo[Below(7)]) + "(" + Expression(depth - 1) + "," +
               Expression(depth - 1) + ")";
      }
      case 10:
        return Expression(depth - 1) + "+" + Expression(depth - 1) + "-" + Expression(depth - 1);
      default:
        return Expression(depth - 1) + "*" + Expression(depth - 1) + "/" + Expression(depth - 1);
    }
  }

  // A generated expression with a few characters inserted, removed or
  // replaced.
  std::string Mutated(const std::string& text) {
    static const std::string kChars = "ABCXE0125.+-*/^(),DIVMOP";
    std::string s = text;
    // Zero, one or two edits, so about a third of the texts come back unchanged.
    const std::size_t edits = Below(3);
    // An erase can empty the text, and Below must not be called with 0, hence the second
    // condition.
    for (std::size_t i = 0; i < edits && !s.empty(); ++i) {
      // The position is that of an existing character, so insertions go before it and never at the
      // very end.
      const std::size_t at = Below(s.size());
      static const char* kPieces[] = {"^1E30", "^-1E19", "1E-", "E+", "-(", ")-", ","};
      switch (Below(4)) {
        case 0:
          s.erase(at, 1);
          break;
        case 1:
          s.insert(at, 1, kChars[Below(kChars.size())]);
          break;
        case 2:
          s.insert(at, kPieces[Below(7)]);
          break;
        default:
          s[at] = kChars[Below(kChars.size())];
          break;
      }
    }
    return s;
  }

  // Uniform in 0 to n - 1. n must be at least 1: for 0 the upper bound wraps to the largest size_t
  // and the result is no valid index.
  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

 private:
  std::string Atom() {
    // Some atoms carry a sign, so an operator may be followed by one, as in 'A*-2'.
    static const char* kAtoms[] = {"A",    "B",     "C",     "X",    "Y",   "E",  "T",  "2",
                                   "3",    "0.5",   "7",     "1E-5", "PI",  "-2", "10", "4",
                                   "3E+2", "-1E-2", ".5E-1", "2.",   "-PI", "+1"};
    return kAtoms[Below(sizeof kAtoms / sizeof kAtoms[0])];
  }

  std::mt19937 random_;
};

}  // namespace parser_test
