// The standard controls of the window, built on Qt Widgets: the page control
// that tells the user's page changes from the program's, the radio group, the
// link label, and the edit boxes with up-downs (the text grid with a fixed
// caption column is in StringGrid.h, included here for the pages). Each keeps the small set of
// operations the pages use, under the names the pages use them by.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "ui/StringGrid.h"

class QButtonGroup;
class QKeyEvent;
class QLineEdit;
class QSpinBox;
class QRadioButton;

namespace ui {

// A page control whose tabs look like flat buttons. OnChange runs only for
// page changes the user makes (a click on a tab, Ctrl+Tab); SelectPage
// changes the page without it.
class TPageControl : public QTabWidget {
 public:
  explicit TPageControl(QWidget* parent = nullptr);
  void SelectPage(int index);
  std::function<void()> OnChange;

 private:
  bool selecting_ = false;
};

// A group box of radio buttons with one selected item. OnClick runs when the
// user clicks an item (also the one already selected, which re-applies it);
// SetItemIndex selects without it. ItemIndex is -1 when none is selected.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const;
  int Count() const;
  std::function<void()> OnClick;

 private:
  QButtonGroup* buttons_;
};

// A one-line label that acts as a link: underlined, blue, hand cursor; a
// left click on it, or Enter or Space while it has the focus, runs OnClick.
class TLinkLabel : public QLabel {
 public:
  explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// An edit box with an up-down: the spin box is the up-down (its value is the
// position, kept within the range), its line edit the edit box. Typing a
// number out of the range or a non-digit is refused as it is typed, and an
// emptied box shows the position again when it loses the focus.
struct TUpDownEdit {
  QLineEdit* Edit;
  QSpinBox* UpDown;
};
TUpDownEdit MakeUpDownEdit(const QString& editName, const QString& upDownName, int minimum,
                           int maximum, int position, QWidget* parent);

}  // namespace ui
