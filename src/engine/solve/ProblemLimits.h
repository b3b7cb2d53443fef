// The largest inputs the panel and the urn page take, in one place for the
// controls' ranges and for the messages that name them.
#pragma once

#include <cstdint>

namespace engine {

// n and k go to a billion as N does: the second path's cost grows with the
// standard deviation, not with n, and every count and difference of counts
// stays below 2^31 (products of two counts are formed in int64 or Extended).
constexpr std::int32_t kMostTrials = 1000000000;        // n, trials or items drawn
constexpr std::int32_t kMostAsked = 1000000000;         // k, successes asked about
constexpr std::int32_t kMostItems = 1000000000;         // N, items in the urn
constexpr std::int32_t kMostSuccessItems = kMostItems;  // K, success items in the urn

}  // namespace engine
