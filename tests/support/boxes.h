#pragma once
// The player's verbs at the lever frames of the signal boxes St.1 and St.2, each made of the presses
// and drags a player makes through the harness, so that they pass the real handlers and thresholds
// and fail where a player could not do it; and a frame's state in one line:
//
//   pull(St2, 2);              // lever 2 from its normal end to its reversed end
//   putBack(St2, 2);           // and back
//   turnKey(St2, 3, Left);     // route key 3 dragged to its left position
//   turnKey(St2, 3, Neutral);  // and back
//   shuntingKey(St2, 1, Right);
//   holdLever(St2, 2); ... letGo();
//   assertLocked(St2, 5);      // a press that does not move the lever
//   routeOf('B');              // the route the levers set, as the clock tick reads it
//
// A frame in one line: its levers in groups of five (N normal, R reversed, H held), then its route
// keys and its shunting keys (0 neutral, L turned left, R turned right):
//
//   "NRRNN NNNNR NNNNN NNR | 0R0000 | 0000"   (St.2)
//   "NNNNN NNNNN NNNN | 000 | 000"            (St.1)
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/cell_words.h"
#include "core/routes.h"
#include "core/start.h"
#include "interlocking/frame.h"
#include "support/game.h"

namespace testing_support {

using core::Box;
using core::Lever;
using core::desk::Key;
inline constexpr Box St1 = Box::St1;
inline constexpr Box St2 = Box::St2;
inline constexpr Key Neutral = Key::Neutral;
inline constexpr Key Left = Key::Left;
inline constexpr Key Right = Key::Right;

// A frame's state written in one line, and read back from one. A text that is not a frame fails
// with the column it refuses (counted from 1) and why.
std::string frameText(const interlocking::FrameState& s);
interlocking::FrameState parseFrame(Box b, const std::string& text);

inline char leverLetter(Lever l) { return l == Lever::Normal ? 'N' : l == Lever::Reversed ? 'R' : l == Lever::Held ? 'H' : '?'; }
inline char keyLetter(Key k) { return k == Key::Neutral ? '0' : k == Key::Left ? 'L' : k == Key::Right ? 'R' : '?'; }

inline std::string frameText(const interlocking::FrameState& s) {
    const interlocking::Locking& l = interlocking::locking(s.box());
    std::string t;
    const int levers = int(core::levers(s.box()).size());
    for (int n = 1; n <= levers; ++n) {
        if (n > 1 && (n - 1) % 5 == 0) t += ' ';
        t += leverLetter(s.lever(n));
    }
    t += " | ";
    for (int k = 1; k <= l.routeKeys; ++k) t += keyLetter(s.route(k));
    t += " | ";
    for (int k = 1; k <= l.shuntingKeys; ++k) t += keyLetter(s.shunting(k));
    return t;
}

inline interlocking::FrameState parseFrame(Box b, const std::string& text) {
    interlocking::FrameState s(b);
    const interlocking::Locking& l = interlocking::locking(b);
    const int levers = int(core::levers(b).size());
    const int counts[3] = {levers, l.routeKeys, l.shuntingKeys};
    const char* what[3] = {"lever", "route key", "shunting key"};
    int part = 0, filled = 0;
    auto refuse = [&](size_t i, const std::string& why) {
        throw std::invalid_argument("frame \"" + text + "\", column " + std::to_string(i + 1) + ": " + why);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        if (c == '|') {
            if (filled != counts[part]) refuse(i, std::to_string(filled) + " " + what[part] + "s where the frame has " + std::to_string(counts[part]));
            if (++part > 2) refuse(i, "a frame has three parts");
            filled = 0;
            continue;
        }
        if (filled == counts[part]) refuse(i, std::string("one ") + what[part] + " too many");
        ++filled;
        if (part == 0) {
            const Lever pos = c == 'N' ? Lever::Normal : c == 'R' ? Lever::Reversed : c == 'H' ? Lever::Held : Lever::Astray;
            if (pos == Lever::Astray) refuse(i, std::string("'") + c + "' is no lever position (N, R, H)");
            s.setHandle(filled, core::offsetOf(core::lever(b, filled), pos));
        } else {
            const Key k = c == '0' ? Key::Neutral : c == 'L' ? Key::Left : c == 'R' ? Key::Right : Key::Astray;
            if (k == Key::Astray) refuse(i, std::string("'") + c + "' is no key position (0, L, R)");
            if (part == 1) s.setRoute(filled, k);
            else s.setShunting(filled, k);
        }
    }
    if (part != 2 || filled != counts[2]) refuse(text.size(), "the frame ends early");
    return s;
}

// The verbs over a game test's harness `h`.
template <class Test>
class AtTheLeverFrames : public Test {
protected:
    using Test::h;

