// The distribution chart: its model from a distribution, its geometry, its
// painting and its tool tips.
#include "ui/DistributionChart.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "engine/DistributionText.h"
#include "ui/QtPlatform.h"

namespace ui {

namespace {

// Turns a distribution into bars on screen. ChartModelOf copies the rows into a plain model,
// SetModel stores it with its largest finite term, and painting, hit testing and tool tips then
// work from that model. PlotRect gives the drawing area, ColumnRect divides its width among the
// bars, and BarRect fills part of a column. Painting and pointing share this geometry, so a tip
// belongs to the column drawn under the mouse. Picture reuses the same painting for a file.
constexpr int Margin = 4;
constexpr int LabelPixels = 11;
// Below the bars: the marker of k and the axis numbers.
constexpr int MarkerHeight = 4;

}  // namespace

// Marked is taken over as it is, even when k is larger than n; paintEvent checks it against the
// number of bars before using it as an index.
TChartModel ChartModelOf(const engine::TDistribution& distribution) {
  TChartModel model;
  model.Marked = distribution.Asked;
  model.Bars.reserve(distribution.Rows.size());
  for (const engine::TDistributionRow& row : distribution.Rows) {
    model.Bars.push_back({row.I, row.Probability, row.Class, row.Checked});
  }
  return model;
}

// For an unchecked class each channel is averaged with white in whole numbers: the blue of
// LessThan, (43, 108, 176), becomes (202, 218, 235). The table dialog takes its row tints from
// here too, so a change shows in both places.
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
  if (checked) return strong;
  // Three parts white to one part colour: the hue stays readable on white.
  return QColor((strong.red() + 3 * 255) / 4, (strong.green() + 3 * 255) / 4,
                (strong.blue() + 3 * 255) / 4);
}

// labelHeight_ is measured from labelFont_, so the font must stay declared before it in the class:
// members are initialised in the order of declaration.
TDistributionChart::TDistributionChart(QWidget* parent)
    : QWidget(parent),
      labelFont_(DesignFont(TDesignFamily::Arial, LabelPixels)),
      labelHeight_(QFontMetrics(labelFont_).height()) {
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName("Distribution chart");
  ContextMenu = new QMenu(this);
  ContextMenu->setObjectName("ChartMenu");
  SaveChartAction = ContextMenu->addAction(QString::fromUtf8("Save chart as\u2026"));
  SaveChartAction->setObjectName("SaveChartAction");
  connect(SaveChartAction, &QAction::triggered, this, [this] {
    if (OnSaveChart) OnSaveChart();
  });
  // Starting through SetModel also sets the accessible description for the empty chart.
  SetModel({});
}

void TDistributionChart::contextMenuEvent(QContextMenuEvent* event) {
  // The item's state is worked out each time the menu opens, so SetModel and changes of
  // OnSaveChart need not update it.
  SaveChartAction->setEnabled(!model_.Empty() && OnSaveChart != nullptr);
  ContextMenu->popup(event->globalPos());
  event->accept();
}

