// The laws' page: its controls, its chart and its handlers.
#include "ui/pages/LawsPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/solve/Distribution.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/Translate.h"
#include "ui/pages/StandalonePages.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"

namespace ui {

namespace {

// Puts a question about one of four probability laws to the engine and shows the answer as text,
// chart and table. A button or Enter packs the typed inputs into a closure; Present runs it and
// hands the result to Show, which fills the labels, the table and TLawChart. The closure is kept,
// so that a language change can ask the same question again and get its texts in the new language.
// The index on the law choice also selects the input form and the convention text, so these must
// stand in the same order. Captions, button texts and tips are built blank and filled by
// Retranslate, which therefore runs at the end of construction.
QString Tr(const char* source) {
  return QCoreApplication::translate("LawsPage", source);
}

// What the answer line shows before a Solve and after a refused one.
const char* const kNoAnswer =
    QT_TRANSLATE_NOOP("LawsPage", "No answer yet: type the inputs and press Solve or Find");

// The laws on the choice, in the order of TLawChoice.
const char* const kLaws[] = {QT_TRANSLATE_NOOP("LawsPage", "Waiting for the r-th success"),
                             QT_TRANSLATE_NOOP("LawsPage", "Poisson counts"),
                             QT_TRANSLATE_NOOP("LawsPage", "Binomial and its normal approximation"),
                             QT_TRANSLATE_NOOP("LawsPage", "At least one success")};

// The convention beside each law's numbers.
const char* const kConventions[] = {
    QT_TRANSLATE_NOOP("LawsPage",
                      "T counts the trials up to and with the r-th success (T >= r), not the "
                      "failures before it; r = 1 is the geometric law (the trial of the first "
                      "success)"),
    QT_TRANSLATE_NOOP("LawsPage",
                      "X counts the events, X = 0, 1, 2, ...; lambda is their mean, typed as 3, "
                      "2.5, 1/3 or n * p"),
    QT_TRANSLATE_NOOP("LawsPage",
                      "Exact binomial values beside the normal law: mu = n p, sigma = sqrt(n p (1 "
                      "- p)), the sigma rules with whole-number bounds"),
    QT_TRANSLATE_NOOP("LawsPage",
                      "P(at least one success in n trials) = 1 - (1 - p)^n; Find gives the "
                      "smallest n reaching t"),
};

// A tooltip with its bounds in the regional format: %1 is 1, %2 is
// 1,000,000,000 and %3 is 0.000000001.
QString Tip(const char* source) {
  // Built by hand because GroupThousands is given whole numbers only; with a decimal comma this
  // reads 0,000000001.
  const std::string tiny =
      std::string("0") + platform::FormatSettings().DecimalSeparator + "000000001";
  // platform::Arg works on std::string, hence the way through FromQt and back. The markers are
  // filled after translation, so a translator may move them within the sentence.
  return ToQt(platform::Arg(FromQt(Tr(source)),
                            {engine::GroupThousands(1), engine::GroupThousands(1000000000), tiny}));
}

// Places the value i of a bar relative to k, matching the three check boxes: with k = 10, the bar
// of 9 is LessThan, that of 10 is Exactly and that of 11 is MoreThan.
engine::TTermClass ClassOf(std::int64_t i, std::int64_t k) {
  if (i < k) return engine::TTermClass::LessThan;
  if (i == k) return engine::TTermClass::Exactly;
  return engine::TTermClass::MoreThan;
}

}  // namespace

// ---- the chart ------------------------------------------------------------------

TLawChart::TLawChart(QWidget* parent) : QWidget(parent) {
  setObjectName("LawChart");
  setMinimumSize(300, 150);
  // With no rows paintEvent draws nothing, so this fill is what gives the empty chart its plain
  // background.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "Chart of the distribution")));
}

// Stores what paintEvent needs and schedules a repaint; nothing is drawn here. k and the
// conditions must be those the answer was computed for, since they decide the colours of the bars.
void TLawChart::Show(const engine::laws::TPageAnswer& answer, std::int64_t k,
                     const engine::TConditionSet& conditions) {
  rows_ = answer.Law.Rows;
  curve_ = answer.Curve;
  k_ = k;
  conditions_ = conditions;
  update();
}

// k_ and conditions_ may keep their old values, because paintEvent returns before using them when
// there are no rows.
void TLawChart::Clear() {
  rows_.clear();
  curve_.clear();
  update();
}

// Draws one bar for each row, in equal slots from left to right, and over them the normal curve if
// there is one. Heights are relative to the largest value, so the highest bar or curve point fills
// the area whatever its probability.
void TLawChart::paintEvent(QPaintEvent* /*event*/) {
  if (rows_.empty()) return;
  QPainter painter(this);
  const QRect area = rect().adjusted(4, 4, -4, -4);
  Extended top = 0;
  for (const auto& row : rows_) top = std::max(top, row.Term);
  // The curve counts towards the maximum as well; it can rise above the highest bar and would
  // otherwise run out of the area.
  for (const Extended c : curve_) top = std::max(top, c);
  // Guards the division by top in heightOf when no value is above zero.
  if (top <= 0) return;
  // Kept as a fraction, since rounding to whole pixels would add up over many rows: 1000 rows on
  // 600 pixels get 0.6 pixel each.
  const double width = static_cast<double>(area.width()) / static_cast<double>(rows_.size());
  const auto heightOf = [&](Extended v) {
    return static_cast<double>(v / top) * static_cast<double>(area.height());
  };
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    const engine::TTermClass c = ClassOf(rows_[j].I, k_);
    const double h = heightOf(rows_[j].Term);
    // One pixel of the slot stays free as a gap, but a bar is never narrower than one pixel: a
    // slot of 3 pixels gives a bar of 2, a slot of 0.6 still a bar of 1.
    const QRectF bar(area.left() + width * static_cast<double>(j), area.bottom() - h,
                     std::max(1.0, width - 1), h);
    painter.fillRect(bar, BarColour(c, engine::IsChecked(c, conditions_)));
  }
  // Curve points are matched to rows by index, so a curve of another length, or an empty one, is
  // not drawn.
  if (curve_.size() == rows_.size()) {
    QPainterPath path;
    for (std::size_t j = 0; j < curve_.size(); ++j) {
      // The half slot puts the point over the middle of its slot, where the bar for the same value
      // stands.
      const QPointF point(area.left() + width * (static_cast<double>(j) + 0.5),
                          area.bottom() - heightOf(curve_[j]));
      if (j == 0) {
        path.moveTo(point);
      } else {
        path.lineTo(point);
      }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.drawPath(path);
  }
}

// ---- the page ---------------------------------------------------------------------

QLineEdit* TLawsPage::Edit(const char* name, const QString& text, const char* tip) {
  // Makes an input box whose Enter key solves. The tip is only noted here in its source language;
  // Retranslate translates it and sets it as both tooltip and accessible name. The box has no
  // parent until a layout takes it in.
  auto* edit = new QLineEdit(text);
  edit->setObjectName(name);
  tips_.emplace_back(edit, tip);
  edit->setFixedWidth(170);
  connect(edit, &QLineEdit::returnPressed, this, [this] { SolveClick(); });
  return edit;
}

// Makes a blank label and notes its source text for Retranslate. The buddy is the control the
// label stands for; it is null for a label that heads several controls.
QLabel* TLawsPage::Caption(const char* text, QWidget* buddy) {
  auto* label = new QLabel;
  label->setBuddy(buddy);
  captions_.emplace_back(label, text);
  return label;
}

// Copies the Bernoulli page's trial into the boxes of the chosen law. It solves nothing: the
// answer on show stays until Solve or Find is pressed. Without a source, or when the source has no
// trial to give, the boxes keep their texts.
void TLawsPage::FromBernoulliClick() {
  if (!services_.BernoulliTrial) return;
  const std::optional<TBernoulliTrial> trial = services_.BernoulliTrial();
  if (!trial) return;
  // P is passed on as text, so a fraction such as 1/6 arrives as typed and is not rounded to a
  // decimal.
  const QString p = ToQt(trial->P);
  switch (Choice()) {
    case TLawChoice::Waiting:
      waitP_->setText(p);
      break;
    case TLawChoice::Poisson:
      // The Poisson law that the binomial of n trials comes near.
      rate_->setText(QString::number(trial->Trials) + " * " + p);
      break;
    case TLawChoice::Binomial:
      trialsN_->setText(QString::number(trial->Trials));
      trialsP_->setText(p);
      break;
    case TLawChoice::AtLeastOne:
      oneP_->setText(p);
      break;
  }
}

// The preset question, with "more than" ticked, is P(T > 10) for the third success at p = 1/6.
// That equals at most 2 successes in 10 trials, about 0.775.
QWidget* TLawsPage::WaitingInputs() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  waitR_ = Edit("WaitR", "3",
                QT_TRANSLATE_NOOP("LawsPage", "r, the number of successes waited for (%1 to %2)"));
  waitP_ = Edit("WaitP", "1/6",
                QT_TRANSLATE_NOOP("LawsPage", "p, the probability of a success (0.3, 1/6 or 30%)"));
  waitM_ =
      Edit("WaitM", "10", QT_TRANSLATE_NOOP("LawsPage", "m, the trial asked about (%1 to %2)"));
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Successes r ="), waitR_), waitR_);
  // "p =" is a symbol and is not marked for translation; Tr gives back the source text when it
  // finds no translation.
  form->addRow(Caption("p =", waitP_), waitP_);
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Trial m ="), waitM_), waitM_);
  return box;
}

