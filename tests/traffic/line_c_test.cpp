// Line C: the position counter of a train coming in closes and reopens the level crossings X and A
// and occupies and frees the track circuits KO5 (farthest) to KO1 as the train passes, the freeing
// delayed by the train's length.
#include <map>

#include "support/traffic.h"

namespace {

using forms::colors::Lime;
using forms::colors::Red;

class LineCTest : public testing_support::TrafficTest {
protected:
    // A train of the given length on line C: each of the ten pictures is length * 10 pixels wide.
    static void trainOfLength(int length) {
        for (forms::Image* p : line('C').far().pictures()) {
            p->setAutoSize(false);
            p->setWidth(length == 0 ? 1 : length * 10);
        }
    }

    // Runs the train in from count 111 and records, by the position counter's value, what the
    // crossings and track circuits turned to ("KO5=Obsazená", "PZX=Uzavíraný/41").
    std::map<int64_t, std::vector<std::string>> run(bool holdAtSignal = false) {
        A1->TratC->setText("2622");
        A1->StavVlakC->setValue(111);
        A1->StavVlakC->setColor(Lime);
        A1->PrijezdVlakC->setValue(120);
        A1->C10->setColor(holdAtSignal ? Red : Lime);
        std::map<int64_t, std::vector<std::string>> seen;
        struct Watched {
            const char* name;
            forms::Edit* cell;
            forms::SpinEdit* delay;
        };
        const std::vector<Watched> watched = {{"PZX", A1->PZX, A1->PZX2}, {"PZA", A1->PZA, A1->PZA2}, {"KO5", A1->KO5, nullptr},
                                              {"KO4", A1->KO4, nullptr},  {"KO3", A1->KO3, nullptr},  {"KO2", A1->KO2, nullptr},
                                              {"KO1", A1->KO1, nullptr}};
        for (int t = 0; t < 200; ++t) {
            std::vector<std::string> before;
            for (const Watched& w : watched) before.push_back(w.cell->text());
            const int64_t position = A1->PrijezdVlakC->value();
            tick();
            if (holdAtSignal && t == 60) A1->C10->setColor(Lime);
            for (size_t i = 0; i < watched.size(); ++i) {
                const Watched& w = watched[i];
                // The clock finishes closing and opening the crossings by itself; not watched here.
                if (w.cell->text() == before[i] || w.cell->text() == "Uzavřený" || w.cell->text() == "Otevřený") continue;
                std::string e = std::string(w.name) + "=" + w.cell->text();
                if (w.delay) e += "/" + std::to_string(w.delay->value());
                seen[A1->PrijezdVlakC->value() == 120 ? position - 1 : A1->PrijezdVlakC->value()].push_back(e);
            }
            if (A1->PrijezdVlakC->value() == 120) break;
        }
        return seen;
    }
};

TEST_F(LineCTest, CrossingsAndTrackCircuitsForATrainOfNoLength) {
    trainOfLength(0);
    EXPECT_EQ(traffic::delkaVlakuC(), 0);
    const std::map<int64_t, std::vector<std::string>> expected = {
        {110, {"PZX=Uzavíraný/40"}},
        {90, {"PZA=Uzavíraný/30"}},
        {66, {"KO5=Obsazená"}},
        {60, {"PZX=Otevíraný/-5", "KO5=Volná", "KO4=Obsazená"}},
        {54, {"PZA=Otevíraný/-5", "KO4=Volná", "KO3=Obsazená"}},
        {48, {"KO3=Volná", "KO2=Obsazená"}},
        {42, {"KO2=Volná", "KO1=Obsazená"}},
        {36, {"KO1=Volná"}},
    };
    EXPECT_EQ(run(), expected);
    EXPECT_EQ(A1->PrijezdVlakC->value(), 120);  // at rest until the next train
}

TEST_F(LineCTest, CrossingsAndTrackCircuitsForATrainOfLengthTen) {
    trainOfLength(10);
    EXPECT_EQ(traffic::delkaVlakuC(), 10);
    const std::map<int64_t, std::vector<std::string>> expected = {
        {110, {"PZX=Uzavíraný/40"}},
        {90, {"PZA=Uzavíraný/30"}},
        {66, {"KO5=Obsazená"}},
        {60, {"KO4=Obsazená"}},
        {54, {"KO3=Obsazená"}},
        {50, {"PZX=Otevíraný/-5", "KO5=Volná"}},
        {48, {"KO2=Obsazená"}},
        {44, {"PZA=Otevíraný/-5", "KO4=Volná"}},
        {42, {"KO1=Obsazená"}},
        {38, {"KO3=Volná"}},
        {32, {"KO2=Volná"}},
        {26, {"KO1=Volná"}},
    };
    EXPECT_EQ(run(), expected);
}

TEST_F(LineCTest, ThePositionWaitsAtSixtyOneWhileTheTrainStandsBeforeFS) {
    trainOfLength(0);
    const auto seen = run(true);
    // Held: the section counter at 60 and the position one above it; KO4 is occupied only when
    // the train moves on.
    EXPECT_EQ(seen.at(66), std::vector<std::string>{"KO5=Obsazená"});
    EXPECT_EQ(seen.at(60), (std::vector<std::string>{"PZX=Otevíraný/-5", "KO5=Volná", "KO4=Obsazená"}));
    EXPECT_EQ(A1->PrijezdVlakC->value(), 120);
}

TEST_F(LineCTest, ATrainStartingBelow110LeavesTheCrossingsAlone) {
    A1->PrijezdVlakC->setValue(120);
    A1->TratC->setText("2622");
    A1->StavVlakC->setValue(60);
    A1->StavVlakC->setColor(Lime);
    A1->C10->setColor(Lime);
    tick(30);
    EXPECT_EQ(A1->PrijezdVlakC->value(), 120);
    EXPECT_EQ(A1->PZX->text(), "Otevřený");
    EXPECT_EQ(A1->KO5->text(), "Volná");
}

}  // namespace
