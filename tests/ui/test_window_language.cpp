// The window in another language: a translator installed while it is open
// rewrites its texts, its open dialogs and the answer on show, and taking it
// away brings back the English, byte for byte.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTranslator>
#include <cstdint>
#include <functional>
#include <map>

#include "WindowTesting.h"
#include "platform/Translate.h"
#include "ui/dialogs/FindDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/StringGrid.h"

using ui::TPage;

namespace {

// Every text in angle brackets: a text that went through the translator
// shows it, one that did not stays as it was.
class TMarkingTranslator : public QTranslator {
 public:
  QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!source || !*source) return {};
    return "<" + QString::fromUtf8(source) + ">";
  }
  bool isEmpty() const override { return false; }
};

QString Marked(const QString& english) {
  return "<" + english + ">";
}

// Every text the window and its open dialogs show or read out, by widget
// and kind, for comparing the whole window before and after.
std::map<std::string, QString> AllTexts(const TForm1& form) {
  std::map<std::string, QString> texts;
  QList<QWidget*> widgets = form.findChildren<QWidget*>();
  widgets.push_back(const_cast<TForm1*>(&form));
  for (QWidget* w : widgets) {
    const std::string name =
        w->objectName().toStdString() + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(w));
    texts[name + ".tip"] = w->toolTip();
    texts[name + ".name"] = w->accessibleName();
    texts[name + ".description"] = w->accessibleDescription();
    texts[name + ".title"] = w->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(w)) texts[name + ".text"] = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts[name + ".text"] = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts[name + ".text"] = group->title();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) texts[name + ".text"] = memo->toPlainText();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        texts[name + ".item" + std::to_string(i)] = list->item(i)->text();
      }
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        texts[name + ".tab" + std::to_string(i)] = tabs->tabText(i);
      }
    }
    for (const QAction* action : w->actions()) {
      texts[name + ".action." + action->objectName().toStdString()] = action->text();
    }
  }
  return texts;
}

class WindowLanguageTest : public WindowTest {
 protected:
  void Install() {
    ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
    QCoreApplication::processEvents();
  }
  void Remove() {
    ASSERT_TRUE(QCoreApplication::removeTranslator(&marking));
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&marking);
    platform::SetTranslator(nullptr);
    WindowTest::TearDown();
  }
  TMarkingTranslator marking;
};

// The texts set as the window is built go through the translator when the
// language changes: the panel, the pages' captions, the tips, the names
// read out and the link line.
TEST_F(WindowLanguageTest, ALanguageChangeRewritesTheWindowsTexts) {
  ClickTab(TPage::Bernoulli);
  struct TRow {
    const char* name;
    std::function<QString(TForm1&)> text;
    QString english;
  };
  const TRow rows[] = {
      {"question", [](TForm1& f) { return f.Label2->text(); }, "Calculate  probability of "},
      {"k caption", [](TForm1& f) { return f.Label3->text(); }, "successes out of "},
      {"condition", [](TForm1& f) { return f.ConditionBox->item(2)->text(); }, "more than"},
      {"Solve", [](TForm1& f) { return f.SolveBtn->text(); }, "Solve"},
      {"between", [](TForm1& f) { return f.BetweenBox->text(); }, "between"},
      {"Find", [](TForm1& f) { return f.FindBtn->text(); }, QString::fromUtf8("Find n\u2026")},
      {"N caption", [](TForm1& f) { return f.Label5->text(); }, "Total items "},
      {"sample group", [](TForm1& f) { return f.Samplegrp->title(); }, "Samples"},
      {"tab", [](TForm1& f) { return f.PageControl1->tabText(2); }, "HyperGeometric Trials"},
      {"tip", [](TForm1& f) { return f.TableBtn->toolTip(); },
       "The whole distribution as a table, to copy or save"},
      {"name read out", [](TForm1& f) { return f.FromUD->accessibleName(); },
       "a, the least number of successes"},
      {"name of the list", [](TForm1& f) { return f.ConditionBox->accessibleName(); },
       "Calculate probability of"},
      {"no answer", [](TForm1& f) { return f.SolutionLbl->text(); }, "Solution here"},
      {"grid caption", [](TForm1& f) { return f.StringGrid2->Cells(0, 1); }, "Probability"},
      {"chart's menu", [](TForm1& f) { return f.DistributionChart->LogScaleAction->text(); },
       "Log scale"},
  };
  for (const TRow& row : rows) EXPECT_EQ(row.text(*form), row.english) << row.name;
  const QString link = form->StaticText1->text();
  Install();
  for (const TRow& row : rows) EXPECT_EQ(row.text(*form), Marked(row.english)) << row.name;
  EXPECT_EQ(form->StaticText1->text(), "<Quorix V2.0  (c) the Quorix developers  -  user guide: " +
                                           link.mid(link.indexOf(": ") + 2) + ">");
  // A caption longer than its column widens the column to show it whole.
  EXPECT_GE(form->StringGrid2->ColWidths(0),
            form->StringGrid2->fontMetrics().horizontalAdvance(Marked("Define success")));
  Remove();
  for (const TRow& row : rows) EXPECT_EQ(row.text(*form), row.english) << row.name;
  EXPECT_EQ(form->StaticText1->text(), link);
}

