// The pictures of the platform view: the exit signals at both ends of the platform tracks (a
// black signal head with its lamp sockets on a steel mast; the lamps themselves are round
// shapes of the layout laid over the sockets), the dwarf shunting signal of track 5, the stop
// marker and the seven destination boards.
//
// Lamp sockets and the layout's lamp shapes must meet: in the signal pictures the sockets are
// 13 px circles whose left edge lies 7 px (left-end signals, mast on the outer side) or 5 px
// (right-end signals) from the picture's left edge, at 3, 17, 31 and 45 px from its top (the
// shunting signal: 3 and 17 px).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kHead = rgb(34, 34, 36);         // black-painted signal head
constexpr Rgb kHood = rgb(58, 58, 62);
constexpr Rgb kLens = rgb(22, 24, 26);          // a dark lamp lens
constexpr Rgb kMast = rgb(150, 156, 162);       // galvanised steel mast
constexpr Rgb kWhite = rgb(244, 244, 238);
constexpr Rgb kRed = rgb(206, 32, 28);
constexpr Rgb kBoardBlue = rgb(18, 62, 140);
constexpr Rgb kPost = rgb(120, 124, 128);

// A lamp socket: a hood ring round a dark lens, lens top-left at (x, y), 13 px across.
void socket(Canvas& c, float x, float y) {
    const float cx = x + 6.5f, cy = y + 6.5f;
    c.fill(circle(cx, cy, 6.9f), ring(cx, cy, 5.0f, 6.9f, kHood, kMetal));
    c.fill(circle(cx, cy, 5.2f), radial(cx - 1.5f, cy - 1.8f, 5.5f, lighten(kLens, 0.12f), kLens));
    c.fill(ellipse(cx - 1.6f, cy - 2.0f, 1.6f, 0.9f), rgb(255, 255, 255), 0.18f);
}

// A signal head: a plate with rounded ends from x0 to x1, y0 to y1, lamp sockets at the given
// tops, lens left edge at lx.
void head(Canvas& c, float x0, float y0, float x1, float y1, float lx, std::initializer_list<float> tops) {
    const Shape plate = roundRect(x0, y0, x1, y1, (x1 - x0) / 2.2f);
    c.fillSoft(moved(plate, 0.8f, 1.0f), kShadow, 1.2f, 0.55f);
    c.fill(plate, bevel(plate, 2.0f, kHead, kPaint));
    // The white border stripe of a main signal's head.
    c.fill(outline(roundRect(x0 + 1.2f, y0 + 1.2f, x1 - 1.2f, y1 - 1.2f, (x1 - x0) / 2.6f), 0.9f), kWhite, 0.55f);
    for (float t : tops) socket(c, lx, t);
}

// A vertical mast with a cap, x centre mx, from y0 to y1.
void mast(Canvas& c, float mx, float y0, float y1) {
    c.fillSoft(rect(mx - 1.2f, y0 + 1, mx + 2.6f, y1), kShadow, 1.0f, 0.4f);
    c.fill(rect(mx - 1.6f, y0, mx + 1.6f, y1), tube(mx, y0, mx, y1, 1.6f, kMast, kMetal));
    c.fill(roundRect(mx - 2.2f, y0 - 1.0f, mx + 2.2f, y0 + 1.2f, 0.8f), darken(kMast, 0.2f));
}

// Exit signal: mast on the left (left-end signals) or on the right (right-end signals).
void exitSignal(Canvas& c, bool mastLeft) {
    const float lx = mastLeft ? 7 : 5;  // lens left edge
    const float x0 = lx - 2.6f, x1 = lx + 15.6f;
    mast(c, mastLeft ? 2.6f : 22.4f, 4, H(c));
    // The bracket that holds the head on the mast.
    const float bx0 = mastLeft ? 2.6f : x1 - 1, bx1 = mastLeft ? x0 + 1 : 22.4f;
    c.fill(rect(bx0, 8, bx1, 10.5f), darken(kMast, 0.25f));
    c.fill(rect(bx0, 52, bx1, 54.5f), darken(kMast, 0.25f));
    head(c, x0, 0.5f, x1, 60.5f, lx, {3, 17, 31, 45});
    // A white and red number plate below the head.
    const float px0 = lx - 0.5f, px1 = lx + 13.5f;
    c.fill(rect(px0, 61.2f, px1, 64), kWhite);
    c.fill(rect(px0 + 2, 62.0f, px1 - 2, 63.2f), kRed);
}

