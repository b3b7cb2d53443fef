/*
 * Keeps one answer per page and judges its currency in two steps: first the input-change count,
 * then, only if that moved, the question's texts.
 */
#include "ui/window/PageAnswers.h"

#include <utility>

namespace ui {

void TPageAnswers::Give(TPage page, TPageAnswer answer, QStringList question, unsigned askedAt) {
  answer.Given = true;
  answer.Question = std::move(question);
  answer.AskedAt = askedAt;
  answers_[Index(page)] = std::move(answer);
  // Clear never lowers this count, so a rise between two readings means an answer was given.
  ++answersGiven_;
}

void TPageAnswers::DropDistributions() {
  for (TPageAnswer& answer : answers_) {
    answer.Distribution.reset();
    // Reword leaves it empty, as the words need a distribution to write a heading.
    answer.Heading.clear();
  }
}

void TPageAnswers::Reword() {
  for (TPageAnswer& answer : answers_) {
    if (answer.Given && answer.Words) answer.Words(answer);
  }
}

bool TPageAnswers::Unchanged(TPage page) const {
  const TPageAnswer& answer = At(page);
  return answer.Given && answer.AskedAt == inputChanges_;
}

bool TPageAnswers::Stale(TPage page, const std::function<QStringList()>& current) const {
  const TPageAnswer& answer = At(page);
  // Asked at 4, now 6, texts equal: neither stale nor Unchanged.
  return answer.Given && answer.AskedAt != inputChanges_ && answer.Question != current();
}

}  // namespace ui
