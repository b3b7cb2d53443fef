// The table of the whole distribution of the last Solve, opened from the
// panel: i, P(X = i), P(X <= i) and P(X >= i) for i = 0 to n, with Copy (tab-
// separated text for a spreadsheet) and Save as CSV. The window keeps the
// dialog in step with every Solve; a Solve that fails empties it.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/Distribution.h"
#include "platform/Dialogs.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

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
  QTableWidget* DistributionGrid;
  // a, b and P(a <= X <= b) under the table; its rows are highlighted.
  TIntervalBar* Interval;
  QPushButton* CopyBtn;
  QPushButton* SaveBtn;
  QPushButton* CloseBtn;
  TAskFileName AskFileName;

  // Puts the table on the clipboard as tab-separated text.
  void CopyBtnClick();
  // Asks for a file and writes the table there as CSV; a file that cannot be
  // written is reported and nothing else changes.
  void SaveBtnClick();

 private:
  // The class tints of the rows, and the highlight of the range a..b over them.
  void TintRows();

  platform::IDialogs& dialogs_;
  std::optional<engine::TDistribution> distribution_;
};

}  // namespace ui
