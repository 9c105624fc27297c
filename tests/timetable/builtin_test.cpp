// The built-in timetable: trains announced at their minute and entered into the first free row of
// their group, in list order, once per program run.
#include "core/lifecycle.h"
#include "support/traffic.h"

namespace {

using forms::colors::Orange;
using forms::colors::White;
using timetable::Row;
using timetable::VestaveneVlaky;
namespace col = timetable::col;

class BuiltInTest : public testing_support::TrafficTest {
protected:
    static size_t index(const std::string& number) {
        const auto& t = timetable::builtInTrains();
        for (size_t i = 0; i < t.size(); ++i)
            if (number == t[i].number) return i;
        throw std::runtime_error("no built-in train " + number);
    }
    static uint8_t flag(const std::string& number) { return VestaveneVlaky()[index(number)]; }
    static std::vector<std::string> numbers() {
        std::vector<std::string> n;
        for (Row r : timetable::rows()) n.push_back(r.text(col::Number));
        return n;
    }
    static void occupy(std::initializer_list<int> rows) {
        for (int r : rows) Row(r).setText(col::Number, "x" + std::to_string(r));
    }
};

TEST_F(BuiltInTest, TheTableKeepsItsTimesConsistent) {
    // Each train is announced ten minutes before its departure from the neighbour and arrives here
    // its running time after it; it reaches the neighbour its running time out after leaving.
    auto minutes = [](const std::string& t) { return std::stoi(t) * 60 + std::stoi(t.substr(t.find(':') + 1)); };
    for (const timetable::BuiltInTrain& t : timetable::builtInTrains()) {
        SCOPED_TRACE(t.number);
        EXPECT_EQ(minutes(t.neighbourDeparture) - minutes(t.announce), 10);
        EXPECT_EQ(minutes(t.arrival) - minutes(t.neighbourDeparture), std::stoi(t.runningTimeIn));
        EXPECT_EQ(minutes(t.neighbourArrival) - minutes(t.departure), std::stoi(t.runningTimeOut));
    }
    EXPECT_EQ(std::string(timetable::builtInTrains()[index("1913")].neighbourDeparture), "11:39");
}

TEST_F(BuiltInTest, AGameFrom720MeetsItsTrainsAtTheirMinutes) {
    startAt(7, 20);
    tickUntil("7:29:59");
    EXPECT_EQ(Row(5).text(col::Number), "");
    tick();  // 7:30:00
    const Row r(5);
    const std::vector<std::string> row5 = {"6010", "Kralín východ", "7:40", "7:54", "14", "", "8:07", "8:19", "12",
                                           "Kralín východ", "", "", "", "", "", ""};
    std::vector<std::string> texts;
    for (int c = 1; c <= timetable::ColumnCount; ++c) texts.push_back(r.text(c));
    EXPECT_EQ(texts, row5);
    EXPECT_EQ(flag("6010"), timetable::Entered);
    EXPECT_EQ(A1->PocetVlaku->value(), 1);
    for (int c : {col::Number, col::NeighbourDeparture, col::Departure}) EXPECT_EQ(r.color(c), White);

    tickUntil("7:35:00");
    EXPECT_EQ(Row(6).text(col::Number), "2601");
    EXPECT_EQ(r.color(col::NeighbourDeparture), Orange);  // 6010 falls due for its offer
    EXPECT_EQ(r.text(col::MinutyDoOdjezdu), "5");
    EXPECT_EQ(Row(6).color(col::NeighbourDeparture), White);
    tickUntil("7:40:00");
    EXPECT_EQ(Row(7).text(col::Number), "2622");
    EXPECT_EQ(A1->PocetVlaku->value(), 3);
}

TEST_F(BuiltInTest, NoTrainIsAnnouncedForAMinuteTheClockDoesNotShow) {
    startAt(9, 15);
    tickUntil("9:40:00");
    EXPECT_EQ(flag("6022"), timetable::NotAnnounced);
    EXPECT_EQ(flag("2624"), timetable::NotAnnounced);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1910", "", "", "", "2631", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(BuiltInTest, AGameStartedAtTheAnnounceMinuteAnnouncesAtItsFirstTick) {
    startAt(9, 10);
    tick();
    EXPECT_EQ(Row(5).text(col::Number), "6022");
    tickUntil("9:10:59");
    EXPECT_EQ(Row(6).text(col::Number), "");
    tick();
    EXPECT_EQ(Row(6).text(col::Number), "2624");
}

TEST_F(BuiltInTest, ListOrderDecidesOverAnnounceOrder) {
    occupy({5, 6, 7, 8, 9});
    startAt(9, 10);
    tickUntil("9:11:00");
    EXPECT_EQ(flag("6022"), timetable::Due);
    EXPECT_EQ(flag("2624"), timetable::Due);
    Row(8).setText(col::Number, "");
    tick();
    EXPECT_EQ(Row(8).text(col::Number), "2624");  // it stands first in the list
    EXPECT_EQ(flag("6022"), timetable::Due);
}

TEST_F(BuiltInTest, AFullGroupKeepsTheTrainDueWithItsTimes) {
    occupy({1, 2, 3, 4});
    startAt(9, 30);
    tickUntil("9:55:00");
    EXPECT_EQ(flag("1910"), timetable::Due);
    Row(3).setText(col::Number, "");
    tick();
    const Row r(3);
    EXPECT_EQ(r.text(col::Number), "1910");
    EXPECT_EQ(r.text(col::NeighbourDeparture), "9:47");
    EXPECT_EQ(r.text(col::Departure), "10:06");
    // It fell due at 9:42 while it waited: it is due at once and runs late; its departure here
    // falls due at its minute.
    EXPECT_EQ(r.color(col::NeighbourDeparture), Orange);
    EXPECT_EQ(r.color(col::Departure), White);
    tickUntil("9:56:00");
    EXPECT_EQ(A1->ZpravaA->text(), "Předvídaný odjezd 1910");
    tickUntil("10:01:01");
    EXPECT_EQ(r.color(col::Departure), Orange);
}

// A train that waited for a row into the minute it falls due is due at once, also in the
// minute's last tick (the traffic looks for the minute earlier in a tick than trains are entered).
TEST_F(BuiltInTest, ATrainEnteredInTheLastTickOfItsDueMinuteIsDue) {
    occupy({1, 2, 3, 4});
    startAt(9, 30);
    tickUntil("9:42:58");
    Row(3).setText(col::Number, "");
    tick();
    ASSERT_EQ(Row(3).text(col::Number), "1910");
    EXPECT_EQ(Row(3).color(col::NeighbourDeparture), Orange);
    tickUntil("9:44:00");
    EXPECT_EQ(A1->ZpravaA->text(), "Předvídaný odjezd 1910");
}

TEST_F(BuiltInTest, NineFillersEnterNineTrainsInOneTickAndLeaveFreightRowsAlone) {
    VestaveneVlaky().fill(timetable::Due);
    tick();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1911", "1910", "1913", "647", "6020", "2610", "2620", "6010",
                                                   "2601", "", "", "", "", "", "", ""}));
    EXPECT_EQ(A1->PocetVlaku->value(), 9);
    EXPECT_EQ(flag("1915"), timetable::Due);
}

