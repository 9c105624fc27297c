/*
 * Hooks the line traffic into the clock tick's phases, gives the tracks their query for running
 * trains, and binds each line's two timers to shared routines.
 */
#include "traffic/register.h"

#include "core/phases.h"
#include "traffic/block_post.h"
#include "traffic/calls.h"
#include "traffic/drives.h"
#include "traffic/inbound.h"
#include "traffic/outbound.h"
#include "traffic/station.h"

namespace traffic {

void registerTraffic(forms::HandlerRegistry& r) {
    core::TickPhases& phases = core::tickPhases();
    phases.nabidkyVlaku = NabidkyVlaku;
    phases.vlakyOd = VlakyOd;
    phases.vlakyDo = VlakyDo;
    tracks::installTrainRuns(trainRunOn);
    registerBlockPost(r);
    registerDrives(r);
    for (const Linka& l : linky()) {
        const std::string name(1, l.name);
        // The handlers keep a reference into the table behind linky(), so its entries must outlive
        // them unmoved; 'A' yields "TA1.TimerVlakAOdTimer".
        r.onNotify("TA1.TimerVlak" + name + "OdTimer", [&l](forms::Control&) { entryTick(l); });
        r.onNotify("TA1.TimerVlak" + name + "DoTimer", [&l](forms::Control&) { exitTick(l); });
    }
}

}  // namespace traffic
