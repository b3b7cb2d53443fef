// Large problems through the window: a million fair flips and a lottery of
// 13,983,816 tickets typed into the up-downs and solved; the chart groups
// narrow bars (each drawn bar 2 pixels or more, tips naming the range and
// its summed probability, k in a bar of its own); the table lists every row
// up to n = 100,000 and otherwise the shown range between two summary rows,
// and Copy and the CSV follow the rows listed.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest/QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "engine/exact/Probability.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/solve/Distribution.h"
#include "engine/solve/DistributionRows.h"
#include "engine/text/DistributionText.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"

using ui::TPage;

namespace {

class LargeProblemTest : public WindowTest {
 protected:
  // Types N and K on the urn page (or keeps the coin on the Bernoulli page),
  // then n and k, checks the conditions and presses Solve.
  void AskCoin(int k, int n, bool lessThan, bool exactly, bool moreThan) {
    ClickTab(TPage::Bernoulli);
    ClickSample(form->Samplegrp, 0);
    SetPanel(k, n);
    SetConditions(lessThan, exactly, moreThan);
    ClickSolve();
  }
  void AskUrn(int N, int K, int k, int n, bool lessThan, bool exactly, bool moreThan) {
    ClickTab(TPage::Hypergeometric);
    TypeNumber(form->Edit4, QString::number(N));
    TypeNumber(form->Edit1, QString::number(K));
    SetPanel(k, n);
    ASSERT_EQ(form->UpDown1->value(), N);
    ASSERT_EQ(form->UpDown2->value(), K);
    SetConditions(lessThan, exactly, moreThan);
    ClickSolve();
  }
  ui::TDistributionTableDlg* OpenTable() {
    QTest::mouseClick(form->TableBtn, Qt::LeftButton);
    return form->TableDlg();
  }
  static std::string Cell(ui::TDistributionTableDlg* table, int row, int col) {
    return ui::FromQt(table->DistributionGrid->model()->index(row, col).data().toString());
  }
  std::string TipAt(const QPoint& point) {
    ui::TDistributionChart& chart = *form->DistributionChart;
    QHelpEvent hover(QEvent::ToolTip, point, chart.mapToGlobal(point));
    QApplication::sendEvent(&chart, &hover);
    std::string tip = QToolTip::isVisible() ? ui::FromQt(QToolTip::text()) : "";
    QToolTip::hideText();
    return tip;
  }
};

TEST_F(LargeProblemTest, MillionFlipsGroupTheChartAndSummariseTheTable) {
  AskCoin(500000, 1000000, true, false, false);
  ASSERT_TRUE(Messages().empty()) << Messages()[0];
  ASSERT_TRUE(form->Distribution());
  const engine::TDistribution& shown = *form->Distribution();
  const engine::TDistribution expected =
      engine::LargeRepeatedTrialDistribution(1000000, 500000, 0.5L, {true, false, false});
  EXPECT_EQ(Solution(), " 0.500");
  EXPECT_EQ(ui::FromQt(form->DetailLbl->text()), engine::DetailLine(expected));
  // (2^1000000 - C(1000000, 500000)) / 2^1000001 = 0.49960105781933..., from exact integers.
  EXPECT_EQ(ui::FromQt(form->DetailLbl->text()), "P = 0.4996010578; mean 500000, sd 500");

  // The chart: some 6,000 values on a few hundred pixels, grouped so that
  // every drawn bar is 2 pixels wide or more, k in a column of its own.
  ui::TDistributionChart& chart = *form->DistributionChart;
  const std::vector<ui::TChartColumn>& columns = chart.Columns();
  ASSERT_EQ(chart.Model().Bars.size(), shown.Rows.size());
  ASSERT_GT(shown.Rows.size(), 2 * static_cast<std::size_t>(chart.width()));
  ASSERT_GT(columns.size(), 20u);
  Extended total = 0;
  int previousLast = shown.First - 1;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const ui::TChartColumn& column = columns[c];
    EXPECT_EQ(column.First, previousLast + 1) << "column " << c;
    previousLast = column.Last;
    if (!chart.BarRect(static_cast<int>(c)).isEmpty()) {
      EXPECT_GE(chart.BarRect(static_cast<int>(c)).width(), 2) << "column " << c;
    }
    total += column.Probability;
  }
  EXPECT_EQ(previousLast, shown.Rows.back().I);
  EXPECT_NEAR(static_cast<double>(total + shown.BelowShown + shown.AboveShown), 1, 1e-15);
  const int kColumn = chart.ColumnOf(500000);
  ASSERT_GE(kColumn, 0);
  EXPECT_EQ(columns[static_cast<std::size_t>(kColumn)].First, 500000);
  EXPECT_EQ(columns[static_cast<std::size_t>(kColumn)].Last, 500000);
  EXPECT_EQ(columns[static_cast<std::size_t>(kColumn)].Class, engine::TTermClass::Exactly);
  // A group left of k: its tip gives its range and summed probability.
  const ui::TChartColumn& group = columns[static_cast<std::size_t>(kColumn) - 3];
  ASSERT_LT(group.First, group.Last);
  EXPECT_EQ(group.Class, engine::TTermClass::LessThan);
  EXPECT_TRUE(group.Checked);
  Extended groupSum = 0;
  for (int i = group.First; i <= group.Last; ++i) {
    groupSum += shown.Rows[static_cast<std::size_t>(i - shown.First)].Probability;
  }
  // The tips give the cumulative values at the column's ends too.
  const auto rowOf = [&](int i) { return shown.Rows[static_cast<std::size_t>(i - shown.First)]; };
  const std::string first = std::to_string(group.First);
  const std::string last = std::to_string(group.Last);
  EXPECT_EQ(TipAt(chart.BarRect(kColumn - 3).center()),
            "P(" + first + " \u2264 X \u2264 " + last +
                ") = " + engine::FormatSignificant(groupSum, 10) + "\nP(X \u2264 " + last +
                ") = " + engine::FormatSignificant(rowOf(group.Last).AtMost, 10) + "\nP(X \u2265 " +
                first + ") = " + engine::FormatSignificant(rowOf(group.First).AtLeast, 10));
  EXPECT_EQ(TipAt(chart.BarRect(kColumn).center()),
            "P(X = 500000) = " + engine::FormatSignificant(shown.Classes.Exactly, 10) +
                "\nP(X \u2264 500000) = " + engine::FormatSignificant(rowOf(500000).AtMost, 10) +
                "\nP(X \u2265 500000) = " + engine::FormatSignificant(rowOf(500000).AtLeast, 10));
  // The bars are painted in their class colours, the more-than side pale.
  const QImage picture = chart.grab().toImage();
  const QRect more = chart.BarRect(kColumn + 3);
  ASSERT_GE(more.height(), 3);
  EXPECT_EQ(picture.pixelColor(more.center()), ui::BarColour(engine::TTermClass::MoreThan, false));

