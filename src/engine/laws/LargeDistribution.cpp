// The second path of the engine, written against the law interface: the
// distribution of one Solve (classes, answer, shown range, rows, moments)
// from one walk outwards from the mode, and rows beyond the shown range for
// lazy tables.
#include "engine/laws/LargeDistribution.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

#include "engine/laws/RatioSteps.h"

namespace engine {

namespace {

constexpr Extended kLn2 = 0.693147180559945309417232121458176568L;
// ln of the smallest normal Extended, LDBL_MIN = 2^-16382.
constexpr Extended kLnSmallestNormal = -16382 * kLn2;

// The walk that finds the shown range goes on at most until the terms left
// out are below this part of the largest term: the mass beside the shown
// range (about kShownTail, at least 1e-11 of the mode's term) then leaves
// out less than 1e-16 of itself. Beyond the written terms it stops sooner
// where what is left is below kFarPrecision of the terms walked there.
constexpr Extended kRangeCut = 1e-27L;
// A class is summed from the walk's terms when its term nearest the mode is
// at least this part of the mode's: what the walk left out beyond it is
// then below kRangeCut / kFromWalk = 1e-20 of the class, and below
// kFarPrecision of it where the walk went on unwritten.
constexpr Extended kFromWalk = 1e-7L;
// The walk writes its terms until what is left on the side is below this
// part of the terms' sum so far: the shown range leaves out half of
// kShownTail of the whole sum, which is at least the sum so far, so the
// rest lies below the shown range and its terms are only added up, not
// written.
constexpr Extended kFarCut = 0.45L * kShownTail;
// The walk beyond the written terms stops once what is left is below this
// part of their sum, 2^-64: the rounding of the sum itself.
constexpr Extended kFarPrecision = 0x1p-64L;

}  // namespace

// ---- the laws ----------------------------------------------------------------

TLargeLaw TLargeLaw::Binomial(std::int32_t n, Extended p) {
  return TLargeLaw(laws::TBinomial(n, p));
}

TLargeLaw TLargeLaw::Hypergeometric(std::int32_t N, std::int32_t K, std::int32_t n) {
  return TLargeLaw(laws::THypergeometric(N, K, n));
}

const laws::ILaw& TLargeLaw::Law() const {
  return std::visit([](const auto& law) -> const laws::ILaw& { return law; }, law_);
}

// ---- the distribution of one Solve -----------------------------------------

std::optional<Extended> AnswerLog10BelowRange(const laws::TClassLogs& c,
                                              const TConditionSet& conditions) {
  TLogValue answer;
  if (conditions.LessThan) answer = AddLogValues(answer, c.LessThan);
  if (conditions.Exactly) answer = AddLogValues(answer, c.Exactly);
  if (conditions.MoreThan) answer = AddLogValues(answer, c.MoreThan);
  if (answer.Scaled > 0 && answer.Ln + std::log(answer.Scaled) < kLnSmallestNormal) {
    return answer.Log10();
  }
  return std::nullopt;
}

bool IsSmallRepeatedTrialProblem(std::int32_t n, std::int32_t k) {
  return n <= kSmallTrials && k <= kSmallAsked;
}

bool IsSmallHypergeometricProblem(std::int32_t N, std::int32_t K, std::int32_t n, std::int32_t k) {
  return IsSmallRepeatedTrialProblem(n, k) && N <= kSmallPopulation && K <= kSmallPopulation;
}

TLargeClassLogs LargeClassLogs(const TLargeLaw& law, std::int32_t k) {
  return laws::ClassLogs(law.Law(), k);
}

TClassValues LargeClasses(const laws::ILaw& law, std::int32_t k) {
  const laws::TClassLogs c = laws::ClassLogs(law, k);
  return {c.LessThan.Value(), c.Exactly.Value(), c.MoreThan.Value()};
}

TClassValues LargeClasses(const TLargeLaw& law, std::int32_t k) {
  return LargeClasses(law.Law(), k);
}

namespace {

// Walks from value i away from the mode by the ratios, at most `room`
// values, writing the terms relative to the mode's away from the mode from
// out (at out[0] upwards, or at out[-1] downwards for the lower side);
// returns how many it wrote and sets done once the support ends or the
// terms can no longer matter, and far once what is left lies beyond the
// shown range for sure (below the geometric bound `farCut`): the walk then
// goes on unwritten (WalkFar). A function of its own with plain locals, so
// that the term and the sum stay in registers (an Extended stored and
// loaded back each value costs more than its ratio). The stops are weighed
// every kStopEvery values, so that the loop between holds only the ratio,
// the term and the sum: the walk then goes at most kStopEvery - 1 values
// further than it must, each of them adding a term that cannot matter.
constexpr std::size_t kStopEvery = 8;

// What is left beyond a term t whose last ratio was r < 1 is below the
// geometric series t r / (1 - r): the law is log-concave, so the ratios
// further out are smaller still.
inline bool LeftBelow(Extended term, Extended r, Extended cut) {
  return term == 0 || (r < 1 && term * r < cut * (1 - r));
}

template <bool kDown, class TLaw>
std::size_t WalkSide(const TLaw& law, std::int64_t i, std::size_t room, bool whole, Extended farCut,
                     Extended& t, Extended& rough, Extended* out, bool& done, bool& far) {
  Extended term = t;
  Extended sum = rough;
  const std::int64_t end = kDown ? law.Low() : law.High();
  laws::TRatioSteps<kDown, TLaw> ratios(law, i);
  std::size_t m = 0;
  done = false;
  far = false;
  for (;;) {
    const auto toEnd = static_cast<std::size_t>(kDown ? i - end : end - i);
    const std::size_t steps = std::min({kStopEvery, toEnd, room - m});
    if (steps == 0) {
      done = toEnd == 0;
      break;
    }
    Extended r = 1;
    for (std::size_t s = 0; s < steps; ++s) {
      r = ratios.Next();
      term *= r;
      if constexpr (kDown) {
        *--out = term;
      } else {
        *out++ = term;
      }
      sum += term;
    }
    m += steps;
    i += kDown ? -static_cast<std::int64_t>(steps) : static_cast<std::int64_t>(steps);
    if (!whole && LeftBelow(term, r, kRangeCut)) {
      done = true;
      break;
    }
    if (!whole && LeftBelow(term, r, farCut * sum)) {
      far = true;
      break;
    }
  }
  t = term;
  rough = sum;
  return m;
}

// The walk beyond the last written value i (whose term is t): the terms
// added into `tail` (and its sum into `rough`), none written, until what is
// left is below 2^-64 of their sum (or below kRangeCut) or the support
// ends. The terms of each run of kStopEvery values are added plainly and the runs'
// sums with compensation, from the near end outwards: the loop between
// holds only the ratio, the term and the run's sum (within the x87 unit's
// eight registers), and the sum is within 2^-61 of itself, as good as one
// from the far end inwards.
template <bool kDown, class TLaw>
void WalkFar(const TLaw& law, std::int64_t i, Extended t, Extended& rough, TCompensatedSum& tail) {
  Extended term = t;
  TCompensatedSum far;
  const std::int64_t end = kDown ? law.Low() : law.High();
  laws::TRatioSteps<kDown, TLaw> ratios(law, i);
  for (;;) {
    const auto steps = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(kStopEvery), kDown ? i - end : end - i));
    if (steps == 0) break;
    Extended r = 1;
    Extended run = 0;
    for (std::size_t s = 0; s < steps; ++s) {
      r = ratios.Next();
      term *= r;
      run += term;
    }
    far.Add(run);
    i += kDown ? -static_cast<std::int64_t>(steps) : static_cast<std::int64_t>(steps);
    // What is left no longer changes the sum at its own precision (nor,
    // then, the mass beside the shown range and the class that goes on
    // from it), or lies below kRangeCut.
    if (LeftBelow(term, r, kFarPrecision * far.Value()) || LeftBelow(term, r, kRangeCut)) break;
  }
  rough += far.Value();
  tail = far;
}

