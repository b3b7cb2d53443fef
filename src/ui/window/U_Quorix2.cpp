// TForm1's handlers: the start-up, the page changes, Solve and the pages'
// events, and each page's answer given and shown on the panel (the
// window's files are listed in U_Quorix2.h).
#include "ui/window/U_Quorix2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <array>

#include "engine/solve/Solve.h"
#include "engine/text/DistributionText.h"
#include "engine/text/QuestionText.h"
#include "platform/System.h"
#include "platform/Translate.h"
#include "ui/dialogs/FindDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/pages/Samples.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/WindowDesign.h"
#include "ui/window/WindowGeometry.h"

using ui::GridRows;
using ui::OutcomeSamples;
using ui::PopulationSamples;
using ui::TOutcomeSample;
using ui::TPage;
using ui::TPopulationSample;

namespace {

const std::array<const char*, GridRows> RowHints = {
    QT_TRANSLATE_NOOP("U_Quorix2", "Enter Id of possible outcomes"),
    QT_TRANSLATE_NOOP("U_Quorix2", "Enter probability of above outcome"),
    QT_TRANSLATE_NOOP("U_Quorix2", "Enter'X' if above outcome is a success"),
};

// The captions of the grid's rows in column 0: for the samples of three
// columns and, narrower, for those of seven.
const std::array<const char*, GridRows> GridCaptions = {
    QT_TRANSLATE_NOOP("U_Quorix2", "Outcome"),
    QT_TRANSLATE_NOOP("U_Quorix2", "Probability"),
    QT_TRANSLATE_NOOP("U_Quorix2", "Define success"),
};
const std::array<const char*, GridRows> NarrowGridCaptions = {
    QT_TRANSLATE_NOOP("U_Quorix2", "Outcome"),
    QT_TRANSLATE_NOOP("U_Quorix2", "Prob."),
    QT_TRANSLATE_NOOP("U_Quorix2", "Success"),
};

}  // namespace

template <class Handler>
void TForm1::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ui::ShowApplicationError(dialogs_, error);
  }
}

TForm1::TForm1(platform::IDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  BuildWindow();

  PageControl1->OnChange = [this] { Guarded([this] { PageControl1Change(); }); };
  connect(SolveBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SolveBtnClick(); }); });
  connect(TableBtn, &QPushButton::clicked, this, [this] { Guarded([this] { TableBtnClick(); }); });
  connect(FindBtn, &QPushButton::clicked, this, [this] { Guarded([this] { FindBtnClick(); }); });
  connect(HistoryBtn, &QPushButton::clicked, this,
          [this] { Guarded([this] { HistoryBtnClick(); }); });
  connect(PEdit, &QLineEdit::editingFinished, this, [this] { Guarded([this] { PEditDone(); }); });
  DistributionChart->OnSaveChart = [this] { Guarded([this] { SaveChartAs(); }); };
  connect(TailsBtn, &QPushButton::toggled, this,
          [this](bool shown) { answerPanel_->SetTailsShown(shown); });
  for (std::size_t t = 0; t < TailBtns.size(); ++t) {
    QPushButton* tail = TailBtns[t];
    connect(tail, &QPushButton::clicked, this, [this, t] { Guarded([this, t] { AskTail(t); }); });
    for (QAction* copy : tail->actions()) {
      connect(copy, &QAction::triggered, this,
              [tail] { QApplication::clipboard()->setText(tail->text()); });
    }
  }
  StaticText1->OnClick = [this] { Guarded([this] { StaticText1Click(); }); };
  Samplegrp->OnClick = [this] { Guarded([this] { SamplegrpClick(); }); };
  RadioGroup1->OnClick = [this] { Guarded([this] { RadioGroup1Click(); }); };
  StringGrid2->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect) {
    StringGridDrawCell(canvas, col, row, rect);
  };
  StringGrid2->OnKeyPress = [this](QString& key) { StringGridKeyPress(key); };
  StringGrid2->OnMouseMove = [this](int x, int y) { StringGridMouseMove(x, y); };

  SetKeyboardAccess();
  // Enter in the panel's numbers and in N and K asks the question at once.
  for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit1, FromEdit, ToEdit}) {
    connect(edit, &QLineEdit::returnPressed, this,
            [this] { Guarded([this] { SolveBtnClick(); }); });
  }
  // Any change of the inputs may turn the answer on show into a stale one.
  // The edit box tells of what is typed; the up-down of what the arrows and
  // the program set (it writes its box with the box's signals blocked).
  for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit1, FromEdit, ToEdit}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { InputChanged(); });
  }
  for (QSpinBox* upDown : {SuccessCountUD, TottrialsUD, UpDown1, UpDown2, FromUD, ToUD}) {
    connect(upDown, &QSpinBox::valueChanged, this, [this] { InputChanged(); });
  }
  connect(ConditionBox, &QListWidget::itemChanged, this, [this] { InputChanged(); });
  connect(BetweenBox, &QCheckBox::toggled, this, [this] { InputChanged(); });
  QAbstractItemModel* cells = StringGrid2->model();
  connect(cells, &QAbstractItemModel::dataChanged, this, [this] { InputChanged(); });
  connect(cells, &QAbstractItemModel::columnsInserted, this, [this] { InputChanged(); });
  connect(cells, &QAbstractItemModel::columnsRemoved, this, [this] { InputChanged(); });
  DistributionChart->installEventFilter(this);

  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  help->setContext(Qt::ApplicationShortcut);
  connect(help, &QShortcut::activated, this, [this] { Guarded([this] { StaticText1Click(); }); });

  // The window's own actions; the advanced page and the problem library add theirs.
  actions_.AddStartup([this] { SamplegrpClick(); });
  actions_.SetEntry(TPage::Hypergeometric, [this] { RadioGroup1Click(); });
  actions_.SetSolve(TPage::Bernoulli, [this] { SolveBernoulliTrials(); });
  actions_.SetSolve(TPage::Hypergeometric, [this] {
    int N = 0;
    int K = 0;
    ReadHypergeometricInputs(N, K);
    SolveHypergeometric(N, K);
  });
}

