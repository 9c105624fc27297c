// The pictures of the two signal-box views St.1 and St.2 (and of their track overviews), drawn
// after the mechanical boxes of the early twentieth century: a cast-iron lever frame on a wooden
// base with the locking box along its top, where the route, shunting and signal keys sit; above
// it a cabinet of black-lacquered block instruments with brass-rimmed windows, bells and block
// handles; beside them the desk with the track diagram and its lamps.
//
// Large plain areas (the wall, the wooden base, the locking box, the cabinet and the desk plate)
// are narrow profile strips that the layouts stretch sideways: each is uniform from left to
// right, so stretching keeps it exact and the embedded pictures stay small.
//
// Geometry shared with the layouts (layouts/A7.json, A8.json):
//  - RamPaka1 (60 x 355) and RamPaka2 (100 x 355) stand at Top 985 under the chains (Top 1010):
//    a single chain (31 wide) sits at x 14, a double one (58 wide) at x 21 of its frame, so the
//    chain's slot in the frame is x 12..47 (single) and x 19..81 (double), y 23..291.
//  - Hradla (250 x 480), the casing of one line's three block instruments, stands at Top 170
//    (the cabinet Blok at 160); its apertures are centred at (48.5, 60.5) consent window,
//    (48, 87) latch, (48.5, 121.5) train-block window for the left instrument, the same + 154
//    for the right one, and (124.5, 60.5) for the route-lock window of the middle one; the handle
//    recesses lie at y 325..385 under x 4..92, 158..246 and 114..136.
#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kPlate = rgb(32, 29, 27);  // black lacquer of an instrument
constexpr Rgb kBrass = rgb(196, 158, 80);
constexpr Rgb kNickel = rgb(190, 194, 200);
constexpr Rgb kSteel = rgb(160, 166, 174);
constexpr Rgb kIron = rgb(56, 58, 62);
constexpr Rgb kFrameIron = rgb(52, 56, 54);
constexpr Rgb kLockBox = rgb(54, 74, 62);  // the green-grey paint of the locking box
constexpr Rgb kOak = rgb(120, 82, 48);
constexpr Rgb kDesk = rgb(70, 82, 78);
constexpr Rgb kEnamel = rgb(236, 232, 216);
constexpr Rgb kSealRed = rgb(196, 30, 32);
constexpr Rgb kShadow = rgb(0, 0, 0);

float W(const Canvas& c) { return float(c.width()); }
float H(const Canvas& c) { return float(c.height()); }

// A horizontal band y0..y1 across the whole picture.
Shape band(const Canvas& c, float y0, float y1) { return rect(0, y0, W(c), y1); }

// A slotted screw head.
void screw(Canvas& c, float x, float y, float r, Rgb colour = kSteel) {
    c.fillSoft(circle(x + 0.5f, y + 0.6f, r), kShadow, 1.0f, 0.5f);
    c.fill(circle(x, y, r), dome(x, y, r, r, colour, kPolished));
    c.fill(capsule(x - r * 0.6f, y + r * 0.6f, x + r * 0.6f, y - r * 0.6f, std::max(0.3f, r * 0.18f)), darken(colour, 0.6f), 0.8f);
}

// ---- stretched profiles -------------------------------------------------------------------

// The locking box along the top of the lever frame: a painted steel box with a rounded top
// edge, a brass strip with the key escutcheons' line, and a shadowed lower edge.
void lockingBox(Canvas& c) {
    const float h = H(c);
    c.fill(band(c, 0, h), linear(0, 0, lighten(kLockBox, 0.10f), 0, h, darken(kLockBox, 0.35f)));
    c.fill(band(c, 0, 7), linear(0, 0, lighten(kLockBox, 0.45f), 0, 7, kLockBox));
    c.fill(band(c, 7, 9), darken(kLockBox, 0.5f));
    c.fill(band(c, 14, 17), linear(0, 14, lighten(kBrass, 0.3f), 0, 17, darken(kBrass, 0.3f)));
    c.fill(band(c, h - 16, h - 13), linear(0, h - 16, lighten(kBrass, 0.3f), 0, h - 13, darken(kBrass, 0.3f)));
    c.fill(band(c, h - 6, h), linear(0, h - 6, darken(kLockBox, 0.4f), 0, h, darken(kLockBox, 0.8f)));
}

