// The pictures of the station office (view "DK"): the oak crown of the block cabinet, the
// backgrounds of the block fields and of the route selectors, the plungers, inductor knobs, bell
// pushes, emergency buttons and releases, warning tag, lock key, route knob, small indicator
// lamps, the track-diagram board, the dispatcher's telephone set and the block instrument of the
// block post on line A. Drawn in the manner of the picture store: black-lacquered instrument
// faces, brass and nickel fittings, one light from the upper left.
#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kFace = rgb(34, 31, 29);  // the office instruments' lacquer, a shade lighter than kLacquer
constexpr Rgb kOak = rgb(112, 72, 40);
constexpr Rgb kBoard = rgb(50, 62, 58);      // the track-diagram board
constexpr Rgb kTrack = rgb(214, 214, 204);
constexpr Rgb kSelector = rgb(150, 160, 150);  // the grey-green sheet of the route selectors

void face(Canvas& c, Rgb base = kFace) {
    c.fill(rect(0, 0, W(c), H(c)), linear(0, 0, lighten(base, 0.06f), W(c), H(c), darken(base, 0.3f)));
}

void screw(Canvas& c, float x, float y, float r, Rgb metal = kNickel) {
    c.fill(circle(x, y, r), dome(x, y, r, r, metal, kPolished));
    c.fill(capsule(x - r * 0.6f, y + r * 0.6f, x + r * 0.6f, y - r * 0.6f, 0.3f), darken(metal, 0.6f));
}

// An enamel name plate in a brass border (the text is the layout's label on top of it).
void namePlate(Canvas& c, float x0, float y0, float x1, float y1) {
    const Shape border = roundRect(x0, y0, x1, y1, 2);
    c.fillSoft(moved(border, 0.8f, 1.0f), kShadow, 1.5f, 0.6f);
    c.fill(border, bevel(border, 1.4f, kBrass, kMetal));
    const Shape enamel = roundRect(x0 + 1.8f, y0 + 1.8f, x1 - 1.8f, y1 - 1.8f, 1.2f);
    c.fill(enamel, bevel(enamel, 1.2f, kEnamel, kPolished));
}

// ---- the cabinet --------------------------------------------------------------------------

// The crown of the block cabinet: a moulded oak cornice with a brass rail under it.
void crown(Canvas& c) {
    const float w = W(c);
    c.fill(rect(0, 0, w, 44), linear(0, 0, lighten(kOak, 0.15f), 0, 44, darken(kOak, 0.35f)));
    // Mouldings: a rounded top bead, a cove and a flat fillet.
    c.fill(rect(0, 2, w, 12), tube(0, 7, 1, 7, 5, lighten(kOak, 0.05f), kPaint));
    c.fill(rect(0, 14, w, 26), linear(0, 14, darken(kOak, 0.35f), 0, 26, lighten(kOak, 0.1f)));
    c.fill(rect(0, 27, w, 29), darken(kOak, 0.5f));
    c.fill(rect(0, 30, w, 38), tube(0, 34, 1, 34, 4, kBrass, kMetal));
    c.fill(rect(0, 39, w, 44), darken(kOak, 0.45f));
    // Grain.
    for (int i = 0; i < 9; ++i) {
        const float y = 15.5f + 1.2f * float(i);
        c.fill(rect(0, y, w, y + 0.35f), darken(kOak, 0.5f), 0.18f);
    }
    for (float x = 24; x < w; x += 140) screw(c, x, 34, 1.6f, kBrass);
}

