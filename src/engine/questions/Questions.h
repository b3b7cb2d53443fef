// The inverse questions of the panel: how many trials (draws) until the
// answer reaches a target, which k holds a share t of the distribution, and
// the probability of a range a..b of the distribution table. The searches
// are written against an answer function, so any path of the engine can
// stand behind them; the adapters below give today's terms where the panel
// computes them and the engine's second path (LargeDistribution.h) beyond.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/exact/Probability.h"
#include "engine/solve/Distribution.h"
#include "engine/solve/ProblemLimits.h"
#include "engine/solve/Question.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace engine {

// The largest n the second path is written for: the panel's limit of n.
// The window hands the searches its own limit; on the urn page the bound is
// also N (no more draws than items).
constexpr std::int32_t kFindTrialLimit = kMostTrials;

// ---- Target --------------------------------------------------------------

// A target probability as the user typed it: Value in (0, 1), Text the
// trimmed typing ("95%", "0.95", "19/20"), which the result texts repeat.
struct TTarget {
  Extended Value = 0;
  std::string Text;
};

// Reads a decimal or fraction as the grid's cells are read
// (valuetext::ParseValueText, with its messages), or a percent: the same
// followed by "%" ("95%", "99.5 %"). A value outside (0, 1) shows "The target
// must lie between 0 and 1 (0% and 100%), neither included" and gives
// nullopt, as does a text the value parser rejects.
std::optional<TTarget> ParseTarget(const std::string& text, platform::IDialogs& dialogs);

// Whether `answer` reaches `target` in `direction`. Values that agree with
// the target to 14 significant digits count as reaching it, so that a
// target typed as an attained value (1 - (5/6)^4 = 671/1296) is reached
// where the exact answer equals it, whatever the last bit of the sum.
enum class TDirection { AtLeast, AtMost };
bool Reaches(Extended answer, Extended target, TDirection direction);

// ---- How the answer moves with n -------------------------------------------

// With k and p (or N and K) fixed, the answer as a function of n. Adding a
// trial (or drawing one more item) can only raise the count of successes,
// so P(X <= j) never rises with n and P(X >= j) never falls. The term
// P(X = k) has the ratio P_n / P_(n-1) = n q / (n - k) (urn: a product of
// two factors that fall with n), which falls with n: the term is zero below
// n = k, rises to a peak and falls from then on.
enum class TShape {
  Constant,      // none checked (0), all three (1), "fewer than 0", "at least 0"
  Rising,        // "more than k" = P(X >= k + 1), "at least k" (k >= 1), "not exactly 0"
  Falling,       // "fewer than k", "at most k", "exactly 0"
  RiseThenFall,  // "exactly k" for k >= 1
  FallThenRise,  // "not exactly k" = 1 - P(X = k) for k >= 1
};

TShape AnswerShape(const TConditionSet& conditions, std::int32_t k);
bool IsMonotone(TShape shape);

// ---- Find n ----------------------------------------------------------------

// The answer for n trials (draws), 0 <= n <= the search's limit.
using TAnswerAt = std::function<Extended(std::int32_t n)>;

struct TFindNResult {
  bool Found = false;
  std::int32_t N = 0;     // the smallest n >= 1 whose answer reaches the target
  Extended Answer = 0;    // the answer at N
  Extended Previous = 0;  // the answer at N - 1
  TShape Shape = TShape::Constant;
  std::int32_t Limit = 0;  // the largest n tried
};

// The smallest n in 1..limit whose answer reaches the target. A monotone
// answer is bisected (about 20 evaluations up to a million). An answer with
// one turn is walked n by n from 1 up to its turn, and past the turn, where
// it is monotone again, bisected; a step counts as the turn only where it
// moves by more than the answers' rounding (kTargetTolerance of them). Not
// found when limit < 1.
TFindNResult FindN(const TAnswerAt& answerAt, TShape shape, Extended target, TDirection direction,
                   std::int32_t limit);

// Where a once-turning answer turns. The term P(X = k) is 0 for n < k, so
// the answer is constant there; from n = k it moves one way up to n = Turn
// (the last n whose ratio P_n / P_(n-1) is at least 1) and the other way
// after it. Knowing this, the search never reads a turn from two answers
// that differ in their last bits only.
struct TTurn {
  std::int32_t Asked = 0;  // k
  std::int64_t Turn = 0;   // at least k
};

