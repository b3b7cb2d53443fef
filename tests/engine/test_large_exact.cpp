// The engine's second path against exact rationals: binomial and urn
// problems up to n = 3,000 and N = 10,000, every value it gives (classes,
// answer, rows, the mass beside the shown range) within the error bound
// the law's header derives (LawBound) of the exact value, and every text it shows (report, detail
// line, table) the exact value correctly rounded, except where that value lies within 1e-12 of a
// rounding boundary.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QuestionsExact.h"
#include "engine/exact/Probability.h"
#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Law.h"
#include "engine/solve/Distribution.h"
#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/RecordingDialogs.h"

namespace {

using engine::TConditionSet;
using engine::TDistribution;

// ---- exact arithmetic helpers ---------------------------------------------------

// A non-negative rational as numerator and denominator, never reduced: the
// terms share one denominator of up to 200,000 bits, and reducing would cost
// a gcd at every step.
struct TRatio {
  mpz_class Num = 0;
  mpz_class Den = 1;
};

bool IsZero(const TRatio& x) {
  return x.Num == 0;
}

// x < a / b
bool Below(const TRatio& x, long a, long b) {
  return x.Num * b < x.Den * a;
}

// The Extended x >= 0 as A 2^s with A a whole number below 2^64.
void Split(Extended x, mpz_class& a, long& s) {
  int e = 0;
  const Extended m = std::frexp(x, &e);  // x = m 2^e, 0.5 <= m < 1
  const auto mantissa = static_cast<unsigned long long>(std::ldexp(m, 64));
  mpz_import(a.get_mpz_t(), 1, 1, sizeof mantissa, 0, 0, &mantissa);
  s = e - 64;
}

TRatio ExactOf(Extended x) {
  TRatio r;
  if (x == 0) return r;
  long s = 0;
  Split(x, r.Num, s);
  if (s >= 0) {
    r.Num <<= static_cast<mp_bitcnt_t>(s);
  } else {
    r.Den <<= static_cast<mp_bitcnt_t>(-s);
  }
  return r;
}

mpz_class PowerOfTen(long e) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(e));
  return r;
}

// x * 10^e, for x > 0.
TRatio TimesPowerOfTen(const TRatio& x, long e) {
  if (e >= 0) return {x.Num * PowerOfTen(e), x.Den};
  return {x.Num, x.Den * PowerOfTen(-e)};
}

// floor(log10 x) for x > 0, exactly.
long DecimalExponent(const TRatio& x) {
  const long bits = static_cast<long>(mpz_sizeinbase(x.Num.get_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(x.Den.get_mpz_t(), 2));
  long e = static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
  while (Below(TimesPowerOfTen(x, -e), 1, 1)) --e;
  while (!Below(TimesPowerOfTen(x, -e), 10, 1)) ++e;
  return e;
}

// x > 0 to `digits` significant digits: the rounded digits, the exponent of
// the first, and whether x lies within 1e-12 (relative) of a tie.
struct TRounded {
  std::string Digits;
  long Exponent = 0;
  bool NearTie = false;
};

TRounded RoundSignificant(const TRatio& x, int digits) {
  TRounded r;
  r.Exponent = DecimalExponent(x);
  const TRatio scaled = TimesPowerOfTen(x, digits - 1 - r.Exponent);
  mpz_class whole;
  mpz_class rest;
  mpz_fdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), scaled.Num.get_mpz_t(), scaled.Den.get_mpz_t());
  // |rest / Den - 1/2| < 1e-12 * scaled, with scaled at least 10^(digits - 1).
  const mpz_class twice = 2 * rest;
  const mpz_class distance = abs(twice - scaled.Den);
  r.NearTie = distance * 1000000000000 < 2 * scaled.Num;
  if (twice >= scaled.Den) ++whole;
  r.Digits = whole.get_str();
  if (static_cast<int>(r.Digits.size()) > digits) {
    r.Digits.pop_back();
    ++r.Exponent;
  }
  return r;
}

// The nearest Extended to x (through 30 significant digits).
Extended NearestExtended(const TRatio& x) {
  if (IsZero(x)) return 0;
  const TRounded r = RoundSignificant(x, 30);
  const std::string text =
      r.Digits.substr(0, 1) + "." + r.Digits.substr(1) + "e" + std::to_string(r.Exponent);
  return std::strtold(text.c_str(), nullptr);
}

// The text FormatSignificant gives for the exact x, or "" where x lies too
// close to a tie to say. Below the Extended range it is the scientific form
// written from the digits.
std::string ExpectedSignificant(const TRatio& x, int digits) {
  if (IsZero(x)) return "0";
  const TRounded r = RoundSignificant(x, digits);
  if (r.NearTie) return "";
  if (r.Exponent < -4931) {
    std::string mantissa = r.Digits.substr(0, 1) + "." + r.Digits.substr(1);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    return mantissa + "e" + std::to_string(r.Exponent);
  }
  return engine::FormatSignificant(NearestExtended(x), digits);
}

