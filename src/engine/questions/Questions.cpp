// Find n, find k and the range a..b: the searches over a monotone (or
// once-turning) answer, the target's reading, and the adapters that put
// the engine's terms behind the searches.
#include "engine/questions/Questions.h"

#include <algorithm>
#include <boost/math/special_functions/beta.hpp>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/solve/DistributionRows.h"
#include "engine/solve/Solve.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "valuetext/MathsLib.h"

namespace engine {

namespace {

// Relative distance within which an answer counts as equal to the target.
constexpr Extended kTargetTolerance = 1e-14L;
// Within this relative distance of the target the law's answer and the one
// Solve shows (the first path's urn carries 10-digit quotients) could reach
// it differently.
constexpr Extended kNearTarget = 1e-8L;

// The normal quantile of t in (0, 1), by bisection of 1/2 erfc(-z / sqrt 2)
// to a thousandth: a starting guess only.
Extended NormalQuantile(Extended t) {
  Extended lo = -40;
  Extended hi = 40;
  for (int i = 0; i < 17; ++i) {
    const Extended mid = (lo + hi) / 2;
    if (0.5L * std::erfc(-mid / std::sqrt(2.0L)) < t) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return (lo + hi) / 2;
}

TFindNResult FoundAt(TFindNResult r, std::int32_t n, Extended answer, Extended previous) {
  r.Found = true;
  r.N = n;
  r.Answer = answer;
  r.Previous = previous;
  return r;
}

// The smallest n in (lo, hi] whose answer reaches the target, the answer
// being monotone on lo..hi and lo's not reaching it, with the answers at n
// and n - 1; lo's answer is asked for only if it is not given and needed.
template <class TReaches>
std::optional<TFindNResult> FirstReaching(const TFindNResult& none, const TAnswerAt& answerAt,
                                          const TReaches& reaches, std::int32_t lo,
                                          std::optional<Extended> loValue, std::int32_t hi) {
  if (lo >= hi) return std::nullopt;
  Extended hiValue = answerAt(hi);
  if (!reaches(hiValue)) return std::nullopt;
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const Extended v = answerAt(mid);
    if (reaches(v)) {
      hi = mid;
      hiValue = v;
    } else {
      lo = mid;
      loValue = v;
    }
  }
  return FoundAt(none, hi, hiValue, loValue ? *loValue : answerAt(lo));
}

}  // namespace

std::optional<TTarget> ParseTarget(const std::string& text, platform::IDialogs& dialogs) {
  std::string number = platform::Trim(text);
  const bool percent = !number.empty() && number.back() == '%';
  if (percent) {
    number.pop_back();
    number = platform::Trim(number);
  }
  Extended value = 0;
  if (!valuetext::ParseValueText(number, value, dialogs)) return std::nullopt;
  if (percent) value /= 100;
  if (!(value > 0 && value < 1)) {
    dialogs.ShowMessage(platform::Translate(
        "Questions", "The target must lie between 0 and 1 (0% and 100%), neither included"));
    return std::nullopt;
  }
  return TTarget{value, platform::Trim(text)};
}

bool Reaches(Extended answer, Extended target, TDirection direction) {
  const Extended slack = target * kTargetTolerance;
  return direction == TDirection::AtLeast ? answer >= target - slack : answer <= target + slack;
}

TShape AnswerShape(const TConditionSet& c, std::int32_t k) {
  const int checked = int{c.LessThan} + int{c.Exactly} + int{c.MoreThan};
  if (checked == 0 || checked == 3) return TShape::Constant;
  if (checked == 1) {
    if (c.LessThan) return k == 0 ? TShape::Constant : TShape::Falling;
    if (c.MoreThan) return TShape::Rising;
    return k == 0 ? TShape::Falling : TShape::RiseThenFall;
  }
  if (!c.MoreThan) return TShape::Falling;                             // at most k
  if (!c.LessThan) return k == 0 ? TShape::Constant : TShape::Rising;  // at least k
  return k == 0 ? TShape::Rising : TShape::FallThenRise;               // not exactly k
}

bool IsMonotone(TShape shape) {
  return shape != TShape::RiseThenFall && shape != TShape::FallThenRise;
}

TFindNResult FindN(const TAnswerAt& answerAt, TShape shape, Extended target, TDirection direction,
                   std::int32_t limit) {
  TFindNResult none;
  none.Shape = shape;
  none.Limit = std::max(limit, 0);
  if (limit < 1) return none;
  const auto reaches = [&](Extended v) { return Reaches(v, target, direction); };
  const auto bisect = [&](std::int32_t lo, Extended loValue, std::int32_t hi) {
    return FirstReaching(none, answerAt, reaches, lo, loValue, hi).value_or(none);
  };

  Extended previous = answerAt(0);
  if (IsMonotone(shape)) {
    const Extended first = answerAt(1);
    if (reaches(first)) return FoundAt(none, 1, first, previous);
    return limit == 1 ? none : bisect(1, first, limit);
  }
  // One turn: every n is tried up to it; from the turn on the answer moves
  // one way only.
  for (std::int32_t n = 1; n <= limit; ++n) {
    const Extended v = answerAt(n);
    if (reaches(v)) return FoundAt(none, n, v, previous);
    // A step within the answers' rounding is no turn (an answer that is 1
    // by the inputs may read 1 - 2^-64 at one n and 1 at the next).
    const Extended slack = kTargetTolerance * std::max(v, previous);
    const bool turned = shape == TShape::RiseThenFall ? v < previous - slack : v > previous + slack;
    if (turned) return n == limit ? none : bisect(n, v, limit);
    previous = v;
  }
  return none;
}

TTurn BinomialTurn(Extended p, std::int32_t k) {
  p = std::clamp<Extended>(p, 0, 1);
  if (p == 0) return {k, std::numeric_limits<std::int64_t>::max()};
  const Extended q = 1 - p;
  // k / p to within its rounding, then settled by the ratio itself.
  auto n = static_cast<std::int64_t>(std::min<Extended>(static_cast<Extended>(k) / p, 4e18L));
  const auto rises = [&](std::int64_t m) {
    return m <= k || static_cast<Extended>(m) * q >= static_cast<Extended>(m - k);
  };
  while (n > k && !rises(n)) --n;
  while (rises(n + 1)) ++n;
  return {k, std::max<std::int64_t>(n, k)};
}

TTurn UrnTurn(std::int32_t N, std::int32_t K, std::int32_t k) {
  if (K <= 0) return {k, std::numeric_limits<std::int64_t>::max()};
  const std::int64_t n = static_cast<std::int64_t>(k) * (static_cast<std::int64_t>(N) + 1) / K;
  return {k, std::max<std::int64_t>(n, k)};
}

TFindNResult FindN(const TAnswerAt& answerAt, TShape shape, Extended target, TDirection direction,
                   std::int32_t limit, const TTurn& turn) {
  if (IsMonotone(shape)) return FindN(answerAt, shape, target, direction, limit);
  TFindNResult none;
  none.Shape = shape;
  none.Limit = std::max(limit, 0);
  if (limit < 1) return none;
  const auto reaches = [&](Extended v) { return Reaches(v, target, direction); };
  // The first n of lo..hi that reaches the target, the answer being monotone
  // there: rising towards the target when `towards`, else away from it.
  const auto stretch = [&](std::int32_t lo, std::int32_t hi,
                           bool towards) -> std::optional<TFindNResult> {
    if (lo > hi) return std::nullopt;
    if (!towards) {
      const Extended v = answerAt(lo);
      if (reaches(v)) return FoundAt(none, lo, v, answerAt(lo - 1));
      return std::nullopt;
    }
    return FirstReaching(none, answerAt, reaches, lo - 1, std::nullopt, hi);
  };
  // "exactly k" rises up to the turn, "not exactly k" falls; a rise is
  // towards an AtLeast target.
  const bool risesFirst = shape == TShape::RiseThenFall;
  const bool atLeast = direction == TDirection::AtLeast;
  const auto turnAt = static_cast<std::int32_t>(std::min<std::int64_t>(turn.Turn, limit));
  const std::int32_t asked = std::max(turn.Asked, 1);
  if (auto r = stretch(1, std::min(asked - 1, limit), false)) return *r;
  if (auto r = stretch(asked, turnAt, risesFirst == atLeast)) return *r;
  if (auto r = stretch(turnAt + 1, limit, risesFirst != atLeast)) return *r;
  return none;
}

namespace {

// The bisection of FindK over a cumulative sum `sum` that is monotone in k:
// rising, the smallest k in (lo, hi] whose sum reaches the target (hi
// always does); falling, the largest k in [lo, hi) that does (lo always
// does). The k found, with its sum.
template <class TSum>
std::pair<std::int32_t, Extended> BisectReached(const TSum& sum, std::int32_t lo, std::int32_t hi,
                                                Extended target, bool rising) {
  Extended found = -1;
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const Extended v = sum(mid);
    if (Reaches(v, target, TDirection::AtLeast) == rising) {
      hi = mid;
      if (rising) found = v;
    } else {
      lo = mid;
      if (!rising) found = v;
    }
  }
  const std::int32_t k = rising ? hi : lo;
  return {k, found >= 0 ? found : sum(k)};
}

}  // namespace

