// The committed pictures of the picture store (layouts/pictures/A3): every one is there, decodes,
// and has exactly the size the program reads state from; transparent ones leave out a key colour
// without a fringe of it; and the pictures show the colours their names stand for.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/failure.h"
#include "forms/picture.h"

using forms::Picture;
using forms::PicturePtr;

namespace {

struct StorePicture {
    const char* name;
    int width, height;
    bool transparent;
};

// clang-format off
const StorePicture kStore[] = {
    {"TelBilaOff", 16, 14, false}, {"TelBilaOn", 16, 14, false},
    {"ClonkaB", 23, 23, false}, {"ClonkaC", 23, 23, false}, {"ClonkaR", 23, 23, false}, {"ClonkaZ", 23, 23, false},
    {"ClonkaCB1", 23, 23, false}, {"ClonkaCB2", 23, 23, false}, {"ClonkaCB3", 23, 23, false},
    {"ClonkaRB1", 23, 23, false}, {"ClonkaRB2", 23, 23, false}, {"ClonkaRB3", 23, 23, false},
    {"ClonkaZB1", 23, 23, false}, {"ClonkaZB2", 23, 23, false}, {"ClonkaZB3", 23, 23, false},
    {"ClonkaBR1", 23, 23, false}, {"ClonkaBR2", 23, 23, false}, {"ClonkaBR3", 23, 23, false},
    {"ClonkaBZ1", 23, 23, false}, {"ClonkaBZ2", 23, 23, false}, {"ClonkaBZ3", 23, 23, false},
    {"ClonkaBC1", 23, 23, false}, {"ClonkaBC2", 23, 23, false}, {"ClonkaBC3", 23, 23, false},
    {"ZapadkaB", 14, 14, false}, {"ZapadkaR", 14, 14, false}, {"ZapadkaC", 14, 14, false},
    {"Klicka0", 19, 58, true}, {"KlickaL", 42, 55, true}, {"KlickaP", 42, 55, true},
    {"Zavernik0", 19, 58, true}, {"ZavernikL", 42, 55, true}, {"ZavernikP", 42, 55, true},
    {"Tl", 12, 14, true},
    {"Tl2", 22, 17, false}, {"Tl4", 22, 17, false},
    {"Tl3", 26, 21, false}, {"Tl5", 26, 21, false},
    {"Paka1", 31, 274, false}, {"Paka2", 31, 274, false}, {"Paka3", 31, 274, false}, {"Paka4", 31, 274, false},
    {"Paka5", 31, 274, false}, {"Paka10", 31, 274, false}, {"Paka11", 31, 274, false},
    {"Paka6", 58, 274, false}, {"Paka7", 58, 274, false}, {"Paka8", 58, 274, false}, {"Paka9", 58, 274, false},
    {"PakaHL", 48, 418, true}, {"PakaHP", 48, 418, true}, {"PakaDL", 48, 418, true}, {"PakaDP", 48, 418, true},
    {"PakaSL", 48, 26, true}, {"PakaSP", 48, 26, true},
    {"KlicOff", 25, 7, true}, {"Klic0", 7, 25, true}, {"KlicOn", 25, 7, true},
    {"NVTOff", 12, 34, true}, {"NVTOn", 12, 34, true}, {"NVTStop", 12, 35, true}, {"NVTStop2", 12, 39, true},
    {"NVZ", 12, 14, true}, {"NVZStop", 20, 20, true},
    {"KlikaLOff", 76, 117, false}, {"KlikaLOn", 76, 117, false},
    {"KlikaPOff", 76, 117, false}, {"KlikaPOn", 76, 117, false},
    {"VozidloPrazdne", 1, 64, false},
};
// clang-format on

const std::filesystem::path kDir = std::filesystem::path(LORENOV_SOURCE_DIR) / "layouts" / "pictures" / "A3";

PicturePtr load(const std::string& name) { return Picture::fromFile((kDir / (name + ".bmp")).string()); }

int red(uint32_t p) { return int((p >> 16) & 0xFF); }
int green(uint32_t p) { return int((p >> 8) & 0xFF); }
int blue(uint32_t p) { return int(p & 0xFF); }
uint32_t rgbOf(uint32_t p) { return p & 0xFFFFFF; }

// What a shutter or latch pixel shows, by broad colour class.
char colourClass(uint32_t p) {
    const int r = red(p), g = green(p), b = blue(p);
    if (r > 170 && g > 170 && b > 160) return 'B';                  // white
    if (r < 70 && g < 70 && b < 70) return 'C';                     // black
    if (r > 120 && g < 90 && b < 90) return 'R';                    // red
    if (g > 80 && g > r + 40 && g > b + 20) return 'Z';             // green
    return '?';
}

// Whether a pixel is clearly coloured and of the same hue as a coloured key: what a blend of
// the key colour with a grey or a dark edge looks like.
bool sameHue(uint32_t px, uint32_t key) {
    const double km = (red(key) + green(key) + blue(key)) / 3.0, pm = (red(px) + green(px) + blue(px)) / 3.0;
    const double k[3] = {red(key) - km, green(key) - km, blue(key) - km};
    const double q[3] = {red(px) - pm, green(px) - pm, blue(px) - pm};
    const double kk = k[0] * k[0] + k[1] * k[1] + k[2] * k[2], qq = q[0] * q[0] + q[1] * q[1] + q[2] * q[2];
    if (kk < 40.0 * 40.0 || qq < 30.0 * 30.0) return false;
    return (k[0] * q[0] + k[1] * q[1] + k[2] * q[2]) / std::sqrt(kk * qq) > 0.9;
}

TEST(StorePictures, EveryPictureIsThereDecodesAndHasItsExactSize) {
    ASSERT_EQ(std::size(kStore), 69u);
    for (const StorePicture& s : kStore) {
        SCOPED_TRACE(s.name);
        PicturePtr p;
        ASSERT_NO_THROW(p = load(s.name));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width(), s.width);
        EXPECT_EQ(p->height(), s.height);
    }
}

