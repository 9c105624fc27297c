/*
 * Checks the text helpers that work on UTF-8 strings: conversion to and from Windows-1250,
 * character-based length, copy and search, trimming, letter case, and whole numbers. The
 * conversion is compared in both directions with a reference table, which a small encoder here
 * turns into UTF-8 without using the code under test. Positions count characters from 1, so most
 * samples have Czech letters of two bytes, where counting bytes would give another result. Input
 * that cannot be converted has its own cases: a question mark or 0 for characters, and a failure
 * with an exact text for numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/failure.h"
#include "forms/text.h"

namespace text = forms::text;

namespace {

// Encodes one code point in one, two or three bytes. U+0160 gives C5 A0: 0x160 >> 6 is 5, and the
// low six bits are 0x20. There is no four-byte form, so code points must stay below U+10000; the
// highest in the table is U+FFFD.
std::string utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// Windows-1250 0x80..0xFF as a reference outside our code (taken from another implementation
// of the code page); U+FFFD marks the five undefined bytes.
constexpr std::array<char32_t, 128> kReference = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

TEST(Cp1250, EveryByteMatchesTheReference) {
    // The counter is an int because a uint8_t could never pass 0xFF and the loop would not end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string bytes(1, char(b));
        const char32_t cp = kReference[size_t(b - 0x80)];
        EXPECT_EQ(text::fromCp1250(bytes), utf8Of(cp)) << "byte " << std::hex << b;
        EXPECT_EQ(text::charFromCp1250(uint8_t(b)), utf8Of(cp)) << "byte " << std::hex << b;
        // The five undefined bytes all become U+FFFD, so there is no single byte to come back to
        // and just the decoding is checked for them.
        if (cp != 0xFFFD) {
            EXPECT_EQ(text::toCp1250(utf8Of(cp)), bytes) << "byte " << std::hex << b;
            EXPECT_EQ(text::charToCp1250(utf8Of(cp)), uint8_t(b)) << "byte " << std::hex << b;
        }
    }
}

// The characters are written out here as literals, so these cases depend neither on the reference
// table nor on utf8Of.
TEST(Cp1250, CzechLettersAtTheirPlaces) {
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {0x8A, "Š"}, {0x8E, "Ž"}, {0x9A, "š"}, {0x9E, "ž"}, {0xC8, "Č"}, {0xE8, "č"}, {0xD8, "Ř"},
        {0xF8, "ř"}, {0xEC, "ě"}, {0xCC, "Ě"}, {0xF9, "ů"}, {0xD9, "Ů"}, {0xED, "í"}, {0xE1, "á"},
        {0xE9, "é"}, {0xFD, "ý"}, {0xFA, "ú"}, {0xF3, "ó"}, {0xCF, "Ď"}, {0xEF, "ď"}, {0x8D, "Ť"},
        {0x9D, "ť"}, {0xD2, "Ň"}, {0xF2, "ň"}, {0x80, "€"}, {0x96, "–"}, {0x84, "„"}, {0x93, "“"},
    };
    for (const auto& [byte, utf8] : cases) {
        // The byte is printed as an int, since a uint8_t would go to the stream as a character.
        EXPECT_EQ(text::charFromCp1250(byte), utf8) << std::hex << int(byte);
        EXPECT_EQ(text::charToCp1250(utf8), byte) << utf8;
    }
}

TEST(Cp1250, UndefinedBytesAndMissingCharacters) {
    // EF BF BD is U+FFFD in UTF-8.
    for (uint8_t b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(text::charFromCp1250(b), "\xEF\xBF\xBD");
    // The literal is split before the b, which would otherwise be read as one more hexadecimal
    // digit of the escape.
    EXPECT_EQ(text::toCp1250("a\xE2\x86\x92" "b"), "a?b");   // U+2192 arrow is not in the code page
    // Each missing character gives one question mark, not each byte: the two characters here take
    // six bytes.
    EXPECT_EQ(text::toCp1250("日本"), "??");
    // 0 is the answer both for a character outside the code page and for an empty string.
    EXPECT_EQ(text::charToCp1250("日"), 0);
    EXPECT_EQ(text::charToCp1250(""), 0);
    EXPECT_EQ(text::charToCp1250("A"), 'A');
    EXPECT_EQ(text::toCp1250("\xFF"), "?");   // malformed UTF-8 is not passed through
}

TEST(Cp1250, RoundTripOfCzechNames) {
    // The byte strings are split wherever a letter from A to F, in either case, follows an escape,
    // for the same reason as above.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ",
         "A\xC1" "BC\xC8" "D\xCF" "E\xC9\xCC" "FGHI\xCDJKLMN\xD2O\xD3PQR\xD8S\x8AT\x8DU\xDA\xD9VWXY\xDDZ\x8E"},
        {"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž",
         "a\xE1" "bc\xE8" "d\xEF" "e\xE9\xEC" "fghi\xEDjklmn\xF2o\xF3pqr\xF8s\x9At\x9Du\xFA\xF9vwxy\xFDz\x9E"},
        {"ŽST Lorenov", "\x8EST Lorenov"},
        {"Přívratice", "P\xF8\xEDvratice"},
        {"Česká Hutnice", "\xC8" "esk\xE1 Hutnice"},
        {"Kralín východ", "Kral\xEDn v\xFD" "chod"},
    };
    for (const auto& [utf8, cp1250] : cases) {
        EXPECT_EQ(text::toCp1250(utf8), cp1250) << utf8;
        EXPECT_EQ(text::fromCp1250(cp1250), utf8) << utf8;
        EXPECT_EQ(text::fromCp1250(text::toCp1250(utf8)), utf8) << utf8;
    }
}

// The first letter of the station's name takes two bytes, so the 11 characters counted here are 12
// bytes.
TEST(Text, LengthCountsCharacters) {
    EXPECT_EQ(text::length(""), 0);
    EXPECT_EQ(text::length("ŽST Lorenov"), 11);
    EXPECT_EQ(text::length("Přívratice"), 10);
    EXPECT_EQ(text::length("Česká Hutnice"), 13);
    EXPECT_EQ(text::length("€"), 1);
}

// The index starts at 1. A lower one is raised to 1 without shortening the count: index 0 with
// count 2 still gives two characters. A count reaching past the end is cut off there, and a start
// past the end or a count below 1 gives an empty string.
TEST(Text, CopyCountsCharacters) {
    struct Case { const char* s; int index, count; const char* expected; };
    const std::vector<Case> cases = {
        {"Přívratice", 1, 3, "Pří"},
        {"Přívratice", 2, 2, "ří"},
        {"Přívratice", 4, 100, "vratice"},
        {"Přívratice", 0, 2, "Př"},     // index below 1 counts as 1
        {"Přívratice", -5, 1, "P"},
        {"Přívratice", 10, 5, "e"},
        {"Přívratice", 11, 5, ""},      // past the end
        {"Přívratice", 3, 0, ""},
        {"Přívratice", 3, -1, ""},
        {"ŽST Lorenov", 5, 7, "Lorenov"},
        {"Kralín východ", 6, 3, "n v"},
        {"", 1, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::copy(c.s, c.index, c.count), c.expected) << c.s << " " << c.index << " " << c.count;
}

// The text sought comes first, the text searched second. Two letters before the match in the
// fourth case take two bytes each, so a byte position would be 9 instead of 7. 0 means not found,
// and an empty text is never found.
TEST(Text, PosCountsCharacters) {
    EXPECT_EQ(text::pos("Lorenov", "ŽST Lorenov"), 5);
    EXPECT_EQ(text::pos("ŽST", "ŽST Lorenov"), 1);
    EXPECT_EQ(text::pos("vra", "Přívratice"), 4);
    EXPECT_EQ(text::pos("Hutnice", "Česká Hutnice"), 7);
    EXPECT_EQ(text::pos("východ", "Kralín východ"), 8);
    EXPECT_EQ(text::pos("x", "Přívratice"), 0);
    EXPECT_EQ(text::pos("", "Přívratice"), 0);
    EXPECT_EQ(text::pos("abc", ""), 0);
}

TEST(Text, Trim) {
    EXPECT_EQ(text::trim("  Přívratice \t\r\n"), "Přívratice");
    EXPECT_EQ(text::trim("   "), "");
    EXPECT_EQ(text::trim(""), "");
    // Spaces inside the text stay.
    EXPECT_EQ(text::trim("a b"), "a b");
}

TEST(Text, UpperAndLowerWithCzechLetters) {
    EXPECT_EQ(text::upper("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"), "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");
    EXPECT_EQ(text::lower("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ"), "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");
    EXPECT_EQ(text::upper("Kralín východ 12"), "KRALÍN VÝCHOD 12");
    EXPECT_EQ(text::lower("ŽST Lorenov"), "žst lorenov");
    // Letters beyond Czech change case as well. The sharp s and the multiplication sign stay as
    // they are in both directions, so the number of characters is kept.
    EXPECT_EQ(text::upper("łódź ľ ĺ ŕ ő ű ß ×"), "ŁÓDŹ Ľ Ĺ Ŕ Ő Ű ß ×");
    EXPECT_EQ(text::lower("ŁÓDŹ Ľ Ĺ Ŕ Ő Ű ß ×"), "łódź ľ ĺ ŕ ő ű ß ×");
}

// A sign may stand before the hexadecimal prefix, which is a dollar or 0x in either case. Leading
// zeros do not mean octal: 0012 is 12. The lowest value is a case of its own because its magnitude
// is one more than the largest positive number.
TEST(Text, StrToIntAccepts) {
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"0", 0}, {"7", 7}, {"+7", 7}, {"-7", -7}, {"0012", 12}, {"123456", 123456},
        {"$FF", 255}, {"$ff", 255}, {"-$10", -16}, {"0x1A", 26}, {"0X1a", 26},
        {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
        {"$7FFFFFFFFFFFFFFF", INT64_MAX},
    };
    for (const auto& [s, v] : cases) {
        EXPECT_EQ(text::strToInt(s), v) << s;
        int64_t out = 0;
        EXPECT_TRUE(text::tryStrToInt(s, out)) << s;
        EXPECT_EQ(out, v) << s;
    }
}

TEST(Text, StrToIntFailsWithTheSystemsText) {
    // The whole string must be the number: spaces at either end, a second sign, a prefix without
    // digits, and a decimal point or exponent are all refused. Numbers beyond 64 bits signed fail
    // instead of wrapping, so $8000000000000000 does not turn negative.
    const std::vector<std::string> bad = {
        "", "ab", " 7", "7 ", "-", "+", "$", "0x", "1.5", "12a", "--1", "+-1", "1e3", "$G",
        "9223372036854775808", "-9223372036854775809", "$8000000000000000", "99999999999999999999",
    };
    for (const auto& s : bad) {
        int64_t out = 42;
        EXPECT_FALSE(text::tryStrToInt(s, out)) << "'" << s << "'";
        try {
            text::strToInt(s);
            ADD_FAILURE() << "no failure for '" << s << "'";
        } catch (const forms::Failure& f) {
            // The message quotes the input unchanged, including its spaces or an empty string.
            EXPECT_EQ(std::string(f.what()), "„" + s + "“ není platné celé číslo");
        }
    }
    // This line makes sure that the call fails; the try block after it looks at the text of the
    // failure.
    EXPECT_THROW(text::strToInt("ab"), forms::Failure);
    try {
        text::strToInt("ab");
    } catch (const forms::Failure& f) {
        EXPECT_STREQ(f.what(), "„ab“ není platné celé číslo");
    }
    try {
        text::strToInt("");
    } catch (const forms::Failure& f) {
        EXPECT_STREQ(f.what(), "„“ není platné celé číslo");
    }
}

TEST(Text, IntToStr) {
    EXPECT_EQ(text::intToStr(0), "0");
    EXPECT_EQ(text::intToStr(-42), "-42");
    // The lowest value has no positive counterpart in 64 bits, so it cannot be formatted by
    // negating it first.
    EXPECT_EQ(text::intToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(text::strToInt(text::intToStr(123456789)), 123456789);
}
