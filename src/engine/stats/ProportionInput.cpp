// Reading a typed proportion.
#include "engine/stats/ProportionInput.h"

#include "platform/Translate.h"
#include "valuetext/MathsLib.h"

namespace engine::stats {

std::optional<Extended> ReadProportion(const std::string& typed, const std::string& name, bool open,
                                       platform::IDialogs& dialogs) {
  // Works on a copy, cut of trailing spaces first so that "30% " still ends in its percent sign.
  std::string text = typed;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const bool percent = !text.empty() && text.back() == '%';
  if (percent) text.pop_back();
  // Also catches a lone "%", whose text is empty by now, before the parser sees it.
  if (text.find_first_of("0123456789") == std::string::npos) {
    dialogs.ShowMessage(platform::Arg(
        platform::Translate("ProportionInput", "Type %1 as a decimal, a fraction or a percent"),
        {name}));
    return std::nullopt;
  }
  Extended value = 0;
  if (!valuetext::ParseValueText(text, value, dialogs)) return std::nullopt;
  // Scaled before the range check, so the limits apply to the proportion: "150%" becomes 1.5 and
  // is refused.
  if (percent) value /= 100;
  // Phrased as what must hold, so a NaN fails either form and is refused.
  const bool inside = open ? (value > 0 && value < 1) : (value >= 0 && value <= 1);
  if (!inside) {
    dialogs.ShowMessage(platform::Arg(
        open ? platform::Translate("ProportionInput", "%1 must lie strictly between 0 and 1")
             : platform::Translate("ProportionInput", "%1 must lie between 0 and 1"),
        {name}));
    return std::nullopt;
  }
  return value;
}

}  // namespace engine::stats
