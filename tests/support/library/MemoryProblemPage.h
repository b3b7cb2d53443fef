// TMemoryProblemPage: the Advanced Problems page held in memory, for tests and
// benchmarks that drive the list operations without a display. It keeps
// every control's state in public fields, sends the editors' change event
// like a real editor (only when a text really changes), and lets the test
// choose what "Solve for one trial" does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/ProblemPage.h"

namespace library {

class TMemoryProblemPage : public IProblemPage {
 public:
  // Where the editors' change event goes; normally the library's
  // ProblemChanged.
  std::function<void(TEditor)> OnChange;
  // What Solve1BtnClick does besides counting (nothing by default).
  std::function<void()> OnSolve;

  std::vector<std::string> Problemlist;
  int ItemIndex = -1;
  std::string DescEdt = "DescEdt";
  std::string ExpressionEdt = "ExpressionEdt";
  std::vector<std::string> RationaleMemo{"RationaleMemo"};
  std::string GroupBox1Caption = "Problem name here";
  std::string Label10 = "Probability for single trial =";
  int TottrialsUDPosition = 4;
  int SuccessCountUDPosition = 3;
  int SolveCount = 0;
  int RepaintCount = 0;
  int MemoToStartCount = 0;
  int ExpressionChangedCount = 0;

  // The user typing: the editor's text becomes `text`, with its change event.
  void TypeDescEdt(const std::string& text) { SetDescEdtText(text); }
  void TypeExpressionEdt(const std::string& text) { SetExpressionEdtText(text); }
  void TypeRationaleMemo(const std::vector<std::string>& lines);

  int ProblemlistCount() const override { return static_cast<int>(Problemlist.size()); }
  std::string ProblemlistItem(int index) const override;
  void ProblemlistAdd(const std::string& text) override { Problemlist.push_back(text); }
  void ProblemlistDelete(int index) override;
  void ProblemlistReplace(int index, const std::string& text) override;
  void ProblemlistClear() override;
  int ProblemlistItemIndex() const override { return ItemIndex; }
  void SetProblemlistItemIndex(int index) override;
  void ProblemlistRepaint() override { ++RepaintCount; }

  std::string DescEdtText() const override { return DescEdt; }
  void SetDescEdtText(const std::string& text) override;
  std::string ExpressionEdtText() const override { return ExpressionEdt; }
  void SetExpressionEdtText(const std::string& text) override;

  std::vector<std::string> RationaleMemoLines() const override { return RationaleMemo; }
  void RationaleMemoClear() override;
  void RationaleMemoAddLine(const std::string& line) override;
  void MemoToStart() override { ++MemoToStartCount; }

  void SetGroupBox1Caption(const std::string& caption) override { GroupBox1Caption = caption; }
  void SetTottrialsUDPosition(int position) override { TottrialsUDPosition = position; }
  void SetSuccessCountUDPosition(int position) override { SuccessCountUDPosition = position; }

  void ExpressionChanged() override;
  void Solve1BtnClick() override;

 private:
  void Changed(TEditor editor) {
    if (OnChange) OnChange(editor);
  }
  // An index outside the list is a fault of the caller, not of the page.
  void CheckIndex(int index) const;
};

}  // namespace library
