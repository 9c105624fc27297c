// The office desk's plates, dragged by their grips and clicked; the two locks turned by their
// keys.
#include "interlocking/frame.h"
#include "interlocking/office_plates.h"
#include "interlocking/plate.h"
#include "office_fixture.h"

namespace {

using forms::Color;
using forms::colors::White;

class OfficePlates : public testing_support::OfficeDesk {
protected:
    // Plate D dragged by its grip (or by itself): pressed at y `from`, the pointer moved by `dy`
    // px at a time; the plate's Height after each move.
    std::vector<int> dragGrip(int dy, int moves, std::vector<Color>* colors = nullptr, const std::string& by = "DestickaD2",
                              int from = 5) {
        lookAt(by);
        h.mouseDown("A6." + by, 2, from);
        std::vector<int> heights;
        for (int i = 1; i <= moves; ++i) {
            h.mouseMove("A6." + by, 2, from + dy * i);
            heights.push_back(A6->DestickaD->height());
            if (colors) colors->push_back(A6->DestickaD->color());
        }
        return heights;
    }
};

const Color PlateGrey{187, 187, 187};

TEST_F(OfficePlates, APlateOpensInShrinkingStepsAndClosesInGrowingOnes) {
    std::vector<Color> colors;
    EXPECT_EQ(dragGrip(3, 26, &colors), (std::vector<int>{7,  12, 17, 22, 27, 31, 35, 39, 43, 47, 50, 53, 56,
                                                          59, 62, 65, 68, 70, 72, 74, 76, 78, 80, 82, 84, 85}));
    // The colour follows every move: grey to 10, then lighter bands at 11, 32, 53 and 74.
    EXPECT_EQ(colors[0], PlateGrey);                     // 7
    EXPECT_EQ(colors[1], Color(204, 204, 204));     // 12
    EXPECT_EQ(colors[5], Color(204, 204, 204));     // 31
    EXPECT_EQ(colors[6], Color(221, 221, 221));     // 35
    EXPECT_EQ(colors[10], Color(221, 221, 221));    // 50
    EXPECT_EQ(colors[11], Color(238, 238, 238));    // 53
    EXPECT_EQ(colors[19], Color(255, 255, 255));    // 74
    h.mouseMove("A6.DestickaD2", 2, 5 + 3 * 27);
    EXPECT_EQ(A6->DestickaD->height(), 85);
    h.mouseUp("A6.DestickaD2", 2, 5 + 3 * 27);
    EXPECT_EQ(A6->DestickaD->color(), White);
    EXPECT_TRUE(heard().empty());  // released open, far from the press: no sound

    colors.clear();
    EXPECT_EQ(dragGrip(-3, 27, &colors, "DestickaD", 84), (std::vector<int>{83, 81, 79, 77, 75, 73, 71, 69, 67, 65, 62,
                                                                            59, 56, 53, 50, 47, 44, 40, 36, 32, 28, 24,
                                                                            19, 14, 9, 4, 1}));
    EXPECT_EQ(colors.back(), PlateGrey);
    EXPECT_EQ(colors[4], White);                    // 75
    EXPECT_EQ(colors[5], Color(238, 238, 238));     // 73
    h.mouseUp("A6.DestickaD", 2, 3);
    EXPECT_EQ(A6->DestickaD->height(), 1);
}

TEST_F(OfficePlates, TwoPixelsAreNoStep) {
    EXPECT_EQ(dragGrip(2, 3), (std::vector<int>{1, 7, 7}));  // 2 px: nothing; 4 px from the press: a step
    h.mouseUp("A6.DestickaD2", 2, 11);
}

// A plate released half open drops fully open; a release back within 1 px of the press is a click,
// which then shuts it again.
TEST_F(OfficePlates, AHalfOpenPlateDropsOpenOnTheRelease) {
    dragGrip(3, 4);
    EXPECT_EQ(A6->DestickaD->height(), 22);
    h.mouseUp("A6.DestickaD2", 2, 17);
    EXPECT_EQ(A6->DestickaD->height(), 85);
    EXPECT_EQ(A6->DestickaD->color(), White);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Desticka5.wav"}));

    A6->DestickaD->setHeight(1);
    dragGrip(3, 2);
    h.mouseMove("A6.DestickaD2", 2, 6);
    h.mouseUp("A6.DestickaD2", 2, 6);
    EXPECT_EQ(A6->DestickaD->height(), 1);
    EXPECT_EQ(A6->DestickaD->color(), PlateGrey);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Desticka5.wav", "play Desticka6.wav"}));
}

// A click on the grip or the plate: an open plate shuts, a shut one opens. St.2's bell for line B
// opens plate D through St.2's drive, and the dispatcher shuts it.
TEST_F(OfficePlates, AClickTogglesAPlate) {
    openPlate('D');
    EXPECT_EQ(A6->DestickaD->height(), 85);
    lookAt("DestickaD");
    h.click("A6.DestickaD");
    EXPECT_EQ(A6->DestickaD->height(), 1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Desticka6.wav"}));
    clickPlate('D');
    EXPECT_EQ(A6->DestickaD->height(), 85);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play Desticka5.wav"}));

    A6->DestickaE->setHeight(1);
    A8->ZvonekC->setTop(A8->Blok->top() + 281);  // St.2's signalman holds its bell for line C
    A1->ZaverSt2->setOn(true);
    h.advance(500);
    EXPECT_EQ(A6->DestickaE->height(), 85);
    A8->ZvonekC->setTop(A8->Blok->top() + 279);
    A1->ZaverSt2->setOn(false);
    clickPlate('E');
    EXPECT_EQ(A6->DestickaE->height(), 1);
}

// The shared rule of the desk plates, on a plate of its own.
TEST(DeskPlate, ColourBands) {
    const std::pair<int, Color> bands[] = {{1, PlateGrey},   {10, PlateGrey},   {11, {204, 204, 204}}, {31, {204, 204, 204}},
                                           {32, {221, 221, 221}}, {52, {221, 221, 221}}, {53, {238, 238, 238}},
                                           {73, {238, 238, 238}}, {74, White}, {85, White}};
    for (auto [h, c] : bands) EXPECT_EQ(interlocking::plateColor(h), c) << h;
}

// ---- locks and keys

// Lock A turns only with its key in it and the departure block at rest; 21 px a step, 20 px no
// step; position 2 lets a drag go on, positions 1 and 3 end it; the key comes out only in position
// 1 or 3, and the lock keeps its position without it.
TEST_F(OfficePlates, TheLockOfLineATurnsWithItsKey) {
    lookAt("KlicA");
    h.drag("A6.KlicA", std::vector<forms::headless::Harness::Move>{{.dx = 25}});
    EXPECT_EQ(lockPosition('A'), 1);  // the key hangs on its hook

    insertKey('A');
    EXPECT_EQ(A6->KlicA1->top(), b() + 247);
    EXPECT_EQ(A6->KlicA1->left(), L() + 520);

    A1->NavDDo->setValue(2);
    turnLock('A', 2);
    EXPECT_EQ(lockPosition('A'), 1);  // the departure block is not at rest
    A1->NavDDo->setValue(1);

    lookAt("KlicA");
    h.drag("A6.KlicA", std::vector<forms::headless::Harness::Move>{{.dx = 20}});
    EXPECT_EQ(lockPosition('A'), 1);
    // One drag: 21 px to position 2 (standing upright), the drag goes on, 21 px more to 3.
    h.mouseDown("A6.KlicA", 12, 3);
    h.mouseMove("A6.KlicA", 33, 3);
    EXPECT_EQ(lockPosition('A'), 2);
    EXPECT_EQ(A6->KlicA->left(), L() + 468);
    EXPECT_EQ(A6->KlicA->top(), b() + 178);
    EXPECT_EQ(A6->KlicA->width(), 7);
    EXPECT_EQ(A6->KlicA->height(), 25);
    h.mouseMove("A6.KlicA", 33 + 21, 3);  // relative to the lock where it now stands
    EXPECT_EQ(lockPosition('A'), 3);
    EXPECT_EQ(A6->KlicA->top(), b() + 196);
    EXPECT_EQ(A6->KlicA->width(), 25);
    h.mouseMove("A6.KlicA", 0, 3);  // the drag has ended at position 3
    EXPECT_EQ(lockPosition('A'), 3);
    h.mouseUp("A6.KlicA", 0, 3);

    removeKey('A');
    EXPECT_EQ(A6->KlicA1->top(), b() + 128);
    EXPECT_EQ(A6->KlicA1->left(), L() + 440);
    turnLock('A', 1);
    EXPECT_EQ(lockPosition('A'), 3);  // no key

    insertKey('A');
    turnLock('A', 2);
    ASSERT_EQ(lockPosition('A'), 2);
    removeKey('A');
    EXPECT_EQ(A6->KlicA1->top(), b() + 247);  // it stays in the lock standing upright
    turnLock('A', 1);
    EXPECT_EQ(A6->KlicA->left(), L() + 450);
    EXPECT_EQ(A6->KlicA->top(), b() + 196);
    removeKey('A');
    EXPECT_EQ(A6->KlicA1->top(), b() + 128);
}

// Lock B and its key, and lock B in position 3 letting St.2 lock line C's route without the
// office's consent.
TEST_F(OfficePlates, LockBInPosition3LetsSt2LockLineCsRoute) {
    insertKey('B');
    EXPECT_EQ(A6->KlicB1->left(), L() + 860);
    turnLock('B', 3);
    ASSERT_EQ(lockPosition('B'), 3);
    EXPECT_EQ(A6->KlicB->left(), L() + 968);
    // St.2's route-lock handle of line C held with the route of the levers (track 3 at rest)
    // chosen by the office's direction cell, its route key turned.
    h.advance(1000);  // the tick reads the route
    A1->CestaC->setValue(A1->KolejC->value());
    const interlocking::RoutePosition* key = interlocking::locking(core::Box::St2).routeTo(core::Line::C, int(A1->KolejC->value()));
    ASSERT_NE(key, nullptr);
    core::desk::setKey(*interlocking::keyImage(core::Box::St2, interlocking::KeyKind::Route, key->key),
                       interlocking::keyNeutralLeft(core::Box::St2, interlocking::KeyKind::Route, key->key), key->position, core::desk::BoxKey);
    A8->PakaZavF->setTop(A8->PakaZavF->top() + 7);
    A1->ZaverSt2->setOn(true);
    h.advance(500);
    EXPECT_EQ(A1->ZavF->value(), 2);
    A8->PakaZavF->setTop(A8->PakaZavF->top() - 7);
    A1->ZaverSt2->setOn(false);
}

// A step for more than 20 px; a drag beyond position 1 keeps the lock there (a step to 0 would put
// it nowhere), one beyond position 3 is a step to 4, which the drag takes as its end.
TEST(LockStep, OneStepForMoreThan20Px) {
    const struct {
        int x, remembered, position, expected;
    } cases[] = {
        {30, 10, 1, 1}, {31, 10, 1, 2}, {-10, 10, 1, 1}, {-11, 10, 1, 1}, {-11, 10, 2, 1},
        {-11, 10, 3, 2}, {31, 10, 3, 4}, {31, 10, 2, 3}, {10, 10, 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(interlocking::klicStep(c.x, c.remembered, c.position), c.expected)
            << c.x << " from " << c.remembered << " at " << c.position;
}

TEST_F(OfficePlates, ALockDraggedPastAnEndStaysThere) {
    insertKey('A');
    lookAt("KlicA");
    h.mouseDown("A6.KlicA", 12, 3);
    h.mouseMove("A6.KlicA", -20, 3);  // 32 px left of the press in position 1
    EXPECT_EQ(lockPosition('A'), 1);
    EXPECT_EQ(A6->KlicA->picture(), A3->KlicOff->picture());
    EXPECT_EQ(A6->KlicA->left(), L() + 450);
    h.mouseMove("A6.KlicA", 12 + 21, 3);  // the drag goes on: back and 21 px right of the press
    EXPECT_EQ(lockPosition('A'), 2);
    h.mouseUp("A6.KlicA", 12 + 21, 3);
}

// Past position 3 the lock stays at 3 and the drag ends: the pointer coming back in the same drag
// turns nothing.
TEST_F(OfficePlates, ALockDraggedPastPosition3StaysThereAndTheDragEnds) {
    insertKey('B');
    turnLock('B', 3);
    ASSERT_EQ(lockPosition('B'), 3);
    lookAt("KlicB");
    h.mouseDown("A6.KlicB", 24, 3);  // at the lock's right end
    h.mouseMove("A6.KlicB", 24 + 21, 3);
    EXPECT_EQ(lockPosition('B'), 3);
    EXPECT_EQ(A6->KlicB->picture(), A3->KlicOn->picture());
    EXPECT_EQ(A6->KlicB->left(), L() + 968);
    h.mouseMove("A6.KlicB", 24 - 21, 3);  // back, 21 px left of the press
    EXPECT_EQ(lockPosition('B'), 3);
    h.mouseUp("A6.KlicB", 24 - 21, 3);
    turnLock('B', 2);  // a new drag turns it
    EXPECT_EQ(lockPosition('B'), 2);
}

}  // namespace
