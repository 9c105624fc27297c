// Block-field windows: each block field of the record drives the shutter picture of one window of
// a block instrument (and on some instruments a latch beside it). One table of families, one row
// per field.
#include "core/blocks.h"

#include <array>
#include <vector>

#include "core/refs.h"
#include "core/windows.h"
#include "forms/guards.h"

using layouts::TA1;
using layouts::TA3;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

enum class Family { OfficeConsent, OfficeLock, BoxLock, BoxConsent, TrainBlock, PHDOd, PHDDo, TSD, PostConsent, PostTrain };

using Picture = forms::Image* TA3::*;

// What a family of fields shows. The window (and the latch, where the family has one) takes the
// store picture of the value, 1 to 6; an empty entry leaves it as it is. Then the latch rule: a
// value below `threshold` puts `latchBelow` on the latch, a value at or above it puts
// `latchFrom` on the latch and `windowFrom` on the window, and a value below it `windowBelow` on the
// window (each where given).
struct FamilyPictures {
    std::array<Picture, 6> window;
    std::array<Picture, 6> latch{};
    int threshold = 0;  // 0: no latch rule
    Picture latchBelow = nullptr, latchFrom = nullptr, windowFrom = nullptr;
    Picture windowBelow = nullptr;
};

const FamilyPictures& picturesOf(Family f) {
    static const FamilyPictures officeConsent = {
        .window = {&TA3::ClonkaR, &TA3::ClonkaBR1, &TA3::ClonkaBR2, &TA3::ClonkaBR3, &TA3::ClonkaB, nullptr}};
    static const FamilyPictures officeLock = {
        .window = {&TA3::ClonkaB, &TA3::ClonkaBZ3, &TA3::ClonkaBZ2, &TA3::ClonkaBZ1, &TA3::ClonkaZ, nullptr}};
    static const FamilyPictures boxLock = {
        .window = {&TA3::ClonkaB, &TA3::ClonkaZB1, &TA3::ClonkaZB2, &TA3::ClonkaZB3, &TA3::ClonkaZ, nullptr}};
    // The latch is white only at 6, where the window shows the white shutter.
    static const FamilyPictures boxConsent = {
        .window = {&TA3::ClonkaR, &TA3::ClonkaRB3, &TA3::ClonkaRB2, &TA3::ClonkaRB1, &TA3::ClonkaB, nullptr},
        .latch = {nullptr, nullptr, nullptr, nullptr, nullptr, &TA3::ZapadkaB},
        .threshold = 6,
        .latchBelow = &TA3::ZapadkaR,
        .windowFrom = &TA3::ClonkaB};
    static const FamilyPictures trainBlock = {
        .window = {&TA3::ClonkaC, &TA3::ClonkaCB3, &TA3::ClonkaCB2, &TA3::ClonkaCB1, &TA3::ClonkaB, nullptr}};
    // The latch is white only at 1.
    static const FamilyPictures phdOd = {
        .window = {&TA3::ClonkaB, &TA3::ClonkaB, &TA3::ClonkaCB1, &TA3::ClonkaCB2, &TA3::ClonkaCB3, &TA3::ClonkaC},
        .latch = {&TA3::ZapadkaB, nullptr, nullptr, nullptr, nullptr, nullptr},
        .threshold = 2,
        .latchFrom = &TA3::ZapadkaC};
    static const FamilyPictures phdDo = {
        .window = {&TA3::ClonkaB, &TA3::ClonkaRB1, &TA3::ClonkaRB2, &TA3::ClonkaRB3, &TA3::ClonkaR, nullptr}};
    // The latch is white only at 6.
    static const FamilyPictures tsd = {
        .window = {&TA3::ClonkaR, &TA3::ClonkaRB3, &TA3::ClonkaRB2, &TA3::ClonkaRB1, &TA3::ClonkaB, &TA3::ClonkaB},
        .latch = {nullptr, nullptr, nullptr, nullptr, nullptr, &TA3::ZapadkaB},
        .threshold = 6,
        .latchBelow = &TA3::ZapadkaR};
    // The block post's fields turn from white at rest (1) to red (6), the latch red from 2 on; a
    // field of trains shows the white shutter at any value below 2.
    static const FamilyPictures postConsent = {
        .window = {&TA3::ClonkaB, &TA3::ClonkaB, &TA3::ClonkaRB1, &TA3::ClonkaRB2, &TA3::ClonkaRB3, &TA3::ClonkaR},
        .latch = {&TA3::ZapadkaB, nullptr, nullptr, nullptr, nullptr, nullptr},
        .threshold = 2,
        .latchFrom = &TA3::ZapadkaR};
    static const FamilyPictures postTrain = {.window = postConsent.window,
                                             .latch = postConsent.latch,
                                             .threshold = 2,
                                             .latchFrom = &TA3::ZapadkaR,
                                             .windowBelow = &TA3::ClonkaB};
    switch (f) {
        case Family::PostConsent: return postConsent;
        case Family::PostTrain: return postTrain;
        case Family::OfficeConsent: return officeConsent;
        case Family::OfficeLock: return officeLock;
        case Family::BoxLock: return boxLock;
        case Family::BoxConsent: return boxConsent;
        case Family::TrainBlock: return trainBlock;
        case Family::PHDOd: return phdOd;
        case Family::PHDDo: return phdDo;
        case Family::TSD: return tsd;
    }
    return officeConsent;
}

