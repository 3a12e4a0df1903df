#pragma once

#include <string>
#include <string_view>

namespace orvandel {

// Text in the files is Windows-1252, one byte per character; in the program it is UTF-8.

// Converts UTF-8 to Windows-1252, one byte per character. A character the code page cannot hold
// becomes "?", and so does each ill-formed piece of the input (one "?" per maximal ill-formed
// subsequence, as Unicode recommends).
std::string utf8ToWindows1252(std::string_view utf8);

// Converts Windows-1252 to UTF-8. The five byte values the code page leaves unassigned (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 ... U+009D, which convert back to
// the same bytes, so text read from a file is written back unchanged.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace orvandel
