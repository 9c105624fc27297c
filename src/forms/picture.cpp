#include "picture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <jpeglib.h>
#include <jerror.h>

#include "czech.h"
#include "failure.h"
#include "files.h"
#include "text.h"

namespace forms {

namespace {

// Larger pictures are refused (the default bounds): no vehicle, slide or desk picture comes near,
// and a few bytes of header must not make us spend seconds and most of a gigabyte decoding. Each
// side at most 16384, and at most 16 Mpixels in all.
constexpr PictureBounds kLargest{};
// A progressive JPEG refines the picture scan by scan; real files have a dozen or two. Thousands
// of tiny scans would take a minute to decode.
constexpr int kMaxJpegScans = 100;

constexpr uint32_t kOpaque = 0xFF000000u;

[[noreturn]] void fail(const std::string& name, const std::string& reason) {
    throw Failure(czech::cannotReadPicture(name, reason));
}

bool within(const PictureBounds& b, uint64_t w, uint64_t h) {
    return w <= uint64_t(b.width) && h <= uint64_t(b.height) && w * h <= uint64_t(b.pixels);
}
// Within the bounds given, and never beyond the largest.
bool fits(const PictureBounds* b, uint64_t w, uint64_t h) { return within(kLargest, w, h) && (!b || within(*b, w, h)); }

void checkSize(const std::string& name, uint64_t w, uint64_t h, const PictureBounds& b) {
    if (w == 0 || h == 0) fail(name, czech::picture::emptySize(int64_t(w), int64_t(h)));
    if (fits(&b, w, h)) return;
    if (!b.of || !within(kLargest, w, h)) fail(name, czech::picture::tooLarge(int64_t(w), int64_t(h)));
    const bool sidesFit = w <= uint64_t(b.width) && h <= uint64_t(b.height);
    fail(name, sidesFit ? czech::picture::tooManyPixelsFor(int64_t(w), int64_t(h), b.of, b.pixels)
                        : czech::picture::tooLargeFor(int64_t(w), int64_t(h), b.of, b.width, b.height));
}

uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return kOpaque | (r << 16) | (g << 8) | b; }

// ---------------------------------------------------------------------------------------- BMP

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

// One channel of a BI_BITFIELDS pixel, scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
    explicit Channel(uint32_t m = 0) : mask(m) {
        if (!m) return;
        while (!((m >> shift) & 1u)) ++shift;
        max = m >> shift;
    }
    uint32_t get(uint32_t v) const {
        if (!max) return 0;
        return uint32_t((uint64_t((v & mask) >> shift) * 255u + max / 2) / max);
    }
};

// Writes palette-indexed pixels of RLE data; pixels the data leave out take palette entry 0.
class RleDecoder {
public:
    RleDecoder(const std::string& name, const uint8_t* data, size_t size, uint32_t width, uint32_t height, bool topDown,
               const std::array<uint32_t, 256>& palette, std::vector<uint32_t>& out)
        : name_(name), p_(data), end_(data + size), w_(width), h_(height), topDown_(topDown), pal_(palette),
          out_(out) {}