// The terms from the mode outwards, relative to the mode's term, as far as
// they can matter (all of them for a short table), laid out from the lowest
// value walked upwards. The buffers are kept between Solves, so that a
// Solve neither allocates nor zero-fills them. TLaw is the law's own class
// where it is known, so that its ratios are inlined into the loops.
template <class TLaw>
class TModeWalk {
 public:
  TModeWalk(const TLaw& law, bool whole) : law_(law), mode_(law.Mode()) {
    thread_local std::vector<Extended> buffer;
    std::vector<Extended>& terms = buffer;
    terms_ = &terms;
    lnTop_ = law.LnTerm(mode_);
    // The lower side is written downwards from the mode's place, which lies
    // far enough in for a walk of 12 standard deviations (the walk stops at
    // some 11.2); where the walk goes further, the terms so far move up.
    const auto side = [&](std::int64_t values) {
      const Extended reach = whole ? 0 : 12 * law.Sd() + 64;
      return static_cast<std::size_t>(whole || !(reach < static_cast<Extended>(values))
                                          ? values
                                          : static_cast<std::int64_t>(reach));
    };
    std::size_t mid = side(mode_ - law.Low());
    const std::size_t want = mid + side(law.High() - mode_) + 1;
    if (terms.size() < want) terms.resize(want);
    // Locals in the loops, so that the sums stay in registers.
    Extended rough = 1;
    std::size_t at = mid;
    terms[at] = 1;
    Extended t = 1;
    std::int64_t i = mode_;
    for (bool done = false; !done;) {
      if (at == 0 && i > law.Low()) {
        const std::size_t more = mid + 64;
        terms.insert(terms.begin(), more, 0);
        mid += more;
        at += more;
      }
      bool far = false;
      const std::size_t m =
          WalkSide<true>(law, i, at, whole, kFarCut, t, rough, terms.data() + at, done, far);
      at -= m;
      i -= static_cast<std::int64_t>(m);
      if (far) {
        WalkFar<true>(law, i, t, rough, farBelow_);
        break;
      }
    }
    const std::size_t low = at;
    std::size_t end = mid + 1;
    t = 1;
    i = mode_;
    for (bool done = false; !done;) {
      if (end == terms.size() && i < law.High()) terms.resize(2 * end + 64);
      bool far = false;
      const std::size_t m = WalkSide<false>(law, i, terms.size() - end, whole, kFarCut, t, rough,
                                            terms.data() + end, done, far);
      end += m;
      i += static_cast<std::int64_t>(m);
      if (far) {
        WalkFar<false>(law, i, t, rough, farAbove_);
        break;
      }
    }
    rough_ = rough;
    offset_ = low;
    first_ = mode_ - static_cast<std::int64_t>(mid - low);
    last_ = mode_ + static_cast<std::int64_t>(end - 1 - mid);
  }

