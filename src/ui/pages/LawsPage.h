// The page of waiting times, Poisson counts, the binomial's normal
// approximation and "at least one success": a law chosen at the top, its
// own inputs, Solve and Find, the answer line with the convention in use,
// the further figures, the chart (bars, and the normal curve on request)
// and the table of the shown range. The page reads its boxes, makes one
// engine call (engine/laws/LawPageAnswers.h) and writes what it gives.
// Every text is in the window's language, set again when it changes.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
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
  // Sets every text of the page again in the window's language; an answer on
  // show is asked again of the engine with the inputs it was solved from and
  // written in that language (the history keeps the line it has).
  void Retranslate();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  using TSolve = std::function<std::optional<engine::laws::TPageAnswer>()>;
  QWidget* WaitingInputs();
  QWidget* PoissonInputs();
  QWidget* BinomialInputs();
  QWidget* AtLeastOneInputs();
  // tip is the English tooltip, also the box's spoken name.
  QLineEdit* Edit(const char* name, const QString& text, const char* tip);
  QLabel* Caption(const char* text, QWidget* buddy);
  // "From the Bernoulli page": the Bernoulli page's p (and the panel's n)
  // into the boxes of the law on show; nothing when the table gives no p
  // (its messages say why).
  void FromBernoulliClick();
  TLawChoice Choice() const;
  engine::TConditionSet Conditions() const;
  void ChoiceChanged();
  // Solves, shows the answer (or clears the page for none) and remembers it;
  // k is the value the chart's classes are taken against.
  void Present(TSolve solve, std::int64_t k);
  void Show(const std::optional<engine::laws::TPageAnswer>& answer);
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
  // How the answer on show was solved, against which value and classes.
  TSolve solveAgain_;
  std::int64_t shownK_ = 0;
  engine::TConditionSet shownConditions_;
  // The captions and the boxes' tooltips, with their English.
  std::vector<std::pair<QLabel*, const char*>> captions_;
  std::vector<std::pair<QWidget*, const char*>> tips_;
};

// The page's sheet for the window's list of pages.
QWidget* MakeLawsPage(TPageServices& services);

}  // namespace ui
