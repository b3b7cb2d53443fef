// Window tests of the questions around the panel's, through real clicks and
// key presses offscreen: the find dialog and its button into the panel, the
// history with its replay and Copy, Ctrl+C on the answer, the chart saved
// as a picture, the range a..b of the table, the p typed above the grid,
// and the new controls' places at the design size.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <set>

#include "WindowTesting.h"
#include "engine/questions/Questions.h"
#include "engine/text/DistributionText.h"
#include "engine/text/QuestionText.h"
#include "support/SeparatorCases.h"
#include "ui/dialogs/FindDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/IntervalBar.h"

namespace {

using ui::TPage;

// Index of the die problem in the sample list. Choosing it gives the grid seven columns, a heading
// and six faces, with the X of a success in column 6.
constexpr int DieSample = 4;  // "Throw a 6 sided die.  Success=6"

// Fixture for the tests on the panel's pages. Ask puts a question through the panel, Open and Find
// bring up the dialogs and return them, and the remaining helpers read texts or click rows. The
// dialogs are reached through TForm1's own getters, so a test must check the returned pointer
// before using it.
class QuestionsTest : public WindowTest {
 protected:
  // Goes through the window in the user's order: tab, sample, k and n, conditions, Solve. The
  // sample index counts only on the Bernoulli and Hypergeometric pages; the Advanced page has no
  // sample to click here. With k = 0, n = 1 and only `more` set, the question is the chance of
  // more than 0 successes in 1 trial.
  void Ask(TPage page, int sample, int k, int n, bool less, bool exactly, bool more) {
    ClickTab(page);
    if (page == TPage::Bernoulli) ClickSample(form->Samplegrp, sample);
    if (page == TPage::Hypergeometric) ClickSample(form->RadioGroup1, sample);
    SetPanel(k, n);
    SetConditions(less, exactly, more);
    ClickSolve();
  }
  // Opens a dialog by its button and waits until it is on show.
  template <class Dialog>
  Dialog* Open(QPushButton* button, Dialog* (TForm1::*dialog)() const) {
    // The getter is read only after the click, since the click is what puts the dialog on show. A
    // null result means that the dialog is absent, was not exposed in time, or that the window did
    // not become active again afterwards.
    QTest::mouseClick(button, Qt::LeftButton);
    Dialog* shown = (form.get()->*dialog)();
    if (shown == nullptr || !QTest::qWaitForWindowExposed(shown)) return nullptr;
    // Back to the window as the user would, so that typing reaches the panel.
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    // Events still queued by the change of active window are delivered here, before the caller
    // clicks or types.
    QCoreApplication::processEvents();
    return shown;
  }
  // Asks for a target in whatever form the test types it: "95%", "0.9999" or "1/4". It can be
  // called again while the dialog is open, as it chooses the direction and replaces the target
  // anew. The question searched is the one last put to the panel, so Ask comes first.
  ui::TFindDlg* Find(const QString& target, bool atMost = false) {
    ui::TFindDlg* find = Open(form->FindBtn, &TForm1::FindDlg);
    if (find == nullptr) return nullptr;
    // A radio button reacts over its indicator and text, not over its whole width, so the click
    // lands 6 pixels from the left edge rather than in the middle.
    QTest::mouseClick(atMost ? find->AtMostBtn : find->AtLeastBtn, Qt::LeftButton, {},
                      QPoint(6, find->AtLeastBtn->height() / 2));
    find->TargetEdit->setFocus();
    // Selecting the old target first makes the typed one replace it; otherwise a second call would
    // append to "95%".
    QTest::keyClick(find->TargetEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(find->TargetEdit, target);
    QTest::mouseClick(find->FindBtn, Qt::LeftButton);
    return find;
  }
  std::string Text(const QLabel* label) const { return ui::FromQt(label->text()); }
  // The lines of the history dialog without their time ("14:03:27  ").
  std::vector<std::string> HistoryLines(const ui::THistoryDlg& history) const {
    std::vector<std::string> lines;
    for (int i = 0; i < history.HistoryList->count(); ++i) {
      // The prefix is 10 characters long: eight for the time and two spaces. Cutting it off makes
      // the lines comparable, as the time differs from run to run.
      lines.push_back(ui::FromQt(history.HistoryList->item(i)->text().mid(10)));
    }
    return lines;
  }
  // Replays a line of the history. The row must exist. Rows count from the oldest line, and a
  // replay adds its own line at the end, so the indices of earlier lines stay the same.
  void DoubleClick(QListWidget* list, int row) {
    // The rectangle is in the viewport's coordinates, which is why the mouse events go to the
    // viewport and not to the list itself.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCoreApplication::processEvents();
  }
};

// ---- find n and find k ----------------------------------------------------------

TEST_F(QuestionsTest, FindsTheRollsForASixAndPutsThemIntoThePanel) {
  // More than 0 sixes in n rolls has the chance 1 - (5/6)^n, which grows with n. The panel's own n
  // = 1 matters only for the find k half of the answer.
  Ask(TPage::Bernoulli, DieSample, 0, 1, false, false, true);
  ui::TFindDlg* find = Find("95%");
  ASSERT_NE(find, nullptr);
  // The smallest n is shown with its neighbour below as proof: 17 rolls pass 0.95 and 16 fall
  // short of it.
  EXPECT_EQ(Text(find->NResultLbl), "n = 17: P = 0.9549267559; at n = 16, P = 0.9459121071");
  // No note here, because the probability only rises with n. The turning question of the next test
  // is the one that shows it.
  EXPECT_FALSE(find->NoteLbl->isVisible());
  // One roll: P(X <= 0) = 5/6 and P(X >= 1) = 1/6, both short of 95%.
  EXPECT_EQ(Text(find->KResultLbl),
            "At n = 1:\nSmallest k with P(X <= k) >= 95%: k = 1, P(X <= 1) = 1\n"
            "Largest k with P(X >= k) >= 95%: k = 0, P(X >= 0) = 1");
  ASSERT_TRUE(find->UseBtn->isEnabled());
  QTest::mouseClick(find->UseBtn, Qt::LeftButton);
  // The button puts n into the panel and solves as well: the new answer stands there without a
  // click on Solve, 0.9549 rounded to three decimals.
  EXPECT_EQ(form->TottrialsUD->value(), 17);
  EXPECT_EQ(Solution(), " 0.955");
  EXPECT_TRUE(Messages().empty());

  // 99.99% needs 51 rolls: 1 - (5/6)^51 = 0.99990843, past the first path's 50.
  find = Find("0.9999");
  EXPECT_EQ(Text(find->NResultLbl), "n = 51: P = 0.9999084293; at n = 50, P = 0.9998901152");
  ASSERT_TRUE(find->UseBtn->isEnabled());
  QTest::mouseClick(find->UseBtn, Qt::LeftButton);
  EXPECT_EQ(form->TottrialsUD->value(), 51);
  // 0.99990843 rounds up to 1.000 at three decimals, so the box of n is what shows that the second
  // search was taken over.
  EXPECT_EQ(Solution(), " 1.000");
  EXPECT_TRUE(Messages().empty());
}

// A condition of "exactly" rises and then falls with n, so a search cannot stop or halve on the
// first comparison. The test checks both the smallest n and the note that explains the way it was
// found.
TEST_F(QuestionsTest, ATurningAnswerIsSaidToBeSearchedNByN) {
  Ask(TPage::Bernoulli, DieSample, 2, 3, false, true, false);
  ui::TFindDlg* find = Find("1/4");
  ASSERT_NE(find, nullptr);
  // P(exactly 2 sixes) = C(n, 2) 25^(n-2) / 6^n first reaches 1/4 at 8 rolls.
  EXPECT_EQ(Text(find->NResultLbl), "n = 8: P = 0.2604762041; at n = 7, P = 0.2344285837");
  EXPECT_TRUE(find->NoteLbl->isVisible());
  EXPECT_EQ(Text(find->NoteLbl),
            "P(exactly 2 successes) is not monotone in n: it rises, then falls, so every n up to "
            "its turn was tried");
}

TEST_F(QuestionsTest, FindOnTheUrnPageBoundsNByTheItems) {
  // Cards from 52, twelve of them face cards: how many for at most a 5%
  // chance of no face card? C(40, 11) / C(52, 11) = 0.0383.
  Ask(TPage::Hypergeometric, 2, 1, 5, true, false, false);
  // Only `less` is set with k = 1, so the question is X < 1, no face card. At most 5% is first met
  // at 11 cards: 10 cards still give 0.0383 * 42 / 30 = 0.0536.
  ui::TFindDlg* find = Find("5%", true);
  ASSERT_NE(find, nullptr);
  // rfind with position 0 matches at the start only, so this compares a prefix and leaves the
  // later digits and the neighbour open.
  EXPECT_EQ(Text(find->NResultLbl).rfind("n = 11: P = 0.03827249", 0), 0u)
      << Text(find->NResultLbl);
  // A target of exactly 0 is refused with a message, as the ends of the range are not included.
  find = Find("0", true);
  EXPECT_EQ(Messages().back(),
            "The target must lie between 0 and 1 (0% and 100%), neither included");
}

// ---- history --------------------------------------------------------------------

TEST_F(QuestionsTest, HistoryHoldsEveryAnswerAndReplaysAndCopiesThem) {
  // Two questions from two pages, so that the replays below have to change the page as well as the
  // inputs. The first is 3 * (1/6)^2 * 5/6 = 15/216, shown as 0.069.
  Ask(TPage::Bernoulli, DieSample, 2, 3, false, true, false);
  Ask(TPage::Hypergeometric, 0, 9, 22, true, true, false);
  ui::THistoryDlg* history = Open(form->HistoryBtn, &TForm1::HistoryDlg);
  ASSERT_NE(history, nullptr);
  const std::vector<std::string> lines = HistoryLines(*history);
  ASSERT_EQ(lines.size(), 2u);
  // The line is the question, the short answer and, in brackets, the detail line. The last is
  // built by the engine from p = 1/6 given both as a number and as a fraction.
  EXPECT_EQ(lines[0],
            "3 trials, p = 1/6, exactly 2 successes: 0.069 (" +
                engine::DetailLine(engine::RepeatedTrialDistribution(
                    3, 2, 1.0L / 6, {false, true, false}, dialogs, engine::TFraction{"1", "6"})) +
                ")");
  // `less` and `exactly` together are worded as "at most". Only the start of the line is fixed
  // here.
  EXPECT_EQ(lines[1].rfind("22 draws from 99 items with 42 successes, at most 9 successes: 0.535 "
                           "(P = 0.53",
                           0),
            0u)
      << lines[1];

  // Elsewhere with other inputs, a double-click asks the die question again.
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, 0);
  // The sample, k and n now differ from those of the first line, so the checks after the
  // double-click can pass only if the replay put the old inputs back.
  SetPanel(1, 7);
  DoubleClick(history->HistoryList, 0);
  EXPECT_EQ(form->ActivePage(), TPage::Bernoulli);
  // Seven columns with 1/6 and the X in the last one are the die's grid again, not that of sample
  // 0 chosen just before.
  EXPECT_EQ(form->StringGrid2->ColCount(), 7);
  EXPECT_EQ(form->StringGrid2->Cells(6, 1), "1/6");
  EXPECT_EQ(form->StringGrid2->Cells(6, 2), "X");
  EXPECT_EQ(form->TottrialsUD->value(), 3);
  EXPECT_EQ(form->SuccessCountUD->value(), 2);
  EXPECT_EQ(Solution(), " 0.069");
  ASSERT_EQ(history->HistoryList->count(), 3) << "the replayed Solve is a line of its own";

