// The JPEG reader: any bytes give an opaque picture within the budget or a failure naming the
// file; libjpeg never ends the program.
#include "pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    forms::PicturePtr p;
    try {
        p = forms::Picture::fromJpeg(data, size, "fuzz.jpg");
    } catch (const forms::Failure& f) {
        fuzz::checkFailure(f, "fuzz.jpg");
        return 0;
    }
    fuzz::checkPicture(*p);
    for (uint32_t px : p->pixels()) FUZZ_CHECK((px >> 24) == 0xFF);
    return 0;
}
