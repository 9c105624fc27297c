// The window set: creation order, the state window's two faces and its closing, and the
// re-creation of the game's windows at the end of a game.
#include "core/lifecycle.h"

#include <set>
#include <sstream>

#include "core/start.h"
#include "core/state_window.h"
#include "forms/handlers.h"
#include "support/game.h"

using layouts::TA0;
using layouts::TA3;

using testing_support::bundledData;
using testing_support::GameTest;

namespace {

// Everything a window's controls hold that the game reads or shows, one line per control.
std::vector<std::string> snapshot(forms::Form* form) {
    using namespace forms;
    std::vector<std::string> out;
    auto describe = [](Control* c) {
        std::ostringstream o;
        o << c->name() << ' ' << kindName(c->kind()) << ' ' << c->left() << ',' << c->top() << ' ' << c->width() << 'x'
          << c->height() << " v" << c->visible() << " e" << c->enabled() << " c" << c->color().rgb() << " f"
          << c->font().color.rgb();
        if (auto* m = as<Memo>(c))
            for (auto& l : m->lines()) o << " |" << l;
        else if (auto* t = as<TextControl>(c))
            o << " '" << t->text() << "'";
        if (auto* l = as<ListBox>(c)) o << " i" << l->itemIndex();
        if (auto* b = as<CheckBox>(c)) o << " x" << b->checked();
        if (auto* l = as<Label>(c)) o << " '" << l->caption() << "'";
        if (auto* i = as<Image>(c))
            o << " p" << (i->picture() ? std::to_string(i->picture()->width()) + "x" + std::to_string(i->picture()->height()) : "-");
        if (auto* sh = as<Shape>(c)) o << " b" << sh->brushColor().rgb();
        if (auto* sb = as<ScrollBar>(c)) o << " s" << sb->position();
        if (auto* t = as<Timer>(c)) o << " t" << t->interval() << '/' << t->on();
        if (auto* p = as<MediaPlayer>(c)) o << " open" << p->isOpen();
        return o.str();
    };
    out.push_back(describe(form));
    for (auto& up : form->controls()) out.push_back(describe(up.get()));
    return out;
}

// Changes whatever a control holds; a change handler that refuses the new value is no concern here.
int mutate(forms::Form* form) {
    using namespace forms;
    int changed = 0;
    for (auto& up : form->controls()) {
        Control* c = up.get();
        try {
            c->setTop(c->top() + 3);
            c->setVisible(!c->visible());
            c->setColor(Color(1, 2, 3));
            if (auto* m = as<Memo>(c))
                m->setLines({"9"});
            else if (auto* t = as<TextControl>(c))
                t->setText(t->text() == "2" ? "3" : "2");
            if (auto* l = as<ListBox>(c)) l->setItemIndex(l->itemIndex() == 0 ? 1 : 0);
            if (auto* b = as<CheckBox>(c)) b->setChecked(!b->checked());
            if (auto* sb = as<ScrollBar>(c)) sb->setPosition(sb->position() == 10 ? 20 : 10);
            if (auto* t = as<Timer>(c)) {
                t->setInterval(t->interval() + 1);
                t->setOn(!t->on());
            }
            ++changed;
        } catch (const std::exception&) {
        }
    }
    return changed;
}

}  // namespace

