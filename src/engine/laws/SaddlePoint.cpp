// The Stirling error, the deviance and the binomial log term of the
// saddle-point form.
#include "engine/laws/SaddlePoint.h"

#include <cmath>
#include <limits>

namespace engine::laws {

namespace {

constexpr Extended kLn2Pi = 1.837877066409345483560659472811235279L;

}  // namespace

Extended StirlingError(std::int64_t m) {
  if (m <= 0) return 0;
  if (m <= 15) {
    // Every factorial up to 15! is exact in an Extended.
    Extended factorial = 1;
    // Multiplying up in whole numbers keeps the factorial exact, so the only roundings come from
    // the logarithms and the sum below; for m = 1 that gives 0 - 0 + 1 - 0.9189 = 0.0811.
    for (std::int64_t i = 2; i <= m; ++i) factorial *= static_cast<Extended>(i);
    const auto x = static_cast<Extended>(m);
    return std::log(factorial) - (x + 0.5L) * std::log(x) + x - 0.5L * kLn2Pi;
  }
  const Extended s = 1 / static_cast<Extended>(m);
  const Extended s2 = s * s;
  // The series is nested in 1 / m^2 with alternating signs, so each bracket subtracts the next
  // one. It is reached only from m = 16 on, where s2 is at most 1 / 256.
  return s * (1.0L / 12 -
              s2 * (1.0L / 360 -
                    s2 * (1.0L / 1260 -
                          s2 * (1.0L / 1680 -
                                s2 * (1.0L / 1188 -
                                      s2 * (691.0L / 360360 -
                                            s2 * (1.0L / 156 - s2 * (3617.0L / 122400))))))));
}

Extended Deviance(Extended x, Extended M) {
  if (x == 0) return M;
  const Extended d = x - M;
  if (std::fabs(d) < 0.1L * (x + M)) {
    // |v| < 0.1: each term of the series is 100 times below the last.
    Extended v = d / (x + M);
    // The sum starts at (x - M)^2 / (x + M), and the loop adds 2 x v^(2j + 1) / (2j + 1). For x =
    // 11, M = 10, v is 1/21: 0.047619 + 0.000792 + 0.000001 = 0.048412, with no subtraction of
    // nearly equal logs.
    Extended s = d * v;
    Extended ej = 2 * x * v;
    v *= v;
    for (int j = 1; j < 200; ++j) {
      ej *= v;
      const Extended next = s + ej / (2 * j + 1);
      // The terms have fallen below the last digit of s; the bound of 200 is only a cap.
      if (next == s) break;
      s = next;
    }
    return s;
  }
  return x * std::log(x / M) + M - x;
}

Extended LnBinomialTerm(std::int64_t x, std::int64_t a, Extended p, Extended q) {
  constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
  if (x < 0 || x > a) return -kInfinity;
  // A certain outcome has log probability 0. Settling p = 0 and q = 0 here keeps Deviance from
  // dividing by M = 0.
  if (p == 0) return x == 0 ? 0 : -kInfinity;
  if (q == 0) return x == a ? 0 : -kInfinity;
  if (a == 0) return 0;
  const auto ea = static_cast<Extended>(a);
  // At either end the general form would take the log of 0. As p + q = 1, this reduces to a ln q,
  // and the next case to a ln p.
  if (x == 0) return -Deviance(ea, ea * q) - ea * p;
  if (x == a) return -Deviance(ea, ea * p) - ea * q;
  const auto ex = static_cast<Extended>(x);
  const Extended lc = StirlingError(a) - StirlingError(x) - StirlingError(a - x) -
                      Deviance(ex, ea * p) - Deviance(ea - ex, ea * q);
  const Extended lf = kLn2Pi + std::log(ex) + std::log1p(-ex / ea);
  return lc - 0.5L * lf;
}

}  // namespace engine::laws
