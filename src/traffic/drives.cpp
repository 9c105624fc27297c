#include "traffic/drives.h"

#include <array>
#include <vector>

#include "core/countdown.h"
#include "core/desk.h"
#include "core/refs.h"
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

namespace {

using Field = forms::SpinEdit* TA1::*;
using core::Ref;

// A handle counts as held while it stands lower than its reference (another picture's Top plus
// an offset): in St.1 a block handle against the box's other block handle and the route-lock
// handle against a hidden picture at its rest, in St.2 every handle against the frame picture.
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

// A block given back: the office's field, the box's consent field and the box's train block run
// down to 1.
struct GiveBack {
    Handle handle;
    std::array<Field, 3> fields;
    void (*after)() = nullptr;  // what else the step does
};

// A route locked: the office's route lock runs up to 5 first, then the box's follows and the
// label of the locked track shows. It needs the handle held, the office's direction lock on the
// route the levers set, and a consent: a box consent field at 6 or the office's lock key in its
// position 3 (where the line has one), and on some lines a closed level crossing.
struct RouteLock {
    Handle handle;
    Field office, box;
    Field cesta, kolej;
    std::array<Field, 2> consents;
    Ref<forms::Image> key{};  // none where the line has no key
    int keyLeft = 0;          // the key's Left against the office desk's frame in position 3
    bool needsCrossingM = false;
    std::array<forms::Label*, 4> (*labels)();

    bool consent() const {
        for (Field f : consents)
            if ((A1->*f)->value() == 6) return true;
        const forms::Image* k = key();
        return k && A6 && k->left() == A6->Blok->left() + keyLeft && k->top() == A6->Blok->top() + core::desk::KlicPosition3Top;
    }
};

struct Bell {
    Ref<forms::Image> bell;
    Ref<forms::Label> plate;  // the office desk plate it raises
};

// One step of a box is its blocks and route locks in the box's order, then its bells.
struct Part {
    const GiveBack* giveBack = nullptr;
    const RouteLock* lock = nullptr;
};

struct Box {
    forms::Timer* TA1::*timer;
    const char* error;
    const char* rewind;
    const char* play;
    Ref<forms::Image> inductor;
    Ref<forms::Image> frame;  // the box's frame picture: the bells' reference
    bool giveBackNeedsLineEnd;  // St.1 gives a block back only while line A's end section is free
    std::vector<Part> parts;
    std::vector<Bell> bells;
};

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
    if (A1->SmerA->text() != "Poloautoblok") return;
    const UsekTrati& end = linka('A').stationEnd().usek;
    if (end.inbound() || end.outbound() || end.count() < 0) return;
    const std::vector<timetable::Row> rows = timetable::rowsOf(end.occupant());
    for (timetable::Row r : rows) r.clearInbound();
    if (!rows.empty()) {
        end.setOccupant(Volna);
        end.setCount(0);
    }
}

std::array<forms::Label*, 4> labelsD() { return A7 ? A7->RouteLabels[0].Labels : std::array<forms::Label*, 4>{}; }
std::array<forms::Label*, 4> labelsK() { return A8 ? A8->RouteLabels[0].Labels : std::array<forms::Label*, 4>{}; }
std::array<forms::Label*, 4> labelsF() { return A8 ? A8->RouteLabels[1].Labels : std::array<forms::Label*, 4>{}; }

Handle st1(forms::Image* TA7::*h, forms::Image* TA7::*reference) { return {{&A7, h}, {&A7, reference}, 0}; }
Handle st2(forms::Image* TA8::*h, int offset) { return {{&A8, h}, {&A8, &TA8::Blok}, offset}; }

