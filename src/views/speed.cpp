// The clock bar's speed buttons: "<" halves the speed and from 1 pauses, the speed label returns
// to real time, ">" doubles it up to 1024 and leaves the pause at 1. The speed is the text of
// A1.Rychlost, read as a whole number; a text that is not one (only after a hand edit in the
// diagnostics window) makes the click fail and leaves the speed as it was.
#include <limits>

#include "platform/failure.h"
#include "platform/text.h"
#include "views/frame_parts.h"

namespace lorenov::views {

namespace {

constexpr int64_t kFastest = 1024;

// The speed is a 32-bit whole number; a longer one is no valid speed either.
int64_t speed() {
    const std::string& text = A1->Rychlost->text();
    const int64_t s = forms::text::strToInt(text);
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
        throw forms::Failure("'" + text + "' is not a valid integer value");
    return s;
}
void setSpeed(const std::string& s) { A1->Rychlost->setText(s); }

}  // namespace

void slower(View v) {
    guardByOptions(viewDef(v).slower, [] {
        if (paused()) return;
        const int64_t s = speed();
        setSpeed(s > 1 ? forms::text::intToStr(s / 2) : "P");
    });
}

void realTime(View v) {
    guardByOptions(viewDef(v).realTime, [] {
        if (!paused()) setSpeed("1");
    });
}

void faster(View v) {
    guardByOptions(viewDef(v).faster, [] {
        if (paused()) {
            setSpeed("1");
            return;
        }
        const int64_t s = speed();
        if (s < kFastest) setSpeed(forms::text::intToStr(s * 2));
    });
}

}  // namespace lorenov::views