  std::int64_t Mode() const { return mode_; }
  std::int64_t First() const { return first_; }  // the lowest value written
  std::int64_t Last() const { return last_; }    // the highest value written
  // The walked terms below First() and above Last(), relative to the mode's
  // (0 where the walk wrote every term it walked).
  const TCompensatedSum& FarBelow() const { return farBelow_; }
  const TCompensatedSum& FarAbove() const { return farAbove_; }
  Extended LnTop() const { return lnTop_; }
  Extended Rough() const { return rough_; }  // the walked terms' plain sum

  // P(i) / P(mode) for First() <= i <= Last().
  Extended Scaled(std::int64_t i) const {
    return (*terms_)[offset_ + static_cast<std::size_t>(i - first_)];
  }
  // The walked terms from value i on, First() <= i <= Last().
  const Extended* From(std::int64_t i) const {
    return terms_->data() + offset_ + static_cast<std::size_t>(i - first_);
  }
  // P(i) / P(mode); 0 beyond the walk.
  Extended ScaledOrZero(std::int64_t i) const { return i < first_ || i > last_ ? 0 : Scaled(i); }

  // The sum of P(i) for a <= i <= b, from the walked terms where they hold
  // the class (from its far ends inwards, compensated), else by laws::Sum.
  // The terms walked beyond the written ones come as their sum, so a range
  // that ends among them is summed by laws::Sum too.
  TLogValue Sum(std::int64_t a, std::int64_t b) const {
    a = std::max(a, law_.Low());
    b = std::min(b, law_.High());
    if (a > b) return {};
    const std::int64_t j = std::clamp(mode_, a, b);
    const bool cutBelow = a < first_ && a > law_.Low() && farBelow_.Value() > 0;
    const bool cutAbove = b > last_ && b < law_.High() && farAbove_.Value() > 0;
    if (ScaledOrZero(j) < kFromWalk || cutBelow || cutAbove) return laws::Sum(law_, a, b);
    TCompensatedSum sum;
    if (a < first_) sum = farBelow_;
    if (b > last_) sum.Add(farAbove_.Value());
    for (std::int64_t i = std::max(a, first_); i < j; ++i) sum.Add(Scaled(i));
    for (std::int64_t i = std::min(b, last_); i > j; --i) sum.Add(Scaled(i));
    sum.Add(Scaled(j));
    return {sum.Value(), lnTop_};
  }

