#pragma once
// The player's verbs at the office desk, each made of the presses, drags and double clicks a
// player makes there, in the order the window delivers them. The office view is brought forward
// and scrolled so that the control lies in the middle of the screen, as a player would scroll to
// it.
//
//   class MyTest : public testing_support::DeskPlayer<testing_support::GameTest> {};
//   setRoute('B', 3);               // line B's route knob onto track 3
//   lockDirection('B', Arrival);    // and its direction lock turned to the arrival
//   holdHandle("NavKOd", 1200);     // the consent for an arrival from line B, held 1.2 s
//   ring(St2, 'B');                 // the bell to St.2 for line B, held until it rings
//   openPlate('D');                 // plate D dragged open by its grip
//   emergency("KOd", 700);          // the emergency button of line B's arrival held
//   callingOn("S");                 // the cover of PN S opened and the command given at once
//   insertKey('A'); turnLock('A', 3);
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/desk.h"
#include "core/windows.h"
#include "forms/headless/harness.h"
#include "interlocking/office_plates.h"
#include "support/boxes.h"

namespace testing_support {

// The side a direction lock is turned to.
enum class Direction { Arrival, Departure };
inline constexpr Direction Arrival = Direction::Arrival;
inline constexpr Direction Departure = Direction::Departure;

// The posts the office's bells ring: the signal boxes St1 and St2 (the boxes' verbs name them)
// and the block post Roklina.
struct Post {
    enum Kind { St1, St2, Roklina } kind;
    constexpr Post(Kind k) : kind(k) {}
    constexpr Post(core::Box b) : kind(b == core::Box::St1 ? St1 : St2) {}
};
inline constexpr Post Roklina{Post::Roklina};

template <class Base>
class DeskPlayer : public Base {
protected:
    // ---- looking

    // The office view shown and scrolled by its scroll bars until `name` (a control of A6) stands
    // as near the middle of the screen as the view lets it.
    void lookAt(const std::string& name) {
        if (!A6->visible()) A6->show();
        const forms::Control& c = this->h.control("A6." + name);
        layouts::ViewFrame& f = A6->Frame;
        const auto position = [](int middle, int screen, int span) {
            return span <= 0 ? 0 : std::clamp((middle - screen / 2) * 100 / span, 0, 100);
        };
        f.B4->setPosition(position(c.left() + c.width() / 2, A6->clientWidth(), f.D5->width() - A6->clientWidth() - 2));
        f.B5->setPosition(position(c.top() + c.height() / 2, A6->clientHeight(), f.D5->height() - A6->clientHeight() - 4));
    }

    // ---- route knobs and direction locks

    // Line 'A', 'B' or 'C': its route knob dragged, a pixel at a time, until it stands on the
    // track (0: the middle) or the knob will go no further.
    void setRoute(char line, int track) {
        const std::string name = std::string("Knoflik") + knobOf(line);
        const forms::Control& knob = this->h.control("A6." + name);
        const int target = A6->Blok->top() + core::desk::office::knobTop(track);
        const int dir = target > knob.top() ? 1 : -1;
        dragUntil(name, 0, dir, 120, [&] { return knob.top() == target; });
    }
    // Line 'A', 'B' or 'C': its direction lock dragged towards the arrival or the departure side
    // until it turns there, or 60 px when it does not.
    void lockDirection(char line, Direction d) {
        const Key side = sideOf(line, d);
        dragUntil(std::string("Zavernik") + knobOf(line), side == Key::Right ? 1 : -1, 0, 60,
                  [&] { return directionLock(line) == side; });
    }
    // Line 'A', 'B' or 'C': its direction lock dragged back to neutral.
    void unlockDirection(char line) {
        const Key now = directionLock(line);
        if (now != Key::Left && now != Key::Right) return;
        dragUntil(std::string("Zavernik") + knobOf(line), now == Key::Left ? 1 : -1, 0, 60,
                  [&] { return directionLock(line) == Key::Neutral; });
    }
    // How the direction lock of line 'A', 'B' or 'C' stands.
    static core::desk::Key directionLock(char line) {
        namespace o = core::desk::office;
        const char pair = knobOf(line);
        const forms::Image& lock = *(pair == 'A' ? A6->ZavernikA : pair == 'B' ? A6->ZavernikB : A6->ZavernikC);
        const int neutral = pair == 'A' ? o::DirectionLockA : pair == 'B' ? o::DirectionLockB : o::DirectionLockC;
        return core::desk::keyAt(lock.left(), A6->Blok->left() + neutral);
    }
    // The letter of the knob and lock of a line: line B has pair C, line C pair B.
    static char knobOf(char line) { return line == 'B' ? 'C' : line == 'C' ? 'B' : 'A'; }

    // ---- block handles, inductors, cranks

    // A block handle ("NavDOd", "ZavD", "TSD", ...) held down for `ms` and let go. The hand takes
    // a handle by its knob at the top, above a warning tag that may hang on it.
    void holdHandle(const std::string& handle, int64_t ms) {
        lookAt("Paka" + handle);
        this->h.hold("A6.Paka" + handle, ms, handleX(handle), HandleGrip);
    }
    // A block handle pressed and kept down, and let go later.
    void pressHandle(const std::string& handle) {
        lookAt("Paka" + handle);
        this->h.mouseDown("A6.Paka" + handle, handleX(handle), HandleGrip);
    }
    void releaseHandle(const std::string& handle) { this->h.mouseUp("A6.Paka" + handle, handleX(handle), HandleGrip); }