    void decode(bool four) {
        // Columns and rows are kept within a run's length past the picture, so no count of runs
        // can make them overflow; a run stops at the row's end.
        uint32_t x = 0, y = 0;   // y counts rows in file order
        for (;;) {
            if (y >= h_) return;   // past the last row: the rest does not matter
            if (end_ - p_ < 2) truncated();
            const uint8_t count = p_[0], value = p_[1];
            p_ += 2;
            if (count > 0) {   // encoded run
                for (uint32_t i = 0; i < count && x < w_; ++i, ++x)
                    put(x, y, four ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
                continue;
            }
            switch (value) {
                case 0:   // end of line
                    x = 0;
                    ++y;
                    break;
                case 1:   // end of bitmap
                    return;
                case 2:   // delta
                    if (end_ - p_ < 2) truncated();
                    x = std::min(x + p_[0], w_);
                    y += p_[1];
                    p_ += 2;
                    break;
                default: {   // absolute run of `value` pixels, padded to a 16-bit boundary
                    const size_t bytes = four ? (size_t(value) + 1) / 2 : size_t(value);
                    const size_t padded = (bytes + 1) & ~size_t(1);
                    if (size_t(end_ - p_) < bytes) truncated();
                    for (uint32_t i = 0; i < value && x < w_; ++i, ++x)
                        put(x, y, four ? ((i & 1) ? (p_[i / 2] & 0x0F) : (p_[i / 2] >> 4)) : p_[i]);
                    p_ += std::min(padded, size_t(end_ - p_));
                    break;
                }
            }
        }
    }

private:
    void put(uint32_t x, uint32_t y, uint8_t idx) {
        if (x >= w_ || y >= h_) return;   // clipped, never written out of bounds
        const uint32_t row = topDown_ ? y : h_ - 1 - y;
        out_[size_t(row) * size_t(w_) + size_t(x)] = pal_[idx];
    }
    [[noreturn]] void truncated() { fail(name_, czech::picture::truncated()); }

    const std::string& name_;
    const uint8_t* p_;
    const uint8_t* end_;
    uint32_t w_, h_;
    bool topDown_;
    const std::array<uint32_t, 256>& pal_;
    std::vector<uint32_t>& out_;
};

enum : uint32_t { BI_RGB_ = 0, BI_RLE8_ = 1, BI_RLE4_ = 2, BI_BITFIELDS_ = 3, BI_JPEG_ = 4, BI_PNG_ = 5,
                  BI_ALPHABITFIELDS_ = 6 };

// ---------------------------------------------------------------------------------------- JPEG

struct JpegError {
    jpeg_error_mgr mgr;   // first, so the library's pointer is ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
    bool tooManyScans;
};

extern "C" void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void jpegEmitMessage(j_common_ptr cinfo, int level) {
    // Warnings are not printed. The one that matters is the end of the data before the
    // picture is complete: the library would fill the rest with grey; we refuse the file.
    // A marker met in the middle of the entropy-coded data means the same: the data were cut
    // out (a file cut short and given its end marker again).
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    if (level < 0) {
        ++cinfo->err->num_warnings;
        if (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER) err->truncated = true;
    }
}

// Called by the library before it takes in more data: stops a file of too many scans.
extern "C" void jpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans) return;
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    err->tooManyScans = true;
    std::longjmp(err->jump, 1);
}

extern "C" void jpegOutputMessage(j_common_ptr) {}

struct JpegJob {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    const uint8_t* data;
    size_t size;
    // Results
    uint32_t width, height;
    int components;
    bool adobe;
    J_COLOR_SPACE space;
    uint8_t* rows;            // set by the caller's allocator between the two phases
    uint8_t* (*allocate)(void* owner, size_t bytes);
    void* owner;
    const PictureBounds* bounds;  // the default bounds when null
    bool tooLarge;
    bool complete;
    bool headerOnly;          // stop after the header: only the size is wanted
};

