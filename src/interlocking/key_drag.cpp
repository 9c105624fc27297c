#include "interlocking/key_drag.h"

#include "forms/program_state.h"

namespace interlocking {

KeyDrag::KeyDrag(const std::string& name, size_t keys, Follow follow)
    : name_("key drag: " + name), follow_(follow), dragging_(keys, false) {
    forms::ProgramState::global().add(name_, [this] { reset(); });
}

KeyDrag::~KeyDrag() { forms::ProgramState::global().remove(name_); }

void KeyDrag::reset() {
    dragging_.assign(dragging_.size(), false);
    reference_ = 0;
}

void KeyDrag::press(size_t k, int pointer) {
    if (k >= dragging_.size()) return;
    dragging_[k] = true;
    reference_ = pointer;
}

void KeyDrag::release(size_t k) {
    if (k < dragging_.size()) dragging_[k] = false;
}

void KeyDrag::move(size_t k, int pointer, int64_t threshold, bool may, const std::function<bool()>& more,
                   const std::function<bool()>& less) {
    if (!dragging(k) || !may) return;
    // Worked out wide: a threshold typed by hand may be any 64-bit number.
    const __int128 p = pointer, r = reference_, t = threshold;
    if (follow_ == Follow::WhenMoved) {
        // A knob tries each way whose threshold is passed (both, under a threshold below 0), and
        // the reference follows only a knob that moved.
        bool moved = false;
        if (p > r + t) moved = more() || moved;
        if (p < r - t) moved = less() || moved;
        if (moved) reference_ = pointer;
        return;
    }
    if (p > r + t) more();
    else if (p < r - t) less();
    else return;
    reference_ = pointer;
}

}  // namespace interlocking
