#include "interlocking/office_blocks.h"

#include <array>

#include "core/block_post.h"
#include "core/cell_words.h"
#include "core/countdown.h"
#include "core/desk.h"
#include "core/guard.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/plate.h"
#include "interlocking/signalman.h"

using layouts::TA6;

namespace interlocking {

namespace words = core::words;

namespace {

using Image = forms::Image* TA6::*;
using namespace core::desk::office;
using core::Line;
using core::Movement;
using core::desk::Key;

// The handles in the order of the drive's rows 1 to 10 (the family BlockHandles of A6).
enum class OfficeHandle : size_t { NavDOd, ZavD, NavDDo, TSD, NavFDo, ZavF, NavFOd, NavKDo, ZavK, NavKOd };

forms::SpinEdit& field(core::Cell c) { return *(A1->*c); }

// ---- the press conditions --------------------------------------------------------------------

// A line's direction lock turned to the side of a movement.
bool lockTurnedFor(Line line, Movement m) {
    const core::LineDef& l = core::line(line);
    const Key side = m == Movement::Arrival ? l.directionLockArrival : l.directionLockDeparture();
    return core::desk::keyAt(l.directionLock()->left(), A6->Blok->left() + l.directionLockNeutral) == side;
}
// A line's office lock (A6.KlicA, A6.KlicB) in its position 1; a line without one needs none.
bool officeLockInPosition1(Line line) {
    const core::LineDef& l = core::line(line);
    return !l.officeLock || l.officeLock()->left() == A6->Blok->left() + l.officeLockPlaces->position1Left;
}
bool below5(forms::SpinEdit& f) { return f.value() < 5; }
bool atRest(forms::SpinEdit& f) { return f.value() == 1; }

// A consent may be given with the line's direction lock turned to its side and its window below 5;
// a departure's only with the line's office lock in position 1.
bool consentAllowed(Line line, Movement m) {
    const core::LineDef& l = core::line(line);
    return lockTurnedFor(line, m) && below5(field(l.of(m).office)) && (m == Movement::Arrival || officeLockInPosition1(line));
}
// A box's route lock may be released with both of the line's consent windows at rest.
bool releaseAllowed(Line line) {
    const core::LineDef& l = core::line(line);
    return atRest(field(l.arrival.office)) && atRest(field(l.departure.office)) && field(l.officeRouteLock).value() > 1;
}

// ---- the handles -----------------------------------------------------------------------------

// What a handle gives: a consent for one movement of its line (and a warning tag hangs on it), the
// release of its line's route lock, or (A6.PakaTSD) line A's line consent back to the block post.
enum class Gives { Consent, Release, LineConsent };

struct BlockHandle {
    Image handle;
    Image partner;   // the handle rests at its partner's Top
    Image inductor;  // the inductor the drive turns for it
    Line line;
    Gives gives;
    Movement movement = Movement::Arrival;  // of a consent
    int tagOffset = 0;                      // how far below the handle its tag hangs
    bool (*allowed)();
    void (*before)() = nullptr;  // on a full press, before the handle moves on
    void (*after)() = nullptr;   // on a full press, after it moved
    const char* pressCode;
    const char* releaseCode;
    bool gated = false;  // its failures shown and passed on as the options say
};

const std::array<BlockHandle, 10>& handles() {
    static const std::array<BlockHandle, 10> t = {{
        {.handle = &TA6::PakaNavDOd, .partner = &TA6::PakaNavDDo, .inductor = &TA6::InduktorA,
         .line = Line::A, .gives = Gives::Consent, .movement = Movement::Arrival, .tagOffset = TagBelowHandleA,
         .allowed = [] { return consentAllowed(Line::A, Movement::Arrival); },
         .after = [] { if (A1->PHDOd->value() == 1) A1->PHDOd->setValue(2); },
         .pressCode = "A6PNDO-A", .releaseCode = "A6PNDO-B"},
        {.handle = &TA6::PakaZavD, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorA,
         .line = Line::A, .gives = Gives::Release,
         .allowed = [] { return releaseAllowed(Line::A); },
         .pressCode = "A6PZD-A", .releaseCode = "A6PZD-B"},
        {.handle = &TA6::PakaNavDDo, .partner = &TA6::PakaNavDOd, .inductor = &TA6::InduktorB,
         .line = Line::A, .gives = Gives::Consent, .movement = Movement::Departure, .tagOffset = TagBelowHandleA,
         .allowed = [] { return consentAllowed(Line::A, Movement::Departure) && below5(*A1->PHDDo); },
         .pressCode = "A6PNDD-A", .releaseCode = "A6PNDD-B"},
        {.handle = &TA6::PakaTSD, .partner = &TA6::PakaZavD, .inductor = &TA6::InduktorB,
         .line = Line::A, .gives = Gives::LineConsent,
         .allowed = [] { return A1->TSD->value() == 6 || A1->KodZapadky->checked(); },
         .before = [] { A1->TSD->setValue(5); },
         .pressCode = "61TSD-Md", .releaseCode = "61TSD-Mu", .gated = true},
        {.handle = &TA6::PakaNavFDo, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .line = Line::C, .gives = Gives::Consent, .movement = Movement::Departure, .tagOffset = TagBelowHandle,
         .allowed = [] { return consentAllowed(Line::C, Movement::Departure); },
         .pressCode = "A6PNFD-A", .releaseCode = "A6PNFD-B"},
        {.handle = &TA6::PakaZavF, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .line = Line::C, .gives = Gives::Release,
         .allowed = [] { return releaseAllowed(Line::C); },
         .pressCode = "A6PZF-A", .releaseCode = "A6PZF-B"},
        {.handle = &TA6::PakaNavFOd, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .line = Line::C, .gives = Gives::Consent, .movement = Movement::Arrival, .tagOffset = TagBelowHandle,
         .allowed = [] { return consentAllowed(Line::C, Movement::Arrival); },
         .pressCode = "A6PNFO-A", .releaseCode = "A6PNFO-B"},
        {.handle = &TA6::PakaNavKDo, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .line = Line::B, .gives = Gives::Consent, .movement = Movement::Departure, .tagOffset = TagBelowHandle,
         .allowed = [] { return consentAllowed(Line::B, Movement::Departure); },
         .pressCode = "A6PNKD-A", .releaseCode = "A6PNKD-B"},
        {.handle = &TA6::PakaZavK, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .line = Line::B, .gives = Gives::Release,
         .allowed = [] { return releaseAllowed(Line::B); },
         .pressCode = "A6PZD-A", .releaseCode = "A6PZK-B"},
        {.handle = &TA6::PakaNavKOd, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .line = Line::B, .gives = Gives::Consent, .movement = Movement::Arrival, .tagOffset = TagBelowHandle,
         .allowed = [] { return consentAllowed(Line::B, Movement::Arrival); },
         .pressCode = "A6PNKO-A", .releaseCode = "A6PNKO-B"},
    }};
    return t;
}

template <class Body>
void guardHandle(const BlockHandle& h, const char* code, Body&& body) {
    if (h.gated)
        core::guardByOptions(code, std::forward<Body>(body));
    else
        forms::guardError(code, std::forward<Body>(body));
}

// A tag hung on a consent's handle moves with it.
void tagFollows(const BlockHandle& h) {
    if (h.gives != Gives::Consent) return;
    forms::Image* tag = core::line(h.line).of(h.movement).officeTag();
    if (tag && tag->visible()) tag->setTop((A6->*h.handle)->top() + h.tagOffset);
}

// ---- the drive's rows ------------------------------------------------------------------------

// A consent given: the office's window up to 5, the box's consent up to 6 (it never rests at 5).
void giveConsent(Line line, Movement m) {
    const core::LineMovement& w = core::line(line).of(m);
    forms::SpinEdit& box = field(w.consent);
    core::countUp(field(w.office), 5);
    core::countUp(box, 6);
    if (box.value() == 5) box.setValue(6);
}

// A box's route lock released: first the box's lock runs down, then the office's. Released while
// the line's signalman works, a route that needed a level crossing closed lets it reopen: the
// crossing's reopening delay starts (again, at every step of the release).
void releaseRoute(Line line) {
    const core::LineDef& l = core::line(line);
    forms::SpinEdit& box = field(l.routeLock);
    const bool boxReleased = box.value() == 1;
    if (boxReleased) core::countDown(field(l.officeRouteLock));
    core::countDown(box);
    if (boxReleased && l.routeLockCrossing && (A1->*l.signalman)->on()) field(l.routeLockCrossing->reopenDelay).setValue(20);
}

// A box's block window put into the state a passing train leaves, where the consent stands.
void trainPassed(Line line, Movement m) {
    const core::LineMovement& w = core::line(line).of(m);
    if (field(w.consent).value() == 6) field(w.block).setValue(5);
}

// A signal box rung for a line: its signalman told (and started where the box's option lets him
// work), the route label of the track the line's knob stands on shown, and the box's plate opened.
void ringBox(Line line) {
    const core::LineDef& l = core::line(line);
    forms::Timer& signalman = *(A1->*l.signalman);
    signalman.setInterval(signalmen::Answer);
    if ((A1->*core::boxDesk(l.box).automatic)->checked()) signalman.setOn(true);
    showRouteNumber(*l.knob(), line);
    if (forms::Label* plate = l.boxPlate()) openPlate(*plate);
}

struct DriveRow {
    Image control;
    Image reference;
    bool pushedUp = false;  // an emergency button: held while higher than its reference
    Image inductor;
    void (*step)();

