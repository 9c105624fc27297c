// Windows-1250 and UTF-8: the input read both as Windows-1250 bytes and as UTF-8 text. Every
// byte is one character; a round trip gives the bytes back, the five bytes the code page leaves
// undefined as '?'; text encoded keeps one byte per character.
#include <string>

#include "check.h"
#include "forms/text.h"

namespace text = forms::text;

namespace {

bool undefinedInCp1250(uint8_t b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

// Whether s is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = uint8_t(s[i]);
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto c = uint8_t(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::text(data, size);

    // As Windows-1250 bytes.
    const std::string utf8 = text::fromCp1250(bytes);
    FUZZ_CHECK(validUtf8(utf8));
    FUZZ_CHECK(size_t(text::length(utf8)) == size);
    std::string expected(bytes);
    for (char& c : expected)
        if (undefinedInCp1250(uint8_t(c))) c = '?';
    FUZZ_CHECK(text::toCp1250(utf8) == expected);
    for (size_t i = 0; i < size && i < 64; ++i) {
        const std::string one = text::charFromCp1250(data[i]);
        FUZZ_CHECK(one == text::fromCp1250(bytes.substr(i, 1)));
        if (!undefinedInCp1250(data[i])) FUZZ_CHECK(text::charToCp1250(one) == data[i]);
    }

    // As UTF-8 text, well-formed or not.
    const std::string encoded = text::toCp1250(bytes);
    FUZZ_CHECK(encoded.size() == size_t(text::length(bytes)));
    FUZZ_CHECK(text::toCp1250(text::fromCp1250(encoded)) == encoded);
    if (validUtf8(bytes)) {
        // Characters the code page has come back unchanged.
        const std::string back = text::fromCp1250(encoded);
        FUZZ_CHECK(text::length(back) == text::length(bytes));
        for (int i = 1; i <= text::length(bytes) && i <= 64; ++i) {
            const std::string c = text::copy(bytes, i, 1), d = text::copy(back, i, 1);
            FUZZ_CHECK(c == d || d == "?");
        }
    }
    return 0;
}