// Back in English, every text of the window and its dialogs is what it was
// before the change, and an answer on show is still current: a caption of
// the grid in another language asks no other question.
TEST_F(WindowLanguageTest, BackInEnglishEveryTextIsAsBefore) {
  ClickTab(TPage::Bernoulli);
  SetPanel(1, 4);
  ClickSolve();
  ASSERT_FALSE(form->AnswerStale());
  form->TableBtnClick();
  form->HistoryBtnClick();
  form->FindBtnClick();
  form->FindDlg()->FindBtnClick();
  const std::map<std::string, QString> english = AllTexts(*form);
  const QString heading = form->TableDlg()->QuestionLbl->text();
  ASSERT_EQ(heading, "4 trials, p = 0.5, k = 1: exactly");
  const QString atN = form->FindDlg()->KResultLbl->text();

  Install();
  EXPECT_FALSE(form->AnswerStale());
  // A change undone compares the inputs again: the captions ask nothing.
  form->SuccessCountUD->setValue(2);
  ASSERT_TRUE(form->AnswerStale());
  form->SuccessCountUD->setValue(1);
  EXPECT_FALSE(form->AnswerStale());
  // The answer's heading is written again, its parts each translated.
  EXPECT_EQ(form->TableDlg()->QuestionLbl->text(), "<4 trials, p = 0.5, k = 1: <exactly>>");
  EXPECT_EQ(form->TableDlg()->windowTitle(), "<Quorix - distribution table>");
  EXPECT_EQ(form->HistoryDlg()->windowTitle(), "<Quorix - history>");
  EXPECT_EQ(form->FindDlg()->KResultLbl->text(), "<" + atN + ">");
  EXPECT_NE(AllTexts(*form), english);

  Remove();
  EXPECT_FALSE(form->AnswerStale());
  const std::map<std::string, QString> again = AllTexts(*form);
  for (const auto& [name, text] : english) {
    const auto found = again.find(name);
    ASSERT_NE(found, again.end()) << name;
    EXPECT_EQ(found->second, text) << name;
  }
  EXPECT_EQ(form->TableDlg()->QuestionLbl->text(), heading);
}

// A translated message is one sentence with its numbers in place.
TEST_F(WindowLanguageTest, AMessageIsOneTranslatedSentence) {
  ui::InstallQtTranslator();
  Install();
  ClickTab(TPage::Hypergeometric);
  TypeNumber(form->Edit4, "5");
  TypeNumber(form->Edit1, "7");
  form->FindBtnClick();
  form->FindDlg()->FindBtnClick();
  Remove();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "<There are only 5 items: 7 of them cannot be successes>");
}

}  // namespace
