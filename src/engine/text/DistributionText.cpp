// The detail line, significant-digit and thousands formatting, and the
// distribution table as tab-separated text and as CSV, with its reader.
#include "engine/text/DistributionText.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/laws/Law.h"
#include "engine/solve/DistributionRows.h"
#include "platform/Format.h"
#include "platform/Translate.h"

namespace engine {

namespace {

constexpr int kAnswerDigits = 10;
constexpr int kMomentDigits = 4;
// Mean and spread stay in plain digits below this (a million trials have
// "mean 500000", not "5e+5"); from here on they are scientific.
constexpr Extended kPlainMomentsBelow = 1e10L;
// "about 1 in N" is given for answers below this...
constexpr Extended kOddsBelow = 0.1L;
// ...while N stays at most this.
constexpr Extended kLargestOdds = 1e15L;

const char kTableHeader[] = "i\tP(X = i)\tP(X <= i)\tP(X >= i)";
const char kCsvHeader[] = "i,P(X = i),P(X <= i),P(X >= i)";

// "e-06" -> "e-6", "e+29" stays: the exponent without leading zeros.
std::string ShortExponent(const std::string& number) {
  const std::size_t e = number.find('e');
  if (e == std::string::npos) return number;
  std::string mantissa = number.substr(0, e);
  // %e keeps trailing zeros in the mantissa; %g has dropped them already.
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  const char sign = number[e + 1];
  std::size_t digits = e + 2;
  while (digits + 1 < number.size() && number[digits] == '0') ++digits;
  return mantissa + 'e' + sign + number.substr(digits);
}

std::size_t DigitCount(const std::string& integer) {
  return integer.size() - (!integer.empty() && integer[0] == '-' ? 1 : 0);
}

// A number text with the regional separator turned back to '.'.
std::string WithPoint(std::string text) {
  for (char& c : text) {
    if (c == platform::FormatSettings().DecimalSeparator) c = '.';
  }
  return text;
}

// The shortest text that reads back as exactly x, always with '.'.
std::string RoundTripText(Extended x) {
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

// log10 of the smallest normal Extended: the values written from their
// logarithm lie below it.
const Extended kLog10SmallestNormal = std::log10(LDBL_MIN);
// Ten times below the smallest subnormal Extended: a text of a value there
// reads as 0 before its logarithm is taken.
const Extended kLog10BelowSubnormals = std::log10(std::numeric_limits<Extended>::denorm_min()) - 1;
// A decimal exponent beyond this is refused: no value of the engine comes
// near it (a million trials reach about 10^-3400000), and log10 keeps its
// fraction to some twelve digits there.
constexpr std::int64_t kLongestExponent = 1000000000;

// A number below the normal range of Extended (down to about 3.6e-4951),
// which from_chars reports as out of range and does not store, as strtold
// sets ERANGE for it. Such a number is exact to the digits RoundTripText
// gave, so it is read with strtold in the "C" locale and kept when it is
// finite and not zero; one that underflows to zero or overflows is refused.
bool ReadSubnormal(std::string_view field, Extended& value) {
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  if (cLocale == locale_t{}) return false;
  const std::string text(field);
  char* end = nullptr;
  errno = 0;
  const Extended read = ::strtold_l(text.c_str(), &end, cLocale);
  if (end != text.c_str() + text.size()) return false;
  if (read == 0 || !std::isfinite(read) || std::fabs(read) >= LDBL_MIN) return false;
  value = read;
  return true;
}

template <class T>
bool ReadWhole(std::string_view field, T& value) {
  if (field.empty()) return false;
  const std::from_chars_result r =
      std::from_chars(field.data(), field.data() + field.size(), value);
  return r.ec == std::errc() && r.ptr == field.data() + field.size();
}

// log10 of a positive decimal "m e x" below the normal range, as
// log10(m) + x: the mantissa a normal number, the exponent at most
// kLongestExponent in magnitude. Where the text was written from a
// logarithm L, log10(m) is the fraction of L to within a few units of
// its last place, far less than half a unit of L's own last place (L lies
// below -4931), so the sum rounds back to L itself.
bool ReadLog10(std::string_view field, Extended& log10) {
  const std::size_t e = field.find_first_of("eE");
  if (e == std::string_view::npos || field[0] == '-') return false;
  Extended mantissa = 0;
  std::int64_t exponent = 0;
  std::string_view exponentText = field.substr(e + 1);
  if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
  if (!ReadWhole(field.substr(0, e), mantissa) || !ReadWhole(exponentText, exponent)) {
    return false;
  }
  if (!(mantissa > 0) || !std::isfinite(mantissa) || exponent < -kLongestExponent ||
      exponent > kLongestExponent) {
    return false;
  }
  log10 = std::log10(mantissa) + static_cast<Extended>(exponent);
  return log10 < kLog10SmallestNormal;
}

// 10^log10 as far as Extended holds it: 0 or subnormal below the range.
Extended FromLog10(Extended log10) {
  return std::pow(10.0L, log10);
}

// A probability field: the value, and its log10 where the text gives a
// number below the normal range that is not the shortest text of a
// subnormal value (see ReadDistributionCsv).
bool ReadValue(std::string_view field, Extended& value, std::optional<Extended>& log10) {
  log10.reset();
  if (field.empty()) return false;
  const std::from_chars_result r =
      std::from_chars(field.data(), field.data() + field.size(), value);
  if (r.ptr != field.data() + field.size()) return false;
  // "nan" and "inf" are no probabilities the table writes.
  if (r.ec == std::errc()) return std::isfinite(value);
  if (r.ec != std::errc::result_out_of_range) return false;
  Extended subnormal = 0;
  if (ReadSubnormal(field, subnormal) && RoundTripText(subnormal) == field) {
    value = subnormal;
    return true;
  }
  Extended fromText = 0;
  if (!ReadLog10(field, fromText)) return false;
  log10 = fromText;
  value = FromLog10(fromText);
  return true;
}

// The first field: "17", "< 40" or "> 170".
bool ReadLabel(std::string_view field, TCsvRowKind& kind, std::int32_t& i) {
  kind = TCsvRowKind::Value;
  if (field.size() > 2 && field[1] == ' ' && (field[0] == '<' || field[0] == '>')) {
    kind = field[0] == '<' ? TCsvRowKind::Below : TCsvRowKind::Above;
    field.remove_prefix(2);
  }
  return ReadWhole(field, i);
}

// A value below the Extended range from its logarithm, with ".": 15
// significant digits where they read back as the very same log10, else the
// fewest beyond them that do. Within 24 digits they always do (the mantissa
// is then good to far better than the last place of log10); the 24-digit
// text stands for the rare log10 at the edge of the normal range, which
// reads back as a normal number.
std::string Log10Text(Extended log10) {
  constexpr int kFewest = 15;
  constexpr int kMost = 24;
  std::string text;
  for (int digits = kFewest; digits <= kMost; ++digits) {
    text = WithPoint(FormatFromLog10(log10, digits));
    // Far below the subnormals no text can be one's shortest, and the
    // reader goes straight to the logarithm: so does the check.
    if (log10 < kLog10BelowSubnormals) {
      Extended back = 0;
      if (ReadLog10(text, back) && back == log10) break;
      continue;
    }
    Extended value = 0;
    std::optional<Extended> back;
    if (ReadValue(text, value, back) && back == log10) break;
    if (!back) {
      // The text is a subnormal's shortest ("1e-4933" for log10 = -4933)
      // and would read as that value, at every number of digits, as the
      // zeros are dropped: one zero kept marks it as a logarithm's.
      const std::size_t e = text.find('e');
      std::string marked = text;
      marked.insert(e, text.find('.') == std::string::npos ? ".0" : "0");
      if (ReadValue(marked, value, back) && back == log10) {
        text = marked;
        break;
      }
    }
  }
  return text;
}

// The lines of text without their endings ("\r\n" or "\n").
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string FormatSignificant(Extended x, int digits) {
  if (!std::isfinite(x)) return platform::Translate("DistributionText", "out of range");
  if (x == 0) return "0";
  char buffer[96];
  if (std::fabs(x) < 0.001L) {
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, x);
  } else {
    // %g turns to scientific notation by itself once the exponent reaches
    // the number of digits, and drops trailing zeros.
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, x);
  }
  std::string text = ShortExponent(buffer);
  // The C library formats in the "C" locale, so its point is '.'.
  for (char& c : text) {
    if (c == '.') c = platform::FormatSettings().DecimalSeparator;
  }
  return text;
}

std::string FormatFromLog10(Extended log10, int digits) {
  Extended exponent = std::floor(log10);
  Extended mantissa = std::pow(10.0L, log10 - exponent);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", digits - 1, mantissa);
  if (buffer[0] == '1' && buffer[1] == '0') {
    // Rounded up to 10: one more in the exponent.
    exponent += 1;
    mantissa /= 10;
    std::snprintf(buffer, sizeof buffer, "%.*Lf", digits - 1, mantissa);
  }
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  for (char& c : text) {
    if (c == '.') c = platform::FormatSettings().DecimalSeparator;
  }
  const long long e = std::llround(exponent);
  return text + (e < 0 ? "e-" : "e+") + std::to_string(e < 0 ? -e : e);
}

std::string GroupThousands(std::uint64_t v) {
  const std::string digits = std::to_string(v);
  const char separator = platform::FormatSettings().ThousandSeparator;
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && separator != '\0') out += separator;
    out += digits[i];
  }
  return out;
}

