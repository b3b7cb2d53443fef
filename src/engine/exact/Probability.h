// The probability engine: the outcome table of one trial, the repeated
// Bernoulli trials and the hypergeometric distribution, with the condition
// set and the report they share. Written against plain data: the window
// reads its controls into these types, calls the functions below and writes
// the report. Every function that can show a message takes the dialogs to
// show it with and installs them as the process-wide dialogs (where the big
// numbers report) for the length of the call, so a computation has one
// channel: its own boxes and the big numbers' land in the same place, in
// order. The dialogs installed before are back when the call returns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Extended.h"

class TInteger;

namespace engine {

// ---- Outcome table ---------------------------------------------------------

// One column of the outcome table: identifier (row 0), probability text
// (row 1) and success mark (row 2). Column 0 holds the row captions and is
// never read.
using TOutcomeColumn = std::array<std::string, 3>;
using TOutcomeTable = std::vector<TOutcomeColumn>;

// The per-column state of the last evaluation, kept by the window between
// evaluations: both arrays are resized to the column count, keeping the
// entries that already existed.
struct TOutcomeState {
  std::vector<Extended> OutcomeProbs;
  std::vector<bool> SuccessFlags;
};

struct TOutcomeResult {
  bool Valid = false;
  Extended SuccessProb = 0;
  std::int32_t SuccessCount = 0;
  std::int32_t OutcomeCount = 0;
};

// Checks the table and gives the probability that one trial is a success:
// the sum of the marked outcomes, taken as 1 where it is above 1 (the sum
// test lets the probabilities add up to as much as 1.01, and a p above 1
// would give terms below 0 and answers above 1). Every fault is reported by
// exactly one message box (after the value-text parser's own), and Valid is
// false.
TOutcomeResult EvaluateOutcomeTable(const TOutcomeTable& table, TOutcomeState& state,
                                    platform::IDialogs& dialogs);

// ---- Condition set and report ----------------------------------------------

// The three check boxes of ConditionBox, in item order.
struct TConditionSet {
  bool LessThan = false;
  bool Exactly = false;
  bool MoreThan = false;
};

// The three class values: terms with i < k, the term with i = k, terms with i > k.
struct TClassValues {
  Extended LessThan = 0;
  Extended Exactly = 0;
  Extended MoreThan = 0;
};

// Sorts the term for i successes into its class: i < k adds to the less-than
// sum, i > k to the more-than sum, and i = k is the exactly value.
void AddTerm(TClassValues& classes, std::int32_t i, std::int32_t k, Extended term);

// The terms for i = 0, 1, ... in index order, each sorted into its class by
// AddTerm: the same sums as adding them one by one while they are computed.
TClassValues ClassifyTerms(const std::vector<Extended>& terms, std::int32_t k);

// The sum of the checked classes, added in the order less than, exactly, more than.
Extended Answer(const TClassValues& classes, const TConditionSet& conditions);
// The answer as SolutionLbl shows it: "%6.3f" with the regional separator.
std::string Report(Extended answer);

// ---- Repeated Bernoulli trials ---------------------------------------------

// C(n, k) through a 32-digit big float; 1 for k >= n. Shows "Problem too
// large for current implementation" and gives 0 when the count does not fit
// an Extended or a signed 64-bit integer (n above 66 or so; the panel asks
// for n up to 50).
std::int64_t Combinations(std::int64_t n, std::int64_t k, platform::IDialogs& dialogs);

// C(n, k) p^k (1 - p)^(n - k) with 32-digit big floats; shows "Bernoulli
// result failed for this case" and gives 0 when the term does not fit.
Extended BinomialProbability(std::int32_t n, std::int32_t k, Extended p,
                             platform::IDialogs& dialogs);

// BinomialProbability(n, i, p) for i = 0 to n, in that order, bit for bit,
// with the same messages in the same order; the counts come from one row
// instead of one Combinations per term. Empty for n < 0.
std::vector<Extended> RepeatedTrialTerms(std::int32_t n, Extended p, platform::IDialogs& dialogs);

// The terms of RepeatedTrialTerms sorted into the classes by i against k.
TClassValues RepeatedTrialClasses(std::int32_t n, std::int32_t k, Extended p,
                                  platform::IDialogs& dialogs);

// ---- Hypergeometric distribution -------------------------------------------

// result := C(n, k) from exact factorials: 1 for k = 0 or k = n, 0 for k < 0 or k > n.
void BigCombinations(std::int32_t k, std::int32_t n, TInteger& result);

// The one message that refuses an urn that cannot exist, or nullopt for one
// that can: "There are only 22 items: 83 of them cannot be successes" for
// K > N, else "Cannot draw 25 items from 22" for n > N (when both hold, the
// first is the one shown). N = 0, n = 0, K = 0 and K = N are urns.
std::optional<std::string> UrnRefusal(std::int32_t N, std::int32_t K, std::int32_t n);

// The functions below show the refusal once and give nullopt for an urn
// UrnRefusal refuses; they compute nothing then.

// The term C(K, i) C(N - K, n - i) / C(N, n), the quotient to 10 significant
// digits; a term beyond Extended is reported by the conversion and gives 0.
std::optional<Extended> HypergeometricProbability(std::int32_t N, std::int32_t K, std::int32_t n,
                                                  std::int32_t i, platform::IDialogs& dialogs);

// HypergeometricProbability(N, K, n, i) for i = 0 to n, in that order, bit
// for bit: the counts come from two rows and C(N, n), and the reciprocal of
// C(N, n) that every quotient multiplies by is formed once. Empty for n < 0.
std::optional<std::vector<Extended>> HypergeometricTerms(std::int32_t N, std::int32_t K,
                                                         std::int32_t n,
                                                         platform::IDialogs& dialogs);

// Every term C(K, i) C(N - K, n - i) / C(N, n) for i = 0 to n, sorted into the
// classes by i against k.
std::optional<TClassValues> HypergeometricClasses(std::int32_t N, std::int32_t K, std::int32_t n,
                                                  std::int32_t k, platform::IDialogs& dialogs);

}  // namespace engine