// The preset question, with "more than" ticked, is P(X > 6) at mean 3, about 0.0335. The rate box
// also takes a product, which FromBernoulliClick relies on when it writes n * p.
QWidget* TLawsPage::PoissonInputs() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  rate_ = Edit("PoissonRate", "3",
               QT_TRANSLATE_NOOP("LawsPage", "lambda, the mean count (%3 to %2, or n * p)"));
  count_ = Edit("PoissonK", "6", QT_TRANSLATE_NOOP("LawsPage", "k, the count asked about"));
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Mean lambda ="), rate_), rate_);
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Count k ="), count_), count_);
  return box;
}

// The presets give mu = 300 and sigma = sqrt(210), about 14.49, so k = 251 lies some 3.4 sigma
// below the mean.
QWidget* TLawsPage::BinomialInputs() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  trialsN_ = Edit("BinomialN", "1000",
                  QT_TRANSLATE_NOOP("LawsPage", "n, the number of trials (%1 to %2)"));
  trialsP_ = Edit(
      "BinomialP", "0.3",
      QT_TRANSLATE_NOOP("LawsPage", "p, the probability of a success, strictly between 0 and 1"));
  trialsK_ = Edit("BinomialK", "251",
                  QT_TRANSLATE_NOOP("LawsPage", "k, the number of successes asked about (0 to n)"));
  // The correction moves the normal bound half a unit to allow for whole-number counts: P(X > 251)
  // is then taken from 251.5 upwards. Both boxes are read at Solve, so ticking them does not
  // change an answer already on show.
  correction_ = new QCheckBox;
  correction_->setObjectName("Correction");
  correction_->setChecked(true);
  curve_ = new QCheckBox;
  curve_->setObjectName("NormalCurve");
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Trials n ="), trialsN_), trialsN_);
  form->addRow(Caption("p =", trialsP_), trialsP_);
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Successes k ="), trialsK_), trialsK_);
  form->addRow(correction_);
  form->addRow(curve_);
  return box;
}

