// A Solve asks the engine once, whether the panel shows the distribution or
// the report alone, inside the small ranges and beyond them: the report is
// the exact answer rounded to its three decimals either way, the chart's
// distribution is there only when shown, and the history gets one line that
// says what the panel says.
#include <gmpxx.h>

#include <QSpinBox>
#include <string>

#include "WindowTesting.h"

using ui::TPage;

namespace {

mpz_class Binomial(unsigned long n, unsigned long k) {
  mpz_class c;
  mpz_bin_uiui(c.get_mpz_t(), n, k);
  return c;
}

struct OneSolveCase {
  const char* name;
  TPage page;
  int N, K;  // the urn page only
  int k, n;
  bool lessThan, exactly, moreThan;
};

// P(X < k), P(X = k), P(X > k) summed as checked, exactly: a fair coin on
// the Bernoulli page, the urn on the urn page.
mpq_class ExactAnswer(const OneSolveCase& c) {
  mpq_class sum = 0;
  for (int i = 0; i <= c.n; ++i) {
    const bool checked = i < c.k ? c.lessThan : i == c.k ? c.exactly : c.moreThan;
    if (!checked) continue;
    if (c.page == TPage::Bernoulli) {
      sum += mpq_class(Binomial(c.n, i));
    } else if (i <= c.K && c.n - i <= c.N - c.K) {
      sum += mpq_class(Binomial(c.K, i) * Binomial(c.N - c.K, c.n - i));
    }
  }
  const mpz_class whole = c.page == TPage::Bernoulli ? mpz_class(1) << c.n : Binomial(c.N, c.n);
  sum /= mpq_class(whole);
  sum.canonicalize();
  return sum;
}

// The report's form: a blank and the answer to three decimals, rounded
// from the exact value (no case lies on a tie).
std::string Rounded(const mpq_class& p) {
  const mpq_class halfUp = p * 1000 + mpq_class(1, 2);
  const mpz_class thousandths = halfUp.get_num() / halfUp.get_den();
  const unsigned long t = thousandths.get_ui();
  std::string fraction = std::to_string(t % 1000);
  fraction.insert(0, 3 - fraction.size(), '0');
  return " " + std::to_string(t / 1000) + "." + fraction;
}

class OneSolveTest : public WindowTest, public ::testing::WithParamInterface<OneSolveCase> {};

TEST_P(OneSolveTest, ReportIsTheExactAnswerWithOrWithoutTheDistribution) {
  const OneSolveCase& c = GetParam();
  const std::string expected = Rounded(ExactAnswer(c));
  ClickTab(c.page);
  if (c.page == TPage::Bernoulli) {
    ClickSample(form->Samplegrp, 0);
  } else {
    TypeNumber(form->PopulationEdit(), QString::number(c.N));
    TypeNumber(form->SuccessItemsEdit(), QString::number(c.K));
    ASSERT_EQ(form->PopulationBox()->value(), c.N);
    ASSERT_EQ(form->SuccessItemsBox()->value(), c.K);
  }
  SetPanel(c.k, c.n);
  SetConditions(c.lessThan, c.exactly, c.moreThan);
  for (const bool shown : {true, false}) {
    form->SetDistributionShown(shown);
    const std::size_t lines = form->History.Size();
    ClickSolve();
    EXPECT_EQ(Solution(), expected) << (shown ? "shown" : "hidden");
    EXPECT_EQ(form->Distribution().has_value(), shown);
    ASSERT_EQ(form->History.Size(), lines + 1) << (shown ? "shown" : "hidden");
    const engine::THistoryEntry& line = form->History.At(form->History.Size() - 1);
    EXPECT_EQ(line.Answer, expected);
    EXPECT_EQ(line.Trials, c.n);
    EXPECT_EQ(line.Asked, c.k);
    if (c.page == TPage::Hypergeometric) {
      EXPECT_EQ(line.Inputs.Items, c.N);
      EXPECT_EQ(line.Inputs.Successes, c.K);
    } else {
      EXPECT_FALSE(line.Inputs.Table.empty());
    }
  }
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothPaths, OneSolveTest,
    ::testing::Values(
        OneSolveCase{"CoinFiftyTrials", TPage::Bernoulli, 0, 0, 25, 50, true, false, false},
        OneSolveCase{"CoinFiftyOneTrials", TPage::Bernoulli, 0, 0, 25, 51, true, true, false},
        OneSolveCase{"CoinUpperTailOf400", TPage::Bernoulli, 0, 0, 220, 400, false, false, true},
        OneSolveCase{"UrnOfAHundred", TPage::Hypergeometric, 100, 50, 5, 10, false, true, false},
        OneSolveCase{"UrnOfAHundredAndOne", TPage::Hypergeometric, 101, 50, 5, 10, false, true,
                     false},
        OneSolveCase{"UrnOf500FewDrawn", TPage::Hypergeometric, 500, 120, 3, 20, true, true,
                     false}),
    [](const auto& rowInfo) { return std::string(rowInfo.param.name); });

}  // namespace
