#pragma once
// The player's verbs at the platform view, each made of the clicks a player makes there: a click
// on a vehicle of a track's train departs it, and the train panel ("vlaky") chooses a track,
// places its stop mark and destination board with the panel's sliders and renumbers its train.
//
//   class MyTest : public testing_support::PlatformPlayer<testing_support::TrafficTest> {};
//   depart(3);
//   placeStop(1, 40);                     // the stop mark of track 1 at 40 % of the view
//   board(2, 60, "Valdeč");               // track 2's board at 60 %, reading "Valdeč"
//   renumber(1, "2602");                  // the train on track 1 is now 2602
//   writeOrder("2601", "Návěstidlo L1 se neobsluhuje, po rozkazu k odjezdu smíte odjet.");
//   strike('A', 3);                       // part A of the order for cautious running, 3 clicks
//
// Setting a scene is no verb: standTrain() puts a train on a track as the entry run leaves it, and
// trainArrives() hands a train to the station at the end of its line as the line traffic does.
#include <stdexcept>
#include <string>

#include "core/chain.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "forms/text.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"
#include "traffic/station.h"

namespace testing_support {

template <class Base>
class PlatformPlayer : public Base {
protected:
    // ---- the scene

    // A locomotive and two coaches (the vehicles the first timetable row holds at start) standing
    // on track n with slot 5 at `left`, and the track's occupant cell reading `occupant`; the
    // locomotive is the track's engine, coupled, in slot 5 (as a train from line A stands).
    static void standTrain(int n, const std::string& occupant, int left = 300) {
        const tracks::KolejPeronu k = tracks::kolej(n);
        for (int s = 0; s < tracks::SlotCount; ++s) k.slots[size_t(s)]->assignFrom(timetable::Row(1).vehicle(s));
        k.slots[0]->setLeft(left);
        core::Chain(k.slots, -1).lay();
        k.occupant->setText(occupant);
        k.engine->setText("1");
        k.engine->setColor(forms::colors::White);
    }

    // Train `number` at the end of line 'A', 'B' or 'C', handed to the station as the line traffic
    // hands it over: the line train at the station's end carries the first timetable row's
    // locomotive and two coaches (the locomotive in front), the line's station-end section holds
    // the number at the hand-over count, and the line's entry timer runs. It comes in onto the
    // track the line is routed to once that track may take it.
    static void trainArrives(char line, const std::string& number) {
        const traffic::Linka& l = traffic::linka(line);
        const core::TrainImages train = l.stationEnd().pictures();
        for (int k = 0; k < tracks::SlotCount; ++k)
            train[size_t(k)]->assignFrom(timetable::Row(1).vehicle(line == 'A' ? k : tracks::SlotCount - 1 - k));
        l.stationEnd().usek.setOccupant(number);
        l.stationEnd().usek.setCount(traffic::HandOverCount, forms::colors::White);
        forms::Timer& timer = *(A1->*l.entryTimer);
        timer.setInterval(10);
        timer.setOn(true);
        (A1->*l.entrySpeed)->setValue(traffic::FullSpeed);
    }

    // ---- the verbs

    // The platform view brought forward, as the position panel's "Peron" shows it.
    void showPlatform() {
        if (!A5->visible()) A5->show();
    }

    // A click on a vehicle of the train standing at track n (the first one shown in the view), or
    // on the track's first slot where nothing stands.
    void depart(int n) {
        showPlatform();
        const tracks::KolejPeronu k = tracks::kolej(n);
        forms::Image* target = k.slots[0];
        for (int s = tracks::SlotCount - 1; s >= 0; --s) {
            forms::Image* slot = k.slots[size_t(s)];
            const int middle = slot->absLeft() + slot->width() / 2;
            if (!k.isEmpty(s) && middle >= 0 && middle < A5->width()) target = slot;
        }
        this->h.click("A5." + target->name());
    }

