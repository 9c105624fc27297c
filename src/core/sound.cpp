#include "core/sound.h"

#include <array>
#include <functional>
#include <string_view>

#include "core/windows.h"
#include "forms/files.h"
#include "core/guard.h"

namespace core {

namespace {

enum class Op { Play, Stop, Rewind };

struct Player {
    const char* name;  // without the prefix "Snd"
    const char* file;
    forms::MediaPlayer* (*get)();
    std::vector<Op> ops;
};

// The players in the order they are opened, with the operations that have a command.
const std::vector<Player>& players() {
    static const std::vector<Player> table = {
        {"Telefon", "Telefon.wav", [] { return A1->SndTelefon; }, {Op::Play, Op::Stop, Op::Rewind}},
        {"InduktorOn", "Induktor1.wav", [] { return A1->SndInduktorOn; }, {Op::Play}},
        {"InduktorOff", "Induktor2.wav", [] { return A1->SndInduktorOff; }, {Op::Play}},
        {"Klika", "Induktor3.wav", [] { return A1->SndKlika; }, {Op::Play, Op::Stop}},
        {"PakaOn", "Hrtl1.wav", [] { return A1->SndPakaOn; }, {Op::Play}},
        {"PakaOff", "Hrtl2.wav", [] { return A1->SndPakaOff; }, {Op::Play}},
        {"ZvonekOn", "Zvonek1.wav", [] { return A1->SndZvonekOn; }, {Op::Play}},
        {"ZvonekOff", "Zvonek2.wav", [] { return A1->SndZvonekOff; }, {Op::Play}},
        {"DestickaDK", "Desticka1.wav", [] { return A1->SndDestickaDK; }, {Op::Play}},
        {"DestickaSt1", "Desticka2.wav", [] { return A1->SndDestickaSt1; }, {Op::Play}},
        {"DestickaSt2", "Desticka3.wav", [] { return A1->SndDestickaSt2; }, {Op::Play}},
        {"DestickaD", "Desticka4.wav", [] { return A1->SndDestickaD; }, {Op::Play}},
        {"DestickaOn", "Desticka5.wav", [] { return A1->SndDestickaOn; }, {Op::Play}},
        {"DestickaOff", "Desticka6.wav", [] { return A1->SndDestickaOff; }, {Op::Play}},
        {"IK", "IK.wav", [] { return A1->SndIK; }, {}},
        {"ID", "ID.wav", [] { return A1->SndID; }, {}},
        {"Zavernik", "Zavernik.wav", [] { return A1->SndZavernik; }, {Op::Play}},
        {"ZaverDK", "Zaver1.wav", [] { return A1->SndZaverDK; }, {Op::Play, Op::Stop, Op::Rewind}},
        {"ZaverSt1", "Zaver2.wav", [] { return A1->SndZaverSt1; }, {Op::Play, Op::Stop, Op::Rewind}},
        {"ZaverSt2", "Zaver3.wav", [] { return A1->SndZaverSt2; }, {Op::Play, Op::Stop, Op::Rewind}},
        {"ZaverD", "Zaver4.wav", [] { return A1->SndZaverD; }, {Op::Play, Op::Stop, Op::Rewind}},
        {"Zarazka", "Zarazka.wav", [] { return A1->SndZarazka; }, {Op::Play}},
    };
    return table;
}

const char* opName(Op op) { return op == Op::Play ? "Play" : op == Op::Stop ? "Stop" : "Rewind"; }

}  // namespace

std::vector<std::string> soundCommands() {
    std::vector<std::string> out;
    for (const Player& p : players())
        for (Op op : p.ops) out.push_back(std::string(p.name) + opName(op));
    return out;
}

void Zvuk(const std::string& command) {
    if (!A1 || !A1->Zvuky->checked()) return;
    const std::string_view cmd = command;
    for (const Player& p : players()) {
        // A command is the player's name followed by its operation; it is matched without building
        // the texts, as a ringing telephone asks for its sound in every tick.
        const std::string_view name = p.name;
        if (!cmd.starts_with(name)) continue;
        for (Op op : p.ops) {
            if (cmd.substr(name.size()) != opName(op)) continue;
            forms::MediaPlayer* player = p.get();
            // Before the first game and after one has ended the players are closed; the clock keeps
            // running then and requests sounds every tick, which would report a failure each time.
            if (!player->isOpen()) return;
            guardByOptions("10Sound", [&] {
                switch (op) {
                    case Op::Play: player->play(); break;
                    case Op::Stop: player->stop(); break;
                    case Op::Rewind: player->rewind(); break;
                }
            });
            return;
        }
    }
}

void soundButtonClick(forms::Control& sender) {
    // "Snd<X>Play" and "Snd<X>Stop" on the tab "Zvuky" play and stop the player "Snd<X>"; like a
    // media player's own buttons they do nothing while the player is not open.
    for (const Player& p : players()) {
        const std::string base = std::string("Snd") + p.name;
        bool play = sender.name() == base + "Play", stop = sender.name() == base + "Stop";
        if (!play && !stop) continue;
        forms::MediaPlayer* player = p.get();
        if (!player->isOpen()) return;
        if (play) player->play();
        else player->stop();
        return;
    }
}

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
        const std::string dir = dataDirectory();
        for (const Player& p : players()) {
            forms::MediaPlayer* player = p.get();
            player->setFileName(forms::files::resolve(dir + "/Data/Snd/" + p.file));
            player->open();
        }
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
