// TInteger representation: creation, normal form, assignment, and the
// unit-wide base value and scratchpad pool.
#include <algorithm>
#include <memory>
#include <vector>

#include "bignum/uBigIntsV3.h"
#include "bignum/uBigIntsV3_Cells.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/Translate.h"

using namespace bigints_detail;

namespace {

int32_t currentBase = 1000;
int32_t currentDigitsPerCell = 3;

// The pool is a stack: entries 0 … inUse−1 are lent. Entries live behind
// pointers so that growing the pool never moves a lent number.
std::vector<std::unique_ptr<TInteger>> pool;
int32_t inUse = 0;

// Entries that were lent when the pool was rebuilt. Their borrowers may still
// hold references, so they are kept alive (but never lent again) instead of
// being freed under them.
std::vector<std::unique_ptr<TInteger>> retired;

void RebuildPool() {
  for (int32_t i = 0; i < inUse && i < static_cast<int32_t>(pool.size()); ++i) {
    retired.push_back(std::move(pool[i]));
  }
  pool.clear();
  for (int i = 0; i < 20; ++i) pool.push_back(std::make_unique<TInteger>());
  inUse = 0;
}

TInteger& NextScratchpad() {
  if (inUse == static_cast<int32_t>(pool.size())) pool.push_back(std::make_unique<TInteger>());
  return *pool[inUse];
}

}  // namespace

// --- base value and pool ---

void SetBase(int32_t requested) {
  int32_t value = 10;
  int32_t digits = 1;
  if (requested > 1000000) {
    requested = 1000000;
  } else if (requested < 10) {
    requested = 10;
  }
  // Counts the digits after the first, so 15 and 109 give 100 and 110 gives 1000.
  while (requested > 10) {
    ++digits;
    requested /= 10;
    value *= 10;
  }
  currentBase = value;
  currentDigitsPerCell = digits;
  if (inUse > 0) {
    platform::Dialogs().ShowMessage(platform::Translate(
        "uBigIntsV3_Core",
        "Warning - Base value changed,\rall scratchpad variables have been released"));
  }
  RebuildPool();
}

int32_t CurrentBase() {
  return currentBase;
}
int32_t CurrentDigitsPerCell() {
  return currentDigitsPerCell;
}

TInteger& GetScratchpad() {
  TInteger& s = NextScratchpad();
  s.Zero();
  ++inUse;
  return s;
}

TInteger& GetScratchpadInt64(int64_t value) {
  TInteger& s = NextScratchpad();
  s.AssignInt64(value);
  ++inUse;
  return s;
}

TInteger& GetScratchpadCopy(const TInteger& source) {
  TInteger& s = NextScratchpad();
  s.Assign(source);
  ++inUse;
  return s;
}

void ReleaseScratchpad(TInteger& scratchpad) {
  // With nothing lent there is no entry to take back; the count stays at 0
  // rather than going negative and corrupting every later loan.
  if (inUse == 0) platform::RaiseAssertion("Scratchpad synch problem ", "uBigIntsV3");
  --inUse;
  if (&scratchpad != pool[inUse].get()) {
    platform::RaiseAssertion("Scratchpad synch problem ", "uBigIntsV3");
  }
  scratchpad.SetCellCount(1);
  if (scratchpad.Cells().capacity() > static_cast<size_t>(kIdleCellLimit)) {
    // A huge computation is over: give the memory back, keep the usual room.
    pool[inUse] = std::make_unique<TInteger>();
  }
}

void StartupBigInts() {
  SetBase(100000);
  platform::Randomize();
  RebuildPool();
}

void ResetScratchpadPool() {
  RebuildPool();
}
int32_t ScratchpadPoolSize() {
  return static_cast<int32_t>(pool.size());
}
int32_t ScratchpadsInUse() {
  return inUse;
}

// --- TInteger representation ---

TInteger::TInteger() : base(currentBase) {
  cells.reserve(kReservedCells);
  Zero();
}

void TInteger::Zero() {
  cells.assign(1, 0);
  sign = 0;
}

void TInteger::One() {
  cells.assign(1, 1);
  sign = 1;
}

void TInteger::Trim() {
  // Nearly every operation ends here with a number already in normal form.
  if (IsTrimmed(cells, sign)) return;
  if (cells.empty()) {
    Zero();
    return;
  }
  size_t top = cells.size() - 1;
  while (top > 0 && cells[top] == 0) --top;
  cells.resize(top + 1);
  if (top == 0 && cells[0] == 0) sign = 0;
}

void TInteger::SetCellCount(int32_t count) {
  cells.resize(static_cast<size_t>(std::max(count, 0)));
}

int32_t TInteger::DigitsPerCell() const {
  if (base == currentBase) return currentDigitsPerCell;
  int32_t digits = 0;
  for (int32_t b = base; b > 1; b /= 10) ++digits;
  return digits;
}

void TInteger::Assign(const TInteger& source) {
  if (&source == this) return;
  if (source.base == base) {
    cells.assign(source.cells.begin(), source.cells.end());
    sign = source.sign;
    Trim();
  } else {
    AssignText(source.ToDecimalText());
  }
}

void TInteger::AssignInt64(int64_t value) {
  // The magnitude is taken unsigned, so -2^63 has one as well.
  uint64_t m =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const uint64_t b = static_cast<uint64_t>(base);
  const int32_t valueSign = value < 0 ? -1 : (value > 0 ? 1 : 0);
  if (m < b) {
    if (value == 0) {
      Zero();
    } else {
      cells.assign(1, static_cast<int64_t>(m));
      sign = valueSign;
    }
    return;
  }
  cells.resize(20);
  size_t written = 0;
  while (m != 0) {
    cells[written++] = static_cast<int64_t>(m % b);
    m /= b;
  }
  sign = valueSign;
  cells.resize(written);
  Trim();
}