    // The train panel open and track n chosen on it.
    void chooseTrack(int n) {
        showPlatform();
        if (!A5->PanelA->visible()) this->h.click("A5.TlL1");
        static const char* const kChoice[] = {"PA03", "PA04", "PA02", "PA05", "PA01"};  // tracks 1 to 5
        if (!tracks::isTrack(n)) throw std::invalid_argument("no platform track " + std::to_string(n));
        this->h.click(std::string("A5.") + kChoice[n - 1]);
    }

    // Track n's stop mark placed at `percent` of the view's width (-1 hides it).
    void placeStop(int n, int percent) {
        chooseTrack(n);
        slide("A5.PA09", *A5->PA09, percent);
    }

    // Track n's destination board placed at `percent` of the view's width (-1 hides it) and,
    // unless `destination` is empty, stepped on with "změň cíl.žst" until it reads it.
    void board(int n, int percent, const std::string& destination = "") {
        chooseTrack(n);
        for (int i = 0; !destination.empty() && A5->PA10->caption() != destination; ++i) {
            if (i == 8) throw std::invalid_argument("no destination " + destination + " in the panel's cycle");
            this->h.click("A5.PA15");
        }
        slide("A5.PA14", *A5->PA14, percent);
    }

    // The train standing at track n renumbered: "změň číslo" (unless the edit is open already), the
    // shown number erased and the new one typed into the edit, "ok".
    void renumber(int n, const std::string& number) {
        chooseTrack(n);
        if (!A5->PA12->visible()) this->h.click("A5.PA11");
        this->h.focus("A5.PA12");
        for (int i = forms::text::length(A5->PA12->text()); i > 0; --i) this->h.key(forms::vk::Back);
        this->h.type("A5.PA12", number);
        this->h.click("A5.PA11");
    }

    // The bottom panel of the tab "ostatní" shown.
    void openOthers() {
        showPlatform();
        if (!A5->PanelC->visible()) this->h.click("A5.TlL3");
    }

    // A general order: "všeobecný rozkaz" opens the form (unless it is open), what its number and
    // text hold is erased, the train number and the text are typed (a "\n" in the text is the
    // Enter key) and, unless `confirm` is false, "ok" is clicked.
    void writeOrder(const std::string& number, const std::string& text, bool confirm = true) {
        openOthers();
        if (!A5->RozkazV->visible()) this->h.click("A5.PC01");
        erase("A5.RV04", *A5->RV04);
        erase("A5.RV05", *A5->RV05);
        this->h.type("A5.RV04", number);
        for (size_t from = 0;;) {
            const size_t lineEnd = text.find('\n', from);
            this->h.type("A5.RV05", text.substr(from, lineEnd - from));
            if (lineEnd == std::string::npos) break;
            this->h.key(forms::vk::Return);
            from = lineEnd + 1;
        }
        if (confirm) this->h.click("A5.RV17");
    }

    // The strike button beside part 'A' (the crossings), 'B' (the ride without communication) or
    // 'J' ("Jiné příkazy") of the order for cautious running clicked `times` times; the form is
    // opened first.
    void strike(char part, int times = 1) {
        openOthers();
        if (!A5->RozkazOp->visible()) this->h.click("A5.PC02");
        const char* button = part == 'A' ? "A5.RO48" : part == 'B' ? "A5.RO62" : part == 'J' ? "A5.RO67" : nullptr;
        if (!button) throw std::invalid_argument(std::string("no part ") + part + " to strike");
        for (int i = 0; i < times; ++i) this->h.click(button);
    }

private:
    // A text field emptied with the backspace key.
    void erase(const std::string& path, const forms::TextControl& field) {
        this->h.focus(path);
        for (size_t i = field.text().size(); i > 0 && !field.text().empty(); --i) this->h.key(forms::vk::Back);
    }

    // A slider moved by its arrows to the value; a slider already there is moved off it and back,
    // so that the chosen track takes the value.
    void slide(const std::string& path, const forms::ScrollBar& bar, int value) {
        if (bar.position() == value) this->h.scroll(path, value < bar.max() ? 1 : -1);
        this->h.scroll(path, value - bar.position());
    }
};

}  // namespace testing_support
