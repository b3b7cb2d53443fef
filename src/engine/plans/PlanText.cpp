// Texts of the sampling-plan page and the problem form of a plan.
#include "engine/plans/PlanText.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "engine/text/DistributionText.h"
#include "platform/Format.h"
#include "platform/Translate.h"

namespace engine::plans {

namespace {

// Words plans, rates and probabilities for the page, and writes a plan to a problem form and reads
// it back. Page texts are translated; the form's are English, and the `translated` flag carried
// through Worded, LawNameIn and RisksIn picks between them. PlanProblem puts a line of key=value
// fields in Explanation[0]; FindPlanProblem cuts that line out of a larger text and
// ReadPlanProblem parses and checks it. Writer and reader must therefore agree on the prefix, the
// keys and the number formats. Curves go out as a rounded tab-separated table or as CSV with
// round-trip digits.
std::string Whole(std::int64_t v) {
  return std::to_string(v);
}

// The shortest "%.*Lg" text (with ".") that reads back as the same x.
std::string ShortestText(Extended x) {
  // 21 digits with a sign, a point and an exponent such as e-4932 take under 30 characters, so the
  // text is never cut.
  char buffer[64];
  // Tries ever more digits until the text reads back equal: 0.05 stops at one digit. 21 digits are
  // enough for an 80-bit long double; if no try matches, the last one is returned.
  for (int digits = 1; digits <= 21; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, x);
    if (std::strtold(buffer, nullptr) == x) break;
  }
  return buffer;
}

// A marked text in the window's language, or in English where it goes into
// the problem file.
std::string Worded(bool translated, const char* source) {
  // `source` is also the lookup key for the translation, so callers pass literals marked with
  // TranslateLater.
  return translated ? platform::Translate("PlanText", source) : std::string(source);
}

// No lot gives an empty text, which the form writes as "N=;" and ReadPlanProblem takes as no lot
// again.
std::string Lot(const std::optional<std::int32_t>& lot) {
  return lot ? Whole(*lot) : std::string();
}

// "AQL 0.01" or, with a lot, "AQL 0.01, D = 2"; `name` is "AQL" or "LTPD".
std::string RateWithD(const char* name, const TRate& p, const TPlan& plan, bool translated) {
  std::string s = Worded(translated, name) + " " + RateText(p);
  // A lot holds a whole number of defectives, so the count used for this rate is shown beside it.
  if (plan.Lot) s += ", D = " + Whole(DefectivesInLot(*plan.Lot, p));
  return s;
}

std::string LawNameIn(const std::optional<std::int32_t>& lot, bool translated) {
  if (!lot) return Worded(translated, platform::TranslateLater("PlanText", "binomial"));
  return platform::Arg(
      Worded(translated, platform::TranslateLater("PlanText", "hypergeometric, lot of %1")),
      {Whole(*lot)});
}

std::string RisksIn(const TPlan& plan, const TRate& aql, const TRate& ltpd, const TRisks& risks,
                    bool translated) {
  const char* pattern = platform::TranslateLater(
      "PlanText",
      "Producer's risk alpha = P(reject | %1) = P(X > %2) = %3 (P(accept) = %4); consumer's "
      "risk beta = P(accept | %5) = P(X <= %2) = %6 (%7)");
  // The arguments follow the placeholder numbers, not the places in the sentence: c is listed once
  // as %2 and appears twice in the text.
  return platform::Arg(
      Worded(translated, pattern),
      {RateWithD(platform::TranslateLater("PlanText", "AQL"), aql, plan, translated), Whole(plan.c),
       ProbabilityText(risks.Alpha), ProbabilityText(risks.AcceptAtAql),
       RateWithD(platform::TranslateLater("PlanText", "LTPD"), ltpd, plan, translated),
       ProbabilityText(risks.Beta), LawNameIn(plan.Lot, translated)});
}

// a / b in lowest terms.
std::string FractionText(const TRate& p) {
  // Needs a positive denominator. 2/200 becomes "1/100", and a rate of zero becomes "0/1" because
  // gcd(0, b) is b.
  const std::int64_t g = std::gcd(p.Numerator, p.Denominator);
  return Whole(p.Numerator / g) + "/" + Whole(p.Denominator / g);
}

// The COMBO sum for P(X <= c) at the AQL, or "" when the terms would not be
// exact or the text would not fit one value of the problem file.
std::string AcceptanceExpression(const TPlan& plan, const TRate& aql) {
  constexpr std::size_t kMaxExpression = 2047;
  // Fractions: a decimal comma would read as the argument separator.
  const std::string p = FractionText(aql);
  std::string sum;
  if (!plan.Lot) {
    // The chance of a good part is kept as an exact fraction too: for 1/100 it is 99/100.
    const std::string qText = FractionText({aql.Denominator - aql.Numerator, aql.Denominator});
    // One binomial term for each count of defectives from 0 to c. With n = 52 and p = 1/100 the
    // term for i = 1 is COMBO(52,1)*(1/100)^1*(99/100)^51.
    for (std::int32_t i = 0; i <= plan.c; ++i) {
      if (!sum.empty()) sum += "+";
      sum.append("COMBO(").append(Whole(plan.n)).append(",").append(Whole(i)).append(")*(");
      sum.append(p).append(")^").append(Whole(i)).append("*(").append(qText).append(")^");
      sum.append(Whole(plan.n - i));
      // Checked after each term, so a large c gives up early instead of building a huge text that
      // would be thrown away.
      if (sum.size() > kMaxExpression) return "";
    }
    return sum;
  }
  const std::int32_t N = *plan.Lot;
  const std::int32_t D = DefectivesInLot(N, aql);
  for (std::int32_t i = 0; i <= plan.c; ++i) {
    if (!sum.empty()) sum += "+";
    // The ways to draw i of the D defectives times the ways to draw the other n - i from the N - D
    // good parts. For N = 100, D = 2, n = 10, the term for i = 1 is COMBO(2,1)*COMBO(98,9).
    sum += "COMBO(" + Whole(D) + "," + Whole(i) + ")*COMBO(" + Whole(N - D) + "," +
           Whole(plan.n - i) + ")";
    if (sum.size() > kMaxExpression) return "";
  }
  // The number of all possible samples is common to every term, so it divides the bracketed sum
  // once. This adds length, hence the second check against the limit.
  sum = "(" + sum + ")/COMBO(" + Whole(N) + "," + Whole(plan.n) + ")";
  return sum.size() > kMaxExpression ? "" : sum;
}

// The value after "key=" up to the next ';' (or the end).
std::optional<std::string> Field(const std::string& line, const std::string& key) {
  // The search is case-sensitive, which keeps "n=" and "N=" apart. A key with nothing after it
  // gives an empty string, and only a missing key gives nullopt; the lot field depends on that
  // difference.
  const std::string tag = key + "=";
  std::size_t at = line.find(tag);
  // Whole keys only: "c=" must not match inside another key.
  while (at != std::string::npos && at > 0 && line[at - 1] != ' ' && line[at - 1] != ':') {
    // Resumes one character on, so a rejected match cannot be found again and the loop ends.
    at = line.find(tag, at + 1);
  }
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + tag.size();
  const std::size_t end = line.find(';', from);
  return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::optional<std::int64_t> ReadWhole(const std::string& text) {
  // 18 digits always fit in 64 bits, so strtoll below cannot overflow. Signs, spaces and points
  // are refused by the digit test, so a result is never negative.
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
  }
  return std::strtoll(text.c_str(), nullptr, 10);
}

std::optional<TRate> ReadFraction(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const auto a = ReadWhole(text.substr(0, slash));
  const auto b = ReadWhole(text.substr(slash + 1));
  // Refuses a zero denominator and rates above 1: "1/100" and "0/1" pass, "3/2" does not. A second
  // slash already failed in ReadWhole.
  if (!a || !b || *b == 0 || *a > *b) return std::nullopt;
  return TRate{*a, *b};
}

// Shared by the writer and both readers; changing it makes forms saved earlier unreadable. The
// space at the end matters, since Field accepts a key only at the start or after a space or colon.
constexpr char kPlanForm[] = "Sampling plan: ";

}  // namespace

