#include "timetable/file_feed.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/cell_words.h"
#include "core/start.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "timetable/grid.h"
#include "timetable/file/timetable_file.h"

namespace timetable {

namespace words = core::words;

namespace {

// The rows of each group, first and last.
struct GroupRows {
    int first, last;
};
GroupRows groupRows(Group g) {
    switch (g) {
        case Group::Fast: return {1, 4};
        case Group::Passenger: return {5, 9};
        default: return {10, 16};
    }
}

// The neighbour named by a line's origin or destination character, "" for none.
std::string neighbourOf(char line) {
    if (line < '1' || line > '3') return "";
    return neighbourName(char('A' + (line - '1')));
}

std::array<forms::PicturePtr, VehiclesPerTrain> vehiclePictures(const TrainLine& t) {
    std::array<forms::PicturePtr, VehiclesPerTrain> pictures;
    const std::string data = core::dataDirectory();
    for (size_t k = 0; k < pictures.size(); ++k) {
        const int v = t.vehicles[k];
        pictures[k] = v > 0 ? loadVehiclePicture(vehiclePicturePath(data, A0->Vozidla->items(), v))
                            : A3->VozidloPrazdne->picture();
    }
    return pictures;
}

void fill(const Row& row, const TrainLine& t, const std::array<forms::PicturePtr, VehiclesPerTrain>& pictures) {
    row.setText(col::Number, t.number);
    if (t.origin != '0') {
        if (const std::string from = neighbourOf(t.origin); !from.empty()) row.setText(col::From, from);
        row.setText(col::NeighbourDeparture, t.neighbourDeparture);
        row.setText(col::Arrival, t.arrival);
        row.setText(col::RunningTimeIn, t.runningIn);
    }
    row.setText(col::Track, t.track);
    if (t.destination != '0') {
        if (const std::string to = neighbourOf(t.destination); !to.empty()) row.setText(col::Direction, to);
        row.setText(col::Departure, t.departure);
        row.setText(col::NeighbourArrival, t.neighbourArrival);
        row.setText(col::RunningTimeOut, t.runningOut);
    }
    if (t.passesThrough) row.setText(col::Departure, words::PassesThrough);
    // The remark is added to what the row's note still holds from its last train.
    if (!t.remark.empty()) row.setText(col::Note, row.text(col::Note) + t.remark);
    for (size_t k = 0; k < pictures.size(); ++k) row.vehicle(int(k)).setPicture(pictures[k]);
}

// The first free row of a group, 0 when it has none.
int firstFree(Group g) {
    const GroupRows rows = groupRows(g);
    for (int r = rows.first; r <= rows.last; ++r)
        if (Row(r).isFree()) return r;
    return 0;
}

// Enters line i into the free row of its group; false when it has to wait (its group has no free
// row; freight trains have none while they are off). Everything is read and loaded before the row
// is written, so a failure leaves the grid as it was. The group is read first: a line waiting for
// a row costs little in each tick.
//
// Trains are told apart by their numbers everywhere (the line sections, the tracks, the
// telephone, the orders), so two trains of one number in the grid at once would be taken for one:
// a line whose number the grid still holds waits, as for a free row, until the earlier train of
// that number has left the grid.
bool enter(size_t i, const std::array<int, 3>& freeRows) {
    const std::string& line = RadkyVlaku[i];
    const int row = freeRows[size_t(groupOf(TrainLine::categoryOf(line)))];
    if (!row) return false;
    if (!rowsOf(TrainLine::numberOf(line)).empty()) return false;
    const TrainLine t = TrainLine::parse(line);
    const Row r(row);
    fill(r, t, vehiclePictures(t));
    r.dueOnEntry();
    return true;
}

}  // namespace

void HlidaniGrafikonu() {
    // The lines due at a clock reading are all marked by the first scan at it, and nothing but a
    // new list sets a line waiting again: the scan runs again only when the clock five minutes
    // ahead or the list has changed.
    static std::string scannedClock;
    static uint64_t scannedList = ~uint64_t(0);
    forms::guardSwallow("Error A1HV", [] {
        // The reading "HMM" compared in its two parts, without building it, in every tick.
        const std::string& hour = A1->Hodina->line(5);
        const std::string& minute = A1->Minuta->line(5);
        const std::string_view seen = scannedClock;
        if (seen.size() == hour.size() + minute.size() && forms::text::same(seen.substr(0, hour.size()), hour) &&
            forms::text::same(seen.substr(hour.size()), minute) && fileTrainsVersion() == scannedList)
            return;
        const std::string clock = hour + minute;
        // A line that names no line at its origin or destination, named when the file was chosen,
        // is set aside when it falls due: entered, it would hold its row for ever.
        for (size_t i = 0; i < StavyVlaku.size() && i < RadkyVlaku.size(); ++i)
            if (StavyVlaku[i] == state::Waiting && dueAt(RadkyVlaku[i], clock))
                StavyVlaku[i] = namesNoLine(RadkyVlaku[i]) ? state::SetAside : state::Due;
        scannedClock = clock;
        scannedList = fileTrainsVersion();
    });
}

void ZapisVlakuGrafikon() {
    forms::guardError("A1H-ZV", [] {
        // Only a line due is entered: while none is, the rows need not be looked at.
        const size_t lines = std::min(StavyVlaku.size(), RadkyVlaku.size());
        if (lines == 0 || !std::memchr(StavyVlaku.data(), state::Due, lines)) return;
        const bool freight = A1->NakladniVlaky->checked();
        const std::array<int, 3> freeRows = {firstFree(Group::Fast), firstFree(Group::Passenger),
                                             freight ? firstFree(Group::Freight) : 0};
        if (!freeRows[0] && !freeRows[1] && !freeRows[2]) return;  // no train could be entered
        for (size_t i = 0; i < lines; ++i) {
            if (StavyVlaku[i] != state::Due) continue;
            try {
                if (!enter(i, freeRows)) continue;
            } catch (...) {
                // It would fail again at every tick: it is reported once and left alone.
                StavyVlaku[i] = state::SetAside;
                throw;
            }
            StavyVlaku[i] = state::Entered;
            A1->PocetVlaku->setValue(A1->PocetVlaku->value() + 1);
            return;
        }
    });
}

}  // namespace timetable
