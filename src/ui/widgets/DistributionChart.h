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
#include <QHash>
#include <QStaticText>
#include <QWidget>
#include <functional>
#include <optional>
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
  Extended AtMost = 0;   // P(X <= I)
  Extended AtLeast = 0;  // P(X >= I)
  engine::TTermClass Class = engine::TTermClass::LessThan;
  bool Checked = false;
  bool operator==(const TChartBar&) const = default;
};

struct TChartModel {
  std::vector<TChartBar> Bars;  // the shown range, in order of i
  // k, the number of successes asked about; it has a bar only when k <= n.
  int Marked = -1;
  // The mean and standard deviation, for their marks; none where undefined.
  bool HasMoments = false;
  double Mean = 0;
  double Sd = 0;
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

// One tick of an axis: its value, its label and where it stands (pixels
// along the axis: x from the left for the values, y from the top for the
// probabilities).
struct TAxisTick {
  double Value = 0;
  QString Label;
  int At = 0;
};

// Round steps: 1, 2 or 5 times a power of ten, the smallest at least `raw`.
double RoundStep(double raw);

// The probability axis of a plot `height` pixels high whose top stands for
// `top` (linear) or, on the log scale, the decades log10Low..log10High:
// round values, at least `spacing` pixels apart, labelled to 3 significant
// digits ("0.02", "1e-300"). Extended holds the logarithms far below the
// double range, so the log scale reaches 1e-4900.
std::vector<TAxisTick> LinearTicks(Extended top, int height, int spacing);
std::vector<TAxisTick> LogTicks(int log10Low, int log10High, int height, int spacing);

class TDistributionChart : public QWidget {
 public:
  explicit TDistributionChart(QWidget* parent = nullptr);

  // A model equal to the one on show changes nothing and draws nothing anew.
  void SetModel(TChartModel model);
  void Clear() { SetModel({}); }
  // The menu's entries, the names read out and the drawn captions in the
  // window's language.
  void RetranslateUi();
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

  // The chart as a picture for a file or the clipboard: `size` pixels drawn
  // at twice the pixel density (fonts and lines twice their size on
  // screen), with the question `title` above the bars and the axes labelled.
  QImage Picture(const QString& title, QSize size = DefaultPictureSize);
  // The same drawing as SVG (`size` in pixels of the picture), for a file.
  bool SaveSvg(const QString& path, const QString& title, QSize size = DefaultPictureSize);
  static constexpr QSize DefaultPictureSize{1600, 1000};

  // The question the chart answers, the title of its pictures.
  void SetTitle(const QString& title) { title_ = title; }
  const QString& Title() const { return title_; }

  // The probability axis on a log scale, which shows the tails; the mean
  // and the marks at 1, 2 and 3 standard deviations from it.
  void SetLogScale(bool log);
  bool LogScale() const { return logScale_; }
  void SetMomentsShown(bool shown);
  bool MomentsShown() const { return momentsShown_; }
  // The ticks of the widget's own axes as drawn now.
  std::vector<TAxisTick> ProbabilityTicks() const;
  std::vector<TAxisTick> ValueTicks() const;

  // The context menu: "Save chart as…", which runs OnSaveChart, "Copy
  // chart", "Log scale" and "Mean and sd"; the first two are greyed while
  // there are no bars.
  QMenu* ContextMenu;
  QAction* SaveChartAction;
  QAction* CopyChartAction;
  QAction* LogScaleAction;
  QAction* MomentsAction;
  std::function<void()> OnSaveChart;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The probability scale of a set of columns: linear up to the tallest
  // mean term, or the decades from the smallest positive one up.
  struct TScale {
    bool Log = false;
    Extended Top = 0;
    int Log10Low = 0;
    int Log10High = 0;
  };
  TScale ScaleOf(const std::vector<TChartColumn>& columns) const;
  static int BarHeight(const TScale& scale, Extended p, int height);
  static std::vector<TAxisTick> TicksOf(const TScale& scale, int height, int spacing);
  // The plot inside `area`: room on the left for the probabilities, below
  // for the marker and the values, and for a picture above for the title
  // (`titleHeight`) and beside and below for the axis names.
  QRect PlotIn(const QRect& area, const std::vector<TAxisTick>& yTicks, int titleHeight,
               bool forPicture) const;
  QRect PlotRect() const;
  QRect ColumnRect(int index) const;
  static QRect ColumnRectIn(const QRect& plot, int count, int index);
  std::vector<TAxisTick> XTicks(const std::vector<TChartColumn>& columns, const QRect& plot) const;
  // Draws the chart into `area`; with the title and the axis names for a picture.
  void Draw(QPainter& painter, const QRect& area, const QString& title, bool forPicture) const;
  // One drawing's layout: the plot, its columns and scale, the
  // probabilities' ticks, and the colour of the axes and the numbers.
  struct TFrame {
    QRect Area;
    QRect Plot;
    std::vector<TChartColumn> Columns;
    TScale Scale;
    std::vector<TAxisTick> YTicks;
    QColor Ink;
    bool ForPicture = false;
    int Count() const { return static_cast<int>(Columns.size()); }
  };
  // The layout for `area`, below a title of `titleHeight` (a picture's).
  TFrame FrameIn(const QRect& area, int titleHeight, bool forPicture, QColor ink) const;
  // Draw's steps, in the order they are drawn.
  void DrawValueAxis(QPainter& painter, const TFrame& frame) const;
  void DrawBars(QPainter& painter, const TFrame& frame) const;
  void DrawMoments(QPainter& painter, const TFrame& frame) const;
  // The marker under k's column and its outline; the column, or -1.
  int DrawMarker(QPainter& painter, const TFrame& frame) const;
  void DrawValueLabels(QPainter& painter, const TFrame& frame, int markedColumn) const;
  void DrawAxisNames(QPainter& painter, const TFrame& frame) const;
  // A label in the label font (or its bold), placed in `place` by the
  // alignment `flags` as QPainter::drawText places it; on screen from its
  // kept layout.
  void DrawLabel(QPainter& painter, const QRect& place, int flags, const QString& text,
                 bool forPicture, bool bold = false) const;
  int LabelWidth(const QString& text, bool bold = false) const;
  // The read-out description of the model.
  void Describe();
  // The column that holds `value`, or -1.
  static int ColumnOf(const std::vector<TChartColumn>& columns, int value);
  // Groups the model's bars for the present width.
  void Regroup();

  // The numbers under the axis and their height, measured once: the
  // geometry asks for it for every bar.
  QFont labelFont_;
  int labelHeight_;
  // The labels' widths and layouts, kept from one paint to the next: the
  // same numbers come back Solve after Solve, and shaping a text costs
  // far more than drawing its glyphs. Each holds at most MaxKeptLabels
  // texts and starts again when full; a change of font empties them.
  struct TKeptLabels {
    QHash<QString, int> Widths;
    QHash<QString, QStaticText> Layouts;
    void Clear() {
      Widths.clear();
      Layouts.clear();
    }
  };
  static constexpr qsizetype MaxKeptLabels = 512;
  mutable TKeptLabels plainLabels_;
  mutable TKeptLabels boldLabels_;
  // The screen's layout for the present model, size and scale, made at
  // the first paint after a change of any of them.
  mutable std::optional<TFrame> screenFrame_;
  TChartModel model_;
  std::vector<TChartColumn> columns_;
  // The largest finite mean term of a column: the height of the tallest bar.
  Extended highest_ = 0;
  // The smallest positive one, the floor of the log scale.
  Extended lowest_ = 0;
  QString title_;
  bool logScale_ = false;
  bool momentsShown_ = false;
};

}  // namespace ui
