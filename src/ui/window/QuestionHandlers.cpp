// TForm1's handlers for the questions around the panel's: the find dialog,
// the history and its replay, the p typed above the grid, and the chart
// saved as a picture, and the history's lines.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>

#include "engine/exact/TypedProbability.h"
#include "engine/text/QuestionText.h"
#include "platform/Translate.h"
#include "ui/dialogs/FindDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/Samples.h"
#include "ui/pages/StandalonePages.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/U_Quorix2.h"

using ui::TPage;

namespace {

QString AskPngFileName(QWidget* parent, const QString& caption, const QString& proposed) {
  QFileDialog dialog(
      parent, caption, proposed,
      QCoreApplication::translate("QuestionHandlers",
                                  "PNG pictures (*.png);;SVG drawings (*.svg);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("png");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// The picture's width and height in pixels; nullopt when cancelled.
std::optional<QSize> AskPictureSize(QWidget* parent, QSize proposed) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("QuestionHandlers", "Size of the chart"));
  auto* width = new QSpinBox(&dialog);
  auto* height = new QSpinBox(&dialog);
  for (QSpinBox* box : {width, height}) {
    box->setRange(200, 8000);
    box->setSuffix(QCoreApplication::translate("QuestionHandlers", " px"));
  }
  width->setValue(proposed.width());
  height->setValue(proposed.height());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow(QCoreApplication::translate("QuestionHandlers", "Width"), width);
  form->addRow(QCoreApplication::translate("QuestionHandlers", "Height"), height);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(width->value(), height->value());
}

TPage PageOf(engine::TQuestionPage page) {
  if (page == engine::TQuestionPage::Urn) return TPage::Hypergeometric;
  if (page == engine::TQuestionPage::Advanced) return TPage::Advanced;
  return TPage::Bernoulli;
}

// Runs a handler called from a dialog's button; an error it does not catch
// goes to the application's error display.
template <class Handler>
void Guard(platform::IDialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ui::ShowApplicationError(dialogs, error);
  }
}

void Raise(QWidget* dialog) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace

void TForm1::AddToHistory(engine::THistoryEntry entry) {
  History.Add(std::move(entry));
  if (historyDlg_ && historyDlg_->isVisible()) historyDlg_->Refresh();
}

void TForm1::RememberStandalone(const std::string& title, const std::string& question,
                                const std::string& answer, const std::string& detail) {
  engine::THistoryEntry entry;
  entry.Page = engine::TQuestionPage::Standalone;
  entry.Inputs.ProblemName = title;
  entry.Question = question;
  entry.Answer = answer;
  entry.Detail = detail;
  entry.Time = std::chrono::system_clock::now();
  AddToHistory(std::move(entry));
}

void TForm1::FindBtnClick() {
  if (!findDlg_) {
    ui::TFindLink link;
    link.ReadQuestion = [this] { return PanelQuestion(); };
    link.TrialLimit = [this] { return TottrialsUD->maximum(); };
    link.UseTrials = [this](int n) {
      Guard(dialogs_, [this, n] {
        TottrialsUD->setValue(n);
        SolveBtnClick();
      });
    };
    link.Found = [this](const engine::TQuestion& question, const engine::TTarget& target,
                        engine::TDirection direction, const engine::TFindNResult& r) {
      AddToHistory(engine::FindNEntry(question, target, direction, r, PageInputs()));
    };
    findDlg_ = new ui::TFindDlg(dialogs_, std::move(link), this);
    ui::ShowLabelsAsPlainText(findDlg_);
  }
  Raise(findDlg_);
}

void TForm1::HistoryBtnClick() {
  if (!historyDlg_) {
    historyDlg_ = new ui::THistoryDlg(History, this);
    ui::ShowLabelsAsPlainText(historyDlg_);
    historyDlg_->OnReplay = [this](std::size_t index) {
      Guard(dialogs_, [this, index] { ReplayHistory(index); });
    };
  }
  historyDlg_->Refresh();
  Raise(historyDlg_);
}

void TForm1::ReplayHistory(std::size_t index) {
  // A copy: the Solve below adds a line, and the oldest may go.
  const engine::THistoryEntry entry = History.At(index);
  if (entry.Page == engine::TQuestionPage::Standalone) {
    // Such a page keeps its own inputs: its line only brings the page back.
    // The line names the page by its title as shown when it answered: in
    // the window's language now, or in English.
    const std::vector<ui::TStandalonePage> pages = ui::StandalonePages();
    for (int tab = ui::PageCount; tab < PageControl1->count(); ++tab) {
      const auto listed = static_cast<std::size_t>(tab - ui::PageCount);
      const bool named =
          PageControl1->tabText(tab).toStdString() == entry.Inputs.ProblemName ||
          (listed < pages.size() && pages[listed].Title.toStdString() == entry.Inputs.ProblemName);
      if (named) PageControl1->SelectPage(tab);
    }
    return;
  }
  const TPage page = PageOf(entry.Page);
  // Selected from the program, the page runs no entry action: the urn
  // page's sample would put other N and K in place of the line's.
  if (ActivePage() != page) PageControl1->SelectPage(static_cast<int>(page));
  Panel1->show();
  switch (page) {
    case TPage::Bernoulli:
      // The line's table is the question, not what the p field may hold.
      PEdit->clear();
      pRefused_ = false;
      gridCaptions_ = nullptr;
      StartCleanTable(static_cast<int>(entry.Inputs.Table.size()));
      for (std::size_t col = 0; col < entry.Inputs.Table.size(); ++col) {
        for (int row = 0; row < ui::GridRows; ++row) {
          StringGrid2->SetCells(static_cast<int>(col), row,
                                ui::ToQt(entry.Inputs.Table[col][static_cast<std::size_t>(row)]));
        }
      }
      break;
    case TPage::Hypergeometric:
      UpDown1->setValue(entry.Inputs.Items);
      UpDown2->setValue(entry.Inputs.Successes);
      break;
    case TPage::Advanced:
      if (AdvancedPage) {
        const QString expression = ui::ToQt(entry.Inputs.Expression);
        if (AdvancedPage->ExpressionEdt->text() != expression) {
          AdvancedPage->ExpressionEdt->setText(expression);
        }
        AdvancedPage->Solve1BtnClick();
      }
      break;
    case TPage::Intro:
      break;
  }
  TottrialsUD->setValue(entry.Trials);
  SuccessCountUD->setValue(entry.Asked);
  // The line's range, or none: a line asked without one is asked so again.
  if (entry.Range) {
    FromUD->setValue(entry.Range->first);
    ToUD->setValue(entry.Range->second);
  }
  BetweenBox->setChecked(entry.Range.has_value());
  const bool checked[] = {entry.Conditions.LessThan, entry.Conditions.Exactly,
                          entry.Conditions.MoreThan};
  for (int i = 0; i < 3; ++i) {
    ConditionBox->item(i)->setCheckState(checked[i] ? Qt::Checked : Qt::Unchecked);
  }
  SolveBtnClick();
}

void TForm1::PEditDone() {
  if (!PEdit->isModified()) return;
  PEdit->setModified(false);
  ApplyTypedP();
}

bool TForm1::ApplyTypedP() {
  if (PEdit->text().trimmed().isEmpty()) {
    pRefused_ = false;
    return true;
  }
  const std::optional<engine::TOutcomeTable> table =
      engine::SuccessFailureTable(ui::FromQt(PEdit->text()), dialogs_);
  pRefused_ = !table;
  if (!table) return false;
  gridCaptions_ = nullptr;
  StartCleanTable(static_cast<int>(table->size()));
  OutcomeGrid()->SetColWidths(0, 100);
  for (std::size_t col = 0; col < table->size(); ++col) {
    for (int row = 0; row < ui::GridRows; ++row) {
      OutcomeGrid()->SetCells(static_cast<int>(col), row,
                              ui::ToQt((*table)[col][static_cast<std::size_t>(row)]));
    }
  }
  // Long texts such as 0.0001 and 0.9999 show whole: the columns fit them.
  const QFontMetrics metrics(OutcomeGrid()->font());
  int width = 0;
  for (int col = 0; col < OutcomeGrid()->ColCount(); ++col) {
    if (col > 0) {
      int widest = OutcomeGrid()->DefaultColWidth();
      for (int row = 0; row < ui::GridRows; ++row) {
        widest = std::max(widest, metrics.horizontalAdvance(OutcomeGrid()->Cells(col, row)) +
                                      ui::TStringGrid::kTextMargin);
      }
      OutcomeGrid()->SetColWidths(col, widest);
    }
    width += OutcomeGrid()->ColWidths(col);
  }
  if (width > OutcomeGrid()->GridWidth()) OutcomeGrid()->SetGridWidth(width);
  // The table is no longer the sample's.
  Samplegrp->SetItemIndex(-1);
  return true;
}

void TForm1::SaveChartAs() {
  if (!LastQuestion() || DistributionChart->Model().Empty()) return;
  const auto ask = AskChartFileName ? AskChartFileName : AskPngFileName;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString path = ask(this, QCoreApplication::translate("QuestionHandlers", "Save chart as…"),
                           QDir(folder).filePath("chart.png"));
  if (path.isEmpty()) return;
  const auto askSize = AskChartSize ? AskChartSize : AskPictureSize;
  const std::optional<QSize> size = askSize(this, ui::TDistributionChart::DefaultPictureSize);
  if (!size) return;
  const QString title = ui::ToQt(engine::QuestionInWords(*LastQuestion()));
  // A drawing where the name asks for one, else a picture.
  const bool saved = path.endsWith(".svg", Qt::CaseInsensitive)
                         ? DistributionChart->SaveSvg(path, title, *size)
                         : DistributionChart->Picture(title, *size).save(path, "PNG");
  if (!saved) {
    dialogs_.ShowMessage(
        ui::FromQt(QCoreApplication::translate("QuestionHandlers", "Could not save the chart to %1")
                       .arg(path)));
  }
}
