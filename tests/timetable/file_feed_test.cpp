// The file-train feed: due times, groups and freight, one entry a tick, the row a train fills,
// trains that cannot be entered, and every train of our own timetables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "core/start.h"
#include "forms/files.h"
#include "timetable/file_feed.h"
#include "timetable/file_game.h"

namespace {

using testing_support::Line2601;
using testing_support::with;
using timetable::Row;
using timetable::RadkyVlaku;
using timetable::StavyVlaku;
namespace col = timetable::col;

// A train line: 2601's line with another category, number, origin and neighbour's departure.
std::string train(const char* category, const char* number, char origin = '2', const char* departure = "0745") {
    return with(with(with(with(Line2601, 0, category), 2, number), 7, std::string(1, origin)), 8, departure);
}

class FileFeedTest : public testing_support::FileGameTest {
protected:
    // A file with these train lines, chosen and started at hour:minute.
    void play(const std::vector<std::string>& trains, int hour = 7, int minute = 20) {
        timetable("a.47g", "Zkušební den", trains);
        listTimetables();
        chooseNext();
        ASSERT_EQ(A0->G6->caption(), "Zkušební den");
        A0->H1->setCaption(std::to_string(hour));
        A0->H3->setCaption(minute < 10 ? "0" + std::to_string(minute) : std::to_string(minute));
        startGame();
        ASSERT_EQ(A0->H8->caption(), "Pokračovat");
        h.clearMessages();
    }
    static std::vector<uint8_t> states() { return StavyVlaku; }
    static std::string number(int row) { return Row(row).text(col::Number); }
};

TEST_F(FileFeedTest, ATrainFallsDueFiveMinutesBeforeItsDeparture) {
    play({train("17", "00001", '1', "0742"),                                      // from line A
          with(train("17", "00002", '0', "    "), 23, "0800"),                    // starts here at 8:00
          train("17", "00003", '2', "0724")});                                    // due before the start
    tickUntil("7:36:59");
    EXPECT_EQ(states(), (std::vector<uint8_t>{0, 0, 0}));
    tick();  // 7:37:00: the clock five minutes ahead reads 7:42
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 0, 0}));
    EXPECT_EQ(number(5), "1");
    tickUntil("7:55:00");
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 2, 0}));
    EXPECT_EQ(number(6), "2");
    tickUntil("8:30:00");  // no catching up for a train whose time went by before the start
    EXPECT_EQ(states()[2], 0);
    EXPECT_EQ(A1->PocetVlaku->value(), 2);
    EXPECT_TRUE(h.messages().empty());
}

// The lines due at a clock reading are marked once; a new game started at the same time has its
// lines waiting again, and they fall due as in the first.
TEST_F(FileFeedTest, ASecondGameAtTheSameTimeHasItsTrainsDueAgain) {
    play({train("17", "00001", '1', "0725")});
    tick();  // 7:20:00: the clock five minutes ahead reads 7:25
    EXPECT_EQ(states(), std::vector<uint8_t>{2});
    A0->show();  // the menu, as its key brings it back over the views
    endGame();
    chooseNext();
    startGame();
    ASSERT_EQ(states(), std::vector<uint8_t>{0});
    tick();
    EXPECT_EQ(states(), std::vector<uint8_t>{2});
    EXPECT_EQ(number(5), "1");
}

TEST_F(FileFeedTest, MidnightIsDueAtFiveToMidnight) {
    play({train("17", "00004", '3', "0000")}, 23, 50);
    tickUntil("23:54:59");
    EXPECT_EQ(states()[0], 0);
    tick();
    EXPECT_EQ(states()[0], 2);
    EXPECT_EQ(Row(5).text(col::NeighbourDeparture), "0:00");
}

TEST_F(FileFeedTest, GroupsFreightTrainsAndOneTrainATick) {
    play({train("16", "00911", '1', "0725"), train("17", "02601", '2', "0725"), train("19", "02603", '2', "0725"),
          train("20", "54301", '1', "0725"), train("99", "77001", '3', "0725")});
    A1->NakladniVlaky->setChecked(false);
    tick();  // 7:20:00: all five are due; the first enters
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 1, 1, 1, 1}));
    tick(2);
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 2, 2, 1, 1}));
    EXPECT_EQ(number(1), "911");
    EXPECT_EQ(number(5), "2601");
    EXPECT_EQ(number(6), "2603");
    tick(3);  // freight trains off: they wait
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 2, 2, 1, 1}));
    A0->show();  // the menu, during the game
    h.click("A0.G8");  // freight trains on
    EXPECT_EQ(A0->G8->caption(), "s nákladními vlaky");
    tick();
    EXPECT_EQ(number(10), "54301");
    tick();
    EXPECT_EQ(number(11), "77001");
    EXPECT_EQ(A1->PocetVlaku->value(), 5);
}

