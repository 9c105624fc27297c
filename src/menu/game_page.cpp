#include "menu/game_page.h"

#include <vector>

#include "core/clock.h"
#include "core/lifecycle.h"
#include "core/start.h"
#include "core/windows.h"
#include "menu/highlight.h"
#include "menu/pages.h"
#include "forms/application.h"
#include "forms/czech.h"
#include "forms/files.h"
#include "forms/guards.h"
#include "forms/handlers.h"
#include "forms/program_state.h"
#include "forms/text.h"
#include "timetable/file/timetable_file.h"

namespace menu {

namespace {

using forms::colors::DarkGrey;
using forms::colors::Green;
using forms::colors::Lime;

constexpr const char* NoTimetable = "- žádný grafikon -";
constexpr const char* WithFreight = "s nákladními vlaky";
constexpr const char* WithoutFreight = "bez nákladních vlaků";
constexpr const char* StartGame = "Spustit hru";
constexpr const char* Continue = "Pokračovat";

// A timetable file whose choice failed: the next click goes on after it.
std::string failedChoice;
// What the player was last told of the timetable files the list passes over.
std::string toldPassedOver;

// The list of timetable files leaves out what cannot be offered (a pipe, a link to a device, in a
// loop or to nothing, a directory, an entry it may not reach, or the whole directory when it cannot
// be read): the player is told which and why the first time the choice is clicked, and again only
// when what is left out changes.
void tellPassedOver() {
    const std::string& dir = A0->GVD1->directory();
    if (dir.empty()) return;  // not listed yet
    std::string text;
    for (const forms::files::PassedOver& p : forms::files::passedOver(dir, A0->GVD1->mask())) {
        if (p.name.empty()) {
            text = forms::czech::timetableFolderUnreadable(dir);
            break;
        }
        if (text.empty()) text = forms::czech::timetablesNotOffered();
        text += "\n" + forms::czech::notOffered(p.name, p.why);
    }
    if (text.empty() || text == toldPassedOver) return;
    toldPassedOver = text;
    forms::showMessage(text);
}

// A file that gives one number to several trains is played (a later train of the number waits
// until the earlier one has left the timetable), but the player is told once, at the choice,
// which numbers and lines these are.
void tellRepeatedNumbers(const std::vector<std::string>& lines) {
    const std::vector<timetable::RepeatedNumber> repeated = timetable::repeatedNumbers(lines);
    if (repeated.empty()) return;
    std::string text = forms::czech::repeatedTrainNumbers();
    for (const timetable::RepeatedNumber& r : repeated) text += "\n" + forms::czech::numberOnLines(r.number, r.lines);
    forms::showMessage(text + "\n" + forms::czech::laterTrainOfNumberWaits());
}

// A train whose origin or destination names no line would never be offered nor taken, and would
// hold its row of the timetable for the rest of the game: it is not played, and the player is told
// once, at the choice, which lines these are.
void tellTrainsWithoutLine(const std::vector<std::string>& lines) {
    const std::vector<timetable::TrainWithoutLine> trains = timetable::trainsWithoutLine(lines);
    if (trains.empty()) return;
    std::string text = forms::czech::trainsWithoutLine();
    for (const timetable::TrainWithoutLine& t : trains) text += "\n" + forms::czech::trainOnLine(t.number, t.line);
    forms::showMessage(text);
}

// The four forms of the line-B neighbour's name.
void nameLineB(bool halt) {
    static const char* const halts[] = {"Přívratice", "z Přívratic", "v Přívraticích", "do Přívratic"};
    static const char* const station[] = {"Č.Hutnice", "z Hutnice", "v Hutnici", "do České Hutnice"};
    const char* const* names = halt ? halts : station;
    A1->StaniceB1->setText(names[0]);
    A1->StaniceB2->setText(names[1]);
    A1->StaniceB3->setText(names[2]);
    A1->StaniceB4->setText(names[3]);
}

void chooseTimetable() {
    if (A0->TimetableChoice->font().color != Lime) return;
    tellPassedOver();
    std::vector<std::string> entries = A0->GVD1->items();
    A0->GVD2->setItems(entries);
    entries.push_back("");  // the last entry: no timetable
    const std::string& current = failedChoice.empty() ? A1->GrafikonDir->text() : failedChoice;
    size_t found = 0;
    while (found < entries.size() && entries[found] != current) ++found;
    if (found == entries.size()) return;
    const std::string name = entries[(found + 1) % entries.size()];

    if (name.empty()) {
        failedChoice.clear();
        A1->GrafikonDir->setText("");
        A0->TimetableChoice->setCaption(NoTimetable);
        A1->Grafikon->clear();
        nameLineB(false);
        timetable::clearFileTrains();
        return;
    }
    // Both files are read and checked before anything changes.
    std::vector<std::string> lines, vehicles;
    size_t trains = 0;
    try {
        lines = timetable::readTimetableFile(forms::files::join(A0->GVD1->directory(), name));
        trains = timetable::trainCount(lines.size());
        vehicles = timetable::readVehicleList(core::dataDirectory(), lines[5]);
    } catch (...) {
        failedChoice = name;
        throw;
    }
    failedChoice.clear();
    A1->GrafikonDir->setText(name);
    A1->Grafikon->setLines(lines);
    A0->TimetableChoice->setCaption(lines[0]);
    A0->Vozidla->setItems(vehicles);
    nameLineB(lines[6] == timetable::HaltAsNeighbour);
    timetable::sizeFileTrains(trains);
    tellRepeatedNumbers(lines);
    tellTrainsWithoutLine(lines);
}

void toggleFreight() {
    const bool on = !A1->NakladniVlaky->checked();
    A1->NakladniVlaky->setChecked(on);
    A0->FreightChoice->setCaption(on ? WithFreight : WithoutFreight);
}

void nextHour() {
    int64_t h = forms::text::strToInt(A0->StartHour->caption()) + 1;
    if (h > 23) h = 0;
    A0->StartHour->setCaption(forms::text::intToStr(h));
}

void nextMinute() {
    int64_t m = forms::text::strToInt(A0->StartMinute->caption()) + 5;
    if (m > 59) m = 0;
    A0->StartMinute->setCaption((m < 10 ? "0" : "") + forms::text::intToStr(m));
}

// The page's two states: the timetable choice usable and the start time shown, or a game running.
void showGameRunning(bool running) {
    A0->StartGameItem->setCaption(running ? Continue : StartGame);
    const forms::Color choice = running ? DarkGrey : Green;
    A0->TimetableBox->setPenColor(choice);
    A0->TimetableChoice->setFontColor(choice);
    for (forms::Control* c : std::initializer_list<forms::Control*>{A0->StartTimeCaption, A0->StartTimeBox, A0->StartHour, A0->StartTimeColon, A0->StartMinute})
        c->setVisible(!running);
    A0->EndGameItem->setVisible(running);
    A0->EndGameButton->setVisible(running);
    A0->OptionsItem->setFontColor(running ? Green : DarkGrey);
}

void showOffice() {
    A0->hide();
    A6->show();
    A0->StartGameItem->setFontColor(Green);
}

void startGame() {
    if (A0->StartGameItem->caption() == Continue) {
        showOffice();
        return;
    }
    if (A0->StartGameItem->caption() != StartGame) return;
    // The header first: a file made for another program starts nothing.
    if (const std::string problem = timetable::headerProblem(A1->Grafikon->lines()); !problem.empty()) {
        forms::showMessage(problem);
        return;
    }
    core::Start();
    timetable::forgetVehiclePictures();
    showGameRunning(true);
    const int64_t hour = forms::text::strToInt(A0->StartHour->caption());
    const forms::Color shade(0, core::shadeForHour(int(hour)), 0);
    A5->D5->setColor(shade);
    A7->Nahled->setColor(shade);
    A8->Nahled->setColor(shade);
    timetable::fillFileTrains(A1->Grafikon->lines());
    showOffice();
    core::signalsAtStart();
    // One second before the start time: the first tick shows it.
    const int64_t minute = forms::text::strToInt(A0->StartMinute->caption());
    for (int d = 0; d <= 5; ++d) {
        A1->Hodina->setLine(d, A0->StartHour->caption());
        A1->Minuta->setLine(d, forms::text::intToStr(minute - 1 + d));
    }
    A1->Sekunda->setText("59");
}

void endGame() {
    showGameRunning(false);
    core::recreateGameWindows(forms::Application::instance());
    timetable::forgetVehiclePictures();
    // The new state window holds no timetable file and runs freight trains: the page says so.
    failedChoice.clear();
    A0->TimetableChoice->setCaption(NoTimetable);
    A0->FreightChoice->setCaption(A1->NakladniVlaky->checked() ? WithFreight : WithoutFreight);
    showOptionPictures();
}

void loadGame() {
    A0->GamePage->setVisible(false);
    A0->LoadGameItem->setFontColor(Green);
    A0->LoadGamePage->setVisible(true);
}

// ---- hover ----------------------------------------------------------------------------------

// An item of the page lit by its font colour, or a frame lit by its outline.
struct Lit {
    forms::Control* (*get)();
    bool outline;
};
forms::Color colourOf(const Lit& l) {
    forms::Control* c = l.get();
    return l.outline ? static_cast<forms::Shape*>(c)->penColor() : c->font().color;
}
void light(const Lit& l) {
    forms::Control* c = l.get();
    if (l.outline) static_cast<forms::Shape*>(c)->setPenColor(Lime);
    else c->setFontColor(Lime);
}

#define FONT(n) Lit{[]() -> forms::Control* { return A0->n; }, false}
#define FRAME(n) Lit{[]() -> forms::Control* { forms::Shape* s = A0->n; return s; }, true}

// A hover handler acts only while its first item is at rest; it returns the menu to rest and
// lights its items.
void hover(const std::vector<Lit>& items) {
    if (colourOf(items.front()) != Green) return;
    ResetMainMenuHighlight();
    for (const Lit& l : items) light(l);
}

template <void (*Body)()>
forms::NotifyEvent guarded(const char* code) {
    return [code](forms::Control&) { forms::guardError(code, Body); };
}

forms::MouseMoveEvent hovering(const char* code, std::vector<Lit> items) {
    return [code, items](forms::Control&, forms::Shift, int, int) { forms::guardError(code, [&] { hover(items); }); };
}

}  // namespace

void registerGamePage(forms::HandlerRegistry& r) {
    // Program-wide, as the menu window that shows the page lives as long as the program.
    forms::ProgramState::global().add("game page's failed choice", [] {
        failedChoice.clear();
        toldPassedOver.clear();
    });
    r.onNotify("TA0.G6Click", guarded<chooseTimetable>("00G6-A."));
    r.onNotify("TA0.G8Click", guarded<toggleFreight>("00G8-A."));
    r.onNotify("TA0.H1Click", guarded<nextHour>("00H1-A."));
    r.onNotify("TA0.H3Click", guarded<nextMinute>("00H3."));
    r.onNotify("TA0.H9Click", guarded<startGame>("00H9-A."));
    r.onNotify("TA0.H5Click", guarded<endGame>("00H5-A."));
    r.onNotify("TA0.H7Click", guarded<loadGame>("00H7-A."));
    r.onMouseMove("TA0.G6MouseMove", hovering("00G6-B.", std::vector<Lit>{FRAME(G5), FONT(G6)}));
    r.onMouseMove("TA0.G8MouseMove", hovering("00G8-B.", std::vector<Lit>{FRAME(G7), FONT(G8)}));
    r.onMouseMove("TA0.H1MouseMove",
                  hovering("00H1-B.", std::vector<Lit>{FONT(G9), FRAME(H0), FONT(H1), FONT(H2), FONT(H3)}));
    r.onMouseMove("TA0.H5MouseMove", hovering("00H5-B.", std::vector<Lit>{FONT(H4)}));
    r.onMouseMove("TA0.H7MouseMove", hovering("00H7-B.", std::vector<Lit>{FONT(H6)}));
    r.onMouseMove("TA0.H9MouseMove", hovering("00H9-B.", std::vector<Lit>{FONT(H8)}));
}

}  // namespace menu