  // The urn line comes back on its page with its N and K, not the sample's.
  ClickSample(form->RadioGroup1, 1);
  // Row 1 is still the urn line, although the first replay has added a third line behind it.
  DoubleClick(history->HistoryList, 1);
  EXPECT_EQ(form->ActivePage(), TPage::Hypergeometric);
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_EQ(form->UpDown1->value(), 99);
  EXPECT_EQ(form->UpDown2->value(), 42);
  EXPECT_EQ(form->TottrialsUD->value(), 22);
  EXPECT_EQ(Solution(), " 0.535");

  // Copy: the lines selected, oldest first, whole with their times.
  QListWidget* list = history->HistoryList;
  // The newest line is clicked first and the oldest added with Ctrl. Copy therefore has to follow
  // the order of the list, not that of the clicks, to give row 0 before row 2.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(2)).center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list->visualItemRect(list->item(0)).center());
  QTest::mouseClick(history->CopyBtn, Qt::LeftButton);
  // A copied line ends in a newline, the last one too, and row 1, which was not selected, is left
  // out.
  EXPECT_EQ(QApplication::clipboard()->text(),
            list->item(0)->text() + "\n" + list->item(2)->text() + "\n");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(QuestionsTest, AFindIsALineOfTheHistoryThatPutsItsNBack) {
  Ask(TPage::Bernoulli, DieSample, 0, 1, false, false, true);
  Find("95%");
  ui::THistoryDlg* history = Open(form->HistoryBtn, &TForm1::HistoryDlg);
  ASSERT_NE(history, nullptr);
  const std::vector<std::string> lines = HistoryLines(*history);
  // The Solve made by Ask is row 0 and the search is row 1: a search writes one line of its own,
  // without the Use button being clicked.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1],
            "Find n: p = 1/6, more than 0 successes, at least 95%: n = 17 (n = 17: P = "
            "0.9549267559; at n = 16, P = 0.9459121071)");
  // Replaying the search puts the n it found into the panel, 17 instead of the 1 asked with, and
  // solves for it.
  DoubleClick(history->HistoryList, 1);
  EXPECT_EQ(form->TottrialsUD->value(), 17);
  EXPECT_EQ(Solution(), " 0.955");
}

TEST_F(QuestionsTest, AnAdvancedLineBringsItsExpressionBack) {
  ClickTab(TPage::Advanced);
  // The expression the page starts with. Its value is 1 - 792 * 120 / 248832 = 0.6180555556, the p
  // named in the history line below.
  ASSERT_EQ(advanced->ExpressionEdt->text(), "1-Combo(12,5)*Fact(5)/12^5");
  SetPanel(1, 3);
  SetConditions(false, false, true);
  ClickSolve();
  const std::string first = Solution();
  // Another expression, solved for one trial and on the panel.
  QTest::mouseClick(advanced->ExpressionEdt, Qt::LeftButton);
  // The old expression is selected as a whole so that "1/2" replaces it.
  QTest::keyClick(advanced->ExpressionEdt, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(advanced->ExpressionEdt, "1/2");
  QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
  ClickSolve();
  // The two answers have to differ, or the last check could pass without a replay. They do: more
  // than 1 success in 3 trials has the chance 0.674 at p = 0.618 and 0.5 at p = 1/2.
  ASSERT_NE(Solution(), first);
  // Two lines after three clicks that solve: the one on Solve1Btn adds nothing to this history.
  ASSERT_EQ(form->History.Size(), 2u);
  EXPECT_EQ(form->History.At(1).Question, "3 trials, p = 0.5, more than 1 success");
  EXPECT_EQ(form->History.At(0).Question, "3 trials, p = 0.6180555556, more than 1 success");

  ui::THistoryDlg* history = Open(form->HistoryBtn, &TForm1::HistoryDlg);
  ASSERT_NE(history, nullptr);
  DoubleClick(history->HistoryList, 0);
  EXPECT_EQ(advanced->ExpressionEdt->text(), "1-Combo(12,5)*Fact(5)/12^5");
  // The same answer as at first shows that the expression was not only written back but also used
  // for p.
  EXPECT_EQ(Solution(), first);
}

// ---- Ctrl+C on the answer ---------------------------------------------------------

TEST_F(QuestionsTest, CtrlCCopiesTheQuestionAndTheDetailLineAsOneLine) {
  // Exactly 10 sixes in 50 throws. The mean is 50/6 = 8.333 and the sd is the root of 50 * 5/36,
  // which is 2.635.
  Ask(TPage::Bernoulli, DieSample, 10, 50, false, true, false);
  QTest::mouseClick(form->SolutionLbl, Qt::LeftButton, {},
                    QPoint(2, form->SolutionLbl->height() / 2));
  // A known text goes onto the clipboard first, so that what is compared below can only have come
  // from the key press.
  QApplication::clipboard()->setText("before");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()),
            "50 trials, p = 1/6, exactly 10 successes: P = 0.1155857847; mean 8.333, sd 2.635");
}

