/*
 * Turns the vertical distance between a lever's handle image and its chain image into a position
 * and back, for the levers of both signal boxes. Two constant tables give each lever its normal
 * end, its grip and its pictures. Reading subtracts the two Tops and decodes the result against
 * the lever's row; writing derives the Top from the same row and swaps the pictures to match, so a
 * position written by setLever reads back unchanged. Lever numbers start at 1, table and image
 * indexes at 0.
 */
#include "core/levers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/windows.h"

namespace core {

namespace {

using T = layouts::TA3;
constexpr End Up = End::Up, Down = End::Down;
constexpr Grip First = Grip::First, Second = Grip::Second;

// St.2: the points levers throw with the plain chain pictures; a single lock lever (1) with its
// own; a lock pair's two handles share a double chain.
constexpr std::array<LeverRow, 18> St2 = {{
    {.number = 1, .caption = " Z  17", .normal = Up, .grip = First, .chain = 1, .pressed = &T::Paka3, .toNormal = &T::Paka1, .toReversed = &T::Paka4},
    {.number = 2, .caption = "18", .normal = Down, .grip = First, .chain = 2, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 3, .caption = " Z   18", .normal = Down, .grip = First, .chain = 3, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 4, .caption = " Z   18", .normal = Up, .grip = Second, .chain = 3, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 5, .caption = "17", .normal = Down, .grip = First, .chain = 5, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 6, .caption = "16b", .normal = Down, .grip = First, .chain = 6, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 7, .caption = "16a", .normal = Down, .grip = First, .chain = 7, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 8, .caption = " Z   15a", .normal = Down, .grip = First, .chain = 8, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 9, .caption = " Z   15a", .normal = Up, .grip = Second, .chain = 8, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 10, .caption = "15b", .normal = Down, .grip = First, .chain = 10, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 11, .caption = "15a", .normal = Down, .grip = First, .chain = 11, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 12, .caption = "Z15b /13", .normal = Down, .grip = First, .chain = 12, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 13, .caption = "Z15b /13", .normal = Up, .grip = Second, .chain = 12, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 14, .caption = "14", .normal = Down, .grip = First, .chain = 14, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 15, .caption = "13", .normal = Down, .grip = First, .chain = 15, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 16, .caption = " Z  14", .normal = Down, .grip = First, .chain = 16, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 17, .caption = " Z  14", .normal = Up, .grip = Second, .chain = 16, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 18, .caption = "12", .normal = Down, .grip = First, .chain = 18, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
}};

// St.1: the route lever "Vk 2" (6) and the single lock lever (8) have chain pictures of their own.
constexpr std::array<LeverRow, 14> St1 = {{
    {.number = 1, .caption = "5", .normal = Down, .grip = First, .chain = 1, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 2, .caption = "4", .normal = Up, .grip = First, .chain = 2, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 3, .caption = "6", .normal = Up, .grip = First, .chain = 3, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 4, .caption = " Z   4", .normal = Down, .grip = First, .chain = 4, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 5, .caption = " Z   4", .normal = Up, .grip = Second, .chain = 4, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 6, .caption = "Vk 2", .normal = Down, .grip = First, .chain = 6, .pressed = &T::Paka10, .toNormal = &T::Paka11, .toReversed = &T::Paka1},
    {.number = 7, .caption = "3", .normal = Down, .grip = First, .chain = 7, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 8, .caption = " Z   3", .normal = Up, .grip = First, .chain = 8, .pressed = &T::Paka3, .toNormal = &T::Paka1, .toReversed = &T::Paka4},
    {.number = 9, .caption = "2", .normal = Down, .grip = First, .chain = 9, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 10, .caption = " Z   2", .normal = Down, .grip = First, .chain = 10, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 11, .caption = " Z   2", .normal = Up, .grip = Second, .chain = 10, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 12, .caption = "1", .normal = Down, .grip = First, .chain = 12, .pressed = &T::Paka2, .toNormal = &T::Paka1, .toReversed = &T::Paka1},
    {.number = 13, .caption = " Z   1", .normal = Down, .grip = First, .chain = 13, .pressed = &T::Paka9, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
    {.number = 14, .caption = " Z   1", .normal = Up, .grip = Second, .chain = 13, .pressed = &T::Paka7, .toNormal = &T::Paka6, .toReversed = &T::Paka8},
}};

// A row stores only the normal end; the reversed end is always derived from it here.
constexpr End other(End e) { return e == Up ? Down : Up; }
// Measured from the chain image's Top with y growing downwards: Up is -291, above that Top, and
// Down is 147, below it.
constexpr int offsetAt(End e) { return e == Up ? lever_at::Up : lever_at::Down; }

// Held has to be tested first, because endOf answers a held lever with its normal end. Lever 4 of
// St.2 (normal Up, second grip) gets PakaHP at Normal, PakaDP at Reversed and PakaSP while held.
StorePicture handlePicture(const LeverRow& row, Lever l) {
    const bool first = row.grip == First;
    if (l == Lever::Held) return first ? &T::PakaSL : &T::PakaSP;
    if (endOf(row, l) == Up) return first ? &T::PakaHL : &T::PakaHP;
    return first ? &T::PakaDL : &T::PakaDP;
}

template <class W>
LeverImages imagesOf(W* w, int n) {
    // A lever number of 0 must stop here, since n - 1 would index far outside the array. Callers
    // recognise both a missing window and a bad number by the null handle.
    if (!w || n < 1 || size_t(n) > w->Levers.size()) return {};
    const auto& r = w->Levers[size_t(n - 1)];
    return {.handle = r.Handle, .chain = r.Chain, .frame = r.Frame, .label = r.Label};
}

// Lever n of a window's frame with its table: read by the clock tick's route readout every tick,
// so straight from the handle and chain images and the table's row.
template <class W, size_t N>
Lever stateOf(W* w, const std::array<LeverRow, N>& rows, int n) {
    // One bound check against N serves both the table and the image array below, which holds only
    // while their sizes agree.
    static_assert(std::tuple_size_v<decltype(w->Levers)> == N, "a lever's images for each row of its table");
    if (!w || n < 1 || size_t(n) > N) return Lever::Astray;
    const auto& images = w->Levers[size_t(n - 1)];
    if (!images.Handle) return Lever::Astray;
    // With the chain's Top at 300, lever 2 of St.2 (normal Down) reads Normal at a handle Top of
    // 447 (offset 147) and Reversed at 9 (offset -291).
    return leverAt(rows[size_t(n - 1)], images.Handle->top() - images.Chain->top());
}

}  // namespace

std::span<const LeverRow> levers(Box b) {
    if (b == Box::St1) return St1;
    return St2;
}

// Throws for a number outside the box's frame, unlike leverImages and leverState, which answer
// with nulls and Astray. Lever 15 exists in St.2 but throws for St.1.
const LeverRow& lever(Box b, int n) {
    const auto all = levers(b);
    if (n < 1 || size_t(n) > all.size()) throw std::out_of_range("no lever " + std::to_string(n));
    return all[size_t(n - 1)];
}

// The match is exact, with no tolerance: 147 is the down end, 146 is already Astray. The same
// offset means opposite things by row, so -291 is Normal for a lever resting Up and Reversed for
// one resting Down.
Lever leverAt(const LeverRow& row, int offset) {
    if (offset == offsetAt(row.normal)) return Lever::Normal;
    if (offset == offsetAt(other(row.normal))) return Lever::Reversed;
    if (offset == lever_at::Held) return Lever::Held;
    return Lever::Astray;
}

// Held and Astray also yield the normal end, so callers that can meet them must sort them out
// beforehand.
End endOf(const LeverRow& row, Lever l) { return l == Lever::Reversed ? other(row.normal) : row.normal; }

// The inverse of leverAt for Normal, Reversed and Held. Astray has no offset of its own and would
// come out as the normal end's.
int offsetOf(const LeverRow& row, Lever l) {
    if (l == Lever::Held) return lever_at::Held;
    return offsetAt(endOf(row, l));
}

LeverImages leverImages(Box b, int n) { return b == Box::St1 ? imagesOf(A7, n) : imagesOf(A8, n); }

// The 0 for missing images matches neither end nor the held offset, so leverAt decodes it as
// Astray.
int leverOffset(Box b, int n) {
    const LeverImages i = leverImages(b, n);
    return i.handle ? i.handle->top() - i.chain->top() : 0;
}

Lever leverState(Box b, int n) { return b == Box::St1 ? stateOf(A7, St1, n) : stateOf(A8, St2, n); }

// Only the handle and the label move; the chain image stays put as the reference for both. With
// its Top at 300, lever 1 of St.2 (normal Up) thrown to Reversed puts the handle at 447 and the
// label at 672.
void setLever(Box b, int n, Lever l) {
    const LeverImages i = leverImages(b, n);
    // The pictures are copied from A3, so nothing may move without it. This test also comes before
    // the call of lever, which would throw for a number that has no images.
    if (!i.handle || !A3 || l == Lever::Astray) return;
    const LeverRow& row = lever(b, n);
    const int chain = i.chain->top();
    i.handle->setTop(chain + offsetOf(row, l));
    i.handle->assignFrom(*(A3->*handlePicture(row, l)));
    // A press ends here: the label keeps its old Top while hidden and is placed again once the
    // lever reaches an end.
    if (l == Lever::Held) {
        i.chain->assignFrom(*(A3->*row.pressed));
        i.label->setVisible(false);
        return;
    }
    // For a lock pair this repaints the chain both handles share, so the last handle set decides
    // its picture.
    i.chain->assignFrom(*(A3->*(l == Lever::Normal ? row.toNormal : row.toReversed)));
    i.label->setTop(chain + (endOf(row, l) == Up ? lever_at::LabelUp : lever_at::LabelDown));
    i.label->setVisible(true);
}

// Changes pictures only, so it fits levers that already stand at their normal ends; a reversed
// lever would keep its Top under the picture of the wrong end.
void dressLevers() {
    if (!A3 || !A7 || !A8) return;
    // The frames take the picture of St.1's first single frame and of its first double one.
    forms::Image* singleFrame = leverImages(Box::St1, 1).frame;
    // Lever 4 of St.1 is the first handle of a lock pair, with lever 5 on its chain. Reordering
    // the St.1 table means choosing this number and the single one above anew.
    forms::Image* doubleFrame = leverImages(Box::St1, 4).frame;
    for (Box b : {Box::St1, Box::St2}) {
        for (const LeverRow& row : levers(b)) {
            const LeverImages i = leverImages(b, row.number);
            i.handle->assignFrom(*(A3->*handlePicture(row, Lever::Normal)));
            // The second handle of a pair gets its handle picture only; chain and frame are
            // dressed once, through the pair's first lever.
            if (row.chain != row.number) continue;
            i.chain->assignFrom(*(A3->*row.toNormal));
            // A lever is the first of a pair when the next row names its chain: in St.2, lever 4
            // has chain 3, so lever 3 takes the double frame. The size test comes first because
            // lever would throw for the number after the last, such as 19.
            const bool pair = size_t(row.number) < levers(b).size() && lever(b, row.number + 1).chain == row.number;
            i.frame->assignFrom(*(pair ? doubleFrame : singleFrame));
        }
    }
}

}  // namespace core
