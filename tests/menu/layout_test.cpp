// The menu's layout: the templates' integer arithmetic on four screens, the 100 steps of the
// layout phase, and the menu a replayed intro brings back without a new layout.
#include <gtest/gtest.h>

#include "menu/layout.h"
#include "menu/menu_fixture.h"

namespace {

using testing_support::Box;
using testing_support::box;

using menu::Placement;
using menu::Template;
using testing_support::MenuTest;

struct TemplateCase {
    int width, height;
    Template tpl;
    int slot;
    Placement expected;
};

// Worked out by hand from the design's factors, each product taken whole: 480 x 0.1916 = 91.97
// gives 91, and 720 x 0.35 gives 252 (a floating-point product gives 251.99... and so 251).
const TemplateCase kTemplates[] = {
    {640, 480, Template::MainButton, 1, {16, 91, 40, 40, 0}},
    {640, 480, Template::MainLabel, 4, {80, 291, 160, 24, 16}},
    {640, 480, Template::Page, 0, {320, 0, 320, 480, 0}},
    {640, 480, Template::RowLabel, 5, {8, 355, 241, 24, 16}},
    {640, 480, Template::RowButton, 3, {264, 219, 40, 40, 0}},
    {640, 480, Template::NameCaption, 2, {8, 139, 296, 25, 16}},
    {640, 480, Template::NameFrame, 2, {8, 168, 296, 33, 0}},
    {640, 480, Template::NameEdit, 4, {16, 296, 280, 31, 16}},
    {1024, 768, Template::MainButton, 1, {25, 147, 65, 65, 0}},
    {1024, 768, Template::MainLabel, 1, {128, 159, 257, 39, 25}},
    {1024, 768, Template::MainLabel, 4, {128, 467, 257, 39, 25}},
    {1024, 768, Template::Page, 0, {512, 0, 512, 768, 0}},
    {1024, 768, Template::RowLabel, 5, {12, 569, 385, 39, 25}},
    {1024, 768, Template::RowButton, 3, {422, 351, 65, 65, 0}},
    {1024, 768, Template::NameCaption, 2, {12, 223, 475, 40, 25}},
    {1024, 768, Template::NameFrame, 2, {12, 268, 475, 52, 0}},
    {1024, 768, Template::NameEdit, 4, {25, 475, 449, 49, 25}},
    {1280, 720, Template::MainButton, 1, {32, 137, 81, 61, 0}},
    {1280, 720, Template::MainLabel, 4, {160, 437, 321, 37, 24}},
    {1280, 720, Template::Page, 0, {640, 0, 640, 720, 0}},
    {1280, 720, Template::RowLabel, 5, {16, 533, 482, 37, 24}},
    {1280, 720, Template::RowButton, 3, {528, 329, 81, 61, 0}},
    {1280, 720, Template::NameCaption, 2, {16, 209, 593, 37, 24}},
    {1280, 720, Template::NameFrame, 2, {16, 252, 593, 49, 0}},
    {1280, 720, Template::NameEdit, 4, {32, 445, 561, 46, 24}},
    {1920, 1080, Template::MainButton, 1, {48, 206, 122, 92, 0}},
    {1920, 1080, Template::MainLabel, 4, {240, 656, 482, 56, 36}},
    {1920, 1080, Template::Page, 0, {960, 0, 960, 1080, 0}},
    {1920, 1080, Template::RowLabel, 5, {24, 800, 723, 56, 36}},
    {1920, 1080, Template::RowButton, 3, {792, 494, 122, 92, 0}},
    {1920, 1080, Template::NameCaption, 2, {24, 314, 890, 56, 36}},
    {1920, 1080, Template::NameFrame, 2, {24, 378, 890, 74, 0}},
    {1920, 1080, Template::NameEdit, 4, {48, 668, 842, 69, 36}},
};

std::string describe(const Placement& p) {
    return std::to_string(p.left) + "," + std::to_string(p.top) + " " + std::to_string(p.width) + "x" +
           std::to_string(p.height) + " font " + std::to_string(p.font);
}

TEST(MenuLayoutArithmetic, EveryTemplateTakesItsProductsWholeOnEveryScreen) {
    for (const TemplateCase& c : kTemplates) {
        const Placement got = menu::place(c.tpl, c.slot, c.width, c.height);
        EXPECT_EQ(describe(got), describe(c.expected)) << c.width << " x " << c.height << ", template "
                                                      << int(c.tpl) << " slot " << c.slot;
    }
    EXPECT_EQ(describe(menu::progressBar(1024, 768)), describe({39, 691, 947, 36, 0}));
}

class LayoutPhaseTest : public MenuTest {
protected:
    // From the end of the intro to layout position n (each step is one 10 ms tick).
    void toLayoutPhase() {
        start();
        for (int i = 0; i < 3; ++i) h.key(13);
        ASSERT_TRUE(A0->X6->on());
        ASSERT_EQ(A0->E9->position(), 0);
    }
    void steps(int n) { h.advance(10 * n); }
};

TEST_F(LayoutPhaseTest, OnePositionEveryTenMillisecondsAndTheMenuAtOneHundred) {
    toLayoutPhase();
    const Box designButton = box(*A0->F4);
    steps(1);
    EXPECT_EQ(A0->E9->position(), 1);
    EXPECT_EQ(box(*A0->F0), (Box{0, 0, 1024, 768}));
    EXPECT_EQ(box(*A0->F1), (Box{0, 0, 347, 132}));
    EXPECT_EQ(box(*A0->F2), (Box{0, 132, 103, 504}));
    EXPECT_EQ(box(*A0->F3), (Box{0, 636, 347, 132}));
    EXPECT_EQ(box(*A0->F4), designButton);  // the next position
    steps(1);
    EXPECT_EQ(box(*A0->F4), (Box{25, 147, 65, 65}));
    EXPECT_EQ(box(*A0->F5), (Box{128, 159, 257, 39}));
    EXPECT_EQ(A0->F5->font().size, 25);
    EXPECT_EQ(A0->F4->picture(), A0->Tl1->picture());

    // The faults are switched on with their button's picture at position 29, not before.
    steps(26);
    EXPECT_EQ(A0->E9->position(), 28);
    EXPECT_FALSE(A1->KodPoruchy->checked());
    steps(1);
    EXPECT_TRUE(A1->KodPoruchy->checked());
    EXPECT_EQ(A0->L0->picture(), A0->Tl3->picture());

    steps(70);
    EXPECT_EQ(A0->E9->position(), 99);
    EXPECT_FALSE(A0->F0->visible());
    EXPECT_TRUE(A0->E8->visible());
    steps(1);
    EXPECT_EQ(A0->E9->position(), 100);
    EXPECT_TRUE(A0->F0->visible());
    EXPECT_FALSE(A0->E8->visible());
    EXPECT_FALSE(A0->E9->visible());
    EXPECT_FALSE(A0->X6->on());
    // The first appearance: every main button at rest and no page.
    for (forms::Panel* page : {A0->G4, A0->I9, A0->K0, A0->L1, A0->M2, A0->N7, A0->U2, A0->V1})
        EXPECT_FALSE(page->visible()) << page->name();
    EXPECT_EQ(box(*A0->G4), (Box{512, 0, 512, 768}));
    EXPECT_EQ(box(*A0->V2), (Box{25, 313, 462, 39}));
    EXPECT_EQ(A0->U4->font().size, 41);  // 768 x 0.0542 points
    EXPECT_TRUE(h.messages().empty());
}

// The trap of a floating-point product, in a whole layout run: 720 x 0.35 is 252.
TEST(MenuLayoutScreens, TheNamesFrameOfRowTwoStandsAt252OnA720LineScreen) {
    testing_support::MenuProgram p(1280, 720);
    p.enterMenu();
    EXPECT_EQ(A0->M7->top(), 252);
    EXPECT_EQ(A0->F4->width(), 81);
    EXPECT_EQ(A0->F4->height(), 61);
    EXPECT_EQ(A0->E9->width(), 1184);
}

}  // namespace