    // ---- what the player sees

    static std::string frame(Box b) { return frameText(interlocking::readFrame(b)); }
    // Puts a frame into a state as written (its images only; for a story's start).
    static void setFrame(Box b, const std::string& text) { interlocking::writeFrame(parseFrame(b, text)); }
    // The route the levers set from line A, B or C, as the clock tick reads it into its cell.
    static int64_t routeOf(char line) {
        core::readRoutes();
        return (line == 'A' ? A1->KolejA : line == 'B' ? A1->KolejB : A1->KolejC)->value();
    }

    // ---- the player's verbs

    // Lever n thrown from its normal end to its reversed end, and back.
    void pull(Box b, int n) { throwLever(b, n, Lever::Normal, Lever::Reversed, "pull"); }
    void putBack(Box b, int n) { throwLever(b, n, Lever::Reversed, Lever::Normal, "putBack"); }
    // Lever n's handle pressed and let go, whatever it does.
    void pressAndLetGo(Box b, int n) { h.click(handlePath(b, n)); }
    // A press of lever n that must not move it; the release that follows changes nothing.
    void assertLocked(Box b, int n) {
        const std::string before = frame(b);
        pressAndLetGo(b, n);
        EXPECT_EQ(frame(b), before) << "lever " << n << " of " << name(b) << " moved: it is not locked";
    }
    // Lever n pressed and held (the mouse stays down on it), and the press let go.
    void holdLever(Box b, int n) {
        held_ = handlePath(b, n);
        h.mouseDown(held_);
    }
    void letGo() {
        h.mouseUp(held_);
        held_.clear();
    }
    // Route key k dragged to a position: from neutral to Left or Right, or back to Neutral.
    void turnKey(Box b, int k, Key to) { dragKey(b, interlocking::KeyKind::Route, k, to, "turnKey"); }
    void shuntingKey(Box b, int k, Key to) { dragKey(b, interlocking::KeyKind::Shunting, k, to, "shuntingKey"); }
    // A drag of a key by dx px, whatever it does.
    void dragKeyBy(Box b, interlocking::KeyKind kind, int k, int dx) {
        const std::string path = keyPath(b, kind, k);
        reach(b, path);
        h.drag(path, dx, 0);
    }

