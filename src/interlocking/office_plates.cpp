#include "interlocking/office_plates.h"

#include <algorithm>
#include <array>

#include "core/desk.h"
#include "core/guard.h"
#include "core/lines.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "forms/program_state.h"
#include "interlocking/office_blocks.h"
#include "interlocking/plate.h"

using layouts::TA3;
using layouts::TA6;

namespace interlocking {

namespace {

using namespace core::desk::office;
using core::desk::BellHeld;
using core::desk::BellRest;

// ---- plates ----------------------------------------------------------------------------------

struct OfficePlate {
    forms::Label* TA6::*plate;
    const char* dragCode;
    const char* releaseCode;
};

constexpr std::array<OfficePlate, 7> Plates = {{
    {.plate = &TA6::DestickaA, .dragCode = "62B2", .releaseCode = "62B3"},
    {.plate = &TA6::DestickaB, .dragCode = "62B5", .releaseCode = "62B6"},
    {.plate = &TA6::DestickaC, .dragCode = "62B8", .releaseCode = "62B9"},
    {.plate = &TA6::DestickaD, .dragCode = "62C1", .releaseCode = "62C2"},
    {.plate = &TA6::DestickaE, .dragCode = "62C4", .releaseCode = "62C5"},
    {.plate = &TA6::DestickaF, .dragCode = "62C7", .releaseCode = "62C8"},
    {.plate = &TA6::DestickaG, .dragCode = "62D0", .releaseCode = "62D1"},
}};

// The hand on the office's plates: one pointer for all seven, a dragging flag for each.
struct PlateHand {
    PlatePointer pointer;
    std::array<bool, 7> dragging{};
};
PlateHand& plateHand() {
    static PlateHand hand;
    return hand;
}

// ---- bells -----------------------------------------------------------------------------------

struct Bell {
    forms::Image* TA6::*bell;
    forms::Image* TA6::*inductor;  // put back to rest on the release
    const char* pressCode;
    const char* releaseCode;
};

constexpr std::array<Bell, 4> Bells = {{
    {.bell = &TA6::ZvonekA, .inductor = &TA6::InduktorA, .pressCode = "A6ZvkA-Md", .releaseCode = "A6ZvkA-Mu"},
    {.bell = &TA6::ZvonekB, .inductor = &TA6::InduktorB, .pressCode = "A6ZvkB-Md", .releaseCode = "A6ZvkB-Mu"},
    {.bell = &TA6::ZvonekC, .inductor = &TA6::InduktorC, .pressCode = "A6ZvkC-Md", .releaseCode = "A6ZvkC-Mu"},
    {.bell = &TA6::ZvonekD, .inductor = &TA6::InduktorC, .pressCode = "A6ZvkD-Md", .releaseCode = "A6ZvkD-Mu"},
}};

// ---- locks and keys --------------------------------------------------------------------------

// A lock of a line (core/lines.h: the lock and its places; it belongs to the line's departure
// block) and its key.
struct Lock {
    core::Line line;
    forms::Image* TA6::*key;
    const char* dragCode;
    const char* keyCode;

