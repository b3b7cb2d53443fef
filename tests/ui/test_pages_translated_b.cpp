// The Sampling plan and Advanced pages in German and French: the pages'
// translations (built from translations/quorix_*.ts) are loaded into a
// window on show, and every caption, label and button of the pages must
// still hold its text where the design placed it; a change of language
// while the window is open sets the texts again, and the answer on show
// follows it without a second history line.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "WindowTesting.h"
#include "engine/history/History.h"
#include "platform/Translate.h"
#include "ui/pages/AdvancedControls.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/SamplingPlanPage.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/ActionPoints.h"
#include "ui/window/WindowGeometry.h"

namespace {

// The program's .ts compiled into `folder`; empty when lrelease is missing (or,
// with a failure, when it fails).
QString BuildQm(const QString& language, const QString& folder) {
  QString lrelease = QStandardPaths::findExecutable("lrelease");
  for (const QString& dir : {QLibraryInfo::path(QLibraryInfo::BinariesPath),
                             QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                             QStringLiteral("/usr/lib/qt6/bin")}) {
    if (lrelease.isEmpty() && QFileInfo(dir + "/lrelease").isExecutable()) {
      lrelease = dir + "/lrelease";
    }
  }
  if (lrelease.isEmpty()) return {};
  const QString ts = QDir(QStringLiteral(QUORIX_DOCS_DIR "/../translations"))
                         .absoluteFilePath("quorix_" + language + ".ts");
  QString qm = folder + "/wpages_" + language + ".qm";
  QProcess process;
  process.start(lrelease, {ts, "-qm", qm});
  process.waitForFinished();
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << "lrelease failed on " << ts.toStdString() << ": "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return qm;
}

class TranslatedPagesTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    const QString qm = BuildQm(GetParam(), folder.path());
    if (qm.isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    ASSERT_TRUE(translator.load(qm)) << qm.toStdString();
    ui::InstallQtTranslator();
    page = form->findChild<ui::TSamplingPlanPage*>("SamplingPlanSheet");
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    Switch(false);
    platform::SetTranslator(nullptr);
    WindowTest::TearDown();
  }
  // Installs or removes the translator, as the language menu does.
  void Switch(bool on) {
    if (on) {
      QCoreApplication::installTranslator(&translator);
    } else {
      QCoreApplication::removeTranslator(&translator);
    }
    // The language change, then the layouts its new texts ask for.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
  void ShowTab(const QString& title) {
    QTabBar* bar = form->PageControl1->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
      if (bar->tabText(tab) == title) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
      }
    }
    QCoreApplication::processEvents();
  }
  QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
  }

  QTemporaryDir folder;
  QTranslator translator;
  ui::TSamplingPlanPage* page = nullptr;
};

// Every visible label at least as wide as its text, every button as wide as
// its caption.
void ExpectNothingCut(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
    // A detail cut where the row ends on purpose shows its whole text as its tooltip.
    if (label->toolTip() == label->text()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width())
        << ui::FromQt(label->objectName()) << ": " << ui::FromQt(label->text());
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    EXPECT_GE(button->width(), button->sizeHint().width()) << ui::FromQt(button->text());
  }
  for (QGroupBox* box : root->findChildren<QGroupBox*>()) {
    if (!box->isVisible()) continue;
    const QFontMetrics metrics(box->font());
    EXPECT_GE(box->width(), metrics.horizontalAdvance(box->title()) + 16)
        << ui::FromQt(box->title());
  }
}

TEST_P(TranslatedPagesTest, AtTheDesignSizeTheSamplingPageFitsAndNoTextIsCut) {
  // On show in English first: the language changes under a page laid out.
  ShowTab("Sampling");
  ASSERT_TRUE(page->isVisible());
  ASSERT_EQ(form->size(), ui::DesignClientSize);
  page->LotEdt->setText("200");
  QTest::mouseClick(page->SearchBtn, Qt::LeftButton);
  Switch(true);
  auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(page->SolveBtn->text(), Tr("SamplingPlanPage", "&Solve"));
  ExpectNothingCut(page);
  EXPECT_GE(page->CurveBox->width(), page->CurveBox->sizeHint().width());
}

