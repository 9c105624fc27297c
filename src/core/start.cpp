// The start of a game: the sound players opened and the equipment of the office and the signal
// boxes dressed with its shared pictures.
#include "core/start.h"

#include <initializer_list>

#include "core/guard.h"
#include "core/sound.h"
#include "core/windows.h"
#include "forms/files.h"

namespace core {

std::string dataDirectory() {
    if (A0 && !A0->C3->directory().empty()) return A0->C3->directory();
    return forms::files::currentDirectory();
}

namespace {

void dress(forms::Image* source, std::initializer_list<forms::Image*> targets) {
    for (forms::Image* t : targets) t->assignFrom(*source);
}

}  // namespace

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
        dress(A7->Paka1a, {A7->Paka2a, A7->Paka3a, A7->Paka6a, A7->Paka7a, A7->Paka8a, A7->Paka9a, A7->Paka12a,
                           A8->Paka1a, A8->Paka2a, A8->Paka5a, A8->Paka6a, A8->Paka7a, A8->Paka10a, A8->Paka11a,
                           A8->Paka14a, A8->Paka15a, A8->Paka18a});
        dress(A7->Paka4a, {A7->Paka10a, A7->Paka13a, A8->Paka3a, A8->Paka8a, A8->Paka12a, A8->Paka16a});
        dress(A3->PakaDL, {A7->Paka1b, A7->Paka4b, A7->Paka6b, A7->Paka7b, A7->Paka9b, A7->Paka10b, A7->Paka12b,
                           A7->Paka13b, A8->Paka2b, A8->Paka3b, A8->Paka5b, A8->Paka6b, A8->Paka7b, A8->Paka8b,
                           A8->Paka10b, A8->Paka11b, A8->Paka12b, A8->Paka14b, A8->Paka15b, A8->Paka16b, A8->Paka18b});
        dress(A3->PakaHL, {A7->Paka2b, A7->Paka3b, A7->Paka8b, A8->Paka1b});
        dress(A3->PakaHP, {A7->Paka5b, A7->Paka11b, A7->Paka14b, A8->Paka4b, A8->Paka9b, A8->Paka13b, A8->Paka17b});
        dress(A3->Paka1, {A7->Paka1c, A7->Paka2c, A7->Paka3c, A7->Paka7c, A7->Paka8c, A7->Paka9c, A7->Paka12c,
                          A8->Paka1c, A8->Paka2c, A8->Paka5c, A8->Paka6c, A8->Paka7c, A8->Paka10c, A8->Paka11c,
                          A8->Paka14c, A8->Paka15c, A8->Paka18c});
        dress(A3->Paka6, {A7->Paka4c, A7->Paka10c, A7->Paka13c, A8->Paka3c, A8->Paka8c, A8->Paka12c, A8->Paka16c});
        dress(A3->Paka11, {A7->Paka6c});
    });
}

}  // namespace core
