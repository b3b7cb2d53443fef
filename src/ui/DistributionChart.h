// The distribution chart beside the panel's question: one bar of P(i) for
// every i = 0 to n of the last Solve, coloured by its class (less than,
// exactly, more than), strong where the class is checked and pale where it
// is not, with the bar of k marked. The chart draws a plain model, so what
// it shows can be read back without looking at pixels; a cleared model
// draws no bars.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/Distribution.h"
#include "platform/Extended.h"

class QAction;
class QImage;
class QMenu;

namespace ui {

struct TChartBar {
  int I = 0;
  Extended Probability = 0;
  engine::TTermClass Class = engine::TTermClass::LessThan;
  bool Checked = false;
  bool operator==(const TChartBar&) const = default;
};

struct TChartModel {
  std::vector<TChartBar> Bars;  // i = 0 to n, in order
  // k, the number of successes asked about; it has a bar only when k <= n.
  int Marked = -1;
  bool Empty() const { return Bars.empty(); }
  bool operator==(const TChartModel&) const = default;
};

TChartModel ChartModelOf(const engine::TDistribution& distribution);

// The fill of a bar: one hue per class, full where the class is checked,
// washed out towards white where it is not.
QColor BarColour(engine::TTermClass termClass, bool checked);

class TDistributionChart : public QWidget {
 public:
  explicit TDistributionChart(QWidget* parent = nullptr);

  void SetModel(TChartModel model);
  void Clear() { SetModel({}); }
  const TChartModel& Model() const { return model_; }

  // Where bar `index` of the model is drawn (empty for a zero term), and the
  // bar under a point: every bar owns the full height of its column, so a
  // tiny term is as easy to point at as a tall one. -1 off the bars.
  QRect BarRect(int index) const;
  int BarAt(const QPoint& point) const;
  QString BarToolTip(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The chart as a picture for a file: twice its size on screen (so that it
  // prints sharp), with `title` in a band above the bars.
  QImage Picture(const QString& title);
  // The context menu, with "Save chart as…", which runs OnSaveChart; the
  // item is greyed while there are no bars or nobody listens.
  QMenu* ContextMenu;
  QAction* SaveChartAction;
  std::function<void()> OnSaveChart;

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PlotRect() const;
  QRect ColumnRect(int index) const;

  // The numbers under the axis and their height, measured once: the
  // geometry asks for it for every bar.
  QFont labelFont_;
  int labelHeight_;
  TChartModel model_;
  // The largest finite term: the height of the tallest bar.
  Extended highest_ = 0;
};

}  // namespace ui
