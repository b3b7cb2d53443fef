// The history of answered questions and its lines of text.
#include "engine/history/History.h"

#include <ctime>

#include "engine/text/AnswerText.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace engine {

// Copies the question's raw numbers for the replay and fixes the wording now, so HistoryLine later
// needs neither the question nor the solution.
THistoryEntry SolveEntry(const TQuestion& question, const TSolution& solution, TPageInputs inputs) {
  THistoryEntry entry;
  entry.Page = question.Page;
  entry.Trials = question.Trials;
  entry.Asked = question.Asked;
  entry.Conditions = question.Conditions;
  entry.Range = question.Range;
  entry.Inputs = std::move(inputs);
  entry.Question = QuestionInWords(question);
  // P(a <= X <= b) goes in as its line, which names a and b.
  entry.Answer = question.Range && solution.Range
                     ? IntervalLine(question.Range->first, question.Range->second,
                                    solution.Range->Value, solution.Range->Log10)
                     : solution.Report;
  entry.Detail = solution.Detail;
  entry.Time = std::chrono::system_clock::now();
  return entry;
}

THistoryEntry FindNEntry(const TQuestion& question, const TTarget& target, TDirection direction,
                         const TFindNResult& result, TPageInputs inputs) {
  // Works on a copy so that the found n reaches both the stored Trials and the wording: asked with
  // 50 trials and found at 17, the entry holds 17. With nothing found, 50 stays.
  TQuestion asked = question;
  if (result.Found) asked.Trials = result.N;
  THistoryEntry entry;
  entry.Page = asked.Page;
  entry.Trials = asked.Trials;
  entry.Asked = asked.Asked;
  entry.Conditions = asked.Conditions;
  // Range is not copied, so a find's entry has none even where the question carries a..b.
  entry.Inputs = std::move(inputs);
  entry.Question = FindQuestionWords(asked, target, direction);
  entry.Answer =
      result.Found ? "n = " + std::to_string(result.N) : platform::Translate("History", "none");
  entry.Detail = FindNText(result, target, direction);
  entry.Time = std::chrono::system_clock::now();
  return entry;
}

std::string HistoryLine(const THistoryEntry& entry) {
  const std::time_t t = std::chrono::system_clock::to_time_t(entry.Time);
  // localtime_r fills this local struct, where localtime would share a static one.
  std::tm local{};
  localtime_r(&t, &local);
  // "14:03:27" takes 8 characters and the closing null, so 16 is ample.
  char clock[16];
  std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  const std::string answer = platform::Trim(entry.Answer);
  // The time, the question, the answer (and its detail): one sentence, so
  // that a language may set its own punctuation around them.
  if (entry.Detail.empty()) {
    return platform::Arg(platform::Translate("History", "%1  %2: %3"),
                         {clock, entry.Question, answer});
  }
  return platform::Arg(platform::Translate("History", "%1  %2: %3 (%4)"),
                       {clock, entry.Question, answer, entry.Detail});
}

// Dropping the oldest before appending keeps the size within kCapacity. Once full, each Add shifts
// the indexes down by one: the entry at 5 is then at 4, so indexes held across an Add go stale.
void THistory::Add(THistoryEntry entry) {
  if (entries_.size() == kCapacity) entries_.pop_front();
  entries_.push_back(std::move(entry));
}

// An index past the end throws std::out_of_range through At; no indexes give an empty text, and a
// repeated one repeats its line.
std::string THistory::CopyText(const std::vector<std::size_t>& indexes) const {
  std::string text;
  for (const std::size_t i : indexes) text += HistoryLine(At(i)) + "\n";
  return text;
}

}  // namespace engine
