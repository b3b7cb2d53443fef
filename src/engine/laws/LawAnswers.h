// What the waiting-time and Poisson page asks of a law: the three classes
// of a value with the checked ones added, the mean and sd, the rows of the
// shown range for the chart and the table, and the quantile behind Find;
// the binomial law for the normal approximation as one more law of the
// interface; and the typed inputs read with their limits and messages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/exact/Probability.h"
#include "engine/laws/AtLeastOne.h"
#include "engine/laws/Binomial.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Law.h"
#include "engine/laws/LawSearch.h"
#include "platform/Dialogs.h"
#include "platform/Extended.h"

namespace engine::laws {

// ---- typed inputs -------------------------------------------------------------

// A whole number from low to high typed in `text` (digits, optionally with
// the regional thousands separator). Anything else shows
// "<name> must be a whole number from <low> to <high>" with both bounds in
// grouped digits, and gives nullopt.
std::optional<std::int64_t> ReadCount(const std::string& text, const std::string& name,
                                      std::int64_t low, std::int64_t high,
                                      platform::IDialogs& dialogs);

// A probability typed as a decimal, a fraction or a percent ("30%"),
// exactly, in lowest terms, read by the value-text parser (its own messages
// for a text it rejects). Above 1
// shows "<name> must lie between 0 and 1"; more than 17 decimals, or a
// fraction beyond 2^63, shows "Type <name> with at most 17 decimals".
std::optional<TRatio> ReadProbability(const std::string& text, const std::string& name,
                                      platform::IDialogs& dialogs);

// The Poisson rate: a decimal or fraction, or a product of two ("1000 *
// 0.003", "n p" from the Bernoulli page), from kMinPoissonRate to
// kMaxPoissonRate; outside it shows
// "The rate must lie between 0.000000001 and 1,000,000,000".
std::optional<Extended> ReadRate(const std::string& text, platform::IDialogs& dialogs);

// ---- answers ----------------------------------------------------------------------

// One row of the table: P(X = i), P(X <= i), P(X >= i).
struct TLawRow {
  std::int64_t I = 0;
  Extended Term = 0, AtMost = 0, AtLeast = 0;
};

// Rows of the shown range stop at this count: a wider range is shown by
// every Stride-th value.
constexpr std::int64_t kMaxShownRows = 401;
// The shown range holds all but some 1e-9 of the mass (cut at the largest
// value a law's tails reach, for the waiting time kMaxWaitingTrials).
constexpr Extended kShownTail = 5e-10L;

struct TLawAnswer {
  TLogValue LessThan, Exactly, MoreThan;
  TLogValue Answer;  // the checked classes added
  Extended Mean = 0, Sd = 0;
  std::vector<TLawRow> Rows;
  std::int64_t Stride = 1;
};

// The classes of value k, their checked sum, the moments and the rows of
// the shown range. k from Low() - 1 on. One walk out from the mode
// (TCumulativeSums: the terms above 1e-24 of the mode's, some 10.5 standard
// deviations either side) gives the rows and both cumulative sums; a class
// holding at least 1e-7 of the mass is read off it (what the walk leaves
// out is then below 1e-17 of it), a smaller one is summed from k outwards
// (the waiting time's classes always come from its own tails). The walk
// costs in the order of the law's sd: some 6.6e5 terms at lambda = 1e9. A
// law too wide to walk (64 sd beyond 4e6 values) has its classes summed on
// their own and its rows' tails summed one by one.
// `alsoFrom`, when given, is handed the walk's sums before they go, for
// figures of the same law that a page shows beside (the sigma rules); a law
// too wide to walk never calls it.
TLawAnswer SolveLaw(const TTailedLaw& law, std::int64_t k, const TConditionSet& conditions,
                    const std::function<void(const TCumulativeSums&)>& alsoFrom = {});

// ---- texts ----------------------------------------------------------------------------

// A value to 10 significant digits with the regional separator, from its
// logarithm where it lies below the Extended range ("4.315e-60206").
std::string ValueText(const TLogValue& value);

}  // namespace engine::laws
