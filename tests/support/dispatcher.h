#pragma once
// A dispatcher who plays whole days with the player's verbs alone: the office telephone, the office
// desk (route knobs, direction locks, block handles, bells) and the platform view's departures,
// while the automatic signalmen of St.1 and St.2 work the boxes. He looks at his desk every quarter
// of a second and does what is due:
//
//  - answers every call: accepts every offer, acknowledges every notice and report;
//  - for a train coming in on a line, puts the line's knob on a free track (its regular one where
//    it can), turns the line's direction lock for the arrival, gives the box his consent and rings
//    it; once the train stands and the box has blocked back, releases the route and puts knob and
//    lock back;
//  - reports each train that stands here to the neighbour it came from (lines on telephone
//    dispatching);
//  - offers each train due to leave to its neighbour, again later where the line is busy; once
//    agreed, sets its exit the same way, departs it from the platform view when its exit signal
//    shows proceed at the agreed time, and releases the route once it has gone.
//
//  - refuses an offer only while the station's free tracks are all spoken for by trains coming
//    in (the neighbour offers it again later);
//  - gives line A's line consent back once no train of his is on its way there;
//  - gives a train that starts here the number of a train that ended here;
//  - answers a neighbour who rings on the line of his own call (a departure notice comes whatever
//    the line holds), and makes his call again later;
//  - with technical faults on: where the exit signal of a train due to leave has a fault and will
//    not clear, though its box has set the route and turned the key (the office's departure lamp
//    is lit), writes the general order that takes the signal out of use ("ostatní", "všeobecný
//    rozkaz") and departs the train on it, and on the order's mark later; an entrance signal with
//    a fault clears again once the fault is over (its box's signalman clears it then), which he
//    waits for, as a calling-on signal cannot be given from a faulty signal.
//
// One route per line at a time; the boxes' signalmen hold where another line's route is in their
// way. Usable by any class with a harness `h` (a test, a benchmark):
//
//   startDay("1_Vsedni_den.47g");   // the game page: timetable, start at 0:00, "Spustit hru"
//   playDay();                      // on past midnight until only trains that cannot run are left
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/cell_words.h"
#include "core/windows.h"
#include "forms/color.h"
#include "forms/text.h"
#include "support/desk.h"
#include "support/platform.h"
#include "support/telephone.h"
#include "timetable/builtin.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/lines.h"
#include "traffic/messages.h"

namespace testing_support {

template <class Base>
class Dispatcher : public AtTheTelephone<PlatformPlayer<DeskPlayer<Base>>> {
    using Player = AtTheTelephone<PlatformPlayer<DeskPlayer<Base>>>;

public:
    // What the day brought, so that a day that stops its traffic shows (orders: written orders that
    // took a faulty exit signal out of use).
    struct Counts {
        int accepted = 0, acknowledged = 0, arrivals = 0, departures = 0, reports = 0, offers = 0, refusals = 0, renumbered = 0, refused = 0, orders = 0;
    };
    Counts counts;
    // What the day brought each train, by its number (a number a timetable gives to several trains
    // sums theirs): it stood here after coming in, it departed, the dispatcher reported its
    // arrival to the neighbour it came from, and he acknowledged the neighbour's report of its
    // arrival there.
    struct Ran {
        int arrived = 0, departed = 0, reported = 0, acknowledged = 0;
        bool operator==(const Ran&) const = default;
    };
    std::map<std::string, Ran> ran;

protected:
    using Player::h;

    // One look at the desk, and what is due done.
    void look() {
        if (call_.line) {
            continueCall();
            return;
        }
        for (char line : kLines)
            if (this->lineCell(line).color() == forms::colors::Red) answerCall(line);
        // A line left connected is hung up.
        for (char line : kLines)
            if (this->lineCell(line).color() == forms::colors::Yellow) {
                toTelephone();
                this->hangUp(line);
            }
        for (char line : kLines) progress(line);
        for (char line : kLines)
            if (job(line).kind == Job::None) startJob(line);
        giveLineConsentBack();
        renumberStartingTrains();
        if (!call_.line) startCall();
    }

