// The sample problems of the Bernoulli and hypergeometric pages, as the
// pages' radio groups list them.
#pragma once

#include <array>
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

// The samples of the hypergeometric page: N, K and the number of trials n.
struct TPopulationSample {
  const char* item;
  int N;
  int K;
  int n;
};

const std::array<TPopulationSample, 3>& PopulationSamples();

}  // namespace ui
