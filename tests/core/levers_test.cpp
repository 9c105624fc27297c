// The one decoder and encoder of the signal boxes' levers and keys: a position written is read back
// as written, at the exact geometry the program compares (the handle against its chain image, a
// key against its neutral Left), with the pictures of the store that show it.
#include <gtest/gtest.h>

#include "core/desk.h"
#include "core/levers.h"
#include "support/game.h"

namespace {

using core::Box;
using core::Lever;
using core::desk::Key;
using testing_support::GameTest;

// Each lever is driven through a full cycle by the encoder, then read back through the decoder and
// directly from the images, so an error shared by encoder and decoder still shows up in the
// geometry.
TEST_F(GameTest, EveryLeverReadsBackThePositionWrittenWithItsPictures) {
    for (Box b : {Box::St1, Box::St2}) {
        for (const core::LeverRow& row : core::levers(b)) {
            const core::LeverImages i = core::leverImages(b, row.number);
            SCOPED_TRACE(i.handle->path());
            // The grip chooses between the paired handle pictures, such as PakaSL and PakaSP. The
            // normal end decides which of the two end offsets, -291 or 147, means Normal.
            const bool first = row.grip == core::Grip::First, normalUp = row.normal == core::End::Up;
            struct Case {
                Lever position;
                int offset;  // handle Top - chain Top
                forms::Image* handle;
                forms::Image* chain;
                int label;  // its Top - chain Top, or 0 when hidden
            };
            // Held comes twice so that it is entered from both ends. For a First grip with normal
            // up, the cycle is 124 with PakaSL, 147 with PakaDL and the label at 372, 124 again,
            // then -291 with PakaHL and the label at -126. A label of 0 can stand for hidden
            // because neither shown offset is 0.
            const Case cases[] = {
                {Lever::Held, 124, first ? A3->PakaSL : A3->PakaSP, A3->*row.pressed, 0},
                {Lever::Reversed, normalUp ? 147 : -291, normalUp ? (first ? A3->PakaDL : A3->PakaDP) : (first ? A3->PakaHL : A3->PakaHP),
                 A3->*row.toReversed, normalUp ? 372 : -126},
                {Lever::Held, 124, first ? A3->PakaSL : A3->PakaSP, A3->*row.pressed, 0},
                {Lever::Normal, normalUp ? -291 : 147, normalUp ? (first ? A3->PakaHL : A3->PakaHP) : (first ? A3->PakaDL : A3->PakaDP),
                 A3->*row.toNormal, normalUp ? -126 : 372},
            };
            for (const Case& c : cases) {
                core::setLever(b, row.number, c.position);
                EXPECT_EQ(core::leverState(b, row.number), c.position);
                EXPECT_EQ(i.handle->top() - i.chain->top(), c.offset);
                EXPECT_EQ(core::leverOffset(b, row.number), c.offset);
                EXPECT_EQ(i.handle->picture(), c.handle->picture());
                EXPECT_EQ(i.handle->height(), c.position == Lever::Held ? 26 : 418);
                EXPECT_EQ(i.chain->picture(), c.chain->picture());
                EXPECT_EQ(i.label->visible(), c.label != 0);
                // A hidden label's place is left unchecked, as Held gives it none.
                if (c.label) {
                    EXPECT_EQ(i.label->top() - i.chain->top(), c.label);
                }
            }
        }
    }
    // Anywhere else is no position; the encoder writes none there.
    const core::LeverRow& down = core::lever(Box::St2, 2);
    const core::LeverRow& up = core::lever(Box::St2, 4);
    // The same offset reads differently by row: 147 is Normal for lever 2 but Reversed for lever
    // 4. Held is 124 whichever end is normal.
    EXPECT_EQ(core::leverAt(down, 147), Lever::Normal);
    EXPECT_EQ(core::leverAt(down, -291), Lever::Reversed);
    EXPECT_EQ(core::leverAt(up, 147), Lever::Reversed);
    EXPECT_EQ(core::leverAt(up, 124), Lever::Held);
    // The match is exact, with no tolerance: 146 and 148 miss 147 by one pixel, and -290 misses
    // -291.
    for (int offset : {146, 148, 0, 126, -290}) EXPECT_EQ(core::leverAt(down, offset), Lever::Astray) << offset;
    A8->Paka2b->setTop(A8->Paka2c->top() + 20);
    // Astray has no geometry of its own, so the handle must stay at the offset of 20 set just
    // before.
    core::setLever(Box::St2, 2, Lever::Astray);
    EXPECT_EQ(A8->Paka2b->top(), A8->Paka2c->top() + 20);
}

TEST_F(GameTest, KeysReadBackThePositionWrittenWithItsPicture) {
    forms::Image& key = *A8->Zavernik2;
    // Neutral has to be read before the first setKey, since turning the key moves Left.
    const int neutral = key.left();
    // Both turned positions shift the key leftwards, by different amounts. With neutral at 100,
    // Right puts Left at 96 and Left puts it at 81, and the width grows from 19 to 42.
    const struct {
        Key position;
        int left;
        forms::Image* picture;
    } cases[] = {{Key::Right, neutral - 4, A3->KlickaP}, {Key::Neutral, neutral, A3->Klicka0}, {Key::Left, neutral - 19, A3->KlickaL}};
    for (const auto& c : cases) {
        core::desk::setKey(key, neutral, c.position, core::desk::BoxKey);
        EXPECT_EQ(key.left(), c.left);
        EXPECT_EQ(key.width(), c.position == Key::Neutral ? 19 : 42);
        EXPECT_EQ(key.picture(), c.picture->picture());
        EXPECT_EQ(core::desk::keyAt(key.left(), neutral), c.position);
        EXPECT_EQ(core::desk::keyLeft(neutral, c.position), c.left);
    }
    // These lie beside the valid offsets 0, -4 and -19, and 4 is the mirror of Right's; none may
    // be rounded to a position.
    for (int off : {-1, -5, -18, -20, 4}) EXPECT_EQ(core::desk::keyAt(neutral + off, neutral), Key::Astray) << off;
    // The direction lock uses other pictures but the same shift: 1115 - 19 = 1096 from Blok.
    core::desk::setKey(*A6->ZavernikB, A6->Blok->left() + 1115, Key::Left, core::desk::DirectionLock);
    EXPECT_EQ(A6->ZavernikB->left(), A6->Blok->left() + 1096);
    EXPECT_EQ(A6->ZavernikB->picture(), A3->ZavernikL->picture());
}

}  // namespace