    // The box's view shown and scrolled so that the control lies where the player can press it.
    void reach(Box b, const std::string& path) {
        forms::Form& view = b == St1 ? static_cast<forms::Form&>(*A7) : static_cast<forms::Form&>(*A8);
        if (!view.visible()) {
            for (forms::Form* f : {static_cast<forms::Form*>(A0), static_cast<forms::Form*>(A5), static_cast<forms::Form*>(A6),
                                   static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8)})
                if (f && f != &view) f->hide();
            view.show();
        }
        layouts::ViewFrame& f = b == St1 ? A7->Frame : A8->Frame;
        const forms::Control& c = h.control(path);
        // The bars' positions that bring the control's middle farthest from the window's edges.
        auto place = [&](forms::ScrollBar& bar, int inCanvas, int size, int window) {
            int best = bar.position(), bestMargin = -1 << 30;
            for (int p = bar.min(); p <= bar.max(); ++p) {
                const int span = bar.horizontal() ? f.D5->width() - window - 2 : f.D5->height() - window - 4;
                const int at = span * p / -100 + inCanvas + size / 2;
                const int margin = std::min(at, window - at);
                if (margin > bestMargin) best = p, bestMargin = margin;
            }
            bar.setPosition(best);
        };
        place(*f.B4, c.absLeft() - f.D5->absLeft(), c.width(), view.clientWidth());
        place(*f.B5, c.absTop() - f.D5->absTop(), c.height(), view.clientHeight());
    }

private:
    static std::string name(Box b) { return b == St1 ? "St.1" : "St.2"; }
    static std::string window(Box b) { return b == St1 ? "A7" : "A8"; }
    std::string handlePath(Box b, int n) {
        const std::string path = window(b) + ".Paka" + std::to_string(n) + "b";
        reach(b, path);
        return path;
    }
    static std::string keyPath(Box b, interlocking::KeyKind kind, int k) {
        return window(b) + (kind == interlocking::KeyKind::Route ? ".Zavernik" : ".Se") + std::to_string(k);
    }

    void throwLever(Box b, int n, Lever from, Lever to, const char* verb) {
        const std::string before = frame(b);
        if (core::leverState(b, n) != from) {
            ADD_FAILURE() << verb << "(" << name(b) << ", " << n << "): the lever is not at its " << (from == Lever::Normal ? "normal" : "reversed")
                          << " end; frame " << before;
            return;
        }
        h.click(handlePath(b, n));
        if (core::leverState(b, n) != to)
            ADD_FAILURE() << verb << "(" << name(b) << ", " << n << ") refused; frame " << before;
    }

    void dragKey(Box b, interlocking::KeyKind kind, int k, Key to, const char* verb) {
        const interlocking::FrameState s = interlocking::readFrame(b);
        const Key at = kind == interlocking::KeyKind::Route ? s.route(k) : s.shunting(k);
        const std::string before = frameText(s);
        // Turning goes the way of the position; returning the other way from where the key stands.
        const Key way = to == Key::Neutral ? (at == Key::Left ? Key::Right : Key::Left) : to;
        if (to == at || (to != Key::Neutral && at != Key::Neutral) || at == Key::Astray) {
            ADD_FAILURE() << verb << "(" << name(b) << ", " << k << "): the key stands " << keyLetter(at) << "; frame " << before;
            return;
        }
        const forms::SpinEdit* threshold = interlocking::keyThreshold(b, kind, k);
        const int distance = int(threshold ? threshold->value() : 0) + 1;
        dragKeyBy(b, kind, k, way == Key::Right ? distance : -distance);
        const interlocking::FrameState after = interlocking::readFrame(b);
        if ((kind == interlocking::KeyKind::Route ? after.route(k) : after.shunting(k)) != to)
            ADD_FAILURE() << verb << "(" << name(b) << ", " << k << ", " << keyLetter(to) << ") refused; frame " << before;
    }

    std::string held_;
};

// A game's equipment ready at the frames, as "Spustit hru" leaves it: the sound players opened from
// the bundled data directory and the frames dressed with their rest pictures.
class AtTheBoxes : public AtTheLeverFrames<GameTest> {
protected:
    void SetUp() override {
        AtTheLeverFrames<GameTest>::SetUp();
        A0->C3->setDirectory(bundledData());
        h.app().dispatch([] {
            core::Start();
            // The signals as a game's start sets them.
            for (forms::Edit* signal : {A1->C03, A1->C06, A1->C09, A1->C19, A1->C22, A1->C25, A1->C28, A1->C31, A1->C34, A1->C37, A1->C40})
                signal->setText(core::words::Stop);
            A1->C16->setText(core::words::ShuntingForbidden);
        });
        h.clearSounds();
    }
};

}  // namespace testing_support
