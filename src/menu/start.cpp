#include "menu/start.h"

#include "layouts/A0_layout.h"
#include "platform/handlers.h"

using layouts::TA0;

namespace menu {

namespace {

constexpr int kStartWidth = 400;
constexpr int kStartHeight = 300;

void formCreate(forms::Control& sender) {
    auto& a0 = static_cast<TA0&>(sender);
    a0.setBounds(a0.left(), a0.top(), kStartWidth, kStartHeight);
    // The first two options of the dialog are ticked at every start.
    a0.D5->setChecked(0, true);
    a0.D5->setChecked(1, true);
}

// An opaque label shows its lime background as a bar behind the text: the hover mark.
void markCommand(forms::Label* lit) {
    for (forms::Label* l : {A0->B1, A0->B2, A0->B3}) l->setTransparent(l != lit);
}

}  // namespace

void registerStartHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA0.FormCreate", formCreate);
    r.onMouseMove("TA0.B0MouseMove", [](forms::Control&, forms::Shift, int, int) { markCommand(nullptr); });
    r.onNotify("TA0.FormMouseLeave", [](forms::Control&) { markCommand(nullptr); });
    r.onMouseMove("TA0.B1MouseMove", [](forms::Control&, forms::Shift, int, int) { markCommand(A0->B1); });
    r.onMouseMove("TA0.B2MouseMove", [](forms::Control&, forms::Shift, int, int) { markCommand(A0->B2); });
    r.onMouseMove("TA0.B3MouseMove", [](forms::Control&, forms::Shift, int, int) { markCommand(A0->B3); });
    r.onNotify("TA0.B3Click", [](forms::Control&) { A0->close(); });
}

}  // namespace menu
