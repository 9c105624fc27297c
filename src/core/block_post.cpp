#include "core/block_post.h"

#include "core/sound.h"
#include "core/windows.h"

namespace core {

void hideDeskInductorLamps() {
    if (A6) {
        A6->InduktorA2->setVisible(false);
        A6->InduktorB2->setVisible(false);
        A6->InduktorC2->setVisible(false);
    }
    if (A7) A7->Induktor2->setVisible(false);
    if (A8) A8->Induktor2->setVisible(false);
}

namespace {

// The inductor and crank animations stop and every inductor lamp of the desks goes out.
void stopCurrentSources() {
    A1->Induktor->setOn(false);
    hideDeskInductorLamps();
    A1->Klika->setOn(false);
}

}  // namespace

void releaseBlockPostLever(forms::Image& lever, const forms::Image& partner) {
    lever.setTop(partner.top());
    A1->ZaverD->setOn(false);
    A1->ZaverD->setInterval(300);
    stopCurrentSources();
    Zvuk("ZaverDStop");
}

}  // namespace core
