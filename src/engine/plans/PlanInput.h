// The inputs of the sampling-plan page read from their texts, each fault
// shown through the dialogs with a message that says what to type, and no
// value given back. Rates and risks are decimals ("0.01", with the regional
// separator), fractions ("1/100") or percents ("1%"), read exactly.
#pragma once

#include <optional>
#include <string>

#include "engine/plans/PlanSearch.h"
#include "platform/Dialogs.h"
#include "platform/Translate.h"

namespace engine::plans {

// The texts of a plan: n, c and the lot size (empty for no lot).
struct TPlanTexts {
  std::string n, c, Lot;
};

// The texts of the risks: AQL and LTPD, alpha and beta.
struct TGoalTexts {
  std::string Aql, Ltpd, Alpha, Beta;
};

// Messages (the name of the input in `what`).
// The three fixed ones in English, shown through platform::Translate
// with the context "PlanInput".
inline constexpr const char* kCAboveNMessage = platform::TranslateLater(
    "PlanInput", "The acceptance number c must not exceed the sample size n");
inline constexpr const char* kNAboveLotMessage =
    platform::TranslateLater("PlanInput", "The sample size n must not exceed the lot size N");
inline constexpr const char* kAqlNotBelowLtpdMessage =
    platform::TranslateLater("PlanInput", "The AQL must be below the LTPD");
std::string WholeNumberMessage(const std::string& what, std::int32_t low, std::int32_t high);
std::string RateMessage(const std::string& what);
std::string RiskMessage(const std::string& what);

// n from 1, c from 0, N from 1 (each at most kMaxLot), c <= n <= N.
std::optional<TPlan> ReadPlan(const TPlanTexts& texts, platform::IDialogs& dialogs);
// A rate in [0, 1].
std::optional<TRate> ReadRate(const std::string& text, const std::string& what,
                              platform::IDialogs& dialogs);
// AQL < LTPD, both in [0, 1]; alpha and beta strictly between 0 and 1.
std::optional<TPlanGoal> ReadGoal(const TGoalTexts& texts, std::optional<std::int32_t> lot,
                                  platform::IDialogs& dialogs);
// The lot size alone: Read false after its message; Lot empty for no lot.
struct TLotInput {
  bool Read = false;
  std::optional<std::int32_t> Lot;
};
TLotInput ReadLot(const std::string& text, platform::IDialogs& dialogs);

}  // namespace engine::plans
