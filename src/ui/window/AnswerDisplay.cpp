// Each page's last answer on the panel: the report, the detail line, the
// chart and the open table of the page on show, the question each answers,
// and the grey of an answer whose inputs have changed since (members of
// TForm1; the handlers that ask are in U_Quorix2.cpp).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "engine/text/AnswerText.h"
#include "engine/text/DistributionText.h"
#include "engine/text/QuestionText.h"
#include "ui/pages/Samples.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/IntervalBar.h"
#include "ui/window/U_Quorix2.h"
#include "ui/window/WindowDesign.h"

using ui::GridRows;
using ui::TPage;

namespace {

// The checked conditions as the check list names them, for the table's heading.
QString ConditionsText(const engine::TConditionSet& conditions) {
  QStringList names;
  if (conditions.LessThan) names << QCoreApplication::translate("WindowLayout", "less than");
  if (conditions.Exactly) names << QCoreApplication::translate("WindowLayout", "exactly");
  if (conditions.MoreThan) names << QCoreApplication::translate("WindowLayout", "more than");
  return names.isEmpty() ? QCoreApplication::translate("AnswerDisplay", "nothing checked")
                         : names.join(QCoreApplication::translate("AnswerDisplay", " + "));
}

// The question in words, for the table's heading; counts from 10,000 on
// with the thousands separator, as labels show them.
QString HeadingOf(const engine::TQuestion& q) {
  const auto count = [](std::int64_t c) { return ui::ToQt(engine::CountText(c)); };
  if (q.Page == engine::TQuestionPage::Urn) {
    return QCoreApplication::translate("AnswerDisplay",
                                       "%1 items, %2 of them successes, %3 drawn, k = %4: %5")
        .arg(count(q.Items), count(q.Successes), count(q.Trials), count(q.Asked),
             ConditionsText(q.Conditions));
  }
  return QCoreApplication::translate("AnswerDisplay", "%1 trials, p = %2, k = %3: %4")
      .arg(count(q.Trials), ui::ToQt(engine::FormatSignificant(q.P, 10)), count(q.Asked),
           ConditionsText(q.Conditions));
}

// The report and the answer line of P(a <= X <= b).
void SayBetween(ui::TPageAnswer& answer, const ui::TBetweenAnswer& between) {
  const engine::TIntervalProbability& p = between.Probability;
  answer.Report = ui::ToQt(engine::Report(p.Value));
  answer.Line = ui::ToQt(engine::IntervalLine(between.From, between.To, p.Value, p.Log10));
}

}  // namespace

void TForm1::ShowReport(const engine::TClassValues& classes,
                        const engine::TConditionSet& conditions,
                        const std::optional<ui::TBetweenAnswer>& between) {
  TPageAnswer answer;
  if (between) {
    answer.Between = between;
    answer.Words = [](TPageAnswer& said) { SayBetween(said, *said.Between); };
  } else {
    const Extended value = engine::Answer(classes, conditions);
    // Solve has read k and n from the very boxes a moment ago.
    answer.Words = [value, conditions, k = SuccessCountUD->value(),
                    n = TottrialsUD->value()](TPageAnswer& said) {
      said.Report = ui::ToQt(engine::Report(value));
      said.Line = ui::ToQt(engine::AnswerLine(conditions, k, n, value));
    };
  }
  answer.Words(answer);
  GiveAnswer(std::move(answer));
}

void TForm1::ShowDistribution(engine::TDistribution distribution, const engine::TQuestion& asked,
                              const std::optional<ui::TBetweenAnswer>& between) {
  TPageAnswer answer;
  // The report and the answer line from the answer's own numbers, which
  // stay when the distribution is dropped; the table's heading is the
  // question's (Answered keeps the question itself).
  answer.Words = [conditions = distribution.Conditions, k = distribution.Asked,
                  n = engine::TrialsOf(distribution), value = distribution.Answer,
                  log10 = distribution.AnswerLog10](TPageAnswer& said) {
    said.Report = ui::ToQt(engine::Report(value));
    said.Line = ui::ToQt(engine::AnswerLine(conditions, k, n, value, log10));
    if (said.Between) SayBetween(said, *said.Between);
    if (said.Distribution && said.Asked) said.Heading = HeadingOf(*said.Asked);
  };
  answer.Between = between;
  answer.Distribution = std::move(distribution);
  answer.Asked = asked;
  answer.Words(answer);
  GiveAnswer(std::move(answer));
}

