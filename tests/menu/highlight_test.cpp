// The menu's return to rest: the main column always, each open page by its own routine, only
// lime touched, failures reported by the page and again by the main routine.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "layouts/A0_layout.h"
#include "menu/highlight.h"
#include "forms/headless/harness.h"

using layouts::TA0;

using forms::Color;
using forms::headless::Harness;
namespace colors = forms::colors;

namespace {

struct PageCase {
    const char* box;
    const char* code;
    // Items in their order; a trailing ":p" marks a shape whose outline carries the highlight.
    const char* items;
};

// The pages in the order the main routine visits them.
const PageCase kPages[] = {
    {"G4", "Error 00V8", "G5:p G6 G7:p G8 G9 H0:p H1 H2 H3 H4 H6 H8"},
    {"I0", "Error 00V9", "I1:p I2 I3:p I4 I5 I7"},
    {"I9", "Error 00W0", "J0 J2 J4 J6 J8"},
    {"K0", "Error 00W1", "K1 K3 K5 K7 K9"},
    {"L1", "Error 00W2", "L2 L4 L6 L8 M0"},
    {"M2", "Error 00W3", "M3 M4:p M5 M6 M7:p M8 M9 N0:p N1 N2 N3:p N4 N5"},
    {"N7", "Error 00W4", "N8 N9:p O0 O1 O2:p O3 O4 O5:p O6 O7 O9"},
    {"P1", "Error 00W5", "P2 P3:p P4 P5 P6:p P7 P8 P9:p Q0 Q1 Q3"},
    {"Q5", "Error 00W6", "Q6 Q7:p Q8:p Q9 R0:p R1:p R2 R3:p R4:p R5 R6:p R7:p R8"},
    {"S0", "Error 00W7", "S1 S3 S5 S7 S9"},
    {"T1", "Error 00W8", "T2 T4 T6 T8 U0"},
    {"U2", "Error 00W9", "U9"},
    {"V1", "Error 00X0", "V3 V5"},
};
const char* const kMainLabels[] = {"F5", "F7", "F9", "G1", "G3"};

struct Item {
    std::string name;
    bool outline;
};

std::vector<Item> itemsOf(const PageCase& p) {
    std::vector<Item> out;
    std::istringstream in(p.items);
    for (std::string w; in >> w;) {
        bool outline = w.size() > 2 && w.substr(w.size() - 2) == ":p";
        out.push_back({outline ? w.substr(0, w.size() - 2) : w, outline});
    }
    return out;
}

class MenuHighlight : public ::testing::Test {
protected:
    void SetUp() override { h.app().createForm<TA0>(); }

    forms::Control& at(const std::string& name) { return h.control("A0." + name); }
    Color colour(const Item& i) {
        return i.outline ? h.get<forms::Shape>("A0." + i.name).penColor() : at(i.name).font().color;
    }
    void paint(const Item& i, Color c) {
        if (i.outline) h.get<forms::Shape>("A0." + i.name).setPenColor(c);
        else at(i.name).setFontColor(c);
    }
    void light(const Item& i) { paint(i, colors::Lime); }
    void lightPage(const PageCase& p) {
        for (const Item& i : itemsOf(p)) light(i);
    }
    void open(const char* box) { at(box).setVisible(true); }
    bool pageAtRest(const PageCase& p) {
        for (const Item& i : itemsOf(p))
            if (colour(i) != colors::Green) return false;
        return true;
    }
    bool pageLit(const PageCase& p) {
        for (const Item& i : itemsOf(p))
            if (colour(i) != colors::Lime) return false;
        return true;
    }

