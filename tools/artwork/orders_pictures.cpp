// The paper of the two written orders of the platform view and the ink strokes with which the
// player strikes out parts of the order for cautious running.
//
// A form is the printed sheet without its words: the printer's double frame, the railway's winged
// wheel beside the heading, the boxes for the order's text and the dotted lines to write on. The
// layout lays the printed words (labels) and the fields to fill in (borderless, in the paper's
// own colour) over it, each field just above its dotted line; the lines below follow the fields'
// places in layouts/A5.json. The paper's colour is the one the forms' background shapes hold, so
// that a field is not seen on it until "abc" shows it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kPrint = rgb(38, 34, 30);           // the printer's black
constexpr Rgb kGeneralPaper = rgb(255, 255, 235);  // A5.RV01
constexpr Rgb kCautionPaper = rgb(255, 238, 164);  // A5.RO01
constexpr Rgb kInk = rgb(28, 40, 128);             // the dispatcher's blue ink

// A printed line to write on, dotted as the forms print it: dots 1 px across, 3 px apart, the
// line's top at y.
void dotted(Canvas& c, float x0, float x1, float y) {
    for (float x = x0; x + 1 <= x1; x += 3) c.fill(rect(x, y, x + 1.2f, y + 1), kPrint, 0.85f);
}

// A thin printed rule from x0 to x1 at y.
void rule(Canvas& c, float x0, float x1, float y, float width = 0.8f) { c.fill(rect(x0, y, x1, y + width), kPrint); }

// The sheet: its paper, a faint edge where the sheet was cut, and the printer's frame of a heavy
// and a hairline.
void sheet(Canvas& c, Rgb paper) {
    const float w = W(c), h = H(c);
    c.fill(rect(0, 0, w, h), paper);
    c.fill(outline(rect(0.5f, 0.5f, w - 0.5f, h - 0.5f), 1.0f), darken(paper, 0.25f));
    c.fill(outline(rect(5, 5, w - 5, h - 5), 1.4f), kPrint);
    c.fill(outline(rect(8, 8, w - 8, h - 8), 0.5f), kPrint, 0.9f);
}

// The winged wheel of the railway, printed beside the heading: a spoked wheel between two wings
// of four feathers, (x, y) the wheel's centre.
void wingedWheel(Canvas& c, float x, float y, Rgb paper) {
    for (int side : {-1, 1})
        for (int f = 0; f < 4; ++f) {
            const float s = float(side), fy = y - 4.2f + 2.7f * float(f);
            const float len = 14.0f - 2.6f * float(f);
            c.fill(taperedCapsule(x + s * 6.5f, fy, x + s * (6.5f + len), fy - 2.0f + 0.6f * float(f), 1.15f, 0.4f), kPrint);
        }
    c.fill(circle(x, y, 6.6f), kPrint);
    c.fill(circle(x, y, 5.2f), paper);
    c.fill(circle(x, y, 4.5f), kPrint);
    for (int k = 0; k < 8; ++k) {
        const float a = deg(45.f * float(k) + 22.5f);
        c.fill(capsule(x + 1.6f * std::cos(a), y + 1.6f * std::sin(a), x + 4.0f * std::cos(a), y + 4.0f * std::sin(a), 0.55f), paper);
    }
    c.fill(circle(x, y, 1.0f), paper);
}

// The general order: under the heading the train's number; a framed box for the order's text;
// the place, the date and the year; the writer's, the driver's and the train crew leader's
// signatures.
void generalOrder(Canvas& c) {
    sheet(c, kGeneralPaper);
    wingedWheel(c, 32, 24, kGeneralPaper);
    rule(c, 90, 249, 36, 0.6f);                                       // under the heading
    dotted(c, 160, 250, 57);                                          // pro vlak číslo
    c.fill(outline(rect(12.5f, 65.5f, 326.5f, 334.5f), 0.8f), kPrint);  // the order's text
    dotted(c, 28, 148, 361);                                          // V
    dotted(c, 180, 270, 361);                                         // dne
    dotted(c, 290, 322, 361);                                         // 20..
    dotted(c, 16, 156, 393);                                          // Sepsal
    dotted(c, 16, 156, 431);                                          // strojvedoucí
    dotted(c, 182, 322, 431);                                         // vedoucí vlakové čety
}

