// The classes, rows and quantiles of a law for the waiting-time and Poisson
// page, the binomial behind the interface, and the typed inputs.
#include "engine/laws/LawAnswers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "bignum/uBigIntsV3.h"
#include "engine/laws/Normal.h"
#include "engine/laws/Poisson.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "valuetext/ExactValue.h"
#include "valuetext/MathsLib.h"

namespace engine::laws {

namespace {

// The walk that lists the rows of the shown range takes one term directly
// every so many steps, so that the ratios' roundings do not pile up.
constexpr std::int64_t kAnchorEvery = 1000;
// Ranges up to this many values are walked term by term; a wider one has
// its rows' tails summed one by one.
constexpr std::int64_t kWalkedRange = 4000000;
// The walk stops once what it leaves out is below this part of the mass:
// far below the 2^-64 an Extended resolves even of the smallest cumulative
// sum a shown row holds (kShownTail).
constexpr Extended kSumCut = 1e-22L * kShownTail;
// A class of at least this much mass is read off the walk: what the walk
// leaves out is then below 1e-15 of it.
constexpr Extended kWalkedClass = 1e-7L;

bool ToInt64(const TInteger& x, std::int64_t& out) {
  const std::string digits = x.ToDecimalText();
  if (digits.size() > 18) return false;
  out = std::stoll(digits);
  return true;
}

// An exact non-negative fraction from the value-text parser.
std::optional<TRatio> ReadFraction(const std::string& text, const std::string& name,
                                   platform::IDialogs& dialogs) {
  Extended value = 0;
  if (!valuetext::ParseValueText(text, value, dialogs)) return std::nullopt;
  TInteger numerator;
  TInteger denominator;
  TRatio r;
  if (!valuetext::ExactValueText(text, numerator, denominator) || !ToInt64(numerator, r.Num) ||
      !ToInt64(denominator, r.Den)) {
    dialogs.ShowMessage("Type " + name + " with at most 17 decimals");
    return std::nullopt;
  }
  return r;
}

bool Reaches(const TTailedLaw& law, std::int64_t k, Extended t) {
  if (t <= 0.5L) return law.AtMost(k).Value() >= t;
  // t = 1 is reached only where nothing is left above k, not where what is
  // left lies below the Extended range.
  const TLogValue rest = law.MoreThan(k);
  if (t >= 1) return rest.Scaled == 0;
  return rest.Value() <= 1 - t;
}

}  // namespace

// ---- typed inputs -------------------------------------------------------------

std::optional<std::int64_t> ReadCount(const std::string& text, const std::string& name,
                                      std::int64_t low, std::int64_t high,
                                      platform::IDialogs& dialogs) {
  const std::string trimmed = platform::Trim(text);
  const char thousands = platform::FormatSettings().ThousandSeparator;
  std::int64_t value = 0;
  bool digits = false;
  bool fits = true;
  for (const char c : trimmed) {
    if (c >= '0' && c <= '9') {
      digits = true;
      if (value > (high - (c - '0')) / 10) fits = false;
      if (fits) value = value * 10 + (c - '0');
    } else if (c != thousands || thousands == '\0') {
      digits = false;
      break;
    }
  }
  if (!digits || !fits || value < low || value > high) {
    dialogs.ShowMessage(name + " must be a whole number from " +
                        GroupThousands(static_cast<std::uint64_t>(low)) + " to " +
                        GroupThousands(static_cast<std::uint64_t>(high)));
    return std::nullopt;
  }
  return value;
}

std::optional<TRatio> ReadProbability(const std::string& text, const std::string& name,
                                      platform::IDialogs& dialogs) {
  std::string trimmed = platform::Trim(text);
  const bool percent = !trimmed.empty() && trimmed.back() == '%';
  if (percent) {
    trimmed.pop_back();
    trimmed = platform::Trim(trimmed);
  }
  std::optional<TRatio> r = ReadFraction(trimmed, name, dialogs);
  if (!r) return std::nullopt;
  if (percent) {
    if (r->Den > std::numeric_limits<std::int64_t>::max() / 100) {
      dialogs.ShowMessage("Type " + name + " with at most 17 decimals");
      return std::nullopt;
    }
    r->Den *= 100;
    std::int64_t a = r->Num;
    std::int64_t b = r->Den;
    while (b != 0) {
      const std::int64_t rest = a % b;
      a = b;
      b = rest;
    }
    if (a > 1) {
      r->Num /= a;
      r->Den /= a;
    }
  }
  if (r->Num > r->Den) {
    dialogs.ShowMessage(name + " must lie between 0 and 1");
    return std::nullopt;
  }
  return r;
}

std::optional<Extended> ReadRate(const std::string& text, platform::IDialogs& dialogs) {
  const std::string trimmed = platform::Trim(text);
  Extended rate = 1;
  std::size_t start = 0;
  while (true) {
    const std::size_t star = trimmed.find('*', start);
    const std::string part = trimmed.substr(start, star == std::string::npos ? star : star - start);
    const std::optional<TRatio> r = ReadFraction(platform::Trim(part), "the rate", dialogs);
    if (!r) return std::nullopt;
    rate *= r->Value();
    if (star == std::string::npos) break;
    start = star + 1;
  }
  if (!(rate >= kMinPoissonRate && rate <= kMaxPoissonRate)) {
    dialogs.ShowMessage("The rate must lie between 0.000000001 and 1,000,000,000");
    return std::nullopt;
  }
  return rate;
}

// ---- answers ----------------------------------------------------------------------

TTailedLaw Tailed(const ILaw& law, std::int64_t reach) {
  TTailedLaw t{law, nullptr, nullptr, reach};
  t.AtMost = [&law](std::int64_t k) { return Sum(law, law.Low(), k); };
  t.MoreThan = [&law](std::int64_t k) {
    if (k == kUnbounded) return TLogValue{};
    return Sum(law, k + 1, law.High());
  };
  return t;
}

namespace {

// The smallest k in lo..hi with Reaches(k), Reaches(hi) known true and
// Reaches(lo - 1) false (the condition is monotone in k): by halving.
std::int64_t Halve(const TTailedLaw& law, std::int64_t lo, std::int64_t hi, Extended t) {
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (Reaches(law, mid, t)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return hi;
}

// From the tail the decision reads (P(X <= k) up to t = 1/2, P(X > k)
// above) at one k, the neighbours by adding and taking away single terms:
// the search near the normal law's estimate costs one sum and a few terms.
// Gives nullopt when the answer is more than kNearSteps away, or a step
// would lose the digits the decision needs (a term taken away that is more
// than half the tail it is taken from).
constexpr std::int64_t kNearSteps = 64;

std::optional<std::int64_t> NearSearch(const TTailedLaw& tailed, std::int64_t k0, Extended t) {
  const ILaw& law = tailed.Law;
  const bool upper = t > 0.5L;  // decide on P(X > k) <= 1 - t
  const Extended target = upper ? 1 - t : t;
  // The tail the decision reads, at k.
  Extended tail = upper ? tailed.MoreThan(k0).Value() : tailed.AtMost(k0).Value();
  const auto reaches = [&](Extended v) { return upper ? v <= target : v >= target; };
  std::int64_t k = k0;
  const bool up = !reaches(tail);
  for (int step = 0; step < kNearSteps; ++step) {
    if (up) {
      if (k >= law.High() || k >= tailed.Reach) return std::nullopt;
      const Extended term = law.Term(k + 1);
      if (upper && term > 0.5L * tail) return std::nullopt;
      tail = upper ? tail - term : tail + term;
      ++k;
      if (reaches(tail)) return k;
    } else {
      if (k <= law.Low()) return k;
      const Extended term = law.Term(k);
      if (!upper && term > 0.5L * tail) return std::nullopt;
      const Extended before = upper ? tail + term : tail - term;
      if (!reaches(before)) return k;
      tail = before;
      --k;
    }
  }
  return std::nullopt;
}

}  // namespace

TClassLogs Classes(const TTailedLaw& tailed, std::int64_t k) {
  const ILaw& law = tailed.Law;
  TClassLogs c;
  c.Exactly = k < law.Low() || k > law.High() ? TLogValue{} : TLogValue{1, law.LnTerm(k)};
  // The class away from the mode is summed from k outwards, which is short;
  // the other is its complement where that keeps its digits.
  const bool lowFar = k <= law.Mode();
  const TLogValue far =
      lowFar ? (k <= law.Low() ? TLogValue{} : tailed.AtMost(k - 1)) : tailed.MoreThan(k);
  TLogValue near;
  const Extended rest = 1 - far.Value() - c.Exactly.Value();
  if (tailed.Complement && rest >= kComplementFrom) {
    near = {rest, 0};
  } else {
    near = lowFar ? tailed.MoreThan(k) : (k <= law.Low() ? TLogValue{} : tailed.AtMost(k - 1));
  }
  c.LessThan = lowFar ? far : near;
  c.MoreThan = lowFar ? near : far;
  return c;
}

std::optional<std::int64_t> Quantile(const TTailedLaw& law, Extended t) {
  const ILaw& l = law.Law;
  const std::int64_t top = std::min(l.High(), law.Reach);
  std::int64_t lo = l.Low();
  // P(X <= Low()) is the single term there (and 1 less it the rest, by
  // expm1 so that a term near 1 keeps its digits).
  const Extended lnLow = l.LnTerm(lo);
  if (t <= 0.5L ? std::exp(lnLow) >= t : -std::expm1(lnLow) <= 1 - t) {
    if (t < 1 || l.High() == lo) return lo;
  }
  if (top <= lo) return std::nullopt;
  // The normal law's estimate first: for the laws near it the answer is a
  // few terms away.
  const Extended guess = l.Mean() + NormalQuantile(t) * l.Sd();
  if (t < 1 && guess > static_cast<Extended>(lo) && guess < static_cast<Extended>(top)) {
    const auto k0 = static_cast<std::int64_t>(guess);
    if (const std::optional<std::int64_t> k = NearSearch(law, k0, t)) {
      if (*k > top) return std::nullopt;
      return *k;
    }
  }
  // Bracket: below lo the condition fails, at hi it holds.
  std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(l.Sd()));
  std::int64_t hi = std::clamp<std::int64_t>(l.Mode(), lo + 1, top);
  while (!Reaches(law, hi, t)) {
    if (hi >= top) return std::nullopt;
    lo = hi;
    hi = hi > top - step ? top : hi + step;
    step = step > top / 2 ? top : 2 * step;
  }
  return Halve(law, lo + 1, hi, t);
}

TLawAnswer SolveLaw(const TTailedLaw& tailed, std::int64_t k, const TConditionSet& conditions) {
  const ILaw& law = tailed.Law;
  TLawAnswer a;
  a.Mean = law.Mean();
  a.Sd = law.Sd();
  const auto answer = [&] {
    if (conditions.LessThan) a.Answer = AddLogValues(a.Answer, a.LessThan);
    if (conditions.Exactly) a.Answer = AddLogValues(a.Answer, a.Exactly);
    if (conditions.MoreThan) a.Answer = AddLogValues(a.Answer, a.MoreThan);
  };

  // The terms walked from the mode outwards, relative to the mode's, until
  // what lies beyond (below a geometric series, the law being log-concave)
  // is under kSumCut of the mass walked, or the walk has taken kWalkedRange
  // terms; a direct term every kAnchorEvery values.
  const std::int64_t top = std::min(law.High(), tailed.Reach);
  const std::int64_t mode = std::min(law.Mode(), top);
  const Extended lnMode = law.LnTerm(mode);
  thread_local std::vector<Extended> left;
  thread_local std::vector<Extended> right;
  left.clear();
  right.clear();
  Extended rough = 1;
  const auto walk = [&](std::vector<Extended>& terms, int dir) {
    Extended t = 1;
    std::int64_t anchor = kAnchorEvery;
    for (std::int64_t i = mode; dir < 0 ? i > law.Low() : i < top; i += dir) {
      if (static_cast<std::int64_t>(left.size() + right.size()) >= kWalkedRange) return false;
      const Extended r = dir < 0 ? law.DownRatio(i) : law.UpRatio(i);
      if (--anchor == 0) {
        anchor = kAnchorEvery;
        t = std::exp(law.LnTerm(i + dir) - lnMode);
      } else {
        t *= r;
      }
      terms.push_back(t);
      rough += t;
      if (t == 0 || (r < 1 && t * r < kSumCut * rough * (1 - r))) break;
    }
    return true;
  };
  const bool walked = walk(left, -1) && walk(right, +1);
  if (!walked) {
    // Too wide to walk: the classes by their own sums, the ends of the
    // shown range from the quantiles, each shown row's tails on their own.
    const TClassLogs classes = Classes(tailed, k);
    a.LessThan = classes.LessThan;
    a.Exactly = classes.Exactly;
    a.MoreThan = classes.MoreThan;
    answer();
    const std::int64_t first = Quantile(tailed, kShownTail).value_or(law.Low());
    const std::int64_t last = std::max(first, Quantile(tailed, 1 - kShownTail).value_or(top));
    a.Stride = (last - first + kMaxShownRows) / kMaxShownRows;
    for (std::int64_t i = first; i <= last; i += a.Stride) {
      a.Rows.push_back({i, law.Term(i), tailed.AtMost(i).Value(), tailed.MoreThan(i - 1).Value()});
    }
    return a;
  }

  const std::int64_t wFirst = mode - static_cast<std::int64_t>(left.size());
  const std::int64_t wLast = mode + static_cast<std::int64_t>(right.size());
  const auto count = static_cast<std::size_t>(wLast - wFirst + 1);
  const Extended scale = std::exp(lnMode);
  // Value wFirst + j of the walk, relative to the mode's term.
  const std::size_t below = left.size();
  const auto relative = [&](std::size_t j) {
    if (j < below) return left[below - 1 - j];
    return j == below ? Extended{1} : right[j - below - 1];
  };
  // One sum per value, each from its own end: P(X <= i) added from the
  // left end up to the value where it passes half the mass, P(X >= i) from
  // the right end down to the one after it. The other tail of a value is
  // the whole less its neighbour's, which is below half the whole there and
  // so keeps its digits. What lies beyond the walk is below 1e-22 of the
  // smallest sum shown. Compensated as TCompensatedSum does, written out
  // so that the loops keep it in registers.
  thread_local std::vector<Extended> tails;
  tails.resize(count);
  Extended sum = 0;
  Extended error = 0;
  const auto add = [&](Extended x) {
    const Extended next = sum + x;
    error += sum >= x ? (sum - next) + x : (x - next) + sum;  // both >= 0
    sum = next;
    return sum + error;
  };
  std::size_t split = count - 1;
  for (std::size_t j = 0; j < count; ++j) {
    const Extended s = add(relative(j));
    tails[j] = s * scale;
    if (2 * s >= rough) {
      split = j;
      break;
    }
  }
  sum = error = 0;
  for (std::size_t j = count; j-- > split + 1;) tails[j] = add(relative(j)) * scale;
  const Extended whole = tails[split] + (split + 1 < count ? tails[split + 1] : 0);
  const auto atMost = [&](std::size_t j) {
    if (j <= split) return tails[j];
    return j + 1 < count ? whole - tails[j + 1] : whole;
  };
  const auto atLeast = [&](std::size_t j) {
    if (j > split) return tails[j];
    return j > 0 ? whole - tails[j - 1] : whole;
  };
  const auto index = [&](std::int64_t i) { return static_cast<std::size_t>(i - wFirst); };

  // The classes: from the walk where they hold at least kWalkedClass of the
  // mass (what the walk leaves out is then below 1e-15 of them), else by
  // their own sums from k outwards; the waiting time's through its own tails.
  const TClassLogs own = tailed.Complement ? TClassLogs{} : Classes(tailed, k);
  a.Exactly = k < law.Low() || k > law.High() ? TLogValue{} : TLogValue{1, law.LnTerm(k)};
  if (!tailed.Complement) {
    a.LessThan = own.LessThan;
    a.MoreThan = own.MoreThan;
  } else {
    const Extended less = k - 1 < wFirst ? 0 : atMost(index(std::min(k - 1, wLast)));
    const Extended more = k + 1 > wLast ? 0 : atLeast(index(std::max(k + 1, wFirst)));
    a.LessThan = less >= kWalkedClass ? TLogValue{less, 0}
                 : k <= law.Low()     ? TLogValue{}
                                      : tailed.AtMost(k - 1);
    a.MoreThan = more >= kWalkedClass ? TLogValue{more, 0} : tailed.MoreThan(k);
  }
  answer();

  // The shown range: all but kShownTail of the mass on either side.
  std::size_t first = 0;
  while (first + 1 < count && atMost(first) < kShownTail) ++first;
  std::size_t last = count - 1;
  while (last > first && atLeast(last) < kShownTail) --last;
  const auto shown = static_cast<std::int64_t>(last - first + 1);
  a.Stride = (shown + kMaxShownRows - 1) / kMaxShownRows;
  for (std::size_t j = first; j <= last; j += static_cast<std::size_t>(a.Stride)) {
    a.Rows.push_back(
        {wFirst + static_cast<std::int64_t>(j), relative(j) * scale, atMost(j), atLeast(j)});
  }
  return a;
}

// ---- texts ----------------------------------------------------------------------------

std::string ValueText(const TLogValue& value) {
  if (value.Scaled == 0) return "0";
  if (value.Ln > -11000) return FormatSignificant(value.Value(), 10);
  return FormatFromLog10(value.Log10(), 10);
}

}  // namespace engine::laws
