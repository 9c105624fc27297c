/*
 * Turns geometry into pixel arrays and then into BMP or JPEG bytes. Shapes and paints are closures
 * that hold their parameters by value and are evaluated once per pixel or more, so combining them
 * only nests calls. Canvas accumulates float colours on a 0 to 255 scale, already multiplied by
 * coverage, and later fills lie over earlier ones. Both encoders take their pixels from rgb24(),
 * where transparency is reduced to a key colour and channels are clamped to bytes.
 */
#include "raster.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <jpeglib.h>

namespace art {

namespace {

float len(float x, float y) { return std::sqrt(x * x + y * y); }

// Every picture is lit by the same light from the upper left, a little in front.
struct Light {
    // The unit direction towards the light, then the unit half vector used for highlights. Picture
    // y grows downwards, so a negative y points up.
    float x, y, z, hx, hy, hz;
    Light() {
        float lx = -0.5f, ly = -0.45f, lz = 0.74f;
        float l = std::sqrt(lx * lx + ly * ly + lz * lz);
        x = lx / l, y = ly / l, z = lz / l;
        // The half vector between the light and the viewer (who looks along -z).
        float h = std::sqrt(x * x + y * y + (z + 1) * (z + 1));
        hx = x / h, hy = y / h, hz = (z + 1) / h;
    }
};
// Initialised at run time because of the square roots. lit() reads it, so no lighting paint may be
// evaluated while another file's static objects are being initialised.
const Light kLight;

}  // namespace

// ---- shapes -------------------------------------------------------------------------------

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return len(x - cx, y - cy) - r; };
}

// An approximate distance: k0 is 1 on the edge, and dividing by k1 brings the result back to
// pixels. With radii 10 and 5, a point 20 right of the centre has k0 = 2 and k1 = 0.2, giving 10.
// Both radii must be non-zero.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float px = (x - cx) / rx, py = (y - cy) / ry;
        float k0 = len(px, py);
        float k1 = len(px / rx, py / ry);
        // At the centre k0 and k1 are both zero, so the division is replaced by the depth to the
        // nearest edge.
        if (k1 < 1e-6f) return -std::min(rx, ry);
        return k0 * (k0 - 1.f) / k1;
    };
}

Shape roundRect(float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float hx = std::abs(x1 - x0) / 2, hy = std::abs(y1 - y0) / 2;
    // A radius beyond half the shorter side would leave no straight part, so it is capped there.
    // The corners may be given in either order.
    radius = std::min({radius, hx, hy});
    return [=](float x, float y) {
        // Symmetry folds the point into one quadrant; q is its offset from the centre of that
        // corner's arc. In a 20 x 10 box with radius 2, the middle gives q = (-8, -3) and a
        // distance of -3 - 2 = -5.
        float qx = std::abs(x - cx) - hx + radius, qy = std::abs(y - cy) - hy + radius;
        return len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Shape capsule(float ax, float ay, float bx, float by, float radius) {
    return taperedCapsule(ax, ay, bx, by, radius, radius);
}

Shape taperedCapsule(float ax, float ay, float bx, float by, float ra, float rb) {
    float dx = bx - ax, dy = by - ay;
    // The lower bound lets both ends coincide: t becomes 0 and the shape is a circle of radius ra.
    float l2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.f, 1.f);
        return len(x - ax - dx * t, y - ay - dy * t) - (ra + (rb - ra) * t);
    };
}

Shape above(float edge) {
    return [=](float, float y) { return y - edge; };
}
Shape below(float edge) {
    return [=](float, float y) { return edge - y; };
}

