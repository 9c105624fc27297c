// The laid-out menu: the hover mark, the main commands and their selected buttons, the
// navigation between the pages, the in-game commands, the option switches, "Intro" and quitting.
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "support/game.h"
#include "telephone/answers.h"
#include "timetable/grid.h"

namespace {

using forms::colors::DarkGrey;
using forms::colors::Green;
using forms::colors::Lime;
using testing_support::MenuTest;

class MenuPagesTest : public MenuTest {
protected:
    void SetUp() override { enterMenu(); }

    // The names of the pages shown, and of the main buttons showing the picture selected.
    static std::string pagesShown() {
        std::string out;
        for (forms::Panel* p : {A0->G4, A0->I0, A0->I9, A0->K0, A0->L1, A0->M2, A0->N7, A0->P1, A0->Q5, A0->S0,
                                A0->T1, A0->U2, A0->V1})
            if (p->visible()) out += (out.empty() ? "" : " ") + p->name();
        return out;
    }
    static std::string selected() {
        std::string out;
        for (forms::Image* b : {A0->F4, A0->F6, A0->F8, A0->G0, A0->G2})
            if (b->picture() == A0->Tl5->picture()) out += (out.empty() ? "" : " ") + b->name();
        return out;
    }
    // What a game's start leaves of the menu: "Možnosti" usable.
    static void gameRunning() { A0->F7->setFontColor(Green); }
};

TEST_F(MenuPagesTest, TheMarkFollowsTheButtonsAndNeverLightsAnUnusableCommand) {
    h.mouseMove("A0.F8");
    EXPECT_EQ(A0->F9->font().color, Lime);
    h.mouseMove("A0.F4");
    EXPECT_EQ(A0->F5->font().color, Lime);
    EXPECT_EQ(A0->F9->font().color, Green);
    // "Možnosti" is dark grey outside a game: its button neither lights it nor clears the mark.
    h.mouseMove("A0.F6");
    EXPECT_EQ(A0->F7->font().color, DarkGrey);
    EXPECT_EQ(A0->F5->font().color, Lime);
    // The label itself, the surface and its pictures only clear the mark.
    h.mouseMove("A0.F5");
    EXPECT_EQ(A0->F5->font().color, Green);
    h.mouseMove("A0.F4");
    h.mouseMove("A0.F1");
    EXPECT_EQ(A0->F5->font().color, Green);
    // On a page the row's button lights its label and the main column goes back to rest.
    press("A0.F8");
    h.mouseMove("A0.K2");
    EXPECT_EQ(A0->K1->font().color, Lime);
    EXPECT_EQ(A0->F9->font().color, Green);
    h.mouseMove("A0.K0", 5, 5);
    EXPECT_EQ(A0->K1->font().color, Green);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuPagesTest, MoznostiActsOnlyWhileLitByTheMouse) {
    press("A0.F6");  // dark grey: nothing
    EXPECT_EQ(pagesShown(), "");
    EXPECT_EQ(selected(), "");
    gameRunning();
    h.click("A0.F6");  // green, the mouse already there without a move: nothing
    EXPECT_EQ(pagesShown(), "");
    press("A0.F6");
    EXPECT_EQ(pagesShown(), "I9");
    EXPECT_EQ(selected(), "F6");
}

TEST_F(MenuPagesTest, AMainCommandSelectsItsButtonAndShowsItsPageAlone) {
    press("A0.F4");
    EXPECT_EQ(pagesShown(), "G4");
    EXPECT_EQ(selected(), "F4");
    press("A0.F8");
    EXPECT_EQ(pagesShown(), "K0");
    EXPECT_EQ(selected(), "F8");
    // From a settings subpage "Nastavení" goes back to the settings root and stays selected.
    press("A0.K4");
    EXPECT_EQ(pagesShown(), "M2");
    press("A0.F8");
    EXPECT_EQ(pagesShown(), "K0");
    EXPECT_EQ(selected(), "F8");
    press("A0.G0");
    EXPECT_EQ(pagesShown(), "U2");
    EXPECT_EQ(selected(), "G0");
    press("A0.G2");
    EXPECT_EQ(pagesShown(), "V1");
    EXPECT_EQ(selected(), "G2");
    // "Ne": the right half empty and no main button selected.
    press("A0.V6");
    EXPECT_EQ(pagesShown(), "");
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(A0->V5->font().color, Green);
}

TEST_F(MenuPagesTest, TheNavigationTable) {
    struct Case {
        const char* from;  // the page shown before
        const char* button;
        const char* shows;
    };
    const Case table[] = {
        {"K0", "A0.K2", "L1"}, {"K0", "A0.K4", "M2"}, {"L1", "A0.M1", "K0"}, {"M2", "A0.N6", "N7"},
        {"N7", "A0.O8", "M2"}, {"N7", "A0.P0", "K0"}, {"P1", "A0.Q2", "N7"}, {"P1", "A0.Q4", "K0"},
        {"Q5", "A0.R9", "K0"}, {"S0", "A0.T0", "K0"}, {"T1", "A0.U1", "K0"}, {"I0", "A0.I8", "G4"},
    };
    for (const Case& c : table) {
        for (forms::Panel* p : {A0->G4, A0->I0, A0->K0, A0->L1, A0->M2, A0->N7, A0->P1, A0->Q5, A0->S0, A0->T1})
            p->setVisible(p->name() == c.from);
        press(c.button);
        EXPECT_EQ(pagesShown(), c.shows) << c.button;
        // The label of the clicked row is back at rest: its page went away under the mouse.
        for (forms::Label* l : {A0->K1, A0->K3, A0->M0, A0->N5, A0->O7, A0->O9, A0->Q1, A0->Q3, A0->R8, A0->S9,
                                A0->U0, A0->I7})
            EXPECT_NE(l->font().color, Lime) << c.button << ": " << l->name();
    }
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(MenuPagesTest, ReleasingTheSubstituteLatches) {
    struct Case {
        const char* what;
        int phdOd, tsd, consent, post, navDOd;  // before
        int phdOdAfter, tsdAfter, consentAfter, postAfter;
    };
    const Case table[] = {
        {"every cell at rest", 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {"between rest and end", 3, 4, 3, 4, 2, 1, 6, 6, 1},
        {"at their ends, the office field free", 6, 6, 6, 6, 1, 1, 6, 6, 6},
        {"at their ends, the office field blocked", 6, 6, 6, 6, 3, 6, 6, 6, 6},
    };
    gameRunning();
    press("A0.F6");
    for (const Case& c : table) {
        A1->PHDOd->setValue(c.phdOd);
        A1->TSD->setValue(c.tsd);
        for (forms::SpinEdit* s : {A1->NavDOdSt, A1->NavDDoSt, A1->NavKOdSt, A1->NavKDoSt, A1->NavFOdSt, A1->NavFDoSt})
            s->setValue(c.consent);
        for (forms::SpinEdit* s : {A1->TSB, A1->NavBOd, A1->NavBDo}) s->setValue(c.post);
        A1->NavDOd->setValue(c.navDOd);
        h.mouseMove("A0.J1");
        h.mouseDown("A0.J1");
        EXPECT_EQ(A0->J1->picture(), A0->Tl2->picture()) << c.what;
        h.mouseUp("A0.J1");
        EXPECT_EQ(A0->J1->picture(), A0->Tl1->picture()) << c.what;
        EXPECT_EQ(A1->PHDOd->value(), c.phdOdAfter) << c.what;
        EXPECT_EQ(A1->TSD->value(), c.tsdAfter) << c.what;
        for (forms::SpinEdit* s : {A1->NavDOdSt, A1->NavDDoSt, A1->NavKOdSt, A1->NavKDoSt, A1->NavFOdSt, A1->NavFDoSt})
            EXPECT_EQ(s->value(), c.consentAfter) << c.what << ": " << s->name();
        for (forms::SpinEdit* s : {A1->TSB, A1->NavBOd, A1->NavBDo})
            EXPECT_EQ(s->value(), c.postAfter) << c.what << ": " << s->name();
    }
}

TEST_F(MenuPagesTest, TheBlockPostFaceHoldsTheMenuUntilItCloses) {
    gameRunning();
    press("A0.F6");
    press("A0.J3");
    EXPECT_TRUE(A1->visible());
    EXPECT_TRUE(A1->SouZST->visible());
    EXPECT_FALSE(A1->B00->visible());
    EXPECT_EQ(A1->borderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(A1->left(), (1024 - A1->width()) / 2);
    // Without its frame and title bar the window shows the whole panel: the block post's group
    // and "zavřít" lie inside it.
    for (forms::Control* c : {static_cast<forms::Control*>(A1->GroupBox16), static_cast<forms::Control*>(A1->Label1)}) {
        EXPECT_LE(c->absLeft() + c->width(), A1->clientWidth()) << c->name();
        EXPECT_LE(c->absTop() + c->height(), A1->clientHeight()) << c->name();
    }
    EXPECT_FALSE(A0->enabled());
    EXPECT_EQ(A0->J3->picture(), A0->Tl5->picture());
    EXPECT_THROW(h.click("A0.J1"), forms::headless::Unreachable);
    h.click("A1.Label1");  // "zavřít"
    EXPECT_FALSE(A1->visible());
    EXPECT_TRUE(A0->enabled());
    EXPECT_EQ(A0->J3->picture(), A0->Tl1->picture());
    // The diagnostics face gets its frame back around the client size of its design.
    A0->J9->setVisible(true);  // as "Start" shows it when the diagnostics are allowed
    press("A0.J9");
    EXPECT_EQ(A1->borderStyle(), forms::BorderStyle::Single);
    EXPECT_EQ(A1->clientWidth(), 632);
    EXPECT_EQ(A1->clientHeight(), 448);
}

TEST_F(MenuPagesTest, TheOptionSwitchesAndTheirPictures) {
    press("A0.F8");
    // A fresh menu: the faults on (switched on by the layout), the switches as their cells.
    EXPECT_TRUE(A1->KodPoruchy->checked());
    struct Switch {
        const char* button;
        forms::CheckBox* cell;
        bool on, needsMark;
    };
    const Switch switches[] = {
        {"A0.K6", A1->KodSt1, true, false},    {"A0.K8", A1->KodSt2, true, false},
        {"A0.L0", A1->KodPoruchy, true, true}, {"A0.L3", A1->Zvuky, true, false},
        {"A0.L5", A1->KodRychTel, true, false}, {"A0.L7", A1->KodZapadky, false, true},
        {"A0.L9", A1->KodOzkal, false, true},
    };
    auto pictureOn = [&](const char* button) {
        return h.get<forms::Image>(button).picture() == A0->Tl3->picture();
    };
    for (const Switch& s : switches) {
        if (std::string(s.button) == "A0.L3") press("A0.K2");  // the game settings page
        SCOPED_TRACE(s.button);
        EXPECT_EQ(s.cell->checked(), s.on);
        EXPECT_EQ(pictureOn(s.button), s.on);
        // Without the mark (the mouse came with the page): only the ungated switches act.
        h.click(s.button);
        EXPECT_EQ(s.cell->checked(), s.needsMark ? s.on : !s.on);
        if (!s.needsMark) h.click(s.button);
        press(s.button);
        EXPECT_EQ(s.cell->checked(), !s.on);
        EXPECT_EQ(pictureOn(s.button), !s.on);
        EXPECT_EQ(h.get<forms::Image>(s.button).picture(), (s.on ? A0->Tl4 : A0->Tl3)->picture());
        h.click(s.button);
        EXPECT_EQ(s.cell->checked(), s.on);
        EXPECT_EQ(pictureOn(s.button), s.on);
    }
}

// The new state window of a later game holds the defaults (the faults off): the switches say so.
TEST_F(MenuPagesTest, AfterEndingAGameTheSwitchesShowTheNewStateWindowsDefaults) {
    A0->C3->setDirectory(testing_support::bundledData());
    press("A0.F8");
    press("A0.K6");  // the first automatic signalman off
    EXPECT_FALSE(A1->KodSt1->checked());
    press("A0.F4");
    press("A0.H9");  // "Spustit hru" with the built-in timetable
    ASSERT_TRUE(A6->visible());
    h.advance(3000);
    A6->hide();
    A0->show();  // the views' "menu"
    press("A0.H5");  // "Ukončit hru"
    EXPECT_FALSE(A1->KodPoruchy->checked());
    EXPECT_TRUE(A1->KodSt1->checked());
    EXPECT_EQ(A0->L0->picture(), A0->Tl4->picture());
    EXPECT_EQ(A0->K6->picture(), A0->Tl3->picture());
    EXPECT_EQ(A0->F7->font().color, DarkGrey);
}

// "Technické poruchy" switched on for a later game brings faults, also where the series of the new
// state window fell due in the menu while the switch was off.
TEST_F(MenuPagesTest, FaultsSwitchedOnForALaterGameCome) {
    A0->C3->setDirectory(testing_support::bundledData());
    press("A0.F4");
    press("A0.H9");  // "Spustit hru" with the built-in timetable
    ASSERT_TRUE(A6->visible());
    A6->hide();
    A0->show();  // the views' "menu"
    press("A0.H5");  // "Ukončit hru": the faults off
    h.advance(1200 * 1000);  // the new state window's first fault falls due in the menu
    ASSERT_FALSE(A1->KodPoruchy->checked());
    press("A0.F8");
    press("A0.L0");
    ASSERT_TRUE(A1->KodPoruchy->checked());
    EXPECT_EQ(A0->L0->picture(), A0->Tl3->picture());
    press("A0.F4");
    press("A0.H9");  // the next game
    ASSERT_TRUE(A6->visible());
    h.until("a technical fault", [] { return A1->PoruchaKonec->value() > 0; }, 1100 * 1000);
}

TEST_F(MenuPagesTest, IntroReplaysOverTheMenuAndComesBackOnTheAboutPage) {
    press("A0.G0");
    press("A0.V0");
    EXPECT_FALSE(A0->F0->visible());
    EXPECT_TRUE(A0->E5->visible());
    EXPECT_EQ(A0->U9->font().color, Green);
    EXPECT_EQ(A0->color(), forms::colors::White);
    h.advance(15000);  // the three slides
    EXPECT_TRUE(A0->E9->visible());
    h.advance(10);  // the bar stands at 100: the first layout tick shows the menu
    EXPECT_TRUE(A0->F0->visible());
    EXPECT_FALSE(A0->X6->on());
    EXPECT_EQ(pagesShown(), "U2");
    EXPECT_EQ(selected(), "G0");
}

// The names row lights as a whole from its frame or its edit; the surname typed there ends the
// next sentence the telephone composes.
TEST_F(MenuPagesTest, ASurnameTypedOnTheNamesPageEndsTheNextSentence) {
    press("A0.F8");
    press("A0.K4");
    h.mouseMove("A0.M5");
    EXPECT_EQ(A0->M3->font().color, Lime);
    EXPECT_EQ(A0->M4->penColor(), Lime);
    EXPECT_EQ(A0->M5->font().color, Lime);
    h.mouseMove("A0.M7", 2, 2);  // the next row's frame
    EXPECT_EQ(A0->M3->font().color, Green);
    EXPECT_EQ(A0->M5->font().color, Green);
    EXPECT_EQ(A0->M6->font().color, Lime);
    h.mouseMove("A0.M3");  // a caption only returns the page to rest
    EXPECT_EQ(A0->M6->font().color, Green);
    EXPECT_EQ(A0->M7->penColor(), Green);

    const timetable::Row row(6);
    row.setText(timetable::col::Number, "2601");
    row.setText(timetable::col::CasOdjezdu, "7:45");
    const auto& lineB = telephone::phoneLines().at(1);
    A0->M5->setText("");
    h.type("A0.M5", "Novák");
    EXPECT_EQ(telephone::acceptanceCaption(telephone::Offer::Nabidka, lineB, row),
              "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. Novák.");
    A0->M5->setText("");
    EXPECT_EQ(telephone::acceptanceCaption(telephone::Offer::Nabidka, lineB, row),
              "Ano, přijímám vlak 2601 s odjezdem z Hutnice v 7:45. .");
}

TEST_F(MenuPagesTest, AnoEndsTheProgram) {
    press("A0.G2");
    EXPECT_EQ(A0->V2->caption(), "Opravdu ukončit ?");
    press("A0.V4");
    EXPECT_TRUE(h.app().terminated());
}

}  // namespace
