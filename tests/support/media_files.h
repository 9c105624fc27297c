#pragma once
// Small BMP, JPEG and WAV files written field by field: the fixtures of the reader tests and the
// seeds of the fuzz targets.
#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Byte by byte: an insert of four bytes draws a false overflow warning from g++ 12.
inline void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// A BMP file from its parts. `palette` holds 0xRRGGBB entries.
struct Bmp {
    uint32_t headerSize = 40;
    int32_t width = 3, height = 2;
    uint16_t bpp = 24;
    uint32_t compression = 0;
    std::vector<uint32_t> palette;
    std::vector<uint32_t> masks;   // R, G, B[, A]: in the header for V4/V5, else after it
    Bytes bits;

    Bytes build() const {
        Bytes h;   // the info header
        if (headerSize == 12) {
            put32(h, 12);
            put16(h, uint16_t(width));
            put16(h, uint16_t(height));
            put16(h, 1);
            put16(h, bpp);
        } else {
            put32(h, headerSize);
            put32(h, uint32_t(width));
            put32(h, uint32_t(height));
            put16(h, 1);
            put16(h, bpp);
            put32(h, compression);
            put32(h, uint32_t(bits.size()));
            put32(h, 2835);
            put32(h, 2835);
            put32(h, uint32_t(palette.size()));
            put32(h, 0);
            if (headerSize >= 52) {
                for (size_t i = 0; i < 4; ++i) put32(h, i < masks.size() ? masks[i] : 0);
            }
            h.resize(headerSize, 0);
        }
        Bytes extra;
        if (headerSize < 52)
            for (uint32_t m : masks) put32(extra, m);
        for (uint32_t c : palette) {
            extra.push_back(uint8_t(c));
            extra.push_back(uint8_t(c >> 8));
            extra.push_back(uint8_t(c >> 16));
            if (headerSize != 12) extra.push_back(0);
        }
        const uint32_t off = 14 + uint32_t(h.size() + extra.size());
        Bytes f = {'B', 'M'};
        put32(f, off + uint32_t(bits.size()));
        put32(f, 0);
        put32(f, off);
        f.insert(f.end(), h.begin(), h.end());
        f.insert(f.end(), extra.begin(), extra.end());
        f.insert(f.end(), bits.begin(), bits.end());
        return f;
    }
};

// A JPEG made with libjpeg's compress API: each pixel given as RGB (or gray, or CMYK).
inline Bytes makeJpeg(int w, int h, int components, J_COLOR_SPACE space,
                      const std::function<std::vector<uint8_t>(int, int)>& at, int quality = 95,
                      bool progressive = false) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(w) * size_t(components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < w; ++x) {
            const auto v = at(x, int(cinfo.next_scanline));
            for (int c = 0; c < components; ++c) row[size_t(x * components + c)] = v[size_t(c)];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes result(out, out + outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return result;
}

// A RIFF chunk, padded to an even size unless told not to.
inline Bytes chunk(const char* tag, const Bytes& body, bool pad = true) {
    Bytes b;
    putTag(b, tag);
    put32(b, uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (pad && body.size() % 2) b.push_back(0);
    return b;
}

inline Bytes fmtBody(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes b;
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, uint16_t(channels * bits / 8));
    put16(b, bits);
    return b;
}

// RIFF/WAVE around the given chunks; the RIFF size is right unless given.
inline Bytes riff(const std::vector<Bytes>& chunks, int64_t riffSize = -1) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, "RIFF");
    put32(b, uint32_t(riffSize >= 0 ? riffSize : int64_t(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// A plain PCM wave of the given format whose samples are all 0x80.
inline Bytes wav(uint16_t channels, uint32_t rate, uint16_t bits, size_t dataBytes) {
    return riff({chunk("fmt ", fmtBody(1, channels, rate, bits)), chunk("data", Bytes(dataBytes, 0x80))});
}

}  // namespace testing_support
