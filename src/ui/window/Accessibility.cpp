// TForm1's keyboard and screen-reader access: the tab order of the pages
// and the panel, and the names a screen reader reads out.
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <vector>

#include "ui/widgets/DistributionChart.h"
#include "ui/window/U_Quorix2.h"

using ui::TPage;

namespace {

void SetAccessibleNames(std::initializer_list<std::pair<QWidget*, const char*>> names) {
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
}

}  // namespace

void TForm1::SetKeyboardAccess() {
  // Tab goes through the page on show, then the panel in reading order,
  // then the link line.
  QWidget* panelOrder[] = {ConditionBox, SuccessCountUD, TottrialsUD, SolveBtn,    BetweenBox,
                           SolutionLbl,  AnswerLbl,      DetailLbl,   TailsBtn,    TailBtns[0],
                           TailBtns[1],  TailBtns[2],    TailBtns[3], TailBtns[4], FromUD,
                           ToUD,         FindBtn,        HistoryBtn,  TableBtn,    StaticText1};
  for (std::size_t i = 0; i + 1 < std::size(panelOrder); ++i) {
    setTabOrder(panelOrder[i], panelOrder[i + 1]);
  }
  setTabOrder(RadioGroup1->Button(RadioGroup1->Count() - 1), UpDown1);
  setTabOrder(UpDown1, UpDown2);
  setTabOrder(UpDown2, Memo4);

  // The page buttons read out the page on show, as a tab bar does.
  SetAccessibleNames({{PageControl1, "Pages"},
                      {Memo3, "The terms explained"},
                      {Memo2, "About Bernoulli trials"},
                      {Samplegrp, "Bernoulli samples"},
                      {StringGrid2, "Outcome table"},
                      {RadioGroup1, "Hypergeometric samples"},
                      {Memo4, "About hypergeometric trials"},
                      {UpDown1, "Total items"},
                      {Edit4, "Total items"},
                      {UpDown2, "Ways to pick success"},
                      {Edit1, "Ways to pick success"},
                      {ConditionBox, "Calculate probability of"},
                      {SuccessCountUD, "successes"},
                      {Edit2, "successes"},
                      {TottrialsUD, "trials"},
                      {Edit3, "trials"},
                      {SolveBtn, "Solve"},
                      {SolutionLbl, "Solution"},
                      {DetailLbl, "Solution in detail"},
                      {AnswerLbl, "Solution in symbols"},
                      {TailsBtn, "Every tail"},
                      {TableBtn, "Table of the distribution"},
                      {FindBtn, "Find n"},
                      {HistoryBtn, "History of answers"},
                      {StaticText1, "User guide"}});
}

void TForm1::PutPagesInTabOrder() {
  // The pages' controls follow the page buttons, page by page, before the
  // panel: a page that builds its controls after the window (through the
  // action points) would otherwise be reached only after the panel and the
  // link line.
  std::vector<QWidget*> chain;
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) chain.push_back(w);
  QWidget* previous = PageControl1->tabBar();
  for (int page = 0; page < ui::PageCount; ++page) {
    const QWidget* sheet = Sheet(static_cast<TPage>(page));
    for (QWidget* widget : chain) {
      if (!sheet->isAncestorOf(widget) || widget->focusPolicy() == Qt::NoFocus) continue;
      setTabOrder(previous, widget);
      previous = widget;
    }
  }
  // An editor that takes Tab for a tab character would keep the focus for
  // good; in this window Tab always moves on.
  for (QPlainTextEdit* editor : findChildren<QPlainTextEdit*>()) editor->setTabChangesFocus(true);
}

// Controls that take the focus but have neither a name of their own nor a
// text or a label that a screen reader could read out are named after the
// control.
void TForm1::NameTheUnnamed() {
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty() ||
        widget->objectName().startsWith("qt_")) {
      continue;
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face && face->text(QAccessible::Name).isEmpty()) {
      widget->setAccessibleName(widget->objectName());
    }
  }
}
