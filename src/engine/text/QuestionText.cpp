// Wording of the panel's question and of the results of the inverse
// questions.
#include "engine/text/QuestionText.h"

#include "engine/text/DistributionText.h"

namespace engine {

namespace {

constexpr int kDigits = 10;

std::string Count(std::int64_t value, const char* one, const char* many) {
  return GroupThousands(static_cast<std::uint64_t>(value)) + " " + (value == 1 ? one : many);
}

std::string Successes(std::int32_t k) {
  return Count(k, "success", "successes");
}

}  // namespace

std::string ProbabilityWords(Extended p, const std::optional<TFraction>& exactP) {
  if (exactP) {
    if (exactP->Denominator == "1") return exactP->Numerator;
    return exactP->Numerator + "/" + exactP->Denominator;
  }
  return FormatSignificant(p, kDigits);
}

std::string ConditionWords(const TConditionSet& c, std::int32_t k) {
  const int checked = int{c.LessThan} + int{c.Exactly} + int{c.MoreThan};
  if (checked == 0) return "no condition checked";
  if (checked == 3) return "any number of successes";
  if (checked == 1) {
    if (c.LessThan) return "fewer than " + Successes(k);
    if (c.Exactly) return "exactly " + Successes(k);
    return "more than " + Successes(k);
  }
  if (!c.MoreThan) return "at most " + Successes(k);
  if (!c.LessThan) return "at least " + Successes(k);
  return "not exactly " + Successes(k);
}

std::string TrialWords(const TQuestion& q) {
  if (q.Page == TQuestionPage::Urn) {
    return Count(q.Trials, "draw", "draws") + " from " + Count(q.Items, "item", "items") +
           " with " + Successes(q.Successes);
  }
  return Count(q.Trials, "trial", "trials") + ", p = " + ProbabilityWords(q.P, q.ExactP);
}

std::string QuestionInWords(const TQuestion& q) {
  return TrialWords(q) + ", " + ConditionWords(q.Conditions, q.Asked);
}

std::string CopyLine(const TQuestion& q, const TDistribution& distribution) {
  return QuestionInWords(q) + ": " + DetailLine(distribution);
}

std::string FindNText(const TFindNResult& r, const TTarget& target, TDirection direction) {
  if (!r.Found) {
    return "No n up to " + GroupThousands(static_cast<std::uint64_t>(r.Limit)) +
           (direction == TDirection::AtLeast ? " reaches " : " comes down to ") + target.Text;
  }
  return "n = " + GroupThousands(static_cast<std::uint64_t>(r.N)) +
         ": P = " + FormatSignificant(r.Answer, kDigits) +
         "; at n = " + GroupThousands(static_cast<std::uint64_t>(r.N - 1)) +
         ", P = " + FormatSignificant(r.Previous, kDigits);
}

std::string ShapeNote(TShape shape, const TConditionSet& conditions, std::int32_t k) {
  const std::string answer = "P(" + ConditionWords(conditions, k) + ")";
  switch (shape) {
    case TShape::Constant:
      return answer + " does not depend on n";
    case TShape::RiseThenFall:
      return answer +
             " is not monotone in n: it rises, then falls, so every n up to its turn "
             "was tried";
    case TShape::FallThenRise:
      return answer +
             " is not monotone in n: it falls, then rises, so every n up to its turn "
             "was tried";
    case TShape::Rising:
    case TShape::Falling:
      break;
  }
  return "";
}

std::string FindKText(const TFindKResult& r, const TTarget& target) {
  const std::string atMostK = std::to_string(r.AtMostK);
  const std::string atLeastK = std::to_string(r.AtLeastK);
  return "Smallest k with P(X <= k) >= " + target.Text + ": k = " + atMostK +
         ", P(X <= " + atMostK + ") = " + FormatSignificant(r.AtMostP, kDigits) + "\n" +
         "Largest k with P(X >= k) >= " + target.Text + ": k = " + atLeastK +
         ", P(X >= " + atLeastK + ") = " + FormatSignificant(r.AtLeastP, kDigits);
}

std::string FindQuestionWords(const TQuestion& q, const TTarget& target, TDirection direction) {
  const std::string trial = q.Page == TQuestionPage::Urn ? Count(q.Items, "item", "items") +
                                                               " with " + Successes(q.Successes)
                                                         : "p = " + ProbabilityWords(q.P, q.ExactP);
  return "Find n: " + trial + ", " + ConditionWords(q.Conditions, q.Asked) +
         (direction == TDirection::AtLeast ? ", at least " : ", at most ") + target.Text;
}

std::string IntervalText(std::int32_t a, std::int32_t b, Extended probability) {
  return "P(" + std::to_string(a) + " <= X <= " + std::to_string(b) +
         ") = " + FormatSignificant(probability, kDigits);
}

std::string IntervalText(std::int32_t a, std::int32_t b, const TIntervalProbability& probability) {
  if (!probability.Log10) return IntervalText(a, b, probability.Value);
  return "P(" + std::to_string(a) + " <= X <= " + std::to_string(b) +
         ") = " + FormatFromLog10(*probability.Log10, kDigits);
}

}  // namespace engine
