// The sampling-plan page in the window, driven by real clicks and keys: its
// tab hides the panel, Solve and Find plan write the engine's answer, chart
// and table and a history line each, bad input shows its message and no
// answer, Ctrl+C copies the question with the answer, and a plan saved as a
// problem of the library (or a problem's text on the clipboard) loads back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest/QTest>
#include <string>

#include "WindowTesting.h"
#include "engine/plans/PlanReport.h"
#include "engine/plans/PlanText.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/SamplingPlanPage.h"
#include "ui/qt/QtPlatform.h"
#include "ui/window/WindowGeometry.h"

namespace {

using engine::plans::TPlan;
using engine::plans::TPlanGoal;

// Fixture for the sampling-plan page. SetUp brings the page to the front by a click on its tab,
// Enter types the seven inputs, Click presses a button, and Answer and TableText read back what
// the page shows. The tests compare that mostly with the engine's own reports, so they check the
// way from the boxes to the display more than the arithmetic.
class SamplingPlanPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this line the
    // code below would go on with a window that may not be there.
    if (HasFatalFailure()) return;
    // The page's tab, found by its page: the tab's text follows the language.
    page = form->findChild<ui::TSamplingPlanPage*>("SamplingPlanSheet");
    ASSERT_NE(page, nullptr);
    QTabBar* bar = form->PageControl1->tabBar();
    // A tab knows only the widget added to it. The page lies two parents below that one, inside
    // the viewport of a scroll area, hence the two steps up.
    const int tab = form->PageControl1->indexOf(page->parentWidget()->parentWidget());
    ASSERT_GE(tab, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    ASSERT_TRUE(page->isVisible());
  }

  // The texts as typed, not numbers, so that a test can give "1%", "1/10" or a letter. An empty
  // lot means a plan without a lot size.
  struct TInputs {
    QString n, c, lot, aql, ltpd, alpha, beta;
  };
  // Types the fields one after another and checks that the text arrived. A failed ASSERT leaves
  // only this function; the calling test goes on.
  void Enter(const TInputs& in) {
    const std::pair<QLineEdit*, QString> edits[] = {
        {page->NEdt, in.n},      {page->CEdt, in.c},       {page->LotEdt, in.lot},
        {page->AqlEdt, in.aql},  {page->LtpdEdt, in.ltpd}, {page->AlphaEdt, in.alpha},
        {page->BetaEdt, in.beta}};
    for (const auto& [edit, text] : edits) {
      TypeNumber(edit, text);
      // An empty text sends no character that could replace the old one, so Delete has to clear
      // the box, for example when the lot goes from 200 back to none.
      if (text.isEmpty()) Key(Qt::Key_Delete);
      ASSERT_EQ(edit->text(), text) << edit->objectName().toStdString();
    }
  }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  std::string Answer() const { return ui::FromQt(page->AnswerMemo->toPlainText()); }
  // The table as the page shows it, in the form of OcTableText.
  std::string TableText() const {
    std::string text;
    for (int c = 0; c < page->Table->columnCount(); ++c) {
      text += (c ? "\t" : "") + ui::FromQt(page->Table->horizontalHeaderItem(c)->text());
    }
    text += "\n";
    for (int r = 0; r < page->Table->rowCount(); ++r) {
      for (int c = 0; c < page->Table->columnCount(); ++c) {
        text += (c ? "\t" : "") + ui::FromQt(page->Table->item(r, c)->text());
      }
      text += "\n";
    }
    return text;
  }

  // "Load plan..." pops up its menu of saved plans with "From the
  // clipboard" last: the action named `text` of it, the menu closed again.
  QAction* PlansMenuAction(const QString& text) {
    QTest::mouseClick(page->PastePlanBtn, Qt::LeftButton);
    QAction* found = nullptr;
    for (QAction* action : page->PlansMenu->actions()) {
      if (action->text() == text) found = action;
    }
    // An open popup takes the mouse and the keys, so it is closed and the window made active
    // before the test types again.
    page->PlansMenu->hide();
    form->activateWindow();
    QApplication::processEvents();
    return found;
  }

