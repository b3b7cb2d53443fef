// What a page asks of any law beyond the sums of the law interface: a law
// with its two tails (its own where it has better ones), the classes of a
// value through those tails, and the quantile, for values up to the int64
// range and laws with no upper end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::laws {

// A law with its tails, which a law may compute its own way (the waiting
// time through the binomial tails); by default laws::Sum.
struct TTailedLaw {
  const ILaw& Law;
  // P(X <= k) and P(X > k) for k >= Low() - 1.
  std::function<TLogValue(std::int64_t)> AtMost;
  std::function<TLogValue(std::int64_t)> MoreThan;
  // The largest value a quantile or the shown range may reach.
  std::int64_t Reach = kUnbounded;
  // Whether a class near the mode may be taken as 1 less the others; a law
  // with tails of its own leaves this off and has both classes summed.
  bool Complement = true;
};
TTailedLaw Tailed(const ILaw& law, std::int64_t reach);

// The classes of value k: laws::ClassLogs where the tails are the law's
// sums, else both classes through the law's own tails.
TClassLogs Classes(const TTailedLaw& law, std::int64_t k);

// The smallest k with P(X <= k) >= t, 0 < t <= 1, or nullopt when it lies
// beyond law.Reach. P(X <= k) is monotone in k: the search starts at the
// normal law's estimate mean + z_t sd and steps by single terms from the
// two tails there (up to 64 steps, which covers the laws near the normal
// one); failing that it brackets by doubling from the mode and halves.
// Above t = 1/2 the condition is read as P(X > k) <= 1 - t, which keeps
// its digits.
std::optional<std::int64_t> Quantile(const TTailedLaw& law, Extended t);

}  // namespace engine::laws
