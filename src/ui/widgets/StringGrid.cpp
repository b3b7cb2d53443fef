// The text grid on Qt Widgets: its model, the delegate that paints and edits
// its cells, the fixed caption column, and the grid itself.
#include "ui/widgets/StringGrid.h"

#include <QAbstractTableModel>
#include <QCursor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace ui {

// The texts of the grid, column by column, column 0 included. Model column c
// is grid column c + 1; column 0 is the vertical header. Storage only grows,
// so that columns cut off by a smaller count keep their texts.
class TGridModel : public QAbstractTableModel {
 public:
  TGridModel(int rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : colCount_ - 1;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return Text(index.column() + 1, index.row());
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Vertical || role != Qt::DisplayRole) return {};
    return Text(0, section);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                           : Qt::NoItemFlags;
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    SetText(index.column() + 1, index.row(), value.toString());
    return true;
  }

  int ColCount() const { return colCount_; }
  void SetColCount(int count) {
    count = std::max(count, 2);  // the fixed column and one more
    if (count > colCount_) {
      beginInsertColumns({}, colCount_ - 1, count - 2);
      colCount_ = count;
      endInsertColumns();
    } else if (count < colCount_) {
      beginRemoveColumns({}, count - 1, colCount_ - 2);
      colCount_ = count;
      endRemoveColumns();
    }
  }
  QString Text(int col, int row) const {
    if (col < 0 || row < 0 || row >= rows_ || col >= static_cast<int>(cells_.size())) return {};
    return cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
  }
  void SetText(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || row >= rows_) return;
    if (col >= static_cast<int>(cells_.size())) {
      cells_.resize(static_cast<std::size_t>(col) + 1, std::vector<QString>(rows_));
    }
    cells_[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = text;
    if (col == 0) {
      emit headerDataChanged(Qt::Vertical, row, row);
    } else if (col < colCount_) {
      const QModelIndex cell = index(row, col - 1);
      emit dataChanged(cell, cell);
    }
  }

 private:
  int rows_;
  int colCount_ = 2;
  std::vector<std::vector<QString>> cells_;
};

// Paints the cells through the grid's OnDrawCell and gives the editor the
// grid's key rule before the usual editing keys.
class TGridDelegate : public QStyledItemDelegate {
 public:
  explicit TGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(grid_->font());
    // The cell follows the editor keystroke by keystroke, so a Solve that
    // does not take the focus from the grid still reads what is typed.
    auto* self = const_cast<TGridDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, editor] { emit self->commitData(editor); });
    return editor;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setBrush(option.palette.base());
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(grid_->font());
    grid_->DrawCell(*painter, index.column() + 1, index.row(), option.rect);
    painter->restore();
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.initFrom(grid_);
      focus.rect = option.rect.adjusted(1, 1, -1, -1);
      focus.backgroundColor = option.palette.color(QPalette::Base);
      grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid_);
    }
  }

 protected:
  // The key rule runs before the editing keys (Enter, Escape) close the editor.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        grid_->RouteKey(watched, static_cast<QKeyEvent*>(event))) {
      return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

 private:
  TStringGrid* grid_;
};

// Column 0: the row captions, fixed at the left, painted like the cells
// through OnDrawCell on a button-face brush.
class TGridCaptionColumn : public QHeaderView {
 public:
  explicit TGridCaptionColumn(TStringGrid* grid) : QHeaderView(Qt::Vertical, grid), grid_(grid) {}

  void SetWidth(int width) {
    width_ = width;
    setFixedWidth(width);
  }
  int Width() const { return width_; }
  QSize sizeHint() const override { return {width_, QHeaderView::sizeHint().height()}; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    painter->save();
    painter->setBrush(palette().button());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(grid_->font());
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    grid_->DrawCell(*painter, 0, logicalIndex, cell);
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
  }

 private:
  TStringGrid* grid_;
  int width_ = 64;
};

TStringGrid::TStringGrid(int rowCount, int defaultColWidth, int defaultRowHeight, QWidget* parent)
    : QTableView(parent),
      model_(new TGridModel(rowCount, this)),
      delegate_(new TGridDelegate(this)),
      captions_(new TGridCaptionColumn(this)),
      defaultColWidth_(defaultColWidth),
      defaultRowHeight_(defaultRowHeight),
      gridWidth_(defaultColWidth * 5) {
  setVerticalHeader(captions_);
  setModel(model_);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(defaultColWidth);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  captions_->setMinimumSectionSize(1);
  captions_->setDefaultSectionSize(defaultRowHeight);
  captions_->setSectionResizeMode(QHeaderView::Fixed);
  captions_->SetWidth(defaultColWidth);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // No editing on a click into the current cell: Qt would hold it back for a
  // double-click interval and drop the keys typed meanwhile.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setTabKeyNavigation(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // As wide as the layout allows up to GridWidth; asking for little, so that
  // a grid widened by many columns does not squeeze its neighbours.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setShowGrid(true);
  setWordWrap(false);
  viewport()->setMouseTracking(true);
  captions_->viewport()->setMouseTracking(true);
  captions_->viewport()->installEventFilter(this);
  // Keys typed into the grid meet the key rule here, those typed into its
  // editor in the delegate: both in RouteKey.
  installEventFilter(this);
  SetGridWidth(gridWidth_);
  setCurrentIndex(model_->index(0, 0));
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ColCount() const {
  return model_->ColCount();
}

void TStringGrid::SetColCount(int count) {
  const int row = Row();
  const int col = Col();
  model_->SetColCount(count);
  if (!currentIndex().isValid()) SetCurrentCell(std::min(col, ColCount() - 1), row);
}

int TStringGrid::RowCount() const {
  return model_->rowCount({});
}

QString TStringGrid::Cells(int col, int row) const {
  return model_->Text(col, row);
}

void TStringGrid::SetCells(int col, int row, const QString& text) {
  model_->SetText(col, row, text);
}

int TStringGrid::ColWidths(int col) const {
  if (col == 0) return captions_->Width();
  if (col >= ColCount()) return defaultColWidth_;
  return horizontalHeader()->sectionSize(col - 1);
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col == 0) {
    captions_->SetWidth(width);
    updateGeometries();
  } else if (col < ColCount()) {
    horizontalHeader()->resizeSection(col - 1, width);
  }
}

