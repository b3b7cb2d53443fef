// P(a ≤ X ≤ b) asked on the panel with "between" checked: the answer line
// against the exact sum and against the table's interval, the bars a..b on
// the chart, the history line and its replay, the grey of a stale answer; and the
// advanced page's single trial in symbols.
#include <gmpxx.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest/QTest>
#include <string>

#include "WindowTesting.h"
#include "engine/questions/Questions.h"
#include "engine/text/AnswerText.h"
#include "engine/text/QuestionText.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/IntervalBar.h"

using ui::TPage;

namespace {

mpz_class Binomial(unsigned long n, unsigned long k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n, k);
  return c;
}

mpz_class Power(unsigned long base, unsigned long e) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), base, e);
  return r;
}

// P(a <= X <= b) for n trials of p = 1/q, exactly.
mpq_class ExactBetween(unsigned long n, unsigned long q, unsigned long a, unsigned long b) {
  mpz_class sum = 0;
  for (unsigned long i = a; i <= b && i <= n; ++i) {
    sum += Binomial(n, i) * Power(q - 1, n - i);
  }
  mpq_class p(sum, Power(q, n));
  p.canonicalize();
  return p;
}

// A probability in (0, 1] to 10 significant digits, correctly rounded, as
// the answer line writes it: plain from 0.001 on ("0.568359375"), below in
// scientific notation with the exponent short ("1.653817168e-8").
std::string TenDigits(const mpq_class& p) {
  // e with 10^e <= p < 10^(e+1).
  long e = static_cast<long>(mpz_sizeinbase(p.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(p.get_den_mpz_t(), 10));
  const auto scaled = [&p](long shift) {  // p * 10^shift
    mpq_class s = p;
    if (shift >= 0) {
      s *= mpq_class(Power(10, static_cast<unsigned long>(shift)));
    } else {
      s /= mpq_class(Power(10, static_cast<unsigned long>(-shift)));
    }
    return s;
  };
  while (scaled(-e) >= 10) ++e;
  while (scaled(-e) < 1) --e;
  mpq_class half = scaled(9 - e) + mpq_class(1, 2);
  mpz_class digits = half.get_num() / half.get_den();
  if (digits == Power(10, 10)) {
    digits /= 10;
    ++e;
  }
  std::string d = digits.get_str();
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  if (e >= 0) return d;  // 1 is the only one
  if (e >= -3) return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  const std::string mantissa = d.size() == 1 ? d : d.substr(0, 1) + "." + d.substr(1);
  return mantissa + "e" + std::to_string(e);
}

struct BetweenCase {
  const char* name;
  const char* p;  // 1/q
  unsigned long q;
  int k, n, a, b;
};

const BetweenCase kCases[] = {
    {"TenCoinsThreeToFive", "1/2", 2, 4, 10, 3, 5},
    {"TenDiceAllSixes", "1/6", 6, 2, 10, 10, 10},
    {"FiftyDiceAroundTheMean", "1/6", 6, 2, 50, 5, 12},
    {"ARangePastN", "1/6", 6, 2, 10, 8, 40},
};

class BetweenTest : public WindowTest, public ::testing::WithParamInterface<BetweenCase> {
 protected:
  void Ask(const char* p, int k, int n, int a, int b) {
    ClickTab(TPage::Bernoulli);
    TypeNumber(form->PEdit, p);
    SetPanel(k, n);
    SetConditions(false, true, false);
    if (!form->BetweenBox->isChecked()) QTest::mouseClick(form->BetweenBox, Qt::LeftButton);
    TypeNumber(form->FromEdit, QString::number(a));
    TypeNumber(form->ToEdit, QString::number(b));
    ClickSolve();
  }
  std::string Line() const { return ui::FromQt(form->AnswerLbl->text()); }
  std::string Symbols(int a, int b) const {
    return "P(" + engine::CountText(a) + " \u2264 X \u2264 " + engine::CountText(b) + ") = ";
  }
};

TEST_P(BetweenTest, AnswersTheExactSumOfATotheTableAndMarksItsBars) {
  const BetweenCase& c = GetParam();
  Ask(c.p, c.k, c.n, c.a, c.b);
  ASSERT_TRUE(Messages().empty());
  const mpq_class exact =
      ExactBetween(static_cast<unsigned long>(c.n), c.q, static_cast<unsigned long>(c.a),
                   static_cast<unsigned long>(c.b));
  EXPECT_EQ(Line(), Symbols(c.a, c.b) + TenDigits(exact));
  // The table's interval of the same distribution says the same.
  ASSERT_TRUE(form->Distribution());
  const engine::TIntervalProbability table =
      engine::IntervalProbability(*form->Distribution(), c.a, c.b);
  EXPECT_EQ(Line(), engine::IntervalLine(c.a, c.b, table.Value, table.Log10));
  const std::string tableText = engine::IntervalText(c.a, c.b, table);
  EXPECT_EQ(tableText.substr(tableText.find(" = ")), Line().substr(Line().find(" = ")));
  // Exactly the bars a to b stand out.
  int marked = 0;
  for (const ui::TChartBar& bar : form->DistributionChart->Model().Bars) {
    EXPECT_EQ(bar.Checked, bar.I >= c.a && bar.I <= c.b) << bar.I;
    marked += bar.Checked ? 1 : 0;
  }
  EXPECT_GT(marked, 0);
  for (const ui::TChartColumn& column : form->DistributionChart->Columns()) {
    EXPECT_EQ(column.Checked, column.First >= c.a && column.Last <= c.b)
        << column.First << ".." << column.Last;
  }
  // The history holds the line, which names a and b.
  ASSERT_GT(form->History.Size(), 0u);
  EXPECT_EQ(form->History.At(form->History.Size() - 1).Answer, Line());
  // The table opens with the same range in its interval bar.
  QTest::mouseClick(form->TableBtn, Qt::LeftButton);
  ui::TDistributionTableDlg* dialog = form->TableDlg();
  ASSERT_TRUE(dialog);
  const auto highlighted = dialog->Interval->Highlighted();
  EXPECT_EQ(dialog->Interval->IntervalA->value(), c.a);
  EXPECT_EQ(dialog->Interval->IntervalB->value(), std::min(c.b, c.n));
  EXPECT_TRUE(dialog->Interval->IntervalLbl->text().endsWith(
      ui::ToQt(tableText.substr(tableText.find(" = ")))))
      << dialog->Interval->IntervalLbl->text().toStdString();
  EXPECT_TRUE(highlighted.has_value());
  dialog->close();
  // With the distribution hidden the engine answers the range on its own.
  const std::string shown = Line();
  form->SetDistributionShown(false);
  ClickSolve();
  EXPECT_EQ(Line(), shown);
  form->SetDistributionShown(true);
}

INSTANTIATE_TEST_SUITE_P(Ranges, BetweenTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

using BetweenPanelTest = BetweenTest;

TEST_F(BetweenPanelTest, BelowTheExtendedRangeTheLineComesFromTheLogarithm) {
  // n = 100,000: the table lists every value, its far tail included.
  Ask("1/2", 50000, 100000, 99990, 100000);
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(Line(), Symbols(99990, 100000) + TenDigits(ExactBetween(100000, 2, 99990, 100000)));
}

TEST_F(BetweenPanelTest, AChangeOfAOrBOrOfTheChoiceGreysTheAnswer) {
  Ask("1/2", 4, 10, 3, 5);
  const std::string between = Line();
  ASSERT_FALSE(form->AnswerStale());
  TypeNumber(form->ToEdit, "6");
  EXPECT_TRUE(form->AnswerStale());
  EXPECT_EQ(Line(), between) << "in sight, greyed";
  TypeNumber(form->ToEdit, "5");
  EXPECT_FALSE(form->AnswerStale()) << "the question answered is back";
  QTest::mouseClick(form->BetweenBox, Qt::LeftButton);
  EXPECT_TRUE(form->AnswerStale());
  EXPECT_FALSE(form->FromUD->isVisible());
  ClickSolve();
  // The conditions' own question again, "exactly 4".
  EXPECT_EQ(Line().rfind("P(X = 4) = ", 0), 0u) << Line();
}

// A replayed line asks its own range again: a and b back on the panel with
// "between" checked; a line asked without one unchecks it.
TEST_F(BetweenPanelTest, AReplayedLinePutsItsRangeBack) {
  Ask("1/2", 4, 10, 3, 5);
  const std::string between = Line();
  const std::size_t rangeLine = form->History.Size() - 1;
  // The line's detail is the one under the report.
  ASSERT_FALSE(form->DetailLbl->text().isEmpty());
  EXPECT_EQ(form->History.At(rangeLine).Detail, ui::FromQt(form->DetailLbl->text()));
  QTest::mouseClick(form->BetweenBox, Qt::LeftButton);
  ClickSolve();
  const std::size_t plainLine = form->History.Size() - 1;
  ASSERT_NE(rangeLine, plainLine);
  form->FromUD->setValue(0);
  form->ToUD->setValue(9);

  form->ReplayHistory(rangeLine);
  EXPECT_TRUE(form->BetweenBox->isChecked());
  EXPECT_EQ(form->FromUD->value(), 3);
  EXPECT_EQ(form->ToUD->value(), 5);
  EXPECT_EQ(Line(), between);
  EXPECT_EQ(form->History.At(form->History.Size() - 1).Answer, between);

  form->ReplayHistory(plainLine);
  EXPECT_FALSE(form->BetweenBox->isChecked());
  EXPECT_EQ(Line().rfind("P(X = 4) = ", 0), 0u) << Line();
  EXPECT_TRUE(Messages().empty());
}

// ---- the advanced page's single trial -----------------------------------------------------

struct TrialCase {
  const char* name;
  const char* expression;
  mpq_class exact;
};

TEST_F(BetweenPanelTest, TheAdvancedPagesSingleTrialHasItsLineGreyedWhenStale) {
  const TrialCase cases[] = {
      {"FourAces", "Combo(4,4)/Combo(52,4)", mpq_class(1, 270725)},
      {"AThird", "1/3", mpq_class(1, 3)},
      {"BelowAThousandDecades", "1/2^1100", mpq_class(mpz_class(1), Power(2, 1100))},
  };
  ClickTab(TPage::Advanced);
  for (const TrialCase& c : cases) {
    SCOPED_TRACE(c.name);
    TypeNumber(advanced->ExpressionEdt, c.expression);
    QTest::mouseClick(advanced->Solve1Btn, Qt::LeftButton);
    EXPECT_EQ(ui::FromQt(advanced->TrialAnswerLbl->text()), "P(one trial) = " + TenDigits(c.exact));
    EXPECT_FALSE(advanced->TrialAnswerStale());
    EXPECT_EQ(advanced->TrialAnswerLbl->toolTip(), advanced->TrialAnswerLbl->text());
    // Whole, in bold, and the detail line after it, both before the buttons.
    EXPECT_TRUE(advanced->TrialAnswerLbl->font().bold());
    EXPECT_GE(advanced->TrialAnswerLbl->width(), advanced->TrialAnswerLbl->sizeHint().width());
    EXPECT_GT(advanced->TrialDetailLbl->x(), advanced->TrialAnswerLbl->geometry().right());
    EXPECT_LT(advanced->TrialDetailLbl->geometry().right(), advanced->SaveBBtn->x());
    EXPECT_EQ(advanced->TrialAnswerLbl->graphicsEffect(), nullptr);
    // An edit of the expression leaves the line in sight, greyed.
    const QString line = advanced->TrialAnswerLbl->text();
    QTest::keyClick(advanced->ExpressionEdt, Qt::Key_Space);
    EXPECT_TRUE(advanced->TrialAnswerStale());
    EXPECT_EQ(advanced->TrialAnswerLbl->text(), line);
    EXPECT_NE(advanced->TrialAnswerLbl->graphicsEffect(), nullptr);
    EXPECT_EQ(advanced->TrialAnswerLbl->toolTip(), "Press Solve for the new question");
  }
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