// The wooden cabinet behind the block instruments: a moulded cornice, a panel of oak with its
// grain along the cabinet, a plinth.
void cabinet(Canvas& c) {
    const float h = H(c);
    c.fill(band(c, 0, h), linear(0, 0, lighten(kOak, 0.05f), 0, h, darken(kOak, 0.2f)));
    for (int i = 0; i < 40; ++i) {  // grain
        const float y = 34 + float(i) * (h - 70) / 40.f + float((i * 7) % 5);
        c.fill(band(c, y, y + 1.2f), darken(kOak, 0.25f), 0.25f + 0.1f * float(i % 3));
    }
    c.fill(band(c, 0, 10), linear(0, 0, lighten(kOak, 0.35f), 0, 10, kOak));
    c.fill(band(c, 10, 14), darken(kOak, 0.5f));
    c.fill(band(c, 14, 26), linear(0, 14, lighten(kOak, 0.2f), 0, 26, darken(kOak, 0.3f)));
    c.fill(band(c, 26, 30), darken(kOak, 0.6f));
    c.fill(band(c, h - 24, h - 20), lighten(kOak, 0.2f));
    c.fill(band(c, h - 20, h), linear(0, h - 20, darken(kOak, 0.15f), 0, h, darken(kOak, 0.55f)));
}

// The desk plate carrying the track diagram: a painted steel plate with bevelled edges.
void deskPlate(Canvas& c) {
    const float h = H(c);
    c.fill(band(c, 0, h), linear(0, 0, lighten(kDesk, 0.08f), 0, h, darken(kDesk, 0.25f)));
    c.fill(band(c, 0, 4), lighten(kDesk, 0.4f));
    c.fill(band(c, 4, 6), darken(kDesk, 0.4f));
    c.fill(band(c, h - 6, h - 4), lighten(kDesk, 0.25f));
    c.fill(band(c, h - 4, h), darken(kDesk, 0.6f));
}

// ---- the lever frame ----------------------------------------------------------------------

// One cast-iron frame piece for a single lever (slotW = 35) or a pair (slotW = 62): a top
// beam, two cheeks beside the slot through which the chain runs, and the foot with the
// quadrant opening where the handle leaves the frame.
void leverFrame(Canvas& c, float slotX, float slotW) {
    const float w = W(c), h = H(c);
    const Shape body = rect(0, 0, w, h);
    c.fill(body, linear(0, 0, lighten(kFrameIron, 0.12f), 0, h, darken(kFrameIron, 0.3f)));
    // Raised top beam and foot.
    const Shape beam = roundRect(1, 1, w - 1, 21, 2);
    c.fill(beam, bevel(beam, 3.0f, kFrameIron, kMetal));
    const Shape foot = roundRect(1, 293, w - 1, h - 1, 3);
    c.fill(foot, bevel(foot, 4.0f, kFrameIron, kMetal));
    // The cheeks: ribs beside the slot.
    for (float x : {4.f, w - 10.f}) {
        const Shape rib = roundRect(x, 24, x + 6, 290, 2);
        c.fill(rib, bevel(rib, 2.0f, lighten(kFrameIron, 0.05f), kMetal));
    }
    // The slot behind the chain (mostly covered by the chain picture).
    const Shape slot = rect(slotX, 23, slotX + slotW, 291);
    c.fill(slot, darken(kFrameIron, 0.7f));
    // The quadrant opening in the foot, where the handle comes out when thrown down.
    const float cx = slotX + slotW / 2;
    const Shape opening = roundRect(cx - slotW / 2 + 2, h - 24, cx + slotW / 2 - 2, h + 4, 4);
    c.fill(opening, darken(kFrameIron, 0.85f));
    c.fillSoft(subtract(opening, moved(opening, 0, 3)), kShadow, 1.5f, 0.6f);
    // Bolts of beam and foot.
    for (float x : {6.f, w - 6.f}) {
        screw(c, x, 11, 2.6f, darken(kSteel, 0.3f));
        screw(c, x, 305, 2.8f, darken(kSteel, 0.3f));
    }
    // The cast number strip on the foot.
    const Shape strip = roundRect(8, 312, w - 8, 322, 2);
    c.fill(strip, bevel(strip, 1.5f, darken(kFrameIron, 0.2f), kMetal));
}

// ---- the block instruments ----------------------------------------------------------------

