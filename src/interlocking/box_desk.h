#pragma once
// What the equipment of the two signal boxes' block desks differs in from box to box: the box's
// block drive, the pictures its places are measured from, its inductor and the failure codes of
// the inductor.
#include "core/levers.h"
#include "core/refs.h"
#include "core/windows.h"

namespace interlocking {

using core::Box;

struct BoxDesk {
    Box box;
    forms::Timer* layouts::TA1::*drive;  // A1.ZaverSt1, A1.ZaverSt2
    core::Ref<forms::Image> blok;        // the block panel: the Tops of the desk's apparatus
    core::Ref<forms::Image> deska;       // the track diagram: the Tops of the section releases
    int sectionReleaseRest;              // their Top at rest against it
    core::Ref<forms::Image> ram;         // the key frame: the Lefts of the keys
    core::Ref<forms::Image> inductor;
    const char* driveStop;  // the sound command that ends the drive's sound
    const char* inductorPressCode;
    const char* inductorReleaseCode;
};

const BoxDesk& boxDesk(Box b);

}  // namespace interlocking
