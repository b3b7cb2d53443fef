// Wording of the panel's question and of the results of the inverse
// questions.
#include "engine/text/QuestionText.h"

#include "engine/text/DistributionText.h"
#include "platform/Translate.h"

namespace engine {

namespace {

// Builds the sentences that state a question and report its answer, in the window's language where
// the wording goes through Translate. The small helpers phrase a count, a probability or a
// condition, and the public functions nest those phrases into longer ones, down to the copy line,
// which ends with the text of DetailLine. Nothing is computed or stored here: probabilities and
// search results arrive finished and are only worded. Probabilities without an exact fraction are
// cut to the ten digits set here.
constexpr int kDigits = 10;

// The value must not be negative: the cast would turn -1 into 18446744073709551615.
std::string Grouped(std::int64_t value) {
  return GroupThousands(static_cast<std::uint64_t>(value));
}

// "1 success", "12 successes": the count in its place, the word in the
// window's language, in the form the count takes there.
std::string Successes(std::int32_t k) {
  // The number itself selects the plural form, while the grouped text fills %1, so 1000 takes the
  // plural and can read "1,000 successes".
  return platform::Arg(platform::TranslateCount("QuestionText", "%1 successes", "%1 success", k),
                       {Grouped(k)});
}

std::string Items(std::int32_t count) {
  return platform::Arg(platform::TranslateCount("QuestionText", "%1 items", "%1 item", count),
                       {Grouped(count)});
}

}  // namespace

std::string ProbabilityWords(Extended p, const std::optional<TFraction>& exactP) {
  if (exactP) {
    // The denominator is compared as text and nothing is reduced here, so 6/3 would stay "6/3",
    // while 2/1 reads "2".
    if (exactP->Denominator == "1") return exactP->Numerator;
    return exactP->Numerator + "/" + exactP->Denominator;
  }
  return FormatSignificant(p, kDigits);
}

std::string ConditionWords(const TConditionSet& c, std::int32_t k) {
  // The number of ticked boxes, 0 to 3, splits the eight combinations; after 0, 3 and 1 are
  // handled, exactly two boxes are ticked below.
  const int checked = int{c.LessThan} + int{c.Exactly} + int{c.MoreThan};
  if (checked == 0) return platform::Translate("QuestionText", "no condition checked");
  if (checked == 3) return platform::Translate("QuestionText", "any number of successes");
  if (checked == 1) {
    if (c.LessThan)
      return platform::Arg(platform::Translate("QuestionText", "fewer than %1"), {Successes(k)});
    if (c.Exactly)
      return platform::Arg(platform::Translate("QuestionText", "exactly %1"), {Successes(k)});
    return platform::Arg(platform::Translate("QuestionText", "more than %1"), {Successes(k)});
  }
  // With two boxes ticked the missing one names the phrase: without MoreThan, fewer or exactly k
  // is "at most".
  if (!c.MoreThan)
    return platform::Arg(platform::Translate("QuestionText", "at most %1"), {Successes(k)});
  if (!c.LessThan)
    return platform::Arg(platform::Translate("QuestionText", "at least %1"), {Successes(k)});
  // Only LessThan together with MoreThan is left here, which excludes k alone.
  return platform::Arg(platform::Translate("QuestionText", "not exactly %1"), {Successes(k)});
}

std::string TrialWords(const TQuestion& q) {
  if (q.Page == TQuestionPage::Urn) {
    // Each count is worded on its own first, because draws, items and successes can need different
    // plural forms in one sentence.
    return platform::Arg(
        platform::Translate("QuestionText", "%1 from %2 with %3"),
        {platform::Arg(platform::TranslateCount("QuestionText", "%1 draws", "%1 draw", q.Trials),
                       {Grouped(q.Trials)}),
         Items(q.Items), Successes(q.Successes)});
  }
  return platform::Arg(platform::TranslateCount("QuestionText", "%1 trials", "%1 trial", q.Trials),
                       {Grouped(q.Trials)}) +
         ", p = " + ProbabilityWords(q.P, q.ExactP);
}

std::string QuestionInWords(const TQuestion& q) {
  return TrialWords(q) + ", " + ConditionWords(q.Conditions, q.Asked);
}

// The caller must pass the distribution that belongs to q; the two are joined without being
// compared.
std::string CopyLine(const TQuestion& q, const TDistribution& distribution) {
  return QuestionInWords(q) + ": " + DetailLine(distribution);
}

// Found decides which fields are read: Limit alone without a hit, otherwise N, Answer and
// Previous.
std::string FindNText(const TFindNResult& r, const TTarget& target, TDirection direction) {
  if (!r.Found) {
    return platform::Arg(
        direction == TDirection::AtLeast
            ? platform::Translate("QuestionText", "No n up to %1 reaches %2")
            : platform::Translate("QuestionText", "No n up to %1 comes down to %2"),
        {Grouped(r.Limit), target.Text});
  }
  // Previous is worded as the probability at N - 1, showing the step across the target; N must be
  // at least 1, as Grouped takes no negative value.
  return platform::Arg(platform::Translate("QuestionText", "n = %1: P = %2; at n = %3, P = %4"),
                       {Grouped(r.N), FormatSignificant(r.Answer, kDigits), Grouped(r.N - 1),
                        FormatSignificant(r.Previous, kDigits)});
}

std::string ShapeNote(TShape shape, const TConditionSet& conditions, std::int32_t k) {
  const std::string answer = "P(" + ConditionWords(conditions, k) + ")";
  switch (shape) {
    case TShape::Constant:
      return platform::Arg(platform::Translate("QuestionText", "%1 does not depend on n"),
                           {answer});
    case TShape::RiseThenFall:
      return platform::Arg(
          platform::Translate("QuestionText",
                              "%1 is not monotone in n: it rises, then falls, so every n up to its "
                              "turn was tried"),
          {answer});
    case TShape::FallThenRise:
      return platform::Arg(
          platform::Translate("QuestionText",
                              "%1 is not monotone in n: it falls, then rises, so every n up to its "
                              "turn was tried"),
          {answer});
    // Monotone shapes are listed instead of using a default, so a compiler can warn when a new
    // shape is left unhandled.
    case TShape::Rising:
    case TShape::Falling:
      break;
  }
  return "";
}

// Both lines ask for a probability of at least the target, so no direction is taken. Each k fills
// %2, which stands twice in its sentence, and is written without thousands separators, unlike the
// n of FindNText.
std::string FindKText(const TFindKResult& r, const TTarget& target) {
  const std::string atMostK = std::to_string(r.AtMostK);
  const std::string atLeastK = std::to_string(r.AtLeastK);
  return platform::Arg(
             platform::Translate("QuestionText",
                                 "Smallest k with P(X <= k) >= %1: k = %2, P(X <= %2) = %3"),
             {target.Text, atMostK, FormatSignificant(r.AtMostP, kDigits)}) +
         "\n" +
         platform::Arg(
             platform::Translate("QuestionText",
                                 "Largest k with P(X >= k) >= %1: k = %2, P(X >= %2) = %3"),
             {target.Text, atLeastK, FormatSignificant(r.AtLeastP, kDigits)});
}

std::string FindQuestionWords(const TQuestion& q, const TTarget& target, TDirection direction) {
  // TrialWords does not fit here, since it would state the number of trials, which is the unknown
  // being sought.
  const std::string trial = q.Page == TQuestionPage::Urn
                                ? platform::Arg(platform::Translate("QuestionText", "%1 with %2"),
                                                {Items(q.Items), Successes(q.Successes)})
                                : "p = " + ProbabilityWords(q.P, q.ExactP);
  return platform::Arg(direction == TDirection::AtLeast
                           ? platform::Translate("QuestionText", "Find n: %1, %2, at least %3")
                           : platform::Translate("QuestionText", "Find n: %1, %2, at most %3"),
                       {trial, ConditionWords(q.Conditions, q.Asked), target.Text});
}

std::string IntervalText(std::int32_t a, std::int32_t b, Extended probability) {
  return "P(" + std::to_string(a) + " <= X <= " + std::to_string(b) +
         ") = " + FormatSignificant(probability, kDigits);
}

std::string IntervalText(std::int32_t a, std::int32_t b, const TIntervalProbability& probability) {
  // Passing the plain Value selects the other overload, so this does not call itself. Where Log10
  // is set, Value is ignored, as it cannot hold so small a probability in full.
  if (!probability.Log10) return IntervalText(a, b, probability.Value);
  return "P(" + std::to_string(a) + " <= X <= " + std::to_string(b) +
         ") = " + FormatFromLog10(*probability.Log10, kDigits);
}

}  // namespace engine
