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
#include "platform/Translate.h"
#include "valuetext/ExactValue.h"
#include "valuetext/MathsLib.h"

namespace engine::laws {

namespace {

// A law whose bulk may reach beyond this many values (64 sd: the bulk of
// the geometric law, the widest of the log-concave ones, reaches some 62 sd
// beyond its mode) has its rows' tails summed one by one.
constexpr std::int64_t kWalkedRange = 4000000;
// Rows up to this many values apart have their terms by the ratios.
constexpr std::int64_t kRatioRows = 16;
// A class of at least this much mass is read off the walk.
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
    dialogs.ShowMessage(platform::Arg(
        platform::Translate("LawAnswers", "Type %1 with at most 17 decimals"), {name}));
    return std::nullopt;
  }
  return r;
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
    dialogs.ShowMessage(
        platform::Arg(platform::Translate("LawAnswers", "%1 must be a whole number from %2 to %3"),
                      {name, GroupThousands(static_cast<std::uint64_t>(low)),
                       GroupThousands(static_cast<std::uint64_t>(high))}));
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
      dialogs.ShowMessage(platform::Arg(
          platform::Translate("LawAnswers", "Type %1 with at most 17 decimals"), {name}));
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
    dialogs.ShowMessage(
        platform::Arg(platform::Translate("LawAnswers", "%1 must lie between 0 and 1"), {name}));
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
    const std::optional<TRatio> r =
        ReadFraction(platform::Trim(part), platform::Translate("LawAnswers", "the rate"), dialogs);
    if (!r) return std::nullopt;
    rate *= r->Value();
    if (star == std::string::npos) break;
    start = star + 1;
  }
  if (!(rate >= kMinPoissonRate && rate <= kMaxPoissonRate)) {
    dialogs.ShowMessage(platform::Translate(
        "LawAnswers", "The rate must lie between 0.000000001 and 1,000,000,000"));
    return std::nullopt;
  }
  return rate;
}

// ---- answers ----------------------------------------------------------------------

namespace {

void AddChecked(TLawAnswer& a, const TConditionSet& conditions) {
  if (conditions.LessThan) a.Answer = AddLogValues(a.Answer, a.LessThan);
  if (conditions.Exactly) a.Answer = AddLogValues(a.Answer, a.Exactly);
  if (conditions.MoreThan) a.Answer = AddLogValues(a.Answer, a.MoreThan);
}

// Too wide to walk: the classes by their own sums, the ends of the shown
// range from the quantiles, each shown row's tails on their own.
void SolveWide(const TTailedLaw& tailed, std::int64_t k, std::int64_t top, TLawAnswer& a) {
  const ILaw& law = tailed.Law;
  const TClassLogs classes = Classes(tailed, k);
  a.LessThan = classes.LessThan;
  a.MoreThan = classes.MoreThan;
  const std::int64_t first = Quantile(tailed, kShownTail).value_or(law.Low());
  const std::int64_t last = std::max(first, Quantile(tailed, 1 - kShownTail).value_or(top));
  a.Stride = (last - first + kMaxShownRows) / kMaxShownRows;
  for (std::int64_t i = first; i <= last; i += a.Stride) {
    a.Rows.push_back({i, law.Term(i), tailed.AtMost(i).Value(), tailed.MoreThan(i - 1).Value()});
  }
}

// The classes: off the walk where they hold at least kWalkedClass of the
// mass, else by their own sums from k outwards; the waiting time's through
// its own tails.
void WalkedClasses(const TTailedLaw& tailed, std::int64_t k, const TCumulativeSums& sums,
                   std::int64_t wLast, TLawAnswer& a) {
  if (!tailed.Complement) {
    const TClassLogs own = Classes(tailed, k);
    a.LessThan = own.LessThan;
    a.MoreThan = own.MoreThan;
    return;
  }
  const std::int64_t wFirst = sums.First();
  const Extended less = k - 1 < wFirst ? 0 : sums.AtMost(std::min(k - 1, wLast));
  const Extended more = k + 1 > wLast ? 0 : sums.AtLeast(std::max(k + 1, wFirst));
  a.LessThan = less >= kWalkedClass    ? TLogValue{less, 0}
               : k <= tailed.Law.Low() ? TLogValue{}
                                       : tailed.AtMost(k - 1);
  a.MoreThan = more >= kWalkedClass ? TLogValue{more, 0} : tailed.MoreThan(k);
}

// The rows of the shown range, all but kShownTail of the mass on either
// side, from the walk's sums. The terms follow by the ratios from the first
// row's (at most kRatioRows * kMaxShownRows roundings); rows further apart
// take theirs directly, which costs less than the ratios between them.
void WalkedRows(const ILaw& law, const TCumulativeSums& sums, std::int64_t wLast, TLawAnswer& a) {
  std::int64_t first = sums.First();
  while (first < wLast && sums.AtMost(first) < kShownTail) ++first;
  std::int64_t last = wLast;
  while (last > first && sums.AtLeast(last) < kShownTail) --last;
  a.Stride = (last - first + kMaxShownRows) / kMaxShownRows;
  a.Rows.reserve(static_cast<std::size_t>((last - first) / a.Stride + 1));
  Extended term = law.Term(first);
  const bool byRatios = a.Stride <= kRatioRows;
  for (std::int64_t i = first; i <= last; i += a.Stride) {
    if (!byRatios) term = law.Term(i);
    a.Rows.push_back({i, term, sums.AtMost(i), sums.AtLeast(i)});
    const std::int64_t next = std::min(i + a.Stride, last);
    for (std::int64_t j = i; byRatios && j < next; ++j) term *= law.UpRatio(j);
  }
}

}  // namespace

TLawAnswer SolveLaw(const TTailedLaw& tailed, std::int64_t k, const TConditionSet& conditions,
                    const std::function<void(const TCumulativeSums&)>& alsoFrom) {
  const ILaw& law = tailed.Law;
  TLawAnswer a;
  a.Mean = law.Mean();
  a.Sd = law.Sd();
  a.Exactly = k < law.Low() || k > law.High() ? TLogValue{} : TLogValue{1, law.LnTerm(k)};
  const std::int64_t top = std::min(law.High(), tailed.Reach);
  if (64 * a.Sd > static_cast<Extended>(kWalkedRange)) {
    SolveWide(tailed, k, top, a);
  } else {
    const TCumulativeSums sums(law);
    const std::int64_t wLast = std::min(sums.Last(), top);
    WalkedClasses(tailed, k, sums, wLast, a);
    WalkedRows(law, sums, wLast, a);
    if (alsoFrom) alsoFrom(sums);
  }
  AddChecked(a, conditions);
  return a;
}

// ---- texts ----------------------------------------------------------------------------

std::string ValueText(const TLogValue& value) {
  if (value.Scaled == 0) return "0";
  if (value.Ln > -11000) return FormatSignificant(value.Value(), 10);
  return FormatFromLog10(value.Log10(), 10);
}

}  // namespace engine::laws
