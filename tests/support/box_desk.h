#pragma once
// The player's verbs at the block desks of the signal boxes St.1 (A7) and St.2 (A8), each made of
// the presses, drags and double clicks a player makes there, in the order the window delivers
// them. The box's view is brought forward and scrolled so that the control lies in the middle of
// the screen, as a player would scroll to it; the overview's controls are reached by the view's
// overview key.
//
//   lockRoute(St2, 'B');                      // PakaZavK held until the drive has locked line B's route
//   clearSignal(St2, "S");  returnSignal(St2, "S");   // NavK turned left and back
//   clearSignal(St2, "L3");                   // the exit: NavK or NavF (the line whose key clears it)
//   blockBack(St2, "KOd");                    // PakaNavKOd held until the consent is back at rest
//   closeCrossing('M');  openCrossing('M');   // St.2's crossing buttons, held until the crossing moves
//   consent('B');                             // "souhlas k posunu" on St.2's overview row B
#include <algorithm>
#include <string>
#include <vector>

#include "core/cell_words.h"
#include "core/levers.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/headless/harness.h"
#include "support/desk.h"

namespace testing_support {

// Over the office desk's verbs (DeskPlayer), whose names the boxes' verbs overload with the box
// first.
template <class Base>
class AtTheBoxDesks : public Base {
protected:
    using Box = core::Box;
    using Base::clickPlate;
    using Base::hangTag;
    using Base::holdHandle;
    using Base::lookAt;
    using Base::openPlate;
    using Base::pressHandle;
    using Base::releaseHandle;
    using Base::takeOffTag;
    using Base::turnCrank;
    using Base::turnInductor;

    static forms::Form& view(Box b) { return b == Box::St1 ? static_cast<forms::Form&>(*A7) : *A8; }
    static layouts::ViewFrame& frameOf(Box b) { return b == Box::St1 ? A7->Frame : A8->Frame; }
    static std::string path(Box b, const std::string& name) { return (b == Box::St1 ? "A7." : "A8.") + name; }

    // ---- looking

    // The box's view shown, its desk (not its overview) in front, scrolled by its scroll bars until
    // `name` stands as near the middle of the screen as the view lets it.
    void lookAt(Box b, const std::string& name) {
        showDesk(b, true);
        const forms::Control& c = this->h.control(path(b, name));
        layouts::ViewFrame& f = frameOf(b);
        forms::Form& v = view(b);
        const auto position = [](int middle, int screen, int span) {
            return span <= 0 ? 0 : std::clamp((middle - screen / 2) * 100 / span, 0, 100);
        };
        f.B4->setPosition(position(c.left() + c.width() / 2, v.clientWidth(), f.D5->width() - v.clientWidth() - 2));
        f.B5->setPosition(position(c.top() + c.height() / 2, v.clientHeight(), f.D5->height() - v.clientHeight() - 4));
    }
    // The box's view shown with its desk in front (or its track overview), as its overview key
    // exchanges them.
    void showDesk(Box b, bool desk) {
        view(b).show();  // brought forward and made the active window
        forms::Panel* overview = b == Box::St1 ? A7->Nahled : A8->Nahled;
        if (overview->visible() == desk) this->h.key(b == Box::St1 ? forms::vk::F6 : forms::vk::F7);
    }

    // ---- block instruments

    // A block or route-lock handle of the box ("PakaNavKOd", "PakaZavK", ...) held for `ms` and
    // let go. The hand takes a handle in the middle of its face, as a player does (a warning tag
    // hung on it hangs lower down).
    void holdHandle(Box b, const std::string& handle, int64_t ms) {
        lookAt(b, handle);
        this->h.hold(path(b, handle), ms);
    }
    // A handle pressed and kept down, and let go later.
    void pressHandle(Box b, const std::string& handle) {
        lookAt(b, handle);
        this->h.mouseDown(path(b, handle));
    }
    void releaseHandle(Box b, const std::string& handle) { this->h.mouseUp(path(b, handle)); }

    // The box's inductor turned by hand for `ms`, or one of its cranks ("Klika", "KlikaL",
    // "KlikaP") turned for a moment: the current source from then on.
    void turnInductor(Box b, int64_t ms = 200) {
        lookAt(b, "Induktor");
        this->h.hold(path(b, "Induktor"), ms);
    }
    void turnCrank(Box b, const std::string& crank) {
        lookAt(b, crank);
        this->h.click(path(b, crank));
    }

    // A bell of the box ("ZvonekA" ...) held for `ms` (long enough for the drive's first step)
    // and let go.
    void ringBell(Box b, const std::string& bell, int64_t ms = 700) {
        lookAt(b, bell);
        this->h.hold(path(b, bell), ms);
    }

    static char letter(char line) { return line == 'A' ? 'D' : line == 'B' ? 'K' : 'F'; }

    void dragSignalKey(Box b, const std::string& signal, bool clear) {
        char line = 'A';
        bool entrance = signal == "L" || signal == "S" || signal == "FS";
        if (signal == "S") line = 'B';
        if (signal == "FS") line = 'C';
        if (b == Box::St2 && !entrance) line = A1->CestaC->value() == signal.back() - '0' ? 'C' : 'B';
        const std::string key = std::string("Nav") + letter(line);
        const int threshold = int((line == 'A' ? A1->NavD : line == 'B' ? A1->NavK : A1->NavF)->value()) + 1;
        // St.1 stands at the other end of the station: its keys turn the other way round.
        const bool right = (entrance == (b == Box::St1)) == clear;
        lookAt(b, key);
        const forms::Control& k = this->h.control(path(b, key));
        const int before = k.left();
        this->h.drag(path(b, key), right ? threshold : -threshold, 0);
        if (k.left() == before) ADD_FAILURE() << (clear ? "clearSignal" : "returnSignal") << "(" << signal << "): " << key << " did not turn";
    }