namespace {

// A mean or standard deviation to kMomentDigits significant digits, as
// FormatSignificant writes it, except that from 10^4 up to 10^10 the rounded
// digits are written out in full ("500000", "123500") instead of switching to
// scientific notation as %g does once the exponent reaches the digits.
std::string FormatMoment(Extended x) {
  // Below 1000 even a value rounded up (999.95) keeps four digits.
  if (!std::isfinite(x) || std::fabs(x) < 1000 || std::fabs(x) >= kPlainMomentsBelow) {
    return FormatSignificant(x, kMomentDigits);
  }
  // %e rounds correctly to the digits asked; the exponent after rounding
  // says where the point goes (9999.5 is "1.000e+04").
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kMomentDigits - 1, x);
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  if (exponent < kMomentDigits || exponent >= 10) return FormatSignificant(x, kMomentDigits);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  digits.append(static_cast<std::size_t>(exponent) + 1 + sign - digits.size(), '0');
  return digits;
}

}  // namespace

std::string DetailLine(const TDistribution& d) {
  if (!std::isfinite(d.Answer)) return platform::Translate("DistributionText", "P out of range");
  std::string line = "P = " + (d.AnswerLog10 ? FormatFromLog10(*d.AnswerLog10, kAnswerDigits)
                                             : FormatSignificant(d.Answer, kAnswerDigits));
  if (d.ExactAnswer && d.ExactAnswer->Denominator != "1" &&
      DigitCount(d.ExactAnswer->Numerator) <= kLongestShownFractionPart &&
      DigitCount(d.ExactAnswer->Denominator) <= kLongestShownFractionPart) {
    line += " = " + d.ExactAnswer->Numerator + "/" + d.ExactAnswer->Denominator;
  }
  if (d.Answer > 0 && d.Answer < kOddsBelow) {
    const Extended odds = std::round(1 / d.Answer);
    if (odds <= kLargestOdds) {
      line += platform::Arg(platform::Translate("DistributionText", ", about 1 in %1"),
                            {GroupThousands(static_cast<std::uint64_t>(odds))});
    }
  }
  if (d.Moments.Defined) {
    line +=
        platform::Arg(platform::Translate("DistributionText", "; mean %1, sd %2"),
                      {FormatMoment(d.Moments.Mean), FormatMoment(d.Moments.StandardDeviation)});
  }
  return line;
}