TPage TForm1::AnsweringPage() const {
  // Outside a Solve (a page calling the panel on its own) the answer is the
  // page on show's, for the inputs on show.
  return solving_.empty() ? ActivePage() : solving_.back().Page;
}

void TForm1::GiveAnswer(TPageAnswer answer) {
  const TPage page = AnsweringPage();
  answers_.Give(page, std::move(answer),
                solving_.empty() ? CurrentQuestion(page) : solving_.back().Question,
                solving_.empty() ? answers_.InputChanges() : solving_.back().AskedAt);
  if (page == ActivePage()) ShowPageAnswer();
}

void TForm1::Answered(const engine::TQuestion& asked, engine::TPageInputs inputs) {
  TPageAnswer& answer = answers_.At(AnsweringPage());
  answer.Asked = asked;
  // The chart's pictures carry the whole question as their title.
  if (AnsweringPage() == ActivePage()) {
    DistributionChart->SetTitle(ui::ToQt(engine::QuestionInWords(asked)));
  }
  // P(a <= X <= b) goes into the history as its line, which names a and b.
  Remember(asked, std::move(inputs), ui::FromQt(answer.Between ? answer.Line : answer.Report),
           answer.Distribution ? engine::DetailLine(*answer.Distribution) : std::string());
}

void TForm1::ClearAnswer(TPage page) {
  answers_.Clear(page);
  if (page == ActivePage()) ShowPageAnswer();
}

const std::optional<engine::TDistribution>& TForm1::Distribution() const {
  return answers_.At(ActivePage()).Distribution;
}

void TForm1::ShowPageAnswer() {
  const TPageAnswer& answer = answers_.At(ActivePage());
  SolutionLbl->setText(answer.Given ? answer.Report
                                    : QCoreApplication::translate("WindowDesign", ui::NoAnswer));
  if (AnswerLbl->text() != answer.Line) AnswerLbl->setText(answer.Line);
  ShowTails(answer.Distribution);
  if (answer.Distribution) {
    DetailLbl->setText(ui::ToQt(engine::DetailLine(*answer.Distribution)));
    ui::TChartModel model = ui::ChartModelOf(*answer.Distribution);
    if (answer.Between) {
      // The bars of a to b stand out as the checked classes' do otherwise.
      for (ui::TChartBar& bar : model.Bars) {
        bar.Checked = bar.I >= answer.Between->From && bar.I <= answer.Between->To;
      }
    }
    DistributionChart->SetModel(std::move(model));
    if (answer.Asked) DistributionChart->SetTitle(ui::ToQt(engine::QuestionInWords(*answer.Asked)));
  } else {
    // Only where there is something to take away: a label's text and the
    // chart's model each ask for the panel to be laid out again.
    if (!DetailLbl->text().isEmpty()) DetailLbl->setText(QString());
    if (!DistributionChart->Model().Empty()) DistributionChart->Clear();
  }
  if (tableDlg_) FillTable();
  RefreshStale();
  SetAnswerTips();
}

void TForm1::FillTable() {
  const TPageAnswer& answer = answers_.At(ActivePage());
  tableDlg_->SetDistribution(answer.Distribution, answer.Heading);
  // The interval bar asks what the panel asked, where it asked a range.
  if (answer.Between && answer.Distribution) {
    tableDlg_->Interval->IntervalA->setValue(answer.Between->From);
    tableDlg_->Interval->IntervalB->setValue(answer.Between->To);
  }
}