TFindKResult FindK(const TClassesAt& classesAt, std::int32_t n, Extended target) {
  TFindKResult r;
  const auto atMost = [&](std::int32_t k) {
    const TClassValues c = classesAt(n, k);
    return c.LessThan + c.Exactly;
  };
  const auto atLeast = [&](std::int32_t k) {
    const TClassValues c = classesAt(n, k);
    return c.Exactly + c.MoreThan;
  };
  // Smallest k with P(X <= k) >= t (rising in k): below lo none qualifies,
  // hi does. Largest k with P(X >= k) >= t (falling in k): lo qualifies,
  // from hi on none does.
  std::tie(r.AtMostK, r.AtMostP) = BisectReached(atMost, -1, n, target, true);
  std::tie(r.AtLeastK, r.AtLeastP) = BisectReached(atLeast, 0, n + 1, target, false);
  return r;
}

namespace {

// The second path's law for p taken into [0, 1].
TLargeLaw BinomialLaw(std::int32_t n, Extended p) {
  return TLargeLaw::Binomial(n, std::clamp<Extended>(p, 0, 1));
}

}  // namespace

TClassesAt BernoulliClassesAt(Extended p, platform::IDialogs& dialogs) {
  return [p, &dialogs](std::int32_t n, std::int32_t k) {
    return SolveClasses(BernoulliQuestion(n, k, {}, p), dialogs);
  };
}

