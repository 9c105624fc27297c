/*
 * Derives the tables of the signal boxes' page from the interlocking's own rules and sets them
 * between stretches of hand-written prose. For each route position in the locking table, a
 * breadth-first search over lever states finds the nearest state that sets the route. That state
 * is then turned into a list of throws and a list for putting them back, both replayed against the
 * locking. The facts about the lines are built once from the core tables plus a few fixed words,
 * and the table writers look them up by line letter. A route that cannot be worked raises an
 * exception, so no page comes out.
 */
#include "route_book.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <sstream>
#include <stdexcept>

#include "core/cell_words.h"
#include "core/lines.h"
#include "core/routes.h"
#include "interlocking/locking.h"

namespace routebook {

namespace {

using core::Box;
using core::End;
using core::Lever;
using core::desk::Key;
using interlocking::FrameState;
using interlocking::Locking;

std::string boxName(Box b) { return b == Box::St1 ? "St.1" : "St.2"; }

// A lever's caption as its label shows it, without the blanks that place it on the label.
std::string caption(const core::LeverRow& row) {
    // A blank is kept only after a character that is not a blank, which drops leading blanks and
    // shrinks each run to one. At most one blank can then be left at the end, and the last loop
    // removes it: "  Z   18 " becomes "Z 18".
    std::string out;
    for (const char* c = row.caption; *c; ++c) {
        if (*c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += *c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The frame with the levers in `reversed` (bit n: lever n) at their reversed ends, every other at
// its normal end, and every key at neutral.
FrameState frameWith(Box b, uint32_t reversed) {
    FrameState s(b);
    // Normal and reversed are not fixed handle positions: offsetOf works out the offset from the
    // lever's own row. Bit 0 of the mask is never read for a lever, as levers are numbered from 1.
    for (const core::LeverRow& row : core::levers(b))
        s.setHandle(row.number, core::offsetOf(row, (reversed >> row.number) & 1u ? Lever::Reversed : Lever::Normal));
    // The locking rules can name keys as well as levers, so every key gets a definite position
    // here. Keys are numbered from 1, hence the inclusive upper bounds.
    const Locking& l = interlocking::locking(b);
    for (int k = 1; k <= l.routeKeys; ++k) s.setRoute(k, Key::Neutral);
    for (int k = 1; k <= l.shuntingKeys; ++k) s.setShunting(k, Key::Neutral);
    return s;
}

// Asks whether lever n may move out of the given state, with all keys at neutral. The direction of
// the move plays no part, so the same test serves for throwing a lever and for putting it back.
// The state passed must be the one before the move.
bool mayThrow(Box b, int lever, uint32_t reversed) {
    return interlocking::holds(interlocking::locking(b).leverNeeds(lever), frameWith(b, reversed));
}

// The levers reversed lets the route key turn, and the clock tick reads the route's track from them.
bool routeSet(const interlocking::RoutePosition& p, Box b, uint32_t reversed) {
    const FrameState s = frameWith(b, reversed);
    // The key's condition is tested while the key itself still stands at neutral, as it does when
    // the player is about to turn it.
    if (!interlocking::holds(p.when, s)) return false;
    // The key being free to turn is not enough: the levers must also lead the line to this very
    // track. The comparison is with a filled optional, so a walk that gives no track does not
    // count as a match.
    return core::walkRoute(core::routeOf(p.line), [&s](int n) { return s.lever(n); }) == std::optional<int>(p.track);
}

// The fewest levers to throw from the frame at rest, each throw allowed by the locking: a search
// over the frame's lever states.
uint32_t fewestLevers(const interlocking::RoutePosition& p, Box b) {
    // The search relies on the levers of a box being numbered 1 to count without gaps, since the
    // count serves as the highest lever number as well.
    const int count = int(core::levers(b).size());
    // One flag for each possible mask. Bit 0 stays clear but still takes its place, so the size is
    // 2 to the power count + 1: with 18 levers that is 524288 flags, and each further lever
    // doubles it.
    std::vector<bool> seen(size_t(1) << (count + 1));
    std::deque<uint32_t> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
        // States leave the queue in the order they entered it, so all states one throw from rest
        // are tested before those two throws away, and so on. The first match is therefore the
        // nearest; a stack in place of the queue would lose that. Among equally near states, the
        // one reached through the lower lever numbers comes first.
        const uint32_t at = todo.front();
        todo.pop_front();
        if (routeSet(p, b, at)) return at;
        for (int n = 1; n <= count; ++n) {
            // The exclusive or moves the lever to its other end, so the search can also put back a
            // lever it threw earlier: from levers 3 and 5 reversed, n = 3 leads to lever 5 alone.
            // Only the final state is returned, not the path; routeFor looks for its own order.
            const uint32_t next = at ^ (1u << n);
            if (seen[next] || !mayThrow(b, n, at)) continue;
            // Marked when queued rather than when taken out, so that a state reachable from
            // several others enters the queue only once.
            seen[next] = true;
            todo.push_back(next);
        }
    }
    // Every state the locking lets the player reach has been tried. The exception passes up
    // through page() to main, which prints it and exits with 2.
    throw std::logic_error(boxName(b) + ": no lever order sets the route of key " + std::to_string(p.key));
}

// The locking thinks in normal and reversed, the player sees up and down. Which end is which comes
// from the lever's row, so a lever thrown to reversed may be listed with either arrow.
Throw throwOf(Box b, int n, Lever to) {
    const core::LeverRow& row = core::lever(b, n);
    return {.lever = n, .caption = caption(row), .to = core::endOf(row, to)};
}

// Only the set of reversed levers comes from the search; the order is worked out afresh below. The
// result holds both orders, one for setting the route and one for clearing it. If the frame at
// rest already sets the route, both lists stay empty.
Route routeFor(const interlocking::RoutePosition& p, Box b) {
    const uint32_t target = fewestLevers(p, b);
    Route r{.box = b, .line = core::line(p.line).letter, .track = p.track, .key = p.key, .way = p.position, .set = {}, .back = {}};
    // The levers in the order a player takes them along the frame: the first from the left that the
    // locking lets go, again and again.
    uint32_t at = 0;
    // Each pass starts again at lever 1, because a throw can free a lever further left. Say levers
    // 3 and 5 are wanted and 3 is held until 5 is reversed: the first pass skips 3 and takes 5,
    // the second takes 3, and the list reads 5, 3. Levers outside the target are never touched, so
    // each pass brings the state one lever closer and the loop ends.
    while (at != target) {
        int n = 1;
        while (n < 32 && (!((target & ~at) >> n & 1u) || !mayThrow(b, n, at))) ++n;
        // 32 is the end mark of the scan, one past the highest bit of the mask. Reaching it means
        // that every lever still wanted is held, and the tool stops rather than print a partial
        // list.
        if (n == 32) throw std::logic_error(boxName(b) + ": the levers of key " + std::to_string(p.key) + " cannot be thrown in any order");
        r.set.push_back(throwOf(b, n, Lever::Reversed));
        at |= 1u << n;
    }
    // Back in the reverse order, each throw again allowed with the route key at neutral.
    for (auto t = r.set.rbegin(); t != r.set.rend(); ++t) {
        // Here the state is the one just after the lever was thrown, so it differs from the state
        // checked on the way out by this lever alone. A rule that lets a lever go one way but
        // holds it once it is reversed would show up here. After setting 5, 3 the list back reads
        // 3, 5.
        if (!mayThrow(b, t->lever, at))
            throw std::logic_error(boxName(b) + ": lever " + std::to_string(t->lever) + " of key " + std::to_string(p.key) + " cannot go back in the reverse order");
        r.back.push_back(throwOf(b, t->lever, Lever::Normal));
        at &= ~(1u << t->lever);
    }
    return r;
}

// ---- the page

std::string quoted(const std::string& s) { return "\"" + s + "\""; }
// This and the two helpers below know only left and not left. They expect a turned key: Neutral
// would be written as right.
std::string side(Key k) { return k == Key::Left ? "to the left" : "to the right"; }
std::string vlevo(Key k) { return k == Key::Left ? "vlevo" : "vpravo"; }
Key other(Key k) { return k == Key::Left ? Key::Right : Key::Left; }

// Gives the number first, then the caption in quotes and an arrow for the end the handle goes to,
// such as: 5 "18" ↑.
std::string lever(const Throw& t) { return std::to_string(t.lever) + " " + quoted(t.caption) + (t.to == End::Up ? " ↑" : " ↓"); }

std::string levers(const std::vector<Throw>& throws) {
    std::string out;
    for (const Throw& t : throws) out += (out.empty() ? "" : ", ") + lever(t);
    return out;
}

// A plate on the desk can name two routes of one key; this is the half that belongs to one route.
// Track 2 gives "K2" for a line with the prefix K and plain "2" in St.1, where the prefix is
// empty.
std::string keyPlate(const Route& r) { return lineOf(r.line).keyPlate + std::to_string(r.track); }

// Rows follow the order of the locking's route table. Each row must fill exactly the five columns
// of the header. The signal key has one side for the arrival and the opposite side for the
// departure, so only the entrance side is stored with the line and the other is derived from it.
void routeTable(std::ostringstream& o, Box b) {
    o << "| route | levers to throw, in this order | route key | signal key: arrival, departure | levers back, in this order |\n";
    o << "|---|---|---|---|---|\n";
    for (const Route& r : routes(b)) {
        const Line& l = lineOf(r.line);
        o << "| " << l.neighbour << " – track " << r.track << " (" << quoted(keyPlate(r)) << ")";
        o << " | " << levers(r.set);
        o << " | " << r.key << " " << side(r.way) << " (" << quoted(std::to_string(r.key) + " " + vlevo(r.way)) << ")";
        o << " | " << quoted(l.signalKeyPlate) << " " << side(l.entranceWay) << ": " << l.entrance << "; " << side(other(l.entranceWay))
          << ": " << l.exitPrefix << r.track;
        o << " | " << levers(r.back) << " |\n";
    }
}

// For each line, the message with which its neighbour takes a train of ours under each working.
void telephoneTable(std::ostringstream& o) {
    o << "| line | neighbour | worked at the start |";
    for (const Working& w : workings()) o << " a train of ours under " << quoted(w.name) << " |";
    o << "\n|---|---|---|";
    // One separator cell for each working, to match the header cells written by the loop above;
    // the three fixed columns are already in the line before. A Markdown table needs equal counts
    // in both rows.
    for (size_t i = 0; i < workings().size(); ++i) o << "---|";
    o << "\n";
    for (const Line& l : lines()) {
        o << "| " << l.line << " | " << l.neighbour << " | " << quoted(l.workingAtStart) << (l.mayWorkSemiAutomatic ? "" : ", for the whole game")
          << " |";
        for (const Working& w : workings()) {
            // A line that can never be worked semi-automatically keeps its starting working, so
            // any other column gets a dash. Line B starts by telephone and cannot change: its
            // semi-automatic cell is "–" and its telephone cell holds the message.
            const bool reachable = l.mayWorkSemiAutomatic || w.name == l.workingAtStart;
            o << " " << (reachable ? quoted(w.message) : std::string("–")) << " |";
        }
        o << "\n";
    }
}

void lineTable(std::ostringstream& o, Box b) {
    o << "| line | before the route-lock handle | route-lock handle | block back after an arrival | after a departure |\n";
    o << "|---|---|---|---|---|\n";
    for (const Line& l : lines()) {
        if (l.box != b) continue;
        // A crossing of '\0' stands for none and gives a dash. The lock handle is written without
        // quoted(), because lineFrom has already put the quotes inside its text.
        o << "| " << l.line << ", " << l.neighbour << " | "
          << (l.crossing ? std::string("crossing ") + l.crossing + " closed: press " + quoted(std::string("Obsluha přejezdu ") + l.crossing) +
                               " and wait until the crossing's lamp by \"" + l.crossing + "\" on the track diagram stops blinking and stays lit (40 s of game time)"
                         : std::string("–"))
          << " | " << l.lockHandle << " | " << quoted(l.arrivalHandle) << " | " << quoted(l.departureHandle) << " |\n";
    }
}

// What the page says of a line beyond the table of lines.
struct Words {
    core::Line line;
    const char* neighbour;
    // Printed as it stands, with its inner blanks, unlike the lever captions, which are trimmed.
    const char* signalKeyPlate;
    const char* entrance;
    // Must be one of the two names below, since telephoneTable finds the line's working by
    // comparing this with the names in workings().
    const char* workingAtStart;
    // When false, the telephone table adds "for the whole game" and strikes out the working the
    // line does not start with.
    bool mayWorkSemiAutomatic;
};

constexpr const char* SemiAutomatic = core::words::Poloautoblok;
constexpr const char* ByTelephone = core::words::Telefonika;

// The order here is the order of lines() and so of the rows in both tables of lines. The array
// size is written out: a new line needs the size raised along with its entry, and a size larger
// than the list would leave entries with null texts.
constexpr std::array<Words, 3> LineWords = {{
    {.line = core::Line::A, .neighbour = "Kralín východ", .signalKeyPlate = "S1-4  L", .entrance = "L",
     .workingAtStart = SemiAutomatic, .mayWorkSemiAutomatic = true},
    {.line = core::Line::B, .neighbour = "Česká Hutnice", .signalKeyPlate = "S   L", .entrance = "S",
     .workingAtStart = ByTelephone, .mayWorkSemiAutomatic = false},
    {.line = core::Line::C, .neighbour = "Viktorín", .signalKeyPlate = "FS   L", .entrance = "FS",
     .workingAtStart = ByTelephone, .mayWorkSemiAutomatic = true},
}};

// A line's block instruments are captioned by its letter at the box ("VJEZD K"); St.1 stands at the
// other end of the station, and its desk has the departure's instrument left of "ZÁVĚR", St.2's
// the arrival's. St.1's route-key plates show the track alone, St.2's the line's letter too. The
// exits towards a line are the exit signals at its end of the station: L1 to L4 at the left, S1
// to S4 at the right.
Line lineFrom(const Words& w) {
    // The facts that the game itself works by (box, letters, entrance side, crossing) are read
    // from the core table, so the page follows when they change; only the wording comes from
    // LineWords. For box letter K in St.2 the lock handle reads "ZÁVĚR" between "VJEZD K" and
    // "ODJEZD K"; for D in St.1 the two neighbours change places.
    const core::LineDef& l = core::line(w.line);
    const std::string letter(1, l.boxLetter);
    const std::string arrival = "VJEZD " + letter, departure = "ODJEZD " + letter;
    const bool st1 = l.box == Box::St1;
    return {.line = l.letter,
            .box = l.box,
            .neighbour = w.neighbour,
            .keyPlate = st1 ? "" : letter,
            .lockHandle = "\"ZÁVĚR\" between \"" + (st1 ? departure : arrival) + "\" and \"" + (st1 ? arrival : departure) + "\"",
            .arrivalHandle = arrival,
            .departureHandle = departure,
            .signalKeyPlate = w.signalKeyPlate,
            .entranceWay = l.entranceTurn,
            .entrance = w.entrance,
            .exitPrefix = core::sideOf(w.line) == core::Side::Left ? "L" : "S",
            .crossing = l.routeLockCrossing ? l.routeLockCrossing->name : '\0',
            .workingAtStart = w.workingAtStart,
            .mayWorkSemiAutomatic = w.mayWorkSemiAutomatic};
}

}  // namespace

// Built on the first call and never changed afterwards, so the references that this and lineOf
// hand out stay good for the rest of the run.
const std::vector<Line>& lines() {
    static const std::vector<Line> table = [] {
        std::vector<Line> t;
        for (const Words& w : LineWords) t.push_back(lineFrom(w));
        return t;
    }();
    return table;
}

// Looks up the line's own letter (A, B, C), not the letter it bears at the box. An unknown letter
// throws, which ends the tool with an error instead of leaving a gap in the page.
const Line& lineOf(char line) {
    for (const Line& l : lines())
        if (l.line == line) return l;
    throw std::out_of_range(std::string("no line ") + line);
}

// The order sets the order of the message columns in the telephone table. Each entry pairs a
// working with the one message the neighbour takes under it.
const std::vector<Working>& workings() {
    static const std::vector<Working> table = {{SemiAutomatic, "Předvídaný odjezd"}, {ByTelephone, "Nabídka vlaku"}};
    return table;
}

// Nothing is kept between calls: each call runs a full lever search for every route position of
// the box.
std::vector<Route> routes(Box b) {
    std::vector<Route> out;
    for (const interlocking::RoutePosition& p : interlocking::locking(b).routes) out.push_back(routeFor(p, b));
    return out;
}

// The whole text is put together before main writes any of it, so a failing route leaves no half
// page on the output. With --check the committed file is compared byte for byte, so a change to
// the prose, or even to a blank line, also calls for writing the page anew.
std::string page() {
    std::ostringstream o;
    // The prose is fixed text and does not follow the tables: the lever counts 1 to 18 and 1 to
    // 14, the plates and the crossing letters must be changed by hand when the boxes change. Links
    // inside the page depend on the headings "Telling the neighbour" and "St.1: giving a block
    // back", so a renamed heading needs its links renamed too.
    o << R"(<!-- Written by tools/routebook from the program's interlocking tables: build/default/tools/routebook/routebook > docs/signal-boxes.md -->
# The signal boxes by hand

With "Autom.signalista 1" or "Autom.signalista 2" switched off (menu page "Nastavení") nobody
works St.1 (line A, from Kralín východ) or St.2 (lines B from Česká Hutnice and C from Viktorín)
for you: you set, lock and clear every route there yourself. This page says what to do for every
route of both boxes. [Your first game](playing.md) walks through one arrival and one departure.

## Finding your way in a box

A box's view is wider and taller than the screen: scroll it with the arrow keys, the mouse wheel
(Enter switches it between sideways and up and down) or the scroll bars that appear at the right
and bottom edges. F7 shows St.2 and F6 St.1; pressed again in the box, the same key switches
between the box's desk and its track overview.

- **St.2**, from left to right: the block instruments "VJEZD K", "ZÁVĚR", "ODJEZD K" (line B) and
  "VJEZD F", "ZÁVĚR", "ODJEZD F" (line C), with the signal keys "S   L" and "FS   L" on the key
  rail below them; the track diagram "St. 2 – zhlaví směr Hutnice a Viktorín" with the buttons
  "Obsluha přejezdu M" and "Obsluha přejezdu A"; the six route keys on the rail, under their
  plates "K4", "K2   K1", "K3", "F4", "F2   F1", "F3"; the lever frame with the plates "Plán pák –
  St. 2" and "Vlakové cesty – St. 2" above it; the shunting keys "L4   L2", "L1", "L3", "Se 1".
- **St.1**, from left to right: the shunting keys "S4", "S2", "S1  S3"; the lever frame with the
  plate "Vlakové cesty a posun – St. 1" above it; the route keys under "4", "2   1", "3", and
  above and beyond them the track diagram "St. 1 – zhlaví směr Kralín"; the block instruments
  "ODJEZD D", "ZÁVĚR", "VJEZD D", with the signal key "S1-4  L" on the rail below them.

Levers are counted from the left, 1 to 18 in St.2 and 1 to 14 in St.1. The label on a lever does
not give its number: it names the points ("18") or the points lock ("Z 18") the lever works, and
the two handles of a points lock stand side by side in one double slot, both with the lock's name.
St.2's plate "Plán pák" lists the numbers with their names; the tables below give both, the number
first. A click on a lever's handle, its grip or its rod, throws it to its other end (↑ up, ↓ down);
the lever's plate, the label on its rod, takes no click, and a lever that the locking holds does
not move. The handle of a lever that stands down hangs at the foot of the frame: at 1920 x 1080,
as on any smaller screen, it lies below the screen until the frame is scrolled down (↓).

Keys are dragged sideways: press the key, move the mouse more than 20 pixels to the left or to the
right, let go. One drag turns a key one step: from the middle to one side, or from a side back to
the middle. A route key's plate names its two routes by the line's letter at the box and the track
(St.2: K for line B, F for line C; St.1 shows the track alone): "K2   K1" is route key 2, turned to
the left for track 2 and to the right for track 1. The plate "Vlakové cesty" lists the same routes
by key and side ("2 vlevo", "2 vpravo").

The handles of the block instruments are held down with the mouse, pressed on their grip, the bar
across the top of the handle; the dark slot between its two rods takes no press. Each instrument
shows its state in its windows: the round window at its top turns white while the
office's consent stands, the round window lower down turns white once a train has passed the
signal, and while the route is locked the top window of "ZÁVĚR" is green with the number of the
track under it.

## One route, from the office's consent to the frame at rest

1. In the office, the line's route knob stands on the track, its direction lock is turned to the
   arrival or the departure, and the consent is given ("Vjezd …" or "Odjezd …" held until its
   window turns white). The box can lock only the track that the office's lock names.
2. Throw the route's levers, in the order of the table.
3. Turn the route key to its side.
4. Close the crossing where the line needs it (line B: crossing M).
5. Hold the route-lock handle "ZÁVĚR" until its top window turns green and the track's number
   lights under it (about two seconds). The route is locked: its key and levers stay where they are until the office
   releases it.
6. Turn the line's signal key: to one side for the arrival (the entrance signal clears), to the
   other side for the departure (the exit signal of the track clears). It turns only while the
   route is locked and the office's consent stands. A departure to line A clears only while the
   office holds line A's line consent (the window above "Souhl. A" white), which the block post
   Roklina gives when Kralín has taken the train on the telephone (see [Telling the
   neighbour](#telling-the-neighbour)) or when you ring the block post with the bell right of the
   blank instrument beside "Souhl. A".
7. The train passes the signal, which goes back to stop by itself (an exit signal showing "Volno"
   may stay clear). Once the train has passed (the lower round window of the movement's block
   instrument is white), turn the signal key back to the middle: a signal still clear shows stop
   again.
8. Hold the block handle of the movement ("VJEZD …" after an arrival, "ODJEZD …" after a departure)
   until its top window is red again (about a second and a half): the consent goes back to the
   office. In St.1 only once the train has left line A's end, when the lamp by "IK A" is dark: see
   [St.1: giving a block back](#st1-giving-a-block-back).
9. In the office, hold "Závěr …" until the route is released (about two and a half seconds), then
   put the direction lock and the route knob back to the middle. After a departure to line A, once
   the block post has reported the train past it (the right window of "Odjezd A" is white again),
   also hold "Souhl. A" until its window is red: the line consent goes back to the block post, and
   Kralín sends no train while the office holds it. The sealed emergency release below "Závěr …"
   is no release of a locked route: it steps back only the office's window, and the box's route
   stays locked with its key and levers, line B's automatic signalman keeping crossing M closed,
   until the box's own sealed release below its "ZÁVĚR" releases it (a double click a step, after
   one to break the seal and one to arm it).
10. Turn the route key back to the middle and throw the levers back, in the order of the table;
    line B: press "Obsluha přejezdu M" again to open the crossing.

A signal that does not clear although the key turned is out of order ("Porucha", its lamp
blinking in the office and in the box): see [Your first game](playing.md#technical-faults).

## Telling the neighbour

Before a train of ours leaves, the neighbour at the other end of its line must take it on the
telephone: in the office, lift the handset, press the line's key, the dial button above the keys,
and once the neighbour has answered choose the message, the train and the time (now and 1 to 5
minutes, with the scroll bar) and press "Sdělit". Which message the neighbour takes depends on how
his line is worked, and he answers only that one: to the other he says nothing at all (the panel
shows an empty line under your words).

)";
    // The text above ends with an empty line and the text below begins with one. Markdown needs
    // these around the table, or the paragraph that follows would be taken for another row.
    telephoneTable(o);
    o << R"(
Why: under the semi-automatic block ("Poloautoblok") the block keeps one train at a time on the
line, so the neighbour has nothing to accept. You tell him when the train will leave ("Předvídaný
odjezd"), and he notes it ("Rozumí …" and his station's name). The block also ends the train's
road: on line A the block post's keeper reports the train past his post (the right window of
"Odjezd A" in the office turns white again), on line C the train's row leaves the timetable when it
arrives, and nobody calls. Under telephone dispatching ("Telefonika") only the telephone keeps
trains apart: you offer the train ("Nabídka vlaku"), the neighbour accepts it ("Ano, přijímám vlak
…"), and its arrival is reported to you by telephone ("Telefonická odhláška"), which you
acknowledge. In either working a neighbour refuses while another train is on his line ("Nikoliv,
čekejte. Jiný vlak na trati."), and the time you name is the time the train may leave: its
departure time "Odj." in the timetable turns aqua then. On line A, in either working, Kralín's yes
also has the block post Roklina give the office the line consent (the window above "Souhl. A" turns
white), without which the exit signal towards line A does not clear.

"Zavedení telefoniky" (a call to the neighbour, with no train) switches a line worked
"Poloautoblok" to "Telefonika", "Odvolání telefoniky" switches it back; the neighbour answers
"Rozuměl …". Line B cannot go back to the semi-automatic block. While line C works "Poloautoblok",
Viktorín sends none of his own trains.

)";
    o << "## St.2: lines B and C\n\n";
    lineTable(o, Box::St2);
    // The rows end with a single line break, so this adds the empty line that keeps the table of
    // lines and the table of routes apart.
    o << "\n";
    routeTable(o, Box::St2);
    o << "\n## St.1: line A\n\n";
    lineTable(o, Box::St1);
    o << "\n";
    routeTable(o, Box::St1);
    o << R"(
## St.1: giving a block back

St.1 gives a block back only once the train has left line A's end: the red lamp by "IK A" on
St.1's track diagram, left of its block instruments, is dark. It lights when the train passes the
signal with the signal key turned, and goes out when the train's last vehicle has left St.1's track
overview (F6 in St.1): into the station after an arrival, out onto the line after a departure. St.2
needs no such wait.

Under the top window of "ODJEZD D" and of "VJEZD D" is a small latch window, white while the
office's consent stands. A block handle held while the "IK A" lamp is still lit moves nothing, but
its press drops the latch: the small window turns red. From then on the handle does not go down at
all (it moves a little and springs back), also after the train has gone. To put the latch back:
Esc for the menu, the button beside "Možnosti", then the one beside "Uvolnit náhr.západky"; the
buttons beside "Hra" and "Pokračovat" return to the game. The latch window is white again, and the
handle gives the block back as usual.

"Uvolnit náhr.západky" puts every consent of both boxes that is neither at rest (top window red)
nor whole (latch white) back to whole: the latch white, and the handle goes down again. It also
puts back three things of line A that a block can leave half-way: the office's window above
"Souhl. A" to white unless it is red, the right window of "Vjezd A" to white unless it is dark
while the left one is white, and the block post Roklina's fields (menu "Možnosti", "Sousední
dopravny") to white unless they are red. The option "Nezávislost na NZ" (menu "Nastavení",
"Nastavení hry ...") instead lets every block handle go down without the latch.
)";
    return o.str();
}

}  // namespace routebook
