// The distribution chart: its model from a distribution, the grouping of
// narrow bars, its geometry, its painting and its tool tips.
#include "ui/widgets/DistributionChart.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/AnswerText.h"
#include "engine/text/DistributionText.h"
#include "ui/qt/QtPlatform.h"

namespace ui {

namespace {

// Groups the bars of a distribution into columns and draws them with axes, labels, a marker and
// optional moment lines, on the widget or into an image or SVG. A new model, scale or size passes
// through Regroup, which refills columns_; hit tests, tool tips and ticks read from there.
// Painting passes through Draw, which lays out a frame and hands it to the drawing steps in order.
// The screen's frame is kept in screenFrame_ and has to be dropped when the model, scale or fonts
// change. Pictures group the model anew for their own width and leave that frame alone.
constexpr int Margin = 4;
constexpr int LabelPixels = 11;
// Below the bars: the marker of k and the axis numbers.
constexpr int MarkerHeight = 4;
// Narrower bars than this are grouped.
constexpr int NarrowestBar = 2;

// The mean term of a column: its height.
Extended MeanTerm(const TChartColumn& column) {
  // Dividing by the number of values keeps columns of different widths comparable: 10..14 with a
  // sum of 0.2 is drawn at 0.2 / 5 = 0.04, the height a single value of 0.04 would have.
  return column.Probability / (column.Last - column.First + 1);
}

// Pictures are drawn at twice the pixel density.
constexpr int PictureScale = 2;
constexpr int TitlePixels = 13;

QString TickLabel(Extended value) {
  return ToQt(engine::FormatSignificant(value, 3));
}

}  // namespace

// Gives the smallest of 1, 2, 5 or 10 times a power of ten that is not below `raw`: for 0.037 the
// power is 0.01, 2 * 0.01 is too small, and 0.05 is returned. Zero, negative, infinite and NaN
// input gives 1, so a caller's loop has a step that moves it on.
double RoundStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    // The small tolerance keeps a value meant to be 0.2, but computed a hair above it, from
    // jumping to 0.5.
    if (m * power >= raw * (1 - 1e-12)) return m * power;
  }
  return 10 * power;
}

// Positions count down from the plot's top, so zero lies at `height`. With top 0.23, height 100
// and spacing 15, at most 6 steps fit; 0.23 / 6 is rounded up to 0.05, and the tick at 0.2 lands
// at 100 - 87 = 13.
std::vector<TAxisTick> LinearTicks(Extended top, int height, int spacing) {
  std::vector<TAxisTick> ticks;
  if (!(top > 0) || height <= 0) return ticks;
  const int most = std::max(1, height / std::max(1, spacing));
  const double step = RoundStep(static_cast<double>(top) / most);
  for (int j = 0;; ++j) {
    // Multiplied rather than added up, so that rounding errors do not build up from tick to tick.
    const Extended value = static_cast<Extended>(step) * j;
    // The margin keeps a tick that equals the top when rounding puts it just above.
    if (value > top * (1 + 1e-9L)) break;
    const int at =
        height - static_cast<int>(std::lround(static_cast<double>(value / top) * height));
    ticks.push_back({static_cast<double>(value), TickLabel(value), at});
  }
  return ticks;
}

// Here a tick's value is the exponent, not the probability. For -7 to 0 at height 100 and spacing
// 25, at most 4 steps fit; 7 / 4 is rounded up to 2, giving ticks at -6, -4, -2 and 0.
std::vector<TAxisTick> LogTicks(int log10Low, int log10High, int height, int spacing) {
  std::vector<TAxisTick> ticks;
  if (log10High <= log10Low || height <= 0) return ticks;
  const int decades = log10High - log10Low;
  const int most = std::max(1, height / std::max(1, spacing));
  // Whole decades per step, themselves round (1, 2, 5, 10, 20, ...).
  const int step =
      std::max(1, static_cast<int>(std::lround(RoundStep(static_cast<double>(decades) / most))));
  // Starts at the first multiple of the step at or above the low end, so the ticks stay on
  // multiples and meet 0, labelled "1", when the range holds it.
  const int first = static_cast<int>(std::ceil(static_cast<double>(log10Low) / step)) * step;
  for (int e = first; e <= log10High; e += step) {
    const int at = height - static_cast<int>(
                                std::lround(static_cast<double>(e - log10Low) / decades * height));
    const QString label = e == 0 ? QString("1") : QString("1e%1").arg(e);
    ticks.push_back({static_cast<double>(e), label, at});
  }
  return ticks;
}