TEST_F(GameTest, TenWindowsExistInOrderHiddenAndTheClockAlreadyTicks) {
    std::vector<std::string> names;
    for (auto* f : h.app().forms()) names.push_back(f->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}));
    EXPECT_EQ(h.app().mainForm(), A0);
    EXPECT_EQ(h.app().title(), "Tesmar ŽST Lorenov");
    for (auto* f : h.app().forms()) EXPECT_FALSE(f->visible()) << f->name();
    using forms::BorderStyle;
    struct Frame {
        forms::Form* form;
        std::string caption;
        BorderStyle border;
        bool maximised;
        int clientWidth, clientHeight;  // a maximised view fills the screen instead
    };
    const std::string title = "Tesmar ŽST Lorenov";
    for (const Frame& f : std::vector<Frame>{{A0, title, BorderStyle::None, false, 400, 300},
                                             {A1, title + " - Diagnostika", BorderStyle::Single, false, 632, 448},
                                             {A2, "Jízdní řád", BorderStyle::Single, false, 665, 383},
                                             {A3, "A3", BorderStyle::Sizeable, false, 736, 551},
                                             {A4, "Dopravní deník", BorderStyle::Single, false, 688, 446},
                                             {A5, title, BorderStyle::None, true, 790, 572},
                                             {A6, title, BorderStyle::None, true, 794, 551},
                                             {A7, title, BorderStyle::None, true, 743, 578},
                                             {A8, title, BorderStyle::None, true, 778, 578},
                                             {A9, "A9", BorderStyle::Sizeable, false, 696, 480}}) {
        SCOPED_TRACE(f.form->name());
        EXPECT_EQ(f.form->caption(), f.caption);
        EXPECT_EQ(f.form->borderStyle(), f.border);
        EXPECT_EQ(f.form->windowState() == forms::WindowState::Maximized, f.maximised);
        if (!f.maximised) {
            EXPECT_EQ(f.form->clientWidth(), f.clientWidth);
            EXPECT_EQ(f.form->clientHeight(), f.clientHeight);
        }
    }
    EXPECT_FALSE(A0->systemMenu());
    for (forms::Form* centred : std::vector<forms::Form*>{A0, A1, A2, A4})
        EXPECT_EQ(centred->position(), forms::FormPosition::DesktopCenter) << centred->name();
    EXPECT_EQ(A0->color(), forms::colors::Black);
    EXPECT_EQ(A2->color(), forms::colors::Green);
    EXPECT_EQ(A5->color(), forms::colors::Green);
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
    // Closing the main window ends the program even while the state window is shown.
    core::showStateWindow(core::StateFace::Diagnostics);
    EXPECT_FALSE(h.app().terminated());
    A0->close();
    EXPECT_TRUE(h.app().terminated());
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