TClassesAt UrnClassesAt(std::int32_t N, std::int32_t K, platform::IDialogs& dialogs) {
  return [N, K, &dialogs](std::int32_t n, std::int32_t k) {
    // The search asks only for n <= N of an urn that exists; a refused urn
    // (its message already shown) has no classes to add.
    return SolveClasses(UrnQuestion(N, K, n, k, {}), dialogs);
  };
}

TAnswerAt AnswerAt(TClassesAt classesAt, const TConditionSet& conditions, std::int32_t k) {
  return [classesAt = std::move(classesAt), conditions, k](std::int32_t n) {
    return Answer(classesAt(n, k), conditions);
  };
}

namespace {

// "exactly k" is the term, "not exactly k" its complement; nullopt for the
// other condition sets.
std::optional<bool> TermOnly(const TConditionSet& c) {
  if (c.Exactly && !c.LessThan && !c.MoreThan) return false;
  if (!c.Exactly && c.LessThan && c.MoreThan) return true;
  return std::nullopt;
}

// P(X = k) along n = first, first + 1, ...: each call for the n after the
// last one takes one step of the ratio P_n / P_(n-1), so a walk over a
// million n costs a multiplication each; any other n, and every 1024th
// step (so that the rounding of the steps cannot build up), is evaluated
// afresh.
class TTermWalk {
 public:
  template <class Direct, class Ratio>
  TTermWalk(Direct direct, Ratio ratio) : direct_(std::move(direct)), ratio_(std::move(ratio)) {}