const Box& st1Box() {
    static const GiveBack departure{.handle = st1(&TA7::PakaNavDDo, &TA7::PakaNavDOd),
                                    .fields = {&TA1::NavDDo, &TA1::NavDDoSt, &TA1::HrDDo}};
    static const GiveBack arrival{.handle = st1(&TA7::PakaNavDOd, &TA7::PakaNavDDo),
                                  .fields = {&TA1::NavDOd, &TA1::NavDOdSt, &TA1::HrDOd},
                                  .after = st1ArrivalGivenBack};
    static const RouteLock lock{.handle = st1(&TA7::PakaZavD, &TA7::PakaVl),
                                .office = &TA1::ZavD,
                                .box = &TA1::ZavDSt,
                                .cesta = &TA1::CestaA,
                                .kolej = &TA1::KolejA,
                                .consents = {&TA1::NavDOdSt, &TA1::NavDDoSt},
                                .key = {&A6, &TA6::KlicA},
                                .keyLeft = core::desk::KlicAPosition3,
                                .labels = labelsD};
    static const Box box{.timer = &TA1::ZaverSt1,
                         .error = "A1ZSt1",
                         .rewind = "ZaverSt1Rewind",
                         .play = "ZaverSt1Play",
                         .inductor = {&A7, &TA7::Induktor},
                         .frame = {&A7, &TA7::Blok},
                         .giveBackNeedsLineEnd = true,
                         .parts = {{.giveBack = &departure}, {.lock = &lock}, {.giveBack = &arrival}},
                         .bells = {{.bell = {&A7, &TA7::ZvonekA}, .plate = {&A6, &TA6::DestickaB}},
                                   {.bell = {&A7, &TA7::ZvonekB}, .plate = {&A6, &TA6::DestickaA}}}};
    return box;
}

const Box& st2Box() {
    static const GiveBack arrivalB{.handle = st2(&TA8::PakaNavKOd, core::desk::St2BlockHandlePressed),
                                   .fields = {&TA1::NavKOd, &TA1::NavKOdSt, &TA1::HrKOd}};
    static const GiveBack departureB{.handle = st2(&TA8::PakaNavKDo, core::desk::St2BlockHandlePressed),
                                     .fields = {&TA1::NavKDo, &TA1::NavKDoSt, &TA1::HrKDo}};
    static const GiveBack arrivalC{.handle = st2(&TA8::PakaNavFOd, core::desk::St2BlockHandlePressed),
                                   .fields = {&TA1::NavFOd, &TA1::NavFOdSt, &TA1::HrFOd}};
    static const GiveBack departureC{.handle = st2(&TA8::PakaNavFDo, core::desk::St2BlockHandlePressed),
                                     .fields = {&TA1::NavFDo, &TA1::NavFDoSt, &TA1::HrFDo}};
    static const RouteLock lockB{.handle = st2(&TA8::PakaZavK, core::desk::St2RouteLockHandlePressed),
                                 .office = &TA1::ZavK,
                                 .box = &TA1::ZavKSt,
                                 .cesta = &TA1::CestaB,
                                 .kolej = &TA1::KolejB,
                                 .consents = {&TA1::NavKOdSt, &TA1::NavKDoSt},
                                 .needsCrossingM = true,
                                 .labels = labelsK};
    static const RouteLock lockC{.handle = st2(&TA8::PakaZavF, core::desk::St2RouteLockHandlePressed),
                                 .office = &TA1::ZavF,
                                 .box = &TA1::ZavFSt,
                                 .cesta = &TA1::CestaC,
                                 .kolej = &TA1::KolejC,
                                 .consents = {&TA1::NavFOdSt, &TA1::NavFDoSt},
                                 .key = {&A6, &TA6::KlicB},
                                 .keyLeft = core::desk::KlicBPosition3,
                                 .labels = labelsF};
    static const Box box{.timer = &TA1::ZaverSt2,
                         .error = "A1ZSt2",
                         .rewind = "ZaverSt2Rewind",
                         .play = "ZaverSt2Play",
                         .inductor = {&A8, &TA8::Induktor},
                         .frame = {&A8, &TA8::Blok},
                         .giveBackNeedsLineEnd = false,
                         .parts = {{.giveBack = &arrivalB}, {.lock = &lockB}, {.giveBack = &departureB},
                                   {.giveBack = &arrivalC}, {.lock = &lockC}, {.giveBack = &departureC}},
                         .bells = {{.bell = {&A8, &TA8::ZvonekA}, .plate = {&A6, &TA6::DestickaG}},
                                   {.bell = {&A8, &TA8::ZvonekB}, .plate = {&A6, &TA6::DestickaF}},
                                   {.bell = {&A8, &TA8::ZvonekC}, .plate = {&A6, &TA6::DestickaE}},
                                   {.bell = {&A8, &TA8::ZvonekD}, .plate = {&A6, &TA6::DestickaD}}}};
    return box;
}

