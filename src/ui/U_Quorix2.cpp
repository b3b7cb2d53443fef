// TForm1's handlers: the start-up, the page changes, Solve and the pages'
// events, and the distribution beside the answer. The window's construction
// is in WindowLayout.cpp, its keyboard and screen-reader access in
// Accessibility.cpp, the samples in Samples.cpp.
#include "ui/U_Quorix2.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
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
#include <QUrl>
#include <array>

#include "engine/DistributionText.h"
#include "engine/LargeDistribution.h"
#include "engine/QuestionText.h"
#include "platform/System.h"
#include "ui/DistributionChart.h"
#include "ui/DistributionTable.h"
#include "ui/FindDialog.h"
#include "ui/HistoryDialog.h"
#include "ui/QtPlatform.h"
#include "ui/Samples.h"
#include "ui/WindowGeometry.h"

using ui::GridRows;
using ui::OutcomeSamples;
using ui::PopulationSamples;
using ui::TOutcomeSample;
using ui::TPage;
using ui::TPopulationSample;

namespace {

const std::array<const char*, GridRows> RowHints = {
    "Enter Id of possible outcomes",
    "Enter probability of above outcome",
    "Enter'X' if above outcome is a success",
};

// The checked conditions as the check list names them, for the table's heading.
QString ConditionsText(const engine::TConditionSet& conditions) {
  QStringList names;
  if (conditions.LessThan) names << "less than";
  if (conditions.Exactly) names << "exactly";
  if (conditions.MoreThan) names << "more than";
  return names.isEmpty() ? QString("nothing checked") : names.join(" + ");
}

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
  for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit1}) {
    connect(edit, &QLineEdit::returnPressed, this,
            [this] { Guarded([this] { SolveBtnClick(); }); });
  }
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
    if (ReadHypergeometricInputs(N, K)) SolveHypergeometric(N, K);
  });
}

TForm1::~TForm1() = default;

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
  if (tableDlg_) tableDlg_->close();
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
  NameTheUnnamed();
  PutPagesInTabOrder();
  PageControl1->SelectPage(static_cast<int>(TPage::Intro));
}

void TForm1::PageControl1Change() {
  Panel1->show();
  if (ActivePage() == TPage::Intro) Panel1->hide();
  actions_.RunEntry(ActivePage());
}

