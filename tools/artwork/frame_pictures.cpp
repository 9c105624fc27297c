// The pictures of the view frame: the position panel's plan of the station with its four posts,
// the marker that shows the own view on the plan, and the frame's large transparent overlay.
//
// The plan is drawn in the colours of the frame (black panel, green and lime captions): a dark
// field with the station's tracks in grey, the platforms, and the four posts as small lit
// buildings where the panel's hot areas lie. The markers of the four views sit at
//   St.2 (40, 14), DK (136, 76), Peron (232, 43), St.1 (327, 11)
// in the plan's own coordinates (the panel places the plan at 8, 8), so the posts are drawn
// under those points.
#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kField = rgb(8, 22, 10);
constexpr Rgb kRail = rgb(150, 156, 150);
constexpr Rgb kRailDim = rgb(96, 104, 98);
constexpr Rgb kPlatform = rgb(120, 112, 92);
constexpr Rgb kRoof = rgb(150, 40, 30);
constexpr Rgb kWall = rgb(214, 200, 168);
constexpr Rgb kWindowLit = rgb(255, 222, 120);

// A track as a thin line between two points.
void track(Canvas& c, float x0, float y0, float x1, float y1, Rgb colour = kRail) {
    c.fill(capsule(x0, y0, x1, y1, 0.9f), colour);
}

// A small building seen from above at an angle: a wall block with lit windows under a red roof,
// its centre at (cx, cy).
void post(Canvas& c, float cx, float cy, float w, float h) {
    const float x0 = cx - w / 2, y0 = cy - h / 2, x1 = cx + w / 2, y1 = cy + h / 2;
    c.fillSoft(roundRect(x0 + 1.2f, y0 + 1.6f, x1 + 1.2f, y1 + 1.6f, 1.0f), kShadow, 1.5f, 0.7f);
    const Shape wall = roundRect(x0, y0 + h * 0.35f, x1, y1, 0.8f);
    c.fill(wall, bevel(wall, 1.2f, kWall, kPaint));
    const Shape roof = roundRect(x0 - 1.0f, y0, x1 + 1.0f, y0 + h * 0.45f, 1.2f);
    c.fill(roof, linear(0, y0, lighten(kRoof, 0.25f), 0, y0 + h * 0.45f, darken(kRoof, 0.3f)));
    const int windows = w > 14 ? 3 : 2;
    const float step = w / float(windows + 1);
    for (int i = 1; i <= windows; ++i) {
        const float wx = x0 + step * float(i);
        c.fill(rect(wx - 1.2f, y0 + h * 0.55f, wx + 1.2f, y0 + h * 0.8f), kWindowLit);
    }
}

void plan(Canvas& c) {
    c.fill(rect(0, 0, W(c), H(c)), linear(0, 0, lighten(kField, 0.06f), W(c), H(c), darken(kField, 0.4f)));
    c.fill(outline(rect(0.5f, 0.5f, W(c) - 0.5f, H(c) - 0.5f), 1.0f), kGreen, 0.9f);

    // The five station tracks between the two throats, track 1 in the middle.
    const float ys[5] = {50, 40, 60, 30, 70};  // tracks 1 to 5
    const float left = 78, right = 300;
    for (int i = 0; i < 5; ++i) track(c, left + float(i) * 4, ys[i], right - float(i) * 4, ys[i]);
    // Throats: every track joins the through line at each end.
    for (int i = 1; i < 5; ++i) {
        track(c, 62, 50, left + float(i) * 4, ys[i]);
        track(c, right - float(i) * 4, ys[i], 316, 50);
    }
    // Line A to the right (St.1's end); lines B and C to the left (St.2's end).
    track(c, 316, 50, W(c) - 2, 50);
    track(c, 2, 44, 62, 50);
    track(c, 2, 62, 40, 62);
    track(c, 40, 62, 62, 50);
    // Line labels as short dashes of the line colour at the edges.
    c.fill(rect(2, 41, 10, 42), kRailDim);
    c.fill(rect(2, 65, 10, 66), kRailDim);
    c.fill(rect(W(c) - 10, 53, W(c) - 2, 54), kRailDim);

    // Platforms between the tracks, in the platform view's part of the plan.
    c.fill(roundRect(190, 33.5f, 280, 37, 1), kPlatform);
    c.fill(roundRect(190, 43.5f, 280, 47, 1), kPlatform);
    c.fill(roundRect(190, 63.5f, 280, 67, 1), kPlatform);

    // The posts under the markers: St.2 at the left throat, St.1 at the right throat, the
    // office (DK) as the station building below the tracks, and the platform view's shelter.
    post(c, 43, 20, 14, 12);
    post(c, 330, 17, 14, 12);
    post(c, 139, 84, 34, 16);
    c.fill(roundRect(222, 44, 248, 46.5f, 0.6f), darken(kRoof, 0.1f));

    // A faint lime glow along the through line marks the way the trains run.
    c.fill(capsule(2, 50, W(c) - 2, 50, 0.4f), kLime, 0.25f);
}

// The own view's mark on the plan: a small glowing red lamp.
void marker(Canvas& c) {
    c.fill(circle(3, 3, 2.7f), radial(2.3f, 2.3f, 3.0f, rgb(255, 170, 150), rgb(200, 0, 0)));
}

// The program's window icon: a light signal head of the station, its green lamp lit over a dark
// red one, on a round dark green field with a lime rim.
void icon(Canvas& c) {
    c.fillSoft(circle(32, 33, 30), kShadow, 2.5f, 0.6f);
    c.fill(circle(32, 32, 30), radial(26, 24, 34, lighten(kField, 0.25f), kField));
    c.fill(outline(circle(32, 32, 29), 2.0f), kGreen);
    // The mast and the head.
    c.fill(rect(30, 40, 34, 58), linear(30, 0, rgb(150, 150, 150), 34, 0, rgb(70, 70, 70)));
    const Shape head = roundRect(21, 8, 43, 48, 10);
    c.fillSoft(moved(head, 1.5f, 2), kShadow, 2, 0.7f);
    c.fill(head, bevel(head, 2.5f, rgb(26, 26, 26), kPaint));
    // The lit green lamp with its glow, and the dark red one below it.
    c.fill(circle(32, 19, 7), ring(32, 19, 5.5f, 7, rgb(60, 60, 60), kMetal));
    c.fill(circle(32, 19, 5.6f), radial(30.5f, 17.5f, 6.5f, rgb(210, 255, 210), rgb(0, 200, 40)));
    c.glow(32, 19, 5, 16, rgb(0, 255, 60), 0.45f);
    c.fill(circle(32, 37, 7), ring(32, 37, 5.5f, 7, rgb(60, 60, 60), kMetal));
    c.fill(circle(32, 37, 5.6f), radial(30.5f, 35.5f, 6.5f, rgb(110, 40, 36), rgb(50, 8, 6)));
}

// The frame's overlay: a rounded lime outline on a clear field.
void overlay(Canvas& c) {
    const Shape box = roundRect(3, 3, W(c) - 3, H(c) - 3, 10);
    c.fill(outline(box, 2.0f), kLime, 0.9f);
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    return {
        {"Plan", 373, 100, false, plan},
        {"Znacka", 6, 6, true, marker},
        {"Ramec", 500, 210, true, overlay},
        {"Ikona", 64, 64, true, icon},
    };
}

}  // namespace art
