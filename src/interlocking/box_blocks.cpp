#include "interlocking/box_blocks.h"

#include <array>
#include <string>
#include <vector>

#include "core/desk.h"
#include "core/refs.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/box_desk.h"
#include "interlocking/frame.h"
#include "interlocking/office_blocks.h"

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

namespace {

using core::Ref;
using Field = forms::SpinEdit* TA1::*;
using Section = forms::Edit* TA1::*;
namespace at = core::desk::box;

struct BlockHandle {
    Ref<forms::Image> handle;
    Ref<forms::Image> partner;  // the handle rests at its partner's Top
    Ref<forms::Image> key;      // the line's signal key, which must stand at neutral
    int keyNeutral;             // its neutral Left against the box's key frame
    Field consent;              // the office's consent to the box (6 given)
    Field window;               // the box's block window (5 a train has passed)
    std::vector<Section> sections;  // freed once the consent is back at rest
    Ref<forms::Image> tag;
    const char* pressCode;
    const char* releaseCode;
};

const std::vector<BlockHandle>& blockHandles(Box b) {
    static const std::vector<BlockHandle> st2 = {
        {.handle = {&A8, &TA8::PakaNavKOd}, .partner = {&A8, &TA8::PakaNavKDo}, .key = {&A8, &TA8::NavK},
         .keyNeutral = core::desk::NavK, .consent = &TA1::NavKOdSt, .window = &TA1::HrKOd,
         .sections = {&TA1::IK6, &TA1::IK7, &TA1::IK8, &TA1::IK9}, .tag = {&A8, &TA8::CedulkaKOd},
         .pressCode = "A8PNKO-A", .releaseCode = "A7PNKO-B"},
        {.handle = {&A8, &TA8::PakaNavKDo}, .partner = {&A8, &TA8::PakaNavKOd}, .key = {&A8, &TA8::NavK},
         .keyNeutral = core::desk::NavK, .consent = &TA1::NavKDoSt, .window = &TA1::HrKDo,
         .sections = {&TA1::IK11}, .tag = {&A8, &TA8::CedulkaKDo},
         .pressCode = "A8PNKD-A", .releaseCode = "A7PNKD-B"},
        {.handle = {&A8, &TA8::PakaNavFOd}, .partner = {&A8, &TA8::PakaNavFDo}, .key = {&A8, &TA8::NavF},
         .keyNeutral = core::desk::NavF, .consent = &TA1::NavFOdSt, .window = &TA1::HrFOd,
         .sections = {&TA1::IK6, &TA1::IK7, &TA1::IK8, &TA1::IK9}, .tag = {&A8, &TA8::CedulkaFOd},
         .pressCode = "A8PNFO-A", .releaseCode = "A7PNFO-B"},
        {.handle = {&A8, &TA8::PakaNavFDo}, .partner = {&A8, &TA8::PakaNavFOd}, .key = {&A8, &TA8::NavF},
         .keyNeutral = core::desk::NavF, .consent = &TA1::NavFDoSt, .window = &TA1::HrFDo,
         .sections = {&TA1::IK10}, .tag = {&A8, &TA8::CedulkaFDo},
         .pressCode = "A8PNFD-A", .releaseCode = "A7PNFD-B"},
    };
    static const std::vector<BlockHandle> st1 = {
        {.handle = {&A7, &TA7::PakaNavDDo}, .partner = {&A7, &TA7::PakaNavDOd}, .key = {&A7, &TA7::NavD},
         .keyNeutral = core::desk::NavD, .consent = &TA1::NavDDoSt, .window = &TA1::HrDDo,
         .sections = {&TA1::IK1}, .tag = {&A7, &TA7::CedulkaDDo},
         .pressCode = "A7PNDD-A", .releaseCode = "A7PNDD-B"},
        {.handle = {&A7, &TA7::PakaNavDOd}, .partner = {&A7, &TA7::PakaNavDDo}, .key = {&A7, &TA7::NavD},
         .keyNeutral = core::desk::NavD, .consent = &TA1::NavDOdSt, .window = &TA1::HrDOd,
         .sections = {&TA1::IK2, &TA1::IK3, &TA1::IK4, &TA1::IK5}, .tag = {&A7, &TA7::CedulkaDOd},
         .pressCode = "A7PNDO-A", .releaseCode = "A7PNDO-B"},
    };
    return b == Box::St1 ? st1 : st2;
}

// A route-lock handle: pressed with one of its line's route keys turned, it runs the box's drive,
// which locks the route, and shows the route number of the track the office's knob of the line
// stands on.
struct RouteLockHandle {
    Ref<forms::Image> handle;
    Ref<forms::Image> partner;  // the handle rests at its partner's Top
    int firstKey;               // the line's three route keys of the frame, from this one on
    forms::Image* TA6::*knob;   // the office's route knob of the line
    char labels;                // the line's route-number labels (routeNumberLabels)
    const char* pressCode;
    const char* releaseCode;
};

const std::vector<RouteLockHandle>& routeLockHandles(Box b) {
    static const std::vector<RouteLockHandle> st2 = {
        {.handle = {&A8, &TA8::PakaZavK}, .partner = {&A8, &TA8::PakaZavF}, .firstKey = 1, .knob = &TA6::KnoflikC, .labels = 'K',
         .pressCode = "A8PZK-A", .releaseCode = "A7PNZK-B"},
        {.handle = {&A8, &TA8::PakaZavF}, .partner = {&A8, &TA8::PakaZavK}, .firstKey = 4, .knob = &TA6::KnoflikB, .labels = 'F',
         .pressCode = "A8PZF-A", .releaseCode = "A7PZF-B"},
    };
    static const std::vector<RouteLockHandle> st1 = {
        {.handle = {&A7, &TA7::PakaZavD}, .partner = {&A7, &TA7::PakaVl}, .firstKey = 1, .knob = &TA6::KnoflikA, .labels = 'D',
         .pressCode = "A7PZD-A", .releaseCode = "A7PZD-B"},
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
    forms::Image* tag = h.tag();
    if (tag && tag->visible()) tag->setTop(h.handle()->top() + at::TagBelowHandle);
}

bool keyAtNeutral(const BoxDesk& d, const BlockHandle& h) {
    return core::desk::keyAt(h.key()->left(), d.ram()->left() + h.keyNeutral) == core::desk::Key::Neutral;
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

}  // namespace

void pressBlockHandle(Box b, size_t i) {
    const BlockHandle& h = blockHandles(b).at(i);
    forms::guardError(h.pressCode, [&] {
        const BoxDesk& d = boxDesk(b);
        forms::Image& handle = *h.handle();
        forms::SpinEdit& consent = *(A1->*h.consent);
        handle.setTop(handle.top() + at::HandleRefused);
        if (keyAtNeutral(d, h) && (consent.value() == 6 || A1->KodZapadky->checked()) && (A1->*h.window)->value() > 1) {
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
        letGo(boxDesk(b), *h.handle(), *h.partner(), [&] {
            if ((A1->*h.consent)->value() != 1) return;
            for (Section s : h.sections)
                if ((A1->*s)->text() == "Obsazená") (A1->*s)->setText("Volná");
        });
        tagFollows(h);
    });
}

void pressRouteLockHandle(Box b, size_t i) {
    const RouteLockHandle& h = routeLockHandles(b).at(i);
    forms::guardError(h.pressCode, [&] {
        forms::Image& handle = *h.handle();
        handle.setTop(handle.top() + at::HandleRefused);
        bool turned = false;
        for (int k = h.firstKey; k < h.firstKey + 3; ++k)
            if (const forms::Image* key = keyImage(b, KeyKind::Route, k))
                turned = turned || key->left() != keyNeutralLeft(b, KeyKind::Route, k);
        if (!turned) return;
        handle.setTop(handle.top() + at::HandlePressed - at::HandleRefused);
        (A1->*boxDesk(b).drive)->setOn(true);
        core::Zvuk("PakaOnPlay");
        if (A6) showRouteNumber(*(A6->*h.knob), routeNumberLabels(h.labels));
    });
}

void releaseRouteLockHandle(Box b, size_t i) {
    const RouteLockHandle& h = routeLockHandles(b).at(i);
    forms::guardError(h.releaseCode, [&] { letGo(boxDesk(b), *h.handle(), *h.partner(), [] {}); });
}

void pressBoxInductor(Box b) {
    const BoxDesk& d = boxDesk(b);
    forms::guardError(d.inductorPressCode, [&] {
        d.inductor()->setTop(d.blok()->top() + at::InductorDown);
        A1->Induktor->setOn(true);
        A1->Proud->setText("I");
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
