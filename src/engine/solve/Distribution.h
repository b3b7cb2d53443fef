// The whole distribution behind one Solve: every term P(i) for i = 0 to n
// with its class and both cumulative sums, the mean and standard deviation,
// and the answer as an exact reduced fraction where the inputs are exact.
// The terms are the very ones the report is summed from (one pass, so each
// message of the computation is shown once), which keeps the chart, the
// table and the detail line in step with SolutionLbl.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/laws/Law.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace engine {

namespace laws {
class ILaw;
}

// Which class of the condition set the term for i successes falls in.
enum class TTermClass { LessThan, Exactly, MoreThan };

TTermClass ClassOf(std::int32_t i, std::int32_t k);
bool IsChecked(TTermClass termClass, const TConditionSet& conditions);

// One row of the distribution table: P(X = i), P(X <= i), P(X >= i). The
// cumulative sums are added in Extended, P(X <= i) from i = 0 upwards and
// P(X >= i) from i = n downwards (small tail terms first).
struct TTableRow {
  std::int32_t I = 0;
  Extended Probability = 0;
  Extended AtMost = 0;
  Extended AtLeast = 0;
  bool operator==(const TTableRow&) const = default;
};

struct TDistributionRow : TTableRow {
  TTermClass Class = TTermClass::LessThan;
  bool Checked = false;  // the row's class is among the checked conditions
};

// The storage of a distribution's rows. A Solve of the second path lists
// up to some 2 10^5 rows of 80 bytes (n = 10^9): fresh pages for them on
// every Solve cost more than the rows themselves. So each thread keeps the
// largest block it last freed and hands it out again to the next request it
// holds; all other requests go to operator new. The block's size is kept in
// a header in front of the rows, since a request may get a larger block.
namespace rowstorage {
void* Allocate(std::size_t bytes);
void Free(void* rows) noexcept;
}  // namespace rowstorage

// A row added with emplace_back(kUnwritten) is left as its storage holds
// it, for a caller that writes every field of it next: the rows are
// aggregates, so writing the fields makes the row, and a row of three
// Extended values costs as much to zero as to fill (each Extended a store
// of the x87 unit).
struct TUnwritten {};
inline constexpr TUnwritten kUnwritten{};

template <class T>
struct TRowAllocator {
  using value_type = T;
  TRowAllocator() = default;
  template <class U>
  TRowAllocator(const TRowAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t count) {
    return static_cast<T*>(rowstorage::Allocate(count * sizeof(T)));
  }
  void deallocate(T* rows, std::size_t /*count*/) noexcept { rowstorage::Free(rows); }
  template <class U>
  void construct(U* /*row*/, TUnwritten /*tag*/) noexcept {}
  template <class U, class... TArgs>
  void construct(U* row, TArgs&&... args) {
    ::new (static_cast<void*>(row)) U(std::forward<TArgs>(args)...);
  }
  template <class U>
  bool operator==(const TRowAllocator<U>& /*other*/) const {
    return true;
  }
};

using TRowVector = std::vector<TDistributionRow, TRowAllocator<TDistributionRow>>;

// Mean and standard deviation. Not defined (Defined false, both 0) where the
// terms are not a probability distribution, so that no NaN reaches the user:
//  - binomial: p not in [0, 1] (a table whose probabilities sum to a little
//    more than 1, or an expression on the advanced page), or n < 0;
//  - urn: a negative count (K > N and n > N are refused before).
// For the urn with N = 0 (nothing to draw, n = 0) the mean is 0, and with
// N <= 1 the spread is 0: the finite-population factor (N - n) / (N - 1) is
// then 0 / 0, and a draw of all or nothing of one item does not vary.
struct TMoments {
  bool Defined = false;
  Extended Mean = 0;
  Extended StandardDeviation = 0;
};

// n p and sqrt(n p (1 - p)).
TMoments BinomialMoments(std::int32_t n, Extended p);
// n K / N and sqrt(n (K / N) (1 - K / N) (N - n) / (N - 1)).
TMoments HypergeometricMoments(std::int32_t N, std::int32_t K, std::int32_t n);

// A fraction in lowest terms, as decimal digit text: the numerator with a
// leading "-" when negative, the denominator 1 or more.
struct TFraction {
  std::string Numerator;
  std::string Denominator;
  bool operator==(const TFraction&) const = default;
};

// numerator / denominator in lowest terms (both are divided by their gcd);
// denominator > 0.
TFraction Reduced(TInteger& numerator, TInteger& denominator);

