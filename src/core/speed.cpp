/*
 * No speed variable is kept here: the getters read the text of A1->Rychlost on every call and the
 * setters only write it. rychlostChange then reads that text back to update the frames of the
 * views that exist.
 */
#include "core/speed.h"

#include <limits>

#include "core/windows.h"
#include "forms/application.h"
#include "forms/czech.h"
#include "forms/failure.h"
#include "forms/text.h"

namespace core {

namespace {
const char* const kPaused = "P";
}

bool paused() { return forms::text::same(A1->Rychlost->text(), kPaused); }

int64_t speed() {
    const std::string& text = A1->Rychlost->text();
    const int64_t s = forms::text::strToInt(text);
    // A text such as 3000000000 fits the 64-bit s but exceeds 2147483647, so it fails here.
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
        throw forms::Failure(forms::czech::notAnInteger(text));
    return s;
}

const std::string& speedText() { return A1->Rychlost->text(); }

void setSpeed(int64_t s) { A1->Rychlost->setText(forms::text::intToStr(s)); }

void pause() { A1->Rychlost->setText(kPaused); }

void rychlostChange(forms::Control&) {
    if (!paused()) {
        const std::string speed = speedText();
        forEachViewFrame([&](layouts::ViewFrame& f) { f.SpeedLabel->setCaption(speed + " x"); });
        forEachViewFrame([](layouts::ViewFrame& f) { f.Pauza->setVisible(false); });
        return;
    }
    forEachViewFrame([](layouts::ViewFrame& f) { f.SpeedLabel->setCaption("Pauza"); });
    forms::Application& app = forms::Application::instance();
    forEachViewFrame([&](layouts::ViewFrame& f) {
        // Centred on the screen, then shifted by D5's offset: screen 1920, sign 400 and D5 at 100
        // give 760 - 100 = 660.
        f.Pauza->setLeft((app.screenWidth() - f.Pauza->width()) / 2 - f.D5->left());
        f.Pauza->setTop((app.screenHeight() - f.Pauza->height()) / 2 - f.D5->top());
    });
}

}  // namespace core
