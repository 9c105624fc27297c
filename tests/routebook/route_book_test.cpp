// The route book played: every route of both signal boxes set by hand exactly as the book says,
// for an arrival and for a departure, with the signalmen off: the office locks the route's track
// and gives its consent, the book's levers are thrown in its order (each to the end it names), its
// route key turned its way, its crossing closed, the route locked with the route-lock handle, the
// line's signal key turned the book's way for the signal the book names, which clears; then the
// signal is put back, the box blocks back, the office releases the route, and the book's way back
// leaves the frame at rest. The plates and captions the book quotes are the boxes' own. The
// messages with which the book tells each neighbour of a train of ours are those he answers.
#include <map>
#include <string>

#include "core/levers.h"
#include "core/lifecycle.h"
#include "forms/headless/steps.h"
#include "interlocking/box_fixture.h"
#include "route_book.h"
#include "support/boxes.h"
#include "support/telephone.h"
#include "timetable/grid.h"

namespace {

using core::Box;
using core::desk::Key;
using testing_support::Arrival;
using testing_support::Departure;
using testing_support::Direction;

class RouteBookTest : public testing_support::AtTheLeverFrames<testing_support::BoxDesk> {
protected:
    // The line's letter in the names of its box's handles and keys (PakaZavK, NavK, PakaNavKOd).
    static char letter(char line) { return line == 'A' ? 'D' : line == 'B' ? 'K' : 'F'; }
    static std::string window(Box b) { return b == Box::St1 ? "A7" : "A8"; }
    static std::string caption(const std::string& path, forms::headless::Harness& h) {
        return h.get<forms::Label>(path).caption();
    }

    // The aspect cell of a signal the book names.
    static forms::Edit* aspect(const std::string& signal) {
        static const std::map<std::string, forms::Edit* layouts::TA1::*> cells = {
            {"L", &layouts::TA1::C03},  {"S", &layouts::TA1::C06},  {"FS", &layouts::TA1::C09},
            {"L1", &layouts::TA1::C19}, {"L2", &layouts::TA1::C22}, {"L3", &layouts::TA1::C25}, {"L4", &layouts::TA1::C28},
            {"S1", &layouts::TA1::C31}, {"S2", &layouts::TA1::C34}, {"S3", &layouts::TA1::C37}, {"S4", &layouts::TA1::C40},
        };
        return A1->*cells.at(signal);
    }

    // A caption without the blanks that place it on its label.
    static std::string collapsed(const std::string& text) {
        std::string c;
        for (char ch : text)
            if (ch != ' ' || (!c.empty() && c.back() != ' ')) c += ch;
        while (!c.empty() && c.back() == ' ') c.pop_back();
        return c;
    }

    // A lever found by the caption the book gives it and thrown by a click, which must take it to
    // the end the book names.
    void throwLever(Box b, const routebook::Throw& t) {
        EXPECT_EQ(collapsed(caption(window(b) + ".Paka" + std::to_string(t.lever) + "d", h)), t.caption) << "lever " << t.lever;
        pressAndLetGo(b, t.lever);
        const core::Lever now = core::leverState(b, t.lever);
        ASSERT_TRUE(now == core::Lever::Normal || now == core::Lever::Reversed) << "lever " << t.lever << " stands between its ends: " << frame(b);
        EXPECT_EQ(core::endOf(core::lever(b, t.lever), now), t.to) << "lever " << t.lever << " is not at the end the book says (locked?): " << frame(b);
    }

    // The line's signal key dragged one step `way`, past its threshold.
    void turnSignalKey(Box b, char line, Key way) {
        const std::string key = std::string("Nav") + letter(line);
        const int threshold = int((line == 'A' ? A1->NavD : line == 'B' ? A1->NavK : A1->NavF)->value()) + 1;
        this->lookAt(b, key);
        this->h.drag(window(b) + "." + key, way == Key::Right ? threshold : -threshold, 0);
    }