TEST(StorePictures, TheFolderHoldsNoPictureOutsideTheStore) {
    std::set<std::string> known;
    for (const StorePicture& s : kStore) known.insert(std::string(s.name) + ".bmp");
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".md") continue;
        EXPECT_TRUE(known.count(file)) << file << " is not a picture of the store (misnamed?)";
        ++found;
    }
    EXPECT_EQ(found, 69);
}

// A transparent picture leaves out its bottom-left colour. It must show something else for the
// most part, and no visible pixel may carry the key's hue: an edge blended against the key
// colour would draw as a pink fringe around the equipment.
TEST(StorePictures, TransparentPicturesHaveAKeyColourAndNoFringeOfIt) {
    for (const StorePicture& s : kStore) {
        if (!s.transparent) continue;
        SCOPED_TRACE(s.name);
        const PicturePtr p = load(s.name);
        const uint32_t key = rgbOf(p->pixel(0, p->height() - 1));
        EXPECT_EQ(p->keyColor().rgb(), key);
        std::map<uint32_t, int> visible;
        int keyed = 0, fringe = 0;
        for (uint32_t px : p->pixels()) {
            if (rgbOf(px) == key) {
                ++keyed;
                continue;
            }
            ++visible[rgbOf(px)];
            if (sameHue(px, key)) ++fringe;
        }
        ASSERT_FALSE(visible.empty()) << "the picture is all key colour";
        EXPECT_GT(keyed, 0);
        const int total = p->width() * p->height();
        EXPECT_GE(total - keyed, total / 10) << "almost nothing of the picture is visible";
        EXPECT_EQ(fringe, 0) << "visible pixels in the key colour's hue";
    }
}

