// Every state of each lever frame that the player can reach from the normal frame, found through
// the locking evaluator: whenever a route key is turned, the levers read the route it stands for
// (St.2's key 6 turned with lever 11 reversed the one exception, where line C reads 0). A sample of
// those states is then played through the real handlers, lever by lever and key by key, to show
// that the player's presses and drags are refused and accepted exactly as the evaluator says.
#include <optional>
#include <random>
#include <vector>

#include "support/boxes.h"

namespace {

using core::Lever;
using core::desk::Key;
using interlocking::FrameState;
using interlocking::KeyKind;
using testing_support::St1;
using testing_support::St2;

// A frame's state packed: lever n reversed at bit n - 1; then two bits per route key and per
// shunting key (0 neutral, 1 left, 2 right).
using Packed = uint64_t;
constexpr int KeyBits = 18;

Key keyOf(unsigned code) { return code == 1 ? Key::Left : code == 2 ? Key::Right : Key::Neutral; }
unsigned codeOf(Key k) { return k == Key::Left ? 1 : k == Key::Right ? 2 : 0; }

class Space {
public:
    explicit Space(core::Box b) : box_(b), locking_(interlocking::locking(b)), levers_(int(core::levers(b).size())) {
        for (int n = 1; n <= levers_; ++n)
            for (Lever l : {Lever::Normal, Lever::Reversed}) offsets_[size_t(n - 1)][l == Lever::Reversed] = core::offsetOf(core::lever(b, n), l);
    }

    FrameState unpack(Packed p) const {
        FrameState s(box_);
        for (int n = 1; n <= levers_; ++n) s.setHandle(n, offsets_[size_t(n - 1)][(p >> (n - 1)) & 1]);
        for (int k = 1; k <= locking_.routeKeys; ++k) s.setRoute(k, keyOf(unsigned(p >> (KeyBits + 2 * (k - 1))) & 3));
        for (int k = 1; k <= locking_.shuntingKeys; ++k) s.setShunting(k, keyOf(unsigned(p >> (KeyBits + 12 + 2 * (k - 1))) & 3));
        return s;
    }
    static Packed withKey(Packed p, KeyKind kind, int k, Key to) {
        const int at = KeyBits + (kind == KeyKind::Shunting ? 12 : 0) + 2 * (k - 1);
        return (p & ~(Packed(3) << at)) | (Packed(codeOf(to)) << at);
    }

    // Where a drag of key k the given way leaves it in state s: the position turned to, neutral
    // returned to, or where it stood. Route keys return under a released route lock.
    Key afterDrag(const FrameState& s, KeyKind kind, int k, Key way) const {
        const bool route = kind == KeyKind::Route;
        const Key at = route ? s.route(k) : s.shunting(k);
        if (!(route ? locking_.routeDragAllowed(k, s) : locking_.shuntingDragAllowed(k, s))) return at;
        if (at == Key::Neutral) {
            const interlocking::Needs* when = nullptr;
            if (route) {
                if (const auto* p = locking_.route(k, way)) when = &p->when;
            } else if (const auto* p = locking_.shuntingKey(k, way)) {
                when = &p->when;
            }
            return when && interlocking::holds(*when, s) ? way : at;
        }
        return at == (way == Key::Left ? Key::Right : Key::Left) ? Key::Neutral : at;
    }

    // Every state reached from the normal frame by one lever throw or one key drag at a time.
    std::vector<Packed> reachable() const {
        // The states seen, in a table of open addressing (the number of states fits it four times).
        std::vector<Packed> seen(Packed(1) << 20, ~Packed(0));
        auto insert = [&seen](Packed q) {
            for (size_t i = size_t((q * 0x9E3779B97F4A7C15ull) >> 44);; i = (i + 1) & (seen.size() - 1)) {
                if (seen[i] == q) return false;
                if (seen[i] == ~Packed(0)) {
                    seen[i] = q;
                    return true;
                }
            }
        };
        insert(0);
        std::vector<Packed> order{0};
        for (size_t i = 0; i < order.size(); ++i) {
            const Packed p = order[i];
            const FrameState s = unpack(p);
            auto visit = [&](Packed q) {
                if (q != p && insert(q)) order.push_back(q);
            };
            for (int n = 1; n <= levers_; ++n)
                if (interlocking::holds(locking_.leverNeeds(n), s)) visit(p ^ (Packed(1) << (n - 1)));
            for (KeyKind kind : {KeyKind::Route, KeyKind::Shunting})
                for (int k = 1; k <= (kind == KeyKind::Route ? locking_.routeKeys : locking_.shuntingKeys); ++k)
                    for (Key way : {Key::Left, Key::Right}) visit(withKey(p, kind, k, afterDrag(s, kind, k, way)));
        }
        return order;
    }