    Harness h;
};

TEST_F(MenuHighlight, WithNoPageOpenOnlyTheMainColumnReturnsToRest) {
    for (const char* l : kMainLabels) light({l, false});
    for (const PageCase& p : kPages) lightPage(p);

    menu::ResetMainMenuHighlight();

    for (const char* l : kMainLabels) EXPECT_EQ(at(l).font().color, colors::Green) << l;
    for (const PageCase& p : kPages) EXPECT_TRUE(pageLit(p)) << p.box << " is closed and must keep its marks";
    EXPECT_TRUE(h.messages().empty());
}

// Each page alone: every item of the open page, hidden ones too, comes back to green; an item of
// every other (closed) page keeps its mark.
TEST_F(MenuHighlight, EachOpenPageReturnsEveryItemToRestAndNoOther) {
    for (const PageCase& p : kPages) {
        SCOPED_TRACE(p.box);
        for (const PageCase& q : kPages) at(q.box).setVisible(false);
        for (const PageCase& q : kPages) lightPage(q);
        open(p.box);

        menu::ResetMainMenuHighlight();

        EXPECT_TRUE(pageAtRest(p));
        for (const PageCase& q : kPages) {
            if (&q != &p) {
                EXPECT_TRUE(pageLit(q)) << q.box;
            }
        }
    }
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuHighlight, HiddenItemsOfAnOpenPageAreReturnedToRest) {
    // "Ukončit hru" and "Načíst hru" of the game page and the unused rows of "Možnosti" are
    // hidden at creation.
    for (const char* n : {"H4", "H6", "J4", "J6", "J8"}) {
        ASSERT_FALSE(at(n).visible()) << n;
        light({n, false});
    }
    open("G4");
    open("I9");
    menu::ResetMainMenuHighlight();
    for (const char* n : {"H4", "H6", "J4", "J6", "J8"}) EXPECT_EQ(at(n).font().color, colors::Green) << n;
}

// Only lime goes back to green: the dark grey of an unusable item and any other colour stay.
TEST_F(MenuHighlight, OnlyLimeReturnsToRest) {
    ASSERT_EQ(at("F7").font().color, colors::DarkGrey);  // "Možnosti" before a game
    const PageCase& game = kPages[0];
    open(game.box);
    lightPage(game);
    paint({"G5", true}, colors::DarkGrey);  // the timetable choice during a game
    paint({"G6", false}, colors::DarkGrey);
    paint({"H8", false}, colors::Red);

    for (int round = 0; round < 2; ++round) menu::ResetMainMenuHighlight();

    EXPECT_EQ(at("F7").font().color, colors::DarkGrey);
    EXPECT_EQ(h.get<forms::Shape>("A0.G5").penColor(), colors::DarkGrey);
    EXPECT_EQ(at("G6").font().color, colors::DarkGrey);
    EXPECT_EQ(at("H8").font().color, colors::Red);
    EXPECT_EQ(h.get<forms::Shape>("A0.G7").penColor(), colors::Green);
    EXPECT_EQ(at("G8").font().color, colors::Green);
    // An outline item is reset by its pen, not by its font.
    EXPECT_EQ(h.get<forms::Shape>("A0.H0").penColor(), colors::Green);
}

// Removing a control from the window's typed members is how a test makes a page's routine
// fail; the window keeps owning the control.
class MissingControl {
public:
    template <class T>
    MissingControl(T*& member) : restore_([&member, saved = member] { member = saved; }) {
        member = nullptr;
    }
    ~MissingControl() { restore_(); }

private:
    std::function<void()> restore_;
};

TEST_F(MenuHighlight, AFailingPageIsReportedByItsRoutineAndByTheMainRoutine) {
    open("M2");
    MissingControl gone(A0->M7);
    EXPECT_THROW(menu::ResetMainMenuHighlight(), std::exception);
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00W3", "Error 00V7"}));
}

// The pages run in the table's order, and a failure ends the main routine: pages before the
// failing one are back at rest, those after it keep their marks.
TEST_F(MenuHighlight, OpenPagesRunInOrderUntilOneFails) {
    const PageCase& game = kPages[0];
    const PageCase& names = kPages[5];
    const PageCase& sound = kPages[8];
    const PageCase& quit = kPages[12];
    for (const PageCase* p : {&game, &names, &sound, &quit}) {
        open(p->box);
        lightPage(*p);
    }
    MissingControl goneSound(A0->R3);
    MissingControl goneNames(A0->N1);
    EXPECT_THROW(menu::ResetMainMenuHighlight(), std::exception);
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00W3", "Error 00V7"}));
    EXPECT_TRUE(pageAtRest(game));
    EXPECT_EQ(at("M3").font().color, colors::Green);  // before the missing item
    EXPECT_EQ(at("N2").font().color, colors::Lime);   // after it
    EXPECT_TRUE(pageLit(quit));
}

TEST_F(MenuHighlight, EveryPageRoutineReportsItsOwnCode) {
    struct Case {
        void (*routine)();
        const char* code;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {menu::ResetHraHighlight, "Error 00V8", [&] { A0->G6 = nullptr; }},
        {menu::ResetNacistHighlight, "Error 00V9", [&] { A0->I2 = nullptr; }},
        {menu::ResetMoznostiHighlight, "Error 00W0", [&] { A0->J8 = nullptr; }},
        {menu::ResetNastaveniHighlight, "Error 00W1", [&] { A0->K9 = nullptr; }},
        {menu::ResetNastaveniHryHighlight, "Error 00W2", [&] { A0->M0 = nullptr; }},
        {menu::ResetJmena1Highlight, "Error 00W3", [&] { A0->N5 = nullptr; }},
        {menu::ResetJmena2Highlight, "Error 00W4", [&] { A0->O9 = nullptr; }},
        {menu::ResetJmena3Highlight, "Error 00W5", [&] { A0->Q3 = nullptr; }},
        {menu::ResetZvukyHighlight, "Error 00W6", [&] { A0->R8 = nullptr; }},
        {menu::ResetJazykHighlight, "Error 00W7", [&] { A0->S9 = nullptr; }},
        {menu::ResetRuzneHighlight, "Error 00W8", [&] { A0->U0 = nullptr; }},
        {menu::ResetKonecHighlight, "Error 00X0", [&] { A0->V5 = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh window for each case: the broken member stays broken.
        h.app().destroyForm(A0);
        h.app().createForm<TA0>();
        h.clearMessages();
        // The routines do not look at their page box: called directly on a closed page they run.
        c.breakIt();
        EXPECT_THROW(c.routine(), std::exception);
        EXPECT_EQ(h.messages(), (std::vector<std::string>{c.code}));
    }
}

// The about page tests its item's colour before its guard: a failure there is reported only by
// the main routine, and a lime item is reset inside the guard.
TEST_F(MenuHighlight, TheAboutPageTestsBeforeItsGuard) {
    open("U2");
    light({"U9", false});
    menu::ResetMainMenuHighlight();
    EXPECT_EQ(at("U9").font().color, colors::Green);

    MissingControl gone(A0->U9);
    EXPECT_THROW(menu::ResetMainMenuHighlight(), std::exception);
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00V7"}));
}

TEST_F(MenuHighlight, AMissingMainLabelOrWindowIsReportedByTheMainRoutine) {
    {
        MissingControl gone(A0->G1);
        EXPECT_THROW(menu::ResetMainMenuHighlight(), std::exception);
    }
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00V7"}));
    h.clearMessages();
    h.app().destroyForm(A0);
    ASSERT_EQ(A0, nullptr);
    EXPECT_THROW(menu::ResetMainMenuHighlight(), std::exception);
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00V7"}));
}

}  // namespace
