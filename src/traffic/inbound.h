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

// The hidden count of a line section at which a train coming in is handed to the station's entry
// timer.
inline constexpr int64_t HandOverCount = 35;

}  // namespace traffic