// The detail line shows an exact answer only when neither part has more
// digits than this; an exact answer that surely has a longer denominator
// is not computed.
constexpr std::size_t kLongestShownFractionPart = 30;

// Inside the panel's small ranges the rows cover i = 0 to n and nothing is
// left beside them. Beyond them (the second path, engine/LargeDistribution.h)
// the rows cover the shown range First to First + Rows.size() - 1, and the
// mass on either side of it is kept in BelowShown and AboveShown.
struct TDistribution {
  std::int32_t Asked = 0;  // k
  TRowVector Rows;         // i = First to the last shown value
  TClassValues Classes;    // as RepeatedTrialClasses / HypergeometricClasses give them
  Extended Answer = 0;     // Answer(Classes, conditions): what SolutionLbl reports
  TMoments Moments;
  std::optional<TFraction> ExactAnswer;
  std::int32_t First = 0;   // i of Rows[0]
  Extended BelowShown = 0;  // P(X < First)
  Extended AboveShown = 0;  // P(X > i of the last row)
  // log10 of the answer where it lies below the Extended range (Answer is
  // then 0 or subnormal); none otherwise.
  std::optional<Extended> AnswerLog10;
  // The second path's classes as logarithms, so that a tail below the
  // Extended range keeps its value; none on the first path, whose classes
  // lie within it.
  std::optional<laws::TClassLogs> ClassLogs;
  // The second path's law and n, so that a table may list rows beyond the
  // shown range (engine/DistributionRows.h); none on the first path.
  std::shared_ptr<const laws::ILaw> Law;
  std::int32_t Trials = 0;
  TConditionSet Conditions;  // the checked classes the answer sums
};

// The success probability of an outcome table as an exact fraction: the sum
// of the marked outcomes' values read by valuetext::ExactValueText, with the
// same column rules as EvaluateOutcomeTable (blank identifiers ignored, an
// empty probability read as 0.0), taken as 1 where it is above 1 as
// EvaluateOutcomeTable takes it. nullopt unless every defined outcome's
// probability text is exact. Silent; call it after EvaluateOutcomeTable has
// accepted the table.
std::optional<TFraction> ExactSuccessProbability(const TOutcomeTable& table);

// The sum over the checked classes of C(n, i) a^i (b - a)^(n - i), over b^n,
// reduced, for p = a / b (b > 0). nullopt for n < 0, and where the reduced
// denominator is sure to have more than kLongestShownFractionPart digits:
// that is decided from n, the checked terms and b before the powers are
// formed, so a Solve spends no time on a fraction the line would not show.
// Beyond 50 trials only b^n itself is weighed: nullopt unless it has at most
// kLongestShownFractionPart digits (so up to 99 trials of a fair coin).
std::optional<TFraction> ExactRepeatedTrialAnswer(std::int32_t n, std::int32_t k,
                                                  const TFraction& p,
                                                  const TConditionSet& conditions);

// The sum over the checked classes of C(K, i) C(N - K, n - i), over C(N, n),
// reduced, with the counts of BigCombinations. nullopt for an urn UrnRefusal
// refuses (K > N or n > N) and for n < 0, and where C(N, n), which the
// reduced denominator divides, has more than kLongestShownFractionPart
// digits by its log-gamma estimate (never for N up to 100): no exact work is
// done then.
std::optional<TFraction> ExactHypergeometricAnswer(std::int32_t N, std::int32_t K, std::int32_t n,
                                                   std::int32_t k, const TConditionSet& conditions);

// Beyond n <= 50 and k <= 100 (and, for the urn, N <= 100 and K <= 100)
// both functions below answer through the second path of
// engine/LargeDistribution.h, which shows no messages; the exact answer is
// added there only where its denominator promises to fit the detail line.
//
// The Bernoulli and advanced pages: the terms of RepeatedTrialTerms (with
// their messages, once each), their classes, table rows and moments; the
// exact answer when the caller has an exact p (the Bernoulli page, from
// ExactSuccessProbability), else none.
TDistribution RepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                        const TConditionSet& conditions,
                                        platform::IDialogs& dialogs,
                                        const std::optional<TFraction>& exactP = std::nullopt);

// The urn page: the terms of HypergeometricTerms and everything derived
// from them; for an urn that cannot exist, its one refusal and nullopt.
std::optional<TDistribution> HypergeometricDistribution(std::int32_t N, std::int32_t K,
                                                        std::int32_t n, std::int32_t k,
                                                        const TConditionSet& conditions,
                                                        platform::IDialogs& dialogs);

}  // namespace engine
