#include "telephone/register.h"

#include "telephone/set.h"

namespace telephone {

void registerTelephone(forms::HandlerRegistry& r) {
    r.onNotify("TA6.E1Click", liftHandset);
    r.onNotify("TA6.G6Click", replaceHandset);
    r.onMouse("TA6.E2MouseDown", dialDown);
    r.onMouse("TA6.E2MouseUp", dialUp);
    // One routine for the three line keys, each with its line.
    r.onNotify("TA6.F0Click", [](forms::Control&) { pressLineKey(phoneLines()[0]); });
    r.onNotify("TA6.F1Click", [](forms::Control&) { pressLineKey(phoneLines()[1]); });
    r.onNotify("TA6.F2Click", [](forms::Control&) { pressLineKey(phoneLines()[2]); });
}

}  // namespace telephone