    bool held() const {
        const int top = (A6->*control)->top(), ref = (A6->*reference)->top();
        return pushedUp ? top < ref : top > ref;
    }
};

constexpr size_t HandleRows = 10;  // rows 1 to 10 are the handles'

const std::array<DriveRow, 19>& driveRows() {
    static const std::array<DriveRow, 19> t = {{
        {.control = &TA6::PakaNavDOd, .reference = &TA6::PakaNavDDo, .inductor = &TA6::InduktorA,
         .step = [] { giveConsent(Line::A, Movement::Arrival); core::countUp(*A1->PHDOd, 6); }},
        {.control = &TA6::PakaZavD, .reference = &TA6::PakaTSD, .inductor = &TA6::InduktorA,
         .step = [] { releaseRoute(Line::A); }},
        {.control = &TA6::PakaNavDDo, .reference = &TA6::PakaNavDOd, .inductor = &TA6::InduktorB,
         .step = [] { giveConsent(Line::A, Movement::Departure); core::countUp(*A1->PHDDo, 5); }},
        {.control = &TA6::PakaTSD, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorB,
         .step = [] {
             core::countDown(*A1->TSD);
             core::countDown(*A1->TSB);
             if (A1->TSB->value() == 2) A1->TSB->setValue(1);
         }},
        {.control = &TA6::PakaNavFDo, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(Line::C, Movement::Departure); }},
        {.control = &TA6::PakaZavF, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { releaseRoute(Line::C); }},
        {.control = &TA6::PakaNavFOd, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(Line::C, Movement::Arrival); }},
        {.control = &TA6::PakaNavKDo, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(Line::B, Movement::Departure); }},
        {.control = &TA6::PakaZavK, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { releaseRoute(Line::B); }},
        {.control = &TA6::PakaNavKOd, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(Line::B, Movement::Arrival); }},
        // The emergency buttons.
        {.control = &TA6::NRD, .reference = &TA6::NRFDo, .pushedUp = true, .inductor = &TA6::InduktorA,
         .step = [] { trainPassed(Line::A, Movement::Arrival); trainPassed(Line::A, Movement::Departure); }},
        {.control = &TA6::NRFDo, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(Line::C, Movement::Departure); }},
        {.control = &TA6::NRFOd, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(Line::C, Movement::Arrival); }},
        {.control = &TA6::NRKDo, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(Line::B, Movement::Departure); }},
        {.control = &TA6::NRKOd, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(Line::B, Movement::Arrival); }},
        // The bells: St.1, the block post on line A, St.2 for line C and for line B.
        {.control = &TA6::ZvonekA, .reference = &TA6::ZvonekB, .inductor = &TA6::InduktorA,
         .step = [] { ringBox(Line::A); }},
        {.control = &TA6::ZvonekB, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorB,
         .step = [] { A1->TSDOn->setValue(10); }},
        {.control = &TA6::ZvonekC, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorC,
         .step = [] { ringBox(Line::C); }},
        {.control = &TA6::ZvonekD, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorC,
         .step = [] { ringBox(Line::B); }},
    }};
    return t;
}

