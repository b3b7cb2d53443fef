// The page's questions from typed texts to answers in words.
#include "engine/laws/LawPageAnswers.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/laws/AtLeastOne.h"
#include "engine/laws/NegativeBinomial.h"
#include "engine/laws/Poisson.h"
#include "engine/text/DistributionText.h"
#include "platform/Translate.h"

namespace engine::laws {

namespace {

// The cast would turn a negative v into a number near 2^64, so v has to be 0 or more.
std::string Count(std::int64_t v) {
  return GroupThousands(static_cast<std::uint64_t>(v));
}

// Mean and sd to 7 significant digits.
std::string Moments(Extended mean, Extended sd) {
  return platform::Arg(platform::Translate("LawPageAnswers", "mean %1, sd %2"),
                       {FormatSignificant(mean, 7), FormatSignificant(sd, 7)});
}

// The event of the checked classes of value k of the variable x:
// "T < 12", "T <= 12", "T != 12", "any T".
std::string EventText(const std::string& x, std::int64_t k, const TConditionSet& c) {
  const std::string v = Count(k);
  // The tests run from three checked classes down to one, since an earlier single test would
  // swallow the pairs. With k = 12, Exactly and MoreThan give "T >= 12", and Exactly alone gives
  // "T = 12".
  if (c.LessThan && c.Exactly && c.MoreThan)
    return platform::Arg(platform::Translate("LawPageAnswers", "any %1"), {x});
  if (c.LessThan && c.Exactly) return x + " <= " + v;
  if (c.Exactly && c.MoreThan) return x + " >= " + v;
  if (c.LessThan && c.MoreThan) return x + " != " + v;
  if (c.LessThan) return x + " < " + v;
  if (c.Exactly) return x + " = " + v;
  // Reached with MoreThan alone, but also with nothing checked, so Checked has to have passed
  // before the event is worded.
  return x + " > " + v;
}

// The callers test this after the value has been read and behind a short-circuit, so a rejected
// value and an empty set of conditions do not both bring up a message.
bool Checked(const TConditionSet& c, platform::IDialogs& dialogs) {
  if (c.LessThan || c.Exactly || c.MoreThan) return true;
  dialogs.ShowMessage(
      platform::Translate("LawPageAnswers", "Check at least one of less than, exactly, more than"));
  return false;
}

// The suffix follows the last digit, except that 11, 12 and 13 keep "th" in every hundred: 21
// gives 21 % 100 = 21 and "21st", while 111 gives 111 % 100 = 11 and stays "111th". The whole
// pattern is translated, number included, so a language may place its mark where it likes.
std::string Ordinal(std::int64_t r) {
  const std::int64_t tens = r % 100;
  std::string pattern = platform::Translate("LawPageAnswers", "%1th");
  if (tens < 11 || tens > 13) {
    if (r % 10 == 1) pattern = platform::Translate("LawPageAnswers", "%1st");
    if (r % 10 == 2) pattern = platform::Translate("LawPageAnswers", "%1nd");
    if (r % 10 == 3) pattern = platform::Translate("LawPageAnswers", "%1rd");
  }
  return platform::Arg(pattern, {Count(r)});
}

// The three classes as lines: "P(T < 10) = ...".
void ClassLines(TPageAnswer& a, const std::string& x, std::int64_t k) {
  // Reads the classes out of a.Law, so SolveLaw must have filled it for the same k before this is
  // called.
  a.Lines.push_back("P(" + x + " < " + Count(k) + ") = " + ValueText(a.Law.LessThan));
  a.Lines.push_back("P(" + x + " = " + Count(k) + ") = " + ValueText(a.Law.Exactly));
  a.Lines.push_back("P(" + x + " > " + Count(k) + ") = " + ValueText(a.Law.MoreThan));
}

// The target t of a Find: 0 < t <= 1.
std::optional<Extended> ReadTarget(const std::string& text, platform::IDialogs& dialogs) {
  const std::optional<TRatio> t = ReadProbability(text, "t", dialogs);
  if (!t) return std::nullopt;
  // Zero is tested on the exact numerator, before the conversion to Extended. A target of 0 would
  // be met by every value, so a smallest one would say nothing about the law.
  if (t->Num == 0) {
    dialogs.ShowMessage(platform::Translate("LawPageAnswers", "t must be above 0"));
    return std::nullopt;
  }
  return t->Value();
}

// The typed values of a waiting-time question once they have passed their checks. P is the exact
// fraction for computing, PText the text as typed, so that "30%" is shown back as "30%" and not as
// 3/10.
struct TWaitingLaw {
  std::int64_t R = 0;
  TRatio P;
  std::string PText;
};

// Stops at the first input that fails; the reader that rejected it has already shown its message,
// so callers just return nullopt. p = 1 is let through, p = 0 is not.
std::optional<TWaitingLaw> ReadWaiting(const TWaitingInput& input, platform::IDialogs& dialogs) {
  TWaitingLaw w;
  const std::optional<std::int64_t> r = ReadCount(input.R, "r", 1, kMaxWaitingTrials, dialogs);
  if (!r) return std::nullopt;
  const std::optional<TRatio> p = ReadProbability(input.P, "p", dialogs);
  if (!p) return std::nullopt;
  if (p->Num == 0) {
    dialogs.ShowMessage(platform::Translate("LawPageAnswers",
                                            "p must be above 0: with p = 0 no success ever comes"));
    return std::nullopt;
  }
  w.R = *r;
  w.P = *p;
  w.PText = input.P;
  return w;
}

// The result refers to law, and both functions capture it by reference, so law must outlive it.
// The last field, Complement, is false, which makes SolveLaw take the classes through Classes and
// not off the walk; kMaxWaitingTrials is the reach at which the shown range and the quantile stop.
TTailedLaw WaitingTails(const TNegativeBinomial& law) {
  // Both classes through the binomial tails, never as a complement.
  TTailedLaw t{law, nullptr, nullptr, kMaxWaitingTrials, false};
  t.AtMost = [&law](std::int64_t m) { return law.AtMost(m); };
  t.MoreThan = [&law](std::int64_t m) { return law.MoreThan(m); };
  return t;
}

// The Poisson law of rate n p beside the binomial, and the difference of
// the two, where the rate lies in the Poisson law's range.
void PoissonBeside(TPageAnswer& a, Extended rate, std::int64_t k, const TConditionSet& conditions,
                   Extended exact) {
  if (rate < kMinPoissonRate || rate > kMaxPoissonRate) return;
  const TPoisson poisson(rate);
  const TClassLogs c = Classes(Tailed(poisson, kUnbounded), k);
  // Adds the same checked classes as the binomial answer, so that the difference compares one and
  // the same event. It is positive where the Poisson law gives more than the exact value.
  TLogValue beside;
  if (conditions.LessThan) beside = AddLogValues(beside, c.LessThan);
  if (conditions.Exactly) beside = AddLogValues(beside, c.Exactly);
  if (conditions.MoreThan) beside = AddLogValues(beside, c.MoreThan);
  a.Lines.push_back(platform::Arg(
      platform::Translate("LawPageAnswers", "Poisson law of rate n p = %1: %2, difference %3"),
      {FormatSignificant(poisson.Rate(), 10), ValueText(beside),
       FormatSignificant(beside.Value() - exact, 3)}));
}

// "mu +- 1 sigma: P(286 <= X <= 314) = ... exactly; 2 Phi(1) - 1 = ...".
void SigmaLines(TPageAnswer& a, const std::array<TSigmaRule, 6>& rules) {
  // %1 stands twice in the pattern, so the one Factor fills both the width in sigmas and the
  // argument of Phi.
  for (const TSigmaRule& rule : rules) {
    a.Lines.push_back(platform::Arg(
        platform::Translate("LawPageAnswers",
                            "mu +- %1 sigma: P(%2 <= X <= %3) = %4 exactly; 2 Phi(%1) - 1 = %5"),
        {rule.Factor, Count(rule.Low), Count(rule.High), ValueText(rule.Exact),
         FormatSignificant(rule.Normal, 10)}));
  }
}

std::string WaitingConvention(std::int64_t r) {
  return r == 1 ? platform::Translate("LawPageAnswers",
                                      "T counts trials (T >= 1), not failures: the geometric law")
                : platform::Translate("LawPageAnswers", "T counts trials (T >= r), not failures");
}

}  // namespace

// Reads r, p and m in that order, has SolveLaw work out the classes and moments, then words them.
// The same conditions go to SolveLaw and to EventText, which keeps the event in the text and the
// added probability in step.
std::optional<TPageAnswer> SolveWaiting(const TWaitingInput& input, const TConditionSet& conditions,
                                        platform::IDialogs& dialogs) {
  const std::optional<TWaitingLaw> w = ReadWaiting(input, dialogs);
  if (!w) return std::nullopt;
  const std::optional<std::int64_t> m = ReadCount(input.M, "m", 1, kMaxWaitingTrials, dialogs);
  if (!m || !Checked(conditions, dialogs)) return std::nullopt;
  // p and its rest are both asked of the exact fraction, so the second is not formed here from a p
  // already rounded to Extended.
  const TNegativeBinomial law(w->R, w->P.Value(), w->P.Rest());
  TPageAnswer a;
  a.Law = SolveLaw(WaitingTails(law), *m, conditions);
  const std::string event = EventText("T", *m, conditions);
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers", "Trial T of the %1 success with p = %2: P(%3)"),
      {Ordinal(w->R), w->PText, event});
  a.Answer = "P(" + event + ") = " + ValueText(a.Law.Answer);
  a.Detail = Moments(a.Law.Mean, a.Law.Sd) + "; " + WaitingConvention(w->R);
  ClassLines(a, "T", *m);
  // Taking away the constant r shifts the mean and leaves the sd alone, so only the mean is given.
  // For r = 3 and p = 0.3 the mean of T is 3 / 0.3 = 10 and that of F is 7.
  a.Lines.push_back(platform::Arg(
      platform::Translate("LawPageAnswers", "Failures before the %1 success F = T - r: mean %2"),
      {Ordinal(w->R), FormatSignificant(a.Law.Mean - static_cast<Extended>(w->R), 7)}));
  return a;
}

