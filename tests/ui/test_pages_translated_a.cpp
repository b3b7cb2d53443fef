// The Statistics and Laws pages in German and French: the translations of
// the program's texts (translations/quorix_*.ts, made into a .qm by
// lrelease) are installed while the window is open. Every text of both pages
// is then in the new language, none is cut, no page grows out of its tab,
// and an answer on show is written again without a second history line.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "engine/laws/LawPageAnswers.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/StatsText.h"
#include "platform/Translate.h"
#include "ui/pages/LawsPage.h"
#include "ui/pages/StatsPage.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/WindowGeometry.h"

namespace {

// Texts that stay as they are in the language: notation, numbers the page
// reads back, and names that are the same word there.
const QSet<QString> kSameEverywhere{"p =", "p < p0", "p > p0", "p ≠ p0",
                                    "90%", "95%",    "99%",    "Jeffreys"};
const QSet<QString> kSameInGerman{"H0: p0 ="};
const QSet<QString> kSameInFrench{"Question", "Clopper-Pearson (exact)", "Wilson (score)"};

// One text a widget shows: its text, title, tooltip, spoken name or the
// text of one of its items.
struct TShownText {
  QWidget* Widget;
  QString What;
  int Item;
  QString Text;
};

QString Read(QWidget* w, const QString& what, int item) {
  if (what == "tip") return w->toolTip();
  if (what == "name") return w->accessibleName();
  if (what == "item") return qobject_cast<QComboBox*>(w)->itemText(item);
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return {};
}

std::vector<TShownText> ShownTexts(QWidget* sheet) {
  std::vector<TShownText> texts;
  QList<QWidget*> widgets = sheet->findChildren<QWidget*>();
  widgets.prepend(sheet);
  for (QWidget* w : widgets) {
    for (const char* what : {"text", "tip", "name"}) {
      const QString text = Read(w, what, 0);
      // A control without a name of its own is named after its object name
      // by the window, which stays as it is.
      if (!text.isEmpty() && text != w->objectName()) texts.push_back({w, what, 0, text});
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < box->count(); ++i) texts.push_back({w, "item", i, box->itemText(i)});
    }
  }
  return texts;
}

// Names the widgets of a sheet whose text is wider than the widget, and the
// sheet itself when it is wider or taller than its tab (the area scrolls).
std::vector<std::string> CutTexts(QWidget* sheet) {
  QCoreApplication::processEvents();
  std::vector<std::string> cut;
  auto* area = qobject_cast<QScrollArea*>(sheet->parentWidget()->parentWidget());
  if (area && sheet->minimumSizeHint().width() > area->viewport()->width()) {
    cut.push_back(sheet->objectName().toStdString() + " needs " +
                  std::to_string(sheet->minimumSizeHint().width()) + " of " +
                  std::to_string(area->viewport()->width()));
  }
  if (area && (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible()))
    cut.push_back(sheet->objectName().toStdString() + " scrolls in its tab");
  for (QWidget* w : sheet->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    int needed = 0;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
      needed = label->sizeHint().width();
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      needed = button->sizeHint().width();
      text = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      needed = group->minimumSizeHint().width();
      text = group->title();
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      // The widest item with the frame and the arrow the style draws.
      int widest = 0;
      for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().boundingRect(box->itemText(i)).width());
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.editable = box->isEditable();
      needed = box->style()
                   ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                      QSize(widest, box->fontMetrics().height()), box)
                   .width();
      text = box->currentText();
    }
    if (needed > w->width()) {
      cut.push_back(ui::FromQt(text) + " needs " + std::to_string(needed) + " of " +
                    std::to_string(w->width()));
    }
  }
  return cut;
}

class PagesTranslatedTest : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    for (int tab = 0; tab < form->PageControl1->count(); ++tab) {
      QWidget* sheet = ui::SheetOf(form->PageControl1->widget(tab));
      if (auto* p = dynamic_cast<ui::TStatsPage*>(sheet)) stats = p;
      if (auto* p = dynamic_cast<ui::TLawsPage*>(sheet)) laws = p;
    }
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(laws, nullptr);
    ui::InstallQtTranslator();
  }

  void TearDown() override {
    if (installed) QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    platform::SetTranslator(nullptr);
    WindowTest::TearDown();
  }

  // The program's .qm for the language, made by lrelease, installed as the
  // language menu installs one: the window's widgets get LanguageChange.
  void SwitchTo(const char* language) {
    ASSERT_TRUE(folder.isValid());
    const QString ts =
        QStringLiteral(QUORIX_DOCS_DIR "/../translations/quorix_%1.ts").arg(language);
    const QString qm = folder.filePath(QStringLiteral("wstats_%1.qm").arg(language));
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
    ASSERT_EQ(QProcess::execute(lrelease, {"-silent", ts, "-qm", qm}), 0) << ui::FromQt(lrelease);
    ASSERT_TRUE(translator.load(qm));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    installed = true;
    QCoreApplication::processEvents();
  }

  void SwitchToEnglish() {
    QCoreApplication::removeTranslator(&translator);
    installed = false;
    QCoreApplication::processEvents();
  }

  void ShowTab(QWidget* sheet) {
    form->PageControl1->setCurrentWidget(sheet->parentWidget()->parentWidget());
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet->isVisible());
  }

  QTemporaryDir folder;
  QTranslator translator;
  bool installed = false;
  ui::TStatsPage* stats = nullptr;
  ui::TLawsPage* laws = nullptr;
};