// All the libjpeg calls, with no C++ object in this frame, so that a longjmp out of the library
// skips no destructor. Returns false on a library error (text in job->err.message).
bool runJpeg(JpegJob* job) {
    jpeg_decompress_struct* cinfo = &job->cinfo;
    cinfo->err = jpeg_std_error(&job->err.mgr);
    job->err.mgr.error_exit = jpegErrorExit;
    job->err.mgr.emit_message = jpegEmitMessage;
    job->err.mgr.output_message = jpegOutputMessage;
    job->err.truncated = false;
    job->err.tooManyScans = false;
    job->err.message[0] = 0;
    if (setjmp(job->err.jump)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    job->progress.progress_monitor = jpegProgress;
    cinfo->progress = &job->progress;
    jpeg_mem_src(cinfo, const_cast<unsigned char*>(job->data), (unsigned long)job->size);
    jpeg_read_header(cinfo, TRUE);
    job->adobe = cinfo->saw_Adobe_marker;
    switch (cinfo->jpeg_color_space) {
        case JCS_GRAYSCALE: cinfo->out_color_space = JCS_GRAYSCALE; break;
        case JCS_CMYK:
        case JCS_YCCK: cinfo->out_color_space = JCS_CMYK; break;
        default: cinfo->out_color_space = JCS_RGB; break;
    }
    job->width = cinfo->image_width;
    job->height = cinfo->image_height;
    if (job->width == 0 || job->height == 0 || !fits(job->bounds, job->width, job->height)) {
        job->tooLarge = true;
        jpeg_destroy_decompress(cinfo);
        return true;
    }
    if (job->headerOnly) {
        jpeg_destroy_decompress(cinfo);
        return true;
    }
    jpeg_start_decompress(cinfo);
    job->components = cinfo->output_components;
    job->space = cinfo->out_color_space;
    const size_t stride = size_t(cinfo->output_width) * size_t(cinfo->output_components);
    job->width = cinfo->output_width;
    job->height = cinfo->output_height;
    job->rows = job->allocate(job->owner, stride * cinfo->output_height);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = job->rows + size_t(cinfo->output_scanline) * stride;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) break;
        if (job->err.truncated) break;
    }
    // Only a picture whose every scanline came from real data is complete. (Near its end the
    // decoder reads ahead up to the end marker, so a file that lacks only the marker counts as
    // truncated too.)
    if (!job->err.truncated && cinfo->output_scanline == cinfo->output_height) {
        job->complete = true;
        jpeg_finish_decompress(cinfo);
    }
    jpeg_destroy_decompress(cinfo);
    return true;
}

uint8_t* allocateInto(void* owner, size_t bytes) {
    auto* v = static_cast<std::vector<uint8_t>*>(owner);
    v->assign(bytes, 0);
    return v->data();
}

// The size a BMP or JPEG file states in its header, without decoding it; false when the header is
// not one of them or states no usable size.
bool encodedSize(const uint8_t* data, size_t size, int& width, int& height) {
    uint64_t w = 0, h = 0;
    if (size >= 26 && data[0] == 'B' && data[1] == 'M') {
        const uint32_t headerSize = le32(data + 14);
        const uint8_t* hd = data + 14;
        if (headerSize == 12) {
            w = le16(hd + 4);
            h = le16(hd + 6);
        } else if (headerSize >= 40 && size >= 14 + 12) {
            const int32_t sw = int32_t(le32(hd + 4)), sh = int32_t(le32(hd + 8));
            if (sw <= 0 || sh == INT32_MIN) return false;
            w = uint64_t(sw);
            h = uint64_t(sh < 0 ? -int64_t(sh) : sh);
        } else {
            return false;
        }
    } else if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        JpegJob job{};
        job.data = data;
        job.size = size;
        job.headerOnly = true;
        if (!runJpeg(&job) || job.tooLarge) return false;
        w = job.width;
        h = job.height;
    } else {
        return false;
    }
    if (w == 0 || h == 0 || !within(kLargest, w, h)) return false;
    width = int(w);
    height = int(h);
    return true;
}

bool endsWith(const std::string& lowerName, const char* ext) {
    const size_t n = std::strlen(ext);
    return lowerName.size() >= n && lowerName.compare(lowerName.size() - n, n, ext) == 0;
}

}  // namespace

Picture::Picture(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width < 0 || height < 0 || pixels_.size() != size_t(width) * size_t(height))
        throw Failure(czech::picture::wrongPixelCount(width, height, pixels_.size()));
}

struct Picture::Source {
    const uint8_t* data;
    size_t size;
    std::string name;
    bool readOnlyImage = false;
    std::once_flag once;
    PicturePtr decoded;            // the decoded picture, once it is
    std::atomic<bool> done{false};
};

Picture::~Picture() = default;

namespace {
// Hands back the memory pages wholly inside the bytes. Only for bytes of the program's read-only
// image: a page of them is read again from the program's file when it is next touched.
void releasePages(const uint8_t* data, size_t size) {
#if defined(__linux__)
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (uintptr_t(data) + page - 1) & ~(page - 1), to = (uintptr_t(data) + size) & ~(page - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)data;
    (void)size;
#endif
}
}  // namespace