// The background of one block field: the recess of its window at the top, the nickel guide of
// its plunger and the socket of its emergency release. width 44 (one window) or 96 (a window
// pair under one double plunger, windows 50 px apart).
void fieldBackground(Canvas& c, bool pair) {
    face(c);
    const float w = W(c);
    const float windows[2] = {pair ? 22.f : w / 2, 72.f};
    const int n = pair ? 2 : 1;
    // A slightly raised field plate.
    const Shape plate = roundRect(2, 2, w - 2, H(c) - 2, 3);
    c.fill(plate, bevel(plate, 2.5f, lighten(kFace, 0.04f), kPaint));
    for (float sx : {6.f, w - 6.f})
        for (float sy : {6.f, H(c) - 6.f}) screw(c, sx, sy, 1.8f);
    for (int i = 0; i < n; ++i) {
        const float cx = windows[i];
        // Window recess (the window picture, 23 x 23, lies at y 14).
        c.fillSoft(circle(cx, 25.5f, 13.5f), kShadow, 3, 0.6f);
        // The plunger guide: a nickel sleeve below the plunger (rest Top 69, rod to 119).
        const Shape sleeve = roundRect(cx - 6, 112, cx + 6, 150, 2);
        c.fillSoft(moved(sleeve, 1, 1.5f), kShadow, 2, 0.6f);
        c.fill(sleeve, tube(cx - 6, 0, cx + 6, 0, 6, kNickel, kMetal));
        c.fill(roundRect(cx - 2.6f, 112, cx + 2.6f, 120, 1.5f), rgb(10, 10, 10));
        const Shape flange = roundRect(cx - 9, 146, cx + 9, 152, 1.5f);
        c.fill(flange, bevel(flange, 1.5f, kNickel, kPolished));
        // The socket of the emergency release (release at y 183, 21 x 26).
        c.fill(circle(cx, 192, 10), ring(cx, 192, 7, 10, darken(kNickel, 0.2f), kMetal));
        c.fill(circle(cx, 192, 7.2f), rgb(14, 14, 14));
    }
    if (pair) {
        // The bridge between the two guides.
        const Shape bridge = roundRect(windows[0], 150, windows[1], 158, 2);
        c.fill(bridge, bevel(bridge, 2, darken(kNickel, 0.15f), kMetal));
    }
    // The designation plate under the guide.
    namePlate(c, w / 2 - 20, 162, w / 2 + 20, 176);
}

// A blind window cap for a field without a window.
void blindWindow(Canvas& c) {
    face(c);
    c.fill(circle(11.5f, 11.5f, 11), ring(11.5f, 11.5f, 7.9f, 11, kBrass, kMetal));
    c.fill(circle(11.5f, 11.5f, 8), dome(11.5f, 11.5f, 8, 8, darken(kFace, 0.1f), kPaint));
    c.fill(capsule(6, 11.5f, 17, 11.5f, 1.2f), darken(kBrass, 0.3f));
}

// ---- handles, knobs, buttons -----------------------------------------------------------------

// A block plunger seen from the front: a black knob with a nickel collar on a nickel rod.
void plungerAt(Canvas& c, float cx, float knobTop) {
    c.fill(rect(cx - 2.6f, knobTop + 12, cx + 2.6f, H(c)), tube(cx - 2.6f, 0, cx + 2.6f, 0, 2.6f, kNickel, kPolished));
    const Shape collar = roundRect(cx - 6, knobTop + 11, cx + 6, knobTop + 16, 1.5f);
    c.fill(collar, bevel(collar, 1.6f, kNickel, kPolished));
    const Shape knob = roundRect(cx - 10, knobTop, cx + 10, knobTop + 13, 5.5f);
    c.fill(knob, bevel(knob, 4.5f, kBakelite, kPolished));
}

void singlePlunger(Canvas& c) { plungerAt(c, 10.5f, 0.5f); }

// The double plunger of a consent field with its line block: two rods under one bar with a
// knob in the middle, the rods 50 px apart.
void doublePlunger(Canvas& c) {
    for (float cx : {19.5f, 69.5f})
        c.fill(rect(cx - 2.6f, 10, cx + 2.6f, H(c)), tube(cx - 2.6f, 0, cx + 2.6f, 0, 2.6f, kNickel, kPolished));
    const Shape bar = roundRect(12, 9, 77, 17, 3);
    c.fill(bar, bevel(bar, 3, kNickel, kPolished));
    for (float cx : {19.5f, 69.5f}) screw(c, cx, 13, 1.6f, kSteel);
    const Shape knob = roundRect(30, 0.5f, 59, 14, 6.5f);
    c.fill(knob, bevel(knob, 5, kBakelite, kPolished));
}

