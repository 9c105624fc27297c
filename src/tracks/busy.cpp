#include "tracks/busy.h"

#include "core/cell_words.h"
#include "tracks/shunting.h"

namespace tracks {

namespace words = core::words;

namespace {

TrainRuns trainRuns = nullptr;

}  // namespace

void installTrainRuns(TrainRuns runs) { trainRuns = runs; }

Busy busy(int n) {
    if (trainRuns) {
        if (const Busy b = trainRuns(n); b != Busy::No) return b;
    }
    const HnaciVozidlo v = hnaciVozidlo(n);
    if (v.state().value() != 0 || v.timer(-1).on() || v.timer(1).on()) return Busy::Shunting;
    // A track's engine is away only while its vehicles stand there: a free track has no engine.
    if (v.position() == "0" && v.kolej.occupant->text() != core::words::Free) return Busy::EngineAway;
    return Busy::No;
}

}  // namespace tracks