// Finds the quantile, then shows the cumulative probability at m and at m - 1, so that the reader
// sees the target reached at the one and missed at the other. With r = 1, p = 0.3 and t = 0.5 the
// answer is m = 2: P(T <= 2) = 0.51 and P(T <= 1) = 0.3. No classes or rows are filled in.
std::optional<TPageAnswer> FindWaiting(const TWaitingInput& input, const std::string& target,
                                       platform::IDialogs& dialogs) {
  const std::optional<TWaitingLaw> w = ReadWaiting(input, dialogs);
  if (!w) return std::nullopt;
  const std::optional<Extended> t = ReadTarget(target, dialogs);
  if (!t) return std::nullopt;
  const TNegativeBinomial law(w->R, w->P.Value(), w->P.Rest());
  const std::optional<std::int64_t> m = Quantile(WaitingTails(law), *t);
  TPageAnswer a;
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers",
                          "Smallest m with P(T <= m) >= %1, T the trial of the %2 success "
                          "with p = %3"),
      {target, Ordinal(w->R), w->PText});
  if (!m) {
    a.Answer = platform::Arg(platform::Translate("LawPageAnswers", "No m up to %1"),
                             {Count(kMaxWaitingTrials)});
  } else {
    a.Answer = "m = " + Count(*m);
    a.Lines.push_back("P(T <= " + Count(*m) + ") = " + ValueText(law.AtMost(*m)));
    // T is at least r, so at m = r the value before has probability 0 and its line is left out.
    if (*m > w->R) {
      a.Lines.push_back("P(T <= " + Count(*m - 1) + ") = " + ValueText(law.AtMost(*m - 1)));
    }
  }
  a.Detail = WaitingConvention(w->R);
  return a;
}

