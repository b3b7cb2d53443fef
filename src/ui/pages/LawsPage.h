// The page of waiting times, Poisson counts, the binomial's normal
// approximation and "at least one success": a law chosen at the top, its
// own inputs, Solve and Find, the answer line with the convention in use,
// the further figures, the chart (bars, and the normal curve on request)
// and the table of the shown range. The page reads its boxes, makes one
// engine call (engine/laws/LawPageAnswers.h) and writes what it gives.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/laws/LawPageAnswers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace ui {

struct TPageServices;
struct TBernoulliTrial;

// The bars of P(X = i) over the shown rows, coloured by class against the
// value asked (strong where the class is checked), and the normal curve
// over them when there is one.
class TLawChart : public QWidget {
 public:
  explicit TLawChart(QWidget* parent = nullptr);
  void Show(const engine::laws::TPageAnswer& answer, std::int64_t k,
            const engine::TConditionSet& conditions);
  void Clear();
  std::size_t BarCount() const { return rows_.size(); }
  bool HasCurve() const { return !curve_.empty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<engine::laws::TLawRow> rows_;
  std::vector<Extended> curve_;
  std::int64_t k_ = 0;
  engine::TConditionSet conditions_;
};

// The laws on the page's choice, in this order.
enum class TLawChoice { Waiting, Poisson, Binomial, AtLeastOne };

class TLawsPage : public QWidget {
 public:
  explicit TLawsPage(TPageServices& services, QWidget* parent = nullptr);

  void SolveClick();
  void FindClick();

 private:
  QWidget* WaitingInputs();
  QWidget* PoissonInputs();
  QWidget* BinomialInputs();
  QWidget* AtLeastOneInputs();
  QLineEdit* Edit(const char* name, const QString& text, const QString& tip);
  // "From the Bernoulli page": the Bernoulli page's p (and the panel's n)
  // into the boxes of the law on show; nothing when the table gives no p
  // (its messages say why).
  void FromBernoulliClick();
  TLawChoice Choice() const;
  engine::TConditionSet Conditions() const;
  void ChoiceChanged();
  // Shows an answer (or clears the page for none) and remembers it.
  void Present(const std::optional<engine::laws::TPageAnswer>& answer, std::int64_t k);
  void CopyAnswer() const;

  TPageServices& services_;
  QComboBox* choice_;
  QStackedWidget* inputs_;
  QLabel* convention_;
  QLineEdit *waitR_, *waitP_, *waitM_;
  QLineEdit *rate_, *count_;
  QLineEdit *trialsN_, *trialsP_, *trialsK_;
  QCheckBox *correction_, *curve_;
  QLineEdit *oneP_, *oneN_;
  QLineEdit* target_;
  QPushButton* fromBernoulli_;
  QCheckBox *lessThan_, *exactly_, *moreThan_;
  QPushButton *solve_, *find_;
  QLabel* answer_;
  QLabel* detail_;
  QPlainTextEdit* lines_;
  TLawChart* chart_;
  QTableWidget* table_;
  std::optional<engine::laws::TPageAnswer> shown_;
};

// The page's sheet for the window's list of pages.
QWidget* MakeLawsPage(TPageServices& services);

}  // namespace ui