// The presets give 1 - (1 - p)^n of about 0.069. With the preset t = 0.5, Find has to reach an n
// of about 9.69 million.
QWidget* TLawsPage::AtLeastOneInputs() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  oneP_ = Edit("OneP", "1/13983816",
               QT_TRANSLATE_NOOP("LawsPage", "p, the probability of a success in one trial"));
  oneN_ = Edit("OneN", "1000000",
               QT_TRANSLATE_NOOP("LawsPage", "n, the number of trials (%1 to 10^15)"));
  form->addRow(Caption("p =", oneP_), oneP_);
  form->addRow(Caption(QT_TRANSLATE_NOOP("LawsPage", "Trials n ="), oneN_), oneN_);
  return box;
}

TLawsPage::TLawsPage(TPageServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName("LawsSheet");
  choice_ = new QComboBox;
  choice_->setObjectName("LawChoice");
  for (const char* law : kLaws) choice_->addItem(Tr(law));
  inputs_ = new QStackedWidget;
  // The pages go in by the order of TLawChoice, because ChoiceChanged uses the index of the choice
  // as the index of the page.
  inputs_->addWidget(WaitingInputs());
  inputs_->addWidget(PoissonInputs());
  inputs_->addWidget(BinomialInputs());
  inputs_->addWidget(AtLeastOneInputs());
  convention_ = new QLabel;
  convention_->setObjectName("LawConvention");
  convention_->setWordWrap(true);

  lessThan_ = new QCheckBox;
  lessThan_->setObjectName("LawLessThan");
  exactly_ = new QCheckBox;
  exactly_->setObjectName("LawExactly");
  moreThan_ = new QCheckBox;
  moreThan_->setObjectName("LawMoreThan");
  moreThan_->setChecked(true);
  target_ = new QLineEdit("0.5");
  target_->setObjectName("LawTarget");
  target_->setFixedWidth(110);
  tips_.emplace_back(target_, QT_TRANSLATE_NOOP("LawsPage", "t, the probability Find is to reach"));
  solve_ = new QPushButton;
  solve_->setObjectName("LawSolve");
  find_ = new QPushButton;
  find_->setObjectName("LawFind");
  connect(solve_, &QPushButton::clicked, this, [this] { SolveClick(); });
  connect(find_, &QPushButton::clicked, this, [this] { FindClick(); });
  // Enter in the t box means Find, unlike Enter in the input boxes, which means Solve; that is why
  // t is not made by Edit.
  connect(target_, &QLineEdit::returnPressed, this, [this] { FindClick(); });

  answer_ = new QLabel;
  answer_->setObjectName("LawAnswer");
  answer_->setFont(DesignFont(TDesignFamily::Arial, 20, true));
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Must follow the text flags, since QLabel sets a focus policy of its own with them. StrongFocus
  // lets the Tab key reach the answer.
  answer_->setFocusPolicy(Qt::StrongFocus);
  detail_ = new QLabel;
  detail_->setObjectName("LawDetail");
  detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lines_ = new QPlainTextEdit;
  lines_->setObjectName("LawLines");
  lines_->setReadOnly(true);
  lines_->setFont(DesignFont(TDesignFamily::Arial, 13));
  chart_ = new TLawChart;
  // The four columns are the value i and the probabilities of exactly, at most and at least i, as
  // Show fills them.
  table_ = new QTableWidget(0, 4);
  table_->setObjectName("LawTable");
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setFont(DesignFont(TDesignFamily::Arial, 13));

  fromBernoulli_ = new QPushButton;
  fromBernoulli_->setObjectName("LawFromBernoulli");
  connect(fromBernoulli_, &QPushButton::clicked, this, [this] { FromBernoulliClick(); });

  auto* classes = new QHBoxLayout;
  classes->addWidget(Caption(QT_TRANSLATE_NOOP("LawsPage", "Probability of"), nullptr));
  classes->addWidget(lessThan_);
  classes->addWidget(exactly_);
  classes->addWidget(moreThan_);
  classes->addStretch(1);
  auto* actions = new QHBoxLayout;
  actions->addWidget(solve_);
  actions->addSpacing(20);
  actions->addWidget(Caption(QT_TRANSLATE_NOOP("LawsPage", "Find with t ="), target_));
  actions->addWidget(target_);
  actions->addWidget(find_);
  actions->addSpacing(20);
  actions->addWidget(fromBernoulli_);
  actions->addStretch(1);

  auto* left = new QVBoxLayout;
  auto* lawRow = new QHBoxLayout;
  lawRow->addWidget(Caption(QT_TRANSLATE_NOOP("LawsPage", "Law"), choice_));
  lawRow->addWidget(choice_, 1);
  left->addLayout(lawRow);
  left->addWidget(inputs_);
  left->addWidget(convention_);
  left->addStretch(1);
  auto* upper = new QHBoxLayout;
  upper->addLayout(left, 1);
  upper->addWidget(lines_, 1);

  auto* lower = new QHBoxLayout;
  lower->addWidget(chart_, 1);
  lower->addWidget(table_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(upper, 3);
  layout->addLayout(classes);
  layout->addLayout(actions);
  layout->addWidget(answer_);
  layout->addWidget(detail_);
  layout->addLayout(lower, 4);

  // Connected only now: adding the first law already changed the current index, and ChoiceChanged
  // needs the check boxes, Find and the t box, which did not exist then. The direct call that
  // follows makes up for the signal missed.
  connect(choice_, &QComboBox::currentIndexChanged, this, [this] { ChoiceChanged(); });
  ChoiceChanged();
  // Gives the captions, buttons and tips their first texts and, as no answer exists yet, shows the
  // "no answer" line.
  Retranslate();
  // Ctrl+C copies the question in words with the answer and its figures.
  auto* copy = new QShortcut(QKeySequence::Copy, this, [this] { CopyAnswer(); });
  // Limits Ctrl+C to the time when the focus is in this page, so other pages of the window keep
  // the key for themselves.
  copy->setContext(Qt::WidgetWithChildrenShortcut);
}

// Sets the page's own texts again from their source strings, then renews the answer. It must run
// after the controls are built, as it uses them without checking.
void TLawsPage::Retranslate() {
  for (int i = 0; i < choice_->count(); ++i)
    choice_->setItemText(i, Tr(kLaws[static_cast<std::size_t>(i)]));
  choice_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "The law")));
  choice_->view()->setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "The laws to choose from")));
  for (const auto& [label, text] : captions_) label->setText(Tr(text));
  // Tip is worked out anew each time, so the bounds in the tips follow the regional format as well
  // as the language.
  for (const auto& [box, tip] : tips_) {
    box->setToolTip(Tip(tip));
    box->setAccessibleName(Tip(tip));
  }
  correction_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "Continuity correction")));
  curve_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "Normal curve on the chart")));
  lessThan_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "less than")));
  exactly_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "exactly")));
  moreThan_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "more than")));
  solve_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "Solve")));
  solve_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "Solve the chosen law's question")));
  find_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "Find")));
  find_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "Find the smallest value reaching t")));
  find_->setToolTip(Tr(
      QT_TRANSLATE_NOOP("LawsPage", "The smallest value whose cumulative probability reaches t")));
  fromBernoulli_->setText(Tr(QT_TRANSLATE_NOOP("LawsPage", "From the Bernoulli page")));
  fromBernoulli_->setToolTip(Tr(QT_TRANSLATE_NOOP(
      "LawsPage",
      "Takes p from the Bernoulli page's outcome table and n from the panel (for Poisson, "
      "lambda = n * p)")));
  chart_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("LawsPage", "Chart of the distribution")));
  convention_->setText(Tr(kConventions[choice_->currentIndex()]));
  // The engine writes its texts in the language of the moment it answers.
  if (shown_ && solveAgain_) {
    // Goes to Show and not through Present, so the repeated question is not remembered a second
    // time, and the k and conditions of the original Solve still colour the chart.
    Show(solveAgain_());
  } else {
    Show(std::nullopt);
  }
}

