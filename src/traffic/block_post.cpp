#include "traffic/block_post.h"

#include <array>

#include "core/block_post.h"
#include "core/cell_words.h"
#include "core/countdown.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "traffic/lines.h"
#include "traffic/outbound.h"

using layouts::TA1;

namespace traffic {

namespace words = core::words;

namespace {

// A lever of the instrument, its block field, and the lever it is told from: a lever counts as
// held while it stands lower than its partner, and a released lever goes back to its partner's
// height. So two levers held at once interfere: with TSB and NavBOd both down neither counts.
struct Lever {
    forms::Image* TA1::*lever;
    forms::SpinEdit* TA1::*field;
    forms::Image* TA1::*partner;

    forms::Image& image() const { return *(A1->*lever); }
    forms::SpinEdit& value() const { return *(A1->*field); }
    bool held() const { return image().top() > (A1->*partner)->top(); }
};

constexpr Lever TSB{&TA1::PakaTSB, &TA1::TSB, &TA1::PakaNavBOd};
constexpr Lever NavBOd{&TA1::PakaNavBOd, &TA1::NavBOd, &TA1::PakaTSB};
constexpr Lever NavBDo{&TA1::PakaNavBDo, &TA1::NavBDo, &TA1::PakaTSB};

// The hand goes down on the lever, the field's latch drops (a field at rest turns to 2) and the
// lever goes fully down; the drive starts with its period armed.
void press(const Lever& l) {
    forms::Image& image = l.image();
    image.setTop(image.top() + 2);
    if (l.value().value() == 1) l.value().setValue(2);
    image.setTop(image.top() + core::LeverTravel - 2);
    A1->ZaverD->setOn(true);
}

void release(const Lever& l) { core::releaseBlockPostLever(l.image(), *(A1->*l.partner)); }

void drive() {
    forms::Timer& timer = *A1->ZaverD;
    if (timer.interval() != 200) {
        timer.setInterval(200);
        core::Zvuk("ZaverDRewind");
        core::Zvuk("ZaverDPlay");
        return;
    }
    if (TSB.held()) {
        // The office's line consent turns with the block post's; its last two steps are one.
        core::countUp(*A1->TSD, 6);
        core::countUp(*A1->TSB, 6);
        if (A1->TSD->value() == 5) A1->TSD->setValue(6);
    }
    if (NavBOd.held()) {
        core::countUp(*A1->NavBOd, 6);
        if (A1->PHDDo->value() > 1) A1->PHDDo->setValue(A1->PHDDo->value() - 1);
        // Under the semi-automatic block the lever reports the train of ours that has arrived at
        // Kralín. Whatever else stands at line A's end keeps its section and count: a train of
        // Kralín still coming in, or one of ours still counting out before it is handed on.
        if (A1->SmerA->text() == words::Poloautoblok && heldAtNeighbour(linka('A'))) finishArrival(linka('A'));
    }
    if (NavBDo.held()) core::countUp(*A1->NavBDo, 6);
}

// The instrument is taller than its window: the scroll bar moves it up, position 0 showing its
// top and 100 its bottom.
void scroll(forms::Control&) {
    const int64_t hidden = A1->CHBlok->height() - A1->Panel1->height();
    A1->CHBlok->setTop(int(-(hidden * A1->ScrollBar1->position()) / 100));
}

}  // namespace

void keeperPressesNavBOd() {
    if (A1->PHDDo->value() <= 1 || A1->NavBOd->value() != 1) return;
    A1->NavBOd->setValue(2);
    A1->PakaNavBOd->setTop(A1->PakaTSB->top() + core::LeverTravel);
    A1->ZaverD->setOn(true);
    A1->ZaverD->setInterval(300);
}

void keeperReleasesNavBOd() {
    if (A1->StavVlakA4->value() == 0 && A1->PakaNavBOd->top() == A1->PakaTSB->top() + core::LeverTravel &&
        A1->NavBOd->value() == 6)
        release(NavBOd);
}

void zaverDTimer() { forms::guardError("A1ZD", drive); }

void registerBlockPost(forms::HandlerRegistry& r) {
    static constexpr std::array<std::pair<const char*, const Lever*>, 3> levers = {
        {{"PakaTSB", &TSB}, {"PakaNavBOd", &NavBOd}, {"PakaNavBDo", &NavBDo}}};
    for (const auto& [name, lever] : levers) {
        const Lever* l = lever;
        r.onMouse(std::string("TA1.") + name + "MouseDown",
                  [l](forms::Control&, forms::MouseButton, forms::Shift, int, int) { press(*l); });
        r.onMouse(std::string("TA1.") + name + "MouseUp",
                  [l](forms::Control&, forms::MouseButton, forms::Shift, int, int) { release(*l); });
    }
    r.onNotify("TA1.ZaverDTimer", [](forms::Control&) { zaverDTimer(); });
    r.onNotify("TA1.ScrollBar1Change", scroll);
}

}  // namespace traffic
