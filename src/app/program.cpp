/*
 * Brings the program up: the event handlers of every area go into one global registry, then the
 * start screen and the nine other windows are created, and the main form is shown. The handlers
 * are registered before any window is created, and a flag shared by the functions here makes
 * repeated registration harmless. A reset puts the program state and the registry back, so that
 * windows can be created afresh in the same process.
 */
#include "app/program.h"

#include "core/lifecycle.h"
#include "core/register.h"
#include "core/windows.h"
#include "menu/game_page.h"
#include "menu/layout.h"
#include "menu/pages.h"
#include "menu/start.h"
#include "forms/handlers.h"
#include "forms/program_state.h"
#include "interlocking/boxes.h"
#include "interlocking/office.h"
#include "interlocking/register.h"
#include "station/departures.h"
#include "station/orders.h"
#include "station/train_panel.h"
#include "station/shunting.h"
#include "telephone/register.h"
#include "timetable/register.h"
#include "traffic/register.h"
#include "views/frame.h"

namespace lorenov {

namespace {
// True while the global registry holds the program's handlers; it has to change together with the
// registry.
bool registered = false;
}  // namespace

void registerHandlers() {
    if (registered) return;
    registered = true;
    core::registerCoreHandlers();
    menu::registerStartHandlers(forms::HandlerRegistry::global());
    menu::registerLayout(forms::HandlerRegistry::global());
    menu::registerPages(forms::HandlerRegistry::global());
    menu::registerGamePage(forms::HandlerRegistry::global());
    registerViewHandlers();
    timetable::registerTimetable(forms::HandlerRegistry::global());
    traffic::registerTraffic(forms::HandlerRegistry::global());
    telephone::registerTelephone(forms::HandlerRegistry::global());
    interlocking::registerOffice(forms::HandlerRegistry::global());
    interlocking::registerFrames(forms::HandlerRegistry::global());
    interlocking::registerBoxes(forms::HandlerRegistry::global());
    station::registerDepartures(forms::HandlerRegistry::global());
    station::registerTrainPanel(forms::HandlerRegistry::global());
    station::registerShunting(forms::HandlerRegistry::global());
    station::registerOrders(forms::HandlerRegistry::global());
}

void resetProgramState() {
    forms::ProgramState::global().resetAll();
    // The handler tables as the program registers them: a test's own or replaced handlers go.
    forms::HandlerRegistry::global().clear();
    // Without this registerHandlers() would return at once and leave the registry just cleared
    // empty.
    registered = false;
    registerHandlers();
}

void createStartScreen(forms::Application& app) {
    registerHandlers();
    // The menu is laid out from the screen as it is before any window exists.
    menu::recordScreenSize(app.screenWidth(), app.screenHeight());
    app.setTitle(Title);
    app.createForm<layouts::TA0>();
}

void createOtherWindows(forms::Application& app) {
    // A1 stands for the whole group: once it is set, none of the nine is created again and the
    // views are not laid out again.
    if (A1) return;
    app.createForm<layouts::TA1>();
    app.createForm<layouts::TA2>();
    app.createForm<layouts::TA3>();
    app.createForm<layouts::TA4>();
    app.createForm<layouts::TA5>();
    app.createForm<layouts::TA6>();
    app.createForm<layouts::TA7>();
    app.createForm<layouts::TA8>();
    app.createForm<layouts::TA9>();
    // Comes last, when all the windows exist.
    core::layOutViews();
}

// The start screen has no such guard as the other windows, so each call creates another TA0.
void createWindows(forms::Application& app) {
    createStartScreen(app);
    createOtherWindows(app);
}

void startProgram(forms::Application& app) {
    registerHandlers();
    createWindows(app);
    // With no main form nothing is shown, and the call still returns normally.
    if (forms::Form* main = app.mainForm()) main->show();
}

}  // namespace lorenov
