// The window's questions read from its controls, once per Solve: the
// panel's n, k and conditions with the single trial of the page (the grid's
// p as Extended and as an exact fraction, the urn's N and K, the advanced
// page's probability) as one engine::TQuestion; the page's inputs for the
// history; and the texts an answer's staleness is judged by. Solve, Find,
// the history and the chart's title all start from these.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <string>
#include <utility>

#include "platform/Translate.h"
#include "ui/pages/AdvancedPage.h"
#include "ui/pages/Samples.h"
#include "ui/qt/QtPlatform.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/U_Quorix2.h"

using ui::GridRows;
using ui::TPage;

namespace {

engine::TQuestionPage QuestionPageOf(TPage page) {
  if (page == TPage::Hypergeometric) return engine::TQuestionPage::Urn;
  if (page == TPage::Advanced) return engine::TQuestionPage::Advanced;
  return engine::TQuestionPage::Bernoulli;
}

}  // namespace

engine::TConditionSet TForm1::ReadConditions() const {
  engine::TConditionSet conditions;
  conditions.LessThan = ConditionBox->item(0)->checkState() == Qt::Checked;
  conditions.Exactly = ConditionBox->item(1)->checkState() == Qt::Checked;
  conditions.MoreThan = ConditionBox->item(2)->checkState() == Qt::Checked;
  return conditions;
}

engine::TQuestion TForm1::QuestionOf(Extended p,
                                     const std::optional<engine::TFraction>& exactP) const {
  engine::TQuestion q;
  q.Page = QuestionPageOf(ActivePage());
  q.Trials = TottrialsUD->value();
  q.Asked = SuccessCountUD->value();
  q.Conditions = ReadConditions();
  q.P = p;
  q.ExactP = exactP;
  if (BetweenBox->isChecked()) q.Range = std::pair{FromUD->value(), ToUD->value()};
  return q;
}

engine::TQuestion TForm1::UrnQuestionOf(int N, int K) const {
  engine::TQuestion q = QuestionOf(0, std::nullopt);
  q.Page = engine::TQuestionPage::Urn;
  q.Items = N;
  q.Successes = K;
  return q;
}

void TForm1::ReadHypergeometricInputs(int& N, int& K) const {
  N = PopulationBox()->value();
  K = SuccessItemsBox()->value();
}

engine::TOutcomeTable TForm1::ReadOutcomeTable() const {
  engine::TOutcomeTable table(static_cast<std::size_t>(StringGrid2->ColCount()));
  for (int col = 0; col < StringGrid2->ColCount(); ++col) {
    for (int row = 0; row < GridRows; ++row) {
      table[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] =
          ui::FromQt(StringGrid2->Cells(col, row));
    }
  }
  return table;
}

std::optional<TForm1::TPageQuestion> TForm1::ReadBernoulliQuestion() {
  if (!ReadPendingTypedP()) return std::nullopt;
  // The grid is read once: its probabilities, their exact fraction and the
  // history's copy of the table all come from this one reading.
  TPageQuestion read;
  read.Inputs.Table = ReadOutcomeTable();
  const engine::TOutcomeResult result =
      engine::EvaluateOutcomeTable(read.Inputs.Table, OutcomeState, dialogs_);
  if (!result.Valid) return std::nullopt;
  // The exact p also names the question in words when the distribution is hidden.
  read.Question =
      QuestionOf(result.SuccessProb, engine::ExactSuccessProbability(read.Inputs.Table));
  return read;
}

engine::TPageInputs TForm1::PageInputs() const {
  engine::TPageInputs inputs;
  switch (ActivePage()) {
    case TPage::Bernoulli:
      inputs.Table = ReadOutcomeTable();
      break;
    case TPage::Hypergeometric:
      inputs.Items = UpDown1->value();
      inputs.Successes = UpDown2->value();
      break;
    case TPage::Advanced:
      if (AdvancedPage) {
        inputs.ProblemName = ui::FromQt(AdvancedPage->GroupBox1->title());
        inputs.Expression = ui::FromQt(AdvancedPage->ExpressionEdt->text());
        inputs.ExpressionValue = AdvancedPage->AdvancedTrialProb;
      }
      break;
    case TPage::Intro:
      break;
  }
  return inputs;
}

std::optional<engine::TQuestion> TForm1::PanelQuestion() {
  switch (ActivePage()) {
    case TPage::Bernoulli: {
      std::optional<TPageQuestion> read = ReadBernoulliQuestion();
      if (!read) return std::nullopt;
      return std::move(read->Question);
    }
    case TPage::Hypergeometric: {
      int N = 0;
      int K = 0;
      ReadHypergeometricInputs(N, K);
      if (K > N) {
        dialogs_.ShowMessage(platform::Arg(
            platform::Translate("QuestionReading",
                                "There are only %1 items: %2 of them cannot be successes"),
            {std::to_string(N), std::to_string(K)}));
        return std::nullopt;
      }
      return UrnQuestionOf(N, K);
    }
    case TPage::Advanced:
      if (!AdvancedPage) return std::nullopt;
      return QuestionOf(AdvancedPage->AdvancedTrialProb, std::nullopt);
    case TPage::Intro:
      break;
  }
  return std::nullopt;
}

QStringList TForm1::CurrentQuestion(TPage page) const {
  // Texts as the controls hold them: copies of Qt's shared strings, cheap
  // enough to take on every Solve.
  const engine::TConditionSet conditions = ReadConditions();
  const QChar marks[] = {QChar(conditions.LessThan ? 'L' : '-'),
                         QChar(conditions.Exactly ? 'E' : '-'),
                         QChar(conditions.MoreThan ? 'M' : '-')};
  QStringList question = {Edit2->text(), Edit3->text(), QString(marks, 3)};
  if (BetweenBox->isChecked()) question << FromEdit->text() << ToEdit->text();
  switch (page) {
    case TPage::Bernoulli:
      question.reserve(question.size() + 1 + qsizetype{GridRows} * StringGrid2->ColCount());
      question << QString::number(StringGrid2->ColCount());
      // Column 0 holds the rows' captions, which ask nothing: a caption
      // written in another language leaves the question as it was.
      for (int col = 1; col < StringGrid2->ColCount(); ++col) {
        for (int row = 0; row < GridRows; ++row) question << StringGrid2->Cells(col, row);
      }
      break;
    case TPage::Hypergeometric:
      question << Edit4->text() << Edit1->text();
      break;
    case TPage::Advanced:
      // Every bit of the probability: an answer for a neighbouring value is
      // another answer.
      question << QString::asprintf("%La", singleTrial_);
      break;
    case TPage::Intro:
      break;
  }
  return question;
}
