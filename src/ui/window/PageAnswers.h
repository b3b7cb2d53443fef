// The answers of the working pages, as data: each page's last answer with
// the question it answers, and whether the inputs on show still ask it.
// No widget is touched here; the window reads its inputs into the texts a
// question is compared by (TForm1::CurrentQuestion) and shows what this
// model holds (ui::TAnswerPanel, AnswerPanel.h).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "ui/window/ActionPoints.h"

namespace ui {

// P(a <= X <= b) as the panel asked it with "between" checked.
struct TBetweenAnswer {
  std::int32_t From = 0;  // a
  std::int32_t To = 0;    // b
  engine::TIntervalProbability Probability;
};

// A page's last answer and the question it answers.
struct TPageAnswer {
  bool Given = false;
  QString Report;
  // The answer in symbols, for AnswerLbl.
  QString Line;
  std::optional<engine::TDistribution> Distribution;
  // Set where the answer is P(a <= X <= b): the chart marks the bars a to b.
  std::optional<TBetweenAnswer> Between;
  // The question in words, for the table's heading.
  QString Heading;
  // The inputs answered, as TForm1::CurrentQuestion gives them, and the
  // count of input changes when they were read.
  QStringList Question;
  unsigned AskedAt = 0;
  // The same question as data, for the history, Ctrl+C and the chart's
  // picture.
  std::optional<engine::TQuestion> Asked;
  // Writes Report, Line and Heading from what the answer holds, in the
  // window's language: as the answer is given, and again after a change of
  // language. Empty for an answer with nothing to write.
  std::function<void(TPageAnswer&)> Words;
};

class TPageAnswers {
 public:
  const TPageAnswer& At(TPage page) const { return answers_[Index(page)]; }
  TPageAnswer& At(TPage page) { return answers_[Index(page)]; }

  // Keeps `answer` as the last of `page`, answering the inputs `question`
  // read after `askedAt` input changes.
  void Give(TPage page, TPageAnswer answer, QStringList question, unsigned askedAt);
  // The page's answer taken away.
  void Clear(TPage page) { answers_[Index(page)] = TPageAnswer(); }
  // The reports stay; the distributions and their headings go.
  void DropDistributions();
  // Every answer's texts written again (TPageAnswer::Words).
  void Reword();

  // Counts a change of any input.
  void InputChanged() { ++inputChanges_; }
  unsigned InputChanges() const { return inputChanges_; }
  // The answers given so far, so that a Solve can tell whether it answered.
  unsigned AnswersGiven() const { return answersGiven_; }

  // The page's answer has been given and no input has changed since its
  // question was read: the inputs still ask it, without comparing.
  bool Unchanged(TPage page) const;
  // The page's answer belongs to other inputs than `current`, read only
  // where inputs have changed since its question was read (changes undone
  // make it current again).
  bool Stale(TPage page, const std::function<QStringList()>& current) const;

 private:
  static std::size_t Index(TPage page) { return static_cast<std::size_t>(page); }

  std::array<TPageAnswer, PageCount> answers_;
  unsigned inputChanges_ = 0;
  unsigned answersGiven_ = 0;
};

}  // namespace ui