// The inductor knob: a large black push knob in a nickel collar.
void inductorKnob(Canvas& c) {
    c.fillSoft(circle(21, 21.5f, 18), kShadow, 3, 0.7f);
    c.fill(circle(20, 20, 18.5f), ring(20, 20, 13, 18.5f, kNickel, kPolished));
    c.fill(circle(20, 20, 13.5f), dome(20, 20, 14, 14, kBakelite, kPolished));
    c.fill(outline(circle(20, 20, 8), 0.8f), darken(kBakelite, 0.5f), 0.6f);
}

// A bell push: a brass rosette with a white porcelain button.
void bellPush(Canvas& c) {
    c.fill(circle(13.5f, 13.5f, 13), ring(13.5f, 13.5f, 7, 13, kBrass, kMetal));
    for (int i = 0; i < 4; ++i) {
        const float a = deg(45 + 90 * float(i));
        screw(c, 13.5f + 10 * std::cos(a), 13.5f + 10 * std::sin(a), 1.3f, lighten(kBrass, 0.1f));
    }
    c.fill(circle(13.5f, 13.5f, 7.2f), dome(13.5f, 13.5f, 7.5f, 7.5f, rgb(240, 238, 230), kPolished));
}

// The emergency button of a consent (pressed upwards): a red knob in a black bezel.
void emergencyButton(Canvas& c) {
    const Shape base = roundRect(0.4f, 0.4f, 11.6f, 13.6f, 2.5f);
    c.fill(base, bevel(base, 1.5f, rgb(56, 58, 62), kPaint));
    c.fill(circle(6, 7, 5), ring(6, 7, 3.2f, 5, kNickel, kPolished));
    c.fill(circle(6, 7, 3.4f), dome(6, 7, 3.6f, 3.6f, rgb(200, 30, 26), kPolished));
}

// An emergency release with its seal intact: the plunger and the lead seal on its wire.
void sealedRelease(Canvas& c) {
    const float cx = 10.5f, cy = 9;
    c.fill(circle(cx, cy, 8), ring(cx, cy, 4.6f, 8, kNickel, kPolished));
    c.fill(circle(cx, cy, 4.8f), dome(cx, cy, 5, 5, kBakelite, kPolished));
    wire(c, cx - 5, cy + 5, cx - 1, 21);
    wire(c, cx + 5, cy + 5, cx + 1, 21);
    c.fill(circle(cx, 21.5f, 3.6f), dome(cx, 21.5f, 3.6f, 3.6f, kSealRed, kPolished));
    c.fill(outline(circle(cx, 21.5f, 2), 0.45f), darken(kSealRed, 0.35f), 0.6f);
}

// The warning tag hung on a block plunger: a red-bordered enamel plate on a cord.
void warningTag(Canvas& c) {
    const float cx = 59;
    c.fill(capsule(cx, 1.5f, 22, 34, 1.1f), rgb(70, 60, 50));
    c.fill(capsule(cx, 1.5f, 96, 34, 1.1f), rgb(70, 60, 50));
    c.fill(outline(circle(cx, 4, 3), 1.2f), kSteel);
    const Shape plate = roundRect(6, 32, 112, 126, 6);
    c.fillSoft(moved(plate, 2, 3), kShadow, 4, 0.5f);
    c.fill(plate, bevel(plate, 2.5f, rgb(200, 28, 24), kPaint));
    const Shape inner = roundRect(14, 40, 104, 118, 3);
    c.fill(inner, bevel(inner, 1.5f, kEnamel, kPolished));
    for (float x : {22.f, 96.f}) c.fill(outline(circle(x, 34, 2.2f), 1), kSteel);
    // The sign: a black exclamation mark in a red triangle.
    const Shape tri = [](float x, float y) {
        // An equilateral-ish triangle apex (59, 46), base y 108.
        const float d1 = (y - 108);
        const float d2 = (-(x - 59) * 0.866f - (y - 46) * 0.5f);
        const float d3 = ((x - 59) * 0.866f - (y - 46) * 0.5f);
        return std::max({d1, d2 * 1.f, d3 * 1.f}) + 0.f;
    };
    c.fill(tri, rgb(200, 28, 24));
    const Shape triIn = moved([tri](float x, float y) { return tri(x, y) + 7; }, 0, 0);
    c.fill(triIn, rgb(250, 246, 232));
    c.fill(capsule(cx, 66, cx, 88, 3.2f), rgb(20, 20, 20));
    c.fill(circle(cx, 97, 3.4f), rgb(20, 20, 20));
}

