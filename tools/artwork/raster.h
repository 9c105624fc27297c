#pragma once
// A small raster toolkit for drawing the equipment pictures in code: shapes are signed distance
// functions (negative inside), painted with anti-aliasing by 4 x 4 supersampling, and paints
// that light a surface from its normal (metal, enamel, wood) so that every picture shares one
// light from the upper left.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

constexpr Rgb rgb(int r, int g, int b) { return {float(r), float(g), float(b)}; }

inline Rgb mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb c, float f) { return {c.r * f, c.g * f, c.b * f}; }
inline Rgb lighten(Rgb c, float t) { return mix(c, rgb(255, 255, 255), t); }
inline Rgb darken(Rgb c, float t) { return mix(c, rgb(0, 0, 0), t); }

// The colour left out when a transparent picture is drawn, and the colour that anti-aliased
// edges of transparent pictures are blended against instead of it (a blend against the key
// colour would show as a pink fringe).
constexpr Rgb kKey = rgb(255, 0, 255);
constexpr Rgb kEdgeBackdrop = rgb(40, 40, 40);
// The key colour of transparent JPEG pictures, and the darkest a visible pixel of one may be.
constexpr Rgb kJpegKey = rgb(0, 0, 0);
constexpr int kJpegFloor = 14;

// A point of a picture, in pixels from its top-left corner.
struct Pt {
    float x, y;
};

using Shape = std::function<float(float x, float y)>;
using Paint = std::function<Rgb(float x, float y)>;

// ---- shapes -------------------------------------------------------------------------------
Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float x0, float y0, float x1, float y1, float radius);
inline Shape rect(float x0, float y0, float x1, float y1) { return roundRect(x0, y0, x1, y1, 0); }
// A stroke from a to b with round caps.
Shape capsule(float ax, float ay, float bx, float by, float radius);
// A stroke whose radius changes from ra at a to rb at b.
Shape taperedCapsule(float ax, float ay, float bx, float by, float ra, float rb);
// Everything with y < edge (above), or y > edge (below).
Shape above(float edge);
Shape below(float edge);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// The outline band of a shape, width wide, centred on its edge.
Shape outline(Shape s, float width);
// The shape turned by angle (radians, clockwise on screen) about (cx, cy) and scaled about it.
Shape turned(Shape s, float cx, float cy, float angle, float scaleBy = 1.f);
Shape moved(Shape s, float dx, float dy);

// ---- lighting -----------------------------------------------------------------------------
struct Finish {
    float ambient = 0.35f;  // light in shadow
    float diffuse = 0.8f;
    float specular = 0.5f;  // strength of the highlight
    float shininess = 24;   // tightness of the highlight
};
constexpr Finish kPolished{0.22f, 0.85f, 1.0f, 24};
constexpr Finish kMetal{0.35f, 0.75f, 0.55f, 18};
constexpr Finish kPaint{0.4f, 0.7f, 0.25f, 14};
constexpr Finish kMatte{0.45f, 0.65f, 0.08f, 8};

// The colour of a surface of the base colour whose normal is (nx, ny, nz) (need not be unit).
Rgb lit(Rgb base, float nx, float ny, float nz, const Finish& finish);

Paint solid(Rgb c);
Paint linear(float x0, float y0, Rgb c0, float x1, float y1, Rgb c1);
Paint radial(float cx, float cy, float r, Rgb inner, Rgb outer);
// A dome (sphere cap) over the ellipse centred at (cx, cy) with radii rx, ry.
Paint dome(float cx, float cy, float rx, float ry, Rgb base, const Finish& finish);
// A round bar along a..b of the given radius.
Paint tube(float ax, float ay, float bx, float by, float radius, Rgb base, const Finish& finish);
// A flat plate whose edges (bevel wide) are rounded down: the normal comes from the shape's
// distance field.
Paint bevel(Shape s, float bevelWidth, Rgb base, const Finish& finish);
// A torus-like ring between radii r0 and r1 about (cx, cy).
Paint ring(float cx, float cy, float r0, float r1, Rgb base, const Finish& finish);

// ---- canvas -------------------------------------------------------------------------------
class Canvas {
public:
    // A transparent canvas starts empty (its uncovered pixels become the key colour); an opaque
    // one starts filled with the background colour.
    Canvas(int width, int height, bool transparent, Rgb background = rgb(0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }

    // Paints the shape, anti-aliased, at the given opacity.
    void fill(const Shape& s, const Paint& p, float opacity = 1.f);
    void fill(const Shape& s, Rgb c, float opacity = 1.f) { fill(s, solid(c), opacity); }
    // Paints with a soft edge softness pixels wide: shadows and glows. Needs a true distance.
    void fillSoft(const Shape& s, const Paint& p, float softness, float opacity = 1.f);
    void fillSoft(const Shape& s, Rgb c, float softness, float opacity = 1.f) {
        fillSoft(s, solid(c), softness, opacity);
    }
    // Adds light (a glow) that falls off from r0 to r1 around (cx, cy); only over what is
    // already painted.
    void glow(float cx, float cy, float r0, float r1, Rgb light, float strength);

    // The final colours, row by row from the top: transparent pixels are the key colour, half
    // covered edge pixels are blended against a dark grey, and no visible pixel equals the key.
    std::vector<uint8_t> rgb24() const;

private:
    void blend(int x, int y, Rgb c, float a);

    int width_, height_;
    bool transparent_;
    std::vector<Rgb> colour_;  // premultiplied by coverage
    std::vector<float> cover_;
};

// The canvas's width and height as numbers of the drawing's geometry.
inline float W(const Canvas& c) { return float(c.width()); }
inline float H(const Canvas& c) { return float(c.height()); }

// A 24-bit uncompressed BMP (bottom-up rows padded to four bytes) of the canvas.
std::vector<uint8_t> encodeBmp(const Canvas& c);
// A baseline JPEG file of the canvas (quality 100, no colour subsampling), with `key` in place
// of the key colour of a transparent canvas and no visible pixel darker than `floor` per channel,
// so that only the background reads as the key after decoding.
std::vector<uint8_t> encodeJpeg(const Canvas& c, Rgb key, int floor);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

constexpr float kPi = 3.14159265358979f;
inline float deg(float d) { return d * kPi / 180.f; }

}  // namespace art
