// The acceptance probability of a single sampling plan under the binomial
// and the lot's hypergeometric law.
#include "engine/plans/AcceptancePlan.h"

namespace engine::plans {

namespace {
// Products of a rate's numerator or denominator (below 2^63) with a count or
// another denominator need 128 bits.
__extension__ using TWide = __int128;
}  // namespace

bool TRate::operator<(const TRate& other) const {
  return static_cast<TWide>(Numerator) * other.Denominator <
         static_cast<TWide>(other.Numerator) * Denominator;
}

std::int32_t DefectivesInLot(std::int32_t N, const TRate& p) {
  // floor((2 a N + b) / (2 b)) for p = a / b.
  const TWide twice = static_cast<TWide>(2) * p.Numerator * N + p.Denominator;
  return static_cast<std::int32_t>(twice / (static_cast<TWide>(2) * p.Denominator));
}

TLargeLaw LotLaw(const TPlan& plan, std::int32_t D) {
  return TLargeLaw::Hypergeometric(*plan.Lot, D, plan.n);
}

TLargeLaw SampleLaw(const TPlan& plan, const TRate& p) {
  if (plan.Lot) return LotLaw(plan, DefectivesInLot(*plan.Lot, p));
  return TLargeLaw::Binomial(plan.n, p.Value());
}

TAcceptance Acceptance(const TLargeLaw& law, std::int32_t c) {
  return {law.Sum(law.Low(), c), law.Sum(c + 1, law.High())};
}

TAcceptance Acceptance(const TPlan& plan, const TRate& p) {
  return Acceptance(SampleLaw(plan, p), plan.c);
}

TRisks Risks(const TPlan& plan, const TRate& aql, const TRate& ltpd) {
  const TAcceptance atAql = Acceptance(plan, aql);
  return {atAql.Reject, Acceptance(plan, ltpd).Accept, atAql.Accept};
}

}  // namespace engine::plans
