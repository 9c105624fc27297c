#include "interlocking/box_apparatus.h"

#include <array>
#include <string>
#include <vector>

#include "core/desk.h"
#include "core/guard.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/program_state.h"
#include "interlocking/box_desk.h"
#include "interlocking/plate.h"
#include "interlocking/sealed_release.h"

using layouts::TA1;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace {

using core::Ref;
using Field = forms::SpinEdit* TA1::*;
namespace at = core::desk::box;

struct Plate {
    Ref<forms::Label> plate;
    const char* dragCode;
    const char* releaseCode;
};

struct RouteLockRelease {
    Ref<forms::Image> release;
    Field routeLock;
};

struct BlockRelease {
    Ref<forms::Image> release;
    Field consent;  // the office's consent to the box
    Field window;   // the box's block window, put where a passing train puts it
    const char* dblClickCode;
    const char* pressCode;
    const char* releaseCode;
};

struct SectionRelease {
    Ref<forms::Image> release;
    const char* code;  // both of its handlers'
};

struct Tag {
    Ref<forms::Label> place;
    Ref<forms::Image> tag;
};

struct Apparatus {
    std::vector<Plate> plates;
    std::vector<RouteLockRelease> routeLockReleases;
    std::vector<BlockRelease> blockReleases;
    std::vector<SectionRelease> sectionReleases;
    std::vector<Tag> tags;
};

const Apparatus& apparatus(Box b) {
    static const Apparatus st2{
        .plates = {{.plate = {&A8, &TA8::DestickaA}, .dragCode = "80DsA-Mm", .releaseCode = "80DsA-Mu"},
                   {.plate = {&A8, &TA8::DestickaB}, .dragCode = "80DsB-Mm", .releaseCode = "80DsB-Mu"}},
        .routeLockReleases = {{.release = {&A8, &TA8::NVZZavK}, .routeLock = &TA1::ZavKSt},
                              {.release = {&A8, &TA8::NVZZavF}, .routeLock = &TA1::ZavFSt}},
        .blockReleases = {{.release = {&A8, &TA8::NVTKOd}, .consent = &TA1::NavKOdSt, .window = &TA1::HrKOd,
                           .dblClickCode = "80NVTKO-Db", .pressCode = "80NVTKO-Md", .releaseCode = "80NVTKO-Mu"},
                          {.release = {&A8, &TA8::NVTKDo}, .consent = &TA1::NavKDoSt, .window = &TA1::HrKDo,
                           .dblClickCode = "80NVTKD-Db", .pressCode = "80NVTKD-Md", .releaseCode = "80NVTKD-Mu"},
                          {.release = {&A8, &TA8::NVTFOd}, .consent = &TA1::NavFOdSt, .window = &TA1::HrFOd,
                           .dblClickCode = "80NVTFO-Db", .pressCode = "80NVTFO-Md", .releaseCode = "80NVTFO-Mu"},
                          {.release = {&A8, &TA8::NVTFDo}, .consent = &TA1::NavFDoSt, .window = &TA1::HrFDo,
                           .dblClickCode = "80NVTFD-Db", .pressCode = "80NVTFD-Md", .releaseCode = "80NVTFD-Mu"}},
        .sectionReleases = {{.release = {&A8, &TA8::NVIKC}, .code = "80NVIKC-Db"},
                            {.release = {&A8, &TA8::NVIKB}, .code = "80NVIKB-Db"}},
        .tags = {{.place = {&A8, &TA8::CedKOd}, .tag = {&A8, &TA8::CedulkaKOd}},
                 {.place = {&A8, &TA8::CedKDo}, .tag = {&A8, &TA8::CedulkaKDo}},
                 {.place = {&A8, &TA8::CedFOd}, .tag = {&A8, &TA8::CedulkaFOd}},
                 {.place = {&A8, &TA8::CedFDo}, .tag = {&A8, &TA8::CedulkaFDo}}},
    };
    static const Apparatus st1{
        .plates = {{.plate = {&A7, &TA7::DestickaA}, .dragCode = "70DsA-Mm", .releaseCode = "70DsA-Mu"}},
        .routeLockReleases = {{.release = {&A7, &TA7::NVZZavD}, .routeLock = &TA1::ZavDSt}},
        // St.1's block releases report their releases with St.2's unit code.
        .blockReleases = {{.release = {&A7, &TA7::NVTDDo}, .consent = &TA1::NavDDoSt, .window = &TA1::HrDDo,
                           .dblClickCode = "70NVTDD-Db", .pressCode = "70NVTDD-Md", .releaseCode = "80NVTDD-Mu"},
                          {.release = {&A7, &TA7::NVTDOd}, .consent = &TA1::NavDOdSt, .window = &TA1::HrDOd,
                           .dblClickCode = "70NVTDO-Db", .pressCode = "70NVTDO-Md", .releaseCode = "80NVTDO-Mu"}},
        .sectionReleases = {{.release = {&A7, &TA7::NVIKA}, .code = "70NVIKA-Db"}},
        .tags = {{.place = {&A7, &TA7::CedDDo}, .tag = {&A7, &TA7::CedulkaDDo}},
                 {.place = {&A7, &TA7::CedDOd}, .tag = {&A7, &TA7::CedulkaDOd}}},
    };
    return b == Box::St1 ? st1 : st2;
}

// The hand on a box's desk, program-wide: one pointer for its plates with a dragging flag each,
// and the way each route-lock release was armed in.
struct Hand {
    PlatePointer pointer;
    std::array<bool, 2> plateDragging{};
    std::array<bool, 2> releaseUp{};
};

Hand& hand(Box b) {
    static std::array<Hand, 2> hands;
    static const bool registered = [] {
        forms::ProgramState::global().add("signal boxes' plates and releases in hand", [] { hands = {}; });
        return true;
    }();
    (void)registered;
    return hands[size_t(b)];
}

}  // namespace