std::optional<TPageAnswer> SolvePoissonCount(const TPoissonInput& input,
                                             const TConditionSet& conditions,
                                             platform::IDialogs& dialogs) {
  const std::optional<Extended> rate = ReadRate(input.Rate, dialogs);
  if (!rate) return std::nullopt;
  const std::optional<std::int64_t> k = ReadCount(input.K, "k", 0, kMaxPoissonCount, dialogs);
  if (!k || !Checked(conditions, dialogs)) return std::nullopt;
  const TPoisson law(*rate);
  TPageAnswer a;
  a.Law = SolveLaw(Tailed(law, kMaxPoissonCount), *k, conditions);
  const std::string event = EventText("X", *k, conditions);
  // The rate is shown as typed, so a product such as "1000 * 0.003" stays a product in the
  // question.
  a.Question =
      platform::Arg(platform::Translate("LawPageAnswers", "Poisson count X with rate %1: P(%2)"),
                    {input.Rate, event});
  a.Answer = "P(" + event + ") = " + ValueText(a.Law.Answer);
  a.Detail = Moments(a.Law.Mean, a.Law.Sd) +
             platform::Translate("LawPageAnswers", "; X counts events, X >= 0");
  ClassLines(a, "X", *k);
  return a;
}

// The same search as for the waiting time, on the Poisson tails. With rate 3 and t = 0.5 the
// answer is k = 3, as P(X <= 2) is about 0.423 and P(X <= 3) about 0.647. The moments come
// straight from the law, since SolveLaw is not run here.
std::optional<TPageAnswer> FindPoissonCount(const TPoissonInput& input, const std::string& target,
                                            platform::IDialogs& dialogs) {
  const std::optional<Extended> rate = ReadRate(input.Rate, dialogs);
  if (!rate) return std::nullopt;
  const std::optional<Extended> t = ReadTarget(target, dialogs);
  if (!t) return std::nullopt;
  const TPoisson law(*rate);
  // Kept in a variable because the quantile and the lines below both use its tails.
  const TTailedLaw tailed = Tailed(law, kMaxPoissonCount);
  const std::optional<std::int64_t> k = Quantile(tailed, *t);
  TPageAnswer a;
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers",
                          "Smallest k with P(X <= k) >= %1, X a Poisson count with rate %2"),
      {target, input.Rate});
  if (!k) {
    a.Answer = platform::Arg(platform::Translate("LawPageAnswers", "No k up to %1"),
                             {Count(kMaxPoissonCount)});
  } else {
    a.Answer = "k = " + Count(*k);
    a.Lines.push_back("P(X <= " + Count(*k) + ") = " + ValueText(tailed.AtMost(*k)));
    // X starts at 0, so k = 0 has no smaller value to show.
    if (*k > 0) {
      a.Lines.push_back("P(X <= " + Count(*k - 1) + ") = " + ValueText(tailed.AtMost(*k - 1)));
    }
  }
  a.Detail = Moments(law.Mean(), law.Sd());
  return a;
}

