#include "menu/start.h"

#include "layouts/A0_layout.h"
#include "platform/handlers.h"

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

}  // namespace

void registerStartHandlers(forms::HandlerRegistry& r) { r.onNotify("TA0.FormCreate", formCreate); }

}  // namespace menu
