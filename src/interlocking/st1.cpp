// The lever frame of signal box St.1, where line A comes in: 14 levers, three route keys (routes
// between line A and the station tracks) and three shunting keys (the exit signals S1 to S4
// towards line A), with their complete locking. The route to track 5 (levers 12, 7 and 6
// reversed) has no route key.
#include <array>

#include "core/cell_words.h"
#include "interlocking/frame.h"

namespace interlocking {

namespace words = core::words;

// St.1's tables, in a namespace of their own: a unity batch may compile them beside St.2's.
namespace st1_frame {
namespace {

using T = layouts::TA1;

// The first handle of the pair " Z   4" holds its points lever normal, the second reversed.
constexpr std::array<LeverLock, 14> Levers = {{
    {.lever = 1, .when = {}},
    {.lever = 2, .when = {.differentHeights = {4, 5}}},
    {.lever = 3, .when = {.neutral = keys(1, 2, 3)}},
    {.lever = 4, .when = {.normal = levers(2), .notLeft = keys(2)}},
    {.lever = 5, .when = {.reversed = levers(2), .neutral = keys(1)}},
    {.lever = 6, .when = {.reversed = levers(7)}},
    {.lever = 7, .when = {.normal = levers(6, 8), .neutral = keys(1, 2)}},
    {.lever = 8, .when = {.normal = levers(7), .neutral = keys(3)}},
    {.lever = 9, .when = {.differentHeights = {10, 11}}},
    {.lever = 10, .when = {.reversed = levers(9), .neutral = keys(1), .notLeft = keys(2)}},
    {.lever = 11, .when = {.normal = levers(9), .notRight = keys(2)}},
    {.lever = 12, .when = {.differentHeights = {13, 14}}},
    {.lever = 13, .when = {.reversed = levers(12), .neutral = keys(3)}},
    {.lever = 14, .when = {.normal = levers(12), .neutral = keys(1, 2)}},
}};

constexpr std::array<RoutePosition, 4> Routes = {{
    {.key = 1, .position = Key::Right, .line = Line::A, .track = 4,
     .when = {.normal = levers(7), .reversed = levers(3, 5, 10, 14), .shuntingNeutral = keys(1, 2, 3)}},
    {.key = 2, .position = Key::Right, .line = Line::A, .track = 1,
     .when = {.normal = levers(3, 7), .reversed = levers(11, 14)}},
    {.key = 2, .position = Key::Left, .line = Line::A, .track = 2,
     .when = {.normal = levers(3, 7), .reversed = levers(4, 10, 14)}},
    {.key = 3, .position = Key::Left, .line = Line::A, .track = 3,
     .when = {.normal = levers(3), .reversed = levers(8, 13), .shuntingNeutral = keys(2, 3)}},
}};

constexpr std::array<DragNeeds, 1> RouteDrags = {{
    {.key = 2, .when = {.shuntingNeutral = keys(2, 3)}},
}};

constexpr std::array<ShuntingPosition, 4> Shunting = {{
    {.key = 1, .position = Key::Left, .when = {.notRight = keys(1)}, .cell = &T::C40, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 2, .position = Key::Left, .when = {.neutral = keys(1, 2, 3)}, .cell = &T::C34, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 3, .position = Key::Right, .when = {}, .cell = &T::C37, .from = words::Stop, .to = words::ShuntingAllowed},
    {.key = 3, .position = Key::Left, .when = {}, .cell = &T::C31, .from = words::Stop, .to = words::ShuntingAllowed},
}};

constexpr std::array<DragNeeds, 1> ShuntingDrags = {{
    {.key = 3, .when = {.neutral = keys(1, 2, 3)}},
}};

// The keys' neutral Lefts against the key frame A7.Ram.
constexpr std::array<int, 3> RouteKeyLefts = {1210, 1306, 1402};
constexpr std::array<int, 3> ShuntingKeyLefts = {58, 154, 250};

// The locking tables of St.1, read through locking(Box::St1).
const Locking& st1Locking() {
    static const Locking l{.box = Box::St1,
                           .levers = Levers,
                           .routes = Routes,
                           .routeDrags = RouteDrags,
                           .shunting = Shunting,
                           .shuntingDrags = ShuntingDrags,
                           .routeKeys = 3,
                           .shuntingKeys = 3};
    return l;
}

}  // namespace
}  // namespace st1_frame

const FrameDef& st1Frame() {
    static const FrameDef f{.box = Box::St1,
                            .locking = st1_frame::st1Locking(),
                            .routeKeyLefts = st1_frame::RouteKeyLefts,
                            .shuntingKeyLefts = st1_frame::ShuntingKeyLefts,
                            .leverCode = "70",
                            .keyCode = "A7"};
    return f;
}

}  // namespace interlocking
