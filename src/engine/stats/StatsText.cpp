// The statistics page's texts.
#include "engine/stats/StatsText.h"

#include <cmath>
#include <limits>

#include "engine/text/DistributionText.h"
#include "platform/Translate.h"

namespace engine::stats {

namespace {

// Takes 64 bits so that the margin sample sizes pass without narrowing; digits are not grouped.
std::string Whole(std::int64_t v) {
  return std::to_string(v);
}

// The last enumerator breaks out to the return below the switch, so every path returns a text. The
// other switches here follow the same pattern.
std::string TailName(TAlternative side) {
  switch (side) {
    case TAlternative::Less:
      return platform::Translate("StatsText", "left-tailed");
    case TAlternative::Greater:
      return platform::Translate("StatsText", "right-tailed");
    case TAlternative::TwoSided:
      break;
  }
  return platform::Translate("StatsText", "two-sided");
}

std::string SidesText(TIntervalSides sides) {
  switch (sides) {
    case TIntervalSides::TwoSided:
      return platform::Translate("StatsText", "two-sided");
    case TIntervalSides::LowerBound:
      return platform::Translate("StatsText", "one-sided lower bound");
    case TIntervalSides::UpperBound:
      break;
  }
  return platform::Translate("StatsText", "one-sided upper bound");
}

}  // namespace

std::string FormatProbability(const TLogValue& v) {
  const Extended value = v.Value();
  // Scaled > 0 lets a true zero print as zero. A positive value below the smallest normal Extended
  // has lost digits or become 0, so it is written from its logarithm. The negated >= also sends a
  // NaN that way.
  if (v.Scaled > 0 && !(value >= std::numeric_limits<Extended>::min()))
    return FormatFromLog10(v.Log10(), kShownDigits);
  return FormatSignificant(value, kShownDigits);
}

// There is no logarithm to fall back on here, so a value that may underflow needs
// FormatProbability, or FormatFromLog10 as in BarTable.
std::string FormatValue(Extended v) {
  return FormatSignificant(v, kShownDigits);
}

std::string FormatPercent(Extended level) {
  return FormatSignificant(level * 100, kShownDigits) + "%";
}

std::string AlternativeText(TAlternative alternative, const std::string& p0) {
  switch (alternative) {
    case TAlternative::Less:
      return "p < " + p0;
    case TAlternative::Greater:
      return "p > " + p0;
    case TAlternative::TwoSided:
      break;
  }
  return "p ≠ " + p0;
}

// The rule matters only for a two-sided test, and the doubled text does not mention x.
std::string PValueRuleText(TAlternative alternative, TTwoSidedRule rule, std::int32_t x) {
  switch (alternative) {
    case TAlternative::Less:
      return platform::Arg(platform::Translate("StatsText", "one-sided, P(X ≤ %1)"), {Whole(x)});
    case TAlternative::Greater:
      return platform::Arg(platform::Translate("StatsText", "one-sided, P(X ≥ %1)"), {Whole(x)});
    case TAlternative::TwoSided:
      break;
  }
  if (rule == TTwoSidedRule::Doubled)
    return platform::Translate("StatsText", "two-sided, twice the smaller tail (at most 1)");
  return platform::Arg(platform::Translate("StatsText", "two-sided, sum of P(X = i) ≤ P(X = %1)"),
                       {Whole(x)});
}

std::string DecisionText(const TBinomialTest& t, Extended alpha) {
  // The wording follows t.Reject and compares nothing again, so alpha must be the level the test
  // was decided at. Both numbers are rounded to 10 digits: a p-value just above 0.05 can read
  // "0.05 > 0.05" and the decision still stands.
  const std::string pattern =
      t.Reject ? platform::Translate("StatsText", "reject H0 at %1: p-value %2 ≤ %3")
               : platform::Translate("StatsText", "do not reject H0 at %1: p-value %2 > %3");
  return platform::Arg(pattern,
                       {FormatPercent(alpha), FormatProbability(t.PValue), FormatValue(alpha)});
}

std::string BinomialTestQuestion(std::int32_t n, std::int32_t x, const std::string& p0,
                                 TAlternative alternative, Extended alpha) {
  return platform::Arg(
      platform::Translate("StatsText",
                          "Exact binomial test: x = %1 of n = %2, H0: p = %3 against %4, α = %5"),
      {Whole(x), Whole(n), p0, AlternativeText(alternative, p0), FormatPercent(alpha)});
}

std::string RegionText(const TRejectionRegion& r) {
  // Left = -1 and Right = n + 1 stand for an empty part and give no text, while Left = 0 is a real
  // region, "{X ≤ 0}". For n = 2, p0 = 0.5 and two-sided alpha = 0.05, P(X = 0) = 0.25 exceeds
  // 0.025 on both sides, so both parts are empty.
  std::string left = r.HasLeft && r.Left >= 0 ? "{X ≤ " + Whole(r.Left) + "}" : "";
  std::string right = r.HasRight && r.Right <= r.n ? "{X ≥ " + Whole(r.Right) + "}" : "";
  // Must come before the single checks, which would otherwise return an empty string when both
  // parts are empty.
  if (left.empty() && right.empty())
    return platform::Translate("StatsText", "empty (no tail is small enough)");
  if (left.empty()) return right;
  if (right.empty()) return left;
  return left + " ∪ " + right;
}

// The region does not store its nominal level, so the caller must pass the same alpha it gave to
// RejectionRegion. The halving here matches the level that function uses for each tail.
std::string RegionConventionText(const TRejectionRegion& r, Extended alpha) {
  if (r.Side == TAlternative::TwoSided)
    return platform::Arg(
        platform::Translate("StatsText", "each tail ≤ α/2 = %1 (two-sided, school convention)"),
        {FormatPercent(alpha / 2)});
  return platform::Arg(platform::Translate("StatsText", "tail ≤ α = %1 (%2)"),
                       {FormatPercent(alpha), TailName(r.Side)});
}

std::string RegionQuestion(std::int32_t n, const std::string& p0, TAlternative alternative,
                           Extended alpha) {
  return platform::Arg(
      platform::Translate("StatsText", "Rejection region: n = %1, H0: p = %2 against %3, α = %4"),
      {Whole(n), p0, AlternativeText(alternative, p0), FormatPercent(alpha)});
}

std::string IntervalMethodText(TIntervalMethod method) {
  switch (method) {
    case TIntervalMethod::ClopperPearson:
      return platform::Translate("StatsText", "Clopper-Pearson (exact)");
    case TIntervalMethod::Wilson:
      return platform::Translate("StatsText", "Wilson (score)");
    case TIntervalMethod::WilsonCorrected:
      return platform::Translate("StatsText", "Wilson with continuity correction");
    case TIntervalMethod::Jeffreys:
      // A bare proper name, so it is not sent through translation.
      return "Jeffreys";
    case TIntervalMethod::Wald:
      break;
  }
  return platform::Translate("StatsText", "Wald (normal approximation)");
}

// A one-sided interval prints only its own bound; the other end is just the fixed 0 or 1.
std::string IntervalText(const TProportionInterval& i, TIntervalSides sides) {
  switch (sides) {
    case TIntervalSides::LowerBound:
      return platform::Arg(platform::Translate("StatsText", "p ≥ %1 (one-sided)"),
                           {FormatValue(i.Lower)});
    case TIntervalSides::UpperBound:
      return platform::Arg(platform::Translate("StatsText", "p ≤ %1 (one-sided)"),
                           {FormatValue(i.Upper)});
    case TIntervalSides::TwoSided:
      break;
  }
  // Built apart: GCC 12 at -O3 takes "[" + a temporary string for an
  // overlapping copy (-Wrestrict).
  std::string text = "[";
  text += FormatValue(i.Lower);
  // A semicolon keeps the two numbers apart where the decimal separator is a comma.
  text += "; ";
  text += FormatValue(i.Upper);
  text += ']';
  return text;
}

std::string IntervalQuestion(std::int32_t n, std::int32_t x, Extended confidence,
                             TIntervalMethod method, TIntervalSides sides) {
  return platform::Arg(
      platform::Translate("StatsText", "Confidence interval for p: x = %1 of n = %2, %3 %4, %5"),
      {Whole(x), Whole(n), FormatPercent(confidence), SidesText(sides),
       IntervalMethodText(method)});
}

std::string WaldWarningText(const TProportionInterval& i) {
  if (!i.WaldWarning) return "";
  // WaldWarning covers two causes, and this test only picks the words. Leaving [0, 1] takes
  // precedence when both hold: x = 1 of n = 10 at 95% gives a lower end near -0.086 and also n p^
  // = 1.
  if (i.Lower < 0 || i.Upper > 1)
    return platform::Translate(
        "StatsText", "Warning: the Wald interval leaves [0, 1]; use Wilson or Clopper-Pearson");
  return platform::Translate(
      "StatsText", "Warning: n·p̂ or n·(1 − p̂) is below 10, where the Wald interval is unreliable");
}

std::string TestSampleSizeQuestion(const std::string& p0, const std::string& p1, Extended alpha,
                                   Extended beta) {
  // The question states the power, so beta = 0.2 is shown as 80%.
  return platform::Arg(
      platform::Translate(
          "StatsText",
          "Sample size: exact one-sided test of p = %1 against p = %2, α = %3, power ≥ %4"),
      {p0, p1, FormatPercent(alpha), FormatPercent(1 - beta)});
}

std::string TestSampleSizeText(const TTestSampleSize& s, Extended beta) {
  // Must be tested first: Minimal and Stable mean nothing when Found is false, even if the walk
  // had already filled in Minimal.
  if (!s.Found) {
    return platform::Arg(platform::Translate("StatsText", "no n up to %1 reaches the power"),
                         {GroupThousands(kMostSampleSize)});
  }
  // Stable is one past the last n that failed, so it equals Minimal when no failure followed the
  // first success. If 38 is the first success and 42 the last failure, Stable is 43 and the longer
  // text below applies. The walk confirms Stable by checking the next kStableRun sizes as well.
  if (s.Stable == s.Minimal) {
    return platform::Arg(
        platform::Translate("StatsText",
                            "n = %1 (power ≥ %2 first reached); every larger n reaches it too"),
        {Whole(s.Minimal), FormatPercent(1 - beta)});
  }
  return platform::Arg(
      platform::Translate("StatsText",
                          "n = %1 (power ≥ %2 first reached); the power is a saw-tooth in n and "
                          "drops below it again: from n = %3 on it never does"),
      {Whole(s.Minimal), FormatPercent(1 - beta), Whole(s.Stable)});
}

std::string MarginSampleSizeQuestion(const std::string& p, Extended margin, Extended confidence) {
  // The margin is shown as a plain proportion, 0.03 and not 3%, while the confidence is a percent.
  return platform::Arg(
      platform::Translate(
          "StatsText", "Sample size for a margin of error ± %1 at %2 confidence, planned p = %3"),
      {FormatValue(margin), FormatPercent(confidence), p});
}

std::string MarginSampleSizeText(const TMarginSampleSize& s) {
  // Wilson comes first in the text, although the struct lists Wald first.
  return platform::Arg(
      platform::Translate("StatsText", "n = %1 (Wilson half-width); n = %2 by the Wald formula"),
      {Whole(s.Wilson), Whole(s.Wald)});
}

std::string FisherQuestion(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  // The arguments fill the table row by row: a and b on top, c and d below.
  return platform::Arg(
      platform::Translate("StatsText", "Fisher's exact test: table [[%1, %2], [%3, %4]]"),
      {Whole(a), Whole(b), Whole(c), Whole(d)});
}

std::string FisherText(const TFisherTest& t) {
  // The values must stay in the order two-sided, less, greater to match %1 to %3.
  // FormatProbability keeps the digits of p-values too small for Extended.
  return platform::Arg(
      platform::Translate("StatsText",
                          "two-sided p = %1 (sum of P(A = k) ≤ P(A = a)); less p = %2 (P(A ≤ a)); "
                          "greater p = %3 (P(A ≥ a))"),
      {FormatProbability(t.TwoSided), FormatProbability(t.Less), FormatProbability(t.Greater)});
}

}  // namespace engine::stats
