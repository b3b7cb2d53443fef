// The distribution table dialog and its lazy model.
#include "ui/widgets/DistributionTable.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/text/DistributionText.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/IntervalBar.h"

namespace ui {

namespace {

// Shows the listed rows of one distribution in a dialog and hands them out as text. The dialog
// keeps its own copy of the distribution; the model's rows and the interval bar only refer to that
// copy, so both are detached before it is replaced and attached again afterwards. The view pulls
// cells from the model, which builds a row when asked for one. A change in the interval bar goes
// back to the model as a highlight. Copy and Save share one loop over the rows, which can be
// cancelled, and the file dialog sits behind a replaceable function.
QString AskCsvFileName(QWidget* parent, const QString& caption, const QString& proposed) {
  QFileDialog dialog(
      parent, caption, proposed,
      QCoreApplication::translate("DistributionTable", "CSV files (*.csv);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("csv");
  // An empty string stands for a cancelled dialog; SaveBtnClick stops on it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// Rows written between two looks at the progress dialog.
constexpr std::int32_t kRowsPerStep = 2048;
// The progress dialog shows once writing has taken this long.
constexpr int kProgressAfterMs = 500;

}  // namespace

// ---- the model -----------------------------------------------------------------

void TDistributionTableModel::SetDistribution(const engine::TDistribution* distribution) {
  // The reset makes the view drop its indexes and ask for the row count again, since old and new
  // rows have nothing in common.
  beginResetModel();
  rows_ = distribution ? std::make_unique<engine::TDistributionRows>(*distribution) : nullptr;
  // The old range belongs to the old rows. The dialog sets a highlight again after attaching a new
  // distribution.
  highlight_.reset();
  endResetModel();
}

void TDistributionTableModel::SetHighlight(
    std::optional<std::pair<std::int32_t, std::int32_t>> range) {
  highlight_ = range;
  // An empty table has no last row to name in the signal. Only the background role is announced,
  // as texts and fonts do not depend on the highlight.
  if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
  }
}

int TDistributionTableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: cells have no children, so a valid parent has no rows.
  return parent.isValid() || !rows_ ? 0 : rows_->Count();
}

int TDistributionTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant TDistributionTableModel::data(const QModelIndex& index, int role) const {
  if (!rows_ || !index.isValid() || index.row() >= rows_->Count()) return {};
  // Answered before a row is built, as it is the same for every cell. Roles not handled here also
  // leave before the call to Row.
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::FontRole) return {};
  const engine::TListedRow row = rows_->Row(index.row());
  if (role == Qt::DisplayRole) {
    if (index.column() == 0) return ToQt(row.Label);
    // Column 0 is the label, so the columns 1 to 3 ask CellText for 0 to 2.
    return ToQt(engine::CellText(row, index.column() - 1));
  }
  // The highlight is tested first and so covers the class tint. Both ends count: 3..5 colours the
  // rows of 3, 4 and 5. An empty answer leaves the view's own background.
  if (role == Qt::BackgroundRole) {
    // The range a..b over the rows the answer sums, tinted like their bars.
    if (highlight_ && !row.Summary && row.Values.I >= highlight_->first &&
        row.Values.I <= highlight_->second) {
      return TIntervalBar::HighlightColour();
    }
    if (row.Checked) return BarColour(row.Class, false);
    return {};
  }
  // k in bold, the summary rows in italics.
  if (!row.Asked && !row.Summary) return {};
  // Only weight and slant are set; the delegate takes family and size from the view's font.
  QFont font;
  font.setBold(row.Asked);
  font.setItalic(row.Summary);
  return font;
}

QVariant TDistributionTableModel::headerData(int section, Qt::Orientation orientation,
                                             int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case 0:
      return "i";
    case 1:
      return "P(X = i)";
    case 2:
      return QString::fromUtf8("P(X \u2264 i)");
    default:
      return QString::fromUtf8("P(X \u2265 i)");
  }
}

// ---- the dialog ----------------------------------------------------------------

