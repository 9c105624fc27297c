// The neighbours' offers and departure notices.
#include "traffic/calls.h"

#include "core/cell_words.h"
#include "core/sound.h"
#include "core/speed.h"
#include "forms/guards.h"
#include "timetable/grid.h"
#include "traffic/lines.h"
#include "traffic/messages.h"

namespace traffic {

namespace words = core::words;

namespace {

using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

// The neighbour may call when its far section is free, no train from the station runs on the
// middle of the line, the station's end is free or holds a train still coming in, and the line
// is idle.
bool mayCall(const Linka& l) {
    if (!l.far().usek.isFree()) return false;
    // Only the sections strictly between the first and the last are looked at: TratA2 and TratA3
    // on line A, none on lines B and C, which have two sections and one.
    for (size_t i = 1; i + 1 < l.sections.size(); ++i)
        if (l.sections[i].usek.outbound()) return false;
    const UsekTrati& end = l.stationEnd().usek;
    if (!end.isFree() && !end.inbound()) return false;
    // An offer turns this field red, so a line that still rings is not offered a second train.
    return (A1->*l.zprava)->color() == White;
}

void offer(const Linka& l) {
    forms::Edit& zprava = *(A1->*l.zprava);
    const std::string& neighbour = (A1->*l.stanice)->text();
    for (Row r : timetable::rows()) {
        // Orange is a row that is due; a refused one is red and is passed over until its wait
        // turns it orange again. The test for an empty message field also ends the search in
        // effect: once the first matching row has filled it, the later rows fail here.
        if (r.color(col::NeighbourDeparture) != Orange || r.text(col::From) != neighbour || !zprava.text().empty())
            continue;
        const std::string& working = (A1->*l.smer)->text();
        if (working == words::Telefonika) zprava.setText(message(kinds::NabidkaVlaku, r.text(col::Number)));
        if (working == words::Poloautoblok) zprava.setText(message(kinds::PredvidanyOdjezd, r.text(col::Number)));
        zprava.setColor(Red);
    }
}

}  // namespace

void ring() {
    core::Zvuk("TelefonPlay");
    if (A1->KodRychTel->checked()) core::setSpeed(1);
}

void NabidkyVlaku() {
    forms::guardError("A1H-T", [] {
        bool ringing = false;
        for (const Linka& l : linky()) {
            if (mayCall(l)) offer(l);
        }
        // A second pass, after all the offers, so that a new offer rings in the same tick; several
        // red lines still give one bell.
        for (const Linka& l : linky()) ringing = ringing || (A1->*l.zprava)->color() == Red;
        if (ringing) ring();
    });
}

void OznameniOdjezdu() {
    forms::guardError("A1H-O", [] {
        for (const Linka& l : linky()) {
            forms::SpinEdit& countdown = *(A1->*l.odjezd);
            if (countdown.value() != 1) continue;
            // Cleared before the report: VlakyOd calls this function for a line that reaches 1,
            // and each call looks at all the lines, so a countdown left at 1 would be reported
            // again.
            countdown.setValue(0);
            const UsekTrati& far = l.far().usek;
            forms::Edit& zprava = *(A1->*l.zprava);
            for (Row r : timetable::rowsOf(far.occupant())) {
                r.setColor(col::Number, forms::colors::Yellow);
                // Lime also takes the row out of the minute countdown in VlakyOd, which touches
                // orange and red rows only.
                r.setColor(col::NeighbourDeparture, Lime);
                r.setText(col::CasOdjezdu, timetable::clockTime(0));
                zprava.setText(message(kinds::OznameniOdjezdu, r.text(col::Number)));
            }
            zprava.setColor(Red);
            // Lime is what marks the train as coming in. VlakyOd counts its sections after the
            // departure countdowns, so the train's first count can follow in the same tick.
            far.setCountColor(Lime);
            ring();
        }
    });
}

}  // namespace traffic