// A recessed brass-rimmed seat of radius r for a window at (cx, cy).
void windowSeat(Canvas& c, float cx, float cy, float r) {
    c.fillSoft(circle(cx, cy, r + 2), kShadow, 2.0f, 0.6f);
    c.fill(circle(cx, cy, r + 1.5f), ring(cx, cy, r - 0.5f, r + 1.5f, darken(kBrass, 0.15f), kMetal));
}

// One instrument body of the casing, x0..x1: a lacquered box with a rounded hood, a brass
// name plate, and the recess for its handle.
void instrumentBody(Canvas& c, float x0, float x1, float handleX0, float handleX1) {
    const float h = H(c);
    const Shape body = roundRect(x0, 14, x1, h - 2, 3);
    c.fillSoft(moved(body, 2, 3), kShadow, 3, 0.6f);
    c.fill(body, bevel(body, 3.0f, kPlate, kPaint));
    const Shape hood = roundRect(x0 - 1, 0, x1 + 1, 26, 8);
    c.fill(hood, bevel(hood, 4.0f, lighten(kPlate, 0.06f), kPaint));
    const Shape plate = roundRect(x0 + 6, 150, x1 - 6, 166, 2);
    c.fill(plate, bevel(plate, 1.5f, kBrass, kMetal));
    // The handle recess and its guide.
    const Shape recess = roundRect(handleX0, 325, handleX1, 385, 3);
    c.fill(recess, darken(kPlate, 0.6f));
    c.fillSoft(subtract(recess, moved(recess, 1.5f, 2)), kShadow, 2, 0.7f);
    // The bell's seat (bells stand at y 269..296 above the handle).
    const float bx = (handleX0 + handleX1) / 2;
    if (handleX1 - handleX0 > 40) windowSeat(c, bx, 282.5f, 14);
    // Screws at the corners.
    for (float x : {x0 + 6, x1 - 6}) {
        screw(c, x, 34, 2.2f);
        screw(c, x, h - 12, 2.2f);
    }
}

void blockCasing(Canvas& c) {
    instrumentBody(c, 0, 96, 4, 92);
    instrumentBody(c, 100, 150, 114, 136);
    instrumentBody(c, 154, 250, 158, 246);
    for (float dx : {0.f, 154.f}) {
        windowSeat(c, 48.5f + dx, 60.5f, 11);
        const Shape latchSeat = roundRect(39.5f + dx, 78.5f, 56.5f + dx, 95.5f, 2.5f);
        c.fill(latchSeat, bevel(latchSeat, 1.8f, darken(kBrass, 0.15f), kMetal));
        windowSeat(c, 48.5f + dx, 121.5f, 11);
    }
    windowSeat(c, 124.5f, 60.5f, 11);
    // The number window under the route lock.
    const Shape numbers = roundRect(113, 81, 136, 103, 2);
    c.fill(numbers, bevel(numbers, 1.5f, darken(kBrass, 0.1f), kMetal));
    c.fill(roundRect(115, 83, 134, 101, 1.5f), rgb(16, 16, 16));
}

// A block handle: a nickel-plated T-handle on its square shank, seen from the front.
void blockHandle(Canvas& c) {
    const float w = W(c), cx = w / 2;
    const Shape shank = roundRect(cx - 5, 18, cx + 5, 50, 1.5f);
    c.fill(shank, bevel(shank, 2.0f, kIron, kMetal));
    const Shape bar = roundRect(2, 6, w - 2, 24, 9);
    c.fillSoft(moved(bar, 1.5f, 2), kShadow, 2, 0.6f);
    c.fill(bar, tube(0, 15, 1, 15, 9, kNickel, kPolished));
    c.fill(circle(cx, 15, 6), dome(cx, 15, 6, 6, kSteel, kPolished));
}

// A route-lock handle: a narrow plunger with a round knob.
void routeHandle(Canvas& c) {
    const float w = W(c), cx = w / 2;
    const Shape shank = roundRect(cx - 4, 16, cx + 4, 50, 1.5f);
    c.fill(shank, bevel(shank, 2.0f, kIron, kMetal));
    c.fillSoft(circle(cx + 1, 12, 9.5f), kShadow, 2, 0.6f);
    c.fill(circle(cx, 11, 9.5f), dome(cx, 11, 9.5f, 9.5f, kNickel, kPolished));
}

