#include "interlocking/office_blocks.h"

#include <array>

#include "core/block_post.h"
#include "core/countdown.h"
#include "core/desk.h"
#include "core/guard.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "interlocking/plate.h"

using layouts::TA6;

namespace interlocking {

namespace {

using Image = forms::Image* TA6::*;
using namespace core::desk::office;

// ---- the press conditions --------------------------------------------------------------------

using core::desk::Key;

// A direction lock (its neutral Left from A6.Blok.Left) turned to a side.
bool lockTurned(forms::Image* lock, int neutral, Key side) {
    return core::desk::keyAt(lock->left(), A6->Blok->left() + neutral) == side;
}
// A lock A6.KlicA / A6.KlicB in its position 1.
bool keyInPosition1(forms::Image* key, const LockPlaces& p) {
    return key->left() == A6->Blok->left() + p.position1Left;
}
bool below5(forms::SpinEdit* field) { return field->value() < 5; }
bool atRest(forms::SpinEdit* field) { return field->value() == 1; }

// ---- the handles -----------------------------------------------------------------------------

struct BlockHandle {
    Image handle;
    Image partner;   // the handle rests at its partner's Top
    Image inductor;  // the inductor the drive turns for it
    Image tag = nullptr;
    int tagOffset = 0;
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
         .tag = &TA6::CedulkaDOd, .tagOffset = TagBelowHandleA,
         .allowed = [] { return lockTurned(A6->ZavernikA, DirectionLockA, Key::Left) && below5(A1->NavDOd); },
         .after = [] { if (A1->PHDOd->value() == 1) A1->PHDOd->setValue(2); },
         .pressCode = "A6PNDO-A", .releaseCode = "A6PNDO-B"},
        {.handle = &TA6::PakaZavD, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorA,
         .allowed = [] { return atRest(A1->NavDOd) && atRest(A1->NavDDo) && A1->ZavD->value() > 1; },
         .pressCode = "A6PZD-A", .releaseCode = "A6PZD-B"},
        {.handle = &TA6::PakaNavDDo, .partner = &TA6::PakaNavDOd, .inductor = &TA6::InduktorB,
         .tag = &TA6::CedulkaDDo, .tagOffset = TagBelowHandleA,
         .allowed = [] {
             return lockTurned(A6->ZavernikA, DirectionLockA, Key::Right) && below5(A1->NavDDo) && below5(A1->PHDDo) && keyInPosition1(A6->KlicA, LockA);
         },
         .pressCode = "A6PNDD-A", .releaseCode = "A6PNDD-B"},
        {.handle = &TA6::PakaTSD, .partner = &TA6::PakaZavD, .inductor = &TA6::InduktorB,
         .allowed = [] { return A1->TSD->value() == 6 || A1->KodZapadky->checked(); },
         .before = [] { A1->TSD->setValue(5); },
         .pressCode = "61TSD-Md", .releaseCode = "61TSD-Mu", .gated = true},
        {.handle = &TA6::PakaNavFDo, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .tag = &TA6::CedulkaFDo, .tagOffset = TagBelowHandle,
         .allowed = [] { return lockTurned(A6->ZavernikB, DirectionLockB, Key::Left) && below5(A1->NavFDo) && keyInPosition1(A6->KlicB, LockB); },
         .pressCode = "A6PNFD-A", .releaseCode = "A6PNFD-B"},
        {.handle = &TA6::PakaZavF, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .allowed = [] { return atRest(A1->NavFOd) && atRest(A1->NavFDo) && A1->ZavF->value() > 1; },
         .pressCode = "A6PZF-A", .releaseCode = "A6PZF-B"},
        {.handle = &TA6::PakaNavFOd, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .tag = &TA6::CedulkaFOd, .tagOffset = TagBelowHandle,
         .allowed = [] { return lockTurned(A6->ZavernikB, DirectionLockB, Key::Right) && below5(A1->NavFOd); },
         .pressCode = "A6PNFO-A", .releaseCode = "A6PNFO-B"},
        {.handle = &TA6::PakaNavKDo, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .tag = &TA6::CedulkaKDo, .tagOffset = TagBelowHandle,
         .allowed = [] { return lockTurned(A6->ZavernikC, DirectionLockC, Key::Left) && below5(A1->NavKDo); },
         .pressCode = "A6PNKD-A", .releaseCode = "A6PNKD-B"},
        {.handle = &TA6::PakaZavK, .partner = &TA6::PakaZavF, .inductor = &TA6::InduktorC,
         .allowed = [] { return atRest(A1->NavKOd) && atRest(A1->NavKDo) && A1->ZavK->value() > 1; },
         .pressCode = "A6PZD-A", .releaseCode = "A6PZK-B"},
        {.handle = &TA6::PakaNavKOd, .partner = &TA6::PakaZavK, .inductor = &TA6::InduktorC,
         .tag = &TA6::CedulkaKOd, .tagOffset = TagBelowHandle,
         .allowed = [] { return lockTurned(A6->ZavernikC, DirectionLockC, Key::Right) && below5(A1->NavKOd); },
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

// A tag hung on a handle moves with it.
void tagFollows(const BlockHandle& h) {
    if (!h.tag) return;
    forms::Image& tag = *(A6->*h.tag);
    if (tag.visible()) tag.setTop((A6->*h.handle)->top() + h.tagOffset);
}

// ---- the drive's rows ------------------------------------------------------------------------

// A consent given: the office's window up to 5, the box's consent up to 6 (it never rests at 5).
void giveConsent(forms::SpinEdit* office, forms::SpinEdit* box) {
    core::countUp(*office, 5);
    core::countUp(*box, 6);
    if (box->value() == 5) box->setValue(6);
}

// A box's route lock released: first the box's lock runs down, then the office's.
bool releaseRoute(forms::SpinEdit* office, forms::SpinEdit* box) {
    const bool boxReleased = box->value() == 1;
    if (boxReleased) core::countDown(*office);
    core::countDown(*box);
    return boxReleased;
}

// A box's block window put into the state a passing train leaves, where the consent stands.
void trainPassed(forms::SpinEdit* consent, forms::SpinEdit* window) {
    if (consent->value() == 6) window->setValue(5);
}

// A signal box rung: its signalman told (and started where the option lets it work), the route
// label of the track its line's knob stands on shown, and its plate opened.
void ringBox(forms::Timer* signalman, bool automatic, forms::Image* knob, const std::array<forms::Label*, 5>& labels,
             forms::Label* plate) {
    signalman->setInterval(5000);
    if (automatic) signalman->setOn(true);
    showRouteNumber(*knob, labels);
    if (plate) openPlate(*plate);
}

std::array<forms::Label*, 5> labelsD() { return routeNumberLabels('D'); }
std::array<forms::Label*, 5> labelsF() { return routeNumberLabels('F'); }
std::array<forms::Label*, 5> labelsK() { return routeNumberLabels('K'); }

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
         .step = [] { giveConsent(A1->NavDOd, A1->NavDOdSt); core::countUp(*A1->PHDOd, 6); }},
        {.control = &TA6::PakaZavD, .reference = &TA6::PakaTSD, .inductor = &TA6::InduktorA,
         .step = [] { releaseRoute(A1->ZavD, A1->ZavDSt); }},
        {.control = &TA6::PakaNavDDo, .reference = &TA6::PakaNavDOd, .inductor = &TA6::InduktorB,
         .step = [] { giveConsent(A1->NavDDo, A1->NavDDoSt); core::countUp(*A1->PHDDo, 5); }},
        {.control = &TA6::PakaTSD, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorB,
         .step = [] {
             core::countDown(*A1->TSD);
             core::countDown(*A1->TSB);
             if (A1->TSB->value() == 2) A1->TSB->setValue(1);
         }},
        {.control = &TA6::PakaNavFDo, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(A1->NavFDo, A1->NavFDoSt); }},
        {.control = &TA6::PakaZavF, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { releaseRoute(A1->ZavF, A1->ZavFSt); }},
        {.control = &TA6::PakaNavFOd, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(A1->NavFOd, A1->NavFOdSt); }},
        {.control = &TA6::PakaNavKDo, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(A1->NavKDo, A1->NavKDoSt); }},
        // Releasing line B's route while St.2's signalman works lets the level crossing reopen.
        {.control = &TA6::PakaZavK, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] {
             if (releaseRoute(A1->ZavK, A1->ZavKSt) && A1->SignalistaB->on()) A1->PZZOpen->setValue(20);
         }},
        {.control = &TA6::PakaNavKOd, .reference = &TA6::PakaZavD, .inductor = &TA6::InduktorC,
         .step = [] { giveConsent(A1->NavKOd, A1->NavKOdSt); }},
        // The emergency buttons.
        {.control = &TA6::NRD, .reference = &TA6::NRFDo, .pushedUp = true, .inductor = &TA6::InduktorA,
         .step = [] { trainPassed(A1->NavDOdSt, A1->HrDOd); trainPassed(A1->NavDDoSt, A1->HrDDo); }},
        {.control = &TA6::NRFDo, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(A1->NavFDoSt, A1->HrFDo); }},
        {.control = &TA6::NRFOd, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(A1->NavFOdSt, A1->HrFOd); }},
        {.control = &TA6::NRKDo, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(A1->NavKDoSt, A1->HrKDo); }},
        {.control = &TA6::NRKOd, .reference = &TA6::NRD, .pushedUp = true, .inductor = &TA6::InduktorC,
         .step = [] { trainPassed(A1->NavKOdSt, A1->HrKOd); }},
        // The bells: St.1, the block post on line A, St.2 for line C and for line B.
        {.control = &TA6::ZvonekA, .reference = &TA6::ZvonekB, .inductor = &TA6::InduktorA,
         .step = [] { ringBox(A1->SignalistaA, A1->KodSt1->checked(), A6->KnoflikA, labelsD(), A7 ? A7->DestickaA : nullptr); }},
        {.control = &TA6::ZvonekB, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorB,
         .step = [] { A1->TSDOn->setValue(10); }},
        {.control = &TA6::ZvonekC, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorC,
         .step = [] { ringBox(A1->SignalistaC, A1->KodSt2->checked(), A6->KnoflikB, labelsF(), A8 ? A8->DestickaB : nullptr); }},
        {.control = &TA6::ZvonekD, .reference = &TA6::ZvonekA, .inductor = &TA6::InduktorC,
         .step = [] { ringBox(A1->SignalistaB, A1->KodSt2->checked(), A6->KnoflikC, labelsK(), A8 ? A8->DestickaA : nullptr); }},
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
    if (source == "I") {
        if (held) {
            forms::Image& inductor = *(A6->*held->inductor);
            inductor.setTop(inductor.top() + 2);
        }
        A1->Induktor->setOn(true);
    }
    if (source == "K") {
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

std::array<forms::Label*, 5> routeNumberLabels(char line) {
    if (line == 'D') return A7 ? std::array{A7->CisloD1, A7->CisloD2, A7->CisloD3, A7->CisloD4, A7->CisloD5} : std::array<forms::Label*, 5>{};
    if (!A8) return {};
    if (line == 'F') return {A8->CisloF1, A8->CisloF2, A8->CisloF3, A8->CisloF4, A8->CisloF5};
    return {A8->CisloK1, A8->CisloK2, A8->CisloK3, A8->CisloK4, A8->CisloK5};
}

void showRouteNumber(const forms::Image& knob, const std::array<forms::Label*, 5>& labels) {
    const int track = core::desk::office::knobTrack(knob.top() - A6->Blok->top());
    if (track > 0 && labels[size_t(track - 1)]) labels[size_t(track - 1)]->setVisible(true);
}

void stopDrive(forms::Timer& drive, forms::Image* inductor) {
    drive.setOn(false);
    if (drive.interval() == 200 && A1->Proud->text() == "I" && inductor) inductor->setTop(inductor->top() - 2);
    drive.setInterval(300);
    stopInductor();
    A1->Klika->setOn(false);
}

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

namespace {
Image inductorOf(size_t i) {
    static constexpr std::array<Image, 3> inductors = {&TA6::InduktorA, &TA6::InduktorB, &TA6::InduktorC};
    return inductors.at(i);
}
constexpr std::array<const char*, 3> InductorLetters = {"A", "B", "C"};
}  // namespace

void pressInductor(size_t i) {
    forms::guardError(std::string("A6I") + InductorLetters.at(i) + "-A", [&] {
        (A6->*inductorOf(i))->setTop(A6->Blok->top() + InductorDown);
        A1->Induktor->setOn(true);
        A1->Proud->setText("I");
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

void pressCrank() {
    A1->Klika->setOn(true);
    A1->Proud->setText("K");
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
