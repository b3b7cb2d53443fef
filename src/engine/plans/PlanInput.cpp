// Reading the sampling-plan page's inputs: whole numbers, exact rates and
// risks, and the checks between them.
#include "engine/plans/PlanInput.h"

#include <cstdlib>

#include "bignum/uBigIntsV3.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "valuetext/ExactValue.h"

namespace engine::plans {

namespace {

// Reads digits only, so a sign, a point or a blank inside the number gives nullopt, as does a
// value outside low..high, both ends included.
std::optional<std::int32_t> WholeNumber(const std::string& typed, std::int32_t low,
                                        std::int32_t high) {
  const std::string text = platform::Trim(typed);
  // Ten digits cannot overflow the int64 below but may exceed an int32, which is why the range is
  // checked before the cast. Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t v = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  if (v < low || v > high) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// A TInteger of at most 18 digits as an int64.
std::optional<std::int64_t> Small(const TInteger& v) {
  const std::string digits = v.ToDecimalText();
  // Values below 10^18 fit an int64, so strtoll cannot run out of range.
  if (digits.size() > 18) return std::nullopt;
  return std::strtoll(digits.c_str(), nullptr, 10);
}

// A decimal, fraction or percent as an exact fraction a / b, b >= 1.
std::optional<TRate> Fraction(const std::string& typed) {
  std::string text = platform::Trim(typed);
  std::int64_t scale = 1;
  if (!text.empty() && text.back() == '%') {
    // The second trim lets a blank stand before the percent sign, as in "5 %". Only one trailing
    // sign is taken off; another would be refused by the character check.
    text = platform::Trim(text.substr(0, text.size() - 1));
    scale = 100;
  }
  if (text.empty()) return std::nullopt;
  // The value parser skips letters and signs silently; a rate holds digits,
  // separators, one '/' and blanks only.
  for (const char ch : text) {
    const bool allowed =
        (ch >= '0' && ch <= '9') || ch == '/' || ch == ' ' || ch == '.' || ch == ',';
    if (!allowed) return std::nullopt;
  }
  TInteger numerator;
  TInteger denominator;
  if (!valuetext::ExactValueText(text, numerator, denominator)) return std::nullopt;
  const auto a = Small(numerator);
  const auto b = Small(denominator);
  // The limit of 2^50 leaves room for the percent scale: 2^50 * 100 is about 1.1e17, well below
  // 2^63.
  if (!a || !b || *b > std::int64_t{1} << 50) return std::nullopt;
  // A percent is applied by enlarging the denominator, so the fraction stays exact: "1/2%" becomes
  // 1/200. The result need not be in lowest terms, since TRate compares by cross-multiplying.
  return TRate{*a, *b * scale};
}

}  // namespace

std::string WholeNumberMessage(const std::string& what, std::int32_t low, std::int32_t high) {
  return platform::Arg(platform::Translate("PlanInput", "Type %1 as a whole number from %2 to %3"),
                       {what, std::to_string(low), std::to_string(high)});
}

std::string RateMessage(const std::string& what) {
  return platform::Arg(
      platform::Translate("PlanInput",
                          "Type the %1 as a decimal, a fraction or a percent from 0 to 1"),
      {what});
}

std::string RiskMessage(const std::string& what) {
  return platform::Arg(platform::Translate("PlanInput", "The %1 must lie strictly between 0 and 1"),
                       {what});
}

// A blank field is a valid answer and means a stream of parts without a lot. Lot is nullopt then
// as well as after a refusal, so callers must test Read before they use it.
TLotInput ReadLot(const std::string& text, platform::IDialogs& dialogs) {
  if (platform::Trim(text).empty()) return {true, std::nullopt};
  const auto N = WholeNumber(text, 1, kMaxLot);
  if (!N) {
    dialogs.ShowMessage(
        WholeNumberMessage(platform::Translate("PlanInput", "the lot size N"), 1, kMaxLot));
    return {};
  }
  return {true, N};
}

// Checks the fields one at a time and stops at the first that fails, so the user sees one message
// per attempt. The comparisons between fields come last, once every number is known to be
// readable. A returned plan therefore meets 0 <= c <= n, and n <= N with a lot, as the laws and
// curves require.
std::optional<TPlan> ReadPlan(const TPlanTexts& texts, platform::IDialogs& dialogs) {
  const auto n = WholeNumber(texts.n, 1, kMaxLot);
  if (!n) {
    dialogs.ShowMessage(
        WholeNumberMessage(platform::Translate("PlanInput", "the sample size n"), 1, kMaxLot));
    return std::nullopt;
  }
  // The upper limit here is the general one; a c above n gets its own message further down.
  const auto c = WholeNumber(texts.c, 0, kMaxLot);
  if (!c) {
    dialogs.ShowMessage(WholeNumberMessage(
        platform::Translate("PlanInput", "the acceptance number c"), 0, kMaxLot));
    return std::nullopt;
  }
  const TLotInput lot = ReadLot(texts.Lot, dialogs);
  if (!lot.Read) return std::nullopt;
  // c = n passes, a plan that accepts every lot.
  if (*c > *n) {
    dialogs.ShowMessage(platform::Translate("PlanInput", kCAboveNMessage));
    return std::nullopt;
  }
  // Checked only when a lot was given. n = N passes and means that the whole lot is inspected,
  // which makes the outgoing quality 0.
  if (lot.Lot && *n > *lot.Lot) {
    dialogs.ShowMessage(platform::Translate("PlanInput", kNAboveLotMessage));
    return std::nullopt;
  }
  return TPlan{*n, *c, lot.Lot};
}

std::optional<TRate> ReadRate(const std::string& text, const std::string& what,
                              platform::IDialogs& dialogs) {
  const auto rate = Fraction(text);
  // Both ends are allowed, so 0 and 1 are valid rates, while "150%" arrives as 150/100 and is
  // refused. The comparison is between integers, without rounding.
  if (!rate || rate->Denominator < rate->Numerator) {
    dialogs.ShowMessage(RateMessage(what));
    return std::nullopt;
  }
  return rate;
}

// Reads AQL, LTPD, alpha and beta in that order and gives up at the first failure, after its
// message. The lot is passed through as the caller read it.
std::optional<TPlanGoal> ReadGoal(const TGoalTexts& texts, std::optional<std::int32_t> lot,
                                  platform::IDialogs& dialogs) {
  const auto aql = ReadRate(texts.Aql, platform::Translate("PlanInput", "AQL"), dialogs);
  if (!aql) return std::nullopt;
  const auto ltpd = ReadRate(texts.Ltpd, platform::Translate("PlanInput", "LTPD"), dialogs);
  if (!ltpd) return std::nullopt;
  // Stricter than ReadRate: 0 and 1 are refused as risks. The bounds are tested on the exact
  // fraction, and only then is the value rounded to an Extended; the two rates stay fractions.
  const auto risk = [&](const std::string& text,
                        const std::string& what) -> std::optional<Extended> {
    const auto r = Fraction(text);
    if (!r || r->Numerator == 0 || r->Numerator >= r->Denominator) {
      dialogs.ShowMessage(RiskMessage(what));
      return std::nullopt;
    }
    return r->Value();
  };
  const auto alpha = risk(texts.Alpha, platform::Translate("PlanInput", "producer's risk alpha"));
  if (!alpha) return std::nullopt;
  const auto beta = risk(texts.Beta, platform::Translate("PlanInput", "consumer's risk beta"));
  if (!beta) return std::nullopt;
  // Equal rates are refused too, however they were typed: "0.01" and "1%" compare as equal because
  // the fractions are cross-multiplied exactly.
  if (!(*aql < *ltpd)) {
    dialogs.ShowMessage(platform::Translate("PlanInput", kAqlNotBelowLtpdMessage));
    return std::nullopt;
  }
  return TPlanGoal{*aql, *ltpd, *alpha, *beta, lot};
}

}  // namespace engine::plans
