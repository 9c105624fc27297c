#include "core/routes.h"

#include <array>

#include "core/windows.h"

namespace core {

namespace {

// An outcome that gives a track, and one that goes on to a step of the list.
constexpr RouteOutcome track(int t) { return {RouteOutcome::Track, t}; }
constexpr RouteOutcome step(int s) { return {RouteOutcome::Step, s}; }

// From line A (St.1): lever 12 normal: lever 9 normal gives 1; lever 9 reversed: lever 2 normal
// gives 2; lever 2 reversed: lever 3 reversed gives 4, normal 0. Lever 12 reversed: lever 7 normal
// gives 3; lever 7 reversed: lever 6 reversed gives 5, normal 0.
constexpr std::array<RouteStep, 6> RouteA = {{
    /* 0 */ {.lever = 12, .normal = step(1), .reversed = step(4)},
    /* 1 */ {.lever = 9, .normal = track(1), .reversed = step(2)},
    /* 2 */ {.lever = 2, .normal = track(2), .reversed = step(3)},
    /* 3 */ {.lever = 3, .normal = track(0), .reversed = track(4)},
    /* 4 */ {.lever = 7, .normal = track(3), .reversed = step(5)},
    /* 5 */ {.lever = 6, .normal = track(0), .reversed = track(5)},
}};

// From line B (St.2): lever 2 normal: lever 5 normal: lever 15 normal gives 3, reversed 0; lever 5
// reversed: lever 7 normal gives 0, reversed 5. Lever 2 reversed: lever 11 normal gives 0; lever 11
// reversed: lever 14 normal gives 1; lever 14 reversed: lever 18 normal gives 4, reversed 2.
constexpr std::array<RouteStep, 7> RouteB = {{
    /* 0 */ {.lever = 2, .normal = step(1), .reversed = step(4)},
    /* 1 */ {.lever = 5, .normal = step(2), .reversed = step(3)},
    /* 2 */ {.lever = 15, .normal = track(3), .reversed = track(0)},
    /* 3 */ {.lever = 7, .normal = track(0), .reversed = track(5)},
    /* 4 */ {.lever = 11, .normal = track(0), .reversed = step(5)},
    /* 5 */ {.lever = 14, .normal = track(1), .reversed = step(6)},
    /* 6 */ {.lever = 18, .normal = track(4), .reversed = track(2)},
}};

// From line C (St.2): lever 11 reversed or held gives 0. Lever 11 normal: lever 10 normal: lever 14
// normal gives 1; lever 14 reversed: lever 18 normal gives 4, reversed 2. Lever 10 reversed: lever
// 15 normal gives 0, reversed 3.
constexpr std::array<RouteStep, 5> RouteC = {{
    /* 0 */ {.lever = 11, .normal = step(1), .reversed = track(0), .neither = track(0)},
    /* 1 */ {.lever = 10, .normal = step(2), .reversed = step(4)},
    /* 2 */ {.lever = 14, .normal = track(1), .reversed = step(3)},
    /* 3 */ {.lever = 18, .normal = track(4), .reversed = track(2)},
    /* 4 */ {.lever = 15, .normal = track(0), .reversed = track(3)},
}};

}  // namespace

std::span<const RouteStep> routeOf(Line l) {
    switch (l) {
        case Line::A: return RouteA;
        case Line::B: return RouteB;
        case Line::C: return RouteC;
    }
    return {};
}

namespace {
RouteKeyTurned routeKeyTurnedQuestion = nullptr;
}  // namespace

void installRouteKeyTurned(RouteKeyTurned turned) { routeKeyTurnedQuestion = turned; }
bool routeKeyTurned(Line l) { return routeKeyTurnedQuestion && routeKeyTurnedQuestion(l); }

void readRoutes() {
    for (const LineDef& l : lines()) {
        if (!boxDesk(l.box).window()) continue;
        const Box b = l.box;
        if (const std::optional<int> t = walkRoute(routeOf(l.line), [b](int n) { return leverState(b, n); }))
            (A1->*l.readout)->setValue(*t);
    }
}

}  // namespace core