void TLawsPage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

TLawChoice TLawsPage::Choice() const {
  return static_cast<TLawChoice>(choice_->currentIndex());
}

// The order is less than, exactly, more than, which the condition set takes by position.
engine::TConditionSet TLawsPage::Conditions() const {
  return {lessThan_->isChecked(), exactly_->isChecked(), moreThan_->isChecked()};
}

// Fits the page to the chosen law. The three classes are disabled for "at least one", whose
// question is fixed, and Find with its t box for the binomial law, which has no Find.
void TLawsPage::ChoiceChanged() {
  inputs_->setCurrentIndex(choice_->currentIndex());
  convention_->setText(Tr(kConventions[choice_->currentIndex()]));
  const bool classes = Choice() != TLawChoice::AtLeastOne;
  for (QCheckBox* box : {lessThan_, exactly_, moreThan_}) box->setEnabled(classes);
  find_->setEnabled(Choice() != TLawChoice::Binomial);
  target_->setEnabled(Choice() != TLawChoice::Binomial);
}

// Each closure captures the texts and ticks by value, so running it again after the boxes were
// edited still asks the question on show. The dialogs are captured by reference and must outlive
// the stored closure. The number passed beside it serves only to colour the chart; the engine gets
// the typed text itself.
void TLawsPage::SolveClick() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const engine::TConditionSet c = Conditions();
  switch (Choice()) {
    case TLawChoice::Waiting:
      Present(
          [&dialogs, c, r = FromQt(waitR_->text()), p = FromQt(waitP_->text()),
           m = FromQt(waitM_->text())] {
            return engine::laws::SolveWaiting({r, p, m}, c, dialogs);
          },
          waitM_->text().toLongLong());
      break;
    case TLawChoice::Poisson:
      Present(
          [&dialogs, c, rate = FromQt(rate_->text()), k = FromQt(count_->text())] {
            return engine::laws::SolvePoissonCount({rate, k}, c, dialogs);
          },
          count_->text().toLongLong());
      break;
    case TLawChoice::Binomial:
      Present(
          [&dialogs, c, n = FromQt(trialsN_->text()), p = FromQt(trialsP_->text()),
           k = FromQt(trialsK_->text()), correction = correction_->isChecked(),
           curve = curve_->isChecked()] {
            return engine::laws::SolveBinomialApproximation({n, p, k}, c, correction, curve,
                                                            dialogs);
          },
          trialsK_->text().toLongLong());
      break;
    case TLawChoice::AtLeastOne:
      // This law has no k and no classes to compare with, so 0 is passed and the conditions stay
      // out of the call.
      Present([&dialogs, p = FromQt(oneP_->text()),
               n = FromQt(oneN_->text())] { return engine::laws::SolveAtLeastOne(p, n, dialogs); },
              0);
      break;
  }
}

