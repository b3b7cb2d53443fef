// The memo's keys, the hand-back of parts nested beyond the stack bound and
// their settling from a work list.
#include "parser/RecogniserMemo.h"

#include <vector>

#include "parser/RecogniserCodes.h"

namespace parser {

using namespace recognisers;

std::size_t TRecognisers::MemoSize() const {
  return memo_ ? memo_->Size() : 0;
}

std::uint64_t TRecognisers::Key(std::uint8_t form, TSpan t) const {
  return (std::uint64_t{form} << 58) | (static_cast<std::uint64_t>(t.a) << 29) |
         static_cast<std::uint64_t>(t.b);
}

bool TRecognisers::Defer(std::uint64_t key) {
  if (depth_ < kDepthLimit) return false;
  deferred_ = true;
  deferredKey_ = key;
  return true;
}

void TRecognisers::Resolve() {
  // Parts are settled from the deepest one handed back; each one settled
  // lets the part that needed it get further on its next try.
  std::vector<std::uint64_t> pending{deferredKey_};
  deferred_ = false;
  while (!pending.empty()) {
    const std::uint64_t k = pending.back();
    const auto form = static_cast<std::uint8_t>(k >> 58);
    TSpan t{static_cast<std::int32_t>((k >> 29) & kPositionMask),
            static_cast<std::int32_t>(k & kPositionMask)};
    if (form >= kValid) {
      Check(form, t);
    } else if (form == kStrip) {
      Strip(t);
    } else {
      Recognise(form, t);
    }
    if (deferred_) {
      deferred_ = false;
      pending.push_back(deferredKey_);
    } else {
      pending.pop_back();
    }
  }
}

}  // namespace parser
