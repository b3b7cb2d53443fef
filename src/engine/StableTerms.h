// Binomial and hypergeometric terms and class values at any size (n up to a
// million, N up to a billion), in Extended, for the questions asked across
// many n at once (how many trials, which k). Each term comes from a
// saddle-point form: the Stirling remainders of the factorials and the
// deviance x log(x / m) + m - x, each small and well conditioned, so no
// difference of two large logarithms is ever formed. The classes walk from
// k into the tail that is its own with the ratio of neighbouring terms,
// summed with a compensation term; the class on the other side of the mode,
// which holds about half the mass or more, is the complement.
#pragma once

#include <cstdint>

#include "engine/Probability.h"
#include "platform/Extended.h"

namespace engine {

// log(C(n, x) p^x q^(n - x)), with q = 1 - p handed in (so that p = n / N
// and q = (N - n) / N keep all their digits); minus infinity where the term
// is 0 (x outside 0..n, or p or q 0 away from the one possible x).
Extended LogBinomialTerm(std::int64_t x, std::int64_t n, Extended p, Extended q);

// C(n, x) p^x (1 - p)^(n - x); p is taken into [0, 1].
Extended StableBinomialTerm(std::int64_t n, std::int64_t x, Extended p);

// C(K, x) C(N - K, n - x) / C(N, n), for 0 <= K <= N and 0 <= n <= N.
Extended StableHypergeometricTerm(std::int64_t N, std::int64_t K, std::int64_t n, std::int64_t x);

// The three class values for k successes in n trials with success
// probability p (taken into [0, 1]); n >= 0, any k.
TClassValues StableBinomialClasses(std::int64_t n, std::int64_t k, Extended p);

// The same for n draws from N items of which K are successes, for
// 0 <= K <= N and 0 <= n <= N.
TClassValues StableHypergeometricClasses(std::int64_t N, std::int64_t K, std::int64_t n,
                                         std::int64_t k);

}  // namespace engine
