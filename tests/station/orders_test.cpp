// Written orders: the general order takes an exit signal out of use for the train at its track,
// or departs a named train through the track's departure; any other text does nothing. "ok"
// empties the form, "X" keeps it. The order for cautious running is struck through part by part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/failure.h"
#include "support/platform.h"
#include "support/traffic.h"
#include "timetable/grid.h"
#include "tracks/platform.h"
#include "traffic/lines.h"

namespace {

using forms::colors::Aqua;
using forms::colors::Green;
using forms::colors::Lime;
using forms::colors::Silver;
using timetable::Row;
namespace col = timetable::col;

const std::string L1 = "Návěstidlo L1 se neobsluhuje, po rozkazu k odjezdu smíte odjet.";

class Orders : public testing_support::PlatformPlayer<testing_support::TrafficTest> {
protected:
    void SetUp() override {
        PlatformPlayer::SetUp();
        // The clock stands, every exit signal shows stop, no route is set.
        A1->Hodiny->setOn(false);
        for (int n = 1; n <= 4; ++n) {
            tracks::kolej(n).left.aspect->setText("Stůj");
            tracks::kolej(n).right.aspect->setText("Stůj");
        }
        for (char c : {'A', 'B', 'C'}) route(c, 0);
    }

    static const traffic::Linka& line(char c) { return traffic::linka(c); }
    static void route(char c, int track) { (A1->*line(c).station.route)->setValue(track); }
    static forms::Timer& exitTimer(char c) { return *(A1->*line(c).station.exitTimer); }
    // The lines whose exit runs have started, "" for none ("AC": lines A and C).
    static std::string running() {
        std::string s;
        for (char c : {'A', 'B', 'C'})
            if (exitTimer(c).on()) s += c;
        return s;
    }

    // The eight order marks in the order L1 .. L4, S1 .. S4, those not written left out:
    // "L1 S3".
    static std::string marks() {
        std::string s;
        for (auto side : {&tracks::KolejPeronu::orderLeft, &tracks::KolejPeronu::orderRight})
            for (int n = 1; n <= 4; ++n) {
                const std::string& m = (tracks::kolej(n).*side)->text();
                if (!m.empty()) s += (s.empty() ? "" : " ") + m;
            }
        return s;
    }
    static void clearMarks() {
        for (int n = 1; n <= 4; ++n) {
            tracks::kolej(n).orderLeft->setText("");
            tracks::kolej(n).orderRight->setText("");
        }
    }

    // A timetable row of train `number` towards the neighbour of line c, its departure aqua.
    static Row row(int r, const std::string& number, char c) {
        const Row row(r);
        row.setText(col::Number, number);
        row.setText(col::Departure, "8:00");
        row.setText(col::Direction, (A1->*line(c).stanice)->text());
        row.setText(col::RunningTimeOut, "4");
        row.setColor(col::Departure, Aqua);
        return row;
    }

