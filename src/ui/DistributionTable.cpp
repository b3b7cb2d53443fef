// The distribution table dialog.
#include "ui/DistributionTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/DistributionText.h"
#include "ui/DistributionChart.h"
#include "ui/IntervalBar.h"
#include "ui/QtPlatform.h"

namespace ui {

namespace {

// Shows one distribution as a grid and lets the user copy or save it. SetDistribution keeps its
// own copy, rebuilds the rows from it and hands it to the interval bar; the copy and save handlers
// later read that same copy. Row colours are set by TintRows, which runs after each filling and
// whenever the interval bar reports a change. The file name comes from a replaceable function, by
// default the dialog here, where an empty string means that the user cancelled.
QString AskCsvFileName(QWidget* parent, const QString& caption, const QString& proposed) {
  QFileDialog dialog(parent, caption, proposed, "CSV files (*.csv);;All files (*)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// The flags leave out editing, and the caller must pass the item to the grid, which then owns it.
QTableWidgetItem* NumberItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

// The reference to the dialogs is kept for reporting failed saves, so that object must outlive
// this window.
TDistributionTableDlg::TDistributionTableDlg(platform::IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), AskFileName(AskCsvFileName), dialogs_(dialogs) {
  setObjectName("DistributionTableDlg");
  setWindowTitle("Quorix - distribution table");
  setFont(DesignFont(TDesignFamily::Arial, 15));

  QuestionLbl = new QLabel(this);
  QuestionLbl->setObjectName("QuestionLbl");
  QuestionLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  DistributionGrid = new QTableWidget(0, 4, this);
  DistributionGrid->setObjectName("DistributionGrid");
  DistributionGrid->setHorizontalHeaderLabels(
      {"i", "P(X = i)", QString::fromUtf8("P(X \u2264 i)"), QString::fromUtf8("P(X \u2265 i)")});
  DistributionGrid->verticalHeader()->hide();
  DistributionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the next control instead of stepping through every cell.
  DistributionGrid->setTabKeyNavigation(false);
  DistributionGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Must follow the call for all sections, which would otherwise overwrite the setting of this
  // column.
  DistributionGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  DistributionGrid->setAccessibleName("Distribution table");

  CopyBtn = new QPushButton("Copy", this);
  CopyBtn->setObjectName("CopyBtn");
  CopyBtn->setToolTip("Copy the table as tab-separated text");
  SaveBtn = new QPushButton("Save as CSV...", this);
  SaveBtn->setObjectName("SaveBtn");
  CloseBtn = new QPushButton("Close", this);
  CloseBtn->setObjectName("CloseBtn");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyBtn);
  buttons->addWidget(SaveBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(QuestionLbl);
  layout->addWidget(DistributionGrid, 1);
  Interval = new TIntervalBar(this);
  Interval->OnChange = [this] { TintRows(); };
  layout->addWidget(Interval);
  layout->addLayout(buttons);

  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBtnClick(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  resize(520, 560);
  // Comes last because it uses the buttons, the grid and the interval bar, which must all exist by
  // then.
  SetDistribution(std::nullopt, {});
}

// Replaces everything shown, so it can be called for each new answer while the window is open.
// Without a distribution the question is ignored, the grid stays empty and both export buttons are
// disabled.
void TDistributionTableDlg::SetDistribution(
    const std::optional<engine::TDistribution>& distribution, const QString& question) {
  distribution_ = distribution;
  CopyBtn->setEnabled(distribution_.has_value());
  SaveBtn->setEnabled(distribution_.has_value());
  // Removing all rows deletes the old items, so no text, tint or bold font of the previous
  // distribution remains.
  DistributionGrid->setRowCount(0);
  if (!distribution_) {
    QuestionLbl->setText("No distribution: press Solve on the panel.");
    Interval->SetDistribution(nullptr);
    return;
  }
  QuestionLbl->setText(question);
  const auto& rows = distribution_->Rows;
  DistributionGrid->setRowCount(static_cast<int>(rows.size()));
  QFont bold = DistributionGrid->font();
  bold.setBold(true);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const engine::TDistributionRow& row = rows[r];
    const QString texts[] = {QString::number(row.I),
                             ToQt(engine::FormatSignificant(row.Probability, 10)),
                             ToQt(engine::FormatSignificant(row.AtMost, 10)),
                             ToQt(engine::FormatSignificant(row.AtLeast, 10))};
    for (int c = 0; c < 4; ++c) {
      QTableWidgetItem* item = NumberItem(texts[c]);
      // The rows the answer sums, tinted like their bars; k in bold.
      if (row.Checked) item->setBackground(BarColour(row.Class, false));
      // When k is larger than n no row matches and none is bold.
      if (row.I == distribution_->Asked) item->setFont(bold);
      DistributionGrid->setItem(static_cast<int>(r), c, item);
    }
  }
  // Passes the dialog's own copy rather than the argument, which may not outlive this call.
  Interval->SetDistribution(&*distribution_);
  TintRows();
}

// Works out every row afresh, so rows that leave the range get their class tint back. With a range
// of 2 to 4, row 3 is highlighted even if its class is checked, while a checked row 5 has the pale
// colour of its class. Grid rows index the distribution's rows directly, so both must have the
// same order and length.
void TDistributionTableDlg::TintRows() {
  if (!distribution_) return;
  const std::optional<std::pair<int, int>> range = Interval->Highlighted();
  for (int r = 0; r < DistributionGrid->rowCount(); ++r) {
    const engine::TDistributionRow& row = distribution_->Rows[static_cast<std::size_t>(r)];
    // A default brush paints nothing, which clears an earlier tint from rows outside the range
    // whose class is not checked.
    QBrush tint;
    if (range && r >= range->first && r <= range->second) {
      tint = TIntervalBar::HighlightColour();
    } else if (row.Checked) {
      tint = BarColour(row.Class, false);
    }
    for (int c = 0; c < DistributionGrid->columnCount(); ++c) {
      if (QTableWidgetItem* item = DistributionGrid->item(r, c)) item->setBackground(tint);
    }
  }
}

void TDistributionTableDlg::CopyBtnClick() {
  // The button is disabled in this state, but the method is public and can be called without it.
  if (!distribution_) return;
  QApplication::clipboard()->setText(ToQt(engine::DistributionTableText(*distribution_)));
}

void TDistributionTableDlg::SaveBtnClick() {
  // Calling an empty std::function would throw, so a missing AskFileName ends the save just as a
  // missing distribution does.
  if (!distribution_ || !AskFileName) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      AskFileName(this, "Save the distribution as CSV", QDir(folder).filePath("distribution.csv"));
  if (path.isEmpty()) return;
  // Written aside and moved into place: a failed save leaves an older file whole.
  QSaveFile file(path);
  const QByteArray csv = QByteArray::fromStdString(engine::DistributionCsv(*distribution_));
  // The order matters: each step runs only if the one before succeeded, a short write counts as a
  // failure, and only commit puts the file under its final name. If commit is not reached, the
  // temporary file is discarded when file goes out of scope.
  if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
    // Both values go into a single arg call, so a path that itself contains "%2" is not filled in
    // a second time.
    dialogs_.ShowMessage(
        FromQt(QString("Could not save the table to %1\r%2").arg(path, file.errorString())));
  }
}

}  // namespace ui
