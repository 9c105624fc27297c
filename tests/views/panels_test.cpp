// The signal boxes' day/night switches and the platform view's bottom-panel tabs and buttons.
#include <algorithm>

#include "support/game.h"
#include "views/panels.h"

using testing_support::GameTest;
namespace colors = forms::colors;

// The A8 switch recolours the F, H, J, L and N lamps of the A5 view, and the A7 switch the K, I, M
// and G lamps, so each click is checked on lamps of both groups.
TEST_F(GameTest, DayNightSwitchColoursOnlyItsOwnSignalsLamps) {
    int top = A8->DN->top();
    A8->show();
    h.click("A8.DN");
    EXPECT_TRUE(A8->DN2->visible());
    EXPECT_EQ(A8->DN->top(), top + 2);
    struct Case {
        forms::Shape* lamp;
        forms::Color colour;
    };
    // The first six lamps belong to the clicked switch and must show night colours. KB and GC
    // belong to the A7 switch and keep their day colours, Lime and Red.
    for (auto c : std::vector<Case>{{A5->F1, colors::Green}, {A5->H2, colors::Maroon}, {A5->J3, colors::Silver},
                                    {A5->L4, colors::Olive}, {A5->N1, colors::Silver}, {A5->N2, colors::Navy},
                                    {A5->KB, colors::Lime}, {A5->GC, colors::Red}})
        EXPECT_EQ(c.lamp->brushColor(), c.colour) << c.lamp->path();
    // A hidden lamp is coloured too, and shows in the night colour when its aspect lights it.
    A1->C19->setText("Volno");
    EXPECT_TRUE(A5->J1->visible());
    EXPECT_EQ(A5->J1->brushColor(), colors::Green);
    h.click("A8.DN");
    EXPECT_FALSE(A8->DN2->visible());
    EXPECT_EQ(A8->DN->top(), top);
    // The second click repaints J1 while it is lit, so a change back to day does not wait for the
    // next aspect.
    EXPECT_EQ(A5->J1->brushColor(), colors::Lime);
    A7->show();
    h.click("A7.DN");
    EXPECT_EQ(A5->MD->brushColor(), colors::Silver);
    // L3 belongs to the A8 switch, which is back at day, so it stays White while MD turns Silver.
    EXPECT_EQ(A5->L3->brushColor(), colors::White);
}

TEST_F(GameTest, BottomPanelTabsOpenOnePanelAtATime) {
    A5->show();
    // The flags give the expected visibility of PanelA, PanelB and PanelC once the tab has been
    // clicked.
    struct Step {
        const char* tab;
        bool a, b, c;
    };
    // The steps build on one another: TlL3 opens C, TlL2 replaces C with B, a second click on TlL2
    // closes B and leaves no panel open, and TlL1 then opens A from that closed state.
    for (auto s : std::vector<Step>{{"A5.TlL3", false, false, true}, {"A5.TlL2", false, true, false},
                                    {"A5.TlL2", false, false, false}, {"A5.TlL1", true, false, false}}) {
        h.click(s.tab);
        EXPECT_EQ(A5->PanelA->visible(), s.a) << s.tab;
        EXPECT_EQ(A5->PanelB->visible(), s.b) << s.tab;
        EXPECT_EQ(A5->PanelC->visible(), s.c) << s.tab;
        for (auto* t : {A5->TlL1, A5->TlL2, A5->TlL3}) {
            // A tab is lit only while its own panel is open, so after the third step all three
            // must be Green.
            bool open = (t == A5->TlL1 && s.a) || (t == A5->TlL2 && s.b) || (t == A5->TlL3 && s.c);
            EXPECT_EQ(t->color(), open ? colors::Lime : colors::Green) << s.tab << " " << t->name();
        }
    }
}

