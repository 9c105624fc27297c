// The BMP reader: any bytes give a picture within the budget or a failure naming the file, and a
// picture read survives being written as a 24-bit BMP and read again.
#include "pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const forms::PicturePtr p = fuzz::decoded([&] { return forms::Picture::fromBmp(data, size, "fuzz.bmp"); }, "fuzz.bmp");
    if (!p) return 0;
    // Only a 32-bit picture with an alpha mask carries alpha.
    const bool maybeAlpha = size >= 30 && data[28] == 32;
    if (!maybeAlpha)
        for (uint32_t px : p->pixels()) FUZZ_CHECK((px >> 24) == 0xFF);
    if (p->pixels().size() <= (1u << 20)) {
        const std::vector<uint8_t> file = forms::encodeBmp24(*p);
        const forms::PicturePtr again = forms::Picture::fromBmp(file.data(), file.size(), "again.bmp");
        FUZZ_CHECK(again->width() == p->width() && again->height() == p->height());
        for (size_t i = 0; i < p->pixels().size(); ++i)
            FUZZ_CHECK(again->pixels()[i] == (p->pixels()[i] | 0xFF000000u));
    }
    return 0;
}
