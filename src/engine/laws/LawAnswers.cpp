// The classes, rows and quantiles of a law for the waiting-time and Poisson
// page, the binomial behind the interface, and the typed inputs.
#include "engine/laws/LawAnswers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "bignum/uBigIntsV3.h"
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
  return law.MoreThan(k).Value() <= 1 - t;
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

std::optional<std::int64_t> Quantile(const TTailedLaw& law, Extended t) {
  const ILaw& l = law.Law;
  const std::int64_t top = std::min(l.High(), law.Reach);
  // Bracket: below lo the condition fails, at hi it holds.
  std::int64_t lo = l.Low();
  if (Reaches(law, lo, t)) return lo;
  std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(l.Sd()));
  std::int64_t hi = std::clamp<std::int64_t>(l.Mode(), lo + 1, top);
  while (!Reaches(law, hi, t)) {
    if (hi >= top) return std::nullopt;
    lo = hi;
    hi = hi > top - step ? top : hi + step;
    step = step > top / 2 ? top : 2 * step;
  }
  // P(X <= lo) < t <= P(X <= hi).
  while (hi - lo > 1) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (Reaches(law, mid, t)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

TLawAnswer SolveLaw(const TTailedLaw& tailed, std::int64_t k, const TConditionSet& conditions) {
  const ILaw& law = tailed.Law;
  TLawAnswer a;
  a.Mean = law.Mean();
  a.Sd = law.Sd();
  a.LessThan = k <= law.Low() ? TLogValue{} : tailed.AtMost(k - 1);
  a.Exactly = k < law.Low() || k > law.High() ? TLogValue{} : TLogValue{1, law.LnTerm(k)};
  a.MoreThan = tailed.MoreThan(k);
  if (conditions.LessThan) a.Answer = AddLogValues(a.Answer, a.LessThan);
  if (conditions.Exactly) a.Answer = AddLogValues(a.Answer, a.Exactly);
  if (conditions.MoreThan) a.Answer = AddLogValues(a.Answer, a.MoreThan);

  // The shown range: from the kShownTail quantile to the 1 - kShownTail one.
  const std::int64_t top = std::min(law.High(), tailed.Reach);
  const std::int64_t first = Quantile(tailed, kShownTail).value_or(law.Low());
  const std::int64_t last = std::max(first, Quantile(tailed, 1 - kShownTail).value_or(top));
  const std::int64_t count = last - first + 1;
  a.Stride = (count + kMaxShownRows - 1) / kMaxShownRows;
  if (count <= kWalkedRange) {
    // Every term of the range, P(X <= i) added from the left end and
    // P(X >= i) from the right one.
    std::vector<Extended> terms(static_cast<std::size_t>(count));
    Extended t = 0;
    for (std::int64_t i = first; i <= last; ++i) {
      t = (i - first) % kAnchorEvery == 0 ? law.Term(i) : t * law.UpRatio(i - 1);
      terms[static_cast<std::size_t>(i - first)] = t;
    }
    std::vector<Extended> atLeast(terms.size());
    TCompensatedSum right(tailed.MoreThan(last).Value());
    for (std::size_t j = terms.size(); j-- > 0;) {
      right.Add(terms[j]);
      atLeast[j] = right.Value();
    }
    TCompensatedSum left(first > law.Low() ? tailed.AtMost(first - 1).Value() : 0);
    for (std::size_t j = 0; j < terms.size(); ++j) {
      left.Add(terms[j]);
      if (static_cast<std::int64_t>(j) % a.Stride != 0) continue;
      a.Rows.push_back({first + static_cast<std::int64_t>(j), terms[j], left.Value(), atLeast[j]});
    }
  } else {
    for (std::int64_t i = first; i <= last; i += a.Stride) {
      a.Rows.push_back({i, law.Term(i), tailed.AtMost(i).Value(), tailed.MoreThan(i - 1).Value()});
    }
  }
  return a;
}

// ---- the binomial ---------------------------------------------------------------------

TBinomial::TBinomial(std::int32_t n, Extended p)
    : law_(TLargeLaw::Binomial(n, p)),
      mean_(static_cast<Extended>(n) * p),
      sd_(std::sqrt(static_cast<Extended>(n) * p * (1 - p))) {}

std::int64_t TBinomial::Low() const {
  return law_.Low();
}
std::int64_t TBinomial::High() const {
  return law_.High();
}
std::int64_t TBinomial::Mode() const {
  return law_.Mode();
}
Extended TBinomial::LnTerm(std::int64_t i) const {
  if (i < Low() || i > High()) return -std::numeric_limits<Extended>::infinity();
  return law_.LnTerm(static_cast<std::int32_t>(i));
}
Extended TBinomial::UpRatio(std::int64_t i) const {
  return law_.UpRatio(static_cast<std::int32_t>(i));
}
Extended TBinomial::DownRatio(std::int64_t i) const {
  return law_.DownRatio(static_cast<std::int32_t>(i));
}

// ---- texts ----------------------------------------------------------------------------

std::string ValueText(const TLogValue& value) {
  if (value.Scaled == 0) return "0";
  if (value.Ln > -11000) return FormatSignificant(value.Value(), 10);
  return FormatFromLog10(value.Log10(), 10);
}

}  // namespace engine::laws