TForm1::~TForm1() {
  // Destroying the window hides it, and hiding it commits a cell editor
  // that is still open: its change would reach InputChanged after TForm1's
  // own members are gone. From here on no control speaks to the form.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

TPage TForm1::ActivePage() const {
  const int index = PageControl1->currentIndex();
  return index >= 0 && index < ui::PageCount ? static_cast<TPage>(index) : TPage::Intro;
}

QWidget* TForm1::Sheet(TPage page) const {
  // Each sheet stands in a scroll area of its own.
  return ui::SheetOf(PageControl1->widget(static_cast<int>(page)));
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    Guarded([this] { FormActivate(); });
  } else if (event->type() == QEvent::Show && !activated_) {
    // A desktop without a window manager may never activate the window;
    // the start-up settings then run as soon as it is on show.
    QTimer::singleShot(0, this, [this] { Guarded([this] { FormActivate(); }); });
  }
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  bool asked = false;
  Guarded([&] {
    FormCloseQuery(canClose);
    asked = true;
  });
  if (!asked || !canClose) {
    event->ignore();
    return;
  }
  Guarded([this] { FormClose(); });
  // The table is a window of its own; it goes with the window it belongs to.
  if (ui::TDistributionTableDlg* table = answerPanel_->Table()) table->close();
  for (QWidget* dialog : {static_cast<QWidget*>(findDlg_), static_cast<QWidget*>(historyDlg_)}) {
    if (dialog) dialog->close();
  }
  event->accept();
}

// ---- Main window and lifecycle ----------------------------------------------------

void TForm1::FormActivate() {
  // Later activations (after a dialog, or coming back from another program) change nothing.
  if (activated_) return;
  activated_ = true;
  ConditionBox->item(1)->setCheckState(Qt::Checked);
  ProgramFolder = platform::ExtractFilePath(platform::ProgramFilePath());
  actions_.RunStartup();
  // The pages are all built now; none of their labels reads markup.
  ui::ShowLabelsAsPlainText(this);
  NameTheUnnamed();
  PutPagesInTabOrder();
  PageControl1->SelectPage(static_cast<int>(TPage::Intro));
}

