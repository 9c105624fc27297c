/*
 * Registers the handlers of the signal boxes by handing one registry to five registration
 * functions in turn; it keeps no state itself.
 */
#include "interlocking/boxes.h"

#include "interlocking/box_apparatus.h"
#include "interlocking/box_blocks.h"
#include "interlocking/crossings.h"
#include "interlocking/signal_keys.h"
#include "interlocking/signalman.h"

namespace interlocking {

void registerBoxes(forms::HandlerRegistry& r) {
    registerBoxBlocks(r);
    registerBoxApparatus(r);
    registerCrossings(r);
    registerSignalKeys(r);
    registerSignalmen(r);
}

}  // namespace interlocking
