// The pictures of the two signal-box views St.1 and St.2 (and of their track overviews), drawn
// after the mechanical boxes of the early twentieth century: a cast-iron lever frame on a wooden
// base with the locking box along its top, where the route, shunting and signal keys sit; above
// it a cabinet of black-lacquered block instruments with brass-rimmed windows, bells and block
// handles; beside them the desk with the track diagram and its lamps.
//
// Large plain areas (the wall, the wooden base, the locking box and the cabinet)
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

constexpr Rgb kLockBox = rgb(54, 74, 62);  // the green-grey paint of the locking box
constexpr Rgb kOak = rgb(120, 82, 48);
constexpr Rgb kDesk = rgb(70, 82, 78);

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
    c.fill(body, bevel(body, 3.0f, kLacquer, kPaint));
    const Shape hood = roundRect(x0 - 1, 0, x1 + 1, 26, 8);
    c.fill(hood, bevel(hood, 4.0f, lighten(kLacquer, 0.06f), kPaint));
    const Shape plate = roundRect(x0 + 6, 150, x1 - 6, 166, 2);
    c.fill(plate, bevel(plate, 1.5f, kBrass, kMetal));
    // The handle recess and its guide.
    const Shape recess = roundRect(handleX0, 325, handleX1, 385, 3);
    c.fill(recess, darken(kLacquer, 0.6f));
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
    c.fill(capsule(1, 15, 11, 15, 0.5f), kWire);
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

// ---- the track diagrams of the desks ------------------------------------------------------
//
// Each box's desk carries the diagram of its end of the station, drawn as the office's wall panel
// is: cream track lines on the dark plate, the points with their diverging legs, insulated joints
// between the track-circuit sections, signal heads with their dark lenses, level crossings and
// line ends. Every lamp of the layouts sits in a socket drawn here: a lens or socket centred at
// (x, y) of the diagram carries the 6 x 6 lamp whose Left, Top is the desk's Left + x - 3,
// Top + y - 3 (DeskaSt1 lies at 1180, 160 in St.1, DeskaSt2 at 1060, 160 in St.2). Texts, the
// point numbers included, are labels of the layouts.

constexpr Rgb kTrack = rgb(232, 228, 214);
constexpr Rgb kPlatformMark = rgb(122, 130, 124);
constexpr Rgb kHead = rgb(16, 16, 16);
constexpr Rgb kLensDark = rgb(40, 40, 38);

void trackLine(Canvas& c, Pt a, Pt b) { c.fill(capsule(a.x, a.y, b.x, b.y, 1.6f), kTrack); }

// A line drawn through points in turn.
void trackPath(Canvas& c, std::initializer_list<Pt> pts) {
    const Pt* prev = nullptr;
    for (const Pt& p : pts) {
        if (prev) trackLine(c, *prev, p);
        prev = &p;
    }
}

// An insulated joint: the track line cut by a gap with a short bar across.
void joint(Canvas& c, Pt p) {
    c.fill(rect(p.x - 1.2f, p.y - 2.2f, p.x + 1.2f, p.y + 2.2f), kDesk);
    c.fill(rect(p.x - 0.5f, p.y - 4.5f, p.x + 0.5f, p.y + 4.5f), kTrack);
}

// A lamp socket on the plate: a dark lens in a nickel ring (the lamp of the layout lies over it).
void socket(Canvas& c, Pt p, float r = 4.2f) {
    c.fillSoft(circle(p.x + 0.6f, p.y + 0.8f, r + 0.4f), kShadow, 1.2f, 0.6f);
    c.fill(circle(p.x, p.y, r), ring(p.x, p.y, r - 1.3f, r, kNickel, kMetal));
    c.fill(circle(p.x, p.y, r - 1.2f), radial(p.x - 0.8f, p.y - 0.8f, r, rgb(70, 70, 66), kLensDark));
}