// Puts neighbouring bars together until the columns fit the width. A run of 1000 bars on 600
// pixels has room for 300 columns: 1000 / 300 starts at 3 per column, which needs 334, so it goes
// to 4 and gives 250.
std::vector<TChartColumn> GroupBars(const TChartModel& model, int width) {
  std::vector<TChartColumn> columns;
  const std::size_t count = model.Bars.size();
  if (count == 0) return columns;
  // The runs of one class (at most three: below k, k, above k, each cut
  // in up to three more by a range a..b); a column
  // never spans two of them, so the values per column are chosen for as
  // many columns as the width holds once each run is cut into its own.
  std::vector<std::size_t> runs;
  for (std::size_t b = 0; b < count; ++b) {
    // A run is one class, checked or not: the bars of a range a..b inside
    // a class stand apart from the rest of it.
    if (b == 0 || model.Bars[b].Class != model.Bars[b - 1].Class ||
        model.Bars[b].Checked != model.Bars[b - 1].Checked) {
      runs.push_back(0);
    }
    ++runs.back();
  }
  // A width of zero or less, as before the first layout, means no limit: each bar keeps its own
  // column.
  const std::size_t room = width > 0 ? static_cast<std::size_t>(width / NarrowestBar) : count;
  // The division rounds down, so this is a starting point that can be too small but not too large;
  // the loop below raises it.
  std::size_t perColumn = count <= room ? 1 : count / std::max<std::size_t>(room, 1);
  const auto columnsFor = [&](std::size_t per) {
    std::size_t n = 0;
    // Rounded up for each run, because the last column of a run may be only partly filled.
    for (const std::size_t run : runs) n += (run + per - 1) / per;
    return n;
  };
  // Each run needs a column of its own, so the target cannot go below the number of runs, even on
  // a plot too narrow for them.
  while (perColumn < count && columnsFor(perColumn) > std::max<std::size_t>(room, runs.size())) {
    ++perColumn;
  }
  std::size_t inColumn = 0;
  for (std::size_t b = 0; b < count; ++b) {
    const TChartBar& bar = model.Bars[b];
    // The count starts again at a class or range boundary as well as at a full column, which is
    // what columnsFor assumed when it chose perColumn.
    if (columns.empty() || inColumn == perColumn || columns.back().Class != bar.Class ||
        columns.back().Checked != bar.Checked) {
      columns.push_back({bar.I, bar.I, static_cast<int>(b), 0, bar.Class, bar.Checked});
      inColumn = 0;
    }
    TChartColumn& column = columns.back();
    column.Last = bar.I;
    // A term that is not finite adds nothing, so it cannot spoil the sum of the bars grouped with
    // it.
    if (std::isfinite(bar.Probability)) column.Probability += bar.Probability;
    ++inColumn;
  }
  return columns;
}

// Keeps the rows in their order. The binary searches over the columns need them ascending in I,
// and the tool tip's index arithmetic and MeanTerm also need them without gaps.
TChartModel ChartModelOf(const engine::TDistribution& distribution) {
  TChartModel model;
  model.Marked = distribution.Asked;
  model.Bars.reserve(distribution.Rows.size());
  for (const engine::TDistributionRow& row : distribution.Rows) {
    model.Bars.push_back({row.I, row.Probability, row.AtMost, row.AtLeast, row.Class, row.Checked});
  }
  // The mean and deviation are copied whether they are defined or not, so HasMoments has to be
  // tested before either is used.
  model.HasMoments = distribution.Moments.Defined;
  model.Mean = static_cast<double>(distribution.Moments.Mean);
  model.Sd = static_cast<double>(distribution.Moments.StandardDeviation);
  return model;
}

QColor BarColour(engine::TTermClass termClass, bool checked) {
  QColor strong;
  switch (termClass) {
    case engine::TTermClass::LessThan:
      strong = QColor(0x2b, 0x6c, 0xb0);
      break;
    case engine::TTermClass::Exactly:
      strong = QColor(0xd9, 0x5f, 0x0e);
      break;
    case engine::TTermClass::MoreThan:
      strong = QColor(0x2e, 0x8b, 0x3e);
      break;
  }
  // Below, each channel is mixed with 255: an unchecked LessThan bar goes from (43, 108, 176) to
  // (202, 218, 235).
  if (checked) return strong;
  // Three parts white to one part colour: the hue stays readable on white.
  return QColor((strong.red() + 3 * 255) / 4, (strong.green() + 3 * 255) / 4,
                (strong.blue() + 3 * 255) / 4);
}

TDistributionChart::TDistributionChart(QWidget* parent)
    : QWidget(parent),
      labelFont_(DesignFont(TDesignFamily::Arial, LabelPixels)),
      labelHeight_(QFontMetrics(labelFont_).height()) {
  // Qt no longer clears the background before a paint, so Draw has to cover the whole widget,
  // which its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  ContextMenu = new QMenu(this);
  ContextMenu->setObjectName("ChartMenu");
  // The actions start without text; RetranslateUi at the end of the constructor names all four, so
  // it must come after they exist.
  SaveChartAction = ContextMenu->addAction(QString());
  SaveChartAction->setObjectName("SaveChartAction");
  connect(SaveChartAction, &QAction::triggered, this, [this] {
    if (OnSaveChart) OnSaveChart();
  });
  CopyChartAction = ContextMenu->addAction(QString());
  CopyChartAction->setObjectName("CopyChartAction");
  connect(CopyChartAction, &QAction::triggered, this,
          [this] { QApplication::clipboard()->setImage(Picture(title_)); });
  ContextMenu->addSeparator();
  LogScaleAction = ContextMenu->addAction(QString());
  LogScaleAction->setObjectName("LogScaleAction");
  LogScaleAction->setCheckable(true);
  connect(LogScaleAction, &QAction::toggled, this, [this](bool log) { SetLogScale(log); });
  MomentsAction = ContextMenu->addAction(QString());
  MomentsAction->setObjectName("MomentsAction");
  MomentsAction->setCheckable(true);
  connect(MomentsAction, &QAction::toggled, this, [this](bool shown) { SetMomentsShown(shown); });
  RetranslateUi();
}