std::string ProbabilityText(const TLogValue& v, int digits) {
  const Extended x = v.Value();
  // A true zero has no logarithm, so it must be caught before the last line.
  if (v.Scaled == 0) return "0";
  // Below LDBL_MIN a long double loses digits or becomes zero, so such a tail is written from its
  // logarithm instead and still shows as a positive number.
  if (x >= LDBL_MIN) return FormatSignificant(x, digits);
  return FormatFromLog10(v.Log10(), digits);
}

std::string LawName(const std::optional<std::int32_t>& lot) {
  return LawNameIn(lot, true);
}

std::string RateText(const TRate& p) {
  // Reducing first matters: 3/30 has a denominator with a factor 3 until it becomes 1/10, which
  // can be written as a decimal.
  const std::int64_t g = std::gcd(p.Numerator, p.Denominator);
  const std::int64_t a = p.Numerator / g;
  const std::int64_t b = p.Denominator / g;
  // Handles 0 and 1. Past this point at least one decimal place is needed, so the separator always
  // has a digit before it.
  if (b == 1) return Whole(a);
  // A divisor of a power of ten (no prime but 2 and 5): written as a decimal.
  std::int64_t power = 1;
  int places = 0;
  // Stops at 18 places because 10^18 still fits in 64 bits. A denominator such as 3 never divides
  // a power of ten and falls through to the fraction form.
  while (power % b != 0 && places < 18) {
    power *= 10;
    ++places;
  }
  if (power % b == 0) {
    // For a rate up to 1 this is at most `power`, so the product cannot overflow. 1/8 gives power
    // 1000, places 3 and scaled 125.
    const std::int64_t scaled = a * (power / b);
    std::string digits = Whole(scaled);
    // Pads with zeros so that one digit is left before the separator: for 1/100, "1" with two
    // places becomes "001" and then "0.01".
    if (digits.size() <= static_cast<std::size_t>(places)) {
      digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1,
                  platform::FormatSettings().DecimalSeparator);
    while (digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == platform::FormatSettings().DecimalSeparator) {
      digits.pop_back();
    }
    return digits;
  }
  return Whole(a) + "/" + Whole(b);
}