// ---- the chart as a picture ---------------------------------------------------------

TEST_F(QuestionsTest, ChartSavesAsAPictureOfTheChosenSizeOrAsSvgWithTheQuestionAsTitle) {
  // With k = 2 the chart has bars of more than one class: 0 and 1 lie below k, and 2 is k itself.
  // The colour checks further down rely on that.
  Ask(TPage::Bernoulli, DieSample, 2, 10, false, true, false);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString title = ui::ToQt(engine::QuestionInWords(*form->LastQuestion()));
  const struct {
    const char* name;
    const char* file;
    // An empty value stands for a cancelled dialog, after which no file may be written.
    std::optional<QSize> size;  // the answer to the size dialog
  } cases[] = {
      {"DefaultPng", "chart.png", ui::TDistributionChart::DefaultPictureSize},
      {"SmallPng", "small.png", QSize(640, 400)},
      {"Svg", "chart.svg", ui::TDistributionChart::DefaultPictureSize},
      {"CancelledSize", "never.png", std::nullopt},
  };
  // The two hooks take the place of the file and size dialogs. They hold references to this
  // round's path, count and case, so they are set anew in every round before the menu is opened.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString path = folder.filePath(c.file);
    int asked = 0;
    form->AskChartFileName = [&](QWidget*, const QString&, const QString& proposed) {
      ++asked;
      // The proposed name ends in .png even when the answer is an .svg path. The format follows
      // the ending of the name that comes back.
      EXPECT_TRUE(proposed.endsWith(".png"));
      return path;
    };
    form->AskChartSize = [&](QWidget*, QSize proposed) {
      EXPECT_EQ(proposed, QSize(1600, 1000));
      return c.size;
    };
    ui::TDistributionChart* chart = form->DistributionChart;
    const QPoint inside = chart->rect().center();
    // The request for the menu is sent to the chart as its own event, at its centre in both local
    // and global coordinates, and the entry is then clicked in the menu that pops up.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inside, chart->mapToGlobal(inside));
    QApplication::sendEvent(chart, &menuEvent);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart->ContextMenu));
    ASSERT_TRUE(chart->SaveChartAction->isEnabled());
    // An action is not a widget, so the click goes to the menu at the place where it draws that
    // entry.
    QTest::mouseClick(chart->ContextMenu, Qt::LeftButton, {},
                      chart->ContextMenu->actionGeometry(chart->SaveChartAction).center());
    QCoreApplication::processEvents();
    // The file name is asked for exactly once, in the round with the cancelled size too.
    EXPECT_EQ(asked, 1);
    if (!c.size) {
      EXPECT_FALSE(QFile::exists(path));
      continue;
    }
    if (path.endsWith(".svg")) {
      // A drawing Qt SVG reads back, at the size asked, titled with the question.
      QSvgRenderer drawing(path);
      ASSERT_TRUE(drawing.isValid());
      EXPECT_EQ(drawing.viewBox(), QRect(QPoint(0, 0), *c.size));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      // SVG is XML, so characters such as < and & of the question stand in the file in escaped
      // form. The title is escaped the same way before it is looked for.
      EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(title.toHtmlEscaped()));
      continue;
    }
    QImage saved;
    // Naming the format makes the load fail if the file holds another kind of picture under a .png
    // name.
    ASSERT_TRUE(saved.load(path, "PNG"));
    EXPECT_EQ(saved.size(), *c.size);
    // Not blank: the bar of k in its strong colour, the pale bars beside it,
    // and dark text in the title band at the top.
    std::set<QRgb> colours;
    int darkInTitle = 0;
    for (int y = 0; y < saved.height(); ++y) {
      for (int x = 0; x < saved.width(); ++x) {
        const QColor colour = saved.pixelColor(x, y);
        colours.insert(colour.rgb());
        // Lightness runs from 0 to 255, so below 100 is dark, and only the top 40 rows count as
        // the title band.
        if (y < 40 && colour.lightness() < 100) ++darkInTitle;
      }
    }
    // Both colours are compared exactly. It takes just one pixel filled with the plain colour, so
    // blended edges do no harm.
    EXPECT_TRUE(colours.count(ui::BarColour(engine::TTermClass::Exactly, true).rgb()));
    EXPECT_TRUE(colours.count(ui::BarColour(engine::TTermClass::LessThan, false).rgb()));
    EXPECT_GT(darkInTitle, 50);
  }
  // Copy chart puts the same picture on the clipboard.
  ui::TDistributionChart* chart = form->DistributionChart;
  // Copying asks neither for a name nor for a size: it takes the default size, whatever sizes were
  // chosen in the rounds above.
  chart->CopyChartAction->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), ui::TDistributionChart::DefaultPictureSize);
  EXPECT_EQ(chart->Title(), title);
  EXPECT_TRUE(Messages().empty());
}