PicturePtr Picture::deferred(const uint8_t* data, size_t size, const std::string& name, bool readOnlyImage) {
    int w = 0, h = 0;
    if (!encodedSize(data, size, w, h)) return fromMemory(data, size, name);
    auto source = std::make_unique<Source>();
    source->data = data;
    source->size = size;
    source->name = name;
    source->readOnlyImage = readOnlyImage;
    std::shared_ptr<Picture> p(new Picture());
    p->width_ = w;
    p->height_ = h;
    p->source_ = std::move(source);
    return p;
}

const std::vector<uint32_t>& Picture::decodedPixels() const {
    Source& s = *source_;
    std::call_once(s.once, [&] {
        PicturePtr p;
        try {
            p = fromMemory(s.data, s.size, s.name);
        } catch (const Failure&) {
        }
        if (!p || p->width() != width_ || p->height() != height_)
            p = std::make_shared<Picture>(width_, height_, std::vector<uint32_t>(size_t(width_) * size_t(height_), 0));
        s.decoded = std::move(p);
        if (s.readOnlyImage) releasePages(s.data, s.size);
        s.done.store(true, std::memory_order_release);
    });
    return s.decoded->pixels_;
}

std::jthread decodeOnWorker(std::vector<PicturePtr> pictures) {
    return std::jthread([pictures = std::move(pictures)](std::stop_token stop) {
        for (const PicturePtr& p : pictures) {
            if (stop.stop_requested()) return;
            p->pixels();
        }
    });
}

bool Picture::decoded() const { return !source_ || source_->done.load(std::memory_order_acquire); }