    // ---- route locks, signal keys and block backs

    // The route-lock handle of line 'A' (St.1), 'B' or 'C' (St.2) held until the box's drive has
    // locked the line's route (its route lock at 5), at most 5 s, and let go.
    void lockRoute(Box b, char line) {
        const std::string handle = std::string("PakaZav") + letter(line);
        forms::SpinEdit* lock = line == 'A' ? A1->ZavDSt : line == 'B' ? A1->ZavKSt : A1->ZavFSt;
        pressHandle(b, handle);
        this->h.until(std::string("the route of line ") + line + " to lock", [lock] { return lock->value() == 5; }, 5'000);
        releaseHandle(b, handle);
    }
    // A block handle ("KOd", "KDo", "FOd", "FDo"; St.1 "DOd", "DDo") held until the drive has
    // brought the box's consent back to rest, at most 5 s, and let go: the line's sections free.
    void blockBack(Box b, const std::string& handle) {
        const auto& consent = dynamic_cast<const forms::SpinEdit&>(this->h.control("A1.Nav" + handle + "St"));
        pressHandle(b, "PakaNav" + handle);
        this->h.until("the consent " + handle + " to come back", [&consent] { return consent.value() == 1; }, 5'000);
        releaseHandle(b, "PakaNav" + handle);
    }
    // The signal key that clears `signal` dragged one step its way, and back: St.2's entrance
    // signals "S" (NavK left) and "FS" (NavF left), St.1's "L" (NavD right); the exits "L1" to "L4"
    // by the key of the line the office's route to line B or C runs to (NavK or NavF right), "S1"
    // to "S4" by NavD left. The drag passes the key's threshold by one pixel.
    void clearSignal(Box b, const std::string& signal) { dragSignalKey(b, signal, true); }
    void returnSignal(Box b, const std::string& signal) { dragSignalKey(b, signal, false); }

    // ---- calling-on buttons

    // The calling-on button of "S", "FS" (St.2) or "L" (St.1) pressed and held for `ms`, and let
    // go: "PN" stands on the signal while it is held, where the office has given its command.
    void callingOn(Box b, const std::string& signal, int64_t ms = 1000) {
        lookAt(b, "PN" + signal);
        this->h.hold(path(b, "PN" + signal), ms);
    }
    using Base::callingOn;

    // ---- plates, releases, tags

    // A plate of the box ('A', or 'B' in St.2) pulled down by its grip, 3 px at a time, until it
    // stands open, and let go; or clicked by its grip.
    void openPlate(Box b, char plate) {
        const std::string grip = std::string("Desticka") + plate + "2";
        lookAt(b, grip);
        std::vector<forms::headless::Harness::Move> moves;
        for (int i = 1; i <= 30; ++i) moves.push_back({.dx = 0, .dy = 3 * i});
        this->h.drag(path(b, grip), moves);
    }
    void clickPlate(Box b, char plate) {
        const std::string grip = std::string("Desticka") + plate + "2";
        lookAt(b, grip);
        this->h.click(path(b, grip));
    }
    // A double click on one of the box's sealed releases ("NVZZavK", "NVTKOd", "NVIKC", ...), or
    // a single click.
    void doubleClick(Box b, const std::string& release) {
        lookAt(b, release);
        this->h.dblClick(path(b, release));
    }
    void click(Box b, const std::string& name) {
        lookAt(b, name);
        this->h.click(path(b, name));
    }
    // The warning tag hung on the block handle of "KOd", "KDo", "FOd", "FDo" (St.2) or "DDo",
    // "DOd" (St.1), or taken off.
    void hangTag(Box b, const std::string& handle) { doubleClick(b, "Ced" + handle); }
    void takeOffTag(Box b, const std::string& handle) { doubleClick(b, "Cedulka" + handle); }

    // ---- level crossings and shunting consents (St.2)

    // The button of crossing 'M' or 'A' pressed and let go.
    void pressCrossingButton(char crossing) {
        const std::string button = std::string("PZZ") + crossing;
        lookAt(Box::St2, button);
        this->h.click(path(Box::St2, button));
    }
    // The crossing closed: its button pressed, and the crossing's 40 s waited for.
    void closeCrossing(char crossing) {
        pressCrossingButton(crossing);
        forms::Edit* cell = crossing == 'M' ? A1->PZM : A1->PZA;
        this->h.until(std::string("crossing ") + crossing + " to close", [cell] { return cell->text() == core::words::CrossingClosed; }, 60'000);
    }
    // The crossing opened again, where its line's route lock lets it.
    void openCrossing(char crossing) {
        pressCrossingButton(crossing);
        forms::Edit* cell = crossing == 'M' ? A1->PZM : A1->PZA;
        this->h.until(std::string("crossing ") + crossing + " to open", [cell] { return cell->text() == core::words::CrossingOpen; }, 60'000);
    }

    // "souhlas k posunu" clicked on the overview row 'A' (St.1), 'B' or 'C' (St.2); the desk is
    // shown again afterwards.
    void consent(char row) {
        const Box b = row == 'A' ? Box::St1 : Box::St2;
        showDesk(b, false);
        this->h.click(path(b, std::string("SP") + row));
        showDesk(b, true);
    }
};

}  // namespace testing_support
