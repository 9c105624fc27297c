// The window set: creation order, the state window's two faces and its closing, and the
// re-creation of the game's windows at the end of a game.
#include "core/lifecycle.h"
#include "core/state_window.h"
#include "support/game.h"

using testing_support::GameTest;

TEST_F(GameTest, TenWindowsExistInOrderHiddenAndTheClockAlreadyTicks) {
    std::vector<std::string> names;
    for (auto* f : h.app().forms()) names.push_back(f->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
    EXPECT_EQ(h.app().mainForm(), A0);
    EXPECT_EQ(h.app().title(), "Tesmar ŽST Lorenov");
    for (auto* f : h.app().forms()) EXPECT_FALSE(f->visible()) << f->name();
    EXPECT_EQ(A1->caption(), "Tesmar ŽST Lorenov - Diagnostika");
    EXPECT_EQ(A1->clientWidth(), 632);
    EXPECT_EQ(A1->clientHeight(), 448);
    h.advance(3000);
    EXPECT_EQ(A1->Sekunda->text(), "03");
}

TEST_F(GameTest, StateWindowFacesAndClosing) {
    A0->show();
    struct Case {
        core::StateFace face;
        bool tabs, panel;
        forms::BorderStyle border;
        forms::Image* button;
    };
    for (auto c : std::vector<Case>{{core::StateFace::Diagnostics, true, false, forms::BorderStyle::Single, A0->J9},
                                    {core::StateFace::NeighbourStations, false, true, forms::BorderStyle::None, A0->J3}}) {
        core::showStateWindow(c.face);
        EXPECT_TRUE(A1->visible());
        EXPECT_EQ(A1->B00->visible(), c.tabs);
        EXPECT_EQ(A1->SouZST->visible(), c.panel);
        EXPECT_EQ(A1->borderStyle(), c.border);
        EXPECT_FALSE(A0->enabled());
        EXPECT_EQ(c.button->picture(), A0->Tl5->picture());
        EXPECT_EQ(A1->left(), (1024 - A1->width()) / 2);
        EXPECT_EQ(A1->top(), (768 - A1->height()) / 2);
        A1->close();
        EXPECT_FALSE(A1->visible());
        EXPECT_TRUE(A0->enabled());
        EXPECT_EQ(A0->J9->picture(), A0->Tl1->picture());
    }
    // The close box leaves "Sousední dopravny" chosen; "zavřít" puts it back at rest.
    EXPECT_EQ(A0->J3->picture(), A0->Tl5->picture());
    core::showStateWindow(core::StateFace::NeighbourStations);
    h.click("A1.Label1");
    EXPECT_FALSE(A1->visible());
    EXPECT_EQ(A0->J3->picture(), A0->Tl1->picture());
}

TEST_F(GameTest, ClosingTheStateWindowEnablesTheDisabledViewsButNotThePlatformView) {
    A0->setEnabled(true);
    auto j9 = A0->J9->picture();
    A5->setEnabled(false);
    A6->setEnabled(false);
    A8->setEnabled(false);
    A1->show();
    A1->close();
    EXPECT_TRUE(A6->enabled());
    EXPECT_TRUE(A8->enabled());
    EXPECT_FALSE(A5->enabled());
    // A0 was enabled: its button keeps its picture.
    EXPECT_EQ(A0->J9->picture(), j9);
}

TEST_F(GameTest, EndingAGameRecreatesTheGameWindowsWithTheirDefaults) {
    TA0* menu = A0;
    TA3* store = A3;
    A1->StaniceB1->setText("Přívratice");
    A1->NavKOd->setValue(4);
    A1->KodPoruchy->setChecked(true);
    A1->Rychlost->setText("64");
    A1->Blikac->setInterval(501);
    A8->Paka2b->setTop(A8->Paka2b->top() + 3);
    A1->show();
    h.advance(2500);
    core::recreateGameWindows(h.app());
    EXPECT_EQ(A0, menu);
    EXPECT_EQ(A3, store);
    EXPECT_FALSE(A1->visible());
    EXPECT_EQ(A1->StaniceB1->text(), "Hutnice");
    EXPECT_EQ(A1->NavKOd->value(), 1);
    EXPECT_FALSE(A1->KodPoruchy->checked());
    EXPECT_EQ(A1->Rychlost->text(), "1");
    EXPECT_EQ(A1->Hodina->line(0), "12");
    EXPECT_FALSE(A1->SndTelefon->isOpen());
    // The new clock and blinker run at once; every other timer is off.
    EXPECT_TRUE(A1->Hodiny->on());
    EXPECT_EQ(A1->Blikac->interval(), 500);
    EXPECT_FALSE(A1->ZaverDK->on());
    h.advance(1000);
    EXPECT_EQ(A1->Sekunda->text(), "01");
    // The views are new too: the stored lever positions are back.
    h.advance(1000);
    EXPECT_EQ(A1->KolejB->value(), 3);
}