  Extended At(std::int32_t n) {
    constexpr std::int32_t kFreshEvery = 1024;
    if (n == last_ + 1 && value_ > 0 && n % kFreshEvery != 0) {
      value_ *= ratio_(n);
    } else {
      value_ = direct_(n);
    }
    last_ = n;
    return value_;
  }

 private:
  std::function<Extended(std::int32_t)> direct_;
  std::function<Extended(std::int32_t)> ratio_;
  std::int32_t last_ = -2;
  Extended value_ = 0;
};

TAnswerAt TermAnswer(TAnswerAt panel, std::int32_t panelLimit, std::shared_ptr<TTermWalk> walk,
                     bool complement) {
  return
      [panel = std::move(panel), panelLimit, walk = std::move(walk), complement](std::int32_t n) {
        if (n <= panelLimit) return panel(n);
        const Extended term = walk->At(n);
        return complement ? 1 - term : term;
      };
}

}  // namespace

TAnswerAt BernoulliAnswerAt(Extended p, const TConditionSet& conditions, std::int32_t k,
                            platform::IDialogs& dialogs) {
  const std::optional<bool> complement = TermOnly(conditions);
  TAnswerAt general = AnswerAt(BernoulliClassesAt(p, dialogs), conditions, k);
  if (!complement) return general;
  const Extended q = 1 - std::clamp<Extended>(p, 0, 1);
  // P_n(k) / P_(n-1)(k) = n q / (n - k) for n > k.
  auto walk = std::make_shared<TTermWalk>(
      [p, k](std::int32_t n) { return BinomialLaw(n, p).Term(k); },
      [q, k](std::int32_t n) { return static_cast<Extended>(n) * q / (n - k); });
  return TermAnswer(std::move(general), kSmallTrials, std::move(walk), *complement);
}

TAnswerAt UrnAnswerAt(std::int32_t N, std::int32_t K, const TConditionSet& conditions,
                      std::int32_t k, platform::IDialogs& dialogs) {
  const std::optional<bool> complement = TermOnly(conditions);
  TAnswerAt general = AnswerAt(UrnClassesAt(N, K, dialogs), conditions, k);
  if (!complement || N <= kSmallPopulation) return general;
  // P_n(k) / P_(n-1)(k) = (N - K - n + k + 1) n / ((n - k) (N - n + 1)) for
  // n > k, where C(N - K, n - k) / C(N, n) is the part that changes.
  const Extended failures = static_cast<Extended>(N) - K;
  auto walk = std::make_shared<TTermWalk>(
      [N, K, k](std::int32_t n) { return TLargeLaw::Hypergeometric(N, K, n).Term(k); },
      [N, k, failures](std::int32_t n) {
        return (failures - n + k + 1) * n / (static_cast<Extended>(n - k) * (N - n + 1));
      });
  return TermAnswer(std::move(general), -1, std::move(walk), *complement);
}

