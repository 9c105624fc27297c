/*
 * Opens and shuts a plate, a label whose height is its opening, by drag or click. pressPlate comes
 * first: dragPlate steps from the Y it stores, and releasePlate compares with it to tell a click.
 * The caller keeps the flag and pointer between calls.
 */
#include "interlocking/plate.h"

#include <algorithm>

#include "core/sound.h"

namespace interlocking {

namespace {

constexpr int Closed = 1;
constexpr int Open = 85;
constexpr forms::Color ClosedGrey{187, 187, 187};

void close(forms::Label& plate) {
    plate.setHeight(Closed);
    plate.setColor(ClosedGrey);
}

}  // namespace

forms::Color plateColor(int height) {
    if (height <= 10) return ClosedGrey;
    if (height <= 31) return {204, 204, 204};
    if (height <= 52) return {221, 221, 221};
    if (height <= 73) return {238, 238, 238};
    return forms::colors::White;
}

void openPlate(forms::Label& plate) {
    plate.setHeight(Open);
    plate.setColor(forms::colors::White);
}

void pressPlate(bool& dragging, PlatePointer& pointer, int y) {
    pointer.pressY = y;
    pointer.lastY = y;
    dragging = true;
}

void dragPlate(forms::Label& plate, bool dragging, PlatePointer& pointer, int y) {
    if (!dragging) return;
    int h = plate.height();
    // lastY moves only with a step, so slow movements add up until they pass 2 px.
    if (y > pointer.lastY + 2) {
        // Steps shrink as the plate opens: 1 goes to 7 (84 / 20 + 2 = 6), while 84 is capped at
        // 85.
        if (h < Open) h = std::min(Open, h + (Open - h) / 20 + 2);
        pointer.lastY = y;
    }
    if (y < pointer.lastY - 2) {
        if (h > Closed) h = std::max(Closed, h - (Open - h) / 20 - 2);
        pointer.lastY = y;
    }
    plate.setHeight(h);
    plate.setColor(plateColor(h));
}

void releasePlate(forms::Label& plate, bool& dragging, const PlatePointer& pointer, int y) {
    dragging = false;
    if (plate.height() > Closed && plate.height() < Open) {
        openPlate(plate);
        core::Zvuk("DestickaOnPlay");
    }
    // Within 1 px of the press counts as a click, which toggles the plate.
    if (y > pointer.pressY - 2 && y < pointer.pressY + 2) {
        if (plate.height() > Closed) {
            close(plate);
            core::Zvuk("DestickaOffPlay");
        } else {
            openPlate(plate);
            core::Zvuk("DestickaOnPlay");
        }
    }
}

}  // namespace interlocking
