// The start geometry on a screen, the growth rule above the design size and
// the scrolling pages below it.
#include "ui/window/WindowGeometry.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Where a control's design rectangle and its design limits are kept once
// the growth rule has met it.
constexpr char DesignRectProperty[] = "quorixDesignRect";
constexpr char DesignMinimumProperty[] = "quorixDesignMinimum";
constexpr char DesignMaximumProperty[] = "quorixDesignMaximum";
constexpr char DesignSheetProperty[] = "quorixDesignSheet";
// Room kept around a control that a page scrolls into view.
constexpr int FocusMargin = 8;

// `fraction` of `room`, in whole steps, never negative.
int Share(double fraction, int room, int step) {
  if (fraction <= 0 || room <= 0) return 0;
  return static_cast<int>(std::floor(fraction * room / step)) * step;
}

bool Contains(const QLayout* layout, const QWidget* widget) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) return true;
    if (item->layout() && Contains(item->layout(), widget)) return true;
  }
  return false;
}

bool LaidOut(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return parent && parent->layout() && Contains(parent->layout(), widget);
}

// The size a layout gives a control that takes no share of the room.
QSize NaturalSize(const QWidget* widget) {
  return widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
}

void Grow(QWidget* widget, const TGrowth& growth, const QSize& extra) {
  const bool laidOut = LaidOut(widget);
  if (!widget->property(DesignRectProperty).isValid()) {
    widget->setProperty(DesignRectProperty,
                        laidOut ? QRect(QPoint(), NaturalSize(widget)) : widget->geometry());
    widget->setProperty(DesignMinimumProperty, widget->minimumSize());
    widget->setProperty(DesignMaximumProperty, widget->maximumSize());
  }
  const QRect design = widget->property(DesignRectProperty).toRect();
  const QRect grown = GrownRect(design, growth, extra);
  if (!laidOut) {
    widget->setGeometry(
        QRect(grown.topLeft(), QSize(growth.GrowWidth > 0 ? grown.width() : widget->width(),
                                     growth.GrowHeight > 0 ? grown.height() : widget->height())));
    return;
  }
  // A control of fixed size stays fixed, at its grown size; any other is
  // given its grown size as the least the layout may give it.
  const QSize minimum = widget->property(DesignMinimumProperty).toSize();
  const QSize maximum = widget->property(DesignMaximumProperty).toSize();
  if (growth.GrowWidth > 0) {
    widget->setMinimumWidth(grown.width());
    if (minimum.width() == maximum.width()) widget->setMaximumWidth(grown.width());
  }
  if (growth.GrowHeight > 0) {
    widget->setMinimumHeight(grown.height());
    if (minimum.height() == maximum.height()) widget->setMaximumHeight(grown.height());
  }
}

