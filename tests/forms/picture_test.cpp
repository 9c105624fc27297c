#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "forms/failure.h"
#include "forms/picture.h"
#include "support/failure.h"
#include "support/media_files.h"

// The largest single allocation, so that a test can show that a small file claiming a huge
// picture is refused before its pixels are made.
namespace {
std::atomic<size_t> largestAllocation{0};
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"   // these new and delete do match
void* operator new(size_t size) {
    size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using forms::Color;
using forms::Picture;
using forms::PicturePtr;
using testing_support::Bmp;
using testing_support::Bytes;
using testing_support::failureOf;
using testing_support::makeJpeg;

namespace {

constexpr uint32_t K = 0xFF000000, W = 0xFFFFFFFF, R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF,
                   Y = 0xFFFFFF00;

const std::vector<uint32_t> kPalette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// The picture most cases draw, 3x2: top row red, green, blue; bottom row white, black, yellow.
const std::vector<uint32_t> kRgbPicture = {R, G, B, W, K, Y};

PicturePtr decodeBmp(const Bytes& b, const std::string& name = "test.bmp") {
    return Picture::fromBmp(b.data(), b.size(), name);
}

struct BmpCase {
    const char* name;
    Bmp bmp;
    int width, height;
    std::vector<uint32_t> pixels;   // top row first
};

std::vector<BmpCase> bmpCases() {
    std::vector<BmpCase> cases;
    // Rows bottom-up, each padded to 4 bytes. BGR order.
    cases.push_back({"24-bit", Bmp{40, 3, 2, 24, 0, {}, {},
                                   {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0,
                                    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0}},
                     3, 2, kRgbPicture});
    cases.push_back({"24-bit top-down", Bmp{40, 3, -2, 24, 0, {}, {},
                                            {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0,
                                             0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0}},
                     3, 2, kRgbPicture});
    cases.push_back({"24-bit V4 header", Bmp{108, 3, 2, 24, 0, {}, {},
                                             {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0, 0, 0,
                                              0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0}},
                     3, 2, kRgbPicture});
    // 32-bit BI_RGB: the fourth byte is unused (zero) and the picture is opaque.
    cases.push_back({"32-bit", Bmp{40, 3, 2, 32, 0, {}, {},
                                   {0xFF, 0xFF, 0xFF, 0, 0x00, 0x00, 0x00, 0, 0x00, 0xFF, 0xFF, 0,
                                    0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0xFF, 0x00, 0x00, 0}},
                     3, 2, kRgbPicture});
    // 8-bit: indexes into kPalette (0 K, 1 W, 2 R, 3 G, 4 B, 5 Y).
    cases.push_back({"8-bit", Bmp{40, 3, 2, 8, 0, kPalette, {}, {1, 0, 5, 0, 2, 3, 4, 0}}, 3, 2, kRgbPicture});
    cases.push_back({"8-bit top-down", Bmp{40, 3, -2, 8, 0, kPalette, {}, {2, 3, 4, 0, 1, 0, 5, 0}}, 3, 2,
                     kRgbPicture});
    cases.push_back({"8-bit OS/2 core header", Bmp{12, 3, 2, 8, 0, kPalette, {}, {1, 0, 5, 0, 2, 3, 4, 0}}, 3, 2,
                     kRgbPicture});
    // 4-bit: high nibble first.
    cases.push_back({"4-bit", Bmp{40, 3, 2, 4, 0, kPalette, {}, {0x10, 0x50, 0, 0, 0x23, 0x40, 0, 0}}, 3, 2,
                     kRgbPicture});
    // 1-bit, highest bit first: top row W K W, bottom row K K W.
    cases.push_back({"1-bit", Bmp{40, 3, 2, 1, 0, {0x000000, 0xFFFFFF}, {}, {0x20, 0, 0, 0, 0xA0, 0, 0, 0}}, 3, 2,
                     {W, K, W, K, K, W}});
    // 1-bit, 9 wide: the row spans two bytes.
    cases.push_back({"1-bit wide", Bmp{40, 9, 1, 1, 0, {0x0000FF, 0xFFFF00}, {}, {0x80, 0x80, 0, 0}}, 9, 1,
                     {Y, B, B, B, B, B, B, B, Y}});
    // 16-bit 5-5-5 by default.
    cases.push_back({"16-bit 555", Bmp{40, 3, 2, 16, 0, {}, {},
                                       {0xFF, 0x7F, 0x00, 0x00, 0xE0, 0x7F, 0, 0,
                                        0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}},
                     3, 2, kRgbPicture});
    // 16-bit 5-6-5 with BI_BITFIELDS masks after the 40-byte header.
    cases.push_back({"16-bit 565 bitfields", Bmp{40, 3, 2, 16, 3, {}, {0xF800, 0x07E0, 0x001F},
                                                 {0xFF, 0xFF, 0x00, 0x00, 0xE0, 0xFF, 0, 0,
                                                  0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}},
                     3, 2, kRgbPicture});
    // 32-bit BI_BITFIELDS in a V5 header with real alpha: 0x80 half transparent, 0xFF opaque.
    cases.push_back({"32-bit V5 alpha", Bmp{124, 2, 1, 32, 3, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                                            {0x00, 0x00, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0xFF}},
                     2, 1, {0x80FF0000, B}});
    // ... and with an alpha mask but every alpha byte zero: opaque.
    cases.push_back({"32-bit V5 zero alpha", Bmp{124, 2, 1, 32, 3, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                                                 {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},
                     2, 1, {R, B}});
    // 32-bit bitfields in another byte order (B G R in the high bytes).
    cases.push_back({"32-bit bitfields BGRA order", Bmp{40, 2, 1, 32, 3, {}, {0x0000FF00, 0x00FF0000, 0xFF000000},
                                                        {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}},
                     2, 1, {R, B}});
    // RLE8, 4x3, rows bottom-up:
    //   row 0 (bottom): a run of 4 red; end of line
    //   row 1: absolute 3 pixels G B Y (padded), a run of 1 white; end of line
    //   row 2 (top): delta right 2, a run of 2 green; end of bitmap. Skipped pixels take entry 0.
    cases.push_back({"RLE8", Bmp{40, 4, 3, 8, 1, kPalette, {},
                                 {0x04, 0x02, 0x00, 0x00,
                                  0x00, 0x03, 0x03, 0x04, 0x05, 0x00, 0x01, 0x01, 0x00, 0x00,
                                  0x00, 0x02, 0x02, 0x00, 0x02, 0x03, 0x00, 0x01}},
                     4, 3, {K, K, G, G, G, B, Y, W, R, R, R, R}});
    // RLE4, 4x2: bottom a run of 4 alternating R G; top absolute 4 5 1, a run of 1 black; end.
    cases.push_back({"RLE4", Bmp{40, 4, 2, 4, 2, kPalette, {},
                                 {0x04, 0x23, 0x00, 0x00,
                                  0x00, 0x03, 0x45, 0x10, 0x01, 0x00, 0x00, 0x01}},
                     4, 2, {B, Y, W, K, R, G, R, G}});
    // RLE4 with an odd absolute run of 5 nibbles (3 bytes, padded to 4).
    cases.push_back({"RLE4 odd absolute", Bmp{40, 5, 1, 4, 2, kPalette, {},
                                              {0x00, 0x05, 0x12, 0x34, 0x50, 0x00, 0x00, 0x01}},
                     5, 1, {W, R, G, B, Y}});
    // RLE8 whose runs overflow the width: clipped, not written out of bounds.
    cases.push_back({"RLE8 clipped", Bmp{40, 2, 1, 8, 1, kPalette, {}, {0xFF, 0x02, 0x00, 0x01}}, 2, 1, {R, R}});
    return cases;
}

}  // namespace

TEST(PictureBmp, DecodingTable) {
    for (const auto& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        const PicturePtr p = decodeBmp(c.bmp.build());
        ASSERT_EQ(p->width(), c.width);
        ASSERT_EQ(p->height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(p->pixel(x, y), c.pixels[size_t(y * c.width + x)]) << "at " << x << "," << y;
    }
}

TEST(PictureBmp, EveryTruncationFailsClearly) {
    for (const auto& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        const Bytes full = c.bmp.build();
        // Writers that leave out the padding of the last row exist: that part may go missing.
        const bool rle = c.bmp.compression == 1 || c.bmp.compression == 2;
        const size_t rowBytes = (size_t(c.bmp.width) * c.bmp.bpp + 7) / 8;
        const size_t padding = rle ? 0 : ((rowBytes + 3) / 4) * 4 - rowBytes;
        for (size_t n = 0; n + padding < full.size(); ++n) {
            const Bytes part(full.begin(), full.begin() + long(n));
            EXPECT_THROW(decodeBmp(part), forms::Failure) << "prefix of " << n << " bytes";
        }
    }
}

TEST(PictureBmp, LastRowWithoutPadding) {
    const Bytes full = bmpCases()[0].bmp.build();
    const Bytes cut(full.begin(), full.end() - 3);
    const PicturePtr p = decodeBmp(cut);
    EXPECT_EQ(p->pixel(2, 0), B);
    EXPECT_THROW(decodeBmp(Bytes(full.begin(), full.end() - 4)), forms::Failure);
}

TEST(PictureBmp, FailureTexts) {
    Bmp ok = bmpCases()[0].bmp;
    Bytes full = ok.build();
    Bytes truncated(full.begin(), full.end() - 5);
    EXPECT_EQ(failureOf([&] { decodeBmp(truncated, "x.bmp"); }),
              "Obrázek „x.bmp“ nelze načíst: soubor je zkrácený.");
    EXPECT_EQ(failureOf([&] { decodeBmp({}, "x.bmp"); }), "Obrázek „x.bmp“ nelze načíst: soubor je prázdný.");
    const Bytes png = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
    EXPECT_EQ(failureOf([&] { decodeBmp(png, "x.bmp"); }), "Obrázek „x.bmp“ nelze načíst: není to soubor BMP.");

    Bmp huge = ok;
    huge.width = 100000;
    EXPECT_EQ(failureOf([&] { decodeBmp(huge.build(), "v.bmp"); }),
              "Obrázek „v.bmp“ nelze načíst: jeho rozměr 100000 × 2 je příliš velký.");
    huge.width = 16384;
    huge.height = -16384;   // each side allowed, but 256 Mpixels in all is not
    EXPECT_EQ(failureOf([&] { decodeBmp(huge.build(), "v.bmp"); }),
              "Obrázek „v.bmp“ nelze načíst: jeho rozměr 16384 × 16384 je příliš velký.");
    huge.height = INT32_MIN;
    EXPECT_THROW(decodeBmp(huge.build()), forms::Failure);
    Bmp empty = ok;
    empty.height = 0;
    EXPECT_EQ(failureOf([&] { decodeBmp(empty.build(), "e.bmp"); }),
              "Obrázek „e.bmp“ nelze načíst: jeho rozměr 3 × 0 je nulový.");
    Bmp negative = ok;
    negative.width = -3;
    EXPECT_THROW(decodeBmp(negative.build()), forms::Failure);
    Bmp depth = ok;
    depth.bpp = 2;
    EXPECT_EQ(failureOf([&] { decodeBmp(depth.build(), "d.bmp"); }),
              "Obrázek „d.bmp“ nelze načíst: barevná hloubka 2 bity na bod není podporována.");
    Bmp jpegInside = ok;
    jpegInside.compression = 4;
    EXPECT_THROW(decodeBmp(jpegInside.build()), forms::Failure);
    Bmp rleOn24 = ok;
    rleOn24.compression = 1;
    EXPECT_THROW(decodeBmp(rleOn24.build()), forms::Failure);
    Bmp header = ok;
    header.headerSize = 20;
    EXPECT_THROW(decodeBmp(header.build()), forms::Failure);
}

TEST(PictureBmp, RandomDamageNeverCrashes) {
    // Damaged headers and data must end in a picture or a Failure, whatever the bytes say.
    std::mt19937 rng(47);
    for (const auto& c : bmpCases()) {
        const Bytes full = c.bmp.build();
        for (int i = 0; i < 300; ++i) {
            Bytes b = full;
            const int hits = 1 + int(rng() % 4);
            for (int k = 0; k < hits; ++k) b[rng() % b.size()] = uint8_t(rng());
            try {
                const PicturePtr p = decodeBmp(b);
                ASSERT_EQ(p->pixels().size(), size_t(p->width()) * size_t(p->height()));
            } catch (const forms::Failure&) {
            }
        }
    }
}

// An RLE8 file of w x h whose data are the given bytes (palette kPalette).
Bytes rle8(int32_t w, int32_t h, Bytes bits) { return Bmp{40, w, h, 8, 1, kPalette, {}, std::move(bits)}.build(); }

TEST(PictureBmp, RleRunsPastTheRowStopAtItsEnd) {
    // 8.5 million runs of 255 pixels on one row of 2: the column count would pass 2^31 and wrap.
    Bytes bits;
    const size_t runs = 8'500'000;
    bits.reserve(runs * 2 + 8);
    for (size_t i = 0; i < runs; ++i) {
        bits.push_back(0xFF);
        bits.push_back(2);   // red
    }
    bits.insert(bits.end(), {0, 0, 2, 3, 0, 1});   // end of line; next row: two green; end
    const PicturePtr p = decodeBmp(rle8(2, 2, bits));
    EXPECT_EQ(p->pixels(), (std::vector<uint32_t>{G, G, R, R}));
    // Deltas and absolute runs are clipped the same way, and the rows after them still decode.
    const PicturePtr q = decodeBmp(rle8(3, 2, {0, 2, 200, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 4, 0, 1}));
    EXPECT_EQ(q->pixels(), (std::vector<uint32_t>{B, K, K, K, K, K}));
}

TEST(PictureBmp, MasksAreReadOnlyFromTheBytesThatHoldThem) {
    // A 52-byte header holds the colour masks but no alpha mask, also with compression 6.
    for (uint32_t compression : {3u, 6u}) {
        SCOPED_TRACE(compression);
        const Bmp v2{52, 2, 1, 32, compression, {}, {0x00FF0000, 0x0000FF00, 0x000000FF},
                     {0x00, 0x00, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0x80}};
        EXPECT_EQ(decodeBmp(v2.build())->pixels(), (std::vector<uint32_t>{R, B}));
        // The header is the end of the file: the alpha mask is not looked for past it.
        Bytes cut = v2.build();
        cut.resize(14 + 52);
        EXPECT_EQ(failureOf([&] { decodeBmp(cut, "v.bmp"); }), "Obrázek „v.bmp“ nelze načíst: soubor je zkrácený.");
    }
    // After a 40-byte header, compression 6 is followed by four masks.
    const Bmp alpha{40, 2, 1, 32, 6, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                    {0x00, 0x00, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0xFF}};
    EXPECT_EQ(decodeBmp(alpha.build())->pixels(), (std::vector<uint32_t>{0x80FF0000, B}));
}

TEST(PictureBmp, PixelBudget) {
    // 16 Mpixels are allowed; a picture of more is refused before its pixels are made.
    const Bytes endOfBitmap = {0, 1};
    EXPECT_EQ(decodeBmp(rle8(4096, 4096, endOfBitmap))->width(), 4096);
    EXPECT_EQ(failureOf([&] { decodeBmp(rle8(4097, 4096, endOfBitmap), "big.bmp"); }),
              "Obrázek „big.bmp“ nelze načíst: jeho rozměr 4097 × 4096 je příliš velký.");
    // An uncompressed header claiming 16 Mpixels over a few bytes allocates nothing of that size.
    Bmp claim = bmpCases()[0].bmp;
    claim.width = 4096;
    claim.height = 4096;
    const Bytes file = claim.build();
    largestAllocation = 0;
    EXPECT_EQ(failureOf([&] { decodeBmp(file, "claim.bmp"); }), "Obrázek „claim.bmp“ nelze načíst: soubor je zkrácený.");
    EXPECT_LT(largestAllocation.load(), size_t(1) << 20);
}

TEST(Picture, KeyColorIsTheBottomLeftPixel) {
    const Picture p(2, 2, {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC});
    EXPECT_EQ(p.keyColor(), Color(0x77, 0x88, 0x99));
    const PicturePtr bmp = decodeBmp(bmpCases()[0].bmp.build());
    EXPECT_EQ(bmp->keyColor(), forms::colors::White);
    EXPECT_EQ(Picture(0, 0, {}).keyColor(), Color());
}

TEST(Picture, ConstructorChecksThePixelCount) {
    EXPECT_THROW(Picture(2, 2, {1, 2, 3}), forms::Failure);
    EXPECT_THROW(Picture(-1, 0, {}), forms::Failure);
    EXPECT_TRUE(Picture(0, 5, {}).empty());
}

TEST(Picture, EncodeBmp24RoundTrip) {
    std::vector<uint32_t> px;
    for (int i = 0; i < 5 * 3; ++i) px.push_back(0xFF000000u | uint32_t(i * 0x10F0D3));
    px[3] = 0x12345678;   // the alpha is dropped
    const Picture p(5, 3, px);
    const Bytes file = forms::encodeBmp24(p);
    const size_t stride = 16;   // 5 * 3 = 15 bytes, padded to 16
    ASSERT_EQ(file.size(), 54 + stride * 3);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(file[28], 24);   // bits per pixel
    const PicturePtr back = decodeBmp(file);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    for (size_t i = 0; i < px.size(); ++i) EXPECT_EQ(back->pixels()[i], px[i] | 0xFF000000u) << i;
}

// ------------------------------------------------------------------------------------ JPEG

namespace {

// Left half red, right half blue, 32x16.
Bytes redBlueJpeg(bool progressive = false) {
    return makeJpeg(32, 16, 3, JCS_RGB, [](int x, int) {
        return x < 16 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{0, 0, 255};
    }, 95, progressive);
}

// Where the marker FF <code> first (or last) occurs.
size_t findMarker(const Bytes& b, uint8_t code, bool last = false) {
    size_t found = std::string::npos;
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code) {
            found = i;
            if (!last) break;
        }
    return found;
}

void expectNear(uint32_t pixel, uint32_t expected, int tolerance = 12) {
    EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque";
    for (int shift : {16, 8, 0}) {
        const int a = int((pixel >> shift) & 0xFF), b = int((expected >> shift) & 0xFF);
        EXPECT_NEAR(a, b, tolerance) << std::hex << pixel << " vs " << expected;
    }
}

PicturePtr decodeJpeg(const Bytes& b, const std::string& name = "test.jpg") {
    return Picture::fromJpeg(b.data(), b.size(), name);
}

}  // namespace

TEST(PictureJpeg, DecodesRgb) {
    const PicturePtr p = decodeJpeg(redBlueJpeg());
    ASSERT_EQ(p->width(), 32);
    ASSERT_EQ(p->height(), 16);
    expectNear(p->pixel(4, 8), R);
    expectNear(p->pixel(27, 3), B);
}

TEST(PictureJpeg, DecodesGrayscale) {
    const Bytes b = makeJpeg(8, 8, 1, JCS_GRAYSCALE, [](int, int) { return std::vector<uint8_t>{128}; });
    const PicturePtr p = decodeJpeg(b);
    ASSERT_EQ(p->width(), 8);
    expectNear(p->pixel(3, 3), 0xFF808080, 3);
}

TEST(PictureJpeg, DecodesAdobeCmyk) {
    // libjpeg writes an Adobe marker with CMYK; Adobe's convention stores the inks inverted,
    // so red (no cyan, full magenta and yellow, no black) is stored as 255, 0, 0, 255.
    const Bytes b = makeJpeg(8, 8, 4, JCS_CMYK, [](int, int) { return std::vector<uint8_t>{255, 0, 0, 255}; });
    const PicturePtr p = decodeJpeg(b);
    expectNear(p->pixel(4, 4), R);
}

TEST(PictureJpeg, TruncatedFileFailsClearly) {
    const Bytes full = redBlueJpeg();
    const Bytes half(full.begin(), full.begin() + long(full.size() / 2));
    EXPECT_EQ(failureOf([&] { decodeJpeg(half, "loco.jpg"); }),
              "Obrázek „loco.jpg“ nelze načíst: soubor je zkrácený.");
    // Every shorter prefix fails, down to the one that lacks only the end marker.
    for (size_t n = 0; n < full.size(); ++n) {
        const Bytes part(full.begin(), full.begin() + long(n));
        EXPECT_THROW(decodeJpeg(part), forms::Failure) << "prefix of " << n << " bytes";
    }
}

TEST(PictureJpeg, DecodesProgressive) {
    const PicturePtr p = decodeJpeg(redBlueJpeg(true));
    expectNear(p->pixel(4, 8), R);
    expectNear(p->pixel(27, 3), B);
}

TEST(PictureJpeg, DataCutOutBeforeTheEndMarkerFailsClearly) {
    // The file is cut short and given its end marker again: the decoder meets the marker inside
    // the picture's data and would fill the rest with grey.
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const Bytes full = redBlueJpeg(progressive);
        const size_t sos = findMarker(full, 0xDA, true);
        ASSERT_NE(sos, std::string::npos);
        Bytes cut(full.begin(), full.begin() + long(sos + (full.size() - sos) / 2));
        cut.insert(cut.end(), {0xFF, 0xD9});
        EXPECT_EQ(failureOf([&] { decodeJpeg(cut, "cut.jpg"); }), "Obrázek „cut.jpg“ nelze načíst: soubor je zkrácený.");
    }
}

TEST(PictureJpeg, TooManyScansFailClearly) {
    // The last scan of a progressive file repeated until the file has 300 scans.
    const Bytes full = redBlueJpeg(true);
    const size_t sos = findMarker(full, 0xDA, true), eoi = findMarker(full, 0xD9, true);
    ASSERT_LT(sos, eoi);
    Bytes many(full.begin(), full.begin() + long(eoi));
    for (int i = 0; i < 300; ++i) many.insert(many.end(), full.begin() + long(sos), full.begin() + long(eoi));
    many.insert(many.end(), {0xFF, 0xD9});
    EXPECT_EQ(failureOf([&] { decodeJpeg(many, "scans.jpg"); }),
              "Obrázek „scans.jpg“ nelze načíst: má více než 100 průchodů.");
}

// A reader that knows what its pictures show gives tighter bounds: a picture beyond them is
// refused from its header, naming what the bounds are for; bounds never lift the largest size.
TEST(PictureBounds, TighterBoundsRefuseFromTheHeader) {
    const forms::PictureBounds tile{16, 16, 256, "dlaždici"};
    const Bytes jpeg = redBlueJpeg();  // 32 x 16
    const Bytes bmp = bmpCases()[0].bmp.build();  // 3 x 2
    largestAllocation = 0;
    EXPECT_EQ(failureOf([&] { Picture::fromJpeg(jpeg.data(), jpeg.size(), "t.jpg", tile); }),
              "Obrázek „t.jpg“ nelze načíst: jeho rozměr 32 × 16 je pro dlaždici příliš velký (nejvýše 16 × 16).");
    EXPECT_LT(largestAllocation.load(), size_t(64) << 10);
    EXPECT_EQ(Picture::fromMemory(jpeg.data(), jpeg.size(), "t.jpg", {32, 16, 512, "dlaždici"})->width(), 32);
    EXPECT_EQ(failureOf([&] { Picture::fromMemory(bmp.data(), bmp.size(), "t.bmp", {3, 1, 3, "pruh"}); }),
              "Obrázek „t.bmp“ nelze načíst: jeho rozměr 3 × 2 je pro pruh příliš velký (nejvýše 3 × 1).");
    EXPECT_EQ(failureOf([&] { Picture::fromBmp(bmp.data(), bmp.size(), "t.bmp", {8, 8, 4, "dlaždici"}); }),
              "Obrázek „t.bmp“ nelze načíst: jeho rozměr 3 × 2 je pro dlaždici příliš velký (nejvýše 4 body).");
    Bmp huge = bmpCases()[0].bmp;
    huge.width = 100000;
    const Bytes wide = huge.build();
    EXPECT_EQ(failureOf([&] { Picture::fromBmp(wide.data(), wide.size(), "v.bmp", {200000, 200000, int64_t(1) << 40, "x"}); }),
              "Obrázek „v.bmp“ nelze načíst: jeho rozměr 100000 × 2 je příliš velký.");
}

TEST(PictureJpeg, PixelBudget) {
    // A small file whose frame header claims 8192x8192 is refused before it is decoded.
    Bytes b = redBlueJpeg();
    const size_t sof = findMarker(b, 0xC0);
    ASSERT_NE(sof, std::string::npos);
    for (size_t at : {sof + 5, sof + 7}) {   // height, then width, big-endian
        b[at] = 0x20;
        b[at + 1] = 0x00;
    }
    largestAllocation = 0;
    EXPECT_EQ(failureOf([&] { decodeJpeg(b, "big.jpg"); }), "Obrázek „big.jpg“ nelze načíst: jeho rozměr 8192 × 8192 je příliš velký.");
    EXPECT_LT(largestAllocation.load(), size_t(8) << 20);
}

TEST(PictureJpeg, GarbageFailsClearly) {
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(failureOf([&] { decodeJpeg(text, "a.jpg"); }), "Obrázek „a.jpg“ nelze načíst: není to soubor JPEG.");
    EXPECT_EQ(failureOf([&] { decodeJpeg({}, "a.jpg"); }), "Obrázek „a.jpg“ nelze načíst: soubor je prázdný.");
    Bytes garbage = {0xFF, 0xD8, 0xFF};
    std::mt19937 rng(1250);
    for (int i = 0; i < 200; ++i) garbage.push_back(uint8_t(rng()));
    const std::string f = failureOf([&] { decodeJpeg(garbage, "g.jpg"); });
    EXPECT_EQ(f.rfind("Obrázek „g.jpg“ nelze načíst: ", 0), 0u) << f;
}

TEST(PictureJpeg, RandomDamageNeverCrashes) {
    const Bytes full = redBlueJpeg();
    std::mt19937 rng(47);
    for (int i = 0; i < 300; ++i) {
        Bytes b = full;
        const int hits = 1 + int(rng() % 6);
        for (int k = 0; k < hits; ++k) b[rng() % b.size()] = uint8_t(rng());
        try {
            const PicturePtr p = decodeJpeg(b);
            ASSERT_EQ(p->pixels().size(), size_t(p->width()) * size_t(p->height()));
        } catch (const forms::Failure& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Obrázek „test.jpg“ nelze načíst: ", 0), 0u) << e.what();
        }
    }
}

// ------------------------------------------------------------------------ memory and files

TEST(Picture, FromMemoryChoosesByExtension) {
    const Bytes bmp = bmpCases()[0].bmp.build();
    const Bytes jpg = redBlueJpeg();
    EXPECT_EQ(Picture::fromMemory(bmp.data(), bmp.size(), "Vuz.BMP")->width(), 3);
    EXPECT_EQ(Picture::fromMemory(jpg.data(), jpg.size(), "loco.JPG")->width(), 32);
    EXPECT_EQ(Picture::fromMemory(jpg.data(), jpg.size(), "loco.jpeg")->width(), 32);
    // A JPEG under a .bmp name is still read, as are known contents under another name.
    EXPECT_EQ(Picture::fromMemory(jpg.data(), jpg.size(), "renamed.bmp")->width(), 32);
    EXPECT_EQ(Picture::fromMemory(bmp.data(), bmp.size(), "noext")->width(), 3);
    const Bytes png = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
    EXPECT_EQ(failureOf([&] { Picture::fromMemory(png.data(), png.size(), "x.png"); }),
              "Obrázek „x.png“ nelze načíst: jeho formát není podporován (jen BMP a JPEG).");
    EXPECT_EQ(failureOf([&] { Picture::fromMemory(png.data(), png.size(), "x.bmp"); }),
              "Obrázek „x.bmp“ nelze načíst: není to soubor BMP.");
}

TEST(Picture, FromFile) {
    std::string dir = (std::filesystem::temp_directory_path() / "lorenov-pic-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const Bytes bmp = bmpCases()[0].bmp.build();
    {
        std::ofstream f(dir + "/Vuz.bmp", std::ios::binary);
        f.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    }
    const PicturePtr p = Picture::fromFile(dir + "\\VUZ.BMP");   // resolved case-insensitively
    EXPECT_EQ(p->width(), 3);
    EXPECT_EQ(p->pixel(0, 0), R);
    EXPECT_EQ(failureOf([&] { Picture::fromFile(dir + "/none.bmp"); }),
              "Soubor „" + dir + "/none.bmp“ nelze otevřít: soubor nebo složka neexistuje.");
    std::filesystem::remove_all(dir);
}

// ------------------------------------------------------------------------ deferred decoding

TEST(PictureDeferred, HasItsSizeAtOnceAndDecodesAsFromMemoryOnFirstUse) {
    struct Case {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    for (const auto& c : bmpCases()) cases.push_back({std::string(c.name) + ".bmp", c.bmp.build()});
    cases.push_back({"baseline.jpg", redBlueJpeg()});
    cases.push_back({"progressive.jpg", redBlueJpeg(true)});
    cases.push_back({"jpeg-named.bmp", redBlueJpeg()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PicturePtr eager = Picture::fromMemory(c.bytes.data(), c.bytes.size(), c.name);
        const PicturePtr lazy = Picture::deferred(c.bytes.data(), c.bytes.size(), c.name);
        EXPECT_EQ(lazy->width(), eager->width());
        EXPECT_EQ(lazy->height(), eager->height());
        EXPECT_FALSE(lazy->decoded());
        EXPECT_EQ(lazy->pixels(), eager->pixels());
        EXPECT_TRUE(lazy->decoded());
        EXPECT_EQ(lazy->keyColor(), eager->keyColor());
    }
}

TEST(PictureDeferred, AnUnreadableHeaderFailsAtOnceWithTheDecodersText) {
    const Bytes bmp = bmpCases()[0].bmp.build();
    const Bytes png = {0x89, 'P', 'N', 'G', 0, 0, 0, 0};
    const Bytes shortBmp(bmp.begin(), bmp.begin() + 20);
    Bytes noWidth = bmp;
    noWidth[18] = noWidth[19] = noWidth[20] = noWidth[21] = 0;
    for (const auto& [bytes, name] : {std::pair{png, "x.png"}, {shortBmp, "short.bmp"}, {noWidth, "flat.bmp"}, {Bytes{}, "empty.jpg"}}) {
        SCOPED_TRACE(name);
        const std::string expected = failureOf([&] { Picture::fromMemory(bytes.data(), bytes.size(), name); });
        EXPECT_NE(expected, "(no failure)");
        EXPECT_EQ(failureOf([&] { Picture::deferred(bytes.data(), bytes.size(), name); }), expected);
    }
}

TEST(PictureDeferred, DamageBehindASoundHeaderGivesTransparentPixelsOfTheStatedSize) {
    // Only bytes known to decode are deferred (the layout compiler decodes every built-in
    // picture); should they not, the picture keeps its size and draws nothing, never crashes.
    const Bytes full = bmpCases()[0].bmp.build();
    const Bytes cut(full.begin(), full.end() - 8);
    const PicturePtr p = Picture::deferred(cut.data(), cut.size(), "cut.bmp");
    ASSERT_EQ(p->width(), 3);
    ASSERT_EQ(p->height(), 2);
    EXPECT_EQ(p->pixels(), std::vector<uint32_t>(6, 0));
}

TEST(PictureDeferred, ReadersOnSeveralThreadsShareOneDecoding) {
    const Bytes jpg = redBlueJpeg(true);
    const PicturePtr p = Picture::deferred(jpg.data(), jpg.size(), "shared.jpg");
    std::vector<const std::vector<uint32_t>*> seen(4);
    std::vector<std::thread> readers;
    for (size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&, i] { seen[i] = &p->pixels(); });
    for (auto& t : readers) t.join();
    for (const auto* s : seen) EXPECT_EQ(s, &p->pixels());
    expectNear(p->pixel(4, 8), R);
}