// Asks for the smallest value whose cumulative probability reaches t. The value itself is what is
// sought, so m or k goes to the engine as an empty text.
void TLawsPage::FindClick() {
  platform::IDialogs& dialogs = services_.Dialogs;
  const std::string t = FromQt(target_->text());
  switch (Choice()) {
    case TLawChoice::Waiting:
      Present(
          [&dialogs, t, r = FromQt(waitR_->text()), p = FromQt(waitP_->text())] {
            return engine::laws::FindWaiting({r, p, ""}, t, dialogs);
          },
          0);
      break;
    case TLawChoice::Poisson:
      Present(
          [&dialogs, t, rate = FromQt(rate_->text())] {
            return engine::laws::FindPoissonCount({rate, ""}, t, dialogs);
          },
          0);
      break;
    case TLawChoice::Binomial:
      // Find and the t box are disabled for this law, so there is nothing to ask.
      break;
    case TLawChoice::AtLeastOne:
      Present([&dialogs, t,
               p = FromQt(oneP_->text())] { return engine::laws::FindAtLeastOne(p, t, dialogs); },
              0);
      break;
  }
}

// Runs a question for the first time and records it. The k and conditions are stored before Show,
// which passes them to the chart.
void TLawsPage::Present(TSolve solve, std::int64_t k) {
  shownK_ = k;
  shownConditions_ = Conditions();
  const std::optional<engine::laws::TPageAnswer> answer = solve();
  // The closure is moved only after it has run. A refused question leaves none behind, so
  // Retranslate has nothing to repeat and shows the "no answer" line.
  solveAgain_ = answer ? std::move(solve) : nullptr;
  Show(answer);
  if (answer) services_.Remember(answer->Question, answer->Answer, answer->Detail);
}