void TDistributionChart::RetranslateUi() {
  setAccessibleName(QCoreApplication::translate("DistributionChart", "Distribution chart"));
  SaveChartAction->setText(QCoreApplication::translate("DistributionChart", "Save chart as…"));
  CopyChartAction->setText(QCoreApplication::translate("DistributionChart", "Copy chart"));
  LogScaleAction->setText(QCoreApplication::translate("DistributionChart", "Log scale"));
  MomentsAction->setText(QCoreApplication::translate("DistributionChart", "Mean and sd"));
  Describe();
  // The drawn captions.
  update();
}

void TDistributionChart::changeEvent(QEvent* event) {
  // Label widths and layouts were measured with the former font setup, and the kept frame was
  // built from those widths. All of them are rebuilt when next needed.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    plainLabels_.Clear();
    boldLabels_.Clear();
    screenFrame_.reset();
  }
  QWidget::changeEvent(event);
}

void TDistributionChart::contextMenuEvent(QContextMenuEvent* event) {
  // Decided just before the menu opens, because both the model and the save handler can change
  // after construction.
  SaveChartAction->setEnabled(!model_.Empty() && OnSaveChart != nullptr);
  CopyChartAction->setEnabled(!model_.Empty());
  ContextMenu->popup(event->globalPos());
  event->accept();
}

void TDistributionChart::SetLogScale(bool log) {
  if (log == logScale_) return;
  logScale_ = log;
  // This emits toggled, which calls back into this method. logScale_ already has the new value, so
  // the inner call returns at once and the menu and the setter do not chase each other.
  if (LogScaleAction->isChecked() != log) LogScaleAction->setChecked(log);
  // Labels such as "1e-5" differ in width from the linear ones, which changes the plot's width and
  // with it how many columns fit.
  Regroup();
  update();
}

void TDistributionChart::SetMomentsShown(bool shown) {
  if (shown == momentsShown_) return;
  momentsShown_ = shown;
  if (MomentsAction->isChecked() != shown) MomentsAction->setChecked(shown);
  // The moment lines lie over the existing layout and take no room of their own, so a repaint is
  // enough.
  update();
}

// `size` is in final pixels, while the layout is made at half of it and scaled up: 1200 by 800 is
// laid out as 600 by 400, so text and lines come out twice as large as on screen.
QImage TDistributionChart::Picture(const QString& title, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(PictureScale, PictureScale);
  Draw(painter, QRect(QPoint(0, 0), size / PictureScale), title, true);
  painter.end();
  return image;
}

bool TDistributionChart::SaveSvg(const QString& path, const QString& title, QSize size) {
  QSvgGenerator svg;
  svg.setFileName(path);
  // At 90 dots per inch a reader takes the size back in pixels as written.
  svg.setResolution(90);
  // The size and the view box use the same units, so the scaling below gives the same layout as
  // Picture. These settings must be made before begin, as the generator does not take them while
  // it is being painted on.
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  svg.setDescription(QCoreApplication::translate("DistributionChart", "Distribution chart"));
  QPainter painter;
  // Fails when the file cannot be opened for writing.
  if (!painter.begin(&svg)) return false;
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.scale(PictureScale, PictureScale);
  Draw(painter, QRect(QPoint(0, 0), size / PictureScale), title, true);
  return painter.end();
}

void TDistributionChart::SetModel(TChartModel model) {
  // As a label given its own text again: the same answer, Solve after
  // Solve, leaves the chart as it stands.
  if (model == model_) return;
  model_ = std::move(model);
  Regroup();
  Describe();
  // A tip on show over the chart would still describe a bar of the former model. Tips of other
  // widgets are left alone.
  if (QToolTip::isVisible() && underMouse()) QToolTip::hideText();
  update();
}

void TDistributionChart::Describe() {
  if (model_.Empty()) {
    setAccessibleDescription(
        QCoreApplication::translate("DistributionChart", "No distribution: press Solve"));
  } else {
    setAccessibleDescription(
        QCoreApplication::translate("DistributionChart",
                                    "Bars of P(i) for i = %1 to %2, the bar of k = %3 marked")
            .arg(QString::number(model_.Bars.front().I), QString::number(model_.Bars.back().I),
                 QString::number(model_.Marked)));
  }
}

