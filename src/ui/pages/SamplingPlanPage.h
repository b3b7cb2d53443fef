// The sampling-plan page: a plan's operating characteristic (P(accept)
// against the defect rate, with AOQ and ATI for a lot) drawn and tabulated,
// and the search for the smallest plan that keeps the producer's and the
// consumer's risk. The page reads its inputs, makes one engine call per
// Solve (engine/plans/PlanReport.h) and writes the answer, the chart and
// the table.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/plans/PlanReport.h"
#include "engine/plans/PlanText.h"

class QComboBox;
class QGroupBox;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {

struct TPageServices;

// The curve the chart draws.
enum class TOcCurveKind { Accept, Aoq, Ati };

// The chart: the chosen curve over the rate, with the AQL and the LTPD
// marked by vertical lines. It draws a plain model that tests read back.
class TOcChart : public QWidget {
 public:
  explicit TOcChart(QWidget* parent = nullptr);
  void SetCurve(std::vector<engine::plans::TOcPoint> points, Extended aql, Extended ltpd);
  void SetKind(TOcCurveKind kind);
  TOcCurveKind Kind() const { return kind_; }
  // The values drawn, one per point, in the order of p.
  std::vector<Extended> Values() const;
  const std::vector<engine::plans::TOcPoint>& Points() const { return points_; }
  Extended AqlMark() const { return aql_; }
  Extended LtpdMark() const { return ltpd_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<engine::plans::TOcPoint> points_;
  Extended aql_ = 0;
  Extended ltpd_ = 0;
  TOcCurveKind kind_ = TOcCurveKind::Accept;
};

class TSamplingPlanPage : public QWidget {
 public:
  explicit TSamplingPlanPage(TPageServices& services, QWidget* parent = nullptr);

  // The page's Solves: the plan's curve, and the search.
  void SolveBtnClick();
  void SearchBtnClick();
  // The table of the curve to the clipboard; the CSV to a file the user picks.
  void CopyTableBtnClick();
  void ExportBtnClick();
  // Ctrl+C: the question in words with the answer.
  void CopyAnswer();
  // The plan kept in a problem (the first explanation line that
  // engine::plans::PlanProblem writes, found in `text`) back into the inputs;
  // false, after saying why, when the text holds no such line.
  bool LoadPlanText(const std::string& text);
  // LoadPlanText on the clipboard's text.
  void PastePlanBtnClick();
  // The plan on show as a problem of the library.
  std::optional<engine::plans::TPlanProblem> PlanAsProblem();
  // "Save as problem...": the plan into the problem library, under a name
  // the user gives, shown then on the Advanced page.
  void SavePlanBtnClick();
  // "Load plan...": PlansMenu, refilled with the library's problems that
  // hold a plan (each loads it) and "From the clipboard", pops up under
  // the button.
  void LoadPlanBtnClick();
  // Sets every text of the page again in the language now chosen, and the
  // answer on show, asked again, in its words; the window's language change
  // (QEvent::LanguageChange) calls it.
  void Retranslate();

  QGroupBox* PlanBox;
  QGroupBox* RiskBox;
  QLabel* NLbl;
  QLabel* CLbl;
  QLabel* LotLbl;
  QLabel* AqlLbl;
  QLabel* AlphaLbl;
  QLabel* LtpdLbl;
  QLabel* BetaLbl;
  QLineEdit* NEdt;
  QLineEdit* CEdt;
  QLineEdit* LotEdt;
  QLineEdit* AqlEdt;
  QLineEdit* LtpdEdt;
  QLineEdit* AlphaEdt;
  QLineEdit* BetaEdt;
  QPushButton* SolveBtn;
  QPushButton* SearchBtn;
  QPushButton* CopyTableBtn;
  QPushButton* ExportBtn;
  QPushButton* SavePlanBtn;
  QPushButton* PastePlanBtn;
  QMenu* PlansMenu;
  QComboBox* CurveBox;
  // The answer, one line a fact; it scrolls where the lines outgrow it.
  QPlainTextEdit* AnswerMemo;
  TOcChart* Chart;
  QTableWidget* Table;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The answer, chart and table of `report`; with `remember` a history line.
  void Show(const engine::plans::TPlanReport& report, bool remember);
  // An answer stays only beside the inputs it answers.
  void ClearAnswer();

  TPageServices& services_;
  std::optional<engine::plans::TPlanReport> report_;
  // The engine call of the answer on show, and the rates its chart marks.
  std::function<engine::plans::TPlanReport()> rerun_;
  Extended aql_ = 0;
  Extended ltpd_ = 0;
};

// The page's entry in the list of pages after the Advanced page.
QWidget* MakeSamplingPlanPage(TPageServices& services);

}  // namespace ui
