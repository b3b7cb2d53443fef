// The history of answered questions: one line per Solve or Find, the
// newest last, at most 1,000 lines while the program runs (the oldest goes
// first), each with what it takes to put the question back into its page
// and the panel.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/solve/Question.h"
#include "engine/solve/Solve.h"
#include "engine/text/QuestionText.h"

namespace engine {

// The inputs of the page the question was asked on: the outcome table on
// the Bernoulli page, N and K on the urn page, the problem's name and
// expression (with the probability it gave) on the advanced page.
struct TPageInputs {
  TOutcomeTable Table;
  std::int32_t Items = 0;      // N
  std::int32_t Successes = 0;  // K
  std::string ProblemName;
  std::string Expression;
  Extended ExpressionValue = 0;
};

struct THistoryEntry {
  TQuestionPage Page = TQuestionPage::Bernoulli;
  std::int32_t Trials = 0;  // n, as the panel is to show it on replay
  std::int32_t Asked = 0;   // k
  TConditionSet Conditions;
  // a..b where "between" was checked, for the panel on replay.
  std::optional<std::pair<std::int32_t, std::int32_t>> Range;
  TPageInputs Inputs;
  std::string Question;  // in words
  // The report ("0.116"), the line of P(a <= X <= b) where a..b was asked,
  // or a find's result ("n = 17").
  std::string Answer;
  std::string Detail;  // the detail line, or the find's values
  std::chrono::system_clock::time_point Time;
};

// The line of a Solve of `question` on a page with the inputs `inputs`,
// stamped now: the question in words; the report of the answer ("0.116"),
// or where a..b was asked the line of P(a <= X <= b) ("P(40 ≤ X ≤ 60) =
// 0.9647997997"); and the solution's detail line, empty where it was not
// asked for. The texts are the panel's, written from the solution's values.
THistoryEntry SolveEntry(const TQuestion& question, const TSolution& solution, TPageInputs inputs);

// The line of a Find n for `question`, stamped now: what was asked
// ("Find n: p = 1/6, more than 0 successes, at least 95%"), "n = 17" or
// "none", and the found values as the dialog shows them. A line whose n was
// found puts that n in the panel on replay; one without, the panel's n.
THistoryEntry FindNEntry(const TQuestion& question, const TTarget& target, TDirection direction,
                         const TFindNResult& result, TPageInputs inputs);

// "14:03:27  50 trials, p = 1/6, exactly 10 successes: 0.116 (P = 0.1156...)":
// the local time, two blanks, the question, ": ", the answer trimmed, and the
// detail in brackets when there is one.
std::string HistoryLine(const THistoryEntry& entry);

class THistory {
 public:
  static constexpr std::size_t kCapacity = 1000;

  void Add(THistoryEntry entry);
  std::size_t Size() const { return entries_.size(); }
  // Oldest first.
  const THistoryEntry& At(std::size_t index) const { return entries_.at(index); }
  // The lines of the given entries, in the order given, one per "\n"-ended line.
  std::string CopyText(const std::vector<std::size_t>& indexes) const;
  void Clear() { entries_.clear(); }

 private:
  std::deque<THistoryEntry> entries_;
};

}  // namespace engine
