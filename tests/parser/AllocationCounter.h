// Replaces the global operator new so that a test or benchmark can count the
// allocations made while it asks for it. Include in one source file of a
// program only.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace parser_test {
inline std::atomic<bool> gCountAllocations{false};
inline std::atomic<long> gAllocations{0};

// Counts the allocations of its lifetime.
class TAllocationCount {
 public:
  TAllocationCount() : start_(gAllocations) { gCountAllocations = true; }
  ~TAllocationCount() { gCountAllocations = false; }
  long Made() const { return gAllocations - start_; }

 private:
  long start_;
};
}  // namespace parser_test

// GCC takes the free() in the replacement operator delete for a mismatch
// with the replacement operator new, although the two are this very pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (parser_test::gCountAllocations) ++parser_test::gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