TDistributionChart::TScale TDistributionChart::ScaleOf(
    const std::vector<TChartColumn>& columns) const {
  TScale scale;
  scale.Log = logScale_;
  // Zero stands for "no positive term yet", which is why the minimum below tests it first.
  Extended lowest = 0;
  for (const TChartColumn& column : columns) {
    const Extended p = MeanTerm(column);
    // Zero has no logarithm, and a NaN or infinite term would ruin the range, so they take no part
    // in the scale.
    if (!std::isfinite(p) || !(p > 0)) continue;
    scale.Top = std::max(scale.Top, p);
    lowest = lowest > 0 ? std::min(lowest, p) : p;
  }
  if (scale.Top > 0) {
    // The log range is widened to whole decades: terms from 0.0004 to 0.23 give -4 to 0.
    scale.Log10High = static_cast<int>(std::ceil(std::log10(scale.Top)));
    scale.Log10Low = static_cast<int>(std::floor(std::log10(lowest)));
    // If all terms equal 0.01, both ends are -2. Taking the low end down to -3 keeps BarHeight
    // from dividing by zero.
    if (scale.Log10Low >= scale.Log10High) scale.Log10Low = scale.Log10High - 1;
  }
  return scale;
}

int TDistributionChart::BarHeight(const TScale& scale, Extended p, int height) {
  // Written as negated comparisons so that NaN also ends here with no bar.
  if (!(scale.Top > 0) || !(p > 0) || !std::isfinite(p)) return 0;
  double share = 0;
  if (scale.Log) {
    share =
        static_cast<double>((std::log10(p) - scale.Log10Low) / (scale.Log10High - scale.Log10Low));
  } else {
    share = static_cast<double>(p / scale.Top);
  }
  // Every positive term shows at least one pixel on the log scale.
  const int bar = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * height));
  return scale.Log ? std::max(bar, 1) : bar;
}

std::vector<TAxisTick> TDistributionChart::TicksOf(const TScale& scale, int height, int spacing) {
  return scale.Log ? LogTicks(scale.Log10Low, scale.Log10High, height, spacing)
                   : LinearTicks(scale.Top, height, spacing);
}

QRect TDistributionChart::PlotIn(const QRect& area, const std::vector<TAxisTick>& yTicks,
                                 int titleHeight, bool forPicture) const {
  int widest = 0;
  for (const TAxisTick& tick : yTicks) widest = std::max(widest, LabelWidth(tick.Label));
  // A picture names its axes, so it needs one more line of text at the left, where the name is
  // turned, and one at the bottom.
  const int axisName = forPicture ? labelHeight_ + Margin : 0;
  // The last 4 pixels hold the tick marks that DrawValueAxis puts between the labels and the axis.
  const int left = Margin + axisName + widest + 4;
  const int bottom = Margin + MarkerHeight + labelHeight_ + axisName;
  // Half a label of room above the top tick.
  return area.adjusted(left, Margin + titleHeight + labelHeight_ / 2, -Margin, -bottom);
}

QRect TDistributionChart::PlotRect() const {
  // The kept frame answers only while it was made for the present size.
  if (screenFrame_ && screenFrame_->Area == rect()) return screenFrame_->Plot;
  // The plot's width depends on the tick labels, and the ticks depend on the plot's height. The
  // circle is broken by choosing the ticks for this rough height first. FrameIn does the same on
  // screen, so the rectangles used for hit tests match what is painted.
  const QRect bare =
      rect().adjusted(Margin, Margin, -Margin, -(Margin + MarkerHeight + labelHeight_));
  const TScale scale = ScaleOf(columns_);
  return PlotIn(rect(), TicksOf(scale, bare.height(), labelHeight_ + 2), 0, false);
}

int TDistributionChart::LabelWidth(const QString& text, bool bold) const {
  TKeptLabels& kept = bold ? boldLabels_ : plainLabels_;
  const auto found = kept.Widths.constFind(text);
  if (found != kept.Widths.constEnd()) return *found;
  // The store is emptied as a whole when full; the labels still in use are simply measured again.
  if (kept.Widths.size() >= MaxKeptLabels) kept.Widths.clear();
  QFont font = labelFont_;
  font.setBold(bold);
  const int width = QFontMetrics(font).horizontalAdvance(text);
  kept.Widths.insert(text, width);
  return width;
}

void TDistributionChart::DrawLabel(QPainter& painter, const QRect& place, int flags,
                                   const QString& text, bool forPicture, bool bold) const {
  // A picture is drawn scaled, or as SVG text: there the painter lays the
  // text out itself.
  if (forPicture) {
    painter.drawText(place, flags, text);
    return;
  }
  TKeptLabels& kept = bold ? boldLabels_ : plainLabels_;
  auto found = kept.Layouts.find(text);
  if (found == kept.Layouts.end()) {
    // Emptying is harmless to `found`, which points at no entry here and is set anew by the insert
    // below.
    if (kept.Layouts.size() >= MaxKeptLabels) kept.Layouts.clear();
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    QFont font = labelFont_;
    font.setBold(bold);
    // Laid out with the font it will be drawn in. The caller sets the same font on the painter;
    // with another one Qt would have to lay the text out again.
    layout.prepare(QTransform(), font);
    found = kept.Layouts.insert(text, layout);
  }
  // The line's height without its leading, as drawText centres it.
  const QSizeF size(found->size().width(), labelHeight_);
  QPointF at(place.x(), place.y());
  if ((flags & Qt::AlignRight) != 0) {
    at.rx() += place.width() - size.width();
  } else if ((flags & Qt::AlignHCenter) != 0) {
    at.rx() += (place.width() - size.width()) / 2;
  }
  if ((flags & Qt::AlignBottom) != 0) {
    at.ry() += place.height() - size.height();
  } else if ((flags & Qt::AlignVCenter) != 0) {
    at.ry() += (place.height() - size.height()) / 2;
  }
  painter.drawStaticText(at, *found);
}

