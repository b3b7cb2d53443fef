// ZebUtils: small helpers for the window's text boxes.
#pragma once

class QPlainTextEdit;

namespace ui {

// Puts the caret at the very start of the memo's text with nothing selected:
// the selection starts at 0, then its length becomes 0. The memo scrolls to
// its first line.
void MemoToStart(QPlainTextEdit* memo);

}  // namespace ui