// Sets the sheets' least size to the design's page once the room the tab bar
// and the frame take is known, and scrolls a page to the control that takes
// the focus.
class TPageSizer : public QObject {
 public:
  TPageSizer(QTabWidget* pages, QSize designPages, std::vector<QWidget*> held)
      : QObject(pages), pages_(pages), designPages_(designPages), held_(std::move(held)) {
    for (int i = 0; i < pages->count(); ++i) pages->widget(i)->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ShowFocus(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Measure(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void Measure(QWidget* page) {
    // Until the tab widget has placed its stack, the page's size says
    // nothing about the tab bar and the frame.
    const QWidget* stack = page->parentWidget();
    if (!pages_->isVisible() || !stack || !stack->testAttribute(Qt::WA_Resized)) return;
    const QSize chrome = pages_->size() - page->size();
    const QSize sheet = designPages_ - chrome;
    if (sheet == DesignSheetSize(pages_) || sheet.isEmpty()) return;
    pages_->setProperty(DesignSheetProperty, sheet);
    for (int i = 0; i < pages_->count(); ++i) {
      auto* area = qobject_cast<QScrollArea*>(pages_->widget(i));
      if (!area || std::find(held_.begin(), held_.end(), area->widget()) == held_.end()) continue;
      area->widget()->setMinimumSize(sheet);
    }
  }

  void ShowFocus(QWidget* now) {
    if (!now) return;
    for (int i = 0; i < pages_->count(); ++i) {
      auto* area = qobject_cast<QScrollArea*>(pages_->widget(i));
      if (!area || !area->widget() || !area->widget()->isAncestorOf(now)) continue;
      // Along each axis a control that fits comes into view whole, with a
      // little room around it where there is; of a larger one the view
      // shows the start.
      const QRect place(now->mapTo(area->widget(), QPoint(0, 0)), now->size());
      Follow(area->horizontalScrollBar(), place.left(), place.width(), area->viewport()->width());
      Follow(area->verticalScrollBar(), place.top(), place.height(), area->viewport()->height());
      return;
    }
  }

  static void Follow(QScrollBar* bar, int start, int size, int view) {
    if (size > view) {
      bar->setValue(start);
      return;
    }
    const int margin = std::min(FocusMargin, (view - size) / 2);
    if (start - margin < bar->value()) {
      bar->setValue(start - margin);
    } else if (start + size + margin > bar->value() + view) {
      bar->setValue(start + size + margin - view);
    }
  }

  QTabWidget* pages_;
  QSize designPages_;
  std::vector<QWidget*> held_;
};

}  // namespace

QRect StartGeometry(const QRect& available, const QSize& design, const QSize& minimum,
                    const QMargins& frame) {
  const QSize room = available.size().shrunkBy(frame);
  const QSize client = design.boundedTo(room).expandedTo(minimum).expandedTo(QSize(1, 1));
  const QSize outer = client.grownBy(frame);
  // Centred; where even the frame does not fit, its top left stays on the
  // screen and the rest runs off at the right and the bottom.
  const int left = available.left() + std::max(0, (available.width() - outer.width()) / 2);
  const int top = available.top() + std::max(0, (available.height() - outer.height()) / 2);
  return QRect(QPoint(left + frame.left(), top + frame.top()), client);
}

void PlaceOnScreen(QWidget& window) {
  // With its native window made, a platform that knows the frame before the
  // window is mapped tells it.
  window.winId();
  const QScreen* screen = window.screen();
  if (!screen) return;
  QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) {
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    frame = QMargins(border, title + border, border, border);
  }
  window.setGeometry(StartGeometry(screen->availableGeometry(), window.size(),
                                   window.minimumSizeHint().expandedTo(window.minimumSize()),
                                   frame));
}

QRect GrownRect(const QRect& design, const TGrowth& growth, const QSize& extra) {
  const int width = std::max(0, extra.width());
  const int height = std::max(0, extra.height());
  return QRect(design.x() + Share(growth.MoveX, width, 1),
               design.y() + Share(growth.MoveY, height, growth.MoveStep),
               design.width() + Share(growth.GrowWidth, width, 1),
               design.height() + Share(growth.GrowHeight, height, growth.HeightStep));
}

TGrowthRule::TGrowthRule(QWidget* watched, std::function<QSize()> designSize,
                         std::span<const TGrowth> table)
    : QObject(watched), watched_(watched), designSize_(std::move(designSize)), table_(table) {
  watched->installEventFilter(this);
}

QSize TGrowthRule::Extra() const {
  const QSize design = designSize_();
  if (design.isEmpty()) return {0, 0};
  return (watched_->size() - design).expandedTo(QSize(0, 0));
}

void TGrowthRule::Apply() {
  const QSize extra = Extra();
  for (const TGrowth& growth : table_) {
    for (QWidget* widget : watched_->findChildren<QWidget*>(growth.Name)) {
      Grow(widget, growth, extra);
    }
  }
}

bool TGrowthRule::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    Apply();
  }
  return false;
}

QScrollArea* MakePageArea(QWidget* sheet) {
  auto* area = new QScrollArea;
  area->setObjectName(sheet->objectName() + "Area");
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setWidget(sheet);
  // The page looks as it did without the area: the tab widget's own pane
  // shows through.
  area->viewport()->setAutoFillBackground(false);
  sheet->setAutoFillBackground(false);
  // Tab goes from control to control; the area follows the focus, it never
  // takes it itself.
  area->setFocusPolicy(Qt::NoFocus);
  return area;
}

QWidget* SheetOf(QWidget* page) {
  auto* area = qobject_cast<QScrollArea*>(page);
  return area && area->widget() ? area->widget() : page;
}

void KeepPagesAtDesignSize(QTabWidget* pages, QSize designPages, std::vector<QWidget*> held) {
  new TPageSizer(pages, designPages, std::move(held));
}

QSize DesignSheetSize(const QTabWidget* pages) {
  return pages->property(DesignSheetProperty).toSize();
}

}  // namespace ui
