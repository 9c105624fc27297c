/*
 * Binds event names such as TA1.HodinyTimer to the core's routines, some directly and the rest
 * through the register functions of its parts, all into the one global registry.
 */
#include "core/register.h"

#include "core/aspects.h"
#include "core/blinker.h"
#include "core/blocks.h"
#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/indicators.h"
#include "core/phases.h"
#include "core/scenery.h"
#include "core/sound.h"
#include "core/speed.h"
#include "core/state_window.h"
#include "forms/handlers.h"
#include "forms/program_state.h"

namespace core {

// The reset given to ProgramState assigns an empty record, dropping every installed routine, so a
// subsystem's phases must be installed after it runs.
void registerCoreHandlers() {
    // The tick's phases are installed by the subsystems as they register their handlers.
    forms::ProgramState::global().add("tick phases", [] { tickPhases() = {}; });
    auto& r = forms::HandlerRegistry::global();
    r.onNotify("TA1.HodinyTimer", hodinyTimer);
    r.onClose("TA1.FormClose", formClose);
    r.onNotify("TA1.Label1Click", label1Click);
    registerAspectHandlers(r);
    registerBlockHandlers(r);
    registerIndicatorHandlers(r);
    registerBlinkerHandlers(r);
    // These belong to the views TA6, TA7 and TA8, not TA1: showing one rewrites the neighbours'
    // names.
    registerSceneryHandlers(r);
    r.onNotify("TA1.RychlostChange", rychlostChange);
    registerDiagnosticsHandlers(r);
    r.onNotify("TA1.SoundButtonClick", soundButtonClick);
}

}  // namespace core