TEST_F(FileFeedTest, AFullGroupKeepsItsTrainsDueWithoutBlockingTheOthers) {
    play({train("11", "00901", '1', "0725"), train("11", "00903", '1', "0725"), train("11", "00905", '1', "0725"),
          train("11", "00907", '1', "0725"), train("11", "00909", '1', "0725"), train("11", "00911", '1', "0725"),
          train("17", "02601", '2', "0726")});
    tick(4);
    EXPECT_EQ(std::vector<std::string>({number(1), number(2), number(3), number(4)}),
              std::vector<std::string>({"901", "903", "905", "907"}));
    tick(60);  // 7:21:00: the passenger train falls due and enters past the waiting fast trains
    EXPECT_EQ(number(5), "2601");
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 2, 2, 2, 1, 1, 2}));
    Row(3).clearInbound();
    Row(3).clearOutbound();
    tick();
    EXPECT_EQ(number(3), "909");  // the first in file order takes the freed row
    EXPECT_EQ(states()[5], 1);
    Row(1).clearInbound();
    Row(1).clearOutbound();
    tick();
    EXPECT_EQ(number(1), "911");
}

// A train that waits for a free row past the minute it falls due is due as soon as it enters: the
// neighbour sends it, or we offer it on, late rather than never.
TEST_F(FileFeedTest, ATrainEnteredLateFallsDueAtOnce) {
    play({train("11", "00901", '1', "0725"), train("11", "00903", '1', "0725"), train("11", "00905", '1', "0725"),
          train("11", "00907", '1', "0725"), train("11", "00909", '1', "0725"),
          with(train("11", "00911", '0', "    "), 23, "0727")});  // starts here: nothing to fall due
    tick(4);
    ASSERT_EQ(states()[4], 1);  // 909 waits for a row
    tickUntil("7:23:00");
    Row(3).clearInbound();
    Row(3).clearOutbound();
    tick();
    ASSERT_EQ(number(3), "909");
    EXPECT_EQ(Row(3).color(col::NeighbourDeparture), forms::colors::Orange);
    EXPECT_EQ(Row(3).text(col::MinutyDoOdjezdu), "5");
    EXPECT_EQ(Row(3).color(col::Departure), forms::colors::White);  // its departure is still to come
    Row(4).clearInbound();
    Row(4).clearOutbound();
    tick();
    ASSERT_EQ(number(4), "911");
    EXPECT_EQ(Row(4).color(col::NeighbourDeparture), forms::colors::White);
    EXPECT_EQ(Row(4).color(col::Departure), forms::colors::Orange);  // due at 7:22, while it waited
    EXPECT_TRUE(h.messages().empty());
}

// The traffic finds a row's due minute earlier in a tick than the feed enters a train: a train
// entered in its due minute is due at once all the same, whichever tick of the minute it comes in,
// for the neighbour's departure and for ours. Rows 1 to 4 are taken by four fast trains from
// Kralín; the train of each case waits for row 3 where it comes in the minute's last tick.
struct DueOnEntry {
    const char* name;
    std::string line;   // due at 7:21 (its neighbour's departure or its own at 7:26), or waiting since 7:20
    bool lastTick;      // entered at 7:21:59 (row 3 freed at 7:21:58), else at 7:21:00
    bool neighbourDue;  // the neighbour's departure turns orange
    bool departureDue;  // our departure turns orange
};

void PrintTo(const DueOnEntry& c, std::ostream* os) { *os << c.name; }

class DueOnEntryTest : public FileFeedTest, public ::testing::WithParamInterface<DueOnEntry> {};

