// The order and equality of problem names: case-insensitive, by the user's
// locale collation (taken when the object is made).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace library {

class TNameCollation {
 public:
  TNameCollation();
  ~TNameCollation();
  TNameCollation(const TNameCollation&) = delete;
  TNameCollation& operator=(const TNameCollation&) = delete;

  // Negative, zero or positive as `a` sorts before, with or after `b`.
  int Compare(const std::string& a, const std::string& b) const;
  // Positions 0 .. n-1 of `names` in ascending order; names that collate
  // equal keep their relative order.
  std::vector<std::size_t> SortedOrder(const std::vector<std::string>& names) const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

}  // namespace library
