// The distribution chart: its model from a distribution, the grouping of
// narrow bars, its geometry, its painting and its tool tips.
#include "ui/widgets/DistributionChart.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/DistributionText.h"
#include "ui/qt/QtPlatform.h"

namespace ui {

namespace {

constexpr int Margin = 4;
constexpr int LabelPixels = 11;
// Below the bars: the marker of k and the axis numbers.
constexpr int MarkerHeight = 4;
// Narrower bars than this are grouped.
constexpr int NarrowestBar = 2;

// The mean term of a column: its height.
Extended MeanTerm(const TChartColumn& column) {
  return column.Probability / (column.Last - column.First + 1);
}

}  // namespace

std::vector<TChartColumn> GroupBars(const TChartModel& model, int width) {
  std::vector<TChartColumn> columns;
  const std::size_t count = model.Bars.size();
  if (count == 0) return columns;
  // The runs of one class (at most three: below k, k, above k); a column
  // never spans two of them, so the values per column are chosen for as
  // many columns as the width holds once each run is cut into its own.
  std::vector<std::size_t> runs;
  for (std::size_t b = 0; b < count; ++b) {
    if (b == 0 || model.Bars[b].Class != model.Bars[b - 1].Class) runs.push_back(0);
    ++runs.back();
  }
  const std::size_t room = width > 0 ? static_cast<std::size_t>(width / NarrowestBar) : count;
  std::size_t perColumn = count <= room ? 1 : count / std::max<std::size_t>(room, 1);
  const auto columnsFor = [&](std::size_t per) {
    std::size_t n = 0;
    for (const std::size_t run : runs) n += (run + per - 1) / per;
    return n;
  };
  while (perColumn < count && columnsFor(perColumn) > std::max<std::size_t>(room, runs.size())) {
    ++perColumn;
  }
  std::size_t inColumn = 0;
  for (std::size_t b = 0; b < count; ++b) {
    const TChartBar& bar = model.Bars[b];
    if (columns.empty() || inColumn == perColumn || columns.back().Class != bar.Class) {
      columns.push_back({bar.I, bar.I, static_cast<int>(b), 0, bar.Class, bar.Checked});
      inColumn = 0;
    }
    TChartColumn& column = columns.back();
    column.Last = bar.I;
    if (std::isfinite(bar.Probability)) column.Probability += bar.Probability;
    ++inColumn;
  }
  return columns;
}

TChartModel ChartModelOf(const engine::TDistribution& distribution) {
  TChartModel model;
  model.Marked = distribution.Asked;
  model.Bars.reserve(distribution.Rows.size());
  for (const engine::TDistributionRow& row : distribution.Rows) {
    model.Bars.push_back({row.I, row.Probability, row.Class, row.Checked});
  }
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
  if (checked) return strong;
  // Three parts white to one part colour: the hue stays readable on white.
  return QColor((strong.red() + 3 * 255) / 4, (strong.green() + 3 * 255) / 4,
                (strong.blue() + 3 * 255) / 4);
}

TDistributionChart::TDistributionChart(QWidget* parent)
    : QWidget(parent),
      labelFont_(DesignFont(TDesignFamily::Arial, LabelPixels)),
      labelHeight_(QFontMetrics(labelFont_).height()) {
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
  SetModel({});
}

void TDistributionChart::contextMenuEvent(QContextMenuEvent* event) {
  SaveChartAction->setEnabled(!model_.Empty() && OnSaveChart != nullptr);
  ContextMenu->popup(event->globalPos());
  event->accept();
}

QImage TDistributionChart::Picture(const QString& title) {
  constexpr int Scale = 2;
  const QFont titleFont = DesignFont(TDesignFamily::Arial, 13);
  const QFontMetrics metrics(titleFont);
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
  painter.end();
  // The widget paints itself at the doubled scale, below the title.
  QPainter chart(&image);
  chart.scale(Scale, Scale);
  render(&chart, QPoint(0, band), QRegion(), QWidget::DrawChildren);
  return image;
}

void TDistributionChart::SetModel(TChartModel model) {
  model_ = std::move(model);
  Regroup();
  if (model_.Empty()) {
    setAccessibleDescription("No distribution: press Solve");
  } else {
    setAccessibleDescription(QString("Bars of P(i) for i = %1 to %2, the bar of k = %3 marked")
                                 .arg(model_.Bars.front().I)
                                 .arg(model_.Bars.back().I)
                                 .arg(model_.Marked));
  }
  if (QToolTip::isVisible() && underMouse()) QToolTip::hideText();
  update();
}

void TDistributionChart::Regroup() {
  columns_ = GroupBars(model_, PlotRect().width());
  highest_ = 0;
  for (const TChartColumn& column : columns_) highest_ = std::max(highest_, MeanTerm(column));
}

void TDistributionChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Regroup();
}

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