  // Set in SetUp and owned by the window, not by the fixture.
  ui::TSamplingPlanPage* page = nullptr;
};

using SamplingPlanPageInEachLanguage = InEachLanguage<SamplingPlanPageTest>;

// Runs once for each language of the window, because the length of the texts decides whether they
// fit.
TEST_P(SamplingPlanPageInEachLanguage, AtTheDesignSizeThePageFitsAndNoTextIsCut) {
  EXPECT_FALSE(form->Panel1->isVisible());
  // The checks below mean something only at this size: a larger window would hide a text that is
  // cut or a page that has to scroll.
  ASSERT_EQ(form->size(), ui::DesignClientSize);
  // After an answer, whose text is the longest the page shows.
  Enter({"1", "0", "200", "1%", "10%", "5%", "10%"});
  Click(page->SearchBtn);
  QCoreApplication::processEvents();
  auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
  ASSERT_NE(area, nullptr);
  // A scroll bar on show would mean that the page is larger than the room it has, so both have to
  // be absent.
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  for (QLabel* label : page->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const std::string name = ui::FromQt(label->text().left(20));
    // A wrapped label can be cut only in height, so it is measured by the height its text needs at
    // the present width. A label on one line is measured by its width.
    if (label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    } else {
      EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
  }
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
    // The & marks the shortcut letter and is not drawn, so it is taken out before the text is
    // measured. Only a copy of the text is changed.
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text().remove('&')))
        << ui::FromQt(button->text());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, SamplingPlanPageInEachLanguage,
                         ::testing::ValuesIn(WindowLanguageCodes()), LanguageName);

// A plan given twice: as the texts typed into the page and as the value handed to the engine. The
// two have to agree.
struct SolveCase {
  const char* name;
  QString n, c, lot;
  TPlan plan;
};

TEST_F(SamplingPlanPageTest, SolveShowsTheRisksTheCurveAndTheTableAndRemembersIt) {
  // One plan without a lot and two with one, the last of them with c = 0, where a single defective
  // item rejects the lot.
  const SolveCase cases[] = {
      {"Binomial", "52", "2", "", {52, 2, std::nullopt}},
      {"Lot200", "52", "2", "200", {52, 2, 200}},
      {"ZeroAcceptanceLot", "20", "0", "1000", {20, 0, 1000}},
  };
  for (const SolveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The limits are written in different ways on purpose: "1%" and "1/10" must be read as the
    // fractions 1/100 and 1/10 used below.
    Enter({c.n, c.c, c.lot, "1%", "1/10", "0.05", "10%"});
    // The history keeps growing over the rounds, so its size is taken before the click and
    // compared with one more afterwards.
    const std::size_t lines = form->History.Size();
    Click(page->SolveBtn);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const engine::plans::TPlanReport expected = engine::plans::OcReport(c.plan, {1, 100}, {1, 10});
    EXPECT_EQ(Answer(), expected.Text);
    // The risks in words, with the law named.
    EXPECT_NE(Answer().find(engine::plans::RisksInWords(
                  c.plan, {1, 100}, {1, 10}, engine::plans::Risks(c.plan, {1, 100}, {1, 10}))),
              std::string::npos);
    // The AOQL appears only for a plan with a lot size, so the text must hold it in exactly those
    // cases.
    EXPECT_EQ(Answer().find("AOQL") != std::string::npos, c.plan.Lot.has_value());
    EXPECT_EQ(TableText(), engine::plans::OcTableText(expected.Curve));
    ASSERT_EQ(page->Chart->Points().size(), expected.Curve.size());
    EXPECT_EQ(page->Chart->AqlMark(), 0.01L);
    EXPECT_EQ(page->Chart->LtpdMark(), 0.1L);
    ASSERT_EQ(form->History.Size(), lines + 1);
    const engine::THistoryEntry& line = form->History.At(form->History.Size() - 1);
    EXPECT_EQ(line.Question, expected.Question);
    EXPECT_EQ(line.Answer, expected.Answer);
    EXPECT_EQ(line.Inputs.ProblemName, "Sampling");
  }
}