namespace {

// Where the answer of n trials crosses the target, as a real n: a guess for
// the stepping below; nullopt where the answer moves away from the target
// (the first n reaches it or none does: the bisection's first two answers
// tell). The normal law's crossing, n p - (k + 1/2) = z sqrt(n p q), is
// off by its skewness term, (z^2 - 1)(1 - 2p) / 6 successes, and by terms
// in 1 / sd: some ((1 + z^2) |1 - 2p| / 6 + 1 / sqrt((k + 1) q)) / p
// trials, good unless p is small or the successes few. Beyond half the
// stepping's reach the binomial's own crossing: the answer is P(X >= b)
// (rising) or 1 - P(X >= b) (falling) for the b of its classes, and
// P(X >= b) = I_p(b, n - b + 1), the regularized incomplete beta, which
// Boost.Math's ibeta_invb solves for its second parameter (in double: a
// trial or so off at most, in some microseconds).
std::optional<Extended> CrossingGuess(const TQuestion& q, Extended target, TDirection direction,
                                      int reach) {
  const Extended p = q.P;
  const Extended k = q.Asked;
  const TShape shape = AnswerShape(q.Conditions, q.Asked);
  const bool rising = shape == TShape::Rising;
  if (!rising && shape != TShape::Falling) return std::nullopt;
  if (rising != (direction == TDirection::AtLeast)) return std::nullopt;
  const Extended z = (rising ? 1 : -1) * NormalQuantile(target);
  const Extended off =
      ((1 + z * z) * std::fabs(1 - 2 * p) / 6 + 1 / std::sqrt((k + 1) * (1 - p))) / p;
  if (off <= reach / 2.0L) {
    const Extended spread = z * std::sqrt(p * (1 - p));
    const Extended root = (spread + std::sqrt(spread * spread + 4 * p * (k + 0.5L))) / (2 * p);
    return root * root;
  }
  // Rising: more than k, or at least k; falling: less than k, or at most k
  // (exactly 0 is at most 0). A rising answer with "less than" checked has
  // k = 0, where that class is empty.
  const bool exactly = q.Conditions.Exactly;
  const std::int32_t b =
      rising ? (exactly ? q.Asked : q.Asked + 1) : (exactly ? q.Asked + 1 : q.Asked);
  if (b < 1) return std::nullopt;
  try {
    const double m = boost::math::ibeta_invb(static_cast<double>(b), static_cast<double>(p),
                                             static_cast<double>(rising ? target : 1 - target));
    if (!std::isfinite(m)) return std::nullopt;
    return static_cast<Extended>(m) + b - 1;
  } catch (const std::exception&) {
    // Beyond what the root finder reaches: the bisection answers.
    return std::nullopt;
  }
}

// Find n for a monotone answer on the Bernoulli page from a guess of the
// crossing: the answer at the guess by the law's classes, then one trial at a
// time by the exact step of each class,
//   P_(n+1)(X < k) = P_n(X < k) - p P_n(X = k - 1),
//   P_(n+1)(X = k) = P_n(X = k) + p (P_n(X = k - 1) - P_n(X = k)),
//   P_(n+1)(X > k) = P_n(X > k) + p P_n(X = k),
// two direct terms a step, so that the tails are walked once. nullopt where
// there is no guess or it is more than 24 trials off, which the bisection
// then answers.
std::optional<TFindNResult> FindTrialsByStepping(const TQuestion& q, const TAnswerAt& law,
                                                 Extended target, TDirection direction,
                                                 std::int32_t limit) {
  constexpr int kMostSteps = 24;
  const Extended p = q.P;
  if (!(p > 0 && p < 1) || limit < 2) return std::nullopt;
  const std::optional<Extended> crossing = CrossingGuess(q, target, direction, kMostSteps);
  if (!crossing) return std::nullopt;
  const Extended guess = std::clamp<Extended>(std::round(*crossing), 1, limit);
  auto n = static_cast<std::int32_t>(guess);
  const auto reaches = [&](Extended v) { return Reaches(v, target, direction); };
  const TConditionSet& c = q.Conditions;
  // The answer at n + 1 from that at n.
  const auto step = [&](std::int32_t at) {
    const laws::TBinomial b(at, p);
    const Extended below = q.Asked >= 1 ? b.Term(q.Asked - 1) : 0;
    const Extended term = b.Term(q.Asked);
    return p *
           ((int{c.Exactly} - int{c.LessThan}) * below + (int{c.MoreThan} - int{c.Exactly}) * term);
  };
  TFindNResult r;
  r.Shape = AnswerShape(c, q.Asked);
  r.Limit = limit;
  Extended v = law(n);
  int steps = 0;
  if (reaches(v)) {
    // Down while the answer before still reaches.
    while (n > 1 && steps++ < kMostSteps) {
      const Extended before = v - step(n - 1);
      if (!reaches(before)) {
        return FoundAt(r, n, v, before);
      }
      v = before;
      --n;
    }
    if (n == 1) return FoundAt(r, 1, v, law(0));
    return std::nullopt;
  }
  while (n < limit && steps++ < kMostSteps) {
    const Extended after = v + step(n);
    if (reaches(after)) return FoundAt(r, n + 1, after, v);
    v = after;
    ++n;
  }
  return std::nullopt;
}

}  // namespace

