// The rationale editor's limits on typing, pasting and dropping.
#include "ui/pages/RationaleMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace ui {

QString TRationaleMemo::Fit(const QString& text) const {
  const QTextCursor cursor = textCursor();
  const QTextDocument* document = this->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  // What stays of the lines the selection touches: the text before it on its
  // first line, after it on its last; and the lines it does not touch.
  const qsizetype before = cursor.selectionStart() - first.position();
  const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
  const int untouched = document->blockCount() - (last.blockNumber() - first.blockNumber() + 1);
  const int linesAllowed = kMaxLines - untouched;

  QString fitted;
  qsizetype start = 0;
  for (int line = 0; line < linesAllowed && start <= text.size(); ++line) {
    qsizetype end = text.indexOf(u'\n', start);
    const bool final = end < 0 || line + 1 == linesAllowed;
    if (end < 0) end = text.size();
    const qsizetype prefix = line == 0 ? before : 0;
    const qsizetype room = kMaxLineLength - prefix - (final ? after : 0);
    const qsizetype length = end - start;
    if (length > room || (!final && length + prefix > kMaxLineLength)) {
      // This line is cut, so it is the last one inserted and takes the rest
      // of the line the selection ended in.
      fitted += text.mid(start, std::max<qsizetype>(0, kMaxLineLength - prefix - after));
      break;
    }
    fitted += text.mid(start, length);
    if (final) break;
    fitted += u'\n';
    start = end + 1;
  }
  return fitted;
}

void TRationaleMemo::keyPressEvent(QKeyEvent* event) {
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
  // With Control, Alt or Meta a key is a command (select all, paste), not
  // text, whatever text the event carries.
  const bool command =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  const bool inserts =
      lineBreak ||
      (!command && !typed.isEmpty() &&
       std::all_of(typed.begin(), typed.end(), [](QChar c) { return c == u'\t' || c.isPrint(); }));
  if (inserts && Fit(typed) != typed) {
    // Refused: the editor is full there.
    event->accept();
    if (OnLimit) OnLimit();
    return;
  }
  if (lineBreak && (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    // Shift+Return would break the line inside its paragraph, Control+Return
    // do something else again; every line break here starts a line of its
    // own.
    insertPlainText(QStringLiteral("\n"));
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TRationaleMemo::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (const QChar separator :
       {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)}) {
    text.replace(separator, u'\n');
  }
  const QString fitted = Fit(text);
  if (!fitted.isEmpty()) insertPlainText(fitted);
  if (fitted.size() < text.size() && OnLimit) OnLimit();
}

}  // namespace ui
