// The equipment pictures of the picture store, drawn after the mechanical signal boxes and
// block instruments of the early twentieth century: black-lacquered instrument faces with
// brass-rimmed shutter windows, steel keys, covered push buttons with lead seals, cast-iron
// lever frames with chains, polished lever handles and wooden crank grips.
#include "pictures.h"

namespace art {

namespace {

// ---- palette ------------------------------------------------------------------------------
constexpr Rgb kShutterWhite = rgb(238, 236, 228);
constexpr Rgb kShutterBlack = rgb(22, 22, 24);
constexpr Rgb kShutterRed = rgb(204, 30, 26);
constexpr Rgb kShutterGreen = rgb(24, 132, 60);

// An instrument face: black lacquer, a little lighter at the top left where the light falls.
void instrumentFace(Canvas& c, Rgb base = kLacquer) {
    c.fill(rect(0, 0, W(c), H(c)), linear(0, 0, lighten(base, 0.07f), W(c), H(c), darken(base, 0.35f)));
}

// ---- block windows and latches ------------------------------------------------------------

// A round block window: a brass rim in the instrument face, behind it the shutter. The upper
// colour covers topFraction of the window's height (the shutter coming down from the top or
// the white field above a shutter rising from the bottom), the lower colour the rest.
void blockWindow(Canvas& c, Rgb top, Rgb bottom, float topFraction) {
    instrumentFace(c);
    const float cx = W(c) / 2, cy = H(c) / 2;
    const float rOut = 11.0f, rIn = 7.9f;
    c.fillSoft(circle(cx + 0.7f, cy + 0.9f, rOut), kShadow, 1.6f, 0.7f);
    c.fill(circle(cx, cy, rOut), ring(cx, cy, rIn, rOut, kBrass, kMetal));
    // A thin dark groove where the rim meets the face.
    c.fill(outline(circle(cx, cy, rOut - 0.2f), 0.5f), darken(kBrass, 0.6f), 0.5f);

    const Shape aperture = circle(cx, cy, rIn);
    const float y0 = cy - rIn, edge = y0 + 2 * rIn * topFraction;
    auto plate = [&](Rgb col) { return linear(0, y0, lighten(col, 0.08f), 0, y0 + 2 * rIn, darken(col, 0.14f)); };
    c.fill(aperture, plate(bottom));
    if (topFraction > 0) c.fill(intersect(aperture, above(edge)), plate(top));
    if (topFraction > 0 && topFraction < 1) {
        // The shutter plate's edge: a fine dark line and its shadow on the lower field.
        c.fill(intersect(aperture, intersect(below(edge - 0.25f), above(edge + 0.45f))), kShadow, 0.45f);
        c.fill(intersect(aperture, intersect(below(edge + 0.45f), above(edge + 1.6f))), kShadow, 0.18f);
    }
    // The shutter lies behind the face: the rim throws a crescent of shadow at the upper left.
    c.fillSoft(subtract(aperture, circle(cx + 1.3f, cy + 1.5f, rIn)), kShadow, 1.4f, 0.55f);
    // A faint reflection on the cover glass.
    c.fill(turned(ellipse(cx - 2.8f, cy - 4.0f, 3.4f, 1.3f), cx - 2.8f, cy - 4.0f, deg(-35)), rgb(255, 255, 255), 0.22f);
}

// A latch window: a small square window in a brass frame.
void latchWindow(Canvas& c, Rgb colour) {
    instrumentFace(c);
    const Shape frame = roundRect(1.0f, 1.0f, 13.0f, 13.0f, 2.2f);
    c.fillSoft(moved(frame, 0.6f, 0.7f), kShadow, 1.2f, 0.6f);
    c.fill(frame, bevel(frame, 2.2f, kBrass, kMetal));
    const Shape window = roundRect(3.6f, 3.6f, 10.4f, 10.4f, 1.0f);
    c.fill(window, linear(0, 3.6f, lighten(colour, 0.08f), 0, 10.4f, darken(colour, 0.12f)));
    c.fillSoft(subtract(window, moved(window, 1.1f, 1.1f)), kShadow, 1.0f, 0.55f);
}

// ---- keys ---------------------------------------------------------------------------------

// How a key drawn in its own coordinates (upright, bow at the top) is placed on a picture:
// turned by angle about its lock point (pivot), scaled by s, the pivot landing at (ox, oy).
struct Placement {
    float pivotX, pivotY, angle, s, ox, oy;
};

Shape place(const Shape& local, const Placement& p) {
    const float c = std::cos(p.angle), si = std::sin(p.angle);
    return [=](float x, float y) {
        float dx = (x - p.ox) / p.s, dy = (y - p.oy) / p.s;
        float lx = c * dx + si * dy, ly = -si * dx + c * dy;
        return local(p.pivotX + lx, p.pivotY + ly) * p.s;
    };
}

// Turns the shape about the pivot and fits it, centred, into the picture with a margin; the
// shape is shrunk only if it does not fit.
Placement fitTurned(const Shape& local, float lx0, float ly0, float lx1, float ly1, float pivotX, float pivotY,
                    float angle, const Canvas& canvas, float margin) {
    const float c = std::cos(angle), si = std::sin(angle);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float y = ly0; y <= ly1; y += 0.25f) {
        for (float x = lx0; x <= lx1; x += 0.25f) {
            if (local(x, y) > 0) continue;
            float dx = x - pivotX, dy = y - pivotY;
            float rx = c * dx - si * dy, ry = si * dx + c * dy;
            minX = std::min(minX, rx), maxX = std::max(maxX, rx);
            minY = std::min(minY, ry), maxY = std::max(maxY, ry);
        }
    }
    float s = std::min({1.f, (W(canvas) - 2 * margin) / (maxX - minX), (H(canvas) - 2 * margin) / (maxY - minY)});
    return {pivotX, pivotY, angle, s, W(canvas) / 2 - s * (minX + maxX) / 2, H(canvas) / 2 - s * (minY + maxY) / 2};
}

struct KeyDesign {
    Shape bow, collar, blade;  // blade: shank and bit
    Rgb bowColour, metalColour;
    float bowBevel, bladeBevel;
    float x0, y0, x1, y1;      // the key's extent in its own coordinates
    float pivotX, pivotY;      // the lock point it turns about
};

void drawKey(Canvas& c, const KeyDesign& k, float angle) {
    const Shape whole = unite(k.bow, unite(k.collar, k.blade));
    const Placement p = fitTurned(whole, k.x0, k.y0, k.x1, k.y1, k.pivotX, k.pivotY, angle, c, 0.6f);
    const Shape blade = place(k.blade, p), collar = place(k.collar, p), bow = place(k.bow, p);
    c.fill(blade, bevel(blade, k.bladeBevel * p.s, k.metalColour, kMetal));
    c.fill(collar, bevel(collar, 1.4f * p.s, lighten(k.metalColour, 0.1f), kPolished));
    c.fill(bow, bevel(bow, k.bowBevel * p.s, k.bowColour, kMetal));
}

// The signal-box key: a steel key with a flat spade bow and a notched bit.
KeyDesign signalBoxKey() {
    KeyDesign k;
    k.bow = subtract(roundRect(-8.5f, 0.5f, 8.5f, 21.0f, 6.5f), ellipse(0, 8.5f, 3.0f, 3.8f));
    k.collar = roundRect(-4.6f, 20.0f, 4.6f, 25.0f, 1.3f);
    k.blade = unite(roundRect(-2.6f, 24.0f, 2.6f, 56.5f, 2.0f),
                    subtract(roundRect(1.5f, 43.0f, 8.0f, 53.5f, 0.8f), rect(5.0f, 46.5f, 9.0f, 49.5f)));
    k.bowColour = kSteel, k.metalColour = kSteel;
    k.bowBevel = 2.4f, k.bladeBevel = 1.2f;
    k.x0 = -10, k.y0 = -1, k.x1 = 10, k.y1 = 58;
    k.pivotX = 0, k.pivotY = 40;
    return k;
}

// The route key (direction lock): a round brown-lacquered bow on a bronze shank, double bit.
KeyDesign routeKey() {
    KeyDesign k;
    k.bow = subtract(circle(0, 9.5f, 8.8f), circle(0, 8.5f, 3.4f));
    k.collar = roundRect(-4.4f, 17.5f, 4.4f, 23.5f, 2.0f);
    k.blade = unite(roundRect(-2.5f, 22.0f, 2.5f, 56.5f, 1.8f),
                    unite(roundRect(1.5f, 41.0f, 7.8f, 46.5f, 0.7f), roundRect(1.5f, 48.5f, 6.5f, 54.0f, 0.7f)));
    k.bowColour = rgb(122, 70, 36), k.metalColour = rgb(168, 128, 72);
    k.bowBevel = 3.0f, k.bladeBevel = 1.2f;
    k.x0 = -10, k.y0 = -1, k.x1 = 10, k.y1 = 58;
    k.pivotX = 0, k.pivotY = 40;
    return k;
}

// The office lock key: a small brass key with a ring bow.
KeyDesign officeKey() {
    KeyDesign k;
    k.bow = subtract(circle(0, 3.3f, 3.2f), circle(0, 3.3f, 1.25f));
    k.collar = roundRect(-1.6f, 6.0f, 1.6f, 7.6f, 0.5f);
    k.blade = unite(roundRect(-0.95f, 7.0f, 0.95f, 24.2f, 0.6f), rect(0.5f, 19.6f, 2.9f, 23.4f));
    k.bowColour = kBrass, k.metalColour = rgb(184, 146, 70);
    k.bowBevel = 1.2f, k.bladeBevel = 0.6f;
    k.x0 = -4, k.y0 = -1, k.x1 = 4, k.y1 = 26;
    k.pivotX = 0, k.pivotY = 12.5f;
    return k;
}

// ---- push buttons, covers, seals ----------------------------------------------------------

void sealDisc(Canvas& c, float x, float y, float r) {
    c.fill(circle(x, y, r), dome(x, y, r, r, kSealRed, kPolished));
    c.fill(outline(circle(x, y, r * 0.55f), 0.45f), darken(kSealRed, 0.35f), 0.6f);  // the stamp
}

// A bare push button: a black plunger in a nickel bezel on a small iron base.
void pushButton(Canvas& c) {
    const Shape base = roundRect(0.3f, 0.3f, 11.7f, 13.7f, 2.5f);
    c.fill(base, bevel(base, 1.5f, kIron, kPaint));
    c.fill(circle(6, 7, 5.2f), ring(6, 7, 3.2f, 5.2f, kNickel, kPolished));
    c.fill(circle(6, 7, 3.4f), dome(6, 7, 3.6f, 3.6f, kBakelite, kPolished));
}

// A button under its closed hinged cover, grey or green-grey; sealed ones carry a lead seal on
// a wire through the cover's tab.
void coveredButton(Canvas& c, Rgb cover, bool sealed) {
    instrumentFace(c, rgb(40, 38, 36));
    const float x0 = sealed ? 2.0f : 1.0f, y0 = 1.0f;
    const float x1 = sealed ? 24.0f : 21.0f, y1 = sealed ? 14.5f : 15.0f;
    const float cx = (x0 + x1) / 2;
    const Shape body = roundRect(x0, y0, x1, y1, 3.5f);
    const Shape tab = roundRect(cx - 3.0f, y1 - 3.0f, cx + 3.0f, y1 + 1.2f, 1.2f);
    c.fillSoft(moved(unite(body, tab), 0.8f, 1.0f), kShadow, 1.5f, 0.7f);
    c.fill(tab, bevel(tab, 1.0f, darken(cover, 0.08f), kPaint));
    c.fill(body, bevel(body, 3.0f, cover, kPaint));
    // The raised middle where the button sits underneath.
    const Shape boss = ellipse(cx, (y0 + y1) / 2 + 0.8f, (x1 - x0) / 2 - 4.5f, (y1 - y0) / 2 - 3.8f);
    c.fill(boss, bevel(boss, 2.5f, lighten(cover, 0.06f), kPaint));
    // The hinge along the top edge.
    c.fill(capsule(x0 + 3, y0 + 1.3f, x1 - 3, y0 + 1.3f, 1.5f),
           tube(x0 + 3, y0 + 1.3f, x1 - 3, y0 + 1.3f, 1.5f, darken(cover, 0.25f), kMetal));
    // The eyelet in the tab.
    c.fill(circle(cx, y1 - 0.6f, 0.75f), darken(cover, 0.7f));
    if (sealed) {
        wire(c, cx, y1 - 0.6f, cx - 0.4f, 16.5f);
        wire(c, cx + 1.0f, 18.6f, 20.5f, 19.2f);
        c.fill(outline(circle(21.5f, 19.2f, 1.1f), 0.6f), kSteel);  // the eye on the panel
        sealDisc(c, cx - 0.3f, 18.2f, 2.5f);
    }
}

// The emergency block button seen from the side: a black knob on a steel stem in a brass sleeve.
// knobTop is where the knob stands (high when ready, low when pressed); a blocked button has a
// locking pin through its stem; a sealed one a wire round the knob down to a lead seal.
void emergencyPlunger(Canvas& c, float knobTop, float sleeveTop, float sleeveBottom, bool pinned, bool sealed) {
    if (sealed) {
        wire(c, 2.2f, knobTop + 6.5f, 0.9f, sleeveBottom - 1);
        wire(c, 9.8f, knobTop + 6.5f, 11.1f, sleeveBottom - 1);
        wire(c, 0.9f, sleeveBottom - 1, 4.0f, sleeveBottom + 2.2f);
        wire(c, 11.1f, sleeveBottom - 1, 8.0f, sleeveBottom + 2.2f);
    }
    c.fill(rect(4.5f, knobTop + 6, 7.5f, sleeveTop + 1),
           tube(6, knobTop + 6, 6, sleeveTop + 1, 1.5f, kNickel, kPolished));
    const Shape sleeve = roundRect(1.6f, sleeveTop + 1.5f, 10.4f, sleeveBottom, 1.0f);
    c.fill(sleeve, tube(6, 0, 6, 1, 4.4f, kBrass, kMetal));
    const Shape flange = roundRect(0.3f, sleeveTop, 11.7f, sleeveTop + 2.8f, 1.0f);
    c.fill(flange, tube(6, 0, 6, 1, 5.7f, lighten(kBrass, 0.1f), kPolished));
    c.fill(rect(1.6f, sleeveTop + 2.8f, 10.4f, sleeveTop + 3.5f), kShadow, 0.35f);
    const Shape knob = roundRect(1.0f, knobTop, 11.0f, knobTop + 7.5f, 3.2f);
    c.fill(knob, bevel(knob, 3.0f, kBakelite, kPolished));
    if (pinned) {
        c.fill(capsule(0.9f, sleeveTop - 2.4f, 11.1f, sleeveTop - 2.4f, 1.1f),
               tube(0.9f, sleeveTop - 2.4f, 11.1f, sleeveTop - 2.4f, 1.1f, kSteel, kPolished));
    }
    if (sealed) sealDisc(c, 6, sleeveBottom + 2.6f, 2.6f);
}

// An emergency release of a block instrument: a black plunger in a nickel bezel with the eye
// that held its seal wire; the sealed one has the wire and a lead seal, a broken one a cut end.
void emergencyRelease(Canvas& c, float cx, float cy, bool sealed) {
    c.fill(circle(cx, cy, 5.4f), ring(cx, cy, 3.0f, 5.4f, kNickel, kPolished));
    c.fill(circle(cx, cy, 3.2f), dome(cx, cy, 3.4f, 3.4f, kBakelite, kPolished));
    const float ex = cx + 3.7f, ey = cy + 5.0f;
    c.fill(outline(circle(ex, ey, 1.1f), 0.7f), kSteel);
    if (sealed) {
        wire(c, ex + 0.6f, ey + 0.7f, ex + 3.4f, ey + 1.2f);
        wire(c, ex - 0.4f, ey + 1.0f, ex + 2.2f, ey + 2.6f);
        sealDisc(c, ex + 3.4f, ey + 2.2f, 2.6f);
    } else {
        wire(c, ex + 0.7f, ey + 0.6f, ex + 1.9f, ey + 1.4f);  // the cut wire
    }
}

// ---- telephone lamp -----------------------------------------------------------------------

void telephoneLamp(Canvas& c, bool lit) {
    instrumentFace(c, rgb(36, 33, 30));
    const float cx = 8, cy = 7;
    if (lit) c.fillSoft(circle(cx, cy, 5.5f), rgb(255, 226, 160), 5.0f, 0.55f);
    c.fill(circle(cx, cy, 6.4f), ring(cx, cy, 4.0f, 6.4f, kNickel, kPolished));
    const Shape lens = circle(cx, cy, 4.3f);
    if (lit) {
        c.fill(lens, radial(cx - 0.4f, cy - 0.4f, 4.6f, rgb(255, 255, 252), rgb(255, 232, 178)));
        c.glow(cx, cy, 2.5f, 8.5f, rgb(255, 214, 140), 0.35f);
        c.fill(circle(cx - 1.5f, cy - 1.6f, 1.0f), rgb(255, 255, 255), 0.9f);
    } else {
        c.fill(lens, dome(cx, cy, 4.6f, 4.6f, rgb(176, 174, 166), kMatte));
        c.fill(circle(cx - 1.6f, cy - 1.7f, 0.9f), rgb(240, 240, 236), 0.75f);
    }
}

// ---- lever frame --------------------------------------------------------------------------

// The lever frame below one lever's handle: cast-iron cheeks, the enamel number plate and the
// slot through which the lever's chain runs down to its wheel. A lever's position shows in
// where the chain and its clamp stand (phase, clampY).
void leverChainColumn(Canvas& c, float x0, float w, float phase, float clampY) {
    const float h = H(c), cx = x0 + w / 2;
    c.fill(rect(x0, 0, x0 + w, h), linear(x0, 0, lighten(kFrameIron, 0.08f), x0 + w, 0, darken(kFrameIron, 0.3f)));
    for (float rx : {x0 + 0.6f, x0 + w - 4.2f}) {
        const Shape rib = rect(rx, -5, rx + 3.6f, h + 5);
        c.fill(rib, bevel(rib, 1.6f, lighten(kFrameIron, 0.05f), kPaint));
    }
    // The slot and what shows in it: the chain wheel at the foot and the chain.
    const Shape slot = roundRect(cx - 6.5f, 31, cx + 6.5f, h + 8, 2);
    c.fill(slot, rgb(14, 14, 15));
    const float wheelY = h + 16, wheelR = 26;
    c.fill(intersect(slot, outline(circle(cx, wheelY, wheelR - 2.5f), 5)),
           ring(cx, wheelY, wheelR - 5, wheelR, rgb(92, 94, 98), kMetal));
    for (int k = -1;; ++k) {  // the links: flat ones and edge-on ones by turns
        const float y = 31 + phase + 10.0f * float(k) - 10;
        if (y > h) break;
        if (k % 2 == 0) {
            c.fill(intersect(slot, roundRect(cx - 1.1f, y, cx + 1.1f, y + 13, 1.1f)),
                   tube(cx, 0, cx, 1, 1.1f, darken(kSteel, 0.2f), kMetal));
        }
    }
    for (int k = -1;; ++k) {
        const float y = 31 + phase + 10.0f * float(k) - 10;
        if (y > h) break;
        if (k % 2 != 0) {
            const Shape link = outline(roundRect(cx - 3.3f, y, cx + 3.3f, y + 13, 3.3f), 1.8f);
            c.fill(intersect(slot, link), bevel(link, 0.9f, kSteel, kMetal));
        }
    }
    // The chain clamp that the lever moves up and down.
    const Shape clamp = roundRect(cx - 5.6f, clampY, cx + 5.6f, clampY + 14, 1.5f);
    c.fillSoft(moved(clamp, 0.8f, 1.2f), kShadow, 1.5f, 0.7f);
    c.fill(clamp, bevel(clamp, 1.8f, rgb(120, 122, 126), kMetal));
    for (float by : {clampY + 3.5f, clampY + 10.5f}) c.fill(circle(cx, by, 1.7f), dome(cx, by, 1.8f, 1.8f, kSteel, kPolished));
    // Shadow under the frame's top edge where the slot begins.
    c.fill(intersect(slot, intersect(below(31), above(35))), kShadow, 0.4f);
    // The number plate: white enamel in a black border.
    const Shape plate = roundRect(cx - std::min(11.5f, w / 2 - 2), 4, cx + std::min(11.5f, w / 2 - 2), 26, 3);
    c.fillSoft(moved(plate, 0.8f, 1.0f), kShadow, 1.5f, 0.7f);
    c.fill(plate, bevel(plate, 1.3f, rgb(28, 28, 30), kPaint));
    const Shape enamel = roundRect(cx - std::min(9.5f, w / 2 - 4), 6, cx + std::min(9.5f, w / 2 - 4), 24, 2);
    c.fill(enamel, bevel(enamel, 1.5f, kEnamel, kPolished));
}

struct ChainPosition {
    float phase, clampY;
};
constexpr ChainPosition kNormal{0, 70}, kReversed{9, 160};

void singleLever(Canvas& c, ChainPosition p) { leverChainColumn(c, 0, W(c), p.phase, p.clampY); }

void leverPair(Canvas& c, ChainPosition left, ChainPosition right) {
    leverChainColumn(c, 0, 29, left.phase, left.clampY);
    leverChainColumn(c, 29, 29, right.phase, right.clampY);
}

// ---- lever handles ------------------------------------------------------------------------

// A lever handle thrown up (grip at the top) or down (grip at the bottom): a polished grip with
// its catch handle beside it (left or right) and the catch rod down to the latch block, on a
// black iron bar that vanishes into the frame at the pivot. Everything else is transparent.
void leverHandle(Canvas& c, bool up, bool catchLeft) {
    const float h = H(c);
    auto Y = [&](float y) { return up ? y : h - y; };
    const float s = catchLeft ? -1.f : 1.f, cx = 24;
    // The bar.
    const Shape bar = roundRect(18, Y(84), 30, Y(238), 1.5f);
    c.fill(bar, bevel(bar, 3.0f, kIron, kPaint));
    for (int i = 0; i < 10; ++i) {  // darkening where it goes into the frame
        const float a = 196 + 4.2f * float(i);
        c.fill(intersect(bar, intersect(up ? below(Y(a)) : above(Y(a)), up ? above(Y(a + 4.2f)) : below(Y(a + 4.2f)))),
               kShadow, 0.08f * float(i + 1));
    }
    // The catch rod and the latch block.
    const float rodX = cx + s * 8.2f;
    c.fill(capsule(cx + s * 13, Y(68), rodX, Y(96), 1.4f), tube(cx + s * 13, Y(68), rodX, Y(96), 1.4f, kSteel, kMetal));
    c.fill(capsule(rodX, Y(96), rodX, Y(198), 1.4f), tube(rodX, 0, rodX, 1, 1.4f, kSteel, kMetal));
    const Shape block = roundRect(rodX - 4.5f, Y(192), rodX + 4.5f, Y(214), 1.5f);
    c.fill(block, bevel(block, 1.8f, rgb(82, 84, 88), kMetal));
    for (float by : {198.f, 208.f}) c.fill(circle(rodX, Y(by), 1.6f), dome(rodX, Y(by), 1.7f, 1.7f, kSteel, kPolished));
    // The ferrule between grip and bar.
    const Shape ferrule = roundRect(16.5f, Y(74), 31.5f, Y(92), 2.5f);
    c.fill(ferrule, bevel(ferrule, 3.0f, kSteel, kPolished));
    // The grip, a slightly swelling polished bar with a ball end.
    c.fill(taperedCapsule(cx, Y(10), cx, Y(76), 6.2f, 7.4f), tube(cx, 0, cx, 1, 7.4f, kNickel, kPolished));
    c.fill(circle(cx, Y(8), 6.8f), dome(cx, Y(8), 6.8f, 6.8f, kNickel, kPolished));
    // The catch handle: pivoted on a pin at the top of the grip, hanging alongside it.
    c.fill(capsule(cx + s * 7, Y(16), cx + s * 14, Y(30), 2.4f),
           tube(cx + s * 7, Y(16), cx + s * 14, Y(30), 2.4f, kSteel, kPolished));
    c.fill(taperedCapsule(cx + s * 14, Y(30), cx + s * 13, Y(70), 3.0f, 2.4f),
           tube(cx + s * 14, Y(30), cx + s * 13, Y(70), 3.0f, kSteel, kPolished));
    c.fill(circle(cx + s * 7, Y(16), 2.2f), dome(cx + s * 7, Y(16), 2.3f, 2.3f, rgb(120, 122, 128), kPolished));
}

// The handle in its middle position points at the viewer: the grip's ball end in its ferrule,
// the catch handle's end beside it and the bar foreshortened behind.
void leverHandleMiddle(Canvas& c, bool catchLeft) {
    const float s = catchLeft ? -1.f : 1.f, cx = 24, cy = 13;
    const Shape bar = roundRect(17, 1, 31, 25, 2);
    c.fill(bar, bevel(bar, 3.0f, kIron, kPaint));
    c.fill(capsule(cx + s * 7, cy, cx + s * 14, cy, 2.2f), tube(cx, cy, cx + s, cy, 2.2f, kSteel, kPolished));
    c.fill(circle(cx + s * 14, cy, 3.3f), dome(cx + s * 14, cy, 3.4f, 3.4f, kSteel, kPolished));
    c.fill(circle(cx, cy, 10.0f), ring(cx, cy, 6.5f, 10.0f, kSteel, kPolished));
    c.fill(circle(cx, cy, 7.0f), dome(cx, cy, 7.2f, 7.2f, kNickel, kPolished));
}

// ---- crank --------------------------------------------------------------------------------

// The crank of a block instrument's inductor: a brass bearing plate, the iron arm and the
// wooden grip, the arm pointing at angle degrees clockwise from straight up.
void crank(Canvas& c, float angleDeg) {
    instrumentFace(c, rgb(44, 36, 30));
    const float hx = 38, hy = 58.5f, armLength = 39;
    const float a = deg(angleDeg);
    const float kx = hx + armLength * std::sin(a), ky = hy - armLength * std::cos(a);
    // Four screws of the bearing plate and the plate itself.
    const Shape plate = circle(hx, hy, 15);
    c.fillSoft(moved(plate, 1.2f, 1.6f), kShadow, 2.5f, 0.7f);
    c.fill(plate, bevel(plate, 3.0f, kBrass, kMetal));
    c.fill(outline(circle(hx, hy, 10.5f), 0.6f), darken(kBrass, 0.45f), 0.6f);
    for (int i = 0; i < 4; ++i) {
        const float sa = deg(45 + 90 * float(i)), sx = hx + 12.3f * std::cos(sa), sy = hy + 12.3f * std::sin(sa);
        c.fill(circle(sx, sy, 1.5f), dome(sx, sy, 1.6f, 1.6f, darken(kBrass, 0.2f), kPolished));
        c.fill(capsule(sx - 1.0f, sy + 1.0f, sx + 1.0f, sy - 1.0f, 0.25f), darken(kBrass, 0.6f));
    }
    // Shadows of arm and grip on the plate and face.
    c.fillSoft(capsule(hx + 2.5f, hy + 3.5f, kx + 4, ky + 5, 5), kShadow, 3, 0.55f);
    c.fillSoft(circle(kx + 4.5f, ky + 6, 9.5f), kShadow, 4, 0.6f);
    // The arm and its hub.
    c.fill(taperedCapsule(hx, hy, kx, ky, 6.0f, 4.2f), tube(hx, hy, kx, ky, 6.0f, kIron, kMetal));
    c.fill(circle(hx, hy, 7.2f), dome(hx, hy, 7.4f, 7.4f, kSteel, kPolished));
    c.fill(circle(hx, hy, 2.8f), dome(hx, hy, 3.0f, 3.0f, darken(kSteel, 0.3f), kPolished));
    // The grip stands out towards the viewer: its side, then its end with the turned rings.
    const Rgb wood = rgb(128, 70, 34);
    c.fill(capsule(kx + 2.4f, ky + 3.2f, kx, ky, 8.2f),
           tube(kx + 2.4f, ky + 3.2f, kx, ky, 8.2f, darken(wood, 0.25f), kPaint));
    c.fill(circle(kx, ky, 8.2f), dome(kx, ky, 8.6f, 8.6f, wood, kPolished));
    c.fill(outline(circle(kx, ky, 5.4f), 0.6f), darken(wood, 0.4f), 0.5f);
    c.fill(circle(kx, ky, 1.6f), dome(kx, ky, 1.7f, 1.7f, kBrass, kPolished));
}

}  // namespace

