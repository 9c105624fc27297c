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

void openPlayers(const std::string& dataDirectory) {
    for (const Player& p : players()) {
        forms::MediaPlayer* player = p.get();
        player->setFileName(forms::files::resolve(dataDirectory + "/Data/Snd/" + p.file));
        player->open();
    }
}

}  // namespace core