// The order for cautious running: the train's number, part A (eight crossings, each "v km ...
// mezi 1) ... a 2) ..."), part B (the ride without communication), a box for other commands,
// then the place, the date, the year and the signatures, the parts divided by rules.
void cautionOrder(Canvas& c) {
    sheet(c, kCautionPaper);
    wingedWheel(c, 32, 18, kCautionPaper);
    dotted(c, 160, 250, 44);  // pro vlak číslo
    rule(c, 10, 318, 48);
    // The crossing rows stand 17 px apart, their fields 16 px high over the line.
    for (int row = 0; row < 8; ++row) {
        const float y = 84 + 17 * float(row);
        dotted(c, 46, 98, y);
        dotted(c, 142, 220, y);
        dotted(c, 246, 316, y);
    }
    rule(c, 10, 318, 222);
    dotted(c, 58, 168, 245);   // Jeďte z
    dotted(c, 192, 316, 245);  // do
    dotted(c, 72, 232, 267);   // Ve stanici
    dotted(c, 184, 296, 289);  // Povolenku odevzdejte ve stanici
    rule(c, 10, 318, 295);
    c.fill(outline(rect(12.5f, 314.5f, 319.5f, 379.5f), 0.8f), kPrint);  // Jiné příkazy
    rule(c, 10, 329, 384);
    dotted(c, 28, 148, 405);   // V
    dotted(c, 180, 270, 405);  // dne
    dotted(c, 290, 322, 405);  // 20..
    dotted(c, 16, 156, 431);   // strojvedoucí
    dotted(c, 182, 322, 431);  // Sepsal
}

// ---- strikes --------------------------------------------------------------------------------

// A pen stroke across the struck part, drawn as the railway strikes out a block of a form, a
// "Z": along the top, diagonally down to the left, along the bottom; a hand's slight waver
// included.
void strike(Canvas& c) {
    const float w = W(c), h = H(c), m = 3;
    const float r = 0.75f;
    c.fill(capsule(m, m + 0.6f, w - m, m, r), kInk, 0.9f);
    c.fill(capsule(w - m, m, m + 1.5f, h - m, r), kInk, 0.9f);
    c.fill(capsule(m + 1.5f, h - m, w - m, h - m - 0.8f, r), kInk, 0.9f);
}

// A single line through one printed line of the form, from x0 to x1, rising by `rise` towards
// its end as a hand draws it.
void strikeLine(Canvas& c, float x0, float x1, float rise) {
    const float y = H(c) / 2 + 1;
    c.fill(capsule(x0, y + rise / 2, x1, y - rise / 2, 0.75f), kInk, 0.9f);
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    set.add("RozkazV", 339, 480, false, generalOrder);
    set.add("RozkazOp", 339, 480, false, cautionOrder);
    // Part A of the order for cautious running: all of it, and rows 2-8 down to row 8 alone
    // (17 px a row); part B, its two sentences and the other commands.
    set.add("SkrtA", 306, 174, true, strike);
    for (int rows = 7; rows >= 1; --rows)
        set.add("SkrtA" + std::to_string(9 - rows), 306, 17 * rows, true,
                rows > 1 ? std::function<void(Canvas&)>(strike) : [](Canvas& c) { strikeLine(c, 3, W(c) - 3, 3); });
    set.add("SkrtB", 306, 68, true, strike);
    set.add("SkrtStanice", 306, 20, true, [](Canvas& c) { strikeLine(c, 3, 290, 2.5f); });
    set.add("SkrtPovolenka", 306, 20, true, [](Canvas& c) { strikeLine(c, 3, 302, 3.5f); });
    set.add("SkrtJine", 306, 80, true, strike);
    return set.recipes;
}

}  // namespace art