void TDistributionChart::Regroup() {
  // The plot's width depends on the labels of the probabilities, which
  // depend on the columns: grouped once at the whole width, then again.
  screenFrame_.reset();
  // PlotRect measures the labels of columns_, so this first grouping feeds the second. The kept
  // frame has to be gone by then, or PlotRect could answer with the plot of the former model.
  columns_ = GroupBars(model_, rect().width());
  columns_ = GroupBars(model_, PlotRect().width());
  const TScale scale = ScaleOf(columns_);
  highest_ = scale.Top;
}

void TDistributionChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Regroup();
}

// Finds the first column that starts after i; only the one before it can hold i. With columns
// 0..4, 5..9 and 10..12, i = 7 gives index 1, and i = 13 lies past the end of the last one and
// gives -1.
int TDistributionChart::ColumnOf(int i) const {
  const auto after =
      std::upper_bound(columns_.begin(), columns_.end(), i,
                       [](int value, const TChartColumn& c) { return value < c.First; });
  if (after == columns_.begin()) return -1;
  const auto column = after - 1;
  return i <= column->Last ? static_cast<int>(column - columns_.begin()) : -1;
}

QSize TDistributionChart::sizeHint() const {
  return {240, 100};
}

QSize TDistributionChart::minimumSizeHint() const {
  return {100, 60};
}

QRect TDistributionChart::ColumnRectIn(const QRect& plot, int count, int index) {
  // Columns share the width out evenly; their edges fall on whole pixels.
  const int left = plot.left() + plot.width() * index / count;
  const int right = plot.left() + plot.width() * (index + 1) / count;
  return QRect(QPoint(left, plot.top()), QPoint(right - 1, plot.bottom()));
}

QRect TDistributionChart::ColumnRect(int index) const {
  return ColumnRectIn(PlotRect(), static_cast<int>(columns_.size()), index);
}

QRect TDistributionChart::BarRect(int index) const {
  // Tested before ColumnRect, which divides by the number of columns.
  if (index < 0 || index >= static_cast<int>(columns_.size())) return {};
  QRect column = ColumnRect(index);
  const int height = BarHeight(
      ScaleOf(columns_), MeanTerm(columns_[static_cast<std::size_t>(index)]), column.height());
  if (height <= 0) return {};
  // A gap of one pixel between bars once a column is wide enough to spare it.
  if (column.width() >= 3) column.setRight(column.right() - 1);
  // A QRect's bottom belongs to it, hence the + 1: a bar of height 1 has its top equal to its
  // bottom.
  column.setTop(column.bottom() - height + 1);
  return column;
}

int TDistributionChart::BarAt(const QPoint& point) const {
  const QRect plot = PlotRect();
  // The strip below the axis counts too, and a column answers over its full height, so even a bar
  // too low to see can be pointed at.
  if (columns_.empty() || point.y() < plot.top() || point.y() > rect().bottom()) return -1;
  if (point.x() < plot.left() || plot.width() <= 0) return -1;
  // The column whose left edge is the last at or before x (see ColumnRect).
  const int count = static_cast<int>(columns_.size());
  // A first guess, corrected by the two loops below because the column edges are rounded down.
  // With 3 columns on 100 pixels, x = 33 gives 33 * 3 / 100 = 0, but column 1 already starts at
  // 33, so the second loop moves on to it.
  int index =
      static_cast<int>(static_cast<std::int64_t>(point.x() - plot.left()) * count / plot.width());
  index = std::clamp(index, 0, count - 1);
  while (index > 0 && ColumnRect(index).left() > point.x()) --index;
  while (index + 1 < count && ColumnRect(index + 1).left() <= point.x()) ++index;
  const QRect column = ColumnRect(index);
  // The clamp turned points right of the plot into the last column; they are refused here.
  return point.x() >= column.left() && point.x() <= column.right() ? index : -1;
}

QString TDistributionChart::BarToolTip(int index) const {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return {};
  const TChartColumn& column = columns_[static_cast<std::size_t>(index)];
  const QString p = ToQt(engine::FormatSignificant(column.Probability, 10));
  // Relies on the bars being consecutive values: a column 10..14 whose first bar has index 10 ends
  // at bar 10 + 4 = 14.
  const std::size_t lastBar = static_cast<std::size_t>(column.FirstBar) +
                              static_cast<std::size_t>(column.Last - column.First);
  const TChartBar& first = model_.Bars[static_cast<std::size_t>(column.FirstBar)];
  const TChartBar& last = model_.Bars[lastBar];
  // The cumulative values beside it: all up to its last value, all from its first.
  const QString cumulative = QString::fromUtf8("\nP(X \u2264 %1) = %2\nP(X \u2265 %3) = %4")
                                 .arg(column.Last)
                                 .arg(ToQt(engine::FormatSignificant(last.AtMost, 10)))
                                 .arg(column.First)
                                 .arg(ToQt(engine::FormatSignificant(first.AtLeast, 10)));
  if (column.First == column.Last) {
    return QString("P(X = %1) = %2").arg(column.First).arg(p) + cumulative;
  }
  return QString::fromUtf8("P(%1 \u2264 X \u2264 %2) = %3")
             .arg(column.First)
             .arg(column.Last)
             .arg(p) +
         cumulative;
}