 private:
  const TLaw& law_;
  std::int64_t mode_;
  std::int64_t first_ = 0, last_ = 0;
  Extended lnTop_ = 0;
  Extended rough_ = 1;
  std::vector<Extended>* terms_ = nullptr;
  std::size_t offset_ = 0;  // the place of First() in the buffer
  TCompensatedSum farBelow_, farAbove_;
};

// 0, 1, 2: less than k, k, more than k.
TTermClass ClassOfIndex(int cls) {
  return cls == 0 ? TTermClass::LessThan : cls == 1 ? TTermClass::Exactly : TTermClass::MoreThan;
}

// How many terms from the far end (terms[0], then terms[step], ...; at most
// `room`) add up, with what `tail` holds (the walked terms beyond them), to
// at most `cut`, their sum added into `tail` from the far end inwards.
// Plain locals, so that the sum stays in registers.
std::size_t TailWithin(const Extended* terms, std::size_t room, std::ptrdiff_t step, Extended cut,
                       TCompensatedSum& tail) {
  TCompensatedSum sum = tail;
  std::size_t m = 0;
  for (; m < room; ++m) {
    const Extended x = *terms;
    if (sum.Value() + x > cut) break;
    sum.Add(x);
    terms += step;
  }
  tail = sum;
  return m;
}

// The rows first .. first + count - 1 of terms[0 .. count - 1] (relative to
// the mode's term `top`): P(X <= i) from the mass below the rows upwards,
// P(X >= i) from the mass above them downwards, plain sums of a few tens of
// standard deviations of terms, at most 2^-64 of the sum so far each: some
// 1e-14 at n = 10^9 and 4e-16 at n = 10^6.
void FillRows(TRowVector& rows, const Extended* terms, std::size_t count, std::int32_t first,
              std::int32_t k, const bool checked[3], Extended below, Extended above, Extended top) {
  Extended atMost = below;
  for (std::size_t r = 0; r < count; ++r) {
    const auto i = first + static_cast<std::int32_t>(r);
    atMost += terms[r];
    const int cls = i < k ? 0 : i == k ? 1 : 2;
    // Each field written once: AtLeast by the pass below.
    TDistributionRow& row = rows.emplace_back(kUnwritten);
    row.I = i;
    row.Probability = terms[r] * top;
    row.AtMost = atMost * top;
    row.Class = ClassOfIndex(cls);
    row.Checked = checked[cls];
  }
  TDistributionRow* out = rows.data();
  Extended atLeast = above;
  for (std::size_t r = count; r-- > 0;) {
    atLeast += terms[r];
    out[r].AtLeast = atLeast * top;
  }
}

// The classes of k from the walk's terms, as laws::ClassLogs gives them:
// the class that holds the mode as 1 minus the other two where they add up
// to at most 1/2.
//
// Where the shown range is known, a class whose near end lies in it goes on
// from the sum of the walk's terms beside the range (the same terms in the
// same order as walk.Sum adds them), so that those are added once.
struct TShownTails {
  std::int64_t First = 0, Last = 0;  // the shown range
  TCompensatedSum Below, Above;      // the walk's terms below and above it
};

// Adds terms[0], terms[kStep], ... (`count` of them) into `sum`: each run of
// kStopEvery terms plainly, the runs' sums with compensation, so that the
// loop holds the run's sum in a register and the sum is within 2^-61 of
// itself.
template <std::ptrdiff_t kStep>
void AddInRuns(const Extended* terms, std::size_t count, TCompensatedSum& sum) {
  TCompensatedSum total = sum;
  std::size_t r = 0;
  for (; r + kStopEvery <= count; r += kStopEvery) {
    Extended run = 0;
    for (std::size_t s = 0; s < kStopEvery; ++s) {
      run += *terms;
      terms += kStep;
    }
    total.Add(run);
  }
  for (; r < count; ++r) {
    total.Add(*terms);
    terms += kStep;
  }
  sum = total;
}

