// The list box, click label and owner-drawn menu style of the Advanced
// Problems page.
#include "ui/pages/AdvancedControls.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Every row of the list box has the same height.
class TRowHeightDelegate : public QStyledItemDelegate {
 public:
  TRowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(height_);
    return size;
  }

 private:
  int height_;
};

}  // namespace

// ---- List box -------------------------------------------------------------------

TListBox::TListBox(int rowHeight, QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new TRowHeightDelegate(rowHeight, this));
  // Entries wider than the box are cut at its edge, as in a plain list box;
  // a horizontal scroll bar would hide one of the few rows.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TListBox::ClickIfMoved(int before) {
  if (currentRow() != before && currentRow() >= 0 && OnClick) OnClick();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  pressRow_ = currentRow();
  QListWidget::mousePressEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  // The selection follows the pointer while the button is down; the user
  // has chosen when it is released.
  if (event->button() == Qt::LeftButton) ClickIfMoved(pressRow_);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  ClickIfMoved(before);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  // Ctrl+click on the selected entry would leave none selected while the
  // editors still show it.
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
    return QItemSelectionModel::NoUpdate;
  }
  return command;
}

// ---- Click label ------------------------------------------------------------------

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      OnClick) {
    OnClick();
  }
}

// ---- Owner-drawn menu items ------------------------------------------------------------

TOwnerDrawMenuStyle::TOwnerDrawMenuStyle(const QFont& captionFont, TDrawItem drawItem)
    : captionFont_(captionFont), drawItem_(std::move(drawItem)) {}

void TOwnerDrawMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const auto* menu = qobject_cast<const QMenu*>(widget);
  if (element == CE_MenuItem && item && menu && drawItem_ &&
      item->menuItemType == QStyleOptionMenuItem::Normal) {
    if (QAction* action = menu->actionAt(option->rect.center())) {
      painter->save();
      drawItem_(action, *painter, option->rect, (option->state & State_Selected) != 0);
      painter->restore();
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TOwnerDrawMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                            const QSize& size, const QWidget* widget) const {
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Normal) {
    // The caption is drawn 2 pixels in from the item's corner, in its own
    // font: the item must hold it with a margin on the right.
    const QFontMetrics metrics(captionFont_);
    result = result.expandedTo(
        QSize(2 + metrics.horizontalAdvance(item->text) + 16, 2 + metrics.height() + 4));
  }
  return result;
}

}  // namespace ui