// A signal head: a black plate from (x0, y0) to (x1, y1) with a lens at each point, and a stem
// from the head to the track at (stemX, trackY).
void signalHead(Canvas& c, float x0, float y0, float x1, float y1, std::initializer_list<Pt> lenses, float stemX, float trackY) {
    const float top = std::min(y1, trackY), bottom = std::max(y0, trackY);
    if (trackY > y1 || trackY < y0) c.fill(rect(stemX - 0.8f, top, stemX + 0.8f, bottom), kTrack);
    const Shape head = roundRect(x0, y0, x1, y1, std::min(x1 - x0, y1 - y0) / 2);
    c.fillSoft(moved(head, 0.8f, 1.2f), kShadow, 1.5f, 0.6f);
    c.fill(head, bevel(head, 1.2f, kHead, kPaint));
    for (const Pt& l : lenses) {
        c.fill(circle(l.x, l.y, 3.6f), ring(l.x, l.y, 2.8f, 3.6f, rgb(90, 90, 90), kMetal));
        c.fill(circle(l.x, l.y, 3.0f), kLensDark);
    }
}

// A level crossing: the road across the track, a lighter band between two kerb lines.
void crossing(Canvas& c, Pt p) {
    c.fill(rect(p.x - 4, p.y - 10, p.x + 4, p.y + 10), lighten(kDesk, 0.12f));
    for (float dx : {-4.5f, 4.5f}) c.fill(rect(p.x + dx - 0.7f, p.y - 10, p.x + dx + 0.7f, p.y + 10), kTrack);
    trackLine(c, {p.x - 4, p.y}, {p.x + 4, p.y});
}

// Where a line leaves the diagram: an arrowhead with its tip at p, pointing left (dir -1) or
// right (dir 1).
void lineEnd(Canvas& c, Pt p, float dir) {
    c.fill(capsule(p.x, p.y, p.x - 9 * dir, p.y - 4, 1.2f), kTrack);
    c.fill(capsule(p.x, p.y, p.x - 9 * dir, p.y + 4, 1.2f), kTrack);
}

// A buffer stop closing a siding.
void buffer(Canvas& c, Pt p) { c.fill(rect(p.x - 1.2f, p.y - 4, p.x + 1.2f, p.y + 4), kTrack); }

// A derailer on a track: a red wedge resting on the line from below.
void derailer(Canvas& c, Pt p) {
    const Shape wedge = intersect(intersect(below(p.y + 1), above(p.y + 8)), [p](float x, float y) {
        return std::abs(x - p.x) - (p.y + 8 - y) * 0.7f;
    });
    c.fill(wedge, rgb(210, 44, 34));
}

// A platform between tracks, as a flat grey bar.
void platformMark(Canvas& c, float x0, float x1, float y) { c.fill(roundRect(x0, y - 3, x1, y + 3, 1.5f), kPlatformMark); }

// The plate of a desk diagram: painted steel with a bevel and four screws, and the diagram's
// field in a slightly darker shade.
void diagramPlate(Canvas& c, float fieldBottom) {
    const float w = W(c), h = H(c);
    c.fill(rect(0, 0, w, h), linear(0, 0, lighten(kDesk, 0.08f), 0, h, darken(kDesk, 0.25f)));
    const Shape plate = roundRect(3, 3, w - 3, h - 3, 4);
    c.fill(plate, bevel(plate, 3, kDesk, kPaint));
    const Shape field = roundRect(10, 34, w - 10, fieldBottom, 3);
    c.fill(field, darken(kDesk, 0.22f));
    c.fill(outline(field, 1.0f), lighten(kDesk, 0.25f), 0.6f);
    for (float x : {10.f, w - 10.f})
        for (float y : {10.f, h - 10.f}) screw(c, x, y, 2.4f);
}

