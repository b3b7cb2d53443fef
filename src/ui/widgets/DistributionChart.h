// The distribution chart beside the panel's question: the bars of P(i) over
// the shown range of the last Solve (every i = 0 to n for a short table,
// else the range holding all but 1e-9 of the mass), coloured by class (less
// than, exactly, more than), strong where the class is checked and pale
// where it is not, with the bar of k marked. Where bars would be narrower
// than 2 pixels, neighbouring values of one class share a bar; its height is
// their mean term and its tool tip gives the range and the summed
// probability. The chart draws a plain model, so what it shows can be read
// back without looking at pixels; a cleared model draws no bars.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/solve/Distribution.h"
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
  std::vector<TChartBar> Bars;  // the shown range, in order of i
  // k, the number of successes asked about; it has a bar only when k <= n.
  int Marked = -1;
  bool Empty() const { return Bars.empty(); }
  bool operator==(const TChartModel&) const = default;
};

TChartModel ChartModelOf(const engine::TDistribution& distribution);

// One drawn bar: the values First to Last of one class, side by side in the
// model from bar index FirstBar on.
struct TChartColumn {
  int First = 0;
  int Last = 0;
  int FirstBar = 0;
  Extended Probability = 0;  // the sum of their terms
  engine::TTermClass Class = engine::TTermClass::LessThan;
  bool Checked = false;
  bool operator==(const TChartColumn&) const = default;
};

// The columns for a plot `width` pixels wide: one per value while each gets
// 2 pixels or more; otherwise as few values per column as give 2 pixels,
// a column never holding values of two classes (so k has its own).
std::vector<TChartColumn> GroupBars(const TChartModel& model, int width);

// The fill of a bar: one hue per class, full where the class is checked,
// washed out towards white where it is not.
QColor BarColour(engine::TTermClass termClass, bool checked);

class TDistributionChart : public QWidget {
 public:
  explicit TDistributionChart(QWidget* parent = nullptr);

  void SetModel(TChartModel model);
  void Clear() { SetModel({}); }
  const TChartModel& Model() const { return model_; }

  // The drawn columns; while no values are grouped, column i of a model
  // starting at 0 is the bar of i.
  const std::vector<TChartColumn>& Columns() const { return columns_; }
  // The column holding value i; -1 where i is not shown.
  int ColumnOf(int i) const;

  // Where column `index` is drawn (empty for a zero term), and the column
  // under a point: every bar owns the full height of its column, so a tiny
  // term is as easy to point at as a tall one. -1 off the bars.
  QRect BarRect(int index) const;
  int BarAt(const QPoint& point) const;
  // "P(X = 4) = 0.2" for one value, "P(40 ≤ X ≤ 47) = 0.0123" for a group.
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
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect PlotRect() const;
  QRect ColumnRect(int index) const;
  // Groups the model's bars for the present width.
  void Regroup();

  // The numbers under the axis and their height, measured once: the
  // geometry asks for it for every bar.
  QFont labelFont_;
  int labelHeight_;
  TChartModel model_;
  std::vector<TChartColumn> columns_;
  // The largest finite mean term of a column: the height of the tallest bar.
  Extended highest_ = 0;
};

}  // namespace ui
