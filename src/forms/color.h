#pragma once
#include <cstdint>

namespace forms {

// An RGB colour. Colours are state in this program (a cell's colour is read back and compared),
// so equality is exact.
struct Color {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Color() = default;
    constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr uint32_t rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
};

namespace colors {
constexpr Color White{255, 255, 255};
constexpr Color Black{0, 0, 0};
constexpr Color Red{255, 0, 0};
constexpr Color Lime{0, 255, 0};
constexpr Color Yellow{255, 255, 0};
constexpr Color Aqua{0, 255, 255};
constexpr Color Blue{0, 0, 255};
constexpr Color Orange{255, 128, 0};
constexpr Color Fuchsia{255, 0, 255};  // magenta
constexpr Color Green{0, 128, 0};
constexpr Color DarkGrey{63, 63, 63};
constexpr Color Grey{128, 128, 128};
constexpr Color Silver{192, 192, 192};
constexpr Color Navy{0, 0, 128};
constexpr Color Maroon{128, 0, 0};
constexpr Color Olive{128, 128, 0};
constexpr Color Teal{0, 128, 128};
constexpr Color Purple{128, 0, 128};
constexpr Color BtnFace{240, 240, 240};   // the face colour of dialogs and buttons
constexpr Color Window{255, 255, 255};    // the colour of edit fields
}  // namespace colors

}  // namespace forms