TFindNResult FindTrials(const TQuestion& q, Extended target, TDirection direction,
                        std::int32_t limit, platform::IDialogs& dialogs) {
  const TShape shape = AnswerShape(q.Conditions, q.Asked);
  const bool urn = q.Page == TQuestionPage::Urn;
  if (urn) limit = std::min(limit, q.Items);
  const TTurn turn = urn ? UrnTurn(q.Items, q.Successes, q.Asked) : BinomialTurn(q.P, q.Asked);
  // The search asks the law at every n: its answers are good to some 1e-15
  // at every n, where the first path's terms cost a hundred times more. Only
  // where the answer found (or the one before it) lies so close to the
  // target that the two paths could decide differently, the search runs
  // again over the answers Solve itself gives.
  const bool lawDefined =
      urn ? !UrnRefusal(q.Items, q.Successes, 0) && q.Successes >= 0 : q.P >= 0 && q.P <= 1;
  if (lawDefined) {
    const TAnswerAt law = [&q](std::int32_t n) {
      TQuestion at = q;
      at.Trials = n;
      return Answer(LawClasses(at), q.Conditions);
    };
    std::optional<TFindNResult> stepped;
    if (!urn && IsMonotone(shape)) stepped = FindTrialsByStepping(q, law, target, direction, limit);
    const TFindNResult r = stepped ? *stepped : FindN(law, shape, target, direction, limit, turn);
    const auto near = [&](Extended v) { return std::fabs(v - target) <= kNearTarget * target; };
    if (!r.Found || (!near(r.Answer) && !near(r.Previous))) return r;
    // Beyond the first path's limits Solve's answers are the law's own.
    TQuestion before = q;
    before.Trials = r.N - 1;
    if (PathOf(before) == TSolvePath::Second) return r;
  }
  const TAnswerAt solved = urn ? UrnAnswerAt(q.Items, q.Successes, q.Conditions, q.Asked, dialogs)
                               : BernoulliAnswerAt(q.P, q.Conditions, q.Asked, dialogs);
  return FindN(solved, shape, target, direction, limit, turn);
}

namespace {

// Both quantiles from one walk of cumulative sums over the law's bulk and
// two binary searches in it; nullopt where one lies beyond the bulk, or so
// near its edge that the mass beyond it could show in the sum (a share
// within some 1e-8 of the mode's term of 0 or 1), which the bisection over
// the classes then answers.
std::optional<TFindKResult> FindKInTheBulk(const laws::ILaw& law, Extended target) {
  const laws::TCumulativeSums sums(law);
  const auto reaches = [&](Extended v) { return Reaches(v, target, TDirection::AtLeast); };
  TFindKResult r;
  // Smallest k with P(X <= k) >= t: P(X <= k) rises with k.
  std::int64_t lo = sums.First();
  std::int64_t hi = sums.Last();
  if (!reaches(sums.AtMost(hi)) || (lo > law.Low() && reaches(sums.AtMost(lo)))) {
    return std::nullopt;
  }
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (reaches(sums.AtMost(mid))) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  r.AtMostK = static_cast<std::int32_t>(hi);
  r.AtMostP = sums.AtMost(hi);
  // Largest k with P(X >= k) >= t: P(X >= k) falls with k.
  lo = sums.First();
  hi = sums.Last();
  if (!reaches(sums.AtLeast(lo)) || (hi < law.High() && reaches(sums.AtLeast(hi)))) {
    return std::nullopt;
  }
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo + 1) / 2;
    if (reaches(sums.AtLeast(mid))) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  r.AtLeastK = static_cast<std::int32_t>(lo);
  r.AtLeastP = sums.AtLeast(lo);
  const Extended trusted = 1e16L * sums.Omitted();
  if (r.AtMostP < trusted || r.AtLeastP < trusted) return std::nullopt;
  return r;
}

