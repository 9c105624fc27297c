/*
 * Fills one handler registry from the office desk's four groups in turn.
 */
#include "interlocking/office.h"

#include "interlocking/office_blocks.h"
#include "interlocking/office_emergency.h"
#include "interlocking/office_plates.h"
#include "interlocking/office_routes.h"

namespace interlocking {

void registerOffice(forms::HandlerRegistry& r) {
    registerOfficeBlocks(r);
    registerOfficePlates(r);
    // Also adds a global program-state entry that clears the releases' stepping directions.
    registerOfficeEmergency(r);
    registerOfficeRoutes(r);
}

}  // namespace interlocking
