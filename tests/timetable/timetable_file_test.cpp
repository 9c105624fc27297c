// The timetable file reader: fields, header, due times, vehicle pictures and the file-train list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/failure.h"
#include "forms/files.h"
#include "forms/text.h"
#include "support/failure.h"
#include "support/game.h"
#include "timetable/data_dir.h"
#include "timetable/file/timetable_file.h"

using namespace timetable;
using testing_support::DataDir;
using testing_support::failureOf;
using testing_support::Line2601;
using testing_support::with;

// The field readers work by position and never judge a time. At most one leading zero is dropped,
// so "0005" becomes "0:05" and "00" becomes "0", and four blanks still get their colon.
TEST(TimetableFields, TimesRunningTimesAndNumbers) {
    struct TimeCase { const char* field; const char* text; };
    for (const TimeCase& c : std::vector<TimeCase>{
             {"0735", "7:35"}, {"0005", "0:05"}, {"1205", "12:05"}, {"2359", "23:59"}, {"0000", "0:00"}, {"    ", "  :  "}})
        EXPECT_EQ(timeText(c.field), c.text) << c.field;
    struct RunCase { const char* field; const char* text; };
    for (const RunCase& c : std::vector<RunCase>{{"07", "7"}, {"00", "0"}, {"12", "12"}, {"40", "40"}})
        EXPECT_EQ(runningTime(c.field), c.text) << c.field;

    EXPECT_EQ(numberField("02601"), 2601);
    EXPECT_EQ(numberField("000"), 0);
    // Only digits are accepted, and at least one of them. Blanks, signs and a hexadecimal prefix
    // fail, with the field quoted unchanged in the message; leading zeros are fine.
    for (const char* bad : {"", " 12", "1 2", "+12", "-12", "$1F", "1a"})
        EXPECT_EQ(failureOf([&] { numberField(bad); }), "„" + std::string(bad) + "“ není platné celé číslo") << bad;

    // Both sides of each boundary are tried: 16 is the last fast category, 17 to 19 are passenger
    // trains, and freight starts at 20.
    EXPECT_EQ(groupOf(0), Group::Fast);
    EXPECT_EQ(groupOf(16), Group::Fast);
    EXPECT_EQ(groupOf(17), Group::Passenger);
    EXPECT_EQ(groupOf(19), Group::Passenger);
    EXPECT_EQ(groupOf(20), Group::Freight);
    EXPECT_EQ(groupOf(99), Group::Freight);
}

