#pragma once
// Properties every decoded picture has, and every failure to decode one.
#include <string>

#include "check.h"
#include "forms/failure.h"
#include "forms/picture.h"

namespace fuzz {

// Within the size budget, and as many pixels as its sides say.
inline void checkPicture(const forms::Picture& p) {
    FUZZ_CHECK(p.width() > 0 && p.height() > 0);
    FUZZ_CHECK(p.width() <= 16384 && p.height() <= 16384);
    FUZZ_CHECK(uint64_t(p.width()) * uint64_t(p.height()) <= (uint64_t(1) << 24));
    FUZZ_CHECK(p.pixels().size() == size_t(p.width()) * size_t(p.height()));
}

// A failure names the file and says what is wrong.
inline void checkFailure(const forms::Failure& f, const std::string& name) {
    const std::string prefix = "Obrázek „" + name + "“ nelze načíst: ";
    const std::string text = f.what();
    FUZZ_CHECK(startsWith(text, prefix) && text.size() > prefix.size());
}

// The picture that `decode` gives, checked; or null, its failure checked.
template <typename Decode>
forms::PicturePtr decoded(Decode decode, const std::string& name) {
    try {
        forms::PicturePtr p = decode();
        checkPicture(*p);
        return p;
    } catch (const forms::Failure& f) {
        checkFailure(f, name);
        return nullptr;
    }
}

}  // namespace fuzz