// Turn for P(X = k) of n trials of success probability p: the largest n
// with n q >= n - k, about k / p (no end for p = 0).
TTurn BinomialTurn(Extended p, std::int32_t k);
// Turn for the urn of N items with K successes: the largest n with
// n K <= k (N + 1) (no end for K = 0).
TTurn UrnTurn(std::int32_t N, std::int32_t K, std::int32_t k);

// The smallest n in 1..limit whose answer reaches the target, for an answer
// whose course is known: every stretch on which it is monotone (the
// constant one below k, up to the turn, after it) is searched by bisection
// where it moves towards the target and at its first n where it moves away,
// so that about 2 log2(limit) answers are asked, whatever the shape.
TFindNResult FindN(const TAnswerAt& answerAt, TShape shape, Extended target, TDirection direction,
                   std::int32_t limit, const TTurn& turn);

// ---- Find k ----------------------------------------------------------------

// The class values at n trials (draws) for k successes asked.
using TClassesAt = std::function<TClassValues(std::int32_t n, std::int32_t k)>;

struct TFindKResult {
  std::int32_t AtMostK = 0;   // the smallest k with P(X <= k) >= t
  Extended AtMostP = 0;       // P(X <= AtMostK)
  std::int32_t AtLeastK = 0;  // the largest k with P(X >= k) >= t
  Extended AtLeastP = 0;      // P(X >= AtLeastK)
};

// Both quantiles for n >= 0 trials, by bisection over k in 0..n; k = n and
// k = 0 always qualify (P(X <= n) = P(X >= 0) = 1).
TFindKResult FindK(const TClassesAt& classesAt, std::int32_t n, Extended target);

// ---- Answer functions --------------------------------------------------------

// Class values for success probability p: today's big-float terms
// (RepeatedTrialClasses, what the panel's Solve reports) for n up to 50,
// the second path's classes beyond. `dialogs` takes the messages of today's
// terms (none arise for p in [0, 1] and n up to 50).
TClassesAt BernoulliClassesAt(Extended p, platform::IDialogs& dialogs);

// Class values for the urn of N items with K successes (0 <= K <= N): today's
// exact terms (HypergeometricClasses) for N up to 100, the second path's
// classes beyond. Callers keep n <= N.
TClassesAt UrnClassesAt(std::int32_t N, std::int32_t K, platform::IDialogs& dialogs);

// The answer for the checked conditions and k, from `classesAt`.
TAnswerAt AnswerAt(TClassesAt classesAt, const TConditionSet& conditions, std::int32_t k);

// The answers of the two adapters above, except that beyond today's range an
// answer made of the term P(X = k) alone ("exactly k", or "not exactly k" as
// its complement) takes that one term instead of walking the tails: the
// once-turning answers are the ones walked n by n.
TAnswerAt BernoulliAnswerAt(Extended p, const TConditionSet& conditions, std::int32_t k,
                            platform::IDialogs& dialogs);
TAnswerAt UrnAnswerAt(std::int32_t N, std::int32_t K, const TConditionSet& conditions,
                      std::int32_t k, platform::IDialogs& dialogs);

// ---- The question's own searches ---------------------------------------------

// Find n for the question's single trial, conditions and k, up to `limit`
// and on the urn page also up to N. Callers keep K <= N.
TFindNResult FindTrials(const TQuestion& question, Extended target, TDirection direction,
                        std::int32_t limit, platform::IDialogs& dialogs);

// Find k for the question's single trial at its n.
TFindKResult FindSuccesses(const TQuestion& question, Extended target, platform::IDialogs& dialogs);

// ---- Between a and b -------------------------------------------------------

// The values a and b may take: those the distribution table lists one by
// one (every value 0 to n up to n = 100,000, otherwise the shown range,
// which holds all but 1e-9 of the mass).
std::pair<std::int32_t, std::int32_t> IntervalLimits(const TDistribution& distribution);

// P(a <= X <= b), with its log10 where it lies below the Extended range
// (Value is then 0 or subnormal). It reads as its Value where a plain
// number is wanted, and IntervalText shows it from the logarithm.
struct TIntervalProbability {
  Extended Value = 0;
  std::optional<Extended> Log10;
  // Implicit on purpose: callers that show or add the plain value read it
  // as before.
  operator Extended() const { return Value; }
};

// P(a <= X <= b): the terms of the values a to b (cut to IntervalLimits)
// summed with compensation, never a difference of two cumulative sums,
// which would lose the digits of a small range in a tail. 0 when a > b.
// Where that sum lies below the Extended range on the second path, the
// law's own sum of the same values gives it as a logarithm.
TIntervalProbability IntervalProbability(const TDistribution& distribution, std::int32_t a,
                                         std::int32_t b);

}  // namespace engine
