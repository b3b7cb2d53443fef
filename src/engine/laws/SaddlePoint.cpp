// The saddle-point form of one binomial-form term: Stirling's series and the
// deviance (see SaddlePoint.h for the method and its error).
#include "engine/laws/SaddlePoint.h"

#include <cmath>
#include <limits>

namespace engine::laws {

namespace {

constexpr Extended kLn2Pi = 1.837877066409345483560659472811235279L;

}  // namespace

// Up to 15 from the exact factorial (all of them exact in an Extended, and
// the cancellation leaves some 3e-18 absolute); above it the Stirling series
// sum of B(2j) / (2j (2j - 1) m^(2j - 1)) to j = 8.
Extended StirlingError(std::int64_t m) {
  if (m <= 0) return 0;
  if (m <= 15) {
    Extended factorial = 1;
    for (std::int64_t i = 2; i <= m; ++i) factorial *= static_cast<Extended>(i);
    const Extended x = static_cast<Extended>(m);
    return std::log(factorial) - (x + 0.5L) * std::log(x) + x - 0.5L * kLn2Pi;
  }
  const Extended s = 1 / static_cast<Extended>(m);
  const Extended s2 = s * s;
  return s * (1.0L / 12 -
              s2 * (1.0L / 360 -
                    s2 * (1.0L / 1260 -
                          s2 * (1.0L / 1680 -
                                s2 * (1.0L / 1188 -
                                      s2 * (691.0L / 360360 -
                                            s2 * (1.0L / 156 - s2 * (3617.0L / 122400))))))));
}

// Where x is close to M the plain form cancels; with v = (x - M) / (x + M)
// the deviance is (x - M) v + 2 x (v^3 / 3 + v^5 / 5 + ...), every term
// positive, and |v| < 0.1 makes the series gain two digits a term.
Extended Deviance(Extended x, Extended M) {
  if (x == 0) return M;
  const Extended d = x - M;
  if (std::fabs(d) < 0.1L * (x + M)) {
    Extended v = d / (x + M);
    Extended s = d * v;
    Extended ej = 2 * x * v;
    v *= v;
    for (int j = 1; j < 200; ++j) {
      ej *= v;
      const Extended next = s + ej / (2 * j + 1);
      if (next == s) break;
      s = next;
    }
    return s;
  }
  // x ln(x / M) would carry the rounding of x / M times x; the log1p of the
  // relative distance carries it times |x - M| only.
  return x * std::log1p(d / M) - d;
}

// The edge terms x = 0 and x = a go through the deviance too (never a
// ln q), so that every term of one a carries the same a (1 - p - q).
Extended LnBinomialTerm(std::int64_t x, std::int64_t a, Extended p, Extended q) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  if (x < 0 || x > a) return -kInfinity;
  if (p == 0) return x == 0 ? 0 : -kInfinity;
  if (q == 0) return x == a ? 0 : -kInfinity;
  if (a == 0) return 0;
  const Extended ea = static_cast<Extended>(a);
  if (x == 0) return -Deviance(ea, ea * q) - ea * p;
  if (x == a) return -Deviance(ea, ea * p) - ea * q;
  const Extended ex = static_cast<Extended>(x);
  const Extended lc = StirlingError(a) - StirlingError(x) - StirlingError(a - x) -
                      Deviance(ex, ea * p) - Deviance(ea - ex, ea * q);
  // x (a - x) is below 2^64 and exact: one rounding in the quotient, which
  // keeps the digits of a - x where x is close to a (a log1p(-x / a) would
  // lose them).
  const Extended lf = kLn2Pi + std::log(ex * (ea - ex) / ea);
  return lc - 0.5L * lf;
}

}  // namespace engine::laws
