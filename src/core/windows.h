#pragma once
// The program's ten windows, each a form class generated from its layout, with the global
// reference that always names its current object.
#include "layouts/A0_layout.h"
#include "layouts/A1_layout.h"
#include "layouts/A2_layout.h"
#include "layouts/A3_layout.h"
#include "layouts/A4_layout.h"
#include "layouts/A5_layout.h"
#include "layouts/A6_layout.h"
#include "layouts/A7_layout.h"
#include "layouts/A8_layout.h"
#include "layouts/A9_layout.h"

namespace core {

// Runs fn on the frame of each of the four views that exists, in the order A5, A6, A7, A8.
template <class Fn>
void forEachViewFrame(Fn&& fn) {
    for (layouts::ViewFrame* f : {A5 ? &A5->Frame : nullptr, A6 ? &A6->Frame : nullptr, A7 ? &A7->Frame : nullptr,
                                  A8 ? &A8->Frame : nullptr})
        if (f) fn(*f);
}

}  // namespace core
