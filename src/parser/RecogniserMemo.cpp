// The memo's size and the settling, from a work list, of the parts that
// were handed back for nesting beyond the stack bound.
#include "parser/RecogniserMemo.h"

#include <vector>

#include "parser/RecogniserCodes.h"

namespace parser {

using namespace recognisers;

std::size_t TRecognisers::MemoSize() const {
  return memo_ ? memo_->Size() : 0;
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
