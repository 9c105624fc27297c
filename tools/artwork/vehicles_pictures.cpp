// The default vehicles of the timetable window's rows, seen from the side as a train stands on
// the track diagrams: a diesel locomotive of the state railways in their red livery with the
// ivory band along the windows and the grey roof, on two two-axle bogies; and a green passenger
// coach of the period with its doors at both ends, a row of drop windows, a grey roof with
// ventilators and two bogies. The rail head is the bottom row; the background is left out, so
// that the overviews show through around the vehicle.
//
//   gen_vehicles <source>/layouts/pictures/A2
#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kRed = rgb(176, 34, 32);         // the locomotive's body
constexpr Rgb kIvory = rgb(232, 220, 184);     // its band
constexpr Rgb kCoachGreen = rgb(38, 92, 56);   // the coach's body
constexpr Rgb kRoof = rgb(118, 120, 118);
constexpr Rgb kUnderframe = rgb(36, 36, 38);
constexpr Rgb kBogie = rgb(48, 48, 50);
constexpr Rgb kWheel = rgb(70, 68, 66);
constexpr Rgb kGlass = rgb(54, 70, 84);
constexpr Rgb kGearSteel = rgb(150, 154, 160);  // buffers, axle caps, springs, steps

// Levels, from the top (the picture is 64 rows high, the rail head at the bottom).
constexpr float kRoofTop = 9, kBodyTop = 14, kBodyBottom = 47, kSoleBottom = 51;
constexpr float kAxleY = 57.5f, kWheelR = 5.5f;

// A buffer at the end of the body, x0..x1 its length (the head at the outer end).
void buffer(Canvas& c, float x0, float x1, bool headLeft) {
    const float y = 49;
    c.fill(rect(x0, y - 1.2f, x1, y + 1.2f), tube(x0, y, x1, y, 1.2f, kGearSteel, kMetal));
    const float hx = headLeft ? x0 : x1 - 1.6f;
    c.fill(roundRect(hx, y - 3.2f, hx + 1.6f, y + 3.2f, 0.6f), bevel(rect(hx, y - 3.2f, hx + 1.6f, y + 3.2f), 0.8f, kGearSteel, kMetal));
}

// A two-axle bogie with its axles at ax0 and ax1: side frame, springs, axle boxes and wheels.
void bogie(Canvas& c, float ax0, float ax1) {
    for (float ax : {ax0, ax1}) {
        c.fill(circle(ax, kAxleY, kWheelR), ring(ax, kAxleY, 0, kWheelR, kWheel, kMetal));
        c.fill(outline(circle(ax, kAxleY, kWheelR - 0.6f), 0.6f), darken(kWheel, 0.5f));
        c.fill(circle(ax, kAxleY, 1.4f), dome(ax, kAxleY, 1.4f, 1.4f, kGearSteel, kMetal));
    }
    const float x0 = ax0 - kWheelR - 2.5f, x1 = ax1 + kWheelR + 2.5f;
    c.fill(roundRect(x0, 51.5f, x1, 55.5f, 1.2f), bevel(roundRect(x0, 51.5f, x1, 55.5f, 1.2f), 1.2f, kBogie, kPaint));
    for (float ax : {ax0, ax1})
        c.fill(roundRect(ax - 2.2f, 53.5f, ax + 2.2f, 59.5f, 0.8f), bevel(roundRect(ax - 2.2f, 53.5f, ax + 2.2f, 59.5f, 0.8f), 0.8f, kBogie, kPaint));
    const float mid = (ax0 + ax1) / 2;
    for (int i = 0; i < 3; ++i)  // the bolster's coil springs
        c.fill(rect(mid - 3.5f + float(i) * 2.6f, 51, mid - 2.3f + float(i) * 2.6f, 55), kGearSteel);
}

// Glazing: dark glass with the sky reflected in its upper part and a light frame.
void window(Canvas& c, float x0, float y0, float x1, float y1, float radius, Rgb frame) {
    const Shape s = roundRect(x0, y0, x1, y1, radius);
    c.fill(outline(s, 1.4f), frame);
    c.fill(s, linear(0, y0, lighten(kGlass, 0.45f), 0, y1, kGlass));
    c.fill(intersect(s, capsule(x0, y1 - 1, x1, y0 + 1, 0.8f)), lighten(kGlass, 0.6f), 0.35f);
}

