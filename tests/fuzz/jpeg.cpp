// The JPEG reader: any bytes give an opaque picture within the budget or a failure naming the
// file; libjpeg never ends the program.
#include "pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const forms::PicturePtr p = fuzz::decoded([&] { return forms::Picture::fromJpeg(data, size, "fuzz.jpg"); }, "fuzz.jpg");
    if (!p) return 0;
    for (uint32_t px : p->pixels()) FUZZ_CHECK((px >> 24) == 0xFF);
    return 0;
}