bool TDistributionChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = BarAt(help->pos());
    if (index < 0) {
      QToolTip::hideText();
      // Ignored so that Qt can offer the request to the parent widget.
      event->ignore();
    } else {
      // The column as the tip's area: moving onto the next bar replaces it.
      QToolTip::showText(help->globalPos(), BarToolTip(index), this, ColumnRect(index));
    }
    return true;
  }
  return QWidget::event(event);
}

std::vector<TAxisTick> TDistributionChart::XTicks(const std::vector<TChartColumn>& columns,
                                                  const QRect& plot) const {
  std::vector<TAxisTick> ticks;
  if (columns.empty()) return ticks;
  const int first = columns.front().First;
  const int last = columns.back().Last;
  const int count = static_cast<int>(columns.size());
  // The last value is the largest, so its label stands for the widest one when the number of ticks
  // is chosen.
  const QString widest = ToQt(engine::CountText(last));
  const int room = LabelWidth(widest) + 12;
  const int most = std::max(1, plot.width() / room);
  // For 0 to 100 on 300 pixels with a label 20 wide, each label takes 32, so at most 9 fit; 101 /
  // 9 is about 11.2, which is rounded up to a step of 20.
  const int step = std::max(
      1, static_cast<int>(std::lround(RoundStep(static_cast<double>(last - first + 1) / most))));
  const auto columnOf = [&](int i) {
    const auto after = std::upper_bound(columns.begin(), columns.end(), i,
                                        [](int v, const TChartColumn& c) { return v < c.First; });
    return static_cast<int>(after - columns.begin()) - 1;
  };
  // Rounds the first value up to a multiple of the step: from 3 with a step of 5, (3 + 4) / 5 * 5
  // = 5.
  for (int value = (first + step - 1) / step * step; value <= last; value += step) {
    const int column = columnOf(value);
    if (column < 0) continue;
    ticks.push_back({static_cast<double>(value), ToQt(engine::CountText(value)),
                     ColumnRectIn(plot, count, column).center().x()});
  }
  return ticks;
}

std::vector<TAxisTick> TDistributionChart::ProbabilityTicks() const {
  std::vector<TAxisTick> ticks = TicksOf(ScaleOf(columns_), PlotRect().height(), labelHeight_ + 2);
  // Ticks are measured from the plot's top; adding it turns them into widget coordinates.
  for (TAxisTick& tick : ticks) tick.At += PlotRect().top();
  return ticks;
}

std::vector<TAxisTick> TDistributionChart::ValueTicks() const {
  return XTicks(columns_, PlotRect());
}

void TDistributionChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect(), {}, false);
}

TDistributionChart::TFrame TDistributionChart::FrameIn(const QRect& area, int titleHeight,
                                                       bool forPicture, QColor ink) const {
  // Columns and scale for this plot's width; on screen the widget's own.
  TFrame frame;
  frame.Area = area;
  frame.Ink = ink;
  frame.ForPicture = forPicture;
  const QRect bare =
      area.adjusted(Margin, Margin + titleHeight, -Margin, -(Margin + MarkerHeight + labelHeight_));
  // On screen Regroup has already fitted columns_ to the plot; a picture has another width and
  // starts with a grouping at its rough width.
  frame.Columns = forPicture ? GroupBars(model_, bare.width()) : columns_;
  frame.Scale = ScaleOf(frame.Columns);
  const std::vector<TAxisTick> rough = TicksOf(frame.Scale, bare.height(), labelHeight_ + 2);
  frame.Plot = PlotIn(area, rough, titleHeight, forPicture);
  if (forPicture) {
    // The plot is narrower than the rough area once the labels have their room, so the columns are
    // made again, and the scale with them, because regrouping changes the mean terms.
    frame.Columns = GroupBars(model_, frame.Plot.width());
    frame.Scale = ScaleOf(frame.Columns);
  }
  // Made anew for the plot's real height; the rough ticks served only to measure the labels.
  frame.YTicks = TicksOf(frame.Scale, frame.Plot.height(), labelHeight_ + 2);
  return frame;
}

void TDistributionChart::DrawValueAxis(QPainter& painter, const TFrame& frame) const {
  // Grid lines and labels of the probabilities.
  const QRect& plot = frame.Plot;
  QColor grid = frame.Ink;
  grid.setAlpha(40);
  for (const TAxisTick& tick : frame.YTicks) {
    const int y = plot.top() + tick.At;
    // Faint grid lines across a picture; on screen, where the bars must
    // stay in their plain colours, marks beside the axis.
    if (frame.ForPicture) {
      painter.setPen(grid);
      painter.drawLine(plot.left(), y, plot.right(), y);
    }
    painter.setPen(frame.Ink);
    painter.drawLine(plot.left() - 4, y, plot.left() - 2, y);
    DrawLabel(painter,
              QRect(frame.Area.left(), y - labelHeight_ / 2, plot.left() - 3 - frame.Area.left(),
                    labelHeight_),
              Qt::AlignRight | Qt::AlignVCenter, tick.Label, frame.ForPicture);
  }
}

