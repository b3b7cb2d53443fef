// The texts of the statistics page: values to 10 significant digits (below
// the Extended range from their logarithm, never "0"), the convention in use
// beside each number, the decision in words, and each question in words
// for the history and the clipboard. Numbers use the regional separator.
#pragma once

#include <cstdint>
#include <string>

#include "engine/laws/Law.h"
#include "engine/stats/BinomialTest.h"
#include "engine/stats/FisherTest.h"
#include "engine/stats/ProportionIntervals.h"
#include "engine/stats/RejectionRegion.h"
#include "engine/stats/SampleSize.h"
#include "platform/Extended.h"

namespace engine::stats {

constexpr int kShownDigits = 10;

// "0.2135186935", "1.23e-25", "4.315e-60206" (from the logarithm).
std::string FormatProbability(const TLogValue& v);
// An Extended bound or probability to 10 significant digits.
std::string FormatValue(Extended v);
// A level as a percent: 0.05 gives "5%", 1e-12 "1e-10%".
std::string FormatPercent(Extended level);

// "p ≠ 0.15", "p < 0.15", "p > 0.15" with p0 as typed.
std::string AlternativeText(TAlternative alternative, const std::string& p0);
// The convention of the p-value: "one-sided, P(X ≤ 39)", "one-sided,
// P(X ≥ 39)", "two-sided, sum of P(X = i) ≤ P(X = 39)", "two-sided, twice
// the smaller tail (at most 1)".
std::string PValueRuleText(TAlternative alternative, TTwoSidedRule rule, std::int32_t x);
// "reject H0 at 5%: p-value 0.0123 ≤ 0.05" or
// "do not reject H0 at 5%: p-value 0.2135 > 0.05".
std::string DecisionText(const TBinomialTest& t, Extended alpha);
// "Exact binomial test: x = 39 of n = 215, H0: p = 0.15 against p ≠ 0.15,
// α = 5%".
std::string BinomialTestQuestion(std::int32_t n, std::int32_t x, const std::string& p0,
                                 TAlternative alternative, Extended alpha);

// "{X ≤ 2} ∪ {X ≥ 11}", "{X ≥ 11}", "empty (no tail is small enough)".
std::string RegionText(const TRejectionRegion& r);
// "each tail ≤ α/2 = 2.5% (two-sided, school convention)" or
// "tail ≤ α = 5% (right-tailed)".
std::string RegionConventionText(const TRejectionRegion& r, Extended alpha);
std::string RegionQuestion(std::int32_t n, const std::string& p0, TAlternative alternative,
                           Extended alpha);

// "Clopper-Pearson (exact)", "Wilson (score)", "Wilson with continuity
// correction", "Jeffreys", "Wald (normal approximation)".
std::string IntervalMethodText(TIntervalMethod method);
// "[0.1341, 0.2431]", "p ≥ 0.1341 (one-sided)", "p ≤ 0.2431 (one-sided)".
std::string IntervalText(const TProportionInterval& i, TIntervalSides sides);
std::string IntervalQuestion(std::int32_t n, std::int32_t x, Extended confidence,
                             TIntervalMethod method, TIntervalSides sides);
// The Wald warning, or "" when it does not apply.
std::string WaldWarningText(const TProportionInterval& i);

std::string TestSampleSizeQuestion(const std::string& p0, const std::string& p1, Extended alpha,
                                   Extended beta);
// "n = 38 (power ≥ 80% first reached); from n = 43 on it never drops below
// again (the power is a saw-tooth in n)" or "n = 38 (and every larger n)".
std::string TestSampleSizeText(const TTestSampleSize& s, Extended beta);
std::string MarginSampleSizeQuestion(const std::string& p, Extended margin, Extended confidence);
std::string MarginSampleSizeText(const TMarginSampleSize& s);

std::string FisherQuestion(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
std::string FisherText(const TFisherTest& t);

}  // namespace engine::stats
