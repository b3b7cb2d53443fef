// The answer line and the tails.
#include "engine/text/AnswerText.h"

#include <cmath>
#include <limits>

#include "engine/text/DistributionText.h"
#include "platform/Translate.h"

namespace engine {

namespace {

// Turns a distribution's answer into a line of symbols and adds its three classes, below, at and
// above k, into five tails. A line joins the event, whose counts go through CountText, to the
// value, which ValueText writes from its log10 when one is given. Nothing here keeps state between
// calls, so the order of calls is free.
constexpr int kDigits = 10;
constexpr std::int64_t kPlainCountsUpTo = 9999;

}  // namespace

std::string CountText(std::int64_t value) {
  // The sign is split off because GroupThousands takes an unsigned number: -12345 goes round again
  // as 12345, so the limit of 9999 applies to the magnitude.
  if (value < 0) {
    // Built apart: GCC 12 at -O3 takes "-" + a temporary string for an
    // overlapping copy (-Wrestrict).
    std::string text = "-";
    text += CountText(-value);
    return text;
  }
  if (value <= kPlainCountsUpTo) return std::to_string(value);
  return GroupThousands(static_cast<std::uint64_t>(value));
}

std::string ValueText(Extended value, const std::optional<Extended>& log10) {
  // The logarithm goes first: where it is set, value may have underflowed to a subnormal or 0.
  if (log10) return FormatFromLog10(*log10, kDigits);
  return FormatSignificant(value, kDigits);
}

std::string EventSymbols(const TConditionSet& c, std::int32_t k, std::int32_t n) {
  const std::string x = "X ";
  const std::string kText = CountText(k);
  const int checked = int{c.LessThan} + int{c.Exactly} + int{c.MoreThan};
  if (checked == 0) return "\u2205";
  if (checked == 3) return "0 \u2264 X \u2264 " + CountText(n);
  if (checked == 1) {
    if (c.LessThan) return x + "< " + kText;
    if (c.Exactly) return x + "= " + kText;
    return x + "> " + kText;
  }
  // Exactly two boxes are checked from here on, so the one left out settles the symbol; with both
  // LessThan and MoreThan checked, Exactly is the missing one.
  if (!c.MoreThan) return x + "\u2264 " + kText;
  if (!c.LessThan) return x + "\u2265 " + kText;
  return x + "\u2260 " + kText;
}

std::string AnswerLine(const TConditionSet& conditions, std::int32_t k, std::int32_t n,
                       Extended value, const std::optional<Extended>& log10) {
  return "P(" + EventSymbols(conditions, k, n) + ") = " + ValueText(value, log10);
}

std::string AnswerLine(const TDistribution& d) {
  return AnswerLine(d.Conditions, d.Asked, TrialsOf(d), d.Answer, d.AnswerLog10);
}

std::string IntervalLine(std::int32_t a, std::int32_t b, Extended value,
                         const std::optional<Extended>& log10) {
  return "P(" + CountText(a) + " \u2264 X \u2264 " + CountText(b) +
         ") = " + ValueText(value, log10);
}

std::string SingleTrialLine(Extended p) {
  return platform::Arg(platform::Translate("AnswerText", "P(one trial) = %1"),
                       {FormatSignificant(p, kDigits)});
}

std::int32_t TrialsOf(const TDistribution& d) {
  if (d.Law) return d.Trials;
  // back() needs at least one row, so an empty table gives 0.
  return d.Rows.empty() ? 0 : d.Rows.back().I;
}

std::array<TTail, 5> Tails(const TDistribution& d) {
  const TClassValues& c = d.Classes;
  const TConditionSet sets[5] = {{.LessThan = true},
                                 {.LessThan = true, .Exactly = true},
                                 {.Exactly = true},
                                 {.Exactly = true, .MoreThan = true},
                                 {.MoreThan = true}};
  // About -4931, the edge of the normal range.
  const Extended smallestLog10 = std::log10(std::numeric_limits<Extended>::min());
  std::array<TTail, 5> tails;
  for (std::size_t t = 0; t < tails.size(); ++t) {
    TTail& tail = tails[t];
    tail.Conditions = sets[t];
    // Added in the order Answer adds them, so the tail of the checked boxes
    // is the very value of the answer.
    tail.Value = Answer(c, sets[t]);
    if (!d.ClassLogs) continue;
    TLogValue sum;
    if (sets[t].LessThan) sum = AddLogValues(sum, d.ClassLogs->LessThan);
    if (sets[t].Exactly) sum = AddLogValues(sum, d.ClassLogs->Exactly);
    if (sets[t].MoreThan) sum = AddLogValues(sum, d.ClassLogs->MoreThan);
    // The logarithm is kept only below the normal range: -5000 is stored, -300 leaves Log10 empty.
    // A zero sum has no logarithm and stays with Value.
    if (sum.Scaled > 0 && sum.Log10() < smallestLog10) tail.Log10 = sum.Log10();
  }
  return tails;
}

}  // namespace engine
