// The cost of the answer at a glance beside a Solve with the chart at a
// million fair flips: the Solve through the window as a whole (which now
// includes the answer line and the tails), and on their own the texts of
// the answer line and the five tails with the labels and buttons they are
// written into, so that their share of the Solve reads off the two medians.
// Beside them the chart saved as a 1600 x 1000 PNG and as SVG.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <array>

#include "WindowBenchMain.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/text/AnswerText.h"
#include "platform/RecordingDialogs.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/window/U_Quorix2.h"

namespace {

// The window after a Solve of a million flips, k = 500000, "less than".
struct TMillionFlips {
  platform::RecordingDialogs dialogs;
  TForm1 form{dialogs};
  TMillionFlips() {
    form.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    form.PageControl1->SelectPage(static_cast<int>(ui::TPage::Bernoulli));
    form.Panel1->show();
    form.Samplegrp->SetItemIndex(0);
    form.SamplegrpClick();
    form.TottrialsUD->setValue(1000000);
    form.SuccessCountUD->setValue(500000);
    form.ConditionBox->item(0)->setCheckState(Qt::Checked);
    form.SolveBtnClick();
    QCoreApplication::processEvents();
  }
};

void SolveMillionFlipsWithChart(benchmark::State& state) {
  TMillionFlips window;
  for (auto _ : state) {
    window.form.SolveBtnClick();
    QCoreApplication::processEvents();
  }
  if (!window.dialogs.All().empty()) state.SkipWithError("the solve showed a message");
}

void AnswerLineAndTails(benchmark::State& state) {
  TMillionFlips window;
  const engine::TDistribution d = *window.form.Distribution();
  QLabel line;
  std::array<QPushButton, 5> tails;
  bool flip = false;
  for (auto _ : state) {
    // Two distributions' worth of text in turn, so that every label changes.
    line.setText(ui::ToQt(engine::AnswerLine(d)) + (flip ? " " : ""));
    const auto values = engine::Tails(d);
    const std::int32_t n = engine::TrialsOf(d);
    for (std::size_t t = 0; t < values.size(); ++t) {
      tails[t].setText(ui::ToQt(engine::AnswerLine(values[t].Conditions, d.Asked, n,
                                                   values[t].Value, values[t].Log10)) +
                       (flip ? " " : ""));
    }
    flip = !flip;
    QCoreApplication::processEvents();
  }
}

void SaveChartPng(benchmark::State& state) {
  TMillionFlips window;
  QTemporaryDir folder;
  const QString path = folder.filePath("chart.png");
  for (auto _ : state) {
    const QImage picture = window.form.DistributionChart->Picture("A million flips", {1600, 1000});
    if (!picture.save(path, "PNG")) state.SkipWithError("not saved");
  }
}

void SaveChartSvg(benchmark::State& state) {
  TMillionFlips window;
  QTemporaryDir folder;
  const QString path = folder.filePath("chart.svg");
  for (auto _ : state) {
    if (!window.form.DistributionChart->SaveSvg(path, "A million flips", {1600, 1000})) {
      state.SkipWithError("not saved");
    }
  }
}

}  // namespace

BENCHMARK(SolveMillionFlipsWithChart)->Unit(benchmark::kMillisecond);
BENCHMARK(AnswerLineAndTails)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChartPng)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveChartSvg)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return ui_bench::RunWindowBenchmarks(argc, argv);
}