// The removable key of an office lock, with its brass tag.
void lockKey(Canvas& c) {
    const Rgb iron = rgb(120, 124, 130);
    // Ring and tag.
    c.fill(outline(circle(20, 11, 8), 2.2f), ring(20, 11, 6.9f, 9.1f, kSteel, kPolished));
    const Shape tag = roundRect(4, 18, 30, 62, 4);
    c.fillSoft(moved(tag, 1.2f, 1.6f), kShadow, 2.5f, 0.6f);
    c.fill(tag, bevel(tag, 2.2f, kBrass, kMetal));
    c.fill(outline(roundRect(7.5f, 24, 26.5f, 58, 2.5f), 0.8f), darken(kBrass, 0.45f), 0.7f);
    c.fill(circle(17, 23, 1.6f), rgb(30, 26, 20));
    // The key: bow, shank, bit.
    const Shape bow = subtract(circle(40, 14, 9.5f), circle(40, 14, 4.5f));
    c.fill(bow, bevel(bow, 2.5f, iron, kMetal));
    c.fill(rect(37.8f, 22, 42.2f, 60), tube(37.8f, 0, 42.2f, 0, 2.2f, iron, kMetal));
    const Shape bit = subtract(roundRect(42, 48, 52, 60, 1), rect(46, 52, 53, 55));
    c.fill(bit, bevel(bit, 1.2f, iron, kMetal));
    c.fill(roundRect(35.5f, 22, 44.5f, 26, 1.2f), bevel(roundRect(35.5f, 22, 44.5f, 26, 1.2f), 1.2f, kSteel, kPolished));
}

// The escutcheon of an office lock.
void lockRosette(Canvas& c) {
    c.fillSoft(circle(14.5f, 15, 12), kShadow, 2.5f, 0.6f);
    c.fill(circle(14, 14, 12.5f), ring(14, 14, 5, 12.5f, kBrass, kMetal));
    c.fill(circle(14, 14, 5.2f), rgb(16, 14, 12));
    c.fill(capsule(14, 14, 14, 18.5f, 1.6f), rgb(8, 8, 8));
}

// A route knob: a black slide with a white index line, seen from the front.
void routeKnob(Canvas& c) {
    c.fillSoft(roundRect(5, 6, 55, 45, 8), kShadow, 3, 0.6f);
    const Shape slide = roundRect(3, 3, 55, 44, 7);
    c.fill(slide, bevel(slide, 3, rgb(48, 46, 44), kPaint));
    const Shape grip = roundRect(13, 7, 45, 40, 12);
    c.fill(grip, bevel(grip, 7, kBakelite, kPolished));
    c.fill(rect(3, 22.5f, 12, 24.5f), rgb(238, 236, 228));
    c.fill(rect(46, 22.5f, 55, 24.5f), rgb(238, 236, 228));
}

// A small indicator lamp behind its lens: the whole 6 x 6 picture is the lit lens.
void lamp(Canvas& c, Rgb colour) {
    c.fill(rect(0, 0, 6, 6), rgb(20, 20, 20));
    c.fill(circle(3, 3, 3.1f), radial(2.6f, 2.6f, 3.2f, lighten(colour, 0.75f), colour));
}