std::string PlanName(const TPlan& plan) {
  // c is passed as the count because the word "defective" follows it, not n.
  const std::string pattern = platform::TranslateCount(
      "PlanText", "n = %1, c = %2 (accept at most %2 defectives in %1; %3)",
      "n = %1, c = %2 (accept at most %2 defective in %1; %3)", plan.c);
  return platform::Arg(pattern, {Whole(plan.n), Whole(plan.c), LawName(plan.Lot)});
}

std::string RisksInWords(const TPlan& plan, const TRate& aql, const TRate& ltpd,
                         const TRisks& risks) {
  return RisksIn(plan, aql, ltpd, risks, true);
}

std::string OcTableText(const std::vector<TOcPoint>& points) {
  if (points.empty()) return "";
  // The first point decides the columns for all rows, so a list must not mix points with and
  // without a lot; with one, each point's D, Aoq and Ati are dereferenced.
  const bool lot = points.front().D.has_value();
  std::string text = lot ? "p\tD\tP(accept)\tAOQ\tATI\n" : "p\tP(accept)\n";
  for (const TOcPoint& point : points) {
    text += FormatSignificant(point.p, 10);
    // Each cell appended apart: GCC 12 at -O3 takes "\t" + a temporary
    // string for an overlapping copy (-Wrestrict).
    if (lot) {
      text += '\t';
      text += Whole(*point.D);
    }
    text += '\t';
    text += ProbabilityText(point.Pa.Accept, 10);
    if (lot) {
      text += '\t';
      text += FormatSignificant(*point.Aoq, 10);
      text += '\t';
      text += FormatSignificant(*point.Ati, 10);
    }
    text += "\n";
  }
  return text;
}

std::string OcCsv(const std::vector<TOcPoint>& points) {
  if (points.empty()) return "";
  const bool lot = points.front().D.has_value();
  // Rows end in CRLF, the usual line end of CSV, unlike the table above. Values are written with
  // enough digits to read back, not rounded to ten.
  std::string text = lot ? "p,D,P(accept),AOQ,ATI\r\n" : "p,P(accept)\r\n";
  for (const TOcPoint& point : points) {
    // Each cell appended apart: GCC 12 at -O3 takes "," + a temporary
    // string for an overlapping copy (-Wrestrict).
    text += ShortestText(point.p);
    if (lot) {
      text += ',';
      text += Whole(*point.D);
    }
    const Extended pa = point.Pa.Accept.Value();
    text += ',';
    if (pa >= LDBL_MIN || point.Pa.Accept.Scaled == 0) {
      text += ShortestText(pa);
    } else {
      text += "1e";
      text += ShortestText(point.Pa.Accept.Log10());
    }
    if (lot) {
      text += ',';
      text += ShortestText(*point.Aoq);
      text += ',';
      text += ShortestText(*point.Ati);
    }
    text += "\r\n";
  }
  return text;
}

