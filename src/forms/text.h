#pragma once
// Text helpers. Everything inside the program is UTF-8; data files are Windows-1250.
#include <cstdint>
#include <string>
#include <string_view>

namespace forms::text {

// Windows-1250 <-> UTF-8. Bytes undefined in the code page map to U+FFFD; characters that the
// code page lacks become '?'.
std::string fromCp1250(std::string_view bytes);
std::string toCp1250(std::string_view utf8);
// One Windows-1250 character (as a key press delivers it) to UTF-8, and back (0 if none).
std::string charFromCp1250(uint8_t c);
uint8_t charToCp1250(std::string_view utf8Char);

// Character-counting string routines of the program (indexes count characters, not bytes; 1-based).
int length(std::string_view utf8);
// Up to `count` characters from the 1-based `index`; an index below 1 counts as 1.
std::string copy(std::string_view utf8, int index, int count);
// 1-based character index of the first occurrence of `sub`, 0 if absent.
int pos(std::string_view sub, std::string_view utf8);
std::string trim(std::string_view s);
std::string upper(std::string_view utf8);   // Czech letters included
std::string lower(std::string_view utf8);

// Whole numbers as the program converts them: optional sign, decimal digits, or '$' hex;
// leading/trailing blanks are not allowed. Fails with "„ab“ není platné celé číslo".
int64_t strToInt(std::string_view s);
bool tryStrToInt(std::string_view s, int64_t& out);
std::string intToStr(int64_t v);

// Whether two texts are equal, compared in line: cells and captions are short, and every write
// of one compares it with what it held, many times a tick. From the end, where a counter or a
// clock that changed differs first.
inline bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace forms::text
