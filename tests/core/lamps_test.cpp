// What the record's cells light on the views: signal lamps and aspect lists, block windows,
// indicators, and the preview of the diagnostics window.
#include "core/aspects.h"
#include "core/state_window.h"

#include "support/game.h"

using testing_support::GameTest;
namespace colors = forms::colors;

namespace {

// The tests write record cells on A1 and at once read what is visible on the other views, with no
// refresh step between, so they rely on a write reaching the lamps before it returns.
class LampsTest : public GameTest {
protected:
    // The names of the controls among `lamps` that are visible.
    static std::vector<std::string> lit(const std::vector<forms::Control*>& lamps) {
        std::vector<std::string> out;
        // Names come out in the order of the list passed in, so expected names must keep that
        // order. The path carries the view's prefix, which tells A6.SBila from A8.SBila.
        for (auto* l : lamps)
            if (l->visible()) out.push_back(l->path());
        return out;
    }
    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(LampsTest, EntranceSignalAspects) {
    struct Case {
        forms::Edit* cell;
        const char* aspect;
        Names lamps;
        int item;
        forms::Color list;
    };
    auto lampsOfS = [] {
        return std::vector<forms::Control*>{A6->SBila, A6->SCervena, A6->SZelena, A8->SBila, A8->SCervena,
                                            A8->SZelena, A8->SZluta, A6->PrS, A8->PrS};
    };
    // The rows share one cell and must run in this order: the last row expects item 7 only because
    // "Porucha" left it there. "PN" lights the same red lamps as "Stůj", so only the item and the
    // list colour tell them apart. SBila is watched but expected in no row, so lighting it would
    // fail the test.
    std::vector<Case> cases = {
        {A1->C06, "Stůj", {"A6.SCervena", "A8.SCervena"}, 0, colors::Red},
        {A1->C06, "Volno", {"A6.SZelena", "A8.SZelena", "A6.PrS", "A8.PrS"}, 1, colors::Lime},
        {A1->C06, "Výstraha", {"A6.SZelena", "A8.SZluta", "A6.PrS", "A8.PrS"}, 2, colors::Lime},
        {A1->C06, "40 a volno", {"A6.SZelena", "A8.SZelena", "A6.PrS", "A8.PrS"}, 3, colors::Lime},
        {A1->C06, "40 a 40", {"A6.SZelena", "A8.SZluta", "A6.PrS", "A8.PrS"}, 5, colors::Lime},
        {A1->C06, "PN", {"A6.SCervena", "A8.SCervena"}, 6, colors::Lime},
        {A1->C06, "Porucha", {}, 7, colors::Red},
        // A text outside the signal's list lights nothing but the repeaters and keeps the item.
        {A1->C06, "Posun dovolen", {"A6.PrS", "A8.PrS"}, 7, colors::Lime},
    };
    for (auto& c : cases) {
        c.cell->setText(c.aspect);
        EXPECT_EQ(lit(lampsOfS()), c.lamps) << c.aspect;
        EXPECT_EQ(A1->C07->itemIndex(), c.item) << c.aspect;
        EXPECT_EQ(A1->C07->color(), c.list) << c.aspect;
    }
    // FS knows no "Volno": nothing lit, list lime, item kept.
    A1->C09->setText("Výstraha");
    // "Výstraha" goes in first to move the list to item 1. The 1 found after "Volno" is therefore
    // a kept item, not a reset to 0.
    A1->C09->setText("Volno");
    EXPECT_EQ(lit({A6->FSBila, A6->FSCervena, A6->FSZelena, A8->FSBila, A8->FSCervena, A8->FSZelena, A8->FSZluta}), Names{});
    EXPECT_EQ(A1->C10->itemIndex(), 1);
    EXPECT_EQ(A1->C10->color(), colors::Lime);
    // With the distant signal's fault box on, a proceed aspect lights no repeater.
    A1->C12->setChecked(true);
    // The fault box is set before the aspect, so this write already finds the fault on. The
    // signal's own lamps, LZelena and ER, still light, while the repeaters PrL and EU stay dark.
    A1->C03->setText("Volno");
    EXPECT_EQ(lit({A6->LZelena, A7->ER, A6->PrL, A7->EU}), (Names{"A6.LZelena", "A7.ER"}));
    EXPECT_TRUE(A1->Kmitac->on());
}

TEST_F(LampsTest, ExitAndShuntingSignalAspects) {
    struct Case {
        const char* aspect;
        Names lamps;
        int item;
        forms::Color list;
    };
    // Here "Posun dovolen" belongs to the signal's list, so it gets an item, its own lamps and a
    // white list. The entrance signal has no such item and turns its list lime for the same text.
    std::vector<Case> cases = {
        {"Stůj", {"A5.MC"}, 0, colors::Red},
        {"Volno", {"A5.MB", "A7.EI"}, 1, colors::Lime},
        {"40 a volno", {"A5.MB", "A5.ME", "A7.EI"}, 2, colors::Lime},
        {"Posun dovolen", {"A5.MD", "A7.EH"}, 3, colors::White},
        {"PN", {"A5.MC"}, 4, colors::Lime},
        {"Porucha", {}, 5, colors::Red},
    };
    // Nothing is reset between rows, so each row also checks that the lamps of the row before go
    // out: ME, lit by "40 a volno", must be dark again at "Posun dovolen".
    for (auto& c : cases) {
        A1->C37->setText(c.aspect);
        EXPECT_EQ(lit({A5->MB, A5->MC, A5->MD, A5->ME, A7->EI, A7->EH}), c.lamps) << c.aspect;
        EXPECT_EQ(A1->C38->itemIndex(), c.item) << c.aspect;
        EXPECT_EQ(A1->C38->color(), c.list) << c.aspect;
    }
    A1->C16->setText("Posun dovolen");
    EXPECT_EQ(lit({A5->N1, A5->N2, A8->Se1Bila}), (Names{"A5.N1", "A8.Se1Bila"}));
    EXPECT_EQ(A1->C17->color(), colors::White);
    // Prohibition swaps N1 for N2 and puts out Se1Bila, and its list turns blue, not the red that
    // "Stůj" gives on the exit signal.
    A1->C16->setText("Posun zakázán");
    EXPECT_EQ(lit({A5->N1, A5->N2, A8->Se1Bila}), (Names{"A5.N2"}));
    EXPECT_EQ(A1->C17->color(), colors::Blue);
}

TEST_F(LampsTest, AListClickForcesItsAspectAndTheSameAspectDoesNothing) {
    A1->C19->setText("Stůj");
    int changes = 0;
    auto before = A1->C19->onChange;
    // The counter wraps the cell's handler after the first "Stůj" is written, so that write is not
    // counted. The saved handler must still be called, or the cell's own reaction to a change
    // would be lost.
    A1->C19->onChange = [&](forms::Control& c) {
        ++changes;
        before(c);
    };
    A1->C20->userClickItem(0);  // "Stůj" again
    EXPECT_EQ(changes, 0);
    // Item 1 differs from the cell's text, so the click writes "Volno" and raises exactly one
    // change. A second write along the way would show as a count of 2.
    A1->C20->userClickItem(1);
    EXPECT_EQ(A1->C19->text(), "Volno");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(A5->J1->visible());
}

TEST_F(LampsTest, PreviewShowsTheSignalChangedLastOrTheOneChosen) {
    A0->show();
    core::showStateWindow(core::StateFace::Diagnostics);
    // Before any change every preview lamp is lit, as stored.
    EXPECT_EQ(lit({A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}).size(), 5u);
    // Writing the cell is enough to bring its signal into the preview: C49 takes the name "L" and
    // the lamps follow with no button pressed.
    A1->C03->setText("40 a výstraha");
    EXPECT_EQ(A1->C49->text(), "L");
    EXPECT_EQ(lit({A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}), (Names{"A1.C51", "A1.C55"}));
    A1->C16->setText("Posun dovolen");
    EXPECT_EQ(lit({A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}), (Names{"A1.C54"}));
    // C53 is dark at this point, yet its brush has already turned blue. The colour follows the
    // signal being previewed, whether or not the lamp is lit.
    EXPECT_EQ(A1->C53->brushColor(), colors::Blue);
    // The player chooses a signal and presses "Obnov".
    h.choose("A1.C49", "L");
    // Going back to "L" gives the same two lamps as before, because C03 still holds "40 a
    // výstraha" and the change to C16 did not touch it.
    h.click("A1.C60");
    EXPECT_EQ(A1->C53->brushColor(), colors::Red);
    EXPECT_EQ(lit({A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}), (Names{"A1.C51", "A1.C55"}));
    // A name the preview does not know, typed into the box.
    h.focus("A1.C49");
    // Back removes the "L", so the box holds just "X". An unknown name must clear all five lamps,
    // not keep the last picture.
    h.key(forms::vk::Back);
    h.keyPress("X");
    h.click("A1.C60");
    EXPECT_TRUE(lit({A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}).empty());
}

TEST_F(LampsTest, BlockFieldsShowTheirShutters) {
    struct Case {
        forms::SpinEdit* field;
        int value;
        forms::Image* window;
        forms::Image* windowPicture;  // nullptr: unchanged
        forms::Image* latch;
        forms::Image* latchPicture;   // nullptr: unchanged
    };
    // The expected pictures are the images stored on A3. The NavKOdSt rows go 5, 6, 5 with the
    // window unchanged at ClonkaB, so only the latch tells the values apart, and it must switch
    // both ways. NavKOd and NavKOdSt drive images of the same name on different views, A6 and A8.
    std::vector<Case> cases = {
        {A1->NavKOd, 3, A6->NavKOd, A3->ClonkaBR2, nullptr, nullptr},
        {A1->NavKOd, 5, A6->NavKOd, A3->ClonkaB, nullptr, nullptr},
        {A1->ZavK, 2, A6->ZavK, A3->ClonkaBZ3, nullptr, nullptr},
        {A1->ZavKSt, 5, A8->ZavK, A3->ClonkaZ, nullptr, nullptr},
        {A1->HrKOd, 2, A8->HrKOd, A3->ClonkaCB3, nullptr, nullptr},
        {A1->NavKOdSt, 5, A8->NavKOd, A3->ClonkaB, A8->ZapKOd, A3->ZapadkaR},
        {A1->NavKOdSt, 6, A8->NavKOd, A3->ClonkaB, A8->ZapKOd, A3->ZapadkaB},
        {A1->NavKOdSt, 5, A8->NavKOd, A3->ClonkaB, A8->ZapKOd, A3->ZapadkaR},
        {A1->PHDOd, 2, A6->PHDOd, A3->ClonkaB, A6->ZapDOd, A3->ZapadkaC},
        {A1->PHDOd, 1, A6->PHDOd, A3->ClonkaB, A6->ZapDOd, A3->ZapadkaB},
        {A1->PHDDo, 5, A6->PHDDo, A3->ClonkaR, nullptr, nullptr},
        {A1->TSD, 5, A6->TSD, A3->ClonkaB, A6->ZapD, A3->ZapadkaR},
        {A1->TSD, 6, A6->TSD, A3->ClonkaB, A6->ZapD, A3->ZapadkaB},
    };
    for (auto& c : cases) {
        c.field->setValue(c.value);
        EXPECT_EQ(c.window->picture(), c.windowPicture->picture()) << c.field->name() << "=" << c.value;
        if (c.latch) { EXPECT_EQ(c.latch->picture(), c.latchPicture->picture()) << c.field->name() << "=" << c.value; }
    }
    // Out of range: clamped on a program write; typed by hand it stands until the field loses focus.
    A1->NavDOd->setValue(7);
    EXPECT_EQ(A1->NavDOd->text(), "5");
    // Limits differ by field: NavDOd stops at 5, this one at 6. Starting from 5 makes the later
    // clamp to 6 visible in the latch as well as in the text.
    A1->NavFOdSt->setValue(5);
    A1->show();
    A1->B00->setActivePage(A1->ZabZar);
    // The backspace deletes the 5 before 7 is typed. Until focus leaves, the latch keeps ZapadkaR;
    // the clamp to 6 then brings ZapadkaB.
    h.type("A1.NavFOdSt", "\b7");
    EXPECT_EQ(A8->NavFOd->picture(), A3->ClonkaB->picture());
    EXPECT_EQ(A8->ZapFOd->picture(), A3->ZapadkaR->picture());
    h.focus("A1.NavFOd");
    EXPECT_EQ(A1->NavFOdSt->text(), "6");
    EXPECT_EQ(A8->ZapFOd->picture(), A3->ZapadkaB->picture());
    // A number cell edited to "ab" reads as its minimum.
    A1->TSD->setText("ab");
    // The table left this field at 6, so reading 1 means the minimum is used and not the last good
    // value.
    EXPECT_EQ(A1->TSD->value(), 1);
}

TEST_F(LampsTest, TrackSectionAndCrossingIndicators) {
    A1->Kolej2->setText("posun.díl");
    EXPECT_EQ(lit({A6->Kolej2, A7->E8, A8->Kolej2}).size(), 3u);
    A1->Kolej2->setText("Volná");
    EXPECT_TRUE(lit({A6->Kolej2, A7->E8, A8->Kolej2}).empty());
    A1->IKB->setText("");
    EXPECT_TRUE(A8->IKB->visible());
    A1->IK4->setText("Obsazená");
    EXPECT_TRUE(A7->EB->visible());
    // No check follows, since the write only has to pass without an error.
    A1->Kolej5->setText("2601");  // track 5 has no indicator
    struct Step {
        const char* state;
        bool lit;
    };
    // The two moving states differ: the indicator is still dark while the crossing closes, lights
    // once it is closed, and stays lit while it opens.
    for (auto s : std::vector<Step>{{"Uzavíraný", false}, {"Uzavřený", true}, {"Otevíraný", true}, {"Otevřený", false}}) {
        A1->PZM->setText(s.state);
        EXPECT_EQ(A6->PZZM->visible(), s.lit) << s.state;
        EXPECT_EQ(A8->PZZM2->visible(), s.lit) << s.state;
    }
}
