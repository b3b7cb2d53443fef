// Name collation on QCollator. Names are UTF-8; a byte sequence that is not
// UTF-8 collates by its replacement characters.
#include "library/NameCollation.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <numeric>

namespace library {

struct TNameCollation::TImpl {
  QCollator collator;
};

TNameCollation::TNameCollation() : impl_(std::make_unique<TImpl>()) {
  impl_->collator.setLocale(QLocale());
  impl_->collator.setCaseSensitivity(Qt::CaseInsensitive);
}

TNameCollation::~TNameCollation() = default;

int TNameCollation::Compare(const std::string& a, const std::string& b) const {
  return impl_->collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                                 QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
}

std::vector<std::size_t> TNameCollation::SortedOrder(const std::vector<std::string>& names) const {
  // One sort key per name instead of two conversions per comparison.
  std::vector<QCollatorSortKey> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) {
    keys.push_back(impl_->collator.sortKey(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  }
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  return order;
}

}  // namespace library