void TDistributionChart::DrawBars(QPainter& painter, const TFrame& frame) const {
  const QRect& plot = frame.Plot;
  const int count = frame.Count();
  for (int i = 0; i < count; ++i) {
    const TChartColumn& shown = frame.Columns[static_cast<std::size_t>(i)];
    const int height = BarHeight(frame.Scale, MeanTerm(shown), plot.height());
    if (height <= 0) continue;
    QRect bar = ColumnRectIn(plot, count, i);
    // The gap and the height follow the same rules as in BarRect and DrawMarker. They must change
    // together, or the outline and the reported rectangles no longer fit the bars.
    if (bar.width() >= 3) bar.setRight(bar.right() - 1);
    bar.setTop(bar.bottom() - height + 1);
    painter.fillRect(bar, BarColour(shown.Class, shown.Checked));
  }
  // The axes, the marker and the numbers stand on the chart's Base
  // background: they take the text colour that goes with it, which a
  // desktop with dark frames around light editing areas keeps readable.
  painter.setPen(frame.Ink);
  // The axes lie one pixel outside the plot, so they cover no part of a bar.
  painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
  painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plot.bottom() + 1);
}

// The same search over a given set of columns, because a picture's grouping differs from columns_.
int TDistributionChart::ColumnOf(const std::vector<TChartColumn>& columns, int value) {
  const auto after = std::upper_bound(columns.begin(), columns.end(), value,
                                      [](int v, const TChartColumn& c) { return v < c.First; });
  if (after == columns.begin()) return -1;
  return value <= (after - 1)->Last ? static_cast<int>(after - columns.begin()) - 1 : -1;
}

void TDistributionChart::DrawMoments(QPainter& painter, const TFrame& frame) const {
  // The mean and 1, 2 and 3 standard deviations either side, on request.
  if (!momentsShown_ || !model_.HasMoments) return;
  const QRect& plot = frame.Plot;
  for (int d = -3; d <= 3; ++d) {
    // With mean 12.4 and deviation 2.1, d = -2 gives 8.2, so the line stands in the middle of the
    // column that holds 8.
    const double at = model_.Mean + d * model_.Sd;
    const int column = ColumnOf(frame.Columns, static_cast<int>(std::lround(at)));
    // Lines outside the shown values are left out. With a deviation of zero all seven would
    // coincide, so only the mean is drawn.
    if (column < 0 || (d != 0 && !(model_.Sd > 0))) continue;
    const int x = ColumnRectIn(plot, frame.Count(), column).center().x();
    QPen pen(frame.Ink);
    pen.setStyle(d == 0 ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(x, plot.top(), x, plot.bottom());
    DrawLabel(painter, QRect(x + 2, plot.top(), 60, labelHeight_), Qt::AlignLeft,
              d == 0 ? QString::fromUtf8("\u03bc") : QString::fromUtf8("%1\u03c3").arg(d),
              frame.ForPicture);
  }
  // The loop can leave a dashed pen behind, and DrawMarker outlines its bar with whatever pen is
  // set.
  painter.setPen(frame.Ink);
}

int TDistributionChart::DrawMarker(QPainter& painter, const TFrame& frame) const {
  // A small triangle under the axis points at k, and its bar is outlined.
  const int markedColumn = ColumnOf(frame.Columns, model_.Marked);
  if (markedColumn < 0) return markedColumn;
  const QRect& plot = frame.Plot;
  const TChartColumn& marked = frame.Columns[static_cast<std::size_t>(markedColumn)];
  const int height = BarHeight(frame.Scale, MeanTerm(marked), plot.height());
  QRect bar = ColumnRectIn(plot, frame.Count(), markedColumn);
  if (height > 0) {
    if (bar.width() >= 3) bar.setRight(bar.right() - 1);
    bar.setTop(bar.bottom() - height + 1);
    painter.setBrush(Qt::NoBrush);
    // drawRect draws its right and bottom lines one pixel beyond the rectangle's size, so it is
    // shrunk by one to stay on the bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
  }
  const int x = ColumnRectIn(plot, frame.Count(), markedColumn).center().x();
  QPainterPath marker;
  marker.moveTo(x, plot.bottom() + 2);
  marker.lineTo(x - MarkerHeight, plot.bottom() + 2 + MarkerHeight);
  marker.lineTo(x + MarkerHeight, plot.bottom() + 2 + MarkerHeight);
  marker.closeSubpath();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(marker, frame.Ink);
  // Switched off again on screen so that the lines drawn next stay sharp; a picture keeps it on
  // throughout.
  if (!frame.ForPicture) painter.setRenderHint(QPainter::Antialiasing, false);
  return markedColumn;
}

void TDistributionChart::DrawValueLabels(QPainter& painter, const TFrame& frame,
                                         int markedColumn) const {
  // The values under the axis: k in bold first, then the round ticks where
  // they do not run into it or into each other.
  const QRect& plot = frame.Plot;
  const QRect& area = frame.Area;
  const int textTop = plot.bottom() + 2 + MarkerHeight;
  std::vector<QRect> taken;
  QFont boldFont = labelFont_;
  boldFont.setBold(true);
  const auto drawLabel = [&](int x, const QString& text, bool bold) {
    const int width = LabelWidth(text, bold) + 2;
    // Keeps labels near the edges inside the area. The upper limit is raised to at least the lower
    // one, as std::clamp requires, for an area narrower than the label.
    const int left =
        std::clamp(x - width / 2, area.left() + 1, std::max(area.left() + 1, area.right() - width));
    const QRect place(left, textTop, width, labelHeight_);
    for (const QRect& other : taken) {
      // Whoever comes first keeps the place; a later label closer than 2 pixels is dropped without
      // a trace.
      if (place.intersects(other.adjusted(-2, 0, 2, 0))) return;
    }
    painter.setFont(bold ? boldFont : labelFont_);
    DrawLabel(painter, place, Qt::AlignCenter, text, frame.ForPicture, bold);
    taken.push_back(place);
  };
  if (markedColumn >= 0) {
    drawLabel(ColumnRectIn(plot, frame.Count(), markedColumn).center().x(),
              ToQt(engine::CountText(model_.Marked)), true);
  }
  for (const TAxisTick& tick : XTicks(frame.Columns, plot)) {
    // The mark is drawn even when its label has to give way.
    painter.drawLine(tick.At, plot.bottom() + 1, tick.At, plot.bottom() + 3);
    drawLabel(tick.At, tick.Label, false);
  }
}

void TDistributionChart::DrawAxisNames(QPainter& painter, const TFrame& frame) const {
  const QRect& plot = frame.Plot;
  const int textTop = plot.bottom() + 2 + MarkerHeight;
  painter.setFont(labelFont_);
  painter.drawText(QRect(plot.left(), textTop + labelHeight_, plot.width(), labelHeight_ + Margin),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   QCoreApplication::translate("DistributionChart", "i, successes"));
  painter.save();
  // After the quarter turn, x runs up the screen and y to the right. With the origin at half the
  // plot's height, a rectangle from minus half to plus half that height centres the name along the
  // axis.
  painter.translate(frame.Area.left() + Margin, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), labelHeight_), Qt::AlignCenter,
                   logScale_
                       ? QCoreApplication::translate("DistributionChart", "P(X = i), log scale")
                       : QString("P(X = i)"));
  painter.restore();
}

