// One Solve: the path chosen once, the classes (and, when asked, the
// distribution) from that path, and the texts of the answer.
#include "engine/solve/Solve.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/laws/Binomial.h"
#include "engine/laws/Hypergeometric.h"
#include "engine/laws/LargeDistribution.h"
#include "engine/text/DistributionText.h"

namespace engine {

namespace {

// Rows, classes and answer from the terms for i = 0 to n.
TDistribution FromTerms(const std::vector<Extended>& terms, std::int32_t k,
                        const TConditionSet& conditions) {
  // Fills only what follows from the terms. Moments and ExactAnswer depend on the inputs, so
  // DistributionOf adds them. First, BelowShown and AboveShown keep their 0, since the rows start
  // at i = 0 and leave no mass beside them. A k beyond the last term is fine: every row is then of
  // the class LessThan.
  TDistribution d;
  d.Asked = k;
  d.Conditions = conditions;
  d.Classes = ClassifyTerms(terms, k);
  d.Answer = Answer(d.Classes, conditions);
  d.Rows.resize(terms.size());
  // Each cumulative column has its own running sum instead of being 1 minus the other, which would
  // lose the digits of a small tail. Terms 0.25, 0.5, 0.25 give AtMost 0.25, 0.75, 1 and, in the
  // loop after this one, AtLeast 1, 0.75, 0.25.
  Extended below = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    TDistributionRow& row = d.Rows[i];
    row.I = static_cast<std::int32_t>(i);
    row.Probability = terms[i];
    row.Class = ClassOf(row.I, k);
    row.Checked = IsChecked(row.Class, conditions);
    below += terms[i];
    row.AtMost = below;
  }
  Extended above = 0;
  // The index is unsigned, so it is tested before it is decremented: the body sees size - 1 down
  // to 0, and an empty list of terms skips it.
  for (std::size_t i = terms.size(); i-- > 0;) {
    above += terms[i];
    d.Rows[i].AtLeast = above;
  }
  return d;
}

bool IsUrn(const TQuestion& q) {
  return q.Page == TQuestionPage::Urn;
}

// The distribution of the question by its path; nullopt for a refused urn.
std::optional<TDistribution> DistributionOf(const TQuestion& q, TSolvePath path, bool fraction,
                                            platform::IDialogs& dialogs) {
  const std::int32_t n = q.Trials;
  const std::int32_t k = q.Asked;
  if (!IsUrn(q)) {
    const std::optional<TFraction> exactP = fraction ? q.ExactP : std::nullopt;
    if (path == TSolvePath::Second) {
      TDistribution d = LargeRepeatedTrialDistribution(n, k, q.P, q.Conditions);
      // Formed only where b^n promises a denominator the line shows.
      if (exactP && d.Moments.Defined) {
        d.ExactAnswer = ExactRepeatedTrialAnswer(n, k, *exactP, q.Conditions);
      }
      return d;
    }
    // The terms are computed once and everything else is derived from them, so a message they
    // raise is not repeated.
    TDistribution d = FromTerms(RepeatedTrialTerms(n, q.P, dialogs), k, q.Conditions);
    d.Moments = BinomialMoments(n, q.P);
    if (exactP) d.ExactAnswer = ExactRepeatedTrialAnswer(n, k, *exactP, q.Conditions);
    return d;
  }
  const std::int32_t N = q.Items;
  const std::int32_t K = q.Successes;
  if (path == TSolvePath::Second) {
    // The same one refusal as the terms give, before the second path.
    if (const std::optional<std::string> refusal = UrnRefusal(N, K, n)) {
      dialogs.ShowMessage(*refusal);
      return std::nullopt;
    }
    TDistribution d = LargeHypergeometricDistribution(N, K, n, k, q.Conditions);
    // Formed only where C(N, n) promises a denominator the line shows.
    if (fraction) d.ExactAnswer = ExactHypergeometricAnswer(N, K, n, k, q.Conditions);
    return d;
  }
  const std::optional<std::vector<Extended>> terms = HypergeometricTerms(N, K, n, dialogs);
  // HypergeometricTerms has already shown the refusal through dialogs, so only the missing result
  // is passed up.
  if (!terms) return std::nullopt;
  TDistribution d = FromTerms(*terms, k, q.Conditions);
  d.Moments = HypergeometricMoments(N, K, n);
  if (fraction) d.ExactAnswer = ExactHypergeometricAnswer(N, K, n, k, q.Conditions);
  return d;
}

// The second path's classes without rows, with the answer's logarithm.
struct TSecondPathClasses {
  TClassValues Classes;
  Extended Answer = 0;
  std::optional<Extended> AnswerLog10;
};

TSecondPathClasses SecondPathClasses(const laws::ILaw& law, std::int32_t k,
                                     const TConditionSet& conditions) {
  const laws::TClassLogs c = laws::ClassLogs(law, k);
  TSecondPathClasses r;
  r.Classes = {c.LessThan.Value(), c.Exactly.Value(), c.MoreThan.Value()};
  r.Answer = Answer(r.Classes, conditions);
  // Taken from the logarithms and not from r.Answer, which has already sunk to 0 or a subnormal
  // where this value is needed.
  r.AnswerLog10 = AnswerLog10BelowRange(c, conditions);
  return r;
}

// The classes that are 0 or 1 by the support low..high alone, set exactly:
// the sums would give them to within their rounding, and a search must not
// read that rounding as a move of the answer.
TClassValues ExactAtTheEdges(TClassValues c, std::int64_t low, std::int64_t high, std::int32_t k) {
  // For 5 draws from 10 items with 8 successes the support is 3..5: k = 2 gives {0, 0, 1} and k =
  // 6 gives {1, 0, 0}, in the order LessThan, Exactly, MoreThan.
  if (k < low) return {0, 0, 1};
  if (k > high) return {1, 0, 0};
  // The tests above leave only k = low = high here, a count that cannot vary, such as drawing all
  // 10 items of an urn with 4 successes.
  if (low == high) return {0, 1, 0};
  // At an edge only the empty class is set. The other two keep their computed values, so the three
  // may still miss 1 by rounding.
  if (k == low) c.LessThan = 0;
  if (k == high) c.MoreThan = 0;
  return c;
}

}  // namespace

