// Accepting, refusing and acknowledging a neighbour's call.
#include "telephone/decisions.h"

#include "core/chain.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "telephone/answers.h"
#include "telephone/lines.h"
#include "timetable/grid.h"
#include "traffic/messages.h"

namespace telephone {

namespace {

using forms::colors::Red;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

bool connected(const PhoneLine& l) { return l.zprava().color() == Yellow; }

// The answer is given: the group closes and the call display is emptied.
void closeAnswers(std::initializer_list<forms::Control*> answers) {
    A6->Answers->setVisible(false);
    for (forms::Control* c : answers) c->setVisible(false);
    A6->CallDisplay->clear();
}

// The row's vehicles onto the far section's line train of the signal box.
void copyVehicles(const PhoneLine& l, Row r) {
    const traffic::TrainPictures train = l.trat.far().pictures();
    if (!train[0]) return;
    for (int k = 0; k < timetable::VehicleCount; ++k)
        train[size_t(k)]->assignFrom(r.vehicle(l.reversedPictures ? timetable::VehicleCount - 1 - k : k));
}

void acceptOn(const PhoneLine& l) {
    forms::guardCode(l.acceptCode, [&] {
        const std::string call = l.zprava().text();
        bool accepted = false;
        // A call is of one kind: its rows are those of an offer or those of a predicted departure.
        std::vector<Row> offered = rowsConcerned(call, messageOf(traffic::kinds::NabidkaVlaku));
        if (offered.empty()) offered = rowsConcerned(call, messageOf(traffic::kinds::PredvidanyOdjezd));
        for (Row r : offered) {
            const std::string number = r.text(col::Number);
            // Both numbers are read before anything is written: a row whose running time or minutes
            // do not read leaves the section free rather than occupied with no count to run it off.
            const int64_t running = forms::text::strToInt(r.text(col::RunningTimeIn)) * l.trat.factor;
            const int64_t countdown = forms::text::strToInt(r.text(col::MinutyDoOdjezdu)) * 60;
            const traffic::UsekTrati& far = l.farSection();
            far.setOccupant(number);
            far.setCount(running);
            far.setTime(running);
            (A1->*l.trat.odjezd)->setValue(countdown);
            r.setColor(col::NeighbourDeparture, Yellow);
            copyVehicles(l, r);
            accepted = true;
        }
        l.zprava().setText("");
        closeAnswers({A6->AcceptAnswer, A6->RefuseAnswer});
        // Line C's train is shown on St.2's overview: it waits head first just left of it. A train
        // of line C already crossing the overview is left where it is when no row was accepted.
        const traffic::TrainPictures train = l.trat.far().pictures();
        if (l.laysOutAccepted && accepted && train[0]) core::Chain(train, +1).placeBefore(0);
    });
}

void acknowledgeOn(const PhoneLine& l) {
    const std::string call = l.zprava().text();
    bool reported = false;
    for (Row r : rowsConcerned(call, messageOf(traffic::kinds::TelefonickaOdhlaska))) {
        reported = true;
        r.clearOutbound(Row::Note::Clear);
        // The station-end section of a line of several sections is held until the report is
        // acknowledged; from -5 the traffic frees it at the next tick.
        if (l.trat.sections.size() > 1) l.nearSection().setCount(-5);
    }
    if (reported) l.farSection().release();
}

}  // namespace

void acceptTrain(forms::Control&) {
    for (const PhoneLine& l : phoneLines())
        if (connected(l)) acceptOn(l);
}

void refuseTrain(forms::Control&) {
    forms::guardCode("60I5", [] {
        closeAnswers({A6->AcceptAnswer, A6->RefuseAnswer});
        // The row is the one whose acceptance, built again from the row as it is now, reads as the
        // caption does: on any line, of either kind.
        const std::string caption = A6->AcceptAnswer->caption();
        for (const PhoneLine& l : phoneLines())
            for (Offer kind : {Offer::Nabidka, Offer::Predvidany})
                for (Row r : rowsConcerned(caption, [&](Row row) { return acceptanceCaption(kind, l, row); })) {
                    r.setColor(col::NeighbourDeparture, Red);
                    r.setText(col::CekaniPoOdmitnuti, "60");
                }
    });
}

void acknowledgeCall(forms::Control&) {
    for (const PhoneLine& l : phoneLines())
        if (connected(l)) acknowledgeOn(l);
    closeAnswers({A6->AcknowledgeAnswer});
}

}  // namespace telephone
