#include "views/panels.h"

#include <vector>

#include "core/refs.h"
#include "core/windows.h"
#include "core/guard.h"

using layouts::TA5;

namespace lorenov::views {

namespace {

using core::Ref;
namespace colors = forms::colors;

struct LampColours {
    forms::Color day, night;
};
const LampColours kGreen{colors::Lime, colors::Green}, kRed{colors::Red, colors::Maroon},
    kWhite{colors::White, colors::Silver}, kYellow{colors::Yellow, colors::Olive}, kBlue{colors::Blue, colors::Navy};

struct Lamp {
    Ref<forms::Shape> shape;
    const LampColours* colours;
};

// The platform view's lamps that St.2's switch colours (L1 to L4 and Se 1), in its order.
const std::vector<Lamp>& st2Lamps() {
    static const std::vector<Lamp> t = {
        {{&A5, &TA5::F1}, &kGreen}, {{&A5, &TA5::F2}, &kRed}, {{&A5, &TA5::F3}, &kWhite}, {{&A5, &TA5::F4}, &kYellow},
        {{&A5, &TA5::H1}, &kGreen}, {{&A5, &TA5::H2}, &kRed}, {{&A5, &TA5::H3}, &kWhite}, {{&A5, &TA5::H4}, &kYellow},
        {{&A5, &TA5::J1}, &kGreen}, {{&A5, &TA5::J2}, &kRed}, {{&A5, &TA5::J3}, &kWhite}, {{&A5, &TA5::J4}, &kYellow},
        {{&A5, &TA5::L1}, &kGreen}, {{&A5, &TA5::L2}, &kRed}, {{&A5, &TA5::L3}, &kWhite}, {{&A5, &TA5::L4}, &kYellow},
        {{&A5, &TA5::N1}, &kWhite}, {{&A5, &TA5::N2}, &kBlue},
    };
    return t;
}

// The platform view's lamps that St.1's switch colours (S1 to S4), in its order.
const std::vector<Lamp>& st1Lamps() {
    static const std::vector<Lamp> t = {
        {{&A5, &TA5::GB}, &kGreen}, {{&A5, &TA5::GC}, &kRed}, {{&A5, &TA5::GD}, &kWhite}, {{&A5, &TA5::GE}, &kYellow},
        {{&A5, &TA5::IB}, &kGreen}, {{&A5, &TA5::IC}, &kRed}, {{&A5, &TA5::ID}, &kWhite}, {{&A5, &TA5::IE}, &kYellow},
        {{&A5, &TA5::KB}, &kGreen}, {{&A5, &TA5::KC}, &kRed}, {{&A5, &TA5::KD}, &kWhite}, {{&A5, &TA5::KE}, &kYellow},
        {{&A5, &TA5::MB}, &kGreen}, {{&A5, &TA5::MC}, &kRed}, {{&A5, &TA5::MD}, &kWhite}, {{&A5, &TA5::ME}, &kYellow},
    };
    return t;
}

// The switch: DN2 visible means night. Each click turns day into night or back, moving the
// switch's lever by 2 pixels, and colours its signal box's lamps on the platform view.
void dayNight(forms::Image* dn, forms::Image* dn2, const std::vector<Lamp>& lamps) {
    bool night = !dn2->visible();
    dn2->setVisible(night);
    dn->setTop(dn->top() + (night ? 2 : -2));
    for (const Lamp& l : lamps)
        if (forms::Shape* s = l.shape()) s->setBrushColor(night ? l.colours->night : l.colours->day);
}

// The tabs "vlaky", "posun", "ostatní": at most one panel is open; clicking the open tab closes it.
void tab(int which) {
    forms::Label* tabs[] = {A5->TlL1, A5->TlL2, A5->TlL3};
    forms::Panel* panels[] = {A5->PanelA, A5->PanelB, A5->PanelC};
    if (panels[which]->visible()) {
        panels[which]->setVisible(false);
        tabs[which]->setColor(colors::Green);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        panels[i]->setVisible(i == which);
        tabs[i]->setColor(i == which ? colors::Lime : colors::Green);
    }
}

std::vector<forms::Control*> rightSignals() {
    std::vector<forms::Control*> all;
    for (auto& signal : A5->RightSignals) {
        all.push_back(signal.Mast);
        all.insert(all.end(), signal.Lamps.begin(), signal.Lamps.end());
    }
    return all;
}
std::vector<forms::Control*> leftSignals() {
    return {A5->J0, A5->J1, A5->J2, A5->J3, A5->J4, A5->H0, A5->H1, A5->H2, A5->H3, A5->H4, A5->L0, A5->L1,
            A5->L2, A5->L3, A5->L4, A5->F0, A5->F1, A5->F2, A5->F3, A5->F4, A5->N0, A5->N1, A5->N2};
}
}  // namespace

std::vector<forms::Control*> platformBoards(bool rightEnds) {
    if (rightEnds) return {A5->TabuleP1, A5->TabuleP2, A5->TabuleP3, A5->TabuleP4, A5->TabuleP5, A5->TabuleP6, A5->TabuleP7, A5->TabuleP8};
    return {A5->TabuleL1, A5->TabuleL2, A5->TabuleL3, A5->TabuleL4, A5->TabuleL5, A5->TabuleL6, A5->TabuleL7, A5->TabuleL8};
}

namespace {

// "skrýt návěstidla" moves both signal groups 100 pixels off the canvas and lengthens the
// platforms by 100 at each end; "zobrazit návěstidla" undoes it. The boards at the platforms'
// ends go with the ends.
void hideOrShowSignals() {
    bool hide = A5->PC05->caption() == "skrýt návěstidla";
    A5->PC05->setCaption(hide ? "zobrazit návěstidla" : "skrýt návěstidla");
    int d = hide ? 100 : -100;
    for (forms::Control* c : rightSignals()) c->setLeft(c->left() + d);
    for (forms::Control* c : leftSignals()) c->setLeft(c->left() - d);
    for (forms::Shape* p : A5->Platforms) p->setWidth(p->width() + 2 * d);
    for (forms::Shape* p : A5->Platforms) p->setLeft(p->left() - d);
    for (forms::Control* c : platformBoards(false)) c->setLeft(c->left() - d);
    for (forms::Control* c : platformBoards(true)) c->setLeft(c->left() + d);
}

void hideOrShowPlatforms() {
    bool hide = A5->PC06->caption() == "skrýt nástupiště";
    A5->PC06->setCaption(hide ? "zobrazit nástupiště" : "skrýt nástupiště");
    for (forms::Shape* p : A5->Platforms) p->setVisible(!hide);
    for (bool right : {false, true})
        for (forms::Control* c : platformBoards(right)) c->setVisible(!hide);
}


}  // namespace

void registerPanelHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA8.DNClick", [](forms::Control&) { dayNight(A8->DN, A8->DN2, st2Lamps()); });
    r.onNotify("TA7.DNClick", [](forms::Control&) { dayNight(A7->DN, A7->DN2, st1Lamps()); });
    r.onNotify("TA5.TlL1Click", [](forms::Control&) { core::guardByOptions("50TLL1", [] { tab(0); }); });
    r.onNotify("TA5.TlL2Click", [](forms::Control&) { core::guardByOptions("50TLL2", [] { tab(1); }); });
    r.onNotify("TA5.TlL3Click", [](forms::Control&) { core::guardByOptions("50TLL3", [] { tab(2); }); });
    r.onNotify("TA5.PC05Click", [](forms::Control&) { core::guardByOptions("50PC05", hideOrShowSignals); });
    r.onNotify("TA5.PC06Click", [](forms::Control&) { core::guardByOptions("50PC06", hideOrShowPlatforms); });
}

}  // namespace lorenov::views
