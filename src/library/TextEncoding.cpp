// UTF-8 validation and the Windows-1252 code page both ways.
#include "library/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace library {

namespace {

// Code points of the bytes 80 to 9F; A0 to FF are U+00A0 to U+00FF.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form needed: the codes passed in are kHigh entries, the largest
// 0x2122, or bytes up to FF. For example 0x20AC becomes E2 82 AC.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes the character at `pos`, advancing it; false when the bytes there
// are not well-formed UTF-8.
bool NextCode(std::string_view text, std::size_t& pos, char32_t& code) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads without a bounds check, so `pos` must be below text.size(); both callers loop on that
  // condition.
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    ++pos;
    return true;
  }
  // C0 and C1 could only start overlong forms, and F5 and up only codes above 10FFFF, so neither
  // is accepted as a lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    return false;
  }
  // A sequence cut off by the end of the text fails here, before the loop would read past it.
  if (pos + length > text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return false;
    code = (code << 6) | (next & 0x3F);
  }
  // The lead byte alone does not rule out overlong forms: E0 80 80 decodes to 0, below the minimum
  // of 0x800.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  pos += length;
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t pos = 0;
  char32_t code = 0;
  while (pos < text.size()) {
    // Runs of ASCII, the bulk of any problem file, eight bytes at a time.
    std::uint64_t word = 0;
    if (pos + sizeof word <= text.size()) {
      std::memcpy(&word, text.data() + pos, sizeof word);
      // The mask tests the top bit of all eight bytes at once, so byte order does not matter.
      if ((word & 0x8080808080808080ULL) == 0) {
        pos += sizeof word;
        continue;
      }
    }
    // Reached when the eight bytes hold a non-ASCII one or fewer than eight remain; ASCII before
    // it is stepped over singly.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (!NextCode(text, pos, code)) return false;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  // Only an estimate, since a high byte grows to two or three; the string still grows when needed.
  out.reserve(text.size() + text.size() / 4);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendUtf8(byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<char32_t>(byte), out);
    }
  }
  return out;
}

bool Utf8ToWindows1252(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  std::size_t pos = 0;
  char32_t code = 0;
  while (pos < text.size()) {
    if (!NextCode(text, pos, code)) return false;
    // Codes 80 to 9F must go through the table: U+0081 is found there, U+0080 is not and is
    // refused.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      out += static_cast<char>(code);
      continue;
    }
    std::size_t high = 0;
    while (high < kHigh.size() && kHigh[high] != code) ++high;
    if (high == kHigh.size()) return false;
    // The table index is the byte less 80: U+2019 sits at index 18, giving 92.
    out += static_cast<char>(0x80 + high);
  }
  return true;
}

}  // namespace library