// The inductor: a black knob with a nickel crank pin on a brass rosette.
void inductor(Canvas& c) {
    const float cx = 20, cy = 20;
    c.fill(circle(cx, cy, 19.5f), ring(cx, cy, 13, 19.5f, kBrass, kMetal));
    c.fillSoft(circle(cx + 1.5f, cy + 2, 13), kShadow, 2.5f, 0.6f);
    c.fill(circle(cx, cy, 13), dome(cx, cy, 13, 13, rgb(30, 28, 28), kPolished));
    c.fill(circle(cx + 6, cy - 6, 3.5f), dome(cx + 6, cy - 6, 3.5f, 3.5f, kNickel, kPolished));
}

// A bell push: a brass cup with a black button.
void bellPush(Canvas& c) {
    const float cx = 13.5f, cy = 13.5f;
    c.fill(circle(cx, cy, 13), ring(cx, cy, 8, 13, kBrass, kPolished));
    c.fill(circle(cx, cy, 8), dome(cx, cy, 8, 8, rgb(24, 22, 22), kPolished));
}

// A lamp lens, lit.
void lamp(Canvas& c, Rgb colour) {
    c.fill(circle(3, 3, 2.9f), radial(2.3f, 2.3f, 3.2f, lighten(colour, 0.7f), colour));
}

// A sealed route-lock release: a small black plunger under a wire with a lead seal.
void sealedRelease(Canvas& c) {
    const float cx = 6;
    const Shape body = roundRect(1.5f, 8, 10.5f, 26, 2);
    c.fill(body, bevel(body, 2, kIron, kMetal));
    c.fill(circle(cx, 8, 4.5f), dome(cx, 8, 4.5f, 4.5f, kSteel, kPolished));
    c.fill(capsule(1, 15, 11, 15, 0.5f), rgb(96, 98, 104));
    c.fill(circle(cx, 19, 3.4f), dome(cx, 19, 3.4f, 3.4f, kSealRed, kPolished));
}

// A warning tag hung on a block handle: an enamelled plate with red and white stripes on a
// ring.
void warningTag(Canvas& c) {
    const float w = W(c), h = H(c);
    c.fill(outline(circle(w / 2, 9, 7), 2.4f), tube(0, 0, 1, 0, 2, kSteel, kMetal));
    const Shape plate = roundRect(4, 18, w - 4, h - 3, 6);
    c.fillSoft(moved(plate, 2, 3), kShadow, 3, 0.5f);
    c.fill(plate, bevel(plate, 2.5f, kEnamel, kPaint));
    const Shape inner = roundRect(10, 24, w - 10, h - 9, 3);
    for (int i = -6; i < 12; i += 2) {
        const float x = float(i) * 14;
        c.fill(intersect(inner, turned(rect(x, -200, x + 14, 400), x, 0, deg(35))), rgb(200, 28, 26));
    }
    c.fill(outline(inner, 1.2f), rgb(40, 20, 20));
    screw(c, w / 2, 21, 2);
}

// The day/night switch lever: a small black toggle with a nickel tip.
void dayNightLever(Canvas& c) {
    c.fill(roundRect(2.5f, 2, 5.5f, 9, 1.2f), tube(4, 0, 4, 1, 1.5f, kIron, kMetal));
    c.fill(circle(4, 2.5f, 2.4f), dome(4, 2.5f, 2.4f, 2.4f, kNickel, kPolished));
}

// ---- the route table ----------------------------------------------------------------------

// The enamel board of the route table: cream enamel in a black frame with ruled lines; the
// texts are labels of the layout.
void routeTable(Canvas& c) {
    const float w = W(c), h = H(c);
    const Shape board = roundRect(0, 0, w, h, 4);
    c.fill(board, bevel(board, 3, rgb(30, 30, 32), kPaint));
    const Shape field = roundRect(5, 5, w - 5, h - 5, 2);
    c.fill(field, linear(0, 0, kEnamel, w, h, darken(kEnamel, 0.08f)));
    c.fill(rect(8, 26, w - 8, 27.5f), rgb(30, 30, 32));
    for (float y = 46; y < h - 10; y += 18) c.fill(rect(8, y, w - 8, y + 0.8f), rgb(60, 60, 60), 0.7f);
    c.fill(rect(70, 28, 71, h - 8), rgb(60, 60, 60), 0.7f);
    for (float x : {10.f, w - 10.f})
        for (float y : {10.f, h - 10.f}) screw(c, x, y, 2.2f);
}