// The "%6.3f" report of the exact x, or "" near a tie of the third decimal.
std::string ExpectedReport(const TRatio& x) {
  mpz_class whole;
  mpz_class rest;
  const mpz_class scaled = x.Num * 1000;
  mpz_fdiv_qr(whole.get_mpz_t(), rest.get_mpz_t(), scaled.get_mpz_t(), x.Den.get_mpz_t());
  if (abs(2 * rest - x.Den) * 1000000000 < x.Den) return "";
  return engine::Report(NearestExtended(x));
}

// |ours - exact| / exact.
double RelativeError(Extended ours, const TRatio& exact) {
  if (IsZero(exact)) return ours == 0 ? 0 : 1;
  if (ours <= 0) return 1;
  mpz_class a;
  long s = 0;
  Split(ours, a, s);
  mpz_class x = a * exact.Den;  // ours * Den * 2^-s
  mpz_class y = exact.Num;
  if (s >= 0) {
    x <<= static_cast<mp_bitcnt_t>(s);
  } else {
    y <<= static_cast<mp_bitcnt_t>(-s);
  }
  mpz_class q = abs(x - y) << 256;
  mpz_fdiv_q(q.get_mpz_t(), q.get_mpz_t(), y.get_mpz_t());
  return std::ldexp(q.get_d(), -256);
}

TRatio FromMpq(const mpq_class& q) {
  return {q.get_num(), q.get_den()};
}

// ---- exact distributions ----------------------------------------------------------

// The exact terms P(0) to P(n) over one common denominator.
struct TExactLaw {
  std::vector<mpz_class> Numerators;
  mpz_class Denominator;
  std::int32_t n = 0;
  mpq_class Mean, Variance;

  TRatio Term(std::int64_t i) const {
    if (i < 0 || i > n) return {0, Denominator};
    return {Numerators[static_cast<std::size_t>(i)], Denominator};
  }
  // The sum of P(i) for a <= i <= b.
  TRatio Sum(std::int64_t a, std::int64_t b) const {
    mpz_class s = 0;
    for (std::int64_t i = std::max<std::int64_t>(a, 0); i <= std::min<std::int64_t>(b, n); ++i)
      s += Numerators[static_cast<std::size_t>(i)];
    return {s, Denominator};
  }
};

// p = m / 2^e exactly; the terms C(n, i) m^i (2^e - m)^(n - i) / 2^(e n),
// each numerator from the one before by an exact division.
TExactLaw ExactBinomial(std::int32_t n, Extended p) {
  const TRatio ep = ExactOf(p);
  const mpz_class m = ep.Num;
  const mpz_class scale = ep.Den;
  const mpz_class r = scale - m;
  TExactLaw law;
  law.n = n;
  mpz_pow_ui(law.Denominator.get_mpz_t(), scale.get_mpz_t(), static_cast<unsigned long>(n));
  law.Numerators.resize(static_cast<std::size_t>(n) + 1);
  mpz_pow_ui(law.Numerators[0].get_mpz_t(), r.get_mpz_t(), static_cast<unsigned long>(n));
  for (std::int32_t i = 1; i <= n; ++i) {
    mpz_class t = law.Numerators[static_cast<std::size_t>(i - 1)] * (n - i + 1) * m;
    const mpz_class divisor = r * i;
    mpz_divexact(t.get_mpz_t(), t.get_mpz_t(), divisor.get_mpz_t());
    law.Numerators[static_cast<std::size_t>(i)] = t;
  }
  const mpq_class exactP(m, scale);
  law.Mean = exactP * n;
  law.Variance = exactP * (1 - exactP) * n;
  return law;
}

// The terms C(K, i) C(N - K, n - i) / C(N, n).
TExactLaw ExactHypergeometric(std::int32_t N, std::int32_t K, std::int32_t n) {
  TExactLaw law;
  law.n = n;
  mpz_bin_uiui(law.Denominator.get_mpz_t(), static_cast<unsigned long>(N),
               static_cast<unsigned long>(n));
  law.Numerators.assign(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t i = 0; i <= n; ++i) {
    if (i > K || n - i > N - K) continue;
    mpz_class a, b;
    mpz_bin_uiui(a.get_mpz_t(), static_cast<unsigned long>(K), static_cast<unsigned long>(i));
    mpz_bin_uiui(b.get_mpz_t(), static_cast<unsigned long>(N - K),
                 static_cast<unsigned long>(n - i));
    law.Numerators[static_cast<std::size_t>(i)] = a * b;
  }
  law.Mean = mpq_class(static_cast<long>(n) * K, N);
  law.Mean.canonicalize();
  if (N > 1) {
    law.Variance = mpq_class(mpz_class(n) * K * (N - K) * (N - n), mpz_class(N) * N * (N - 1));
    law.Variance.canonicalize();
  }
  return law;
}

