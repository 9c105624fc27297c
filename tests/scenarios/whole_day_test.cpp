// Whole days played by a dispatcher at the office telephone, the office desk and the platform view,
// with the automatic signalmen working the signal boxes: the built-in timetable, the timetable
// files of the bundled data and files written here (the shortest running times, one number given
// to several trains, a dense day with technical faults), from the earliest start the game page
// allows to past midnight. Each day is compared train by train with its timetable: every train
// is entered, comes in, stands, leaves, is reported and reaches its neighbour, or is named here
// with why it cannot run; no failure is shown, and the station is at rest at the end. The guard
// against a change that breaks a train's road.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forms/random.h"
#include "forms/text.h"
#include "scenarios/day_files.h"
#include "support/dispatcher.h"
#include "support/game.h"
#include "timetable/builtin.h"
#include "timetable/data_dir.h"
#include "timetable/file/timetable_file.h"
#include "traffic/lines.h"

namespace {

using testing_support::DataDir;

// A train of the day's timetable: where it comes from and goes to ('A', 'B', 'C'; 0 here), and its
// running time there.
struct Planned {
    std::string number;
    char from = 0, to = 0;
    std::string out;
};

// The trains that cannot run, each with why.
using CannotRun = std::map<std::string, std::string>;

class WholeDay : public testing_support::Dispatcher<testing_support::GameTest> {
protected:
    void SetUp() override {
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        Dispatcher::SetUp();
    }
    void TearDown() override {
        Dispatcher::TearDown();
        timetable::VestaveneVlaky().fill(timetable::NotAnnounced);
        timetable::clearFileTrains();
    }

    static std::vector<Planned> builtInPlan() {
        std::vector<Planned> plan;
        for (const timetable::BuiltInTrain& t : timetable::builtInTrains()) plan.push_back({t.number, t.from, t.to, t.runningTimeOut});
        return plan;
    }
    // The trains of a timetable file, read as the game reads them.
    static std::vector<Planned> filePlan(const std::string& path) {
        const auto lineOf = [](char c) { return c >= '1' && c <= '3' ? char('A' + (c - '1')) : char(0); };
        std::vector<Planned> plan;
        const std::vector<std::string> lines = timetable::readTimetableFile(path);
        for (size_t i = timetable::HeaderLines; i < lines.size(); ++i) {
            const timetable::TrainLine t = timetable::TrainLine::parse(forms::text::toCp1250(lines[i]));
            plan.push_back({t.number, lineOf(t.origin), lineOf(t.destination), t.runningOut});
        }
        return plan;
    }

    // The day compared with its timetable, train by train: a train from a neighbour stood here and
    // was reported to that neighbour, a train to a neighbour departed and its arrival there was
    // acknowledged, where the line works by telephone (lines B and C; line A's semi-automatic
    // block ends both halves of a train's road by itself) and the train runs there for a minute
    // or more (with no running time it is there at once). A train named as one that cannot run
    // ran not at all.
    void expectEveryTrainRan(const std::vector<Planned>& plan, const CannotRun& cannotRun = {}) {
        const auto byTelephone = [](char line) { return line == 'B' || line == 'C'; };
        const auto runs = [](const std::string& minutes) {
            int64_t m = 0;
            return forms::text::tryStrToInt(minutes, m) && m >= 1;
        };
        std::map<std::string, Ran> expected;
        for (const Planned& p : plan) {
            Ran& e = expected[p.number];
            if (cannotRun.contains(p.number)) continue;
            e.arrived += p.from != 0;
            e.reported += byTelephone(p.from);
            e.departed += p.to != 0;
            e.acknowledged += byTelephone(p.to) && runs(p.out);
        }
        for (const auto& [number, why] : cannotRun) EXPECT_TRUE(expected.contains(number)) << number << " is no train of the day";
        std::string differ;
        for (const auto& [number, e] : expected) {
            const auto r = ran.find(number);
            const Ran actual = r == ran.end() ? Ran{} : r->second;
            if (actual != e) differ += number + " ran " + describe(actual) + ", its timetable " + describe(e) + "\n";
        }
        for (const auto& [number, r] : ran)
            if (!expected.contains(number)) differ += number + " ran " + describe(r) + ", no train of the timetable\n";
        EXPECT_EQ(differ, "");
    }
    // The file's trains were all entered into the timetable.
    static void expectEveryLineEntered() {
        for (size_t i = 0; i < timetable::StavyVlaku.size(); ++i)
            EXPECT_EQ(timetable::StavyVlaku[i], timetable::state::Entered) << "line " << i + timetable::HeaderLines + 1;
    }

