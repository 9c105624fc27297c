// The scenario fixture itself: waits on the game clock, the report of a wait that fails, and the
// reset of the program-wide state between stories.
#include <algorithm>
#include <typeinfo>
#include <variant>

#include "forms/handlers.h"
#include "forms/program_state.h"
#include "forms/random.h"
#include "support/scenario.h"
#include "timetable/file/timetable_file.h"
#include "views/frame.h"

namespace {

using forms::headless::WaitFailed;
using testing_support::ScenarioTest;

// The message of the failure that `story` throws (empty when it throws none).
template <class F>
std::string failureOf(F story) {
    try {
        story();
    } catch (const WaitFailed& e) {
        return e.what();
    }
    return {};
}

TEST_F(ScenarioTest, UntilClockStopsOnTheSecondAndCrossesMidnight) {
    startAt("23:58");
    untilClock("23:58");
    EXPECT_EQ(clockText(), "23:58:00");
    setSpeed("64");
    untilClock("0:00:30");
    EXPECT_EQ(clockText(), "0:00:30");
    untilClock("0:00:30");  // already there: no time passes
    EXPECT_EQ(clockText(), "0:00:30");
    EXPECT_THROW(untilClock("24:00"), std::invalid_argument);
}

TEST_F(ScenarioTest, AFailedWaitSaysWhatItAwaitedTheClockAndTheLastMessages) {
    startAt("7:20");
    h.app().showMessage("Error A1H");
    const std::string never = failureOf([&] { until("the offer of 2601", [] { return false; }, 5000); });
    EXPECT_NE(never.find("the offer of 2601"), std::string::npos) << never;
    EXPECT_NE(never.find("5000 ms"), std::string::npos) << never;
    EXPECT_NE(never.find("the clock reads 7:20:04 at speed 1"), std::string::npos) << never;
    EXPECT_NE(never.find("\"Error A1H\""), std::string::npos) << never;
    // A paused clock never reaches the time: the wait ends at once and says so.
    setSpeed("P");
    const std::string paused = failureOf([&] { untilClock("7:45"); });
    EXPECT_NE(paused.find("the clock to read 7:45"), std::string::npos) << paused;
    EXPECT_NE(paused.find("at speed P"), std::string::npos) << paused;
    // A clock stopped on the way by a pause fails when the pause comes, not a day later.
    setSpeed("1");
    const int64_t before = h.now();
    A1->Hodiny->onTimer = [](forms::Control&) { A1->Rychlost->setText("P"); };
    EXPECT_FALSE(failureOf([&] { untilClock("8:00"); }).empty());
    EXPECT_LE(h.now() - before, 1000);
}

// Everything a story may leave behind outside the windows.
TEST(ProgramStateTest, OneResetReturnsEveryProgramWideStateToProgramStart) {
    lorenov::resetProgramState();
    forms::globalRandom().next(10);
    lorenov::views::viewKeys(lorenov::views::View::DK).wheelVertical = true;
    auto phase = [] {};
    core::tickPhases().nabidkyVlaku = phase;
    auto handler = [](forms::Control&) {};
    auto& handlers = forms::HandlerRegistry::global();
    handlers.onNotify("TA1.HodinyTimer", handler);
    handlers.onNotify("TScratch.Extra", handler);
    timetable::sizeFileTrains(3);

    lorenov::resetProgramState();
    EXPECT_EQ(forms::globalRandom().seed(), 0u);
    EXPECT_FALSE(lorenov::views::viewKeys(lorenov::views::View::DK).wheelVertical);
    // The phases and handlers are the program's own again.
    EXPECT_NE(core::tickPhases().nabidkyVlaku.target_type(), typeid(phase));
    EXPECT_FALSE(handlers.has("TScratch.Extra"));
    ASSERT_TRUE(handlers.has("TA1.HodinyTimer"));
    EXPECT_NE(std::get<forms::NotifyEvent>(*handlers.find("TA1.HodinyTimer")).target_type(), typeid(handler));
    EXPECT_TRUE(timetable::RadkyVlaku.empty());
    EXPECT_TRUE(timetable::StavyVlaku.empty());
    const auto names = forms::ProgramState::global().names();
    for (const char* name : {"random seed", "tick phases", "view keys", "due flags", "file-train list"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
