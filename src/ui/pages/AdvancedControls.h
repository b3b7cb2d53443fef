// The controls of the Advanced Problems page that Qt has no ready match
// for: a list box that tells the user's selections from the program's, a
// label that can be clicked, and the style that lets the program draw the
// items of a pop-up menu.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <functional>

class QAction;

namespace ui {

// A single-selection list box of rows `rowHeight` pixels high. OnClick runs
// when the user selects another entry, with the mouse or the keyboard;
// SetItemIndex selects from the program without it. The selected entry
// cannot be deselected by the user. ItemIndex is -1 when none is selected.
class TListBox : public QListWidget {
 public:
  TListBox(int rowHeight, QWidget* parent = nullptr);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index) { setCurrentRow(index); }
  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void ClickIfMoved(int before);

  int pressRow_ = -1;
};

// A label whose left click, released over it, runs OnClick.
class TClickLabel : public QLabel {
 public:
  explicit TClickLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Set on a QMenu, hands the drawing of each of its plain items to OnDrawItem
// with the item's action, the item's rectangle and whether it is
// highlighted. Items are measured for their caption in `captionFont`.
class TOwnerDrawMenuStyle : public QProxyStyle {
 public:
  using TDrawItem =
      std::function<void(QAction* item, QPainter& canvas, const QRect& rect, bool selected)>;
  TOwnerDrawMenuStyle(const QFont& captionFont, TDrawItem drawItem);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;

 private:
  QFont captionFont_;
  TDrawItem drawItem_;
};

}  // namespace ui