// ---- the track overview -------------------------------------------------------------------

// The signal box seen from the track: a two-storey brick building with the large windows of
// the lever room upstairs, a hipped roof and a chimney.
void signalBoxBuilding(Canvas& c) {
    const float w = W(c), h = H(c);
    const Rgb brick = rgb(156, 72, 48), roof = rgb(70, 70, 76), frame = rgb(236, 232, 220);
    const Shape wall = rect(8, 30, w - 8, h - 1);
    c.fill(wall, linear(0, 30, lighten(brick, 0.1f), 0, h, darken(brick, 0.2f)));
    for (float y = 34; y < h - 2; y += 5) c.fill(intersect(wall, rect(0, y, w, y + 0.7f)), darken(brick, 0.4f), 0.5f);
    c.fill(rect(8, 56, w - 8, 60), lighten(brick, 0.25f));  // the string course
    // Upstairs: the lever room's windows, lit.
    for (int i = 0; i < 4; ++i) {
        const float x = 14 + float(i) * (w - 28) / 4;
        const Shape win = rect(x + 1, 36, x + (w - 28) / 4 - 1, 54);
        c.fill(win, frame);
        c.fill(rect(x + 2.5f, 37.5f, x + (w - 28) / 4 - 2.5f, 52.5f), rgb(255, 220, 120));
        c.fill(rect(x + (w - 28) / 8 - 0.5f, 37.5f, x + (w - 28) / 8 + 0.5f, 52.5f), frame);
    }
    // Downstairs: a door and two small windows.
    c.fill(rect(w / 2 - 6, h - 20, w / 2 + 6, h - 1), rgb(92, 60, 36));
    for (float x : {18.f, w - 30.f}) c.fill(rect(x, h - 18, x + 12, h - 8), rgb(40, 40, 48));
    // The roof and the chimney.
    c.fill(rect(w - 34, 2, w - 26, 20), darken(brick, 0.1f));
    c.fill(roundRect(2, 14, w - 2, 31, 1), linear(0, 14, lighten(roof, 0.2f), 0, 31, darken(roof, 0.2f)));
    c.fill(rect(0, 29, w, 31), darken(roof, 0.5f));
}

std::vector<PictureRecipe> makeSet() {
    std::vector<PictureRecipe> v;
    auto add = [&](std::string name, int w, int h, bool transparent, std::function<void(Canvas&)> draw) {
        v.push_back({std::move(name), w, h, transparent, std::move(draw)});
    };
    add("Ram", 8, 90, false, lockingBox);
    add("Blok", 8, 520, false, cabinet);
    add("Deska", 8, 440, false, deskPlate);
    add("RamPaka1", 60, 355, false, [](Canvas& c) { leverFrame(c, 12, 35); });
    add("RamPaka2", 100, 355, false, [](Canvas& c) { leverFrame(c, 19, 62); });
    add("Hradla", 250, 480, false, blockCasing);
    add("PakaHradla", 88, 50, true, blockHandle);
    add("PakaZaver", 21, 50, true, routeHandle);
    add("Induktor", 40, 40, true, inductor);
    add("Zvonek", 27, 27, true, bellPush);
    add("LampaBila", 6, 6, true, [](Canvas& c) { lamp(c, rgb(250, 250, 240)); });
    add("LampaCervena", 6, 6, true, [](Canvas& c) { lamp(c, rgb(240, 30, 20)); });
    add("LampaZelena", 6, 6, true, [](Canvas& c) { lamp(c, rgb(40, 220, 60)); });
    add("LampaZluta", 6, 6, true, [](Canvas& c) { lamp(c, rgb(250, 210, 30)); });
    add("NVZZapecetena", 12, 26, true, sealedRelease);
    add("Cedulka", 118, 131, true, warningTag);
    add("DenNoc", 8, 9, true, dayNightLever);
    add("Ciselnik", 300, 196, false, routeTable);
    add("Stavedlo", 120, 84, true, signalBoxBuilding);
    return v;
}

}  // namespace

const std::vector<PictureRecipe>& pictures() {
    static const std::vector<PictureRecipe> set = makeSet();
    return set;
}

}  // namespace art