TEST(TimetableFields, TheTrainLineOf2601) {
    const TrainLine t = TrainLine::parse(Line2601);
    EXPECT_EQ(t.category, 17);
    // The number is kept as text without the leading zeros of its field, the form in which the
    // grid's rows are searched.
    EXPECT_EQ(t.number, "2601");
    EXPECT_EQ(t.origin, '2');
    EXPECT_EQ(t.neighbourDeparture, "7:45");
    EXPECT_EQ(t.arrival, "7:57");
    EXPECT_EQ(t.runningIn, "12");
    EXPECT_EQ(t.track, "2");
    EXPECT_FALSE(t.passesThrough);
    EXPECT_EQ(t.destination, '3');
    EXPECT_EQ(t.departure, "8:00");
    EXPECT_EQ(t.neighbourArrival, "8:08");
    EXPECT_EQ(t.runningOut, "8");
    // There are always ten places, and 0 marks an empty one; other values are positions in the
    // vehicle list, counted from 1.
    EXPECT_EQ(t.vehicles, (std::array<int, 10>{1, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.remark, "Os");
}

TEST(TimetableFields, FieldsAreSlicedOnTheFilesBytes) {
    // Windows-1250 letters are one byte each: a track letter and a remark with diacritics keep
    // every position after them where the format puts it.
    const std::string bytes = with(with(Line2601, 20, "\xC8"), 67, forms::text::toCp1250("Os, jídelní vůz"));
    // The remark starts at byte 67 and has 15 letters, one byte each. In UTF-8 it would take 18
    // bytes, and the track letter at position 20 would push every later field one byte to the
    // right.
    ASSERT_EQ(bytes.size(), 67u + 15u);
    const TrainLine t = TrainLine::parse(bytes);
    EXPECT_EQ(t.track, "Č");
    EXPECT_EQ(t.destination, '3');
    EXPECT_EQ(t.departure, "8:00");
    EXPECT_EQ(t.remark, "Os, jídelní vůz");

    struct PassCase { char flag; bool passes; };
    // The flag at position 21 means passing through only for 2 and 4; any other value tried here,
    // a blank included, reads as a stop and not as an error.
    for (const PassCase& c : std::vector<PassCase>{{'2', true}, {'4', true}, {'0', false}, {'1', false}, {' ', false}})
        EXPECT_EQ(TrainLine::parse(with(Line2601, 21, std::string(1, c.flag))).passesThrough, c.passes) << c.flag;

    // With 67 characters the line is just long enough: the fixed fields end at position 66 and the
    // remark is empty.
    EXPECT_EQ(TrainLine::parse(Line2601.substr(0, 67)).remark, "");
    EXPECT_EQ(TrainLine::parse(Line2601.substr(0, 67) + "abc").remark, "abc");
}

TEST(TimetableFields, ABrokenTrainLineFailsWithItsFault) {
    // The length is checked before the fields are read, so a line one character short reports its
    // length and not a damaged vehicle number.
    EXPECT_EQ(failureOf([] { TrainLine::parse(Line2601.substr(0, 66)); }),
              "Řádek vlaku „" + Line2601.substr(0, 66) + "“ má 66 znaků, řádek vlaku jich potřebuje 67.");
    // Category, train number and last vehicle number are broken in turn; each message quotes just
    // the failing field, which tells the maintainer of a timetable where to look.
    EXPECT_EQ(failureOf([] { TrainLine::parse(with(Line2601, 0, "1x")); }), "„1x“ není platné celé číslo");
    EXPECT_EQ(failureOf([] { TrainLine::parse(with(Line2601, 2, " 2601")); }), "„ 2601“ není platné celé číslo");
    EXPECT_EQ(failureOf([] { TrainLine::parse(with(Line2601, 64, "  9")); }), "„  9“ není platné celé číslo");
    // Time fields are copied as they stand and never fail.
    EXPECT_EQ(TrainLine::parse(with(Line2601, 8, "ab:c")).neighbourDeparture, "ab::c");
}

TEST(TimetableHeader, TheTwoTestsAndTheirMessages) {
    struct Case { std::vector<std::string> lines; std::string message; };
    const std::vector<Case> cases = {
        {{"Titul", "Tesmar ŽST Lorenov", "num-code"}, ""},
        {{"Titul", "", "cokoli"}, ""},                      // an empty line 1 skips both tests
        {{"Titul"}, ""},
        {{"Titul", "Tesmar ZST Lorenov", "num-code"}, "CHYBA !!! Zvolený grafikon není určený pro tento simulátor!"},
        {{"Titul", "Tesmar ŽST Lorenov "}, "CHYBA !!! Zvolený grafikon není určený pro tento simulátor!"},
        {{"Titul", "Tesmar ŽST Lorenov"}, "CHYBA !!! Zvolený grafikon má novější kódování, než tento simulátor!"},
        {{"Titul", "Tesmar ŽST Lorenov", "num-code2"}, "CHYBA !!! Zvolený grafikon má novější kódování, než tento simulátor!"},
        {{"Titul", "Tesmar ŽST Lorenov", ""}, "CHYBA !!! Zvolený grafikon má novější kódování, než tento simulátor!"},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(headerProblem(cases[i].lines), cases[i].message) << "case " << i;
}

TEST(TimetableHeader, TheSignatureIsReadInWindows1250) {
    DataDir d;
    // Byte 8E is Ž in Windows-1250. The second file holds the same letter in UTF-8 as C5 BD, which
    // reads as two other characters, so its signature no longer matches.
    d.write("Gvd/cp1250.47g", "Titul\r\nTesmar \x8EST Lorenov\r\nnum-code\r\n");
    d.write("Gvd/utf8.47g", "Titul\r\nTesmar \xC5\xBDST Lorenov\r\nnum-code\r\n");
    EXPECT_EQ(headerProblem(readTimetableFile(d.at("Gvd/cp1250.47g"))), "");
    EXPECT_EQ(headerProblem(readTimetableFile(d.at("Gvd/utf8.47g"))), std::string(NotForThisSimulator));
}

TEST(TimetableDue, ByTheNeighboursDepartureOrTheTrainsOwn) {
    const std::string startsHere = with(with(Line2601, 7, "0"), 8, "    ");
    struct Case { std::string line; const char* clock; bool due; const char* why; };
    // The clock drops one leading zero from the hour, so the field 0745 matches "745" and midnight
    // is "000". Positions 8 to 11 are compared for every train; the departure counts only when
    // position 7 is 0. That is why Line2601, with 2 there, is not due at 800.
    const std::vector<Case> cases = {
        {Line2601, "745", true, "the neighbour's departure"},
        {Line2601, "0745", false, "the clock has no leading zero"},
        {Line2601, "800", false, "a train from a neighbour is not due at its own departure"},
        {startsHere, "800", true, "a train that starts here is due at its departure"},
        {with(startsHere, 8, "0910"), "910", true, "and also at positions 8 to 11, whatever position 7 holds"},
        {with(Line2601, 8, "1205"), "1205", true, "an hour of two digits"},
        {with(Line2601, 8, "0000"), "000", true, "midnight: the clock five minutes ahead of 23:55"},
        {with(Line2601, 8, "    "), "745", false, "blanks never match"},
        {with(with(Line2601, 8, "    "), 7, "0"), "745", false, "blanks never match, also for a train that starts here"},
        {Line2601.substr(0, 11), "745", false, "a field cut short never matches"},
        {startsHere.substr(0, 26), "800", false, "a departure cut short never matches"},
        {"", "", false, "an empty line is never due"},
    };
    for (const Case& c : cases) EXPECT_EQ(dueAt(c.line, c.clock), c.due) << c.why;
}

class VehiclePictures : public ::testing::Test {
protected:
    // Decoded pictures are kept beyond a single load and count towards one shared budget.
    // Forgetting them before and after each test keeps the count of 128 below exact and leaves no
    // pictures of this test's directory to the next one.
    void SetUp() override { forgetVehiclePictures(); }
    void TearDown() override { forgetVehiclePictures(); }
    DataDir d;
};

TEST_F(VehiclePictures, PathsFromTheListBelowTheDataDirectory) {
    const std::vector<std::string> list = {"Data\\Vozy\\T478.bmp", "Data\\Vozy\\Bdt.jpg"};
    // Vehicle numbers count from 1, so number 1 is the list's first entry. The entry is joined on
    // with a backslash, and the loader has to cope with the mixed separators.
    EXPECT_EQ(vehiclePicturePath("/data", list, 1), "/data\\Data\\Vozy\\T478.bmp");
    EXPECT_EQ(vehiclePicturePath("/data", list, 2), "/data\\Data\\Vozy\\Bdt.jpg");
    EXPECT_EQ(failureOf([&] { vehiclePicturePath("/data", list, 3); }),
              "Vozidlo 3 není v seznamu vozidel (seznam uvádí 2 vozidla).");
    EXPECT_NE(failureOf([&] { vehiclePicturePath("/data", list, 0); }), "(no failure)");
}

TEST_F(VehiclePictures, LoadedByExtensionWithPathsMatchedCaseInsensitively) {
    d.picture("Data/Vozy/Loko.bmp", 165);
    d.picture("Data/Vozy/Vuz.BMP", 245);
    const std::vector<uint8_t> jpeg = forms::files::readBytes(testing_support::bundledData() + "/Data/Vozy/WLAB.jpg", forms::files::kPictureFile);
    d.write("Data/Vozy/Jpeg.JPG", std::string(jpeg.begin(), jpeg.end()));
    EXPECT_EQ(loadVehiclePicture(d.path() + "\\data\\VOZY\\loko.BMP")->width(), 165);
    EXPECT_EQ(loadVehiclePicture(d.path() + "\\Data\\Vozy\\vuz.bmp")->width(), 245);
    EXPECT_EQ(loadVehiclePicture(d.path() + "/data/vozy/jpeg.jpg")->height(), 64);

    // Both files exist, so the failures come from the name alone. The one without an extension
    // even begins like a bitmap, which does not help it.
    d.write("Data/Vozy/Loko.gif", "GIF89a");
    d.write("Data/Vozy/Loko", "BM");
    EXPECT_EQ(failureOf([&] { loadVehiclePicture(d.path() + "\\Data\\Vozy\\Loko.gif"); }),
              "Obrázek „" + d.at("Data/Vozy/Loko.gif") + "“ nelze načíst: obrázek vozidla musí být soubor .bmp, .jpg nebo .jpeg.");
    EXPECT_NE(failureOf([&] { loadVehiclePicture(d.at("Data/Vozy/Loko")); }), "(no failure)");
    EXPECT_EQ(failureOf([&] { loadVehiclePicture(d.at("Data/Vozy/Chybi.bmp")); }),
              "Soubor „" + d.at("Data/Vozy/Chybi.bmp") + "“ nelze otevřít: soubor nebo složka neexistuje.");
}

// A vehicle picture is at most 1024 x 128 pixels; a file of a few bytes stating more is refused
// with its name, before it is decoded.
TEST_F(VehiclePictures, RefusedBeyondTheSizeOfAVehicle) {
    struct Case {
        int width, height;
        bool read;
    };
    // The first case is exactly at the limit; the next two exceed it by one pixel in a single
    // direction, so width and height are each shown to be checked on their own.
    for (const Case c : {Case{1024, 128, true}, Case{1025, 64, false}, Case{64, 129, false}, Case{15627, 1035, false}}) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::string shown = std::to_string(c.width) + " × " + std::to_string(c.height);
        d.runLengthPicture("Vozy/" + size + ".bmp", c.width, c.height);
        const std::string failure = failureOf([&] { loadVehiclePicture(d.at("Vozy/" + size + ".bmp")); });
        EXPECT_EQ(failure, c.read ? "(no failure)"
                                  : "Obrázek „" + d.at("Vozy/" + size + ".bmp") + "“ nelze načíst: jeho rozměr " + shown +
                                        " je pro obrázek vozidla příliš velký (nejvýše 1024 × 128).");
    }
}

// Each file is decoded once in a game, however its path is spelled, and the game's vehicle
// pictures together stay within 64 MB: 128 pictures of the largest size, and no more.
TEST_F(VehiclePictures, DecodedOnceAndWithinTheGamesBudget) {
    std::vector<forms::PicturePtr> kept;
    // Writes 129 files, one more than the budget holds. At 1024 × 128 pixels, 128 pictures fill 64
    // MB exactly if a pixel counts as four bytes: 131072 × 4 is 512 KB each.
    for (int i = 0; i <= 128; ++i) d.runLengthPicture("Vozy/V" + std::to_string(i) + ".bmp", 1024, 128);
    for (int i = 0; i < 128; ++i) kept.push_back(loadVehiclePicture(d.at("Vozy/V" + std::to_string(i) + ".bmp")));
    // A different case and separator must lead to the same decoded picture. The count stays at
    // 128, so the second spelling costs nothing from the budget.
    EXPECT_EQ(loadVehiclePicture(d.path() + "\\vozy\\v0.BMP"), kept.front());
    EXPECT_EQ(decodedVehiclePictures(), 128u);
    const std::string last = d.at("Vozy/V128.bmp");
    EXPECT_EQ(failureOf([&] { loadVehiclePicture(last); }),
              "Obrázek „" + last + "“ nelze načíst: obrázky vozidel této hry by zabraly více než 64 MB.");
    // The next game starts afresh.
    forgetVehiclePictures();
    // The file refused a moment ago now loads, because forgetting the pictures also releases their
    // share of the budget. V0 is decoded anew and is no longer the picture kept from before.
    EXPECT_EQ(loadVehiclePicture(last)->width(), 1024);
    EXPECT_NE(loadVehiclePicture(d.at("Vozy/V0.bmp")), kept.front());
}

TEST(FileTrains, SizedByTheChoiceAndFilledAtTheStart) {
    // The first 30 lines are the header and each line after them is one train, so 31 lines make
    // one train. Exactly 30 is valid with no trains; fewer is a failure, not a negative count.
    EXPECT_EQ(failureOf([] { trainCount(29); }), "Soubor grafikonu má 29 řádků, grafikon jich potřebuje nejméně 30.");
    EXPECT_EQ(trainCount(30), 0u);
    EXPECT_EQ(trainCount(31), 1u);

    sizeFileTrains(3);
    RadkyVlaku = {"a", "b", "c"};
    StavyVlaku = {state::Entered, state::Due, state::SetAside};
    // A new choice keeps nothing of the earlier file: its lines could otherwise be entered with
    // the new file's vehicle list.
    sizeFileTrains(4);
    EXPECT_EQ(RadkyVlaku, TVlakString(4, ""));
    EXPECT_EQ(StavyVlaku, TVlakByte(4, state::Waiting));

    // Three train lines follow the header while the list was sized for four, as when the file has
    // become shorter between the choice and the start. The list keeps its size, and the states set
    // below must all return to waiting.
    std::vector<std::string> lines(30, "hlavička");
    lines.push_back(with(Line2601, 67, "Česká Hutnice"));
    lines.push_back("");
    lines.push_back("x");
    StavyVlaku = {state::Entered, state::Due, state::Entered, state::SetAside};
    fillFileTrains(lines);
    ASSERT_EQ(RadkyVlaku.size(), 4u);
    EXPECT_EQ(RadkyVlaku[0], forms::text::toCp1250(with(Line2601, 67, "Česká Hutnice")));
    // 67 bytes of fixed fields and the 13 letters of the remark. Left in UTF-8 the line would have
    // 82 bytes, and fields cut by position could go wrong.
    EXPECT_EQ(RadkyVlaku[0].size(), 80u);   // one byte a character
    EXPECT_EQ(RadkyVlaku[1], "");
    EXPECT_EQ(RadkyVlaku[2], "x");
    EXPECT_EQ(RadkyVlaku[3], "");           // beyond the file: an empty line
    EXPECT_EQ(StavyVlaku, TVlakByte(4, state::Waiting));

    clearFileTrains();
    EXPECT_TRUE(RadkyVlaku.empty());
    EXPECT_TRUE(StavyVlaku.empty());
}

// Every timetable of the bundled data directory is one the program accepts: enough lines, a
// header that passes, a vehicle list that can be read, and train lines whose every field and
// vehicle picture can be read and whose inbound running times the line traffic can keep. (That
// each one enters the timetable grid is tested with the feed.)
TEST(BundledTimetables, EveryTrainLineAndItsVehiclesCanBeRead) {
    const std::string data = testing_support::bundledData();
    const std::vector<std::string> files = forms::files::listFiles(data + "/Gvd", "*.47g");
    // Without a minimum number of files, an empty or misplaced directory would let the loop below
    // pass with nothing tested; the count of trains at the end guards in the same way.
    ASSERT_GE(files.size(), 4u);
    size_t trains = 0;
    for (const std::string& name : files) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = readTimetableFile(data + "/Gvd/" + name);
        // This has to stop the test at once, since the lines read next by index exist only when
        // the header is complete.
        ASSERT_GE(trainCount(lines.size()), 1u);
        EXPECT_EQ(headerProblem(lines), "");
        EXPECT_FALSE(lines[0].empty());
        const std::vector<std::string> vehicles = readVehicleList(data, lines[5]);
        for (size_t i = HeaderLines; i < lines.size(); ++i) {
            // The lines come back from the reader as UTF-8, while the fields are positions in
            // Windows-1250 bytes, so each line is converted before it is cut.
            const TrainLine t = TrainLine::parse(forms::text::toCp1250(lines[i]));
            // A train from a line runs long enough to pass every signal and crossing of its line's
            // end before it arrives: 8 minutes on line A, 4 on B, 2 on C.
            if (t.origin >= '1' && t.origin <= '3') {
                constexpr int least[] = {8, 4, 2};
                // The origin digit picks the limit: '1' gives index 0 and so 8 minutes, '3' gives
                // index 2 and so 2 minutes. Other origins are left out, as they have no entry in
                // the table.
                EXPECT_GE(std::stoi(t.runningIn), least[t.origin - '1']) << "train " << t.number;
            }
            for (int v : t.vehicles) {
                // An empty place has to be skipped here, because 0 is not a valid list number and
                // looking up its path would fail.
                if (v == 0) continue;
                const forms::PicturePtr p = loadVehiclePicture(vehiclePicturePath(data, vehicles, v));
                EXPECT_EQ(p->height(), 64) << vehicles[size_t(v) - 1];
            }
            ++trains;
        }
    }
    EXPECT_GE(trains, 100u);
}
