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
// SolutionLbl reports.
//
// An answer belongs to its question. Each working page keeps its own last
// answer, with the question it answers (the panel's n, k and conditions and
// the page's own inputs), and the panel shows the answer of the page on
// show ("Solution here" for a page without one). While the inputs differ
// from the question answered, the answer, detail line and chart are shown
// greyed as stale. A Solve that stops on an error, or on a number out of an
// up-down's range, takes the page's answer away.
//
// The window's files, one purpose each, all members of TForm1 unless named:
//  - U_Quorix2.cpp: construction of the handlers, the start-up, the page
//    changes, Solve and the pages' own events, and the answers given to
//    the pages and shown. A Solve reads its question once
//    (QuestionReading.cpp) and asks engine::Solve once (AnswerQuestion);
//    the engine alone chooses the path.
//  - QuestionReading.cpp: every reading of the controls into a question:
//    the engine::TQuestion of the page, its inputs for the history, and the
//    texts staleness is judged by (CurrentQuestion).
//  - PageAnswers.{h,cpp}: ui::TPageAnswers, the pages' last answers and the
//    staleness rule as plain data, with no widget; the window holds one.
//  - AnswerPanel.{h,cpp}: ui::TAnswerPanel, what the panel shows of the
//    answer it is given (report, answer line, detail line, tails, chart,
//    open table, grey), on the panel's widgets and knowing nothing of
//    TForm1; and the answers a Solve gives, with their words. The window
//    holds one and gives it the answer of the page on show.
//  - QuestionHandlers.cpp: the find dialog, the history and its replay, the
//    typed p and the chart's picture.
//  - Accessibility.cpp: tab order and the names read out.
//  - WindowLayout.cpp: the controls at their design places, and the texts
//    of the window in its language.
// New pages after the advanced page register in ui/pages/StandalonePages.cpp.
#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/history/History.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"
#include "ui/pages/StandalonePages.h"
#include "ui/widgets/Controls.h"
#include "ui/window/ActionPoints.h"
#include "ui/window/AnswerPanel.h"
#include "ui/window/PageAnswers.h"
#include "ui/window/Panel.h"