void pressBoxPlate(Box b, size_t i, int y) {
    pressPlate(hand(b).plateDragging.at(i), hand(b).pointer, y);
}

void dragBoxPlate(Box b, size_t i, int y) {
    const Plate& p = apparatus(b).plates.at(i);
    core::guardByOptions(p.dragCode, [&] { dragPlate(*p.plate(), hand(b).plateDragging.at(i), hand(b).pointer, y); });
}

void releaseBoxPlate(Box b, size_t i, int y) {
    const Plate& p = apparatus(b).plates.at(i);
    core::guardByOptions(p.releaseCode, [&] { releasePlate(*p.plate(), hand(b).plateDragging.at(i), hand(b).pointer, y); });
}

void routeLockRelease(Box b, size_t i) {
    const RouteLockRelease& r = apparatus(b).routeLockReleases.at(i);
    stepSealedRelease(*r.release(), *(A1->*r.routeLock), hand(b).releaseUp.at(i), boxDesk(b).blok()->top() + core::desk::ReleaseRest);
}

// A block release: sealed (39 px), seal broken (A3.NVTStop, 35), ready (A3.NVTOff, 34), fired
// (A3.NVTOn, 34).
void blockReleaseDblClick(Box b, size_t i) {
    const BlockRelease& r = apparatus(b).blockReleases.at(i);
    core::guardByOptions(r.dblClickCode, [&] {
        forms::Image& release = *r.release();
        if (release.height() == A3->NVTStop->height()) release.assignFrom(*A3->NVTOff);
        if (release.height() == at::BlockReleaseSealedHeight) release.assignFrom(*A3->NVTStop);
    });
}

void pressBlockRelease(Box b, size_t i) {
    const BlockRelease& r = apparatus(b).blockReleases.at(i);
    core::guardByOptions(r.pressCode, [&] {
        forms::Image& release = *r.release();
        if (release.height() != A3->NVTOff->height()) return;
        release.assignFrom(*A3->NVTOn);
        if ((A1->*r.consent)->value() != 6) return;
        (A1->*r.window)->setValue(5);
        core::Zvuk("ZarazkaPlay");
    });
}

