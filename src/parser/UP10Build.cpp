// CompileExpression: normalisation, classification of the terms, the
// operation table of levels and slots, and the chaining of the list.
#include "parser/UP10Build.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/Text.h"
#include "platform/Translate.h"

namespace parser {

namespace {

// Turns an expression text into a linked list of operations. CompileExpression normalises and
// checks the text, then TBuilder::Build walks the terms depth first in a loop, left operand before
// right, and has ClassifyTerm find the form of a term on its first visit. An operation is filed in
// a table one level deeper than the term it stands for, and its result cell doubles as an operand
// of the operation that consumes it. Chain finally links the table from the deepest level up to
// level 1, so operands come before their consumers.
constexpr int kMaxLevel = 20;
constexpr int kMaxSlot = 50;

std::string SyntaxMessage(const TermRecord& term) {
  const std::string_view blank = TRecognisers::Blank();
  if (term.LeftText != blank || term.RightText != blank) {
    return platform::Arg(platform::Translate("UP10Build", "Error parsing expression:\r%1\r%2"),
                         {term.LeftText, term.RightText});
  }
  return platform::Arg(platform::Translate("UP10Build", "Error parsing expression:\r%1"),
                       {term.Text});
}

// Everything one compilation creates. Records and cells stay owned here
// until the list is handed over, so a failure releases them all.
class TBuilder {
 public:
  TBuilder(TRecognisers& recognisers) : rec_(recognisers) {}

  OperationRecord* Build(std::string_view rootText);

 private:
  OperationRecord* Own(OperationRecord* record) {
    records_.emplace_back(record);
    return record;
  }
  Extended* NewCell(Extended value) {
    // Each value gets its own heap block, so the pointers stored in operations stay valid while
    // cells_ grows.
    cells_.push_back(std::make_unique<Extended>(value));
    return cells_.back().get();
  }
  // Makes `cell` the operand that `term` feeds into its consumer.
  void Attach(const TermRecord& term, Extended* cell) {
    // A term's Level and Slot name the operation that consumes it, not its own operation, which
    // FirstOperand files one level deeper. For the root the consumer is the placeholder at level
    // 0, slot 1.
    OperationRecord* consumer = table_[term.Level][term.Slot];
    (term.Side == 1 ? consumer->Operand1 : consumer->Operand2) = cell;
  }
  // A term on level 20 may still be a variable or a number, but an operation there would need
  // level 21 and raises the error.
  std::int32_t OperandLevel(const TermRecord& term) const {
    const std::int32_t g = term.Level + 1;
    if (g > kMaxLevel) {
      throw ETooManyNestings(
          platform::Translate("UP10Build", "Expression contains too many nestings"));
    }
    return g;
  }
  // Finds the next slot without reserving it; the callers raise levelCount_ themselves. With 50
  // operations counted, the next would get slot 51 and raises the error.
  std::int32_t FreeSlot(std::int32_t level) const {
    const std::int32_t s = levelCount_[level] + 1;
    if (s > kMaxSlot) {
      throw EExpressionTooComplex(platform::Translate("ParserErrors", kTooComplexMessage));
    }
    return s;
  }
  TermRecord* NewTerm(std::string_view text, std::int32_t level, std::int32_t slot,
                      std::int32_t side, TermRecord* parent) {
    // A deque keeps its elements in place when it grows at the end, which the pointers between
    // terms rely on.
    TermRecord& t = terms_.emplace_back();
    t.Text = text;
    t.Level = level;
    t.Slot = slot;
    t.Side = side;
    t.ParentTerm = parent;
    return &t;
  }
  void FirstOperand(TermRecord& current);
  void SecondOperand(TermRecord& current);
  OperationRecord* Chain();

