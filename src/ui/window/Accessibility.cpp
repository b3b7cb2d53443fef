// TForm1's keyboard and screen-reader access: the tab order of the pages
// and the panel, and the names a screen reader reads out.
#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <vector>

#include "ui/window/U_Quorix2.h"

using ui::TPage;

namespace {

// Each widget's name, in the window's language.
void NameEach(std::initializer_list<std::pair<QWidget*, const char*>> names) {
  for (const auto& [widget, name] : names) {
    widget->setAccessibleName(QCoreApplication::translate("Accessibility", name));
  }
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
}

void TForm1::SetAccessibleNames() {
  // The page buttons read out the page on show, as a tab bar does.
  NameEach({{PageControl1, QT_TRANSLATE_NOOP("Accessibility", "Pages")},
            {Memo3, QT_TRANSLATE_NOOP("Accessibility", "The terms explained")},
            {Memo2, QT_TRANSLATE_NOOP("Accessibility", "About Bernoulli trials")},
            {Samplegrp, QT_TRANSLATE_NOOP("Accessibility", "Bernoulli samples")},
            {StringGrid2, QT_TRANSLATE_NOOP("Accessibility", "Outcome table")},
            {RadioGroup1, QT_TRANSLATE_NOOP("Accessibility", "Hypergeometric samples")},
            {Memo4, QT_TRANSLATE_NOOP("Accessibility", "About hypergeometric trials")},
            {UpDown1, QT_TRANSLATE_NOOP("Accessibility", "Total items")},
            {Edit4, QT_TRANSLATE_NOOP("Accessibility", "Total items")},
            {UpDown2, QT_TRANSLATE_NOOP("Accessibility", "Ways to pick success")},
            {Edit1, QT_TRANSLATE_NOOP("Accessibility", "Ways to pick success")},
            {ConditionBox, QT_TRANSLATE_NOOP("Accessibility", "Calculate probability of")},
            {SuccessCountUD, QT_TRANSLATE_NOOP("Accessibility", "successes")},
            {Edit2, QT_TRANSLATE_NOOP("Accessibility", "successes")},
            {TottrialsUD, QT_TRANSLATE_NOOP("Accessibility", "trials")},
            {Edit3, QT_TRANSLATE_NOOP("Accessibility", "trials")},
            {SolveBtn, QT_TRANSLATE_NOOP("Accessibility", "Solve")},
            {SolutionLbl, QT_TRANSLATE_NOOP("Accessibility", "Solution")},
            {DetailLbl, QT_TRANSLATE_NOOP("Accessibility", "Solution in detail")},
            {AnswerLbl, QT_TRANSLATE_NOOP("Accessibility", "Solution in symbols")},
            {TailsBtn, QT_TRANSLATE_NOOP("Accessibility", "Every tail")},
            {TableBtn, QT_TRANSLATE_NOOP("Accessibility", "Table of the distribution")},
            {FindBtn, QT_TRANSLATE_NOOP("Accessibility", "Find n")},
            {HistoryBtn, QT_TRANSLATE_NOOP("Accessibility", "History of answers")},
            {StaticText1, QT_TRANSLATE_NOOP("Accessibility", "User guide")}});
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
