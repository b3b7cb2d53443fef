// ZebUtils: small helpers for the window's text boxes.
#include "ui/widgets/ZebUtils.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace ui {

void MemoToStart(QPlainTextEdit* memo) {
  QTextCursor cursor = memo->textCursor();
  // Selection start 0 ...
  cursor.setPosition(0, QTextCursor::MoveAnchor);
  // ... then selection length 0: anchor and position both at the start.
  cursor.clearSelection();
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
}

}  // namespace ui
