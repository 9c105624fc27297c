// Our own scenery follows the game: the signals drawn on the signal boxes' overviews show their
// aspects, blinking where the aspect blinks, and the neighbours' names of the desks, plates and
// overviews are those of the name cells.
#include "core/scenery.h"

#include "core/blinker.h"
#include "core/state_window.h"
#include "support/game.h"

using testing_support::GameTest;

namespace {

class SceneryTest : public GameTest {
protected:
    // The lamps lit in the blinker's lit and dark halves, as "<lamps of the head>|<of the distant>"
    // with one letter a lamp: Y upper yellow, G green, R red, W white, y lower yellow; "-" dark.
    std::pair<std::string, std::string> halves(const std::array<forms::Image*, 5>& head, const std::array<forms::Image*, 2>& distant) {
        auto shown = [&] {
            std::string out;
            const char* letters = "YGRWy";
            for (size_t i = 0; i < head.size(); ++i) out += head[i]->visible() ? letters[i] : '-';
            out += '|';
            out += distant[0]->visible() ? 'Y' : '-';
            out += distant[1]->visible() ? 'G' : '-';
            return out;
        };
        A1->Blikac->setInterval(500);
        core::blikacTimer(*A1->Blikac);  // the lit half
        const std::string lit = shown();
        core::blikacTimer(*A1->Blikac);  // the dark half
        return {lit, shown()};
    }
};

}  // namespace

TEST_F(SceneryTest, OverviewSignalsShowTheAspectOfTheirCell) {
    struct Case {
        const char* aspect;
        const char* lit;   // in the blinker's lit half
        const char* dark;  // in its dark half
    };
    const Case cases[] = {
        {.aspect = "Stůj", .lit = "--R--|Y-", .dark = "--R--|Y-"},
        {.aspect = "Volno", .lit = "-G---|-G", .dark = "-G---|-G"},
        {.aspect = "Výstraha", .lit = "Y----|-G", .dark = "Y----|-G"},
        {.aspect = "40 a volno", .lit = "-G--y|Y-", .dark = "-G--y|--"},
        {.aspect = "40 a výstraha", .lit = "Y---y|Y-", .dark = "Y---y|--"},
        {.aspect = "40 a 40", .lit = "Y---y|Y-", .dark = "----y|--"},
        {.aspect = "PN", .lit = "--RW-|Y-", .dark = "--R--|Y-"},
        {.aspect = "Porucha", .lit = "-----|Y-", .dark = "-----|Y-"},
        {.aspect = "", .lit = "-----|--", .dark = "-----|--"},
    };
    for (const Case& c : cases) {
        A1->C06->setText(c.aspect);
        EXPECT_EQ(halves(A8->ScenaS, A8->ScenaPrS), std::pair(std::string(c.lit), std::string(c.dark))) << c.aspect;
    }
    // Each overview signal follows its own cell: L on St.1's overview, FS (which knows no "Volno").
    A1->C03->setText("Výstraha");
    EXPECT_EQ(halves(A7->ScenaL, A7->ScenaPrL).first, "Y----|-G");
    A1->C09->setText("Volno");
    EXPECT_EQ(halves(A8->ScenaFS, A8->ScenaPrFS).first, "-----|-G");
    EXPECT_EQ(halves(A8->ScenaS, A8->ScenaPrS).first, "-----|--");
    // A distant signal out of order is dark.
    A1->C13->setChecked(true);
    A1->C06->setText("Volno");
    EXPECT_EQ(halves(A8->ScenaS, A8->ScenaPrS).first, "-G---|--");
}

// The halt Přívratice as line B's neighbour: no label of the office or the signal boxes names
// Hutnice any more, and those that named it name Přívratice; after the game, Hutnice again.
TEST_F(SceneryTest, NeighboursNamesComeFromTheirCells) {
    auto naming = [](const std::string& name) {
        std::vector<std::string> out;
        for (forms::Form* f : {static_cast<forms::Form*>(A6), static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8)})
            for (const auto& c : f->controls())
                if (c->kind() == forms::Kind::Label && static_cast<forms::Label&>(*c).caption().find(name) != std::string::npos)
                    out.push_back(c->path());
        return out;
    };
    const std::vector<std::string> hutnice = naming("Hutnic");
    ASSERT_FALSE(hutnice.empty());
    A1->StaniceB1->setText("Přívratice");
    A8->show();
    EXPECT_EQ(naming("Hutnic"), std::vector<std::string>{});
    EXPECT_EQ(naming("Přívratice"), hutnice);
    EXPECT_EQ(A8->ScenaSmerB->caption(), "← Přívratice");
    EXPECT_EQ(A8->Popis1->caption(), "St. 2 – zhlaví směr Přívratice a Viktorín");
    EXPECT_EQ(A6->NadpisB->caption(), "Přívratice");
    A1->StaniceB1->setText("Hutnice");
    A6->show();
    EXPECT_EQ(A8->Tabulka3->caption(), "Hutnice – 4. kolej");
    EXPECT_EQ(naming("Přívratice"), std::vector<std::string>{});
    // The block post panel's plan of line A, shown from the menu, names line A's neighbour.
    A1->StaniceA1->setText("Kralín");
    core::showStateWindow(core::StateFace::NeighbourStations);
    EXPECT_EQ(A1->TratKralinJmeno->caption(), "Kralín");
}
