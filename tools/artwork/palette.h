#pragma once
// The colours that more than one set of pictures paints with, so that a brass rim, a lead seal
// or a locomotive's black paint looks the same on every view that shows it. Colours that only
// one set uses stay with that set.
#include "raster.h"

namespace art {

// Thrown shadows, recesses and the dark edges of plates.
constexpr Rgb kShadow = rgb(0, 0, 0);

// ---- the instruments and the lever frames ----------------------------------------------------
constexpr Rgb kLacquer = rgb(32, 29, 27);     // black lacquer of an instrument face
constexpr Rgb kBrass = rgb(196, 158, 80);
constexpr Rgb kNickel = rgb(190, 194, 200);
constexpr Rgb kSteel = rgb(160, 166, 174);    // keys, screws, rings
constexpr Rgb kIron = rgb(56, 58, 62);        // black-painted wrought iron
constexpr Rgb kFrameIron = rgb(52, 56, 54);   // the lever frame's cast iron
constexpr Rgb kBakelite = rgb(28, 26, 26);
constexpr Rgb kEnamel = rgb(236, 232, 216);   // white enamel of name and number plates
constexpr Rgb kSealRed = rgb(196, 30, 32);    // the lead seal's red wax
constexpr Rgb kWire = rgb(96, 98, 104);       // the seal wire

// ---- the program's own green on black (the view frame and the menu) -------------------------
constexpr Rgb kGreen = rgb(0, 128, 0);
constexpr Rgb kLime = rgb(0, 255, 0);

// ---- rolling stock ------------------------------------------------------------------------
constexpr Rgb kEngineBlack = rgb(30, 30, 32);  // the black paint of steam locomotives

// A seal wire from a to b.
inline void wire(Canvas& c, float ax, float ay, float bx, float by) { c.fill(capsule(ax, ay, bx, by, 0.38f), kWire); }

}  // namespace art
