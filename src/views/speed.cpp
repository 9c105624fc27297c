// The clock bar's speed buttons: "<" halves the speed and from 1 pauses, the speed label returns
// to real time, ">" doubles it up to 1024 and leaves the pause at 1. A speed that is not a whole
// number (only after a hand edit in the diagnostics window) makes the click fail and leaves the
// speed as it was.
#include "views/frame_parts.h"

namespace lorenov::views {

namespace {
constexpr int64_t kFastest = 1024;
}

void slower(View v) {
    guardByOptions(viewDef(v).slower, [] {
        if (paused()) return;
        const int64_t s = core::speed();
        s > 1 ? core::setSpeed(s / 2) : core::pause();
    });
}

void realTime(View v) {
    guardByOptions(viewDef(v).realTime, [] {
        if (!paused()) core::setSpeed(1);
    });
}

void faster(View v) {
    guardByOptions(viewDef(v).faster, [] {
        if (paused()) {
            core::setSpeed(1);
            return;
        }
        const int64_t s = core::speed();
        if (s < kFastest) core::setSpeed(s * 2);
    });
}

}  // namespace lorenov::views