    // The inductor 'A', 'B' or 'C' turned by hand for `ms`: the current source from then on.
    void turnInductor(char which, int64_t ms = 200) {
        lookAt(std::string("Induktor") + which);
        this->h.hold(std::string("A6.Induktor") + which, ms);
    }
    // The crank 'L', 'S' or 'P' turned for a moment: the current source from then on.
    void turnCrank(char which) {
        lookAt(std::string("Klika") + which);
        this->h.click(std::string("A6.Klika") + which);
    }

    // ---- bells and plates

    // The bell to a post held for `ms` (long enough for the drive's first step) and let go: St.1,
    // the block post Roklina, or St.2 for line 'B' or 'C'.
    void ring(Post post, char line = 'B', int64_t ms = 700) {
        const std::string bell = post.kind == Post::St1       ? "ZvonekA"
                                : post.kind == Post::Roklina ? "ZvonekB"
                                : line == 'C'                ? "ZvonekC"
                                                             : "ZvonekD";
        lookAt(bell);
        this->h.hold("A6." + bell, ms);
    }

    // Plate 'A' to 'G' pulled down by its grip, 3 px at a time, until it stands open, and let go.
    void openPlate(char plate) {
        const std::string grip = std::string("Desticka") + plate + "2";
        lookAt(grip);
        this->h.drag("A6." + grip, steps(0, 3, 30));
    }
    // A click on the grip of plate 'A' to 'G': an open plate falls shut, a shut one opens.
    void clickPlate(char plate) {
        const std::string grip = std::string("Desticka") + plate + "2";
        lookAt(grip);
        this->h.click("A6." + grip);
    }

    // ---- locks and keys

    // The key of lock 'A' or 'B' taken from its hook into the lock, or out again: a double click.
    void insertKey(char lock) {
        const std::string key = std::string("Klic") + lock + "1";
        lookAt(key);
        this->h.dblClick("A6." + key);
    }
    void removeKey(char lock) { insertKey(lock); }
    // Lock 'A' or 'B' turned to position 1, 2 or 3: dragged 25 px a step to the right or left,
    // one drag per step (an end position ends a drag).
    void turnLock(char lock, int position) {
        const std::string name = std::string("Klic") + lock;
        lookAt(name);
        for (int guard = 0; guard < 3 && lockPosition(lock) != position; ++guard) {
            const int dir = position > lockPosition(lock) ? 1 : -1;
            this->h.drag("A6." + name, std::vector<forms::headless::Harness::Move>{{.dx = 25 * dir}});
        }
    }
    static int lockPosition(char lock) { return interlocking::lockPosition(size_t(lock - 'A')); }

    // ---- emergency equipment

    // The emergency button of "D", "FDo", "FOd", "KDo" or "KOd" pushed up for `ms` and let go.
    void emergency(const std::string& button, int64_t ms = 700) {
        lookAt("NR" + button);
        this->h.hold("A6.NR" + button, ms);
    }
    // A double click on the calling-on command "L", "S" or "FS": a closed cover opens and the
    // command is given at once; an open cover with no command gives it and closes again.
    void callingOn(const std::string& signal) {
        lookAt("PN" + signal);
        this->h.dblClick("A6.PN" + signal);
    }
    // A single press on the calling-on command: given or withdrawn under an open cover.
    void pressCallingOn(const std::string& signal) {
        lookAt("PN" + signal);
        this->h.click("A6.PN" + signal);
    }
    // A double click on the emergency release of a field ("NavDOd", "ZavD", ...): its seal broken,
    // then pressed, then one step of the field each.
    void release(const std::string& field) {
        lookAt("NVZ" + field);
        this->h.dblClick("A6.NVZ" + field);
    }
    // The warning tag hung on the handle of "DOd", "DDo", "FDo", "FOd", "KDo" or "KOd", or taken off.
    void hangTag(const std::string& handle) {
        lookAt("Ced" + handle);
        this->h.dblClick("A6.Ced" + handle);
    }
    void takeOffTag(const std::string& handle) {
        lookAt("Cedulka" + handle);
        this->h.dblClick("A6.Cedulka" + handle);
    }

    using Key = core::desk::Key;
    // Line A's lock turns left for an arrival, the locks of lines B and C right.
    static Key sideOf(char line, Direction d) {
        const bool arrivalLeft = line == 'A';
        return (d == Arrival) == arrivalLeft ? Key::Left : Key::Right;
    }
    // A control of A6 pressed at its middle and the pointer moved from there a pixel at a time
    // by (dx, dy) until `done` holds or `limit` moves were made, then released where it stands.
    // The points are the window's, so a control that moves under the pointer sees it shift.
    void dragUntil(const std::string& name, int dx, int dy, int limit, const std::function<bool()>& done) {
        lookAt(name);
        const forms::Control& c = this->h.control("A6." + name);
        const int x = c.absLeft() + c.width() / 2, y = c.absTop() + c.height() / 2;
        this->h.mouseDown("A6." + name);
        int i = 0;
        while (i < limit && !done()) {
            ++i;
            this->h.mouseMove("A6", x + dx * i, y + dy * i);
        }
        this->h.mouseUp("A6", x + dx * i, y + dy * i);
    }

    static constexpr int HandleGrip = 10;
    int handleX(const std::string& handle) { return this->h.control("A6.Paka" + handle).width() / 2; }

    // Moves of a drag: `count` moves of `dy` px each from a start of `from`.
    static std::vector<forms::headless::Harness::Move> steps(int from, int dy, int count) {
        std::vector<forms::headless::Harness::Move> moves;
        for (int i = 1; i <= count; ++i) moves.push_back({.dx = 0, .dy = from + dy * i});
        return moves;
    }
};

}  // namespace testing_support