    core::Box box() const { return box_; }
    const interlocking::Locking& locking() const { return locking_; }
    int levers() const { return levers_; }

private:
    core::Box box_;
    const interlocking::Locking& locking_;
    int levers_;
    std::array<std::array<int, 2>, 18> offsets_{};  // each lever's handle offset at its normal and reversed end
};

std::optional<int> readout(const FrameState& s, core::Line line) {
    return core::walkRoute(core::routeOf(line), [&s](int n) { return s.lever(n); });
}

class ExhaustiveSearch : public testing_support::AtTheBoxes {
protected:
    // The player's hand on a sample of the states: each lever pressed and let go, each key dragged
    // both ways, from the state each time, against what the evaluator says.
    void replay(const Space& space, const std::vector<Packed>& states, size_t samples) {
        std::mt19937 pick(25);
        const core::Box b = space.box();
        const std::string window = b == St1 ? "A7" : "A8";
        for (size_t i = 0; i < samples; ++i) {
            const Packed p = states[pick() % states.size()];
            const FrameState s = space.unpack(p);
            const std::string text = testing_support::frameText(s);
            for (int n = 1; n <= space.levers(); ++n) {
                interlocking::writeFrame(s);
                const bool may = interlocking::holds(space.locking().leverNeeds(n), s);
                const std::string handle = window + ".Paka" + std::to_string(n) + "b";
                reach(b, handle);
                h.click(handle);
                EXPECT_EQ(core::leverState(b, n), may ? (s.lever(n) == Lever::Normal ? Lever::Reversed : Lever::Normal) : s.lever(n))
                    << "lever " << n << " in " << text;
            }
            for (KeyKind kind : {KeyKind::Route, KeyKind::Shunting})
                for (int k = 1; k <= (kind == KeyKind::Route ? space.locking().routeKeys : space.locking().shuntingKeys); ++k)
                    for (Key way : {Key::Left, Key::Right}) {
                        interlocking::writeFrame(s);
                        dragKeyBy(b, kind, k, way == Key::Left ? -21 : 21);
                        const FrameState after = interlocking::readFrame(b);
                        EXPECT_EQ(kind == KeyKind::Route ? after.route(k) : after.shunting(k), space.afterDrag(s, kind, k, way))
                            << (kind == KeyKind::Route ? "route" : "shunting") << " key " << k << (way == Key::Left ? " left" : " right")
                            << " in " << text;
                    }
        }
    }
};

// Whenever a route key stands turned, the levers read its track; line C reads 0 only with St.2's
// key 6 turned and lever 11 reversed.
void expectRoutesRead(const Space& space, const std::vector<Packed>& states) {
    const interlocking::Locking& l = space.locking();
    size_t exceptions = 0;
    for (Packed p : states) {
        const FrameState s = space.unpack(p);
        for (int k = 1; k <= l.routeKeys; ++k) {
            if (s.route(k) == Key::Neutral) continue;
            const interlocking::RoutePosition* r = l.route(k, s.route(k));
            ASSERT_NE(r, nullptr) << testing_support::frameText(s);
            const std::optional<int> read = readout(s, r->line);
            if (space.box() == St2 && k == 6 && s.lever(11) == Lever::Reversed) {
                EXPECT_EQ(read, 0) << testing_support::frameText(s);
                ++exceptions;
                continue;
            }
            ASSERT_EQ(read, r->track) << testing_support::frameText(s);
        }
    }
    if (space.box() == St2) {
        EXPECT_GT(exceptions, 0u);
    }
}

TEST_F(ExhaustiveSearch, St2) {
    const Space space(St2);
    const std::vector<Packed> states = space.reachable();
    EXPECT_EQ(states.size(), 222'384u);
    expectRoutesRead(space, states);
    replay(space, states, 40);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

TEST_F(ExhaustiveSearch, St1) {
    const Space space(St1);
    const std::vector<Packed> states = space.reachable();
    EXPECT_EQ(states.size(), 12'396u);
    expectRoutesRead(space, states);
    replay(space, states, 40);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