// The background of a route selector: the grey-green sheet with the slot of the route knob
// (knob Tops 39 to 79 in the picture, 47 high) and the escutcheon of the direction lock below
// (lock pivot at y 248).
void selectorBackground(Canvas& c) {
    const float w = W(c), h = H(c), cx = w / 2;
    c.fill(rect(0, 0, w, h), linear(0, 0, lighten(kSelector, 0.1f), w, h, darken(kSelector, 0.15f)));
    const Shape sheet = roundRect(3, 3, w - 3, h - 3, 5);
    c.fill(sheet, bevel(sheet, 3, kSelector, kPaint));
    for (float sx : {10.f, w - 10.f})
        for (float sy : {10.f, h - 10.f}) screw(c, sx, sy, 2.2f, kSteel);
    // The slot in which the knob slides (its index line travels from y 62.5 to 102.5).
    const Shape slot = roundRect(cx - 4, 52, cx + 4, 114, 4);
    c.fill(slot, rgb(18, 18, 18));
    c.fillSoft(subtract(slot, moved(slot, 1, 1.5f)), kShadow, 1, 0.6f);
    // The scale: a tick at each place of the index line; the numbers are labels.
    for (int i = 0; i <= 10; ++i) {
        const float y = 62.5f + 4.f * float(i);
        const bool track = (i % 2) == 0 && i != 4;
        const float len = track ? 12.f : (i == 4 ? 8.f : 4.f);
        c.fill(rect(cx + 31, y - 0.6f, cx + 31 + len, y + 0.6f), rgb(24, 24, 24));
        c.fill(rect(cx - 31 - len, y - 0.6f, cx - 31, y + 0.6f), rgb(24, 24, 24));
    }
    // The escutcheon of the direction lock, with the sector plate of its three positions.
    const float py = 248;
    const Shape sector = roundRect(cx - 44, py - 56, cx + 44, py + 22, 10);
    c.fill(sector, bevel(sector, 2.5f, lighten(kSelector, 0.08f), kPaint));
    c.fill(circle(cx, py, 15), ring(cx, py, 7, 15, kBrass, kMetal));
    c.fill(circle(cx, py, 7.2f), rgb(16, 14, 12));
    // Marks of the positions: left, neutral, right.
    for (float a : {-38.f, 0.f, 38.f}) {
        const float r0 = 26, r1 = 38, ar = deg(a);
        c.fill(capsule(cx + r0 * std::sin(ar), py - r0 * std::cos(ar), cx + r1 * std::sin(ar), py - r1 * std::cos(ar), 1.3f),
               a == 0 ? rgb(24, 24, 24) : rgb(180, 30, 26));
    }
}

// ---- the track-diagram board ----------------------------------------------------------------

void trackLine(Canvas& c, Pt a, Pt b, float width = 2.2f, Rgb col = kTrack) { c.fill(capsule(a.x, a.y, b.x, b.y, width), col); }

// A lamp socket: the dark ring where an indicator lamp (a 6 x 6 picture at x, y) shows.
void socket(Canvas& c, float x, float y) {
    c.fill(circle(x + 3, y + 3, 5), ring(x + 3, y + 3, 3.2f, 5, darken(kNickel, 0.35f), kMetal));
    c.fill(circle(x + 3, y + 3, 3.4f), rgb(14, 16, 15));
}

// A signal head: a black plate with sockets for its lamps at the given places.
void signalHead(Canvas& c, float x0, float y0, float x1, float y1, std::initializer_list<Pt> lamps) {
    const Shape head = roundRect(x0, y0, x1, y1, 4);
    c.fill(head, bevel(head, 2, rgb(20, 20, 20), kPaint));
    for (Pt p : lamps) socket(c, p.x, p.y);
}

void crossingMark(Canvas& c, float x, float y) {
    for (float dx : {-4.f, 4.f}) c.fill(capsule(x + dx, y - 9, x + dx, y + 9, 1.2f), rgb(230, 200, 60));
}

