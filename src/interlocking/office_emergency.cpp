#include "interlocking/office_emergency.h"

#include <array>

#include "core/desk.h"
#include "core/guard.h"
#include "core/lines.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "forms/program_state.h"
#include "interlocking/counters.h"
#include "interlocking/office_blocks.h"
#include "interlocking/sealed_release.h"

using layouts::TA6;

namespace interlocking {

namespace {

using namespace core::desk::office;

// ---- emergency buttons -----------------------------------------------------------------------

struct EmergencyButton {
    forms::Image* TA6::*button;
    forms::Label* TA6::*counter;
    forms::Image* TA6::*inductor;  // put back to rest on the release
    const char* pressCode;
    const char* releaseCode;
};

constexpr std::array<EmergencyButton, 5> EmergencyButtons = {{
    {.button = &TA6::NRD, .counter = &TA6::NRD2, .inductor = &TA6::InduktorA, .pressCode = "A6NRD-A", .releaseCode = "A6NRD-B"},
    {.button = &TA6::NRFDo, .counter = &TA6::NRFDo2, .inductor = &TA6::InduktorC, .pressCode = "A6NRFDo-A", .releaseCode = "A6NRFDo-B"},
    {.button = &TA6::NRFOd, .counter = &TA6::NRFOd2, .inductor = &TA6::InduktorC, .pressCode = "A6NRFOd-A", .releaseCode = "A6NRFOd-B"},
    {.button = &TA6::NRKDo, .counter = &TA6::NRKDo2, .inductor = &TA6::InduktorC, .pressCode = "A6NRKDo-A", .releaseCode = "A6NRKDo-B"},
    {.button = &TA6::NRKOd, .counter = &TA6::NRKOd2, .inductor = &TA6::InduktorC, .pressCode = "A6NRKOd-A", .releaseCode = "A6NRKOd-B"},
}};

// ---- calling-on commands ---------------------------------------------------------------------

// The calling-on command of a line's entrance signal (core/lines.h: the command and its lamp in
// the line's box), with its counter.
struct CallingOn {
    core::Line line;
    forms::Label* TA6::*counter;
    int restTop;  // against A6.Deska.Top; pressed 2 px lower
    const char* coverCode;
    const char* pressCode;
};

constexpr std::array<CallingOn, 3> CallingOns = {{
    {.line = core::Line::A, .counter = &TA6::PNL2, .restTop = CallingOnLRest, .coverCode = "60PNL-Dc", .pressCode = "60PNL-Md"},
    {.line = core::Line::B, .counter = &TA6::PNS2, .restTop = CallingOnRest, .coverCode = "60PNS-Dc", .pressCode = "60PNS-Md"},
    {.line = core::Line::C, .counter = &TA6::PNFS2, .restTop = CallingOnRest, .coverCode = "60PNFS-Dc", .pressCode = "60PNFS-Md"},
}};

forms::Image& commandOf(const CallingOn& c) { return *core::line(c.line).callingOnCommand(); }
bool lampShown(const CallingOn& c) {
    const forms::Image* lamp = core::line(c.line).callingOnLamp();
    return lamp && lamp->visible();
}
void showLamp(const CallingOn& c, bool on) {
    if (forms::Image* lamp = core::line(c.line).callingOnLamp()) lamp->setVisible(on);
}
int commandTop(const CallingOn& c, int offset = 0) { return A6->Deska->top() + c.restTop + offset; }

// ---- emergency releases ----------------------------------------------------------------------

// The sealed release of one of a line's office windows (core/lines.h): the consent window of its
// arrivals or departures, or the window of its box's route lock.
enum class Window { Arrival, RouteLock, Departure };

struct Release {
    forms::Image* TA6::*release;
    core::Line line;
    Window window;
};

constexpr std::array<Release, 9> Releases = {{
    {.release = &TA6::NVZNavDOd, .line = core::Line::A, .window = Window::Arrival},
    {.release = &TA6::NVZZavD, .line = core::Line::A, .window = Window::RouteLock},
    {.release = &TA6::NVZNavDDo, .line = core::Line::A, .window = Window::Departure},
    {.release = &TA6::NVZNavFDo, .line = core::Line::C, .window = Window::Departure},
    {.release = &TA6::NVZZavF, .line = core::Line::C, .window = Window::RouteLock},
    {.release = &TA6::NVZNavFOd, .line = core::Line::C, .window = Window::Arrival},
    {.release = &TA6::NVZNavKDo, .line = core::Line::B, .window = Window::Departure},
    {.release = &TA6::NVZZavK, .line = core::Line::B, .window = Window::RouteLock},
    {.release = &TA6::NVZNavKOd, .line = core::Line::B, .window = Window::Arrival},
}};

forms::SpinEdit& fieldOf(const Release& r) {
    const core::LineDef& l = core::line(r.line);
    const core::Cell c = r.window == Window::Arrival ? l.arrival.office : r.window == Window::Departure ? l.departure.office : l.officeRouteLock;
    return *(A1->*c);
}

// Which way each release steps its field, chosen when it is pressed and kept until it is back at
// rest (program-wide, as the hand on it).
std::array<bool, 9>& releasingUp() {
    static std::array<bool, 9> up{};
    return up;
}

// ---- warning tags ----------------------------------------------------------------------------

// The place where the warning tag of a consent's handle hangs (core/lines.h: the tag).
struct Tag {
    forms::Label* TA6::*place;
    core::Line line;
    core::Movement movement;
};

constexpr std::array<Tag, 6> Tags = {{
    {.place = &TA6::CedDOd, .line = core::Line::A, .movement = core::Movement::Arrival},
    {.place = &TA6::CedDDo, .line = core::Line::A, .movement = core::Movement::Departure},
    {.place = &TA6::CedFDo, .line = core::Line::C, .movement = core::Movement::Departure},
    {.place = &TA6::CedFOd, .line = core::Line::C, .movement = core::Movement::Arrival},
    {.place = &TA6::CedKDo, .line = core::Line::B, .movement = core::Movement::Departure},
    {.place = &TA6::CedKOd, .line = core::Line::B, .movement = core::Movement::Arrival},
}};

forms::Image& officeTagOf(size_t i) {
    const Tag& t = Tags.at(i);
    return *core::line(t.line).of(t.movement).officeTag();
}

// TA6.NR…MouseDown / MouseUp: the button pushed up, the drive started and the counter advanced;
// let go, the drive stopped. Index in the order NRD, NRFDo, NRFOd, NRKDo, NRKOd.
void pressEmergency(size_t i) {
    const EmergencyButton& b = EmergencyButtons.at(i);
    forms::guardError(b.pressCode, [&] {
        forms::Image& button = *(A6->*b.button);
        button.setTop(button.top() - (EmergencyRest - EmergencyHeld));
        A1->ZaverDK->setOn(true);
        forms::Label& counter = *(A6->*b.counter);
        const std::string next = advanceCounter(counter.caption());
        if (!A1->KodOzkal->checked()) counter.setCaption(next);
        counter.setHint(counter.caption());
    });
}

void releaseEmergency(size_t i) {
    const EmergencyButton& b = EmergencyButtons.at(i);
    forms::guardError(b.releaseCode, [&] {
        forms::Image& button = *(A6->*b.button);
        button.setTop(button.top() + (EmergencyRest - EmergencyHeld));
        A1->ZaverDK->setOn(false);
        if (A1->ZaverDK->interval() == 200) (A6->*b.inductor)->setTop(A6->Blok->top() + InductorRest);
        A1->ZaverDK->setInterval(300);
        stopInductor();
        A1->Klika->setOn(false);
        core::Zvuk("KlikaStop");
    });
}

// TA6.PN…DblClick (the cover opened or closed) and TA6.PN…MouseDown (the command given or
// withdrawn). Index in the order PNL, PNS, PNFS.
void callingOnCover(size_t i) {
    const CallingOn& c = CallingOns.at(i);
    core::guardByOptions(c.coverCode, [&] {
        forms::Image& command = commandOf(c);
        if (command.height() == A3->Tl2->height()) {
            command.assignFrom(*A3->Tl);
            command.setTransparent(true);
            return;
        }
        command.assignFrom(*A3->Tl2);
        command.setTransparent(false);
        if (lampShown(c)) {
            showLamp(c, false);
            command.setTop(commandTop(c));
        }
    });
}

void callingOnPress(size_t i) {
    const CallingOn& c = CallingOns.at(i);
    core::guardByOptions(c.pressCode, [&] {
        forms::Image& command = commandOf(c);
        if (command.height() != A3->Tl->height()) return;  // under its closed cover
        if (lampShown(c)) {
            command.setTop(commandTop(c));
            showLamp(c, false);
            return;
        }
        command.setTop(commandTop(c, CallingOnTravel));
        forms::Label& counter = *(A6->*c.counter);
        if (!A1->KodOzkal->checked()) {
            const std::string text = counter.caption();
            counter.setCaption(ozkal::A(text.empty() ? nullptr : text.c_str()));
        }
        counter.setHint(counter.caption());
        showLamp(c, true);
    });
}

// TA6.NVZ…DblClick: the seal broken, then the release pressed, then one step of its field per
// double click. Index in the order of the desk: NavDOd, ZavD, NavDDo, NavFDo, ZavF, NavFOd,
// NavKDo, ZavK, NavKOd.
void emergencyRelease(size_t i) {
    const Release& r = Releases.at(i);
    stepSealedRelease(*(A6->*r.release), fieldOf(r), releasingUp().at(i), A6->Blok->top() + core::desk::ReleaseRest);
}

// TA6.Ced…DblClick and TA6.Cedulka…DblClick: a tag hung on its handle and taken off. Index in
// the order DOd, DDo, FDo, FOd, KDo, KOd.
void hangTag(size_t i) { officeTagOf(i).setVisible(true); }
void takeOffTag(size_t i) { officeTagOf(i).setVisible(false); }

}  // namespace

void registerOfficeEmergency(forms::HandlerRegistry& r) {
    r.onMemberMouse("TA6.NRMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { pressEmergency(i); });
    r.onMemberMouse("TA6.NRMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { releaseEmergency(i); });
    r.onMemberNotify("TA6.PNDblClick", [](size_t i, forms::Control&) { callingOnCover(i); });
    r.onMemberMouse("TA6.PNMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { callingOnPress(i); });
    r.onMemberNotify("TA6.NVZDblClick", [](size_t i, forms::Control&) { emergencyRelease(i); });
    r.onMemberNotify("TA6.CedDblClick", [](size_t i, forms::Control&) { hangTag(i); });
    r.onMemberNotify("TA6.CedulkaDblClick", [](size_t i, forms::Control&) { takeOffTag(i); });
    forms::ProgramState::global().add("office releases' directions", [] { releasingUp().fill(false); });
}

}  // namespace interlocking
