// A single sampling plan (n, c): draw n parts, accept the lot when at most c
// of them are defective. The acceptance probability at a defect rate comes
// from the binomial B(n, p) without a lot size, and from the hypergeometric
// law of the defectives drawn from a lot of N holding D = floor(p N + 1/2)
// defectives with one. Both tails of the acceptance are summed directly (the
// rejection P(X > c) is never formed as 1 - P(X <= c)), each by the second
// path's far-end compensated sum, relative error in the order of 1e-15; the
// rate enters the binomial as the Extended nearest to it (a relative change
// of 2^-64 in p moves P(X <= c) by at most n 2^-64 relative).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/laws/LargeDistribution.h"
#include "engine/laws/Law.h"
#include "platform/Extended.h"

namespace engine::plans {

// A defect rate as the exact fraction it was typed as: 0 <= Numerator <=
// Denominator, Denominator >= 1.
struct TRate {
  std::int64_t Numerator = 0;
  std::int64_t Denominator = 1;
  Extended Value() const {
    return static_cast<Extended>(Numerator) / static_cast<Extended>(Denominator);
  }
  // The two fractions compared exactly.
  bool operator<(const TRate& other) const;
};

// The largest lot and sample the laws take.
constexpr std::int32_t kMaxLot = 100000000;

// A plan: n parts drawn, at most c defective accepted; Lot is N, or nullopt
// for a stream of parts (the binomial). 0 <= c <= n, and n <= N with a lot.
struct TPlan {
  std::int32_t n = 0;
  std::int32_t c = 0;
  std::optional<std::int32_t> Lot;
};

// floor(p N + 1/2), the defectives a lot of N holds at rate p (exactly, in
// 128-bit integers).
std::int32_t DefectivesInLot(std::int32_t N, const TRate& p);

// The acceptance probability and its complement, each summed on its own.
struct TAcceptance {
  TLogValue Accept;  // P(X <= c)
  TLogValue Reject;  // P(X > c)
};

// The law of the defectives in the sample: B(n, p), or the hypergeometric
// (N, D, n) with the lot.
TLargeLaw SampleLaw(const TPlan& plan, const TRate& p);
// The same at a lot holding exactly D defectives (0 <= D <= N).
TLargeLaw LotLaw(const TPlan& plan, std::int32_t D);

TAcceptance Acceptance(const TLargeLaw& law, std::int32_t c);
TAcceptance Acceptance(const TPlan& plan, const TRate& p);

// Producer's risk alpha = P(reject | AQL), consumer's risk beta =
// P(accept | LTPD), and P(accept | AQL) = 1 - alpha summed on its own.
struct TRisks {
  TLogValue Alpha;
  TLogValue Beta;
  TLogValue AcceptAtAql;
};
TRisks Risks(const TPlan& plan, const TRate& aql, const TRate& ltpd);

}  // namespace engine::plans
