// The table of the distribution of the last Solve, opened from the panel:
// i, P(X = i), P(X <= i) and P(X >= i) for every i = 0 to n up to n = 100,000,
// beyond that for the shown range between the summary rows P(X < a) and
// P(X > b). A lazy model asks the engine for the rows on screen only, so the
// table opens at once whatever n is. Copy (tab-separated text for a
// spreadsheet) and Save as CSV write the rows listed, with a progress
// dialog when that takes longer than half a second. The window keeps the
// dialog in step with every Solve; a Solve that fails empties it.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/solve/Distribution.h"
#include "engine/solve/DistributionRows.h"
#include "platform/Dialogs.h"

class QLabel;
class QPushButton;
class QTableView;

namespace ui {

// The rows of engine::TDistributionRows as a table model: the texts to 10
// significant digits, the rows the answer sums tinted like their bars, the
// row of k in bold and the summary rows in italics.
class TDistributionTableModel : public QAbstractTableModel {
 public:
  explicit TDistributionTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // The rows of `distribution`, which must outlive them; nullptr for none.
  void SetDistribution(const engine::TDistribution* distribution);
  const engine::TDistributionRows* Rows() const { return rows_.get(); }
  // The values a..b whose rows are highlighted over their class tints; none
  // for no highlight.
  void SetHighlight(std::optional<std::pair<std::int32_t, std::int32_t>> range);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::unique_ptr<engine::TDistributionRows> rows_;
  std::optional<std::pair<std::int32_t, std::int32_t>> highlight_;
};

class TIntervalBar;

class TDistributionTableDlg : public QDialog {
 public:
  // Asks where to save: the parent, a caption and a proposed file name; an
  // empty answer cancels. Tests put their own in place of the file dialog.
  using TAskFileName =
      std::function<QString(QWidget* parent, const QString& caption, const QString& proposed)>;

  TDistributionTableDlg(platform::IDialogs& dialogs, QWidget* parent);

  // The distribution and the question it answers ("10 trials, k = 4"), or
  // nullopt to empty the table.
  void SetDistribution(const std::optional<engine::TDistribution>& distribution,
                       const QString& question);
  const std::optional<engine::TDistribution>& Distribution() const { return distribution_; }

  QLabel* QuestionLbl;
  QTableView* DistributionGrid;
  TDistributionTableModel* DistributionModel;
  // a, b and P(a <= X <= b) under the table; its rows are highlighted.
  TIntervalBar* Interval;
  QPushButton* CopyBtn;
  QPushButton* SaveBtn;
  QPushButton* CloseBtn;
  TAskFileName AskFileName;

  // The row of value i (a summary row where i lies beside the listed
  // range); -1 without a distribution.
  int RowOf(std::int32_t i) const;

  // Puts the table on the clipboard as tab-separated text.
  void CopyBtnClick();
  // Writes the dialog's texts in the window's language; the window writes
  // the heading and the rows again with SetDistribution.
  void RetranslateUi();
  // Asks for a file and writes the table there as CSV; a file that cannot be
  // written is reported and nothing else changes.
  void SaveBtnClick();

 protected:
  // The table opens at the row of k, whatever was scrolled to before.
  void showEvent(QShowEvent* event) override;

 private:
  // Selects the row of k and scrolls it to the middle of the view.
  void ShowAskedRow();

  // The header and every listed row through `line`, with a progress dialog
  // once it takes longer than half a second; nullopt when cancelled.
  std::optional<std::string> ListedText(
      const QString& what, const std::string& header,
      const std::function<std::string(const engine::TListedRow&)>& line);

  platform::IDialogs& dialogs_;
  std::optional<engine::TDistribution> distribution_;
};

}  // namespace ui