    // The station and its lines at rest: every line section and every isolated section and track
    // circuit free, every platform track free or holding a train whose timetable has ended here
    // (it leaves the next day under another number) with nothing moving on or off it, every
    // block field at rest, every main signal at stop, crossing M open, no failure shown, and the
    // timetable's rows all done but for trains that start here with no train to take their number.
    void expectAtRest(const std::vector<std::string>& messages = {}) {
        for (const traffic::Linka& l : traffic::linky())
            for (const traffic::Section& s : l.sections) EXPECT_TRUE(s.usek.isFree()) << "line " << l.name << " holds " << s.usek.occupant();
        for (forms::Edit* s : {A1->IK1, A1->IK2, A1->IK3, A1->IK4, A1->IK5, A1->IK6, A1->IK7, A1->IK8, A1->IK9, A1->IK10,
                               A1->IK11, A1->IKA, A1->IKB, A1->IKC, A1->KO1, A1->KO2, A1->KO3, A1->KO4, A1->KO5})
            EXPECT_EQ(s->text(), "Volná") << s->name();
        for (int n = 1; n <= 5; ++n) {
            const tracks::KolejPeronu k = tracks::kolej(n);
            const std::string& occupant = k.occupant->text();
            EXPECT_TRUE(occupant == "Volná" || timetable::rowsOf(occupant).empty()) << "track " << n << " holds " << occupant;
            EXPECT_NE(occupant, "posun.díl") << "track " << n;
            EXPECT_FALSE(k.moveLeft->on() || k.moveRight->on()) << "track " << n << " is shunting";
            EXPECT_EQ(k.engine->text(), occupant == "Volná" ? "0" : k.engine->text()) << "track " << n << " has an engine";
        }
        for (const traffic::Linka& l : traffic::linky()) {
            EXPECT_FALSE((A1->*l.entryTimer)->on()) << "a train enters from line " << l.name;
            EXPECT_FALSE((A1->*l.station.exitTimer)->on()) << "a train leaves to line " << l.name;
        }
        for (forms::SpinEdit* f : {A1->NavDOd, A1->NavDDo, A1->NavKOd, A1->NavKDo, A1->NavFOd, A1->NavFDo, A1->ZavD, A1->ZavK,
                                   A1->ZavF, A1->NavDOdSt, A1->NavDDoSt, A1->NavKOdSt, A1->NavKDoSt, A1->NavFOdSt,
                                   A1->NavFDoSt, A1->ZavDSt, A1->ZavKSt, A1->ZavFSt, A1->HrDOd, A1->HrDDo, A1->HrKOd,
                                   A1->HrKDo, A1->HrFOd, A1->HrFDo})
            EXPECT_EQ(f->value(), 1) << f->name();
        for (forms::Edit* s : {A1->C03, A1->C06, A1->C09, A1->C19, A1->C22, A1->C25, A1->C28, A1->C31, A1->C34, A1->C37, A1->C40})
            EXPECT_EQ(s->text(), "Stůj") << s->name();
        EXPECT_EQ(A1->PZM->text(), "Otevřený");
        for (timetable::Row r : timetable::rows()) EXPECT_TRUE(r.isFree() || stranded(r)) << "row " << r.number() << " holds " << r.text(timetable::col::Number);
        EXPECT_EQ(h.messages(), messages);
    }

private:
    static std::string describe(const Ran& r) {
        std::ostringstream s;
        s << "in " << r.arrived << ", out " << r.departed << ", reported " << r.reported << ", acknowledged " << r.acknowledged;
        return s.str();
    }
};

// The built-in timetable: all its 25 trains, each coming in and leaving again.
TEST_F(WholeDay, TheBuiltInTimetable) {
    ASSERT_TRUE(startDay(testing_support::bundledData(), ""));
    playDay();
    for (uint8_t f : timetable::VestaveneVlaky()) EXPECT_EQ(f, timetable::Entered);
    expectEveryTrainRan(builtInPlan());
    expectAtRest();
}

// Timetable files of the bundled data, their freight trains included.
struct BundledDay {
    const char* file;
    CannotRun cannotRun;
};
void PrintTo(const BundledDay& d, std::ostream* os) { *os << d.file; }

class WholeDayOfAFile : public WholeDay, public ::testing::WithParamInterface<BundledDay> {};

TEST_P(WholeDayOfAFile, IsPlayedThrough) {
    const std::string data = testing_support::bundledData();
    ASSERT_TRUE(startDay(data, GetParam().file));
    playDay();
    expectEveryLineEntered();
    expectEveryTrainRan(filePlan(data + "/Gvd/" + GetParam().file), GetParam().cannotRun);
    expectAtRest();
}

INSTANTIATE_TEST_SUITE_P(
    DataFiles, WholeDayOfAFile,
    ::testing::Values(BundledDay{"1_Vsedni_den.47g", {}},
                      BundledDay{"2_Klidna_noc.47g",
                                 {{"2644", "it starts here at 4:30, and the night's only train that ends here, 84441 at "
                                           "1:46, has given its number to 77340, which starts at 2:40"}}},
                      BundledDay{"3_Vyluka_Privratice.47g", {}}, BundledDay{"4_Letni_nedele.47g", {}}),
    [](const ::testing::TestParamInfo<BundledDay>& i) {
        const std::string f = i.param.file;
        return f.substr(2, f.size() - 6);
    });

// Days on files written here, in a data directory of the test's own with the bundled sounds and
// vehicles.
class WholeDayOfAWrittenFile : public WholeDay {
protected:
    void SetUp() override {
        WholeDay::SetUp();
        for (const char* rel : {"Data/Snd", "Data/Vozy"}) {
            std::filesystem::create_directories(std::filesystem::path(d.at(rel)).parent_path());
            std::filesystem::create_directory_symlink(testing_support::bundledData() + "/" + rel, d.at(rel));
        }
    }
    // The file "den.47g" of these trains, and the day started on it.
    std::vector<Planned> start(const std::vector<testing_support::days::Train>& trains) {
        d.timetable("Gvd/den.47g", "Zkušební den", "Data\\Vozy\\Vozidla.txt", testing_support::days::linesOf(trains));
        if (!startDay(d.path(), "den.47g")) ADD_FAILURE() << "the file is not offered";
        return filePlan(d.at("Gvd/den.47g"));
    }

