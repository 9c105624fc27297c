// The neighbours' replies.
#include "telephone/replies.h"

#include "core/cell_words.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "telephone/composer.h"
#include "telephone/sentences.h"
#include "timetable/grid.h"

namespace telephone {

namespace {

using namespace sentences;
using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Orange;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;
namespace words = core::words;

void say(const std::string& s) { A6->CallDisplay->addLine(s); }

const std::string& agreedTime() { return A6->MessageTime->text(); }

// Another train on the line: one coming in or accepted from the neighbour in the far section (a
// train of ours going out there does not count), one coming in on a middle section, or any train
// in the near section.
bool anotherTrainOnLine(const PhoneLine& l) {
    const auto& sections = l.trat.sections;
    if (sections.size() > 1) {
        const traffic::UsekTrati& far = l.farSection();
        if (!far.outbound() && !far.isFree()) return true;
        for (size_t k = 1; k + 1 < sections.size(); ++k)
            if (sections[k].usek.inbound()) return true;
    }
    return !l.nearSection().isFree();
}

// "Předvídaný odjezd" or "Nabídka vlaku" of a train of ours: refused while the line is busy, else
// every due row of the chosen train going to this neighbour is agreed and reserves the near
// section until the train departs at the agreed time.
void agree(const PhoneLine& l, bool predicted) {
    if (anotherTrainOnLine(l)) {
        say(sentence(lineBusy(), signedBy(l.dispatcherSurname())));
        return;
    }
    const std::string& from = A1->Stanice2->text();
    for (Row r : timetable::rows()) {
        const std::string number = r.text(col::Number);
        if (number != VybranyVlak() || r.text(col::Direction) != l.neighbour() ||
            r.color(col::Departure) != Orange)
            continue;
        // The running time is read before anything is said or written: a row that does not read
        // leaves the line free and the player told nothing.
        const int64_t booked = forms::text::strToInt(r.text(col::RunningTimeOut)) * l.bookingFactor;
        say(predicted ? sentence(willDepart(number, from, agreedTime()), notedBy(l.neighbour()))
                      : sentence(iAccept(number, from, agreedTime()), signedBy(l.dispatcherSurname())));
        const traffic::UsekTrati& near = l.nearSection();
        near.setOccupant(number);
        near.setCount(booked);
        if (l.blockPost) near.setTime(booked);
        r.setColor(col::Departure, Yellow);
        r.setText(col::CasOdjezdu, agreedTime());
        if (l.blockPost) A1->TSDOn->setValue(10);
    }
}

// "Rušení předvíd.odjezdu" or "Rušení nabídky vlaku": the chosen train, agreed on this line and not
// yet departed, gives the near section back and is due again.
void cancel(const PhoneLine& l, const std::string& signature) {
    const traffic::UsekTrati& near = l.nearSection();
    for (Row r : timetable::rows()) {
        const std::string& number = r.text(col::Number);
        const forms::Color departure = r.color(col::Departure);
        if (number != VybranyVlak() || near.occupant() != number || (departure != Yellow && departure != Aqua))
            continue;
        say(signature);
        near.setOccupant(words::Free);
        near.setCount(0);
        r.setColor(col::Departure, Orange);
        r.setText(col::CasOdjezdu, "");
    }
}

// "Zavedení telefoniky" and "Odvolání telefoniky": the line's working changes.
void switchWorking(const PhoneLine& l, const std::string& working) {
    l.setWorking(working);
    say(understood(l.dispatcherSurname()));
}

// "Telefonická odhláška": the chosen train came from this neighbour and stands at its platform;
// its arrival half is cleared and the near section released once for all its rows.
void arrivalReport(const PhoneLine& l) {
    const traffic::UsekTrati& near = l.nearSection();
    bool released = false;
    for (Row r : timetable::rows()) {
        const std::string number = r.text(col::Number);
        if (number != VybranyVlak() || near.occupant() != number || r.color(col::NeighbourDeparture) != Fuchsia)
            continue;
        say(sentence(arrivedAt(number, A1->Stanice3->text()), understood(l.dispatcherSurname())));
        r.clearInbound();
        released = true;
    }
    if (released) {
        near.setOccupant(words::Free);
        near.setCount(0);
    }
}

// "Oznámení odjezdu": acknowledged for the chosen train in the near section; nothing changes.
void departureNotice(const PhoneLine& l) {
    for (Row r : timetable::rows()) {
        const std::string& number = r.text(col::Number);
        if (number != VybranyVlak() || l.nearSection().occupant() != number) continue;
        say(sentence(departed(number, A1->Stanice2->text(), agreedTime()), understood(l.dispatcherSurname())));
    }
}

}  // namespace

void OdpovedSouseda(const PhoneLine& l) {
    forms::guardError(l.replyCode, [&] {
        say("");
        if (l.working() == words::Poloautoblok) {
            const std::string kind = vybranyDruh();
            if (kind == zpravy::ZavedeniTelefoniky) switchWorking(l, words::Telefonika);
            if (kind == zpravy::PredvidanyOdjezd) agree(l, true);
            if (kind == zpravy::RuseniPredvidanehoOdjezdu) cancel(l, notedBy(l.neighbour()));
        }
        // Read again: a line just switched to telephone dispatching answers nothing more here.
        if (l.working() == words::Telefonika) {
            const std::string kind = vybranyDruh();
            if (kind == zpravy::OdvolaniTelefoniky && (!l.revocationOption || (A1->*l.revocationOption)->checked()))
                switchWorking(l, words::Poloautoblok);
            if (kind == zpravy::NabidkaVlaku) agree(l, false);
            if (kind == zpravy::RuseniNabidky) cancel(l, understood(l.dispatcherSurname()));
            if (kind == zpravy::TelefonickaOdhlaska) arrivalReport(l);
        }
        if (vybranyDruh() == zpravy::OznameniOdjezdu) departureNotice(l);
    });
}

}  // namespace telephone