void TForm1::PageControl1Change() {
  Panel1->show();
  if (ActivePage() == TPage::Intro) Panel1->hide();
  // The page's own answer comes back with it, before its entry action
  // changes any input (which then shows it as stale).
  ShowPageAnswer();
  actions_.RunEntry(ActivePage());
}

void TForm1::SolveBtnClick() {
  const TPage page = ActivePage();
  if (!TypedNumbersInRange(page)) {
    ClearAnswer(page);
    return;
  }
  // A Solve that stops on an error, or with an error that escapes it,
  // leaves no earlier answer of the page on show; one that answers has put
  // its own there. A Solve pressed while another one runs (the big numbers
  // let events through) answers its own question and then hands the outer
  // one back its own.
  struct TSolveScope {
    TForm1& form;
    TPage page;
    unsigned givenBefore;
    ~TSolveScope() {
      form.solving_.pop_back();
      if (form.answers_.AnswersGiven() == givenBefore) form.ClearAnswer(page);
    }
  };
  // Asked again without a change since the last answer: the same question.
  solving_.push_back({page,
                      answers_.Unchanged(page) ? answers_.At(page).Question : CurrentQuestion(page),
                      answers_.InputChanges()});
  const TSolveScope scope{*this, page, answers_.AnswersGiven()};
  actions_.RunSolve(page);
}

bool TForm1::TypedNumbersInRange(TPage page) {
  if (page == TPage::Intro) return true;
  const struct {
    QSpinBox* upDown;
    const char* name;
  } boxes[] = {
      {UpDown1, QT_TRANSLATE_NOOP("U_Quorix2", "The number of items must be between %1 and %2")},
      {UpDown2, QT_TRANSLATE_NOOP("U_Quorix2",
                                  "The number of successes among the items must be between %1 "
                                  "and %2")},
      {SuccessCountUD,
       QT_TRANSLATE_NOOP("U_Quorix2", "The number of successes must be between %1 and %2")},
      {TottrialsUD,
       QT_TRANSLATE_NOOP("U_Quorix2", "The number of trials must be between %1 and %2")},
      {FromUD,
       QT_TRANSLATE_NOOP("U_Quorix2", "The least number of successes must be between %1 and %2")},
      {ToUD, QT_TRANSLATE_NOOP("U_Quorix2",
                               "The greatest number of successes must be between %1 and %2")}};
  // N and K belong to the urn page; k and n to every working page; a and b
  // to a question between them.
  const std::size_t end = BetweenBox->isChecked() ? std::size(boxes) : std::size(boxes) - 2;
  for (std::size_t i = page == TPage::Hypergeometric ? 0 : 2; i < end; ++i) {
    if (ui::TypedPosition(*boxes[i].upDown)) continue;
    // The range is the up-down's own, so it follows any change of it.
    dialogs_.ShowMessage(platform::Arg(
        platform::Translate("U_Quorix2", boxes[i].name),
        {std::to_string(boxes[i].upDown->minimum()), std::to_string(boxes[i].upDown->maximum())}));
    return false;
  }
  return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DistributionChart && answerPanel_->Stale() && event->type() == QEvent::ToolTip) {
    // The bars' own tips would read as current.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       QCoreApplication::translate("WindowDesign", ui::StaleTip),
                       DistributionChart);
    return true;
  }
  const bool answer = watched == SolutionLbl || watched == DetailLbl || watched == AnswerLbl;
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (answer && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !static_cast<QLabel*>(watched)->hasSelectedText()) {
    // Ctrl+C on the answer with nothing selected copies the question in
    // words and the detail line, which says all the report does and more,
    // as one line (the report alone while the distribution is hidden).
    if (event->type() == QEvent::KeyPress) {
      QString text = DetailLbl->text().isEmpty() ? SolutionLbl->text() : DetailLbl->text();
      const TPageAnswer& shown = answers_.At(ActivePage());
      if (watched == AnswerLbl) {
        // The answer in symbols says itself.
        text = AnswerLbl->text();
      } else if (shown.Asked && shown.Distribution) {
        text = ui::ToQt(engine::CopyLine(*shown.Asked, *shown.Distribution));
      }
      QApplication::clipboard()->setText(text);
    }
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString TForm1::UserGuidePath() const {
  const QString folder = ProgramFolderText();
  // The guide in the window's language where there is one (docs/de/index.html).
  const QString language = QString::fromStdString(platform::Language());
  const auto guideIn = [&language](const QString& docs) {
    const QString translated = docs + language + "/index.html";
    return language != "en" && QFileInfo::exists(translated) ? translated : docs + "index.html";
  };
  const QString beside = guideIn(folder + "docs/");
  const QString installed = guideIn(QDir::cleanPath(folder + "../share/doc/quorix") + "/");
  return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

QString TForm1::ProgramFolderText() const {
  return ui::ToQt(ProgramFolder.empty() ? platform::ExtractFilePath(platform::ProgramFilePath())
                                        : ProgramFolder);
}

QString TForm1::LinkLineText() const {
  // The guide beside the program by its place there, an installed one by
  // its whole path.
  const QString folder = ProgramFolderText();
  const QString guide = UserGuidePath();
  const QString shown = guide.startsWith(folder) ? guide.mid(folder.size()) : guide;
  return QCoreApplication::translate("U_Quorix2",
                                     "Quorix V2.0  (c) the Quorix developers  -  user guide: %1")
      .arg(QDir::toNativeSeparators(shown));
}

void TForm1::StaticText1Click() {
  const QString guide = UserGuidePath();
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(guide))) return;
  // No browser took it: the user can still open the file by hand.
  dialogs_.ShowMessage(
      ui::FromQt(QCoreApplication::translate("U_Quorix2",
                                             "No browser opened the user guide. It is the file\r%1")
                     .arg(QDir::toNativeSeparators(guide))));
}

