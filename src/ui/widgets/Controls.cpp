// The standard controls of the window on Qt Widgets.
#include "ui/widgets/Controls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

// ---- Page control ------------------------------------------------------------

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  // Flat buttons: no tab shape, the page on show looks pressed in.
  tabBar()->setStyleSheet(
      "QTabBar::tab { background: palette(button); border: 1px solid palette(mid);"
      " border-radius: 3px; padding: 3px 7px; margin: 4px 2px 4px 0px; }"
      "QTabBar::tab:hover { background: palette(light); }"
      "QTabBar::tab:selected { background: palette(midlight); border: 1px solid palette(dark);"
      " border-bottom-color: palette(light); border-right-color: palette(light); }");
  tabBar()->setDrawBase(false);
  // More pages than the design width holds scroll the tabs with two arrow
  // buttons; the keyboard reaches the pages through the tab bar itself, so
  // the arrows stay out of the Tab chain.
  for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>()) {
    arrow->setFocusPolicy(Qt::NoFocus);
  }
  connect(this, &QTabWidget::currentChanged, this, [this](int) {
    if (!selecting_ && OnChange) OnChange();
  });
}

void TPageControl::SelectPage(int index) {
  selecting_ = true;
  setCurrentIndex(index);
  selecting_ = false;
}

// ---- Radio group ---------------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  connect(buttons_, &QButtonGroup::idClicked, this, [this](int) {
    if (OnClick) OnClick();
  });
}

int TRadioGroup::ItemIndex() const {
  return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_->button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last checked button.
  buttons_->setExclusive(false);
  if (QAbstractButton* checked = buttons_->checkedButton()) checked->setChecked(false);
  buttons_->setExclusive(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
  return static_cast<QRadioButton*>(buttons_->button(index));
}

int TRadioGroup::Count() const {
  return static_cast<int>(buttons_->buttons().size());
}

// ---- Link label ----------------------------------------------------------------

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  // Reached with Tab like a button, and shown highlighted while it has the focus.
  // The palette's link colour: pure blue on a light desktop, a light blue
  // that stays readable on a dark one.
  setFocusPolicy(Qt::TabFocus);
  setStyleSheet(
      "QLabel { color: palette(link); text-decoration: underline; }"
      " QLabel:focus { background: palette(highlight); color: palette(highlighted-text); }");
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
      event->modifiers() == Qt::NoModifier) {
    if (OnClick) OnClick();
    return;
  }
  QLabel::keyPressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      OnClick) {
    OnClick();
  }
}

// ---- Edit box with up-down -----------------------------------------------------

namespace {

// A minus sign at most, then ASCII digits only.
bool WholeNumberText(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (!(c >= u'0' && c <= u'9') && !(c == u'-' && i == 0)) return false;
  }
  return true;
}

}  // namespace

std::optional<int> TypedPosition(const QSpinBox& upDown) {
  // The box's text: the window's up-downs have neither prefix nor suffix.
  const QString text = upDown.text();
  if (!WholeNumberText(text)) return std::nullopt;
  bool ok = false;
  // Read wide, so that a number past the int range is out of the range, not wrapped.
  const qlonglong value = text.toLongLong(&ok);
  if (!ok || value < upDown.minimum() || value > upDown.maximum()) return std::nullopt;
  return static_cast<int>(value);
}

QValidator::State TUpDown::validate(QString& input, int&) const {
  if (!WholeNumberText(input)) return QValidator::Invalid;
  // Intermediate keeps a number out of the range in the box without moving
  // the position to it.
  bool ok = false;
  const qlonglong value = input.toLongLong(&ok);
  return ok && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                        : QValidator::Intermediate;
}

void TUpDown::stepBy(int steps) {
  bool ok = false;
  const qlonglong typed = text().toLongLong(&ok);
  // The spin box would step from its last position within the range, far
  // from what the box shows.
  if (ok && !TypedPosition(*this)) {
    setValue(static_cast<int>(std::clamp<qlonglong>(typed, minimum(), maximum())));
  }
  QSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled TUpDown::stepEnabled() const {
  bool ok = false;
  text().toLongLong(&ok);
  // Either arrow brings a number typed beyond the range back into it,
  // whatever the position is.
  if (ok && !TypedPosition(*this)) return StepUpEnabled | StepDownEnabled;
  return QSpinBox::stepEnabled();
}

void TUpDown::focusOutEvent(QFocusEvent* event) {
  // The spin box would put its position back into the box; the box keeps
  // what was typed, and Solve names the range if it is out of it.
  const QString typed = lineEdit()->text();
  QSpinBox::focusOutEvent(event);
  if (lineEdit()->text() != typed) lineEdit()->setText(typed);
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !TypedPosition(*this)) {
    // As the spin box does on Enter, without putting the position back first.
    event->ignore();
    emit editingFinished();
    emit lineEdit()->returnPressed();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

TUpDownEdit MakeUpDownEdit(const QString& editName, const QString& upDownName, int minimum,
                           int maximum, int position, QWidget* parent) {
  auto* upDown = new TUpDown(parent);
  upDown->setObjectName(upDownName);
  upDown->setRange(minimum, maximum);
  upDown->setValue(position);
  upDown->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  auto* edit = upDown->findChild<QLineEdit*>();
  edit->setObjectName(editName);
  return {edit, upDown};
}

}  // namespace ui