// `goal` supplies the rates and risk bounds, while the lot comes from `plan` alone. Explanation[0]
// is for ReadPlanProblem, the other three are for people.
TPlanProblem PlanProblem(const TPlan& plan, const TPlanGoal& goal) {
  TPlanProblem problem;
  problem.Description = "Sampling plan n=" + Whole(plan.n) + ", c=" + Whole(plan.c) +
                        (plan.Lot ? ", lot of " + Whole(*plan.Lot) : std::string());
  problem.Expression = AcceptanceExpression(plan, goal.Aql);
  const std::string alpha = ShortestText(goal.Alpha);
  const std::string beta = ShortestText(goal.Beta);
  // For example "Sampling plan: n=52; c=2; N=; AQL=1/100; LTPD=1/10; alpha=0.05; beta=0.1".
  // Fractions keep the rates exact and free of the regional separator. Each key needs the space
  // before it and each value but the last the semicolon after it, or Field cannot cut it out.
  problem.Explanation[0] = std::string(kPlanForm) + "n=" + Whole(plan.n) + "; c=" + Whole(plan.c) +
                           "; N=" + Lot(plan.Lot) + "; AQL=" + FractionText(goal.Aql) +
                           "; LTPD=" + FractionText(goal.Ltpd) + "; alpha=" + alpha +
                           "; beta=" + beta;
  problem.Explanation[1] = "Accept the lot when at most " + Whole(plan.c) + " of " + Whole(plan.n) +
                           " parts drawn are defective (" + LawNameIn(plan.Lot, false) + ").";
  const TRisks risks = Risks(plan, goal.Aql, goal.Ltpd);
  // The problem file keeps its texts in English, whatever the window shows.
  problem.Explanation[2] = RisksIn(plan, goal.Aql, goal.Ltpd, risks, false);
  // An empty expression is the signal from AcceptanceExpression that the sum passed the length
  // limit, and the text says so.
  problem.Explanation[3] = problem.Expression.empty()
                               ? "The acceptance sum is too long for the expression."
                               : "The expression is P(accept) at the AQL.";
  return problem;
}

std::string PlanProblemText(const TPlanProblem& problem) {
  std::string text = "Description=" + problem.Description + "\nExpression=" + problem.Expression;
  for (int i = 0; i < 4; ++i) {
    // Keys count from 1 while the array counts from 0, so the form line is Explanation1.
    text += "\nExplanation" + Whole(i + 1) + "=" + problem.Explanation[i];
  }
  return text + "\n";
}

std::optional<TSavedPlan> ReadPlanProblem(const std::string& line) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (line.rfind(kPlanForm, 0) != 0) return std::nullopt;
  const auto n = Field(line, "n");
  const auto c = Field(line, "c");
  const auto N = Field(line, "N");
  const auto aql = Field(line, "AQL");
  const auto ltpd = Field(line, "LTPD");
  const auto alpha = Field(line, "alpha");
  const auto beta = Field(line, "beta");
  if (!n || !c || !N || !aql || !ltpd || !alpha || !beta) return std::nullopt;
  const auto nv = ReadWhole(*n);
  const auto cv = ReadWhole(*c);
  std::optional<std::int32_t> lot;
  if (!N->empty()) {
    const auto Nv = ReadWhole(*N);
    // The range is checked on the 64-bit value before it is narrowed to 32 bits.
    if (!Nv || *Nv < 1 || *Nv > kMaxLot) return std::nullopt;
    lot = static_cast<std::int32_t>(*Nv);
  }
  const auto a = ReadFraction(*aql);
  const auto l = ReadFraction(*ltpd);
  // c needs no lower check because ReadWhole gives no negative numbers. With c <= n <= kMaxLot,
  // both casts below keep their values.
  if (!nv || !cv || *nv < 1 || *nv > kMaxLot || *cv > *nv || !a || !l) return std::nullopt;
  if (lot && *nv > *lot) return std::nullopt;
  char* end = nullptr;
  const Extended av = std::strtold(alpha->c_str(), &end);
  // The whole text must be consumed, so "0.05x" is refused. An empty text gives 0 and fails the
  // range, and the negated form of the test also refuses NaN.
  if (end != alpha->c_str() + alpha->size() || !(av > 0 && av < 1)) return std::nullopt;
  const Extended bv = std::strtold(beta->c_str(), &end);
  if (end != beta->c_str() + beta->size() || !(bv > 0 && bv < 1)) return std::nullopt;
  const TPlan plan{static_cast<std::int32_t>(*nv), static_cast<std::int32_t>(*cv), lot};
  // Plan and goal get the same lot, so a later rating or search uses the law the plan was saved
  // with.
  return TSavedPlan{plan, TPlanGoal{*a, *l, av, bv, lot}};
}

std::optional<TSavedPlan> FindPlanProblem(const std::string& text) {
  const std::size_t at = text.find(kPlanForm);
  if (at == std::string::npos) return std::nullopt;
  // Without a newline, find gives npos and the length is far too large, which substr cuts to the
  // end of the text. Only the first form in the text is tried.
  std::string line = text.substr(at, text.find('\n', at) - at);
  // A file with CRLF line ends leaves a '\r' on the line, which would otherwise end up in the beta
  // field and make it unreadable.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return ReadPlanProblem(line);
}

}  // namespace engine::plans
