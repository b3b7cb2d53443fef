// High-precision references for the laws' tests: 256-bit MPFR values of
// Poisson terms and tails (summed term by term from the value asked to the
// far end) and of exact GMP rationals, and the distance of an engine value
// kept as a logarithm from such a reference.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>

#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace laws_test {

constexpr mpfr_prec_t kBits = 256;

// A 256-bit MPFR number that frees itself.
class TBig {
 public:
  TBig() {
    mpfr_init2(x_, kBits);
    mpfr_set_zero(x_, 1);
  }
  explicit TBig(Extended v) : TBig() { mpfr_set_ld(x_, v, MPFR_RNDN); }
  explicit TBig(const mpq_class& q) : TBig() { mpfr_set_q(x_, q.get_mpq_t(), MPFR_RNDN); }
  ~TBig() { mpfr_clear(x_); }
  TBig(const TBig& o) : TBig() { mpfr_set(x_, o.x_, MPFR_RNDN); }
  TBig& operator=(const TBig& o) {
    mpfr_set(x_, o.x_, MPFR_RNDN);
    return *this;
  }
  mpfr_ptr get() { return x_; }
  mpfr_srcptr get() const { return x_; }
  Extended ld() const { return mpfr_get_ld(x_, MPFR_RNDN); }

 private:
  mpfr_t x_;
};

// ln of a positive reference value.
inline TBig Ln(const TBig& v) {
  TBig r;
  mpfr_log(r.get(), v.get(), MPFR_RNDN);
  return r;
}

// |ln(ours) - ln(reference)|: the relative error for small errors, and
// meaningful far below the Extended range. 0 when both are 0; infinite
// when only one is.
inline Extended LogDistance(const engine::TLogValue& ours, const TBig& reference) {
  const bool zero = mpfr_zero_p(reference.get()) != 0;
  if (ours.Scaled == 0 || zero) return ours.Scaled == 0 && zero ? 0 : INFINITY;
  TBig lnOurs(ours.Ln);
  TBig lnScaled(std::log(ours.Scaled));
  mpfr_add(lnOurs.get(), lnOurs.get(), lnScaled.get(), MPFR_RNDN);
  TBig d = Ln(reference);
  mpfr_sub(d.get(), d.get(), lnOurs.get(), MPFR_RNDN);
  return std::fabs(d.ld());
}

// ln P(X = k) of Poisson(lambda): -lambda + k ln lambda - ln k!.
inline TBig PoissonLnTerm(Extended lambda, std::int64_t k) {
  TBig l(lambda);
  TBig r;
  mpfr_log(r.get(), l.get(), MPFR_RNDN);
  mpfr_mul_si(r.get(), r.get(), k, MPFR_RNDN);
  mpfr_sub(r.get(), r.get(), l.get(), MPFR_RNDN);
  TBig g;
  mpfr_set_si(g.get(), k + 1, MPFR_RNDN);
  mpfr_lngamma(g.get(), g.get(), MPFR_RNDN);
  mpfr_sub(r.get(), r.get(), g.get(), MPFR_RNDN);
  return r;
}

inline TBig Exp(const TBig& v) {
  TBig r;
  mpfr_exp(r.get(), v.get(), MPFR_RNDN);
  return r;
}

// The sum of Poisson(lambda) terms from k on, going down (step -1, to 0)
// or up (step +1), until the terms left fall below 2^-200 of the sum (the
// terms fall ever faster away from the mode, which the walk has passed
// once they fall).
inline TBig PoissonTail(Extended lambda, std::int64_t k, int step) {
  TBig sum;
  if (k < 0) return sum;
  TBig l(lambda);
  TBig term = Exp(PoissonLnTerm(lambda, k));
  TBig bound;
  for (std::int64_t i = k;; i += step) {
    mpfr_add(sum.get(), sum.get(), term.get(), MPFR_RNDN);
    if (step < 0 && i == 0) break;
    // next term: times lambda / (i + 1) going up, i / lambda going down.
    if (step > 0) {
      mpfr_mul(term.get(), term.get(), l.get(), MPFR_RNDN);
      mpfr_div_si(term.get(), term.get(), i + 1, MPFR_RNDN);
    } else {
      mpfr_mul_si(term.get(), term.get(), i, MPFR_RNDN);
      mpfr_div(term.get(), term.get(), l.get(), MPFR_RNDN);
    }
    const bool falling =
        step > 0 ? static_cast<Extended>(i + 1) > lambda : static_cast<Extended>(i) < lambda;
    mpfr_mul_2si(bound.get(), sum.get(), -200, MPFR_RNDN);
    if (falling && mpfr_cmp(term.get(), bound.get()) < 0) break;
  }
  return sum;
}

}  // namespace laws_test
