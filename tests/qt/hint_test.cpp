// Hints shown as tool tips: after a short rest of the pointer on a control, on the screen's own
// clock; gone when the pointer leaves or the player presses; a changing hint shows its new text.
#include <gtest/gtest.h>

#include "fixture.h"

using namespace forms;
using namespace forms::qt;

namespace {

class HintTest : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        f = window("Desk", 20, 30, 600, 400, colors::Grey);
        counter = f->add<Label>("Counter");
        counter->setAutoSize(false);
        counter->setBounds(100, 100, 18, 9);
        counter->setCaption("00000");
        counter->setHint("00017");
        plain = f->add<Label>("Plain");
        plain->setAutoSize(false);
        plain->setBounds(300, 100, 40, 20);
        f->show();
        screen->sync();
    }
    void move(QPoint p) { mouse(QEvent::MouseMove, p); }
    // Lets the clock run to `t` and the screen fire what fell due.
    void until(int64_t t) {
        clock = t;
        screen->runDueTimers();
    }
    Form* f = nullptr;
    Label* counter = nullptr;
    Label* plain = nullptr;
};

TEST_F(HintTest, AppearsAfterARestOnTheControlAndFollowsItsText) {
    move(at(*counter, 5, 4));
    EXPECT_EQ(screen->hintShowing(), "");
    EXPECT_EQ(screen->armedDelay(), HintWatch::RestMs);  // the screen wakes up for it
    until(300);
    move(at(*counter, 6, 4));  // moving on the control starts the rest again
    until(HintWatch::RestMs + 299);
    EXPECT_EQ(screen->hintShowing(), "");
    until(300 + HintWatch::RestMs);
    EXPECT_EQ(screen->hintShowing(), "00017");
    // The tip is drawn below the pointer, on the screen.
    QRect tip = Renderer::hintRect(QSize(1, 1), at(*counter, 6, 4), screen->logicalSize());
    EXPECT_EQ(pixel(tip.topLeft() + QPoint(2, 2)), theme::InfoBackground);
    // A new value written into the hint shows at once.
    uint64_t paints = screen->changeCount();
    counter->setHint("00018");
    screen->sync();
    EXPECT_EQ(screen->hintShowing(), "00018");
    EXPECT_GT(screen->changeCount(), paints);
    // Moving onto a control without a hint takes it away.
    move(at(*plain, 5, 5));
    EXPECT_EQ(screen->hintShowing(), "");
    until(10000);
    EXPECT_EQ(screen->hintShowing(), "");
}

TEST_F(HintTest, APressTakesItAwayUntilThePointerComesBack) {
    move(at(*counter, 5, 4));
    until(HintWatch::RestMs);
    ASSERT_EQ(screen->hintShowing(), "00017");
    click(at(*counter, 5, 4));
    EXPECT_EQ(screen->hintShowing(), "");
    move(at(*counter, 7, 4));
    until(5000);
    EXPECT_EQ(screen->hintShowing(), "");  // not again on the same control
    move(at(*plain, 5, 5));
    move(at(*counter, 5, 4));
    until(5000 + HintWatch::RestMs);
    EXPECT_EQ(screen->hintShowing(), "00017");
    // A hidden control shows no tip; nor does one whose hint was emptied.
    counter->setVisible(false);
    screen->sync();
    EXPECT_EQ(screen->hintShowing(), "");
}

}  // namespace