// A door: two panel lines, a drop window and a handle.
void door(Canvas& c, float x0, float x1, Rgb body) {
    c.fill(rect(x0, kBodyTop + 2, x0 + 0.8f, kBodyBottom), darken(body, 0.55f));
    c.fill(rect(x1 - 0.8f, kBodyTop + 2, x1, kBodyBottom), darken(body, 0.55f));
    window(c, x0 + 2.5f, 19, x1 - 2.5f, 30, 1.2f, lighten(body, 0.25f));
    c.fill(capsule(x1 - 3, 36, x1 - 3, 40, 0.5f), kGearSteel);
    c.fill(rect(x0 + 1, kBodyBottom + 1, x1 - 1, kBodyBottom + 2.2f), kGearSteel);  // the step
}

void roofVentilator(Canvas& c, float x) {
    c.fill(roundRect(x - 2.5f, kRoofTop - 3, x + 2.5f, kRoofTop + 1, 1.5f), dome(x, kRoofTop - 1, 2.5f, 2, kRoof, kPaint));
}

// What every vehicle stands on, x0..x1 its body: its shadow on the sleepers, two bogies with their
// axles `outer` and `inner` in from the picture's ends, the solebar and the buffers.
void runningGear(Canvas& c, float x0, float x1, float outer, float inner) {
    const float W = float(c.width());
    c.fillSoft(rect(x0 + 4, 60, x1 - 4, 63), kShadow, 1.5f, 0.35f);
    bogie(c, outer, inner);
    bogie(c, W - inner, W - outer);
    c.fill(rect(x0, kBodyBottom, x1, kSoleBottom), linear(0, kBodyBottom, lighten(kUnderframe, 0.2f), 0, kSoleBottom, kUnderframe));
    buffer(c, 0, x0 + 1, true);
    buffer(c, x1 - 1, W, false);
}

// The body's side as a painted, slightly rounded panel lit from above.
Paint bodyPaint(Rgb base) { return linear(0, kBodyTop, lighten(base, 0.18f), 0, kBodyBottom, darken(base, 0.25f)); }

void locomotive(Canvas& c) {
    const float W = float(c.width());
    const float x0 = 7, x1 = W - 7;
    runningGear(c, x0, x1, 30, 54);
    // The fuel tank between the bogies.
    c.fill(roundRect(68, 50, W - 68, 57, 2), bevel(roundRect(68, 50, W - 68, 57, 2), 1.5f, kUnderframe, kPaint));
    c.fill(rect(74, 52.5f, W - 74, 53.3f), lighten(kUnderframe, 0.3f));
    // Body: cab ends with their sloping roofs, the machine room between.
    const Shape body = roundRect(x0, kBodyTop, x1, kBodyBottom + 1, 6);
    c.fill(body, bodyPaint(kRed));
    // The ivory band along the windows, lined in darker red.
    c.fill(intersect(body, rect(x0, 18, x1, 32)), linear(0, 18, lighten(kIvory, 0.1f), 0, 32, darken(kIvory, 0.12f)));
    c.fill(intersect(body, rect(x0, 32, x1, 33.2f)), darken(kRed, 0.35f));
    c.fill(intersect(body, rect(x0, 16.8f, x1, 18)), darken(kRed, 0.2f));
    // Roof: grey, with the exhaust and the cooler fan housing over the machine room.
    c.fill(roundRect(x0 + 3, kRoofTop, x1 - 3, kBodyTop + 2, 4), linear(0, kRoofTop, lighten(kRoof, 0.35f), 0, kBodyTop + 2, darken(kRoof, 0.2f)));
    c.fill(roundRect(W / 2 - 22, kRoofTop - 3, W / 2 + 6, kRoofTop + 1, 1.5f), dome(W / 2 - 8, kRoofTop - 1, 14, 2, kRoof, kPaint));
    c.fill(roundRect(W / 2 + 14, kRoofTop - 5, W / 2 + 20, kRoofTop + 1, 1), darken(kRoof, 0.45f));
    // Cabs: the large side window and the door at each end, the end windows seen edge-on.
    for (bool left : {true, false}) {
        auto X = [&](float x) { return left ? x : W - x; };
        window(c, std::min(X(10), X(23)), 19.5f, std::max(X(10), X(23)), 30.5f, 2.5f, darken(kIvory, 0.25f));
        door(c, std::min(X(26), X(38)), std::max(X(26), X(38)), kRed);
        c.fill(rect(std::min(X(7.5f), X(9)), 19, std::max(X(7.5f), X(9)), 31), darken(kGlass, 0.2f));  // end glazing
        c.fill(capsule(X(44), 18, X(44), 44, 0.5f), darken(kRed, 0.45f));  // the cab's rear wall
        // The head lamp under the band.
        c.fill(circle(X(12), 39, 1.6f), dome(X(12), 39, 1.6f, 1.6f, rgb(240, 236, 210), kPolished));
    }
    // Machine room: a row of small windows over the louvred cooler grilles.
    for (int i = 0; i < 4; ++i) {
        const float wx = 52 + float(i) * 20;
        window(c, wx, 21, wx + 9, 28, 1, darken(kIvory, 0.25f));
    }
    for (float gx = 50; gx < W - 50; gx += 2.2f)
        c.fill(rect(gx, 36, gx + 1, 44), darken(kRed, 0.5f), 0.7f);
    c.fill(outline(rect(49, 35.5f, W - 49, 44.5f), 0.7f), darken(kRed, 0.55f));
    // Handrails along the cab doors.
    for (float hx : {25.f, W - 25.f}) c.fill(capsule(hx, 34, hx, 46, 0.45f), kGearSteel);
}