TEST_F(SamplingPlanPageTest, TheCurveBoxSwitchesTheChartToAoqAndAti) {
  // The lot size is needed here: the AOQ and ATI of a point are optional, and the loop below reads
  // them without asking whether they are set.
  Enter({"52", "2", "200", "1%", "10%", "5%", "10%"});
  Click(page->SolveBtn);
  const auto& points = page->Chart->Points();
  ASSERT_FALSE(points.empty());
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    page->CurveBox->setFocus();
    // Home goes to the first entry whatever was chosen before, and `kind` steps down then reach
    // the curve wanted: 0 for the probability of acceptance, 1 for AOQ, 2 for ATI.
    QTest::keyClick(page->CurveBox, Qt::Key_Home);
    for (int i = 0; i < kind; ++i) QTest::keyClick(page->CurveBox, Qt::Key_Down);
    ASSERT_EQ(page->CurveBox->currentIndex(), kind);
    const std::vector<Extended> values = page->Chart->Values();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Extended want = kind == 0   ? points[i].Pa.Accept.Value()
                            : kind == 1 ? *points[i].Aoq
                                        : *points[i].Ati;
      EXPECT_EQ(values[i], want) << i;
    }
  }
}

TEST_F(SamplingPlanPageTest, FindPlanShowsThePlanItsNeighboursAndBothLaws) {
  struct Row {
    const char* name;
    QString lot;
    std::optional<std::int32_t> N;
  } const rows[] = {{"Binomial", "", std::nullopt}, {"Lot200", "200", 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // n = 1 and c = 0 only fill the boxes; the plan found must overwrite them, which the checks at
    // the end of the round look at.
    Enter({"1", "0", row.lot, "1%", "10%", "5%", "10%"});
    Click(page->SearchBtn);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const TPlanGoal goal{{1, 100}, {1, 10}, 0.05L, 0.1L, row.N};
    const engine::plans::TPlanReport expected = engine::plans::SearchReport(goal);
    EXPECT_EQ(Answer(), expected.Text);
    EXPECT_NE(Answer().find("Next n: "), std::string::npos);
    EXPECT_NE(Answer().find("With c + 1: "), std::string::npos);
    // The comparison without the lot size makes sense only when there is one, so it is missing
    // from the binomial row.
    EXPECT_EQ(Answer().find("Without the lot size:") != std::string::npos, row.N.has_value());
    // The plan found stands in the plan's boxes.
    ASSERT_TRUE(expected.Found.has_value());
    // The boxes are filled as if the user had typed the plan, so a click on Solve could follow at
    // once.
    EXPECT_EQ(page->NEdt->text(), QString::number(expected.Found->n));
    EXPECT_EQ(page->CEdt->text(), QString::number(expected.Found->c));
    EXPECT_EQ(form->History.At(form->History.Size() - 1).Answer, expected.Answer);
  }
  // The example of the guide: n = 52, c = 2 without a lot.
  Enter({"1", "0", "", "1%", "10%", "5%", "10%"});
  Click(page->SearchBtn);
  // At 10% defective, c = 2 accepts with 0.0966 at n = 52 but 0.1040 at n = 51, so 52 is the first
  // n within beta = 10%. With c = 1 the first such n is 38, which rejects 5.5% of good lots at the
  // AQL, above alpha = 5%.
  EXPECT_EQ(form->History.At(form->History.Size() - 1).Answer, "n = 52, c = 2");
}

// One wrong set of inputs, the button to click with it (`search` chooses Find plan over Solve) and
// the single message expected.
struct BadCase {
  const char* name;
  bool search;
  QString n, c, lot, aql, ltpd, alpha, beta;
  std::string message;
};

TEST_F(SamplingPlanPageTest, BadInputShowsItsMessageAndNoAnswer) {
  // The limits themselves are among the cases: an AQL of 10% equals an LTPD of 0.1 and is refused
  // although they are written differently, and alpha = 0 and beta = 1 are refused as ends of an
  // open range.
  const BadCase cases[] = {
      {"CAboveN", false, "5", "6", "", "1%", "10%", "5%", "10%",
       "The acceptance number c must not exceed the sample size n"},
      {"NAboveLot", false, "52", "2", "40", "1%", "10%", "5%", "10%",
       "The sample size n must not exceed the lot size N"},
      {"AqlNotBelowLtpd", false, "52", "2", "", "10%", "0.1", "5%", "10%",
       "The AQL must be below the LTPD"},
      {"AqlNotBelowLtpdSearch", true, "52", "2", "", "20%", "0.1", "5%", "10%",
       "The AQL must be below the LTPD"},
      {"AlphaZeroSearch", true, "52", "2", "", "1%", "10%", "0", "10%",
       "The producer's risk alpha must lie strictly between 0 and 1"},
      {"BetaOneSearch", true, "52", "2", "", "1%", "10%", "5%", "1",
       "The consumer's risk beta must lie strictly between 0 and 1"},
      {"LotNotANumberSearch", true, "52", "2", "x", "1%", "10%", "5%", "10%",
       "Type the lot size N as a whole number from 1 to 100000000"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An answer on show first: the bad input must take it away.
    Enter({"52", "2", "", "1%", "10%", "5%", "10%"});
    Click(page->SolveBtn);
    ASSERT_NE(Answer(), "");
    // Messages gather over the rounds, so they are emptied before the wrong input is entered.
    dialogs.Clear();
    Enter({c.n, c.c, c.lot, c.aql, c.ltpd, c.alpha, c.beta});
    // Counted after the good Solve, which added a line of its own. The wrong input must add none.
    const std::size_t lines = form->History.Size();
    Click(c.search ? page->SearchBtn : page->SolveBtn);
    // The whole list is compared, so a second message for the same input would fail as well.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(page->Table->rowCount(), 0);
    EXPECT_TRUE(page->Chart->Points().empty());
    EXPECT_EQ(form->History.Size(), lines);
  }
}

TEST_F(SamplingPlanPageTest, CtrlCCopiesTheQuestionWithTheAnswer) {
  Enter({"52", "2", "", "1%", "10%", "5%", "10%"});
  Click(page->SolveBtn);
  QApplication::clipboard()->clear();
  // The focus goes to a button because a line edit handles Ctrl+C itself and would copy its own
  // selection instead of the answer.
  page->SolveBtn->setFocus();
  QTest::keyClick(page->SolveBtn, Qt::Key_C, Qt::ControlModifier);
  const engine::plans::TPlanReport expected =
      engine::plans::OcReport({52, 2, std::nullopt}, {1, 100}, {1, 10});
  // The question comes first on a line of its own, followed by the full text of the answer.
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()),
            expected.Question + "\n" + expected.Text);
}

