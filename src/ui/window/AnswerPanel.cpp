// The panel's answer on show written into its widgets, and the answers a
// Solve gives with their words (AnswerPanel.h).
#include "ui/window/AnswerPanel.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <utility>

#include "engine/text/AnswerText.h"
#include "engine/text/DistributionText.h"
#include "engine/text/QuestionText.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/DistributionChart.h"
#include "ui/widgets/DistributionTable.h"
#include "ui/widgets/IntervalBar.h"
#include "ui/window/WindowDesign.h"

namespace ui {

namespace {

// The checked conditions as the check list names them, for the table's heading.
QString ConditionsText(const engine::TConditionSet& conditions) {
  QStringList names;
  if (conditions.LessThan) names << QCoreApplication::translate("WindowLayout", "less than");
  if (conditions.Exactly) names << QCoreApplication::translate("WindowLayout", "exactly");
  if (conditions.MoreThan) names << QCoreApplication::translate("WindowLayout", "more than");
  return names.isEmpty() ? QCoreApplication::translate("AnswerPanel", "nothing checked")
                         : names.join(QCoreApplication::translate("AnswerPanel", " + "));
}

// The question in words, for the table's heading; counts from 10,000 on
// with the thousands separator, as labels show them.
QString HeadingOf(const engine::TQuestion& q) {
  const auto count = [](std::int64_t c) { return ToQt(engine::CountText(c)); };
  if (q.Page == engine::TQuestionPage::Urn) {
    return QCoreApplication::translate("AnswerPanel",
                                       "%1 items, %2 of them successes, %3 drawn, k = %4: %5")
        .arg(count(q.Items), count(q.Successes), count(q.Trials), count(q.Asked),
             ConditionsText(q.Conditions));
  }
  return QCoreApplication::translate("AnswerPanel", "%1 trials, p = %2, k = %3: %4")
      .arg(count(q.Trials), ToQt(engine::FormatSignificant(q.P, 10)), count(q.Asked),
           ConditionsText(q.Conditions));
}

// The report and the answer line of P(a <= X <= b).
void SayBetween(TPageAnswer& answer, const TBetweenAnswer& between) {
  const engine::TIntervalProbability& p = between.Probability;
  answer.Report = ToQt(engine::Report(p.Value));
  answer.Line = ToQt(engine::IntervalLine(between.From, between.To, p.Value, p.Log10));
}

QString StaleTipText() {
  return QCoreApplication::translate("WindowDesign", StaleTip);
}

}  // namespace

TPageAnswer ReportAnswer(const engine::TClassValues& classes,
                         const engine::TConditionSet& conditions, std::int32_t k, std::int32_t n,
                         const std::optional<TBetweenAnswer>& between) {
  TPageAnswer answer;
  if (between) {
    answer.Between = between;
    answer.Words = [](TPageAnswer& said) { SayBetween(said, *said.Between); };
  } else {
    const Extended value = engine::Answer(classes, conditions);
    answer.Words = [value, conditions, k, n](TPageAnswer& said) {
      said.Report = ToQt(engine::Report(value));
      said.Line = ToQt(engine::AnswerLine(conditions, k, n, value));
    };
  }
  answer.Words(answer);
  return answer;
}

TPageAnswer DistributionAnswer(engine::TDistribution distribution, const engine::TQuestion& asked,
                               const std::optional<TBetweenAnswer>& between) {
  TPageAnswer answer;
  answer.Words = [conditions = distribution.Conditions, k = distribution.Asked,
                  n = engine::TrialsOf(distribution), value = distribution.Answer,
                  log10 = distribution.AnswerLog10](TPageAnswer& said) {
    said.Report = ToQt(engine::Report(value));
    said.Line = ToQt(engine::AnswerLine(conditions, k, n, value, log10));
    if (said.Between) SayBetween(said, *said.Between);
    if (said.Distribution && said.Asked) said.Heading = HeadingOf(*said.Asked);
  };
  answer.Between = between;
  answer.Distribution = std::move(distribution);
  answer.Asked = asked;
  answer.Words(answer);
  return answer;
}

void TAnswerPanel::Show(const TPageAnswer& answer) {
  w_.Report->setText(answer.Given ? answer.Report
                                  : QCoreApplication::translate("WindowDesign", NoAnswer));
  if (w_.Line->text() != answer.Line) w_.Line->setText(answer.Line);
  ShowTails(answer.Distribution);
  if (answer.Distribution) {
    w_.Detail->setText(ToQt(engine::DetailLine(*answer.Distribution)));
    TChartModel model = ChartModelOf(*answer.Distribution);
    if (answer.Between) {
      // The bars of a to b stand out as the checked classes' do otherwise.
      for (TChartBar& bar : model.Bars) {
        bar.Checked = bar.I >= answer.Between->From && bar.I <= answer.Between->To;
      }
    }
    w_.Chart->SetModel(std::move(model));
    if (answer.Asked) ShowTitle(*answer.Asked);
  } else {
    // Only where there is something to take away: a label's text and the
    // chart's model each ask for the panel to be laid out again.
    if (!w_.Detail->text().isEmpty()) w_.Detail->setText(QString());
    if (!w_.Chart->Model().Empty()) w_.Chart->Clear();
  }
  // A closed table is filled as it opens again (FillTable): filling it
  // copies the distribution and lists its rows, which costs as much again
  // as the rest of a Solve with the chart.
  if (table_ && table_->isVisible()) FillTable(answer);
  SetTips();
}

void TAnswerPanel::ShowTitle(const engine::TQuestion& asked) {
  w_.Chart->SetTitle(ToQt(engine::QuestionInWords(asked)));
}

void TAnswerPanel::FillTable(const TPageAnswer& answer) {
  table_->SetDistribution(answer.Distribution, answer.Heading);
  // The interval bar asks what the panel asked, where it asked a range.
  if (answer.Between && answer.Distribution) {
    table_->Interval->IntervalA->setValue(answer.Between->From);
    table_->Interval->IntervalB->setValue(answer.Between->To);
  }
}

void TAnswerPanel::SetTips() {
  // The detail line may be cut at the panel's edge; its tip shows it whole.
  const std::pair<QLabel*, QString> tips[] = {
      {w_.Report, stale_ ? StaleTipText() : QString()},
      {w_.Line, stale_ ? StaleTipText() : w_.Line->text()},
      {w_.Detail, stale_ ? StaleTipText() : w_.Detail->text()}};
  for (const auto& [label, tip] : tips) {
    if (label->toolTip() != tip) label->setToolTip(tip);
  }
}

void TAnswerPanel::SetStale(bool stale) {
  if (stale == stale_) return;
  stale_ = stale;
  // Effects, not styles: they grey the texts and the bars alike and leave
  // the widgets' fonts and styles alone. Setting none removes the old one.
  for (QWidget* label : {static_cast<QWidget*>(w_.Report), static_cast<QWidget*>(w_.Line),
                         static_cast<QWidget*>(w_.Detail), w_.TailsBox}) {
    QGraphicsOpacityEffect* faint = nullptr;
    if (stale) {
      faint = new QGraphicsOpacityEffect;
      faint->setOpacity(StaleOpacity);
    }
    label->setGraphicsEffect(faint);
  }
  SetTips();
  QGraphicsColorizeEffect* grey = nullptr;
  if (stale) {
    grey = new QGraphicsColorizeEffect;
    grey->setColor(Qt::gray);
    grey->setStrength(1);
  }
  w_.Chart->setGraphicsEffect(grey);
}

void TAnswerPanel::SetDistributionShown(bool shown) {
  distributionShown_ = shown;
  for (QWidget* extra : {static_cast<QWidget*>(w_.TableBtn), static_cast<QWidget*>(w_.TailsBtn),
                         static_cast<QWidget*>(w_.Chart)}) {
    extra->setVisible(shown);
  }
  SetTailsShown(shown && w_.TailsBtn->isChecked());
}

void TAnswerPanel::SetTailsShown(bool shown) {
  // The tails take the detail line's place; its text stays in its tip.
  w_.TailsBox->setVisible(shown);
  w_.Detail->setVisible(distributionShown_ && !shown);
}

void TAnswerPanel::RetranslateUi() {
  if (table_) table_->RetranslateUi();
}

void TAnswerPanel::ShowTails(const std::optional<engine::TDistribution>& distribution) {
  if (!distribution) {
    for (QPushButton* tail : w_.Tails) tail->setText(QString());
    return;
  }
  const std::array<engine::TTail, 5> tails = engine::Tails(*distribution);
  const std::int32_t n = engine::TrialsOf(*distribution);
  for (std::size_t t = 0; t < tails.size(); ++t) {
    const QString text = ToQt(engine::AnswerLine(tails[t].Conditions, distribution->Asked, n,
                                                 tails[t].Value, tails[t].Log10));
    QPushButton* tail = w_.Tails[t];
    if (tail->text() == text) continue;
    tail->setText(text);
    tail->setAccessibleName(text);
  }
}

}  // namespace ui
