// TStringGrid: the editable text grid of the Bernoulli page, with a fixed
// caption column.
#pragma once

#include <QTableView>
#include <functional>

class QKeyEvent;

namespace ui {

class TGridModel;
class TGridDelegate;
class TGridCaptionColumn;

// An editable text grid of a fixed number of rows whose column 0 is fixed:
// it holds the row captions and does not scroll. Columns are counted with
// column 0, as ColCount, Cells, ColWidths and Col do. The texts of columns
// beyond the count stay stored and show again when the count grows.
//
// GridWidth is the width the grid asks for; where the page cannot give it,
// the grid is shown narrower with a scroll bar.
class TStringGrid : public QTableView {
 public:
  // A cell's text is drawn this many pixels right of and below the cell's
  // corner; a text shows whole in a column at least its width plus
  // kTextMargin wide (the inset on both sides and the grid line). A cell
  // too narrow for its text shows the whole text as its tip.
  static constexpr int kTextInset = 2;
  static constexpr int kTextMargin = 2 * kTextInset + 1;

  TStringGrid(int rowCount, int defaultColWidth, int defaultRowHeight, QWidget* parent = nullptr);
  ~TStringGrid() override;

  int ColCount() const;
  void SetColCount(int count);
  int RowCount() const;
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString& text);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int DefaultColWidth() const { return defaultColWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  int GridWidth() const { return gridWidth_; }
  void SetGridWidth(int width);
  // The current cell; Col is never the fixed column 0.
  int Col() const;
  int Row() const;
  void SetCurrentCell(int col, int row);
  // Scrolls so that the column is in view.
  void ShowColumn(int col);

  // Hints: the grid's tool tip follows SetHint; switching the hint display
  // off and on again replaces a hint on show at once.
  void SetHint(const QString& hint) { setToolTip(hint); }
  QString Hint() const { return toolTip(); }
  void SetShowHint(bool show);

  // Events. OnDrawCell paints one cell on a painter whose brush, pen and font
  // are set for the cell's kind (fixed, current or plain). OnKeyPress sees
  // every character typed into the grid or its editor before the grid uses
  // it and may replace it (an empty text drops the key). OnMouseMove gets the
  // pointer's position in the grid's client area.
  std::function<void(QPainter& canvas, int col, int row, const QRect& rect)> OnDrawCell;
  std::function<void(QString& key)> OnKeyPress;
  std::function<void(int x, int y)> OnMouseMove;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Used by the grid's parts. RouteKey is the one way a key reaches the grid
  // or its editor: it applies OnKeyPress to a typed character and, where the
  // key changes, delivers the new key to `receiver` itself; it returns
  // whether it has dealt with the event (delivered or dropped it).
  bool RouteKey(QObject* receiver, QKeyEvent* event);
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  bool HandlePointerEvent(QWidget* source, QEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TGridModel* model_;
  TGridDelegate* delegate_;
  TGridCaptionColumn* captions_;
  int defaultColWidth_;
  int defaultRowHeight_;
  int gridWidth_;
  bool showHint_ = true;
  bool hintOnShow_ = false;
  // Set while a key typed into the grid itself is handled, so that the same
  // key, forwarded to the editor the grid opens for it, is not seen twice.
  bool inKeyPress_ = false;
};

}  // namespace ui