std::string TableTextHeaderLine() {
  return std::string(kTableHeader) + "\n";
}

std::string CellText(const TListedRow& row, int column) {
  if (row.Log10[column]) return FormatFromLog10(*row.Log10[column], kAnswerDigits);
  const Extended values[3] = {row.Values.Probability, row.Values.AtMost, row.Values.AtLeast};
  return FormatSignificant(values[column], kAnswerDigits);
}

std::string TableTextLine(const TListedRow& row) {
  return row.Label + "\t" + CellText(row, 0) + "\t" + CellText(row, 1) + "\t" + CellText(row, 2) +
         "\n";
}

std::string CsvHeaderLine() {
  return std::string(kCsvHeader) + "\r\n";
}

std::string CsvLine(const TListedRow& row) {
  const Extended values[3] = {row.Values.Probability, row.Values.AtMost, row.Values.AtLeast};
  std::string line = row.Label;
  for (int c = 0; c < 3; ++c) {
    // A value below the Extended range from its logarithm (Log10Text), with
    // "." whatever the regional settings.
    // Appended apart: GCC 12 at -O3 takes "," + a temporary string for an
    // overlapping copy (-Wrestrict).
    line += ',';
    line += row.Log10[c] ? Log10Text(*row.Log10[c]) : RoundTripText(values[c]);
  }
  return line + "\r\n";
}