  // The table opens at once on the shown range between two summary rows.
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  const int rows = table->DistributionGrid->model()->rowCount();
  ASSERT_EQ(rows, static_cast<int>(shown.Rows.size()) + 2);
  EXPECT_EQ(Cell(table, 0, 0), "< " + std::to_string(shown.First));
  EXPECT_EQ(Cell(table, 0, 1), engine::FormatSignificant(shown.BelowShown, 10));
  EXPECT_EQ(Cell(table, rows - 1, 0), "> " + std::to_string(shown.Rows.back().I));
  EXPECT_EQ(Cell(table, rows - 1, 3), engine::FormatSignificant(shown.AboveShown, 10));
  EXPECT_EQ(Cell(table, 1, 0), std::to_string(shown.First));
  EXPECT_EQ(Cell(table, 1, 2),
            engine::FormatSignificant(shown.BelowShown + shown.Rows.front().Probability, 10));

  QTest::mouseClick(table->CopyBtn, Qt::LeftButton);
  EXPECT_EQ(ui::FromQt(QApplication::clipboard()->text()), engine::DistributionTableText(shown));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString path = folder.filePath("flips.csv");
  table->AskFileName = [&](QWidget*, const QString&, const QString&) { return path; };
  QTest::mouseClick(table->SaveBtn, Qt::LeftButton);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const std::string csv = saved.readAll().toStdString();
  EXPECT_EQ(csv, engine::DistributionCsv(shown));
  const std::string secondLine = "\r\n< " + std::to_string(shown.First) + ",";
  EXPECT_EQ(csv.find(secondLine), csv.find("\r\n"));
  EXPECT_NE(csv.find("\r\n> " + std::to_string(shown.Rows.back().I) + ","), std::string::npos);
  EXPECT_TRUE(Messages().empty());
}