// The size of k counts as well as that of n: 10 trials with k = 200 take the second path.
TSolvePath PathOf(const TQuestion& q) {
  const bool small = IsUrn(q)
                         ? IsSmallHypergeometricProblem(q.Items, q.Successes, q.Trials, q.Asked)
                         : IsSmallRepeatedTrialProblem(q.Trials, q.Asked);
  return small ? TSolvePath::First : TSolvePath::Second;
}

namespace {

// The answer read off the whole distribution (asked for, or needed for a
// range). False where there is no distribution.
bool SolveByDistribution(const TQuestion& q, const TSolveWhat& what, platform::IDialogs& dialogs,
                         TSolution& s) {
  std::optional<TDistribution> d = DistributionOf(q, s.Path, what.Fraction, dialogs);
  if (!d) return false;
  s.Classes = d->Classes;
  s.Answer = d->Answer;
  s.AnswerLog10 = d->AnswerLog10;
  s.Moments = d->Moments;
  s.ExactAnswer = d->ExactAnswer;
  // The range is summed from the rows of d, so this has to come before d is moved into the
  // solution.
  if (q.Range) s.Range = IntervalProbability(*d, q.Range->first, q.Range->second);
  if (what.Distribution) s.Distribution = std::move(d);
  return true;
}

// Reads s.Path, which Solve sets first. Unlike the urn it cannot fail: inputs without a
// distribution still end in an answer, if only NaN.
void SolveRepeatedTrials(const TQuestion& q, const TSolveWhat& what, platform::IDialogs& dialogs,
                         TSolution& s) {
  const std::int32_t n = q.Trials;
  const std::int32_t k = q.Asked;
  s.Moments = BinomialMoments(n, q.P);
  if (s.Path == TSolvePath::First) {
    s.Classes = RepeatedTrialClasses(n, k, q.P, dialogs);
    s.Answer = Answer(s.Classes, q.Conditions);
  } else if (!s.Moments.Defined) {
    // A p outside [0, 1] (or NaN) or a negative n has no law to build, so the classes keep their
    // defaults and Solve reports the NaN.
    s.Answer = std::numeric_limits<Extended>::quiet_NaN();
  } else {
    const TSecondPathClasses c = SecondPathClasses(laws::TBinomial(n, q.P), k, q.Conditions);
    s.Classes = c.Classes;
    s.Answer = c.Answer;
    s.AnswerLog10 = c.AnswerLog10;
  }
  // The same conditions as in DistributionOf, so the exact answer does not depend on whether the
  // rows were asked for.
  if (what.Fraction && q.ExactP && (s.Path == TSolvePath::First || s.Moments.Defined)) {
    s.ExactAnswer = ExactRepeatedTrialAnswer(n, k, *q.ExactP, q.Conditions);
  }
}

// False where the urn has no answer (refused, or its classes not found).
bool SolveUrn(const TQuestion& q, const TSolveWhat& what, platform::IDialogs& dialogs,
              TSolution& s) {
  const std::int32_t n = q.Trials;
  const std::int32_t k = q.Asked;
  const std::int32_t N = q.Items;
  const std::int32_t K = q.Successes;
  if (s.Path == TSolvePath::First) {
    const std::optional<TClassValues> c = HypergeometricClasses(N, K, n, k, dialogs);
    if (!c) return false;
    s.Classes = *c;
    s.Answer = Answer(s.Classes, q.Conditions);
  } else {
    // The refusal is tested before the law is constructed, so that THypergeometric is built only
    // for an urn that can exist.
    if (const std::optional<std::string> refusal = UrnRefusal(N, K, n)) {
      dialogs.ShowMessage(*refusal);
      return false;
    }
    const TSecondPathClasses c = SecondPathClasses(laws::THypergeometric(N, K, n), k, q.Conditions);
    s.Classes = c.Classes;
    s.Answer = c.Answer;
    s.AnswerLog10 = c.AnswerLog10;
  }
  s.Moments = HypergeometricMoments(N, K, n);
  if (what.Fraction) s.ExactAnswer = ExactHypergeometricAnswer(N, K, n, k, q.Conditions);
  return true;
}

}  // namespace

