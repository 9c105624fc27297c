// VlakyOd: the trains coming from the neighbours, from their row falling due to the hand-over to
// the station's entry timer.
#include "traffic/inbound.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/cell_words.h"
#include "core/chain.h"
#include "core/countdown.h"
#include "core/sound.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "timetable/grid.h"
#include "traffic/calls.h"
#include "traffic/lines.h"

using layouts::TA1;

namespace traffic {

namespace words = core::words;

namespace {

// The hidden counts of a line section at the entrance signal (a train is handed to the station at
// HandOverCount).
constexpr int64_t DistantSignalCount = 120;  // passes the distant signal
constexpr int64_t AtSignalCount = 61;        // stands at the entrance signal
constexpr int64_t SignalCount = 59;          // passes the entrance signal
constexpr int64_t HeldCount = 60;            // waits before it

using forms::colors::Lime;
using forms::colors::Orange;
using forms::colors::Red;
using forms::colors::White;
using forms::text::intToStr;
using forms::text::strToInt;
using timetable::Row;
namespace col = timetable::col;

// One less, held at the least number a cell can hold (cells may be typed in by hand).
int64_t lessOne(int64_t v) { return v == std::numeric_limits<int64_t>::min() ? v : v - 1; }

// In the first tick of a minute the rows waiting for the neighbour's departure (offered or
// refused) count their minutes down, never below 1.
void minuteCountdown() {
    for (Row r : timetable::rows()) {
        const forms::Color c = r.color(col::NeighbourDeparture);
        if (c != Orange && c != Red) continue;
        r.setText(col::MinutyDoOdjezdu, intToStr(core::countedDown(strToInt(r.text(col::MinutyDoOdjezdu)))));
    }
}

// A row falls due five minutes before the neighbour's departure: the neighbour wants to send it.
// A train passing through is then due for its departure offer too.
void rowsFallingDue() {
    static timetable::RowScan scan({5});
    scan([] {
        timetable::ClockReading due(5);
        for (Row r : timetable::rows()) {
            if (r.color(col::NeighbourDeparture) == White && due.is(r.text(col::NeighbourDeparture))) r.fallDue();
        }
    });
}

// The number of a row that the neighbour wants to send turns orange; a refused row waits its ticks
// and is wanted again.
void dueNumbersAndRefusals() {
    static timetable::RowScan scan({});
    scan([] {
        for (Row r : timetable::rows())
            if (r.color(col::NeighbourDeparture) == Orange && r.color(col::Number) == White)
                r.setColor(col::Number, Orange);
        for (Row r : timetable::rows()) {
            if (r.color(col::NeighbourDeparture) != Red) continue;
            r.setText(col::CekaniPoOdmitnuti, intToStr(lessOne(strToInt(r.text(col::CekaniPoOdmitnuti)))));
            if (r.text(col::CekaniPoOdmitnuti) == "0") {
                r.setColor(col::NeighbourDeparture, Orange);
                r.setText(col::CekaniPoOdmitnuti, "");
            }
        }
    });
}

// The departure-notice countdown of an accepted train. Under the semi-automatic block the
// neighbour does not let the train go: a countdown below 120 climbs back to the line's hold (on
// line A only while the block post withholds its consent, and the office's desk plate C opens).
void departureCountdown(const Linka& l) {
    forms::SpinEdit& countdown = *(A1->*l.odjezd);
    if (!core::countDown(countdown)) return;
    const bool held = countdown.value() < 120 && (A1->*l.smer)->text() == words::Poloautoblok &&
                      (!l.blockPost || A1->TSB->value() > 1);
    if (held) {
        countdown.setValue(l.departureHold);
        if (l.blockPost && A6) {
            A6->DestickaC->setHeight(85);
            A6->DestickaC->setColor(White);
            if (A6->visible()) core::Zvuk("DestickaDPlay");
        }
    }
    if (countdown.value() == 1) OznameniOdjezdu();
}

// The train's pictures follow it into the next section; on a signal box's overview they wait
// just beyond the screen's edge on the line side.
void movePictures(const Section& from, const Section& to) {
    const TrainPictures src = from.pictures(), dst = to.pictures();
    if (!src[0] || !dst[0]) return;
    // A train coming in from the right travels left, and the other way round.
    const core::Chain train(dst, to.lineUp == LineUp::BeyondRight ? -1 : +1);
    train.takePictures(src);
    if (to.lineUp == LineUp::BeyondRight) train.placeBefore(forms::Application::instance().screenWidth());
    if (to.lineUp == LineUp::BeyondLeft) train.placeBefore(0);
}

// At the end of its section (count 1) a train passes into the next one if that is free, else it
// waits there (count 2, brought back to 1 by the next tick's count). A count that starts at or
// below 1 (no running time) passes on as well, rather than counting on for ever.
void handOver(const Section& from, const Section& to) {
    const UsekTrati& f = from.usek;
    const UsekTrati& t = to.usek;
    if (!f.inbound() || f.count() > 1) return;
    if (!t.isFree()) {
        f.setCount(2);
        return;
    }
    t.setOccupant(f.occupant());
    t.setTime(f.time());
    t.setCount(t.time(), Lime);
    if (to.onEntry) to.onEntry();
    f.release();
    movePictures(from, to);
}

// The timetable rows of the train at the line's end: those of its number that come from this
// line's neighbour. A file may use one number twice, on two lines: the other train's row is not
// this one's. A row typed in by hand without its neighbour still counts when no row names it.
std::vector<Row> ownRows(const Linka& l, const std::string& number) {
    std::vector<Row> rows = timetable::rowsOf(number);
    const std::string& neighbour = (A1->*l.stanice)->text();
    std::vector<Row> own;
    for (Row r : rows)
        if (r.text(col::From) == neighbour) own.push_back(r);
    return own.empty() ? rows : own;
}

// Whether the train has passed the entrance signal: its own row's number cell is lime.
bool passedSignal(const Linka& l, const std::string& number) {
    for (Row r : ownRows(l, number))
        if (r.color(col::Number) == Lime) return true;
    return false;
}

// The station's end of a line: warnings at the distant and the entrance signal at stop, the hold
// before the signal at stop, the number cell lime when the train passes it, and the hand-over to
// the entry timer. Only a train still coming in (lime count) is looked at.
void stationEnd(const Linka& l) {
    const UsekTrati& u = l.stationEnd().usek;
    if (!u.inbound()) return;
    const bool stop = (A1->*l.entranceList)->color() == Red;
    int64_t count = u.count();
    if (stop && count == DistantSignalCount)
        A1->Varovani->setText(" Vlak " + u.occupant() + " minul předvěst s návěstí Výstraha ! ");
    if (stop && count == AtSignalCount)
        A1->Varovani->setText(" Vlak " + u.occupant() + " stojí u vjezového návěstidla ! ");
    // A short running time starts the count past the signal's count: such a train still stops at
    // the signal while it shows stop, and passes it the first time it finds it at proceed, so that
    // a signal going back to stop later does not put the train back before it.
    const bool beforeSignal = count == SignalCount || (count < SignalCount && !passedSignal(l, u.occupant()));
    if (beforeSignal) {
        if (stop) u.setCount(count = HeldCount);
        else
            for (Row r : ownRows(l, u.occupant())) r.setColor(col::Number, Lime);
    }
    if (count <= HandOverCount) {
        forms::Timer& timer = *(A1->*l.entryTimer);
        if (timer.on()) {
            // The line's previous train is still entering the station (line A's end can be freed
            // while it brakes on the platform): this one waits just short of the hand-over, as
            // taking the entry timer over would leave that train where it is or take its vehicles.
            u.setCount(HandOverCount + 1);
            return;
        }
        // The entry timer starts the entry when it finds exactly this count.
        u.setCount(HandOverCount, White);
        timer.setInterval(10);
        timer.setOn(true);
        (A1->*l.entrySpeed)->setValue(400);
    }
}

// Line C's level crossings and track circuits as the train comes in. The position counter runs
// one ahead of the section counter from 110 on; each mark acts when the position reaches its
// value, less the train's length where it frees what the train's tail leaves.
const std::array<LineCMark, 13>& lineCMarks() {
    static const std::array<LineCMark, 13> marks = {{
        {.at = 60, .lengthSign = -1, .cell = &TA1::PZX, .text = words::CrossingOpening, .delay = &TA1::PZX2, .delayValue = -6},
        {.at = 90, .cell = &TA1::PZA, .text = words::CrossingClosing, .delay = &TA1::PZA2, .delayValue = 31},
        {.at = 54, .lengthSign = -1, .cell = &TA1::PZA, .text = words::CrossingOpening, .delay = &TA1::PZA2, .delayValue = -6},
        {.at = 66, .cell = &TA1::KO5, .when = words::Free, .text = words::Occupied},
        {.at = 60, .lengthSign = -1, .cell = &TA1::KO5, .when = words::Occupied, .text = words::Free},
        {.at = 60, .cell = &TA1::KO4, .when = words::Free, .text = words::Occupied},
        {.at = 54, .lengthSign = -1, .cell = &TA1::KO4, .when = words::Occupied, .text = words::Free},
        {.at = 54, .cell = &TA1::KO3, .when = words::Free, .text = words::Occupied},
        {.at = 48, .lengthSign = -1, .cell = &TA1::KO3, .when = words::Occupied, .text = words::Free},
        {.at = 48, .cell = &TA1::KO2, .when = words::Free, .text = words::Occupied},
        {.at = 42, .lengthSign = -1, .cell = &TA1::KO2, .when = words::Occupied, .text = words::Free},
        {.at = 42, .cell = &TA1::KO1, .when = words::Free, .text = words::Occupied},
        {.at = 36, .lengthSign = -1, .cell = &TA1::KO1, .when = words::Occupied, .text = words::Free},
    }};
    return marks;
}

void lineCCrossings() {
    forms::SpinEdit& counter = *A1->PrijezdVlakC;
    // The position counts down to its rest at 120 ... below it; at 61 the train waits before FS.
    int64_t position = counter.value();
    if (position < 120 && (position != 61 || A1->C10->color() == Lime)) counter.setValue(position = lessOne(position));
    const int64_t length = delkaVlakuC();
    if (A1->StavVlakC->value() == 110) {
        counter.setValue(position = 110);
        A1->PZX->setText(words::CrossingClosing);
        A1->PZX2->setValue(41);
    }
    // Every mark lies at or below the highest one's place (a tail mark lower by the length): a
    // train above it, or none at the rest of 120, passes none, and its tail has not left KO1.
    static const int64_t highest =
        std::max_element(lineCMarks().begin(), lineCMarks().end(), [](const LineCMark& a, const LineCMark& b) {
            return a.at < b.at;
        })->at;
    if (position > highest && length >= 0) return;
    passLineCMarks(position, length, lineCMarks());
    if (position == 36 - length) counter.setValue(120);  // the tail has left KO1
}

void run() {
    if (forms::text::same(A1->Sekunda->text(), "00")) minuteCountdown();
    rowsFallingDue();
    dueNumbersAndRefusals();
    const auto& lines = linky();
    for (const Linka& l : lines) departureCountdown(l);
    for (const Linka& l : lines)
        for (const Section& s : l.sections)
            if (s.usek.inbound()) s.usek.setCount(lessOne(s.usek.count()));  // counting
    for (const Linka& l : lines)
        for (size_t i = 0; i + 1 < l.sections.size(); ++i) handOver(l.sections[i], l.sections[i + 1]);
    stationEnd(lines[0]);
    stationEnd(lines[1]);
    lineCCrossings();
    stationEnd(lines[2]);
}

}  // namespace

void VlakyOd() { forms::guardError("A1H-VO", run); }

}  // namespace traffic