// ---- the range a..b of the table ------------------------------------------------------

TEST_F(QuestionsTest, TableGivesTheRangeFromItsTermsAndHighlightsItsRows) {
  Ask(TPage::Bernoulli, DieSample, 10, 50, false, true, false);
  ui::TDistributionTableDlg* table = Open(form->TableBtn, &TForm1::TableDlg);
  ASSERT_NE(table, nullptr);
  // Before anything is typed, the range covers the whole distribution, 0 to n.
  EXPECT_EQ(table->Interval->IntervalA->value(), 0);
  EXPECT_EQ(table->Interval->IntervalB->value(), 50);
  // The lower end is typed first. 20 lies below the 50 still standing in the upper box, so a <= b
  // holds after either step.
  for (QSpinBox* box : {table->Interval->IntervalA, table->Interval->IntervalB}) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, box == table->Interval->IntervalA ? "20" : "25");
    // Return commits the typed number, so the value can be read from the box without moving the
    // focus away.
    QTest::keyClick(edit, Qt::Key_Return);
  }
  ASSERT_EQ(table->Interval->IntervalA->value(), 20);
  ASSERT_EQ(table->Interval->IntervalB->value(), 25);
  const Extended range = engine::IntervalProbability(*form->Distribution(), 20, 25);
  EXPECT_EQ(ui::FromQt(table->Interval->IntervalLbl->text()), engine::IntervalText(20, 25, range));
  // The digits are written out as well, because the comparison above takes both sides from the
  // engine and would not notice a change in its result.
  EXPECT_EQ(
      ui::FromQt(table->Interval->IntervalLbl->text()).rfind("P(20 <= X <= 25) = 7.51757874", 0),
      0u);
  // The tint a row's cells are painted with, from the table's own model.
  const auto tint = [table](int row) {
    // Row numbers equal the number of successes, as the terms start at 0. Column 1 stands for the
    // whole row here.
    return table->DistributionModel->index(row, 1).data(Qt::BackgroundRole).value<QColor>();
  };
  const QColor plain = tint(19);
  // Both ends belong to the range, so rows 20 and 25 are tinted while their outer neighbours 19
  // and 26 are plain.
  for (int row : {20, 25}) {
    EXPECT_EQ(tint(row), ui::TIntervalBar::HighlightColour()) << row;
  }
  EXPECT_EQ(tint(26), plain);
  // The row of k keeps its class tint outside the range.
  EXPECT_EQ(tint(10), ui::BarColour(engine::TTermClass::Exactly, false));
}

