// The vehicle pictures of our timetables: Czechoslovak diesel locomotives, railcars, a steam
// locomotive with its tender, passenger coaches and freight wagons of the 1970s and 1980s, seen
// from the side.
//
// All are 64 pixels high with the rail at the bottom edge; their lengths follow the real lengths
// over buffers at 10 pixels a metre (a 24.5 m coach is 245 pixels long), so that a train of
// them has the real proportions. The background is left out (transparent), and the bottom-left
// pixel stays background, as the key colour is taken from there.
//
//   gen_fleet <source>/data/Data/Vozy
#include "pictures.h"

namespace art {

namespace {

// ---- palette ------------------------------------------------------------------------------
constexpr Rgb kRed = rgb(176, 32, 30);            // the red of the diesel fleet
constexpr Rgb kCream = rgb(228, 212, 164);
constexpr Rgb kCoachGreen = rgb(44, 88, 58);      // coaches and vans
constexpr Rgb kLocoGreen = rgb(46, 86, 62);
constexpr Rgb kSleeperBlue = rgb(28, 46, 104);
constexpr Rgb kDinerRed = rgb(150, 30, 34);
constexpr Rgb kWagonBrown = rgb(124, 58, 42);     // freight wagons
constexpr Rgb kYellow = rgb(226, 184, 42);
constexpr Rgb kRoofGrey = rgb(112, 114, 116);
constexpr Rgb kFrame = rgb(40, 40, 42);           // frames, bogies, underframes
constexpr Rgb kTyre = rgb(150, 152, 156);
constexpr Rgb kWheel = rgb(50, 50, 52);
constexpr Rgb kFittingSteel = rgb(164, 168, 172);  // buffers, rods, ladders, railings
constexpr Rgb kGlassTop = rgb(128, 156, 176);
constexpr Rgb kGlassBottom = rgb(34, 46, 60);

constexpr float kRail = 63.8f;     // the wheels stand on the bottom edge
constexpr float kBuffer = 47.0f;   // height of the buffers' centres

// Everything on the far side of the line from a to b, walking the outline clockwise: cuts a
// corner off a body (a cab's sloping front).
Shape beyond(float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay, l = std::sqrt(dx * dx + dy * dy);
    return [=](float x, float y) { return ((x - ax) * dy - (y - ay) * dx) / l; };
}

// ---- running gear -------------------------------------------------------------------------

// A wheel standing on the rail: steel tyre, painted centre, hub.
void wheel(Canvas& c, float cx, float r, Rgb centre = kWheel) {
    const float cy = kRail - r;
    c.fill(circle(cx, cy, r), ring(cx, cy, r - 1.4f, r, kTyre, kMetal));
    c.fill(circle(cx, cy, r - 1.3f), dome(cx, cy, r - 1.3f, r - 1.3f, centre, kPaint));
    c.fill(circle(cx, cy, r * 0.3f), dome(cx, cy, r * 0.3f, r * 0.3f, lighten(centre, 0.3f), kMetal));
}

// A bogie of `axles` wheels `pitch` apart centred at cx, under a body whose frame ends at `top`:
// the wheels behind a side frame with its axle boxes and springs, and the bolster that carries
// the body.
void bogie(Canvas& c, float cx, int axles, float pitch, float r, float top, Rgb frame = kFrame) {
    const float cy = kRail - r, half = pitch * float(axles - 1) / 2;
    for (int i = 0; i < axles; ++i) wheel(c, cx - half + float(i) * pitch, r);
    const Shape bolster = rect(cx - 5, top - 1, cx + 5, top + 3);
    c.fill(bolster, bevel(bolster, 0.8f, darken(frame, 0.2f), kMetal));
    const float y0 = std::min(top + 2.5f, cy - r * 0.6f), y1 = cy + 0.5f;
    const Shape side = unite(roundRect(cx - half - r * 0.9f, (y0 + y1) / 2 - 1, cx + half + r * 0.9f, y1, 1.5f),
                             roundRect(cx - half + r * 0.4f, y0, cx + half - r * 0.4f, y1, 1.5f));
    c.fill(side, bevel(side, 1.2f, frame, kMetal));
    for (int i = 0; i < axles; ++i) {
        const float ax = cx - half + float(i) * pitch;
        const Shape box = roundRect(ax - 2.2f, cy - 2.4f, ax + 2.2f, cy + 2.2f, 0.7f);
        c.fill(box, bevel(box, 0.8f, lighten(frame, 0.18f), kMetal));
    }
    // Coil springs between the axles, under the bolster.
    for (int i = 0; i + 1 < axles; ++i) {
        const float sx = cx - half + (float(i) + 0.5f) * pitch;
        for (float y = y0 + 1; y < y1 - 1.5f; y += 1.4f) c.fill(ellipse(sx, y, 2.0f, 0.5f), lighten(frame, 0.4f), 0.85f);
    }
}

// A single axle hung from a leaf spring under a frame that ends at `top` (two-axle vehicles).
void axle(Canvas& c, float cx, float r, float top) {
    wheel(c, cx, r);
    const float cy = kRail - r;
    const Shape guard = roundRect(cx - r - 1.5f, top - 1, cx + r + 1.5f, cy + 1, 1.0f);
    c.fill(subtract(guard, roundRect(cx - r + 1.2f, cy - r + 2.5f, cx + r - 1.2f, cy + r + 2, 1.5f)), kFrame);
    for (int k = 0; k < 4; ++k) {
        const float y = cy - r + 1.6f - float(k) * 1.1f, w = r + 3.5f - float(k) * 1.4f;
        c.fill(roundRect(cx - w, y, cx + w, y + 0.9f, 0.45f), lighten(kFrame, 0.35f));
    }
    const Shape box = roundRect(cx - 2.0f, cy - 2.2f, cx + 2.0f, cy + 2.0f, 0.7f);
    c.fill(box, bevel(box, 0.8f, lighten(kFrame, 0.15f), kMetal));
}

// Buffers and the coupling hook at both ends, at the buffer height y.
void buffers(Canvas& c, float y = kBuffer) {
    const float L = W(c);
    for (int end = 0; end < 2; ++end) {
        const float o = end == 0 ? 0 : L;  // the outer end
        const float s = end == 0 ? 1 : -1; // inwards
        const float a = o + s * 0.4f, b = o + s * 2.3f, k = o + s * 6.0f;
        c.fill(rect(std::min(b, k), y - 1.6f, std::max(b, k), y + 1.6f), tube(b, y, k, y, 1.6f, kFrame, kMetal));
        const Shape head = roundRect(std::min(a, b), y - 3.3f, std::max(a, b), y + 3.3f, 0.8f);
        c.fill(head, bevel(head, 0.7f, kFittingSteel, kMetal));
        // The screw coupling hanging from its hook, slack.
        c.fill(capsule(o + s * 4.5f, y + 3.2f, o + s * 2.0f, y + 6.0f, 0.6f), darken(kFittingSteel, 0.3f));
    }
}

// The frame under a body from x0 to x1: a solebar with its lit top edge.
void solebar(Canvas& c, float x0, float x1, float y0, float y1, Rgb colour = kFrame) {
    const Shape s = rect(x0, y0, x1, y1);
    c.fill(s, linear(0, y0, lighten(colour, 0.25f), 0, y1, darken(colour, 0.3f)));
}

// Equipment boxes hung under the frame between the bogies.
void underbody(Canvas& c, float x0, float x1, float y) {
    for (float x = x0; x + 12 <= x1; x += 17) {
        const Shape box = roundRect(x, y, x + 12, y + 5.5f, 0.8f);
        c.fill(box, bevel(box, 0.8f, lighten(kFrame, 0.1f), kMetal));
    }
}

// ---- bodies -------------------------------------------------------------------------------

// A painted body: lit edges and a side that is lighter at the top, where it curves to the light.
void paint(Canvas& c, const Shape& s, Rgb colour, float y0, float y1) {
    c.fill(s, bevel(s, 2.0f, colour, kPaint));
    c.fill(s, linear(0, y0, rgb(255, 255, 255), 0, y1, rgb(0, 0, 0)), 0.12f);
}

// A band of another colour across a body, between y0 and y1.
void band(Canvas& c, const Shape& body, float y0, float y1, Rgb colour) {
    const Shape s = intersect(body, intersect(below(y0), above(y1)));
    c.fill(s, linear(0, y0, lighten(colour, 0.1f), 0, y1, darken(colour, 0.1f)));
}

// A roof from x0 to x1, its ridge at `top`, down to the body's top edge at `eave`.
void roof(Canvas& c, float x0, float x1, float top, float eave, Rgb colour = kRoofGrey) {
    const Shape s = roundRect(x0, top, x1, eave + 3, std::min(6.f, (eave - top) + 1));
    c.fill(s, linear(0, top, lighten(colour, 0.3f), 0, eave + 3, darken(colour, 0.35f)));
}

// A window: dark glass in a light frame, with a reflection across it.
void window(Canvas& c, float x0, float y0, float x1, float y1, float radius = 1.3f) {
    const Shape w = roundRect(x0, y0, x1, y1, radius);
    c.fill(outline(w, 1.1f), rgb(200, 200, 196), 0.7f);
    c.fill(w, linear(x0, y0, kGlassTop, x1, y1, kGlassBottom));
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    c.fill(intersect(w, turned(rect(cx - 1.2f, y0 - 30, cx + 0.6f, y1 + 30), cx, cy, deg(28))), rgb(255, 255, 255), 0.22f);
}

// A row of n windows of width w between x0 and x1.
void windows(Canvas& c, float x0, float x1, int n, float w, float y0, float y1, float radius = 1.3f) {
    const float gap = (x1 - x0 - float(n) * w) / float(n + 1);
    for (int i = 0; i < n; ++i) {
        const float x = x0 + gap + float(i) * (w + gap);
        window(c, x, y0, x + w, y1, radius);
    }
}

// A door: its seams, a droplight window and a handle.
void door(Canvas& c, float x0, float x1, float y0, float y1, Rgb body) {
    c.fill(outline(rect(x0, y0, x1, y1), 0.8f), darken(body, 0.5f), 0.8f);
    window(c, x0 + 1.6f, y0 + 3, x1 - 1.6f, y0 + 3 + (y1 - y0) * 0.32f, 0.8f);
    c.fill(rect(x1 - 2.4f, (y0 + y1) / 2, x1 - 1.4f, (y0 + y1) / 2 + 3), kFittingSteel);
}

// Vertical louvres of a machine room, between x0 and x1.
void louvres(Canvas& c, float x0, float x1, float y0, float y1, Rgb body) {
    c.fill(rect(x0, y0, x1, y1), darken(body, 0.3f));
    for (float x = x0 + 1; x < x1 - 0.5f; x += 2.0f) c.fill(rect(x, y0 + 0.6f, x + 0.8f, y1 - 0.6f), darken(body, 0.6f));
}

// Ribs (stanchions) standing on a wagon side.
void ribs(Canvas& c, float x0, float x1, float y0, float y1, float every, Rgb body) {
    for (float x = x0; x <= x1 + 0.1f; x += every) {
        const Shape r = rect(x - 1.0f, y0, x + 1.0f, y1);
        c.fill(r, bevel(r, 0.6f, darken(body, 0.2f), kPaint));
    }
}

// Handrails along a hood on thin posts.
void handrail(Canvas& c, float x0, float x1, float y, float post) {
    c.fill(rect(x0, y, x1, y + 0.8f), rgb(210, 200, 120));
    for (float x = x0; x <= x1; x += post) c.fill(rect(x, y, x + 0.8f, y + 5), rgb(190, 180, 110));
}

// ---- locomotives --------------------------------------------------------------------------

// A full-body diesel with a cab at each end and sloping fronts.
struct CabBody {
    Rgb colour, stripe;
    float stripeTop, stripeBottom;
    int bogieAxles;
    float bogieSpread, pitch, wheelR;
    float slope;        // how far the windscreen leans back, in pixels
    bool goggles;       // light frames round the windscreens
    int roomWindows;    // small windows of the machine room
};

void cabLocomotive(Canvas& c, const CabBody& d) {
    const float L = W(c), x0 = 3, x1 = L - 3, top = 10, bottom = 45;
    const float winBottom = 24;
    solebar(c, x0 + 2, x1 - 2, bottom - 1, bottom + 3);
    bogie(c, L / 2 - d.bogieSpread, d.bogieAxles, d.pitch, d.wheelR, bottom + 3);
    bogie(c, L / 2 + d.bogieSpread, d.bogieAxles, d.pitch, d.wheelR, bottom + 3);
    buffers(c);
    const Shape box = roundRect(x0, top, x1, bottom, 3);
    const Shape body = intersect(intersect(box, beyond(x0, winBottom, x0 + d.slope, top)),
                                 beyond(x1 - d.slope, top, x1, winBottom));
    roof(c, x0 + d.slope - 2, x1 - d.slope + 2, top - 3, top + 1, darken(d.colour, 0.35f));
    paint(c, body, d.colour, top, bottom);
    band(c, body, d.stripeTop, d.stripeBottom, d.stripe);
    // Windscreens on the sloping fronts, seen edge-on.
    for (int end = 0; end < 2; ++end) {
        const Shape screen = end == 0 ? intersect(body, intersect(beyond(x0 + d.slope + 2.6f, top, x0 + 2.6f, winBottom), below(top + 1.5f)))
                                      : intersect(body, intersect(beyond(x1 - 2.6f, winBottom, x1 - d.slope - 2.6f, top), below(top + 1.5f)));
        const Shape glass = intersect(screen, above(winBottom));
        if (d.goggles) c.fill(intersect(body, intersect(outline(glass, 3.0f), above(winBottom + 2))), d.stripe);
        c.fill(glass, linear(0, top, kGlassTop, 0, winBottom, kGlassBottom));
    }
    // Cab side windows and doors.
    const float cab = d.slope + 15;
    window(c, x0 + d.slope + 2, 14, x0 + cab - 3, winBottom);
    window(c, x1 - cab + 3, 14, x1 - d.slope - 2, winBottom);
    door(c, x0 + cab - 1, x0 + cab + 8, 13, bottom - 2, d.colour);
    door(c, x1 - cab - 8, x1 - cab + 1, 13, bottom - 2, d.colour);
    // The machine room: small windows above louvres.
    const float r0 = x0 + cab + 12, r1 = x1 - cab - 12;
    windows(c, r0, r1, d.roomWindows, 7, 15, 21, 1.0f);
    louvres(c, r0 + 4, r1 - 4, 25, 31, d.colour);
    // Headlamps low on the fronts.
    c.fill(circle(x0 + 2.0f, 38, 1.6f), rgb(250, 246, 220));
    c.fill(circle(x1 - 2.0f, 38, 1.6f), rgb(250, 246, 220));
    // Fans on the roof.
    for (float fx : {L * 0.42f, L * 0.58f}) c.fill(roundRect(fx - 7, top - 5, fx + 7, top - 1.5f, 1.5f), darken(kRoofGrey, 0.35f));
}

// A hood locomotive: a cab (at `cabAt`, `cabWidth` wide) between a long and a short hood, with a
// walkway and handrails along the hoods.
struct HoodBody {
    Rgb colour, stripe, cabColour;
    float cabAt, cabWidth;
    int bogieAxles;
    float bogieSpread, pitch, wheelR;
};

void hoodLocomotive(Canvas& c, const HoodBody& d) {
    const float L = W(c), x0 = 4, x1 = L - 4, bottom = 44, hoodTop = 22, cabTop = 9;
    solebar(c, x0 - 1, x1 + 1, bottom - 1, bottom + 3, darken(d.colour, 0.3f));
    bogie(c, L / 2 - d.bogieSpread, d.bogieAxles, d.pitch, d.wheelR, bottom + 3);
    bogie(c, L / 2 + d.bogieSpread, d.bogieAxles, d.pitch, d.wheelR, bottom + 3);
    buffers(c);
    // Warning stripes on the buffer beams.
    for (float bx : {x0 - 1, x1 - 2}) {
        c.fill(rect(bx, bottom - 1, bx + 3, bottom + 3), kYellow);
        c.fill(rect(bx, bottom + 0.5f, bx + 3, bottom + 1.5f), kEngineBlack);
    }
    const float c0 = d.cabAt, c1 = d.cabAt + d.cabWidth;
    const Shape hood = unite(roundRect(x0 + 2, hoodTop, c0 + 2, bottom, 2.5f), roundRect(c1 - 2, hoodTop, x1 - 2, bottom, 2.5f));
    handrail(c, x0 + 4, c0 - 2, hoodTop - 5, 12);
    handrail(c, c1 + 2, x1 - 4, hoodTop - 5, 12);
    paint(c, hood, d.colour, hoodTop, bottom);
    band(c, hood, 36, 39, d.stripe);
    // Doors and grilles along the hoods.
    for (float x = x0 + 8; x + 12 < c0 - 2; x += 16) louvres(c, x, x + 10, hoodTop + 3, hoodTop + 11, d.colour);
    for (float x = c1 + 4; x + 10 < x1 - 4; x += 16) louvres(c, x, x + 8, hoodTop + 3, hoodTop + 11, d.colour);
    // The cab with its overhanging roof.
    roof(c, c0 - 2, c1 + 2, cabTop - 3, cabTop + 1, darken(d.cabColour, 0.3f));
    const Shape cab = roundRect(c0, cabTop, c1, bottom, 2);
    paint(c, cab, d.cabColour, cabTop, bottom);
    band(c, cab, 33, bottom, d.colour);
    band(c, cab, 36, 39, d.stripe);
    window(c, c0 + 3, cabTop + 4, c0 + d.cabWidth * 0.45f, cabTop + 15);
    window(c, c1 - d.cabWidth * 0.45f + 2, cabTop + 4, c1 - 3, cabTop + 15);
    // Exhaust stack on the long hood.
    c.fill(roundRect(x0 + 20, hoodTop - 4, x0 + 25, hoodTop + 0.5f, 1), kEngineBlack);
}

// ---- railcars ------------------------------------------------------------------------------

// A railcar or its trailer: red below, cream round the windows, rounded ends with windscreens
// when it has cabs.
struct RailcarBody {
    float top;          // body top
    int windowCount;
    float windowWidth;
    bool cabs;
    bool bogies;        // bogies, or two single axles
    float spread, pitch, wheelR;
    float endRadius;
};

void railcar(Canvas& c, const RailcarBody& d) {
    const float L = W(c), x0 = 3, x1 = L - 3, bottom = 45;
    solebar(c, x0 + 3, x1 - 3, bottom - 1, bottom + 3);
    if (d.bogies) {
        bogie(c, L / 2 - d.spread, 2, d.pitch, d.wheelR, bottom + 3);
        bogie(c, L / 2 + d.spread, 2, d.pitch, d.wheelR, bottom + 3);
    } else {
        axle(c, L / 2 - d.spread, d.wheelR, bottom + 3);
        axle(c, L / 2 + d.spread, d.wheelR, bottom + 3);
    }
    underbody(c, L / 2 - d.spread + 14, L / 2 + d.spread - 14, bottom + 2);
    buffers(c);
    roof(c, x0 + 2, x1 - 2, d.top - 3, d.top + 1, rgb(150, 146, 140));
    const Shape body = roundRect(x0, d.top, x1, bottom, d.endRadius);
    paint(c, body, kRed, d.top, bottom);
    const float winTop = d.top + 6, winBottom = d.top + 17;
    band(c, body, winTop - 3, winBottom + 3, kCream);
    const float doorWidth = 11, inset = d.cabs ? 20 : 6;
    door(c, x0 + inset, x0 + inset + doorWidth, d.top + 3, bottom - 2, kRed);
    door(c, x1 - inset - doorWidth, x1 - inset, d.top + 3, bottom - 2, kRed);
    windows(c, x0 + inset + doorWidth + 2, x1 - inset - doorWidth - 2, d.windowCount, d.windowWidth, winTop, winBottom);
    if (d.cabs) {
        window(c, x0 + 4, winTop, x0 + inset - 3, winBottom, 2.5f);
        window(c, x1 - inset + 3, winTop, x1 - 4, winBottom, 2.5f);
        c.fill(circle(x0 + 2.5f, bottom - 7, 1.6f), rgb(250, 246, 220));
        c.fill(circle(x1 - 2.5f, bottom - 7, 1.6f), rgb(250, 246, 220));
    }
    // The red skirt's lower edge.
    c.fill(intersect(body, intersect(below(bottom - 3), above(bottom))), darken(kRed, 0.25f));
}

// ---- steam --------------------------------------------------------------------------------

// A 2'D1' express steam locomotive, chimney to the left: boiler, smoke deflectors, cab, and
// red wheels with their connecting rod.
void steamLocomotive(Canvas& c) {
    const float L = W(c);
    constexpr Rgb kGearRed = rgb(168, 28, 28);
    // The frame and the running board.
    c.fill(rect(6, 38, L - 6, 46), linear(0, 38, darken(kGearRed, 0.1f), 0, 46, darken(kGearRed, 0.5f)));
    buffers(c, 45);
    c.fill(rect(2, 40, 7, 49), kGearRed);   // the buffer beam
    // Wheels: the leading bogie, four coupled wheels, the trailing axle.
    for (float x : {16.f, 29.f}) wheel(c, x, 4.8f, kGearRed);
    c.fill(roundRect(11, 46, 34, 56, 1.5f), darken(kGearRed, 0.3f));   // the leading truck
    const float drive[4] = {45, 64, 83, 102};
    for (float x : drive) wheel(c, x, 9.2f, kGearRed);
    wheel(c, 121, 5.4f, kGearRed);
    // Cylinder and the rods: the connecting rod from the crosshead to the third axle, the
    // coupling rod across all four.
    const Shape cylinder = roundRect(14, 38, 34, 47, 2);
    c.fill(cylinder, bevel(cylinder, 1.2f, kEngineBlack, kMetal));
    const float hubY = kRail - 9.2f, pinY = hubY + 3.0f;
    c.fill(capsule(drive[0], pinY, drive[3], pinY, 1.2f), tube(drive[0], pinY, drive[3], pinY, 1.2f, kFittingSteel, kPolished));
    c.fill(capsule(30, 43, drive[2], pinY, 1.4f), tube(30, 43, drive[2], pinY, 1.4f, kFittingSteel, kPolished));
    c.fill(rect(26, 41.5f, 36, 44.5f), kFittingSteel);   // crosshead guide
    // The boiler, the smokebox with its door, chimney and domes.
    const Shape boiler = roundRect(9, 18, 96, 38, 9.5f);
    c.fill(boiler, tube(9, 28, 96, 28, 10, kEngineBlack, kPaint));
    for (float x : {34.f, 52.f, 70.f, 88.f}) c.fill(rect(x, 18.5f, x + 1.2f, 37.5f), rgb(90, 90, 92), 0.7f);  // boiler bands
    c.fill(roundRect(6, 19, 12, 37, 3), darken(kEngineBlack, 0.2f));
    c.fill(circle(8.5f, 28, 1.2f), kFittingSteel);
    c.fill(roundRect(22, 9, 28, 19, 1), tube(22, 14, 28, 14, 3, kEngineBlack, kPaint));
    c.fill(roundRect(21, 8, 29, 10, 0.8f), kEngineBlack);
    for (float x : {52.f, 70.f}) c.fill(roundRect(x - 4, 12, x + 4, 19, 3.5f), dome(x, 16, 4, 4, kEngineBlack, kPaint));
    // The smoke deflectors, thin plates beside the smokebox.
    const Shape deflector = roundRect(10, 13, 30, 37, 1.5f);
    c.fill(deflector, linear(10, 13, rgb(84, 84, 90), 30, 37, kEngineBlack));
    c.fill(outline(deflector, 0.8f), rgb(120, 120, 126), 0.8f);
    c.fill(rect(10, 35, 96, 38), rgb(58, 58, 60));   // running board edge
    c.fill(rect(10, 37, 96, 38), rgb(230, 230, 226)); // white lining
    // The cab: black, a side window, a wide roof.
    roof(c, 93, L - 5, 6, 9, kEngineBlack);
    const Shape cab = rect(96, 9, L - 8, 44);
    paint(c, cab, kEngineBlack, 9, 44);
    window(c, 103, 14, 118, 26, 1.5f);
    c.fill(rect(96, 37, L - 8, 38), rgb(230, 230, 226));
    // The number plate under the window.
    c.fill(roundRect(105, 29, 118, 33, 0.6f), kGearRed);
}

// The tender of the steam locomotive: coal heaped over the tank, two bogies.
void tender(Canvas& c) {
    const float L = W(c);
    constexpr Rgb kGearRed = rgb(168, 28, 28);
    c.fill(rect(4, 42, L - 4, 48), linear(0, 42, darken(kGearRed, 0.1f), 0, 48, darken(kGearRed, 0.5f)));
    buffers(c, 46);
    bogie(c, L / 2 - 22, 2, 17, 5.0f, 48, kGearRed);
    bogie(c, L / 2 + 22, 2, 17, 5.0f, 48, kGearRed);
    // The coal, a dark heap with a few glints.
    const Shape coal = unite(ellipse(L / 2 - 10, 16, 30, 8), ellipse(L / 2 + 14, 17, 26, 7));
    c.fill(intersect(coal, above(22)), rgb(26, 26, 28));
    for (float x = 14; x < L - 14; x += 7.3f) c.fill(circle(x, 12 + std::fmod(x * 0.37f, 5.f), 0.7f), rgb(120, 120, 126), 0.7f);
    const Shape tank = roundRect(4, 18, L - 4, 43, 2.5f);
    paint(c, tank, kEngineBlack, 18, 43);
    c.fill(rect(4, 19, L - 4, 20), rgb(230, 230, 226));
    c.fill(rect(4, 40, L - 4, 41), rgb(230, 230, 226));
    for (float y = 22; y < 40; y += 3) c.fill(rect(L - 10, y, L - 6, y + 0.8f), kFittingSteel);   // ladder
}

// ---- coaches ------------------------------------------------------------------------------

// A four-axle passenger coach 24.5 m long: a door at each end, between them a row of windows.
struct CoachBody {
    Rgb colour;
    int windowCount;
    float windowWidth;
    Rgb stripe;         // a band above the windows (first class, sleeping car), or the body colour
    bool luggage;       // a luggage room with a wide door at the right end
};

void coach(Canvas& c, const CoachBody& d) {
    const float L = W(c), x0 = 4, x1 = L - 4, top = 12, bottom = 44;
    solebar(c, x0 + 1, x1 - 1, bottom - 1, bottom + 3);
    underbody(c, L / 2 - 60, L / 2 + 60, bottom + 2);
    bogie(c, L / 2 - 86, 2, 25, 5.8f, bottom + 3);
    bogie(c, L / 2 + 86, 2, 25, 5.8f, bottom + 3);
    buffers(c);
    roof(c, x0, x1, top - 7, top + 1);
    for (float vx = x0 + 25; vx < x1 - 20; vx += 24) c.fill(roundRect(vx - 2.5f, top - 9, vx + 2.5f, top - 6, 1.2f), kRoofGrey);
    const Shape body = roundRect(x0, top, x1, bottom, 2);
    paint(c, body, d.colour, top, bottom);
    if (d.stripe.r != d.colour.r || d.stripe.g != d.colour.g || d.stripe.b != d.colour.b) band(c, body, top + 1.5f, top + 4, d.stripe);
    // Gangway bellows at the ends.
    for (float gx : {x0 - 1.5f, x1 - 1.0f}) c.fill(rect(gx, top + 4, gx + 2.5f, bottom - 6), darken(kFrame, 0.2f));
    door(c, x0 + 5, x0 + 15, top + 2, bottom, d.colour);
    door(c, x1 - 15, x1 - 5, top + 2, bottom, d.colour);
    float right = x1 - 18;
    if (d.luggage) {
        // A luggage room: a wide sliding door and a barred window.
        c.fill(outline(rect(x1 - 48, top + 3, x1 - 28, bottom - 1), 0.8f), darken(d.colour, 0.5f), 0.8f);
        c.fill(rect(x1 - 49, top + 2, x1 - 27, top + 3), kFittingSteel);
        window(c, x1 - 44, top + 6, x1 - 32, top + 14, 0.8f);
        for (float bx = x1 - 42; bx < x1 - 32; bx += 3) c.fill(rect(bx, top + 6, bx + 0.7f, top + 14), kFrame);
        right = x1 - 52;
    }
    windows(c, x0 + 18, right, d.windowCount, d.windowWidth, top + 6, top + 17);
    // A thin line of the lower window rail.
    c.fill(rect(x0 + 16, top + 19, right, top + 20), darken(d.colour, 0.3f), 0.8f);
}

// A two-axle local coach of wood with open end platforms.
void oldCoach(Canvas& c) {
    const float L = W(c), x0 = 10, x1 = L - 10, top = 13, bottom = 42;
    solebar(c, 3, L - 3, bottom, bottom + 4);
    axle(c, L / 2 - 35, 5.4f, bottom + 4);
    axle(c, L / 2 + 35, 5.4f, bottom + 4);
    buffers(c);
    roof(c, 4, L - 4, top - 6, top + 1);
    c.fill(roundRect(L / 2 - 16, top - 9, L / 2 + 16, top - 5, 1.5f), kRoofGrey);   // clerestory
    const Shape body = rect(x0, top, x1, bottom);
    paint(c, body, kCoachGreen, top, bottom);
    // Planks.
    for (float y = top + 20; y < bottom; y += 2.4f) c.fill(rect(x0, y, x1, y + 0.6f), darken(kCoachGreen, 0.35f), 0.7f);
    windows(c, x0 + 2, x1 - 2, 6, 12, top + 4, top + 15, 2.5f);
    // The end platforms: railings and steps.
    for (float px : {4.f, x1}) {
        c.fill(rect(px, top + 12, px + 6, top + 13), kFittingSteel);
        for (float rx = px; rx <= px + 6; rx += 3) c.fill(rect(rx, top + 12, rx + 0.8f, bottom), kFittingSteel);
        c.fill(rect(px + 1, bottom + 4, px + 5, bottom + 5), kFrame);
    }
}

// A four-axle luggage van: two wide sliding doors and small high windows.
void luggageVan(Canvas& c) {
    const float L = W(c), x0 = 4, x1 = L - 4, top = 12, bottom = 44;
    solebar(c, x0 + 1, x1 - 1, bottom - 1, bottom + 3);
    bogie(c, L / 2 - 76, 2, 25, 5.8f, bottom + 3);
    bogie(c, L / 2 + 76, 2, 25, 5.8f, bottom + 3);
    buffers(c);
    roof(c, x0, x1, top - 7, top + 1);
    const Shape body = roundRect(x0, top, x1, bottom, 2);
    paint(c, body, kCoachGreen, top, bottom);
    for (float dx : {L * 0.33f, L * 0.67f}) {
        c.fill(outline(rect(dx - 12, top + 3, dx + 12, bottom - 1), 0.8f), darken(kCoachGreen, 0.5f), 0.8f);
        c.fill(rect(dx - 14, top + 2, dx + 14, top + 3), kFittingSteel);
        c.fill(rect(dx + 8, top + 16, dx + 9, top + 22), kFittingSteel);
    }
    windows(c, x0 + 6, L * 0.33f - 16, 2, 8, top + 5, top + 11, 0.8f);
    windows(c, L * 0.33f + 16, L * 0.67f - 16, 3, 8, top + 5, top + 11, 0.8f);
    windows(c, L * 0.67f + 16, x1 - 6, 2, 8, top + 5, top + 11, 0.8f);
}

// ---- freight wagons -----------------------------------------------------------------------

// An open wagon: high sides with ribs and a door in the middle.
void openWagon(Canvas& c, bool fourAxles) {
    const float L = W(c), x0 = 4, x1 = L - 4, top = fourAxles ? 16 : 20, bottom = 44;
    solebar(c, x0, x1, bottom - 1, bottom + 3);
    if (fourAxles) {
        bogie(c, L / 2 - 45, 2, 18, 4.8f, bottom + 3);
        bogie(c, L / 2 + 45, 2, 18, 4.8f, bottom + 3);
    } else {
        axle(c, L / 2 - 29, 5.0f, bottom + 3);
        axle(c, L / 2 + 29, 5.0f, bottom + 3);
    }
    buffers(c);
    const Shape body = rect(x0, top, x1, bottom);
    paint(c, body, kWagonBrown, top, bottom);
    ribs(c, x0 + 1.5f, x1 - 1.5f, top, bottom, fourAxles ? 11.2f : 10.6f, kWagonBrown);
    c.fill(rect(x0, top, x1, top + 1.6f), darken(kWagonBrown, 0.35f));
    const float d0 = L / 2 - 12, d1 = L / 2 + 12;
    c.fill(rect(d0, top + 2, d1, bottom - 1), kWagonBrown);
    c.fill(outline(rect(d0, top + 2, d1, bottom - 1), 0.8f), darken(kWagonBrown, 0.55f));
    c.fill(rect(L / 2 - 0.4f, top + 2, L / 2 + 0.4f, bottom - 1), darken(kWagonBrown, 0.55f));
    for (float hx : {d0 + 3, d1 - 5}) c.fill(rect(hx, top + 10, hx + 2, top + 12), kFittingSteel);
    // The white lettering panel.
    c.fill(rect(x0 + 6, bottom - 10, x0 + 20, bottom - 4), rgb(200, 196, 186), 0.6f);
}

// A covered two-axle wagon: sliding doors on their rails and a curved roof.
void coveredWagon(Canvas& c, Rgb colour, bool refrigerated) {
    const float L = W(c), x0 = 4, x1 = L - 4, top = 10, bottom = 44;
    solebar(c, x0, x1, bottom - 1, bottom + 3);
    axle(c, L / 2 - (refrigerated ? 33 : 40), 5.0f, bottom + 3);
    axle(c, L / 2 + (refrigerated ? 33 : 40), 5.0f, bottom + 3);
    buffers(c);
    roof(c, x0 - 1, x1 + 1, top - 5, top + 1, refrigerated ? rgb(170, 172, 170) : kRoofGrey);
    const Shape body = rect(x0, top, x1, bottom);
    paint(c, body, colour, top, bottom);
    if (refrigerated) {
        const float d0 = L / 2 - 11, d1 = L / 2 + 11;
        c.fill(outline(rect(d0, top + 4, d1, bottom - 2), 0.9f), darken(colour, 0.35f));
        for (float hy : {top + 12, top + 24}) c.fill(rect(d0 + 2, hy, d1 - 2, hy + 1), kFittingSteel);
        band(c, body, bottom - 5, bottom - 3, rgb(40, 80, 150));
        for (float hx : {x0 + 6, x1 - 14}) c.fill(rect(hx, top + 3, hx + 8, top + 8), darken(colour, 0.25f));  // ice hatches
        return;
    }
    // Planked sides with steel ribs, two sliding doors.
    for (float y = top + 3; y < bottom; y += 3) c.fill(rect(x0, y, x1, y + 0.5f), darken(colour, 0.3f), 0.6f);
    ribs(c, x0 + 2, x1 - 2, top, bottom, 13.2f, colour);
    for (float dx : {L * 0.36f, L * 0.64f}) {
        const Shape leaf = rect(dx - 11, top + 2, dx + 11, bottom - 1);
        paint(c, leaf, lighten(colour, 0.05f), top, bottom);
        c.fill(outline(leaf, 0.8f), darken(colour, 0.55f));
        c.fill(rect(dx - 13, top + 1, dx + 13, top + 2.2f), kFittingSteel);
        c.fill(rect(dx - 11, (top + bottom) / 2, dx + 11, (top + bottom) / 2 + 1), darken(colour, 0.5f));
    }
    for (float vx : {x0 + 6, x1 - 12}) c.fill(rect(vx, top + 3, vx + 6, top + 7), darken(colour, 0.6f));  // vents
}

// A four-axle tank wagon: a cylinder between rounded end caps, dome, walkway and ladder.
void tankWagon(Canvas& c, Rgb colour, Rgb stripe, bool silo) {
    const float L = W(c), x0 = 6, x1 = L - 6, bottom = 44;
    solebar(c, 4, L - 4, bottom - 2, bottom + 3);
    bogie(c, L / 2 - (silo ? 46 : 40), 2, 17, 4.8f, bottom + 3);
    bogie(c, L / 2 + (silo ? 46 : 40), 2, 17, 4.8f, bottom + 3);
    buffers(c);
    const float y0 = 14, y1 = 41, r = (y1 - y0) / 2;
    const Shape tank = roundRect(x0, y0, x1, y1, silo ? 8 : r);
    c.fill(tank, tube(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, r, colour, kPaint));
    if (silo) {
        for (float x : {L * 0.3f, L * 0.5f, L * 0.7f}) c.fill(roundRect(x - 4, y0 - 3.5f, x + 4, y0 + 1, 1.5f), darken(colour, 0.25f));
        for (float x : {L * 0.25f, L * 0.75f}) c.fill(rect(x - 0.5f, y0, x + 0.5f, y1), darken(colour, 0.3f), 0.6f);
    } else {
        c.fill(roundRect(L / 2 - 6, y0 - 5, L / 2 + 6, y0 + 2, 2), dome(L / 2, y0 - 1, 6, 5, colour, kPaint));
        c.fill(rect(L / 2 - 16, y0 - 4, L / 2 + 16, y0 - 3.3f), kFittingSteel);   // walkway railing
    }
    band(c, tank, (y0 + y1) / 2 - 1.5f, (y0 + y1) / 2 + 1.5f, stripe);
    // Ladder at the middle and saddle straps.
    c.fill(rect(L / 2 - 3, y0, L / 2 - 2.2f, bottom), kFittingSteel);
    c.fill(rect(L / 2 + 2.2f, y0, L / 2 + 3, bottom), kFittingSteel);
    for (float y = y0 + 2; y < bottom; y += 3.5f) c.fill(rect(L / 2 - 3, y, L / 2 + 3, y + 0.7f), kFittingSteel);
    c.fill(rect(x0 + 10, y1 - 1, x1 - 10, bottom - 1), kFrame);
}

// A four-axle flat wagon with stakes, loaded with timber.
void flatWagon(Canvas& c) {
    const float L = W(c), x0 = 4, x1 = L - 4, floor = 39;
    solebar(c, x0, x1, floor, floor + 6, kWagonBrown);
    bogie(c, L / 2 - 70, 2, 18, 4.8f, floor + 6);
    bogie(c, L / 2 + 70, 2, 18, 4.8f, floor + 6);
    buffers(c, 46);
    // The logs, stacked in three courses, their bark lit from above.
    constexpr Rgb kBark = rgb(110, 82, 56);
    for (int row = 0; row < 3; ++row) {
        const float y = floor - 4.5f - float(row) * 4.3f;
        const float inset = 6 + float(row) * 4;
        const Shape log = roundRect(x0 + inset, y - 2.2f, x1 - inset, y + 2.2f, 2.2f);
        c.fill(log, tube(x0, y, x1, y, 2.2f, kBark, kMatte));
        c.fill(log, linear(x0, 0, rgb(255, 255, 255), x1, 0, rgb(0, 0, 0)), 0.05f);
    }
    for (float x = x0 + 8; x <= x1 - 6; x += 19) {
        const Shape stake = rect(x - 1.1f, 22, x + 1.1f, floor);
        c.fill(stake, bevel(stake, 0.5f, kFrame, kMetal));
    }
    c.fill(rect(x0 + 8, 28, x1 - 8, 28.7f), kFittingSteel, 0.8f);   // the binding chain
}

// A four-axle self-discharging hopper wagon: sloped ends and chutes between the bogies.
void hopperWagon(Canvas& c) {
    const float L = W(c), x0 = 4, x1 = L - 4, top = 12, bottom = 42;
    constexpr Rgb kHopper = rgb(98, 88, 78);
    solebar(c, x0, x1, bottom, bottom + 3);
    bogie(c, L / 2 - 42, 2, 17, 4.8f, bottom + 3);
    bogie(c, L / 2 + 42, 2, 17, 4.8f, bottom + 3);
    buffers(c);
    const Shape body = intersect(intersect(rect(x0 + 2, top, x1 - 2, bottom), beyond(x0 + 2, bottom - 8, x0 + 14, top)),
                                 beyond(x1 - 14, top, x1 - 2, bottom - 8));
    paint(c, body, kHopper, top, bottom);
    ribs(c, x0 + 18, x1 - 18, top, bottom, 11.5f, kHopper);
    c.fill(rect(x0 + 12, top, x1 - 12, top + 1.5f), darken(kHopper, 0.4f));
    for (float hx : {L / 2 - 16, L / 2 + 6}) {
        const Shape chute = roundRect(hx, bottom - 2, hx + 10, bottom + 9, 1.5f);
        c.fill(chute, bevel(chute, 0.8f, darken(kHopper, 0.2f), kMetal));
    }
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    PictureSet set;
    auto add = [&](std::string name, double metres, std::function<void(Canvas&)> draw, bool jpeg = false) {
        set.add(std::move(name), int(metres * 10 + 0.5), 64, true, std::move(draw)).jpeg = jpeg;
    };
    // Diesel locomotives.
    add("T478_1", 16.5, [](Canvas& c) { cabLocomotive(c, {kRed, kCream, 33, 37, 2, 42, 28, 6.3f, 9, false, 5}); });
    add("T478_3", 16.66, [](Canvas& c) { cabLocomotive(c, {kRed, kCream, 28, 34, 2, 43, 28, 6.3f, 6, true, 4}); });
    add("T466_2", 13.6, [](Canvas& c) { hoodLocomotive(c, {kRed, kCream, kCream, 84, 34, 2, 34, 22, 5.6f}); });
    add("T435_0", 12.44, [](Canvas& c) { hoodLocomotive(c, {kLocoGreen, kYellow, kLocoGreen, 82, 32, 2, 31, 21, 5.2f}); });
    add("T669_0", 17.24, [](Canvas& c) { hoodLocomotive(c, {kRed, kCream, kCream, 70, 32, 3, 52, 15, 5.2f}); });
    add("T679_1", 17.55, [](Canvas& c) { cabLocomotive(c, {kLocoGreen, kYellow, 35, 38, 3, 54, 16, 5.4f, 5, false, 6}); }, true);
    // Railcars and the trailer of one.
    add("M131_1", 12.1, [](Canvas& c) { railcar(c, {17, 4, 8, true, false, 30, 0, 5.0f, 7}); });
    add("M152_0", 13.97, [](Canvas& c) { railcar(c, {12, 6, 9, true, false, 33, 0, 5.4f, 4}); });
    add("Btax", 14.22, [](Canvas& c) { railcar(c, {12, 8, 9, false, false, 34, 0, 5.4f, 3}); });
    add("M240_0", 21.24, [](Canvas& c) { railcar(c, {10, 11, 10, true, true, 78, 24, 5.5f, 6}); });
    // Steam.
    add("P475_1", 13.6, steamLocomotive, true);
    add("Tendr475", 8.9, tender, true);
    // Coaches.
    add("Y_A", 24.5, [](Canvas& c) { coach(c, {kCoachGreen, 9, 13, kYellow, false}); });
    add("Y_B", 24.5, [](Canvas& c) { coach(c, {kCoachGreen, 10, 12, kCoachGreen, false}); });
    add("Y_BDs", 24.5, [](Canvas& c) { coach(c, {kCoachGreen, 7, 12, kCoachGreen, true}); });
    add("Bdt", 24.5, [](Canvas& c) { coach(c, {rgb(52, 96, 66), 8, 17, kCoachGreen, false}); });
    add("Ci", 13.5, oldCoach);
    add("Ds", 22.0, luggageVan);
    add("WR", 24.5, [](Canvas& c) { coach(c, {kDinerRed, 8, 15, kCream, true}); });
    add("WLAB", 24.5, [](Canvas& c) { coach(c, {kSleeperBlue, 11, 10, kCream, false}); }, true);
    // Freight wagons.
    add("Eas", 14.04, [](Canvas& c) { openWagon(c, true); });
    add("Es", 10.0, [](Canvas& c) { openWagon(c, false); });
    add("Gbs", 14.02, [](Canvas& c) { coveredWagon(c, rgb(116, 70, 50), false); });
    add("Zaes", 12.9, [](Canvas& c) { tankWagon(c, rgb(44, 44, 46), rgb(220, 120, 30), false); });
    add("Res", 19.9, flatWagon);
    add("Falls", 12.8, hopperWagon);
    add("Uacs", 14.3, [](Canvas& c) { tankWagon(c, rgb(176, 176, 170), rgb(150, 150, 146), true); });
    add("Ibs", 12.0, [](Canvas& c) { coveredWagon(c, rgb(226, 228, 224), true); });
    return set.recipes;
}

}  // namespace art
