// TForm1, the main window: four pages (Introduction, Bernoulli trials,
// hypergeometric trials, advanced problems), the repeated-trials panel under
// them and the link line at the bottom. The window computes nothing itself:
// it reads its controls, runs the actions registered at its action points
// (ActionPoints.h) and writes the answers the engine gives.
//
// Controls carry the names they are known by, as C++ members and as Qt
// object names. An edit box with an up-down is a QSpinBox (the up-down: its
// value is the position) and the spin box's line edit (the edit box).
//
// Beside the answer the panel shows the whole distribution of the last
// Solve: a chart of its terms, a detail line under SolutionLbl and, on
// demand, a table. All three come from the one computation whose answer
// SolutionLbl reports, and a Solve that stops on an error clears them.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "engine/Distribution.h"
#include "engine/Probability.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"
#include "ui/ActionPoints.h"
#include "ui/Controls.h"
#include "ui/Panel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace ui {
class TAdvancedPage;
class TDistributionChart;
class TDistributionTableDlg;
}  // namespace ui

class TForm1 : public QWidget, public ui::IPanel {
 public:
  // The window shows its messages through `dialogs`, which must outlive it.
  explicit TForm1(platform::IDialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  ui::TActionPoints& Actions() { return actions_; }
  platform::IDialogs& Dialogs() override { return dialogs_; }
  // The page on show.
  ui::TPage ActivePage() const;
  // The sheet of a page, for the pages that fill their sheet themselves.
  QWidget* Sheet(ui::TPage page) const;

  // ---- Fields ----
  // Folder of the running program's file, ending in "/"; set at the first activation.
  std::string ProgramFolder;
  // OutcomeProbs and SuccessFlags of the last outcome-table evaluation.
  engine::TOutcomeState OutcomeState;
  // The advanced page, set by ui::InstallAdvancedPage; the page is owned by
  // AdvancedSheet. nullptr while none is installed.
  ui::TAdvancedPage* AdvancedPage = nullptr;

  // ---- Window, pages, panel and link line ----
  ui::TPageControl* PageControl1;
  QWidget* Introsheet;
  QWidget* Case2Sheet;
  QWidget* Case3Sheet;
  QWidget* AdvancedSheet;
  QPlainTextEdit* Memo3;
  QWidget* Panel1;
  QLabel* Label2;
  QListWidget* ConditionBox;
  QLineEdit* Edit2;
  QSpinBox* SuccessCountUD;
  QLabel* Label3;
  QLineEdit* Edit3;
  QSpinBox* TottrialsUD;
  QLabel* Label4;
  QPushButton* SolveBtn;
  QLabel* SolutionLbl;
  // The answer to 10 significant digits, the odds, the exact fraction and the moments.
  QLabel* DetailLbl;
  QPushButton* TableBtn;
  ui::TDistributionChart* DistributionChart;
  ui::TLinkLabel* StaticText1;

  // ---- Bernoulli trials page ----
  QPlainTextEdit* Memo2;
  ui::TRadioGroup* Samplegrp;
  ui::TStringGrid* StringGrid2;
  QLabel* Label11;

  // ---- Hypergeometric trials page ----
  ui::TRadioGroup* RadioGroup1;
  QPlainTextEdit* Memo4;
  QLabel* Label5;
  QLineEdit* Edit4;
  QSpinBox* UpDown1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QSpinBox* UpDown2;

  // ---- Handlers ----
  // Start-up settings; they run once, at the first activation.
  void FormActivate();
  // After the user has selected another page.
  void PageControl1Change();
  void SolveBtnClick();
  void StaticText1Click();
  void FormCloseQuery(bool& CanClose);
  void FormClose();
  void SamplegrpClick();
  void StringGridDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
  void StringGridKeyPress(QString& Key);
  void StringGridMouseMove(int X, int Y);
  void RadioGroup1Click();
  // Opens the distribution table (or brings it to the front).
  void TableBtnClick();

  // ---- Solve actions ----
  // Bernoulli page: the outcome table, then the repeated trials for its p.
  void SolveBernoulliTrials();
  // Reads n, k and the condition set, computes every binomial term and shows the answer.
  void SolveRepeatedTrials(Extended p);
  // N and K of the hypergeometric page; always succeeds.
  bool ReadHypergeometricInputs(int& N, int& K) const;
  // Reads n, k and the condition set, computes every hypergeometric term and shows the answer.
  void SolveHypergeometric(int N, int K);
  engine::TConditionSet ReadConditions() const;
  // The outcome grid's texts, column 0 included.
  engine::TOutcomeTable ReadOutcomeTable() const;

  // ---- The panel as the advanced page sees it ----
  void SetTrialCount(int n) override;
  void SetSuccessCount(int k) override;
  void SolveForProbability(Extended p) override;
  std::string ProgramFolderPath() const override { return ProgramFolder; }

  // Where the link line and F1 lead: the bundled user guide.
  QString UserGuidePath() const;

  // ---- The distribution beside the answer ----
  // The distribution of the last Solve that reached an answer, unless a
  // Solve has failed since.
  const std::optional<engine::TDistribution>& Distribution() const { return distribution_; }
  // The table dialog; nullptr until the user first opens it.
  ui::TDistributionTableDlg* TableDlg() const { return tableDlg_; }
  // With the distribution hidden, Solve computes and shows the report only,
  // and the chart, the detail line and the table button are out of sight.
  void SetDistributionShown(bool shown);
  bool DistributionShown() const { return distributionShown_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls of the window, its pages and panel, at their design places.
  void BuildWindow();
  void BuildPanel();
  void BuildIntroPage();
  void BuildBernoulliPage();
  void BuildHypergeometricPage();
  // Runs a handler; an error it does not catch goes to the application's error display.
  template <class Handler>
  void Guarded(Handler&& handler);
  void ShowReport(const engine::TClassValues& classes, const engine::TConditionSet& conditions);
  // The answer of a whole distribution, in SolutionLbl, with its chart,
  // detail line and table; ClearDistribution takes the last three away.
  void ShowDistribution(engine::TDistribution distribution, const QString& question);
  void ClearDistribution();
  // The repeated trials with p as an exact fraction where the caller has one.
  void SolveRepeatedTrials(Extended p, const std::optional<engine::TFraction>& exactP);
  // The tab order of the panel and the hypergeometric page, and the names
  // a screen reader reads out for the window's controls.
  void SetKeyboardAccess();
  void PutPagesInTabOrder();
  // Controls that take the focus but have neither a name of their own nor a
  // text or a label that a screen reader could read out are named after the
  // control.
  void NameTheUnnamed();

  platform::IDialogs& dialogs_;
  ui::TActionPoints actions_;
  bool activated_ = false;
  bool distributionShown_ = true;
  // Counts the distributions shown, so that Solve can tell whether it answered.
  unsigned distributionsShown_ = 0;
  std::optional<engine::TDistribution> distribution_;
  // The question distribution_ answers, in words, for the table's heading.
  QString question_;
  ui::TDistributionTableDlg* tableDlg_ = nullptr;
};