// A range whose probability lies below the Extended range is shown from its
// logarithm, never as 0.
TEST_F(QuestionsTest, ARangeBelowTheExtendedRangeShowsItsLogarithm) {
  // k = 16667 lies next to the mean, 100000 / 6 = 16666.7, so the question itself is an ordinary
  // one and only the range 0 to 10 lies far out in the tail.
  Ask(TPage::Bernoulli, DieSample, 16667, 100000, false, true, false);
  ui::TDistributionTableDlg* table = Open(form->TableBtn, &TForm1::TableDlg);
  ASSERT_NE(table, nullptr);
  for (QSpinBox* box : {table->Interval->IntervalA, table->Interval->IntervalB}) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Again the lower end comes first, while the upper box still holds the larger number it
    // started with.
    QTest::keyClicks(edit, box == table->Interval->IntervalA ? "0" : "10");
    QTest::keyClick(edit, Qt::Key_Return);
  }
  ASSERT_EQ(table->Interval->IntervalA->value(), 0);
  ASSERT_EQ(table->Interval->IntervalB->value(), 10);
  const std::string shown = ui::FromQt(table->Interval->IntervalLbl->text());
  EXPECT_EQ(shown,
            engine::IntervalText(0, 10, engine::IntervalProbability(*form->Distribution(), 0, 10)));
  // P(X <= 10) for 100,000 throws of a die, near C(100000, 10) 5^99990 / 6^100000:
  // about 10^-7882.
  EXPECT_EQ(shown.rfind("P(0 <= X <= 10) = ", 0), 0u) << shown;
  // The search text fits exponents from -7880 to -7889, which includes the expected -7882. A
  // result that had sunk to zero would have no such exponent.
  EXPECT_NE(shown.find("e-788"), std::string::npos) << shown;
}