void TForm1::SetAnswerTips() {
  // The detail line may be cut at the panel's edge; its tip shows it whole.
  const std::pair<QLabel*, QString> tips[] = {
      {SolutionLbl, stale_ ? QCoreApplication::translate("WindowDesign", ui::StaleTip) : QString()},
      {AnswerLbl,
       stale_ ? QCoreApplication::translate("WindowDesign", ui::StaleTip) : AnswerLbl->text()},
      {DetailLbl,
       stale_ ? QCoreApplication::translate("WindowDesign", ui::StaleTip) : DetailLbl->text()}};
  for (const auto& [label, tip] : tips) {
    if (label->toolTip() != tip) label->setToolTip(tip);
  }
}

void TForm1::InputChanged() {
  answers_.InputChanged();
  RefreshStale();
}

void TForm1::RefreshStale() {
  // Without a change since its question was read, an answer is current;
  // after changes it is current again only where they have been undone.
  const TPage page = ActivePage();
  SetStale(answers_.Stale(page, [this, page] { return CurrentQuestion(page); }));
}

void TForm1::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  // Effects, not styles: they grey the texts and the bars alike and leave
  // the widgets' fonts and styles alone. Setting none removes the old one.
  for (QWidget* label : {static_cast<QWidget*>(SolutionLbl), static_cast<QWidget*>(AnswerLbl),
                         static_cast<QWidget*>(DetailLbl), TailsBox}) {
    QGraphicsOpacityEffect* faint = nullptr;
    if (stale) {
      faint = new QGraphicsOpacityEffect;
      faint->setOpacity(ui::StaleOpacity);
    }
    label->setGraphicsEffect(faint);
  }
  SetAnswerTips();
  QGraphicsColorizeEffect* grey = nullptr;
  if (stale) {
    grey = new QGraphicsColorizeEffect;
    grey->setColor(Qt::gray);
    grey->setStrength(1);
  }
  DistributionChart->setGraphicsEffect(grey);
}

void TForm1::SetDistributionShown(bool shown) {
  distributionShown_ = shown;
  if (!shown) {
    // The reports stay; what was beside them goes.
    answers_.DropDistributions();
    ShowPageAnswer();
  }
  for (QWidget* extra : {static_cast<QWidget*>(TableBtn), static_cast<QWidget*>(TailsBtn),
                         static_cast<QWidget*>(DistributionChart)}) {
    extra->setVisible(shown);
  }
  SetTailsShown(shown && TailsBtn->isChecked());
}

void TForm1::SetTailsShown(bool shown) {
  // The tails take the detail line's place; its text stays in its tip.
  TailsBox->setVisible(shown);
  DetailLbl->setVisible(distributionShown_ && !shown);
}

void TForm1::ShowTails(const std::optional<engine::TDistribution>& distribution) {
  if (!distribution) {
    for (QPushButton* tail : TailBtns) tail->setText(QString());
    return;
  }
  const std::array<engine::TTail, 5> tails = engine::Tails(*distribution);
  const std::int32_t n = engine::TrialsOf(*distribution);
  for (std::size_t t = 0; t < tails.size(); ++t) {
    const QString text = ui::ToQt(engine::AnswerLine(tails[t].Conditions, distribution->Asked, n,
                                                     tails[t].Value, tails[t].Log10));
    QPushButton* tail = TailBtns[t];
    if (tail->text() == text) continue;
    tail->setText(text);
    tail->setAccessibleName(text);
  }
}

void TForm1::AskTail(std::size_t index) {
  static constexpr bool Checked[5][3] = {{true, false, false},
                                         {true, true, false},
                                         {false, true, false},
                                         {false, true, true},
                                         {false, false, true}};
  for (int i = 0; i < 3; ++i) {
    ConditionBox->item(i)->setCheckState(Checked[index][i] ? Qt::Checked : Qt::Unchecked);
  }
  SolveBtnClick();
}