QRect TDistributionChart::PlotRect() const {
  return rect().adjusted(Margin, Margin, -Margin, -(Margin + MarkerHeight + labelHeight_));
}

QRect TDistributionChart::ColumnRect(int index) const {
  const QRect plot = PlotRect();
  const int count = static_cast<int>(columns_.size());
  // Columns share the width out evenly; their edges fall on whole pixels.
  const int left = plot.left() + plot.width() * index / count;
  const int right = plot.left() + plot.width() * (index + 1) / count;
  return QRect(QPoint(left, plot.top()), QPoint(right - 1, plot.bottom()));
}

QRect TDistributionChart::BarRect(int index) const {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return {};
  const Extended p = MeanTerm(columns_[static_cast<std::size_t>(index)]);
  if (!(highest_ > 0) || !(p > 0) || !std::isfinite(p)) return {};
  QRect column = ColumnRect(index);
  // A gap of one pixel between bars once a column is wide enough to spare it.
  if (column.width() >= 3) column.setRight(column.right() - 1);
  const int height = static_cast<int>(
      std::lround(static_cast<double>(p / highest_) * static_cast<double>(column.height())));
  if (height <= 0) return {};
  column.setTop(column.bottom() - height + 1);
  return column;
}

int TDistributionChart::BarAt(const QPoint& point) const {
  const QRect plot = PlotRect();
  if (columns_.empty() || point.y() < plot.top() || point.y() > rect().bottom()) return -1;
  if (point.x() < plot.left() || plot.width() <= 0) return -1;
  // The column whose left edge is the last at or before x (see ColumnRect).
  const int count = static_cast<int>(columns_.size());
  int index =
      static_cast<int>(static_cast<std::int64_t>(point.x() - plot.left()) * count / plot.width());
  index = std::clamp(index, 0, count - 1);
  while (index > 0 && ColumnRect(index).left() > point.x()) --index;
  while (index + 1 < count && ColumnRect(index + 1).left() <= point.x()) ++index;
  const QRect column = ColumnRect(index);
  return point.x() >= column.left() && point.x() <= column.right() ? index : -1;
}

QString TDistributionChart::BarToolTip(int index) const {
  if (index < 0 || index >= static_cast<int>(columns_.size())) return {};
  const TChartColumn& column = columns_[static_cast<std::size_t>(index)];
  const QString p = ToQt(engine::FormatSignificant(column.Probability, 10));
  if (column.First == column.Last) return QString("P(X = %1) = %2").arg(column.First).arg(p);
  return QString::fromUtf8("P(%1 \u2264 X \u2264 %2) = %3")
      .arg(column.First)
      .arg(column.Last)
      .arg(p);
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
    return true;
  }
  return QWidget::event(event);
}

void TDistributionChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(labelFont_);
  const QRect plot = PlotRect();
  if (model_.Empty()) {
    painter.setPen(colours.color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter, "Chart of P(i) after Solve");
    return;
  }

  const int count = static_cast<int>(columns_.size());
  for (int i = 0; i < count; ++i) {
    const QRect bar = BarRect(i);
    if (bar.isEmpty()) continue;
    const TChartColumn& shown = columns_[static_cast<std::size_t>(i)];
    painter.fillRect(bar, BarColour(shown.Class, shown.Checked));
  }
  // The axis, the marker and the numbers stand on the chart's Base
  // background: they take the text colour that goes with it, which a
  // desktop with dark frames around light editing areas keeps readable.
  painter.setPen(colours.color(QPalette::Text));
  painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);

  // A small triangle under the axis points at k, and its bar is outlined.
  const int markedColumn = ColumnOf(model_.Marked);
  const bool markedHasBar = markedColumn >= 0;
  if (markedHasBar) {
    const QRect bar = BarRect(markedColumn);
    if (!bar.isEmpty()) {
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    const int x = ColumnRect(markedColumn).center().x();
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
    const int left = std::clamp(ColumnRect(index).center().x() - width / 2, rect().left() + 1,
                                std::max(rect().left() + 1, rect().right() - width));
    return QRect(left, textTop, width, metrics.height());
  };
  std::vector<QRect> taken;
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
    drawLabel(markedColumn, QString::number(model_.Marked), bold);
  }
  drawLabel(0, QString::number(model_.Bars.front().I), plain);
  drawLabel(count - 1, QString::number(model_.Bars.back().I), plain);
}

}  // namespace ui