struct Field {
    const char* name;  // the cell of A1 and, after "TA1." and before "Change", the handler's name
    Ref<forms::SpinEdit> cell;
    Ref<forms::Image> window;
    Ref<forms::Image> latch{};
    Family family;
    const char* code = nullptr;  // nullptr: the handler guards nothing
};

const std::vector<Field>& fields() {
    static const std::vector<Field> t = {
        {.name = "NavDOd", .cell = {&A1, &TA1::NavDOd}, .window = {&A6, &TA6::NavDOd},
         .family = Family::OfficeConsent, .code = "A1NDO"},
        {.name = "NavDDo", .cell = {&A1, &TA1::NavDDo}, .window = {&A6, &TA6::NavDDo},
         .family = Family::OfficeConsent, .code = "A1NDD"},
        {.name = "NavKOd", .cell = {&A1, &TA1::NavKOd}, .window = {&A6, &TA6::NavKOd},
         .family = Family::OfficeConsent, .code = "A1NKO"},
        {.name = "NavKDo", .cell = {&A1, &TA1::NavKDo}, .window = {&A6, &TA6::NavKDo},
         .family = Family::OfficeConsent, .code = "A1NKD"},
        {.name = "NavFOd", .cell = {&A1, &TA1::NavFOd}, .window = {&A6, &TA6::NavFOd},
         .family = Family::OfficeConsent, .code = "A1NFO"},
        {.name = "NavFDo", .cell = {&A1, &TA1::NavFDo}, .window = {&A6, &TA6::NavFDo},
         .family = Family::OfficeConsent, .code = "A1FKD"},
        {.name = "ZavD", .cell = {&A1, &TA1::ZavD}, .window = {&A6, &TA6::ZavD},
         .family = Family::OfficeLock, .code = "A1ZD"},
        {.name = "ZavK", .cell = {&A1, &TA1::ZavK}, .window = {&A6, &TA6::ZavK},
         .family = Family::OfficeLock, .code = "A1ZK"},
        {.name = "ZavF", .cell = {&A1, &TA1::ZavF}, .window = {&A6, &TA6::ZavF},
         .family = Family::OfficeLock, .code = "A1ZF"},
        {.name = "NavDOdSt", .cell = {&A1, &TA1::NavDOdSt}, .window = {&A7, &TA7::NavDOd}, .latch = {&A7, &TA7::ZapDOd},
         .family = Family::BoxConsent, .code = "A1NDOS"},
        {.name = "NavDDoSt", .cell = {&A1, &TA1::NavDDoSt}, .window = {&A7, &TA7::NavDDo}, .latch = {&A7, &TA7::ZapDDo},
         .family = Family::BoxConsent, .code = "A1NDDS"},
        {.name = "NavKOdSt", .cell = {&A1, &TA1::NavKOdSt}, .window = {&A8, &TA8::NavKOd}, .latch = {&A8, &TA8::ZapKOd},
         .family = Family::BoxConsent, .code = "A1NKOS"},
        {.name = "NavKDoSt", .cell = {&A1, &TA1::NavKDoSt}, .window = {&A8, &TA8::NavKDo}, .latch = {&A8, &TA8::ZapKDo},
         .family = Family::BoxConsent, .code = "A1NKDS"},
        {.name = "NavFOdSt", .cell = {&A1, &TA1::NavFOdSt}, .window = {&A8, &TA8::NavFOd}, .latch = {&A8, &TA8::ZapFOd},
         .family = Family::BoxConsent, .code = "A1NFOS"},
        {.name = "NavFDoSt", .cell = {&A1, &TA1::NavFDoSt}, .window = {&A8, &TA8::NavFDo}, .latch = {&A8, &TA8::ZapFDo},
         .family = Family::BoxConsent, .code = "A1NFDS"},
        {.name = "ZavDSt", .cell = {&A1, &TA1::ZavDSt}, .window = {&A7, &TA7::ZavD},
         .family = Family::BoxLock, .code = "A1ZDSt"},
        {.name = "ZavKSt", .cell = {&A1, &TA1::ZavKSt}, .window = {&A8, &TA8::ZavK},
         .family = Family::BoxLock, .code = "A1ZKSt"},
        {.name = "ZavFSt", .cell = {&A1, &TA1::ZavFSt}, .window = {&A8, &TA8::ZavF},
         .family = Family::BoxLock, .code = "A1ZFSt"},
        {.name = "HrDOd", .cell = {&A1, &TA1::HrDOd}, .window = {&A7, &TA7::HrDOd},
         .family = Family::TrainBlock, .code = "A1HrDO"},
        {.name = "HrDDo", .cell = {&A1, &TA1::HrDDo}, .window = {&A7, &TA7::HrDDo},
         .family = Family::TrainBlock, .code = "A1HrDD"},
        {.name = "HrKOd", .cell = {&A1, &TA1::HrKOd}, .window = {&A8, &TA8::HrKOd},
         .family = Family::TrainBlock, .code = "A1HrKO"},
        {.name = "HrKDo", .cell = {&A1, &TA1::HrKDo}, .window = {&A8, &TA8::HrKDo},
         .family = Family::TrainBlock, .code = "A1HrKD"},
        {.name = "HrFOd", .cell = {&A1, &TA1::HrFOd}, .window = {&A8, &TA8::HrFOd},
         .family = Family::TrainBlock, .code = "A1HrFO"},
        {.name = "HrFDo", .cell = {&A1, &TA1::HrFDo}, .window = {&A8, &TA8::HrFDo},
         .family = Family::TrainBlock, .code = "A1HrFD"},
        {.name = "PHDOd", .cell = {&A1, &TA1::PHDOd}, .window = {&A6, &TA6::PHDOd}, .latch = {&A6, &TA6::ZapDOd},
         .family = Family::PHDOd, .code = "A1PHDOd"},
        {.name = "PHDDo", .cell = {&A1, &TA1::PHDDo}, .window = {&A6, &TA6::PHDDo},
         .family = Family::PHDDo, .code = "A1PHDD"},
        {.name = "TSD", .cell = {&A1, &TA1::TSD}, .window = {&A6, &TA6::TSD}, .latch = {&A6, &TA6::ZapD},
         .family = Family::TSD},
        {.name = "TSB", .cell = {&A1, &TA1::TSB}, .window = {&A1, &TA1::TSB2}, .latch = {&A1, &TA1::ZapB},
         .family = Family::PostConsent},
        {.name = "NavBOd", .cell = {&A1, &TA1::NavBOd}, .window = {&A1, &TA1::NavBOd2}, .latch = {&A1, &TA1::ZapBOd},
         .family = Family::PostTrain},
        {.name = "NavBDo", .cell = {&A1, &TA1::NavBDo}, .window = {&A1, &TA1::NavBDo2}, .latch = {&A1, &TA1::ZapBDo},
         .family = Family::PostTrain},
    };
    return t;
}

// Puts a store picture on an image; an empty entry, or an image that does not exist, changes nothing.
void put(forms::Image* image, Picture picture) {
    if (image && picture) image->assignFrom(*(A3->*picture));
}

void paint(const Field& f) {
    forms::Image* window = f.window();
    forms::Image* latch = f.latch();
    int64_t v = f.cell()->value();
    const FamilyPictures& p = picturesOf(f.family);
    if (v >= 1 && v <= 6) {
        put(window, p.window[size_t(v - 1)]);
        put(latch, p.latch[size_t(v - 1)]);
    }
    if (!p.threshold) return;
    if (v < p.threshold) {
        put(latch, p.latchBelow);
        put(window, p.windowBelow);
    } else {
        put(latch, p.latchFrom);
        put(window, p.windowFrom);
    }
}

}  // namespace

void registerBlockHandlers(forms::HandlerRegistry& r) {
    for (const Field& f : fields()) {
        r.onNotify(std::string("TA1.") + f.name + "Change", [&f](forms::Control&) {
            if (f.code)
                forms::guardError(f.code, [&f] { paint(f); });
            else
                paint(f);
        });
    }
}

}  // namespace core