// ---- the table of cases -----------------------------------------------------------

struct ExactCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn only
  std::int32_t n, k;
  Extended p;  // Bernoulli only
};

void PrintTo(const ExactCase& c, std::ostream* os) {
  *os << c.name;
}

const ExactCase kCases[] = {
    {"FairCoin100AtMode", false, 0, 0, 100, 50, 0.5L},
    {"FairCoin3000DeepLeftTail", false, 0, 0, 3000, 1200, 0.5L},
    {"FairCoin3000KZero", false, 0, 0, 3000, 0, 0.5L},
    {"FairCoin3000KEqualsN", false, 0, 0, 3000, 3000, 0.5L},
    // k some 8 standard deviations out: beyond the shown range, inside the
    // walk's reach, where the walk adds its terms up without keeping them.
    {"FairCoin3000KBeyondShownLeft", false, 0, 0, 3000, 1280, 0.5L},
    {"Die3000KBeyondShownRight", false, 0, 0, 3000, 663, 1.0L / 6},
    {"HalfUrn10000Draw3000KBeyondShownLeft", true, 10000, 5000, 3000, 1317, 0},
    {"Die120", false, 0, 0, 120, 20, 1.0L / 6},
    {"Die3000RightTail", false, 0, 0, 3000, 700, 1.0L / 6},
    {"RareEvent3000KZero", false, 0, 0, 3000, 0, 1e-6L},
    {"RareEvent3000KTwo", false, 0, 0, 3000, 2, 1e-6L},
    {"RareEvent3000AllSuccesses", false, 0, 0, 3000, 3000, 1e-6L},
    {"NearlyCertain2000", false, 0, 0, 2000, 1999, 1 - 1e-6L},
    {"NearlyCertain2000KEqualsN", false, 0, 0, 2000, 2000, 1 - 1e-6L},
    {"PointThree500KAboveN", false, 0, 0, 500, 600, 0.3L},
    {"OnePercent1000KZero", false, 0, 0, 1000, 0, 0.01L},
    {"PointThree3000FarRight", false, 0, 0, 3000, 2000, 0.3L},
    {"Trials51SeamNeighbour", false, 0, 0, 51, 20, 0.37L},
    {"Asked101FewTrials", false, 0, 0, 30, 101, 0.5L},
    {"Lottery49Choose6", true, 49, 6, 6, 6, 0},
    {"Lottery10000Choose6", true, 10000, 6, 6, 6, 0},
    {"Lottery10000Choose6NoneRight", true, 10000, 6, 6, 0, 0},
    {"QualityControl10000Sample200KTwo", true, 10000, 100, 200, 2, 0},
    {"QualityControl10000Sample200KZero", true, 10000, 100, 200, 0, 0},
    {"QualityControl10000Sample200KTen", true, 10000, 100, 200, 10, 0},
    {"HalfUrn10000Draw3000AtMode", true, 10000, 5000, 3000, 1500, 0},
    {"HalfUrn10000Draw3000DeepTail", true, 10000, 5000, 3000, 1000, 0},
    {"WholeUrnDrawn", true, 3000, 1000, 3000, 1000, 0},
    {"MostDrawn", true, 500, 300, 400, 250, 0},
    {"UrnKAboveN", true, 1000, 400, 300, 301, 0},
    {"UrnNoSuccesses", true, 5000, 0, 200, 0, 0},
};

std::vector<TConditionSet> EveryConditionSet() {
  std::vector<TConditionSet> sets;
  for (int bits = 0; bits < 8; ++bits)
    sets.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
  return sets;
}

class LargeExactTest : public testing::TestWithParam<ExactCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

bool BelowRange(const TRatio& x) {
  return !IsZero(x) && DecimalExponent(x) < -4931;
}

TDistribution LargeDistribution(const ExactCase& c, const TConditionSet& conditions) {
  return c.urn ? engine::LargeHypergeometricDistribution(c.N, c.K, c.n, c.k, conditions)
               : engine::LargeRepeatedTrialDistribution(c.n, c.k, c.p, conditions);
}