TEST_F(SamplingPlanPageTest, APlanSavedAsAProblemLoadsBackFromTheLibrary) {
  // These inputs differ from the ones typed in before loading, in the limits as well as in n, c
  // and the lot, so an answer that comes out the same shows that the plan really came back.
  Enter({"60", "1", "200", "1/80", "0.075", "1%", "20%"});
  Click(page->SolveBtn);
  const std::string answer = Answer();
  // The name is asked for during the click on the save button, so the reply has to be laid ready
  // before it.
  dialogs.AnswerInput(std::string("Incoming lot plan"));
  Click(page->SavePlanBtn);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  // Shows that the name was really asked for: the prepared reply has been taken.
  EXPECT_TRUE(dialogs.ScriptUsedUp());
  // The Advanced page shows the new problem, saved with the plan's texts.
  ASSERT_EQ(form->ActivePage(), ui::TPage::Advanced);
  ui::TAdvancedPage* library = ui::AdvancedPageOf(*form);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->DescEdt->text(), "Sampling plan n=60, c=1, lot of 200");
  bool listed = false;
  for (const auto& stored : library->Problems->StoredProblems()) {
    if (stored.Name != "Incoming lot plan") continue;
    listed = true;
    EXPECT_EQ(stored.Description, "Sampling plan n=60, c=1, lot of 200");
    // The first paragraph of the explanation alone must be enough to read the plan back.
    EXPECT_TRUE(engine::plans::ReadPlanProblem(stored.Explanation[0]).has_value())
        << stored.Explanation[0];
  }
  EXPECT_TRUE(listed);

  QTabBar* bar = form->PageControl1->tabBar();
  // Saving has moved the window to the Advanced page, so the test returns by clicking the tab
  // named Sampling before it types again.
  for (int tab = 0; tab < bar->count(); ++tab) {
    if (bar->tabText(tab) == "Sampling")
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  Enter({"5", "0", "", "2%", "30%", "10%", "5%"});
  QAction* saved = PlansMenuAction("Incoming lot plan");
  ASSERT_NE(saved, nullptr);
  saved->trigger();
  EXPECT_EQ(page->NEdt->text(), "60");
  EXPECT_EQ(page->CEdt->text(), "1");
  EXPECT_EQ(page->LotEdt->text(), "200");
  Click(page->SolveBtn);
  // The same answer proves more than the three boxes do, as it also depends on the AQL and the
  // LTPD that were loaded.
  EXPECT_EQ(Answer(), answer);
  // Cancelling the name adds nothing.
  const std::size_t before = library->Problems->StoredProblems().size();
  // An empty reply stands for a cancelled name dialog. The number of stored problems has to stay
  // the same.
  dialogs.AnswerInput(std::nullopt);
  Click(page->SavePlanBtn);
  EXPECT_EQ(library->Problems->StoredProblems().size(), before);
}

