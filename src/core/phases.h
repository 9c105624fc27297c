#pragma once
// The routines of other subsystems that the clock tick calls, in its order. A subsystem that
// implements one installs it here when its handlers are registered; until then the step does
// nothing. Each routine reads and writes the record itself and may fail; a failure skips the rest
// of the tick.
#include <array>
#include <functional>

namespace core {

struct TickPhases {
    // Line traffic, every tick that is not paused.
    std::function<void()> nabidkyVlaku;     // the neighbours' offers
    std::function<void()> vlakyOd;         // trains coming in
    std::function<void()> vlakyDo;         // trains going out
    // Timetable feed: with a timetable file the due marker, otherwise the built-in announce phase.
    std::function<void()> hlidaniGrafikonu;
    std::function<void()> vestaveneOhlaseni;
    std::function<void()> zapisVlakuGrafikon;
    std::array<std::function<void()>, 9> zapisVlaku;  // ZapisVlaku1 ... ZapisVlaku9
};

TickPhases& tickPhases();

}  // namespace core
