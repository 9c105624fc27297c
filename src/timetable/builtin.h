#pragma once
// The built-in timetable: 25 fixed trains for a game played without a timetable file. At its
// announce time (ten minutes before the neighbour's departure) a train becomes due, and nine row
// fillers, one per row of groups A and B, put it into the first free row of its group.
#include <array>
#include <cstdint>
#include <string>

namespace timetable {

// One built-in train. Neighbours are named by their line ('A', 'B', 'C'): the current text of
// A1.StaniceA1, A1.StaniceB1 or A1.StaniceC1 is written when the train is entered.
struct BuiltInTrain {
    const char* announce;  // H:MM
    char group;            // 'A' fast trains, rows 1 to 4; 'B' passenger trains, rows 5 to 9
    const char* number;
    char from;
    const char* neighbourDeparture;  // column 3
    const char* arrival;             // column 4
    const char* runningTimeIn;       // column 5
    const char* departure;           // column 7
    const char* neighbourArrival;    // column 8
    const char* runningTimeOut;      // column 9
    char to;
};

inline constexpr int BuiltInCount = 25;
const std::array<BuiltInTrain, BuiltInCount>& builtInTrains();

// The due flags VestaveneVlaky, one per built-in train in table order: 0 not yet announced,
// 1 due, 2 entered. They belong to the program run, not to a game: nothing sets one back.
enum : uint8_t { NotAnnounced = 0, Due = 1, Entered = 2 };
using DueFlags = std::array<uint8_t, BuiltInCount>;
DueFlags& VestaveneVlaky();

// The announce step of the clock tick (no timetable file loaded): the trains whose announce time
// the clock shows now become due.
void announceBuiltInTrains();

// ZapisVlaku1 .. ZapisVlaku9: row n (1 to 9) takes the first due train of its group's list when it
// is free. Each is guarded with its own code ("Error A1H-ZV" + n).
void ZapisVlaku(int row);

}  // namespace timetable
