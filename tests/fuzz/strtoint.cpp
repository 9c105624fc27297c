// Whole numbers as the program converts them: an optional sign, then decimal digits, or hex
// digits after '$' or "0x"; nothing else, not even blanks. Checked against a conversion written
// in another way (wide arithmetic, no overflow tests), and a number written back reads the same.
#include <string>

#include "check.h"
#include "forms/failure.h"
#include "forms/text.h"

namespace text = forms::text;

namespace {

int digit(char c, int base) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
    return d < base ? d : -1;
}

bool expected(std::string_view s, int64_t& out) {
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) i = 1;
    int base = 10;
    if (s.substr(i, 1) == "$") {
        base = 16;
        i += 1;
    } else if (s.substr(i, 2) == "0x" || s.substr(i, 2) == "0X") {
        base = 16;
        i += 2;
    }
    if (i == s.size()) return false;
    __int128 v = 0;
    for (; i < s.size(); ++i) {
        const int d = digit(s[i], base);
        if (d < 0) return false;
        v = v * base + d;
        if (v > (__int128(1) << 64)) return false;   // far out of range already; stop growing
    }
    if (negative) v = -v;
    if (v < INT64_MIN || v > INT64_MAX) return false;
    out = int64_t(v);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view s = fuzz::text(data, size);
    int64_t want = 0, got = 0;
    const bool valid = expected(s, want);
    FUZZ_CHECK(text::tryStrToInt(s, got) == valid);
    if (valid) {
        FUZZ_CHECK(got == want);
        FUZZ_CHECK(text::strToInt(s) == want);
        FUZZ_CHECK(text::strToInt(text::intToStr(want)) == want);
    } else {
        try {
            text::strToInt(s);
            fuzz::broken("a text that is not a number was converted", __FILE__, __LINE__);
        } catch (const forms::Failure& f) {
            // (The failure's text ends at a NUL byte of the input.)
            const std::string text = "„" + std::string(s) + "“ není platné celé číslo";
            FUZZ_CHECK(f.what() == text.substr(0, text.find('\0')));
        }
    }
    return 0;
}