template <class TLaw>
laws::TClassLogs ClassesFromWalk(const TLaw& law, const TModeWalk<TLaw>& walk, std::int32_t k,
                                 const TShownTails* tails) {
  const auto lower = [&]() -> TLogValue {
    const std::int64_t end = k - 1;
    if (!tails || end < tails->First || end > walk.Last() || walk.Scaled(end) < kFromWalk) {
      return walk.Sum(law.Low(), end);
    }
    TCompensatedSum sum = tails->Below;
    const auto count = static_cast<std::size_t>(end - tails->First) + 1;
    AddInRuns<1>(walk.From(tails->First), count, sum);
    return {sum.Value(), walk.LnTop()};
  };
  const auto upper = [&]() -> TLogValue {
    const std::int64_t end = k + 1;
    if (!tails || end > tails->Last || end < walk.First() || walk.Scaled(end) < kFromWalk) {
      return walk.Sum(end, law.High());
    }
    TCompensatedSum sum = tails->Above;
    const auto count = static_cast<std::size_t>(tails->Last - end) + 1;
    AddInRuns<-1>(walk.From(tails->Last), count, sum);
    return {sum.Value(), walk.LnTop()};
  };
  laws::TClassLogs c;
  if (k >= law.Low() && k <= law.High()) c.Exactly = {1, law.LnTerm(k)};
  const bool lowerHoldsMode = k > law.Low() && walk.Mode() < k;
  const bool upperHoldsMode = k < law.High() && walk.Mode() > k;
  if (k > law.Low() && !lowerHoldsMode) c.LessThan = lower();
  if (k < law.High() && !upperHoldsMode) c.MoreThan = upper();
  if (lowerHoldsMode) {
    const Extended others = AddLogValues(c.Exactly, c.MoreThan).Value();
    c.LessThan = others <= 0.5L ? TLogValue{1 - others, 0} : lower();
  }
  if (upperHoldsMode) {
    const Extended others = AddLogValues(c.Exactly, c.LessThan).Value();
    c.MoreThan = others <= 0.5L ? TLogValue{1 - others, 0} : upper();
  }
  return c;
}

template <class TLaw>
TDistribution DistributionOf(const TLaw& law, std::int32_t n, std::int32_t k,
                             const TConditionSet& conditions, const TMoments& moments) {
  TDistribution d;
  d.Asked = k;
  d.Conditions = conditions;
  d.Moments = moments;

  const bool whole = n <= kWholeRangeUpTo;
  const TModeWalk<TLaw> walk(law, whole);

  const std::int64_t mode = walk.Mode();
  const Extended top = std::exp(walk.LnTop());  // at least 1 / (n + 1)

  // The shown range: each side leaves out at most half of kShownTail, summed
  // from the far end inwards.
  std::int64_t first = 0;
  std::int64_t last = n;
  TCompensatedSum belowShown = walk.FarBelow();
  TCompensatedSum aboveShown = walk.FarAbove();
  if (!whole) {
    const Extended cut = 0.5L * kShownTail * walk.Rough();
    const std::size_t lower = TailWithin(
        walk.From(walk.First()), static_cast<std::size_t>(mode - walk.First()), 1, cut, belowShown);
    first = walk.First() + static_cast<std::int64_t>(lower);
    const std::size_t upper = TailWithin(
        walk.From(walk.Last()), static_cast<std::size_t>(walk.Last() - mode), -1, cut, aboveShown);
    last = walk.Last() - static_cast<std::int64_t>(upper);
  }
  const TShownTails tails{first, last, belowShown, aboveShown};
  const laws::TClassLogs c = ClassesFromWalk(law, walk, k, whole ? nullptr : &tails);
  d.Classes = {c.LessThan.Value(), c.Exactly.Value(), c.MoreThan.Value()};
  d.ClassLogs = c;
  d.Answer = Answer(d.Classes, conditions);
  d.AnswerLog10 = AnswerLog10BelowRange(c, conditions);

  d.First = static_cast<std::int32_t>(first);
  d.BelowShown = belowShown.Value() * top;
  d.AboveShown = aboveShown.Value() * top;

  const auto count = static_cast<std::size_t>(last - first) + 1;
  d.Rows.reserve(count);
  const Extended* terms = whole ? nullptr : walk.From(first);
  const bool checked[3] = {conditions.LessThan, conditions.Exactly, conditions.MoreThan};
  if (terms) {
    FillRows(d.Rows, terms, count, static_cast<std::int32_t>(first), k, checked, belowShown.Value(),
             aboveShown.Value(), top);
    return d;
  }
  // The whole range, 0..n with n <= kWholeRangeUpTo: rows beyond the
  // support hold 0.
  Extended atMost = 0;
  for (std::size_t r = 0; r < count; ++r) {
    const auto i = static_cast<std::int32_t>(first + static_cast<std::int64_t>(r));
    const Extended scaled = walk.ScaledOrZero(i);
    atMost += scaled;
    const int cls = i < k ? 0 : i == k ? 1 : 2;
    d.Rows.push_back({{i, scaled * top, atMost * top, 0}, ClassOfIndex(cls), checked[cls]});
  }
  Extended atLeast = 0;
  for (std::size_t r = count; r-- > 0;) {
    atLeast += walk.ScaledOrZero(d.Rows[r].I);
    d.Rows[r].AtLeast = atLeast * top;
  }
  return d;
}

}  // namespace

