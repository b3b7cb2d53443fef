// The Advanced Problems page: a library of named problems, each with a
// description, a probability expression and the rationale behind it, and the
// evaluation of the expression as the single-trial probability that the
// repeated-trials panel works with.
//
// TAdvancedPage builds the page's controls on the window's AdvancedSheet,
// names them for screen readers, and reaches the rest of the window only
// through IPanel (Panel.h). The problem library (library::TProblemLibrary)
// works on the page through its view (AdvancedProblemView.h). The page owns
// the expression parser, the view and the library object, and is owned by
// the sheet, so it goes with the window. InstallAdvancedPage plugs its
// actions into the window's action points.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/ProblemPage.h"
#include "platform/Extended.h"
#include "ui/pages/RationaleMemo.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRect;
class TExParser;
class TForm1;
class QWidget;

namespace library {
class TProblemLibrary;
}

namespace ui {

class IPanel;
class TAdvancedProblemView;
class TClickLabel;
class TListBox;

struct TAdvancedPageOptions {
  // The folder that holds the problem file and its backups, ending in "/";
  // empty for the one library::ChooseProblemFolder picks for the program.
  std::string ProblemFolder;
  // The screen's size in pixels; the primary screen's when unset.
  std::function<QSize()> ScreenSize;
};

class TAdvancedPage : public QObject {
 public:
  // Builds the page's controls on `sheet`, which owns the page.
  TAdvancedPage(QWidget* sheet, IPanel& panel, TAdvancedPageOptions options);
  ~TAdvancedPage() override;
  TAdvancedPage(const TAdvancedPage&) = delete;
  TAdvancedPage& operator=(const TAdvancedPage&) = delete;

  // ---- Fields ----
  // Created by the page's start-up action.
  std::unique_ptr<TExParser> Parser;
  // The single-trial probability of the problem on show; 0 while none has
  // been computed since the expression last changed.
  Extended AdvancedTrialProb = 0;
  // The problem file and the list operations, created by the problem
  // library's start-up action, once the program's folder is known.
  std::unique_ptr<library::TProblemLibrary> Problems;

  // ---- Controls ----
  // The page's explanatory text.
  QPlainTextEdit* Memo1;
  TListBox* Problemlist;
  // The frame of the problem on show, captioned with its name.
  QGroupBox* GroupBox1;
  // "Description", the caption of DescEdt.
  QLabel* Label8;
  QLineEdit* DescEdt;
  // "Probability=", the caption of ExpressionEdt; a click on it forgets the
  // single-trial probability.
  TClickLabel* Label6;
  QLineEdit* ExpressionEdt;
  // "Rationale for the Probability expression", the caption of RationaleMemo.
  QLabel* Label7;
  TRationaleMemo* RationaleMemo;
  QPushButton* Solve1Btn;
  // "Probability for single trial =" and the value of the expression.
  QLabel* Label10;
  // Under Label10: the probability to 10 significant digits, with "about 1
  // in N" when it is small, as the panel's detail line says it.
  QLabel* TrialDetailLbl;
  // Where Label10's value stands under it: the single trial in symbols to
  // 10 significant digits, "P(one trial) = 3.693785206e-6", in bold with the
  // detail line after it; greyed, with a tip, once the expression changes.
  QLabel* TrialAnswerLbl;
  // The single-trial line belongs to another expression than the one on show.
  bool TrialAnswerStale() const { return trialStale_; }
  QPushButton* SaveBBtn;
  QPushButton* OptionBtn;
  // The menu of "More options..." and of the list.
  QMenu* PopupMenu1;
  QAction* PopupDelete;
  QAction* PopupSave;
  QAction* PopupRename;
  QAction* PopupInsert;
  // Opens the problem folder in the file manager.
  QAction* PopupOpenFolder;

  // The form-named controls by what they hold; new code uses these.
  QGroupBox* ProblemFrame() const { return GroupBox1; }
  QLabel* TrialResultLabel() const { return Label10; }
  QLabel* DescriptionCaption() const { return Label8; }
  TClickLabel* ExpressionCaption() const { return Label6; }
  QLabel* RationaleCaption() const { return Label7; }
  QPlainTextEdit* AboutMemo() const { return Memo1; }
  QMenu* OptionsMenu() const { return PopupMenu1; }

