// IProblemPage: what the problem list operations need of the Advanced
// Problems page. The window implements it on its widgets; tests and
// benchmarks use TMemoryProblemPage.
//
// The change event: whenever the text of DescEdt, ExpressionEdt or
// RationaleMemo changes, whether the user typed or an operation set it
// through this interface, the page calls TProblemLibrary::ProblemChanged
// with that editor, as a real editor's change event does (a text set to the
// value it already has need not count as a change). Selecting an entry
// through SetProblemlistItemIndex is not a click: it must not run
// ProblemlistClick.
#pragma once

#include <string>
#include <vector>

namespace library {

// The three editors whose change runs ProblemChanged.
enum class TEditor { DescEdt, ExpressionEdt, RationaleMemo };

class IProblemPage {
 public:
  virtual ~IProblemPage() = default;

  // Problemlist: one entry per problem, "name: description".
  virtual int ProblemlistCount() const = 0;
  virtual std::string ProblemlistItem(int index) const = 0;
  virtual void ProblemlistAdd(const std::string& text) = 0;
  virtual void ProblemlistDelete(int index) = 0;
  virtual void ProblemlistReplace(int index, const std::string& text) = 0;
  virtual void ProblemlistClear() = 0;
  // The selected entry, or -1 when none is.
  virtual int ProblemlistItemIndex() const = 0;
  // Selects entry `index`, or none for -1.
  virtual void SetProblemlistItemIndex(int index) = 0;
  virtual void ProblemlistRepaint() = 0;

  // The one-line editors.
  virtual std::string DescEdtText() const = 0;
  virtual void SetDescEdtText(const std::string& text) = 0;
  virtual std::string ExpressionEdtText() const = 0;
  virtual void SetExpressionEdtText(const std::string& text) = 0;

  // RationaleMemo. Its lines are its own lines (paragraphs), each one line
  // however the editor wraps it on screen; the editor takes at most four of
  // at most kMaxValueLength characters, so each is saved and read back whole.
  virtual std::vector<std::string> RationaleMemoLines() const = 0;
  virtual void RationaleMemoClear() = 0;
  virtual void RationaleMemoAddLine(const std::string& line) = 0;
  // ZebUtils' MemoToStart(RationaleMemo): caret at the start, nothing selected.
  virtual void MemoToStart() = 0;

  virtual void SetGroupBox1Caption(const std::string& caption) = 0;
  // The positions of the repeated-trials panel's up-downs (n and k).
  virtual void SetTottrialsUDPosition(int position) = 0;
  virtual void SetSuccessCountUDPosition(int position) = 0;

  // The page's own share of the change rule for ExpressionEdt: Label10 reads
  // "Probability for a single trial =" and AdvancedTrialProb becomes 0.
  virtual void ExpressionChanged() = 0;
  // "Solve for one trial": evaluates the expression on show. An error of the
  // expression propagates to the caller.
  virtual void Solve1BtnClick() = 0;
};

}  // namespace library