void TForm1::FormCloseQuery(bool& CanClose) {
  CanClose = actions_.AskClose();
}

void TForm1::FormClose() {
  actions_.RunClose();
}

// ---- Bernoulli trials page ------------------------------------------------------

void TForm1::SamplegrpClick() {
  StartCleanTable(3);
  gridCaptions_ = &GridCaptions;
  gridCaptionWidth_ = 100;
  RetranslateGridCaptions();
  TottrialsUD->setValue(1);
  SuccessCountUD->setValue(1);
  // The sample is the question now, not what the p field held.
  PEdit->clear();
  pRefused_ = false;
  const int item = Samplegrp->ItemIndex();
  if (item < 0 || item >= static_cast<int>(OutcomeSamples().size())) return;
  const TOutcomeSample& sample = OutcomeSamples()[static_cast<std::size_t>(item)];
  StringGrid2->SetColCount(sample.columns);
  if (sample.columns == 7) {
    gridCaptions_ = &NarrowGridCaptions;
    gridCaptionWidth_ = 80;
    RetranslateGridCaptions();
  }
  int col = 1;
  for (const auto& outcome : sample.outcomes) {
    for (int row = 0; row < GridRows; ++row) {
      StringGrid2->SetCells(col, row,
                            ui::ToQt(ui::RegionalCellText(outcome[static_cast<std::size_t>(row)])));
    }
    ++col;
  }
}

void TForm1::RetranslateGridCaptions() {
  if (!gridCaptions_) return;
  // The column widens where a caption in another language is longer; the
  // grid keeps its width, and the samples' columns fit beside it.
  const QFontMetrics metrics(StringGrid2->font());
  int width = gridCaptionWidth_;
  for (int row = 0; row < GridRows; ++row) {
    const QString caption =
        QCoreApplication::translate("U_Quorix2", (*gridCaptions_)[static_cast<std::size_t>(row)]);
    StringGrid2->SetCells(0, row, caption);
    width = std::max(width, metrics.horizontalAdvance(caption) + ui::TStringGrid::kTextMargin);
  }
  StringGrid2->SetColWidths(0, width);
}

