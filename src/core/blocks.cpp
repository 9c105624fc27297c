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
    std::array<Picture, 6> latch;
    int threshold;
    Picture latchBelow, latchFrom, windowFrom;
    Picture windowBelow = nullptr;
};

const FamilyPictures& picturesOf(Family f) {
    static const FamilyPictures officeConsent = {
        {&TA3::ClonkaR, &TA3::ClonkaBR1, &TA3::ClonkaBR2, &TA3::ClonkaBR3, &TA3::ClonkaB, nullptr}, {}, 0, {}, {}, {}};
    static const FamilyPictures officeLock = {
        {&TA3::ClonkaB, &TA3::ClonkaBZ3, &TA3::ClonkaBZ2, &TA3::ClonkaBZ1, &TA3::ClonkaZ, nullptr}, {}, 0, {}, {}, {}};
    static const FamilyPictures boxLock = {
        {&TA3::ClonkaB, &TA3::ClonkaZB1, &TA3::ClonkaZB2, &TA3::ClonkaZB3, &TA3::ClonkaZ, nullptr}, {}, 0, {}, {}, {}};
    // The latch is white only at 6, where the window shows the white shutter.
    static const FamilyPictures boxConsent = {
        {&TA3::ClonkaR, &TA3::ClonkaRB3, &TA3::ClonkaRB2, &TA3::ClonkaRB1, &TA3::ClonkaB, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr, &TA3::ZapadkaB},
        6, &TA3::ZapadkaR, nullptr, &TA3::ClonkaB};
    static const FamilyPictures trainBlock = {
        {&TA3::ClonkaC, &TA3::ClonkaCB3, &TA3::ClonkaCB2, &TA3::ClonkaCB1, &TA3::ClonkaB, nullptr}, {}, 0, {}, {}, {}};
    // The latch is white only at 1.
    static const FamilyPictures phdOd = {
        {&TA3::ClonkaB, &TA3::ClonkaB, &TA3::ClonkaCB1, &TA3::ClonkaCB2, &TA3::ClonkaCB3, &TA3::ClonkaC},
        {&TA3::ZapadkaB, nullptr, nullptr, nullptr, nullptr, nullptr},
        2, nullptr, &TA3::ZapadkaC, nullptr};
    static const FamilyPictures phdDo = {
        {&TA3::ClonkaB, &TA3::ClonkaRB1, &TA3::ClonkaRB2, &TA3::ClonkaRB3, &TA3::ClonkaR, nullptr}, {}, 0, {}, {}, {}};
    // The latch is white only at 6.
    static const FamilyPictures tsd = {
        {&TA3::ClonkaR, &TA3::ClonkaRB3, &TA3::ClonkaRB2, &TA3::ClonkaRB1, &TA3::ClonkaB, &TA3::ClonkaB},
        {nullptr, nullptr, nullptr, nullptr, nullptr, &TA3::ZapadkaB},
        6, &TA3::ZapadkaR, nullptr, nullptr};
    // The block post's fields turn from white at rest (1) to red (6), the latch red from 2 on; a
    // field of trains shows the white shutter at any value below 2.
    static const FamilyPictures postConsent = {
        {&TA3::ClonkaB, &TA3::ClonkaB, &TA3::ClonkaRB1, &TA3::ClonkaRB2, &TA3::ClonkaRB3, &TA3::ClonkaR},
        {&TA3::ZapadkaB, nullptr, nullptr, nullptr, nullptr, nullptr},
        2, nullptr, &TA3::ZapadkaR, nullptr};
    static const FamilyPictures postTrain = {postConsent.window, postConsent.latch, 2, nullptr,
                                             &TA3::ZapadkaR, nullptr, &TA3::ClonkaB};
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
    Ref<forms::Image> latch;
    Family family;
    const char* code;  // nullptr: the handler guards nothing
};