TDistributionTableDlg::TDistributionTableDlg(platform::IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), AskFileName(AskCsvFileName), dialogs_(dialogs) {
  setObjectName("DistributionTableDlg");
  // Set before anything is measured: the row height and the width of column 0 below come from this
  // font.
  setFont(DesignFont(TDesignFamily::Arial, 15));

  QuestionLbl = new QLabel(this);
  QuestionLbl->setObjectName("QuestionLbl");
  QuestionLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  DistributionModel = new TDistributionTableModel(this);
  DistributionGrid = new QTableView(this);
  DistributionGrid->setObjectName("DistributionGrid");
  // The header needs the model's columns before column 0 can be given a mode of its own. The model
  // reports four columns even without rows.
  DistributionGrid->setModel(DistributionModel);
  DistributionGrid->verticalHeader()->hide();
  // Rows of one height and columns sized from the header and the widest
  // label, never from the rows: a view that measured them would read every
  // one of up to 100,001 rows on opening.
  DistributionGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DistributionGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  DistributionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DistributionGrid->setTabKeyNavigation(false);
  DistributionGrid->setWordWrap(false);
  DistributionGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Must follow the call for all sections, which would otherwise set column 0 back to Stretch.
  DistributionGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  DistributionGrid->horizontalHeader()->resizeSection(
      0, fontMetrics().horizontalAdvance("> 1000000") + 12);

  CopyBtn = new QPushButton(this);
  CopyBtn->setObjectName("CopyBtn");
  SaveBtn = new QPushButton(this);
  SaveBtn->setObjectName("SaveBtn");
  CloseBtn = new QPushButton(this);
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
  // The bar knows nothing of the model; this callback is the only way a change of a or b by the
  // user reaches the rows.
  Interval->OnChange = [this] { DistributionModel->SetHighlight(Interval->Highlighted()); };
  layout->addWidget(Interval);
  layout->addLayout(buttons);

  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBtnClick(); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  resize(520, 560);
  RetranslateUi();
  // Starts in the empty state through the same path as later calls, which also disables Copy and
  // Save.
  SetDistribution(std::nullopt, {});
}

void TDistributionTableDlg::RetranslateUi() {
  // The class declares no Q_OBJECT, so tr() would look under the context of QDialog; the context
  // is named in each call instead.
  setWindowTitle(QCoreApplication::translate("DistributionTable", "Quorix - distribution table"));
  DistributionGrid->setAccessibleName(
      QCoreApplication::translate("DistributionTable", "Distribution table"));
  CopyBtn->setText(QCoreApplication::translate("DistributionTable", "Copy"));
  CopyBtn->setToolTip(
      QCoreApplication::translate("DistributionTable", "Copy the table as tab-separated text"));
  SaveBtn->setText(QCoreApplication::translate("DistributionTable", "Save as CSV..."));
  CloseBtn->setText(QCoreApplication::translate("DistributionTable", "Close"));
  // With a distribution the label holds the caller's question, which cannot be rebuilt here and is
  // left alone.
  if (!distribution_) {
    QuestionLbl->setText(QCoreApplication::translate("DistributionTable",
                                                     "No distribution: press Solve on the panel."));
  }
  Interval->RetranslateUi();
}

void TDistributionTableDlg::SetDistribution(
    const std::optional<engine::TDistribution>& distribution, const QString& question) {
  // The model and the range let go of the old rows before the distribution
  // they list goes.
  DistributionModel->SetDistribution(nullptr);
  Interval->SetDistribution(nullptr);
  distribution_ = distribution;
  CopyBtn->setEnabled(distribution_.has_value());
  SaveBtn->setEnabled(distribution_.has_value());
  if (!distribution_) {
    QuestionLbl->setText(QCoreApplication::translate("DistributionTable",
                                                     "No distribution: press Solve on the panel."));
    return;
  }
  QuestionLbl->setText(question);
  // Points into the member, not the argument, so the rows stay valid until the next call replaces
  // the copy.
  DistributionModel->SetDistribution(&*distribution_);
  Interval->SetDistribution(&*distribution_);
  // Needed by hand: attaching the rows cleared the highlight, and the bar blocks its boxes'
  // signals while it takes new limits, so OnChange has not run.
  DistributionModel->SetHighlight(Interval->Highlighted());
  ShowAskedRow();
}