// The detail line from the exact answer and moments; none where a shown
// figure lies too near a rounding boundary to be told from the exact value.
std::optional<std::string> ExpectedDetailLine(const TRatio& answer, const TExactLaw& exact) {
  const std::string p = ExpectedSignificant(answer, 10);
  if (p.empty()) return std::nullopt;
  std::string line = "P = " + p;
  if (!IsZero(answer) && Below(answer, 1, 10)) {
    // 1 / answer = Den / Num, rounded.
    mpz_class odds;
    mpz_class rest;
    mpz_fdiv_qr(odds.get_mpz_t(), rest.get_mpz_t(), answer.Den.get_mpz_t(), answer.Num.get_mpz_t());
    if (abs(2 * rest - answer.Num) * 1000 < answer.Num) return std::nullopt;
    if (2 * rest > answer.Num) ++odds;
    if (odds <= PowerOfTen(15)) line += ", about 1 in " + engine::GroupThousands(odds.get_ui());
  }
  const std::string mean = ExpectedSignificant(FromMpq(exact.Mean), 4);
  const Extended sd = std::sqrt(NearestExtended(FromMpq(exact.Variance)));
  const std::string sdText = ExpectedSignificant(ExactOf(sd), 4);
  if (mean.empty() || sdText.empty()) return std::nullopt;
  return line + "; mean " + mean + ", sd " + sdText;
}

// The relative error every value of the case may carry, by the bounds of
// Binomial.h and Hypergeometric.h in units u = 2^-64: a term computed
// directly is within a (2 |i - mean| + D + 32) u (a = 1 for the binomial, 3
// for the urn; D how far its logarithm lies below the mode's), each value
// a walk goes from it adds b u (b = 3, 2), and a row's cumulative sums add
// one rounding per row. Taken at their largest for the case: |i - mean| up
// to the farther end of the support, D that of the farthest term the sums
// start from (k - 1, k, k + 1 or the mode), walks and rows up to n + 1
// values; 16 u more for the compensated sums, e^ln and the products.
double LawBound(const ExactCase& c) {
  const Extended u = 0x1p-64L;
  const engine::TLargeLaw law = c.urn ? engine::TLargeLaw::Hypergeometric(c.N, c.K, c.n)
                                      : engine::TLargeLaw::Binomial(c.n, c.p);
  const Extended mean = law.Law().Mean();
  const Extended spread = std::max(mean - law.Low(), law.High() - mean);
  const Extended top = law.LnTerm(law.Mode());
  Extended d = 0;
  for (const std::int32_t i : {c.k - 1, c.k, c.k + 1}) {
    if (i >= law.Low() && i <= law.High()) d = std::max(d, top - law.LnTerm(i));
  }
  // Terms below the Extended range are carried as logarithms, not compared.
  d = std::min(d, Extended{11357});
  const Extended a = c.urn ? 3 : 1;
  const Extended b = c.urn ? 2 : 3;
  const Extended values = static_cast<Extended>(c.n) + 1;
  return static_cast<double>((a * (2 * spread + d + 32) + b * values + values + 16) * u);
}

// The exact law and its three classes at the case's k, and LawBound.
struct ExactClasses {
  TExactLaw law;
  TRatio less, exactly, more;
  double bound = 0;
};

// One set of conditions: the answer's value, its report and the detail line.
void ExpectAnswer(const ExactCase& c, const ExactClasses& exact, const TConditionSet& conditions,
                  double& worst) {
  const TDistribution d = LargeDistribution(c, conditions);
  const TRatio answer{(conditions.LessThan ? exact.less.Num : 0) +
                          (conditions.Exactly ? exact.exactly.Num : 0) +
                          (conditions.MoreThan ? exact.more.Num : 0),
                      exact.law.Denominator};
  // Values: within the bound, or from the logarithm where below the range.
  if (BelowRange(answer)) {
    ASSERT_TRUE(d.AnswerLog10.has_value());
  } else {
    EXPECT_FALSE(d.AnswerLog10.has_value());
    EXPECT_LE(RelativeError(d.Answer, answer), exact.bound);
    worst = std::max(worst, RelativeError(d.Answer, answer));
  }
  // The report and the detail line.
  const std::string report = ExpectedReport(answer);
  if (!report.empty()) {
    EXPECT_EQ(engine::Report(d.Answer), report);
  }
  const std::optional<std::string> line = ExpectedDetailLine(answer, exact.law);
  if (line) {
    EXPECT_EQ(engine::DetailLine(d), *line);
  }
}

