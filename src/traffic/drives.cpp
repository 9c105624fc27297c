#include "traffic/drives.h"

#include <array>
#include <vector>

#include "core/cell_words.h"
#include "core/countdown.h"
#include "core/desk.h"
#include "core/lines.h"
#include "core/refs.h"
#include "core/routes.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "timetable/grid.h"
#include "traffic/lines.h"

using layouts::TA1;
using layouts::TA3;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace traffic {

namespace words = core::words;

namespace {

using Field = forms::SpinEdit* TA1::*;
using core::Ref;

// A handle counts as held while it stands lower than its reference (another picture's Top plus
// an offset): in St.1 a block handle against the box's other block handle and the route-lock
// handle against a hidden picture at its rest, in St.2 every handle against its rest on the block
// panel.
struct Handle {
    Ref<forms::Image> image;
    Ref<forms::Image> reference;
    int offset;

    bool held() const {
        const forms::Image* h = image();
        const forms::Image* r = reference();
        return h && r && h->top() > r->top() + offset;
    }
};

// One part of a box's step, on one of its lines (core/lines.h): a block given back (the office's
// consent window, the box's consent and its block window of the movement run down to 1), or the
// line's route locked. A route is locked while its handle is held, the office's direction lock
// names the route the levers set, and a consent stands: a box consent at 6 or the line's office
// lock in its position 3 (where the line has one); and, where the line needs one, its level
// crossing closed. The office's route lock runs up to 5 first, then the box's follows and the
// label of the locked track shows.
struct Part {
    core::Line line;
    enum What { GiveBackArrival, RouteLock, GiveBackDeparture } what;
    Handle handle;
    void (*after)() = nullptr;  // what else the step does
};

// What sets the two boxes' drives apart; their lines, handles and cells are the table of lines.
struct BoxDef {
    core::Box box;
    const char* error;
    bool giveBackNeedsLineEnd;  // St.1 gives a block back only while line A's end section is free
    std::array<Part::What, 3> order;  // a line's parts in the order of the box's step
    // Where the drive measures a handle of a line from.
    Handle (*handle)(const core::LineDef&, Part::What);
    void (*arrivalGivenBack)() = nullptr;  // what else the arrival's give-back does
};

struct Box {
    core::Box box;
    const char* error;
    bool giveBackNeedsLineEnd;
    std::vector<Part> parts;  // in the order of the box's step, which then rings its bells
};

Box makeBox(const BoxDef& d) {
    Box b{.box = d.box, .error = d.error, .giveBackNeedsLineEnd = d.giveBackNeedsLineEnd, .parts = {}};
    for (core::Line line : core::linesOf(d.box))
        for (Part::What w : d.order)
            b.parts.push_back({.line = line, .what = w, .handle = d.handle(core::line(line), w),
                               .after = w == Part::GiveBackArrival ? d.arrivalGivenBack : nullptr});
    return b;
}

// St.1's arrival block given back with the office's arrival block at rest: the block post's field
// of trains to the station falls too (skipping 2), and under the semi-automatic block the train at
// line A's station end has arrived: its rows' arrival halves are cleared and the section freed.
// A train whose count still runs there (one coming in, or one of ours going out) has not arrived
// and is left alone: freeing the section under it would leave its count running with no train, and
// the next departure to line A, whose count must stand still in the station, would never leave.
// So is a departure of ours already agreed there (its booked count below 0): the handle is still
// held after the block is back, and the agreement must not be undone under the leaving train.
void st1ArrivalGivenBack() {
    if (A1->PHDOd->value() != 1) return;
    core::countDown(*A1->NavBDo);
    if (A1->NavBDo->value() == 2) A1->NavBDo->setValue(1);
    if (A1->SmerA->text() != words::Poloautoblok) return;
    const UsekTrati& end = linka('A').stationEnd().usek;
    if (end.inbound() || end.outbound() || end.count() < 0) return;
    const std::vector<timetable::Row> rows = timetable::rowsOf(end.occupant());
    for (timetable::Row r : rows) r.clearInbound();
    if (!rows.empty()) {
        end.setOccupant(words::Free);
        end.setCount(0);
    }
}

// In St.1 a block handle is held while it stands below the line's other block handle, the
// route-lock handle while it stands below a hidden picture at its rest.
Handle st1Handle(const core::LineDef& l, Part::What w) {
    switch (w) {
        case Part::GiveBackArrival: return {l.arrival.boxHandle, l.departure.boxHandle, 0};
        case Part::GiveBackDeparture: return {l.departure.boxHandle, l.arrival.boxHandle, 0};
        case Part::RouteLock: break;
    }
    return {l.routeLockHandle, {&A7, &TA7::PakaVl}, 0};
}

// In St.2 every handle is held while it stands below its rest on the box's block panel.
Handle st2Handle(const core::LineDef& l, Part::What w) {
    namespace at = core::desk::box;
    const Ref<forms::Image>& panel = core::boxDesk(l.box).blok;
    switch (w) {
        case Part::GiveBackArrival: return {l.arrival.boxHandle, panel, at::BlockHandleRest};
        case Part::GiveBackDeparture: return {l.departure.boxHandle, panel, at::BlockHandleRest};
        case Part::RouteLock: break;
    }
    return {l.routeLockHandle, panel, at::RouteLockRest};
}

const Box& st1Box() {
    static const Box box = makeBox({.box = core::Box::St1,
                                    .error = "A1ZSt1",
                                    .giveBackNeedsLineEnd = true,
                                    .order = {Part::GiveBackDeparture, Part::RouteLock, Part::GiveBackArrival},
                                    .handle = st1Handle,
                                    .arrivalGivenBack = st1ArrivalGivenBack});
    return box;
}

const Box& st2Box() {
    static const Box box = makeBox({.box = core::Box::St2,
                                    .error = "A1ZSt2",
                                    .giveBackNeedsLineEnd = false,
                                    .order = {Part::GiveBackArrival, Part::RouteLock, Part::GiveBackDeparture},
                                    .handle = st2Handle});
    return box;
}

void giveBack(const Box& b, const Part& p) {
    if (!p.handle.held() || (b.giveBackNeedsLineEnd && (A1->*core::line(p.line).lineEnd)->text() != words::Free)) return;
    const core::LineMovement& m = core::line(p.line).of(p.what == Part::GiveBackArrival ? core::Movement::Arrival : core::Movement::Departure);
    for (Field f : {m.office, m.consent, m.block}) core::countDown(*(A1->*f));
    if (p.after) p.after();
}

bool consent(const core::LineDef& l) {
    for (Field f : {l.arrival.consent, l.departure.consent})
        if ((A1->*f)->value() == 6) return true;
    const forms::Image* k = l.officeLock();
    return k && A6 && k->left() == A6->Blok->left() + l.officeLockPlaces->turnedLeft &&
           k->top() == A6->Blok->top() + core::desk::KlicPosition3Top;
}

void lockRoute(const Part& p) {
    const core::LineDef& l = core::line(p.line);
    if (!p.handle.held() || (l.routeLockCrossing && (A1->*l.routeLockCrossing->state)->text() != words::CrossingClosed)) return;
    const int64_t route = (A1->*l.route)->value();
    // Only a route whose key stands turned is locked: the key locks the route's levers.
    if (route != (A1->*l.readout)->value() || !consent(l) || !core::routeKeyTurned(p.line)) return;
    forms::SpinEdit& office = *(A1->*l.officeRouteLock);
    if (office.value() == 5) {
        core::countUp(*(A1->*l.routeLock), 5);
        if (route >= 1 && route <= 4)
            if (forms::Label* label = core::routeNumber(p.line, int(route))) label->setVisible(true);
    }
    core::countUp(office, 5);
}

// A box's bell held opens the office's plate it rings: each line's two bells of the box, the
// line's two plates.
void ringOffice(const Box& b) {
    const forms::Image* frame = core::boxDesk(b.box).blok();
    if (!frame) return;
    for (core::Line line : core::linesOf(b.box)) {
        const core::LineDef& l = core::line(line);
        for (size_t i = 0; i < l.boxBells.size(); ++i) {
            const forms::Image* bell = l.boxBells[i]();
            if (!bell || bell->top() != frame->top() + core::desk::BellHeld) continue;
            if (forms::Label* plate = l.officePlates[i]()) {
                plate->setHeight(85);
                plate->setColor(forms::colors::White);
            }
        }
    }
}

void step(const Box& b) {
    for (const Part& p : b.parts) {
        if (p.what == Part::RouteLock)
            lockRoute(p);
        else
            giveBack(b, p);
    }
    ringOffice(b);
}

bool anyHandleHeld(const Box& b) {
    for (const Part& p : b.parts)
        if (p.handle.held()) return true;
    return false;
}

// The first tick after a press arms the drive: from now on a step every 200 ms, the drive's sound
// (not for a bell alone), and the current source: the inductor pressed down, or the crank turned.
void drive(const Box& b) {
    const core::BoxDesk& desk = core::boxDesk(b.box);
    forms::Timer& timer = *(A1->*desk.drive);
    if (timer.interval() == 200) {
        step(b);
        return;
    }
    timer.setInterval(200);
    if (anyHandleHeld(b)) {
        core::Zvuk(desk.driveRewind);
        core::Zvuk(desk.drivePlay);
    }
    const std::string& source = A1->Proud->text();
    if (source == words::InductorCurrent) {
        if (forms::Image* inductor = desk.inductor()) inductor->setTop(inductor->top() + 2);
        A1->Induktor->setOn(true);
    } else if (source == words::CrankCurrent) {
        core::Zvuk("KlikaPlay");
        A1->Klika->setOn(true);
    }
}

// The current sources of the three desks that have drives: the office's (A1.ZaverDK), St.1's
// and St.2's.
struct Desk {
    forms::Timer* TA1::*drive;
    std::vector<Ref<forms::Image>> lamps;
    // The cranks and their pictures in the two phases of a turn.
    struct Crank {
        Ref<forms::Image> image;
        forms::Image* TA3::*first;
        forms::Image* TA3::*second;
    };
    std::vector<Crank> cranks;
};

const std::array<Desk, 3>& desks() {
    static const std::array<Desk, 3> t = {{
        {.drive = &TA1::ZaverDK,
         .lamps = {{&A6, &TA6::InduktorA2}, {&A6, &TA6::InduktorB2}, {&A6, &TA6::InduktorC2}},
         .cranks = {{.image = {&A6, &TA6::KlikaL}, .first = &TA3::KlikaLOn, .second = &TA3::KlikaLOff},
                    {.image = {&A6, &TA6::KlikaS}, .first = &TA3::KlikaLOn, .second = &TA3::KlikaLOff},
                    {.image = {&A6, &TA6::KlikaP}, .first = &TA3::KlikaPOff, .second = &TA3::KlikaPOn}}},
        {.drive = core::boxDesk(core::Box::St1).drive,
         .lamps = {{&A7, &TA7::Induktor2}},
         .cranks = {{.image = {&A7, &TA7::Klika}, .first = &TA3::KlikaPOn, .second = &TA3::KlikaPOff}}},
        {.drive = core::boxDesk(core::Box::St2).drive,
         .lamps = {{&A8, &TA8::Induktor2}},
         .cranks = {{.image = {&A8, &TA8::KlikaL}, .first = &TA3::KlikaLOn, .second = &TA3::KlikaLOff},
                    {.image = {&A8, &TA8::KlikaP}, .first = &TA3::KlikaPOff, .second = &TA3::KlikaPOn}}},
    }};
    return t;
}

// TA1.ZaverSt1Timer, TA1.ZaverSt2Timer: one tick of the box's drive. Guarded with "Error A1ZSt1"
// ("A1ZSt2").
void zaverSt1Timer() { forms::guardError(st1Box().error, [] { drive(st1Box()); }); }
void zaverSt2Timer() { forms::guardError(st2Box().error, [] { drive(st2Box()); }); }

// TA1.InduktorTimer: the inductor lamps of the running drives blink. TA1.KlikaTimer: the cranks
// of the running drives turn.
void induktorTimer() {
    forms::Timer& t = *A1->Induktor;
    const bool lit = t.interval() == 50;
    t.setInterval(lit ? 51 : 50);
    for (const Desk& d : desks())
        for (const Ref<forms::Image>& lamp : d.lamps)
            if (forms::Image* l = lamp()) l->setVisible(lit && (A1->*d.drive)->on());
}

void klikaTimer() {
    forms::Timer& t = *A1->Klika;
    const bool first = t.interval() == 100;
    t.setInterval(first ? 101 : 100);
    for (const Desk& d : desks()) {
        if (!(A1->*d.drive)->on()) continue;
        for (const Desk::Crank& c : d.cranks)
            if (forms::Image* image = c.image()) image->assignFrom(*(A3->*(first ? c.first : c.second)));
    }
}

}  // namespace

void registerDrives(forms::HandlerRegistry& r) {
    r.onNotify("TA1.ZaverSt1Timer", [](forms::Control&) { zaverSt1Timer(); });
    r.onNotify("TA1.ZaverSt2Timer", [](forms::Control&) { zaverSt2Timer(); });
    r.onNotify("TA1.InduktorTimer", [](forms::Control&) { induktorTimer(); });
    r.onNotify("TA1.KlikaTimer", [](forms::Control&) { klikaTimer(); });
}

}  // namespace traffic