struct TQuantileWalk {
  std::int64_t K = 0;
  Extended P = 0;
};

// From the guess k, one term per step, to the last k whose share v (the
// class sum the quantile reads) still reaches target, walking in direction
// `inward` (-1 for P(X <= k), +1 for P(X >= k)) while it holds, else
// outward until it does. nullopt after mostSteps steps, or where the share
// is so small that a step could cancel it.
template <class TShare>
std::optional<TQuantileWalk> WalkToTheQuantile(const laws::ILaw& law, std::int64_t k,
                                               const TShare& share, int inward, Extended target,
                                               int mostSteps) {
  const auto reaches = [&](Extended v) { return Reaches(v, target, TDirection::AtLeast); };
  const auto canMove = [&](int direction) {
    return direction < 0 ? k > law.Low() : k < law.High();
  };
  Extended v = share(k);
  int steps = 0;
  if (reaches(v)) {
    while (canMove(inward) && steps++ < mostSteps) {
      const Extended next = v - law.Term(k);
      if (!reaches(next)) break;
      v = next;
      k += inward;
    }
  } else {
    while (canMove(-inward) && steps++ < mostSteps && !reaches(v)) {
      k -= inward;
      v += law.Term(k);
    }
    if (!reaches(v)) return std::nullopt;
  }
  if (steps > mostSteps || v < 1e-6L) return std::nullopt;
  return TQuantileWalk{k, v};
}

// Both quantiles by a guess from the normal law and a few steps of one term
// each from it: P(X <= k) at the guess as the class sum from the tail side
// (1 minus the tail beyond k where k lies above the mode), then P(X <= k - 1)
// = P(X <= k) - P(k) and the like, so that only the tails are walked, once.
// nullopt where the guess is more than a few dozen values off (a law far
// from normal), or the sums lie so near 0 that a step could cancel them.
std::optional<TFindKResult> FindKFromAGuess(const laws::ILaw& law, Extended target) {
  constexpr int kMostSteps = 48;
  const Extended z = NormalQuantile(target);
  const auto guess = [&](Extended at) {
    const Extended k = std::round(law.Mean() + at * law.Sd());
    return static_cast<std::int64_t>(std::clamp<Extended>(k, static_cast<Extended>(law.Low()),
                                                          static_cast<Extended>(law.High())));
  };
  // P(X <= k) and P(X >= k), each from the side away from the mode.
  const auto atMost = [&](std::int64_t k) {
    if (k >= law.High()) return Extended{1};
    if (k >= law.Mode()) return 1 - laws::Sum(law, k + 1, law.High()).Value();
    return laws::Sum(law, law.Low(), k).Value();
  };
  const auto atLeast = [&](std::int64_t k) {
    if (k <= law.Low()) return Extended{1};
    if (k <= law.Mode()) return 1 - laws::Sum(law, law.Low(), k - 1).Value();
    return laws::Sum(law, k, law.High()).Value();
  };
  TFindKResult r;
  // Smallest k with P(X <= k) >= t: P(X <= k) rises with k.
  const std::optional<TQuantileWalk> atMostK =
      WalkToTheQuantile(law, guess(z), atMost, -1, target, kMostSteps);
  if (!atMostK) return std::nullopt;
  r.AtMostK = static_cast<std::int32_t>(atMostK->K);
  r.AtMostP = atMostK->P;
  // Largest k with P(X >= k) >= t: P(X >= k) falls with k.
  const std::optional<TQuantileWalk> atLeastK =
      WalkToTheQuantile(law, guess(-z), atLeast, +1, target, kMostSteps);
  if (!atLeastK) return std::nullopt;
  r.AtLeastK = static_cast<std::int32_t>(atLeastK->K);
  r.AtLeastP = atLeastK->P;
  return r;
}

