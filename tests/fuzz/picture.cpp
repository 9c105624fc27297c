// The picture loader that chooses its decoder by the file name: the first byte of the input picks
// a name, the rest is the file. Content with a known signature goes to its own decoder whatever
// the name; else the extension decides; else it is refused.
#include <array>

#include "pictures.h"

namespace {

enum class Way { Bmp, Jpeg, Neither };

struct Name {
    const char* name;
    Way byName;
};
constexpr std::array<Name, 8> kNames = {{{"v.bmp", Way::Bmp},
                                         {"V.BMP", Way::Bmp},
                                         {"v.dib", Way::Bmp},
                                         {"v.jpg", Way::Jpeg},
                                         {"V.JPEG", Way::Jpeg},
                                         {"v.Jpe", Way::Jpeg},
                                         {"vuz", Way::Neither},
                                         {"v.png", Way::Neither}}};

// The picture, or the failure's text.
struct Result {
    forms::PicturePtr picture;
    std::string failure;
};
template <typename F>
Result attempt(F f) {
    try {
        return {f(), {}};
    } catch (const forms::Failure& e) {
        return {nullptr, e.what()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Name& n = kNames[data[0] % kNames.size()];
    const uint8_t* file = data + 1;
    const size_t bytes = size - 1;
    const bool bmp = bytes >= 2 && file[0] == 'B' && file[1] == 'M';
    const bool jpeg = bytes >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
    // A file carrying neither signature is left to the decoder its name says, if any.
    const Way way = jpeg ? Way::Jpeg : bmp ? Way::Bmp : n.byName;

    const Result got = attempt([&] { return forms::Picture::fromMemory(file, bytes, n.name); });
    if (way == Way::Neither) {
        FUZZ_CHECK(got.failure == std::string("Obrázek „") + n.name + "“ nelze načíst: jeho formát není podporován (jen BMP a JPEG).");
        return 0;
    }
    const Result direct = attempt([&] {
        return way == Way::Bmp ? forms::Picture::fromBmp(file, bytes, n.name) : forms::Picture::fromJpeg(file, bytes, n.name);
    });
    FUZZ_CHECK(got.failure == direct.failure);
    if (got.picture) {
        fuzz::checkPicture(*got.picture);
        FUZZ_CHECK(direct.picture && got.picture->pixels() == direct.picture->pixels());
    }
    return 0;
}