Shape unite(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// The larger distance wins, so a point must be inside both. Outside a corner this can be less than
// the true distance, which matters to fillSoft().
Shape intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape subtract(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Shape outline(Shape s, float width) {
    return [=](float x, float y) { return std::abs(s(x, y)) - width / 2; };
}

Shape turned(Shape s, float cx, float cy, float angle, float scaleBy) {
    float c = std::cos(angle), si = std::sin(angle);
    return [=](float x, float y) {
        float dx = (x - cx) / scaleBy, dy = (y - cy) / scaleBy;
        // Inverse rotation: the point in the shape's own coordinates.
        float lx = c * dx + si * dy, ly = -si * dx + c * dy;
        // The scaled-back point yields a distance in the shape's own units; multiplying restores
        // screen pixels, which the margins in fill() depend on. scaleBy must be positive.
        return s(cx + lx, cy + ly) * scaleBy;
    };
}

Shape moved(Shape s, float dx, float dy) {
    return [=](float x, float y) { return s(x - dx, y - dy); };
}

// ---- lighting -----------------------------------------------------------------------------

Rgb lit(Rgb base, float nx, float ny, float nz, const Finish& f) {
    float l = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A zero normal has no direction, so it is treated as facing the viewer.
    if (l < 1e-6f) nx = 0, ny = 0, nz = 1, l = 1;
    nx /= l, ny /= l, nz /= l;
    float diffuse = std::max(0.f, nx * kLight.x + ny * kLight.y + nz * kLight.z);
    float shine = std::pow(std::max(0.f, nx * kLight.hx + ny * kLight.hy + nz * kLight.hz), f.shininess);
    // Ambient plus diffuse can exceed 1, as with kPolished (0.22 + 0.85), so channels may pass 255
    // until rgb24() clamps them.
    Rgb c = scale(base, f.ambient + f.diffuse * diffuse);
    return lighten(c, std::min(1.f, shine * f.specular));
}

Paint solid(Rgb c) {
    return [=](float, float) { return c; };
}

// Colours vary along the line between the two points and stay constant beyond them, because mix()
// clamps its factor.
Paint linear(float x0, float y0, Rgb c0, float x1, float y1, Rgb c1) {
    float dx = x1 - x0, dy = y1 - y0;
    float l2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / l2); };
}

Paint radial(float cx, float cy, float r, Rgb inner, Rgb outer) {
    return [=](float x, float y) { return mix(inner, outer, len(x - cx, y - cy) / r); };
}

Paint dome(float cx, float cy, float rx, float ry, Rgb base, const Finish& f) {
    return [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float q = dx * dx + dy * dy;
        // Edge pixels are painted even when their centre lies outside the ellipse. Pulling such
        // points back to q = 0.98 keeps the square root below real and gives them the rim's shade.
        if (q > 0.98f) {
            float k = std::sqrt(0.98f / q);
            dx *= k, dy *= k, q = 0.98f;
        }
        return lit(base, dx, dy, std::sqrt(1 - q), f);
    };
}

// Only the axis through a and b matters, not its length: the shading continues past both ends, so
// any two distinct points on the axis will do.
Paint tube(float ax, float ay, float bx, float by, float radius, Rgb base, const Finish& f) {
    float dx = bx - ax, dy = by - ay;
    float l = std::max(len(dx, dy), 1e-6f);
    float nx = -dy / l, ny = dx / l;
    return [=](float x, float y) {
        float u = std::clamp(((x - ax) * nx + (y - ay) * ny) / radius, -0.97f, 0.97f);
        return lit(base, nx * u, ny * u, std::sqrt(1 - u * u), f);
    };
}

Paint bevel(Shape s, float bevelWidth, Rgb base, const Finish& f) {
    return [=](float x, float y) {
        float d = s(x, y);
        float depth = -d;
        if (depth >= bevelWidth) return lit(base, 0, 0, 1, f);
        const float h = 0.3f;
        // Central differences of the distance field give the outward direction at this point, at
        // the cost of four more shape evaluations.
        float gx = s(x + h, y) - s(x - h, y), gy = s(x, y + h) - s(x, y - h);
        float gl = std::max(len(gx, gy), 1e-6f);
        gx /= gl, gy /= gl;
        // The normal leans further out towards the edge: with a bevel of 4 and a depth of 1, tilt
        // is 0.75 and nz about 0.66. The cap keeps nz above zero.
        float tilt = std::clamp(1.f - depth / bevelWidth, 0.f, 0.95f);
        return lit(base, gx * tilt, gy * tilt, std::sqrt(1 - tilt * tilt), f);
    };
}