std::string DistributionTableText(const TDistribution& d) {
  const TDistributionRows rows(d, false);
  std::string text = TableTextHeaderLine();
  for (std::int32_t r = 0; r < rows.Count(); ++r) text += TableTextLine(rows.Row(r));
  return text;
}

std::string CsvLine(const TDistribution& d, TListedRow row) {
  // The values with a non-zero term: P(X <= i) from the highest on, and
  // P(X >= i) up to the lowest, hold the whole mass and are 1 exactly,
  // whatever the rounding of their running sums left.
  std::int64_t low = 0;
  std::int64_t high = 0;
  if (d.Law) {
    low = d.Law->Low();
    high = d.Law->High();
  } else {
    const auto held = [](const TDistributionRow& r) { return r.Probability > 0; };
    const auto first = std::find_if(d.Rows.begin(), d.Rows.end(), held);
    const auto last = std::find_if(d.Rows.rbegin(), d.Rows.rend(), held);
    if (first != d.Rows.end()) {
      low = first->I;
      high = last->I;
    }
  }
  const bool above = row.Summary && row.Label.starts_with('>');
  const bool below = row.Summary && row.Label.starts_with('<');
  if (above || (!row.Summary && row.Values.I >= high)) {
    row.Values.AtMost = 1;
    row.Log10[1].reset();
  }
  if (below || (!row.Summary && row.Values.I <= low)) {
    row.Values.AtLeast = 1;
    row.Log10[2].reset();
  }
  return CsvLine(row);
}

std::string DistributionCsv(const TDistribution& d) {
  const TDistributionRows rows(d, false);
  std::string csv = CsvHeaderLine();
  for (std::int32_t r = 0; r < rows.Count(); ++r) csv += CsvLine(d, rows.Row(r));
  return csv;
}

std::optional<std::vector<TCsvRow>> ReadDistributionCsv(const std::string& csv) {
  const std::vector<std::string_view> lines = Lines(csv);
  if (lines.empty() || lines[0] != kCsvHeader) return std::nullopt;
  std::vector<TCsvRow> rows;
  for (std::size_t l = 1; l < lines.size(); ++l) {
    std::string_view line = lines[l];
    std::string_view fields[4];
    for (std::size_t f = 0; f < 4; ++f) {
      const std::size_t comma = line.find(',');
      if ((f < 3) == (comma == std::string_view::npos)) return std::nullopt;
      fields[f] = line.substr(0, comma);
      if (f < 3) line.remove_prefix(comma + 1);
    }
    TCsvRow row;
    if (!ReadLabel(fields[0], row.Kind, row.Values.I) ||
        !ReadValue(fields[1], row.Values.Probability, row.Log10[0]) ||
        !ReadValue(fields[2], row.Values.AtMost, row.Log10[1]) ||
        !ReadValue(fields[3], row.Values.AtLeast, row.Log10[2])) {
      return std::nullopt;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace engine
