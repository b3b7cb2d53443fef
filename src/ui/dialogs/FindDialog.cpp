// The find dialog: reads the target and the direction, runs the engine's
// two searches and shows their texts.
#include "ui/dialogs/FindDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/text/QuestionText.h"
#include "ui/qt/QtPlatform.h"

namespace ui {

namespace {

// The label wraps long result sentences instead of widening the dialog, and its text can be
// selected by mouse or keyboard, so an answer can be copied from it.
QLabel* ResultLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

// The widgets are created without texts first, then laid out and connected. RetranslateUi has to
// come last because it writes into nearly all of them.
TFindDlg::TFindDlg(platform::IDialogs& dialogs, TFindLink link, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), link_(std::move(link)) {
  setObjectName("FindDlg");
  setFont(DesignFont(TDesignFamily::Arial, 15));

  TargetLbl = new QLabel(this);
  TargetLbl->setObjectName("TargetLbl");
  TargetEdit = new QLineEdit("95%", this);
  TargetEdit->setObjectName("TargetEdit");
  TargetLbl->setBuddy(TargetEdit);
  AtLeastBtn = new QRadioButton(this);
  AtLeastBtn->setObjectName("AtLeastBtn");
  // Radio buttons with the same parent exclude each other, so with this one checked at the start
  // exactly one direction is set. FindBtnClick therefore needs to ask AtMostBtn only.
  AtLeastBtn->setChecked(true);
  AtMostBtn = new QRadioButton(this);
  AtMostBtn->setObjectName("AtMostBtn");
  FindBtn = new QPushButton(this);
  FindBtn->setObjectName("FindBtn");
  FindBtn->setDefault(true);
  NResultLbl = ResultLabel("NResultLbl", this);
  NoteLbl = ResultLabel("NoteLbl", this);
  KResultLbl = ResultLabel("KResultLbl", this);
  UseBtn = new QPushButton(this);
  UseBtn->setObjectName("UseBtn");
  // Stays off until a Find has produced an n to hand over.
  UseBtn->setEnabled(false);
  CloseBtn = new QPushButton(this);
  CloseBtn->setObjectName("FindCloseBtn");

  auto* target = new QGridLayout;
  target->addWidget(TargetLbl, 0, 0);
  target->addWidget(TargetEdit, 0, 1);
  target->addWidget(FindBtn, 0, 2);
  target->addWidget(AtLeastBtn, 1, 1, 1, 2);
  target->addWidget(AtMostBtn, 2, 1, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(UseBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(target);
  layout->addSpacing(8);
  layout->addWidget(NResultLbl);
  layout->addWidget(NoteLbl);
  layout->addSpacing(8);
  layout->addWidget(KResultLbl);
  layout->addStretch(1);
  layout->addLayout(buttons);

  connect(FindBtn, &QPushButton::clicked, this, [this] { FindBtnClick(); });
  connect(TargetEdit, &QLineEdit::returnPressed, this, [this] { FindBtnClick(); });
  connect(UseBtn, &QPushButton::clicked, this, [this] { UseBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
  resize(620, 340);
  RetranslateUi();
}

// The target the user typed is left alone; only the fixed texts change. ShowResults at the end
// rewrites the results of the last Find too.
void TFindDlg::RetranslateUi() {
  setWindowTitle(QCoreApplication::translate("FindDialog", "Quorix - find n"));
  TargetLbl->setText(QCoreApplication::translate("FindDialog", "Target probability t:"));
  TargetEdit->setToolTip(QCoreApplication::translate(
      "FindDialog", "A decimal, a fraction or a percent: 0.95, 19/20, 95%"));
  AtLeastBtn->setText(QCoreApplication::translate("FindDialog", "the answer at least t"));
  AtMostBtn->setText(QCoreApplication::translate("FindDialog", "the answer at most t"));
  FindBtn->setText(QCoreApplication::translate("FindDialog", "Find"));
  CloseBtn->setText(QCoreApplication::translate("FindDialog", "Close"));
  ShowResults();
}

// Builds the texts from last_ and found_ without searching again, so it serves both a new Find and
// a change of language.
void TFindDlg::ShowResults() {
  // With found_ at 59 the button reads "Use n = 59 and solve"; without a found n it names no
  // number.
  UseBtn->setText(
      found_ ? QCoreApplication::translate("FindDialog", "Use n = %1 and solve").arg(*found_)
             : QCoreApplication::translate("FindDialog", "Use this n and solve"));
  // Before the first successful Find there is nothing to write, and the result labels stay empty.
  if (!last_) return;
  const TLastFind& f = *last_;
  NResultLbl->setText(ToQt(engine::FindNText(f.N, f.Target, f.Direction)));
  const std::string note = engine::ShapeNote(f.N.Shape, f.Question.Conditions, f.Question.Asked);
  NoteLbl->setText(ToQt(note));
  // A hidden label takes no room in the layout, so an empty note leaves no gap between the two
  // results.
  NoteLbl->setVisible(!note.empty());
  // The n here is the one the question was asked with, not the n that was found. Both arguments go
  // into one arg call, so a percent sign followed by a digit in the inserted text is not taken for
  // a place marker.
  KResultLbl->setText(
      QCoreApplication::translate("FindDialog", "At n = %1:\n%2")
          .arg(QString::number(f.Question.Trials), ToQt(engine::FindKText(f.K, f.Target))));
}

// Reads the question afresh on each call. If the question or the target cannot be had, it returns
// before touching any state, so the previous results and the state of UseBtn remain.
void TFindDlg::FindBtnClick() {
  const std::optional<engine::TQuestion> question = link_.ReadQuestion();
  if (!question) return;
  const std::optional<engine::TTarget> target =
      engine::ParseTarget(FromQt(TargetEdit->text()), dialogs_);
  if (!target) return;
  const engine::TDirection direction =
      AtMostBtn->isChecked() ? engine::TDirection::AtMost : engine::TDirection::AtLeast;
  // The limit is asked for at every Find and handed to the search along with the question.
  const engine::TFindNResult r =
      engine::FindTrials(*question, target->Value, direction, link_.TrialLimit(), dialogs_);
  // This search uses the question's own n and takes no direction, so the radio buttons do not
  // affect it.
  const engine::TFindKResult k = engine::FindSuccesses(*question, target->Value, dialogs_);
  last_ = TLastFind{*question, *target, direction, r, k};
  // last_ is kept even when no n was found, while found_ is then emptied, which also turns UseBtn
  // off. Both must be set before ShowResults, which reads them.
  found_ = r.Found ? std::optional<int>(r.N) : std::nullopt;
  UseBtn->setEnabled(found_.has_value());
  ShowResults();
  // The callback is optional. It also runs when r.Found is false, so a receiver has to check that
  // before using r.N.
  if (link_.Found) link_.Found(*question, *target, direction, r);
}

void TFindDlg::UseBtnClick() {
  if (found_ && link_.UseTrials) link_.UseTrials(*found_);
}

}  // namespace ui