Paint ring(float cx, float cy, float r0, float r1, Rgb base, const Finish& f) {
    return [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float d = std::max(len(dx, dy), 1e-6f);
        // Runs from -1 at the inner radius through 0 on the crest to 1 at the outer one, so the
        // inner half leans towards the centre. r0 and r1 must differ.
        float t = std::clamp((d - (r0 + r1) / 2) / ((r1 - r0) / 2), -0.95f, 0.95f);
        return lit(base, dx / d * t, dy / d * t, std::sqrt(1 - t * t), f);
    };
}

// ---- canvas -------------------------------------------------------------------------------

Canvas::Canvas(int width, int height, bool transparent, Rgb background)
    : width_(width), height_(height), transparent_(transparent),
      colour_(size_t(width) * size_t(height), transparent ? Rgb{} : background),
      cover_(size_t(width) * size_t(height), transparent ? 0.f : 1.f) {}

// Lays a colour over the premultiplied pixel. Two passes at 0.5 on an empty pixel give coverage
// 0.5, then 0.75. Coordinates are not checked, so callers must stay within the canvas.
void Canvas::blend(int x, int y, Rgb c, float a) {
    if (a <= 0) return;
    a = std::min(a, 1.f);
    size_t i = size_t(y) * size_t(width_) + size_t(x);
    Rgb& d = colour_[i];
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a)};
    cover_[i] = a + cover_[i] * (1 - a);
}

void Canvas::fill(const Shape& s, const Paint& p, float opacity) {
    constexpr int kSub = 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            float d = s(cx, cy);
            // A pixel's corner is about 0.71 from its centre, so a shape this far away cannot
            // touch it; the wider margin leaves room for approximate distances. The same holds for
            // full coverage below -1.5.
            if (d > 1.5f) continue;
            float cover = 1.f;
            if (d > -1.5f) {
                int in = 0;
                for (int j = 0; j < kSub; ++j)
                    for (int i = 0; i < kSub; ++i)
                        if (s(float(x) + (float(i) + 0.5f) / kSub, float(y) + (float(j) + 0.5f) / kSub) < 0) ++in;
                cover = float(in) / (kSub * kSub);
            }
            // The paint is sampled once, at the pixel centre, while the shape alone decides
            // coverage.
            if (cover > 0) blend(x, y, p(cx, cy), cover * opacity);
        }
    }
}

void Canvas::fillSoft(const Shape& s, const Paint& p, float softness, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            // The transition straddles the edge: with softness 3, coverage is full 1.5 pixels
            // inside, half on the edge and zero 1.5 pixels outside. softness must not be zero.
            float t = std::clamp(0.5f - s(cx, cy) / softness, 0.f, 1.f);
            float cover = t * t * (3 - 2 * t);
            if (cover > 0) blend(x, y, p(cx, cy), cover * opacity);
        }
    }
}

void Canvas::glow(float cx, float cy, float r0, float r1, Rgb light, float strength) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            size_t i = size_t(y) * size_t(width_) + size_t(x);
            float d = len(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            float t = std::clamp((r1 - d) / std::max(r1 - r0, 1e-3f), 0.f, 1.f);
            // Scaling by coverage keeps the added light premultiplied and leaves empty pixels
            // empty. Coverage itself is unchanged.
            float k = t * t * strength * cover_[i];
            colour_[i].r += light.r * k, colour_[i].g += light.g * k, colour_[i].b += light.b * k;
        }
    }
}

