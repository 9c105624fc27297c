// VlakyDo: the trains going out to the neighbours, from their departure falling due to their
// arrival at the neighbour.
#include "traffic/outbound.h"

#include <array>
#include <limits>
#include <vector>

#include "core/cell_words.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "timetable/grid.h"
#include "traffic/block_post.h"
#include "traffic/calls.h"
#include "traffic/messages.h"

using layouts::TA1;

namespace traffic {

namespace words = core::words;

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::colors::Yellow;
using timetable::Row;
namespace col = timetable::col;

// The station-end counts of a train going out (it counts up from its running time x -factor).
constexpr int64_t OutboundRetryCount = -9;     // the next section was occupied: try again
constexpr int64_t OutboundHandOverCount = -8;  // handed on to the next section
constexpr int64_t OutboundFreedCount = -4;     // after the arrival was acknowledged: freed

// One more, held at the greatest number a cell can hold (cells may be typed in by hand).
int64_t moreOne(int64_t v) { return v == std::numeric_limits<int64_t>::max() ? v : v + 1; }

// The count of a section for a running time, held within the numbers a cell can hold.
int64_t sectionCount(int64_t minutes, int factor) {
    const __int128 v = __int128(minutes) * -factor;
    if (v > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

// Five minutes before a departure the row is due (orange); when the time agreed with the
// neighbour comes, the train may be sent (aqua).
void departuresDue() {
    static timetable::RowScan scan({0, 5});
    scan([] {
        timetable::ClockReading due(5), now(0);
        for (Row r : timetable::rows()) {
            const forms::Color c = r.color(col::Departure);
            if (c == White && due.is(r.text(col::Departure))) r.setColor(col::Departure, Orange);
            if (c == Yellow && now.is(r.text(col::CasOdjezdu))) r.setColor(col::Departure, Aqua);
        }
    });
}

// At the end of its section (count -1) a train passes into the next section towards the
// neighbour if that is free, else it waits (count -2, brought back to -1 by the next count).
void moveOn(const Section& from, const Section& to) {
    const UsekTrati& f = from.usek;
    const UsekTrati& t = to.usek;
    if (f.count() != -1) return;
    if (!t.isFree()) {
        f.setCount(-2);
        return;
    }
    t.setOccupant(f.occupant());
    t.setTime(f.time());
    t.setCount(t.time(), Aqua);
    f.release();
    if (to.onOutboundEntry) to.onOutboundEntry();
}

// The train leaves the station's end for the next section. Its running time is read from every
// row of its number before anything is written: a row whose running time is not a number hands
// nothing over, and the train goes on to its arrival as if no row carried it. So does a row whose
// running time is below one minute (edited since the train left), whose count would never end.
void handOver(const Linka& l) {
    const UsekTrati& end = l.stationEnd().usek;
    const UsekTrati& next = l.sections[l.sections.size() - 2].usek;
    if (!next.isFree()) {
        end.setCount(OutboundRetryCount);
        return;
    }
    struct Train {
        std::string number;
        int64_t count;
    };
    std::vector<Train> trains;
    for (Row r : timetable::rowsOf(end.occupant())) {
        int64_t minutes = 0;
        if (!forms::text::tryStrToInt(r.text(col::RunningTimeOut), minutes)) {
            forms::showMessage("Error A1H-VD");
            return;
        }
        if (minutes >= 1) trains.push_back({r.text(col::Number), sectionCount(minutes, l.factor)});
    }
    for (const Train& t : trains) {
        next.setOccupant(t.number);
        next.setTime(t.count);
        next.setCount(t.count, Aqua);
        if (forms::TextControl* last = l.lastTrain()) {
            last->setText(t.number);
            last->setColor(Aqua);
        }
    }
}

// The train has arrived at the neighbour: the station-end count is held, the rows show the
// arrival (magenta), and the neighbour reports it by telephone, or under the semi-automatic
// block the keeper's lever (line A) or the row's finishing (lines B and C) ends it.
void arrived(const Linka& l) {
    const UsekTrati& end = l.stationEnd().usek;
    end.setCount(l.arrivalHold - 1);
    for (Row r : timetable::rowsOf(end.occupant())) r.setColor(col::Departure, Fuchsia);
    if (!end.outbound()) return;
    forms::TextControl& zprava = *(A1->*l.zprava);
    const std::string& working = (A1->*l.smer)->text();
    if (working == words::Telefonika && zprava.color() == White) {
        zprava.setText(message(kinds::TelefonickaOdhlaska, end.occupant()));
        zprava.setColor(Red);
        ring();
    }
    if (l.blockPost) keeperPressesNavBOd();
    if (l.finishesAtArrival && working == words::Poloautoblok) finishArrival(l);
}

void runLine(const Linka& l) {
    const UsekTrati& end = l.stationEnd().usek;
    if (l.sections.size() > 1) {
        if (l.far().usek.count() == -1) l.far().usek.release();  // arrived at the neighbour's end
        for (size_t i = 1; i + 1 < l.sections.size(); ++i) moveOn(l.sections[i], l.sections[i - 1]);
        if (end.count() == OutboundHandOverCount) handOver(l);
        if (end.count() == OutboundFreedCount) end.release();
    }
    if (end.count() == l.arrivalHold) arrived(l);
    if (l.blockPost) keeperReleasesNavBOd();
}

// Line C's level crossings and track circuits as a departing train passes them. The line-C exit
// timer starts the position counter at 1; from then on it counts every tick up to the train's
// length + 31, where the tail has left the last track circuit.
constexpr std::array<LineCMark, 14> kLineCMarks = {{
    {.at = 2, .cell = &TA1::PZA, .text = words::CrossingClosing, .delay = &TA1::PZA2, .delayValue = 18},
    {.at = 25, .lengthSign = +1, .cell = &TA1::PZA, .text = words::CrossingOpening, .delay = &TA1::PZA2, .delayValue = -6},
    {.at = 5, .cell = &TA1::PZX, .text = words::CrossingClosing, .delay = &TA1::PZX2, .delayValue = 20},
    {.at = 31, .lengthSign = +1, .cell = &TA1::PZX, .text = words::CrossingOpening, .delay = &TA1::PZX2, .delayValue = -6},
    {.at = 2, .cell = &TA1::KO1, .when = words::Free, .text = words::Occupied},
    {.at = 7, .lengthSign = +1, .cell = &TA1::KO1, .when = words::Occupied, .text = words::Free},
    {.at = 7, .cell = &TA1::KO2, .when = words::Free, .text = words::Occupied},
    {.at = 13, .lengthSign = +1, .cell = &TA1::KO2, .when = words::Occupied, .text = words::Free},
    {.at = 13, .cell = &TA1::KO3, .when = words::Free, .text = words::Occupied},
    {.at = 19, .lengthSign = +1, .cell = &TA1::KO3, .when = words::Occupied, .text = words::Free},
    {.at = 19, .cell = &TA1::KO4, .when = words::Free, .text = words::Occupied},
    {.at = 25, .lengthSign = +1, .cell = &TA1::KO4, .when = words::Occupied, .text = words::Free},
    {.at = 25, .cell = &TA1::KO5, .when = words::Free, .text = words::Occupied},
    {.at = 31, .lengthSign = +1, .cell = &TA1::KO5, .when = words::Occupied, .text = words::Free},
}};

void lineCCrossings() {
    forms::SpinEdit& position = *A1->OdjezdVlakC;
    if (position.value() <= 0) return;  // no train leaving: no mark lies at or below 0
    position.setValue(moreOne(position.value()));
    const int64_t v = position.value();
    const int64_t length = delkaVlakuC();
    passLineCMarks(v, length, kLineCMarks);
    if (v == length + 31) position.setValue(0);
}

void run() {
    departuresDue();
    const auto& lines = linky();
    for (const Linka& l : lines)
        for (const Section& s : l.sections)
            if (s.usek.outbound()) s.usek.setCount(moreOne(s.usek.count()));  // counting
    runLine(lines[0]);
    runLine(lines[1]);
    lineCCrossings();
    runLine(lines[2]);
}

}  // namespace

void finishArrival(const Linka& l) {
    const UsekTrati& end = l.stationEnd().usek;
    const std::vector<Row> rows = timetable::rowsOf(end.occupant());
    for (Row r : rows) r.clearOutbound();
    if (!rows.empty()) end.release();
}

bool heldAtNeighbour(const Linka& l) {
    const UsekTrati& end = l.stationEnd().usek;
    return end.outbound() && (end.count() == l.arrivalHold - 1 || end.count() == l.arrivalHold);
}

void VlakyDo() { forms::guardError("A1H-VD", run); }

}  // namespace traffic
