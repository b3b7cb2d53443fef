// The question of the panel in words ("50 trials, p = 1/6, exactly 10
// successes"), the copy line that puts it before the detail line, and the
// texts of the find-n, find-k and range results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/exact/Probability.h"
#include "engine/questions/Questions.h"
#include "engine/solve/Distribution.h"
#include "platform/Extended.h"

namespace engine {

// p as its exact fraction where there is one ("1/6", "0" and "1" for the
// whole ones), else to 10 significant digits with the regional separator.
std::string ProbabilityWords(Extended p, const std::optional<TFraction>& exactP);

// The checked conditions for k: "exactly 10 successes", "fewer than 3
// successes", "more than 1 success"; two boxes read as one phrase ("at most
// 3 successes", "at least 3 successes", "not exactly 3 successes"), all
// three as "any number of successes", none as "no condition checked".
std::string ConditionWords(const TConditionSet& conditions, std::int32_t k);

// "50 trials, p = 1/6" or "10 draws from 52 items with 13 successes".
std::string TrialWords(const TQuestion& question);

// TrialWords, ", ", ConditionWords.
std::string QuestionInWords(const TQuestion& question);

// The question, ": " and the detail line, as one line for the clipboard.
std::string CopyLine(const TQuestion& question, const TDistribution& distribution);

// "n = 17: P = 0.9549408356; at n = 16, P = 0.9459290028", or
// "No n up to 1,000,000 reaches 95%" ("comes down to" for "at most"), with
// the target as the user typed it.
std::string FindNText(const TFindNResult& result, const TTarget& target, TDirection direction);

// What the search knew of the answer's course, for the answer of the
// checked conditions: empty where it is monotone; "P(exactly 10 successes)
// is not monotone in n: it rises, then falls, so every n up to its turn was
// tried" where it turns; "P(...) does not depend on n" where it is constant.
std::string ShapeNote(TShape shape, const TConditionSet& conditions, std::int32_t k);

// Two lines, "\n" between:
//   "Smallest k with P(X <= k) >= 95%: k = 12, P(X <= 12) = 0.9591"
//   "Largest k with P(X >= k) >= 95%: k = 4, P(X >= 4) = 0.9616"
std::string FindKText(const TFindKResult& result, const TTarget& target);

// "Find n: p = 1/6, more than 0 successes, at least 95%" or "Find n: 52
// items with 13 successes, ...": what a Find asked, for the history.
std::string FindQuestionWords(const TQuestion& question, const TTarget& target,
                              TDirection direction);

// "P(40 <= X <= 60) = 0.9647997997" (10 significant digits).
std::string IntervalText(std::int32_t a, std::int32_t b, Extended probability);
// The same from its logarithm where the probability lies below the
// Extended range: "P(27 <= X <= 622) = 6.544e-21661".
std::string IntervalText(std::int32_t a, std::int32_t b, const TIntervalProbability& probability);

}  // namespace engine
