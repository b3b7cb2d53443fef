// The standard controls of the window, built on Qt Widgets: the page control
// that tells the user's page changes from the program's, the radio group, the
// link label, and the edit boxes with up-downs (the text grid with a fixed
// caption column is in StringGrid.h, included here for the pages). Each keeps the small set of
// operations the pages use, under the names the pages use them by.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <optional>

#include "ui/widgets/StringGrid.h"

class QButtonGroup;
class QKeyEvent;
class QLineEdit;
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

// An edit box with an up-down: the spin box is the up-down, its line edit the
// edit box. The box shows whatever whole number is typed, within the range or
// not, also when it loses the focus or Enter is pressed; the position follows
// the box while it holds a number within the range and keeps its last such
// value otherwise. Only characters that cannot belong to a whole number (a
// letter, a second minus) are refused as they are typed. The arrows keep the
// position within the range; from a number typed beyond it they start at its
// nearer end.
class TUpDown : public QSpinBox {
 public:
  explicit TUpDown(QWidget* parent = nullptr) : QSpinBox(parent) {}
  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The number in an up-down's edit box when it is a whole number within the
// up-down's range; nullopt for an empty box, a lone minus, or a number out of
// the range.
std::optional<int> TypedPosition(const QSpinBox& upDown);

struct TUpDownEdit {
  QLineEdit* Edit;
  QSpinBox* UpDown;
};
TUpDownEdit MakeUpDownEdit(const QString& editName, const QString& upDownName, int minimum,
                           int maximum, int position, QWidget* parent);

}  // namespace ui
