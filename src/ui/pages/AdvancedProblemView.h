// TAdvancedProblemView: the advanced page's controls as the problem library
// (library::TProblemLibrary) sees them, through library::IProblemPage. It
// reads and writes the page's list, editors and frame, and the panel's n and
// k; the page's own share of a change (ExpressionChanged, Solve1BtnClick)
// goes back to the page.
#pragma once

#include <string>
#include <vector>

#include "library/ProblemPage.h"

namespace ui {

class IPanel;
class TAdvancedPage;

class TAdvancedProblemView : public library::IProblemPage {
 public:
  TAdvancedProblemView(TAdvancedPage& page, IPanel& panel) : page_(page), panel_(panel) {}

  int ProblemlistCount() const override;
  std::string ProblemlistItem(int index) const override;
  void ProblemlistAdd(const std::string& text) override;
  void ProblemlistDelete(int index) override;
  void ProblemlistReplace(int index, const std::string& text) override;
  void ProblemlistClear() override;
  int ProblemlistItemIndex() const override;
  void SetProblemlistItemIndex(int index) override;
  void ProblemlistRepaint() override;
  std::string DescEdtText() const override;
  void SetDescEdtText(const std::string& text) override;
  std::string ExpressionEdtText() const override;
  void SetExpressionEdtText(const std::string& text) override;
  std::vector<std::string> RationaleMemoLines() const override;
  void RationaleMemoClear() override;
  void RationaleMemoAddLine(const std::string& line) override;
  void MemoToStart() override;
  void SetGroupBox1Caption(const std::string& caption) override;
  void SetTottrialsUDPosition(int position) override;
  void SetSuccessCountUDPosition(int position) override;
  void ExpressionChanged() override;
  void Solve1BtnClick() override;
  // The frame's caption again in the language now chosen, where it says
  // that no problem is on show.
  void RetranslateCaption();

 private:
  void CheckIndex(int index) const;

  TAdvancedPage& page_;
  IPanel& panel_;
  // Lines added to RationaleMemo since it was last emptied: the first one
  // goes into the empty first line, each later one opens a line of its own.
  int addedLines_ = 0;
  // The frame shows the library's caption for no problem.
  bool noProblem_ = true;
};

}  // namespace ui
