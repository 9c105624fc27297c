/*
 * Holds one constant table per signal box and picks it by box, so routines shared by the two boxes
 * need no branches of their own. The picture entries are given as the address of a window variable
 * and a member of its class, not as the image itself.
 */
#include "interlocking/box_desk.h"

#include "core/desk.h"

using layouts::TA1;
using layouts::TA7;
using layouts::TA8;

namespace interlocking {

const BoxDesk& boxDesk(Box b) {
    // Both tables are built on the first call, whichever box it asks for, and last until the
    // program ends, so a caller may keep the reference.
    static const BoxDesk st1{.box = Box::St1,
                             .drive = &TA1::ZaverSt1,
                             .blok = {&A7, &TA7::Blok},
                             .deska = {&A7, &TA7::E0},
                             .sectionReleaseRest = core::desk::box::SectionReleaseSt1,
                             .ram = {&A7, &TA7::Ram},
                             .inductor = {&A7, &TA7::Induktor},
                             .driveStop = "ZaverSt1Stop",
                             .inductorPressCode = "A7I-A",
                             .inductorReleaseCode = "A7I-B"};
    static const BoxDesk st2{.box = Box::St2,
                             .drive = &TA1::ZaverSt2,
                             .blok = {&A8, &TA8::Blok},
                             .deska = {&A8, &TA8::Deska},
                             .sectionReleaseRest = core::desk::box::SectionReleaseSt2,
                             .ram = {&A8, &TA8::Ram},
                             .inductor = {&A8, &TA8::Induktor},
                             .driveStop = "ZaverSt2Stop",
                             .inductorPressCode = "A8I-A",
                             .inductorReleaseCode = "A8I-B"};
    return b == Box::St1 ? st1 : st2;
}

}  // namespace interlocking
