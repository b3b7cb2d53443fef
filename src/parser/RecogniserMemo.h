// The memo of the recognisers: one compilation's outcomes per (form, part)
// in an open-addressing hash table, the recursion count that hands parts
// beyond the stack bound back, and Memoised, the one sequence that uses
// them.
#pragma once

#include <cstdint>
#include <vector>

#include "parser/RecogniserCodes.h"
#include "parser/Recognisers.h"

namespace parser {

class TRecognisers::TMemo {
 public:
  struct Slot {
    std::uint64_t key;
    std::int32_t a;
    std::int32_t b;
    bool ok;
  };

  TMemo() { Reset(8); }

  const Slot* Find(std::uint64_t key) const {
    for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return &slots_[i];
      if (slots_[i].key == kEmpty) return nullptr;
    }
  }

  void Insert(std::uint64_t key, bool ok, TSpan out) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(Slot{key, out.a, out.b, ok});
  }

  std::size_t Size() const { return used_; }

 private:
  static constexpr std::uint64_t kEmpty = ~0ull;

  void Reset(int bits) {
    bits_ = bits;
    slots_.assign(std::size_t{1} << bits, Slot{kEmpty, 0, 0, false});
    mask_ = slots_.size() - 1;
    used_ = 0;
  }
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  }
  void Place(const Slot& slot) {
    std::size_t i = Home(slot.key);
    while (slots_[i].key != kEmpty && slots_[i].key != slot.key) i = (i + 1) & mask_;
    if (slots_[i].key == kEmpty) ++used_;
    slots_[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    Reset(bits_ + 1);
    for (const Slot& s : old) {
      if (s.key != kEmpty) Place(s);
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
  int bits_ = 0;
};

// Counts the recursion of memoised checks.
class TRecognisers::TDepthGuard {
 public:
  explicit TDepthGuard(TRecognisers& owner) : owner_(owner) { ++owner_.depth_; }
  ~TDepthGuard() { --owner_.depth_; }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

 private:
  TRecognisers& owner_;
};

inline std::uint64_t TRecognisers::Key(std::uint8_t form, TSpan t) const {
  return (std::uint64_t{form} << 58) | (static_cast<std::uint64_t>(t.a) << 29) |
         static_cast<std::uint64_t>(t.b);
}

inline bool TRecognisers::Defer(std::uint64_t key) {
  if (depth_ < recognisers::kDepthLimit) return false;
  deferred_ = true;
  deferredKey_ = key;
  return true;
}

template <class Compute>
bool TRecognisers::Memoised(std::uint64_t key, TSpan& t, Compute&& compute) {
  if (const TMemo::Slot* slot = memo_->Find(key)) {
    if (slot->ok) t = TSpan{slot->a, slot->b};
    return slot->ok;
  }
  if (Defer(key)) return false;
  TDepthGuard guard(*this);
  TSpan out = t;
  const bool ok = compute(out);
  // A part handed back leaves no outcome: it is tried again once settled.
  if (deferred_) return false;
  memo_->Insert(key, ok, out);
  if (ok) t = out;
  return ok;
}

}  // namespace parser