TEST_F(GameTest, HidingSignalsAndPlatformsIsUndoneExactly) {
    A5->show();
    // Captures position, width and visibility together, so one comparison at the end catches a
    // control that came back shifted, stretched or still hidden.
    auto snapshot = [] {
        std::vector<std::tuple<int, int, bool>> v;
        for (auto* c : std::vector<forms::Control*>{A5->KA, A5->KE, A5->GA, A5->J0, A5->J4, A5->N2, A5->Peron1a, A5->Peron5a})
            v.emplace_back(c->left(), c->width(), c->visible());
        return v;
    };
    auto before = snapshot();
    int ka = A5->KA->left(), j0 = A5->J0->left(), peron = A5->Peron2c->left(), width = A5->Peron2c->width();
    h.click("A5.TlL3");
    h.click("A5.PC05");
    EXPECT_EQ(A5->PC05->caption(), "zobrazit návěstidla");
    // Signals leave towards their own side, KA to the right and J0 to the left. The platform fills
    // the freed space by growing 100 at each end: its left edge moves by -100 and its width grows
    // by 200, which puts its right edge at +100.
    EXPECT_EQ(A5->KA->left(), ka + 100);
    EXPECT_EQ(A5->J0->left(), j0 - 100);
    EXPECT_EQ(A5->Peron2c->left(), peron - 100);
    EXPECT_EQ(A5->Peron2c->width(), width + 200);
    h.click("A5.PC06");
    EXPECT_EQ(A5->PC06->caption(), "zobrazit nástupiště");
    EXPECT_FALSE(A5->Peron4a->visible());
    EXPECT_EQ(A5->KA->left(), ka + 100);  // hiding the platforms moves no signal
    // Both toggles are undone, platforms first and signals second, before the state is compared
    // with the first snapshot.
    h.click("A5.PC06");
    h.click("A5.PC05");
    EXPECT_EQ(A5->PC05->caption(), "skrýt návěstidla");
    EXPECT_EQ(snapshot(), before);
}

// The track-number boards at the platforms' ends stand at those ends as the canvas is laid out,
// go with them when the signals are cleared off the view and hide with the platforms; the
// station building and its name stay in the middle.
TEST_F(GameTest, PlatformBoardsStayAtThePlatformsEndsAndHideWithThem) {
    A5->show();
    // The end is the platform's left plus its width, and boards are expected 4 pixels inside
    // either edge.
    const int canvas = A5->D5->width(), end = A5->Peron1a->left() + A5->Peron1a->width();
    for (forms::Control* b : lorenov::views::platformBoards(true)) EXPECT_EQ(b->left() + b->width(), end - 4) << b->name();
    for (forms::Control* b : lorenov::views::platformBoards(false)) EXPECT_EQ(b->left(), A5->Peron1a->left() + 4) << b->name();
    EXPECT_EQ(A5->Budova->left(), (canvas - A5->Budova->width()) / 2);
    EXPECT_EQ(A5->NazevStanice->left() + A5->NazevStanice->width() / 2, A5->Budova->left() + A5->Budova->width() / 2);
    h.click("A5.TlL3");
    h.click("A5.PC05");
    // The platforms have just been widened, so the expected places are read afresh from their
    // current edges rather than from the values saved above.
    EXPECT_EQ(A5->TabuleL1->left(), A5->Peron4a->left() + 4);
    EXPECT_EQ(A5->TabuleP8->left() + A5->TabuleP8->width(), A5->Peron5a->left() + A5->Peron5a->width() - 4);
    h.click("A5.PC06");
    for (bool right : {false, true})
        for (forms::Control* b : lorenov::views::platformBoards(right)) EXPECT_FALSE(b->visible()) << b->name();
    h.click("A5.PC06");
    EXPECT_TRUE(A5->TabuleP3->visible());
}

// A train standing at a platform's end covers the track-number board there unless the board is
// drawn after (above) every vehicle of the canvas.
TEST_F(GameTest, PlatformBoardsAreDrawnAboveTheTrains) {
    const std::vector<forms::Control*>& drawn = A5->D5->children();
    // Gives a control's index among the canvas's children, where a later child is drawn above an
    // earlier one. A control that is not a child yields the size of the list.
    auto order = [&](const forms::Control* c) { return std::find(drawn.begin(), drawn.end(), c) - drawn.begin(); };
    ptrdiff_t lastVehicle = -1;
    for (const auto& track : A5->Tracks)
        for (const forms::Image* slot : track.Slots) lastVehicle = std::max(lastVehicle, order(slot));
    // Fails if no vehicle slot was found at all, since the search starts at -1.
    ASSERT_GE(lastVehicle, 0);
    // An index equal to the size means that some slot is not a child of this canvas, which would
    // make the comparison below meaningless.
    ASSERT_LT(lastVehicle, ptrdiff_t(drawn.size()));
    for (bool right : {false, true})
        for (forms::Control* b : lorenov::views::platformBoards(right)) {
            // A board with another parent would get the list size as its index and pass the next
            // check without being drawn above anything here.
            ASSERT_EQ(b->parent(), A5->D5) << b->name();
            EXPECT_GT(order(b), lastVehicle) << b->name();
        }
}

