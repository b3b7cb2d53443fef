// The range a..b under the distribution table: the boxes a and b and
// P(a <= X <= b) to 10 significant digits, summed from the terms of the
// rows a to b (engine::IntervalProbability), never from two cumulative
// values. The table asks it which rows to highlight.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "engine/solve/Distribution.h"

class QLabel;
class QSpinBox;

namespace ui {

class TIntervalBar : public QWidget {
 public:
  explicit TIntervalBar(QWidget* parent);

  // The distribution of the table, which must outlive its use here, or
  // nullptr for none. a and b keep their values where its rows allow; the
  // first distribution starts on its whole range.
  void SetDistribution(const engine::TDistribution* distribution);
  // The names read out and the sum's line in the window's language.
  void RetranslateUi();
  // The values a to b while they are fewer than the table lists (the whole
  // table needs no highlight, so the class tints stay); nullopt otherwise.
  std::optional<std::pair<int, int>> Highlighted() const;
  // The colour of the highlighted rows, over any class tint.
  static QColor HighlightColour() { return {255, 226, 122}; }

  QSpinBox* IntervalA;
  QSpinBox* IntervalB;
  QLabel* IntervalLbl;
  // Runs after a or b has changed.
  std::function<void()> OnChange;

 private:
  void IntervalChange();

  const engine::TDistribution* distribution_ = nullptr;
};

}  // namespace ui
