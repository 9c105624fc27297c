// The block instrument of the block post on line A, as the state window shows it: the front of a
// relay-block cabinet of three fields in the manner of the office's desk (black-lacquered faces,
// nickel and brass fittings, an oak case), with the inductor above, the three plunger guides, the
// round windows of the block fields and the latch windows under their designation plates. The
// plungers, the inductor knob, the windows and the latches are the layout's own pictures on top.
//   ninja gen_blockpost && tools/artwork/gen_blockpost <source>/layouts/pictures/A1
#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kFace = rgb(34, 31, 29);
constexpr Rgb kBrass = rgb(196, 158, 80);
constexpr Rgb kNickel = rgb(190, 194, 200);
constexpr Rgb kOak = rgb(112, 72, 40);
constexpr Rgb kShadow = rgb(0, 0, 0);
constexpr Rgb kEnamel = rgb(236, 232, 216);
constexpr Rgb kGlass = rgb(60, 70, 72);

// The centres of the three fields (the plungers at Left 52, 129, 206, 21 wide).
constexpr float kFields[3] = {62.5f, 139.5f, 216.5f};

void screw(Canvas& c, float x, float y, float r, Rgb metal = kNickel) {
    c.fill(circle(x, y, r), dome(x, y, r, r, metal, kPolished));
    c.fill(capsule(x - r * 0.6f, y + r * 0.6f, x + r * 0.6f, y - r * 0.6f, 0.3f), darken(metal, 0.6f));
}

void namePlate(Canvas& c, float x0, float y0, float x1, float y1) {
    const Shape border = roundRect(x0, y0, x1, y1, 2);
    c.fillSoft(moved(border, 0.8f, 1.0f), kShadow, 1.5f, 0.6f);
    c.fill(border, bevel(border, 1.4f, kBrass, kMetal));
    const Shape enamel = roundRect(x0 + 1.8f, y0 + 1.8f, x1 - 1.8f, y1 - 1.8f, 1.2f);
    c.fill(enamel, bevel(enamel, 1.2f, kEnamel, kPolished));
}

// A panel of the cabinet: a lacquered plate with a bevelled edge and a screw in each corner.
void panel(Canvas& c, float x0, float y0, float x1, float y1) {
    const Shape plate = roundRect(x0, y0, x1, y1, 3);
    c.fillSoft(moved(plate, 1, 1.5f), kShadow, 2.5f, 0.6f);
    c.fill(plate, bevel(plate, 2.5f, lighten(kFace, 0.05f), kPaint));
    for (float sx : {x0 + 6, x1 - 6})
        for (float sy : {y0 + 6, y1 - 6}) screw(c, sx, sy, 1.8f);
}