class QCheckBox;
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
class TFindDlg;
class THistoryDlg;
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
  // The four pages' buttons and sheets.
  ui::TPageControl* PageControl1;
  QWidget* Introsheet;
  // The Bernoulli trials page.
  QWidget* Case2Sheet;
  // The hypergeometric trials page.
  QWidget* Case3Sheet;
  QWidget* AdvancedSheet;
  // The introduction's explanatory text.
  QPlainTextEdit* Memo3;
  // The repeated-trials panel under the pages.
  QWidget* Panel1;
  // "Calculate  probability of ", before the conditions.
  QLabel* Label2;
  QListWidget* ConditionBox;
  // The edit box of k, the successes asked about, and its up-down.
  QLineEdit* Edit2;
  QSpinBox* SuccessCountUD;
  // "successes out of ", between k and n.
  QLabel* Label3;
  // The edit box of n, the number of trials, and its up-down.
  QLineEdit* Edit3;
  QSpinBox* TottrialsUD;
  // "trials", after n.
  QLabel* Label4;
  QPushButton* SolveBtn;
  QLabel* SolutionLbl;
  // The answer to 10 significant digits, the odds, the exact fraction and the moments.
  QLabel* DetailLbl;
  QPushButton* TableBtn;
  // The answer in symbols to 10 significant digits, beside the report:
  // "P(X ≥ 60) = 0.02844396682", from its logarithm below the Extended range.
  QLabel* AnswerLbl;
  // "between", beside Solve: the answer is P(a ≤ X ≤ b) for a and b in the
  // boxes it shows in the detail line, with the checked conditions left as
  // they are for when it is off.
  QCheckBox* BetweenBox;
  QLineEdit* FromEdit;
  QSpinBox* FromUD;
  // "and", between a and b.
  QLabel* AndLbl;
  QLineEdit* ToEdit;
  QSpinBox* ToUD;
  // "Tails": shows the five tails of k in the detail line's place, and back.
  QPushButton* TailsBtn;
  QWidget* TailsBox;
  // P(X < k), P(X ≤ k), P(X = k), P(X ≥ k), P(X > k) of the answer on show;
  // a click checks the boxes that ask for it and solves, the menu copies it.
  std::array<QPushButton*, 5> TailBtns{};
  // "Find n…" and "History…", beside Table...
  QPushButton* FindBtn;
  QPushButton* HistoryBtn;
  ui::TDistributionChart* DistributionChart;
  // The link line at the bottom: the notice and the guide's place.
  ui::TLinkLabel* StaticText1;

  // ---- Bernoulli trials page ----
  // The page's explanatory text.
  QPlainTextEdit* Memo2;
  ui::TRadioGroup* Samplegrp;
  // The outcome table: identifiers, probabilities and success marks.
  ui::TStringGrid* StringGrid2;
  // The hint under the grid about adding outcomes and marking successes.
  QLabel* Label11;
  // "p =" above the grid: a probability typed there fills the grid with
  // Success and Failure.
  QLabel* PLabel;
  QLineEdit* PEdit;

  // ---- Hypergeometric trials page ----
  // The page's samples, beside the Bernoulli page's Samplegrp.
  ui::TRadioGroup* RadioGroup1;
  // The page's explanatory text.
  QPlainTextEdit* Memo4;
  // "Total items ", the caption of N.
  QLabel* Label5;
  // The edit box of N and its up-down: the population size.
  QLineEdit* Edit4;
  QSpinBox* UpDown1;
  // "Ways to pick success", the caption of K.
  QLabel* Label1;
  // The edit box of K and its up-down: the success items in the population.
  QLineEdit* Edit1;
  QSpinBox* UpDown2;

  // The form-named controls by what they hold; new code uses these.
  QWidget* PanelBox() const { return Panel1; }
  QLineEdit* SuccessCountEdit() const { return Edit2; }
  QLineEdit* TrialsEdit() const { return Edit3; }
  ui::TLinkLabel* LinkLine() const { return StaticText1; }
  QWidget* BernoulliSheet() const { return Case2Sheet; }
  QWidget* UrnSheet() const { return Case3Sheet; }
  QPlainTextEdit* IntroductionMemo() const { return Memo3; }
  QPlainTextEdit* BernoulliMemo() const { return Memo2; }
  QPlainTextEdit* UrnMemo() const { return Memo4; }
  ui::TStringGrid* OutcomeGrid() const { return StringGrid2; }
  ui::TRadioGroup* UrnSamples() const { return RadioGroup1; }
  QSpinBox* PopulationBox() const { return UpDown1; }
  QLineEdit* PopulationEdit() const { return Edit4; }
  QSpinBox* SuccessItemsBox() const { return UpDown2; }
  QLineEdit* SuccessItemsEdit() const { return Edit1; }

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

  // ---- The questions around the panel's (QuestionHandlers.cpp) ----
  // Open the find dialog and the history (or bring them to the front).
  void FindBtnClick();
  void HistoryBtnClick();
  // The probability typed into PEdit, when it was changed, fills the grid.
  void PEditDone();
  // Reads PEdit into the grid (ApplyTypedP in the Bernoulli page's Solve
  // too): false, after the reader's message, when it refuses the text; the
  // grid then stays as it was, and every Solve on the page refuses again
  // until the field is mended or emptied or a sample fills the grid. An
  // empty field is no question and leaves the grid alone.
  bool ApplyTypedP();
  // PEdit holds a text that ApplyTypedP refused.
  bool TypedPRefused() const { return pRefused_; }
  // Puts line `index` of the history back into its page and the panel, and solves.
  void ReplayHistory(std::size_t index);
  // "Save chart as…" of the chart's menu: asks for a file and writes the
  // chart there as PNG with the question as its title.
  void SaveChartAs();
  // The panel's question with the single trial of the page on show, for
  // the find dialog; nullopt (after a message where the page has one) when
  // the page gives none.
  std::optional<engine::TQuestion> PanelQuestion();

  // The answers of this run, one line per answered Solve or Find.
  engine::THistory History;
  // Asks where to save the chart: parent, caption and proposed file name;
  // an empty answer cancels. Tests put their own in place of the file dialog.
  std::function<QString(QWidget*, const QString&, const QString&)> AskChartFileName;
  // Asks for the picture's size in pixels, proposing one; nullopt cancels.
  // A name ending in ".svg" is saved as SVG, any other as PNG.
  std::function<std::optional<QSize>(QWidget*, QSize)> AskChartSize;
  // The dialogs, nullptr until first opened.
  ui::TFindDlg* FindDlg() const { return findDlg_; }
  ui::THistoryDlg* HistoryDlg() const { return historyDlg_; }
  // The question the answer of the page on show answers, as data.
  const std::optional<engine::TQuestion>& LastQuestion() const {
    return answers_.At(ActivePage()).Asked;
  }

  // ---- Solve actions ----
  // Bernoulli page: the outcome table, then the repeated trials for its p.
  void SolveBernoulliTrials();
  // Reads n, k and the condition set, computes every binomial term and shows the answer.
  void SolveRepeatedTrials(Extended p);
  // N and K of the hypergeometric page; TypedNumbersInRange has checked them.
  void ReadHypergeometricInputs(int& N, int& K) const;
  // Reads n, k and the condition set, computes every hypergeometric term and shows the answer.
  void SolveHypergeometric(int N, int K);
  engine::TConditionSet ReadConditions() const;
  // The outcome grid's texts, column 0 included.
  engine::TOutcomeTable ReadOutcomeTable() const;

  // ---- The panel as the advanced page sees it ----
  void SetTrialCount(int n) override;
  void SetSuccessCount(int k) override;
  void SolveForProbability(Extended p) override;
  void SingleTrialChanged(Extended p) override;
  std::string ProgramFolderPath() const override { return ProgramFolder; }

  // Where the link line and F1 lead: the bundled user guide, beside the
  // program (docs/index.html) or where the program is installed
  // (share/doc/quorix/index.html beside its bin folder).
  QString UserGuidePath() const;
  // The link line: the notice and where the guide is.
  QString LinkLineText() const;

  // ---- The distribution beside the answer ----
  // The distribution of the answer on show: the last answer of the page on
  // show, unless a Solve on that page has failed since.
  const std::optional<engine::TDistribution>& Distribution() const;
  // The answer on show belongs to other inputs than those on show now.
  bool AnswerStale() const { return answerPanel_->Stale(); }
  // The table dialog; nullptr until the user first opens it.
  ui::TDistributionTableDlg* TableDlg() const { return answerPanel_->Table(); }
  // Writes every text of the window, its open dialogs and the answers on
  // show in the language of the translators installed now: once as the
  // window is built, and again after a change of language (a LanguageChange
  // event calls it too).
  void RetranslateUi();

  // With the distribution hidden, Solve computes and shows the report only,
  // and the chart, the detail line and the table button are out of sight.
  void SetDistributionShown(bool shown);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // ProgramFolder, or before the first activation the folder it will be.
  QString ProgramFolderText() const;
  // The controls of the window, its pages and panel, at their design places.
  void BuildWindow();
  void BuildPanel();
  void BuildIntroPage();
  void BuildBernoulliPage();
  void BuildHypergeometricPage();
  // Runs a handler; an error it does not catch goes to the application's error display.
  template <class Handler>
  void Guarded(Handler&& handler);
  using TPageAnswer = ui::TPageAnswer;
  // The inputs a Solve on `page` answers: the panel's k and n as typed, the
  // conditions, and the page's own inputs (the grid's texts, N and K, or the
  // advanced page's single-trial probability).
  QStringList CurrentQuestion(ui::TPage page) const;
  // Every number the page's Solve reads is a whole number within its
  // up-down's range; otherwise the first that is not is named in a message.
  bool TypedNumbersInRange(ui::TPage page);
  // The page a Solve under way answers for: the one it was pressed on, or
  // outside a Solve the page on show.
  ui::TPage AnsweringPage() const;
  // Keeps the answer as the last of the page being solved and shows it if
  // that page is on show.
  void GiveAnswer(TPageAnswer answer);
  // The answer just given answers `asked`: kept with it, and `entry` (its
  // line, engine::SolveEntry) added to the history.
  void Answered(const engine::TQuestion& asked, engine::THistoryEntry entry);
  // The page's answer taken away.
  void ClearAnswer(ui::TPage page);
  // The panel shows the answer of the page on show, greyed where stale.
  void ShowPageAnswer();
  // The outcome grid with `colCount` columns and nothing stored beyond
  // them: a sample, a typed p and a replayed table start clean, so that a
  // column added by typing starts empty.
  void StartCleanTable(int colCount);
  // ApplyTypedP where PEdit holds a text not yet read, or refused; true
  // when the grid holds the question.
  bool ReadPendingTypedP();
  // Compares the inputs on show with the question answered.
  void RefreshStale();
  // Counts a change of an input and compares again.
  void InputChanged();
  // Checks the boxes of tail `index` and solves.
  void AskTail(std::size_t index);
  // The repeated trials with p as an exact fraction where the caller has one.
  void SolveRepeatedTrials(Extended p, const std::optional<engine::TFraction>& exactP);
  // One engine call for the question read: the answer given, with the
  // page's inputs `inputs` for its history line.
  void AnswerQuestion(const engine::TQuestion& asked, engine::TPageInputs inputs);
  // The tab order of the panel and the hypergeometric page, and the names
  // a screen reader reads out for the window's controls.
  void SetKeyboardAccess();
  // The names and descriptions a screen reader reads out, in the window's language.
  void SetAccessibleNames();
  // The captions in the grid's column 0, where a sample wrote them, in the
  // window's language.
  void RetranslateGridCaptions();
  void PutPagesInTabOrder();
  // Controls that take the focus but have neither a name of their own nor a
  // text or a label that a screen reader could read out are named after the
  // control.
  void NameTheUnnamed();
  // A question read from the controls with the page's inputs as read.
  struct TPageQuestion {
    engine::TQuestion Question;
    engine::TPageInputs Inputs;
  };
  // The Bernoulli page's question from one reading of the grid; nullopt
  // after the message of a typed p or a table that gives none.
  std::optional<TPageQuestion> ReadBernoulliQuestion();
  // The question of a Solve on the page on show, in the engine's terms.
  engine::TQuestion QuestionOf(Extended p, const std::optional<engine::TFraction>& exactP) const;
  engine::TQuestion UrnQuestionOf(int N, int K) const;
  // The inputs of the page as they are now, for a history line. A Solve's
  // line and a Find n's are the engine's (engine::SolveEntry, added by
  // Answered; engine::FindNEntry).
  engine::TPageInputs PageInputs() const;
  // The line added to the history, and shown in its dialog where it is open.
  void AddToHistory(engine::THistoryEntry entry);
  // A history line of a page after the Advanced page, named by its tab title.
  void RememberStandalone(const std::string& title, const std::string& question,
                          const std::string& answer, const std::string& detail);

  platform::IDialogs& dialogs_;
  // Lent to the pages after the Advanced page (ui/pages/StandalonePages.h).
  std::unique_ptr<ui::TPageServices> pageServices_;
  ui::TActionPoints actions_;
  bool activated_ = false;
  bool pRefused_ = false;
  // The captions of the grid's rows as a sample wrote them (English, to be
  // translated); nullptr while column 0 holds another table's texts.
  const std::array<const char*, 3>* gridCaptions_ = nullptr;
  // Column 0's width at the design, for those captions in English.
  int gridCaptionWidth_ = 100;
  // Each working page's last answer, the count of input changes and of
  // answers given.
  ui::TPageAnswers answers_;
  // The page and the question of each Solve under way, innermost last, read
  // when Solve was pressed: the answer matches them even if the inputs
  // change while the terms are computed. Empty outside a Solve.
  struct TSolving {
    ui::TPage Page;
    QStringList Question;
    unsigned AskedAt;
  };
  std::vector<TSolving> solving_;
  // The advanced page's single-trial probability, as it last told the panel.
  Extended singleTrial_ = 0;
  // What the panel shows of the answer on show; made with the panel's
  // widgets (BuildPanel).
  std::unique_ptr<ui::TAnswerPanel> answerPanel_;
  ui::TFindDlg* findDlg_ = nullptr;
  ui::THistoryDlg* historyDlg_ = nullptr;
};
