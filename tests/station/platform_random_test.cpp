// The platform view, the shunting panel, the consents and trains coming and going, played at
// random for several thousand commands (a fixed seed, virtual time): after every command, and
// every 100 ms while time passes, every vehicle of every train exists exactly once, on a platform
// track, on an overview row or on its line, or is gone with its departed train. A story that has
// not yet brought its least traffic when its commands are done plays on until it has.
//
// Each train's vehicles have pictures of their own, so that a vehicle is found by its picture.
// Where a vehicle counts is what the game's own records say stands where: a track's slots while
// its cell holds a train or a set, or its engine stands on it; an overview row while its engine
// cell holds a set; a line train at the station's end while its train waits at the signal, runs
// in over the overview or runs out over it. A set being handed over between two of these places
// stands in both at once. A set on a row asks for its consent unless it is on its way to or from
// its track, and a shunting timer runs while, and only while, a move is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/box_desk.h"
#include "support/platform.h"
#include "support/shunting.h"
#include "timetable/grid.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Aqua;
using forms::colors::White;
using timetable::Row;
namespace col = timetable::col;

constexpr std::array<char, 3> kRandomLines = {'A', 'B', 'C'};
// The story plays Steps commands, and on past them until it has brought the least traffic below
// (trains in and out, sets out onto the overview rows and back), at most MaxSteps commands in all.
constexpr int Steps = 8000;
constexpr int MaxSteps = 40000;
constexpr int LeastArrived = 20, LeastDeparted = 12, LeastOutOnRows = 8, LeastReturned = 8;

// Thrown once a check has failed: the story stops there.
struct Stopped {};

// A place a vehicle can be: platform track 1 to 5, overview row A, B or C, the line train of line
// A, B or C at the station's end.
struct RandomPlace {
    enum Kind { Track, Row, Line } kind;
    int index;  // the track 1 to 5; 'A', 'B', 'C'
    bool operator==(const RandomPlace&) const = default;
    std::string name() const {
        return kind == Track ? "track " + std::to_string(index)
                             : std::string(kind == Row ? "row " : "line train ") + char(index);
    }
};

