// Writes the first inputs of the fuzz targets into corpus/<target>/seed-*: small well-formed
// files of each kind the readers take, for the fuzzer to mutate. (The saved corpus is these seeds
// merged with what fuzzing found; see README.md.)
#include <filesystem>
#include <fstream>
#include <string>

#include "support/media_files.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Root of the corpus. main sets it from its argument before the first seed call, as both overloads
// build their paths on it.
fs::path corpus;

void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(corpus / target);
    std::ofstream f(corpus / target / ("seed-" + name), std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
// Literals arrive here through std::string, which stops at the first NUL, so a seed holding a zero
// byte has to be given as Bytes.
void seed(const std::string& target, const std::string& name, const std::string& text) {
    seed(target, name, Bytes(text.begin(), text.end()));
}

// Channels wrap modulo 256 on the larger pictures: at x = 7 the first is 280 - 256 = 24.
std::vector<uint8_t> colour(int x, int y) { return {uint8_t(x * 40), uint8_t(y * 60), uint8_t(200 - x * 20)}; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    corpus = argv[1];
    const std::vector<uint32_t> pal = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    // Uncompressed rows are padded to four bytes: three 24-bit pixels take 9 bytes, stored as 12,
    // so two rows need 24. The rle8 data has a run (4, 2), a literal group of three with its pad
    // byte (0, 3, 3, 4, 5, 0), a skip (0, 2, 2, 0) and the end mark (0, 1).
    const std::vector<std::pair<std::string, Bmp>> bmps = {
        {"24", Bmp{40, 3, 2, 24, 0, {}, {}, Bytes(24, 0x7F)}},
        {"32-v5-alpha", Bmp{124, 2, 1, 32, 3, {}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0, 0, 255, 128, 255, 0, 0, 255}}},
        {"32-v2", Bmp{52, 2, 1, 32, 6, {}, {0xFF0000, 0xFF00, 0xFF}, Bytes(8, 0x40)}},
        {"16-565", Bmp{40, 3, 2, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Bytes(16, 0x5A)}},
        {"8", Bmp{40, 3, 2, 8, 0, pal, {}, {1, 0, 5, 0, 2, 3, 4, 0}}},
        {"8-core", Bmp{12, 3, 2, 8, 0, pal, {}, {1, 0, 5, 0, 2, 3, 4, 0}}},
        {"4", Bmp{40, 3, 2, 4, 0, pal, {}, {0x10, 0x50, 0, 0, 0x23, 0x40, 0, 0}}},
        {"1", Bmp{40, 9, 1, 1, 0, {0x0000FF, 0xFFFF00}, {}, {0x80, 0x80, 0, 0}}},
        {"rle8", Bmp{40, 4, 3, 8, 1, pal, {}, {4, 2, 0, 0, 0, 3, 3, 4, 5, 0, 1, 1, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1}}},
        {"rle4", Bmp{40, 5, 2, 4, 2, pal, {}, {4, 0x23, 0, 0, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1}}},
    };
    for (const auto& [name, bmp] : bmps) {
        seed("bmp", name, bmp.build());
        Bytes named = {0};   // the picture loader's first byte picks the name "v.bmp"
        const Bytes file = bmp.build();
        named.insert(named.end(), file.begin(), file.end());
        seed("picture", "bmp-" + name, named);
    }
    const std::vector<std::pair<std::string, Bytes>> jpegs = {
        {"rgb", makeJpeg(16, 8, 3, JCS_RGB, colour, 75)},
        {"progressive", makeJpeg(16, 8, 3, JCS_RGB, colour, 75, true)},
        {"grey", makeJpeg(8, 8, 1, JCS_GRAYSCALE, [](int x, int) { return std::vector<uint8_t>{uint8_t(x * 30)}; }, 75)},
        {"cmyk", makeJpeg(8, 8, 4, JCS_CMYK, [](int x, int) { return std::vector<uint8_t>{255, uint8_t(x), 0, 255}; }, 75)},
    };
    for (const auto& [name, jpeg] : jpegs) {
        seed("jpeg", name, jpeg);
        // Indexes kNames in picture.cpp, so the two must change together.
        Bytes named = {3};   // "v.jpg"
        named.insert(named.end(), jpeg.begin(), jpeg.end());
        seed("picture", "jpeg-" + name, named);
    }
    seed("wav", "mono8", wav(1, 8000, 8, 64));
    seed("wav", "stereo16", wav(2, 44100, 16, 64));
    // Odd chunk sizes, 5 and 33, exercise RIFF's padding to even lengths; 33 bytes of 16-bit mono
    // also leave half a sample over.
    seed("wav", "chunks", riff({chunk("LIST", Bytes(5, 'x')), chunk("fmt ", fmtBody(1, 1, 22050, 16)),
                                chunk("data", Bytes(33, 0x80))}));
    Bytes extensible = fmtBody(0xFFFE, 2, 48000, 16);
    // The extension's size: 2 + 4 + 2 + 14 = 22 bytes follow.
    put16(extensible, 22);
    put16(extensible, 16);
    put32(extensible, 3);
    put16(extensible, 1);
    extensible.insert(extensible.end(), 14, 0);
    seed("wav", "extensible", riff({chunk("fmt ", extensible), chunk("data", Bytes(16, 0))}));

    // The literal is split after \xC8 because a hex escape would swallow the "e" too. The last
    // five bytes are those that come back as '?'.
    seed("cp1250", "czech", "\x8EST Lorenov, P\xF8\xEDvratice, \xC8" "esk\xE1 Hutnice \x81\x83\x88\x90\x98");
    // Ends in a lead byte without its continuation and a sequence cut short, so validUtf8 refuses
    // the whole text.
    seed("cp1250", "utf8", "ŽST Lorenov – Přívratice “€” 𝄞 \xC3\x28 \xE2\x82");
    // Both ends of the 64-bit range, and two texts that must be refused: "12ab" and " 1".
    for (const char* n : {"0", "-12", "+7", "$7fffffffffffffff", "-9223372036854775808", "0x1F", "12ab", " 1"})
        seed("strtoint", n[0] == '$' ? "hex" : n[0] == ' ' ? "blank" : n, n);
    // "\r\r\n\n" is three line endings, CR, CR LF and LF; the last line has none.
    seed("lines", "mixed", "Tesmar \x8EST Lorenov\r\nnum-code\n\rP\xF8\xEDvratice\r\r\n\nend");
    seed("lines", "train", "1802601100070708100104 2 07150721060000000100102103104105106107108109110 pozn\xE1mka\r\n");
    // The first LF parts path from mask. Case and separator differ from the tree's Gvd/Test.47G,
    // so resolving has work to do.
    seed("paths", "gvd", "gvd\\test.47g\n*.47g");
    seed("paths", "czech", "DATA/žst.txt\n?e*");
    seed("paths", "dup", "Dup/A.txt\n*.*");
    seed("paths", "pipe", "gvd/roura.47G\nx*.47?");
    seed("paths", "device", "Gvd\\NULA.47g\n**a?b*");
    return 0;
}