Color Picture::keyColor() const {
    if (empty()) return Color{};
    const uint32_t p = pixel(0, height_ - 1);
    return Color(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

PicturePtr Picture::fromBmp(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds) {
    if (size == 0) fail(name, czech::picture::emptyFile());
    if (size < 2 || data[0] != 'B' || data[1] != 'M') fail(name, czech::picture::notBmp());
    if (size < 14 + 4) fail(name, czech::picture::truncated());
    const uint32_t offBits = le32(data + 10);
    const uint32_t headerSize = le32(data + 14);
    const bool core = headerSize == 12;
    if (!core && headerSize != 64 && (headerSize < 40 || headerSize > 1024))
        fail(name, czech::picture::unsupportedHeader(headerSize));
    if (uint64_t(14) + headerSize > size) fail(name, czech::picture::truncated());
    const uint8_t* h = data + 14;

    int64_t width, height;
    uint32_t bpp, compression = BI_RGB_, colorsUsed = 0;
    if (core) {
        width = le16(h + 4);
        height = le16(h + 6);
        bpp = le16(h + 10);
    } else {
        width = int32_t(le32(h + 4));
        height = int32_t(le32(h + 8));
        bpp = le16(h + 14);
        compression = le32(h + 16);
        colorsUsed = le32(h + 32);
    }
    const bool topDown = height < 0;
    const uint64_t absH = uint64_t(height < 0 ? -height : height);
    if (width <= 0) fail(name, czech::picture::invalidWidth(width));
    checkSize(name, uint64_t(width), absH, bounds);
    const int w = int(width), hgt = int(absH);

    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        fail(name, czech::picture::unsupportedDepth(bpp));
    if (headerSize == 64 && compression >= 3 && compression <= 4)
        fail(name, czech::picture::unsupportedOs2Compression(compression));
    const bool rle = compression == BI_RLE8_ || compression == BI_RLE4_;
    const bool fields = compression == BI_BITFIELDS_ || compression == BI_ALPHABITFIELDS_;
    if ((compression == BI_RLE8_ && bpp != 8) || (compression == BI_RLE4_ && bpp != 4) ||
        (fields && bpp != 16 && bpp != 32) || (compression > BI_ALPHABITFIELDS_) || compression == BI_JPEG_ ||
        compression == BI_PNG_)
        fail(name, czech::picture::unsupportedCompression(compression, bpp));

    // Colour masks: inside a V2+ header, or after a plain 40-byte one.
    size_t afterHeader = 14 + size_t(headerSize);
    uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
    if (bpp == 16) { rMask = 0x7C00; gMask = 0x03E0; bMask = 0x001F; }
    if (bpp == 32) { rMask = 0x00FF0000; gMask = 0x0000FF00; bMask = 0x000000FF; }
    if (fields) {
        // A header of 52 bytes or more holds the colour masks, one of 56 or more the alpha mask
        // too; after a shorter header they follow it. Nothing is read past the bytes that hold it.
        const bool inHeader = headerSize >= 52;
        const bool alpha = inHeader ? headerSize >= 56 : compression == BI_ALPHABITFIELDS_;
        const uint8_t* m = inHeader ? h + 40 : data + afterHeader;
        if (!inHeader) {
            const size_t n = alpha ? 16 : 12;
            if (afterHeader + n > size) fail(name, czech::picture::truncated());
            afterHeader += n;
        }
        rMask = le32(m);
        gMask = le32(m + 4);
        bMask = le32(m + 8);
        if (alpha) aMask = le32(m + 12);
    }

    // Palette
    std::array<uint32_t, 256> palette;
    palette.fill(kOpaque);
    if (bpp <= 8) {
        const uint32_t maxColors = 1u << bpp;
        uint32_t n = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
        const size_t entry = core ? 3 : 4;
        // Some writers leave the palette shorter than stated; take what lies before the pixels.
        const size_t limit = offBits > afterHeader && offBits <= size ? offBits : size;
        if (afterHeader + entry * n > limit) n = uint32_t((limit > afterHeader ? limit - afterHeader : 0) / entry);
        if (n == 0) fail(name, czech::picture::truncated());
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* e = data + afterHeader + entry * i;
            palette[i] = argb(e[2], e[1], e[0]);
        }
    }

    if (offBits < afterHeader) fail(name, czech::picture::invalidPixelOffset(offBits));
    if (offBits >= size) fail(name, czech::picture::truncated());
    const uint8_t* bits = data + offBits;
    const size_t available = size - offBits;

    if (rle) {
        std::vector<uint32_t> pixels(size_t(w) * size_t(hgt), palette[0]);
        RleDecoder(name, bits, available, uint32_t(w), uint32_t(hgt), topDown, palette, pixels)
            .decode(compression == BI_RLE4_);
        return std::make_shared<Picture>(w, hgt, std::move(pixels));
    }

    // The file must hold every row before the pixels are made.
    const uint64_t stride = ((uint64_t(w) * bpp + 31) / 32) * 4;
    const uint64_t lastRow = (uint64_t(w) * bpp + 7) / 8;   // the last row may lack its padding
    if (stride * (absH - 1) + lastRow > available) fail(name, czech::picture::truncated());
    std::vector<uint32_t> pixels(size_t(w) * size_t(hgt));

    const Channel cr(rMask), cg(gMask), cb(bMask), ca(aMask);
    bool anyAlpha = false;
    for (int y = 0; y < hgt; ++y) {
        const uint8_t* row = bits + size_t(stride) * size_t(y);
        uint32_t* out = pixels.data() + size_t(topDown ? y : hgt - 1 - y) * size_t(w);
        switch (bpp) {
            case 1:
                for (int x = 0; x < w; ++x) out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                for (int x = 0; x < w; ++x) out[x] = palette[(x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4)];
                break;
            case 8:
                for (int x = 0; x < w; ++x) out[x] = palette[row[x]];
                break;
            case 24:
                for (int x = 0; x < w; ++x) out[x] = argb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            case 16:
            case 32:
                for (int x = 0; x < w; ++x) {
                    const uint32_t v = bpp == 16 ? le16(row + 2 * x) : le32(row + 4 * x);
                    uint32_t px = (cr.get(v) << 16) | (cg.get(v) << 8) | cb.get(v);
                    if (aMask) {
                        const uint32_t a = ca.get(v);
                        anyAlpha |= a != 0;
                        px |= a << 24;
                    } else {
                        px |= kOpaque;
                    }
                    out[x] = px;
                }
                break;
        }
    }
    // Many writers declare an alpha mask and leave every alpha byte zero: such a picture is opaque.
    if (aMask && !anyAlpha)
        for (auto& p : pixels) p |= kOpaque;
    return std::make_shared<Picture>(w, hgt, std::move(pixels));
}

PicturePtr Picture::fromJpeg(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds) {
    if (size == 0) fail(name, czech::picture::emptyFile());
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) fail(name, czech::picture::notJpeg());
    std::vector<uint8_t> samples;
    JpegJob job{};
    job.data = data;
    job.size = size;
    job.allocate = allocateInto;
    job.owner = &samples;
    job.bounds = &bounds;
    if (!runJpeg(&job)) {
        if (job.err.tooManyScans) fail(name, czech::picture::tooManyScans(kMaxJpegScans));
        if (job.err.truncated) fail(name, czech::picture::truncated());
        fail(name, czech::picture::damagedJpeg());
    }
    if (job.tooLarge) checkSize(name, job.width, job.height, bounds);
    if (!job.complete) fail(name, czech::picture::truncated());

    const size_t n = size_t(job.width) * size_t(job.height);
    std::vector<uint32_t> pixels(n);
    const uint8_t* s = samples.data();
    for (size_t i = 0; i < n; ++i) {
        if (job.components == 1) {
            const uint8_t v = s[i];
            pixels[i] = argb(v, v, v);
        } else if (job.components == 3) {
            pixels[i] = argb(s[3 * i], s[3 * i + 1], s[3 * i + 2]);
        } else {
            // CMYK; Adobe's files store it inverted.
            uint32_t c = s[4 * i], m = s[4 * i + 1], y = s[4 * i + 2], k = s[4 * i + 3];
            if (!job.adobe) { c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k; }
            pixels[i] = argb((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
        }
    }
    return std::make_shared<Picture>(int(job.width), int(job.height), std::move(pixels));
}

PicturePtr Picture::fromMemory(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds) {
    const std::string lowerName = text::lower(name);
    const bool bmpMagic = size >= 2 && data[0] == 'B' && data[1] == 'M';
    const bool jpegMagic = size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (endsWith(lowerName, ".bmp") || endsWith(lowerName, ".dib")) {
        // A JPEG renamed to .bmp is still read (users bring their own pictures).
        return jpegMagic ? fromJpeg(data, size, name, bounds) : fromBmp(data, size, name, bounds);
    }
    if (endsWith(lowerName, ".jpg") || endsWith(lowerName, ".jpeg") || endsWith(lowerName, ".jpe")) {
        return bmpMagic ? fromBmp(data, size, name, bounds) : fromJpeg(data, size, name, bounds);
    }
    if (bmpMagic) return fromBmp(data, size, name, bounds);
    if (jpegMagic) return fromJpeg(data, size, name, bounds);
    fail(name, czech::picture::unsupportedFormat());
}

PicturePtr Picture::fromFile(const std::string& path, const PictureBounds& bounds) {
    const std::vector<uint8_t> bytes = files::readBytes(path, files::kPictureFile);
    return fromMemory(bytes.data(), bytes.size(), path, bounds);
}

std::vector<uint8_t> encodeBmp24(const Picture& picture) {
    const uint32_t w = uint32_t(picture.width()), h = uint32_t(picture.height());
    const uint32_t stride = ((w * 24 + 31) / 32) * 4;
    const uint32_t imageSize = stride * h;
    std::vector<uint8_t> out(54 + size_t(imageSize), 0);
    auto put16 = [&](size_t at, uint32_t v) { out[at] = uint8_t(v); out[at + 1] = uint8_t(v >> 8); };
    auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xFFFF); put16(at + 2, v >> 16); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    put16(26, 1);
    put16(28, 24);
    put32(30, 0);
    put32(34, imageSize);
    put32(38, 2835);   // 72 dpi
    put32(42, 2835);
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* row = out.data() + 54 + size_t(stride) * (h - 1 - y);
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = picture.pixel(int(x), int(y));
            row[3 * x] = uint8_t(p);
            row[3 * x + 1] = uint8_t(p >> 8);
            row[3 * x + 2] = uint8_t(p >> 16);
        }
    }
    return out;
}

}  // namespace forms