// The classes, and the mass beside the shown range: small enough, and no
// more left out than must be.
void ExpectClassesAndRange(const ExactCase& c, const ExactClasses& exact, const TDistribution& d,
                           double& worst) {
  const std::pair<Extended, const TRatio*> classes[] = {{d.Classes.LessThan, &exact.less},
                                                        {d.Classes.Exactly, &exact.exactly},
                                                        {d.Classes.MoreThan, &exact.more}};
  for (const auto& [ours, want] : classes) {
    if (BelowRange(*want)) continue;  // carried as a logarithm
    EXPECT_LE(RelativeError(ours, *want), exact.bound);
    worst = std::max(worst, RelativeError(ours, *want));
  }
  ASSERT_FALSE(d.Rows.empty());
  const TExactLaw& law = exact.law;
  const std::int32_t last = d.Rows.back().I;
  const TRatio belowShown = law.Sum(0, d.First - 1);
  const TRatio aboveShown = law.Sum(last + 1, c.n);
  EXPECT_LE(RelativeError(d.BelowShown, belowShown), exact.bound);
  EXPECT_LE(RelativeError(d.AboveShown, aboveShown), exact.bound);
  EXPECT_TRUE(Below(TRatio{belowShown.Num + aboveShown.Num, law.Denominator}, 1, 1000000000));
  // The range is no wider than it must be: one more row on either side
  // would take the mass left out above half of 1e-9.
  if (c.n <= engine::kWholeRangeUpTo) {
    EXPECT_EQ(d.First, 0);
    EXPECT_EQ(last, c.n);
    return;
  }
  if (d.First > 0) {
    EXPECT_FALSE(
        Below(TRatio{belowShown.Num + law.Term(d.First).Num, law.Denominator}, 1, 2000000000));
  }
  if (last < c.n) {
    EXPECT_FALSE(
        Below(TRatio{aboveShown.Num + law.Term(last).Num, law.Denominator}, 1, 2000000000));
  }
}

