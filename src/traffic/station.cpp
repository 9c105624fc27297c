// The entry and exit timers of the three lines.
#include "traffic/station.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/cell_words.h"
#include "core/sound.h"
#include "forms/application.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/inbound.h"

namespace traffic {

namespace words = core::words;

namespace {

using forms::colors::Aqua;
using forms::colors::Fuchsia;
using forms::colors::Lime;
using timetable::Row;
namespace col = timetable::col;

// The period of one pixel at a speed: 500 div (speed div 10 + 1) ms, the speed taken as 0 to 400
// (12 ms at full speed, 500 ms below 10).
int64_t pixelPeriod(int64_t speed) { return 500 / (std::clamp<int64_t>(speed, 0, FullSpeed) / 10 + 1); }

// An isolated section is occupied only from "Volná" and freed only from "Obsazená"; any other
// text (one edited by hand) is left as it is.
void occupy(forms::Edit& section) {
    if (section.text() == words::Free) section.setText(words::Occupied);
}
void release(forms::Edit& section) {
    if (section.text() == words::Occupied) section.setText(words::Free);
}

void zarazkaWhenShown(const forms::Form* view) {
    if (view && view->visible()) core::Zvuk("ZarazkaPlay");
}

// The speed cells can be edited by hand: a value outside 0 to 400 is brought into it, so that the
// period never divides by zero and a train always comes to rest.
int64_t clampedSpeed(forms::SpinEdit& cell) {
    const int64_t v = std::clamp<int64_t>(cell.value(), 0, FullSpeed);
    if (v != cell.value()) cell.setValue(v);
    return v;
}

// Line A's train has left the line's end: the office's arrival block field, when it stands at 6,
// falls back to 1.
void arrivalFieldBack(const Stanice& st) {
    if (!st.arrivalField) return;
    forms::SpinEdit& field = *(A1->*st.arrivalField);
    if (field.value() != 6) return;
    field.setValue(1);
    zarazkaWhenShown(A6);
}

// The edges of the signal box's overview that a line's trains cross: the station side and the
// line side. Trains of line A enter St.1's overview from its right edge and leave it at its left.
struct OverviewEdges {
    int station, line;
};
OverviewEdges overviewEdges(const Stanice& st) {
    const int width = st.overview()->width();
    return st.entryDirection < 0 ? OverviewEdges{0, width} : OverviewEdges{width, 0};
}

// A train that has crossed the overview and left it past its right edge (into the station from
// lines B and C, out of it to line A) is parked beyond the screen's right edge, also where the
// overview is narrower than the screen (a window not laid out for the screen): parked just beyond
// that width, it would stand in plain sight once the overview is widened to the window.
void parkPastRightEdge(const TrainPictures& pictures, const OverviewEdges& edge) {
    const int right = std::max(edge.station, edge.line);
    core::Chain(pictures, -1).placeBefore(std::max(right, forms::Application::instance().screenWidth() + 2));
}

// The exit signal of track k on the side a train travelling in direction d passes, or none.
const tracks::Navestidlo* exitSignal(const tracks::KolejPeronu& k, int d) {
    if (!k.hasExitSignals()) return nullptr;
    return d < 0 ? &k.left : &k.right;
}

// ---- entry ------------------------------------------------------------------------------------

// The train passes the entrance signal, and the signal box notices it only while the signal key
// stands turned for the entry: a proceed aspect goes back to stop ("PN" stays, and an aspect at
// stop or out of order is left), the block window of arrivals closes, the line's end is occupied.
void passEntranceSignal(const Linka& l) {
    const Stanice& st = l.station;
    if (!st.keyTurned(st.keyEntry)) return;
    forms::Edit& aspect = *(A1->*st.entranceAspect);
    if ((A1->*l.entranceList)->color() == Lime && aspect.text() != words::CallingOn) aspect.setText(words::Stop);
    (A1->*st.blockIn)->setValue(5);
    occupy(*(A1->*st.lineEnd));
    zarazkaWhenShown(st.box());
}

// The lines a through train of line l standing on track n leaves by, or none when it does not
// pass through or may not leave yet (its exit signal is not lime; track 5 has none).
std::vector<const Linka*> throughExits(const Linka& l, const tracks::KolejPeronu& k, const std::string& number) {
    std::vector<std::string> directions;
    for (Row r : timetable::rowsOf(number))
        if (r.text(col::Departure) == words::PassesThrough) directions.push_back(r.text(col::Direction));
    if (directions.empty()) return {};
    const tracks::Navestidlo* signal = exitSignal(k, l.station.entryDirection);
    if (!signal || signal->list->color() != Lime) return {};

    std::vector<const Linka*> lines;
    for (const char* c = l.station.onward; *c; ++c) {
        const Linka& x = linka(*c);
        if (!l.station.onwardByRoute || (A1->*x.station.route)->value() == k.number) lines.push_back(&x);
    }
    // Two lines routed from one track: the train leaves by the one its timetable row names.
    if (lines.size() > 1) {
        std::erase_if(lines, [&](const Linka* x) {
            return std::find(directions.begin(), directions.end(), (A1->*x->stanice)->text()) == directions.end();
        });
    }
    return lines;
}

// Hands a through train on track n to the exit of line x at full speed; its outbound rows are
// marked departed now.
void handToExit(const Linka& x, int n) {
    const Stanice& st = x.station;
    (A1->*st.exitSpeed)->setValue(FullSpeed);
    forms::Timer& timer = *(A1->*st.exitTimer);
    timer.setInterval(10);
    timer.setOn(true);
    const UsekTrati& u = x.stationEnd().usek;
    u.setCount(-1);
    (A1->*st.exitTrack)->setValue(n);
    for (Row r : timetable::rowsOf(u.occupant())) {
        r.setColor(col::Departure, Lime);
        r.setText(col::CasOdjezdu, timetable::clockTime(0));
    }
}

// Whether platform track n holds a train or a set (its cell is not "Volná"), or is busy: another
// train is on its way onto it or off it, a set is being shunted off it or brought back onto it.
// Its ten vehicle images carry one train: a second one entering would take them over, and the
// first would vanish from the platform and its row.
bool trackTaken(int n) { return tracks::kolej(n).occupant->text() != words::Free || tracks::busy(n) != tracks::Busy::No; }

void entry(const Linka& l) {
    const Stanice& st = l.station;
    const UsekTrati& u = l.stationEnd().usek;
    forms::SpinEdit& speed = *(A1->*l.entrySpeed);
    forms::SpinEdit& track = *(A1->*st.entryTrack);
    forms::SpinEdit& phase = *(A1->*st.entryPhase);
    forms::Timer& timer = *(A1->*l.entryTimer);
    const int d = st.entryDirection;
    const core::Chain lineTrain(l.stationEnd().pictures(), d);
    const OverviewEdges edge = overviewEdges(st);

    // The start: the line hands its train over at this count. Without a route to a platform track,
    // or while that track is taken, the train waits at the count, and the next tick tries again.
    if (u.count() == HandOverCount) {
        const int64_t route = (A1->*st.route)->value();
        if (!tracks::isTrack(route) || trackTaken(int(route))) return;
        track.setValue(route);
        (A1->*st.entryNumber)->setText(u.occupant());
        phase.setValue(3);
        u.setCount(0);
        lineTrain.placeBefore(edge.line);
        const core::Chain row(tracks::kolej(int(route)).slots, d);
        row.takePictures(l.stationEnd().pictures());
        row.placeBefore(d < 0 ? forms::Application::instance().screenWidth() : 0);
        passEntranceSignal(l);
    }

    const int64_t n = track.value();
    std::optional<tracks::KolejPeronu> k;
    if (tracks::isTrack(n)) k = tracks::kolej(int(n));

    // The head reaches the platform: the train occupies its track and its engine becomes the
    // track's shunting engine.
    if (phase.value() == 3 && lineTrain.frontPast(edge.station)) {
        phase.setValue(2);
        if (k) {
            k->occupant->setText((A1->*st.entryNumber)->text());
            if (st.keyTurned(st.keyEntry) && k->number <= 4) occupy(*(A1->*st.entrySections[size_t(k->number - 1)]));
            k->engine->setText(st.engineSlot);
        }
    }
    if (phase.value() == 3 || phase.value() == 2) lineTrain.step();
    if (phase.value() == 2 && lineTrain.wholePast(edge.station)) {
        phase.setValue(1);
        if (d > 0) parkPastRightEdge(l.stationEnd().pictures(), edge);
        release(*(A1->*st.lineEnd));
        arrivalFieldBack(st);
    }
    if (phase.value() != 2 && phase.value() != 1) return;

    // On the platform: one pixel, and 2 slower per pixel within 202 px of the stop marker, or of
    // 220 px of the buffer end when no marker is set.
    if (k) {
        const core::Chain row(k->slots, d);
        row.step();
        const bool marker = k->stop->visible();
        const forms::Image& target = marker ? *k->stop : d < 0 ? *k->leftEnd : *k->rightEnd;
        const int facing = d < 0 ? target.left() + target.width() : target.left();
        if ((facing - row.front()) * d < (marker ? 202 : 220)) speed.setValue(speed.value() - 2);
    }
    timer.setInterval(int(pixelPeriod(clampedSpeed(speed))));

    // A train passing through whose exit signal shows proceed is handed on while it still brakes.
    if (k && speed.value() < FullSpeed) {
        const std::vector<const Linka*> exits = throughExits(l, *k, (A1->*st.entryNumber)->text());
        if (!exits.empty()) {
            speed.setValue(0);
            release(*(A1->*st.lineEnd));
            for (const Linka* x : exits) handToExit(*x, k->number);
        }
    }

    // It stands: the train has arrived.
    if (speed.value() <= 0) {
        if (phase.value() == 2) lineTrain.placeBefore(edge.line);
        phase.setValue(0);
        timer.setOn(false);
        arrivalFieldBack(st);
        release(*(A1->*st.lineEnd));
        for (Row r : timetable::rowsOf(u.occupant())) r.setColor(col::NeighbourDeparture, Fuchsia);
    }
}

// ---- exit -------------------------------------------------------------------------------------

// Only proceed aspects are put back to stop: "40 a volno", and on some tracks "Volno".
void putBackExitSignal(const Linka& l, const tracks::KolejPeronu& k) {
    const tracks::Navestidlo* signal = exitSignal(k, -l.station.entryDirection);
    if (!signal) return;
    const std::string& aspect = signal->aspect->text();
    if (aspect == words::FortyClear || (aspect == words::Clear && l.station.putsBackVolno[size_t(k.number - 1)]))
        signal->aspect->setText(words::Stop);
}

// The train has left the overview: the station-end section counts it out along the line for the
// running time of its timetable row. A row that cannot give one (none holds the train's number,
// or its running time is no number) ends the exit all the same: the section is freed and the
// failure reported once. A running time below one minute (a file's "00" or "-5", or a cell edited
// by hand) would start the count at 0 or above, where it counts up for ever and the line stays
// busy: such a train reaches the neighbour at once. The line is freed and its rows' departure
// halves are finished as the neighbour's acknowledged arrival finishes them, so that no row keeps
// its place in the grid for a train that is gone, nor the block post the office's departure
// block.
void exitEnd(const Linka& l, const std::optional<tracks::KolejPeronu>& k) {
    const Stanice& st = l.station;
    const UsekTrati& u = l.stationEnd().usek;
    forms::Timer& timer = *(A1->*st.exitTimer);
    // The track was freed when the tail left the platform, and a train waiting for it may have
    // entered it since: only a cell still naming the leaving train is freed again.
    auto trackFree = [&] {
        if (k && k->occupant->text() == u.occupant()) k->occupant->setText(words::Free);
        (A1->*st.exitTrack)->setValue(0);
    };
    std::string minutes;
    for (Row r : timetable::rowsOf(u.occupant())) minutes = r.text(col::RunningTimeOut);
    int64_t running = 0;
    try {
        running = forms::text::strToInt(minutes);
    } catch (const std::exception&) {
        timer.setOn(false);
        u.release();
        trackFree();
        throw;
    }
    if (running < 1) {
        for (Row r : timetable::rowsOf(u.occupant())) r.clearOutbound(Row::Note::Clear);
        u.release();
        // It is past line A's block post as soon as it is gone: the post gives the office's
        // departure block back, as its keeper's lever does for a train that runs there.
        if (l.blockPost) A1->PHDDo->setValue(1);
    } else {
        u.setCount(running * -l.factor, Aqua);
    }
    trackFree();
    timer.setOn(false);
}

void exit(const Linka& l) {
    const Stanice& st = l.station;
    const UsekTrati& u = l.stationEnd().usek;
    forms::SpinEdit& speed = *(A1->*st.exitSpeed);
    forms::Timer& timer = *(A1->*st.exitTimer);
    forms::SpinEdit& latch = *(A1->*st.exitTrack);
    const int d = -st.entryDirection;
    const core::Chain lineTrain(l.stationEnd().pictures(), d);
    const OverviewEdges overview = overviewEdges(st);
    const int platformEdge = d > 0 ? A5->D5->width() : 0;

    // The track is fixed for the whole exit; whoever starts it names it, or else it is the track
    // the route leads from when the exit starts.
    if (u.count() == -1 && !tracks::isTrack(latch.value())) latch.setValue((A1->*st.route)->value());
    std::optional<tracks::KolejPeronu> k;
    if (tracks::isTrack(latch.value())) k = tracks::kolej(int(latch.value()));
    std::optional<core::Chain> row;
    if (k) row.emplace(k->slots, d);

    if (u.count() == -1 || u.count() == -2) {
        const int64_t s = clampedSpeed(speed);
        if (s < FullSpeed) {
            speed.setValue(s + 2);
            timer.setInterval(int(pixelPeriod(s + 2)));
        }
        if (row) row->step();
    }
    // The head leaves the platform past the exit signal.
    if (u.count() == -1 && row && row->frontPast(platformEdge)) {
        putBackExitSignal(l, *k);
        u.setCount(-2);
        if (forms::Image* lamp = st.departureLamp()) lamp->setVisible(false);
        if (st.keyTurned(st.keyExit)) {
            (A1->*st.blockOut)->setValue(5);
            occupy(*(A1->*st.lineEnd));
            zarazkaWhenShown(st.box());
        }
        lineTrain.takePictures(k->slots);
        lineTrain.placeBefore(overview.station);
    }
    if (u.count() == -2 || u.count() == -3) {
        lineTrain.step();
        if (st.crossingStart && lineTrain.head().left() == 0) (A1->*st.crossingStart)->setValue(1);
        if (lineTrain.frontPast(overview.line) && st.keyTurned(st.keyExit)) occupy(*(A1->*st.exitSection));
    }
    // The tail has left the platform: the track is free.
    if (u.count() == -2 && row && row->wholePast(platformEdge)) {
        u.setCount(-3);
        k->occupant->setText(words::Free);
        k->engine->setText("0");
    }
    if (u.count() == -3 && lineTrain.wholePast(overview.line)) {
        if (d > 0) parkPastRightEdge(l.stationEnd().pictures(), overview);
        release(*(A1->*st.lineEnd));
        exitEnd(l, k);
    }
}

}  // namespace

tracks::Busy trainRunOn(int n) {
    for (const Linka& l : linky()) {
        const Stanice& st = l.station;
        if ((A1->*l.entryTimer)->on() && (A1->*st.entryPhase)->value() != 0 && (A1->*st.entryTrack)->value() == n)
            return tracks::Busy::Entering;
        // An exit takes its track from the route in its first tick when its start named none.
        const int64_t latch = (A1->*st.exitTrack)->value();
        const int64_t track = tracks::isTrack(latch) ? latch : (A1->*st.route)->value();
        const int64_t phase = l.stationEnd().usek.count();
        if ((A1->*st.exitTimer)->on() && (phase == -1 || phase == -2) && track == n) return tracks::Busy::Leaving;
    }
    return tracks::Busy::No;
}

void entryTick(const Linka& l) { forms::guardError(l.station.entryError, [&] { entry(l); }); }

void exitTick(const Linka& l) { exit(l); }

}  // namespace traffic
