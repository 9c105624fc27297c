#include "interlocking/box_blocks.h"

#include <array>
#include <string>
#include <vector>

#include "core/cell_words.h"
#include "core/desk.h"
#include "core/lines.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/frame.h"
#include "interlocking/office_blocks.h"

using layouts::TA1;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace words = core::words;

namespace {

using core::Box;
using core::BoxDesk;
using core::Ref;
using core::boxDesk;
using Section = forms::Edit* TA1::*;
namespace at = core::desk::box;

// A block handle: one movement of a line (core/lines.h: the handle, its consent and block window,
// its tag), which gives the office's consent back once a train has passed. Its partner is the
// line's other block handle, at whose Top it rests. It is pressed only with the line's signal key at
// neutral, and it frees the sections the movement occupied: an arrival the line's entry sections,
// a departure its exit section.
struct BlockHandle {
    core::Line line;
    core::Movement movement;
    const char* pressCode;
    const char* releaseCode;
};

// In the order of the boxes' handle families.
const std::vector<BlockHandle>& blockHandles(Box b) {
    using core::Line, core::Movement;
    static const std::vector<BlockHandle> st2 = {
        {.line = Line::B, .movement = Movement::Arrival, .pressCode = "A8PNKO-A", .releaseCode = "A7PNKO-B"},
        {.line = Line::B, .movement = Movement::Departure, .pressCode = "A8PNKD-A", .releaseCode = "A7PNKD-B"},
        {.line = Line::C, .movement = Movement::Arrival, .pressCode = "A8PNFO-A", .releaseCode = "A7PNFO-B"},
        {.line = Line::C, .movement = Movement::Departure, .pressCode = "A8PNFD-A", .releaseCode = "A7PNFD-B"},
    };
    static const std::vector<BlockHandle> st1 = {
        {.line = Line::A, .movement = Movement::Departure, .pressCode = "A7PNDD-A", .releaseCode = "A7PNDD-B"},
        {.line = Line::A, .movement = Movement::Arrival, .pressCode = "A7PNDO-A", .releaseCode = "A7PNDO-B"},
    };
    return b == Box::St1 ? st1 : st2;
}

const core::LineMovement& movementOf(const BlockHandle& h) { return core::line(h.line).of(h.movement); }
const core::LineMovement& partnerOf(const BlockHandle& h) {
    return core::line(h.line).of(h.movement == core::Movement::Arrival ? core::Movement::Departure : core::Movement::Arrival);
}

// A route-lock handle (core/lines.h: the line's handle): pressed with one of the line's route keys
// turned, it runs the box's drive, which locks the route, and shows the route number of the track
// the office's route knob of the line stands on.
struct RouteLockHandle {
    core::Line line;
    Ref<forms::Image> partner;  // the handle rests at its partner's Top
    const char* pressCode;
    const char* releaseCode;
};

const std::vector<RouteLockHandle>& routeLockHandles(Box b) {
    using core::Line;
    static const std::vector<RouteLockHandle> st2 = {
        {.line = Line::B, .partner = {&A8, &TA8::PakaZavF}, .pressCode = "A8PZK-A", .releaseCode = "A7PNZK-B"},
        {.line = Line::C, .partner = {&A8, &TA8::PakaZavK}, .pressCode = "A8PZF-A", .releaseCode = "A7PZF-B"},
    };
    static const std::vector<RouteLockHandle> st1 = {
        {.line = Line::A, .partner = {&A7, &TA7::PakaVl}, .pressCode = "A7PZD-A", .releaseCode = "A7PZD-B"},
    };
    return b == Box::St1 ? st1 : st2;
}

struct Bell {
    Ref<forms::Image> bell;
    const char* pressCode;
    const char* releaseCode;
};

const std::vector<Bell>& bells(Box b) {
    static const std::vector<Bell> st2 = {
        {.bell = {&A8, &TA8::ZvonekA}, .pressCode = "A8ZvkA-Md", .releaseCode = "A8ZvkA-Mu"},
        {.bell = {&A8, &TA8::ZvonekB}, .pressCode = "A8ZvkB-Md", .releaseCode = "A8ZvkB-Mu"},
        {.bell = {&A8, &TA8::ZvonekC}, .pressCode = "A8ZvkC-Md", .releaseCode = "A8ZvkC-Mu"},
        {.bell = {&A8, &TA8::ZvonekD}, .pressCode = "A8ZvkD-Md", .releaseCode = "A8ZvkD-Mu"},
    };
    static const std::vector<Bell> st1 = {
        {.bell = {&A7, &TA7::ZvonekA}, .pressCode = "A7ZvkA-Md", .releaseCode = "A7ZvkA-Mu"},
        {.bell = {&A7, &TA7::ZvonekB}, .pressCode = "A7ZvkB-Md", .releaseCode = "A7ZvkB-Mu"},
    };
    return b == Box::St1 ? st1 : st2;
}

// A visible tag hangs on its handle.
void tagFollows(const BlockHandle& h) {
    const core::LineMovement& m = movementOf(h);
    forms::Image* tag = m.boxTag();
    if (tag && tag->visible()) tag->setTop(m.boxHandle()->top() + at::TagBelowHandle);
}

bool keyAtNeutral(const BoxDesk& d, const BlockHandle& h) {
    const core::LineDef& l = core::line(h.line);
    return core::desk::keyAt(l.signalKey()->left(), d.ram()->left() + l.signalKeyNeutral) == core::desk::Key::Neutral;
}

// The sections a movement of a line occupies in the station: an arrival those from the line into
// tracks 1 to 4, a departure the one beyond the points.
std::vector<Section> sectionsOf(const BlockHandle& h) {
    const core::LineDef& l = core::line(h.line);
    if (h.movement == core::Movement::Departure) return {l.exitSection};
    return {l.entrySections.begin(), l.entrySections.end()};
}

// What every handle of a box does when let go: the drive stopped; after a full press its sounds
// end, and `afterFullPress` runs; the handle back at its partner's Top.
template <class AfterFullPress>
void letGo(const BoxDesk& d, forms::Image& handle, const forms::Image& partner, AfterFullPress&& afterFullPress) {
    stopDrive(*(A1->*d.drive), d.inductor());
    if (handle.top() == partner.top() + at::HandlePressed) {
        core::Zvuk("PakaOffPlay");
        core::Zvuk(d.driveStop);
        core::Zvuk("KlikaStop");
        afterFullPress();
    }
    handle.setTop(partner.top());
}

// TA7/TA8.PakaNavMouseDown / MouseUp: block handle i of the box (St.2: KOd, KDo, FOd, FDo; St.1:
// DDo, DOd). The press goes 2 px down, and 5 more with the drive started where the line's signal
// key stands at neutral, the office's consent stands (or the option "Nezávislost na NZ" is on) and
// a train has passed the block window; the consent then drops to 5. The release stops the drive
// and, after a full press that brought the consent back to rest, frees the line's sections.
void pressBlockHandle(Box b, size_t i) {
    const BlockHandle& h = blockHandles(b).at(i);
    forms::guardError(h.pressCode, [&] {
        const BoxDesk& d = boxDesk(b);
        const core::LineMovement& m = movementOf(h);
        forms::Image& handle = *m.boxHandle();
        forms::SpinEdit& consent = *(A1->*m.consent);
        handle.setTop(handle.top() + at::HandleRefused);
        if (keyAtNeutral(d, h) && (consent.value() == 6 || A1->KodZapadky->checked()) && (A1->*m.block)->value() > 1) {
            handle.setTop(handle.top() + at::HandlePressed - at::HandleRefused);
            if (consent.value() == 6) consent.setValue(5);
            (A1->*d.drive)->setOn(true);
            core::Zvuk("PakaOnPlay");
        }
        tagFollows(h);
    });
}

void releaseBlockHandle(Box b, size_t i) {
    const BlockHandle& h = blockHandles(b).at(i);
    forms::guardError(h.releaseCode, [&] {
        const core::LineMovement& m = movementOf(h);
        letGo(boxDesk(b), *m.boxHandle(), *partnerOf(h).boxHandle(), [&] {
            if ((A1->*m.consent)->value() != 1) return;
            for (Section s : sectionsOf(h))
                if ((A1->*s)->text() == words::Occupied) (A1->*s)->setText(words::Free);
        });
        tagFollows(h);
    });
}

// TA7/TA8.PakaZavMouseDown / MouseUp: route-lock handle i (St.2: K, F; St.1: D). The press goes 2
// px down, and 5 more with the drive started where a route key of the line is turned; it shows the
// route-number label of the track the office's route knob of the line stands on.
void pressRouteLockHandle(Box b, size_t i) {
    const RouteLockHandle& h = routeLockHandles(b).at(i);
    forms::guardError(h.pressCode, [&] {
        const core::LineDef& l = core::line(h.line);
        forms::Image& handle = *l.routeLockHandle();
        handle.setTop(handle.top() + at::HandleRefused);
        if (!lineRouteKeyTurned(h.line)) return;
        handle.setTop(handle.top() + at::HandlePressed - at::HandleRefused);
        (A1->*boxDesk(b).drive)->setOn(true);
        core::Zvuk("PakaOnPlay");
        if (const forms::Image* knob = l.knob()) showRouteNumber(*knob, h.line);
    });
}

void releaseRouteLockHandle(Box b, size_t i) {
    const RouteLockHandle& h = routeLockHandles(b).at(i);
    forms::guardError(h.releaseCode, [&] { letGo(boxDesk(b), *core::line(h.line).routeLockHandle(), *h.partner(), [] {}); });
}

// TA7/TA8.InduktorMouseDown / MouseUp: the inductor turned by hand, the current source from now
// on. TA7/TA8.KlikaMouseDown / MouseUp: a crank, the current source from now on.
void pressBoxInductor(Box b) {
    const BoxDesk& d = boxDesk(b);
    forms::guardError(d.inductorPressCode, [&] {
        d.inductor()->setTop(d.blok()->top() + at::InductorDown);
        A1->Induktor->setOn(true);
        A1->Proud->setText(words::InductorCurrent);
        core::Zvuk("InduktorOnPlay");
    });
}

void releaseBoxInductor(Box b) {
    const BoxDesk& d = boxDesk(b);
    forms::guardError(d.inductorReleaseCode, [&] {
        d.inductor()->setTop(d.blok()->top() + at::InductorRest);
        stopInductor();
        core::Zvuk("InduktorOffPlay");
    });
}

// TA7/TA8.ZvonekMouseDown / MouseUp: bell i held (St.2: A to D; St.1: A, B); the drive opens an
// office plate at every step while it is held.
void pressBoxBell(Box b, size_t i) {
    const Bell& bell = bells(b).at(i);
    forms::guardError(bell.pressCode, [&] {
        const BoxDesk& d = boxDesk(b);
        bell.bell()->setTop(d.blok()->top() + core::desk::BellHeld);
        (A1->*d.drive)->setOn(true);
        core::Zvuk("ZvonekOnPlay");
    });
}

void releaseBoxBell(Box b, size_t i) {
    const Bell& bell = bells(b).at(i);
    forms::guardError(bell.releaseCode, [&] {
        const BoxDesk& d = boxDesk(b);
        bell.bell()->setTop(d.blok()->top() + core::desk::BellRest);
        stopDrive(*(A1->*d.drive), d.inductor());
        core::Zvuk("ZvonekOffPlay");
        core::Zvuk("KlikaStop");
    });
}

}  // namespace