    // One movement over a route, by the book, from the office's consent to the frame at rest.
    void play(const routebook::Route& r, Direction d) {
        const routebook::Line& l = routebook::lineOf(r.line);
        const Box b = r.box;
        const std::string od = d == Arrival ? "Od" : "Do";
        SCOPED_TRACE(std::string("line ") + r.line + ", track " + std::to_string(r.track) + (d == Arrival ? ", arrival" : ", departure"));

        // The office: knob, direction lock, consent.
        setRoute(r.line, r.track);
        lockDirection(r.line, d);
        holdHandle(std::string("Nav") + letter(r.line) + od, 1'500);
        ASSERT_EQ(h.get<forms::SpinEdit>(std::string("A1.Nav") + letter(r.line) + od + "St").value(), 6);
        // A departure to line A clears only with the line consent, which the block post gives.
        if (r.line == 'A' && d == Departure && A1->TSD->value() != 6) {
            ring(testing_support::Roklina);
            h.until("the line consent of line A", [] { return A1->TSD->value() == 6; }, 60'000);
        }

        // The box, by the book.
        if (l.crossing) closeCrossing(l.crossing);
        for (const routebook::Throw& t : r.set) {
            throwLever(b, t);
            if (HasFatalFailure()) return;
        }
        turnKey(b, r.key, r.way);
        tick();  // the clock reads the route from the levers
        lockRoute(b, r.line);
        ASSERT_EQ(h.get<forms::SpinEdit>(std::string("A1.Zav") + letter(r.line) + "St").value(), 5);
        const std::string signal = d == Arrival ? l.entrance : l.exitPrefix + std::to_string(r.track);
        const Key way = d == Arrival ? l.entranceWay : (l.entranceWay == Key::Left ? Key::Right : Key::Left);
        ASSERT_EQ(aspect(signal)->text(), "Stůj");
        turnSignalKey(b, r.line, way);
        EXPECT_NE(aspect(signal)->text(), "Stůj") << signal << " did not clear";

        // The train passes the signal (as the entry or exit run writes it); the signal back to stop,
        // the box blocks back, the office releases the route; the way back.
        h.get<forms::SpinEdit>(std::string("A1.Hr") + letter(r.line) + od).setValue(5);
        turnSignalKey(b, r.line, way == Key::Left ? Key::Right : Key::Left);
        EXPECT_EQ(aspect(signal)->text(), "Stůj");
        blockBack(b, std::string(1, letter(r.line)) + od);
        holdHandle(std::string("Zav") + letter(r.line), 2'500);
        ASSERT_EQ(h.get<forms::SpinEdit>(std::string("A1.Zav") + letter(r.line) + "St").value(), 1);
        unlockDirection(r.line);
        setRoute(r.line, 0);
        turnKey(b, r.key, Key::Neutral);
        for (const routebook::Throw& t : r.back) {
            throwLever(b, t);
            if (HasFatalFailure()) return;
        }
        if (l.crossing) openCrossing(l.crossing);
        // The office's substitute latch of a departure to line A stays closed until the block post
        // reports the train arrived at Kralín, which no train does here.
        if (r.line == 'A' && d == Departure) A1->PHDDo->setValue(1);
        const bool st1 = b == Box::St1;
        EXPECT_EQ(frame(b), st1 ? "NNNNN NNNNN NNNN | 000 | 000" : "NNNNN NNNNN NNNNN NNN | 000000 | 0000");
    }
};

TEST_F(RouteBookTest, EveryRouteOfBothBoxesPlaysByTheBook) {
    A1->KodSt1->setChecked(false);
    A1->KodSt2->setChecked(false);
    for (Box b : {Box::St2, Box::St1}) {
        const std::vector<routebook::Route> routes = routebook::routes(b);
        ASSERT_EQ(routes.size(), b == Box::St2 ? 8u : 4u);
        for (const routebook::Route& r : routes)
            for (Direction d : {Arrival, Departure}) {
                play(r, d);
                if (HasFatalFailure()) return;
            }
    }
}

// The plates the book quotes are those of the boxes: each route key's plate names its routes by
// the line's letter and the track, the signal keys' plates and the instruments' captions are the
// book's.
TEST_F(RouteBookTest, ThePlatesAreThoseOverTheKeys) {
    for (Box b : {Box::St2, Box::St1})
        for (const routebook::Route& r : routebook::routes(b)) {
            const routebook::Line& l = routebook::lineOf(r.line);
            const std::string plate = caption(window(b) + ".Stitek" + std::to_string(r.key), h);
            EXPECT_NE(plate.find(l.keyPlate + std::to_string(r.track)), std::string::npos) << "plate \"" << plate << "\"";
        }
    EXPECT_EQ(caption("A8.Stitek11", h), routebook::lineOf('B').signalKeyPlate);
    EXPECT_EQ(caption("A8.Stitek12", h), routebook::lineOf('C').signalKeyPlate);
    EXPECT_EQ(caption("A7.Stitek7", h), routebook::lineOf('A').signalKeyPlate);
    // The block instruments' captions, and the crossing's button.
    EXPECT_EQ(caption("A8.Nazev1", h), routebook::lineOf('B').arrivalHandle);
    EXPECT_EQ(caption("A8.Nazev3", h), routebook::lineOf('B').departureHandle);
    EXPECT_EQ(caption("A8.Nazev4", h), routebook::lineOf('C').arrivalHandle);
    EXPECT_EQ(caption("A8.Nazev6", h), routebook::lineOf('C').departureHandle);
    EXPECT_EQ(caption("A7.Nazev3", h), routebook::lineOf('A').arrivalHandle);
    EXPECT_EQ(caption("A7.Nazev1", h), routebook::lineOf('A').departureHandle);
    for (const char* lock : {"A8.Nazev2", "A8.Nazev5", "A7.Nazev2"}) EXPECT_EQ(caption(lock, h), "ZÁVĚR");
    EXPECT_EQ(caption("A8.Popis24", h), "Obsluha přejezdu M");
    EXPECT_EQ(caption("A8.Popis19", h), "M");
}

// The book's levers on a screen of 1920 x 1080, each box opened from the office as the player opens
// it: the handle of a lever standing down lies below the screen until the frame is scrolled down,
// and within it once the frame is at its foot; a click on a lever's plate throws nothing.
class RouteBookOnAWideScreen : public testing_support::GameTest {
protected:
    RouteBookOnAWideScreen() : GameTest(1920, 1080) {}
};

TEST_F(RouteBookOnAWideScreen, ALeverDownShowsItsHandleOnceTheFrameIsScrolledDownAndItsPlateTakesNoClick) {
    forms::headless::HarnessDriver d(h);
    A0->C3->setDirectory(testing_support::bundledData());
    A0->show();
    forms::headless::runSteps(
        d, "click A0.B1 key Enter key Enter key Enter advance 3000 move A0.F4 click A0.F4 move A0.H9 click A0.H9 advance 1000");
    for (Box b : {Box::St1, Box::St2}) {
        SCOPED_TRACE(b == Box::St1 ? "St.1" : "St.2");
        forms::headless::runSteps(d, b == Box::St1 ? "key F6" : "key F7");
        auto handleBottom = [b](int n) {
            const forms::Image& handle = *core::leverImages(b, n).handle;
            return handle.absTop() + handle.height();
        };
        auto down = [b](int n) { return core::endOf(core::lever(b, n), core::leverState(b, n)) == core::End::Down; };
        const int screen = (b == Box::St1 ? static_cast<forms::Form*>(A7) : A8)->clientHeight();
        int standingDown = 0;
        for (const core::LeverRow& row : core::levers(b)) {
            if (!down(row.number)) continue;
            ++standingDown;
            EXPECT_GT(handleBottom(row.number), screen) << "lever " << row.number << " as the box opens";
        }
        EXPECT_GT(standingDown, 0);
        for (int i = 0; i < 10; ++i) forms::headless::runSteps(d, "key Down");
        for (const core::LeverRow& row : core::levers(b)) {
            const int n = row.number;
            if (down(n)) {
                EXPECT_LE(handleBottom(n), screen) << "lever " << n << " scrolled down";
            }
            const int top = core::leverImages(b, n).handle->top();
            h.click(core::leverImages(b, n).label->path());
            EXPECT_EQ(core::leverImages(b, n).handle->top(), top) << "lever " << n << "'s plate";
        }
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// The book's telephone table in the game: each line is worked at the start as the book says; under
// each working the book gives it (switched by "Zavedení telefoniky" or "Odvolání telefoniky", which
// line B does not take), the neighbour says nothing to the other working's message and agrees to
// the book's, which books the train onto his line.
class RouteBookTelephone : public testing_support::AtTheTelephone<testing_support::GameTest> {
protected:
    static forms::Edit& working(char line) { return *(line == 'A' ? A1->SmerA : line == 'B' ? A1->SmerB : A1->SmerC); }
    static const std::string& neighbour(char line) {
        return (line == 'A' ? A1->StaniceA1 : line == 'B' ? A1->StaniceB1 : A1->StaniceC1)->text();
    }

    // A call of the player's to the line: the handset, the line's key, the dial, until he answers.
    void call(char line) {
        liftHandset();
        pressLineKey(line);
        dial();
        h.until("the neighbour answers", [] { return A6->G2->enabled(); }, 20'000);
    }
    // A message told on the connected line; what the neighbour said back.
    std::vector<std::string> say(const std::string& kind, const std::string& train = "") {
        if (train.empty())
            h.choose("A6.G2", kind);
        else
            compose(kind, train);
        tell();
        std::vector<std::string> m = memo();
        if (!m.empty()) m.erase(m.begin());  // the player's own sentence
        return m;
    }
};

TEST_F(RouteBookTelephone, EachNeighbourTakesATrainOfOursWithTheBooksMessage) {
    namespace col = timetable::col;
    ASSERT_EQ(routebook::workings().size(), 2u);
    for (const routebook::Line& l : routebook::lines()) {
        EXPECT_EQ(working(l.line).text(), l.workingAtStart) << "line " << l.line;
        for (const routebook::Working& w : routebook::workings()) {
            SCOPED_TRACE(std::string("line ") + l.line + " under " + w.name);
            core::recreateGameWindows(h.app());
            call(l.line);
            if (w.name != l.workingAtStart) {
                const std::string kind = w.name == "Telefonika" ? "Zavedení telefoniky" : "Odvolání telefoniky";
                const std::vector<std::string> answer = say(kind);
                if (!l.mayWorkSemiAutomatic) {
                    EXPECT_EQ(answer, std::vector<std::string>{""});
                    EXPECT_EQ(working(l.line).text(), l.workingAtStart);
                    continue;
                }
                ASSERT_EQ(working(l.line).text(), w.name);
            }
            // Train 9901 of ours, due to leave towards this neighbour.
            const timetable::Row r(1);
            r.setText(col::Number, "9901");
            r.setText(col::Departure, "12:10");
            r.setText(col::RunningTimeOut, "6");
            r.setText(col::Direction, neighbour(l.line));
            r.setColor(col::Departure, forms::colors::Orange);
            const std::string other = w.message == "Nabídka vlaku" ? "Předvídaný odjezd" : "Nabídka vlaku";
            EXPECT_EQ(say(other, "9901"), std::vector<std::string>{""});
            EXPECT_EQ(r.color(col::Departure), forms::colors::Orange);
            const std::vector<std::string> yes = say(w.message, "9901");
            ASSERT_EQ(yes.size(), 2u);
            EXPECT_NE(yes[1].find("9901"), std::string::npos) << yes[1];
            EXPECT_EQ(r.color(col::Departure), forms::colors::Yellow);
        }
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