void coach(Canvas& c) {
    const float W = float(c.width());
    const float x0 = 6, x1 = W - 6;
    runningGear(c, x0, x1, 28, 54);
    // The brake cylinder and the lighting dynamo box under the frame.
    c.fill(roundRect(95, 50, 125, 55, 1.5f), bevel(roundRect(95, 50, 125, 55, 1.5f), 1.2f, kUnderframe, kPaint));
    c.fill(roundRect(140, 50, 152, 56, 1.5f), bevel(roundRect(140, 50, 152, 56, 1.5f), 1.2f, kUnderframe, kPaint));
    // The rubber gangway bellows at each end.
    for (float gx : {x0 - 2.5f, x1})
        c.fill(rect(gx, kBodyTop + 3, gx + 2.5f, kBodyBottom - 2), rgb(30, 30, 30));
    const Shape body = roundRect(x0, kBodyTop, x1, kBodyBottom + 1, 2.5f);
    c.fill(body, bodyPaint(kCoachGreen));
    // Roof: a grey arc with a row of ventilators.
    c.fill(roundRect(x0 + 1, kRoofTop, x1 - 1, kBodyTop + 2, 4), linear(0, kRoofTop, lighten(kRoof, 0.35f), 0, kBodyTop + 2, darken(kRoof, 0.2f)));
    for (float vx = 30; vx < W - 25; vx += 24) roofVentilator(c, vx);
    // The rain strip under the roof and the lighter line at the waist.
    c.fill(rect(x0, kBodyTop + 1.5f, x1, kBodyTop + 2.3f), darken(kCoachGreen, 0.5f));
    c.fill(rect(x0, 34, x1, 34.8f), lighten(kCoachGreen, 0.3f));
    // The entrance doors at both ends, the toilet's frosted window beside one of them.
    door(c, x0 + 3, x0 + 15, kCoachGreen);
    door(c, x1 - 15, x1 - 3, kCoachGreen);
    const Rgb frame = lighten(kCoachGreen, 0.35f);
    window(c, x0 + 19, 20, x0 + 26, 29, 1, frame);
    c.fill(roundRect(x0 + 19, 20, x0 + 26, 29, 1), rgb(210, 214, 210), 0.55f);
    // The compartment windows with their drop lights.
    const float first = x0 + 32, last = x1 - 22;
    const int n = 10;
    const float pitch = (last - first) / float(n);
    for (int i = 0; i < n; ++i) {
        const float wx = first + float(i) * pitch;
        window(c, wx + 1.5f, 19, wx + pitch - 1.5f, 31, 1.5f, frame);
        c.fill(rect(wx + 1.5f, 24.5f, wx + pitch - 1.5f, 25.3f), frame);  // the drop light's top rail
    }
    // The class figure beside the first door.
    const float fx = x0 + 19, fy = 37;
    c.fill(rect(fx, fy, fx + 7, fy + 8), rgb(228, 200, 60));
    const Rgb ink = darken(kCoachGreen, 0.3f);  // the figure "2", stroke by stroke
    c.fill(rect(fx + 2, fy + 1.5f, fx + 5, fy + 2.5f), ink);
    c.fill(rect(fx + 4.2f, fy + 1.5f, fx + 5, fy + 4.5f), ink);
    c.fill(rect(fx + 2, fy + 3.8f, fx + 5, fy + 4.6f), ink);
    c.fill(rect(fx + 2, fy + 3.8f, fx + 2.8f, fy + 6.5f), ink);
    c.fill(rect(fx + 2, fy + 5.7f, fx + 5, fy + 6.5f), ink);
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    return {
        {"Lokomotiva", 179, 64, true, locomotive},
        {"Vuz", 247, 64, true, coach},
    };
}

}  // namespace art
