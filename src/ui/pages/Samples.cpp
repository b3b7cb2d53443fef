// The texts and numbers of the sample problems.
#include "ui/pages/Samples.h"

#include "platform/Format.h"
#include "platform/Translate.h"

namespace ui {

// Holds the sample problems as two constant tables, built on the first call and kept until the
// program ends, so callers may keep the references. The item texts stay in English in the tables
// and are only marked for translation; SampleText looks them up when they are shown. Likewise the
// cell texts keep '.', and RegionalCellText adapts a copy.
const std::vector<TOutcomeSample>& OutcomeSamples() {
  // The column count is one more than the number of outcomes, as column 0 is not an outcome: two
  // outcomes give 3, six give 7. The probabilities of each sample add up to 1.
  static const std::vector<TOutcomeSample> samples = {
      {platform::TranslateLater("Samples", "Flip a fair coin: Success=Heads "),
       3,
       {{"H", "0.50", "X"}, {"T", "0.50", ""}}},
      {platform::TranslateLater("Samples",
                                "Flip an unfair coin biased toward heads. Success = Heads"),
       3,
       {{"H", "0.55", "X"}, {"T", "0.45", ""}}},
      {platform::TranslateLater("Samples", "Draw a ball from a bag with 1R, 1B, 1G.  Succes=Green"),
       4,
       {{"R", "1/3", ""}, {"B", "1/3", ""}, {"G", "1/3", "X"}}},
      {platform::TranslateLater("Samples",
                                "Draw a ball from a bag with 3 R, 2 B, 1 G. Success=Green"),
       4,
       {{"R", "3/6", ""}, {"B", "2/6", ""}, {"G", "1/6", "X"}}},
      {platform::TranslateLater("Samples", "Throw a 6 sided die.  Success=6"),
       7,
       {{"1", "1/6", ""},
        {"2", "1/6", ""},
        {"3", "1/6", ""},
        {"4", "1/6", ""},
        {"5", "1/6", ""},
        {"6", "1/6", "X"}}},
      {platform::TranslateLater("Samples",
                                "Throw a 6 sided die.  Success = even number (2 or 4 or 6).  "),
       7,
       {{"1", "1/6", ""},
        {"2", "1/6", "X"},
        {"3", "1/6", ""},
        {"4", "1/6", "X"},
        {"5", "1/6", ""},
        {"6", "1/6", "X"}}},
  };
  return samples;
}

// The item must be spelled exactly as in the tables, spaces included, because it is the key.
std::string SampleText(const char* item) {
  return platform::Translate("Samples", item);
}

// Fractions such as "1/6" and the mark "X" contain no '.' and come back unchanged.
std::string RegionalCellText(const char* text) {
  std::string cell = text;
  for (char& c : cell) {
    if (c == '.') c = platform::FormatSettings().DecimalSeparator;
  }
  return cell;
}

// The numbers follow the order N, K, n.
const std::array<TPopulationSample, 3>& PopulationSamples() {
  static const std::array<TPopulationSample, 3> samples = {{
      {platform::TranslateLater(
           "Samples",
           "99 coins laid out, 42H, 57T. Select 22 while blindfolded, success = Heads   (Initial "
           "p=42/99)"),
       99, 42, 22},
      {platform::TranslateLater(
           "Samples", "Draw 3 balls from a bag with 3 R, 2 B, 1 G. Success=Red (Initial p= 3/6)"),
       6, 3, 3},
      {platform::TranslateLater(
           "Samples",
           "Deal 5 cards randomly froma 52 card deck.  Success = Face card (Initial p= 12/52) .  "),
       52, 12, 5},
  }};
  return samples;
}

}  // namespace ui
