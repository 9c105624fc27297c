// From the start screen into the menu: the options dialog, "Start" with its geometry, the intro
// stepped by its timer, by Enter and by clicks, and the data directory the dialog chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/layout.h"
#include "forms/files.h"
#include "menu/menu_fixture.h"
#include "timetable/data_dir.h"

namespace {

using testing_support::Box;
using testing_support::box;

using testing_support::MenuTest;

// Which slide shows, or "layout" in the layout phase, or "" with none of them.
std::string phase() {
    if (A0->E5->visible()) return "slide 1";
    if (A0->E6->visible()) return "slide 2";
    if (A0->E7->visible()) return "slide 3";
    if (A0->E9->visible()) return "layout";
    return "";
}

class IntroTest : public MenuTest {};

TEST_F(IntroTest, StartFillsTheScreenCentresTheSlidesAndSizesTheBar) {
    start();
    EXPECT_EQ(box(*A0), (Box{0, 0, 1024, 768}));
    for (forms::Control* c : {static_cast<forms::Control*>(A0->B0), static_cast<forms::Control*>(A0->B1),
                              static_cast<forms::Control*>(A0->B2), static_cast<forms::Control*>(A0->B3)})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_EQ(box(*A0->E5), (Box{112, 84, 800, 600}));
    EXPECT_EQ(box(*A0->E6), (Box{143, 270, 738, 227}));
    EXPECT_EQ(box(*A0->E7), (Box{143, 194, 738, 379}));
    EXPECT_EQ(box(*A0->E8), (Box{0, 0, 1024, 768}));
    EXPECT_EQ(box(*A0->E9), (Box{39, 691, 947, 36}));
    EXPECT_EQ(A0->color(), forms::colors::White);
    EXPECT_EQ(phase(), "slide 1");
    EXPECT_TRUE(A0->X5->on());
    EXPECT_FALSE(A0->J8->visible());  // the diagnostics were not allowed
}

TEST_F(IntroTest, AClickStepsAtOnceAndTheTimerKeepsItsPeriod) {
    start();
    h.advance(1000);
    h.click("A0.E5");
    EXPECT_EQ(phase(), "slide 2");
    EXPECT_EQ(A0->color(), forms::colors::White);
    h.advance(3999);
    EXPECT_EQ(phase(), "slide 2");
    h.advance(1);  // 5 s after "Start": the timer's own step
    EXPECT_EQ(phase(), "slide 3");
    EXPECT_EQ(A0->color(), forms::Color(0, 153, 255));
    h.advance(5000);
    EXPECT_EQ(phase(), "layout");
    EXPECT_EQ(A0->color(), forms::colors::Black);
    EXPECT_FALSE(A0->X5->on());
    EXPECT_TRUE(A0->X6->on());
    EXPECT_TRUE(A0->E8->visible());
}

TEST_F(IntroTest, EnterStepsOneSlideAndDoesNothingOutsideTheIntro) {
    h.key(13);  // the start screen
    EXPECT_EQ(phase(), "");
    EXPECT_TRUE(A0->B1->visible());
    start();
    h.key(13);
    EXPECT_EQ(phase(), "slide 2");
    h.key(13);
    EXPECT_EQ(phase(), "slide 3");
    h.key(13);
    EXPECT_EQ(phase(), "layout");
    const int bar = A0->E9->position();
    h.key(13);  // the layout phase
    EXPECT_EQ(phase(), "layout");
    EXPECT_EQ(A0->E9->position(), bar);
    h.until("the menu", [] { return A0->F0->visible(); }, 2000);
    h.key(13);  // the menu
    EXPECT_EQ(phase(), "");
    EXPECT_TRUE(A0->F0->visible());
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(IntroTest, TheOptionsDialogOpensWithABorderAndClosesCentred) {
    h.mouseMove("A0.B2");
    h.click("A0.B2");
    EXPECT_EQ(A0->borderStyle(), forms::BorderStyle::Single);
    EXPECT_EQ(A0->width(), 406);
    EXPECT_EQ(A0->height(), 331);
    EXPECT_TRUE(A0->B4->visible());
    EXPECT_TRUE(A0->B2->transparent());
    h.click("A0.E4");
    EXPECT_EQ(A0->borderStyle(), forms::BorderStyle::None);
    EXPECT_EQ(box(*A0), (Box{312, 234, 400, 300}));
    EXPECT_FALSE(A0->B4->visible());
}

// The dialog fills the whole client area of its framed window: no strip of the start screen shows
// through below it, at any point, however often the dialog is opened.
TEST_F(IntroTest, TheOptionsDialogCoversTheWholeWindow) {
    for (int opening = 0; opening < 2; ++opening) {
        h.mouseMove("A0.B2");
        h.click("A0.B2");
        ASSERT_EQ(A0->clientWidth(), 400);
        ASSERT_EQ(A0->clientHeight(), 331 - 25 - 3);  // the title bar and the frame
        for (int y = 0; y < A0->clientHeight(); ++y) {
            for (int x = 0; x < A0->clientWidth(); ++x) {
                const forms::Control* hit = h.app().hitTest(*A0, x, y);
                while (hit && hit != A0->B4 && hit != A0) hit = hit->parent();
                ASSERT_EQ(hit, A0->B4) << "at " << x << "," << y;
            }
        }
        h.click("A0.E4");
    }
}

TEST_F(IntroTest, TheDiagnosticsEntryShowsOnlyWhenAllowedBeforeStart) {
    h.mouseMove("A0.B2");
    h.click("A0.B2");
    h.chooseTab("A0.B5", "Možnosti");
    h.toggle("A0.D5", "Povolit přístup do diagnostiky");
    h.click("A0.E4");
    enterMenu();
    EXPECT_TRUE(A0->J8->visible());
    EXPECT_TRUE(A0->J9->visible());
    // The diagnostics face: with its border and tabs, the menu held until it closes.
    A0->F7->setFontColor(forms::colors::Green);  // a game runs
    press("A0.F6");
    press("A0.J9");
    EXPECT_TRUE(A1->visible());
    EXPECT_TRUE(A1->B00->visible());
    EXPECT_FALSE(A1->SouZST->visible());
    EXPECT_EQ(A1->borderStyle(), forms::BorderStyle::Single);
    EXPECT_FALSE(A0->enabled());
    EXPECT_EQ(A0->J9->picture(), A0->Tl5->picture());
    A1->close();  // its close box
    EXPECT_TRUE(A0->enabled());
    EXPECT_EQ(A0->J9->picture(), A0->Tl1->picture());
}

// The directory chooser: a directory entered by its path or opened in the list becomes the data
// directory; one that does not exist is refused and the old one stays.
TEST_F(IntroTest, TheDataDirectoryIsChosenInTheDialogAndANonExistentOneIsRefused) {
    testing_support::DataDir d;
    std::filesystem::create_directories(d.at("Gvd"));
    std::ofstream(d.at("Gvd/a.47g")) << "x\n";
    const std::string first = A0->C3->directory();
    EXPECT_EQ(first, forms::files::currentDirectory());

    h.mouseMove("A0.B2");
    h.click("A0.B2");
    h.chooseTab("A0.B5", "Zdroje");
    h.type("A0.C2", "/no/such/directory");
    h.key(13);
    EXPECT_EQ(A0->C3->directory(), first);
    EXPECT_EQ(A0->C2->text(), first);
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_NE(h.messages()[0].find("/no/such/directory"), std::string::npos);

    A0->C2->setText("");
    h.type("A0.C2", d.path());
    h.click("A0.C6");
    EXPECT_EQ(A0->C3->directory(), d.path());
    EXPECT_EQ(A0->C4->caption(), d.path());
    // The list opens its folders by a double click.
    const int row = A0->C3->itemHeight(), top = forms::ListBox::BorderWidth + row / 2;
    h.dblClick("A0.C3", 20, top + row);  // the second entry: "Gvd" after ".."
    EXPECT_EQ(A0->C3->directory(), d.at("Gvd"));
    h.dblClick("A0.C3", 20, top);  // ".."
    EXPECT_EQ(A0->C3->directory(), d.path());
    h.click("A0.E4");
    start();
    EXPECT_EQ(A0->GVD1->items(), std::vector<std::string>{"a.47g"});
    EXPECT_EQ(h.messages().size(), 1u);
}

TEST_F(IntroTest, ADataDirectoryWithoutTimetablesGivesAnEmptyListAndNoFailure) {
    testing_support::DataDir d;
    A0->C3->setDirectory(d.path());
    start();
    EXPECT_TRUE(A0->GVD1->items().empty());
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(phase(), "slide 1");
}

class SmallScreenTest : public ::testing::Test, public testing_support::MenuProgram {
protected:
    SmallScreenTest() : MenuProgram(640, 480) {}
};

// A slide larger than the screen is centred and cut on all sides.
TEST_F(SmallScreenTest, ASlideLargerThanTheScreenIsCentredWithNegativeOffsets) {
    start();
    EXPECT_EQ(box(*A0->E5), (Box{-80, -60, 800, 600}));
    EXPECT_EQ(box(*A0->E9), (Box{24, 432, 592, 23}));
}

}  // namespace
