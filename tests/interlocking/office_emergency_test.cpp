// The office's emergency buttons with their counters, the calling-on commands under their covers
// (through the window's real order of a double click's events), and the emergency releases.
#include "forms/failure.h"
#include "interlocking/counters.h"
#include "office_fixture.h"

namespace {

class OfficeEmergency : public testing_support::OfficeDesk {};

TEST(Counter, AdvancesWithItsCarryAndWraps) {
    const std::pair<const char*, const char*> steps[] = {
        {"00000", "00001"}, {"00009", "00010"}, {"00099", "00100"}, {"09999", "10000"}, {"12345", "12346"},
        {"99999", "00000"}, {"19999", "20000"}};
    for (auto [from, to] : steps) {
        EXPECT_EQ(interlocking::advanceCounter(from), to) << from;
        EXPECT_STREQ(ozkal::A(from), to) << from;
    }
    EXPECT_STREQ(ozkal::A(nullptr), "00001");  // an empty counter reads as "00000"
    for (const char* bad : {"", "0000", "000000", "12a45", " 1234"}) {
        EXPECT_THROW(interlocking::advanceCounter(bad), forms::Failure) << bad;
        EXPECT_THROW(ozkal::A(bad), forms::Failure) << bad;
    }
}

// Each button held while its consent stands puts the box's block window into the state a passing
// train leaves; without the consent it changes no window. Every press counts.
TEST_F(OfficeEmergency, EachButtonSetsItsWindowWhereTheConsentStands) {
    const struct {
        const char* button;
        forms::Label* counter;
        std::vector<std::pair<forms::SpinEdit*, forms::SpinEdit*>> consentAndWindow;
        forms::Image* inductor;
    } rows[] = {
        {"D", A6->NRD2, {{A1->NavDOdSt, A1->HrDOd}, {A1->NavDDoSt, A1->HrDDo}}, A6->InduktorA},
        {"FDo", A6->NRFDo2, {{A1->NavFDoSt, A1->HrFDo}}, A6->InduktorC},
        {"FOd", A6->NRFOd2, {{A1->NavFOdSt, A1->HrFOd}}, A6->InduktorC},
        {"KDo", A6->NRKDo2, {{A1->NavKDoSt, A1->HrKDo}}, A6->InduktorC},
        {"KOd", A6->NRKOd2, {{A1->NavKOdSt, A1->HrKOd}}, A6->InduktorC},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        emergency(r.button, 700);  // no consent: no window moves
        for (auto [consent, window] : r.consentAndWindow) EXPECT_EQ(window->value(), 1);
        EXPECT_EQ(r.counter->caption(), "00001");
        EXPECT_EQ(r.counter->hint(), "00001");

        for (auto [consent, window] : r.consentAndWindow) consent->setValue(6);
        const int inductor = r.inductor->top();
        lookAt(std::string("NR") + r.button);
        h.mouseDown(std::string("A6.NR") + r.button);
        EXPECT_EQ(h.control(std::string("A6.NR") + r.button).top(), b() + 286);
        h.advance(300);
        EXPECT_EQ(r.inductor->top(), inductor + 2);
        h.advance(200);
        for (auto [consent, window] : r.consentAndWindow) EXPECT_EQ(window->value(), 5);
        h.clearSounds();
        h.mouseUp(std::string("A6.NR") + r.button);
        EXPECT_EQ(h.control(std::string("A6.NR") + r.button).top(), b() + 288);
        EXPECT_EQ(r.inductor->top(), b() + 234);
        EXPECT_FALSE(A1->ZaverDK->on());
        EXPECT_EQ(A1->ZaverDK->interval(), 300);
        EXPECT_EQ(heard(), (std::vector<std::string>{"stop Induktor3.wav"}));
        EXPECT_EQ(r.counter->caption(), "00002");
        for (auto [consent, window] : r.consentAndWindow) {
            consent->setValue(1);
            window->setValue(1);
        }
    }
}

TEST_F(OfficeEmergency, CountersCarryWrapAndStandStillWhenBlocked) {
    A6->NRKOd2->setCaption("00009");
    emergency("KOd", 100);
    EXPECT_EQ(A6->NRKOd2->caption(), "00010");
    A6->NRKOd2->setCaption("99999");
    emergency("KOd", 100);
    EXPECT_EQ(A6->NRKOd2->caption(), "00000");
    EXPECT_EQ(A6->NRKOd2->hint(), "00000");

    // Blocked: the caption stays, the hint is written from it all the same.
    A1->KodOzkal->setChecked(true);
    A6->NRKOd2->setHint("stale");
    emergency("KOd", 100);
    EXPECT_EQ(A6->NRKOd2->caption(), "00000");
    EXPECT_EQ(A6->NRKOd2->hint(), "00000");
}

// A counter that is not five digits makes the press fail after the button went up and the drive
// started: the button stays pressed until its release, the counter as it was.
TEST_F(OfficeEmergency, ACounterThatIsNoNumberFailsThePress) {
    A6->NRD2->setCaption("12a45");
    lookAt("NRD");
    h.mouseDown("A6.NRD");
    EXPECT_EQ(A6->NRD->top(), b() + 286);
    EXPECT_TRUE(A1->ZaverDK->on());
    EXPECT_EQ(A6->NRD2->caption(), "12a45");
    const std::vector<std::string> m = h.messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), "Error A6NRD-A");
    h.mouseUp("A6.NRD");
    EXPECT_EQ(A6->NRD->top(), b() + 288);
    EXPECT_FALSE(A1->ZaverDK->on());
}