TEST_F(GameTest, TheLargestLogicalScreenLeavesEveryScrollingCanvasASpan) {
    // A5 is left out because its canvas is fitted to the screen and does not scroll.
    for (forms::Form* view : std::vector<forms::Form*>{A6, A7, A8}) {
        auto* d5 = &h.control(view->name() + ".D5");
        // This difference is the horizontal scroll range, which the scroll formulas divide by, so
        // it must stay above zero even on the widest screen.
        EXPECT_GT(d5->width() - lorenov::MaxScreenWidth - 2, 0) << view->name();
        EXPECT_GT(d5->height() - lorenov::MaxScreenHeight - 4, 0) << view->name();
    }
}

// Every lamp of the platform view with its day and night colour: the layout draws the day colour,
// one click of its signal box's switch the night colour, a second the day colour again; the other
// signal box's lamps keep theirs throughout.
TEST_F(GameTest, DayNightRoundTripOfEveryPlatformLamp) {
    struct Family {
        forms::Color day, night;
    };
    const Family green{colors::Lime, colors::Green}, red{colors::Red, colors::Maroon}, white{colors::White, colors::Silver},
        yellow{colors::Yellow, colors::Olive}, blue{colors::Blue, colors::Navy};
    struct Lamp {
        const char* name;
        const Family* family;
    };
    // Lamps driven by the A8 switch. The digit does not fix the colour: N1 is white where the
    // other groups' first lamp is green, and N2 is the only blue one.
    const std::vector<Lamp> st2 = {
        {"J1", &green}, {"J2", &red}, {"J3", &white}, {"J4", &yellow}, {"H1", &green}, {"H2", &red},
        {"H3", &white}, {"H4", &yellow}, {"L1", &green}, {"L2", &red}, {"L3", &white}, {"L4", &yellow},
        {"F1", &green}, {"F2", &red}, {"F3", &white}, {"F4", &yellow}, {"N1", &white}, {"N2", &blue},
    };
    const std::vector<Lamp> st1 = {
        {"KB", &green}, {"KC", &red}, {"KD", &white}, {"KE", &yellow}, {"IB", &green}, {"IC", &red},
        {"ID", &white}, {"IE", &yellow}, {"MB", &green}, {"MC", &red}, {"MD", &white}, {"ME", &yellow},
        {"GB", &green}, {"GC", &red}, {"GD", &white}, {"GE", &yellow},
    };
    // Reads the brush colour whatever the lamp's visibility, so lamps that are currently dark are
    // checked as well.
    auto expectColours = [&](const std::vector<Lamp>& lamps, bool night, const char* when) {
        for (const Lamp& l : lamps)
            EXPECT_EQ(h.get<forms::Shape>(std::string("A5.") + l.name).brushColor(), night ? l.family->night : l.family->day)
                << l.name << " " << when;
    };
    struct Box {
        const char* sw;
        const char* indicator;
        const std::vector<Lamp>& own;
        const std::vector<Lamp>& other;
    };
    // Each box is returned to day before the next one starts, which is why the other box's lamps
    // can always be expected in day colours.
    for (const Box& b : {Box{"A8.DN", "A8.DN2", st2, st1}, Box{"A7.DN", "A7.DN2", st1, st2}}) {
        SCOPED_TRACE(b.sw);
        const int top = h.control(b.sw).top();
        EXPECT_EQ(h.control(b.sw).width(), 8);
        EXPECT_EQ(h.control(b.sw).height(), 9);
        EXPECT_EQ(h.control(b.indicator).width(), 6);
        EXPECT_EQ(h.control(b.indicator).height(), 6);
        EXPECT_FALSE(h.control(b.indicator).visible());
        // The first three characters are the window prefix, so "A8.DN" leads to "A8.DNPopis".
        EXPECT_EQ(h.control(std::string(b.sw).substr(0, 3) + "DNPopis").hint(), "Den-Noc");
        // Checked before the first click, so these colours come from the layout and not from the
        // switch.
        expectColours(b.own, false, "at creation");
        h.control(b.sw).form()->show();
        h.click(b.sw);
        EXPECT_TRUE(h.control(b.indicator).visible());
        EXPECT_EQ(h.control(b.sw).top(), top + 2);
        expectColours(b.own, true, "at night");
        expectColours(b.other, false, "at night of the other box");
        h.click(b.sw);
        EXPECT_FALSE(h.control(b.indicator).visible());
        EXPECT_EQ(h.control(b.sw).top(), top);
        expectColours(b.own, false, "back at day");
    }
}