// ---- the store ----------------------------------------------------------------------------

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    set.add("TelBilaOff", 16, 14, false, [](Canvas& c) { telephoneLamp(c, false); });
    set.add("TelBilaOn", 16, 14, false, [](Canvas& c) { telephoneLamp(c, true); });

    // Block windows: whole colours, then the shutters part way. "XY<n>": colour X above Y,
    // X covering n quarters of the window.
    const struct {
        char code;
        Rgb colour;
    } colours[] = {{'B', kShutterWhite}, {'C', kShutterBlack}, {'R', kShutterRed}, {'Z', kShutterGreen}};
    for (const auto& col : colours) {
        Rgb c0 = col.colour;
        set.add(std::string("Clonka") + col.code, 23, 23, false, [c0](Canvas& c) { blockWindow(c, c0, c0, 1); });
    }
    for (const auto& col : colours) {
        if (col.code == 'B') continue;
        for (int n = 1; n <= 3; ++n) {
            Rgb c0 = col.colour;
            float f = float(n) / 4;
            // A shutter of the colour above white: mostly white at 1, mostly the colour at 3.
            set.add(std::string("Clonka") + col.code + "B" + char('0' + n), 23, 23, false,
                [c0, f](Canvas& c) { blockWindow(c, c0, kShutterWhite, f); });
            // White above a shutter of the colour: mostly the colour at 1, mostly white at 3.
            set.add(std::string("ClonkaB") + col.code + char('0' + n), 23, 23, false,
                [c0, f](Canvas& c) { blockWindow(c, kShutterWhite, c0, f); });
        }
    }
    set.add("ZapadkaB", 14, 14, false, [](Canvas& c) { latchWindow(c, kShutterWhite); });
    set.add("ZapadkaR", 14, 14, false, [](Canvas& c) { latchWindow(c, kShutterRed); });
    set.add("ZapadkaC", 14, 14, false, [](Canvas& c) { latchWindow(c, kShutterBlack); });

    const float turn = deg(38);
    set.add("Klicka0", 19, 58, true, [](Canvas& c) { drawKey(c, signalBoxKey(), 0); });
    set.add("KlickaL", 42, 55, true, [turn](Canvas& c) { drawKey(c, signalBoxKey(), -turn); });
    set.add("KlickaP", 42, 55, true, [turn](Canvas& c) { drawKey(c, signalBoxKey(), turn); });
    set.add("Zavernik0", 19, 58, true, [](Canvas& c) { drawKey(c, routeKey(), 0); });
    set.add("ZavernikL", 42, 55, true, [turn](Canvas& c) { drawKey(c, routeKey(), -turn); });
    set.add("ZavernikP", 42, 55, true, [turn](Canvas& c) { drawKey(c, routeKey(), turn); });

    const Rgb grey = rgb(150, 152, 156), greenGrey = rgb(116, 136, 114);
    set.add("Tl", 12, 14, true, [](Canvas& c) { pushButton(c); });
    set.add("Tl2", 22, 17, false, [grey](Canvas& c) { coveredButton(c, grey, false); });
    set.add("Tl4", 22, 17, false, [greenGrey](Canvas& c) { coveredButton(c, greenGrey, false); });
    set.add("Tl3", 26, 21, false, [grey](Canvas& c) { coveredButton(c, grey, true); });
    set.add("Tl5", 26, 21, false, [greenGrey](Canvas& c) { coveredButton(c, greenGrey, true); });

    const struct {
        const char* name;
        ChainPosition p;
    } singles[] = {{"Paka1", kNormal},         {"Paka2", {3, 100}},  {"Paka3", {6, 130}}, {"Paka4", kReversed},
                   {"Paka5", {2, 190}},        {"Paka10", {5, 52}}, {"Paka11", {8, 210}}};
    for (const auto& s : singles) {
        ChainPosition p = s.p;
        set.add(s.name, 31, 274, false, [p](Canvas& c) { singleLever(c, p); });
    }
    const struct {
        const char* name;
        ChainPosition left, right;
    } pairs[] = {{"Paka6", kNormal, kNormal},
                 {"Paka7", kReversed, kNormal},
                 {"Paka8", kNormal, kReversed},
                 {"Paka9", kReversed, kReversed}};
    for (const auto& s : pairs) {
        ChainPosition l = s.left, r = s.right;
        set.add(s.name, 58, 274, false, [l, r](Canvas& c) { leverPair(c, l, r); });
    }
    set.add("PakaHL", 48, 418, true, [](Canvas& c) { leverHandle(c, true, true); });
    set.add("PakaHP", 48, 418, true, [](Canvas& c) { leverHandle(c, true, false); });
    set.add("PakaDL", 48, 418, true, [](Canvas& c) { leverHandle(c, false, true); });
    set.add("PakaDP", 48, 418, true, [](Canvas& c) { leverHandle(c, false, false); });
    set.add("PakaSL", 48, 26, true, [](Canvas& c) { leverHandleMiddle(c, true); });
    set.add("PakaSP", 48, 26, true, [](Canvas& c) { leverHandleMiddle(c, false); });

    set.add("KlicOff", 25, 7, true, [](Canvas& c) { drawKey(c, officeKey(), deg(-90)); });
    set.add("Klic0", 7, 25, true, [](Canvas& c) { drawKey(c, officeKey(), 0); });
    set.add("KlicOn", 25, 7, true, [](Canvas& c) { drawKey(c, officeKey(), deg(90)); });

    set.add("NVTOff", 12, 34, true, [](Canvas& c) { emergencyPlunger(c, 1, 20, 33.5f, false, false); });
    set.add("NVTOn", 12, 34, true, [](Canvas& c) { emergencyPlunger(c, 9, 20, 33.5f, false, false); });
    set.add("NVTStop", 12, 35, true, [](Canvas& c) { emergencyPlunger(c, 9, 21, 34.5f, true, false); });
    set.add("NVTStop2", 12, 39, true, [](Canvas& c) { emergencyPlunger(c, 1, 20, 32.5f, false, true); });
    set.add("NVZ", 12, 14, true, [](Canvas& c) { emergencyRelease(c, 6, 6, false); });
    set.add("NVZStop", 20, 20, true, [](Canvas& c) { emergencyRelease(c, 9, 8, true); });

    set.add("KlikaLOff", 76, 117, false, [](Canvas& c) { crank(c, 200); });
    set.add("KlikaLOn", 76, 117, false, [](Canvas& c) { crank(c, 20); });
    set.add("KlikaPOff", 76, 117, false, [](Canvas& c) { crank(c, 160); });
    set.add("KlikaPOn", 76, 117, false, [](Canvas& c) { crank(c, 340); });

    set.add("VozidloPrazdne", 1, 64, false, [](Canvas& c) { c.fill(rect(-1, -1, 2, 65), rgb(0, 128, 0)); });
    return set.recipes;
}

}  // namespace art