std::vector<uint8_t> Canvas::rgb24() const {
    std::vector<uint8_t> out;
    out.reserve(colour_.size() * 3);
    auto byte = [](float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    for (size_t i = 0; i < colour_.size(); ++i) {
        Rgb c = colour_[i];
        if (transparent_) {
            // The output has no partial transparency, so pixels less than half covered drop out
            // entirely.
            if (cover_[i] < 0.5f) {
                out.insert(out.end(), {uint8_t(kKey.r), uint8_t(kKey.g), uint8_t(kKey.b)});
                continue;
            }
            // The colour already carries its coverage, so only the backdrop is weighted here: at
            // coverage 0.75 it adds 10 per channel.
            float rest = 1 - cover_[i];
            c = {c.r + kEdgeBackdrop.r * rest, c.g + kEdgeBackdrop.g * rest, c.b + kEdgeBackdrop.b * rest};
        }
        uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b);
        // Shifts a visible pixel that rounds to the key colour by one step of green, which
        // encodeJpeg() relies on to tell background from drawing.
        if (transparent_ && r == uint8_t(kKey.r) && g == uint8_t(kKey.g) && b == uint8_t(kKey.b)) g = 1;
        out.insert(out.end(), {r, g, b});
    }
    return out;
}

std::vector<uint8_t> encodeBmp(const Canvas& c) {
    const int w = c.width(), h = c.height();
    // Rounds the row length up to a multiple of four: a width of 27 needs 81 bytes and gets 84.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t imageSize = uint32_t(stride) * uint32_t(h);
    const uint32_t fileSize = 14 + 40 + imageSize;
    std::vector<uint8_t> out;
    out.reserve(fileSize);
    auto u16 = [&](uint32_t v) { out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(v & 0xffff), u16(v >> 16); };
    out.push_back('B'), out.push_back('M');
    u32(fileSize), u32(0), u32(14 + 40);
    u32(40), u32(uint32_t(w)), u32(uint32_t(h)), u16(1), u16(24), u32(0), u32(imageSize);
    u32(2835), u32(2835), u32(0), u32(0);  // 72 dpi, no palette
    std::vector<uint8_t> px = c.rgb24();
    for (int y = h - 1; y >= 0; --y) {  // BMP rows run from the bottom up
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // BMP stores each pixel as blue, green, red.
            out.push_back(p[2]), out.push_back(p[1]), out.push_back(p[0]);
        }
        for (int i = w * 3; i < stride; ++i) out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> encodeJpeg(const Canvas& c, Rgb key, int floor) {
    std::vector<uint8_t> px = c.rgb24();
    if (c.transparent()) {
        for (size_t i = 0; i < px.size(); i += 3) {
            uint8_t* p = &px[i];
            if (p[0] == uint8_t(kKey.r) && p[1] == uint8_t(kKey.g) && p[2] == uint8_t(kKey.b)) {
                p[0] = uint8_t(key.r), p[1] = uint8_t(key.g), p[2] = uint8_t(key.b);
                continue;
            }
            // Lifts dark visible channels away from a dark key, since JPEG loss can shift values
            // slightly. Opaque canvases use neither key nor floor.
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::max<int>(p[k], floor));
        }
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The standard handler ends the process on a fatal error, so the code below has no failure
    // path.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, the library allocates and may replace it while growing; mem and
    // size are final only after jpeg_finish_compress().
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(c.width());
    cinfo.image_height = JDIMENSION(c.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs the input colour space set first, and resets quality and sampling, so those must
    // follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // Full-resolution colour for each component keeps the key from bleeding across edges through
    // shared chroma samples.
    for (int i = 0; i < cinfo.num_components; ++i) cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &px[size_t(cinfo.next_scanline) * size_t(c.width()) * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    // The buffer came from the library's malloc and belongs to the caller, so it is freed here
    // after the copy.
    std::free(mem);
    return out;
}

// Replaces an existing file. If the file cannot be opened, the write does nothing and the result
// is false.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace art