  TRecognisers& rec_;
  OperationRecord* table_[kMaxLevel + 1][kMaxSlot + 1] = {};
  // Level 0 starts at 1 for the placeholder, the other levels at 0. Slots are 1-based, so column 0
  // of the table stays unused.
  std::int32_t levelCount_[kMaxLevel + 1] = {1};
  std::int32_t deepestLevel_ = 0;
  std::vector<std::unique_ptr<OperationRecord>> records_;
  std::vector<std::unique_ptr<Extended>> cells_;
  // Terms are kept until the compilation ends; there are at most a few
  // thousand, since the table bounds the operations.
  std::deque<TermRecord> terms_;
};

// Files the operation of `current` and creates its first operand's term under the same level and
// slot, so that the operand later attaches to this operation.
void TBuilder::FirstOperand(TermRecord& current) {
  const std::int32_t g = OperandLevel(current);
  deepestLevel_ = std::max(deepestLevel_, g);
  const std::int32_t s = FreeSlot(g);
  TermRecord* operand = NewTerm(current.LeftText, g, s, 1, &current);
  TEvalRoutine routine = nullptr;
  if (current.Kind == kKindFunction1 || current.Kind == kKindFunction2) {
    // The name ends at the first bracket: "SIN(X)" gives "SIN".
    const std::string_view name = current.Text.substr(0, current.Text.find('('));
    routine = current.Kind == kKindFunction1 ? rec_.FindFunction1(name) : rec_.FindFunction2(name);
  }
  OperationRecord* op = Own(NewOperation(current.Kind, routine));
  table_[g][s] = op;
  op->Result = NewCell(0);
  Attach(current, op->Result);
  current.LeftTerm = operand;
  // A binary operation is counted in SecondOperand. Until then its slot still looks free, but the
  // terms below the first operand file their operations on deeper levels, so none takes it.
  if (IsUnaryKind(current.Kind)) ++levelCount_[g];
}

void TBuilder::SecondOperand(TermRecord& current) {
  if (!IsBinaryKind(current.Kind)) throw EParserInternalError("TExParser internal error");
  const std::int32_t g = OperandLevel(current);
  // Only deeper levels changed since the first operand took this slot.
  const std::int32_t s = FreeSlot(g);
  current.RightTerm = NewTerm(current.RightText, g, s, 2, &current);
  ++levelCount_[g];
}

// For "A+B*C" the sum goes to level 1, slot 1 and A becomes its first operand. The walk returns to
// the root, adds "B*C" as second operand and files the product at level 2, slot 1. Chain then puts
// the product before the sum.
OperationRecord* TBuilder::Build(std::string_view rootText) {
  TermRecord* root = NewTerm(rootText, 0, 1, 1, nullptr);
  table_[0][1] = Own(NewOperation(kKindVariable, nullptr));
  TermRecord* current = root;
  for (;;) {
    // A missing LeftTerm marks the first visit; a binary term is visited again for its second
    // operand and must not be classified twice.
    if (current->LeftTerm == nullptr) {
      ClassifyTerm(rec_, *current);
      if (current->Kind == kKindVariable) {
        Attach(*current, rec_.FindVariable(current->Text));
      } else if (current->Kind == kKindNumber) {
        Extended value = 0;
        rec_.ParseNumber(current->Text, value);
        Attach(*current, NewCell(value));
      }
    }
    // The two branches exclude each other within one pass, so the first operand's subtree is
    // finished before the second operand's term exists.
    if (current->Kind >= kKindNegation && current->LeftTerm == nullptr) {
      FirstOperand(*current);
    } else if (current->LeftTerm != nullptr) {
      SecondOperand(*current);
    }

    if (current->LeftTerm != nullptr) {
      // A RightTerm here was created in this very pass, so it goes first; the left side is already
      // done.
      current = current->RightTerm != nullptr ? current->RightTerm : current->LeftTerm;
      continue;
    }
    // A variable or a number: climb to the nearest binary term that still
    // lacks its second operand.
    if (current == root) break;
    do {
      current = current->ParentTerm;
    } while (current != root && !(IsBinaryKind(current->Kind) && current->RightTerm == nullptr));
    // The climb also stops at the root when nothing is pending there. A binary root without a
    // RightTerm goes round once more.
    if (current == root && (IsUnaryKind(root->Kind) || root->RightTerm != nullptr)) break;
  }
  return Chain();
}

OperationRecord* TBuilder::Chain() {
  OperationRecord* placeholder = table_[0][1];
  OperationRecord* head = nullptr;
  if (deepestLevel_ == 0) {
    // The whole expression is one variable or number, so the placeholder itself becomes the list,
    // with its operand cell as its result.
    placeholder->Result = placeholder->Operand1;
    head = placeholder;
  } else {
    OperationRecord* tail = nullptr;
    for (std::int32_t level = deepestLevel_; level >= 1; --level) {
      for (std::int32_t slot = 1; slot <= levelCount_[level]; ++slot) {
        OperationRecord* op = table_[level][slot];
        (tail ? tail->Next : head) = op;
        tail = op;
      }
    }
  }
  // Hand over everything but a discarded placeholder.
  for (auto& record : records_) {
    // Released only after all links are set. A placeholder that is not in the list stays owned and
    // is freed with the builder.
    if (record.get() != placeholder || deepestLevel_ == 0) (void)record.release();
  }
  for (auto& cell : cells_) (void)cell.release();
  return head;
}

}  // namespace

// The first form that matches wins, so the order of the tests decides the kind. Recognisers write
// straight into the term, and what a failed one leaves there ends up in the error message.
void ClassifyTerm(TRecognisers& rec, TermRecord& term) {
  using TSplitRecogniser =
      bool (TRecognisers::*)(std::string_view, std::string_view&, std::string_view&);
  static constexpr struct {
    TSplitRecogniser match;
    std::uint8_t kind;
  } kSplits[] = {
      {&TRecognisers::MatchSum, kKindSum},
      {&TRecognisers::MatchDifference, kKindDifference},
      {&TRecognisers::MatchProduct, kKindProduct},
      {&TRecognisers::MatchIntDivision, kKindIntDivision},
      {&TRecognisers::MatchModulo, kKindModulo},
      {&TRecognisers::MatchQuotient, kKindQuotient},
  };
  const std::string_view t = term.Text;
  Extended value = 0;
  std::uint8_t kind = 0;
  if (rec.FindVariable(t)) {
    term.Kind = kKindVariable;
  } else if (rec.ParseNumber(t, value)) {
    term.Kind = kKindNumber;
  } else if (rec.MatchNegation(t, term.LeftText)) {
    term.Kind = kKindNegation;
  } else {
    for (const auto& split : kSplits) {
      if ((rec.*split.match)(t, term.LeftText, term.RightText)) {
        term.Kind = split.kind;
        return;
      }
    }
    // MatchPower reports the kind itself, which is why it is not in the table of splits.
    if (rec.MatchPower(t, term.LeftText, term.RightText, kind)) {
      term.Kind = kind;
    } else if (rec.MatchFunction1(t, term.LeftText)) {
      term.Kind = kKindFunction1;
    } else if (rec.MatchFunction2(t, term.LeftText, term.RightText)) {
      term.Kind = kKindFunction2;
    } else {
      throw ESyntaxError(SyntaxMessage(term));
    }
  }
}

OperationRecord* CompileExpression(const std::string& text, const TVariableTable& variables,
                                   const TFunctionTable& functions1,
                                   const TFunctionTable& functions2, bool pointNumberformat,
                                   TCompileMode mode) {
  std::string normal = platform::UpperCase(text);
  // Only the space counts as a blank here; a tab stays in the text.
  const std::size_t first = normal.find_first_not_of(' ');
  if (first == std::string::npos) {
    normal.clear();
  } else {
    // " a+b " has its first non-blank at 1 and its last at 3, so 3 characters remain: "A+B".
    normal = normal.substr(first, normal.find_last_not_of(' ') - first + 1);
  }
  // The ends are trimmed, so a space found now lies inside the text. This comes before the bracket
  // test: "(A B" is reported for its blank.
  if (normal.find(' ') != std::string::npos) {
    throw EExpressionHasBlanks(platform::Translate("UP10Build", "Expression has blanks"));
  }

  TRecognisers rec(std::move(normal), variables, functions1, functions2, pointNumberformat, mode);
  // `normal` has been moved from, so the views must come from `rec`, which is declared before the
  // builder and outlives it.
  std::string_view rootText = rec.Whole();
  if (!rec.BracketsBalanced(rootText)) {
    throw EMissMatchingBracket(platform::Translate("UP10Build", "Missing brackets in expression"));
  }
  while (rec.StripBrackets(rootText)) {
  }
  TBuilder builder(rec);
  return builder.Build(rootText);
}

}  // namespace parser