// The board. Coordinates match the lamps of the layout (board at 1800, 272 on the canvas).
// Tracks top to bottom: 5, 3, 1, 2, 4; lines B and C come in on the left (St.2), A on the right.
void trackDiagram(Canvas& c) {
    const float w = W(c), h = H(c);
    c.fill(rect(0, 0, w, h), linear(0, 0, rgb(150, 120, 80), w, h, rgb(80, 56, 34)));
    const Shape board = roundRect(8, 8, w - 8, h - 8, 4);
    c.fill(board, bevel(board, 3, kBoard, kPaint));
    for (float sx : {16.f, w - 16.f})
        for (float sy : {16.f, h - 16.f}) screw(c, sx, sy, 2.2f, kBrass);
    // The control strips of the calling-on commands (S and FS at the top, L at the bottom).
    const Shape topStrip = roundRect(60, 36, 232, 100, 4);
    c.fill(topStrip, bevel(topStrip, 2, darken(kBoard, 0.25f), kPaint));
    const Shape bottomStrip = roundRect(504, 300, 604, 362, 4);
    c.fill(bottomStrip, bevel(bottomStrip, 2, darken(kBoard, 0.25f), kPaint));

    const float y5 = 130, y3 = 160, y1 = 190, y2 = 220, y4 = 250;
    const float yB = 160, yC = 220, yA = 190;
    // Platform tracks.
    for (float y : {y5, y3, y1, y2, y4}) trackLine(c, {200, y}, {440, y});
    // Platforms between tracks 3 and 1 and between 2 and 4.
    c.fill(roundRect(250, y3 + 7, 400, y1 - 7, 2), rgb(120, 124, 118));
    c.fill(roundRect(250, y2 + 7, 400, y4 - 7, 2), rgb(120, 124, 118));
    // St.2 end: line B straight into track 3, line C into track 2, with the connections.
    trackLine(c, {14, yB}, {200, yB});
    trackLine(c, {14, yC}, {200, yC});
    trackLine(c, {130, yB}, {160, y5});
    trackLine(c, {160, y5}, {200, y5});
    trackLine(c, {140, yB}, {170, y1});
    trackLine(c, {150, yC}, {180, y1});
    trackLine(c, {170, y1}, {200, y1});
    trackLine(c, {140, yC}, {170, y4});
    trackLine(c, {170, y4}, {200, y4});
    // St.1 end: line A straight out of track 1, ladders to the others.
    trackLine(c, {440, yA}, {w - 14, yA});
    trackLine(c, {440, y3}, {480, y3});
    trackLine(c, {480, y3}, {510, yA});
    trackLine(c, {440, y5}, {460, y5});
    trackLine(c, {460, y5}, {490, y3});
    trackLine(c, {440, y2}, {480, y2});
    trackLine(c, {480, y2}, {510, yA});
    trackLine(c, {440, y4}, {460, y4});
    trackLine(c, {460, y4}, {490, y2});
    // Track ends (buffer marks) are the switches; short insulated joints on the tracks.
    for (float y : {y5, y3, y1, y2, y4})
        for (float x : {214.f, 426.f}) c.fill(rect(x - 0.8f, y - 5, x + 0.8f, y + 5), kBoard);
    // Level crossings: M on line B, X and A on line C.
    crossingMark(c, 40, yB);
    crossingMark(c, 30, yC);
    crossingMark(c, 62, yC);
    // Signal heads with their lamp sockets (lamps of the layout at these places).
    // S over line B: green 102,110 / red 102,120 / white 102,130; repeater 86,120.
    signalHead(c, 97, 105, 113, 139, {{102, 110}, {102, 120}, {102, 130}});
    signalHead(c, 81, 115, 97, 129, {{86, 120}});
    c.fill(rect(104, 139, 106, yB - 3), rgb(20, 20, 20));
    // FS under line C: green 102,236 / red 102,246 / white 102,256; repeater 86,246.
    signalHead(c, 97, 231, 113, 265, {{102, 236}, {102, 246}, {102, 256}});
    signalHead(c, 81, 241, 97, 255, {{86, 246}});
    c.fill(rect(104, yC + 3, 106, 231), rgb(20, 20, 20));
    // L over line A: green 540,140 / red 540,150 / white 540,160; repeater 556,150.
    signalHead(c, 535, 135, 551, 169, {{540, 140}, {540, 150}, {540, 160}});
    signalHead(c, 551, 145, 567, 159, {{556, 150}});
    c.fill(rect(542, 169, 544, yA - 3), rgb(20, 20, 20));
    // Track occupancy lamps on tracks 1 to 4 and crossing lamps.
    for (float y : {y3, y1, y2, y4}) socket(c, 317, y - 3);
    socket(c, 37, yB - 22);
    socket(c, 27, yC + 16);
    socket(c, 59, yC + 16);
    // Departure lamps at the line ends: B, C on the left, A on the right, with an arrow.
    socket(c, 22, yB - 3 - 26);
    socket(c, 22, yC - 3 + 42);
    socket(c, w - 42, yA - 3 - 26);
    auto arrow = [&](float x, float y, float dir) {
        c.fill(capsule(x, y, x + 10 * dir, y, 1), rgb(230, 200, 60));
        c.fill(capsule(x + 10 * dir, y, x + 6 * dir, y - 3, 1), rgb(230, 200, 60));
        c.fill(capsule(x + 10 * dir, y, x + 6 * dir, y + 3, 1), rgb(230, 200, 60));
    };
    arrow(44, yB - 26, -1);
    arrow(44, yC + 42, -1);
    arrow(w - 62, yA - 26, 1);
    (void)h;
}