TEST_P(DueOnEntryTest, IsDueAtOnce) {
    const DueOnEntry& c = GetParam();
    withTraffic();  // its look for the due minute comes before the feed in each tick
    play({train("11", "00901", '1', "0725"), train("11", "00903", '1', "0725"), train("11", "00905", '1', "0725"),
          train("11", "00907", '1', "0725"), c.line});
    tick(4);
    if (!c.lastTick) {
        Row(3).clearInbound();
        Row(3).clearOutbound();
    }
    tickUntil(c.lastTick ? "7:21:58" : "7:20:59");
    ASSERT_TRUE(Row(3).isFree() != c.lastTick);
    if (c.lastTick) {
        Row(3).clearInbound();
        Row(3).clearOutbound();
    }
    tick();
    ASSERT_EQ(number(3), "909");
    const auto expect = [&](const char* when) {
        EXPECT_EQ(Row(3).color(col::NeighbourDeparture), c.neighbourDue ? forms::colors::Orange : forms::colors::White) << when;
        EXPECT_EQ(Row(3).color(col::Departure), c.departureDue ? forms::colors::Orange : forms::colors::White) << when;
    };
    expect("in the tick of its entry");
    tick(120);
    expect("two minutes later");
    if (c.neighbourDue) {
        EXPECT_EQ(A1->ZpravaC->text(), "Nabídka vlaku 909");  // Viktorín offers it
    }
    EXPECT_TRUE(h.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, DueOnEntryTest,
    ::testing::Values(DueOnEntry{"FromViktorinInTheLastTick", train("11", "00909", '3', "0726"), true, true, false},
                      DueOnEntry{"FromViktorinInTheFirstTick", train("11", "00909", '3', "0726"), false, true, false},
                      DueOnEntry{"StartingHereInTheLastTick", with(train("11", "00909", '0', "    "), 23, "0726"), true, false, true},
                      DueOnEntry{"StartingHereInTheFirstTick", with(train("11", "00909", '0', "    "), 23, "0726"), false, false, true},
                      // Due at 7:20, it waited for a row; its departure here falls due as it enters.
                      DueOnEntry{"GoingOnInTheLastTick", with(train("11", "00909", '3', "0725"), 23, "0726"), true, true, true}),
    [](const ::testing::TestParamInfo<DueOnEntry>& i) { return std::string(i.param.name); });

// Trains are told apart by their numbers: a line whose number the grid still holds waits, as for
// a free row, until the earlier train of that number has left the grid, and then enters late, as
// a train that waited for a row does. The trains of other numbers go on past it.
TEST_F(FileFeedTest, ATrainWaitsForTheEarlierTrainOfItsNumberToLeaveTheGrid) {
    play({train("17", "06666", '1', "0725"), train("17", "06666", '3', "0725"), train("11", "06666", '2', "0726"),
          train("17", "02601", '2', "0725")});
    tick(3);
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 1, 0, 2}));
    EXPECT_EQ(number(5), "6666");
    EXPECT_EQ(number(6), "2601");
    EXPECT_TRUE(number(7).empty());
    tick(60);  // 7:21:00: the fast train of the number falls due, and waits too
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 1, 1, 2}));
    EXPECT_TRUE(number(1).empty());
    Row(5).clearInbound();
    Row(5).clearOutbound();
    tick();
    EXPECT_EQ(number(5), "6666");  // the first waiting in file order
    EXPECT_EQ(Row(5).text(col::From), "Viktorín");
    EXPECT_EQ(Row(5).color(col::NeighbourDeparture), forms::colors::Orange);  // due at 7:20, while it waited
    EXPECT_EQ(states(), (std::vector<uint8_t>{2, 2, 1, 2}));
    tick(5);
    EXPECT_TRUE(number(1).empty());
    Row(5).clearInbound();
    Row(5).clearOutbound();
    tick();
    EXPECT_EQ(number(1), "6666");
    EXPECT_EQ(A1->PocetVlaku->value(), 4);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(FileFeedTest, TheRowTakesTheLinesFields) {
    const std::string startsHere = with(with(train("17", "02801", '0', "      "), 23, "0725"), 67, "Os, začíná zde");
    const std::string endsPassing = with(with(with(train("11", "00941", '2', "0725"), 21, "2"), 22, "0"), 23, "0810      ");
    const std::string noNeighbours = with(train("17", "02805", '9', "0725"), 22, "7");
    const std::string noVehicles = with(train("17", "02807", '2', "0725"), 37, std::string(30, '0'));
    play({train("17", "02601", '2', "0725"), startsHere, endsPassing, noNeighbours, noVehicles});
    tick(5);  // 7:20:00 to 7:20:04: all are due, one enters each tick
    EXPECT_EQ(rowTexts(5), (std::vector<std::string>{"2601", "Č.Hutnice", "7:25", "7:57", "12", "2", "8:00", "8:08", "8",
                                                     "Viktorín", "", "", "Os"}));
    EXPECT_EQ(rowTexts(6), (std::vector<std::string>{"2801", "", "", "", "", "2", "7:25", "8:08", "8", "Viktorín", "",
                                                     "", "Os, začíná zde"}));
    EXPECT_EQ(rowTexts(1), (std::vector<std::string>{"941", "Č.Hutnice", "7:25", "7:57", "12", "2", "pr.", "", "", "",
                                                     "", "", "Os"}));
    // An origin or destination of no line: the line is set aside, and the next one takes the row.
    EXPECT_EQ(states()[3], timetable::state::SetAside);
    EXPECT_EQ(number(7), "2807");

    // The vehicles: 001 is line 0 of the vehicle list, 000 an empty place of one pixel.
    const std::string data = core::dataDirectory();
    const auto list = timetable::readVehicleList(data, "Data\\Vozy\\Vozidla.txt");
    for (int k = 0; k < 4; ++k) {
        const auto expected = timetable::loadVehiclePicture(timetable::vehiclePicturePath(data, list, k == 0 ? 1 : 2));
        EXPECT_EQ(Row(5).vehicle(k).width(), expected->width()) << k;
        EXPECT_EQ(Row(5).vehicle(k).picture()->pixels(), expected->pixels()) << k;
    }
    for (int k = 4; k < 10; ++k) EXPECT_EQ(Row(5).vehicle(k).picture(), A3->VozidloPrazdne->picture()) << k;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Row(7).vehicle(k).width(), 1) << k;
    EXPECT_EQ(A1->PocetVlaku->value(), 4);
}