void TForm1::SolveBtnClick() {
  // A Solve that stops on an error, or with an error that escapes it,
  // leaves no distribution of an earlier question beside the answer; one
  // that answers has put its own there. (Clearing only then spares the
  // labels a second layout on every Solve.)
  struct TClearUnlessAnswered {
    TForm1& form;
    unsigned shownBefore;
    ~TClearUnlessAnswered() {
      if (form.distributionsShown_ == shownBefore) form.ClearDistribution();
    }
  } clearUnlessAnswered{*this, distributionsShown_};
  actions_.RunSolve(ActivePage());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool answer = watched == SolutionLbl || watched == DetailLbl;
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (answer && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !static_cast<QLabel*>(watched)->hasSelectedText()) {
    // Ctrl+C on the answer with nothing selected copies the question in
    // words and the detail line, which says all the report does and more,
    // as one line (the report alone while the distribution is hidden).
    if (event->type() == QEvent::KeyPress) {
      QString text = DetailLbl->text().isEmpty() ? SolutionLbl->text() : DetailLbl->text();
      if (lastQuestion_ && distribution_) {
        text = ui::ToQt(engine::CopyLine(*lastQuestion_, *distribution_));
      }
      QApplication::clipboard()->setText(text);
    }
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

QString TForm1::UserGuidePath() const {
  const QString folder =
      ui::ToQt(ProgramFolder.empty() ? platform::ExtractFilePath(platform::ProgramFilePath())
                                     : ProgramFolder);
  const QString beside = folder + "docs/index.html";
  const QString installed = folder + "../share/doc/quorix/index.html";
  return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

void TForm1::StaticText1Click() {
  // A desktop without a browser just declines; there is nothing to report.
  QDesktopServices::openUrl(QUrl::fromLocalFile(UserGuidePath()));
}

void TForm1::FormCloseQuery(bool& CanClose) {
  CanClose = actions_.AskClose();
}

void TForm1::FormClose() {
  actions_.RunClose();
}

// ---- Bernoulli trials page ------------------------------------------------------

void TForm1::SamplegrpClick() {
  StringGrid2->SetColCount(3);
  StringGrid2->SetColWidths(0, 100);
  StringGrid2->SetCells(0, 0, "Outcome");
  StringGrid2->SetCells(0, 1, "Probability");
  StringGrid2->SetCells(0, 2, "Define success");
  TottrialsUD->setValue(1);
  SuccessCountUD->setValue(1);
  const int item = Samplegrp->ItemIndex();
  if (item < 0 || item >= static_cast<int>(OutcomeSamples().size())) return;
  const TOutcomeSample& sample = OutcomeSamples()[static_cast<std::size_t>(item)];
  StringGrid2->SetColCount(sample.columns);
  if (sample.columns == 7) {
    StringGrid2->SetColWidths(0, 80);
    StringGrid2->SetCells(0, 0, "Outcome");
    StringGrid2->SetCells(0, 1, "Prob.");
    StringGrid2->SetCells(0, 2, "Success");
  }
  int col = 1;
  for (const auto& outcome : sample.outcomes) {
    for (int row = 0; row < GridRows; ++row) {
      StringGrid2->SetCells(col, row, outcome[static_cast<std::size_t>(row)]);
    }
    ++col;
  }
}

void TForm1::StringGridDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
  Canvas.fillRect(Rect, Canvas.brush());
  // Characters past the cell's width in pixels cannot show; a long text is
  // cut there rather than laid out whole on every paint.
  const QString text = StringGrid2->Cells(ACol, ARow).left(Rect.width());
  Canvas.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  text);
}

void TForm1::StringGridKeyPress(QString& Key) {
  if (StringGrid2->Col() == StringGrid2->ColCount() - 1) {
    StringGrid2->SetColCount(StringGrid2->ColCount() + 1);
    StringGrid2->SetGridWidth(StringGrid2->GridWidth() + StringGrid2->DefaultColWidth());
    StringGrid2->ShowColumn(StringGrid2->ColCount() - 1);
  }
  if (StringGrid2->Row() == 2 && Key != " ") Key = "X";
}

void TForm1::StringGridMouseMove(int X, int Y) {
  const int row = Y / StringGrid2->DefaultRowHeight();
  if (row >= 0 && row < GridRows) StringGrid2->SetHint(RowHints[static_cast<std::size_t>(row)]);
  StringGrid2->SetShowHint(false);
  StringGrid2->SetShowHint(true);
  static_cast<void>(X);
}

engine::TOutcomeTable TForm1::ReadOutcomeTable() const {
  engine::TOutcomeTable table(static_cast<std::size_t>(StringGrid2->ColCount()));
  for (int col = 0; col < StringGrid2->ColCount(); ++col) {
    for (int row = 0; row < GridRows; ++row) {
      table[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
          ui::FromQt(StringGrid2->Cells(col, row));
    }
  }
  return table;
}

engine::TConditionSet TForm1::ReadConditions() const {
  engine::TConditionSet conditions;
  conditions.LessThan = ConditionBox->item(0)->checkState() == Qt::Checked;
  conditions.Exactly = ConditionBox->item(1)->checkState() == Qt::Checked;
  conditions.MoreThan = ConditionBox->item(2)->checkState() == Qt::Checked;
  return conditions;
}

void TForm1::ShowReport(const engine::TClassValues& classes,
                        const engine::TConditionSet& conditions) {
  SolutionLbl->setText(ui::ToQt(engine::Report(engine::Answer(classes, conditions))));
}

void TForm1::SolveBernoulliTrials() {
  const engine::TOutcomeTable table = ReadOutcomeTable();
  const engine::TOutcomeResult result = engine::EvaluateOutcomeTable(table, OutcomeState, dialogs_);
  if (!result.Valid) return;
  // The exact p also names the question in words when the distribution is hidden.
  SolveRepeatedTrials(result.SuccessProb, engine::ExactSuccessProbability(table));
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

void TForm1::SolveRepeatedTrials(Extended p, const std::optional<engine::TFraction>& exactP) {
  // The question is read when Solve is pressed: the answer matches it even
  // if the panel changes while the terms are computed.
  const int n = TottrialsUD->value();
  const int k = SuccessCountUD->value();
  const engine::TConditionSet conditions = ReadConditions();
  const engine::TQuestion asked = QuestionOf(p, exactP);
  if (!distributionShown_) {
    // Beyond the small ranges only the second path's sums can answer.
    ShowReport(engine::IsSmallRepeatedTrialProblem(n, k)
                   ? engine::RepeatedTrialClasses(n, k, p, dialogs_)
                   : engine::LargeRepeatedTrialDistribution(n, k, p, conditions).Classes,
               conditions);
    lastQuestion_ = asked;
    Remember(asked, ui::FromQt(SolutionLbl->text()), "");
    return;
  }
  const QString question = QString("%1 trials, p = %2, k = %3: %4")
                               .arg(n)
                               .arg(ui::ToQt(engine::FormatSignificant(p, 10)))
                               .arg(k)
                               .arg(ConditionsText(conditions));
  ShowDistribution(engine::RepeatedTrialDistribution(n, k, p, conditions, dialogs_, exactP),
                   question);
  lastQuestion_ = asked;
  Remember(asked, engine::Report(distribution_->Answer), engine::DetailLine(*distribution_));
}

void TForm1::ShowDistribution(engine::TDistribution distribution, const QString& question) {
  SolutionLbl->setText(ui::ToQt(engine::Report(distribution.Answer)));
  const QString detail = ui::ToQt(engine::DetailLine(distribution));
  DetailLbl->setText(detail);
  DetailLbl->setToolTip(detail);
  DistributionChart->SetModel(ui::ChartModelOf(distribution));
  distribution_ = std::move(distribution);
  question_ = question;
  ++distributionsShown_;
  if (tableDlg_) tableDlg_->SetDistribution(distribution_, question_);
}

void TForm1::ClearDistribution() {
  DetailLbl->clear();
  DetailLbl->setToolTip({});
  DistributionChart->Clear();
  distribution_.reset();
  question_.clear();
  lastQuestion_.reset();
  if (tableDlg_) tableDlg_->SetDistribution(std::nullopt, {});
}

void TForm1::SetDistributionShown(bool shown) {
  distributionShown_ = shown;
  if (!shown) ClearDistribution();
  for (QWidget* extra : {static_cast<QWidget*>(DetailLbl), static_cast<QWidget*>(TableBtn),
                         static_cast<QWidget*>(DistributionChart)}) {
    extra->setVisible(shown);
  }
}

void TForm1::TableBtnClick() {
  if (!tableDlg_) tableDlg_ = new ui::TDistributionTableDlg(dialogs_, this);
  tableDlg_->SetDistribution(distribution_, question_);
  tableDlg_->show();
  tableDlg_->raise();
  tableDlg_->activateWindow();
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

bool TForm1::ReadHypergeometricInputs(int& N, int& K) const {
  N = UpDown1->value();
  K = UpDown2->value();
  return true;
}

void TForm1::SolveHypergeometric(int N, int K) {
  const int n = TottrialsUD->value();
  const int k = SuccessCountUD->value();
  const engine::TConditionSet conditions = ReadConditions();
  const engine::TQuestion asked = UrnQuestionOf(N, K);
  // An urn that cannot exist has been refused in a message; nothing is solved.
  if (!distributionShown_) {
    if (engine::IsSmallHypergeometricProblem(N, K, n, k)) {
      const auto classes = engine::HypergeometricClasses(N, K, n, k, dialogs_);
      if (!classes) return;
      ShowReport(*classes, conditions);
    } else {
      // Beyond the small ranges only the second path's sums can answer.
      const auto large = engine::HypergeometricDistribution(N, K, n, k, conditions, dialogs_);
      if (!large) return;
      ShowReport(large->Classes, conditions);
    }
    lastQuestion_ = asked;
    Remember(asked, ui::FromQt(SolutionLbl->text()), "");
    return;
  }
  const QString question = QString("%1 items, %2 of them successes, %3 drawn, k = %4: %5")
                               .arg(N)
                               .arg(K)
                               .arg(n)
                               .arg(k)
                               .arg(ConditionsText(conditions));
  auto distribution = engine::HypergeometricDistribution(N, K, n, k, conditions, dialogs_);
  if (!distribution) return;
  ShowDistribution(std::move(*distribution), question);
  lastQuestion_ = asked;
  Remember(asked, engine::Report(distribution_->Answer), engine::DetailLine(*distribution_));
}
