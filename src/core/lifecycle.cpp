/*
 * Replaces the game's windows with new ones, then fits the views to the screen; the layout comes
 * last because it must reach the new windows.
 */
#include "core/lifecycle.h"

#include <initializer_list>

#include "core/windows.h"

namespace core {

namespace {
// The window class follows from the pointer's type.
template <class T>
void recreate(forms::Application& app, T* current) {
    app.destroyForm(current);
    app.createForm<T>();
}
}  // namespace

void recreateGameWindows(forms::Application& app) {
    recreate(app, A1);
    recreate(app, A2);
    recreate(app, A5);
    recreate(app, A6);
    recreate(app, A7);
    recreate(app, A8);
    layOutViews();
}

void layOutViews() {
    for (forms::Form* view : std::initializer_list<forms::Form*>{A5, A6, A7, A8})
        if (view) view->fitToScreen();
}

}  // namespace core
