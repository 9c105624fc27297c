/*
 * Holds the program's single record of tick routines, empty when first asked for.
 */
#include "core/phases.h"

namespace core {

TickPhases& tickPhases() {
    static TickPhases phases;
    return phases;
}

}  // namespace core
