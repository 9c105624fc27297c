#pragma once
// The locking of the signal boxes' lever frames, as data: the conditions under which a lever may
// be pressed, a route key or a shunting key turned or returned, and what each position stands for.
// The tables of St.2 and St.1 (st2.cpp, st1.cpp) are written in these terms, row by row as the
// interlocking's own tables read, and `holds` is the only code that interprets them.
#include <array>
#include <cstdint>
#include <span>

#include "core/desk.h"
#include "core/levers.h"
#include "core/lines.h"
#include "layouts/A1_layout.h"

namespace interlocking {

using core::Box;
using core::Lever;
using core::Line;
using core::desk::Key;

// A set of lever or key numbers as a table lists them: levers(3, 8, 16), keys(1, 2).
struct Numbers {
    uint32_t bits = 0;
    constexpr bool within(uint32_t set) const { return (bits & ~set) == 0; }
    constexpr bool outside(uint32_t set) const { return (bits & set) == 0; }
    constexpr bool has(int n) const { return n >= 1 && n <= 31 && ((bits >> n) & 1u) != 0; }
    constexpr bool empty() const { return bits == 0; }
};
template <class... N>
constexpr Numbers numbers(N... n) {
    return Numbers{((1u << n) | ... | 0u)};
}
template <class... N>
constexpr Numbers levers(N... n) {
    return numbers(n...);
}
template <class... N>
constexpr Numbers keys(N... n) {
    return numbers(n...);
}

// A frame's state as its images show it, decoded once: each lever's handle against its chain image
// and where that puts the lever, each key's position. The evaluator reads nothing else.
class FrameState {
public:
    explicit FrameState(Box b = Box::St2) : box_(b) {}

    Box box() const { return box_; }
    // Lever n's handle stands `offset` px below its chain image's Top.
    void setHandle(int n, int offset);
    int handle(int n) const { return handle_[size_t(n - 1)]; }
    Lever lever(int n) const;
    void setRoute(int k, Key at) { set(route_, k, at); }
    void setShunting(int k, Key at) { set(shunting_, k, at); }
    Key route(int k) const { return get(route_, k); }
    Key shunting(int k) const { return get(shunting_, k); }

    // The sets of levers at each end and of keys at each position, for the evaluator.
    Numbers normal() const { return {normal_}; }
    Numbers reversed() const { return {reversed_}; }
    struct Keys {
        uint32_t neutral = 0, left = 0, right = 0;
    };
    const Keys& routeKeys() const { return route_; }
    const Keys& shuntingKeys() const { return shunting_; }

private:
    static void set(Keys& keys, int k, Key at);
    static Key get(const Keys& keys, int k);
    Box box_;
    std::array<int, 18> handle_{};
    uint32_t normal_ = 0, reversed_ = 0;  // bit n: lever n at that end
    Keys route_, shunting_;               // bit k: key k at that position
};

// What must hold: every lever listed at its normal or at its reversed end, every route key listed
// at neutral or not turned that way, every shunting key listed at neutral, and the two handles
// named at different heights (their Tops differ: neither of a lock pair reversed, or one held).
struct Needs {
    Numbers normal{}, reversed{};
    Numbers neutral{}, notLeft{}, notRight{};
    Numbers shuntingNeutral{};
    std::array<int, 2> differentHeights{};  // two levers, or none
};

bool holds(const Needs& needs, const FrameState& s);

// A lever may be pressed, towards either end, only when its row holds.
struct LeverLock {
    int lever;
    Needs when;
};

using Cell = forms::SpinEdit* layouts::TA1::*;
using AspectCell = forms::Edit* layouts::TA1::*;

// A route key's position: the route it stands for, and the conditions to turn the key there from
// neutral. The key returns from it once the route lock of its line (core/lines.h) is released
// (reads 1), hiding the route-number label of its track.
struct RoutePosition {
    int key;
    Key position;  // Left or Right
    Line line;
    int track;
    Needs when;
};

// A shunting key's position: turned there from neutral when its conditions hold, it writes the
// aspect cell `to` where the cell reads `from`; returned, it writes `from` where the cell reads `to`.
struct ShuntingPosition {
    int key;
    Key position;
    Needs when;
    AspectCell cell;
    const char* from;
    const char* to;
};

// A key whose every drag, turning or returning, is ignored unless this holds.
struct DragNeeds {
    int key;
    Needs when;
};

// The locking of one frame.
struct Locking {
    Box box;
    std::span<const LeverLock> levers;
    std::span<const RoutePosition> routes;
    std::span<const DragNeeds> routeDrags;
    std::span<const ShuntingPosition> shunting;
    std::span<const DragNeeds> shuntingDrags;
    int routeKeys, shuntingKeys;

    const Needs& leverNeeds(int n) const;
    // The position of route key k that way, or null where the key has none.
    const RoutePosition* route(int k, Key way) const;
    // The position that sets the route from a line to a track, or null where no key sets it.
    const RoutePosition* routeTo(Line l, int track) const;
    // Whether route key k stands for routes of the line.
    bool routeKeyOf(int k, Line l) const;
    const ShuntingPosition* shuntingKey(int k, Key way) const;
    // The drag precondition of a key (none: always).
    bool routeDragAllowed(int k, const FrameState& s) const;
    bool shuntingDragAllowed(int k, const FrameState& s) const;
};

const Locking& locking(Box b);

}  // namespace interlocking
