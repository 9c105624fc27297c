#pragma once
// The record's counting cells. A countdown runs down to 1 and stays there: above 1 a step lowers
// it by 1, at 1 or below (run out, or not running) it is left as it is. A field driven up runs
// likewise up to its end and stays there.
#include <cstdint>

#include "forms/control.h"

namespace core {

// One step of a countdown held as a number.
constexpr int64_t countedDown(int64_t v) { return v > 1 ? v - 1 : v; }

// One step of a countdown cell; whether it moved.
inline bool countDown(forms::SpinEdit& cell) {
    if (cell.value() <= 1) return false;
    cell.setValue(cell.value() - 1);
    return true;
}

// One step up of a field, below `end` only.
inline void countUp(forms::SpinEdit& cell, int64_t end) {
    if (cell.value() < end) cell.setValue(cell.value() + 1);
}

}  // namespace core
