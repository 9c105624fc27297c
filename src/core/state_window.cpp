#include "core/state_window.h"

#include "core/scenery.h"
#include "core/windows.h"

namespace core {

void showStateWindow(StateFace face) {
    bool diagnostics = face == StateFace::Diagnostics;
    A1->B00->setVisible(diagnostics);
    A1->SouZST->setVisible(!diagnostics);
    // Without a border the neighbour-stations face has no close box: "zavřít" is its only way out.
    A1->setBorderStyle(diagnostics ? forms::BorderStyle::Single : forms::BorderStyle::None);
    if (!diagnostics) nameNeighbours();  // the panel's plan of line A names its neighbour
    A1->show();
    A0->setEnabled(false);
    (diagnostics ? A0->DiagnosticsButton : A0->NeighboursButton)->assignFrom(*A0->Tl5);
    A1->centerOnScreen();
}

void formClose(forms::Control&, forms::CloseAction& action) {
    action = forms::CloseAction::Hide;
    A1->hide();
    if (!A0->enabled()) {
        A0->setEnabled(true);
        A0->DiagnosticsButton->assignFrom(*A0->Tl1);
    }
    for (forms::Form* view : {static_cast<forms::Form*>(A6), static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8)})
        if (view && !view->enabled()) view->setEnabled(true);
}

void label1Click(forms::Control&) {
    A1->close();
    A0->NeighboursButton->assignFrom(*A0->Tl1);
}

}  // namespace core