TEST_F(SamplingPlanPageTest, AProblemsTextOnTheClipboardLoadsThePlan) {
  Enter({"60", "1", "200", "1/80", "0.075", "1%", "20%"});
  Click(page->SolveBtn);
  const std::string answer = Answer();
  // The problem is taken from the page as it stands, without saving it to the library, and is
  // absent if the page cannot give one.
  const auto problem = page->PlanAsProblem();
  ASSERT_TRUE(problem.has_value());
  const std::string section = engine::plans::PlanProblemText(*problem);
  EXPECT_NE(section.find("Description=Sampling plan n=60, c=1, lot of 200\n"), std::string::npos);
  // The explanation as the Advanced page's memo holds it, one line a paragraph.
  std::string memo;
  for (const std::string& line : problem->Explanation) memo += line + "\n";
  struct Row {
    const char* name;
    // Two texts a user may copy: the problem's whole section, or just the explanation from the
    // memo. Both have to give the same plan.
    std::string text;
  } const rows[] = {{"TheWholeSection", section}, {"TheExplanationOnly", memo}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Other values go into the boxes in every round, so the second round cannot pass on what the
    // first one loaded.
    Enter({"5", "0", "", "2%", "30%", "10%", "5%"});
    QApplication::clipboard()->setText(ui::ToQt(row.text));
    QAction* paste = PlansMenuAction("From the clipboard");
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(page->NEdt->text(), "60");
    EXPECT_EQ(page->CEdt->text(), "1");
    EXPECT_EQ(page->LotEdt->text(), "200");
    Click(page->SolveBtn);
    EXPECT_EQ(Answer(), answer);
  }
  // A clipboard that holds no plan says so and leaves the inputs.
  QApplication::clipboard()->setText("Two dice both show six");
  PlansMenuAction("From the clipboard")->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "The clipboard holds no sampling plan: copy a plan's problem, or the "
                            "explanation of a problem saved from a plan"});
  // The 60 is left from the last successful load: a text without a plan brings its message and
  // changes nothing in the box.
  EXPECT_EQ(page->NEdt->text(), "60");
}

}  // namespace
