// The lever frame of signal box St.2, where lines B and C come in: 18 levers, six route keys
// (routes between lines B or C and the station tracks) and four shunting keys (the exit signals
// towards lines B and C and the shunting signal of track 5), with their complete locking.
#include <array>

#include "core/cell_words.h"
#include "interlocking/frame.h"

namespace interlocking {

namespace words = core::words;

// St.2's tables, in a namespace of their own: a unity batch may compile them beside St.1's.
namespace st2_frame {
namespace {

using T = layouts::TA1;

// A lever may be pressed only when its row holds; the rows hold for a throw either way, so a
// reversed lock lever cannot be put back while a route key that needs it is turned.
constexpr std::array<LeverLock, 18> Levers = {{
    {.lever = 1, .when = {.normal = levers(5), .neutral = keys(3)}},
    {.lever = 2, .when = {.neutral = keys(4, 5, 6), .differentHeights = {3, 4}}},
    {.lever = 3, .when = {.reversed = levers(2), .neutral = keys(1, 2)}},
    {.lever = 4, .when = {.normal = levers(2), .neutral = keys(3)}},
    {.lever = 5, .when = {.normal = levers(1), .neutral = keys(6)}},
    {.lever = 6, .when = {}},
    {.lever = 7, .when = {.neutral = keys(1, 2, 3)}},
    {.lever = 8, .when = {.reversed = levers(11), .neutral = keys(1, 2)}},
    {.lever = 9, .when = {.normal = levers(11), .neutral = keys(3, 4, 5)}},
    {.lever = 10, .when = {.neutral = keys(1, 2), .differentHeights = {12, 13}}},
    {.lever = 11, .when = {.differentHeights = {8, 9}}},
    {.lever = 12, .when = {.reversed = levers(10, 15), .neutral = keys(6)}},
    {.lever = 13, .when = {.normal = levers(10, 15), .neutral = keys(3, 4, 5)}},
    {.lever = 14, .when = {.differentHeights = {16, 17}}},
    {.lever = 15, .when = {.neutral = keys(1, 2), .differentHeights = {12, 13}}},
    {.lever = 16, .when = {.reversed = levers(14), .neutral = keys(1, 2, 4, 5)}},
    {.lever = 17, .when = {.normal = levers(14), .neutral = keys(2, 5)}},
    {.lever = 18, .when = {.neutral = keys(1, 4), .notLeft = keys(2, 5)}},
}};

constexpr std::array<RoutePosition, 8> Routes = {{
    {.key = 1, .position = Key::Right, .line = Line::B, .track = 4,
     .when = {.normal = levers(7, 10, 15, 18), .reversed = levers(3, 8, 16), .shuntingNeutral = keys(1, 2, 3)}},
    {.key = 2, .position = Key::Right, .line = Line::B, .track = 1,
     .when = {.normal = levers(7, 10, 15), .reversed = levers(3, 8, 17)}},
    {.key = 2, .position = Key::Left, .line = Line::B, .track = 2,
     .when = {.normal = levers(7, 10, 15), .reversed = levers(3, 8, 16, 18)}},
    {.key = 3, .position = Key::Left, .line = Line::B, .track = 3,
     .when = {.normal = levers(7), .reversed = levers(1, 4, 9, 13), .shuntingNeutral = keys(3)}},
    {.key = 4, .position = Key::Right, .line = Line::C, .track = 4,
     .when = {.normal = levers(2, 18), .reversed = levers(9, 13, 16), .shuntingNeutral = keys(1, 2)}},
    {.key = 5, .position = Key::Right, .line = Line::C, .track = 1,
     .when = {.normal = levers(2), .reversed = levers(9, 13, 17)}},
    {.key = 5, .position = Key::Left, .line = Line::C, .track = 2,
     .when = {.normal = levers(2), .reversed = levers(9, 13, 16, 18)}},
    // With lever 11 reversed this key turns while the levers read no route from line C.
    {.key = 6, .position = Key::Left, .line = Line::C, .track = 3,
     .when = {.normal = levers(2), .reversed = levers(5, 12), .shuntingNeutral = keys(1, 2, 3)}},
}};

// Every drag of these keys, turning or returning, is ignored unless the row holds.
constexpr std::array<DragNeeds, 2> RouteDrags = {{
    {.key = 2, .when = {.shuntingNeutral = keys(1, 2, 3)}},
    {.key = 5, .when = {.shuntingNeutral = keys(1, 2)}},
}};

constexpr std::array<ShuntingPosition, 5> Shunting = {{
    {.key = 1, .position = Key::Right, .when = {}, .cell = &T::C22, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 1, .position = Key::Left, .when = {}, .cell = &T::C28, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 2, .position = Key::Right, .when = {.neutral = keys(1, 2, 4, 5, 6)}, .cell = &T::C19, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 3, .position = Key::Right, .when = {.neutral = keys(1, 2, 3, 6)}, .cell = &T::C25, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 4, .position = Key::Right, .when = {}, .cell = &T::C16, .from = words::ShuntingForbidden, .to = words::ShuntingAllowed},
}};

constexpr std::array<DragNeeds, 1> ShuntingDrags = {{
    {.key = 1, .when = {.neutral = keys(1, 2, 4, 5, 6)}},
}};

// The keys' neutral Lefts against the key frame A8.Ram.
constexpr std::array<int, 6> RouteKeyLefts = {2080, 2176, 2272, 2464, 2560, 2656};
constexpr std::array<int, 4> ShuntingKeyLefts = {3808, 3904, 4000, 4096};

// The locking tables of St.2, read through locking(Box::St2).
const Locking& st2Locking() {
    static const Locking l{.box = Box::St2,
                           .levers = Levers,
                           .routes = Routes,
                           .routeDrags = RouteDrags,
                           .shunting = Shunting,
                           .shuntingDrags = ShuntingDrags,
                           .routeKeys = 6,
                           .shuntingKeys = 4};
    return l;
}

}  // namespace
}  // namespace st2_frame

const FrameDef& st2Frame() {
    static const FrameDef f{.box = Box::St2,
                            .locking = st2_frame::st2Locking(),
                            .routeKeyLefts = st2_frame::RouteKeyLefts,
                            .shuntingKeyLefts = st2_frame::ShuntingKeyLefts,
                            .leverCode = "80",
                            .keyCode = "A8"};
    return f;
}

}  // namespace interlocking