TEST_P(PagesTranslatedTest, EveryTextChangesLanguageAndNoneIsCut) {
  const QString language = GetParam();
  const QSet<QString>& same = language == "de" ? kSameInGerman : kSameInFrench;
  auto* choice = laws->findChild<QComboBox*>("LawChoice");
  ASSERT_NE(choice, nullptr);
  // Every form on show once in English, so that the controls have taken
  // their English sizes before the language changes.
  const auto everyForm = [&](const std::function<void(const std::string&)>& check) {
    ShowTab(stats);
    for (int question = 0; question < stats->Inputs->count(); ++question) {
      stats->Inputs->setCurrentIndex(question);
      check("question " + std::to_string(question));
    }
    ShowTab(laws);
    for (int law = 0; law < choice->count(); ++law) {
      choice->setCurrentIndex(law);
      check("law " + std::to_string(law));
    }
    stats->Inputs->setCurrentIndex(0);
    choice->setCurrentIndex(0);
  };
  everyForm([](const std::string&) { QCoreApplication::processEvents(); });
  const std::vector<TShownText> english[] = {ShownTexts(stats), ShownTexts(laws)};
  if (language != "en") SwitchTo(GetParam());
  for (const auto& texts : english) {
    for (const TShownText& shown : texts) {
      if (language == "en" || kSameEverywhere.contains(shown.Text) || same.contains(shown.Text))
        continue;
      EXPECT_NE(Read(shown.Widget, shown.What, shown.Item), shown.Text)
          << shown.Widget->metaObject()->className() << " " << ui::FromQt(shown.What) << " \""
          << ui::FromQt(shown.Text) << "\" stayed English";
    }
  }
  everyForm([&](const std::string& where) {
    QWidget* sheet = where.starts_with("law") ? static_cast<QWidget*>(laws) : stats;
    for (const std::string& cut : CutTexts(sheet)) ADD_FAILURE() << where << ": " << cut;
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, PagesTranslatedTest, testing::Values("en", "de", "fr"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(PagesTranslatedTest, AnAnswerOnShowIsWrittenAgainWithoutASecondHistoryLine) {
  stats->SolveBtn->click();
  laws->SolveClick();
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const std::string statsEnglish = ui::FromQt(stats->AnswerLbl->text());
  auto* lawAnswer = laws->findChild<QLabel*>("LawAnswer");
  const std::string lawsEnglish = ui::FromQt(lawAnswer->text());
  const std::size_t lines = form->History.Size();

  SwitchTo("de");
  // The school test as the page opens: n = 20, x = 2, p0 = 0.3, two-sided.
  const auto t = engine::stats::BinomialTest(20, 2, 0.3L, engine::stats::TAlternative::TwoSided,
                                             engine::stats::TTwoSidedRule::MinLike, 0.05L);
  EXPECT_EQ(ui::FromQt(stats->AnswerLbl->text()),
            "p-Wert = " + engine::stats::FormatProbability(t.PValue) + "  (" +
                engine::stats::PValueRuleText(engine::stats::TAlternative::TwoSided,
                                              engine::stats::TTwoSidedRule::MinLike, 2) +
                ")\n" + engine::stats::DecisionText(t, 0.05L));
  EXPECT_EQ(
      stats->CopyText().rfind(engine::stats::BinomialTestQuestion(
                                  20, 2, "0.3", engine::stats::TAlternative::TwoSided, 0.05L) +
                                  ": p-Wert = ",
                              0),
      0u)
      << stats->CopyText();
  // The laws' answer is the engine's, asked again in the new language.
  const auto waiting =
      engine::laws::SolveWaiting({"3", "1/6", "10"}, {false, false, true}, dialogs);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(ui::FromQt(lawAnswer->text()), waiting->Answer);
  EXPECT_EQ(form->History.Size(), lines);

  SwitchToEnglish();
  EXPECT_EQ(ui::FromQt(stats->AnswerLbl->text()), statsEnglish);
  EXPECT_EQ(ui::FromQt(lawAnswer->text()), lawsEnglish);
  EXPECT_EQ(form->History.Size(), lines);
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