TSolution Solve(const TQuestion& q, const TSolveWhat& what, platform::IDialogs& dialogs) {
  // The exact answer's big numbers report through the same channel.
  const platform::ScopedDialogs channel(dialogs);
  TSolution s;
  s.Path = PathOf(q);
  // A range needs the rows even when the caller does not want them; SolveByDistribution then uses
  // them and hands none over.
  if (what.Distribution || q.Range) {
    // A refused urn returns before Solved is set and without a distribution, its message already
    // shown.
    if (!SolveByDistribution(q, what, dialogs, s)) return s;
  } else if (!IsUrn(q)) {
    SolveRepeatedTrials(q, what, dialogs, s);
  } else if (!SolveUrn(q, what, dialogs, s)) {
    return s;
  }
  s.Solved = true;
  s.Report = Report(s.Answer);
  if (!what.Detail) return s;
  // DetailLine takes a distribution, so the four values it is to show are carried in one without
  // rows. s.Distribution cannot serve, as it is empty unless the caller asked for it.
  TDistribution line;
  line.Answer = s.Answer;
  line.AnswerLog10 = s.AnswerLog10;
  line.ExactAnswer = s.ExactAnswer;
  line.Moments = s.Moments;
  s.Detail = DetailLine(line);
  return s;
}

// Gives the three classes alone, with those fixed by the support set exactly on either path, so
// that answers for neighbouring n or k can be compared. Inputs without a law are sorted out before
// one is constructed.
TClassValues SolveClasses(const TQuestion& q, platform::IDialogs& dialogs) {
  const std::int32_t n = q.Trials;
  const std::int32_t k = q.Asked;
  const TSolvePath path = PathOf(q);
  if (!IsUrn(q)) {
    // Written so that a NaN p is caught too. The first path can still sum its terms for such a p;
    // the second gives default classes.
    if (n < 0 || !(q.P >= 0 && q.P <= 1)) {
      return path == TSolvePath::First ? RepeatedTrialClasses(n, k, q.P, dialogs) : TClassValues{};
    }
    // Built on the first path as well, where only its Low and High are used.
    const laws::TBinomial law(n, q.P);
    const TClassValues c =
        path == TSolvePath::First ? RepeatedTrialClasses(n, k, q.P, dialogs) : LargeClasses(law, k);
    return ExactAtTheEdges(c, law.Low(), law.High(), k);
  }
  const std::int32_t N = q.Items;
  const std::int32_t K = q.Successes;
  if (path == TSolvePath::First) {
    const std::optional<TClassValues> c = HypergeometricClasses(N, K, n, k, dialogs);
    if (!c) return {};
    const laws::THypergeometric law(N, K, n);
    return ExactAtTheEdges(*c, law.Low(), law.High(), k);
  }
  // No message here, unlike in SolveUrn: the refusal's text is dropped and default classes are
  // returned.
  if (UrnRefusal(N, K, n)) return {};
  const laws::THypergeometric law(N, K, n);
  return ExactAtTheEdges(LargeClasses(law, k), law.Low(), law.High(), k);
}

// Uses the second path's law whatever PathOf would choose, so it also gives that path's values for
// small questions. Nothing is checked before the law is built: the caller must bring n >= 0 and p
// in [0, 1], or an urn that UrnRefusal accepts.
TClassValues LawClasses(const TQuestion& q) {
  const std::int32_t k = q.Asked;
  if (!IsUrn(q)) {
    const laws::TBinomial law(q.Trials, q.P);
    return ExactAtTheEdges(LargeClasses(law, k), law.Low(), law.High(), k);
  }
  const laws::THypergeometric law(q.Items, q.Successes, q.Trials);
  return ExactAtTheEdges(LargeClasses(law, k), law.Low(), law.High(), k);
}

// ---- the entry points of one distribution, over Solve -------------------------

TDistribution RepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                        const TConditionSet& conditions,
                                        platform::IDialogs& dialogs,
                                        const std::optional<TFraction>& exactP) {
  // The optional can be dereferenced without a test because DistributionOf gives nullopt only for
  // an urn, and this question is a Bernoulli one.
  return std::move(
      *Solve(BernoulliQuestion(n, k, conditions, p, exactP), {true, true}, dialogs).Distribution);
}

std::optional<TDistribution> HypergeometricDistribution(std::int32_t N, std::int32_t K,
                                                        std::int32_t n, std::int32_t k,
                                                        const TConditionSet& conditions,
                                                        platform::IDialogs& dialogs) {
  // For a refused urn Solve returns early with Distribution empty, which is the nullopt the caller
  // gets.
  return Solve(UrnQuestion(N, K, n, k, conditions), {true, true}, dialogs).Distribution;
}

}  // namespace engine
