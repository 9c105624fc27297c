/*
 * Converts text between Windows-1250 bytes and UTF-8, and offers string operations that count in
 * characters although the strings are stored as UTF-8 bytes. Nearly all of it rests on decodeUtf8,
 * which walks a string one code point at a time, and on appendUtf8, which writes code points back.
 * Encoding to the code page searches a reverse table that the compiler builds from the forward
 * one. Malformed input never stops a conversion; only the integer parsing at the end reports
 * failure, by its result or by throwing.
 */
#include "text.h"

#include <algorithm>
#include <array>
#include <limits>

#include "czech.h"
#include "failure.h"

namespace forms::text {

namespace {

constexpr char32_t Undefined = 0xFFFD;

// Windows-1250, bytes 0x80..0xFF. The five bytes that the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) map to U+FFFD.
constexpr std::array<char32_t, 128> kCp1250 = {
    // 0x80
    0x20AC, Undefined, 0x201A, Undefined, 0x201E, 0x2026, 0x2020, 0x2021,
    Undefined, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    Undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    Undefined, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The reverse table: (code point, byte), sorted by code point.
struct Reverse {
    std::array<std::pair<char32_t, uint8_t>, 128> entries{};
    size_t count = 0;
    constexpr Reverse() {
        for (size_t i = 0; i < 128; ++i) {
            // The undefined bytes share U+FFFD, so entering them would let that character encode
            // to one of them. Skipping them leaves 123 entries in use.
            if (kCp1250[i] == Undefined) continue;
            entries[count++] = {kCp1250[i], uint8_t(0x80 + i)};
        }
        // insertion sort (constexpr-friendly)
        for (size_t i = 1; i < count; ++i) {
            auto v = entries[i];
            size_t j = i;
            while (j > 0 && entries[j - 1].first > v.first) {
                entries[j] = entries[j - 1];
                --j;
            }
            entries[j] = v;
        }
    }
};
constexpr Reverse kReverse{};

// 0 when the code page lacks the character.
uint8_t encodeChar(char32_t cp) {
    if (cp < 0x80) return uint8_t(cp);
    auto begin = kReverse.entries.begin();
    auto end = begin + kReverse.count;
    // The search ends at count, because the unused slots behind it hold zeros and would break the
    // sort order. U+20AC is found with byte 0x80.
    auto it = std::lower_bound(begin, end, cp, [](const auto& e, char32_t c) { return e.first < c; });
    if (it != end && it->first == cp) return it->second;
    return 0;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the code point at s[i] and advances i. A malformed sequence yields U+FFFD and
// advances by one byte, so every input is consumed.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = uint8_t(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0, min = 0;
    // min is the smallest code point that needs this length. It exposes overlong forms: C0 80
    // decodes to 0, which is below 0x80, and is rejected.
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    else { ++i; return Undefined; }
    // A sequence cut off by the end of the string gives up its first byte only; the bytes left are
    // then decoded on their own.
    if (i + size_t(len) > s.size()) { ++i; return Undefined; }
    for (int k = 1; k < len; ++k) {
        const auto b = uint8_t(s[i + size_t(k)]);
        if ((b & 0xC0) != 0x80) { ++i; return Undefined; }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogates and values above 0x10FFFF are not characters, even when their bytes are well
    // formed.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return Undefined; }
    i += size_t(len);
    return cp;
}

// Byte offset of the 1-based character index (clamped to the end).
size_t byteOffsetOfChar(std::string_view s, int index) {
    size_t i = 0;
    for (int c = 1; c < index && i < s.size(); ++c) decodeUtf8(s, i);
    return i;
}

char32_t upperChar(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which has no case. 0xDF lies below the range and so stays as it
    // is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // These have no partner next to them, so the parity rule below would give a wrong letter:
        // 0x131 would turn into 0x130.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F) return c;
        // 0x139..0x148 and 0x179..0x17E pair odd (upper) with even (lower); the rest even/odd.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // In the odd ranges 0x17E becomes 0x17D; in the others, on the next line, 0x10D becomes
        // 0x10C.
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

char32_t lowerChar(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // Must come before the block below, whose parity rule would turn 0x178 into 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

template <typename F>
std::string mapChars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    // decodeUtf8 moves i itself, hence no step in the loop head. A malformed byte comes out as the
    // three bytes of U+FFFD, so the result can be longer than the input.
    for (size_t i = 0; i < s.size();) appendUtf8(out, f(decodeUtf8(s, i)));
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string fromCp1250(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    // char may be signed, so the byte is made unsigned before it is compared or used as an index.
    for (char ch : bytes) appendUtf8(out, uint8_t(ch) < 0x80 ? char32_t(uint8_t(ch)) : kCp1250[uint8_t(ch) - 0x80]);
    return out;
}

std::string toCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8(utf8, i);
        // encodeChar answers 0 for a missing character, so a real NUL is handled first or it would
        // turn into a question mark.
        if (cp == 0) { out += '\0'; continue; }
        const uint8_t b = encodeChar(cp);
        out += b ? char(b) : '?';
    }
    return out;
}

std::string charFromCp1250(uint8_t c) {
    std::string out;
    appendUtf8(out, c < 0x80 ? char32_t(c) : kCp1250[c - 0x80]);
    return out;
}

// Only the first character counts. The result 0 stands for an empty string, a NUL or a character
// the code page lacks.
uint8_t charToCp1250(std::string_view utf8Char) {
    if (utf8Char.empty()) return 0;
    size_t i = 0;
    const char32_t cp = decodeUtf8(utf8Char, i);
    return encodeChar(cp);
}

int length(std::string_view utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size();) {
        // Each byte that decodes as malformed counts as one character, the same count that copy
        // and pos work with.
        decodeUtf8(utf8, i);
        ++n;
    }
    return n;
}

std::string copy(std::string_view utf8, int index, int count) {
    // An index below 1 is raised without shortening count: copy("abc", 0, 2) gives "ab". An index
    // past the end gives an empty string.
    if (index < 1) index = 1;
    if (count <= 0) return {};
    const size_t start = byteOffsetOfChar(utf8, index);
    size_t end = start;
    for (int c = 0; c < count && end < utf8.size(); ++c) decodeUtf8(utf8, end);
    return std::string(utf8.substr(start, end - start));
}

int pos(std::string_view sub, std::string_view utf8) {
    if (sub.empty()) return 0;
    // The search compares bytes, which is enough because valid UTF-8 cannot match in the middle of
    // a character. The offset is then turned into a 1-based character index: "b" in "čab" stands
    // at byte 3 and gives 3, as two characters precede it.
    const size_t at = utf8.find(sub);
    if (at == std::string_view::npos) return 0;
    return length(utf8.substr(0, at)) + 1;
}

std::string trim(std::string_view s) {
    // Control characters go as well as spaces. Bytes of multi-byte characters are 0x80 or more
    // when unsigned, so they stay.
    size_t b = 0, e = s.size();
    while (b < e && uint8_t(s[b]) <= ' ') ++b;
    while (e > b && uint8_t(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::string upper(std::string_view utf8) { return mapChars(utf8, upperChar); }
std::string lower(std::string_view utf8) { return mapChars(utf8, lowerChar); }

// Accepts an optional sign, then decimal digits or hexadecimal ones after $ or 0x; spaces are
// refused. out is written only on success.
bool tryStrToInt(std::string_view s, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    // The sign stands before the prefix: "-$1F" is -31.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix without digits is no number.
    if (i >= s.size()) return false;
    if (base == 10 && s.size() - i <= 18) {
        // Up to 18 decimal digits cannot overflow: the common case (every counter and clock cell,
        // read many times a tick) needs no overflow test per digit.
        int64_t value = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            value = value * 10 + (s[i] - '0');
        }
        out = negative ? -value : value;
        return true;
    }
    // The magnitude may reach 2^63 for a negative number.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
        int d = base == 16 ? hexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
        if (d < 0) return false;
        // Tests before multiplying, so value cannot wrap. For a positive decimal,
        // 922337203685477580 followed by 7 just fits and followed by 8 fails. Hexadecimal obeys
        // the same limit: sixteen F digits fail instead of giving -1.
        if (value > (limit - uint64_t(d)) / uint64_t(base)) return false;
        value = value * uint64_t(base) + uint64_t(d);
    }
    if (negative) {
        // 2^63 does not fit in int64_t, so it cannot be converted and then negated like the
        // smaller magnitudes.
        out = value == uint64_t(std::numeric_limits<int64_t>::max()) + 1 ? std::numeric_limits<int64_t>::min()
                                                                         : -int64_t(value);
    } else {
        out = int64_t(value);
    }
    return true;
}

int64_t strToInt(std::string_view s) {
    int64_t v = 0;
    // For callers that have no fallback value: bad text becomes a Failure whose message is built
    // from that text.
    if (!tryStrToInt(s, v)) throw Failure(czech::notAnInteger(s));
    return v;
}

std::string intToStr(int64_t v) { return std::to_string(v); }

}  // namespace forms::text
