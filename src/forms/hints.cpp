/*
 * Times a tool tip from the pointer reports and clock values its callers pass in. A new control or
 * movement restarts the rest, and advance raises the tip once the deadline from due has passed.
 * The control is looked up again by form and name at each query, so no pointer to it is kept.
 */
#include "hints.h"

#include "application.h"

namespace forms {

Control* HintWatch::target() const {
    if (!form_ || !app_.alive(form_)) return nullptr;
    return form_->find(name_);
}

void HintWatch::pointerAt(Control* c, int x, int y, int64_t now) {
    Form* f = c ? c->form() : nullptr;
    bool same = c && f == form_ && c->name() == name_;
    if (!same) {
        form_ = f;
        name_ = c ? c->name() : std::string();
        shown_ = dismissed_ = false;
    }
    // Until the tip is up, every movement starts the rest again; once up it stays where it came.
    if (!shown_) {
        restSince_ = now;
        x_ = x;
        y_ = y;
    }
}

void HintWatch::dismiss() {
    shown_ = false;
    dismissed_ = true;
}

// With RestMs at 500, a rest begun at 1000 is due at 1500, and advance(1499) still returns false.
int64_t HintWatch::due() const {
    if (shown_ || dismissed_) return -1;
    Control* c = target();
    if (!c || c->hint().empty()) return -1;
    return restSince_ + RestMs;
}

bool HintWatch::advance(int64_t now) {
    int64_t at = due();
    if (at < 0 || now < at) return false;
    shown_ = true;
    return true;
}

Control* HintWatch::showing() const {
    if (!shown_) return nullptr;
    Control* c = target();
    return c && !c->hint().empty() && c->showing() ? c : nullptr;
}

std::string HintWatch::text() const {
    Control* c = showing();
    return c ? c->hint() : std::string();
}

}  // namespace forms