// The dwarf shunting signal of track 5: two lamps on a low stand.
void shuntingSignal(Canvas& c) {
    const float lx = 7;
    c.fill(rect(9.5f, 28, 17.5f, H(c)), tube(13.5f, 28, 13.5f, H(c), 4.0f, kMast, kMetal));
    c.fill(rect(6.5f, H(c) - 2.5f, 20.5f, H(c)), darken(kMast, 0.3f));
    head(c, lx - 2.6f, 0.5f, lx + 15.6f, 31.5f, lx, {3, 17});
}

// The stop marker: a square white enamel board in a black rim with a black bar across, on a
// post; the head of a train stopping at the platform halts at it.
void stopMarker(Canvas& c) {
    c.fill(rect(7.5f, 12, 9.5f, H(c)), tube(8.5f, 12, 8.5f, H(c), 1.0f, kPost, kMetal));
    const Shape board = rect(2, 0, 15, 13);
    c.fillSoft(moved(board, 0.6f, 0.8f), kShadow, 1.0f, 0.5f);
    c.fill(board, rgb(22, 22, 24));
    c.fill(rect(3, 1, 14, 12), linear(0, 1, rgb(240, 240, 232), 0, 12, rgb(216, 216, 208)));
    c.fill(rect(4, 5, 13, 8), rgb(22, 22, 24));
}

// ---- the track bed ----------------------------------------------------------------------

// A pseudo-random value in [0, 1) for a pixel or an index, the same on every run.
float grain(int x, int y = 0) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65536.f;
}

// A plain track seen from above, as long as the widest canvas: the gravel of the ballast, wooden
// sleepers every 9 px across it, and the two rails on their sleepers. The rails' heads lie 5 and
// 17 px from the top, where the layout's rail outline draws their bright running edge.
constexpr Rgb kBallast = rgb(112, 102, 90);
constexpr Rgb kSleeper = rgb(66, 50, 38);
constexpr Rgb kRail = rgb(96, 92, 90);

void trackBed(Canvas& c) {
    c.fill(rect(0, 0, W(c), H(c)), Paint([](float x, float y) {
        const float g = grain(int(x), int(y));
        const float edge = std::min(y, 22.f - y) < 2.f ? 0.8f : 1.f;  // the bed's shoulders lie lower
        return scale(mix(darken(kBallast, 0.25f), lighten(kBallast, 0.2f), g), edge);
    }));
    for (int i = 0; i * 9 < c.width(); ++i) {
        const float x = float(i * 9) + 2.f + grain(i, 7) * 0.8f;
        const float w = 3.4f + grain(i, 11) * 0.6f;
        const Shape sleeper = roundRect(x, 1.6f, x + w, 20.4f, 0.6f);
        c.fillSoft(moved(sleeper, 0.8f, 0.6f), kShadow, 0.8f, 0.35f);
        const Rgb wood = mix(kSleeper, darken(kSleeper, 0.3f), grain(i, 3));
        c.fill(sleeper, Paint([wood, x, w](float px, float) { return mix(lighten(wood, 0.15f), wood, (px - x) / w); }));
    }
    for (float head : {5.f, 17.f}) {
        c.fill(rect(0, head + 1.0f, W(c), head + 2.2f), kShadow, 0.35f);  // the shadow of the rail
        c.fill(rect(0, head - 1.5f, W(c), head + 1.5f), tube(0, head, W(c), head, 1.5f, kRail, kMetal));
    }
}

// ---- lettering of the boards ----------------------------------------------------------------

// A 3 x 5 pixel font of the capitals and digits the boards need (N is four pixels wide, a full
// stop one),
// rows top to bottom, '1' an inked pixel. The Czech capitals are a base letter with its accent in
// the two rows above.
struct Glyph {
    const char* rows;
    int width;
};
Glyph glyph(char32_t ch) {
    switch (ch) {
        case U'A': return {".1.1.11111.11.1", 3};
        case U'B': return {"11.1.111.1.111.", 3};
        case U'C': return {".111..1..1...11", 3};
        case U'D': return {"11.1.11.11.111.", 3};
        case U'E': return {"1111..11.1..111", 3};
        case U'H': return {"1.11.11111.11.1", 3};
        case U'I': return {"111.1..1..1.111", 3};
        case U'K': return {"1.11.111.1.11.1", 3};
        case U'L': return {"1..1..1..1..111", 3};
        case U'N': return {"1..111.11.111..11..1", 4};
        case U'O': return {".1.1.11.11.1.1.", 3};
        case U'R': return {"11.1.111.1.11.1", 3};
        case U'S': return {".111...1...111.", 3};
        case U'T': return {"111.1..1..1..1.", 3};
        case U'U': return {"1.11.11.11.1111", 3};
        case U'V': return {"1.11.11.1.1..1.", 3};
        case U'Z': return {"111..1.1.1..111", 3};
        case U'-': return {"......111......", 3};
        case U'.': return {"....1", 1};
        case U'1': return {".1.11..1..1.111", 3};
        case U'2': return {"11...1.1.1..111", 3};
        case U'3': return {"11...1.1...111.", 3};
        case U'4': return {"1.11.1111..1..1", 3};
        case U'5': return {"1111..11...111.", 3};
    }
    return {"...............", 3};
}