TEST_P(TranslatedPagesTest, OnTheAdvancedPageEveryTextStaysInsideItsPlace) {
  ClickTab(ui::TPage::Advanced);
  Switch(true);
  ASSERT_TRUE(advanced->Solve1Btn->isVisible());
  ExpectNothingCut(advanced->GroupBox1);
  // A caption ends before the editor beside it.
  const std::pair<QLabel*, QWidget*> captions[] = {{advanced->Label8, advanced->DescEdt},
                                                   {advanced->Label6, advanced->ExpressionEdt}};
  for (const auto& [label, edit] : captions) {
    EXPECT_LT(label->geometry().right(), edit->x()) << ui::FromQt(label->text());
    EXPECT_GE(edit->width(), 500) << ui::FromQt(label->text());
  }
  // The result caption, with a value, ends before "Save this problem".
  QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
  EXPECT_TRUE(advanced->Label10->toolTip().isEmpty()) << ui::FromQt(advanced->Label10->text());
  EXPECT_LT(advanced->Label10->geometry().right(), advanced->SaveBBtn->x());
  // The tabs of the pages after the Advanced page show their whole titles.
  QTabBar* bar = form->PageControl1->tabBar();
  for (int tab = ui::PageCount; tab < bar->count(); ++tab) {
    EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
        << ui::FromQt(bar->tabText(tab));
  }
}

TEST_P(TranslatedPagesTest, ALanguageChangeSetsTheTextsAgainAndTheAnswerFollows) {
  ShowTab("Sampling");
  page->LotEdt->setText("200");
  QTest::mouseClick(page->SolveBtn, Qt::LeftButton);
  ClickTab(ui::TPage::Advanced);
  QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
  const std::size_t lines = form->History.Size();
  const QString englishAnswer = page->AnswerMemo->toPlainText();
  const QString englishCaption = advanced->Label10->text();
  const QString englishLine = advanced->TrialAnswerLbl->text();
  ASSERT_FALSE(englishAnswer.isEmpty());
  ASSERT_TRUE(englishCaption.startsWith("Probability for single trial = "));

  Switch(true);
  struct TShown {
    const char* name;
    QString shown;
    const char* context;
    const char* source;
  };
  const TShown shown[] = {
      TShown{"Solve", page->SolveBtn->text(), "SamplingPlanPage", "&Solve"},
      TShown{"plan box", page->PlanBox->title(), "SamplingPlanPage",
             "Plan: draw n, accept at most c defective"},
      TShown{"lot label", page->LotLbl->text(), "SamplingPlanPage", "Lot size N ="},
      TShown{"curve", page->CurveBox->itemText(1), "SamplingPlanPage", "AOQ (with a lot)"},
      TShown{"Solve1", advanced->Solve1Btn->text(), "AdvancedPage", "Solve for one trial"},
      TShown{"menu", advanced->PopupInsert->text(), "AdvancedPage", "&Insert new..."},
      TShown{"rationale", advanced->Label7->text(), "AdvancedPage",
             "Rationale for the Probability expression"},
      TShown{"memo", advanced->Memo1->toPlainText(), "AdvancedPage", nullptr},
  };
  for (const TShown& t : shown) {
    const QString expected = t.source ? Tr(t.context, t.source) : ui::AdvancedText();
    EXPECT_EQ(t.shown, expected) << t.name;
    EXPECT_NE(t.shown, QString(t.source ? t.source : "")) << t.name << " is not translated";
  }
  EXPECT_NE(advanced->Label10->text(), englishCaption);
  EXPECT_TRUE(advanced->Label10->text().endsWith(englishCaption.section(" = ", 1)))
      << ui::FromQt(advanced->Label10->text());
  EXPECT_EQ(form->History.Size(), lines) << "a language change is no new question";

  Switch(false);
  EXPECT_EQ(page->SolveBtn->text(), "&Solve");
  EXPECT_EQ(page->AnswerMemo->toPlainText(), englishAnswer);
  EXPECT_EQ(advanced->Label10->text(), englishCaption);
  EXPECT_EQ(advanced->TrialAnswerLbl->text(), englishLine);
  EXPECT_EQ(advanced->Solve1Btn->text(), "Solve for one trial");
  EXPECT_EQ(form->History.Size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPagesTest, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           return std::string(language.param);
                         });

}  // namespace