// ---- p typed above the grid ---------------------------------------------------------

struct TypedPCase {
  const char* name;
  // The texts use a period; the test turns them into the separator of its run.
  const char* typed;  // written for the period
  const char* success;
  // The complement keeps the form of what was typed: 1/6 gives 5/6 and 0.3 gives 0.7, while a
  // percentage becomes a decimal on both sides.
  const char* failure;
  // One success in one trial has the probability p itself, so this is p to three decimals and
  // shows that the solver used the grid as filled.
  const char* report;  // exactly 1 success in 1 trial
};

const TypedPCase kTypedPCases[] = {
    {"Fraction", "1/6", "1/6", "5/6", " 0.167"},
    {"Decimal", "0.3", "0.3", "0.7", " 0.300"},
    {"Percent", "12.5%", "0.125", "0.875", " 0.125"},
};

// Pairs a way of writing p with a decimal separator: three cases and two separators make six
// tests.
class TypedPTest : public QuestionsTest,
                   public ::testing::WithParamInterface<std::tuple<TypedPCase, char>> {};

TEST_P(TypedPTest, FillsTheGridWithSuccessAndFailure) {
  const auto& [c, decimal] = GetParam();
  // Set before anything is typed and kept until the end of the test, since the same separator must
  // hold for typing, for the grid and for the answer.
  testsupport::ScopedSeparators separators(decimal);
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, DieSample);
  TypeNumber(form->PEdit, ui::ToQt(testsupport::ForSeparator(c.typed, decimal)));
  Key(Qt::Key_Return);
  ui::TStringGrid* grid = form->StringGrid2;
  // The die's seven columns are replaced by three: the headings, Success and Failure.
  ASSERT_EQ(grid->ColCount(), 3);
  // Rows from the top: the name, the probability and the mark. Only Success carries the X.
  const std::string expected[2][3] = {
      {"Success", testsupport::ForSeparator(c.success, decimal), "X"},
      {"Failure", testsupport::ForSeparator(c.failure, decimal), ""}};
  for (int col = 1; col <= 2; ++col) {
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(ui::FromQt(grid->Cells(col, row)), expected[col - 1][static_cast<std::size_t>(row)])
          << "column " << col << ", row " << row;
    }
  }
  SetPanel(1, 1);
  SetConditions(false, true, false);
  ClickSolve();
  EXPECT_EQ(Solution(), testsupport::ForSeparator(c.report, decimal));
  EXPECT_TRUE(Messages().empty());
  // The grid is edited afterwards as before: a third outcome takes its share.
  ClickCell(2, 1);
  // Column 2 is the last one, so a single keystroke there is enough to add another; the backspace
  // follows the typed 0.
  Type(ui::ToQt(testsupport::ForSeparator("0\b", decimal)));
  EXPECT_EQ(grid->ColCount(), 4) << "typing in the last column adds one";
}