// The accent over a Czech capital, as two rows of three pixels, and the letter under it.
struct Accented {
    char32_t base;
    const char* accent;  // nullptr: none
};
Accented accented(char32_t ch) {
    switch (ch) {
        case U'Á': return {U'A', "..1.1."};
        case U'Í': return {U'I', "..1.1."};
        case U'Č': return {U'C', "1.1.1."};
    }
    return {ch, nullptr};
}

void pixels(Canvas& c, const char* rows, int width, int height, float x, float y, float px, Rgb colour) {
    for (int r = 0; r < height; ++r)
        for (int k = 0; k < width; ++k)
            if (rows[r * width + k] == '1')
                c.fill(rect(x + float(k) * px, y + float(r) * px, x + float(k + 1) * px, y + float(r + 1) * px), colour);
}

// One character with its top-left at (x, y), px pixels to a font pixel; its accent, if any, in
// the two font rows above.
void letter(Canvas& c, char32_t ch, float x, float y, float px, Rgb colour) {
    const Accented a = accented(ch);
    const Glyph g = glyph(a.base);
    pixels(c, g.rows, g.width, 5, x, y, px, colour);
    if (a.accent) pixels(c, a.accent, 3, 2, x, y - 2 * px, px, colour);
}

// The width of a line of text in pixels: one pixel between characters.
int textWidth(const std::u32string& text) {
    int w = -1;
    for (char32_t ch : text) w += glyph(accented(ch).base).width + 1;
    return std::max(w, 0);
}

// A line of text centred across the picture, its capitals' tops at y.
void centredLine(Canvas& c, const std::u32string& text, float y, Rgb colour) {
    float x = float((c.width() - textWidth(text)) / 2);
    for (char32_t ch : text) {
        letter(c, ch, x, y, 1, colour);
        x += float(glyph(accented(ch).base).width + 1);
    }
}

// ---- destination boards -------------------------------------------------------------------

// A platform destination board as the stations put them up: a white enamel plate in a black rim,
// bolted to two grey posts, with the destination's name in black capitals, hyphenated over two
// lines where it is too long for one (the panel of the train tab shows it in full).
constexpr Rgb kEnamelWhite = rgb(240, 240, 232);
constexpr Rgb kSignBlack = rgb(22, 22, 24);

void board(Canvas& c, std::initializer_list<std::u32string> lines) {
    constexpr float kPlate = 18;  // the plate's height; the posts show below it
    c.fill(rect(3, kPlate - 1, 4.6f, H(c)), tube(3.8f, kPlate, 3.8f, H(c), 0.8f, kPost, kMetal));
    c.fill(rect(18.4f, kPlate - 1, 20, H(c)), tube(19.2f, kPlate, 19.2f, H(c), 0.8f, kPost, kMetal));
    c.fillSoft(moved(rect(0.5f, 0.5f, W(c) - 0.5f, kPlate - 0.5f), 0.6f, 0.8f), kShadow, 1.0f, 0.45f);
    c.fill(rect(0, 0, W(c), kPlate), kSignBlack);
    c.fill(rect(1, 1, W(c) - 1, kPlate - 1), linear(0, 1, kEnamelWhite, 0, kPlate - 1, darken(kEnamelWhite, 0.1f)));
    // Each line of capitals has two rows above it for accents: two lines at 3 and 11, or one in
    // the middle.
    float y = lines.size() == 1 ? 8 : 3;
    for (const std::u32string& line : lines) {
        centredLine(c, line, y, kSignBlack);
        y += 8;
    }
}

// ---- track-number boards and the station building ------------------------------------------

// The number board of a platform track, hung at each end of the platform beside its track: white
// enamel in a black rim with the track's number in black.
void trackBoard(Canvas& c, char digit) {
    const Shape plate = roundRect(0.5f, 0.5f, W(c) - 0.5f, H(c) - 1.5f, 1.5f);
    c.fillSoft(moved(plate, 0.6f, 0.9f), kShadow, 1.0f, 0.55f);
    c.fill(plate, rgb(20, 20, 22));
    c.fill(roundRect(1.6f, 1.6f, W(c) - 1.6f, H(c) - 2.6f, 1.0f), linear(0, 0, kWhite, 0, H(c), darken(kWhite, 0.12f)));
    letter(c, char32_t(digit), (W(c) - 6.0f) / 2, 3.2f, 2.0f, rgb(16, 16, 18));
}