// ---- the telephone set ------------------------------------------------------------------------

// The dispatcher's telephone set: a dark-green enamelled case with the cradle forks on top, the
// key plate with the dial button (at 24,44) and the three line keys (at 24,78 43,78 62,78) on
// the left, and the speaker grille on the right.
void telephoneSet(Canvas& c) {
    const float w = W(c), h = H(c);
    // The picture is opaque: around the case it shows the office wall behind the set, the cream
    // plaster, the dark dado rail 12 pixels below its top and the grey-green dado under it.
    c.fill(rect(0, 0, w, 12), rgb(226, 218, 196));
    c.fill(rect(0, 12, w, 17), rgb(70, 86, 74));
    c.fill(rect(0, 17, w, h), rgb(104, 124, 108));
    // The case stands on two rubber feet, its shadow on the wall behind it.
    c.fillSoft(roundRect(6, 16, w - 2, h, 14), kShadow, 4, 0.35f);
    for (float x : {22.f, w - 38.f}) c.fill(roundRect(x, h - 6, x + 16, h, 2), rgb(24, 22, 20));
    const Shape body = roundRect(2, 10, w - 2, h - 5, 14);
    c.fill(body, bevel(body, 8, rgb(38, 52, 44), kPaint));
    const Shape front = roundRect(10, 30, w - 10, h - 12, 8);
    c.fill(front, bevel(front, 3, rgb(48, 62, 54), kPaint));
    // Cradle forks under the handset.
    for (float x : {40.f, 200.f}) {
        const Shape fork = roundRect(x - 12, 0, x + 12, 26, 5);
        c.fill(fork, bevel(fork, 4, kBakelite, kPolished));
        c.fill(roundRect(x - 6, -2, x + 6, 8, 4), rgb(20, 18, 18));
    }
    // The key plate.
    const Shape keys = roundRect(14, 36, 90, 104, 4);
    c.fill(keys, bevel(keys, 2, kNickel, kMetal));
    for (float x : {24.f, 43.f, 62.f}) c.fill(roundRect(x - 1, 77, x + 17, 93, 2), rgb(22, 22, 22));
    c.fill(roundRect(23, 43, 41, 59, 2), rgb(22, 22, 22));
    screw(c, 18, 40, 1.6f);
    screw(c, 86, 40, 1.6f);
    screw(c, 18, 100, 1.6f);
    screw(c, 86, 100, 1.6f);
    // The speaker grille.
    const float gx = 160, gy = 108;
    c.fill(circle(gx, gy, 52), ring(gx, gy, 44, 52, kNickel, kPolished));
    c.fill(circle(gx, gy, 44.5f), rgb(30, 30, 28));
    for (float y = gy - 40; y <= gy + 40; y += 6)
        for (float x = gx - 40; x <= gx + 40; x += 6)
            if ((x - gx) * (x - gx) + (y - gy) * (y - gy) < 40 * 40) c.fill(circle(x, y, 1.6f), rgb(80, 82, 78));
    // The maker's plate.
    namePlate(c, 18, 150, 92, 176);
}

// The handset lying on its cradle: receiver on the left, mouthpiece on the right.
void handset(Canvas& c) {
    const float w = W(c);
    c.fillSoft(capsule(22, 30, w - 22, 30, 8), kShadow, 5, 0.5f);
    c.fill(capsule(26, 22, w - 26, 22, 7.5f), tube(0, 14.5f, 0, 29.5f, 7.5f, kBakelite, kPolished));
    for (float x : {24.f, w - 24.f}) {
        const Shape cup = roundRect(x - 22, 8, x + 22, 44, 14);
        c.fill(cup, bevel(cup, 9, kBakelite, kPolished));
        c.fill(outline(ellipse(x, 26, 14, 9), 0.8f), darken(kBakelite, 0.5f), 0.7f);
    }
    c.fill(roundRect(w / 2 - 14, 18, w / 2 + 14, 26, 3), rgb(60, 58, 56), 0.7f);
}

