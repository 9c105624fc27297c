/*
 * Connects the timetable to the rest of the program by storing its reset actions, close handler
 * and tick steps where the program-wide state, the handler registry and the clock tick will call
 * them.
 */
#include "timetable/register.h"

#include "core/phases.h"
#include "forms/program_state.h"
#include "timetable/builtin.h"
#include "timetable/file_feed.h"
#include "timetable/grid.h"

namespace timetable {

void registerTimetable(forms::HandlerRegistry& r) {
    // Program-wide: they outlive a game and go only with the program.
    auto& state = forms::ProgramState::global();
    state.add("due flags", [] { VestaveneVlaky().fill(NotAnnounced); });
    registerFileTrainReset();
    r.onClose("TA2.FormClose", formClose);
    core::TickPhases& phases = core::tickPhases();
    phases.vestaveneOhlaseni = announceBuiltInTrains;
    phases.hlidaniGrafikonu = HlidaniGrafikonu;
    phases.zapisVlakuGrafikon = ZapisVlakuGrafikon;
    // Each step captures its n by value because it runs after the loop has ended; filler n sits in
    // slot n - 1.
    for (int n = 1; n <= 9; ++n) phases.zapisVlaku[size_t(n - 1)] = [n] { ZapisVlaku(n); };
}

}  // namespace timetable
