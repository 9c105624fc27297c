// The pictures of the menu window: the start screen, the three intro slides, the menu's
// decorations and its five button pictures, and the small picture of the options dialog.
//
// The menu is green on black, so its pictures are dark with green lettering and lime light. The
// intro slides are railway scenes drawn in code: the station building of Lorenov, the lever frame
// of a signal box, and a steam train waiting at a semaphore. The slides are drawn smaller than
// the screen where the menu stretches them (the first one to 800 x 600); the second and third keep
// their own sizes. Lettering uses a small stroke alphabet of our own, in the angular style of
// railway signs.
#include <map>
#include <utility>
#include <vector>

#include "pictures.h"

namespace art {

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kButtonGrey = rgb(150, 152, 150);
constexpr Rgb kRail = rgb(150, 154, 158);
constexpr Rgb kSleeper = rgb(74, 56, 40);
constexpr Rgb kBallast = rgb(104, 98, 90);
constexpr Rgb kWall = rgb(222, 206, 170);
constexpr Rgb kRoofRed = rgb(150, 44, 32);
constexpr Rgb kWindow = rgb(40, 52, 66);
constexpr Rgb kSignalRed = rgb(206, 28, 24);

// ---- shapes of our own ----------------------------------------------------------------------

// A filled polygon (signed distance, negative inside).
Shape polygon(std::vector<Pt> p) {
    return [p](float x, float y) {
        float d = 1e9f, s = 1.f;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const float ex = p[j].x - p[i].x, ey = p[j].y - p[i].y;
            const float wx = x - p[i].x, wy = y - p[i].y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            const float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = y >= p[i].y, c2 = y < p[j].y, c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// A polyline of round-capped strokes.
Shape polyline(const std::vector<Pt>& p, float radius) {
    Shape s = capsule(p[0].x, p[0].y, p[1].x, p[1].y, radius);
    for (size_t i = 2; i < p.size(); ++i) s = unite(s, capsule(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y, radius));
    return s;
}

// ---- lettering ------------------------------------------------------------------------------

// Glyphs on a grid 4 wide and 6 high (y down), as strokes.
using Glyph = std::vector<std::vector<Pt>>;

const std::map<char32_t, Glyph>& alphabet() {
    static const std::map<char32_t, Glyph> a = {
        {U'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.8f, 3.9f}, {3.2f, 3.9f}}}},
        {U'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {U'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {U'M', {{{0, 6}, {0, 0}, {2, 3.6f}, {4, 0}, {4, 6}}}},
        {U'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {U'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {U'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {U'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
        {U'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
        {U'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {U'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
        {U'Ž', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}, {{1.1f, -1.9f}, {2, -0.9f}, {2.9f, -1.9f}}}},
    };
    return a;
}

constexpr float kAdvance = 5.6f;  // grid units from one letter to the next

// The lettering of text (capitals and spaces) with its top-left at (x, y), unit pixels per grid
// step and strokes of the given weight in grid units.
Shape lettering(const std::u32string& text, float x, float y, float unit, float weight = 0.5f, float slant = 0.f) {
    Shape all;
    float pen = x;
    for (char32_t ch : text) {
        auto it = alphabet().find(ch);
        if (it != alphabet().end()) {
            for (const auto& stroke : it->second) {
                std::vector<Pt> p;
                for (Pt q : stroke) p.push_back({pen + (q.x + (6 - q.y) * slant) * unit, y + q.y * unit});
                Shape s = polyline(p, weight * unit);
                all = all ? unite(all, s) : s;
            }
        }
        pen += kAdvance * unit;
    }
    return all;
}

float letteringWidth(const std::u32string& text, float unit) { return (float(text.size()) * kAdvance - 1.6f) * unit; }

// Green sign lettering with a dark drop shadow and a soft lime halo.
void signText(Canvas& c, const std::u32string& text, float x, float y, float unit, float weight, float slant) {
    const Shape s = lettering(text, x, y, unit, weight, slant);
    c.fillSoft(s, kLime, unit * 2.5f, 0.22f);
    c.fill(moved(s, unit * 0.35f, unit * 0.45f), kShadow, 0.8f);
    c.fill(s, linear(0, y, lighten(kLime, 0.25f), 0, y + 6 * unit, kGreen));
}

// ---- railway pieces -------------------------------------------------------------------------

// A straight track seen from the side: ballast bed, sleeper ends and the rail's head.
void sideTrack(Canvas& c, float y, float x0, float x1, float scale = 1.f) {
    c.fill(polygon({{x0, y + 2 * scale}, {x1, y + 2 * scale}, {x1, y + 12 * scale}, {x0, y + 12 * scale}}),
           linear(0, y, kBallast, 0, y + 12 * scale, darken(kBallast, 0.4f)));
    for (float x = x0 + 4 * scale; x < x1; x += 14 * scale)
        c.fill(rect(x, y + 2 * scale, x + 9 * scale, y + 5 * scale), kSleeper);
    c.fill(rect(x0, y - 1.5f * scale, x1, y + 2.2f * scale), linear(0, y - 1.5f * scale, lighten(kRail, 0.3f), 0, y + 2.2f * scale, darken(kRail, 0.4f)));
}

// A semaphore signal: a lattice mast with its arm at stop (horizontal, red with a white band)
// and the lamp beside it glowing red. (x, ground) is the foot of the mast; side is 1 for an arm
// to the right of the mast, -1 for one to the left.
void semaphore(Canvas& c, float x, float ground, float height, float side = 1.f) {
    const float w = height * 0.028f;
    const float top = ground - height;
    c.fill(rect(x - w * 1.6f, ground - height * 0.04f, x + w * 1.6f, ground), rgb(60, 60, 60));
    c.fill(rect(x - w, top, x + w, ground), tube(x, top, x, ground, w, rgb(70, 74, 78), kMetal));
    for (float yy = top + height * 0.08f; yy < ground - height * 0.05f; yy += height * 0.07f)
        c.fill(capsule(x - w, yy, x + w, yy + height * 0.035f, w * 0.18f), rgb(40, 42, 44));
    c.fill(circle(x, top - w * 0.8f, w * 1.2f), dome(x, top - w * 0.8f, w * 1.2f, w * 1.2f, rgb(80, 80, 80), kMetal));
    // The arm at stop.
    const float ay = top + height * 0.09f, alen = height * 0.34f, ah = height * 0.045f;
    const float ax0 = std::min(x, x + side * alen), ax1 = std::max(x, x + side * alen);
    const Shape arm = roundRect(ax0, ay - ah / 2, ax1, ay + ah / 2, ah * 0.25f);
    c.fill(moved(arm, 1.5f, 2.0f), kShadow, 0.35f);
    c.fill(arm, bevel(arm, ah * 0.2f, kSignalRed, kPaint));
    const float b0 = x + side * alen * 0.66f, b1 = x + side * alen * 0.78f;
    c.fill(rect(std::min(b0, b1), ay - ah / 2, std::max(b0, b1), ay + ah / 2), rgb(240, 238, 230));
    // The spectacle with the red glass and the lamp behind it.
    const float lx = x - side * w * 2.8f, ly = ay + ah * 0.2f, lr = height * 0.022f;
    c.fill(circle(lx, ly, lr * 1.5f), rgb(30, 30, 30));
    c.fill(circle(lx, ly, lr), radial(lx - lr * 0.3f, ly - lr * 0.3f, lr, rgb(255, 140, 120), kSignalRed));
    c.glow(lx, ly, lr, lr * 6, rgb(255, 40, 20), 0.5f);
}

// ---- the button pictures --------------------------------------------------------------------

// A grey square push button, 41 x 41, on a transparent ground. pressed sinks the face; lamp
// puts a round lamp in the face (lit or dark); chosen lights a lime ring round the face.
void pushButton(Canvas& c, bool pressed, int lamp, bool chosen) {
    const Shape body = roundRect(1.5f, 1.5f, 39.5f, 39.5f, 5.5f);
    c.fill(body, bevel(body, 3.0f, darken(kButtonGrey, 0.45f), kMetal));
    const float off = pressed ? 1.2f : 0.f;
    const Shape face = roundRect(5.5f + off, 5.5f + off, 35.5f + off, 35.5f + off, 3.5f);
    if (pressed) {
        c.fill(face, linear(0, 5, darken(kButtonGrey, 0.3f), 0, 36, darken(kButtonGrey, 0.05f)));
        c.fillSoft(subtract(face, moved(face, 1.5f, 1.5f)), kShadow, 1.5f, 0.6f);
    } else {
        c.fillSoft(moved(face, 1.0f, 1.4f), kShadow, 1.8f, 0.55f);
        c.fill(face, bevel(face, 4.0f, kButtonGrey, kPaint));
    }
    if (chosen) {
        c.fill(outline(roundRect(3.2f, 3.2f, 37.8f, 37.8f, 4.5f), 1.8f), kLime);
        c.glow(20.5f, 20.5f, 14, 26, rgb(0, 120, 0), 0.35f);
    }
    if (lamp != 0) {
        const float cx = 20.5f + off, cy = 20.5f + off;
        c.fill(circle(cx, cy, 8.5f), ring(cx, cy, 6.0f, 8.5f, rgb(70, 72, 74), kMetal));
        if (lamp > 0) {
            c.fill(circle(cx, cy, 6.0f), radial(cx - 1.8f, cy - 2.0f, 6.5f, rgb(200, 255, 190), kLime));
            c.glow(cx, cy, 3, 12, rgb(60, 255, 60), 0.35f);
        } else {
            c.fill(circle(cx, cy, 6.0f), radial(cx - 1.8f, cy - 2.0f, 6.5f, rgb(70, 90, 70), rgb(16, 30, 16)));
        }
        c.fill(ellipse(cx - 2.0f, cy - 2.6f, 2.2f, 1.1f), rgb(255, 255, 255), lamp > 0 ? 0.6f : 0.25f);
    }
}

// ---- the start screen and the menu's decorations ------------------------------------------

void startScreen(Canvas& c) {
    c.fill(rect(0, 0, W(c), H(c)), kBlack);
    const std::u32string title = U"ŽST LORENOV";
    const float unit = 5.0f;
    const float x = (W(c) - letteringWidth(title, unit)) / 2;
    signText(c, title, x, 28, unit, 0.55f, 0.12f);
    c.fill(rect(40, 70, 360, 71.5f), kGreen);
    // Below the commands: a night scene, a track and a semaphore at stop.
    c.fill(rect(0, 236, W(c), H(c)), linear(0, 236, rgb(0, 10, 0), 0, H(c), rgb(0, 40, 8)));
    for (int i = 0; i < 6; ++i) {
        const float hx = 20.f + float(i) * 68.f, hh = 10.f + float((i * 7) % 5) * 4.f;
        c.fill(ellipse(hx, 266, 46, hh), rgb(0, 26, 6));
    }
    sideTrack(c, 270, 0, W(c), 0.8f);
    semaphore(c, 318, 272, 70);
}

// The top left of the menu: the title plate.
void titlePlate(Canvas& c) {
    c.fill(rect(0, 0, W(c), H(c)), kBlack);
    c.fill(rect(0, 0, W(c), H(c)), radial(40, 20, 180, rgb(0, 34, 6), kBlack));
    signText(c, U"TESMAR", 16, 8, 2.4f, 0.5f, 0.12f);
    signText(c, U"ŽST LORENOV", 16, 42, 3.2f, 0.55f, 0.12f);
    c.fill(rect(16, 74, W(c) - 12, 75.2f), kGreen);
}

// The track down the left strip, 65 px wide, from y0 to y1: dark green ground, sleepers and two
// rails; the bottom plate continues it seamlessly.
void stripTrack(Canvas& c, float y0, float y1) {
    c.fill(rect(0, y0, 65, y1), linear(0, 0, rgb(0, 30, 6), 65, 0, kBlack));
    for (float y = 4; y < y1; y += 13)
        if (y + 6 > y0) c.fill(rect(10, y, 58, y + 6), darken(kSleeper, 0.55f));
    for (float rx : {19.f, 49.f})
        c.fill(rect(rx - 1.5f, y0, rx + 1.5f, y1), linear(rx - 1.5f, 0, rgb(90, 96, 100), rx + 1.5f, 0, rgb(36, 38, 40)));
    c.fill(rect(63, y0, 65, y1), kGreen, 0.6f);
}

// The left strip behind the main buttons.
void leftStrip(Canvas& c) { stripTrack(c, 0, H(c)); }

// The bottom left of the menu: the strip's track runs on; beside it a siding ends at a
// semaphore at stop.
void footPlate(Canvas& c) {
    c.fill(rect(0, 0, W(c), H(c)), kBlack);
    c.fill(rect(65, 30, W(c), H(c)), linear(0, 30, kBlack, 0, H(c), rgb(0, 34, 6)));
    stripTrack(c, 0, H(c));
    sideTrack(c, 62, 68, W(c), 0.7f);
    semaphore(c, 170, 64, 58);
}

void infoPicture(Canvas& c) {
    const Shape tri = polygon({{24, 3}, {45, 42}, {3, 42}});
    c.fillSoft(moved(tri, 1.0f, 1.5f), kShadow, 2.0f, 0.5f);
    c.fill(tri, bevel(tri, 2.5f, rgb(240, 200, 40), kPaint));
    c.fill(outline(tri, 1.6f), rgb(60, 40, 0));
    c.fill(capsule(24, 16, 24, 30, 2.6f), rgb(20, 20, 20));
    c.fill(circle(24, 36, 2.6f), rgb(20, 20, 20));
}

// ---- intro slide 1: the station building ---------------------------------------------------

void station(Canvas& c) {
    const float w = W(c), h = H(c);
    const float ground = h * 0.72f;
    c.fill(rect(0, 0, w, ground), linear(0, 0, rgb(120, 170, 225), 0, ground, rgb(226, 236, 244)));
    // Clouds.
    for (auto [cx, cy, r] : std::vector<std::tuple<float, float, float>>{{90, 60, 26}, {120, 52, 32}, {150, 62, 24}, {420, 40, 22}, {448, 34, 28}, {476, 44, 20}})
        c.fillSoft(circle(cx, cy, r), rgb(255, 255, 255), 6, 0.8f);
    // Hills and trees behind.
    c.fill(ellipse(w * 0.15f, ground, w * 0.35f, h * 0.16f), rgb(96, 140, 84));
    c.fill(ellipse(w * 0.8f, ground, w * 0.4f, h * 0.2f), rgb(84, 128, 76));
    for (float tx : {30.f, 60.f, 480.f, 515.f, 540.f})
        c.fill(ellipse(tx, ground - 40, 18, 42), radial(tx - 6, ground - 60, 40, rgb(70, 130, 60), rgb(30, 70, 30)));
    // The building: a two-storey middle block with a clock gable and two one-storey wings.
    const float bx0 = w * 0.14f, bx1 = w * 0.86f;
    const float mid0 = w * 0.36f, mid1 = w * 0.64f;
    const float wingTop = ground - 78, midTop = ground - 150;
    c.fill(rect(bx0, wingTop, bx1, ground), linear(0, wingTop, kWall, 0, ground, darken(kWall, 0.12f)));
    c.fill(rect(mid0, midTop, mid1, ground), linear(0, midTop, lighten(kWall, 0.05f), 0, ground, darken(kWall, 0.1f)));
    c.fill(rect(bx0, ground - 14, bx1, ground), rgb(150, 130, 110));  // plinth
    c.fill(rect(mid0, midTop + 70, mid1, midTop + 76), darken(kWall, 0.25f));  // cornice between the storeys
    // Roofs.
    c.fill(polygon({{bx0 - 10, wingTop + 2}, {bx0 + 20, wingTop - 30}, {mid0, wingTop - 30}, {mid0, wingTop + 2}}),
           linear(0, wingTop - 30, kRoofRed, 0, wingTop, darken(kRoofRed, 0.3f)));
    c.fill(polygon({{mid1, wingTop + 2}, {mid1, wingTop - 30}, {bx1 - 20, wingTop - 30}, {bx1 + 10, wingTop + 2}}),
           linear(0, wingTop - 30, kRoofRed, 0, wingTop, darken(kRoofRed, 0.3f)));
    c.fill(polygon({{mid0 - 10, midTop + 2}, {(mid0 + mid1) / 2, midTop - 52}, {mid1 + 10, midTop + 2}}),
           linear(0, midTop - 52, lighten(kRoofRed, 0.1f), 0, midTop, darken(kRoofRed, 0.35f)));
    // Chimneys.
    c.fill(rect(bx0 + 40, wingTop - 44, bx0 + 50, wingTop - 20), rgb(140, 70, 50));
    c.fill(rect(bx1 - 50, wingTop - 44, bx1 - 40, wingTop - 20), rgb(140, 70, 50));
    // The clock in the gable.
    const float ccx = (mid0 + mid1) / 2, ccy = midTop - 16;
    c.fill(circle(ccx, ccy, 14), ring(ccx, ccy, 11, 14, rgb(60, 60, 60), kMetal));
    c.fill(circle(ccx, ccy, 11), rgb(250, 248, 240));
    c.fill(capsule(ccx, ccy, ccx, ccy - 8, 1.1f), kBlack);
    c.fill(capsule(ccx, ccy, ccx + 5, ccy + 2, 1.1f), kBlack);
    // Windows with arched tops and white frames.
    auto window = [&](float x, float y, float ww, float wh) {
        const Shape s = unite(rect(x, y + ww / 2, x + ww, y + wh), circle(x + ww / 2, y + ww / 2, ww / 2));
        c.fill(s, rgb(250, 250, 246));
        const Shape glass = unite(rect(x + 2, y + ww / 2, x + ww - 2, y + wh - 2), circle(x + ww / 2, y + ww / 2, ww / 2 - 2));
        c.fill(glass, linear(x, y, rgb(110, 140, 170), x + ww, y + wh, kWindow));
        c.fill(rect(x + ww / 2 - 0.8f, y + 2, x + ww / 2 + 0.8f, y + wh - 2), rgb(250, 250, 246));
    };
    for (float x = bx0 + 16; x + 22 < mid0 - 6; x += 36) window(x, wingTop + 18, 20, 40);
    for (float x = mid1 + 14; x + 22 < bx1 - 6; x += 36) window(x, wingTop + 18, 20, 40);
    for (int i = 0; i < 3; ++i) window(mid0 + 20 + float(i) * 44, midTop + 16, 20, 40);
    // The door and the name board over it.
    c.fill(unite(rect(ccx - 14, ground - 40, ccx + 14, ground - 14), circle(ccx, ground - 40, 14)), rgb(96, 58, 34));
    c.fill(rect(ccx - 0.8f, ground - 54, ccx + 0.8f, ground - 14), rgb(60, 36, 20));
    const std::u32string name = U"LORENOV";
    const float unit = 2.4f;
    const float lw = letteringWidth(name, unit);
    c.fill(rect(ccx - lw / 2 - 8, midTop + 78, ccx + lw / 2 + 8, midTop + 78 + 6 * unit + 10), rgb(20, 60, 130));
    c.fill(lettering(name, ccx - lw / 2, midTop + 83, unit, 0.45f), rgb(250, 250, 250));
    // Platform with its edge, and two tracks in front.
    c.fill(rect(0, ground, w, ground + 22), linear(0, ground, rgb(170, 160, 146), 0, ground + 22, rgb(130, 122, 110)));
    c.fill(rect(0, ground + 20, w, ground + 24), rgb(230, 228, 220));
    c.fill(rect(0, ground + 24, w, h), linear(0, ground + 24, kBallast, 0, h, darken(kBallast, 0.3f)));
    sideTrack(c, ground + 44, 0, w, 1.1f);
    sideTrack(c, ground + 84, 0, w, 1.3f);
    // A lamp post on the platform.
    c.fill(rect(w * 0.9f - 2, ground - 80, w * 0.9f + 2, ground + 8), rgb(40, 50, 44));
    c.fill(roundRect(w * 0.9f - 7, ground - 94, w * 0.9f + 7, ground - 80, 3), rgb(40, 50, 44));
    c.fill(rect(w * 0.9f - 5, ground - 92, w * 0.9f + 5, ground - 83), rgb(255, 236, 170));
}

// ---- intro slide 2: the lever frame of a signal box ------------------------------------------

void leverFrame(Canvas& c) {
    const float w = W(c), h = H(c);
    // Wood panelled wall of the signal box and its floor.
    c.fill(rect(0, 0, w, h * 0.66f), linear(0, 0, rgb(120, 84, 52), 0, h * 0.66f, rgb(86, 58, 36)));
    for (float x = 0; x < w; x += 46) c.fill(rect(x, 0, x + 1.5f, h * 0.66f), rgb(70, 46, 28));
    c.fill(rect(0, h * 0.66f, w, h), linear(0, h * 0.66f, rgb(70, 60, 50), 0, h, rgb(40, 34, 30)));
    // The block shelf with its instruments above the levers.
    c.fill(rect(20, 14, w - 20, 62), linear(0, 14, rgb(46, 42, 40), 0, 62, rgb(24, 22, 22)));
    for (int i = 0; i < 8; ++i) {
        const float cx = 70.f + float(i) * 86.f, cy = 38;
        c.fill(circle(cx, cy, 13), ring(cx, cy, 9, 13, kBrass, kMetal));
        c.fill(intersect(circle(cx, cy, 9), above(cy)), i % 3 == 0 ? kSignalRed : rgb(238, 236, 228));
        c.fill(intersect(circle(cx, cy, 9), below(cy)), rgb(238, 236, 228));
    }
    // The frame: a cast-iron beam with a quadrant for each lever.
    const float beam = h * 0.7f;
    c.fill(rect(0, beam, w, beam + 22), linear(0, beam, rgb(80, 86, 84), 0, beam + 22, rgb(30, 32, 32)));
    const Rgb handles[] = {kSignalRed, kSignalRed, rgb(30, 70, 160), rgb(30, 70, 160), rgb(40, 40, 40), kSignalRed,
                           rgb(230, 200, 40), kSignalRed, rgb(30, 70, 160), rgb(40, 40, 40), kSignalRed, rgb(30, 70, 160),
                           kSignalRed, rgb(230, 200, 40)};
    const int n = 14;
    for (int i = 0; i < n; ++i) {
        const float x = 40.f + float(i) * (w - 80) / float(n - 1);
        const bool pulled = i % 4 == 1 || i == 6;
        const float topX = x + (pulled ? 26.f : -6.f), topY = h * 0.16f;
        c.fill(ellipse(x, beam + 2, 12, 6), rgb(20, 20, 20));
        c.fill(taperedCapsule(x, beam + 6, topX, topY + 30, 5.0f, 3.2f), tube(x, beam, topX, topY, 4.5f, rgb(170, 176, 184), kPolished));
        // The catch handle and the grip.
        c.fill(capsule(topX - 1, topY + 44, topX + 2, topY + 62, 2.0f), rgb(130, 136, 140));
        c.fill(taperedCapsule(topX, topY + 30, topX - 0.5f, topY, 5.5f, 4.5f), tube(topX, topY + 30, topX, topY, 5.5f, handles[i], kPaint));
        // The number plate on the beam.
        c.fill(roundRect(x - 9, beam + 6, x + 9, beam + 17, 2), rgb(230, 226, 210));
    }
    c.glow(w * 0.5f, h * 0.3f, 40, w * 0.6f, rgb(255, 220, 160), 0.12f);
}

// ---- intro slide 3: a steam train at a semaphore ----------------------------------------------

void trainAtSignal(Canvas& c) {
    const float w = W(c), h = H(c);
    const float rail = h * 0.8f;
    c.fill(rect(0, 0, w, h), linear(0, 0, rgb(0, 153, 255), 0, rail, rgb(176, 220, 250)));
    // Far hills, fields and trees.
    c.fill(ellipse(w * 0.25f, rail - 10, w * 0.4f, h * 0.25f), rgb(110, 150, 96));
    c.fill(ellipse(w * 0.85f, rail - 10, w * 0.35f, h * 0.3f), rgb(96, 140, 86));
    c.fill(rect(0, rail - 30, w, h), linear(0, rail - 30, rgb(120, 160, 80), 0, h, rgb(70, 110, 50)));
    for (float tx : {60.f, 100.f, 700.f}) c.fill(ellipse(tx, rail - 60, 22, 40), rgb(40, 90, 40));
    sideTrack(c, rail, 0, w, 1.4f);

    // The train comes from the left and stands with its engine before the signal.
    const float base = rail - 3;  // wheel tread
    auto wheel = [&](float cx, float r) {
        const float cy = base - r;
        c.fill(circle(cx, cy, r), ring(cx, cy, r * 0.75f, r, rgb(60, 60, 64), kMetal));
        c.fill(circle(cx, cy, r * 0.75f), kSignalRed);
        c.fill(circle(cx, cy, r * 0.2f), rgb(50, 50, 50));
        for (int k = 0; k < 8; ++k) {
            const float a = float(k) * kPi / 4;
            c.fill(capsule(cx, cy, cx + std::cos(a) * r * 0.74f, cy + std::sin(a) * r * 0.74f, r * 0.07f), rgb(120, 20, 18));
        }
    };
    // Two coaches.
    for (int k = 0; k < 2; ++k) {
        const float x0 = -40.f + float(k) * 196.f, x1 = x0 + 186.f;
        const Shape body = roundRect(x0, base - 96, x1, base - 24, 6);
        c.fill(body, linear(0, base - 96, rgb(40, 110, 60), 0, base - 24, rgb(20, 70, 36)));
        c.fill(roundRect(x0 - 4, base - 104, x1 + 4, base - 92, 5), rgb(70, 74, 78));
        for (float wx = x0 + 14; wx + 20 < x1; wx += 30) c.fill(roundRect(wx, base - 86, wx + 20, base - 62, 3), rgb(210, 226, 236));
        c.fill(rect(x0, base - 46, x1, base - 43), rgb(230, 200, 90));
        wheel(x0 + 30, 12), wheel(x0 + 56, 12), wheel(x1 - 56, 12), wheel(x1 - 30, 12);
    }
    // The engine and its tender.
    const float t0 = 352, t1 = 432;
    c.fill(roundRect(t0, base - 80, t1, base - 24, 4), linear(0, base - 80, rgb(56, 56, 60), 0, base - 24, kEngineBlack));
    wheel(t0 + 20, 12), wheel(t1 - 20, 12);
    const float e0 = 438, e1 = 600;
    c.fill(roundRect(e0, base - 106, e0 + 52, base - 30, 3), linear(0, base - 106, rgb(60, 60, 66), 0, base - 30, kEngineBlack));  // cab
    c.fill(roundRect(e0 - 4, base - 112, e0 + 58, base - 102, 3), rgb(40, 40, 44));  // cab roof
    c.fill(roundRect(e0 + 10, base - 96, e0 + 40, base - 74, 2), rgb(255, 210, 120));  // lit cab window
    const Shape boiler = roundRect(e0 + 50, base - 86, e1, base - 42, 20);
    c.fill(boiler, tube(e0 + 50, base - 64, e1, base - 64, 22, rgb(40, 40, 46), kPolished));
    for (float bx : {e0 + 80, e0 + 120}) c.fill(rect(bx, base - 86, bx + 3, base - 42), rgb(190, 160, 90));
    c.fill(rect(e0 + 50, base - 44, e1 + 10, base - 30), kEngineBlack);  // running board
    c.fill(rect(e1 - 2, base - 40, e1 + 14, base - 28), kSignalRed);          // buffer beam
    c.fill(roundRect(e1 - 40, base - 116, e1 - 22, base - 84, 3), tube(e1 - 40, base - 100, e1 - 22, base - 100, 9, rgb(40, 40, 44), kMetal));  // chimney
    c.fill(ellipse(e0 + 100, base - 90, 14, 10), dome(e0 + 100, base - 90, 14, 10, rgb(190, 160, 90), kPolished));  // dome
    c.fill(circle(e1 - 4, base - 64, 6), rgb(255, 244, 200));                // headlamp
    c.glow(e1 - 4, base - 64, 4, 26, rgb(255, 240, 180), 0.5f);
    wheel(e0 + 58, 22), wheel(e0 + 106, 22), wheel(e0 + 150, 14);
    c.fill(capsule(e0 + 58, base - 22, e0 + 106, base - 22, 3.0f), rgb(170, 176, 184));  // coupling rod
    // Steam and smoke drifting back over the train.
    for (int k = 0; k < 9; ++k) {
        const float sx = e1 - 30 - float(k) * 34, sy = base - 132 - float(k % 3) * 10 - float(k) * 6;
        const float sr = 16.f + float(k) * 3.f;
        c.fillSoft(circle(sx, sy, sr), rgb(236, 238, 240), 10, 0.75f - float(k) * 0.06f);
    }
    // The semaphore at stop ahead of the engine.
    semaphore(c, w - 60, rail + 2, 250, -1.f);
}

}  // namespace

std::vector<PictureRecipe> pictures() {
    return {
        {"Tl1", 41, 41, true, [](Canvas& c) { pushButton(c, false, 0, false); }},
        {"Tl2", 41, 41, true, [](Canvas& c) { pushButton(c, true, 0, false); }},
        {"Tl3", 41, 41, true, [](Canvas& c) { pushButton(c, false, 1, false); }},
        {"Tl4", 41, 41, true, [](Canvas& c) { pushButton(c, false, -1, false); }},
        {"Tl5", 41, 41, true, [](Canvas& c) { pushButton(c, true, 0, true); }},
        {"Start", 400, 300, false, startScreen},
        {"Titul", 217, 83, false, titlePlate},
        {"Pruh", 65, 314, false, leftStrip},
        {"Pata", 217, 83, false, footPlate},
        {"Info", 48, 48, true, infoPicture},
        {"Intro1", 560, 420, false, station},
        {"Intro2", 738, 227, false, leverFrame},
        {"Intro3", 738, 379, false, trainAtSignal},
    };
}

}  // namespace art