// The lottery: one ticket of 13,983,816 wins. The urn of that many items
// with one success, one drawn; the chart shows both values.
TEST_F(LargeProblemTest, LotteryOfFourteenMillionTickets) {
  AskUrn(13983816, 1, 1, 1, false, true, false);
  ASSERT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Solution(), " 0.000");
  const std::string detail = ui::FromQt(form->DetailLbl->text());
  EXPECT_EQ(detail.rfind("P = 7.151123842e-8 = 1/13983816, about 1 in 13,983,816; mean ", 0), 0u)
      << detail;
  const ui::TDistributionChart& chart = *form->DistributionChart;
  ASSERT_EQ(chart.Columns().size(), 2u);
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(chart.Columns()[static_cast<std::size_t>(i)].First, i);
    EXPECT_EQ(chart.Columns()[static_cast<std::size_t>(i)].Last, i);
  }
  EXPECT_EQ(chart.ColumnOf(1), 1);
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->DistributionGrid->model()->rowCount(), 2);
  EXPECT_EQ(Cell(table, 1, 1), "7.151123842e-8");
  EXPECT_EQ(Cell(table, 0, 1), "0.9999999285");
}

// Beyond the small ranges an urn that cannot exist is refused in its one
// message, and nothing is shown for it.
TEST_F(LargeProblemTest, ImpossibleLargeUrnIsRefusedOnce) {
  AskUrn(1000, 2000, 5, 60, false, true, false);
  EXPECT_EQ(Messages(), std::vector<std::string>{*engine::UrnRefusal(1000, 2000, 60)});
  EXPECT_FALSE(form->Distribution().has_value());
  EXPECT_TRUE(form->DistributionChart->Model().Empty());
}

// Up to n = 100,000 the table lists every value, the rows beyond the shown
// range computed when the view asks for them.
TEST_F(LargeProblemTest, TableListsEveryRowUpToAHundredThousand) {
  AskCoin(50000, 100000, false, false, true);
  ASSERT_TRUE(Messages().empty()) << Messages()[0];
  const engine::TDistribution& shown = *form->Distribution();
  ASSERT_GT(shown.First, 0);
  ui::TDistributionTableDlg* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->DistributionGrid->model()->rowCount(), 100001);
  const engine::TLargeLaw law = engine::TLargeLaw::Binomial(100000, 0.5L);
  for (const int i : {0, shown.First - 100, shown.First - 1, shown.First, 50000, 99999}) {
    engine::TListedRow row;
    const engine::TLargeRow computed = engine::LargeRows(law, 100000, i, i)[0];
    row.Values = computed.Values;
    for (int c = 0; c < 3; ++c) row.Log10[c] = computed.Log10[c];
    EXPECT_EQ(Cell(table, i, 0), std::to_string(i));
    EXPECT_EQ(Cell(table, i, 1), engine::CellText(row, 0)) << "row " << i;
    EXPECT_EQ(Cell(table, i, 3), engine::CellText(row, 2)) << "row " << i;
  }
  // 2^-100000 lies far below the Extended range; its row reads from the logarithm.
  EXPECT_EQ(Cell(table, 0, 1).substr(Cell(table, 0, 1).find('e')), "e-30103");
  // The rows of the "more than" class are tinted, k's row is bold.
  const QModelIndex above = table->DistributionGrid->model()->index(60000, 1);
  EXPECT_EQ(above.data(Qt::BackgroundRole).value<QColor>(),
            ui::BarColour(engine::TTermClass::MoreThan, false));
  EXPECT_FALSE(table->DistributionGrid->model()->index(1000, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_TRUE(
      table->DistributionGrid->model()->index(50000, 0).data(Qt::FontRole).value<QFont>().bold());

  // Copy writes every listed row.
  QTest::mouseClick(table->CopyBtn, Qt::LeftButton);
  const std::string copied = ui::FromQt(QApplication::clipboard()->text());
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 100002);
  const engine::TDistributionRows rows(shown);
  EXPECT_NE(copied.find("\n" + engine::TableTextLine(rows.Row(1234))), std::string::npos);
}

}  // namespace
