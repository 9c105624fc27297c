// The signal boxes' desk plates, their sealed releases (route locks, block windows, sections) in
// the order the window delivers double clicks, and the warning tags.
#include "box_fixture.h"
#include "interlocking/box_apparatus.h"

namespace {

using core::Box;
using Sounds = std::vector<std::string>;
const forms::Color Grey{187, 187, 187};

class BoxApparatus : public testing_support::BoxDesk {};

// A plate opens by a drag on its grip and shuts by a click; a click on a half-open plate first
// drops it open and then, being a click, shuts it. The office's bell for line B opens St.2's plate
// A, for line C its plate B, St.1's its plate.
TEST_F(BoxApparatus, APlateDraggedOpenAndClickedShut) {
    lookAt(Box::St2, "DestickaA2");
    h.mouseDown("A8.DestickaA2", 2, 5);
    h.mouseMove("A8.DestickaA2", 2, 8);
    EXPECT_EQ(A8->DestickaA->height(), 7);
    h.mouseMove("A8.DestickaA2", 2, 11);
    EXPECT_EQ(A8->DestickaA->height(), 12);
    EXPECT_EQ(A8->DestickaA->color(), forms::Color(204, 204, 204));
    heard();
    h.mouseUp("A8.DestickaA2", 2, 5);  // back where it was pressed: a click
    EXPECT_EQ(A8->DestickaA->height(), 1);
    EXPECT_EQ(A8->DestickaA->color(), Grey);
    EXPECT_EQ(heard(), (Sounds{"play Desticka5.wav", "play Desticka6.wav"}));

    openPlate(Box::St2, 'B');
    EXPECT_EQ(A8->DestickaB->height(), 85);
    EXPECT_EQ(A8->DestickaB->color(), forms::colors::White);
    EXPECT_EQ(A8->DestickaA->height(), 1);
    clickPlate(Box::St2, 'B');
    EXPECT_EQ(A8->DestickaB->height(), 1);
    openPlate(Box::St1, 'A');
    EXPECT_EQ(A7->DestickaA->height(), 85);
    clickPlate(Box::St1, 'A');
    EXPECT_EQ(A7->DestickaA->height(), 1);
    clickPlate(Box::St1, 'A');
    EXPECT_EQ(A7->DestickaA->height(), 85);
    EXPECT_TRUE(h.messages().empty());
}

// The route-lock release: the first double click breaks the seal; the next arms it, locking from
// a route lock at rest and releasing from any other; each further one steps the route lock, and at
// its end the release drops back to rest by itself.
TEST_F(BoxApparatus, ARouteLockReleaseStepsItsRouteLock) {
    const int rest = b(Box::St2) + 455;
    ASSERT_EQ(A8->NVZZavK->height(), 26);
    doubleClick(Box::St2, "NVZZavK");
    EXPECT_EQ(A8->NVZZavK->height(), 14);
    EXPECT_EQ(A8->NVZZavK->top(), rest);
    EXPECT_EQ(A1->ZavKSt->value(), 1);
    doubleClick(Box::St2, "NVZZavK");
    EXPECT_EQ(A8->NVZZavK->top(), rest - 2);
    std::vector<int64_t> steps;
    for (int i = 0; i < 4; ++i) {
        doubleClick(Box::St2, "NVZZavK");
        steps.push_back(A1->ZavKSt->value());
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(A8->NVZZavK->top(), rest);

    // Armed at 5 it releases.
    doubleClick(Box::St2, "NVZZavK");
    steps.clear();
    for (int i = 0; i < 4; ++i) {
        doubleClick(Box::St2, "NVZZavK");
        steps.push_back(A1->ZavKSt->value());
    }
    EXPECT_EQ(steps, (std::vector<int64_t>{4, 3, 2, 1}));
    EXPECT_EQ(A8->NVZZavK->top(), rest);

    // Armed at 3 (a drive left it half way) it releases too; St.1's works its own route lock.
    A1->ZavDSt->setValue(3);
    doubleClick(Box::St1, "NVZZavD");
    doubleClick(Box::St1, "NVZZavD");
    doubleClick(Box::St1, "NVZZavD");
    EXPECT_EQ(A1->ZavDSt->value(), 2);
    EXPECT_EQ(A1->ZavKSt->value(), 1);
    EXPECT_TRUE(h.messages().empty());
}

// The block release: the first double click only breaks the seal; each later one makes it ready
// and its second press fires it at once (the block window shows a passed train where the office's
// consent stands), its second release sets it back. Fired without the consent it only shows its
// pictures; single clicks on a release not ready do nothing.
TEST_F(BoxApparatus, ABlockReleasePutsTheBlockWindowWhereATrainWould) {
    const forms::Image& r = *A8->NVTKOd;
    A1->NavKOdSt->setValue(6);
    ASSERT_EQ(r.height(), 39);
    doubleClick(Box::St2, "NVTKOd");
    EXPECT_EQ(r.height(), 35);
    EXPECT_EQ(A1->HrKOd->value(), 1);
    click(Box::St2, "NVTKOd");
    EXPECT_EQ(r.picture(), A3->NVTStop->picture());
    heard();
    doubleClick(Box::St2, "NVTKOd");
    EXPECT_EQ(A1->HrKOd->value(), 5);
    EXPECT_EQ(r.picture(), A3->NVTStop->picture());
    EXPECT_EQ(heard(), Sounds{"play Zarazka.wav"});

    // A press and its release on the release at rest change nothing; fired without the consent,
    // it leaves the window alone.
    A1->HrKOd->setValue(1);
    lookAt(Box::St2, "NVTKOd");
    h.mouseDown("A8.NVTKOd");
    h.mouseUp("A8.NVTKOd");
    EXPECT_EQ(r.picture(), A3->NVTStop->picture());
    A1->NavKOdSt->setValue(5);
    doubleClick(Box::St2, "NVTKOd");
    EXPECT_EQ(A1->HrKOd->value(), 1);
    EXPECT_TRUE(heard().empty());

    // St.1's departure release works line A's departure window.
    A1->NavDDoSt->setValue(6);
    doubleClick(Box::St1, "NVTDDo");
    doubleClick(Box::St1, "NVTDDo");
    EXPECT_EQ(A1->HrDDo->value(), 5);
    EXPECT_EQ(A1->HrDOd->value(), 1);
    EXPECT_TRUE(h.messages().empty());
}

// The section release: double clicks open the seal, then the cover; clicks press the bare button
// and let it out, closing the cover. Its right edge stays put, and it changes no section.
TEST_F(BoxApparatus, ASectionReleaseOnlyChangesItsPictures) {
    forms::Image& r = *A8->NVIKC;
    const int right = r.left() + r.width();
    const int rest = A8->Deska->top() + 390;
    A1->IK10->setText("Obsazená");
    struct Step {
        bool dbl;
        int height, top;
        bool transparent;
    };
    for (const Step& s : {Step{true, 17, rest, false}, Step{false, 17, rest, false}, Step{true, 14, rest, true},
                          Step{false, 14, rest + 2, true}, Step{false, 17, rest, false}, Step{true, 14, rest, true}}) {
        if (s.dbl) doubleClick(Box::St2, "NVIKC");
        else click(Box::St2, "NVIKC");
        EXPECT_EQ(r.height(), s.height);
        EXPECT_EQ(r.top(), s.top);
        EXPECT_EQ(r.transparent(), s.transparent);
        EXPECT_EQ(r.left() + r.width(), right);
    }
    EXPECT_EQ(A1->IK10->text(), "Obsazená");
    EXPECT_TRUE(heard().empty());
    doubleClick(Box::St1, "NVIKA");
    EXPECT_EQ(A7->NVIKA->height(), 17);
    EXPECT_EQ(A8->NVIKB->height(), 21);
    EXPECT_TRUE(h.messages().empty());
}

// A tag is hung on a block handle by a double click on its place and taken off by one on itself.
TEST_F(BoxApparatus, TagsHungAndTakenOff) {
    hangTag(Box::St2, "FOd");
    EXPECT_TRUE(A8->CedulkaFOd->visible());
    EXPECT_FALSE(A8->CedulkaFDo->visible());
    takeOffTag(Box::St2, "FOd");
    EXPECT_FALSE(A8->CedulkaFOd->visible());
    hangTag(Box::St1, "DOd");
    EXPECT_TRUE(A7->CedulkaDOd->visible());
}

}  // namespace