    DataDir d;
};

// Running times of 0, 1 and 2 minutes: a train leaving with none reaches its neighbour at once
// and frees its row, so the later trains of its group find rows.
TEST_F(WholeDayOfAWrittenFile, TheShortestRunningTimes) {
    const std::vector<Planned> plan = start(testing_support::days::shortestRunningTimes());
    playDay();
    expectEveryLineEntered();
    expectEveryTrainRan(plan);
    expectAtRest();
}

// One number given to several trains: the game page names the numbers at the choice, and each
// later train of a number is entered once the earlier one has left the timetable.
TEST_F(WholeDayOfAWrittenFile, OneNumberForSeveralTrains) {
    const std::vector<Planned> plan = start(testing_support::days::repeatedNumbers());
    const std::vector<std::string> told = h.messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].find("vlak 6666 na řádcích 31, 32, 35, 36, 38, 41, 42 a 44") != std::string::npos) << told[0];
    EXPECT_TRUE(told[0].find("vlak 5555 na řádcích 34, 37, 39 a 40") != std::string::npos) << told[0];
    playDay();
    expectEveryLineEntered();
    expectEveryTrainRan(plan);
    expectAtRest(told);
}

// A dense day of 120 trains with technical faults on, as a game has them: signals fail for ten
// minutes at a time through the day. An exit signal that will not clear at a train's departure is
// taken out of use by a written order, and the train leaves on it; an entrance signal clears again
// when its fault is over. The faults' first time and the telephone's dialling are fixed here, so
// that the day is the same at every run.
TEST_F(WholeDayOfAWrittenFile, ADenseDayWithTechnicalFaults) {
    const std::vector<Planned> plan = start(testing_support::days::denseDay());
    A1->KodPoruchy->setChecked(true);
    A1->PoruchaDalsi->setValue(5716);
    forms::globalRandom().setSeed(285084);
    playDay(6);
    expectEveryLineEntered();
    expectEveryTrainRan(plan);
    expectAtRest();
    EXPECT_GT(counts.orders, 0);
}

}  // namespace