// A line whose origin or destination names no line (a character other than 0 to 3) would never be
// offered nor taken, and would hold its row for the rest of the game: such lines are not entered,
// and every good train after them runs, offered by its neighbour.
TEST_F(FileFeedTest, TrainsThatNameNoLineHoldNoRow) {
    std::vector<std::string> trains;
    for (const auto& [number, origin, destination] : std::vector<std::tuple<const char*, char, char>>{
             {"02701", '4', '3'}, {"02703", '2', '9'}, {"02705", ' ', '3'}, {"02707", 'B', '3'}, {"02709", '2', '-'}})
        trains.push_back(with(train("17", number, origin, "0725"), 22, std::string(1, destination)));
    for (const char* good : {"02601", "02603", "02605"}) trains.push_back(train("17", good, '2', "0725"));
    withTraffic();
    play(trains);
    tick(10);
    EXPECT_EQ(states(), (std::vector<uint8_t>{3, 3, 3, 3, 3, 2, 2, 2}));
    EXPECT_EQ(std::vector<std::string>({number(5), number(6), number(7), number(8)}),
              std::vector<std::string>({"2601", "2603", "2605", ""}));
    EXPECT_EQ(A1->PocetVlaku->value(), 3);
    EXPECT_EQ(A1->ZpravaB->text(), "Nabídka vlaku 2601");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

TEST_F(FileFeedTest, ARemarkIsAddedToWhatTheRowsNoteHolds) {
    play({train("17", "02601", '2', "0725"), train("17", "02603", '2', "0725").substr(0, 67)});
    Row(5).setText(col::Note, "z minula; ");
    Row(6).setText(col::Note, "stará");
    tick(2);
    EXPECT_EQ(Row(5).text(col::Note), "z minula; Os");
    EXPECT_EQ(Row(6).text(col::Note), "stará");  // a line of exactly 67 characters has no remark
}

// A train line that cannot be entered writes nothing, is reported once and is set aside, while
// the next train takes the row.
// 2601 with three engines of the test's vehicle list (whose vehicle 3 is its one good picture).
std::string brokenBase() { return with(Line2601, 37, "003003003"); }

struct BrokenLine {
    const char* fault;
    std::string line;
    std::string failure;  // "<data>" stands for the data directory
};

void PrintTo(const BrokenLine& b, std::ostream* os) { *os << b.fault; }

class BrokenLineTest : public FileFeedTest, public ::testing::WithParamInterface<BrokenLine> {};

TEST_P(BrokenLineTest, IsReportedOnceAndSetAside) {
    d.writeLines("Vozy2/Seznam.txt", {"Vozy2\\Chybi.bmp", "Vozy2\\Loko.gif", "Vozy2\\Loko.bmp", "Vozy2\\Obri.bmp"});
    d.picture("Vozy2/Loko.bmp", 165);
    d.runLengthPicture("Vozy2/Obri.bmp", 15627, 1035);
    d.write("Vozy2/Loko.gif", "GIF89a");
    d.timetable("Gvd/a.47g", "Chybný den", "Vozy2\\Seznam.txt",
                {GetParam().line, with(train("17", "02603", '2', "0745"), 37, "003000000000000000000000000000")});
    listTimetables();
    chooseNext();
    startGame();
    h.clearMessages();
    tickUntil("7:40:01");
    std::string failure = GetParam().failure;
    if (const size_t at = failure.find("<data>"); at != std::string::npos) failure.replace(at, 6, d.path());
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error A1H-ZV", "Error A1H", failure}));
    EXPECT_EQ(states(), (std::vector<uint8_t>{timetable::state::SetAside, timetable::state::Entered}));
    EXPECT_EQ(number(5), "2603");
    EXPECT_EQ(rowTexts(6), std::vector<std::string>(13, ""));
    EXPECT_EQ(A1->PocetVlaku->value(), 1);
    tick(300);
    EXPECT_EQ(h.messages().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLineTest,
    ::testing::Values(
        BrokenLine{"category", with(brokenBase(), 0, "1x"), "„1x“ není platné celé číslo"},
        BrokenLine{"number", with(brokenBase(), 2, "026O1"), "„026O1“ není platné celé číslo"},
        BrokenLine{"vehicle", with(brokenBase(), 40, "0 3"), "„0 3“ není platné celé číslo"},
        BrokenLine{"beyond", with(brokenBase(), 40, "005"), "Vozidlo 5 není v seznamu vozidel (seznam uvádí 4 vozidla)."},
        BrokenLine{"missing", with(brokenBase(), 37, "003001"),
                   "Soubor „<data>/Vozy2/Chybi.bmp“ nelze otevřít: soubor nebo složka neexistuje."},
        BrokenLine{"gif", with(brokenBase(), 37, "003002"),
                   "Obrázek „<data>/Vozy2/Loko.gif“ nelze načíst: obrázek vozidla musí být soubor .bmp, .jpg nebo .jpeg."},
        // 70 bytes that would decode to 62 MB: refused from the header, before a pixel is made.
        BrokenLine{"huge", with(brokenBase(), 37, "003004"),
                   "Obrázek „<data>/Vozy2/Obri.bmp“ nelze načíst: jeho rozměr 15627 × 1035 je pro obrázek vozidla příliš velký "
                   "(nejvýše 1024 × 128)."},
        BrokenLine{"short", brokenBase().substr(0, 66),
                   "Řádek vlaku „" + brokenBase().substr(0, 66) + "“ má 66 znaků, řádek vlaku jich potřebuje 67."}),
    [](const ::testing::TestParamInfo<BrokenLine>& i) { return std::string(i.param.fault); });

// Each of our own timetables is chosen on the page, and every one of its trains enters the grid.
TEST_F(FileFeedTest, EveryTrainOfOurTimetablesEntersTheGrid) {
    A0->C3->setDirectory(testing_support::bundledData());
    A0->GVD1->setDirectory(testing_support::bundledData() + "/Gvd");
    const size_t files = A0->GVD1->items().size();
    ASSERT_GE(files, 4u);
    for (size_t f = 0; f < files; ++f) {
        chooseNext();
        SCOPED_TRACE(A1->GrafikonDir->text());
        timetable::fillFileTrains(A1->Grafikon->lines());
        ASSERT_FALSE(StavyVlaku.empty());
        std::fill(StavyVlaku.begin(), StavyVlaku.end(), timetable::state::Due);
        for (size_t n = 0; n < StavyVlaku.size(); ++n) {
            timetable::ZapisVlakuGrafikon();
            for (const Row& r : timetable::rows()) {
                if (r.isFree()) continue;
                for (int k = 0; k < timetable::VehicleCount; ++k) {
                    const int height = r.vehicle(k).height();
                    EXPECT_TRUE(height == 64) << r.text(col::Number) << " vehicle " << k;
                }
                r.setText(col::Number, "");
            }
        }
        EXPECT_EQ(states(), std::vector<uint8_t>(StavyVlaku.size(), timetable::state::Entered));
    }
    EXPECT_TRUE(h.messages().empty());
}

// A game on our busy weekday decodes each vehicle file once: every train of the day entered, the
// vehicles of one file share one picture, and the pictures are forgotten when the game ends.
TEST_F(FileFeedTest, AGameDecodesEachVehicleFileOnce) {
    A0->C3->setDirectory(testing_support::bundledData());
    A0->GVD1->setDirectory(testing_support::bundledData() + "/Gvd");
    chooseNext();
    ASSERT_EQ(A0->G6->caption(), "Všední den");
    startGame();
    std::fill(StavyVlaku.begin(), StavyVlaku.end(), timetable::state::Due);
    std::map<std::string, std::set<const forms::Picture*>> picturesOfFile;
    for (size_t n = 0; n < StavyVlaku.size(); ++n) {
        timetable::ZapisVlakuGrafikon();
        for (const Row& r : timetable::rows()) {
            if (r.isFree()) continue;
            const timetable::TrainLine t = timetable::TrainLine::parse(RadkyVlaku[n]);
            ASSERT_EQ(r.text(col::Number), t.number);
            for (int k = 0; k < timetable::VehicleCount; ++k) {
                if (t.vehicles[size_t(k)] == 0) continue;
                const std::string file = forms::files::resolve(
                    timetable::vehiclePicturePath(core::dataDirectory(), A0->Vozidla->items(), t.vehicles[size_t(k)]));
                picturesOfFile[file].insert(r.vehicle(k).picture().get());
            }
            r.setText(col::Number, "");
        }
    }
    ASSERT_EQ(states(), std::vector<uint8_t>(StavyVlaku.size(), timetable::state::Entered));
    ASSERT_GT(picturesOfFile.size(), 10u);
    for (const auto& [file, pictures] : picturesOfFile) EXPECT_EQ(pictures.size(), 1u) << file;
    EXPECT_EQ(timetable::decodedVehiclePictures(), picturesOfFile.size());
    A0->show();  // back in the menu
    endGame();
    EXPECT_EQ(timetable::decodedVehiclePictures(), 0u);
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A game on our busy weekday, started at the default 7:20: its first trains come into the grid
// with their own vehicles and are offered by the neighbours.
TEST_F(FileFeedTest, AGameOnOurWeekdayFillsTheGridWithItsTrains) {
    withTraffic();
    A0->C3->setDirectory(testing_support::bundledData());
    A0->GVD1->setDirectory(testing_support::bundledData() + "/Gvd");
    chooseNext();
    ASSERT_EQ(A0->G6->caption(), "Všední den");
    startGame();
    tickUntil("7:24:59");
    EXPECT_TRUE(timetable::rows()[4].isFree());
    tickUntil("7:28:00");
    EXPECT_EQ(rowTexts(5), (std::vector<std::string>{"6001", "Kralín východ", "7:30", "7:43", "13", "3", "7:53", "8:06",
                                                     "13", "Kralín východ", "", "", "Os"}));
    EXPECT_EQ(rowTexts(6)[0], "2601");
    EXPECT_EQ(rowTexts(6)[1], "Č.Hutnice");
    // Their own vehicles: the locomotive and three local coaches, the railcar and its trailer.
    EXPECT_EQ(Row(5).vehicle(0).width(), 165);
    EXPECT_EQ(Row(5).vehicle(1).width(), 245);
    EXPECT_EQ(Row(5).vehicle(4).width(), 1);
    EXPECT_EQ(Row(6).vehicle(0).width(), 212);
    EXPECT_EQ(Row(6).vehicle(1).width(), 142);
    EXPECT_EQ(Row(5).color(col::NeighbourDeparture), forms::colors::Orange);  // offered at 7:25
    EXPECT_EQ(A1->PocetVlaku->value(), 2);
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
