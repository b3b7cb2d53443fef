// The history of the panel's answers, opened from the panel: one line per
// answered Solve or Find (time, question in words, answer and detail line),
// oldest first. A double-click puts the line's question back into its page
// and the panel; Copy puts the selected lines on the clipboard as text.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>

#include "engine/history/History.h"

class QListWidget;
class QPushButton;

namespace ui {

class THistoryDlg : public QDialog {
 public:
  // `history` belongs to the window and outlives the dialog.
  THistoryDlg(const engine::THistory& history, QWidget* parent);

  // Shows the history's lines as they are now, the newest in view.
  void Refresh();
  // Writes the dialog's texts and its lines in the window's language.
  void RetranslateUi();
  // The selected lines, oldest first, on the clipboard, one a line.
  void CopyBtnClick();

  QListWidget* HistoryList;
  QPushButton* CopyBtn;
  QPushButton* CloseBtn;
  // Runs on a double-click with the line's index in the history.
  std::function<void(std::size_t index)> OnReplay;

 private:
  const engine::THistory& history_;
};

}  // namespace ui
