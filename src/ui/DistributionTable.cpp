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
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/DistributionText.h"
#include "engine/QuestionText.h"
#include "engine/Questions.h"
#include "ui/DistributionChart.h"
#include "ui/QtPlatform.h"

namespace ui {

namespace {

QString AskCsvFileName(QWidget* parent, const QString& caption, const QString& proposed) {
  QFileDialog dialog(parent, caption, proposed, "CSV files (*.csv);;All files (*)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QTableWidgetItem* NumberItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

// The rows of the range a..b, over any class tint.
const QColor IntervalColour(255, 226, 122);

QSpinBox* IntervalBox(const char* name, const char* accessible, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  box->setRange(0, 0);
  box->setFixedWidth(90);
  return box;
}

}  // namespace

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
  DistributionGrid->setTabKeyNavigation(false);
  DistributionGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  DistributionGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  DistributionGrid->setAccessibleName("Distribution table");

  IntervalA = IntervalBox("IntervalA", "a, the first row of the range", this);
  IntervalB = IntervalBox("IntervalB", "b, the last row of the range", this);
  IntervalLbl = new QLabel(this);
  IntervalLbl->setObjectName("IntervalLbl");
  IntervalLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* aLabel = new QLabel("a", this);
  aLabel->setBuddy(IntervalA);
  auto* bLabel = new QLabel("b", this);
  bLabel->setBuddy(IntervalB);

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
  auto* interval = new QHBoxLayout;
  interval->addWidget(aLabel);
  interval->addWidget(IntervalA);
  interval->addWidget(bLabel);
  interval->addWidget(IntervalB);
  interval->addWidget(IntervalLbl, 1);
  layout->addLayout(interval);
  layout->addLayout(buttons);

  for (QSpinBox* box : {IntervalA, IntervalB}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { IntervalChange(); });
  }
  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBtnClick(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  resize(520, 560);
  SetDistribution(std::nullopt, {});
}

void TDistributionTableDlg::SetDistribution(
    const std::optional<engine::TDistribution>& distribution, const QString& question) {
  distribution_ = distribution;
  CopyBtn->setEnabled(distribution_.has_value());
  SaveBtn->setEnabled(distribution_.has_value());
  DistributionGrid->setRowCount(0);
  if (!distribution_) {
    QuestionLbl->setText("No distribution: press Solve on the panel.");
    IntervalChange();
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
      if (row.I == distribution_->Asked) item->setFont(bold);
      DistributionGrid->setItem(static_cast<int>(r), c, item);
    }
  }
  // a and b keep their values where the rows allow; a new table starts on its whole range.
  const int last = static_cast<int>(rows.size()) - 1;
  const bool fresh = IntervalB->maximum() == 0;
  for (QSpinBox* box : {IntervalA, IntervalB}) {
    const QSignalBlocker quiet(box);
    box->setRange(0, last);
  }
  if (fresh) {
    const QSignalBlocker quiet(IntervalB);
    IntervalB->setValue(last);
  }
  IntervalChange();
}

void TDistributionTableDlg::IntervalChange() {
  if (!distribution_) {
    IntervalLbl->clear();
    return;
  }
  const int a = IntervalA->value();
  const int b = IntervalB->value();
  IntervalLbl->setText(
      ToQt(engine::IntervalText(a, b, engine::IntervalProbability(*distribution_, a, b))));
  const auto& rows = distribution_->Rows;
  // The whole table as the range needs no highlight: the class tints stay.
  const bool part = a > 0 || b < static_cast<int>(rows.size()) - 1;
  for (int r = 0; r < DistributionGrid->rowCount(); ++r) {
    const engine::TDistributionRow& row = rows[static_cast<std::size_t>(r)];
    const QBrush tint = part && r >= a && r <= b ? QBrush(IntervalColour)
                        : row.Checked            ? QBrush(BarColour(row.Class, false))
                                                 : QBrush();
    for (int c = 0; c < DistributionGrid->columnCount(); ++c) {
      if (QTableWidgetItem* item = DistributionGrid->item(r, c)) item->setBackground(tint);
    }
  }
}

void TDistributionTableDlg::CopyBtnClick() {
  if (!distribution_) return;
  QApplication::clipboard()->setText(ToQt(engine::DistributionTableText(*distribution_)));
}

void TDistributionTableDlg::SaveBtnClick() {
  if (!distribution_ || !AskFileName) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      AskFileName(this, "Save the distribution as CSV", QDir(folder).filePath("distribution.csv"));
  if (path.isEmpty()) return;
  // Written aside and moved into place: a failed save leaves an older file whole.
  QSaveFile file(path);
  const QByteArray csv = QByteArray::fromStdString(engine::DistributionCsv(*distribution_));
  if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
    dialogs_.ShowMessage(
        FromQt(QString("Could not save the table to %1\r%2").arg(path, file.errorString())));
  }
}

}  // namespace ui