bool bellHeld(const Box& b, const Bell& bell) {
    const forms::Image* i = bell.bell();
    const forms::Image* f = b.frame();
    return i && f && i->top() == f->top() + core::desk::BellHeld;
}

void giveBack(const Box& b, const GiveBack& g) {
    if (!g.handle.held() || (b.giveBackNeedsLineEnd && A1->IKA->text() != Volna)) return;
    for (Field f : g.fields) core::countDown(*(A1->*f));
    if (g.after) g.after();
}

void lockRoute(const RouteLock& l) {
    if (!l.handle.held() || (l.needsCrossingM && A1->PZM->text() != "Uzavřený")) return;
    const int64_t route = (A1->*l.cesta)->value();
    if (route != (A1->*l.kolej)->value() || !l.consent()) return;
    forms::SpinEdit& office = *(A1->*l.office);
    if (office.value() == 5) {
        core::countUp(*(A1->*l.box), 5);
        if (route >= 1 && route <= 4)
            if (forms::Label* label = l.labels()[size_t(route - 1)]) label->setVisible(true);
    }
    core::countUp(office, 5);
}

void step(const Box& b) {
    for (const Part& p : b.parts) {
        if (p.giveBack) giveBack(b, *p.giveBack);
        if (p.lock) lockRoute(*p.lock);
    }
    for (const Bell& bell : b.bells) {
        if (!bellHeld(b, bell)) continue;
        if (forms::Label* plate = bell.plate()) {
            plate->setHeight(85);
            plate->setColor(forms::colors::White);
        }
    }
}

bool anyHandleHeld(const Box& b) {
    for (const Part& p : b.parts)
        if ((p.giveBack && p.giveBack->handle.held()) || (p.lock && p.lock->handle.held())) return true;
    return false;
}

// The first tick after a press arms the drive: from now on a step every 200 ms, the drive's sound
// (not for a bell alone), and the current source: the inductor pressed down, or the crank turned.
void drive(const Box& b) {
    forms::Timer& timer = *(A1->*b.timer);
    if (timer.interval() == 200) {
        step(b);
        return;
    }
    timer.setInterval(200);
    if (anyHandleHeld(b)) {
        core::Zvuk(b.rewind);
        core::Zvuk(b.play);
    }
    const std::string& source = A1->Proud->text();
    if (source == "I") {
        if (forms::Image* inductor = b.inductor()) inductor->setTop(inductor->top() + 2);
        A1->Induktor->setOn(true);
    } else if (source == "K") {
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
        {.drive = &TA1::ZaverSt1,
         .lamps = {{&A7, &TA7::Induktor2}},
         .cranks = {{.image = {&A7, &TA7::Klika}, .first = &TA3::KlikaPOn, .second = &TA3::KlikaPOff}}},
        {.drive = &TA1::ZaverSt2,
         .lamps = {{&A8, &TA8::Induktor2}},
         .cranks = {{.image = {&A8, &TA8::KlikaL}, .first = &TA3::KlikaLOn, .second = &TA3::KlikaLOff},
                    {.image = {&A8, &TA8::KlikaP}, .first = &TA3::KlikaPOff, .second = &TA3::KlikaPOn}}},
    }};
    return t;
}

}  // namespace

void zaverSt1Timer() { forms::guardError(st1Box().error, [] { drive(st1Box()); }); }
void zaverSt2Timer() { forms::guardError(st2Box().error, [] { drive(st2Box()); }); }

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

void registerDrives(forms::HandlerRegistry& r) {
    r.onNotify("TA1.ZaverSt1Timer", [](forms::Control&) { zaverSt1Timer(); });
    r.onNotify("TA1.ZaverSt2Timer", [](forms::Control&) { zaverSt2Timer(); });
    r.onNotify("TA1.InduktorTimer", [](forms::Control&) { induktorTimer(); });
    r.onNotify("TA1.KlikaTimer", [](forms::Control&) { klikaTimer(); });
}

}  // namespace traffic