    static std::vector<std::string> generalFields() {
        std::vector<std::string> v = {A5->RV05->text()};
        for (forms::Edit* f : A5->GeneralFields) v.push_back(f->text());
        return v;
    }
};

// The eight sentences each mark their own signal for the train standing at its track; a sentence
// that differs by a character, or names a train not standing there, marks nothing.
TEST_F(Orders, WhichTextMarksWhichSignal) {
    standTrain(1, "2601");
    standTrain(2, "2603");
    standTrain(3, "5101");
    standTrain(4, "Os 7");
    struct Case {
        const char* number;
        std::string text;
        const char* marks;
    };
    const Case cases[] = {
        {"2601", L1, "L1"},
        {"2603", "Návěstidlo L2 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "L2"},
        {"5101", "Návěstidlo L3 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "L3"},
        {"Os 7", "Návěstidlo L4 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "L4"},
        {"2601", "Návěstidlo S1 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "S1"},
        {"2603", "Návěstidlo S2 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "S2"},
        {"5101", "Návěstidlo S3 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "S3"},
        {"Os 7", "Návěstidlo S4 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", "S4"},
        // The train of another track, no train, a number with a blank more.
        {"2603", L1, ""},
        {"", L1, ""},
        {"2601 ", L1, ""},
        // The text by a character off: no final stop, a double blank, lower case, no háček.
        {"2601", "Návěstidlo L1 se neobsluhuje, po rozkazu k odjezdu smíte odjet", ""},
        {"2601", "Návěstidlo L1 se neobsluhuje,  po rozkazu k odjezdu smíte odjet.", ""},
        {"2601", "návěstidlo L1 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", ""},
        {"2601", "Navestidlo L1 se neobsluhuje, po rozkazu k odjezdu smite odjet.", ""},
        {"2601", "Návěstidlo L5 se neobsluhuje, po rozkazu k odjezdu smíte odjet.", ""},
        // A line break where a blank belongs joins the words; one after the blank takes nothing.
        {"2601", "Návěstidlo L1 se neobsluhuje,\npo rozkazu k odjezdu smíte odjet.", ""},
        {"2601", "Návěstidlo L1 se neobsluhuje, \npo rozkazu k odjezdu smíte odjet.", "L1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + ": " + c.text);
        clearMarks();
        writeOrder(c.number, c.text);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(running(), "");
        EXPECT_TRUE(h.messages().empty());
    }
}

// A departure order names the train, its track and the neighbour its timetable row goes to; the
// departure then applies all its own conditions, so that only a mark passes the signal at stop.
TEST_F(Orders, ADepartureOrderDepartsTheNamedTrain) {
    struct Case {
        const char* name;
        const char* number;
        std::string text;
        const char* markL = "L1";
        const char* starts = "";
    };
    const std::string toC = "Vlak 2601 z první koleje do Viktorína nad Mirnicí odjezd.";
    const Case cases[] = {
        {.name = "the train, its track, its neighbour", .number = "2601", .text = toC, .starts = "C"},
        {.name = "no mark: L1 still at stop", .number = "2601", .text = toC, .markL = ""},
        {.name = "another line's neighbour", .number = "2601", .text = "Vlak 2601 z první koleje do České Hutnice odjezd."},
        {.name = "another track", .number = "2601", .text = "Vlak 2601 z druhé koleje do Viktorína nad Mirnicí odjezd."},
        {.name = "the number not on the form", .number = "", .text = toC},
        {.name = "another number in the text", .number = "2601", .text = "Vlak 2603 z první koleje do Viktorína nad Mirnicí odjezd."},
        {.name = "a train of no timetable row", .number = "9999", .text = "Vlak 9999 z páté koleje do Viktorína nad Mirnicí odjezd."},
        {.name = "no final stop", .number = "2601", .text = "Vlak 2601 z první koleje do Viktorína nad Mirnicí odjezd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (char l : {'A', 'B', 'C'}) exitTimer(l).setOn(false);
        clearMarks();
        standTrain(1, "2601");
        standTrain(5, "9999");
        const Row r = row(3, "2601", 'C');
        route('C', 1);
        route('B', 5);
        tracks::kolej(1).orderLeft->setText(c.markL);
        writeOrder(c.number, c.text);
        EXPECT_EQ(running(), c.starts);
        EXPECT_EQ(r.color(col::Departure), *c.starts ? Lime : Aqua);
        EXPECT_EQ(generalFields(), std::vector<std::string>(8, ""));
    }
}

// The whole story: the train's number and the sentence typed with Czech letters mark L1 out of
// use, and the departure order sends the train out past L1 at stop. The mark stays for the game:
// the next train on track 1 leaves past L1 at stop on a click.
TEST_F(Orders, AnOrderedSignalStaysOutOfUseForEveryLaterTrain) {
    standTrain(1, "2601");
    const Row first = row(2, "2601", 'B');
    route('B', 1);
    writeOrder("2601", L1);
    EXPECT_EQ(marks(), "L1");
    writeOrder("2601", "Vlak 2601 z první koleje do České Hutnice odjezd.");
    EXPECT_EQ(running(), "B");
    EXPECT_EQ(first.color(col::Departure), Lime);
    h.until("the train has left track 1", [] { return A1->Kolej1->text() == "Volná"; }, 120000);
    EXPECT_EQ(marks(), "L1");

    exitTimer('B').setOn(false);
    standTrain(1, "2603");
    const Row next = row(4, "2603", 'C');
    route('C', 1);
    depart(1);
    EXPECT_EQ(running(), "C");
    EXPECT_EQ(next.color(col::Departure), Lime);
    EXPECT_EQ(tracks::kolej(1).left.aspect->text(), "Stůj");
}

// "X" puts the form away with what was written; opened again it shows it. "ok" empties all its
// eight fields, whatever the text was. The panel's button is lime exactly while the form is open.
TEST_F(Orders, OkEmptiesTheFormAndXKeepsIt) {
    writeOrder("2601", "Zkouška\nřádků", false);
    const std::vector<std::string> place = {"Lorenov", "13.12.", "26", "Novák", "Dvořák", "Černý"};
    for (size_t i = 1; i < A5->GeneralFields.size(); ++i) h.type("A5." + A5->GeneralFields[i]->name(), place[i - 1]);
    EXPECT_EQ(A5->PC01->color(), Lime);
    h.click("A5.RV19");
    EXPECT_FALSE(A5->RozkazV->visible());
    EXPECT_EQ(A5->PC01->color(), Green);
    h.click("A5.PC01");
    EXPECT_TRUE(A5->RozkazV->visible());
    EXPECT_EQ(A5->PC01->color(), Lime);
    EXPECT_EQ(generalFields(), (std::vector<std::string>{"Zkouška\r\nřádků\r\n", "2601", "Lorenov", "13.12.", "26", "Novák", "Dvořák", "Černý"}));

    h.click("A5.RV17");
    EXPECT_FALSE(A5->RozkazV->visible());
    EXPECT_EQ(A5->PC01->color(), Green);
    EXPECT_EQ(generalFields(), std::vector<std::string>(8, ""));
    EXPECT_EQ(A5->RV05->lineCount(), 0);
    EXPECT_EQ(marks(), "");
}

// "abc" held shows every field of its form in silver; released, they are the paper's colour again.
TEST_F(Orders, AbcShowsTheFieldsWhileHeld) {
    openOthers();
    h.click("A5.PC01");
    h.click("A5.PC02");
    struct Form {
        const char* abc;
        forms::Memo* memo;
        std::vector<forms::Edit*> fields;
        forms::Color paper;
    };
    const Form forms[] = {
        {"A5.RV18", A5->RV05, {A5->GeneralFields.begin(), A5->GeneralFields.end()}, {255, 255, 235}},
        {"A5.RO82", A5->RO65, {A5->CautionFields.begin(), A5->CautionFields.end()}, {255, 238, 164}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.abc);
        // The order for cautious running lies over the general order: the general one alone.
        A5->RozkazOp->setVisible(std::string(f.abc) == "A5.RO82");
        h.mouseDown(f.abc);
        EXPECT_EQ(f.memo->color(), Silver);
        for (forms::Edit* e : f.fields) EXPECT_EQ(e->color(), Silver) << e->name();
        EXPECT_EQ(h.get<forms::Label>(f.abc).color(), (forms::Color{223, 255, 255}));
        h.mouseUp(f.abc);
        EXPECT_EQ(f.memo->color(), f.paper);
        for (forms::Edit* e : f.fields) EXPECT_EQ(e->color(), f.paper) << e->name();
        EXPECT_EQ(h.get<forms::Label>(f.abc).color(), (forms::Color{223, 223, 255}));
    }
}

// Part A is struck in nine steps: the whole part, then from row 8 upwards to rows 2 to 8, then
// not at all; each step hides the fields under its stroke. Part B in five, "Jiné příkazy" in two.
TEST_F(Orders, TheStrikeCyclesComeBackToTheStart) {
    // The shown stroke of part A, "" for none, and the crossing rows whose fields are hidden.
    auto partA = [] {
        std::string s;
        for (forms::Image* p : {A5->RO47, A5->RO46, A5->RO45, A5->RO44, A5->RO43, A5->RO42, A5->RO41, A5->RO40})
            if (p->visible()) s += p->name();
        s += " |";
        for (size_t r = 0; r < A5->CrossingRows.size(); ++r) {
            const auto& fields = A5->CrossingRows[r].Fields;
            const size_t hidden = size_t(std::count_if(fields.begin(), fields.end(), [](forms::Edit* e) { return !e->visible(); }));
            if (hidden == fields.size()) s += " " + std::to_string(r + 1);
            else if (hidden) s += " part of " + std::to_string(r + 1);
        }
        return s + " " + A5->RO48->caption();
    };
    const std::vector<std::string> stepsA = {
        "RO47 | 1 2 3 4 5 6 7 8 /", "RO46 | 8 /", "RO45 | 7 8 /", "RO44 | 6 7 8 /", "RO43 | 5 6 7 8 /",
        "RO42 | 4 5 6 7 8 /", "RO41 | 3 4 5 6 7 8 /", "RO40 | 2 3 4 5 6 7 8 <", " | X",
    };
    openOthers();
    h.click("A5.PC02");
    EXPECT_EQ(partA(), " | X");
    for (const std::string& step : stepsA) {
        strike('A');
        EXPECT_EQ(partA(), step);
    }

    auto partB = [] {
        std::string s;
        for (forms::Image* p : {A5->RO61, A5->RO59, A5->RO60})
            if (p->visible()) s += p->name() + " ";
        s += "|";
        for (forms::Edit* e : {A5->RO52, A5->RO53, A5->RO56, A5->RO58})
            if (!e->visible()) s += " " + e->name();
        return s + " " + A5->RO62->caption();
    };
    const std::vector<std::string> stepsB = {
        "RO61 | RO52 RO53 RO56 RO58 /", "RO59 | RO56 /", "RO60 | RO58 /", "RO59 RO60 | RO56 RO58 <", "| X",
    };
    for (const std::string& step : stepsB) {
        strike('B');
        EXPECT_EQ(partB(), step);
    }

    strike('J');
    EXPECT_TRUE(A5->RO66->visible());
    EXPECT_FALSE(A5->RO65->visible());
    EXPECT_EQ(A5->RO67->caption(), "<");
    strike('J');
    EXPECT_FALSE(A5->RO66->visible());
    EXPECT_TRUE(A5->RO65->visible());
    EXPECT_EQ(A5->RO67->caption(), "X");

    // Closing and opening the form keeps what was struck and written.
    strike('A', 2);
    h.type("A5.RO03", "Os 2604");
    h.click("A5.RO81");
    EXPECT_FALSE(A5->RozkazOp->visible());
    EXPECT_EQ(A5->PC02->color(), Green);
    h.click("A5.PC02");
    EXPECT_EQ(A5->PC02->color(), Lime);
    EXPECT_EQ(partA(), "RO46 | 8 /");
    EXPECT_EQ(A5->RO03->text(), "Os 2604");
    h.click("A5.RO83");
    EXPECT_FALSE(A5->RozkazOp->visible());
}

// A failure in the departure the order calls ends the confirmation: the mark and the hidden form
// stay, the fields keep what was written, and "Error 50RV17" is shown before the failure goes on.
TEST_F(Orders, AFailingDepartureLeavesTheFieldsAsWritten) {
    standTrain(1, "2601");
    row(2, "2601", 'B');
    route('B', 1);
    tracks::kolej(1).orderLeft->setText("L1");
    A1->StavVlakB1->onChange = [](forms::Control&) { throw forms::Failure("the counter is broken"); };
    const std::string text = "Vlak 2601 z první koleje do České Hutnice odjezd.";
    writeOrder("2601", text);
    EXPECT_FALSE(A5->RozkazV->visible());
    EXPECT_EQ(A5->RV04->text(), "2601");
    EXPECT_EQ(A5->RV05->lines(), std::vector<std::string>{text});
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 50RV17", "the counter is broken"}));
}

}  // namespace