void TDistributionChart::Draw(QPainter& painter, const QRect& area, const QString& title,
                              bool forPicture) const {
  const QPalette& colours = palette();
  const QColor ink = forPicture ? QColor(Qt::black) : colours.color(QPalette::Text);
  if (!forPicture) {
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
  painter.setFont(labelFont_);
  // Leaves before any layout is made, since there are no columns to divide the plot by.
  if (model_.Empty()) {
    painter.setPen(colours.color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                     QCoreApplication::translate("DistributionChart", "Chart of P(i) after Solve"));
    return;
  }

  // The title: the whole question, on as many lines as it needs.
  int titleHeight = 0;
  const QFont titleFont = DesignFont(TDesignFamily::Arial, TitlePixels);
  QRect titleRect;
  if (forPicture) {
    const QFontMetrics titleMetrics(titleFont);
    // Measures the title wrapped to the picture's width, so that a long question pushes the plot
    // down instead of running into it.
    titleRect = titleMetrics.boundingRect(area.adjusted(Margin, Margin, -Margin, 0),
                                          Qt::AlignLeft | Qt::TextWordWrap, title);
    titleHeight = titleRect.height() + Margin;
  }
  // On screen the layout is made once for the present model and size.
  if (!forPicture && !(screenFrame_ && screenFrame_->Area == area)) {
    screenFrame_ = FrameIn(area, titleHeight, false, ink);
  }
  TFrame pictureFrame;
  if (forPicture) pictureFrame = FrameIn(area, titleHeight, true, ink);
  TFrame& frame = forPicture ? pictureFrame : *screenFrame_;
  // Set at each paint because the kept frame survives a change of palette, and its old ink might
  // not be readable on the new background.
  frame.Ink = ink;
  if (forPicture) {
    painter.setFont(titleFont);
    painter.setPen(ink);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::TextWordWrap, title);
    painter.setFont(labelFont_);
  }
  // The order matters: the moment lines and the marker's outline must come after the bars, which
  // would otherwise paint over them, and the value labels need the column that DrawMarker returns.
  DrawValueAxis(painter, frame);
  DrawBars(painter, frame);
  DrawMoments(painter, frame);
  const int markedColumn = DrawMarker(painter, frame);
  DrawValueLabels(painter, frame, markedColumn);
  if (forPicture) DrawAxisNames(painter, frame);
}

}  // namespace ui