// Solves the binomial law exactly first, then sets the normal law, and for small p the Poisson
// law, against that result. The later steps read a.Law, so SolveLaw has to come before them.
std::optional<TPageAnswer> SolveBinomialApproximation(const TBinomialInput& input,
                                                      const TConditionSet& conditions,
                                                      bool continuityCorrection, bool curve,
                                                      platform::IDialogs& dialogs) {
  // n is read before k because it is the upper limit for k.
  const std::optional<std::int64_t> n = ReadCount(input.N, "n", 1, kMaxBinomialTrials, dialogs);
  if (!n) return std::nullopt;
  const std::optional<TRatio> p = ReadProbability(input.P, "p", dialogs);
  if (!p) return std::nullopt;
  // Compared as whole numbers, so the test is exact. At either end the sd is 0, and the normal law
  // divides by it.
  if (p->Num == 0 || p->Num == p->Den) {
    dialogs.ShowMessage(platform::Translate(
        "LawPageAnswers", "p must lie strictly between 0 and 1 for the normal approximation"));
    return std::nullopt;
  }
  const std::optional<std::int64_t> k = ReadCount(input.K, "k", 0, *n, dialogs);
  if (!k || !Checked(conditions, dialogs)) return std::nullopt;
  // These casts lose nothing only while kMaxBinomialTrials fits in 32 bits; k is at most n.
  const auto n32 = static_cast<std::int32_t>(*n);
  const auto k32 = static_cast<std::int32_t>(*k);
  const Extended pv = p->Value();
  const Extended qv = p->Rest();
  const TBinomial law(n32, pv);
  TPageAnswer a;
  std::optional<std::array<TSigmaRule, 6>> rules;
  // The sigma rules reuse the sums of SolveLaw's walk, which exist only during this call, so the
  // function must not keep a reference to them.
  a.Law = SolveLaw(Tailed(law, *n), *k, conditions, [&](const TCumulativeSums& sums) {
    rules = SigmaRules(n32, p->Num, p->Den, sums, law.Mode());
  });
  // A law too wide to walk does not call the function above, which leaves rules empty; they are
  // then worked out without the sums. After this line rules holds a value, which SigmaLines relies
  // on below.
  if (!rules) rules = SigmaRules(n32, p->Num, p->Den);
  const std::string event = EventText("X", *k, conditions);
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers",
                          "Binomial X of %1 trials with p = %2: P(%3) exactly and by the "
                          "normal law"),
      {Count(*n), input.P, event});
  a.Answer = platform::Arg(platform::Translate("LawPageAnswers", "P(%1) = %2 exactly"),
                           {event, ValueText(a.Law.Answer)});
  const TNormalApproximation approx = ApproximateClasses(
      n32, pv, qv, k32, continuityCorrection, a.Law.LessThan, a.Law.Exactly, a.Law.MoreThan);
  Extended normal = 0;
  if (conditions.LessThan) normal += approx.LessThan.Approx;
  if (conditions.Exactly) normal += approx.Exactly.Approx;
  if (conditions.MoreThan) normal += approx.MoreThan.Approx;
  // This can be 0 although the answer's text is not, where the value lies below the Extended
  // range. It is a true 0 when, say, only LessThan is checked at k = 0.
  const Extended exact = a.Law.Answer.Value();
  a.Detail =
      Moments(a.Law.Mean, a.Law.Sd) +
      (continuityCorrection
           ? platform::Translate("LawPageAnswers", "; normal with continuity correction")
           : platform::Translate("LawPageAnswers", "; normal without continuity correction"));
  a.Lines.push_back(platform::Arg(
      continuityCorrection
          ? platform::Translate("LawPageAnswers",
                                "Normal approximation with continuity correction: %1")
          : platform::Translate("LawPageAnswers",
                                "Normal approximation without continuity correction: %1"),
      {FormatSignificant(normal, 10)}));
  const Extended error = normal - exact;
  // The relative error divides by the exact value, so it is left out where that is 0. With 0.51
  // against an exact 0.5 the line gives 0.01 absolute and 2 %.
  a.Lines.push_back(
      exact > 0
          ? platform::Arg(platform::Translate(
                              "LawPageAnswers",
                              "Error of the approximation: %1 absolute, %2 % of the exact value"),
                          {FormatSignificant(error, 3), FormatSignificant(100 * error / exact, 3)})
          : platform::Arg(
                platform::Translate("LawPageAnswers", "Error of the approximation: %1 absolute"),
                {FormatSignificant(error, 3)}));
  if (pv <= kPoissonBesideUpTo)
    PoissonBeside(a, static_cast<Extended>(*n) * pv, *k, conditions, exact);
  SigmaLines(a, *rules);
  if (curve) {
    // One point for each row and in the same order, so Curve matches Rows by index even where
    // Stride skips values.
    for (const TLawRow& row : a.Law.Rows) {
      const auto z = [&](Extended x) { return (x - approx.Mean) / approx.Sd; };
      const auto i = static_cast<Extended>(row.I);
      // With the correction a point is the normal mass from i - 0.5 to i + 0.5. Without it, it is
      // the standard density divided by the sd, which brings it to the scale of one unit of X: for
      // n = 1000 and p = 0.3 the sd is 14.49, and the row at the mean 300 gets 0.3989 / 14.49,
      // about 0.0275.
      a.Curve.push_back(continuityCorrection ? NormalCdf(z(i + 0.5L)) - NormalCdf(z(i - 0.5L))
                                             : NormalDensity(z(i)) / approx.Sd);
    }
  }
  return a;
}