    const core::LineDef& def() const { return core::line(line); }
    forms::Image& image() const { return *def().officeLock(); }
    const LockPlaces& places() const { return *def().officeLockPlaces; }
    forms::SpinEdit& departure() const { return *(A1->*def().departure.office); }
};

const std::array<Lock, 2>& locks() {
    static const std::array<Lock, 2> t = {{
        {.line = core::Line::A, .key = &TA6::KlicA1, .dragCode = "62D6", .keyCode = "62D4"},
        {.line = core::Line::C, .key = &TA6::KlicB1, .dragCode = "62E1", .keyCode = "62D9"},
    }};
    return t;
}

// The hand on the locks: one remembered X for both, a dragging flag for each.
struct LockHand {
    int rememberedX = 0;
    std::array<bool, 2> dragging{};
};
LockHand& lockHand() {
    static LockHand hand;
    return hand;
}

bool keyHungUp(const Lock& l) { return (A6->*l.key)->top() == A6->Blok->top() + KeyHungTop; }

}  // namespace

int lockPosition(size_t i) {
    const Lock& l = locks().at(i);
    const forms::Image& lock = l.image();
    if (lock.left() == A6->Blok->left() + l.places().position1Left) return 1;
    if (lock.top() == A6->Blok->top() + LockUprightTop) return 2;
    return 3;
}

int klicStep(int x, int rememberedX, int position) {
    int next = position;
    if (x > rememberedX + 20) next = position + 1;
    if (x < rememberedX - 20) next = position - 1;
    // A drag beyond position 1 keeps the lock there; beyond position 3 it gives 4 (dragLock).
    return std::max(next, 1);
}

namespace {

// TA6.Desticka{A..G}MouseDown / MouseMove / MouseUp (the plate and its grip alike): the plate
// dragged open or shut, or clicked. Index 0 to 6 for A to G.
void pressOfficePlate(size_t i, int y) { pressPlate(plateHand().dragging.at(i), plateHand().pointer, y); }

void dragOfficePlate(size_t i, int y) {
    core::guardByOptions(Plates.at(i).dragCode,
                         [&] { dragPlate(*(A6->*Plates[i].plate), plateHand().dragging[i], plateHand().pointer, y); });
}

void releaseOfficePlate(size_t i, int y) {
    core::guardByOptions(Plates.at(i).releaseCode,
                         [&] { releasePlate(*(A6->*Plates[i].plate), plateHand().dragging[i], plateHand().pointer, y); });
}

// TA6.Zvonek{A..D}MouseDown / MouseUp: the bell held (the office block drive rings through it)
// and let go.
void pressBell(size_t i) {
    const Bell& b = Bells.at(i);
    forms::guardError(b.pressCode, [&] {
        (A6->*b.bell)->setTop(A6->Blok->top() + BellHeld);
        A1->ZaverDK->setOn(true);
        core::Zvuk("ZvonekOnPlay");
    });
}

void releaseBell(size_t i) {
    const Bell& b = Bells.at(i);
    forms::guardError(b.releaseCode, [&] {
        (A6->*b.bell)->setTop(A6->Blok->top() + BellRest);
        (A6->*b.inductor)->setTop(A6->Blok->top() + InductorRest);
        stopInductor();
        A1->ZaverDK->setOn(false);
        A1->ZaverDK->setInterval(300);
        core::Zvuk("ZvonekOffPlay");
        core::Zvuk("KlikaStop");
        A1->Klika->setOn(false);
    });
}

// TA6.Klic{A,B}MouseDown / MouseMove / MouseUp: the lock of line A (0) or line C (1) turned
// between its positions 1, 2 and 3 while its key is in and its departure block at rest.
void pressLock(size_t i, int x) {
    lockHand().rememberedX = x;
    lockHand().dragging.at(i) = true;
}

void releaseLock(size_t i) { lockHand().dragging.at(i) = false; }

void dragLock(size_t i, int x) {
    const Lock& l = locks().at(i);
    core::guardByOptions(l.dragCode, [&] {
        LockHand& hand = lockHand();
        if (keyHungUp(l) || !hand.dragging[i] || l.departure().value() != 1) return;
        const int p = lockPosition(i);
        const int q = klicStep(x, hand.rememberedX, p);
        if (q == p) return;
        if (q > 3) {
            // Dragged on past position 3: the lock stays there and the drag ends, as on reaching it.
            hand.dragging[i] = false;
            return;
        }
        hand.rememberedX = x;
        forms::Image& lock = l.image();
        static constexpr std::array<forms::Image* TA3::*, 3> pictures = {&TA3::KlicOff, &TA3::Klic0, &TA3::KlicOn};
        lock.assignFrom(*(A3->*pictures[size_t(q - 1)]));
        lock.setLeft(A6->Blok->left() + (q == 1 ? l.places().position1Left : l.places().turnedLeft));
        if (q == 2) {
            lock.setTop(A6->Blok->top() + LockUprightTop);
        } else {
            // An end position ends the drag.
            lock.setTop(A6->Blok->top() + LockLyingTop);
            hand.dragging[i] = false;
        }
    });
}

// TA6.Klic{A,B}1DblClick: the key taken from its hook into the lock, or back out of the lock in
// position 1 or 3.
void takeKey(size_t i) {
    const Lock& l = locks().at(i);
    core::guardByOptions(l.keyCode, [&] {
        forms::Image& key = *(A6->*l.key);
        if (keyHungUp(l)) {
            key.setTop(A6->Blok->top() + KeyInsertedTop);
            key.setLeft(A6->Blok->left() + l.places().keyInsertedLeft);
        } else if (l.image().top() == A6->Blok->top() + LockLyingTop) {
            key.setTop(A6->Blok->top() + KeyHungTop);
            key.setLeft(A6->Blok->left() + l.places().keyHungLeft);
        }
    });
}

}  // namespace

void registerOfficePlates(forms::HandlerRegistry& r) {
    r.onMemberMouse("TA6.DestickaMouseDown",
                    [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int y) { pressOfficePlate(i, y); });
    r.onMemberMouseMove("TA6.DestickaMouseMove",
                        [](size_t i, forms::Control&, forms::Shift, int, int y) { dragOfficePlate(i, y); });
    r.onMemberMouse("TA6.DestickaMouseUp",
                    [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int y) { releaseOfficePlate(i, y); });
    r.onMemberMouse("TA6.ZvonekMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { pressBell(i); });
    r.onMemberMouse("TA6.ZvonekMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { releaseBell(i); });
    r.onMemberMouse("TA6.KlicMouseDown", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int x, int) { pressLock(i, x); });
    r.onMemberMouseMove("TA6.KlicMouseMove", [](size_t i, forms::Control&, forms::Shift, int x, int) { dragLock(i, x); });
    r.onMemberMouse("TA6.KlicMouseUp", [](size_t i, forms::Control&, forms::MouseButton, forms::Shift, int, int) { releaseLock(i); });
    r.onMemberNotify("TA6.Klic1DblClick", [](size_t i, forms::Control&) { takeKey(i); });
    forms::ProgramState::global().add("office plates and locks in hand", [] {
        plateHand() = {};
        lockHand() = {};
    });
}

}  // namespace interlocking