std::vector<std::string> SplitLines(const std::string& table) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < table.size();) {
    const std::size_t end = table.find('\n', start);
    lines.push_back(table.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// One shown row: its cells within `bound` of the exact ones, and its text line
// where every cell's text can be told from the exact value. `atMost` carries
// the exact P(X <= i) from row to row.
void ExpectTableRow(const TExactLaw& law, const engine::TDistributionRow& row, mpz_class& atMost,
                    const std::string& shownLine, double bound, double& worst) {
  const mpz_class term = law.Term(row.I).Num;
  atMost += term;
  const TRatio exactCells[3] = {{term, law.Denominator},
                                {atMost, law.Denominator},
                                {law.Denominator - atMost + term, law.Denominator}};
  const Extended cells[3] = {row.Probability, row.AtMost, row.AtLeast};
  std::string expectedLine = std::to_string(row.I);
  bool comparable = true;
  for (int col = 0; col < 3; ++col) {
    if (!IsZero(exactCells[col]) && DecimalExponent(exactCells[col]) < -4900) {
      comparable = false;  // a whole short table may reach below the range
      continue;
    }
    EXPECT_LE(RelativeError(cells[col], exactCells[col]), bound) << "column " << col;
    worst = std::max(worst, RelativeError(cells[col], exactCells[col]));
    const std::string text = ExpectedSignificant(exactCells[col], 10);
    comparable = comparable && !text.empty();
    expectedLine += "\t" + text;
  }
  if (comparable) {
    EXPECT_EQ(shownLine, expectedLine);
  }
}

// The table's text: a header, the summary rows beside the range, each row.
void ExpectTable(const ExactCase& c, const TExactLaw& law, const TDistribution& d, double bound,
                 double& worst) {
  const std::vector<std::string> lines = SplitLines(engine::DistributionTableText(d));
  const TRatio belowShown = law.Sum(0, d.First - 1);
  const TRatio aboveShown = law.Sum(d.Rows.back().I + 1, c.n);
  const std::size_t summaryBefore = IsZero(belowShown) ? 0 : 1;
  ASSERT_EQ(lines.size(), 1 + summaryBefore + d.Rows.size() + (IsZero(aboveShown) ? 0 : 1));
  mpz_class atMost = belowShown.Num;
  for (std::size_t r = 0; r < d.Rows.size(); ++r) {
    const engine::TDistributionRow& row = d.Rows[r];
    SCOPED_TRACE(testing::Message() << "row " << row.I);
    ASSERT_EQ(row.I, d.First + static_cast<std::int32_t>(r));
    ExpectTableRow(law, row, atMost, lines[1 + summaryBefore + r], bound, worst);
  }
}

TEST_P(LargeExactTest, EveryValueAndTextAgreesWithTheExactDistribution) {
  const ExactCase& c = GetParam();
  ExactClasses exact;
  exact.law = c.urn ? ExactHypergeometric(c.N, c.K, c.n) : ExactBinomial(c.n, c.p);
  exact.less = exact.law.Sum(0, c.k - 1);
  exact.exactly = exact.law.Term(c.k);
  exact.more = exact.law.Sum(c.k + 1, c.n);
  exact.bound = LawBound(c);

  double worst = 0;
  for (const TConditionSet& conditions : EveryConditionSet()) {
    SCOPED_TRACE(testing::Message() << "conditions " << conditions.LessThan << conditions.Exactly
                                    << conditions.MoreThan);
    ASSERT_NO_FATAL_FAILURE(ExpectAnswer(c, exact, conditions, worst));
  }

  // The classes, the rows of the shown range and the mass beside them.
  const TDistribution d = LargeDistribution(c, {true, true, true});
  ASSERT_NO_FATAL_FAILURE(ExpectClassesAndRange(c, exact, d, worst));
  ASSERT_NO_FATAL_FAILURE(ExpectTable(c, exact.law, d, exact.bound, worst));
  RecordProperty("worst_relative_error", std::to_string(worst));
  std::printf("[ worst    ] %s %.3g of the bound %.3g\n", c.name, worst, exact.bound);
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeExactTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExactCase>& row) {
                           return std::string(row.param.name);
                         });

// ---- the exact fraction on the second path ------------------------------------------

// Beyond the small ranges the exact answer is formed where the inputs
// promise a denominator the detail line shows (b^n or C(N, n), which the
// reduced denominator divides, of at most 30 digits) and left out otherwise;
// what is formed is the GMP fraction, and what is left out had no such
// promise (a few of those reduce to fit all the same, as 100 fair flips at
// k = 50 do, to 2^97: finding that out would take the exact work the
// promise saves).
struct FractionCase {
  const char* name;
  bool urn;
  std::int32_t N, K;  // urn only
  std::int32_t n, k;
  long a, b;  // Bernoulli only: p = a / b
  TConditionSet conditions;
  bool shown;
};

void PrintTo(const FractionCase& c, std::ostream* os) {
  *os << c.name;
}

// The exact answer, and in `promise` b^n or C(N, n).
mpq_class ExactFraction(const FractionCase& c, mpz_class& promise) {
  mpz_class sum = 0;
  mpz_class& denominator = promise;
  const auto checked = [&](std::int32_t i) {
    const engine::TTermClass cls = engine::ClassOf(i, c.k);
    return engine::IsChecked(cls, c.conditions);
  };
  if (c.urn) {
    mpz_bin_uiui(denominator.get_mpz_t(), static_cast<unsigned long>(c.N),
                 static_cast<unsigned long>(c.n));
    for (std::int32_t i = 0; i <= c.n; ++i) {
      if (!checked(i) || i > c.K || c.n - i > c.N - c.K) continue;
      mpz_class x, y;
      mpz_bin_uiui(x.get_mpz_t(), static_cast<unsigned long>(c.K), static_cast<unsigned long>(i));
      mpz_bin_uiui(y.get_mpz_t(), static_cast<unsigned long>(c.N - c.K),
                   static_cast<unsigned long>(c.n - i));
      sum += x * y;
    }
  } else {
    const auto n = static_cast<unsigned long>(c.n);
    mpz_ui_pow_ui(denominator.get_mpz_t(), static_cast<unsigned long>(c.b), n);
    for (std::int32_t i = 0; i <= c.n; ++i) {
      if (!checked(i)) continue;
      mpz_class count, success, failure;
      mpz_bin_uiui(count.get_mpz_t(), n, static_cast<unsigned long>(i));
      mpz_ui_pow_ui(success.get_mpz_t(), static_cast<unsigned long>(c.a),
                    static_cast<unsigned long>(i));
      mpz_ui_pow_ui(failure.get_mpz_t(), static_cast<unsigned long>(c.b - c.a),
                    static_cast<unsigned long>(c.n - i));
      sum += count * success * failure;
    }
  }
  mpq_class q(sum, denominator);
  q.canonicalize();
  return q;
}

class LargeFractionTest : public testing::TestWithParam<FractionCase> {
 protected:
  platform::ScopedFormatSettings settings_{'.', ','};
};

TEST_P(LargeFractionTest, FormedWhereItIsShownAndOnlyThere) {
  const FractionCase& c = GetParam();
  platform::RecordingDialogs recorder;
  const TDistribution d =
      c.urn ? engine::HypergeometricDistribution(c.N, c.K, c.n, c.k, c.conditions, recorder).value()
            : engine::RepeatedTrialDistribution(
                  c.n, c.k, static_cast<Extended>(c.a) / static_cast<Extended>(c.b), c.conditions,
                  recorder, engine::TFraction{std::to_string(c.a), std::to_string(c.b)});
  ASSERT_TRUE(d.Law) << "the case must take the second path";
  mpz_class promise;
  const mpq_class exact = ExactFraction(c, promise);
  const std::string num = exact.get_num().get_str();
  const std::string den = exact.get_den().get_str();
  const bool promised = promise.get_str().size() <= engine::kLongestShownFractionPart;
  const std::string line = engine::DetailLine(d);
  if (c.shown) {
    ASSERT_TRUE(promised && den != "1") << "the case's row is wrong: " << num << "/" << den;
    ASSERT_TRUE(d.ExactAnswer.has_value());
    EXPECT_EQ(*d.ExactAnswer, (engine::TFraction{num, den}));
    EXPECT_NE(line.find(" = " + num + "/" + den), std::string::npos) << line;
  } else {
    ASSERT_TRUE(!promised || den == "1") << "the case's row is wrong: " << promise;
    EXPECT_FALSE(d.ExactAnswer.has_value() && d.ExactAnswer->Denominator != "1")
        << d.ExactAnswer->Numerator << "/" << d.ExactAnswer->Denominator;
    EXPECT_EQ(line.find('/'), std::string::npos) << line;
  }
  EXPECT_TRUE(recorder.All().empty());
}

constexpr TConditionSet kExactlyOnly{false, true, false};
constexpr TConditionSet kAtMost{true, true, false};
constexpr TConditionSet kMoreOnly{false, false, true};

// clang-format off
const FractionCase kFractions[] = {
    // 2^60 has 19 digits, 2^99 30, 2^100 31.
    {"SixtyFairFlips", false, 0, 0, 60, 30, 1, 2, kExactlyOnly, true},
    {"NinetyNineFairFlipsAtMost", false, 0, 0, 99, 40, 1, 2, kAtMost, true},
    {"HundredFairFlipsOmitted", false, 0, 0, 100, 50, 1, 2, kExactlyOnly, false},
    {"HundredFairFlipsOddCountOmitted", false, 0, 0, 100, 36, 1, 2, kExactlyOnly, false},
    // 3^62 has 30 digits, 3^63 31; 6^51 has 40.
    {"ThirdSixtyTwoTrials", false, 0, 0, 62, 20, 1, 3, kMoreOnly, true},
    {"ThirdSixtyThreeTrialsOmitted", false, 0, 0, 63, 20, 1, 3, kMoreOnly, false},
    {"DieFiftyOneTrialsOmitted", false, 0, 0, 51, 8, 1, 6, kExactlyOnly, false},
    // k above 100 with few trials: every outcome lies below k, P = 1.
    {"DieThirtyEightAskedAboveHundred", false, 0, 0, 38, 101, 1, 6, kAtMost, false},
    {"UrnTwoHundredDrawThree", true, 200, 50, 3, 1, 0, 0, kExactlyOnly, true},
    {"UrnTwoHundredDrawAllButThree", true, 200, 50, 197, 48, 0, 0, kAtMost, true},
    {"UrnTwoHundredDrawTwenty", true, 200, 50, 20, 5, 0, 0, kExactlyOnly, true},
    {"UrnTwoHundredDrawThirtyOmitted", true, 200, 50, 30, 8, 0, 0, kExactlyOnly, false},
    {"LotteryOneTicket", true, 13983816, 1, 1, 1, 0, 0, kExactlyOnly, true},
    {"LotteryThreeTickets", true, 13983816, 5, 3, 1, 0, 0, kMoreOnly, true},
    {"QualityControlOmitted", true, 10000, 100, 200, 2, 0, 0, kExactlyOnly, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, LargeFractionTest, testing::ValuesIn(kFractions),
                         [](const testing::TestParamInfo<FractionCase>& row) {
                           return std::string(row.param.name);
                         });

// At the largest inputs the fraction is weighed and dropped without exact
// work: a million fair flips and a billion-item urn carry none.
TEST(LargeFractionEdge, LargestInputsCarryNoFraction) {
  platform::RecordingDialogs recorder;
  const TDistribution flips = engine::RepeatedTrialDistribution(
      1000000, 500000, 0.5L, {true, true, false}, recorder, engine::TFraction{"1", "2"});
  EXPECT_FALSE(flips.ExactAnswer.has_value());
  const TDistribution certain = engine::RepeatedTrialDistribution(
      1000000, 1000000, 1.0L, {false, true, false}, recorder, engine::TFraction{"1", "1"});
  ASSERT_TRUE(certain.ExactAnswer.has_value());
  EXPECT_EQ(*certain.ExactAnswer, (engine::TFraction{"1", "1"}));
  const TDistribution urn =
      engine::HypergeometricDistribution(1000000000, 500000000, 1000000, 500000,
                                         {false, true, false}, recorder)
          .value();
  EXPECT_FALSE(urn.ExactAnswer.has_value());
  EXPECT_TRUE(recorder.All().empty());
}

}  // namespace

namespace {

// A million fair flips against the exact sum: P(X < 499000), two standard
// deviations below the mean, as the second path's classes give it, within
// the bound the law files derive: the start term's (2 |i - n p| + D + 32)
// 2^-64 and three roundings per ratio over the walk's m steps, which stops
// once the terms left are below 1e-22 of the sum.
TEST(LargeExactBound, MillionFlipsWithinTheDerivedBound) {
  constexpr std::int64_t n = 1000000;
  constexpr std::int64_t k = 499000;
  const engine::laws::TBinomial law(n, 0.5L);
  const engine::laws::TClassLogs classes = engine::laws::ClassLogs(law, k);
  // The exact sum of C(n, i) for i < k, from i = k - 1 downwards until the
  // terms are below 2^-100 of the sum (some 7,000 terms).
  mpz_class term;
  mpz_bin_uiui(term.get_mpz_t(), n, k - 1);
  mpz_class sum = 0;
  std::int64_t m = 0;
  for (std::int64_t i = k - 1; i >= 0; --i, ++m) {
    sum += term;
    if ((term << 100) < sum) break;
    term = term * i / (n - i + 1);
  }
  mpz_class power = 1;
  power <<= n;
  const mpq_class exact(sum, power);
  const Extended got = classes.LessThan.Value();
  const Extended ulp = 0x1p-64L;
  const Extended d = law.LnTerm(law.Mode()) - law.LnTerm(k - 1);
  const Extended bound = (2 * std::fabs(static_cast<Extended>(k - 1) - law.Mean()) + d + 32) * ulp +
                         3 * static_cast<Extended>(m) * ulp;
  mpf_class error(mpq_class(abs(questiontest::ExactValue(got) - exact) / exact), 128);
  EXPECT_LE(error.get_d(), static_cast<double>(bound)) << "bound " << static_cast<double>(bound);
}

// The urn at N = 10^9 (half of it successes, 10^5 drawn), P(X < k) two
// standard deviations below the mean, against the exact sum of
// C(K, i) C(N - K, n - i) / C(N, n) to 2^-100: the class alone (the sum
// from k - 1 outwards) and the distribution's (walked from the mode), each
// within the bound Hypergeometric.h derives: 3 (2 |i - n K / N| + D + 32)
// 2^-64 for the term the walk starts from and 2 2^-64 for each value it
// walks, and a few roundings of the sum and of e^ln.
TEST(LargeExactBound, BillionItemUrnWithinTheDerivedBound) {
  constexpr std::int64_t N = 1000000000;
  constexpr std::int64_t K = 500000000;
  constexpr std::int64_t n = 100000;
  constexpr std::int64_t k = 49684;  // about 2 standard deviations (158) below 50,000
  const engine::laws::THypergeometric law(N, K, n);
  mpz_class a;
  mpz_class b;
  mpz_bin_uiui(a.get_mpz_t(), K, k - 1);
  mpz_bin_uiui(b.get_mpz_t(), N - K, n - k + 1);
  mpz_class term = a * b;
  mpz_class sum = 0;
  std::int64_t m = 0;
  for (std::int64_t i = k - 1; i >= 0; --i, ++m) {
    sum += term;
    if ((term << 100) < sum) break;
    // C(K, i - 1) C(N - K, n - i + 1) = C(K, i) C(N - K, n - i) i (N - K - n + i)
    // / ((K - i + 1) (n - i + 1)), exactly.
    term *= mpz_class(static_cast<long>(i)) * mpz_class(static_cast<long>(N - K - n + i));
    mpz_divexact_ui(term.get_mpz_t(), term.get_mpz_t(),
                    static_cast<unsigned long>((K - i + 1) * (n - i + 1)));
  }
  mpz_class all;
  mpz_bin_uiui(all.get_mpz_t(), N, n);
  const mpq_class exact(sum, all);
  const Extended ulp = 0x1p-64L;
  const auto errorOf = [&](Extended got) {
    return mpf_class(mpq_class(abs(questiontest::ExactValue(got) - exact) / exact), 128).get_d();
  };
  // The class alone: from the term at k - 1, m values walked.
  const Extended d = law.LnTerm(law.Mode()) - law.LnTerm(k - 1);
  const Extended alone =
      3 * (2 * std::fabs(static_cast<Extended>(k - 1) - law.Mean()) + d + 32) * ulp +
      (2 * static_cast<Extended>(m) + 8) * ulp;
  const Extended got = engine::laws::ClassLogs(law, k).LessThan.Value();
  EXPECT_LE(errorOf(got), static_cast<double>(alone)) << "bound " << static_cast<double>(alone);
  // The distribution: from the mode's term (within one of the mean), and
  // at most 12 standard deviations and a stop's 8 values walked.
  const TDistribution dist =
      engine::LargeHypergeometricDistribution(N, K, n, k, TConditionSet{true, false, false});
  const Extended walked = 3 * (2 + 32) * ulp + (2 * (12 * law.Sd() + 72) + 8) * ulp;
  EXPECT_LE(errorOf(dist.Classes.LessThan), static_cast<double>(walked))
      << "bound " << static_cast<double>(walked);
}

}  // namespace