void TForm1::StartCleanTable(int colCount) {
  // Columns past the new count would keep their texts in the grid and show
  // them again when typing adds columns. Only a new table shrinks the grid,
  // so no text is stored beyond its count.
  const int oldColCount = OutcomeGrid()->ColCount();
  OutcomeGrid()->SetColCount(colCount);
  for (int col = 1; col < oldColCount; ++col) {
    for (int row = 0; row < GridRows; ++row) OutcomeGrid()->SetCells(col, row, QString());
  }
  // Columns a typed p widened for its digits narrow again.
  for (int col = 1; col < colCount; ++col) {
    OutcomeGrid()->SetColWidths(col, OutcomeGrid()->DefaultColWidth());
  }
}

void TForm1::StringGridDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
  Canvas.fillRect(Rect, Canvas.brush());
  // Characters past the cell's width in pixels cannot show; a long text is
  // cut there rather than laid out whole on every paint.
  const QString text = StringGrid2->Cells(ACol, ARow).left(Rect.width());
  Canvas.drawText(Rect.adjusted(ui::TStringGrid::kTextInset, ui::TStringGrid::kTextInset, 0, 0),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TForm1::StringGridKeyPress(QString& Key) {
  if (StringGrid2->Col() == StringGrid2->ColCount() - 1) {
    StringGrid2->SetColCount(StringGrid2->ColCount() + 1);
    StringGrid2->SetGridWidth(StringGrid2->GridWidth() + StringGrid2->DefaultColWidth());
    StringGrid2->ShowColumn(StringGrid2->ColCount() - 1);
  }
  // A blank is no mark and Backspace erases one; any other character marks.
  if (StringGrid2->Row() == 2 && Key != " " && Key != "\b") Key = "X";
}

void TForm1::StringGridMouseMove(int X, int Y) {
  const int row = Y / StringGrid2->DefaultRowHeight();
  if (row >= 0 && row < GridRows) {
    StringGrid2->SetHint(
        QCoreApplication::translate("U_Quorix2", RowHints[static_cast<std::size_t>(row)]));
  }
  StringGrid2->SetShowHint(false);
  StringGrid2->SetShowHint(true);
  static_cast<void>(X);
}

bool TForm1::ReadPendingTypedP() {
  // A p typed but not yet read (Solve by its shortcut), or refused: the
  // grid holds an older question.
  if (!PEdit->isModified() && !pRefused_) return true;
  PEdit->setModified(false);
  return ApplyTypedP();
}

void TForm1::SolveBernoulliTrials() {
  std::optional<TPageQuestion> read = ReadBernoulliQuestion();
  if (read) AnswerQuestion(read->Question, std::move(read->Inputs));
}

void TForm1::SolveRepeatedTrials(Extended p) {
  SolveRepeatedTrials(p, std::nullopt);
}

void TForm1::SetTrialCount(int n) {
  TottrialsUD->setValue(n);
}

void TForm1::SetSuccessCount(int k) {
  SuccessCountUD->setValue(k);
}

void TForm1::SolveForProbability(Extended p) {
  SolveRepeatedTrials(p);
}

void TForm1::SingleTrialChanged(Extended p) {
  singleTrial_ = p;
  InputChanged();
}

void TForm1::SolveRepeatedTrials(Extended p, const std::optional<engine::TFraction>& exactP) {
  AnswerQuestion(QuestionOf(p, exactP), PageInputs());
}

void TForm1::AnswerQuestion(const engine::TQuestion& asked, engine::TPageInputs inputs) {
  // The question was read once, when Solve was pressed: the answer matches
  // it even if the panel changes while the terms are computed. The engine
  // chooses the path; the exact fraction is the detail line's, shown with
  // the distribution. The detail line goes into the history only beside a
  // distribution on show, so it is formatted only then.
  const bool shown = answerPanel_->DistributionShown();
  engine::TSolution solution =
      engine::Solve(asked, {.Distribution = shown, .Fraction = shown, .Detail = shown}, dialogs_);
  // An urn that cannot exist has been refused in a message; nothing is solved.
  if (!solution.Solved) return;
  engine::THistoryEntry entry = engine::SolveEntry(asked, solution, std::move(inputs));
  std::optional<ui::TBetweenAnswer> between;
  if (asked.Range && solution.Range) {
    between = ui::TBetweenAnswer{asked.Range->first, asked.Range->second, *solution.Range};
  }
  GiveAnswer(solution.Distribution
                 ? ui::DistributionAnswer(std::move(*solution.Distribution), asked, between)
                 : ui::ReportAnswer(solution.Classes, asked.Conditions, asked.Asked, asked.Trials,
                                    between));
  Answered(asked, std::move(entry));
}

// ---- The pages' answers on the panel -----------------------------------------------

TPage TForm1::AnsweringPage() const {
  // Outside a Solve (a page calling the panel on its own) the answer is the
  // page on show's, for the inputs on show.
  return solving_.empty() ? ActivePage() : solving_.back().Page;
}

void TForm1::GiveAnswer(TPageAnswer answer) {
  const TPage page = AnsweringPage();
  answers_.Give(page, std::move(answer),
                solving_.empty() ? CurrentQuestion(page) : solving_.back().Question,
                solving_.empty() ? answers_.InputChanges() : solving_.back().AskedAt);
  if (page == ActivePage()) ShowPageAnswer();
}

void TForm1::Answered(const engine::TQuestion& asked, engine::THistoryEntry entry) {
  TPageAnswer& answer = answers_.At(AnsweringPage());
  answer.Asked = asked;
  if (AnsweringPage() == ActivePage()) answerPanel_->ShowTitle(asked);
  AddToHistory(std::move(entry));
}

void TForm1::ClearAnswer(TPage page) {
  answers_.Clear(page);
  if (page == ActivePage()) ShowPageAnswer();
}

const std::optional<engine::TDistribution>& TForm1::Distribution() const {
  return answers_.At(ActivePage()).Distribution;
}

void TForm1::ShowPageAnswer() {
  answerPanel_->Show(answers_.At(ActivePage()));
  RefreshStale();
}

void TForm1::InputChanged() {
  answers_.InputChanged();
  RefreshStale();
}

void TForm1::RefreshStale() {
  // Without a change since its question was read, an answer is current;
  // after changes it is current again only where they have been undone.
  const TPage page = ActivePage();
  answerPanel_->SetStale(answers_.Stale(page, [this, page] { return CurrentQuestion(page); }));
}

void TForm1::SetDistributionShown(bool shown) {
  if (!shown) {
    // The reports stay; what was beside them goes.
    answers_.DropDistributions();
    ShowPageAnswer();
  }
  answerPanel_->SetDistributionShown(shown);
}

void TForm1::AskTail(std::size_t index) {
  static constexpr bool Checked[5][3] = {{true, false, false},
                                         {true, true, false},
                                         {false, true, false},
                                         {false, true, true},
                                         {false, false, true}};
  for (int i = 0; i < 3; ++i) {
    ConditionBox->item(i)->setCheckState(Checked[index][i] ? Qt::Checked : Qt::Unchecked);
  }
  SolveBtnClick();
}

void TForm1::TableBtnClick() {
  ui::TDistributionTableDlg* table = answerPanel_->Table();
  if (!table) {
    table = new ui::TDistributionTableDlg(dialogs_, this);
    ui::ShowLabelsAsPlainText(table);
    answerPanel_->SetTable(table);
  }
  answerPanel_->FillTable(answers_.At(ActivePage()));
  table->show();
  table->raise();
  table->activateWindow();
}

// ---- Hypergeometric trials page ---------------------------------------------------

void TForm1::RadioGroup1Click() {
  const int item = RadioGroup1->ItemIndex();
  if (item < 0 || item >= static_cast<int>(PopulationSamples().size())) return;
  const TPopulationSample& sample = PopulationSamples()[static_cast<std::size_t>(item)];
  UpDown1->setValue(sample.N);
  UpDown2->setValue(sample.K);
  TottrialsUD->setValue(sample.n);
}

void TForm1::SolveHypergeometric(int N, int K) {
  engine::TPageInputs inputs;
  inputs.Items = N;
  inputs.Successes = K;
  AnswerQuestion(UrnQuestionOf(N, K), std::move(inputs));
}