void TStringGrid::SetGridWidth(int width) {
  gridWidth_ = width;
  setMaximumWidth(width);
  updateGeometry();
}

int TStringGrid::Col() const {
  return currentIndex().isValid() ? currentIndex().column() + 1 : 1;
}

int TStringGrid::Row() const {
  return currentIndex().isValid() ? currentIndex().row() : 0;
}

void TStringGrid::SetCurrentCell(int col, int row) {
  setCurrentIndex(model_->index(row, col - 1));
}

void TStringGrid::ShowColumn(int col) {
  const QModelIndex cell = model_->index(std::max(Row(), 0), col - 1);
  if (cell.isValid()) scrollTo(cell, QAbstractItemView::EnsureVisible);
}

void TStringGrid::SetShowHint(bool show) {
  if (!show) {
    hintOnShow_ = hintOnShow_ && QToolTip::isVisible();
    if (hintOnShow_) QToolTip::hideText();
    showHint_ = false;
    return;
  }
  showHint_ = true;
  if (hintOnShow_ && !toolTip().isEmpty()) QToolTip::showText(QCursor::pos(), toolTip(), this);
}

QSize TStringGrid::sizeHint() const {
  // Room for the scroll bar only while the columns do not fit.
  const int rows = RowCount() * defaultRowHeight_;
  const int scrollBar =
      horizontalScrollBar()->maximum() > 0 ? horizontalScrollBar()->sizeHint().height() : 0;
  return {ColWidths(0) + defaultColWidth_ + 2 * frameWidth(), rows + 2 * frameWidth() + scrollBar};
}

QSize TStringGrid::minimumSizeHint() const {
  return sizeHint();
}

namespace {

// A key that types a character, as opposed to one that moves the focus
// (Tab), deletes (Delete) or is an accelerator (Alt).
bool TypesCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty() || text == "\t" || text == QString(QChar(0x19)) ||
      text == QString(QChar(0x7f))) {
    return false;
  }
  return !(event.modifiers() & Qt::AltModifier);
}

int KeyCodeFor(const QString& key) {
  if (key.size() == 1) {
    const QChar c = key[0].toUpper();
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c.unicode();
  }
  return Qt::Key_unknown;
}

}  // namespace

bool TStringGrid::RouteKey(QObject* receiver, QKeyEvent* event) {
  if (inKeyPress_ || !OnKeyPress || !TypesCharacter(*event)) return false;
  QString key = event->text();
  OnKeyPress(key);
  if (key == event->text()) return false;
  if (key.isEmpty()) return true;
  QKeyEvent replacement(QEvent::KeyPress, KeyCodeFor(key), Qt::NoModifier, key);
  // Straight to the receiver: its event filters have seen the key.
  receiver->event(&replacement);
  event->setAccepted(replacement.isAccepted());
  return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  // The key rule has run (eventFilter); a key the grid hands on to the
  // editor it opens is not ruled on twice.
  inKeyPress_ = true;
  if (event->key() == Qt::Key_Backspace && state() != QAbstractItemView::EditingState &&
      event->modifiers() == Qt::NoModifier) {
    // Backspace opens the editor as a typed character does, and erases the text.
    if (!edit(currentIndex(), QAbstractItemView::AnyKeyPressed, event)) {
      QTableView::keyPressEvent(event);
    }
  } else if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState &&
             event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
    // Delete empties the current cell without opening the editor.
    SetCells(Col(), Row(), QString());
  } else {
    QTableView::keyPressEvent(event);
  }
  inKeyPress_ = false;
}

void TStringGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (OnDrawCell) {
    OnDrawCell(painter, col, row, rect);
  } else {
    painter.fillRect(rect, painter.brush());
  }
}

bool TStringGrid::HandlePointerEvent(QWidget* source, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const QPoint inGrid =
        source->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
    if (OnMouseMove) OnMouseMove(inGrid.x() - frameWidth(), inGrid.y() - frameWidth());
    return false;
  }
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    QString tip = toolTip();
    if (source == viewport()) {
      // A cell too narrow for its text shows the whole text instead of the
      // row's hint, as plain text.
      const QModelIndex index = indexAt(help->pos());
      const QString text = index.isValid() ? index.data().toString() : QString();
      if (fontMetrics().horizontalAdvance(text) + kTextMargin > columnWidth(index.column())) {
        tip = Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
      }
    }
    if (showHint_ && !tip.isEmpty()) {
      QToolTip::showText(help->globalPos(), tip, this);
      hintOnShow_ = true;
    }
    return true;
  }
  return false;
}

bool TStringGrid::viewportEvent(QEvent* event) {
  if (HandlePointerEvent(viewport(), event)) return true;
  return QTableView::viewportEvent(event);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::KeyPress &&
      RouteKey(this, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == captions_->viewport() && HandlePointerEvent(captions_->viewport(), event)) {
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace ui
