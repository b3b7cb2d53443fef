// Solve in the window, from the press of the button to the repainted panel,
// with the distribution beside the answer (chart, detail line, exact
// fraction) and without it, at the largest inputs of the panel: the urn
// page with N = 100, K = 50, n = 50 and the Bernoulli page with the die
// sample and n = 50, k = 25, all three classes checked. The solve with the
// distribution must stay under twice the one without. A Solve that gives
// the answer on show again leaves the chart as it stands, so the same pair
// is timed once more with k alternating between 25 and 24: every Solve
// then writes new texts and draws the chart anew. Beside them the large
// problems with the chart: a million fair flips, and urns of 10^9 items
// (half of them successes, a million drawn) and of 13,983,816 items (one
// success, a thousand drawn), each under 20 ms through the window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QSpinBox>

#include "WindowBenchMain.h"
#include "platform/RecordingDialogs.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/window/U_Quorix2.h"

namespace {

// With `tableClosed`, the table has been opened once and closed again
// before the Solves, as after a look at it; with `alternate`, k is 25 and
// 24 by turns.
void Solve(benchmark::State& state, ui::TPage page, bool distribution, bool tableClosed = false,
           bool alternate = false) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  // The first activation's start-up settings, and the first paint.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  form.SetDistributionShown(distribution);
  if (tableClosed) {
    form.TableBtnClick();
    form.TableDlg()->close();
  }
  form.PageControl1->SelectPage(static_cast<int>(page));
  form.Panel1->show();
  if (page == ui::TPage::Bernoulli) {
    form.Samplegrp->SetItemIndex(4);
    form.SamplegrpClick();
  } else {
    form.UpDown1->setValue(100);
    form.UpDown2->setValue(50);
  }
  form.TottrialsUD->setValue(50);
  form.SuccessCountUD->setValue(25);
  for (int i = 0; i < 3; ++i) form.ConditionBox->item(i)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();

  int round = 0;
  for (auto _ : state) {
    if (alternate) form.SuccessCountUD->setValue(++round % 2 == 0 ? 25 : 24);
    form.SolveBtnClick();
    QCoreApplication::processEvents();
  }
  if (!dialogs.All().empty()) state.SkipWithError("the solve showed a message");
  if (distribution != form.Distribution().has_value()) {
    state.SkipWithError("the distribution is not as asked");
  }
}

struct TLargeQuestion {
  ui::TPage Page;
  int N, K;  // the urn page only
  int n, k;
};

void LargeSolve(benchmark::State& state, TLargeQuestion question) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  form.PageControl1->SelectPage(static_cast<int>(question.Page));
  form.Panel1->show();
  if (question.Page == ui::TPage::Bernoulli) {
    form.Samplegrp->SetItemIndex(0);
    form.SamplegrpClick();
  } else {
    form.UpDown1->setValue(question.N);
    form.UpDown2->setValue(question.K);
  }
  form.TottrialsUD->setValue(question.n);
  form.SuccessCountUD->setValue(question.k);
  form.ConditionBox->item(0)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();

  for (auto _ : state) {
    form.SolveBtnClick();
    // The repaint of the panel and the chart.
    QCoreApplication::processEvents();
  }
  if (!dialogs.All().empty()) state.SkipWithError("the solve showed a message");
  if (!form.Distribution()) state.SkipWithError("no distribution");
}

// The Bernoulli page with a table of 80 outcomes of about 1/80, each a
// fraction with its own 18-digit denominator, the first 24 marked, and
// "exactly" k = 25 of n = 50: the exact p has some 400 digits, so no
// fraction fits the detail line.
void SolveEightyFractions(benchmark::State& state) {
  platform::RecordingDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  form.SetDistributionShown(true);
  form.PageControl1->SelectPage(static_cast<int>(ui::TPage::Bernoulli));
  form.Panel1->show();
  form.StringGrid2->SetColCount(81);
  for (int j = 0; j < 80; ++j) {
    const long long denominator = 100000000000000001LL + 2LL * j;
    form.StringGrid2->SetCells(j + 1, 0, QString("o%1").arg(j));
    form.StringGrid2->SetCells(j + 1, 1, QString("%1/%2").arg(denominator / 80).arg(denominator));
    form.StringGrid2->SetCells(j + 1, 2, j < 24 ? "X" : "");
  }
  form.TottrialsUD->setValue(50);
  form.SuccessCountUD->setValue(25);
  form.ConditionBox->item(1)->setCheckState(Qt::Checked);
  QCoreApplication::processEvents();

  for (auto _ : state) {
    form.SolveBtnClick();
    QCoreApplication::processEvents();
  }
  if (!dialogs.All().empty()) state.SkipWithError("the solve showed a message");
  if (!form.Distribution().has_value()) state.SkipWithError("no distribution shown");
}

}  // namespace

BENCHMARK(SolveEightyFractions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargeSolve, MillionFlips,
                  TLargeQuestion{ui::TPage::Bernoulli, 0, 0, 1000000, 500000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargeSolve, BillionItemUrn,
                  TLargeQuestion{ui::TPage::Hypergeometric, 1000000000, 500000000, 1000000, 500000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargeSolve, LotteryUrn,
                  TLargeQuestion{ui::TPage::Hypergeometric, 13983816, 1, 1000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Solve, UrnPlain, ui::TPage::Hypergeometric, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, UrnWithDistribution, ui::TPage::Hypergeometric, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, UrnWithDistributionTableClosed, ui::TPage::Hypergeometric, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, UrnPlainAlternating, ui::TPage::Hypergeometric, false, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, UrnWithDistributionAlternating, ui::TPage::Hypergeometric, true, false,
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, BernoulliPlain, ui::TPage::Bernoulli, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, BernoulliWithDistribution, ui::TPage::Bernoulli, true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return ui_bench::RunWindowBenchmarks(argc, argv);
}