void registerBoxBlocks(forms::HandlerRegistry& r) {
    using forms::Control, forms::MouseButton, forms::Shift;
    for (const auto& [cls, box] : {std::pair{std::string("TA7."), Box::St1}, std::pair{std::string("TA8."), Box::St2}}) {
        const Box b = box;
        r.onMemberMouse(cls + "PakaNavMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressBlockHandle(b, i); });
        r.onMemberMouse(cls + "PakaNavMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseBlockHandle(b, i); });
        r.onMemberMouse(cls + "PakaZavMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressRouteLockHandle(b, i); });
        r.onMemberMouse(cls + "PakaZavMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseRouteLockHandle(b, i); });
        r.onMemberMouse(cls + "InduktorMouseDown", [b](size_t, Control&, MouseButton, Shift, int, int) { pressBoxInductor(b); });
        r.onMemberMouse(cls + "InduktorMouseUp", [b](size_t, Control&, MouseButton, Shift, int, int) { releaseBoxInductor(b); });
        r.onMemberMouse(cls + "KlikaMouseDown", [](size_t, Control&, MouseButton, Shift, int, int) { pressCrank(); });
        r.onMemberMouse(cls + "KlikaMouseUp", [](size_t, Control&, MouseButton, Shift, int, int) { releaseCrank(); });
        r.onMemberMouse(cls + "ZvonekMouseDown", [b](size_t i, Control&, MouseButton, Shift, int, int) { pressBoxBell(b, i); });
        r.onMemberMouse(cls + "ZvonekMouseUp", [b](size_t i, Control&, MouseButton, Shift, int, int) { releaseBoxBell(b, i); });
    }
}

}  // namespace interlocking
