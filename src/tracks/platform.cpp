// The per-track controls of the platform view, from its families of tracks and exit signals, and
// the track's cells of the state window.
#include "tracks/platform.h"

#include <stdexcept>
#include <string>

#include "core/refs.h"
#include "core/windows.h"

using layouts::TA1;
using layouts::TA5;

namespace tracks {

namespace {

// The cells of A1 that belong to tracks 1 to 5: the occupant, and the aspect cells and lists of the
// signals at the left end (L1 to L4, Se 1 on track 5) and at the right end (S1 to S4).
struct StateCells {
    core::Ref<forms::TextControl> occupant;
    core::Ref<forms::Edit> leftAspect;
    core::Ref<forms::ListBox> leftList;
    core::Ref<forms::Edit> rightAspect;
    core::Ref<forms::ListBox> rightList;
};

const std::array<StateCells, TrackCount>& stateCells() {
    static const std::array<StateCells, TrackCount> t = {{
        {{&A1, &TA1::Kolej1}, {&A1, &TA1::C19}, {&A1, &TA1::C20}, {&A1, &TA1::C31}, {&A1, &TA1::C32}},
        {{&A1, &TA1::Kolej2}, {&A1, &TA1::C22}, {&A1, &TA1::C23}, {&A1, &TA1::C34}, {&A1, &TA1::C35}},
        {{&A1, &TA1::Kolej3}, {&A1, &TA1::C25}, {&A1, &TA1::C26}, {&A1, &TA1::C37}, {&A1, &TA1::C38}},
        {{&A1, &TA1::Kolej4}, {&A1, &TA1::C28}, {&A1, &TA1::C29}, {&A1, &TA1::C40}, {&A1, &TA1::C41}},
        {{&A1, &TA1::Kolej5}, {&A1, &TA1::C16}, {&A1, &TA1::C17}, {}, {}},
    }};
    return t;
}

}  // namespace

bool KolejPeronu::isEmpty(int slot) const { return slots[size_t(slot)]->width() == A3->VozidloPrazdne->width(); }

KolejPeronu kolej(int n) {
    if (!isTrack(n)) throw std::invalid_argument("no platform track " + std::to_string(n));
    const size_t i = size_t(n - 1);
    const TA5::TracksRow& t = A5->Tracks[i];
    const StateCells& s = stateCells()[i];
    KolejPeronu k;
    k.number = n;
    k.slots = t.Slots;
    k.leftEnd = t.LeftEnd;
    k.rightEnd = t.RightEnd;
    k.left = {s.leftAspect(), s.leftList(), t.LeftEnd, {}};
    if (n <= 4) {
        const TA5::LeftSignalsRow& l = A5->LeftSignals[i];
        k.left.lamps = l.Lamps;
        k.right = {s.rightAspect(), s.rightList(), t.RightEnd, A5->RightSignals[i].Lamps};
        k.orderLeft = l.OrderLeft;
        k.orderRight = l.OrderRight;
    } else {
        k.left.lamps = {A5->N1, A5->N2, nullptr, nullptr};  // Se 1: white, blue
    }
    k.stop = t.Stop;
    k.board = t.Board;
    k.destination = t.Destination;
    k.engine = t.Engine;
    k.moveState = t.MoveState;
    k.moveSpeed = t.MoveSpeed;
    k.moveLeft = t.MoveLeft;
    k.moveRight = t.MoveRight;
    k.occupant = s.occupant();
    return k;
}

}  // namespace tracks