void cabinet(Canvas& c) {
    const float w = float(c.width()), h = float(c.height());
    // The oak case: sides and a moulded crown and plinth.
    c.fill(rect(0, 0, w, h), linear(0, 0, lighten(kOak, 0.1f), w, 0, darken(kOak, 0.3f)));
    for (int i = 0; i < 40; ++i) {
        const float x = 3.f + 7.f * float(i);
        c.fill(rect(x, 0, x + 0.4f, h), darken(kOak, 0.45f), 0.15f);
    }
    c.fill(rect(0, 0, w, 30), linear(0, 0, lighten(kOak, 0.2f), 0, 30, darken(kOak, 0.35f)));
    c.fill(rect(0, 4, w, 12), tube(0, 8, 1, 8, 4, lighten(kOak, 0.05f), kPaint));
    c.fill(rect(0, 22, w, 28), tube(0, 25, 1, 25, 3, kBrass, kMetal));
    c.fill(rect(0, h - 34, w, h), linear(0, h - 34, darken(kOak, 0.1f), 0, h, darken(kOak, 0.5f)));
    c.fill(rect(0, h - 34, w, h - 30), tube(0, h - 32, 1, h - 32, 2, kBrass, kMetal));

    // The bell under its cover and the relay glass at the top.
    panel(c, 10, 40, w - 10, 214);
    c.fill(circle(w / 2, 92, 36), ring(w / 2, 92, 30, 36, kBrass, kPolished));
    c.fill(circle(w / 2, 92, 30.5f), dome(w / 2, 92, 31, 31, darken(kBrass, 0.1f), kPolished));
    c.fill(circle(w / 2, 92, 4), dome(w / 2, 92, 4, 4, kNickel, kPolished));
    const Shape glass = roundRect(30, 140, w - 30, 200, 4);
    c.fill(glass, bevel(glass, 3, kNickel, kMetal));
    const Shape pane = roundRect(35, 145, w - 35, 195, 3);
    c.fill(pane, linear(35, 145, lighten(kGlass, 0.25f), w - 35, 195, darken(kGlass, 0.3f)));
    for (int i = 0; i < 6; ++i) {  // relays behind the glass
        const float x = 46.f + 33.f * float(i);
        c.fill(roundRect(x, 152, x + 22, 188, 2), darken(kFace, 0.2f), 0.8f);
        c.fill(circle(x + 11, 162, 5), ring(x + 11, 162, 3, 5, kBrass, kMetal), 0.8f);
    }
    c.fill(capsule(40, 150, 90, 190, 4), rgb(255, 255, 255), 0.06f);

    // The inductor: its housing with the knob's socket (the knob at 42, 234, 40 x 40) and the
    // lamp beside it (59, 300).
    panel(c, 10, 220, w - 10, 318);
    c.fill(circle(62, 254, 24), ring(62, 254, 20, 24, darken(kNickel, 0.2f), kMetal));
    c.fill(circle(62, 254, 20.5f), rgb(14, 14, 14));
    c.fill(circle(62, 303, 6), ring(62, 303, 3.5f, 6, kBrass, kMetal));
    namePlate(c, 110, 240, w - 24, 262);
    namePlate(c, 110, 272, w - 24, 290);

    // The three fields, each: the plunger guide (plunger at Top 341, 50 high, 7 pixels of travel),
    // the round window of the block field (456, 23 x 23), the designation plate and the latch
    // window (626, 14 x 14) with its lock.
    panel(c, 10, 324, w - 10, h - 42);
    for (float cx : kFields) {
        const Shape slot = roundRect(cx - 8, 336, cx + 8, 412, 3);
        c.fill(slot, rgb(10, 10, 10));
        const Shape sleeve = roundRect(cx - 7, 396, cx + 7, 436, 2);
        c.fillSoft(moved(sleeve, 1, 1.5f), kShadow, 2, 0.6f);
        c.fill(sleeve, tube(cx - 7, 0, cx + 7, 0, 7, kNickel, kMetal));
        const Shape flange = roundRect(cx - 11, 432, cx + 11, 438, 1.5f);
        c.fill(flange, bevel(flange, 1.5f, kNickel, kPolished));
        c.fillSoft(circle(cx, 468, 15), kShadow, 3, 0.6f);
        c.fill(circle(cx, 468, 16), ring(cx, 468, 12.5f, 16, kBrass, kPolished));
        c.fill(circle(cx, 468, 12.6f), rgb(12, 12, 12));
        namePlate(c, cx - 30, 500, cx + 30, 518);
        const Shape lockPlate = roundRect(cx - 30, 540, cx + 30, 610, 3);
        c.fill(lockPlate, bevel(lockPlate, 2, darken(kFace, 0.1f), kPaint));
        c.fill(circle(cx, 575, 9), ring(cx, 575, 6, 9, kBrass, kMetal));
        c.fill(roundRect(cx - 1.4f, 569, cx + 1.4f, 581, 1), rgb(10, 10, 10));
        const float lx = cx - 27.5f;  // the latch window (14 x 14) left of the field's centre
        c.fill(roundRect(lx - 3, 623, lx + 17, 643, 2), bevel(roundRect(lx - 3, 623, lx + 17, 643, 2), 2, kNickel, kMetal));
        c.fill(rect(lx, 626, lx + 14, 640), rgb(12, 12, 12));
        screw(c, cx + 14, 633, 2.2f, kBrass);
    }
    // The field separators.
    for (float x : {101.f, 178.f}) c.fill(rect(x - 0.8f, 332, x + 0.8f, h - 50), darken(kFace, 0.5f));
    namePlate(c, 40, 670, w - 40, 700);
}

std::vector<PictureRecipe> makeBlockPost() {
    std::vector<PictureRecipe> v;
    PictureRecipe instrument{"Blok", 279, 764, false, cabinet};
    instrument.jpeg = true;
    v.push_back(instrument);
    return v;
}

}  // namespace

const std::vector<PictureRecipe>& pictures() {
    static const std::vector<PictureRecipe> set = makeBlockPost();
    return set;
}

}  // namespace art