// Block windows and latch windows: the colour of the whole window, and for the shutter states
// which colour lies above which and which one covers more of the window's middle column.
TEST(StorePictures, BlockWindowsShowTheirShutterColours) {
    struct Case {
        const char* name;
        char top, bottom;
        int topQuarters;  // how much of the window the upper colour covers, in quarters
    };
    const Case cases[] = {
        {"ClonkaB", 'B', 'B', 4},   {"ClonkaC", 'C', 'C', 4},   {"ClonkaR", 'R', 'R', 4},   {"ClonkaZ", 'Z', 'Z', 4},
        {"ClonkaCB1", 'C', 'B', 1}, {"ClonkaCB2", 'C', 'B', 2}, {"ClonkaCB3", 'C', 'B', 3},
        {"ClonkaRB1", 'R', 'B', 1}, {"ClonkaRB2", 'R', 'B', 2}, {"ClonkaRB3", 'R', 'B', 3},
        {"ClonkaZB1", 'Z', 'B', 1}, {"ClonkaZB2", 'Z', 'B', 2}, {"ClonkaZB3", 'Z', 'B', 3},
        {"ClonkaBR1", 'B', 'R', 1}, {"ClonkaBR2", 'B', 'R', 2}, {"ClonkaBR3", 'B', 'R', 3},
        {"ClonkaBZ1", 'B', 'Z', 1}, {"ClonkaBZ2", 'B', 'Z', 2}, {"ClonkaBZ3", 'B', 'Z', 3},
        {"ClonkaBC1", 'B', 'C', 1}, {"ClonkaBC2", 'B', 'C', 2}, {"ClonkaBC3", 'B', 'C', 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PicturePtr p = load(c.name);
        // The middle column of the window, top to bottom, as colour classes (the frame and
        // the shutter edge fall outside every class and are left out).
        const int x = p->width() / 2;
        std::string column;
        for (int y = 5; y < p->height() - 5; ++y) {
            const char k = colourClass(p->pixel(x, y));
            if (k != '?') column += k;
        }
        ASSERT_FALSE(column.empty());
        EXPECT_EQ(column.front(), c.top) << column;
        EXPECT_EQ(column.back(), c.bottom) << column;
        const auto upper = std::count(column.begin(), column.end(), c.top);
        const auto lower = std::count(column.begin(), column.end(), c.bottom);
        EXPECT_EQ(upper + (c.top == c.bottom ? 0 : lower), long(column.size())) << column;
        if (c.topQuarters == 1) {
            EXPECT_LT(upper, lower) << column;
        } else if (c.topQuarters == 2) {
            EXPECT_LE(std::abs(upper - lower), 2) << column;
        } else if (c.topQuarters == 3) {
            EXPECT_GT(upper, lower) << column;
        }
    }
    for (auto [name, colour] : {std::pair{"ZapadkaB", 'B'}, {"ZapadkaR", 'R'}, {"ZapadkaC", 'C'}}) {
        const PicturePtr p = load(name);
        EXPECT_EQ(colourClass(p->pixel(p->width() / 2, p->height() / 2)), colour) << name;
    }
}

TEST(StorePictures, EmptyVehiclePlaceIsOneGreenColumn) {
    const PicturePtr p = load("VozidloPrazdne");
    for (uint32_t px : p->pixels()) ASSERT_EQ(rgbOf(px), 0x008000u);
}

TEST(StorePictures, LitTelephoneLampIsBrighterThanTheDarkOne) {
    auto centreLight = [](const char* name) {
        const PicturePtr p = load(name);
        int sum = 0;
        for (int y = p->height() / 2 - 2; y < p->height() / 2 + 2; ++y)
            for (int x = p->width() / 2 - 2; x < p->width() / 2 + 2; ++x)
                sum += red(p->pixel(x, y)) + green(p->pixel(x, y)) + blue(p->pixel(x, y));
        return sum / 48;
    };
    EXPECT_GT(centreLight("TelBilaOn"), centreLight("TelBilaOff") + 25);
    EXPECT_GT(centreLight("TelBilaOn"), 220);
}

// A handle thrown up shows in the upper part of its picture, one thrown down in the lower part;
// the other end of the picture is left out entirely.
TEST(StorePictures, LeverHandlesShowAtTheEndTheyAreThrownTo) {
    for (auto [name, up] : {std::pair{"PakaHL", true}, {"PakaHP", true}, {"PakaDL", false}, {"PakaDP", false}}) {
        SCOPED_TRACE(name);
        const PicturePtr p = load(name);
        const uint32_t key = rgbOf(p->pixel(0, p->height() - 1));
        int upper = 0, lower = 0;
        for (int y = 0; y < p->height(); ++y)
            for (int x = 0; x < p->width(); ++x)
                if (rgbOf(p->pixel(x, y)) != key) (y < p->height() / 2 ? upper : lower)++;
        EXPECT_GT(up ? upper : lower, 4 * (up ? lower : upper));
        const int emptyRow = up ? p->height() - 1 : 0;
        for (int x = 0; x < p->width(); ++x) EXPECT_EQ(rgbOf(p->pixel(x, emptyRow)), key);
    }
}

}  // namespace