TEST_F(BuiltInTest, FlagsOutliveTheWindowsAndNeighbourNamesAreReadAtEntry) {
    startAt(7, 29);
    tickUntil("7:30:00");
    EXPECT_EQ(Row(5).text(col::Number), "6010");
    occupy({5, 6, 7, 8, 9});
    tickUntil("7:35:00");
    EXPECT_EQ(flag("2601"), timetable::Due);

    // "Ukončit hru": the grid is empty again, the flags stay. 2601, due, enters the new grid at the
    // next tick with the neighbour names of that moment; 6010 never comes again.
    core::recreateGameWindows(h.app());
    A1->StaniceB1->setText("Přívratice");
    startAt(7, 20);
    tick();
    EXPECT_EQ(Row(5).text(col::Number), "2601");
    EXPECT_EQ(Row(5).text(col::From), "Přívratice");
    EXPECT_EQ(A1->PocetVlaku->value(), 1);
    tickUntil("7:31:00");
    EXPECT_EQ(numbers()[5], "");
}

TEST_F(BuiltInTest, WithATimetableFileNoTrainIsAnnouncedButDueOnesAreStillEntered) {
    A1->Grafikon->setLines({"Grafikon 2024"});
    VestaveneVlaky()[index("2622")] = timetable::Due;
    startAt(7, 29);
    tickUntil("7:31:00");
    EXPECT_EQ(flag("6010"), timetable::NotAnnounced);
    EXPECT_EQ(Row(5).text(col::Number), "2622");
}

}  // namespace
