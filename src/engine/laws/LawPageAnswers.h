// The questions of the page of waiting times, Poisson counts, the normal
// approximation and "at least one success", from the typed texts to the
// answer in words: each function reads its inputs (with their limits and
// messages, shown through the dialogs, and then gives nullopt), makes the
// computation and writes the question, the answer, the detail with the
// convention in use, and the rows for the chart and the table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/laws/LawAnswers.h"
#include "engine/laws/Normal.h"
#include "platform/Dialogs.h"

namespace engine::laws {

struct TPageAnswer {
  std::string Question;            // in words, for the history and the clipboard
  std::string Answer;              // the answer line
  std::string Detail;              // moments and the convention in use
  std::vector<std::string> Lines;  // further figures, one a line
  TLawAnswer Law;                  // the rows of the chart and the table
  // The normal curve over the rows (its density at each row's value), when
  // asked for; empty otherwise.
  std::vector<Extended> Curve;
};

// The texts of one typed question.
struct TWaitingInput {
  std::string R, P, M;
};
struct TPoissonInput {
  std::string Rate, K;
};
struct TBinomialInput {
  std::string N, P, K;
};

// The Poisson law stands beside the binomial up to this p, where it is the
// approximation books use.
constexpr Extended kPoissonBesideUpTo = 0.1L;

// Limits of the boxes.
constexpr std::int64_t kMaxBinomialTrials = 1000000000;

// "Check at least one of less than, exactly, more than" when none is.
// P(T < m), P(T = m), P(T > m) of the trial of the r-th success.
std::optional<TPageAnswer> SolveWaiting(const TWaitingInput& input, const TConditionSet& conditions,
                                        platform::IDialogs& dialogs);
// P(X < k), P(X = k), P(X > k) of Poisson(lambda).
std::optional<TPageAnswer> SolvePoissonCount(const TPoissonInput& input,
                                             const TConditionSet& conditions,
                                             platform::IDialogs& dialogs);
// P(X < k), P(X = k), P(X > k) of B(n, p) exactly, with the normal
// approximation and its error, for a small p (up to kPoissonBesideUpTo) the
// Poisson value of rate n p beside it and the difference, and the sigma
// rules.
std::optional<TPageAnswer> SolveBinomialApproximation(const TBinomialInput& input,
                                                      const TConditionSet& conditions,
                                                      bool continuityCorrection, bool curve,
                                                      platform::IDialogs& dialogs);

// Find: the smallest m with P(T <= m) >= t; the smallest k with
// P(X <= k) >= t; the smallest n with P(at least one success) >= t. The
// target t typed as a probability, 0 < t <= 1 for the first two.
std::optional<TPageAnswer> FindWaiting(const TWaitingInput& input, const std::string& target,
                                       platform::IDialogs& dialogs);
std::optional<TPageAnswer> FindPoissonCount(const TPoissonInput& input, const std::string& target,
                                            platform::IDialogs& dialogs);
std::optional<TPageAnswer> FindAtLeastOne(const std::string& p, const std::string& target,
                                          platform::IDialogs& dialogs);
// P(at least one success) and P(no success) in n trials, n up to 10^15.
std::optional<TPageAnswer> SolveAtLeastOne(const std::string& p, const std::string& n,
                                           platform::IDialogs& dialogs);

}  // namespace engine::laws
