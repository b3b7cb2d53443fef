// The statistics page's texts.
#include "engine/stats/StatsText.h"

#include <cmath>
#include <limits>

#include "engine/text/DistributionText.h"

namespace engine::stats {

namespace {

std::string Whole(std::int64_t v) {
  return std::to_string(v);
}

std::string TailName(TAlternative side) {
  switch (side) {
    case TAlternative::Less:
      return "left-tailed";
    case TAlternative::Greater:
      return "right-tailed";
    case TAlternative::TwoSided:
      break;
  }
  return "two-sided";
}

std::string SidesText(TIntervalSides sides) {
  switch (sides) {
    case TIntervalSides::TwoSided:
      return "two-sided";
    case TIntervalSides::LowerBound:
      return "one-sided lower bound";
    case TIntervalSides::UpperBound:
      break;
  }
  return "one-sided upper bound";
}

}  // namespace

std::string FormatProbability(const TLogValue& v) {
  const Extended value = v.Value();
  if (v.Scaled > 0 && !(value >= std::numeric_limits<Extended>::min()))
    return FormatFromLog10(v.Log10(), kShownDigits);
  return FormatSignificant(value, kShownDigits);
}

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

std::string PValueRuleText(TAlternative alternative, TTwoSidedRule rule, std::int32_t x) {
  switch (alternative) {
    case TAlternative::Less:
      return "one-sided, P(X ≤ " + Whole(x) + ")";
    case TAlternative::Greater:
      return "one-sided, P(X ≥ " + Whole(x) + ")";
    case TAlternative::TwoSided:
      break;
  }
  if (rule == TTwoSidedRule::Doubled) return "two-sided, twice the smaller tail (at most 1)";
  return "two-sided, sum of P(X = i) ≤ P(X = " + Whole(x) + ")";
}

std::string DecisionText(const TBinomialTest& t, Extended alpha) {
  const std::string tail =
      FormatProbability(t.PValue) + (t.Reject ? " ≤ " : " > ") + FormatValue(alpha);
  return std::string(t.Reject ? "reject" : "do not reject") + " H0 at " + FormatPercent(alpha) +
         ": p-value " + tail;
}

std::string BinomialTestQuestion(std::int32_t n, std::int32_t x, const std::string& p0,
                                 TAlternative alternative, Extended alpha) {
  return "Exact binomial test: x = " + Whole(x) + " of n = " + Whole(n) + ", H0: p = " + p0 +
         " against " + AlternativeText(alternative, p0) + ", α = " + FormatPercent(alpha);
}

std::string RegionText(const TRejectionRegion& r) {
  std::string left = r.HasLeft && r.Left >= 0 ? "{X ≤ " + Whole(r.Left) + "}" : "";
  std::string right = r.HasRight && r.Right <= r.n ? "{X ≥ " + Whole(r.Right) + "}" : "";
  if (left.empty() && right.empty()) return "empty (no tail is small enough)";
  if (left.empty()) return right;
  if (right.empty()) return left;
  return left + " ∪ " + right;
}

std::string RegionConventionText(const TRejectionRegion& r, Extended alpha) {
  if (r.Side == TAlternative::TwoSided)
    return "each tail ≤ α/2 = " + FormatPercent(alpha / 2) + " (two-sided, school convention)";
  return "tail ≤ α = " + FormatPercent(alpha) + " (" + TailName(r.Side) + ")";
}

std::string RegionQuestion(std::int32_t n, const std::string& p0, TAlternative alternative,
                           Extended alpha) {
  return "Rejection region: n = " + Whole(n) + ", H0: p = " + p0 + " against " +
         AlternativeText(alternative, p0) + ", α = " + FormatPercent(alpha);
}

std::string IntervalMethodText(TIntervalMethod method) {
  switch (method) {
    case TIntervalMethod::ClopperPearson:
      return "Clopper-Pearson (exact)";
    case TIntervalMethod::Wilson:
      return "Wilson (score)";
    case TIntervalMethod::WilsonCorrected:
      return "Wilson with continuity correction";
    case TIntervalMethod::Jeffreys:
      return "Jeffreys";
    case TIntervalMethod::Wald:
      break;
  }
  return "Wald (normal approximation)";
}

std::string IntervalText(const TProportionInterval& i, TIntervalSides sides) {
  switch (sides) {
    case TIntervalSides::LowerBound:
      return "p ≥ " + FormatValue(i.Lower) + " (one-sided)";
    case TIntervalSides::UpperBound:
      return "p ≤ " + FormatValue(i.Upper) + " (one-sided)";
    case TIntervalSides::TwoSided:
      break;
  }
  // Built apart: GCC 12 at -O3 takes "[" + a temporary string for an
  // overlapping copy (-Wrestrict).
  std::string text = "[";
  text += FormatValue(i.Lower);
  text += "; ";
  text += FormatValue(i.Upper);
  text += ']';
  return text;
}

std::string IntervalQuestion(std::int32_t n, std::int32_t x, Extended confidence,
                             TIntervalMethod method, TIntervalSides sides) {
  return "Confidence interval for p: x = " + Whole(x) + " of n = " + Whole(n) + ", " +
         FormatPercent(confidence) + " " + SidesText(sides) + ", " + IntervalMethodText(method);
}

std::string WaldWarningText(const TProportionInterval& i) {
  if (!i.WaldWarning) return "";
  if (i.Lower < 0 || i.Upper > 1)
    return "Warning: the Wald interval leaves [0, 1]; use Wilson or Clopper-Pearson";
  return "Warning: n·p̂ or n·(1 − p̂) is below 10, where the Wald interval is unreliable";
}

std::string TestSampleSizeQuestion(const std::string& p0, const std::string& p1, Extended alpha,
                                   Extended beta) {
  return "Sample size: exact one-sided test of p = " + p0 + " against p = " + p1 +
         ", α = " + FormatPercent(alpha) + ", power ≥ " + FormatPercent(1 - beta);
}

std::string TestSampleSizeText(const TTestSampleSize& s, Extended beta) {
  if (!s.Found) return "no n up to " + GroupThousands(kMostSampleSize) + " reaches the power";
  const std::string first =
      "n = " + Whole(s.Minimal) + " (power ≥ " + FormatPercent(1 - beta) + " first reached)";
  if (s.Stable == s.Minimal) return first + "; every larger n reaches it too";
  return first +
         "; the power is a saw-tooth in n and drops below it again: from n = " + Whole(s.Stable) +
         " on it never does";
}

std::string MarginSampleSizeQuestion(const std::string& p, Extended margin, Extended confidence) {
  return "Sample size for a margin of error ± " + FormatValue(margin) + " at " +
         FormatPercent(confidence) + " confidence, planned p = " + p;
}

std::string MarginSampleSizeText(const TMarginSampleSize& s) {
  return "n = " + Whole(s.Wilson) + " (Wilson half-width); n = " + Whole(s.Wald) +
         " by the Wald formula";
}

std::string FisherQuestion(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  return "Fisher's exact test: table [[" + Whole(a) + ", " + Whole(b) + "], [" + Whole(c) + ", " +
         Whole(d) + "]]";
}

std::string FisherText(const TFisherTest& t) {
  return "two-sided p = " + FormatProbability(t.TwoSided) +
         " (sum of P(A = k) ≤ P(A = a)); less p = " + FormatProbability(t.Less) +
         " (P(A ≤ a)); greater p = " + FormatProbability(t.Greater) + " (P(A ≥ a))";
}

}  // namespace engine::stats
