// The start of a game: the sound players opened and the equipment of the office and the signal
// boxes dressed with its shared pictures.
#include "core/start.h"

#include <initializer_list>

#include "core/cell_words.h"
#include "core/guard.h"
#include "core/levers.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/files.h"

namespace core {

// A0 is tested first, so this also works while that window does not exist; an empty choice falls
// back in the same way.
std::string dataDirectory() {
    if (A0 && !A0->DataDirectories->directory().empty()) return A0->DataDirectories->directory();
    return forms::files::currentDirectory();
}

namespace {

// Copies one source picture onto each target in turn; the source itself is left as it is.
void dress(forms::Image* source, std::initializer_list<forms::Image*> targets) {
    for (forms::Image* t : targets) t->assignFrom(*source);
}

}  // namespace

// The windows A1, A3, A6, A7 and A8 must exist before this call, as their members are used without
// a test. The sounds come first, so when a player fails to open, no picture has been assigned yet.
void Start() {
    forms::guardError("10St", [] {
        openPlayers(dataDirectory());
        dress(A6->InduktorA, {A6->InduktorB, A6->InduktorC, A7->Induktor, A8->Induktor});
        dress(A6->InduktorA2, {A6->InduktorB2, A6->InduktorC2, A7->Induktor2, A8->Induktor2});
        dress(A6->PakaNavDOd, {A6->PakaNavDDo, A7->PakaNavDDo, A7->PakaNavDOd, A8->PakaNavKOd, A8->PakaNavKDo,
                               A8->PakaNavFOd, A8->PakaNavFDo});
        dress(A6->PakaZavD, {A6->PakaTSD, A6->PakaSouVl, A6->PakaNavFDo, A6->PakaZavF, A6->PakaNavFOd, A6->PakaNavKDo,
                             A6->PakaZavK, A6->PakaNavKOd, A7->PakaVl, A7->PakaZavD, A8->PakaZavK, A8->PakaZavF,
                             A8->PakaSouVl});
        dress(A6->KnoflikA, {A6->KnoflikB, A6->KnoflikC});
        dress(A3->Zavernik0, {A6->ZavernikA, A6->ZavernikB, A6->ZavernikC});
        dressLevers();
    });
}

// Needs A1. The eleven listed cells share one word; C16 is set apart because its word differs.
void signalsAtStart() {
    for (forms::Edit* signal : {A1->C03, A1->C06, A1->C09, A1->C19, A1->C22, A1->C25, A1->C28, A1->C31, A1->C34, A1->C37, A1->C40})
        signal->setText(words::Stop);
    A1->C16->setText(words::ShuntingForbidden);
}

}  // namespace core
