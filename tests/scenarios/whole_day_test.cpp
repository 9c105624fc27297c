// Whole days played by a dispatcher at the office telephone, the office desk and the platform view,
// with the automatic signalmen working the signal boxes: the built-in timetable and the timetable
// files of the bundled data, from the earliest start the game page allows to past midnight. Every
// train of the day must come in, stand, leave and reach its neighbour, with no failure shown, and
// the station must be at rest at the end: the guard against a change that breaks a train's road.
#include <string>
#include <vector>

#include "support/dispatcher.h"
#include "support/game.h"
#include "timetable/builtin.h"
#include "timetable/file/timetable_file.h"
#include "traffic/lines.h"

namespace {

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

    // The station and its lines at rest: every line section free, every platform track free or
    // holding a train whose timetable has ended here (it leaves the next day under another
    // number), every block field at rest, every main signal at stop, crossing M open, no failure
    // shown, and the timetable's rows all done but for trains that start here with no train to
    // take their number.
    void expectAtRest() {
        for (const traffic::Linka& l : traffic::linky())
            for (const traffic::Section& s : l.sections) EXPECT_TRUE(s.usek.isFree()) << "line " << l.name << " holds " << s.usek.occupant();
        for (int n = 1; n <= 5; ++n) {
            const std::string& occupant = tracks::kolej(n).occupant->text();
            EXPECT_TRUE(occupant == "Volná" || timetable::rowsOf(occupant).empty()) << "track " << n << " holds " << occupant;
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
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
    }
};

// The built-in timetable: all its 25 trains, each coming in and leaving again.
TEST_F(WholeDay, TheBuiltInTimetable) {
    ASSERT_TRUE(startDay(testing_support::bundledData(), ""));
    playDay();
    for (uint8_t f : timetable::VestaveneVlaky()) EXPECT_EQ(f, timetable::Entered);
    expectAtRest();
    EXPECT_EQ(counts.arrivals, timetable::BuiltInCount);
    EXPECT_EQ(counts.departures, timetable::BuiltInCount);
}

// Timetable files of the bundled data, their freight trains included.
class WholeDayOfAFile : public WholeDay, public ::testing::WithParamInterface<std::string> {};

TEST_P(WholeDayOfAFile, IsPlayedThrough) {
    ASSERT_TRUE(startDay(testing_support::bundledData(), GetParam()));
    playDay();
    expectAtRest();
    EXPECT_GT(counts.arrivals, 8);
    EXPECT_GT(counts.departures, 8);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, WholeDayOfAFile, ::testing::Values("1_Vsedni_den.47g", "2_Klidna_noc.47g", "3_Vyluka_Privratice.47g", "4_Letni_nedele.47g"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param.substr(2, i.param.size() - 6); });

}  // namespace