    // Looks every `everyMs` of the virtual clock for `ms`.
    void play(int64_t ms, int64_t everyMs = 250) {
        for (int64_t t = 0; t < ms; t += everyMs) {
            h.advance(everyMs);
            look();
        }
    }

public:
    // The menu's game page in the data directory `data`: the timetable chosen by clicks on its name
    // until it shows `file` (empty: the built-in one), the start time stepped to 0:00, the earliest
    // the page allows, and "Spustit hru". The dispatcher unticks "Zpomalit při telef." (he sets
    // the speed himself), lifts the handset and sets the clock to speed 16, at which a signalman's
    // cycle of about 20 s takes five minutes of the game. False where the file is not offered.
    bool startDay(const std::string& data, const std::string& file) {
        A0->C3->setDirectory(data);
        A0->GVD1->setDirectory(data + "/Gvd");
        A0->setBounds(0, 0, 640, 480);
        A0->F0->setVisible(true);
        A0->G4->setVisible(true);
        A0->show();
        for (int i = 0; i < 8 && A1->GrafikonDir->text() != file; ++i) {
            h.mouseMove("A0.G6");
            h.click("A0.G6");
        }
        if (A1->GrafikonDir->text() != file) return false;
        while (A0->H1->caption() != "0") h.click("A0.H1");
        while (A0->H3->caption() != "00") h.click("A0.H3");
        h.click("A0.H9");
        A1->KodRychTel->setChecked(false);
        this->liftHandset();
        A1->Rychlost->setText("16");
        return true;
    }

