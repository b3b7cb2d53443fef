// The engine's second path: binomial and hypergeometric distributions beyond
// the panel's small ranges (n above 50, k above 100, N or K above 100), in
// Extended, written against the law interface (Law.h) so that any law that
// implements it has the same distribution, rows and classes. One term is
// computed directly (the law's LnTerm), the others by the ratio recurrences
// outward from it; a sum of terms is added from its small far end inwards
// with compensated summation and stops where the terms can no longer change
// it, so a Solve costs in the order of the standard deviation, not of n.
// Values below the Extended range are carried as logarithms.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/Law.h"
#include "engine/solve/Distribution.h"
#include "platform/Extended.h"

namespace engine {

// Inside these ranges the first path answers (the counts of the original
// design): n <= 50 trials or draws, k <= 100 asked, N and K <= 100 items.
constexpr std::int32_t kSmallTrials = 50;
constexpr std::int32_t kSmallAsked = 100;
constexpr std::int32_t kSmallPopulation = 100;

// The log10 of the answer the checked classes add up to, where it lies
// below the Extended range (its value is then 0 or subnormal); else none.
std::optional<Extended> AnswerLog10BelowRange(const laws::TClassLogs& c,
                                              const TConditionSet& conditions);

bool IsSmallRepeatedTrialProblem(std::int32_t n, std::int32_t k);
bool IsSmallHypergeometricProblem(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k);

// The binomial or hypergeometric law by value, for callers that ask for
// single terms and sums of one law at given counts (tests, intervals,
// sampling plans): a thin hold of Binomial.h or Hypergeometric.h whose
// calls go to the law and to the sums of Law.h.
class TLargeLaw {
 public:
  // n >= 0 trials with success probability p in [0, 1].
  static TLargeLaw Binomial(std::int32_t n, Extended p);
  // 0 <= K <= N, 0 <= n <= N.
  static TLargeLaw Hypergeometric(std::int32_t N, std::int32_t K, std::int32_t n);

  const laws::ILaw& Law() const;

  // The values with a non-zero probability: Low() to High().
  std::int32_t Low() const { return static_cast<std::int32_t>(Law().Low()); }
  std::int32_t High() const { return static_cast<std::int32_t>(Law().High()); }
  std::int32_t Mode() const { return static_cast<std::int32_t>(Law().Mode()); }

  // ln P(i), straight from the saddle-point form; -infinity outside the support.
  Extended LnTerm(std::int32_t i) const { return Law().LnTerm(i); }
  // P(i) as an Extended: 0 (or subnormal) where it lies below the range.
  Extended Term(std::int32_t i) const { return Law().Term(i); }
  // P(i + 1) / P(i) for Low() <= i < High().
  Extended UpRatio(std::int32_t i) const { return Law().UpRatio(i); }
  // P(i - 1) / P(i) for Low() < i <= High().
  Extended DownRatio(std::int32_t i) const { return Law().DownRatio(i); }

  // The sum of P(i) for a <= i <= b (cut to the support; 0 when empty),
  // laws::Sum.
  TLogValue Sum(std::int32_t a, std::int32_t b) const { return laws::Sum(Law(), a, b); }

 private:
  explicit TLargeLaw(laws::TBinomial law) : law_(law) {}
  explicit TLargeLaw(laws::THypergeometric law) : law_(law) {}
  std::variant<laws::TBinomial, laws::THypergeometric> law_;
};

// The classes of k asked, each summed on its own from its far end, kept as
// logarithms (a class may lie far below the Extended range): laws::ClassLogs.
using TLargeClassLogs = laws::TClassLogs;
TLargeClassLogs LargeClassLogs(const TLargeLaw& law, std::int32_t k);

// The same classes as Extended values, without the rows of a distribution:
// for the searches that ask for the classes at many n.
TClassValues LargeClasses(const laws::ILaw& law, std::int32_t k);
TClassValues LargeClasses(const TLargeLaw& law, std::int32_t k);

// Rows of the shown range are listed outright up to this n; beyond it the
// range holding all but kShownTail of the mass is shown.
constexpr std::int32_t kWholeRangeUpTo = 200;
constexpr Extended kShownTail = 1e-9L;

// The distribution of `law` for k asked: the classes, the answer (with its
// log10 when it lies below the Extended range), the rows of the shown range
// with both cumulative sums, and the mass on either side of them.
//
// One walk from the mode outwards gives the rows and the classes: a class
// whose terms the walk covers is summed from them, and only a class out in
// a tail beyond them (below 1e-15 of the mode's term at its near end) is
// walked on its own from that end, so that it keeps its digits and its
// logarithm.
TDistribution LargeDistribution(const laws::ILaw& law, std::int32_t n, std::int32_t k,
                                const TConditionSet& conditions, const TMoments& moments);

// The second path of RepeatedTrialDistribution, for any n and k; p outside
// [0, 1] (or not a number) gives no rows and an answer that is not finite.
TDistribution LargeRepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                             const TConditionSet& conditions);

// The second path of HypergeometricDistribution, for any N, K, n, k; an urn
// that cannot be drawn (K > N, n > N, a negative count) gives no rows and the
// answer 0.
TDistribution LargeHypergeometricDistribution(std::int32_t N, std::int32_t K, std::int32_t n,
                                              std::int32_t k, const TConditionSet& conditions);

// A table row whose values may lie below the Extended range: the log10 of
// each value that does (the value itself is then 0 or subnormal).
struct TLargeRow {
  TTableRow Values;
  std::optional<Extended> Log10[3];  // of P(X = i), P(X <= i), P(X >= i)
};

// Rows first to last (cut to 0..n) of the law's table, each P(X = i),
// P(X <= i) and P(X >= i) with the cumulative sums from the far ends: for
// lazy tables that list rows beyond the shown range.
std::vector<TLargeRow> LargeRows(const laws::ILaw& law, std::int32_t n, std::int32_t first,
                                 std::int32_t last);
std::vector<TLargeRow> LargeRows(const TLargeLaw& law, std::int32_t n, std::int32_t first,
                                 std::int32_t last);

}  // namespace engine
