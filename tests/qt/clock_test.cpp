// The real clock: one timer armed for the earliest due, an overdue timer fires once, and events
// of the player count timers from the time they happen.
#include <gtest/gtest.h>

#include "fixture.h"
#include "layouts/Example2_layout.h"

using layouts::TExample2;

using namespace forms;
using namespace forms::qt;

namespace {

class ClockTest : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        e2 = app.createForm<TExample2>();
        e2->Fast->onTimer = [this](Control&) { fired.push_back(clock); };
        e2->show();
        screen->sync();
    }
    TExample2* e2 = nullptr;
    std::vector<int64_t> fired;
};

TEST_F(ClockTest, TenMillisecondTimerFiresOnTimeAndNeverInABurst) {
    EXPECT_EQ(screen->armedDelay(), -1);  // nothing is on
    clock = 5;
    screen->runEvent([&] { e2->Fast->setOn(true); });  // due at 15
    EXPECT_EQ(screen->armedDelay(), 10);
    clock = 14;
    screen->runDueTimers();
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(screen->armedDelay(), 1);
    clock = 15;
    screen->runDueTimers();
    EXPECT_EQ(fired, (std::vector<int64_t>{15}));
    EXPECT_EQ(screen->armedDelay(), 10);
    // Long overdue: once, then the period counts from now.
    clock = 1000;
    screen->runDueTimers();
    EXPECT_EQ(fired, (std::vector<int64_t>{15, 1000}));
    EXPECT_EQ(screen->armedDelay(), 10);
    screen->runEvent([&] { e2->Fast->setOn(false); });
    EXPECT_EQ(screen->armedDelay(), -1);
}

TEST_F(ClockTest, AOneMillisecondTimerWokenLateStillTicksAThousandTimesASecond) {
    // The backend's timer wakes every 3 ms (late for a 1 ms period, as a loaded system does); the
    // missed ticks are made up at each wake-up.
    screen->runEvent([&] {
        e2->Fast->setInterval(1);
        e2->Fast->setOn(true);
    });
    for (clock = 3; clock <= 1000; clock += 3) screen->runDueTimers();
    EXPECT_EQ(fired.size(), 999u);
    EXPECT_EQ(fired.back(), 999);
}

TEST_F(ClockTest, AClockFasterThanAWakeUpIsRunByWakeUpsAFewMillisecondsApart) {
    // The game clock at its top speed: the backend wakes every WakeMs, not every millisecond, and
    // each wake-up runs the ticks due since the last, so none is lost.
    screen->runEvent([&] {
        e2->Fast->setInterval(1);
        e2->Fast->setOn(true);
    });
    int wakeUps = 0;
    int64_t last = 0;
    for (clock = 1; clock <= 1000; clock += screen->armedDelay(), ++wakeUps) {
        screen->runDueTimers();
        last = clock;
        ASSERT_EQ(screen->armedDelay(), Screen::WakeMs);
    }
    EXPECT_EQ(wakeUps, 1000 / Screen::WakeMs);
    EXPECT_EQ(fired.size(), size_t(last));  // one tick for every millisecond up to the last wake-up
}

TEST_F(ClockTest, ATimerSwitchedOnByInputCountsFromThen) {
    // Nothing ran for a long time; a click switches the timer on.
    clock = 50000;
    e2->Option->onClick = [this](Control&) { e2->Fast->setOn(true); };
    click(at(*e2->Option, 5, 8));
    EXPECT_EQ(screen->armedDelay(), 10);
    clock = 50005;
    screen->runDueTimers();
    EXPECT_TRUE(fired.empty());
}

TEST_F(ClockTest, FramesOfTheTimersComeThirtyASecondAndFramesOfThePlayerSixty) {
    // A timer changes a label every 10 ms; the window was painted at 0.
    auto frame = [&] {  // the frame waiting is painted now
        screen->takePending();
        const uint64_t before = screen->frameCount();
        screen->update();
        for (int i = 0; i < 200 && screen->frameCount() == before; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_GT(screen->frameCount(), before);
    };
    Label* count = e2->add<Label>("Count");
    count->setBounds(4, 4, 60, 16);
    int n = 0;
    e2->Fast->onTimer = [&](Control&) { count->setCaption(std::to_string(++n)); };
    screen->runEvent([&] { e2->Fast->setOn(true); });
    frame();
    clock = 10;
    screen->runDueTimers();  // the timers' frame comes at 33
    EXPECT_EQ(screen->frameDelay(), Screen::TimerFrameMs - 10);
    clock = 12;
    screen->runEvent([&] { count->setCaption("click"); });  // the player's comes sooner, at 16
    EXPECT_EQ(screen->frameDelay(), Screen::FrameMs - 12);
    clock = 16;
    frame();
    clock = 20;
    screen->runDueTimers();
    EXPECT_EQ(screen->frameDelay(), 16 + Screen::TimerFrameMs - 20);
    clock = 30;
    screen->runDueTimers();  // joins the frame already waiting
    EXPECT_EQ(screen->frameDelay(), 16 + Screen::TimerFrameMs - 20);
    clock = 49;
    frame();
    // Long after the last frame a change is painted at once; right after one it waits.
    clock = 90;
    screen->runDueTimers();
    EXPECT_EQ(screen->frameDelay(), 0);
    clock = 150;
    frame();
    screen->runEvent([&] { count->setCaption("again"); });
    EXPECT_EQ(screen->frameDelay(), Screen::FrameMs);
}

TEST_F(ClockTest, TheQtTimerDrivesTheSchedulerWithoutHelp) {
    // The armed Qt timer itself runs the due timers when the event loop turns: with the fake clock
    // already past the due time, its zero delay fires at the next processing of events.
    screen->runEvent([&] { e2->Fast->setOn(true); });
    clock = 10;
    screen->sync();  // re-armed with the clock at the due time: no delay
    EXPECT_EQ(screen->armedDelay(), 0);
    for (int i = 0; i < 20 && fired.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    EXPECT_EQ(fired, (std::vector<int64_t>{10}));
}

}  // namespace
