// Composing the player's own message: the kinds, the train labels, the minutes and the time they
// give, the sentences, which controls open, and "Sdělit" handing the message to the connected lines.
#include "phone_fixture.h"
#include "telephone/composer.h"

namespace {

using namespace phonetest;

class Composer : public PhoneTest {
protected:
    // A call of the player's own on each of the lines, dialled and connected.
    void callOn(const std::string& lines) {
        for (char c : lines) press(c);
        lift();
        dial();
        h.until("the call connects", [] { return A6->G2->enabled(); }, 20'000);
    }
    void choose(const std::string& kind) { h.choose("A6.G2", kind); }
    void pick(int row) { h.click("A6." + A6->TrainLabels[size_t(row - 1)]->name()); }
    void minutes(int position) {
        const int steps = position - A6->G4->position();
        if (steps) h.scroll("A6.G4", steps);
    }
    void tell() { h.click("A6.G5"); }
    static bool timeOpen() { return A6->G3->enabled() && A6->G4->enabled(); }
};

// The time of the message: now + the minutes (five less for a departure notice), with the carry
// past the hour and midnight either way, the minute in two digits.
TEST_F(Composer, TimeOfTheMessage) {
    struct Case {
        int hour, minute, position;
        const char* kind;
        const char* time;
    };
    const Case cases[] = {
            {23, 58, 5, "Nabídka vlaku", "0:03"},     {0, 2, 1, "Oznámení odjezdu", "23:58"},
            {7, 4, 3, "Předvídaný odjezd", "7:07"},  {7, 40, 5, "Oznámení odjezdu", "7:40"},
            {7, 0, 4, "Oznámení odjezdu", "6:59"},   {12, 55, 5, "Nabídka vlaku", "13:00"},
            {9, 3, 2, "Telefonická odhláška", "9:05"},  // written, though the time stays closed
    };
    train(6, "2601");
    callOn("B");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.time);
        clockAt(c.hour, c.minute);
        choose("Nabídka vlaku");  // the minutes move only while a kind with a time is chosen
        minutes(c.position);
        choose(c.kind);
        pick(6);
        EXPECT_EQ(A6->G3->text(), c.time);
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// Clock lines typed by hand at the ends of the 64-bit range: the sums are held at the range's end
// rather than overflowing, and the carry still applies.
TEST_F(Composer, ATimeFromClockLinesAtTheEndsOfTheRange) {
    struct Case {
        const char* hour;
        const char* minute;
        int position;
        const char* kind;
        const char* time;
    };
    const Case cases[] = {
            {"7", "9223372036854775807", 5, "Nabídka vlaku", "8:9223372036854775747"},
            {"9223372036854775807", "58", 5, "Předvídaný odjezd", "9223372036854775783:03"},
            {"-9223372036854775808", "02", 1, "Oznámení odjezdu", "-9223372036854775784:58"},
    };
    train(6, "2601");
    callOn("B");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hour) + ":" + c.minute);
        clockAt(7, 40);
        choose("Nabídka vlaku");
        minutes(c.position);
        A1->Hodina->setLine(0, c.hour);
        A1->Minuta->setLine(0, c.minute);
        choose(c.kind);
        EXPECT_EQ(A6->G3->text(), c.time);
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// Each kind's sentence with the names as the game starts; the formal sentences come one for each
// connected line in the order A, B, C at the time now, and the time and minutes open only for the
// three kinds that carry a time.
TEST_F(Composer, SentencesOfEveryKind) {
    struct Case {
        const char* kind;
        std::vector<std::string> said;
        bool timed;
    };
    const std::vector<Case> cases = {
            {"Nabídka vlaku", {"Přijmete vlak 2601 s odjezdem z Lorenova v 7:45? Modrý."}, true},
            {"Předvídaný odjezd", {"Vlak 2601 odjede z Lorenova v 7:45."}, true},
            {"Oznámení odjezdu", {"Vlak 2601 odjel z Lorenova v 7:40. Modrý."}, true},
            {"Telefonická odhláška", {"Vlak 2601 v Lorenově. Modrý."}, false},
            {"Rušení nabídky vlaku",
             {"Ruším přijetí a předvídaný odjezd vlaku 2601. Vlak 2601 z Lorenova neodjede. Modrý."},
             false},
            {"Rušení předvíd.odjezdu", {"Ruším předvídaný odjezd vlaku 2601. Vlak 2601 z Lorenova neodjede. Modrý."}, false},
            {"Zavedení telefoniky",
             {"V 7:40 zavádím mezi stanicemi Lorenov - Kralín východ telefonické dorozumívání. Modrý.",
              "V 7:40 zavádím mezi stanicemi Lorenov - Viktorín telefonické dorozumívání. Modrý."},
             false},
            {"Odvolání telefoniky",
             {"V 7:40 obnovena mezi stanicemi Lorenov - Kralín východ jízda vlaků podle poloautomatického bloku. Modrý.",
              "V 7:40 obnovena mezi stanicemi Lorenov - Viktorín jízda vlaků podle poloautomatického bloku. Modrý."},
             false},
    };
    train(6, "2601");
    callOn("CA");
    clockAt(7, 40);
    pick(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        A6->G5->setEnabled(false);
        choose(c.kind);
        EXPECT_EQ(memo(), c.said);
        EXPECT_EQ(timeOpen(), c.timed);
        EXPECT_TRUE(A6->G5->enabled());
    }
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A train label takes the number its row holds now, not the caption filled at the lift; a free
// row's label gives an empty number.
TEST_F(Composer, ALabelTakesTheRowsCurrentNumber) {
    train(3, "1910");
    callOn("A");
    choose("Předvídaný odjezd");
    Row(3).setText(col::Number, "1920");
    ASSERT_EQ(A6->TrainLabels[2]->caption(), "1910");
    pick(3);
    EXPECT_EQ(telephone::VybranyVlak(), "1920");
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak 1920 odjede z Lorenova v 7:45."});
    pick(4);
    EXPECT_EQ(telephone::VybranyVlak(), "");
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak  odjede z Lorenova v 7:45."});
}

// The minutes compose anew at every step; "Sdělit" closes the time, the minutes and itself while
// the kinds list stays open, and choosing a kind again opens "Sdělit" again.
TEST_F(Composer, WhatOpensAndCloses) {
    train(6, "2601");
    callOn("C");
    pick(6);
    choose("Nabídka vlaku");
    minutes(2);
    EXPECT_EQ(A6->G3->text(), "7:42");
    EXPECT_EQ(memo(), std::vector<std::string>{"Přijmete vlak 2601 s odjezdem z Lorenova v 7:42? Modrý."});
    tell();
    EXPECT_FALSE(A6->G3->enabled() || A6->G4->enabled() || A6->G5->enabled());
    EXPECT_TRUE(A6->G2->enabled());
    choose("Telefonická odhláška");
    EXPECT_TRUE(A6->G5->enabled());
    EXPECT_FALSE(timeOpen());

    // "Zavedení telefoniky" with no line connected (the dialled line hung up while the neighbour's
    // telephone rang, which opens the kinds list all the same): nothing to say, and "Sdělit" says
    // it to nobody.
    press('C');
    press('C');
    dial();
    press('C');
    h.until("the countdown ends", [] { return A6->G2->enabled(); }, 20'000);
    choose("Zavedení telefoniky");
    EXPECT_TRUE(memo().empty());
    EXPECT_TRUE(A6->G5->enabled());
    tell();
    EXPECT_TRUE(memo().empty());
    EXPECT_FALSE(A6->G5->enabled());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A message names its train: with none chosen (the number list empty at the lift, or a free row's
// label clicked) "Sdělit" tells nothing and stays open until a train is chosen.
TEST_F(Composer, WithoutATrainSdelitTellsNothing) {
    callOn("B");
    ASSERT_EQ(telephone::VybranyVlak(), "");
    choose("Telefonická odhláška");
    tell();
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak  v Lorenově. Modrý."});
    EXPECT_TRUE(A6->G5->enabled());
    train(6, "2601");
    pick(6);
    pick(7);  // a free row
    tell();
    EXPECT_EQ(memo(), std::vector<std::string>{"Vlak  v Lorenově. Modrý."});
    pick(6);
    tell();
    EXPECT_GT(memo().size(), 1u);  // the neighbour answers
    EXPECT_FALSE(A6->G5->enabled());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A train label clicked before any kind is chosen (right after a new game's lift) composes
// nothing and fails nothing: the display stays empty, the time is written and stays closed.
TEST_F(Composer, ALabelBeforeAnyKindIsChosen) {
    train(6, "2601");
    lift();
    ASSERT_EQ(A6->G2->itemIndex(), -1);
    A6->G3->setEnabled(true);
    pick(6);
    EXPECT_EQ(telephone::VybranyVlak(), "2601");
    EXPECT_TRUE(memo().empty());
    EXPECT_EQ(A6->G3->text(), "7:45");
    EXPECT_FALSE(timeOpen());
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

}  // namespace