// The drive's first tick after a press: from now on a step every 200 ms (the first 500 ms after
// the press), the drive's sound for a handle, and the current source: the held control's inductor
// pressed down, or the crank turned.
void arm() {
    A1->ZaverDK->setInterval(200);
    const DriveRow* held = nullptr;
    size_t row = 0;
    for (; row < driveRows().size() && !held; ++row)
        if (driveRows()[row].held()) held = &driveRows()[row];
    if (held && row <= HandleRows) {
        core::Zvuk("ZaverDKRewind");
        core::Zvuk("ZaverDKPlay");
    }
    const std::string& source = A1->Proud->text();
    if (source == words::InductorCurrent) {
        if (held) {
            forms::Image& inductor = *(A6->*held->inductor);
            inductor.setTop(inductor.top() + 2);
        }
        A1->Induktor->setOn(true);
    }
    if (source == words::CrankCurrent) {
        core::Zvuk("KlikaPlay");
        A1->Klika->setOn(true);
    }
}

}  // namespace

void stopInductor() {
    A1->Induktor->setOn(false);
    A1->InduktorA2->setVisible(false);
    core::hideDeskInductorLamps();
}

void showRouteNumber(const forms::Image& knob, core::Line line) {
    if (forms::Label* label = core::routeNumber(line, core::desk::office::knobTrack(knob.top() - A6->Blok->top())))
        label->setVisible(true);
}