TEST_F(GameTest, EndingAGameResetsEveryControlOfTheGameWindowsAndKeepsTheOthers) {
    std::vector<forms::Form*> game = {A1, A2, A5, A6, A7, A8};
    std::vector<std::vector<std::string>> fresh;
    for (auto* f : game) fresh.push_back(snapshot(f));
    // A game: the players opened, the clock run, then every control of the six windows changed.
    A0->C3->setDirectory(bundledData());
    h.app().dispatch([] { core::Start(); });
    ASSERT_TRUE(A1->SndTelefon->isOpen());
    A1->StaniceB1->setText("Přívratice");
    A1->Rychlost->setText("64");
    h.advance(3000);
    int changed = 0;
    for (auto* f : game) {
        changed += mutate(f);
        f->setLeft(f->left() + 5);
        f->setEnabled(false);
    }
    EXPECT_GT(changed, 1000);
    A1->show();
    // The windows that stay keep what they hold.
    A4->setLeft(A4->left() + 7);
    A3->ClonkaB->setTop(A3->ClonkaB->top() + 7);
    A9->setEnabled(false);
    const std::string a4 = snapshot(A4)[0];
    const auto kept = snapshot(A3);

    core::recreateGameWindows(h.app());
    std::vector<forms::Form*> now = {A1, A2, A5, A6, A7, A8};
    for (size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(now[i]->name());
        EXPECT_EQ(snapshot(now[i]), fresh[i]);
    }
    EXPECT_EQ(snapshot(A4)[0], a4);
    EXPECT_EQ(snapshot(A3), kept);
    EXPECT_FALSE(A9->enabled());
    // Each window destroyed and created anew in turn: the new ones follow the four that stay.
    std::vector<std::string> order;
    for (auto* f : h.app().forms()) order.push_back(f->name());
    EXPECT_EQ(order, (std::vector<std::string>{"A0", "A3", "A4", "A9", "A1", "A2", "A5", "A6", "A7", "A8"}));
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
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

TEST_F(GameTest, TheDiagnosticsFaceEditsCellsByHandAndScrollsItsLongTab) {
    A0->show();
    core::showStateWindow(core::StateFace::Diagnostics);
    // Block fields by keystroke: each key runs the change handler, as a program write would.
    h.chooseTab("A1.B00", "Zabezpečovací zařízení");
    h.focus("A1.NavKOd");
    h.key(8);
    EXPECT_EQ(A1->NavKOd->text(), "");
    EXPECT_EQ(A1->NavKOd->value(), 1);
    h.keyPress("4");
    EXPECT_EQ(A1->NavKOd->value(), 4);
    // The long tab: the fault option lies below the sheet until the tab is scrolled down.
    h.chooseTab("A1.B00", "Simulace");
    EXPECT_THROW(h.click("A1.KodPoruchy"), forms::headless::Unreachable);
    EXPECT_FALSE(A1->KodPoruchy->checked());
    // The wheel scrolls it, a step of the bar per notch, and only while it is the tab shown.
    h.wheel(-120);
    h.wheel(-240);
    EXPECT_EQ(A1->SimulaceScroll->position(), 3 * A1->SimulaceScroll->smallChange());
    EXPECT_LT(A1->SimulaceObsah->top(), 0);
    h.wheel(120);
    EXPECT_EQ(A1->SimulaceScroll->position(), 2 * A1->SimulaceScroll->smallChange());
    h.chooseTab("A1.B00", "Zvuky");
    h.wheel(-120);
    h.chooseTab("A1.B00", "Simulace");
    EXPECT_EQ(A1->SimulaceScroll->position(), 2 * A1->SimulaceScroll->smallChange());
    h.drag("A1.SimulaceScroll", 0, A1->SimulaceScroll->height());
    EXPECT_GE(A1->KodPoruchy->absTop() + A1->KodPoruchy->height(), 0);
    EXPECT_LE(A1->KodPoruchy->absTop() + A1->KodPoruchy->height(), A1->clientHeight());
    h.click("A1.KodPoruchy");
    EXPECT_TRUE(A1->KodPoruchy->checked());
    // A typed banner text arms its countdown at the first key; read-only cells take no keys.
    h.type("A1.Varovani", "Vlak");
    EXPECT_EQ(A1->Varovani->text(), "Vlak");
    EXPECT_EQ(A1->VarovaniT->value(), 6);
    h.type("A1.SmerA", "x");
    EXPECT_EQ(A1->SmerA->text(), "Poloautoblok");
    // A clock cell mended by hand: the clock goes on from it.
    h.focus("A1.Sekunda");
    h.key(8);
    h.key(8);
    h.keyPress("5");
    h.keyPress("0");
    h.advance(1000);
    EXPECT_EQ(A1->Sekunda->text(), "51");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// The layouts bind handlers by name, and building a window fails on a name no one registered; the
// other way round, a registered handler that no layout binds is a misspelling or dead code.
TEST(Handlers, EveryRegisteredHandlerIsBoundBySomeLayout) {
    std::set<std::string> bound;
    auto add = [&bound](const auto& names) { bound.insert(names.begin(), names.end()); };
    add(layouts::TA0::BoundHandlers);
    add(layouts::TA1::BoundHandlers);
    add(layouts::TA2::BoundHandlers);
    add(layouts::TA3::BoundHandlers);
    add(layouts::TA4::BoundHandlers);
    add(layouts::TA5::BoundHandlers);
    add(layouts::TA6::BoundHandlers);
    add(layouts::TA7::BoundHandlers);
    add(layouts::TA8::BoundHandlers);
    add(layouts::TA9::BoundHandlers);
    EXPECT_TRUE(bound.count("TA1.HodinyTimer"));
    for (const std::string& name : forms::HandlerRegistry::global().names()) EXPECT_TRUE(bound.count(name)) << name;
}
