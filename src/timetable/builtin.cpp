// The built-in timetable, its due flags, the announce step and the nine row fillers.
#include "timetable/builtin.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "core/windows.h"
#include "forms/guards.h"
#include "forms/text.h"
#include "timetable/grid.h"

namespace timetable {

const std::array<BuiltInTrain, BuiltInCount>& builtInTrains() {
    // In announce order, except that 2624 stands before 6022 and 1913 before 2613: each group's
    // list is its trains in this order, and the fillers search it in that order.
    static const std::array<BuiltInTrain, BuiltInCount> trains = {{
        // announce group number from  dep.s.   arr.   in    dep.    arr.s.  out  to
        {"4:42", 'B', "6020", 'A', "4:52", "5:05", "13", "6:27", "6:39", "12", 'A'},
        {"4:45", 'B', "2610", 'B', "4:55", "5:08", "13", "5:18", "5:25", "7", 'C'},
        {"4:52", 'A', "1911", 'C', "5:02", "5:09", "7", "5:15", "5:25", "10", 'A'},
        {"6:07", 'B', "2620", 'C', "6:17", "6:24", "7", "6:25", "6:36", "11", 'B'},
        {"7:30", 'B', "6010", 'A', "7:40", "7:54", "14", "8:07", "8:19", "12", 'A'},
        {"7:35", 'B', "2601", 'B', "7:45", "7:57", "12", "8:00", "8:08", "8", 'C'},
        {"7:40", 'B', "2622", 'C', "7:50", "7:58", "8", "8:00", "8:12", "12", 'B'},
        {"9:11", 'B', "2624", 'C', "9:21", "9:28", "7", "9:35", "9:51", "16", 'B'},
        {"9:10", 'B', "6022", 'A', "9:20", "9:31", "11", "9:34", "9:48", "14", 'A'},
        {"9:37", 'A', "1910", 'A', "9:47", "9:59", "12", "10:06", "10:12", "6", 'C'},
        {"9:40", 'B', "2631", 'B', "9:50", "10:03", "13", "11:49", "11:59", "10", 'B'},
        // 1913 leaves the neighbour at 11:39: announced ten minutes before, arriving 7 minutes
        // after, as every other train. (An earlier time than its announce would fall due only a
        // day later.)
        {"11:29", 'A', "1913", 'C', "11:39", "11:46", "7", "11:53", "12:04", "11", 'A'},
        {"11:27", 'B', "2613", 'B', "11:37", "11:47", "10", "11:48", "11:55", "7", 'C'},
        {"12:58", 'B', "6012", 'A', "13:08", "13:22", "14", "14:00", "14:11", "11", 'A'},
        {"13:06", 'A', "647", 'B', "13:16", "13:25", "9", "13:27", "13:33", "6", 'C'},
        {"13:16", 'B', "2615", 'B', "13:26", "13:36", "10", "13:37", "13:46", "9", 'C'},
        {"13:35", 'B', "2664", 'C', "13:45", "13:53", "8", "13:54", "14:05", "11", 'B'},
        {"15:00", 'B', "2617", 'B', "15:10", "15:23", "13", "15:29", "15:36", "7", 'C'},
        {"15:11", 'A', "1915", 'C', "15:21", "15:28", "7", "15:29", "15:39", "10", 'A'},
        {"15:41", 'B', "2633", 'B', "15:51", "16:04", "13", "16:25", "16:36", "11", 'A'},
        {"15:44", 'B', "6002", 'A', "15:54", "16:06", "12", "16:09", "16:16", "7", 'C'},
        {"15:50", 'B', "2602", 'C', "16:00", "16:07", "7", "16:08", "16:18", "10", 'B'},
        {"16:46", 'B', "6024", 'A', "16:56", "17:09", "13", "17:17", "17:28", "11", 'A'},
        {"16:57", 'A', "646", 'C', "17:07", "17:14", "7", "17:15", "17:26", "11", 'B'},
        {"20:05", 'A', "1916", 'A', "20:15", "20:27", "12", "20:28", "20:35", "7", 'C'},
    }};
    return trains;
}

DueFlags& VestaveneVlaky() {
    static DueFlags flags{};
    return flags;
}

void announceBuiltInTrains() {
    // The trains by their announce time, so that a tick looks up the clock's time instead of
    // comparing it with every train's.
    using Announce = std::pair<std::string_view, size_t>;
    static const std::array<Announce, BuiltInCount> byTime = [] {
        std::array<Announce, BuiltInCount> a;
        for (size_t i = 0; i < a.size(); ++i) a[i] = {builtInTrains()[i].announce, i};
        std::sort(a.begin(), a.end());
        return a;
    }();
    // A look-up marks the trains announced at the clock's time and leaves the flags as they are
    // when done: at the same time and flags a second one would mark nothing. So the tick looks the
    // time up only when the clock's minute or the flags (a new game clears them) have changed.
    static std::string seenHour, seenMinute;
    static std::optional<DueFlags> seenFlags;
    const std::string& hour = A1->Hodina->line(0);
    const std::string& minute = A1->Minuta->line(0);
    DueFlags& flags = VestaveneVlaky();
    if (seenFlags == flags && forms::text::same(minute, seenMinute) && forms::text::same(hour, seenHour)) return;
    const std::string now = clockTime(0);
    const auto [from, to] = std::equal_range(byTime.begin(), byTime.end(), Announce{now, 0},
                                             [](const Announce& a, const Announce& b) { return a.first < b.first; });
    for (auto it = from; it != to; ++it)
        if (flags[it->second] == NotAnnounced) flags[it->second] = Due;
    seenHour = hour;
    seenMinute = minute;
    seenFlags = flags;
}

void ZapisVlaku(int n) {
    static constexpr std::array<std::string_view, 10> codes = {"",        "A1H-ZV1", "A1H-ZV2", "A1H-ZV3",
                                                                 "A1H-ZV4", "A1H-ZV5", "A1H-ZV6", "A1H-ZV7",
                                                                 "A1H-ZV8", "A1H-ZV9"};
    forms::guardError(codes.at(size_t(n)), [n] {
        const Row row(n);
        if (!row.isFree()) return;  // it takes one train, and only while it is free
        DueFlags& flags = VestaveneVlaky();
        if (!std::memchr(flags.data(), Due, flags.size())) return;  // no train is waiting for a row
        const char group = n <= 4 ? 'A' : 'B';
        const auto& trains = builtInTrains();
        for (size_t i = 0; i < trains.size(); ++i) {
            const BuiltInTrain& t = trains[i];
            if (t.group != group || flags[i] != Due || !row.isFree()) continue;
            flags[i] = Entered;
            row.setText(col::Number, t.number);
            row.setText(col::From, neighbourName(t.from));
            row.setText(col::NeighbourDeparture, t.neighbourDeparture);
            row.setText(col::Arrival, t.arrival);
            row.setText(col::RunningTimeIn, t.runningTimeIn);
            row.setText(col::Departure, t.departure);
            row.setText(col::NeighbourArrival, t.neighbourArrival);
            row.setText(col::RunningTimeOut, t.runningTimeOut);
            row.setText(col::Direction, neighbourName(t.to));
            // A train falls due five minutes after its announce: one that waited for a free row
            // into that minute or past it is due at once.
            if (minutesBetween(t.announce, clockTime(0)) >= 5) row.dueOnEntry();
            A1->PocetVlaku->setValue(A1->PocetVlaku->value() + 1);
        }
    });
}

}  // namespace timetable