void stopDrive(forms::Timer& drive, forms::Image* inductor) {
    drive.setOn(false);
    if (drive.interval() == 200 && A1->Proud->text() == words::InductorCurrent && inductor) inductor->setTop(inductor->top() - 2);
    drive.setInterval(300);
    stopInductor();
    A1->Klika->setOn(false);
}

namespace {

// TA6.Paka…MouseDown / MouseUp: a handle pressed (it goes down 2 px, and 5 more and starts the
// drive when its conditions hold) and let go (the drive stops, the handle goes back to its
// partner's Top). Guarded with the handle's codes.
void pressHandle(OfficeHandle which) {
    const BlockHandle& h = handles()[size_t(which)];
    guardHandle(h, h.pressCode, [&] {
        forms::Image& handle = *(A6->*h.handle);
        handle.setTop(handle.top() + HandleRefused);
        if (h.allowed()) {
            if (h.before) h.before();
            handle.setTop(handle.top() + HandlePressed - HandleRefused);
            if (h.after) h.after();
            A1->ZaverDK->setOn(true);
            core::Zvuk("PakaOnPlay");
        }
        tagFollows(h);
    });
}

void releaseHandle(OfficeHandle which) {
    const BlockHandle& h = handles()[size_t(which)];
    guardHandle(h, h.releaseCode, [&] {
        forms::Image& handle = *(A6->*h.handle);
        const forms::Image& partner = *(A6->*h.partner);
        stopDrive(*A1->ZaverDK, A6->*h.inductor);
        if (handle.top() == partner.top() + HandlePressed) {
            core::Zvuk("PakaOffPlay");
            core::Zvuk("ZaverDKStop");
            core::Zvuk("KlikaStop");
        }
        handle.setTop(partner.top());
        tagFollows(h);
    });
}

// TA1.ZaverDKTimer: one tick of the office block drive (ZaverDKKrok). Its first tick after a
// press arms it (200 ms from then on, the drive's sound, the current source); every later tick
// carries out the row of the control held. Guarded with "Error 62B0" as the options say.
void zaverDKKrok() {
    core::guardByOptions("62B0", [] {
        if (!A6) return;
        if (A1->ZaverDK->interval() != 200) {
            arm();
            return;
        }
        for (const DriveRow& r : driveRows())
            if (r.held()) r.step();
    });
}

Image inductorOf(size_t i) {
    static constexpr std::array<Image, 3> inductors = {&TA6::InduktorA, &TA6::InduktorB, &TA6::InduktorC};
    return inductors.at(i);
}
constexpr std::array<const char*, 3> InductorLetters = {"A", "B", "C"};

// TA6.Induktor{A,B,C}MouseDown / MouseUp: the inductor chosen as the current source (A1.Proud "I")
// and turned by hand.
void pressInductor(size_t i) {
    forms::guardError(std::string("A6I") + InductorLetters.at(i) + "-A", [&] {
        (A6->*inductorOf(i))->setTop(A6->Blok->top() + InductorDown);
        A1->Induktor->setOn(true);
        A1->Proud->setText(words::InductorCurrent);
        core::Zvuk("InduktorOnPlay");
    });
}

void releaseInductor(size_t i) {
    forms::guardError(std::string("A6I") + InductorLetters.at(i) + "-B", [&] {
        (A6->*inductorOf(i))->setTop(A6->Blok->top() + InductorRest);
        stopInductor();
        core::Zvuk("InduktorOffPlay");
    });
}

}  // namespace

void pressCrank() {
    A1->Klika->setOn(true);
    A1->Proud->setText(words::CrankCurrent);
}

void releaseCrank() {
    A1->Klika->setOn(false);
    core::Zvuk("KlikaStop");
}

void registerOfficeBlocks(forms::HandlerRegistry& r) {
    r.onMemberMouse("TA6.PakaMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        pressHandle(OfficeHandle(i));
    });
    r.onMemberMouse("TA6.PakaMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        releaseHandle(OfficeHandle(i));
    });
    r.onNotify("TA1.ZaverDKTimer", [](forms::Control&) { zaverDKKrok(); });
    r.onMemberMouse("TA6.InduktorMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        pressInductor(i);
    });
    r.onMemberMouse("TA6.InduktorMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) {
        releaseInductor(i);
    });
    r.onMemberMouse("TA6.KlikaMouseDown", [](size_t, forms::Control&, forms::MouseButton, forms::Shift, int, int) { pressCrank(); });
    r.onMemberMouse("TA6.KlikaMouseUp", [](size_t, forms::Control&, forms::MouseButton, forms::Shift, int, int) { releaseCrank(); });
}

}  // namespace interlocking
