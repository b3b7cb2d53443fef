// The chart on its own: it keeps the layout of its labels and its plot from
// one paint to the next, so a chart that has shown other models, scales and
// sizes must draw what a new chart draws for the same state; and a model
// equal to the one on show draws nothing anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "ui/widgets/DistributionChart.h"

namespace {

// The binomial terms of n trials with p, k marked, the classes around it,
// the values up to k checked.
ui::TChartModel BinomialModel(int n, double p, int k) {
  ui::TChartModel model;
  model.Marked = k;
  model.HasMoments = true;
  model.Mean = n * p;
  model.Sd = std::sqrt(n * p * (1 - p));
  Extended atMost = 0;
  for (int i = 0; i <= n; ++i) {
    const Extended log = std::lgamma(n + 1.0L) - std::lgamma(i + 1.0L) - std::lgamma(n - i + 1.0L) +
                         i * std::log(static_cast<Extended>(p)) +
                         (n - i) * std::log1p(-static_cast<Extended>(p));
    ui::TChartBar bar;
    bar.I = i;
    bar.Probability = std::exp(log);
    atMost += bar.Probability;
    bar.AtMost = atMost;
    bar.Class = i < k    ? engine::TTermClass::LessThan
                : i == k ? engine::TTermClass::Exactly
                         : engine::TTermClass::MoreThan;
    bar.Checked = i <= k;
    model.Bars.push_back(bar);
  }
  return model;
}

struct TChartState {
  const char* Name;
  ui::TChartModel Model;
  QSize Size;
  bool Log;
  bool Moments;
};

void Apply(ui::TDistributionChart& chart, const TChartState& state) {
  chart.resize(state.Size);
  chart.SetLogScale(state.Log);
  chart.SetMomentsShown(state.Moments);
  chart.SetModel(state.Model);
  QApplication::processEvents();
}

// Counts the paints of a widget.
class TPaintCounter : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TEST(DistributionChart, DrawsWhatANewChartDrawsAfterOtherModelsScalesAndSizes) {
  const std::vector<TChartState> states = {
      {"ten dice", BinomialModel(10, 1.0 / 6, 2), {320, 180}, false, false},
      {"fifty coins", BinomialModel(50, 0.5, 31), {320, 180}, false, false},
      {"fifty coins, log scale", BinomialModel(50, 0.5, 31), {320, 180}, true, false},
      {"rare successes, log scale, wider", BinomialModel(200, 0.001, 3), {460, 220}, true, true},
      {"ten dice again, linear", BinomialModel(10, 1.0 / 6, 2), {320, 180}, false, true},
      {"ten dice, narrower", BinomialModel(10, 1.0 / 6, 9), {200, 150}, false, false},
      {"nothing", ui::TChartModel{}, {200, 150}, false, false},
  };
  ui::TDistributionChart reused;
  reused.show();
  for (const TChartState& state : states) {
    SCOPED_TRACE(state.Name);
    Apply(reused, state);
    ui::TDistributionChart fresh;
    fresh.show();
    Apply(fresh, state);
    const QImage seen = reused.grab().toImage();
    const QImage expected = fresh.grab().toImage();
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_EQ(seen, expected);
    const auto labels = [](const std::vector<ui::TAxisTick>& ticks) {
      std::vector<std::pair<std::string, int>> out;
      for (const ui::TAxisTick& tick : ticks) out.emplace_back(tick.Label.toStdString(), tick.At);
      return out;
    };
    EXPECT_EQ(labels(reused.ProbabilityTicks()), labels(fresh.ProbabilityTicks()));
    EXPECT_EQ(labels(reused.ValueTicks()), labels(fresh.ValueTicks()));
    EXPECT_EQ(reused.accessibleDescription(), fresh.accessibleDescription());
  }
}

TEST(DistributionChart, TheSameModelAgainDrawsNothingAndAnotherDrawsAnew) {
  ui::TDistributionChart chart;
  chart.resize(320, 180);
  chart.show();
  const ui::TChartModel dice = BinomialModel(10, 1.0 / 6, 2);
  chart.SetModel(dice);
  QApplication::processEvents();
  TPaintCounter counter;
  chart.installEventFilter(&counter);

  chart.SetModel(dice);
  QApplication::processEvents();
  EXPECT_EQ(counter.Paints, 0);

  ui::TChartModel other = dice;
  other.Marked = 3;
  chart.SetModel(other);
  QApplication::processEvents();
  EXPECT_GT(counter.Paints, 0);
  EXPECT_EQ(chart.Model().Marked, 3);
  EXPECT_TRUE(chart.accessibleDescription().endsWith("k = 3 marked"))
      << chart.accessibleDescription().toStdString();
}