// The quantiles of the law: from a guess where the share is not tiny, else
// from the bulk's cumulative sums.
std::optional<TFindKResult> LawQuantiles(const laws::ILaw& law, Extended target) {
  if (target > 1e-6L && target < 1 - 1e-6L) {
    if (std::optional<TFindKResult> r = FindKFromAGuess(law, target)) return r;
  }
  return FindKInTheBulk(law, target);
}

}  // namespace

TFindKResult FindSuccesses(const TQuestion& q, Extended target, platform::IDialogs& dialogs) {
  TQuestion at = q;
  at.Asked = 0;
  if (PathOf(at) == TSolvePath::Second) {
    std::optional<TFindKResult> r;
    if (q.Page != TQuestionPage::Urn && q.P >= 0 && q.P <= 1 && q.Trials >= 0) {
      r = LawQuantiles(laws::TBinomial(q.Trials, q.P), target);
    } else if (q.Page == TQuestionPage::Urn && !UrnRefusal(q.Items, q.Successes, q.Trials)) {
      r = LawQuantiles(laws::THypergeometric(q.Items, q.Successes, q.Trials), target);
    }
    if (r) return *r;
  }
  if (q.Page == TQuestionPage::Urn) {
    return FindK(UrnClassesAt(q.Items, q.Successes, dialogs), q.Trials, target);
  }
  return FindK(BernoulliClassesAt(q.P, dialogs), q.Trials, target);
}

std::pair<std::int32_t, std::int32_t> IntervalLimits(const TDistribution& distribution) {
  if (distribution.Rows.empty()) return {0, -1};
  if (distribution.Law && distribution.Trials <= kEveryRowUpTo) return {0, distribution.Trials};
  return {distribution.Rows.front().I, distribution.Rows.back().I};
}

TIntervalProbability IntervalProbability(const TDistribution& distribution, std::int32_t a,
                                         std::int32_t b) {
  const auto [first, last] = IntervalLimits(distribution);
  a = std::max(a, first);
  b = std::min(b, last);
  // The listing gives the rows beyond the shown range too, where it lists
  // them one by one; summary rows are never part of a range.
  const TDistributionRows listed(distribution);
  // Neumaier's compensated sum: the low digits each addition drops are kept
  // apart and added back at the end.
  Extended sum = 0;
  Extended compensation = 0;
  for (std::int32_t r = 0; r < listed.Count(); ++r) {
    const TListedRow row = listed.Row(r);
    if (row.Summary || row.Values.I < a || row.Values.I > b) continue;
    const Extended x = row.Values.Probability;
    const Extended t = sum + x;
    compensation += std::fabs(sum) >= std::fabs(x) ? (sum - t) + x : (x - t) + sum;
    sum = t;
  }
  TIntervalProbability p{sum + compensation, std::nullopt};
  if (p.Value < LDBL_MIN && distribution.Law && a <= b) {
    const TLogValue exact = laws::Sum(*distribution.Law, a, b);
    if (exact.Scaled > 0) {
      p.Value = exact.Value();
      if (exact.Log10() < std::log10(LDBL_MIN)) p.Log10 = exact.Log10();
    }
  }
  return p;
}

}  // namespace engine
