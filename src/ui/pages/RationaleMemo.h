// TRationaleMemo: the advanced page's rationale editor. It takes at most
// four lines (paragraphs; the editor wraps them at its width for display
// only) of at most 2047 characters each, so that whatever it holds is
// stored one line per "Explanation" key and reads back whole. A key press
// that would go past either limit is refused; a paste or drop is cut to what
// fits before it is inserted, so a pasted megabyte costs no more than a
// pasted line. Either way OnLimit runs, so that the user is told.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

#include "library/IniFile.h"
#include "library/ProblemFile.h"

namespace ui {

class TRationaleMemo : public QPlainTextEdit {
 public:
  static constexpr int kMaxLines = library::kExplanationLines;
  static constexpr qsizetype kMaxLineLength = static_cast<qsizetype>(library::kMaxValueLength);

  explicit TRationaleMemo(const QString& text, QWidget* parent = nullptr)
      : QPlainTextEdit(text, parent) {}

  // The longest start of `text` (lines separated by "\n") that can replace
  // the selection without the editor going past its limits.
  QString Fit(const QString& text) const;
  // Runs when a paste or drop was cut, or a key refused, at the limits.
  std::function<void()> OnLimit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace ui