class PlatformAtRandom
    : public testing_support::AtTheBoxDesks<testing_support::DeskPlayer<testing_support::PlatformPlayer<testing_support::ShuntingTest>>> {
protected:
    // The story's seed; PLATFORM_SEED=n in the environment plays another story.
    static uint32_t seed() {
        const char* e = std::getenv("PLATFORM_SEED");
        return e ? uint32_t(std::strtoul(e, nullptr, 10)) : 4711;
    }
    std::mt19937 random_{seed()};
    int step_ = 0;
    std::deque<std::string> log_;
    int nextNumber_ = 9001;

    // The vehicles that exist, by their pictures (in the order of their addresses), with where they
    // were last seen; a vehicle is gone once the exit that carried it has ended.
    struct Seen {
        forms::PicturePtr picture;
        RandomPlace place;
        bool leaving = false;  // last seen on a line train running out
    };
    std::vector<Seen> vehicles_;

    // What the story brought: trains in and out, sets out onto the overview rows and brought back.
    int arrived_ = 0, departed_ = 0, outOnRows_ = 0, returned_ = 0;
    std::array<bool, 3> rowHeld_{};
    bool enoughTraffic() const {
        return arrived_ >= LeastArrived && departed_ >= LeastDeparted && outOnRows_ >= LeastOutOnRows && returned_ >= LeastReturned;
    }

    // A line's part in the story: idle, bringing a train in, or holding a train it agreed to take.
    struct LineStory {
        std::string agreed;  // the train the neighbour agreed to take, "" none
        int since = 0;       // the step of the agreement
    };
    std::array<LineStory, 3> lines_{};

    uint32_t below(uint32_t n) { return random_() % n; }
    bool chance(uint32_t percent) { return below(100) < percent; }

    static const traffic::Linka& line(char c) { return traffic::linka(c); }
    static const traffic::UsekTrati& lineEnd(char c) { return line(c).stationEnd().usek; }
    static bool entering(char c) { return (A1->*line(c).entryTimer)->on(); }
    static bool leaving(char c) { return (A1->*line(c).station.exitTimer)->on(); }
    static int64_t entryPhase(char c) { return (A1->*line(c).station.entryPhase)->value(); }

    void note(const std::string& what) {
        std::string state;
        for (int n = 1; n <= tracks::TrackCount; ++n) {
            const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
            state += " " + std::to_string(e.state().value()) + (e.timer(-1).on() ? "<" : "") + (e.timer(1).on() ? ">" : "");
        }
        for (char r : {'A', 'B', 'C'}) state += std::string(" ") + r + tracks::radaPosunu(r).engine->text() + (tracks::radaPosunu(r).consent->visible() ? "*" : "");
        log_.push_back(std::to_string(step_) + ": [" + state + " ] " + what);
        if (log_.size() > 60) log_.pop_front();
    }
    // The last commands, and how the tracks, the rows and the lines stand.
    std::string history() const {
        std::ostringstream s;
        for (const std::string& l : log_) s << "  " << l << "\n";
        for (int n = 1; n <= tracks::TrackCount; ++n) {
            const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
            s << "  track " << n << ": " << e.kolej.occupant->text() << ", engine " << e.position() << (e.coupled() ? " coupled" : " alone")
              << ", move " << e.state().value() << (e.timer(-1).on() ? " <" : "") << (e.timer(1).on() ? " >" : "") << "\n";
        }
        for (char r : {'A', 'B', 'C'}) {
            const tracks::RadaPosunu row = tracks::radaPosunu(r);
            s << "  row " << r << ": " << row.engine->text() << (row.consent->visible() ? ", consent shown" : "") << ", route "
              << row.route->value() << "\n";
        }
        for (char c : kRandomLines)
            s << "  line " << c << ": " << lineEnd(c).occupant() << " at " << lineEnd(c).count() << (entering(c) ? ", entering" : "")
              << (leaving(c) ? ", leaving" : "") << "\n";
        return s.str();
    }

    // ---- the places and what they hold

    static std::vector<forms::Image*> imagesOf(const RandomPlace& p) {
        const core::TrainImages i = p.kind == RandomPlace::Track ? tracks::kolej(p.index).slots
                                    : p.kind == RandomPlace::Row ? tracks::radaPosunu(char(p.index)).slots
                                                                 : line(char(p.index)).stationEnd().pictures();
        return {i.begin(), i.end()};
    }

    // Whether a place holds vehicles by the game's records.
    static bool holds(const RandomPlace& p) {
        switch (p.kind) {
            case RandomPlace::Track: {
                const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(p.index);
                const int64_t s = e.state().value();
                return e.kolej.occupant->text() != "Volná" || (e.position() != "0" && s != 3 && s != -3);
            }
            case RandomPlace::Row: return tracks::radaPosunu(char(p.index)).holdsSet();
            case RandomPlace::Line: {
                const char c = char(p.index);
                const int64_t phase = entryPhase(c), count = lineEnd(c).count();
                return (entering(c) && (phase == 3 || phase == 2 || (phase == 0 && count == traffic::HandOverCount))) ||
                       (leaving(c) && (count == -2 || count == -3));
            }
        }
        return false;
    }

    // Two places that hold one set at once while it is handed over between them.
    static bool handOver(const RandomPlace& a, const RandomPlace& b) {
        if (a.kind != RandomPlace::Track) return b.kind == RandomPlace::Track && handOver(b, a);
        const int n = a.index;
        if (b.kind == RandomPlace::Row) {
            const int64_t s = tracks::hnaciVozidlo(n).state().value();
            return b.index == 'A' ? s == -2 : s == 2;
        }
        if (b.kind == RandomPlace::Line) {
            const char c = char(b.index);
            const traffic::Stanice& st = line(c).station;
            return (entryPhase(c) == 2 && (A1->*st.entryTrack)->value() == n) ||
                   (lineEnd(c).count() == -2 && (A1->*st.exitTrack)->value() == n);
        }
        return false;
    }

    static std::vector<RandomPlace> places() {
        std::vector<RandomPlace> p;
        for (int n = 1; n <= tracks::TrackCount; ++n) p.push_back({RandomPlace::Track, n});
        for (char r : {'A', 'B', 'C'}) p.push_back({RandomPlace::Row, r});
        for (char c : kRandomLines) p.push_back({RandomPlace::Line, c});
        return p;
    }

    [[noreturn]] void fail(const std::string& what) {
        ADD_FAILURE() << "step " << step_ << ": " << what << "\n" << history();
        throw Stopped{};
    }

    // Every vehicle exactly once; what vanished must have left with its train.
    void check() {
        struct Found {
            const forms::Picture* picture;
            RandomPlace place;
        };
        std::vector<Found> found;
        found.reserve(110);
        for (const RandomPlace& p : places()) {
            if (!holds(p)) continue;
            for (const forms::Image* i : imagesOf(p))
                if (i->width() != A3->VozidloPrazdne->width()) found.push_back({i->picture().get(), p});
        }
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.picture < b.picture; });
        size_t f = 0;
        std::vector<Seen> still;
        still.reserve(vehicles_.size());
        for (Seen& v : vehicles_) {
            for (; f < found.size() && found[f].picture < v.picture.get(); ++f)
                fail("a vehicle that no longer exists stands on " + found[f].place.name());
            size_t to = f;
            while (to < found.size() && found[to].picture == v.picture.get()) ++to;
            if (to == f) {
                if (v.leaving && !leaving(char(v.place.index))) continue;  // gone with its train
                fail("a vehicle last seen on " + v.place.name() + " is gone");
            }
            if (to - f > 2 || (to - f == 2 && !handOver(found[f].place, found[f + 1].place)))
                fail("a vehicle stands on " + found[f].place.name() + " and on " + found[f + 1].place.name());
            const RandomPlace& p = to - f == 2 && found[f + 1].place.kind == RandomPlace::Line ? found[f + 1].place : found[f].place;
            v.place = p;
            v.leaving = p.kind == RandomPlace::Line && leaving(char(p.index)) && lineEnd(char(p.index)).count() < -1;
            still.push_back(std::move(v));
            f = to;
        }
        if (f < found.size()) fail("a vehicle that no longer exists stands on " + found[f].place.name());
        vehicles_ = std::move(still);

        // A set on a row waits for its consent, or is on its way to or from its track; a shunting
        // timer runs for a move, and only for one.
        for (char r : {'A', 'B', 'C'}) {
            const tracks::RadaPosunu row = tracks::radaPosunu(r);
            if (!row.holdsSet() || row.consent->visible()) continue;
            const int m = row.carrying();
            if (!tracks::isTrack(m) || tracks::hnaciVozidlo(m).state().value() * (r == 'A' ? -1 : 1) < 2)
                fail(std::string("the set on row ") + r + " waits with no consent to ask for");
        }
        for (int n = 1; n <= tracks::TrackCount; ++n) {
            const tracks::HnaciVozidlo e = tracks::hnaciVozidlo(n);
            const int64_t s = e.state().value();
            const bool moving = e.timer(-1).on() || e.timer(1).on();
            if (moving && (s == 0 || ((s == 1 || s == -1) && e.position() == "0")))
                fail("track " + std::to_string(n) + "'s shunting timer runs with nothing to move");
            // A move stands still only at rest (0) or stopped half-way (2, -2): on the platform (1,
            // -1) or on a row (3, -3) a move is on, and without a timer nothing would end it.
            if (!moving && s != 0 && s != 2 && s != -2)
                fail("track " + std::to_string(n) + " stands in move state " + std::to_string(s) + " with no timer running");
        }
    }

    // Time passes, the vehicles counted every 100 ms.
    void pass(int64_t ms) {
        note("time passes " + std::to_string(ms) + " ms");
        for (int64_t t = 0; t < ms; t += 100) {
            h.advance(100);
            check();
        }
    }

    // ---- the lines and the timetable, as the neighbours and the telephone leave them

    static Row freeRow() {
        for (Row r : timetable::rows())
            if (r.text(col::Number).empty()) return r;
        return Row(0);
    }
    static void clearRow(Row r) {
        for (int c : {col::Number, col::Departure, col::Direction, col::RunningTimeOut}) r.setText(c, "");
        r.setColor(col::Departure, White);
    }
    static bool standsOnATrack(const std::string& number) {
        for (int n = 1; n <= tracks::TrackCount; ++n)
            if (tracks::kolej(n).occupant->text() == number) return true;
        return false;
    }
    static bool standsAnywhere(const std::string& number) {
        if (standsOnATrack(number)) return true;
        for (char c : kRandomLines)
            if (lineEnd(c).occupant() == number) return true;
        return false;
    }

    // The neighbours report what has arrived and what has reached them; an agreement whose train
    // has not left (or no longer stands here under its number) is withdrawn after a while; rows
    // of numbers that no longer stand anywhere are cleared.
    void tidyLines() {
        for (char c : kRandomLines) {
            LineStory& s = lines_[size_t(c - 'A')];
            const traffic::UsekTrati& u = lineEnd(c);
            if (!entering(c) && !leaving(c) && !u.isFree()) {
                if (u.countColor() == Aqua) {  // reached the neighbour
                    ++departed_;
                    for (Row r : timetable::rowsOf(u.occupant())) clearRow(r);
                    u.release();
                    s.agreed.clear();
                } else if (s.agreed.empty()) {  // arrived here
                    u.release();
                } else if (step_ - s.since > 200 || !standsOnATrack(s.agreed)) {
                    for (Row r : timetable::rowsOf(s.agreed)) r.setColor(col::Departure, White);
                    u.release();
                    s.agreed.clear();
                }
            }
        }
        for (Row r : timetable::rows())
            if (!r.text(col::Number).empty() && !standsAnywhere(r.text(col::Number))) clearRow(r);
    }

    // A new train at the end of line c: up to six vehicles, each a picture of its own, the
    // locomotive in front; its timetable row without a direction yet.
    void trainComes(char c) {
        const std::string number = std::to_string(nextNumber_++);
        const Row r = freeRow();
        if (r.number() == 0) return;
        r.setText(col::Number, number);
        const traffic::TrainPictures train = line(c).stationEnd().pictures();
        const int count = 1 + int(below(6));
        for (int k = 0; k < tracks::SlotCount; ++k) {
            const int slot = c == 'A' ? k : tracks::SlotCount - 1 - k;  // vehicle k of the train
            if (k >= count) {
                train[size_t(slot)]->assignFrom(*A3->VozidloPrazdne);
                continue;
            }
            const int width = 40 + int(below(200));
            const uint32_t colour = 0xFF000000u | random_();
            auto picture = std::make_shared<const forms::Picture>(width, 64, std::vector<uint32_t>(size_t(width) * 64, colour));
            train[size_t(slot)]->setPicture(picture);
            const auto at = std::lower_bound(vehicles_.begin(), vehicles_.end(), picture.get(),
                                             [](const Seen& v, const forms::Picture* p) { return v.picture.get() < p; });
            vehicles_.insert(at, Seen{picture, {RandomPlace::Line, c}});
        }
        lineEnd(c).setOccupant(number);
        lineEnd(c).setCount(traffic::HandOverCount, White);
        forms::Timer& timer = *(A1->*line(c).entryTimer);
        timer.setInterval(10);
        timer.setOn(true);
        (A1->*line(c).entrySpeed)->setValue(traffic::FullSpeed);
        ++arrived_;
        note("train " + number + " (" + std::to_string(count) + " vehicles) at the end of line " + c);
    }

    // The neighbour on line c agrees to take the train standing at track n; its departure is due.
    void agree(char c, int n) {
        const std::string number = tracks::kolej(n).occupant->text();
        const std::vector<Row> rows = timetable::rowsOf(number);
        if (rows.empty()) return;
        rows.front().setText(col::Direction, (A1->*line(c).stanice)->text());
        rows.front().setText(col::Departure, "8:00");
        rows.front().setText(col::RunningTimeOut, "4");
        rows.front().setColor(col::Departure, Aqua);
        lineEnd(c).setOccupant(number);
        lines_[size_t(c - 'A')] = {number, step_};
        note("line " + std::string(1, c) + " takes " + number + " from track " + std::to_string(n));
    }

    // ---- the player

    void shuntingPanel() {
        if (!A5->PanelB->visible()) h.click("A5.TlL2");
    }

    // A vehicle of track n that lies in the view where a click reaches it, or none.
    forms::Image* inView(int n) {
        const tracks::KolejPeronu k = tracks::kolej(n);
        for (int s = 0; s < tracks::SlotCount; ++s) {
            forms::Image* i = k.slots[size_t(s)];
            if (k.isEmpty(s)) continue;
            if (h.app().hitTest(*A5, i->absLeft() + i->width() / 2, i->absTop() + i->height() / 2) == i) return i;
        }
        return nullptr;
    }

    // St.2's levers never route lines B and C to one track, nor line C anywhere while line B goes to
    // track 1, 2 or 4: the route set last stands, the other line's goes.
    static void routeTo(char c, int n) {
        route(c, n);
        if (c == 'B' && (n == 1 || n == 2 || n == 4 || A1->KolejC->value() == n)) route('C', 0);
        const int64_t b = A1->KolejB->value();
        if (c == 'C' && n != 0 && (b == 1 || b == 2 || b == 4 || b == n)) route('B', 0);
    }

    void routes() {
        const char c = kRandomLines[below(3)];
        const int n = int(below(c == 'C' ? 5 : 6));
        routeTo(c, n);
        note("route " + std::string(1, c) + " to " + std::to_string(n));
    }

    void signal() {
        const int n = 1 + int(below(5));
        const testing_support::Side side = chance(50) ? Left : Right;
        if (n == 5) {
            A1->C16->setText(chance(60) ? "Posun dovolen" : "Posun zakázán");
            note("Se 1 " + A1->C16->text());
            return;
        }
        static const char* const aspects[] = {"Stůj", "Posun dovolen", "Posun dovolen", "40 a volno"};
        allowShunting(n, side, aspects[below(4)]);
        note("track " + std::to_string(n) + (side == Left ? " L " : " S ") + (side == Left ? tracks::kolej(n).left : tracks::kolej(n).right).aspect->text());
    }

    // A command of the shunting panel for a random track; now and then the signal boxes first
    // set a shunting route out of the track and allow shunting by its signal, as for a move.
    void shuntingCommand() {
        shuntingPanel();
        const int n = 1 + int(below(5));
        if (chance(30)) {
            const bool left = chance(50);
            const char c = left ? (n == 5 || chance(50) ? 'B' : 'C') : 'A';
            routeTo(c, n);
            if (n <= 4) allowShunting(n, left ? Left : Right);
            else if (left) A1->C16->setText("Posun dovolen");
            note("route " + std::string(1, c) + " to " + std::to_string(n) + ", shunting allowed");
        }
        choose(n);
        static const char* const buttons[] = {"A5.PB07", "A5.PB07", "A5.PB09", "A5.PB09", "A5.PB08", "A5.PB11", "A5.PB10", "A5.PB12"};
        const char* b = buttons[below(8)];
        note("track " + std::to_string(n) + ": " + h.control(b).name() + " \"" + static_cast<forms::Label&>(h.control(b)).caption() + "\"");
        h.click(b);
    }

    void consentCommand() {
        std::vector<char> shown;
        for (char r : {'A', 'B', 'C'})
            if (tracks::radaPosunu(r).consent->visible()) shown.push_back(r);
        if (shown.empty()) return;
        const char r = shown[below(uint32_t(shown.size()))];
        if (chance(50)) {
            const char c = r;  // rows A, B and C lie beyond lines A, B and C
            routeTo(c, int(below(c == 'C' ? 5 : 6)));
        }
        note(std::string("consent on row ") + r + " to track " + std::to_string(tracks::radaPosunu(r).route->value()));
        consent(r);
        if (!tracks::radaPosunu(r).consent->visible()) ++returned_;
        (r == 'A' ? static_cast<forms::Form*>(A7) : A8)->hide();  // back at the platform view
    }

    // A click on a train: one the neighbours agreed to take, more often than not.
    void departure() {
        int n = 1 + int(below(5));
        for (const LineStory& l : lines_)
            for (int k = 1; k <= tracks::TrackCount; ++k)
                if (!l.agreed.empty() && tracks::kolej(k).occupant->text() == l.agreed && chance(50)) n = k;
        forms::Image* vehicle = inView(n);
        if (!vehicle) return;
        note("click on track " + std::to_string(n) + "'s train (" + tracks::kolej(n).occupant->text() + ")");
        h.click("A5." + vehicle->name());
    }

    // A line that is free brings a train, while a track is free for it, or its neighbour agrees to
    // take a train standing here, and the signal box sets its exit.
    void lineCommand() {
        const char c = kRandomLines[below(3)];
        if (entering(c) || leaving(c) || !lineEnd(c).isFree()) return;
        bool trackFree = false;
        for (int n = 1; n <= tracks::TrackCount; ++n) trackFree = trackFree || tracks::kolej(n).occupant->text() == "Volná";
        if (trackFree && chance(50)) {
            trainComes(c);
            return;
        }
        const int n = 1 + int(below(5));
        const std::string& occupant = tracks::kolej(n).occupant->text();
        if (occupant == "Volná" || occupant == "posun.díl" || (c == 'C' && n == 5)) return;
        for (const LineStory& l : lines_)
            if (l.agreed == occupant) return;
        agree(c, n);
        routeTo(c, n);
        if (n <= 4) allowShunting(n, c == 'A' ? Right : Left, "40 a volno");
    }

    // A shunting set is given a train number, with its row.
    void renumberCommand() {
        const int n = 1 + int(below(5));
        if (tracks::kolej(n).occupant->text() != "posun.díl") return;
        const Row r = freeRow();
        if (r.number() == 0) return;
        const std::string number = std::to_string(nextNumber_++);
        r.setText(col::Number, number);
        note("the set on track " + std::to_string(n) + " renumbered " + number);
        renumber(n, number);
    }

    void command() {
        const uint32_t roll = below(100);
        if (roll < 30) pass(200 + 100 * int64_t(below(80)));
        else if (roll < 35) routes();
        else if (roll < 42) signal();
        else if (roll < 62) shuntingCommand();
        else if (roll < 70) consentCommand();
        else if (roll < 81) departure();
        else if (roll < 95) lineCommand();
        else renumberCommand();
        tidyLines();
        check();
        for (char r : {'A', 'B', 'C'}) {
            const bool holds = tracks::radaPosunu(r).holdsSet();
            if (holds && !rowHeld_[size_t(r - 'A')]) ++outOnRows_;
            rowHeld_[size_t(r - 'A')] = holds;
        }
    }
};

TEST_F(PlatformAtRandom, EveryVehicleExistsExactlyOnce) {
    // The boxes' overviews laid out as a player who has looked at them has them.
    for (forms::Form* box : {static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8)}) {
        box->show();
        box->hide();
    }
    try {
        for (step_ = 1; step_ <= Steps || (!enoughTraffic() && step_ <= MaxSteps); ++step_) command();
    } catch (const Stopped&) {
        return;
    }
    // The story was one: trains came in and left, and sets went out onto the overviews and came back.
    EXPECT_GE(arrived_, LeastArrived) << "after " << step_ - 1 << " commands";
    EXPECT_GE(departed_, LeastDeparted) << "after " << step_ - 1 << " commands";
    EXPECT_GE(outOnRows_, LeastOutOnRows) << "after " << step_ - 1 << " commands";
    EXPECT_GE(returned_, LeastReturned) << "after " << step_ - 1 << " commands";
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
