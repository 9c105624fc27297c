/*
 * Judges a frame's state against tables of needs. FrameState turns handle offsets and key
 * positions into bits, holds compares those bits with a Needs, and the lookups of Locking find the
 * row that applies. A missing route or shunting row comes back as null, while a missing lever row
 * throws.
 */
#include "interlocking/locking.h"

#include <stdexcept>
#include <string>

namespace interlocking {

void FrameState::setHandle(int n, int offset) {
    handle_[size_t(n - 1)] = offset;
    // Lever n owns bit n, though its offset sits at index n - 1: lever 3 has bit 8 and index 2.
    // Both bits are cleared first, so a lever never counts as standing at two ends.
    const uint32_t bit = 1u << n;
    normal_ &= ~bit;
    reversed_ &= ~bit;
    const Lever l = core::leverAt(core::lever(box_, n), offset);
    if (l == Lever::Normal) normal_ |= bit;
    if (l == Lever::Reversed) reversed_ |= bit;
}

Lever FrameState::lever(int n) const {
    const uint32_t bit = 1u << n;
    if (normal_ & bit) return Lever::Normal;
    if (reversed_ & bit) return Lever::Reversed;
    // Held has no bit of its own and is told by the exact offset; whatever else lies between the
    // ends is Astray.
    return handle_[size_t(n - 1)] == core::lever_at::Held ? Lever::Held : Lever::Astray;
}

// Astray sets no bit, and get reads the absence of all three as Astray again.
void FrameState::set(Keys& keys, int k, Key at) {
    const uint32_t bit = 1u << k;
    keys.neutral &= ~bit;
    keys.left &= ~bit;
    keys.right &= ~bit;
    if (at == Key::Neutral) keys.neutral |= bit;
    if (at == Key::Left) keys.left |= bit;
    if (at == Key::Right) keys.right |= bit;
}

Key FrameState::get(const Keys& keys, int k) {
    const uint32_t bit = 1u << k;
    if (keys.neutral & bit) return Key::Neutral;
    if (keys.left & bit) return Key::Left;
    if (keys.right & bit) return Key::Right;
    return Key::Astray;
}

bool holds(const Needs& needs, const FrameState& s) {
    const FrameState::Keys& route = s.routeKeys();
    if (!needs.normal.within(s.normal().bits) || !needs.reversed.within(s.reversed().bits)) return false;
    if (!needs.neutral.within(route.neutral) || !needs.notLeft.outside(route.left) || !needs.notRight.outside(route.right)) return false;
    if (!needs.shuntingNeutral.within(s.shuntingKeys().neutral)) return false;
    // The two handles of a pair hang on one chain image: their Tops differ when their offsets do.
    const auto [a, b] = needs.differentHeights;
    // A 0 in the pair means there is no such need; otherwise equal offsets refuse.
    return !a || !b || s.handle(a) != s.handle(b);
}

const Needs& Locking::leverNeeds(int n) const {
    // The rows stand in lever order.
    if (n < 1 || size_t(n) > levers.size() || levers[size_t(n - 1)].lever != n)
        throw std::out_of_range("no locking of lever " + std::to_string(n));
    return levers[size_t(n - 1)].when;
}

const RoutePosition* Locking::route(int k, Key way) const {
    for (const RoutePosition& p : routes)
        if (p.key == k && p.position == way) return &p;
    return nullptr;
}

const RoutePosition* Locking::routeTo(Line l, int track) const {
    for (const RoutePosition& p : routes)
        if (p.line == l && p.track == track) return &p;
    return nullptr;
}

bool Locking::routeKeyOf(int k, Line l) const {
    for (const RoutePosition& p : routes)
        if (p.key == k && p.line == l) return true;
    return false;
}

const ShuntingPosition* Locking::shuntingKey(int k, Key way) const {
    for (const ShuntingPosition& p : shunting)
        if (p.key == k && p.position == way) return &p;
    return nullptr;
}

namespace {
// A key may have several rows and all of them must hold; a key without a row may be dragged
// freely.
bool dragAllowed(std::span<const DragNeeds> list, int k, const FrameState& s) {
    for (const DragNeeds& d : list)
        if (d.key == k && !holds(d.when, s)) return false;
    return true;
}
}  // namespace

bool Locking::routeDragAllowed(int k, const FrameState& s) const { return dragAllowed(routeDrags, k, s); }
bool Locking::shuntingDragAllowed(int k, const FrameState& s) const { return dragAllowed(shuntingDrags, k, s); }

}  // namespace interlocking
