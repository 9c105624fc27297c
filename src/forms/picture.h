#pragma once
// Pictures: immutable, shared RGBA pixels. Assigning a picture to an image shares it; nothing
// ever changes a picture's pixels after it is made.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "color.h"

namespace forms {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// The most a decoded picture may be. A decoder refuses a larger picture from the size its header
// states, before it decodes a pixel: a file of a few bytes can state any size. The defaults hold
// every picture; a reader that knows what its pictures show gives tighter ones, naming what they
// are for in the refusal ("jeho rozměr 2000 × 64 je pro obrázek vozidla příliš velký (nejvýše
// 1024 × 128)").
struct PictureBounds {
    int width = 16384, height = 16384;
    int64_t pixels = int64_t(1) << 24;
    const char* of = nullptr;
};

class Picture {
public:
    // Pixels row by row from the top, each 0xAARRGGBB.
    Picture(int width, int height, std::vector<uint32_t> pixels);
    ~Picture();

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t pixel(int x, int y) const { return pixels()[size_t(y) * size_t(width_) + size_t(x)]; }
    // A deferred picture decodes its pixels here on first use; any thread may ask, and a second
    // one asking meanwhile waits for the first.
    const std::vector<uint32_t>& pixels() const { return source_ ? decodedPixels() : pixels_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Whether the pixels are there (always, unless the picture is deferred and not used yet).
    bool decoded() const;

    // The colour that a transparent image leaves out: its bottom-left pixel.
    Color keyColor() const;

    // Decoders. Every one fails with a forms::Failure whose text names the file and the fault;
    // none of them ever ends the program (libjpeg's default error handler would).
    static PicturePtr fromBmp(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds = {});
    static PicturePtr fromJpeg(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds = {});
    // Texts: "Obrázek „<name>“ nelze načíst: <fault>.", e.g. "soubor je zkrácený" (forms/czech.h).
    // Pictures beyond the bounds (by default over 16384 pixels a side or 16 Mpixels in all) are
    // refused. Opaque pixels have alpha 0xFF; only a 32-bit BMP with an alpha mask and some
    // non-zero alpha carries alpha.
    // Chooses the decoder by the name's extension (.bmp, .jpg, .jpeg; case-insensitive).
    // Content with the other format's signature (a JPEG named .bmp) goes to the right decoder,
    // and an unknown extension is decided by the signature.
    static PicturePtr fromMemory(const uint8_t* data, size_t size, const std::string& name, const PictureBounds& bounds = {});
    static PicturePtr fromFile(const std::string& path, const PictureBounds& bounds = {});

    // A picture whose size is read from the header now and whose pixels are decoded as
    // fromMemory decodes them when they are first used. For pictures built into the program:
    // `data` must live as long as the picture, and the bytes must be known to decode (the
    // layout compiler decodes every one), since a fault found later has nobody to tell: such
    // pixels come out transparent. Bytes whose header cannot be read are decoded at once, so
    // their fault is reported here. With `readOnlyImage` the bytes lie in the program's own
    // read-only data, which the operating system can read again from the program's file: once
    // decoded, the memory pages they fill are handed back (the pixels are what is drawn from then
    // on).
    static PicturePtr deferred(const uint8_t* data, size_t size, const std::string& name, bool readOnlyImage = false);

private:
    struct Source;
    Picture() = default;
    const std::vector<uint32_t>& decodedPixels() const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    std::unique_ptr<Source> source_;   // only for a deferred picture
};

// Decodes deferred pictures one after another on a worker thread, ahead of their first use. The
// worker stops after the picture in hand when the returned thread is destroyed.
std::jthread decodeOnWorker(std::vector<PicturePtr> pictures);

// A 24-bit BMP file of the picture (alpha dropped): for the artwork generators and tests.
std::vector<uint8_t> encodeBmp24(const Picture& picture);

}  // namespace forms
