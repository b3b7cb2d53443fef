// Running a table of named cases once with the period and once with the
// comma as decimal separator. Rows are written for the period (thousands
// separator ','); the comma run swaps the two characters in the texts it
// hands over and in the results it expects, wherever they follow the
// regional settings.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "platform/Extended.h"
#include "platform/Format.h"

namespace testsupport {

// '.' and ',' swapped.
inline std::string SwapSeparators(std::string text) {
  for (char& c : text) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  return text;
}

// `text` written for the period, as it reads with `decimal` as separator.
inline std::string ForSeparator(const std::string& text, char decimal) {
  return decimal == '.' ? text : SwapSeparators(text);
}

// An Extended to 18 significant digits ("%.18Lg", always with '.'), enough
// to tell neighbouring values apart in expected results.
inline std::string ShowExtended(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.18Lg", x);
  return buffer;
}

// The regional settings of one run: `decimal` and the other one of '.' and
// ',' as thousands separator.
class ScopedSeparators : public platform::ScopedFormatSettings {
 public:
  explicit ScopedSeparators(char decimal)
      : platform::ScopedFormatSettings(decimal, decimal == '.' ? ',' : '.') {}
};

template <class Case>
class SeparatorTest : public testing::TestWithParam<std::tuple<Case, char>> {
 public:
  using RowType = Case;

 protected:
  const Case& Row() const { return std::get<0>(this->GetParam()); }
  char Decimal() const { return std::get<1>(this->GetParam()); }
};

// "<row name>_Point" or "<row name>_Comma".
template <class Case>
std::string SeparatorCaseName(const testing::TestParamInfo<std::tuple<Case, char>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == '.' ? "_Point" : "_Comma");
}

}  // namespace testsupport

// Every row of `rows` under both separators.
#define QUORIX_INSTANTIATE_FOR_BOTH_SEPARATORS(prefix, suite, rows)                              \
  INSTANTIATE_TEST_SUITE_P(prefix, suite,                                                        \
                           testing::Combine(testing::ValuesIn(rows), testing::Values('.', ',')), \
                           testsupport::SeparatorCaseName<suite::RowType>)
