/*
 * Keeps most of its state in the image itself: the height tells a sealed release, the Top a
 * resting or armed one.
 */
#include "interlocking/sealed_release.h"

#include "core/desk.h"
#include "core/windows.h"

namespace interlocking {

void stepSealedRelease(forms::Image& release, forms::SpinEdit& field, bool& up, int rest) {
    if (release.height() == core::desk::ReleaseSealedHeight) {
        release.assignFrom(*A3->NVZ);
    } else if (release.top() == rest) {
        release.setTop(rest - core::desk::ReleaseArmedBy);
        // Only a field at 1 counts up, reaching 5 in four more double clicks; one at 3 goes down
        // to 1 in two.
        up = field.value() == 1;
    } else if (up) {
        if (field.value() < 5) field.setValue(field.value() + 1);
        if (field.value() == 5) release.setTop(rest);
    } else {
        if (field.value() > 1) field.setValue(field.value() - 1);
        if (field.value() == 1) release.setTop(rest);
    }
}

}  // namespace interlocking
