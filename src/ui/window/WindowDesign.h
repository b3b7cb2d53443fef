// Small pieces of the design that the window and the advanced page share:
// the light yellow of the explanatory memos, and the naming of a control by
// the name the design gives it (its Qt object name).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "platform/Translate.h"

namespace ui {

inline const QColor MemoColor(255, 255, 221);
// The panel's report before a page's first answer, and the tip of an answer
// whose inputs have changed since, drawn at StaleOpacity: the English
// texts, shown through QCoreApplication::translate("WindowDesign", ...).
inline constexpr const char* NoAnswer = platform::TranslateLater("WindowDesign", "Solution here");
inline constexpr const char* StaleTip =
    platform::TranslateLater("WindowDesign", "Press Solve for the new question");
inline constexpr double StaleOpacity = 0.4;
// The memos' text keeps a colour of its own: the desktop's text colour may
// be light (a dark palette), which the light MemoColor would swallow.
inline const QColor MemoTextColor(Qt::black);

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// MemoTextColor on MemoColor, whatever the desktop's palette.
inline void SetMemoColors(QWidget* memo) {
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, MemoColor);
  palette.setColor(QPalette::Text, MemoTextColor);
  memo->setPalette(palette);
}

}  // namespace ui
