// The departure routine of the platform tracks and the vehicle clicks that call it.
#include "station/departures.h"

#include <array>
#include <string>

#include "core/lines.h"
#include "core/windows.h"
#include "timetable/grid.h"
#include "tracks/busy.h"
#include "tracks/platform.h"
#include "traffic/lines.h"

namespace station {

namespace {

using forms::colors::Aqua;
using forms::colors::Lime;
using timetable::Row;
namespace col = timetable::col;

// What a track's departure reads besides the track model: the texts its order marks read once a
// written order has taken its exit signals out of use. Track 5 has no exit signals and so no marks.
struct Kolej {
    int track;
    const char* leftMark;   // of its left exit signal (L)
    const char* rightMark;  // of its right exit signal (S)
};
constexpr std::array<Kolej, tracks::TrackCount> kKoleje = {{
    {.track = 1, .leftMark = "L1", .rightMark = "S1"},
    {.track = 2, .leftMark = "L2", .rightMark = "S2"},
    {.track = 3, .leftMark = "L3", .rightMark = "S3"},
    {.track = 4, .leftMark = "L4", .rightMark = "S4"},
    {.track = 5, .leftMark = nullptr, .rightMark = nullptr},
}};

// The lines in the order a row is tested for an exit to them. A train leaves to a line past the
// track's exit signal at the line's end of the station (core::sideOf): L at the left, S at the
// right.
constexpr std::array<core::Line, 3> kExits = {core::Line::C, core::Line::B, core::Line::A};

// The train may leave past the track's signal on this side: the signal shows proceed, or a
// written order has declared it out of use. Track 5 has no exit signal to pass.
bool sideAllowed(const tracks::KolejPeronu& k, const Kolej& t, core::Side side) {
    if (!k.hasExitSignals()) return true;
    const bool left = side == core::Side::Left;
    const tracks::Navestidlo& signal = left ? k.left : k.right;
    const forms::Edit* mark = left ? k.orderLeft : k.orderRight;
    return signal.list->color() == Lime || mark->text() == (left ? t.leftMark : t.rightMark);
}

// Hands the train on track n to the line's exit run: the timer on from rest (its first pixel one
// second later), the speed 0, the station-end section counting from -1, the run latched to the
// track, and the row departed.
void start(const traffic::Linka& l, int n, Row r) {
    const traffic::Stanice& st = l.station;
    forms::Timer& timer = *(A1->*st.exitTimer);
    timer.setOn(true);
    timer.setInterval(1000);
    (A1->*st.exitSpeed)->setValue(0);
    l.stationEnd().usek.setCount(-1);
    (A1->*st.exitTrack)->setValue(n);
    r.setColor(col::Departure, Lime);
}

}  // namespace

void OdjezdKolej(int n) {
    const tracks::KolejPeronu k = tracks::kolej(n);
    const Kolej& t = kKoleje[size_t(n - 1)];
    // A train still running in has not come to a stand, one running out is on its way, a set
    // being shunted would be pulled both ways, coaches whose engine is away have none to leave
    // with: the track is busy.
    if (tracks::busy(n) != tracks::Busy::No) return;
    // A line whose exit timer already runs a train out takes no other until it is done; the rows
    // of this one call may all start their departures, one after another.
    std::array<bool, 3> busy{};
    for (size_t i = 0; i < busy.size(); ++i) busy[i] = (A1->*traffic::linky()[i].station.exitTimer)->on();

    const std::string& occupant = k.occupant->text();
    for (Row r : timetable::rows()) {
        if (r.text(col::Number) != occupant || r.color(col::Departure) != Aqua) continue;
        const std::string direction = r.text(col::Direction);
        for (core::Line line : kExits) {
            const traffic::Linka& l = traffic::linky()[size_t(line)];
            if (busy[size_t(line)] || !sideAllowed(k, t, core::sideOf(line))) continue;
            if ((A1->*l.station.route)->value() != n || direction != (A1->*l.stanice)->text()) continue;
            start(l, n, r);
        }
    }
}

void registerDepartures(forms::HandlerRegistry& r) {
    // Bound on every vehicle slot of the platform view's tracks (in the order of tracks 1 to 5);
    // whichever vehicle is clicked, its track's train is asked to depart.
    r.onElementNotify("TA5.VozidloClick", [](size_t track, size_t, forms::Control&) { OdjezdKolej(int(track) + 1); });
}

}  // namespace station