// St.1's end of the station (line A to the right; tracks 4, 2, 1, 3, 5 from the top).
//  points 1 (on line A, to tracks 3 and 5), 2 (to tracks 2 and 4), 3 (track 3 or 5), 4 (track 2
//  or on to 4), 6 (track 4 or the siding), 5 (on the siding), derailer Vk 2 on track 5.
void diagramSt1(Canvas& c) {
    diagramPlate(c, 300);
    const float t4 = 100, t2 = 135, t1 = 170, t3 = 205, t5 = 240;
    for (float y : {t4 - 17, (t4 + t2) / 2, (t2 + t1) / 2, (t1 + t3) / 2}) platformMark(c, 40, 190, y);
    platformMark(c, 40, 190, t5 + 17);
    // Station tracks, from the station's middle (left edge) to the throat.
    trackLine(c, {16, t4}, {360, t4});
    trackLine(c, {16, t2}, {395, t2});
    trackLine(c, {16, t1}, {676, t1});  // track 1 and line A
    trackLine(c, {16, t3}, {435, t3});
    trackLine(c, {16, t5}, {370, t5});
    for (float y : {t4, t2, t1, t3, t5}) lineEnd(c, {14, y}, -1);
    // The throat.
    trackLine(c, {470, t1}, {435, t3});   // points 1 to track 3's side
    trackLine(c, {405, t3}, {370, t5});   // points 3 to track 5
    trackLine(c, {430, t1}, {395, t2});   // points 2 to track 2's side
    trackLine(c, {395, t2}, {360, t4});   // points 4 to track 4's side
    trackPath(c, {{360, t4}, {330, 65}, {180, 65}});  // points 6 to the siding
    trackPath(c, {{280, 65}, {260, 45}, {200, 45}});  // points 5 to its stub
    buffer(c, {180, 65});
    buffer(c, {200, 45});
    derailer(c, {345, t5});
    // Line A's end, to the right.
    lineEnd(c, {678, t1}, 1);
    // Insulated joints: the platform tracks' sections, the throat (IK 1) and line A's end.
    for (float y : {t4, t2, t1, t3}) {
        joint(c, {205, y});
        joint(c, {268, y});
    }
    joint(c, {500, t1});
    joint(c, {542, t1});
    joint(c, {585, t1});
    // Lamp sockets: occupancy of tracks 4, 2, 1, 3 (E3, E8, EC, EG), their entry sections (E6,
    // EB, EF, EJ), IK 1 (EP) and line A's end (IKA).
    for (float y : {t4, t2, t1, t3}) {
        socket(c, {120, y});
        socket(c, {235, y});
    }
    socket(c, {520, t1});
    socket(c, {605, t1});
    // Exit signals S4, S2, S1, S3 below their tracks, green and white (E5/E4, EA/E9, EE/ED, EI/EH).
    for (float y : {t4, t2, t1, t3}) signalHead(c, 276, y + 6, 296, y + 16, {{281, y + 11}, {291, y + 11}}, 292, y);
    // Entrance signal L over line A: yellow, green, red, white (EQ, ER, ES, ET); the flasher
    // lamp "40" (Kmitac) beside it; the repeater of its distant signal (EU) further out.
    signalHead(c, 554, 120, 566, 158, {{560, 126}, {560, 135}, {560, 144}, {560, 153}}, 560, t1);
    socket(c, {575, 126}, 3.8f);
    signalHead(c, 635, 136, 645, 146, {{640, 141}}, 640, t1);
}