const std::vector<Field>& fields() {
    static const std::vector<Field> t = {
        {"NavDOd", {&A1, &TA1::NavDOd}, {&A6, &TA6::NavDOd}, {}, Family::OfficeConsent, "A1NDO"},
        {"NavDDo", {&A1, &TA1::NavDDo}, {&A6, &TA6::NavDDo}, {}, Family::OfficeConsent, "A1NDD"},
        {"NavKOd", {&A1, &TA1::NavKOd}, {&A6, &TA6::NavKOd}, {}, Family::OfficeConsent, "A1NKO"},
        {"NavKDo", {&A1, &TA1::NavKDo}, {&A6, &TA6::NavKDo}, {}, Family::OfficeConsent, "A1NKD"},
        {"NavFOd", {&A1, &TA1::NavFOd}, {&A6, &TA6::NavFOd}, {}, Family::OfficeConsent, "A1NFO"},
        {"NavFDo", {&A1, &TA1::NavFDo}, {&A6, &TA6::NavFDo}, {}, Family::OfficeConsent, "A1FKD"},
        {"ZavD", {&A1, &TA1::ZavD}, {&A6, &TA6::ZavD}, {}, Family::OfficeLock, "A1ZD"},
        {"ZavK", {&A1, &TA1::ZavK}, {&A6, &TA6::ZavK}, {}, Family::OfficeLock, "A1ZK"},
        {"ZavF", {&A1, &TA1::ZavF}, {&A6, &TA6::ZavF}, {}, Family::OfficeLock, "A1ZF"},
        {"NavDOdSt", {&A1, &TA1::NavDOdSt}, {&A7, &TA7::NavDOd}, {&A7, &TA7::ZapDOd}, Family::BoxConsent, "A1NDOS"},
        {"NavDDoSt", {&A1, &TA1::NavDDoSt}, {&A7, &TA7::NavDDo}, {&A7, &TA7::ZapDDo}, Family::BoxConsent, "A1NDDS"},
        {"NavKOdSt", {&A1, &TA1::NavKOdSt}, {&A8, &TA8::NavKOd}, {&A8, &TA8::ZapKOd}, Family::BoxConsent, "A1NKOS"},
        {"NavKDoSt", {&A1, &TA1::NavKDoSt}, {&A8, &TA8::NavKDo}, {&A8, &TA8::ZapKDo}, Family::BoxConsent, "A1NKDS"},
        {"NavFOdSt", {&A1, &TA1::NavFOdSt}, {&A8, &TA8::NavFOd}, {&A8, &TA8::ZapFOd}, Family::BoxConsent, "A1NFOS"},
        {"NavFDoSt", {&A1, &TA1::NavFDoSt}, {&A8, &TA8::NavFDo}, {&A8, &TA8::ZapFDo}, Family::BoxConsent, "A1NFDS"},
        {"ZavDSt", {&A1, &TA1::ZavDSt}, {&A7, &TA7::ZavD}, {}, Family::BoxLock, "A1ZDSt"},
        {"ZavKSt", {&A1, &TA1::ZavKSt}, {&A8, &TA8::ZavK}, {}, Family::BoxLock, "A1ZKSt"},
        {"ZavFSt", {&A1, &TA1::ZavFSt}, {&A8, &TA8::ZavF}, {}, Family::BoxLock, "A1ZFSt"},
        {"HrDOd", {&A1, &TA1::HrDOd}, {&A7, &TA7::HrDOd}, {}, Family::TrainBlock, "A1HrDO"},
        {"HrDDo", {&A1, &TA1::HrDDo}, {&A7, &TA7::HrDDo}, {}, Family::TrainBlock, "A1HrDD"},
        {"HrKOd", {&A1, &TA1::HrKOd}, {&A8, &TA8::HrKOd}, {}, Family::TrainBlock, "A1HrKO"},
        {"HrKDo", {&A1, &TA1::HrKDo}, {&A8, &TA8::HrKDo}, {}, Family::TrainBlock, "A1HrKD"},
        {"HrFOd", {&A1, &TA1::HrFOd}, {&A8, &TA8::HrFOd}, {}, Family::TrainBlock, "A1HrFO"},
        {"HrFDo", {&A1, &TA1::HrFDo}, {&A8, &TA8::HrFDo}, {}, Family::TrainBlock, "A1HrFD"},
        {"PHDOd", {&A1, &TA1::PHDOd}, {&A6, &TA6::PHDOd}, {&A6, &TA6::ZapDOd}, Family::PHDOd, "A1PHDOd"},
        {"PHDDo", {&A1, &TA1::PHDDo}, {&A6, &TA6::PHDDo}, {}, Family::PHDDo, "A1PHDD"},
        {"TSD", {&A1, &TA1::TSD}, {&A6, &TA6::TSD}, {&A6, &TA6::ZapD}, Family::TSD, nullptr},
        {"TSB", {&A1, &TA1::TSB}, {&A1, &TA1::TSB2}, {&A1, &TA1::ZapB}, Family::PostConsent, nullptr},
        {"NavBOd", {&A1, &TA1::NavBOd}, {&A1, &TA1::NavBOd2}, {&A1, &TA1::ZapBOd}, Family::PostTrain, nullptr},
        {"NavBDo", {&A1, &TA1::NavBDo}, {&A1, &TA1::NavBDo2}, {&A1, &TA1::ZapBDo}, Family::PostTrain, nullptr},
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