// The station building beyond the house platform (track 5), seen from the tracks: a two-storey
// middle block under a hipped roof with the clock in its gable, one-storey wings at both sides,
// ochre plaster with white quoins and window frames, a red tiled roof, lit windows. The station's
// name is a label of the layout on the board over the middle doors (x 238..322, y 104..118).
void stationBuilding(Canvas& c) {
    const float w = W(c), h = H(c);
    const Rgb plaster = rgb(222, 186, 104), trim = rgb(246, 240, 224), tile = rgb(150, 62, 44);
    const Rgb plinth = rgb(120, 112, 100), glass = rgb(60, 66, 78), lit = rgb(255, 214, 120);
    auto wall = [&](float x0, float y0, float x1, float y1) {
        const Shape s = rect(x0, y0, x1, y1);
        c.fill(s, linear(0, y0, lighten(plaster, 0.08f), 0, y1, darken(plaster, 0.12f)));
        for (float x : {x0, x1 - 5}) c.fill(rect(x, y0, x + 5, y1), trim);  // quoins
        c.fill(rect(x0, y1 - 10, x1, y1), plinth);
    };
    auto window = [&](float x, float y, float ww, float wh, bool arched, bool on) {
        const Shape frame = arched ? unite(rect(x, y + ww / 2, x + ww, y + wh), circle(x + ww / 2, y + ww / 2, ww / 2)) : rect(x, y, x + ww, y + wh);
        c.fill(frame, trim);
        const Shape pane = arched ? unite(rect(x + 2, y + ww / 2, x + ww - 2, y + wh - 2), circle(x + ww / 2, y + ww / 2, ww / 2 - 2))
                                  : rect(x + 2, y + 2, x + ww - 2, y + wh - 2);
        c.fill(pane, on ? radial(x + ww / 2, y + wh / 2, wh, lit, darken(lit, 0.35f)) : solid(glass));
        c.fill(rect(x + ww / 2 - 0.6f, y + 2, x + ww / 2 + 0.6f, y + wh - 2), trim);
        c.fill(rect(x + 2, y + wh * 0.55f, x + ww - 2, y + wh * 0.55f + 1.2f), trim);
    };
    auto roof = [&](float x0, float x1, float eave, float ridge, float hip) {
        const Shape r = [=](float x, float y) {
            const float inset = (eave - y) / (eave - ridge) * hip;  // the hips slope inwards
            return std::max({y - eave, ridge - y, x0 + inset - x, x - (x1 - inset)});
        };
        c.fill(r, linear(0, ridge, lighten(tile, 0.15f), 0, eave, darken(tile, 0.25f)));
        for (float y = ridge + 4; y < eave; y += 4) c.fill(intersect(r, rect(0, y, w, y + 0.6f)), darken(tile, 0.4f), 0.45f);
        c.fill(rect(x0 - 3, eave - 1, x1 + 3, eave + 2), darken(tile, 0.45f));
    };
    // The wings.
    roof(28, 212, 86, 58, 16);
    roof(348, w - 28, 86, 58, 16);
    wall(30, 86, 214, h - 4);
    wall(346, 86, w - 30, h - 4);
    for (int i = 0; i < 4; ++i) {
        window(48 + float(i) * 42, 102, 18, 40, true, i % 2 == 0);
        window(w - 66 - float(i) * 42, 102, 18, 40, true, i % 3 == 1);
    }
    // The middle block: two storeys, a gable with the clock, the doors under the name board.
    roof(196, 364, 40, 8, 24);
    wall(200, 40, 360, h - 4);
    c.fill(rect(200, 92, 360, 96), trim);  // the cornice between the storeys
    for (int i = 0; i < 4; ++i) window(212 + float(i) * 38, 50, 16, 32, false, i != 2);
    const Shape gable = [](float x, float y) { return std::max(y - 41, std::abs(x - 280) - (y - 6) * 0.95f); };
    c.fill(gable, linear(0, 6, lighten(plaster, 0.1f), 0, 41, plaster));
    c.fill(outline(gable, 1.6f), trim);
    c.fill(circle(280, 24, 10), rgb(30, 30, 32));
    c.fill(circle(280, 24, 8.4f), trim);
    c.fill(capsule(280, 24, 280, 18, 0.9f), rgb(20, 20, 20));
    c.fill(capsule(280, 24, 284.5f, 26, 0.9f), rgb(20, 20, 20));
    c.fill(rect(236, 102, 324, 120), rgb(24, 52, 110));  // the name board
    c.fill(outline(rect(236, 102, 324, 120), 1.2f), trim);
    for (float x : {226.f, 266.f, 306.f}) {
        c.fill(rect(x, 126, x + 28, h - 4), trim);
        c.fill(rect(x + 3, 129, x + 25, h - 4), rgb(92, 58, 34));
        c.fill(rect(x + 13.4f, 129, x + 14.6f, h - 4), rgb(60, 36, 20));
    }
    // The chimneys on the roof.
    for (float x : {226.f, 326.f}) {
        c.fill(rect(x, 2, x + 8, 22), rgb(136, 60, 44));
        c.fill(rect(x - 1, 0, x + 9, 3), rgb(96, 90, 86));
    }
}