// The target stays a fraction and does not pass through ReadTarget, because a tie has to count:
// for p = 1/2 and t = 3/4 two trials are enough, 1 - (1/2)^2 being exactly 3/4. p = 0 and t = 0
// are not turned away here but handed on to the search.
std::optional<TPageAnswer> FindAtLeastOne(const std::string& p, const std::string& target,
                                          platform::IDialogs& dialogs) {
  const std::optional<TRatio> pr = ReadProbability(p, "p", dialogs);
  if (!pr) return std::nullopt;
  const std::optional<TRatio> t = ReadProbability(target, "t", dialogs);
  if (!t) return std::nullopt;
  const std::optional<std::int64_t> n = TrialsForAtLeastOne(*pr, *t);
  TPageAnswer a;
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers",
                          "Smallest n with P(at least one success in n trials) >= %1 with p = %2"),
      {target, p});
  if (!n) {
    a.Answer = platform::Arg(platform::Translate("LawPageAnswers", "No n up to %1"),
                             {Count(kMaxClosedFormTrials)});
  } else {
    a.Answer = "n = " + Count(*n);
    a.Lines.push_back(
        platform::Arg(platform::Translate("LawPageAnswers", "P(at least one in %1) = %2"),
                      {Count(*n), ValueText(AtLeastOne(*pr, *n))}));
    // For n = 1 the value before would be no trials at all, so only larger answers show it.
    if (*n > 1) {
      a.Lines.push_back(
          platform::Arg(platform::Translate("LawPageAnswers", "P(at least one in %1) = %2"),
                        {Count(*n - 1), ValueText(AtLeastOne(*pr, *n - 1))}));
    }
  }
  a.Detail = platform::Translate("LawPageAnswers", "1 - (1 - p)^n reaching t exactly counts");
  return a;
}