// The dial button: a small black push button.
void dialButton(Canvas& c) {
    c.fill(circle(8, 7, 6.5f), ring(8, 7, 4, 6.5f, kNickel, kPolished));
    c.fill(circle(8, 7, 4.3f), dome(8, 7, 4.5f, 4.5f, rgb(30, 30, 30), kPolished));
}

// ---- the block post's instrument -----------------------------------------------------------

// The block instrument of the block post on line A, as the state window shows it: the front of a
// relay-block cabinet of three fields with the inductor above, the plunger guides, the round
// windows of the block fields and the latch windows under their designation plates. The plungers,
// the inductor knob, the windows and the latches are the layout's own pictures on top.
constexpr Rgb kRelayGlass = rgb(60, 70, 72);

// A panel of the cabinet: a lacquered plate with a bevelled edge and a screw in each corner.
void panel(Canvas& c, float x0, float y0, float x1, float y1) {
    const Shape plate = roundRect(x0, y0, x1, y1, 3);
    c.fillSoft(moved(plate, 1, 1.5f), kShadow, 2.5f, 0.6f);
    c.fill(plate, bevel(plate, 2.5f, lighten(kFace, 0.05f), kPaint));
    for (float sx : {x0 + 6, x1 - 6})
        for (float sy : {y0 + 6, y1 - 6}) screw(c, sx, sy, 1.8f);
}

void blockPostCabinet(Canvas& c) {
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
    c.fill(pane, linear(35, 145, lighten(kRelayGlass, 0.25f), w - 35, 195, darken(kRelayGlass, 0.3f)));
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
    for (float cx : {62.5f, 139.5f, 216.5f}) {  // the plungers at Left 52, 129, 206, 21 wide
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

}  // namespace

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    set.add("Blok", 1720, 44, false, crown);
    set.add("Pole", 44, 228, false, [](Canvas& c) { fieldBackground(c, false); });
    set.add("PoleDvojite", 96, 228, false, [](Canvas& c) { fieldBackground(c, true); });
    set.add("Slepe", 23, 23, false, blindWindow);
    set.add("Paka", 21, 50, true, singlePlunger);
    set.add("PakaDvojita", 88, 50, true, doublePlunger);
    set.add("Induktor", 40, 40, true, inductorKnob);
    set.add("Zvonek", 27, 27, true, bellPush);
    set.add("NR", 12, 14, true, emergencyButton);
    set.add("NVZZapecetene", 21, 26, true, sealedRelease);
    set.add("Cedulka", 118, 131, true, warningTag);
    set.add("Klic", 63, 67, true, lockKey);
    set.add("Rozeta", 28, 28, true, lockRosette);
    set.add("Knoflik", 58, 47, true, routeKnob);
    set.add("Volic", 120, 300, false, selectorBackground);
    set.add("SvetloBila", 6, 6, false, [](Canvas& c) { lamp(c, rgb(250, 250, 240)); });
    set.add("SvetloCervena", 6, 6, false, [](Canvas& c) { lamp(c, rgb(240, 30, 24)); });
    set.add("SvetloZelena", 6, 6, false, [](Canvas& c) { lamp(c, rgb(40, 220, 80)); });
    set.add("SvetloZluta", 6, 6, false, [](Canvas& c) { lamp(c, rgb(250, 200, 40)); });
    set.add("Deska", 620, 380, false, trackDiagram);
    set.add("Telefon", 240, 204, false, telephoneSet);
    set.add("Sluchatko", 186, 47, true, handset);
    set.add("Volba", 16, 14, true, dialButton);
    set.add("Hradlo", 279, 764, false, blockPostCabinet).jpeg = true;
    return set.recipes;
}

}  // namespace art