INSTANTIATE_TEST_SUITE_P(PField, TypedPTest,
                         ::testing::Combine(::testing::ValuesIn(kTypedPCases),
                                            ::testing::Values('.', ',')),
                         [](const auto& row) {
                           // Test names may not contain a period or a comma, so the separator is
                           // spelt out, as in Fraction_Comma.
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) == '.' ? "_Point" : "_Comma");
                         });

// p = 1.5 is refused when Return is pressed: one message appears and the die's seven columns stay
// as they were.
TEST_F(QuestionsTest, PAboveOneIsRefusedAndTheGridStays) {
  ClickTab(TPage::Bernoulli);
  ClickSample(form->Samplegrp, DieSample);
  TypeNumber(form->PEdit, "1.5");
  Key(Qt::Key_Return);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"The probability of a success must lie between 0 and 1"});
  EXPECT_EQ(form->StringGrid2->ColCount(), 7);
}

// ---- places at the design size --------------------------------------------------------

TEST_F(QuestionsTest, NewControlsOverlapNothingAtTheDesignSize) {
  ClickTab(TPage::Bernoulli);
  // The queued events are processed after the resize, so that the places read below are those of
  // the new size.
  form->resize(975, 719);
  QCoreApplication::processEvents();
  QWidget* controls[] = {form->Samplegrp,        form->PLabel,       form->PEdit,
                         form->StringGrid2,      form->Label11,      form->Memo2,
                         form->Label2,           form->ConditionBox, form->SuccessCountUD,
                         form->Label3,           form->TottrialsUD,  form->Label4,
                         form->SolveBtn,         form->SolutionLbl,  form->DetailLbl,
                         form->FindBtn,          form->HistoryBtn,   form->TableBtn,
                         form->DistributionChart};
  // The controls have different parents, so their positions can be compared only after mapping
  // them to the form.
  const auto place = [&](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint()), w->size()); };
  for (QWidget* w : controls) {
    // A hidden widget still has a rectangle, so the checks of place would mean little without this
    // one.
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(form->rect().contains(place(w))) << w->objectName().toStdString();
  }
  // Starting j after i tests a pair once and never a control against itself: 19 controls give 19 *
  // 18 / 2 = 171 pairs. Rectangles that merely touch do not intersect.
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    for (std::size_t j = i + 1; j < std::size(controls); ++j) {
      EXPECT_FALSE(place(controls[i]).intersects(place(controls[j])))
          << controls[i]->objectName().toStdString() << " over "
          << controls[j]->objectName().toStdString();
    }
  }
  // The buttons show their whole texts.
  for (QPushButton* button : {form->FindBtn, form->HistoryBtn, form->TableBtn}) {
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
  }
}

}  // namespace
