// Composing a message and telling it to the neighbours.
#include "telephone/composer.h"

#include <limits>

#include "forms/program_state.h"
#include "forms/text.h"
#include "telephone/lines.h"
#include "telephone/replies.h"
#include "telephone/sentences.h"
#include "timetable/grid.h"

namespace telephone {

namespace {

using namespace sentences;
using forms::colors::Yellow;

const std::string& station() { return A1->Stanice1->text(); }
const std::string& stationFrom() { return A1->Stanice2->text(); }
const std::string& stationAt() { return A1->Stanice3->text(); }

// The clock lines may hold any 64-bit number typed by hand in the diagnostics window: the sums
// are worked out wider and a result beyond the 64-bit range is held at its end.
int64_t held(__int128 v) {
    constexpr __int128 lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    return int64_t(v < lo ? lo : v > hi ? hi : v);
}

// The message time: now + the minutes, five minutes earlier for a departure notice (a notice tells
// a departure that has happened), with the carry past the hour and midnight either way. H:MM.
std::string messageTime(const std::string& kind) {
    int64_t hour = forms::text::strToInt(A1->Hodina->line(0));
    __int128 sum = __int128(forms::text::strToInt(A1->Minuta->line(0))) + A6->MessageMinutes->position();
    if (kind == zpravy::OznameniOdjezdu) sum -= 5;
    int64_t minute = held(sum);
    if (minute < 0) {
        minute += 60;
        hour = held(__int128(hour) - 1);
        if (hour < 0) hour += 24;
    }
    if (minute >= 60) {
        minute -= 60;
        hour = held(__int128(hour) + 1);
        if (hour >= 24) hour -= 24;
    }
    const std::string mm = std::to_string(minute);
    return std::to_string(hour) + ":" + (mm.size() == 1 ? "0" + mm : mm);
}

// The sentence of a kind that carries a time, or empty.
std::string timedSentence(const std::string& kind, const std::string& train, const std::string& time) {
    if (kind == zpravy::NabidkaVlaku) return sentence(willYouAccept(train, stationFrom(), time), signedBy(playerSurname()));
    if (kind == zpravy::PredvidanyOdjezd) return sentence(willDepart(train, stationFrom(), time));
    if (kind == zpravy::OznameniOdjezdu) return sentence(departed(train, stationFrom(), time), signedBy(playerSurname()));
    return {};
}

// The sentence of a kind without a time, or empty (also for the formal sentences, which the kinds
// list writes itself, one per connected line).
std::string untimedSentence(const std::string& kind, const std::string& train) {
    if (kind == zpravy::TelefonickaOdhlaska) return sentence(arrivedAt(train, stationAt()), signedBy(playerSurname()));
    if (kind == zpravy::RuseniNabidky) return sentence(cancelOffer(train, stationFrom()), signedBy(playerSurname()));
    if (kind == zpravy::RuseniPredvidanehoOdjezdu)
        return sentence(cancelPredicted(train, stationFrom()), signedBy(playerSurname()));
    return {};
}

void setTimeControls(bool enabled) {
    A6->MessageTime->setEnabled(enabled);
    A6->MessageMinutes->setEnabled(enabled);
}

bool displayEmpty() { return A6->CallDisplay->lineCount() == 0 || A6->CallDisplay->line(0).empty(); }

}  // namespace

std::string& VybranyVlak() {
    static std::string vybrany;
    return vybrany;
}

void registerComposerState() {
    forms::ProgramState::global().add("selected train", [] { VybranyVlak().clear(); });
}

std::string vybranyDruh() {
    const int i = A6->MessageKinds->itemIndex();
    const std::vector<std::string>& kinds = A6->MessageKinds->items();
    return i >= 0 && size_t(i) < kinds.size() ? kinds[size_t(i)] : std::string();
}

namespace {

// Composes the chosen kind, train and minutes into the call display and the time A6.G3, and opens
// the time and the minutes only for the kinds that carry a time.
void SestavitZpravu() {
    A6->CallDisplay->clear();
    const std::string kind = vybranyDruh();
    A6->MessageTime->setText(messageTime(kind));
    const std::string& time = A6->MessageTime->text();
    if (const std::string s = timedSentence(kind, VybranyVlak(), time); !s.empty()) A6->CallDisplay->addLine(s);
    setTimeControls(!displayEmpty());
    if (const std::string s = untimedSentence(kind, VybranyVlak()); !s.empty()) A6->CallDisplay->addLine(s);
}

}  // namespace

void chooseKind(forms::Control&) {
    A6->CallDisplay->clear();
    A6->Tell->setEnabled(true);
    // The formal sentences: one for each connected line, naming its neighbour, at the time now.
    const std::string kind = vybranyDruh();
    if (kind == zpravy::ZavedeniTelefoniky || kind == zpravy::OdvolaniTelefoniky) {
        const auto formal = kind == zpravy::ZavedeniTelefoniky ? introduceTelephone : restoreBlock;
        const std::string now = A1->Hodina->line(0) + ":" + A1->Minuta->line(0);
        for (const PhoneLine& l : phoneLines())
            if (l.zprava().color() == Yellow)
                A6->CallDisplay->addLine(sentence(formal(now, station(), l.neighbour()), signedBy(playerSurname())));
    }
    if (displayEmpty()) SestavitZpravu();
}

void chooseTrain(int row) {
    // The row's number as it is now: the label's caption was filled when the handset was lifted.
    VybranyVlak() = timetable::Row(row).text(timetable::col::Number);
    SestavitZpravu();
}

void minutesChanged(forms::Control&) { SestavitZpravu(); }

void tellMessage(forms::Control&) {
    // A message names its train (all but the two on the line's working): with none chosen (the
    // number list was empty, or a free row's label was clicked) there is nothing to tell yet.
    const std::string kind = vybranyDruh();
    if (VybranyVlak().empty() && kind != zpravy::ZavedeniTelefoniky && kind != zpravy::OdvolaniTelefoniky) return;
    for (const PhoneLine& l : phoneLines())
        if (l.zprava().color() == Yellow) OdpovedSouseda(l);
    for (forms::Control* c : std::initializer_list<forms::Control*>{A6->MessageTime, A6->MessageMinutes, A6->Tell})
        c->setEnabled(false);
}

}  // namespace telephone
