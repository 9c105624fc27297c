// Answering offers, predicted departures, departure notices and arrival reports.
#include "telephone/answers.h"

#include <algorithm>

#include "forms/text.h"
#include "telephone/sentences.h"
#include "traffic/messages.h"

namespace telephone {

namespace {

using timetable::Row;
namespace col = timetable::col;
using namespace sentences;

const std::string& kindText(Offer kind) {
    return kind == Offer::Nabidka ? traffic::kinds::NabidkaVlaku : traffic::kinds::PredvidanyOdjezd;
}

// The time `minutes` from now as the clock's lines hold it, H:MM. Only 0 to 5 minutes are held; a
// count outside them fails as a line past the clock's end does.
std::string timeIn(int64_t minutes) {
    // The clamp comes before the narrowing to int, so a huge 64-bit count cannot wrap round into
    // the held range: 4294967296 becomes 6, not 0, and -3 becomes -1, both still outside 0 to 5.
    return timetable::clockTime(int(std::clamp<int64_t>(minutes, -1, 6)));
}

void answerOffer(Offer kind, const PhoneLine& l, Row r) {
    // The time is stored in the row first, because the spoken sentence below and acceptanceCaption
    // both read it back from that cell.
    r.setText(col::CasOdjezdu, timeIn(forms::text::strToInt(r.text(col::MinutyDoOdjezdu))));
    const std::string& number = r.text(col::Number);
    const std::string& time = r.text(col::CasOdjezdu);
    A6->CallDisplay->addLine(kind == Offer::Nabidka
                                 ? sentence(willYouAccept(number, l.from(), time), signedBy(l.dispatcherSurname()))
                                 : sentence(willDepart(number, l.from(), time)));
    A6->AcceptAnswer->setCaption(acceptanceCaption(kind, l, r));
}

// The neighbour's sentence goes into the call display; the player's acknowledgement repeats its
// statement.
void offerAcknowledgement(const std::string& statement, const std::string& signature) {
    A6->CallDisplay->addLine(sentence(statement, signedBy(signature)));
    A6->AcknowledgeAnswer->setCaption(sentence(statement, understood(playerSurname())));
    A6->AcknowledgeAnswer->setVisible(true);
}

void answerNotice(const PhoneLine& l, Row r) {
    // Only row 1, and only on a line with this flag, takes the present minute; it must be written
    // before the sentence reads the cell. Other rows are announced with the time they already
    // hold.
    if (l.noticeRestampsRow1 && r.number() == 1) r.setText(col::CasOdjezdu, timetable::clockTime(0));
    offerAcknowledgement(departed(r.text(col::Number), l.from(), r.text(col::CasOdjezdu)), l.dispatcherSurname());
}

void answerReport(const PhoneLine& l, Row r) {
    offerAcknowledgement(arrivedAt(r.text(col::Number), l.reportPlace()), l.reporterSurname());
}

}  // namespace

// Returns, in table order, the rows for which `said` gives exactly `text`; the list is empty when
// none does.
std::vector<Row> rowsConcerned(const std::string& text, const std::function<std::string(Row)>& said) {
    std::vector<Row> found;
    for (Row r : timetable::rows())
        if (said(r) == text) found.push_back(r);
    return found;
}

// The kind is captured by value because the returned function outlives this call; the train number
// is read from the row at each comparison.
std::function<std::string(Row)> messageOf(const std::string& kind) {
    return [kind](Row r) { return traffic::message(kind, r.text(col::Number)); };
}

// Reads the departure time from the row, so the row must already hold the time to be repeated.
std::string acceptanceCaption(Offer kind, const PhoneLine& l, Row r) {
    const std::string& number = r.text(col::Number);
    const std::string& time = r.text(col::CasOdjezdu);
    return kind == Offer::Nabidka ? sentence(iAccept(number, l.from(), time), signedBy(playerSurname()))
                                  : sentence(willDepart(number, l.from(), time), understoodLorenov());
}

// Matches the line's message against each kind of message in turn. If several rows match an offer,
// each adds its own sentence to the call display, but the answer caption is replaced each time and
// ends up with the last row's.
void answerCall(const PhoneLine& l) {
    const std::string call = l.zprava().text();
    bool offered = false;
    for (Offer kind : {Offer::Nabidka, Offer::Predvidany}) {
        for (Row r : rowsConcerned(call, messageOf(kindText(kind)))) {
            answerOffer(kind, l, r);
            offered = true;
        }
    }
    if (offered) {
        A6->AcceptAnswer->setVisible(true);
        A6->RefuseAnswer->setVisible(true);
        A6->RefuseAnswer->setCaption(sentence(pleaseWait(), signedBy(playerSurname())));
    }
    for (Row r : rowsConcerned(call, messageOf(traffic::kinds::OznameniOdjezdu))) answerNotice(l, r);
    for (Row r : rowsConcerned(call, messageOf(traffic::kinds::TelefonickaOdhlaska))) answerReport(l, r);
}

}  // namespace telephone