// ---- the street in front of the station ----------------------------------------------------

// A stretch of the avenue along the station square: a lime tree and a street lamp on the verge,
// their feet on the bottom edge; the views repeat it along the street.
void avenue(Canvas& c) {
    const float h = H(c);
    // The tree: a trunk, and a crown of overlapping clumps lit from the upper left.
    const Rgb bark = rgb(84, 66, 50), leaf = rgb(58, 112, 44);
    c.fill(taperedCapsule(40, h - 2, 40, h - 34, 3.2f, 2.2f), linear(36, 0, lighten(bark, 0.2f), 44, 0, darken(bark, 0.3f)));
    c.fill(ellipse(40, h - 1.5f, 9, 1.6f), rgb(30, 50, 24), 0.45f);  // its shadow on the grass
    const float clumps[][3] = {{40, 30, 22}, {24, 38, 14}, {56, 38, 14}, {30, 20, 13}, {50, 20, 13}, {40, 12, 11}, {40, 44, 14}};
    for (const auto& k : clumps) c.fill(circle(k[0], k[1], k[2]), darken(leaf, 0.35f));
    for (const auto& k : clumps)
        c.fill(circle(k[0] - 1, k[1] - 1, k[2] - 1.5f), radial(k[0] - k[2] * 0.4f, k[1] - k[2] * 0.5f, k[2] * 1.6f, lighten(leaf, 0.25f), darken(leaf, 0.2f)));
    // The street lamp: a green cast-iron post and a lantern.
    const Rgb iron = rgb(40, 70, 52);
    c.fill(rect(96, h - 6, 104, h - 1), darken(iron, 0.2f));
    c.fill(rect(98.8f, 16, 101.2f, h - 6), tube(98.8f, 0, 101.2f, 0, 1.2f, iron, kMetal));
    c.fill(capsule(100, 16, 108, 12, 0.9f), iron);
    c.fill(roundRect(104, 12, 112, 22, 1.5f), rgb(250, 236, 180));
    c.fill(outline(roundRect(104, 12, 112, 22, 1.5f), 1.0f), iron);
    c.fill(rect(103, 10, 113, 12.5f), iron);
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    set.add("NavestidloL", 25, 64, true, [](Canvas& c) { exitSignal(c, true); });
    set.add("NavestidloP", 25, 64, true, [](Canvas& c) { exitSignal(c, false); });
    set.add("Se1", 25, 36, true, shuntingSignal);
    set.add("Stop", 17, 21, true, stopMarker);
    set.add("Prazce", 2400, 22, false, trackBed);
    for (char d : {'1', '2', '3', '4', '5'})
        set.add(std::string("CisloKoleje") + d, 14, 17, true, [d](Canvas& c) { trackBoard(c, d); });
    set.add("Budova", 560, 180, true, stationBuilding);
    set.add("Alej", 120, 88, true, avenue);
    set.add("CilKralin", 23, 21, true, [](Canvas& c) { board(c, {U"KRA-", U"LÍN"}); });
    set.add("CilVrba", 23, 21, true, [](Canvas& c) { board(c, {U"H.", U"VRBA"}); });
    set.add("CilBrodov", 23, 21, true, [](Canvas& c) { board(c, {U"BRO-", U"DOV"}); });
    set.add("CilValdec", 23, 21, true, [](Canvas& c) { board(c, {U"VAL-", U"DEČ"}); });
    set.add("CilHutnice", 23, 21, true, [](Canvas& c) { board(c, {U"Č.HUT", U"NICE"}); });
    set.add("CilKostelna", 23, 21, true, [](Canvas& c) { board(c, {U"KOS-", U"TELNÁ"}); });
    set.add("CilZabor", 23, 21, true, [](Canvas& c) { board(c, {U"ZÁBOR"}); });
    return set.recipes;
}

}  // namespace art
