// The interface every law of the engine implements (a discrete law on a run
// of whole numbers Low()..High() whose terms are log-concave, so that the
// ratio of neighbouring terms falls steadily away from the mode), values
// kept as logarithms so that they may lie far below the Extended range, and
// the sums written once against the interface.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/Extended.h"

namespace engine {

// A positive value as Scaled * e^Ln, so that it may lie far below the
// Extended range. Zero is Scaled 0.
struct TLogValue {
  Extended Scaled = 0;
  Extended Ln = 0;
  // The value as an Extended: 0 or subnormal where it lies below the range.
  Extended Value() const;
  // log10 of the value; -infinity for 0.
  Extended Log10() const;
};

// The sum of values kept as logarithms, exact to rounding.
TLogValue AddLogValues(const TLogValue& a, const TLogValue& b);

// Compensated summation: the exact rounding error of every addition
// is kept apart and added back at the end.
class TCompensatedSum {
 public:
  explicit TCompensatedSum(Extended start = 0) : sum_(start) {}
  // Inline: the walks add one term per value. The rounding error of
  // sum + x by Knuth's two-sum, exact whichever of the two is larger, so
  // without the branch on their sizes that a walk would mispredict.
  void Add(Extended x) {
    const Extended t = sum_ + x;
    const Extended back = t - sum_;
    error_ += (sum_ - (t - back)) + (x - back);
    sum_ = t;
  }
  Extended Value() const { return sum_ + error_; }

 private:
  Extended sum_ = 0;
  Extended error_ = 0;
};

namespace laws {

// High() of a law whose support has no upper end (Poisson, waiting times).
constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max();

// One discrete, log-concave law. Values i are whole numbers; the terms
// P(i) are positive exactly for Low() <= i <= High().
class ILaw {
 public:
  virtual ~ILaw() = default;

  virtual std::int64_t Low() const = 0;
  virtual std::int64_t High() const = 0;
  // A value with the largest term (the smaller one where two share it).
  virtual std::int64_t Mode() const = 0;

  // ln P(i), computed directly; -infinity outside the support.
  virtual Extended LnTerm(std::int64_t i) const = 0;
  // P(i + 1) / P(i) for Low() <= i < High().
  virtual Extended UpRatio(std::int64_t i) const = 0;
  // P(i - 1) / P(i) for Low() < i <= High().
  virtual Extended DownRatio(std::int64_t i) const = 0;

  virtual Extended Mean() const = 0;
  virtual Extended Sd() const = 0;

  // P(i) as an Extended: 0 (or subnormal) where it lies below the range.
  Extended Term(std::int64_t i) const;
};

// The sum of P(i) for a <= i <= b (cut to the support; 0 when empty): one
// term directly at the range's value nearest the mode, the others by the
// ratios outward, added from the far ends inward with compensation, and the
// walk stopped once what it leaves out (bounded by a geometric series, the
// law being log-concave) is below 1e-22 of the sum.
TLogValue Sum(const ILaw& law, std::int64_t a, std::int64_t b);

// The classes of k asked: P(X < k), P(X = k) and P(X > k), kept as
// logarithms: the term directly, the classes beside the mode each summed on
// its own by Sum, and the class that holds the mode as 1 minus the other two
// where they add up to at most 1/2 (else summed as well).
struct TClassLogs {
  TLogValue LessThan, Exactly, MoreThan;
};
TClassLogs ClassLogs(const ILaw& law, std::int64_t k);

// P(X <= i) and P(X >= i) for every i of the law's bulk, from one walk out
// from the mode: the values whose terms lie above 1e-24 of the mode's
// (about 10.5 standard deviations either side of it), the sums added from
// the far ends inwards with compensation. What lies beyond the bulk on
// either side is below Omitted(), so a sum of at least 1e16 Omitted() is
// good to the Extended's own rounding. The buffers are kept per thread, so
// one object at a time per thread is meant: for the searches.
class TCumulativeSums {
 public:
  explicit TCumulativeSums(const ILaw& law);
  std::int64_t First() const { return first_; }
  std::int64_t Last() const { return last_; }
  // For First() <= i <= Last().
  Extended AtMost(std::int64_t i) const;
  Extended AtLeast(std::int64_t i) const;
  // A bound on the mass beyond either end of the bulk.
  Extended Omitted() const;

 private:
  std::int64_t first_ = 0, last_ = 0;
  Extended top_ = 0;  // the mode's term, by which the walk's terms are scaled
};

}  // namespace laws
}  // namespace engine
