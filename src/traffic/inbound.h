#pragma once
// The inbound half of the line traffic.
#include <cstdint>

namespace traffic {

// VlakyOd, once per tick: makes the neighbours' trains fall due in the timetable, keeps the rows'
// minute and refusal countdowns and the lines' departure-notice countdowns, moves every train
// coming from a neighbour along its line's sections, warns at the distant and entrance signals at
// stop, holds the train before the entrance signal at stop and hands it to the station's entry
// timer; on line C it closes and reopens the level crossings and occupies and frees the track
// circuits as the train passes. Guarded with "Error A1H-VO".
void VlakyOd();

// The hidden counts of a line section: the count at which a train is handed to the station, and
// the counts of the entrance signal.
inline constexpr int64_t DistantSignalCount = 120;  // passes the distant signal
inline constexpr int64_t AtSignalCount = 61;        // stands at the entrance signal
inline constexpr int64_t SignalCount = 59;          // passes the entrance signal
inline constexpr int64_t HeldCount = 60;            // waits before it
inline constexpr int64_t HandOverCount = 35;        // handed to the station's entry timer

}  // namespace traffic