TDistribution LargeDistribution(const laws::ILaw& law, std::int32_t n, std::int32_t k,
                                const TConditionSet& conditions, const TMoments& moments) {
  if (const auto* binomial = dynamic_cast<const laws::TBinomial*>(&law)) {
    return DistributionOf(*binomial, n, k, conditions, moments);
  }
  if (const auto* urn = dynamic_cast<const laws::THypergeometric*>(&law)) {
    return DistributionOf(*urn, n, k, conditions, moments);
  }
  return DistributionOf(law, n, k, conditions, moments);
}

TDistribution LargeRepeatedTrialDistribution(std::int32_t n, std::int32_t k, Extended p,
                                             const TConditionSet& conditions) {
  const TMoments moments = BinomialMoments(n, p);
  if (!moments.Defined) {
    TDistribution d;
    d.Asked = k;
    d.Conditions = conditions;
    d.Answer = std::numeric_limits<Extended>::quiet_NaN();
    return d;
  }
  auto law = std::make_shared<const laws::TBinomial>(n, p);
  TDistribution d = LargeDistribution(*law, n, k, conditions, moments);
  d.Law = std::move(law);
  d.Trials = n;
  return d;
}

TDistribution LargeHypergeometricDistribution(std::int32_t N, std::int32_t K, std::int32_t n,
                                              std::int32_t k, const TConditionSet& conditions) {
  const TMoments moments = HypergeometricMoments(N, K, n);
  if (!moments.Defined) {
    TDistribution d;
    d.Asked = k;
    d.Conditions = conditions;
    return d;
  }
  auto law = std::make_shared<const laws::THypergeometric>(N, K, n);
  TDistribution d = LargeDistribution(*law, n, k, conditions, moments);
  d.Law = std::move(law);
  d.Trials = n;
  return d;
}

std::vector<TLargeRow> LargeRows(const TLargeLaw& law, std::int32_t n, std::int32_t first,
                                 std::int32_t last) {
  return LargeRows(law.Law(), n, first, last);
}

std::vector<TLargeRow> LargeRows(const laws::ILaw& law, std::int32_t n, std::int32_t first,
                                 std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, n);
  std::vector<TLargeRow> rows;
  if (first > last) return rows;
  const auto count = static_cast<std::size_t>(last - first) + 1;
  rows.resize(count);
  // Each term from the saddle-point form: rows of a lazy table are asked a
  // block at a time, and beyond the shown range most of them lie far below
  // the Extended range anyway. The sums run in logarithms for the same
  // reason, from the mass beyond the block's far ends.
  std::vector<TLogValue> terms(count);
  for (std::size_t r = 0; r < count; ++r) {
    const std::int32_t i = first + static_cast<std::int32_t>(r);
    if (i >= law.Low() && i <= law.High()) terms[r] = {1, law.LnTerm(i)};
  }
  const auto store = [](TLargeRow& row, int column, const TLogValue& v) {
    Extended& value = column == 0   ? row.Values.Probability
                      : column == 1 ? row.Values.AtMost
                                    : row.Values.AtLeast;
    value = v.Value();
    if (v.Scaled > 0 && v.Ln + std::log(v.Scaled) < kLnSmallestNormal) {
      row.Log10[column] = v.Log10();
    }
  };
  TLogValue atMost = laws::Sum(law, 0, first - 1);
  for (std::size_t r = 0; r < count; ++r) {
    rows[r].Values.I = first + static_cast<std::int32_t>(r);
    store(rows[r], 0, terms[r]);
    atMost = AddLogValues(atMost, terms[r]);
    store(rows[r], 1, atMost);
  }
  TLogValue atLeast = laws::Sum(law, last + 1, n);
  for (std::size_t r = count; r-- > 0;) {
    atLeast = AddLogValues(atLeast, terms[r]);
    store(rows[r], 2, atLeast);
  }
  return rows;
}

}  // namespace engine
