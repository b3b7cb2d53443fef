// The parser's sorted name tables: variable names to their value cells and
// function names to their evaluation routines. Names are kept in ascending
// order without regard to (ASCII) case and found by binary search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/OperationRecord.h"
#include "parser/ParserErrors.h"

namespace parser {

// Case-insensitive ASCII comparison on views, so that a lookup of a part of
// the expression text copies nothing.
int CompareNames(std::string_view a, std::string_view b);

template <typename T>
class TNameTable {
 public:
  struct Entry {
    std::string Name;
    T Value;
  };

  // `rejectDuplicates` decides what adding a name already present does:
  // raise EDuplicateFunctionName, or be silently ignored.
  explicit TNameTable(bool rejectDuplicates) : rejectDuplicates_(rejectDuplicates) {}

  // Adds `name`; false when it was present and the table ignores duplicates.
  bool Add(std::string name, T value) {
    const auto at = LowerBound(name);
    if (at != entries_.end() && CompareNames(at->Name, name) == 0) {
      if (rejectDuplicates_) throw EDuplicateFunctionName("Duplicate function name " + name);
      return false;
    }
    maxLength_ = std::max(maxLength_, name.size());
    entries_.insert(at, Entry{std::move(name), std::move(value)});
    return true;
  }

  const T* Find(std::string_view name) const {
    if (name.size() > maxLength_) return nullptr;
    const auto at = LowerBound(name);
    if (at == entries_.end() || CompareNames(at->Name, name) != 0) return nullptr;
    return &at->Value;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<Entry>& Entries() { return entries_; }
  std::size_t Count() const { return entries_.size(); }
  void Clear() {
    entries_.clear();
    maxLength_ = 0;
  }

 private:
  auto LowerBound(std::string_view name) const {
    return std::lower_bound(
        entries_.begin(), entries_.end(), name,
        [](const Entry& e, std::string_view n) { return CompareNames(e.Name, n) < 0; });
  }
  auto LowerBound(std::string_view name) {
    return std::lower_bound(
        entries_.begin(), entries_.end(), name,
        [](const Entry& e, std::string_view n) { return CompareNames(e.Name, n) < 0; });
  }

  std::vector<Entry> entries_;
  std::size_t maxLength_ = 0;
  bool rejectDuplicates_;
};

// Variable name -> the value cell that compiled operations read.
using TVariableTable = TNameTable<Extended*>;
// Function name -> its evaluation routine.
using TFunctionTable = TNameTable<TEvalRoutine>;

}  // namespace parser
