#pragma once
// The lever frames of the signal boxes St.1 (A7) and St.2 (A8): the table of their levers, and the
// one decoder and encoder of a lever's position, through which every reader and writer goes (the
// frames' handlers, the clock tick's route readout, the block instruments, the signal keys and the
// automatic signalmen).
//
// A lever is four images of its box: the handle the player presses, the chain image it stands
// against, the frame picture and the caption label. The handle's Top against the chain image's
// Top is the lever's position, and nothing else records it: at the lever's normal end, at the
// other (reversed) end, or held between them while a press is under way. The two handles of a lock
// pair hang on one double chain image, the pair's first.
#include <span>

#include "forms/control.h"
#include "layouts/A3_layout.h"

namespace core {

enum class Box { St1, St2 };

// A handle's Top against its chain image's Top at the down and up ends and while held, and its
// caption label's Top below the down end and above the up end (the label is hidden while held).
namespace lever_at {
inline constexpr int Down = 147;
inline constexpr int Up = -291;
inline constexpr int Held = 124;
inline constexpr int LabelDown = 372;
inline constexpr int LabelUp = -126;
}  // namespace lever_at

enum class End { Up, Down };
// The first handle of a lock pair, and every single lever, use the first pictures; the pair's
// second handle the second.
enum class Grip { First, Second };

// A lever's position: at its normal end, at its reversed end, held, or (only ever written by hand)
// anywhere else.
enum class Lever { Normal, Reversed, Held, Astray };

using StorePicture = forms::Image* layouts::TA3::*;

struct LeverRow {
    int number;
    const char* caption;  // its label's text, blanks included
    End normal;
    Grip grip;
    int chain;  // the lever whose chain image it stands against: its own, or its pair's first
    // The chain image's picture while the lever is held, and once it is thrown to its normal and to
    // its reversed end.
    StorePicture pressed, toNormal, toReversed;
};

// The levers of a box, 1 to 18 (St.2) or 1 to 14 (St.1), in their order in the frame.
std::span<const LeverRow> levers(Box b);
const LeverRow& lever(Box b, int n);

// Decoder and encoder of the geometry: the position of a handle standing `offset` px below its
// chain image's Top, and the offset of a position (Normal, Reversed or Held).
Lever leverAt(const LeverRow& row, int offset);
int offsetOf(const LeverRow& row, Lever l);
// The end a position puts the handle at (Normal or Reversed).
End endOf(const LeverRow& row, Lever l);

// The images of lever n of a box; all null while the box's window does not exist.
struct LeverImages {
    forms::Image* handle = nullptr;
    forms::Image* chain = nullptr;
    forms::Image* frame = nullptr;
    forms::Label* label = nullptr;
};
LeverImages leverImages(Box b, int n);

// Lever n of a box as its images show it (Astray while the window does not exist), and the
// handle's offset against its chain.
Lever leverState(Box b, int n);
int leverOffset(Box b, int n);
// Puts lever n at a position (Normal, Reversed or Held): the handle's Top and picture, the
// label's Top and visibility, and the chain's picture for a press or for the end reached.
void setLever(Box b, int n, Lever l);

// The rest pictures of both frames at the start of a game: every handle the picture of its normal
// end, every chain the picture of a release to normal, every frame the single or double frame's;
// nothing moves.
void dressLevers();

}  // namespace core
