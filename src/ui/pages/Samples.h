// The sample problems of the Bernoulli and hypergeometric pages, as the
// pages' radio groups list them, and their cell texts in the regional notation.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ui {

// The outcome grid's rows: identifier, probability, success mark.
constexpr int GridRows = 3;

// The samples of the Bernoulli page: the column count and the texts of
// columns 1 onwards (identifier, probability, mark).
struct TOutcomeSample {
  const char* item;
  int columns;
  std::vector<std::array<const char*, 3>> outcomes;
};

const std::vector<TOutcomeSample>& OutcomeSamples();

// A sample's item (TOutcomeSample::item, TPopulationSample::item, which hold
// the English) as the radio group shows it, in the window's language.
std::string SampleText(const char* item);

// A sample's cell text as the regional settings write it: the probabilities
// are written with '.', and read "0,50" where the decimal separator is the
// comma, so that the value-text parser reads them back as the sample means.
std::string RegionalCellText(const char* text);

// The samples of the hypergeometric page: N, K and the number of trials n.
struct TPopulationSample {
  const char* item;
  int N;
  int K;
  int n;
};

const std::array<TPopulationSample, 3>& PopulationSamples();

}  // namespace ui
