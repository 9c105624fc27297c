#include "traffic/register.h"

#include "core/phases.h"
#include "traffic/calls.h"
#include "traffic/inbound.h"

namespace traffic {

void registerTraffic() {
    core::TickPhases& phases = core::tickPhases();
    phases.nabidkyVlaku = NabidkyVlaku;
    phases.vlakyOd = VlakyOd;
}

}  // namespace traffic
