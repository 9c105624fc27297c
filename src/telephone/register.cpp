/*
 * Binds the telephone set's event names to the routines that work the handset, dial, line keys,
 * messages and answers, and enters the selected train in the program-wide state.
 */
#include "telephone/register.h"

#include "telephone/composer.h"
#include "telephone/decisions.h"
#include "telephone/set.h"

namespace telephone {

void registerTelephone(forms::HandlerRegistry& r) {
    r.onNotify("TA6.E1Click", liftHandset);
    r.onNotify("TA6.G6Click", replaceHandset);
    r.onMouse("TA6.E2MouseDown", dialDown);
    r.onMouse("TA6.E2MouseUp", dialUp);
    // One routine for the three line keys, each with its line.
    r.onNotify("TA6.F0Click", [](forms::Control&) { pressLineKey(phoneLines()[0]); });
    // The line is looked up at the press, not at registration.
    r.onNotify("TA6.F1Click", [](forms::Control&) { pressLineKey(phoneLines()[1]); });
    r.onNotify("TA6.F2Click", [](forms::Control&) { pressLineKey(phoneLines()[2]); });
    r.onNotify("TA6.I4Click", acceptTrain);
    r.onNotify("TA6.I5Click", refuseTrain);
    r.onNotify("TA6.I6Click", acknowledgeCall);
    r.onNotify("TA6.G2Click", chooseKind);
    r.onNotify("TA6.G4Change", minutesChanged);
    r.onNotify("TA6.G5Click", tellMessage);
    // The train labels of rows 1 to 16, one routine with the label's row.
    static const char* const labels[] = {"G7", "G8", "G9", "H0", "H1", "H2", "H3", "H4",
                                         "H5", "H6", "H7", "H8", "H9", "I0", "I1", "I2"};
    // The label names run on from G9 to H0, hence the table: row 1 gives TA6.G7Click, row 4
    // TA6.H0Click, row 16 TA6.I2Click. Each handler captures its row by value, as the loop
    // variable is gone when a click comes.
    for (int row = 1; row <= 16; ++row)
        r.onNotify(std::string("TA6.") + labels[row - 1] + "Click", [row](forms::Control&) { chooseTrain(row); });
    registerComposerState();
}

}  // namespace telephone
