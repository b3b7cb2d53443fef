// The find dialog: reads the target and the direction, runs the engine's
// two searches and shows their texts.
#include "ui/dialogs/FindDialog.h"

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

QLabel* ResultLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

TFindDlg::TFindDlg(platform::IDialogs& dialogs, TFindLink link, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), link_(std::move(link)) {
  setObjectName("FindDlg");
  setWindowTitle("Quorix - find n");
  setFont(DesignFont(TDesignFamily::Arial, 15));

  TargetLbl = new QLabel("Target probability t:", this);
  TargetLbl->setObjectName("TargetLbl");
  TargetEdit = new QLineEdit("95%", this);
  TargetEdit->setObjectName("TargetEdit");
  TargetEdit->setToolTip("A decimal, a fraction or a percent: 0.95, 19/20, 95%");
  TargetLbl->setBuddy(TargetEdit);
  AtLeastBtn = new QRadioButton("the answer at least t", this);
  AtLeastBtn->setObjectName("AtLeastBtn");
  AtLeastBtn->setChecked(true);
  AtMostBtn = new QRadioButton("the answer at most t", this);
  AtMostBtn->setObjectName("AtMostBtn");
  FindBtn = new QPushButton("Find", this);
  FindBtn->setObjectName("FindBtn");
  FindBtn->setDefault(true);
  NResultLbl = ResultLabel("NResultLbl", this);
  NoteLbl = ResultLabel("NoteLbl", this);
  KResultLbl = ResultLabel("KResultLbl", this);
  UseBtn = new QPushButton("Use this n and solve", this);
  UseBtn->setObjectName("UseBtn");
  UseBtn->setEnabled(false);
  CloseBtn = new QPushButton("Close", this);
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
}

void TFindDlg::FindBtnClick() {
  const std::optional<engine::TQuestion> question = link_.ReadQuestion();
  if (!question) return;
  const std::optional<engine::TTarget> target =
      engine::ParseTarget(FromQt(TargetEdit->text()), dialogs_);
  if (!target) return;
  const engine::TDirection direction =
      AtMostBtn->isChecked() ? engine::TDirection::AtMost : engine::TDirection::AtLeast;
  const engine::TFindNResult r =
      engine::FindTrials(*question, target->Value, direction, link_.TrialLimit(), dialogs_);
  NResultLbl->setText(ToQt(engine::FindNText(r, *target, direction)));
  const std::string note = engine::ShapeNote(r.Shape, question->Conditions, question->Asked);
  NoteLbl->setText(ToQt(note));
  NoteLbl->setVisible(!note.empty());
  const engine::TFindKResult k = engine::FindSuccesses(*question, target->Value, dialogs_);
  KResultLbl->setText(QString("At n = %1:\n").arg(question->Trials) +
                      ToQt(engine::FindKText(k, *target)));
  found_ = r.Found ? std::optional<int>(r.N) : std::nullopt;
  UseBtn->setEnabled(found_.has_value());
  UseBtn->setText(found_ ? QString("Use n = %1 and solve").arg(*found_)
                         : QString("Use this n and solve"));
  if (link_.Found) link_.Found(*question, *target, direction, r);
}

void TFindDlg::UseBtnClick() {
  if (found_ && link_.UseTrials) link_.UseTrials(*found_);
}

}  // namespace ui