// Brings every output into line with the answer, or empties them all when there is none. Present
// and Retranslate both end here, so shown_ matches what is on the page and is what CopyAnswer
// reads.
void TLawsPage::Show(const std::optional<engine::laws::TPageAnswer>& answer) {
  shown_ = answer;
  // Drops the old rows first, so neither a refused question nor an answer without rows leaves an
  // earlier table standing.
  table_->setRowCount(0);
  if (!answer) {
    answer_->setText(Tr(kNoAnswer));
    detail_->clear();
    lines_->clear();
    chart_->Clear();
    return;
  }
  answer_->setText(ToQt(answer->Answer));
  detail_->setText(ToQt(answer->Detail));
  QString lines;
  for (const std::string& line : answer->Lines) lines += ToQt(line) + "\n";
  lines_->setPlainText(lines);
  if (answer->Law.Rows.empty()) {
    chart_->Clear();
  } else {
    chart_->Show(*answer, shownK_, shownConditions_);
    // T for the number of trials waited, X for a count, as the convention texts name them.
    const QString x = Choice() == TLawChoice::Waiting ? "T" : "X";
    QStringList header{"i", "P(" + x + " = i)", "P(" + x + " <= i)", "P(" + x + " >= i)"};
    // With a stride above 1 the rows skip values, and the heading says so: a stride of 5 gives "i
    // (every 5)".
    if (answer->Law.Stride > 1) {
      header[0] =
          QCoreApplication::translate("LawsPage", "i (every %1)")
              .arg(ToQt(engine::GroupThousands(static_cast<std::uint64_t>(answer->Law.Stride))));
    }
    table_->setHorizontalHeaderLabels(header);
    // The rows must exist before the cells are set, since setItem takes no item outside the
    // table's size.
    table_->setRowCount(static_cast<int>(answer->Law.Rows.size()));
    int r = 0;
    for (const auto& row : answer->Law.Rows) {
      const QString cells[4] = {ToQt(engine::GroupThousands(static_cast<std::uint64_t>(row.I))),
                                ToQt(engine::FormatSignificant(row.Term, 10)),
                                ToQt(engine::FormatSignificant(row.AtMost, 10)),
                                ToQt(engine::FormatSignificant(row.AtLeast, 10))};
      // The table takes ownership of each item and deletes it when its row is removed.
      for (int col = 0; col < 4; ++col) table_->setItem(r, col, new QTableWidgetItem(cells[col]));
      ++r;
    }
  }
}

// Copies from the stored answer and not from the labels, since the question in words appears in
// none of them. The first line reads "question: answer (detail)", and each of the engine's lines
// follows on its own. Without an answer the clipboard is left as it was.
void TLawsPage::CopyAnswer() const {
  if (!shown_) return;
  std::string text = platform::Arg(platform::Translate("LawsPage", "%1: %2 (%3)"),
                                   {shown_->Question, shown_->Answer, shown_->Detail});
  for (const std::string& line : shown_->Lines) text += "\n" + line;
  QApplication::clipboard()->setText(ToQt(text));
}

// The page is made without a parent, so the caller must place it in a window or layout that then
// owns it.
QWidget* MakeLawsPage(TPageServices& services) {
  return new TLawsPage(services);
}

}  // namespace ui