// St.2's end of the station (lines C and B to the left; tracks 4, 2, 1, 3, 5 from the top).
//  line C runs straight into track 1, line B into track 3; points 18 (on B, up to 15a on C),
//  17 (on B, down to 16a: track 5 or the siding with 16b), 15b and 13 (the crossover from C to
//  B), 14 (on C, up to 12: track 4 or track 2).
void diagramSt2(Canvas& c) {
    diagramPlate(c, 300);
    const float t4 = 80, t2 = 115, t1 = 150, t3 = 185, t5 = 220;
    for (float y : {t4 - 17, (t4 + t2) / 2, (t2 + t1) / 2, (t1 + t3) / 2}) platformMark(c, 620, 720, y);
    platformMark(c, 620, 720, t5 + 17);
    // The lines and the station tracks.
    trackLine(c, {14, t1}, {732, t1});  // line C and track 1
    trackLine(c, {14, t3}, {732, t3});  // line B and track 3
    trackLine(c, {510, t4}, {732, t4});
    trackLine(c, {475, t2}, {732, t2});
    trackLine(c, {355, t5}, {732, t5});
    lineEnd(c, {12, t1}, -1);
    lineEnd(c, {12, t3}, -1);
    for (float y : {t4, t2, t1, t3, t5}) lineEnd(c, {734, y}, 1);
    // The throat.
    trackLine(c, {275, t3}, {305, t1});   // 18 to 15a
    trackLine(c, {320, t3}, {355, t5});   // 17 to 16a
    trackPath(c, {{355, t5}, {385, 250}, {520, 250}});  // 16a to the siding
    trackPath(c, {{430, 250}, {455, 272}, {520, 272}});  // 16b to its stub
    buffer(c, {520, 250});
    buffer(c, {520, 272});
    trackLine(c, {385, t1}, {420, t3});   // the crossover 15b - 13
    trackLine(c, {440, t1}, {510, t4});   // 14 to 12 and on to track 4
    // Level crossings X and A on line C, M on line B.
    crossing(c, {70, t1});
    crossing(c, {162, t1});
    crossing(c, {140, t3});
    // Insulated joints: line C's track circuits KO 5 to KO 1, the line ends (IKC, IKB), the exit
    // sections (IK 10, IK 11) and the platform tracks' entry sections.
    for (float x : {44.f, 96.f, 116.f, 136.f, 186.f}) joint(c, {x, t1});
    for (float y : {t1, t3}) {
        joint(c, {228, y});
        joint(c, {252, y});
    }
    for (float y : {t4, t2, t1, t3}) {
        joint(c, {570, y});
        joint(c, {610, y});
    }
    // Lamp sockets: KO 5 .. KO 1, IKC, IKB, IK 10, IK 11, the entry sections IK 6, 7, 9, 8 of
    // tracks 4, 2, 1, 3 and the occupancy of tracks 4, 2, 1, 3 (Kolej4, 2, 1, 3).
    for (float x : {54.f, 86.f, 106.f, 126.f, 146.f}) socket(c, {x, t1});
    socket(c, {240, t1});
    socket(c, {240, t3});
    socket(c, {345, t1});
    socket(c, {297, t3});
    for (float y : {t4, t2, t1, t3}) {
        socket(c, {590, y});
        socket(c, {650, y});
    }
    // Crossing lamps X, A above line C and M below line B.
    socket(c, {70, t1 - 18});
    socket(c, {162, t1 - 18});
    socket(c, {140, t3 + 18});
    // Repeaters of the distant signals: FS's over line C, S's under line B (PrFS, PrS).
    signalHead(c, 27, t1 - 24, 37, t1 - 14, {{32, t1 - 19}}, 32, t1);
    signalHead(c, 27, t3 + 14, 37, t3 + 24, {{32, t3 + 19}}, 32, t3);
    // Entrance signals FS over line C and S under line B: yellow, green, red, white.
    signalHead(c, 206, 100, 218, 138, {{212, 106}, {212, 115}, {212, 124}, {212, 133}}, 212, t1);
    signalHead(c, 206, 197, 218, 235, {{212, 203}, {212, 212}, {212, 221}, {212, 230}}, 212, t3);
    // Exit signals L4, L2, L1, L3 under their tracks, green and white; Se 1 on track 5, white.
    for (float y : {t4, t2, t1, t3}) signalHead(c, 540, y + 6, 560, y + 16, {{545, y + 11}, {555, y + 11}}, 544, y);
    signalHead(c, 540, t5 + 6, 550, t5 + 16, {{545, t5 + 11}}, 544, t5);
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

// The scenery of the overviews, seen from beside the line like the building: the entrance
// signal on its red and white banded mast, the distant signal on a plain one, and a level
// crossing with its warning lights. The lamps are dark: the overview shows the line, the desk the
// aspects. Each stands with its foot on the bottom row of its picture; the crossing's road leaves
// the rows 58 to 66 from its top open, where the rail runs through.

// A mast from (x, y0) down to y1, banded red and white when `banded`.
void sceneryMast(Canvas& c, float x, float y0, float y1, bool banded) {
    c.fill(rect(x - 2, y0, x + 2, y1), tube(x - 2, 0, x + 2, 0, 2, kSteel, kMetal));
    if (banded)
        for (float y = y0 + 6; y < y1 - 10; y += 12) c.fill(rect(x - 2, y, x + 2, y + 6), tube(x - 2, 0, x + 2, 0, 2, kSealRed, kMetal));
    c.fill(rect(x - 5, y1 - 4, x + 5, y1), rgb(110, 110, 104));  // the foundation
}

// A light signal's head with dark lenses, top centre (x, y), n lenses 9 px apart.
void sceneryHead(Canvas& c, float x, float y, int n) {
    const float h = 8 + 9 * float(n);
    const Shape head = roundRect(x - 7, y, x + 7, y + h, 6);
    c.fill(head, bevel(head, 1.5f, rgb(22, 22, 22), kPaint));
    c.fill(outline(roundRect(x - 6, y + 1, x + 6, y + h - 1, 5), 0.9f), rgb(240, 240, 236), 0.9f);
    for (int i = 0; i < n; ++i) {
        const float ly = y + 8.5f + 9 * float(i);
        c.fill(circle(x, ly, 3.4f), ring(x, ly, 2.4f, 3.4f, rgb(70, 70, 70), kMetal));
        c.fill(circle(x, ly, 2.5f), radial(x - 0.8f, ly - 0.8f, 3, rgb(80, 80, 76), rgb(18, 18, 18)));
    }
}

void entranceSignal(Canvas& c) {
    sceneryMast(c, 13, 44, H(c), true);
    sceneryHead(c, 13, 2, 5);
}

void distantSignal(Canvas& c) {
    sceneryMast(c, 11, 24, H(c), false);
    sceneryHead(c, 11, 2, 2);
    // The distant signal's white plate with a black edge under the head.
    c.fill(rect(6, 30, 16, 38), rgb(236, 236, 230));
    c.fill(outline(rect(6, 30, 16, 38), 1.0f), rgb(20, 20, 20));
}

// A warning post of a level crossing: the white cross with its red rim over a black board with
// two red lights, on a post.
void warningPost(Canvas& c, float x, float foot) {
    c.fill(rect(x - 1.2f, foot - 40, x + 1.2f, foot), rgb(230, 230, 226));
    const Shape board = roundRect(x - 7, foot - 34, x + 7, foot - 26, 2);
    c.fill(board, rgb(14, 14, 14));
    for (float dx : {-3.8f, 3.8f}) c.fill(circle(x + dx, foot - 30, 2.2f), rgb(90, 16, 14));
    for (float a : {deg(35), deg(-35)}) {
        const Shape arm = turned(roundRect(x - 11, foot - 46, x + 11, foot - 42, 1), x, foot - 44, a);
        c.fill(arm, kSealRed);
        c.fill(turned(roundRect(x - 10, foot - 45.2f, x + 10, foot - 42.8f, 0.6f), x, foot - 44, a), rgb(244, 244, 240));
    }
}

void levelCrossing(Canvas& c) {
    const float w = W(c), h = H(c);
    const Rgb road = rgb(92, 90, 88);
    // The road behind the line, narrowing away; in front of it, widening towards the viewer.
    c.fill([=](float x, float y) { return std::max({y - 57.f, 30 - y, std::abs(x - w / 2) - (8 + (y - 30) * 0.35f)}); }, road);
    c.fill([=](float x, float y) { return std::max({67.f - y, y - h, std::abs(x - w / 2) - (18 + (y - 67) * 0.5f)}); }, road);
    warningPost(c, w / 2 - 20, 57);
    warningPost(c, w / 2 + 24, h - 2);
}

// ---- St.2's wall ----------------------------------------------------------------------------
//
// The window of the lever room onto the station throat: a painted wooden double casement of
// three panes a side, and behind the glass a summer day over the points where the two lines
// fan out into the station tracks, with an entrance signal and the far platform roofs.

void windowOntoThroat(Canvas& c) {
    const float w = W(c), h = H(c);
    const float sill = h - 22, top = 14;
    const float gx0 = 24, gx1 = w - 24, gy0 = top + 10, gy1 = sill - 6;  // the glass
    // The view, drawn over the whole glass: sky, the far trees, the ballast.
    const float horizon = gy0 + (gy1 - gy0) * 0.42f;
    c.fill(rect(gx0, gy0, gx1, horizon), linear(0, gy0, rgb(126, 168, 214), 0, horizon, rgb(206, 222, 232)));
    c.fill(rect(gx0, horizon, gx1, gy1), linear(0, horizon, rgb(112, 128, 84), 0, gy1, rgb(92, 110, 62)));
    for (int i = 0; i < 14; ++i) {
        const float x = gx0 + float(i) * (gx1 - gx0) / 13, r = 12 + float((i * 7) % 5) * 3;
        c.fill(circle(x, horizon - r * 0.45f, r), rgb(58 + (i % 3) * 8, 86 + (i % 2) * 10, 52));
    }
    // The far platform roofs and the station building's gable on the horizon.
    c.fill(rect(gx0 + 40, horizon - 14, gx0 + 170, horizon - 2), rgb(150, 80, 62));
    c.fill(rect(gx0 + 46, horizon - 2, gx0 + 164, horizon + 2), rgb(196, 184, 150));
    c.fill(rect(gx0 + 200, horizon - 6, gx0 + 320, horizon - 2), rgb(96, 98, 104));
    for (float x = gx0 + 206; x < gx0 + 320; x += 22) c.fill(rect(x, horizon - 2, x + 1.5f, horizon + 3), rgb(70, 70, 74));
    // The tracks come towards the window from their vanishing point and fan out at the points.
    // A track is its horizontal position along t (0 at the horizon, 1 at the bottom of the glass);
    // a branch leaves its parent track at the points and bends away from it towards its own end.
    using Track = std::function<float(float)>;
    auto straight = [](float farX, float nearX) -> Track { return [=](float t) { return farX + (nearX - farX) * t; }; };
    auto branch = [](Track parent, float fromT, float nearX) -> Track {
        return [=](float t) {
            const float u = std::max(0.f, (t - fromT) / (1 - fromT));
            return parent(t) + (nearX - parent(1)) * u * u;
        };
    };
    auto y = [&](float t) { return horizon + (gy1 - horizon) * t; };
    auto gauge = [](float t) { return 3 + 56 * t; };
    auto rails = [&](const Track& x, float fromT) {
        for (float t = std::max(fromT, 0.02f); t < 1.02f; t += 0.012f + 0.05f * (1 - t) * (1 - t)) {
            const float g = gauge(t) * 0.62f;
            c.fill(rect(x(t) - g, y(t) - 0.5f - t, x(t) + g, y(t) + 0.5f + t * 1.4f), rgb(96, 78, 58));
        }
        for (float side : {-0.5f, 0.5f})
            for (float t = fromT; t < 1.02f; t += 0.02f) {
                const float t1 = t + 0.02f;
                c.fill(capsule(x(t) + side * gauge(t), y(t), x(t1) + side * gauge(t1), y(t1), 0.45f + 0.9f * t), rgb(180, 182, 188));
            }
    };
    auto vxBed = [=](float y) { return w * 0.46f + (y - horizon) * 0.25f; };
    c.fill([=](float x, float y) { return std::max(horizon - y, std::abs(x - vxBed(y)) - (8 + (y - horizon) * 1.9f)); },
           rgb(132, 124, 112));  // the ballast bed of the throat
    const Track lineB = straight(w * 0.46f - 5, gx0 + 90), lineC = straight(w * 0.46f + 5, w * 0.6f);
    const Track toTrack3 = branch(lineB, 0.32f, gx0 - 140), toTrack4 = branch(lineC, 0.28f, gx1 + 60);
    const Track toTrack2 = branch(toTrack4, 0.55f, gx1 + 260);
    rails(lineB, 0);
    rails(lineC, 0);
    rails(toTrack3, 0.32f);
    rails(toTrack4, 0.28f);
    rails(toTrack2, 0.55f);
    // The entrance signal beside the line, its mast banded red and white.
    const float sx = gx0 + (gx1 - gx0) * 0.8f, sy = horizon + 26;
    c.fill(rect(sx - 1.5f, sy - 70, sx + 1.5f, sy), rgb(200, 200, 196));
    for (float y = sy - 62; y < sy - 10; y += 10) c.fill(rect(sx - 1.5f, y, sx + 1.5f, y + 5), kSealRed);
    const Shape head = roundRect(sx - 5, sy - 92, sx + 5, sy - 62, 4);
    c.fill(head, rgb(24, 24, 24));
    c.fill(circle(sx, sy - 86, 2.2f), rgb(230, 40, 30));
    for (float y : {sy - 78.f, sy - 70.f}) c.fill(circle(sx, y, 2.2f), rgb(60, 60, 58));
    // The glass: a faint sheen across it.
    c.fill(rect(gx0, gy0, gx1, gy1), linear(gx0, gy0, rgb(255, 255, 255), gx1, gy1, rgb(200, 220, 230)), 0.08f);
    // The wooden casement, painted cream: the outer frame, the two sashes and their bars.
    const Rgb paint = rgb(232, 226, 206);
    const Shape outer = subtract(rect(10, top, w - 10, sill + 2), rect(gx0, gy0, gx1, gy1));
    c.fill(outer, bevel(outer, 3, paint, kPaint));
    const float mid = w / 2;
    auto bar = [&](float x0, float y0, float x1, float y1) {
        const Shape b = rect(x0, y0, x1, y1);
        c.fill(b, bevel(b, 2, paint, kPaint));
    };
    bar(mid - 7, gy0, mid + 7, gy1);                        // where the sashes meet
    for (float x : {(gx0 + mid) / 2, (mid + gx1) / 2}) bar(x - 3, gy0, x + 3, gy1);
    bar(gx0, (gy0 + gy1) / 2 - 3, gx1, (gy0 + gy1) / 2 + 3);  // the transom bar
    for (float x : {mid - 11.f, mid + 6.f}) c.fill(roundRect(x, (gy0 + gy1) / 2 + 12, x + 5, (gy0 + gy1) / 2 + 34, 2), tube(x, 0, x + 5, 0, 2.5f, kBrass, kPolished));
    // The sill, with the shadow it throws on the wall.
    const Shape sillBoard = roundRect(0, sill, w, sill + 12, 2);
    c.fill(sillBoard, bevel(sillBoard, 3, paint, kPaint));
    c.fill(rect(4, sill + 12, w - 4, h), linear(0, sill + 12, rgb(150, 145, 126), 0, h, rgb(205, 199, 176)));
    c.fill(rect(0, 0, w, top), rgb(205, 199, 176));
    c.fill(rect(0, top, 10, sill), rgb(205, 199, 176));
    c.fill(rect(w - 10, top, w, sill), rgb(205, 199, 176));
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    set.add("Ram", 8, 90, false, lockingBox);
    set.add("Blok", 8, 520, false, cabinet);
    set.add("DeskaSt1", 690, 440, false, diagramSt1);
    set.add("DeskaSt2", 880, 440, false, diagramSt2);
    set.add("RamPaka1", 60, 355, false, [](Canvas& c) { leverFrame(c, 12, 35); });
    set.add("RamPaka2", 100, 355, false, [](Canvas& c) { leverFrame(c, 19, 62); });
    set.add("Hradla", 250, 480, false, blockCasing);
    set.add("PakaHradla", 88, 50, true, blockHandle);
    set.add("PakaZaver", 21, 50, true, routeHandle);
    set.add("Induktor", 40, 40, true, inductor);
    set.add("Zvonek", 27, 27, true, bellPush);
    set.add("LampaBila", 6, 6, true, [](Canvas& c) { lamp(c, rgb(250, 250, 240)); });
    set.add("LampaCervena", 6, 6, true, [](Canvas& c) { lamp(c, rgb(240, 30, 20)); });
    set.add("LampaZelena", 6, 6, true, [](Canvas& c) { lamp(c, rgb(40, 220, 60)); });
    set.add("LampaZluta", 6, 6, true, [](Canvas& c) { lamp(c, rgb(250, 210, 30)); });
    set.add("NVZZapecetena", 12, 26, true, sealedRelease);
    set.add("Cedulka", 118, 131, true, warningTag);
    set.add("DenNoc", 8, 9, true, dayNightLever);
    set.add("Ciselnik", 300, 196, false, routeTable);
    set.add("Stavedlo", 120, 84, true, signalBoxBuilding);
    set.add("NavestidloVjezd", 26, 88, true, entranceSignal);
    set.add("Predvest", 22, 80, true, distantSignal);
    set.add("Prejezd", 80, 100, true, levelCrossing);
    set.add("PlanPak", 400, 300, false, routeTable);
    set.add("OknoSt2", 420, 330, false, windowOntoThroat).jpeg = true;
    return set.recipes;
}

}  // namespace art