QImage TDistributionChart::Picture(const QString& title) {
  constexpr int Scale = 2;
  const QFont titleFont = DesignFont(TDesignFamily::Arial, 13);
  const QFontMetrics metrics(titleFont);
  // The band adds to the height of the picture and takes nothing from the chart: a widget of 240
  // by 100 with a band of 24 gives an image of 480 by 248 pixels.
  const int band = metrics.height() + 2 * Margin;
  QImage image(Scale * width(), Scale * (height() + band), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(Scale, Scale);
  painter.setFont(titleFont);
  painter.setPen(Qt::black);
  painter.drawText(QRect(Margin, 0, width() - 2 * Margin, band), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(title, Qt::ElideRight, width() - 2 * Margin));
  // A paint device takes one active painter at a time, so this one must end before the next begins
  // on the same image.
  painter.end();
  // The widget paints itself at the doubled scale, below the title.
  QPainter chart(&image);
  chart.scale(Scale, Scale);
  render(&chart, QPoint(0, band), QRegion(), QWidget::DrawChildren);
  return image;
}

void TDistributionChart::SetModel(TChartModel model) {
  model_ = std::move(model);
  highest_ = 0;
  for (const TChartBar& bar : model_.Bars) {
    // An infinite or NaN term is left out, since as the scale it would make the ratios in BarRect
    // useless.
    if (std::isfinite(bar.Probability)) highest_ = std::max(highest_, bar.Probability);
  }
  if (model_.Empty()) {
    setAccessibleDescription("No distribution: press Solve");
  } else {
    setAccessibleDescription(QString("Bars of P(i) for i = 0 to %1, the bar of k = %2 marked")
                                 .arg(model_.Bars.size() - 1)
                                 .arg(model_.Marked));
  }
  // A tip still open over the chart would show a term of the model just replaced.
  if (QToolTip::isVisible() && underMouse()) QToolTip::hideText();
  update();
}

QSize TDistributionChart::sizeHint() const {
  return {240, 100};
}

QSize TDistributionChart::minimumSizeHint() const {
  return {100, 60};
}

QRect TDistributionChart::PlotRect() const {
  // The strip below the plot holds the axis, the marker and the numbers. In a widget 100 pixels
  // high with labels of 13, the plot covers y = 4 to 78, the axis is at 79 and the numbers take 84
  // to 96. paintEvent counts down from plot.bottom() with the same constants, so the two must
  // change together.
  return rect().adjusted(Margin, Margin, -Margin, -(Margin + MarkerHeight + labelHeight_));
}

// Divides by the number of bars, so callers must rule out an empty model first.
QRect TDistributionChart::ColumnRect(int index) const {
  const QRect plot = PlotRect();
  const int count = static_cast<int>(model_.Bars.size());
  // Columns share the width out evenly; their edges fall on whole pixels.
  const int left = plot.left() + plot.width() * index / count;
  // Multiplying before dividing spreads the remainder: 100 pixels for 3 bars give edges at 0, 33,
  // 66 and 100, so widths of 33, 33 and 34 with no gap or overlap. With more bars than pixels some
  // columns have no width.
  const int right = plot.left() + plot.width() * (index + 1) / count;
  return QRect(QPoint(left, plot.top()), QPoint(right - 1, plot.bottom()));
}

QRect TDistributionChart::BarRect(int index) const {
  if (index < 0 || index >= static_cast<int>(model_.Bars.size())) return {};
  const Extended p = model_.Bars[static_cast<std::size_t>(index)].Probability;
  // Written as negated comparisons so that NaN also ends here; the test of highest_ prevents a
  // division by zero.
  if (!(highest_ > 0) || !(p > 0) || !std::isfinite(p)) return {};
  QRect column = ColumnRect(index);
  // A gap of one pixel between bars once a column is wide enough to spare it.
  if (column.width() >= 3) column.setRight(column.right() - 1);
  // The tallest bar fills the column. With a highest term of 0.25 and a column of 80 pixels, a
  // term of 0.1 gets 32 pixels, while 0.001 rounds to 0 and has no bar.
  const int height = static_cast<int>(
      std::lround(static_cast<double>(p / highest_) * static_cast<double>(column.height())));
  if (height <= 0) return {};
  // QRect's bottom() is the last row inside the rectangle, hence the + 1 to get exactly the
  // computed height.
  column.setTop(column.bottom() - height + 1);
  return column;
}

int TDistributionChart::BarAt(const QPoint& point) const {
  const QRect plot = PlotRect();
  // Points below the plot count as well, so the axis numbers also answer for the column above
  // them.
  if (model_.Empty() || point.y() < plot.top() || point.y() > rect().bottom()) return -1;
  for (int i = 0; i < static_cast<int>(model_.Bars.size()); ++i) {
    const QRect column = ColumnRect(i);
    if (point.x() >= column.left() && point.x() <= column.right()) return i;
  }
  return -1;
}

QString TDistributionChart::BarToolTip(int index) const {
  if (index < 0 || index >= static_cast<int>(model_.Bars.size())) return {};
  const TChartBar& bar = model_.Bars[static_cast<std::size_t>(index)];
  return QString("P(X = %1) = %2")
      .arg(bar.I)
      .arg(ToQt(engine::FormatSignificant(bar.Probability, 10)));
}

bool TDistributionChart::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = BarAt(help->pos());
    if (index < 0) {
      QToolTip::hideText();
      event->ignore();
    } else {
      // The column as the tip's area: moving onto the next bar replaces it.
      QToolTip::showText(help->globalPos(), BarToolTip(index), this, ColumnRect(index));
    }
    // The tool tip event is handled here in both cases and does not go on to QWidget.
    return true;
  }
  return QWidget::event(event);
}

void TDistributionChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.setPen(colours.color(QPalette::Mid));
  // A one-pixel pen draws the right and bottom edges just outside the rectangle given, so it is
  // made one pixel smaller to keep the frame visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(labelFont_);
  const QRect plot = PlotRect();
  if (model_.Empty()) {
    painter.setPen(colours.color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter, "Chart of P(i) after Solve");
    return;
  }

  const int count = static_cast<int>(model_.Bars.size());
  for (int i = 0; i < count; ++i) {
    const QRect bar = BarRect(i);
    if (bar.isEmpty()) continue;
    const TChartBar& shown = model_.Bars[static_cast<std::size_t>(i)];
    painter.fillRect(bar, BarColour(shown.Class, shown.Checked));
  }
  // The axis, the marker and the numbers stand on the chart's Base
  // background: they take the text colour that goes with it, which a
  // desktop with dark frames around light editing areas keeps readable.
  painter.setPen(colours.color(QPalette::Text));
  painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);

  // A small triangle under the axis points at k, and its bar is outlined.
  const bool markedHasBar = model_.Marked >= 0 && model_.Marked < count;
  if (markedHasBar) {
    const QRect bar = BarRect(model_.Marked);
    if (!bar.isEmpty()) {
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    // Taken from the column, not the bar, so that k keeps its marker when its term is too small to
    // draw.
    const int x = ColumnRect(model_.Marked).center().x();
    QPainterPath marker;
    marker.moveTo(x, plot.bottom() + 2);
    marker.lineTo(x - MarkerHeight, plot.bottom() + 2 + MarkerHeight);
    marker.lineTo(x + MarkerHeight, plot.bottom() + 2 + MarkerHeight);
    marker.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(marker, colours.color(QPalette::Text));
    painter.setRenderHint(QPainter::Antialiasing, false);
  }

  // The numbers under the axis: k in bold, then 0 and n where they do not
  // run into it or into each other.
  const int textTop = plot.bottom() + 2 + MarkerHeight;
  const auto labelRect = [&](int index, const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text) + 2;
    // The label is centred under its column but kept inside the frame: in a widget 240 wide, a
    // label of 20 centred at 235 moves from 225 to 219. The inner max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow.
    const int left = std::clamp(ColumnRect(index).center().x() - width / 2, rect().left() + 1,
                                std::max(rect().left() + 1, rect().right() - width));
    return QRect(left, textTop, width, metrics.height());
  };
  std::vector<QRect> taken;
  // The first label to claim a place keeps it, so the order of the calls below is the order of
  // importance. When k is 0 the bold number stands and the plain 0 is dropped; when n is 0 the
  // last call finds its place taken.
  const auto drawLabel = [&](int index, const QString& text, const QFont& font) {
    const QRect place = labelRect(index, text, font);
    for (const QRect& other : taken) {
      if (place.intersects(other)) return;
    }
    painter.setFont(font);
    painter.drawText(place, Qt::AlignCenter, text);
    taken.push_back(place);
  };
  const QFont& plain = labelFont_;
  if (markedHasBar) {
    QFont bold = plain;
    bold.setBold(true);
    drawLabel(model_.Marked, QString::number(model_.Marked), bold);
  }
  drawLabel(0, QString::number(model_.Bars.front().I), plain);
  drawLabel(count - 1, QString::number(model_.Bars.back().I), plain);
}

}  // namespace ui
