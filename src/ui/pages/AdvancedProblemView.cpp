// The advanced page's controls as the problem library sees them.
#include "ui/pages/AdvancedProblemView.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <string_view>

#include "library/IniFile.h"
#include "library/ProblemLibrary.h"
#include "platform/Errors.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/RationaleMemo.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/ZebUtils.h"
#include "ui/window/Panel.h"

namespace ui {

void TAdvancedProblemView::CheckIndex(int index) const {
  if (index < 0 || index >= page_.Problemlist->count()) {
    platform::RaiseAssertion("Problemlist index " + std::to_string(index) + " out of range",
                             "AdvancedPage");
  }
}

int TAdvancedProblemView::ProblemlistCount() const {
  return page_.Problemlist->count();
}

std::string TAdvancedProblemView::ProblemlistItem(int index) const {
  CheckIndex(index);
  return FromQt(page_.Problemlist->item(index)->text());
}

void TAdvancedProblemView::ProblemlistAdd(const std::string& text) {
  page_.Problemlist->addItem(ToQt(text));
}

void TAdvancedProblemView::ProblemlistDelete(int index) {
  CheckIndex(index);
  delete page_.Problemlist->takeItem(index);
}

void TAdvancedProblemView::ProblemlistReplace(int index, const std::string& text) {
  CheckIndex(index);
  page_.Problemlist->item(index)->setText(ToQt(text));
}

void TAdvancedProblemView::ProblemlistClear() {
  page_.Problemlist->clear();
}

int TAdvancedProblemView::ProblemlistItemIndex() const {
  return page_.Problemlist->ItemIndex();
}

void TAdvancedProblemView::SetProblemlistItemIndex(int index) {
  if (index != -1) CheckIndex(index);
  page_.Problemlist->SetItemIndex(index);
}

void TAdvancedProblemView::ProblemlistRepaint() {
  page_.Problemlist->viewport()->update();
}

std::string TAdvancedProblemView::DescEdtText() const {
  return FromQt(page_.DescEdt->text());
}

void TAdvancedProblemView::SetDescEdtText(const std::string& text) {
  page_.DescEdt->setText(ToQt(text));
}

std::string TAdvancedProblemView::ExpressionEdtText() const {
  return FromQt(page_.ExpressionEdt->text());
}

void TAdvancedProblemView::SetExpressionEdtText(const std::string& text) {
  page_.ExpressionEdt->setText(ToQt(text));
}

std::vector<std::string> TAdvancedProblemView::RationaleMemoLines() const {
  const QTextDocument* document = page_.RationaleMemo->document();
  if (document->isEmpty()) return {};
  // The editor's own lines (paragraphs), however it wraps them on screen.
  std::vector<std::string> lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // The editor keeps a line within what a value can hold; a text set
    // there by other means is cut as a read would cut it.
    lines.push_back(library::CutValue(FromQt(block.text())));
  }
  return lines;
}

void TAdvancedProblemView::RationaleMemoClear() {
  page_.RationaleMemo->clear();
  addedLines_ = 0;
}

void TAdvancedProblemView::RationaleMemoAddLine(const std::string& line) {
  QTextCursor cursor(page_.RationaleMemo->document());
  cursor.movePosition(QTextCursor::End);
  // An emptied memo has one empty line, which the first line added fills;
  // an empty line added first still counts, so the next opens a line.
  if (addedLines_ > 0 || !page_.RationaleMemo->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(ToQt(line));
  ++addedLines_;
}

void TAdvancedProblemView::MemoToStart() {
  ui::MemoToStart(page_.RationaleMemo);
}

void TAdvancedProblemView::SetGroupBox1Caption(const std::string& caption) {
  // The library's caption for no problem is a text of the window; a
  // problem's name is the user's and stays as it is.
  noProblem_ = caption == library::kNoProblemCaption;
  if (noProblem_) {
    RetranslateCaption();
  } else {
    page_.GroupBox1->setTitle(ToQt(caption));
  }
}

void TAdvancedProblemView::RetranslateCaption() {
  static_assert(std::string_view(library::kNoProblemCaption) == "Problem name here");
  if (noProblem_) {
    page_.GroupBox1->setTitle(
        QCoreApplication::translate("AdvancedProblemView", "Problem name here"));
  }
}

void TAdvancedProblemView::SetTottrialsUDPosition(int position) {
  panel_.SetTrialCount(position);
}

void TAdvancedProblemView::SetSuccessCountUDPosition(int position) {
  panel_.SetSuccessCount(position);
}

void TAdvancedProblemView::ExpressionChanged() {
  page_.ExpressionChanged();
}

void TAdvancedProblemView::Solve1BtnClick() {
  page_.Solve1BtnClick();
}

}  // namespace ui
