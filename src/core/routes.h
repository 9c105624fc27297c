#pragma once
// The routes set in the signal boxes, read from their levers every clock tick into A1.KolejA (from
// St.1), A1.KolejB and A1.KolejC (from St.2): track 1 to 5, 0 none.
//
// Each route is a decision list over the levers of its box: a step asks one lever and goes on by
// its position, at the lever's normal end, at its reversed end, or neither (held, or anywhere
// else), to a track, to another step, or to keeping the cell as it is.
#include <optional>
#include <span>

#include "core/levers.h"
#include "core/lines.h"

namespace core {

struct RouteOutcome {
    enum Kind { Track, Step, Keep } kind = Keep;
    int value = 0;  // the track, or the index of the next step
};
inline constexpr RouteOutcome keep{};

struct RouteStep {
    int lever;
    RouteOutcome normal, reversed;
    RouteOutcome neither = keep;  // the lever held or astray
};

// The decision list of a line, over the levers of its box, starting at its step 0.
std::span<const RouteStep> routeOf(Line l);

// Walks a decision list on the levers' positions, `position(lever)` giving each lever's: the track,
// or nothing where the cell keeps its value. A template, so that the clock tick's readout of the
// three routes calls the lever reader directly.
template <class Position>
std::optional<int> walkRoute(std::span<const RouteStep> list, Position&& position) {
    size_t i = 0;
    // Every step leads to a later one, so the walk ends within the list's length.
    for (size_t steps = 0; steps < list.size() && i < list.size(); ++steps) {
        const RouteStep& s = list[i];
        const Lever l = position(s.lever);
        const RouteOutcome& o = l == Lever::Normal ? s.normal : l == Lever::Reversed ? s.reversed : s.neither;
        if (o.kind == RouteOutcome::Track) return o.value;
        if (o.kind == RouteOutcome::Keep) return std::nullopt;
        i = size_t(o.value);
    }
    return std::nullopt;
}

// Whether a route key of a line stands turned in its box. Which keys set a line's routes is the
// interlocking's to say (its locking tables): it installs the question when its handlers are
// registered. Until then no key stands turned.
using RouteKeyTurned = bool (*)(Line l);
void installRouteKeyTurned(RouteKeyTurned turned);
bool routeKeyTurned(Line l);

// Reads the routes of both boxes from their levers into each line's readout cell, A1.KolejA,
// A1.KolejB and A1.KolejC, where the box's window exists.
void readRoutes();

}  // namespace core
