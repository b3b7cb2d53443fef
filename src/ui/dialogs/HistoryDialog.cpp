// The history dialog.
#include "ui/dialogs/HistoryDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/qt/QtPlatform.h"

namespace ui {

THistoryDlg::THistoryDlg(const engine::THistory& history, QWidget* parent)
    : QDialog(parent), history_(history) {
  setObjectName("HistoryDlg");
  setFont(DesignFont(TDesignFamily::Arial, 15));
  HistoryList = new QListWidget(this);
  HistoryList->setObjectName("HistoryList");
  // Ctrl and Shift can pick several lines, which CopyBtnClick then gathers.
  HistoryList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Every line is one row of the same font: the list need not measure
  // a thousand of them one by one.
  HistoryList->setUniformItemSizes(true);
  CopyBtn = new QPushButton(this);
  CopyBtn->setObjectName("HistoryCopyBtn");
  CloseBtn = new QPushButton(this);
  CloseBtn->setObjectName("HistoryCloseBtn");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CopyBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HistoryList, 1);
  layout->addLayout(buttons);

  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  connect(HistoryList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row serves directly as the index of the history entry, which holds because Refresh adds
    // one line per entry in the same order. Without an OnReplay handler a double click does
    // nothing.
    if (OnReplay) OnReplay(static_cast<std::size_t>(HistoryList->row(item)));
  });
  resize(760, 420);
  RetranslateUi();
}

void THistoryDlg::RetranslateUi() {
  setWindowTitle(QCoreApplication::translate("HistoryDialog", "Quorix - history"));
  HistoryList->setAccessibleName(
      QCoreApplication::translate("HistoryDialog", "History of answers"));
  CopyBtn->setText(QCoreApplication::translate("HistoryDialog", "Copy"));
  CopyBtn->setToolTip(
      QCoreApplication::translate("HistoryDialog", "Copy the selected lines as text"));
  CloseBtn->setText(QCoreApplication::translate("HistoryDialog", "Close"));
  Refresh();
}

// Rebuilds the whole list, so that row i shows entry i; replay and copy both rely on that match.
// Clearing the list also drops the user's selection.
void THistoryDlg::Refresh() {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(history_.Size()));
  for (std::size_t i = 0; i < history_.Size(); ++i) {
    lines << ToQt(engine::HistoryLine(history_.At(i)));
  }
  HistoryList->clear();
  HistoryList->addItems(lines);
  // Only an empty history disables the button. It stays enabled when lines exist but none is
  // selected, a case CopyBtnClick handles itself.
  CopyBtn->setEnabled(!lines.isEmpty());
  // Brings the entry with the highest index into view after the refill.
  HistoryList->scrollToBottom();
}

void THistoryDlg::CopyBtnClick() {
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : HistoryList->selectionModel()->selectedRows()) {
    rows.push_back(static_cast<std::size_t>(index.row()));
  }
  // With nothing selected the clipboard keeps what it held.
  if (rows.empty()) return;
  // The selection model does not promise rows in list order. Picking row 5 and then row 2 may give
  // 5, 2; sorting makes it 2, 5, so CopyText receives the indices in the order the list shows
  // them.
  std::sort(rows.begin(), rows.end());
  QApplication::clipboard()->setText(ToQt(history_.CopyText(rows)));
}

}  // namespace ui