    // Plays past midnight: until the lines are free and the timetable holds only trains that
    // cannot run, or until the clock reads `lastHour`:00 the next day; then a minute more for the
    // last routes to be released.
    void playDay(int lastHour = 3) {
        bool pastNoon = false;
        while (!(pastNoon && clock() < 12 * 3600 && (clock() >= lastHour * 3600 || onlyStrandedLeft()))) {
            play(10'000);
            if (clock() >= 12 * 3600) pastNoon = true;
        }
        play(60'000);
    }

    // A train that starts here with no train standing here whose number it could take: it cannot
    // run.
    static bool stranded(const timetable::Row& r) {
        return r.text(timetable::col::From).empty() && standingAt(r.text(timetable::col::Number)) == 0;
    }

private:
    static constexpr std::array<char, 3> kLines{'A', 'B', 'C'};
    using Row = timetable::Row;

    struct Job {
        enum Kind { None, In, Out } kind = None;
        std::string train;
        int track = 0;
        bool departed = false;
    };
    struct Call {
        char line = 0;
        std::string kind, train;
        int64_t since = 0;
    };

    Job& job(char line) { return jobs_[size_t(line - 'A')]; }

    // ---- what the desk and the cells show

    // The office's names of a line's block fields: D, K, F.
    static std::string fields(char line) { return line == 'A' ? "D" : line == 'B' ? "K" : "F"; }
    static Post boxOf(char line) { return line == 'A' ? Post(core::Box::St1) : Post(core::Box::St2); }
    static forms::Timer& signalman(char line) { return *(line == 'A' ? A1->SignalistaA : line == 'B' ? A1->SignalistaB : A1->SignalistaC); }
    // A line's block fields of arrivals (Od) and departures (Do): the office's, the box's consent
    // and the box's block window.
    struct Fields {
        std::array<forms::SpinEdit* layouts::TA1::*, 3> od, dO;
    };
    static const Fields& fieldsOf(char line) {
        using T = layouts::TA1;
        static const std::array<Fields, 3> t = {{
            {.od = {&T::NavDOd, &T::NavDOdSt, &T::HrDOd}, .dO = {&T::NavDDo, &T::NavDDoSt, &T::HrDDo}},
            {.od = {&T::NavKOd, &T::NavKOdSt, &T::HrKOd}, .dO = {&T::NavKDo, &T::NavKDoSt, &T::HrKDo}},
            {.od = {&T::NavFOd, &T::NavFOdSt, &T::HrFOd}, .dO = {&T::NavFDo, &T::NavFDoSt, &T::HrFDo}},
        }};
        return t[size_t(line - 'A')];
    }
    static const std::string& neighbour(char line) {
        return (line == 'A' ? A1->StaniceA1 : line == 'B' ? A1->StaniceB1 : A1->StaniceC1)->text();
    }
    static char lineTo(const std::string& name) {
        for (char line : kLines)
            if (!name.empty() && neighbour(line) == name) return line;
        return 0;
    }
    static bool rollingIn(char line) { return (A1->*traffic::linka(line).entryTimer)->on(); }
    static const std::string& occupant(int track) { return tracks::kolej(track).occupant->text(); }
    static int standingAt(const std::string& train) {
        for (int n = 1; n <= 5; ++n)
            if (occupant(n) == train) return n;
        return 0;
    }
    // The exit signal of track n towards a line shows proceed.
    static bool exitCleared(char line, int n) {
        static const std::array<forms::Edit* layouts::TA1::*, 4> towardsA{&layouts::TA1::C31, &layouts::TA1::C34, &layouts::TA1::C37, &layouts::TA1::C40};
        static const std::array<forms::Edit* layouts::TA1::*, 4> towardsBC{&layouts::TA1::C19, &layouts::TA1::C22, &layouts::TA1::C25, &layouts::TA1::C28};
        if (n < 1 || n > 4) return false;
        const std::string& aspect = (A1->*(line == 'A' ? towardsA : towardsBC)[size_t(n - 1)])->text();
        return aspect != core::words::Stop && aspect != core::words::OutOfOrder && aspect != core::words::ShuntingAllowed;
    }
    // The exit signal of track n towards a line: "S1" .. "S4" towards line A, "L1" .. "L4" towards
    // lines B and C.
    static std::string exitSignalName(char line, int n) { return (line == 'A' ? "S" : "L") + std::to_string(n); }
    static bool exitFaulty(char line, int n) {
        static const std::array<forms::Edit* layouts::TA1::*, 4> towardsA{&layouts::TA1::C31, &layouts::TA1::C34, &layouts::TA1::C37, &layouts::TA1::C40};
        static const std::array<forms::Edit* layouts::TA1::*, 4> towardsBC{&layouts::TA1::C19, &layouts::TA1::C22, &layouts::TA1::C25, &layouts::TA1::C28};
        return n >= 1 && n <= 4 && (A1->*(line == 'A' ? towardsA : towardsBC)[size_t(n - 1)])->text() == core::words::OutOfOrder;
    }
    // A written order has taken the exit signal of track n towards a line out of use (for the rest
    // of the game).
    static bool outOfUse(char line, int n) {
        if (n < 1 || n > 4) return false;
        const tracks::KolejPeronu k = tracks::kolej(n);
        return (line == 'A' ? k.orderRight : k.orderLeft)->text() == exitSignalName(line, n);
    }
    // The box has set the exit from track n towards a line and turned its signal key: the office's
    // departure lamp of the line is lit and the levers lead from the track.
    static bool boxReady(char line, int n) {
        const forms::Control* lamp = line == 'A' ? A6->OdjD : line == 'B' ? A6->OdjK : A6->OdjF;
        return lamp->visible() && (A1->*traffic::linka(line).station.route)->value() == n;
    }
    // The block fields of one side of a line all at rest: the office's, the box's consent and the
    // box's block window.
    static bool atRest(char line, bool arrival) {
        for (auto f : arrival ? fieldsOf(line).od : fieldsOf(line).dO)
            if ((A1->*f)->value() != 1) return false;
        return true;
    }
    bool trackTaken(int n) const {
        for (const Job& j : jobs_)
            if (j.kind != Job::None && j.track == n) return true;
        return occupant(n) != core::words::Free;
    }
    int64_t now() const { return h.now(); }
    // The game clock in seconds since midnight.
    static int clock() {
        int64_t hh = 0, mm = 0, ss = 0;
        forms::text::tryStrToInt(A1->Hodina->line(0), hh);
        forms::text::tryStrToInt(A1->Minuta->line(0), mm);
        forms::text::tryStrToInt(A1->Sekunda->text(), ss);
        return int((hh * 60 + mm) * 60 + ss);
    }
    static bool onlyStrandedLeft() {
        for (const traffic::Linka& l : traffic::linky())
            for (const traffic::Section& x : l.sections)
                if (!x.usek.isFree()) return false;
        for (Row r : timetable::rows())
            if (!r.isFree() && !stranded(r)) return false;
        return true;
    }

    // ---- the telephone

    // The office view shown and its desk slid to the telephone at its right end.
    void toTelephone() {
        if (!A6->visible()) A6->show();
        A6->Frame.B4->setPosition(100);
        awaitBanner();
    }
    // A warning banner across the views covers what lies under it: he waits until it goes.
    void awaitBanner() {
        h.runUntil([] { return !A6->Frame.D8->visible() && !A5->Frame.D8->visible(); }, 20'000);
    }

    void answerCall(char line) {
        const std::string call = this->lineCell(line).text();
        toTelephone();
        this->answer(line);
        awaitBanner();
        if (!A6->I3->visible()) {
        } else if (A6->I4->visible() && !roomForAnotherTrain()) {
            // The station is full with the trains coming in already: the offer is refused, and the
            // neighbour offers the train again later.
            this->refuse();
            ++counts.refused;
        } else if (A6->I4->visible()) {
            this->accept();
            ++counts.accepted;
        } else if (A6->I6->visible()) {
            this->acknowledge();
            ++counts.acknowledged;
            const std::string report = traffic::kinds::TelefonickaOdhlaska + " ";
            if (call.starts_with(report)) ++ran[call.substr(report.size())].acknowledged;
        }
        awaitBanner();
        this->hangUp(line);
    }

    // A call of the dispatcher's own: the line connected and dialled; the message is told once the
    // neighbour answers.
    void startCall() {
        for (char line : kLines)
            if (this->lineCell(line).color() != forms::colors::White) return;
        for (Row r : timetable::rows()) {
            const std::string& number = r.text(timetable::col::Number);
            if (number.empty()) continue;
            // A train standing here reported to the neighbour it came from.
            const char from = lineTo(r.text(timetable::col::From));
            if (from && r.color(timetable::col::NeighbourDeparture) == forms::colors::Fuchsia &&
                (A1->*traffic::linka(from).smer)->text() == core::words::Telefonika && traffic::linka(from).stationEnd().usek.occupant() == number) {
                dialFor(from, "Telefonická odhláška", number);
                return;
            }
            // A train due to leave offered to the neighbour it goes to.
            const char to = lineTo(r.text(timetable::col::Direction));
            if (to && r.color(timetable::col::Departure) == forms::colors::Orange && standingAt(number) &&
                job(to).kind == Job::None && now() >= retryAt_[number]) {
                const bool predicted = (A1->*traffic::linka(to).smer)->text() == core::words::Poloautoblok;
                dialFor(to, predicted ? "Předvídaný odjezd" : "Nabídka vlaku", number);
                return;
            }
        }
    }

    void dialFor(char line, const std::string& kind, const std::string& train) {
        toTelephone();
        this->pressLineKey(line);
        this->dial();
        call_ = {.line = line, .kind = kind, .train = train, .since = now()};
    }

    void continueCall() {
        const char line = call_.line;
        toTelephone();
        if (this->lineCell(line).color() == forms::colors::Red) {
            // The neighbour rings on the line of the call (a departure notice comes whatever the
            // line holds): the call is given up, and made again later, and the neighbour is
            // answered. Its key, pressed to hang up, would answer it and leave the answer open.
            call_ = {};
            answerCall(line);
            return;
        }
        if (A6->I3->visible()) {
            // A neighbour's call came through instead: the call is given up, and made again later.
        } else if (A6->G2->enabled()) {
            this->compose(call_.kind, call_.train);
            awaitBanner();
            this->tell();
            if (call_.kind == "Telefonická odhláška") {
                ++counts.reports;
                ++ran[call_.train].reported;
            } else {
                ++counts.offers;
                const std::vector<Row> rows = timetable::rowsOf(call_.train);
                if (!rows.empty() && rows.front().color(timetable::col::Departure) == forms::colors::Orange) {
                    ++counts.refusals;
                    retryAt_[call_.train] = now() + 20'000;
                }
            }
        } else if (now() - call_.since < 60'000) {
            return;  // still dialling
        }
        awaitBanner();
        call_ = {};
        if (this->lineCell(line).color() == forms::colors::Red) answerCall(line);
        else this->hangUp(line);
    }

    // ---- routes

    void startJob(char line) {
        // The train coming in nearest the station, where a track is free for it.
        const traffic::Linka& l = traffic::linka(line);
        for (auto s = l.sections.rbegin(); s != l.sections.rend(); ++s) {
            if (!s->usek.inbound()) continue;
            const std::string& train = s->usek.occupant();
            if (const int track = trackFor(train)) {
                startRoute(line, Job::In, train, track);
                return;
            }
            break;
        }
        // A train agreed to leave to the line, standing at its track.
        for (Row r : timetable::rows()) {
            const forms::Color c = r.color(timetable::col::Departure);
            const std::string& train = r.text(timetable::col::Number);
            if (train.empty() || lineTo(r.text(timetable::col::Direction)) != line) continue;
            if (c != forms::colors::Yellow && c != forms::colors::Aqua) continue;
            if (const int track = standingAt(train)) {
                startRoute(line, Job::Out, train, track);
                return;
            }
        }
    }

    // A platform track left for one more train: more free tracks than trains coming in (accepted
    // from a neighbour, on their way, or entering).
    static bool roomForAnotherTrain() {
        int free = 0, coming = 0;
        for (int n = 1; n <= 4; ++n) free += occupant(n) == core::words::Free;
        for (const traffic::Linka& l : traffic::linky())
            for (const traffic::Section& s : l.sections)
                if (!s.usek.isFree() && !s.usek.outbound() && s.usek.count() >= 0) ++coming;
        return free > coming;
    }

    // A train that starts here takes the number of a train that ended here: the one standing at
    // the new train's regular track, else any.
    void renumberStartingTrains() {
        for (Row r : timetable::rows()) {
            const std::string& train = r.text(timetable::col::Number);
            if (train.empty() || !r.text(timetable::col::From).empty() || standingAt(train)) continue;
            if (r.color(timetable::col::Departure) != forms::colors::Orange) continue;
            int64_t regular = 0;
            forms::text::tryStrToInt(r.text(timetable::col::Track), regular);
            int found = 0;
            for (int n = 1; n <= 5; ++n)
                if (ended(occupant(n)) && !trackInJob(n) && (!found || n == regular)) found = n;
            if (!found) continue;
            awaitBanner();
            this->renumber(found, train);
            ++counts.renumbered;
            return;
        }
    }
    // A train standing here whose timetable has ended: no row holds it any more.
    static bool ended(const std::string& occupant) {
        return occupant != core::words::Free && occupant != core::words::ShuntingSet && timetable::rowsOf(occupant).empty();
    }
    bool trackInJob(int n) const {
        for (const Job& j : jobs_)
            if (j.kind != Job::None && j.track == n) return true;
        return false;
    }

    // The track for a train coming in: its regular track where that is free, else the first free.
    int trackFor(const std::string& train) const {
        int64_t regular = 0;
        for (Row r : timetable::rowsOf(train))
            if (forms::text::tryStrToInt(r.text(timetable::col::Track), regular)) break;
        if (regular >= 1 && regular <= 4 && !trackTaken(int(regular))) return int(regular);
        for (int n = 1; n <= 4; ++n)
            if (!trackTaken(n)) return n;
        return 0;
    }

    // The knob on the track, the direction lock turned, the consent given and the box rung. Where
    // the desk refuses (another line's lock in the way), everything goes back and the job waits.
    void startRoute(char line, typename Job::Kind kind, const std::string& train, int track) {
        const Direction d = kind == Job::In ? Direction::Arrival : Direction::Departure;
        awaitBanner();
        this->setRoute(line, track);
        awaitBanner();
        this->lockDirection(line, d);
        awaitBanner();
        const std::string consent = "Nav" + fields(line) + (kind == Job::In ? "Od" : "Do");
        if (this->directionLock(line) != core::desk::Key::Neutral) this->holdHandle(consent, 1'500);
        if ((A1->*(kind == Job::In ? fieldsOf(line).od : fieldsOf(line).dO)[1])->value() != 6) {
            awaitBanner();
            this->unlockDirection(line);
            awaitBanner();
            this->setRoute(line, 0);
            return;
        }
        awaitBanner();
        this->ring(boxOf(line), line);
        job(line) = {.kind = kind, .train = train, .track = track};
    }

    void progress(char line) {
        Job& j = job(line);
        if (j.kind == Job::None) return;
        // The box has blocked back and ended: line B's signalman stays at work until the route is
        // released, the others go.
        const bool boxDone = line == 'B' ? signalman(line).interval() == 1001 : !signalman(line).on();
        if (j.kind == Job::In) {
            // The train that comes in is the one nearest the station, which may not be the one the
            // route was set for.
            if (occupant(j.track) == core::words::Free || rollingIn(line) || !atRest(line, true) || !boxDone) return;
            ++counts.arrivals;
            ++ran[occupant(j.track)].arrived;
        } else if (!j.departed) {
            const std::vector<Row> rows = timetable::rowsOf(j.train);
            if (rows.empty()) {  // renumbered or gone: the route is given up
                releaseRoute(line);
                j = {};
                return;
            }
            // A train passing through that found its exit cleared while it still ran in has left
            // without a click.
            if (rows.front().color(timetable::col::Departure) == forms::colors::Lime) {
                j.departed = true;
                ++counts.departures;
                ++ran[j.train].departed;
                return;
            }
            if (rows.front().color(timetable::col::Departure) != forms::colors::Aqua) return;
            if (!exitCleared(line, j.track) && exitFaulty(line, j.track) && boxReady(line, j.track) && !outOfUse(line, j.track)) {
                // The exit signal has a technical fault and will not clear: the train leaves on a
                // written order that takes the signal out of use.
                awaitBanner();
                this->writeOrder(j.train, "Návěstidlo " + exitSignalName(line, j.track) + " se neobsluhuje, po rozkazu k odjezdu smíte odjet.");
                ++counts.orders;
            }
            if (!exitCleared(line, j.track) && !(outOfUse(line, j.track) && boxReady(line, j.track))) return;
            const Row r = rows.front();
            awaitBanner();
            this->depart(j.track);
            // Where the train does not start (still coming to a stand), he clicks again later.
            if (r.color(timetable::col::Departure) == forms::colors::Lime) {
                j.departed = true;
                ++counts.departures;
                ++ran[j.train].departed;
            }
            return;
        } else if (occupant(j.track) == j.train || !atRest(line, false) || !boxDone) {
            return;
        }
        releaseRoute(line);
        j = {};
    }

    // Line A's line consent, which the block post gave for a departure of ours, given back once no
    // train of ours is on its way there: the neighbour holds its trains while it stands.
    void giveLineConsentBack() {
        if (A1->TSD->value() != 6 || job('A').kind == Job::Out) return;
        for (const traffic::Section& s : traffic::linka('A').sections)
            if (s.usek.outbound() || (!s.usek.isFree() && !s.usek.inbound() && s.usek.count() < 0)) return;
        for (Row r : timetable::rows()) {
            const forms::Color c = r.color(timetable::col::Departure);
            if (lineTo(r.text(timetable::col::Direction)) == 'A' && (c == forms::colors::Yellow || c == forms::colors::Aqua)) return;
        }
        awaitBanner();
        this->holdHandle("TSD", 1'500);
    }

    void releaseRoute(char line) {
        awaitBanner();
        this->holdHandle("Zav" + fields(line), 2'500);
        awaitBanner();
        this->unlockDirection(line);
        awaitBanner();
        this->setRoute(line, 0);
    }

    std::array<Job, 3> jobs_{};
    Call call_;
    std::map<std::string, int64_t> retryAt_;
};

}  // namespace testing_support
