#include "interlocking/box_apparatus.h"

#include <array>
#include <string>
#include <vector>

#include "core/desk.h"
#include "core/guard.h"
#include "core/lines.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/program_state.h"
#include "interlocking/plate.h"
#include "interlocking/sealed_release.h"

using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace {

using core::Box;
using core::Line;
using core::Movement;
using core::Ref;
using core::boxDesk;
namespace at = core::desk::box;

// A box's plate that the office's bell opens (core/lines.h), one per line of the box.
struct Plate {
    Line line;
    const char* dragCode;
    const char* releaseCode;
};

// The sealed release of a line's route lock.
struct RouteLockRelease {
    Ref<forms::Image> release;
    Line line;
};

// The sealed release of one movement's block window: fired where the office's consent stands, it
// puts the window where a passing train puts it.
struct BlockRelease {
    Ref<forms::Image> release;
    Line line;
    Movement movement;
    const char* dblClickCode;
    const char* pressCode;
    const char* releaseCode;
};

struct SectionRelease {
    Ref<forms::Image> release;
    const char* code;  // both of its handlers'
};

// The place where the warning tag of a block handle hangs (core/lines.h: the tag).
struct Tag {
    Ref<forms::Label> place;
    Line line;
    Movement movement;
};

struct Apparatus {
    std::vector<Plate> plates;
    std::vector<RouteLockRelease> routeLockReleases;
    std::vector<BlockRelease> blockReleases;
    std::vector<SectionRelease> sectionReleases;
    std::vector<Tag> tags;
};

// In the order of the boxes' families.
const Apparatus& apparatus(Box b) {
    using enum core::Movement;
    static const Apparatus st2{
        .plates = {{.line = Line::B, .dragCode = "80DsA-Mm", .releaseCode = "80DsA-Mu"},
                   {.line = Line::C, .dragCode = "80DsB-Mm", .releaseCode = "80DsB-Mu"}},
        .routeLockReleases = {{.release = {&A8, &TA8::NVZZavK}, .line = Line::B},
                              {.release = {&A8, &TA8::NVZZavF}, .line = Line::C}},
        .blockReleases = {{.release = {&A8, &TA8::NVTKOd}, .line = Line::B, .movement = Arrival,
                           .dblClickCode = "80NVTKO-Db", .pressCode = "80NVTKO-Md", .releaseCode = "80NVTKO-Mu"},
                          {.release = {&A8, &TA8::NVTKDo}, .line = Line::B, .movement = Departure,
                           .dblClickCode = "80NVTKD-Db", .pressCode = "80NVTKD-Md", .releaseCode = "80NVTKD-Mu"},
                          {.release = {&A8, &TA8::NVTFOd}, .line = Line::C, .movement = Arrival,
                           .dblClickCode = "80NVTFO-Db", .pressCode = "80NVTFO-Md", .releaseCode = "80NVTFO-Mu"},
                          {.release = {&A8, &TA8::NVTFDo}, .line = Line::C, .movement = Departure,
                           .dblClickCode = "80NVTFD-Db", .pressCode = "80NVTFD-Md", .releaseCode = "80NVTFD-Mu"}},
        .sectionReleases = {{.release = {&A8, &TA8::NVIKC}, .code = "80NVIKC-Db"},
                            {.release = {&A8, &TA8::NVIKB}, .code = "80NVIKB-Db"}},
        .tags = {{.place = {&A8, &TA8::CedKOd}, .line = Line::B, .movement = Arrival},
                 {.place = {&A8, &TA8::CedKDo}, .line = Line::B, .movement = Departure},
                 {.place = {&A8, &TA8::CedFOd}, .line = Line::C, .movement = Arrival},
                 {.place = {&A8, &TA8::CedFDo}, .line = Line::C, .movement = Departure}},
    };
    static const Apparatus st1{
        .plates = {{.line = Line::A, .dragCode = "70DsA-Mm", .releaseCode = "70DsA-Mu"}},
        .routeLockReleases = {{.release = {&A7, &TA7::NVZZavD}, .line = Line::A}},
        // St.1's block releases report their releases with St.2's unit code.
        .blockReleases = {{.release = {&A7, &TA7::NVTDDo}, .line = Line::A, .movement = Departure,
                           .dblClickCode = "70NVTDD-Db", .pressCode = "70NVTDD-Md", .releaseCode = "80NVTDD-Mu"},
                          {.release = {&A7, &TA7::NVTDOd}, .line = Line::A, .movement = Arrival,
                           .dblClickCode = "70NVTDO-Db", .pressCode = "70NVTDO-Md", .releaseCode = "80NVTDO-Mu"}},
        .sectionReleases = {{.release = {&A7, &TA7::NVIKA}, .code = "70NVIKA-Db"}},
        .tags = {{.place = {&A7, &TA7::CedDDo}, .line = Line::A, .movement = Departure},
                 {.place = {&A7, &TA7::CedDOd}, .line = Line::A, .movement = Arrival}},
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

// TA7/TA8.DestickaMouseDown / MouseMove / MouseUp (the plate and its grip alike): plate i of the
// box (St.2: A for line B, B for line C; St.1: A) dragged open or shut, or clicked. The plates of
// a box share the pointer's place.
void pressBoxPlate(Box b, size_t i, int y) {
    pressPlate(hand(b).plateDragging.at(i), hand(b).pointer, y);
}

void dragBoxPlate(Box b, size_t i, int y) {
    const Plate& p = apparatus(b).plates.at(i);
    core::guardByOptions(p.dragCode, [&] { dragPlate(*core::line(p.line).boxPlate(), hand(b).plateDragging.at(i), hand(b).pointer, y); });
}

void releaseBoxPlate(Box b, size_t i, int y) {
    const Plate& p = apparatus(b).plates.at(i);
    core::guardByOptions(p.releaseCode, [&] { releasePlate(*core::line(p.line).boxPlate(), hand(b).plateDragging.at(i), hand(b).pointer, y); });
}

// TA7/TA8.NVZDblClick: the route-lock release of the box's line i (St.2: K, F; St.1: D).
void routeLockRelease(Box b, size_t i) {
    const RouteLockRelease& r = apparatus(b).routeLockReleases.at(i);
    stepSealedRelease(*r.release(), *(A1->*core::line(r.line).routeLock), hand(b).releaseUp.at(i), boxDesk(b).blok()->top() + core::desk::ReleaseRest);
}

// TA7/TA8.NVTDblClick / MouseDown / MouseUp: block release i (St.2: KOd, KDo, FOd, FDo; St.1:
// DDo, DOd). Its first double click breaks the seal, each later one makes it ready, and the press
// that follows at once fires it: the block window shows a passed train where the consent stands.
//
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
        const core::LineMovement& m = core::line(r.line).of(r.movement);
        if ((A1->*m.consent)->value() != 6) return;
        (A1->*m.block)->setValue(5);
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

// TA7/TA8.NVIKDblClick / NVIKClick: section release i (St.2: C, B; St.1: A): the seal and the
// cover opened by double clicks, the bare button pressed and let out by clicks (closing its cover).
//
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
        const core::BoxDesk& d = boxDesk(b);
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

forms::Image& boxTagOf(Box b, size_t i) {
    const Tag& t = apparatus(b).tags.at(i);
    return *core::line(t.line).of(t.movement).boxTag();
}

// TA7/TA8.CedDblClick and CedulkaDblClick: the warning tag of block handle i hung on and taken off.
void hangBoxTag(Box b, size_t i) { boxTagOf(b, i).setVisible(true); }
void takeOffBoxTag(Box b, size_t i) { boxTagOf(b, i).setVisible(false); }

}  // namespace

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
