// The range a..b under the distribution table.
#include "ui/widgets/IntervalBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/questions/Questions.h"
#include "engine/text/QuestionText.h"
#include "ui/qt/QtPlatform.h"

namespace ui {

namespace {

// Lets the user pick a range a..b and shows its probability. The bar refers to a distribution
// owned by its caller, and takes the limits of both boxes from it. Each change of a box first
// rewrites the sum and then calls OnChange, so a listener finds the bar up to date. New limits are
// set silently, and the caller reads Highlighted itself afterwards.
QSpinBox* IntervalBox(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // A maximum of 0 also tells SetDistribution that no limits have been set yet.
  box->setRange(0, 0);
  box->setFixedWidth(90);
  return box;
}

}  // namespace

TIntervalBar::TIntervalBar(QWidget* parent) : QWidget(parent) {
  IntervalA = IntervalBox("IntervalA", this);
  IntervalB = IntervalBox("IntervalB", this);
  IntervalLbl = new QLabel(this);
  IntervalLbl->setObjectName("IntervalLbl");
  IntervalLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* aLabel = new QLabel("a", this);
  aLabel->setBuddy(IntervalA);
  auto* bLabel = new QLabel("b", this);
  bLabel->setBuddy(IntervalB);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(aLabel);
  layout->addWidget(IntervalA);
  layout->addWidget(bLabel);
  layout->addWidget(IntervalB);
  layout->addWidget(IntervalLbl, 1);
  for (QSpinBox* box : {IntervalA, IntervalB}) {
    connect(box, &QSpinBox::valueChanged, this, [this] {
      IntervalChange();
      if (OnChange) OnChange();
    });
  }
  RetranslateUi();
}

void TIntervalBar::RetranslateUi() {
  IntervalA->setAccessibleName(
      QCoreApplication::translate("IntervalBar", "a, the first row of the range"));
  IntervalB->setAccessibleName(
      QCoreApplication::translate("IntervalBar", "b, the last row of the range"));
  // The sum's line is text too, so it is written again.
  IntervalChange();
}

void TIntervalBar::SetDistribution(const engine::TDistribution* distribution) {
  distribution_ = distribution;
  // Without rows the boxes keep their limits and values, ready for the next distribution.
  if (distribution_ && !distribution_->Rows.empty()) {
    const auto [first, last] = engine::IntervalLimits(*distribution_);
    // Read before the loop, because setRange changes the maximum.
    const bool fresh = IntervalB->maximum() == 0;
    for (QSpinBox* box : {IntervalA, IntervalB}) {
      // Clamping could emit valueChanged while only one box has its new limits.
      const QSignalBlocker quiet(box);
      box->setRange(first, last);
      // With limits 0..10 b starts at 10; a later 0..6 clamps it to 6.
      if (box == IntervalB && fresh) box->setValue(last);
    }
  }
  IntervalChange();
}

std::optional<std::pair<int, int>> TIntervalBar::Highlighted() const {
  if (!distribution_) return std::nullopt;
  const int a = IntervalA->value();
  const int b = IntervalB->value();
  // With limits 0..10, a = 0 and b = 10 give no highlight, while b = 9 gives 0..9.
  if (a == IntervalA->minimum() && b >= IntervalB->maximum()) return std::nullopt;
  return std::make_pair(a, b);
}

void TIntervalBar::IntervalChange() {
  if (!distribution_) {
    IntervalLbl->clear();
    return;
  }
  const int a = IntervalA->value();
  const int b = IntervalB->value();
  IntervalLbl->setText(
      ToQt(engine::IntervalText(a, b, engine::IntervalProbability(*distribution_, a, b))));
}

}  // namespace ui
