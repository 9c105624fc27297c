#pragma once
// References to controls of the current windows, for tables. A window may be re-created, so a
// table row holds the way to the control (the window's global reference and the member), never
// the control itself; a window that does not exist yields nullptr.
#include <functional>

#include "forms/control.h"

namespace core {

template <class T = forms::Control>
class Ref {
public:
    Ref() = default;
    template <class F, class M>
    Ref(F** window, M* F::*member) : get_([window, member]() -> T* { return *window ? (*window)->*member : nullptr; }) {}
    T* operator()() const { return get_ ? get_() : nullptr; }
    explicit operator bool() const { return bool(get_); }

private:
    std::function<T*()> get_;
};

// Shows or hides a control that may not exist.
inline void show(const Ref<>& r, bool v) {
    if (forms::Control* c = r()) c->setVisible(v);
}

}  // namespace core
