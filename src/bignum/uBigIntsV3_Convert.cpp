// TInteger conversions: from and to decimal text, and the decimal digit count.
#include "bignum/uBigIntsV3.h"
#include "bignum/uBigIntsV3_Cells.h"

using namespace bigints_detail;

void TInteger::AssignText(const std::string& text) {
  const int64_t d = DigitsPerCell();
  // A cell for every d characters and one more: there can be no more digits
  // than characters, so the cell index never passes the last cell.
  cells.assign(text.size() / static_cast<size_t>(d) + 1, 0);
  sign = 1;
  const int64_t b = base;
  int64_t acc = 0;
  int64_t weight = 1;
  size_t index = 0;
  bool fullCellStored = false;
  for (size_t pos = text.size(); pos-- > 0;) {
    const char ch = text[pos];
    if (ch >= '0' && ch <= '9') {
      acc += (ch - '0') * weight;
      weight *= 10;
      if (weight > b) {
        // The digit just added spilled into the next cell; it stays in acc
        // as that cell's lowest digit.
        cells[index] = acc % b;
        acc /= b;
        weight = 10;
        ++index;
        fullCellStored = true;
      }
    } else if (ch == '-') {
      sign = -1;
    }
    // Every other character (blanks, separators, "+", a decimal point, any
    // byte at all) is passed over.
  }
  cells[index] = acc;
  if (!fullCellStored && acc == 0) sign = 0;
  Trim();
}

std::string TInteger::ToDecimalText() const {
  // The top is found as Trim would leave it, without changing this number.
  size_t h = cells.size();
  while (h > 0 && cells[h - 1] == 0) --h;
  if (h == 0) return "0";
  --h;
  const size_t d = static_cast<size_t>(DigitsPerCell());
  const size_t t = static_cast<size_t>(CellDigitCount(cells[h]));
  const size_t lead = sign < 0 ? 1 : 0;
  std::string text(lead + t + h * d, '0');
  if (lead) text[0] = '-';
  size_t pos = text.size();
  for (size_t k = 0; k < h; ++k) {
    int64_t c = cells[k];
    // Exactly d digits, leading zeros included.
    for (size_t i = 0; i < d; ++i) {
      text[--pos] = static_cast<char>('0' + c % 10);
      c /= 10;
    }
  }
  for (int64_t c = cells[h]; pos > lead; c /= 10) text[--pos] = static_cast<char>('0' + c % 10);
  return text;
}

int32_t TInteger::DecimalDigitCount() const {
  return static_cast<int32_t>(DecimalDigits(cells, base == kUsualBase ? 6 : DigitsPerCell()));
}