  // ---- Handlers ----
  // "Solve for one trial": evaluates the expression on show, blanks removed.
  // A faulty expression raises the parser's error and changes nothing. A
  // value that is no probability is shown and named in a message; the
  // panel's Solve then refuses it with the same message.
  void Solve1BtnClick();
  // The change rule of DescEdt, ExpressionEdt and RationaleMemo.
  void ProblemChanged(library::TEditor Sender);
  // A click on "Probability=".
  void EquationChanged();
  // "More options...": pops up the menu near the middle of the screen.
  void OptionBtnClick();
  // Draws one item of PopupMenu1.
  void PopupDrawItem(QAction* Sender, QPainter& ACanvas, const QRect& ARect, bool Selected);
  // "Open library folder": shows the folder of the problem file and its
  // backups in the desktop's file manager.
  void PopupOpenFolderClick();
  // Where OptionBtnClick pops up the menu: ((screen width - 50) div 2,
  // (screen height - 50) div 2).
  QPoint OptionMenuPoint() const;

  // ---- Actions at the window's action points ----
  void StartupAction();
  void LibraryStartupAction();
  void EntryAction();
  void SolveAction();
  bool CloseQuestion();
  void CloseAction();

  // "Insert new" with the given texts in place of the new problem's
  // defaults: asks for the name as Insert does, then fills the editors and
  // saves. False when no problem was added (cancelled, or the name taken).
  // The page must be on show, its list loaded.
  bool InsertProblem(const std::string& description, const std::string& expression,
                     const std::string (&explanation)[4]);

  // The page's own share of the change rule for ExpressionEdt.
  void ExpressionChanged();

  // Sets every text of the page again in the language now chosen, the
  // single-trial line on show included; the sheet's QEvent::LanguageChange
  // calls it.
  void Retranslate();

  // The page as the problem library sees it.
  TAdvancedProblemView& ProblemView() { return *view_; }
  const TAdvancedProblemView& ProblemView() const { return *view_; }

  // The folder of the problem file and its backups, ending in "/": the
  // options' folder, or else the one library::ChooseProblemFolder picks for
  // the program's folder (beside the program for a portable copy, the
  // user's data folder for an installed one). Decided once, at the problem
  // library's start-up action, which may create and seed the user's folder;
  // "" before.
  const std::string& ProblemFolder() const { return problemFolder_; }

 private:
  void BuildControls(QWidget* sheet);
  // Gives the controls that a screen reader could not name otherwise the
  // name of the label beside them or of what they hold.
  void NameControls();
  void Connect();
  // Runs a handler; an error it does not catch goes to the application's
  // error display.
  template <class Handler>
  void Guarded(Handler&& handler);
  void SetLabel10(const std::string& caption, const std::string& detail = {});
  // The single-trial line, "" for none; the detail line follows it.
  void SetTrialAnswer(const QString& line);
  void SetTrialStale(bool stale);
  // The detail line after the single-trial line, cut at the buttons.
  void PlaceTrialDetail();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sets AdvancedTrialProb and tells the panel.
  void SetTrialProb(Extended p);
  // The tip of a single-trial line that belongs to another expression.
  static QString StaleTipText();

  // What Label10 says: nothing computed yet, the value of the last
  // evaluation, or that the expression changed since.
  enum class TLabel10 { NoResult, Result, Changed };

  IPanel& panel_;
  TAdvancedPageOptions options_;
  std::unique_ptr<TAdvancedProblemView> view_;
  std::string problemFolder_;
  bool trialStale_ = false;
  QWidget* sheet_ = nullptr;
  TLabel10 label10_ = TLabel10::NoResult;
  // The value of the last evaluation, whose line stays on show (greyed once
  // the expression changes).
  std::optional<Extended> trialValue_;
};

// Builds the page on the window and registers its actions: the start-up
// actions (the parser, then the problem library), the page's entry and Solve
// actions, the close question and the close action. Call it before the
// window is first shown.
TAdvancedPage& InstallAdvancedPage(TForm1& form, TAdvancedPageOptions options = {});

// The page installed on `form`, or nullptr.
TAdvancedPage* AdvancedPageOf(const TForm1& form);

// The explanatory text of Memo1.
QString AdvancedText();

// The message for a single-trial probability outside [0, 1] or not finite,
// naming the value: "The probability for one trial must lie between 0 and
// 1; this expression gives 2598960". nullopt for a probability.
std::optional<std::string> OneTrialRangeMessage(Extended p);

}  // namespace ui
