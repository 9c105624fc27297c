#pragma once
// Work that the first picture on screen does not need, held back until it is there.
#include <functional>

class QWidget;

namespace forms::qt {

// Runs `work` once on the event loop, right after the widget's first paint event has been handled
// (so that the first frame is drawn before it starts), or at once when input reaches the widget
// before that (a mouse or key event, or a request to close), ahead of the input. Never, if the
// widget goes first.
void afterFirstFrame(QWidget& widget, std::function<void()> work);

}  // namespace forms::qt
