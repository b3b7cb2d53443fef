// What every law of the interface promises, checked on each: its terms add
// up to 1, its neighbour ratios agree with the differences of its direct
// log terms, and its mode carries the largest term.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/laws/LawAnswers.h"
#include "engine/laws/NegativeBinomial.h"
#include "engine/laws/Poisson.h"

namespace {

using engine::laws::ILaw;

struct TLawCase {
  std::string Name;
  std::function<std::unique_ptr<ILaw>()> Make;
};

std::vector<TLawCase> Laws() {
  using engine::laws::TBinomial;
  using engine::laws::TNegativeBinomial;
  using engine::laws::TPoisson;
  return {
      {"poisson_tiny", [] { return std::make_unique<TPoisson>(1e-9L); }},
      {"poisson_3", [] { return std::make_unique<TPoisson>(3); }},
      {"poisson_2_5", [] { return std::make_unique<TPoisson>(2.5L); }},
      {"poisson_billion", [] { return std::make_unique<TPoisson>(1e9L); }},
      {"geometric_sixth",
       [] { return std::make_unique<TNegativeBinomial>(1, 1.0L / 6, 5.0L / 6); }},
      {"third_six", [] { return std::make_unique<TNegativeBinomial>(3, 1.0L / 6, 5.0L / 6); }},
      {"waiting_rare", [] { return std::make_unique<TNegativeBinomial>(20, 1e-4L, 1 - 1e-4L); }},
      {"waiting_billion",
       [] { return std::make_unique<TNegativeBinomial>(1000000000, 0.5L, 0.5L); }},
      {"binomial_1000", [] { return std::make_unique<TBinomial>(1000, 0.3L); }},
      {"binomial_billion", [] { return std::make_unique<TBinomial>(1000000000, 1e-7L); }},
  };
}

TEST(LawContract, TermsRatiosAndMode) {
  for (const TLawCase& c : Laws()) {
    SCOPED_TRACE(c.Name);
    const std::unique_ptr<ILaw> law = c.Make();
    const engine::TLogValue all = engine::laws::Sum(*law, law->Low(), law->High());
    // The walk multiplies up to some 1e6 ratios: within 1e-15 of 1.
    EXPECT_NEAR(static_cast<double>(all.Value()), 1.0, 1e-15);
    const std::int64_t mode = law->Mode();
    ASSERT_GE(mode, law->Low());
    ASSERT_LE(mode, law->High());
    if (mode > law->Low()) {
      EXPECT_LT(law->LnTerm(mode - 1), law->LnTerm(mode));
    }
    if (mode < law->High()) {
      // Two terms may tie (whole lambda, whole (r - 1) / p): equal to rounding.
      EXPECT_GE(law->LnTerm(mode), law->LnTerm(mode + 1) - 1e-15L);
    }
    // Ratios at the mode, a few sd out on either side, and far out.
    const auto sd = static_cast<std::int64_t>(law->Sd());
    for (const std::int64_t i : {mode, mode + 1, mode + 3 * sd + 2, mode + 40 * sd + 7,
                                 mode - 3 * sd - 2, law->Low() + 1}) {
      if (i <= law->Low() || i >= law->High()) continue;
      SCOPED_TRACE(i);
      const Extended ln = law->LnTerm(i);
      const Extended up = std::exp(law->LnTerm(i + 1) - ln);
      const Extended down = std::exp(law->LnTerm(i - 1) - ln);
      // The difference of two log terms keeps their absolute error, some
      // 1e-18 of their size (e^-1e9 at the billion's edge).
      const double tol = 1e-14 + 4e-18 * std::fabs(static_cast<double>(ln));
      EXPECT_NEAR(static_cast<double>(law->UpRatio(i) / up), 1.0, tol);
      EXPECT_NEAR(static_cast<double>(law->DownRatio(i) / down), 1.0, tol);
    }
  }
}

}  // namespace
