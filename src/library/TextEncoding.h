// The two encodings a problem file may be in: UTF-8, and for a file that is
// not valid UTF-8, the 8-bit Windows-1252 code page in which older copies of
// the library were saved. The program works in UTF-8; a Windows-1252 file is
// read through Windows1252ToUtf8 and written through Utf8ToWindows1252.
#pragma once

#include <string>
#include <string_view>

namespace library {

enum class TEncoding { Utf8, Windows1252 };

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// `text` read as Windows-1252, in UTF-8. The five bytes that code page
// leaves undefined (81, 8D, 8F, 90, 9D) become the control characters of the
// same number, so that every byte maps to one character and back.
std::string Windows1252ToUtf8(std::string_view text);

// `text` (UTF-8) in Windows-1252; false, with `out` unspecified, when it
// holds a character that code page cannot hold or is not valid UTF-8.
bool Utf8ToWindows1252(std::string_view text, std::string& out);

}  // namespace library
