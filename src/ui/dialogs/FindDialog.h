// The "Find n…" dialog of the panel: for the page's single trial, the
// checked conditions and k, the smallest n whose answer reaches a target
// (at least or at most t), the answer there and at n - 1, with a button
// that puts n into the panel and solves; and for the panel's n the
// smallest k with P(X <= k) >= t and the largest k with P(X >= k) >= t.
// The window hands in what the dialog needs of it through TFindLink.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/questions/Questions.h"
#include "platform/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

struct TFindLink {
  // The panel's question with its page's single trial; nullopt when the
  // page cannot give one (it has shown why).
  std::function<std::optional<engine::TQuestion>()> ReadQuestion;
  // The largest n the panel takes.
  std::function<int()> TrialLimit;
  // Puts n into the panel and solves.
  std::function<void(int n)> UseTrials;
  // Runs after every Find that reached a result.
  std::function<void(const engine::TQuestion&, const engine::TTarget&, engine::TDirection,
                     const engine::TFindNResult&)>
      Found;
};

class TFindDlg : public QDialog {
 public:
  TFindDlg(platform::IDialogs& dialogs, TFindLink link, QWidget* parent);

  // Reads the target and the panel's question and shows both results.
  void FindBtnClick();
  // Puts the n found into the panel and solves.
  void UseBtnClick();
  // Writes the dialog's texts and the last results in the window's language.
  void RetranslateUi();

  QLabel* TargetLbl;
  QLineEdit* TargetEdit;
  QRadioButton* AtLeastBtn;
  QRadioButton* AtMostBtn;
  QPushButton* FindBtn;
  QLabel* NResultLbl;
  QLabel* NoteLbl;
  QLabel* KResultLbl;
  QPushButton* UseBtn;
  QPushButton* CloseBtn;

 private:
  platform::IDialogs& dialogs_;
  TFindLink link_;
  std::optional<int> found_;
  // The last Find's question, target, direction and results, to write them
  // again in another language.
  struct TLastFind {
    engine::TQuestion Question;
    engine::TTarget Target;
    engine::TDirection Direction;
    engine::TFindNResult N;
    engine::TFindKResult K;
  };
  std::optional<TLastFind> last_;
  void ShowResults();
};

}  // namespace ui