int TDistributionTableDlg::RowOf(std::int32_t i) const {
  const engine::TDistributionRows* rows = DistributionModel->Rows();
  if (!rows || rows->Count() == 0 || !distribution_) return -1;
  const std::int32_t count = rows->Count();
  // Every value from 0 on, or the shown range from First after a summary
  // row "< First" or without one.
  const std::int32_t first = distribution_->First;
  const std::string label = std::to_string(i);
  // Tries the three places value i can have and lets the label decide. With First = 5000 and a
  // summary row on top, 5003 is tried at rows 5003, 4 and 3 and found at 4; without the summary
  // row it is at 3.
  for (const std::int32_t r : {i, i - first + 1, i - first}) {
    // The bounds are checked before Row is called, as a candidate may be negative or past the end.
    if (r >= 0 && r < count && rows->Row(r).Label == label) return r;
  }
  // Beside the listed range: its summary row, or the nearest end.
  return i < first ? 0 : count - 1;
}

void TDistributionTableDlg::ShowAskedRow() {
  const int row = distribution_ ? RowOf(distribution_->Asked) : -1;
  if (row < 0) return;
  const QModelIndex index = DistributionModel->index(row, 0);
  // The current index is where the arrow keys start from; selectRow then marks the whole row.
  DistributionGrid->setCurrentIndex(index);
  DistributionGrid->selectRow(row);
  DistributionGrid->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TDistributionTableDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only now does the view know its height.
  ShowAskedRow();
}

std::optional<std::string> TDistributionTableDlg::ListedText(
    const QString& what, const std::string& header,
    const std::function<std::string(const engine::TListedRow&)>& line) {
  const engine::TDistributionRows* rows = DistributionModel->Rows();
  std::string text = header;
  if (!rows) return text;
  const std::int32_t count = rows->Count();
  QProgressDialog progress(what, QCoreApplication::translate("DistributionTable", "Cancel"), 0,
                           count, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressAfterMs);
  for (std::int32_t r = 0; r < count; ++r) {
    // For 100,001 rows this makes 49 looks, at 0, 2048 and so on up to 98,304.
    if (r % kRowsPerStep == 0) {
      // For a modal progress dialog setValue also processes events, without which a click on
      // Cancel would not be noticed.
      progress.setValue(r);
      if (progress.wasCanceled()) return std::nullopt;
    }
    text += line(rows->Row(r));
  }
  // Reaching the maximum resets and hides the progress dialog.
  progress.setValue(count);
  return text;
}

void TDistributionTableDlg::CopyBtnClick() {
  if (!distribution_) return;
  const std::optional<std::string> text =
      ListedText(QCoreApplication::translate("DistributionTable", "Copying the table..."),
                 engine::TableTextHeaderLine(), engine::TableTextLine);
  // A cancelled run leaves the clipboard as it was.
  if (text) QApplication::clipboard()->setText(ToQt(*text));
}

void TDistributionTableDlg::SaveBtnClick() {
  if (!distribution_ || !AskFileName) return;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = AskFileName(
      this, QCoreApplication::translate("DistributionTable", "Save the distribution as CSV"),
      QDir(folder).filePath("distribution.csv"));
  // The name is asked for before the text is built, so cancelling here costs no pass over the
  // rows.
  if (path.isEmpty()) return;
  const std::optional<std::string> text = ListedText(
      QCoreApplication::translate("DistributionTable", "Writing the table..."),
      engine::CsvHeaderLine(),
      [this](const engine::TListedRow& row) { return engine::CsvLine(*distribution_, row); });
  if (!text) return;
  // Written aside and moved into place: a failed save leaves an older file whole.
  QSaveFile file(path);
  const QByteArray csv = QByteArray::fromStdString(*text);
  // The tests run in order and stop at the first failure. A short write counts as one, and without
  // commit the target file is not touched.
  if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
    dialogs_.ShowMessage(FromQt(
        QCoreApplication::translate("DistributionTable", "Could not save the table to %1\r%2")
            .arg(path, file.errorString())));
  }
}

}  // namespace ui
