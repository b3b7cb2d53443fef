// The pieces of a distribution that both paths share: the class of a row
// and the moments. The distribution itself is built by Solve (Solve.cpp).
#include "engine/solve/Distribution.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <utility>

namespace engine {

TTermClass ClassOf(std::int32_t i, std::int32_t k) {
  if (i < k) return TTermClass::LessThan;
  if (i > k) return TTermClass::MoreThan;
  return TTermClass::Exactly;
}

bool IsChecked(TTermClass termClass, const TConditionSet& conditions) {
  switch (termClass) {
    case TTermClass::LessThan:
      return conditions.LessThan;
    case TTermClass::Exactly:
      return conditions.Exactly;
    case TTermClass::MoreThan:
      return conditions.MoreThan;
  }
  return false;
}

TMoments BinomialMoments(std::int32_t n, Extended p) {
  // Written so that a NaN p fails the test too.
  if (n < 0 || !(p >= 0 && p <= 1)) return {};
  return {true, n * p, std::sqrt(n * p * (1 - p))};
}

TMoments HypergeometricMoments(std::int32_t N, std::int32_t K, std::int32_t n) {
  if (K < 0 || n < 0 || K > N || n > N) return {};
  TMoments m;
  m.Defined = true;
  if (N == 0) return m;
  const Extended share = static_cast<Extended>(K) / N;
  m.Mean = n * share;
  if (N > 1) {
    m.StandardDeviation =
        std::sqrt(n * share * (1 - share) * static_cast<Extended>(N - n) / (N - 1));
  }
  return m;
}

}  // namespace engine

namespace engine::rowstorage {

namespace {

// In front of the rows: the block's size in bytes. 64 bytes keep the rows
// on the alignment of operator new's aligned form.
constexpr std::size_t kHeader = 64;
constexpr std::align_val_t kAlign{64};

struct TKeptBlock {
  void* Block = nullptr;  // the header's address
  std::size_t Bytes = 0;
  ~TKeptBlock() { ::operator delete(Block, kAlign); }
};

TKeptBlock& Kept() {
  thread_local TKeptBlock kept;
  return kept;
}

std::size_t& SizeOf(void* block) {
  return *static_cast<std::size_t*>(block);
}

}  // namespace

void* Allocate(std::size_t bytes) {
  TKeptBlock& kept = Kept();
  void* block = nullptr;
  if (kept.Block && kept.Bytes >= bytes) {
    block = kept.Block;
    kept.Block = nullptr;
    kept.Bytes = 0;
  } else {
    block = ::operator new(bytes + kHeader, kAlign);
    SizeOf(block) = bytes;
  }
  return static_cast<std::byte*>(block) + kHeader;
}

void Free(void* rows) noexcept {
  if (!rows) return;
  void* block = static_cast<std::byte*>(rows) - kHeader;
  TKeptBlock& kept = Kept();
  const std::size_t bytes = SizeOf(block);
  if (bytes >= kept.Bytes) {
    // Keep this one, the larger, and free the one kept before.
    std::swap(block, kept.Block);
    kept.Bytes = bytes;
  }
  ::operator delete(block, kAlign);
}

}  // namespace engine::rowstorage