std::optional<TPageAnswer> SolveAtLeastOne(const std::string& p, const std::string& n,
                                           platform::IDialogs& dialogs) {
  const std::optional<TRatio> pr = ReadProbability(p, "p", dialogs);
  if (!pr) return std::nullopt;
  const std::optional<std::int64_t> trials = ReadCount(n, "n", 1, kMaxClosedFormTrials, dialogs);
  if (!trials) return std::nullopt;
  TPageAnswer a;
  a.Question = platform::Arg(
      platform::Translate("LawPageAnswers", "At least one success in %1 trials with p = %2"),
      {Count(*trials), p});
  a.Answer = platform::Arg(platform::Translate("LawPageAnswers", "P(at least one) = %1"),
                           {ValueText(AtLeastOne(*pr, *trials))});
  // Asked for on its own and not as 1 minus the answer, which would lose its digits when success
  // is nearly certain: for p = 0.5 and 1000 trials it is 2^-1000, about 9.3e-302, while the
  // subtraction would give 0.
  a.Lines.push_back(platform::Arg(platform::Translate("LawPageAnswers", "P(no success) = %1"),
                                  {ValueText(NoSuccess(*pr, *trials))}));
  a.Detail = platform::Translate("LawPageAnswers", "1 - (1 - p)^n and (1 - p)^n");
  return a;
}

}  // namespace engine::laws