// ---- calling-on commands

// The window delivers a double click as press, release, double click, press, release; the
// command answers the presses and the cover the double click.
TEST_F(OfficeEmergency, CallingOnDoubleClicksInTheWindowsOrderOfEvents) {
    const int d = A6->Deska->top();
    // A press on a closed cover does nothing.
    pressCallingOn("S");
    EXPECT_EQ(A6->PNS->height(), 17);
    EXPECT_FALSE(A8->PNS2->visible());

    // A double click on the closed cover opens it, and its second press gives the command.
    callingOn("S");
    EXPECT_EQ(A6->PNS->height(), A3->Tl->height());
    EXPECT_TRUE(A6->PNS->transparent());
    EXPECT_EQ(A6->PNS->top(), d + 65);
    EXPECT_TRUE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS2->caption(), "00001");
    EXPECT_EQ(A6->PNS2->hint(), "00001");

    // A double click with the command pending: the first press withdraws it, the double click
    // closes the cover.
    callingOn("S");
    EXPECT_FALSE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS->top(), d + 63);
    EXPECT_EQ(A6->PNS->height(), 17);
    EXPECT_FALSE(A6->PNS->transparent());
    EXPECT_EQ(A6->PNS2->caption(), "00001");

    // Open again (given at once), withdrawn by a single press: a double click on the open cover
    // gives the command with its first press and closes the cover, withdrawing it, with the
    // double click. The counter counts every command given.
    callingOn("S");
    pressCallingOn("S");
    EXPECT_FALSE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS->top(), d + 63);
    EXPECT_EQ(A6->PNS2->caption(), "00002");
    callingOn("S");
    EXPECT_FALSE(A8->PNS2->visible());
    EXPECT_EQ(A6->PNS->height(), 17);
    EXPECT_EQ(A6->PNS->top(), d + 63);
    EXPECT_EQ(A6->PNS2->caption(), "00003");
}

TEST_F(OfficeEmergency, EachCommandLightsItsLampInItsBox) {
    const struct {
        const char* signal;
        forms::Image* command;
        forms::Image* lamp;
        int rest;
    } rows[] = {{"L", A6->PNL, A7->PNL2, 328}, {"S", A6->PNS, A8->PNS2, 63}, {"FS", A6->PNFS, A8->PNFS2, 63}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.signal);
        callingOn(r.signal);
        EXPECT_TRUE(r.lamp->visible());
        EXPECT_EQ(r.command->top(), A6->Deska->top() + r.rest + 2);
        for (const auto& other : rows) {
            if (other.lamp != r.lamp) {
                EXPECT_FALSE(other.lamp->visible());
            }
        }
        pressCallingOn(r.signal);
        EXPECT_FALSE(r.lamp->visible());
    }
}

// With the counters blocked the command is given without asking the counter maker's library:
// the caption stays and the hint is rewritten from it.
TEST_F(OfficeEmergency, ABlockedCounterLetsTheCommandBeGivenUncounted) {
    A1->KodOzkal->setChecked(true);
    A6->PNL2->setCaption("not five digits");  // the library would fail on it
    callingOn("L");
    EXPECT_TRUE(A7->PNL2->visible());
    EXPECT_EQ(A6->PNL2->caption(), "not five digits");
    EXPECT_EQ(A6->PNL2->hint(), "not five digits");
    EXPECT_TRUE(h.messages().empty());

    // Unblocked, the library fails on it: the command image stays pressed, the lamp dark, and a
    // further press asks again.
    A1->KodOzkal->setChecked(false);
    pressCallingOn("L");  // withdrawn
    pressCallingOn("L");
    EXPECT_FALSE(A7->PNL2->visible());
    EXPECT_EQ(A6->PNL->top(), A6->Deska->top() + 330);
    ASSERT_FALSE(h.messages().empty());
    EXPECT_EQ(h.messages().front(), "Error 60PNL-Md");
}

// ---- emergency releases

// A release needs one double click to break its seal, one to press it (choosing its direction
// from the field as it finds it) and one per step; after the last step it is back at rest.
TEST_F(OfficeEmergency, AReleaseStepsItsFieldByHand) {
    A1->ZavK->setValue(3);
    release("ZavK");
    EXPECT_EQ(A6->NVZZavK->height(), 14);
    EXPECT_EQ(A6->NVZZavK->top(), b() + 455);
    release("ZavK");
    EXPECT_EQ(A6->NVZZavK->top(), b() + 453);
    EXPECT_EQ(A1->ZavK->value(), 3);
    release("ZavK");
    EXPECT_EQ(A1->ZavK->value(), 2);
    EXPECT_EQ(A6->NVZZavK->top(), b() + 453);
    release("ZavK");
    EXPECT_EQ(A1->ZavK->value(), 1);
    EXPECT_EQ(A6->NVZZavK->top(), b() + 455);

    // From 1 a new run goes up; a field moved meanwhile is taken as found: from 4 one step
    // reaches 5 and ends the run.
    release("ZavK");
    release("ZavK");
    EXPECT_EQ(A1->ZavK->value(), 2);
    A1->ZavK->setValue(4);
    release("ZavK");
    EXPECT_EQ(A1->ZavK->value(), 5);
    EXPECT_EQ(A6->NVZZavK->top(), b() + 455);
    // The seal stays broken.
    EXPECT_EQ(A6->NVZZavK->height(), 14);
}

}  // namespace