void releaseBlockRelease(Box b, size_t i) {
    const BlockRelease& r = apparatus(b).blockReleases.at(i);
    core::guardByOptions(r.releaseCode, [&] {
        forms::Image& release = *r.release();
        if (release.height() == A3->NVTOff->height()) release.assignFrom(*A3->NVTStop);
    });
}

// A section release: sealed (as A3.Tl5), its cover closed (A3.Tl4, opaque) or open with the bare
// button (A3.Tl, transparent). The picture's right edge stays where it is as the pictures change.
void sectionReleaseDblClick(Box b, size_t i) {
    const SectionRelease& r = apparatus(b).sectionReleases.at(i);
    core::guardByOptions(r.code, [&] {
        forms::Image& release = *r.release();
        if (release.height() == A3->Tl4->height()) {
            release.assignFrom(*A3->Tl);
            release.setLeft(release.left() + A3->Tl4->width() - A3->Tl->width());
            release.setTransparent(true);
        }
        if (release.height() == A3->Tl5->height()) {
            release.assignFrom(*A3->Tl4);
            release.setLeft(release.left() + A3->Tl5->width() - A3->Tl4->width());
        }
    });
}

void sectionReleaseClick(Box b, size_t i) {
    const SectionRelease& r = apparatus(b).sectionReleases.at(i);
    core::guardByOptions(r.code, [&] {
        forms::Image& release = *r.release();
        if (release.height() != A3->Tl->height()) return;
        const BoxDesk& d = boxDesk(b);
        const int rest = d.deska()->top() + d.sectionReleaseRest;
        if (release.top() == rest) {
            release.setTop(rest + at::SectionReleasePressed);
            return;
        }
        release.setTop(rest);
        release.assignFrom(*A3->Tl4);
        release.setLeft(release.left() + A3->Tl->width() - A3->Tl4->width());
        release.setTransparent(false);
    });
}

void hangBoxTag(Box b, size_t i) { apparatus(b).tags.at(i).tag()->setVisible(true); }
void takeOffBoxTag(Box b, size_t i) { apparatus(b).tags.at(i).tag()->setVisible(false); }

void registerBoxApparatus(forms::HandlerRegistry& r) {
    using forms::Control, forms::MouseButton, forms::Shift;
    for (const auto& [cls, box] : {std::pair{std::string("TA7."), Box::St1}, std::pair{std::string("TA8."), Box::St2}}) {
        const Box b = box;
        r.onMemberMouse(cls + "DestickaMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int y) { pressBoxPlate(b, i, y); });
        r.onMemberMouseMove(cls + "DestickaMouseMove", [b](size_t i, Control&, Shift, int, int y) { dragBoxPlate(b, i, y); });
        r.onMemberMouse(cls + "DestickaMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int y) { releaseBoxPlate(b, i, y); });
        r.onMemberNotify(cls + "NVZDblClick", [b](size_t i, Control&) { routeLockRelease(b, i); });
        r.onMemberNotify(cls + "NVTDblClick", [b](size_t i, Control&) { blockReleaseDblClick(b, i); });
        r.onMemberMouse(cls + "NVTMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressBlockRelease(b, i); });
        r.onMemberMouse(cls + "NVTMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseBlockRelease(b, i); });
        r.onMemberNotify(cls + "NVIKDblClick", [b](size_t i, Control&) { sectionReleaseDblClick(b, i); });
        r.onMemberNotify(cls + "NVIKClick", [b](size_t i, Control&) { sectionReleaseClick(b, i); });
        r.onMemberNotify(cls + "CedDblClick", [b](size_t i, Control&) { hangBoxTag(b, i); });
        r.onMemberNotify(cls + "CedulkaDblClick", [b](size_t i, Control&) { takeOffBoxTag(b, i); });
    }
}

}  // namespace interlocking
