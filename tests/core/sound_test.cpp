// The sound service and the dressing of the equipment at the start of a game.
#include "core/sound.h"
#include "core/start.h"
#include "core/lifecycle.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/game.h"

using testing_support::bundledData;
using testing_support::GameTest;

namespace {

class SoundTest : public GameTest {
protected:
    void startWithData(const std::string& dir) {
        A0->C3->setDirectory(dir);
        h.clearSounds();
        h.app().dispatch([] { core::Start(); });
    }
};

}  // namespace

TEST_F(SoundTest, StartOpensTheTwentyTwoPlayersInOrder) {
    startWithData(bundledData());
    std::vector<std::string> opened;
    for (auto& s : h.sounds())
        if (s.rfind("open ", 0) == 0) opened.push_back(s.substr(5));
    EXPECT_EQ(opened, (std::vector<std::string>{"Telefon.wav", "Induktor1.wav", "Induktor2.wav", "Induktor3.wav",
                                                "Hrtl1.wav", "Hrtl2.wav", "Zvonek1.wav", "Zvonek2.wav", "Desticka1.wav",
                                                "Desticka2.wav", "Desticka3.wav", "Desticka4.wav", "Desticka5.wav",
                                                "Desticka6.wav", "IK.wav", "ID.wav", "Zavernik.wav", "Zaver1.wav",
                                                "Zaver2.wav", "Zaver3.wav", "Zaver4.wav", "Zarazka.wav"}));
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(SoundTest, CommandsPlayStopAndRewindExactlyAsListed) {
    startWithData(bundledData());
    EXPECT_EQ(core::soundCommands().size(), 31u);
    struct Case {
        const char* command;
        const char* logged;  // nullptr: nothing happens
    };
    std::vector<Case> cases = {
        {"TelefonPlay", "play Telefon.wav"},   {"TelefonStop", "stop Telefon.wav"},
        {"TelefonRewind", "rewind Telefon.wav"}, {"KlikaPlay", "play Induktor3.wav"},
        {"KlikaRewind", nullptr},              {"PakaOnStop", nullptr},
        {"telefonPlay", nullptr},              {"TelefonPlay ", nullptr},
        {"IKPlay", nullptr},                   {"ZaverSt2Stop", "stop Zaver3.wav"},
        {"ZarazkaPlay", "play Zarazka.wav"},   {"DestickaDKPlay", "play Desticka1.wav"},
        {"", nullptr},
    };
    for (auto& c : cases) {
        h.clearSounds();
        core::Zvuk(c.command);
        if (c.logged)
            EXPECT_EQ(h.sounds(), (std::vector<std::string>{c.logged})) << c.command;
        else
            EXPECT_TRUE(h.sounds().empty()) << c.command;
    }
    EXPECT_TRUE(h.messages().empty());
}

// The whole command table: every player with the operations that have a command; every other
// operation word for that player does nothing.
TEST_F(SoundTest, EveryPlayerAnswersExactlyItsListedOperations) {
    startWithData(bundledData());
    struct Row {
        const char* player;
        const char* file;
        const char* ops;  // P play, S stop, R rewind
    };
    const Row rows[] = {
        {"Telefon", "Telefon.wav", "PSR"},       {"InduktorOn", "Induktor1.wav", "P"},
        {"InduktorOff", "Induktor2.wav", "P"},   {"Klika", "Induktor3.wav", "PS"},
        {"PakaOn", "Hrtl1.wav", "P"},            {"PakaOff", "Hrtl2.wav", "P"},
        {"ZvonekOn", "Zvonek1.wav", "P"},        {"ZvonekOff", "Zvonek2.wav", "P"},
        {"DestickaDK", "Desticka1.wav", "P"},    {"DestickaSt1", "Desticka2.wav", "P"},
        {"DestickaSt2", "Desticka3.wav", "P"},   {"DestickaD", "Desticka4.wav", "P"},
        {"DestickaOn", "Desticka5.wav", "P"},    {"DestickaOff", "Desticka6.wav", "P"},
        {"IK", "IK.wav", ""},                    {"ID", "ID.wav", ""},
        {"Zavernik", "Zavernik.wav", "P"},       {"ZaverDK", "Zaver1.wav", "PSR"},
        {"ZaverSt1", "Zaver2.wav", "PSR"},       {"ZaverSt2", "Zaver3.wav", "PSR"},
        {"ZaverD", "Zaver4.wav", "PSR"},         {"Zarazka", "Zarazka.wav", "P"},
    };
    const struct {
        char letter;
        const char* word;
        const char* logged;
    } ops[] = {{'P', "Play", "play "}, {'S', "Stop", "stop "}, {'R', "Rewind", "rewind "}};
    size_t listed = 0;
    for (const Row& r : rows)
        for (const auto& op : ops) {
            const std::string command = std::string(r.player) + op.word;
            const bool exists = std::string(r.ops).find(op.letter) != std::string::npos;
            listed += exists;
            h.clearSounds();
            core::Zvuk(command);
            core::Zvuk("Snd" + command);  // the player's own name is no command
            if (exists)
                EXPECT_EQ(h.sounds(), std::vector<std::string>{op.logged + std::string(r.file)}) << command;
            else
                EXPECT_TRUE(h.sounds().empty()) << command;
        }
    EXPECT_EQ(listed, 31u);
    EXPECT_EQ(core::soundCommands().size(), listed);
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(SoundTest, ARingRequestedEveryTickPlaysThroughAndStartsAgainAtTheEnd) {
    startWithData(bundledData());
    forms::MediaPlayer* ring = A1->SndTelefon;
    core::Zvuk("TelefonPlay");
    h.advance(1000);
    core::Zvuk("TelefonPlay");
    EXPECT_EQ(ring->positionMs(), 1000);  // playing on, not restarted
    h.advance(ring->lengthMs());
    EXPECT_FALSE(ring->playing());
    core::Zvuk("TelefonPlay");
    EXPECT_TRUE(ring->playing());
    EXPECT_EQ(ring->positionMs(), 0);
}

TEST_F(SoundTest, NothingSoundsWhileTheOptionIsOffOrBeforeAGame) {
    // Before the first game the players are closed: requests are ignored, not reported.
    core::Zvuk("TelefonPlay");
    EXPECT_TRUE(h.messages().empty());
    startWithData(bundledData());
    A1->Zvuky->setChecked(false);
    h.clearSounds();
    core::Zvuk("TelefonPlay");
    EXPECT_TRUE(h.sounds().empty());
}

// A wave file missing, or one that is no wave, ends the start there: the players before it are
// open, the rest stay closed, and no equipment image takes its shared picture.
TEST_F(SoundTest, AMissingOrBrokenWaveFileStopsTheStartBeforeTheDressing) {
    namespace fs = std::filesystem;
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken Zaver3.wav" : "missing Zaver3.wav");
        fs::path dir = fs::temp_directory_path() / ("lorenov-snd-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Data" / "Snd");
        for (auto& e : fs::directory_iterator(bundledData() + "/Data/Snd"))
            if (e.path().filename() != "Zaver3.wav")
                fs::copy_file(e.path(), dir / "Data" / "Snd" / e.path().filename(), fs::copy_options::overwrite_existing);
        if (broken) std::ofstream(dir / "Data" / "Snd" / "Zaver3.wav") << "RIFF, but no wave";
        forms::Image* untouched[] = {A8->Paka2b, A7->Paka2a, A8->Paka3c, A7->Induktor, A8->PakaZavK, A6->KnoflikB,
                                     A6->ZavernikA};
        std::vector<const void*> stored;
        for (forms::Image* i : untouched) stored.push_back(i->picture().get());
        h.clearMessages();
        startWithData(dir.string());
        ASSERT_FALSE(h.messages().empty());
        EXPECT_EQ(h.messages().front(), "Error 10St");
        // The file is named, and what is wrong with it said in Czech.
        const std::string file = (dir / "Data" / "Snd" / "Zaver3.wav").string();
        EXPECT_EQ(h.messages().back(), broken ? std::string("Zvuk „Zaver3.wav“ nelze přehrát: není to soubor WAV.")
                                              : "Soubor „" + file + "“ nelze otevřít: soubor nebo složka neexistuje.");
        size_t opened = 0;
        for (auto& line : h.sounds()) opened += line.rfind("open ", 0) == 0;
        EXPECT_EQ(opened, 19u);
        EXPECT_TRUE(A1->SndZaverSt1->isOpen());
        EXPECT_FALSE(A1->SndZaverSt2->isOpen());
        EXPECT_FALSE(A1->SndZaverD->isOpen());
        EXPECT_FALSE(A1->SndZarazka->isOpen());
        for (size_t k = 0; k < stored.size(); ++k)
            EXPECT_EQ(untouched[k]->picture().get(), stored[k]) << untouched[k]->path();
        fs::remove_all(dir);
    }
}

TEST_F(SoundTest, DressingGivesTargetsTheSourcesPictureAndSize) {
    struct Case {
        forms::Image* source;
        forms::Image* target;
    };
    const std::vector<Case> cases = {{A6->InduktorA, A8->Induktor}, {A6->PakaZavD, A8->PakaSouVl}, {A3->Zavernik0, A6->ZavernikC},
                                     {A3->PakaDL, A8->Paka18b},     {A3->PakaHL, A7->Paka2b},     {A3->PakaHP, A7->Paka14b},
                                     {A3->Paka6, A8->Paka16c},      {A3->Paka11, A7->Paka6c},     {A7->Paka4a, A8->Paka12a},
                                     {A6->KnoflikA, A6->KnoflikC},  {A6->InduktorA2, A7->Induktor2}};
    // A turned key's picture on every target first, so that a picture copied without its size shows.
    for (const Case& c : cases) c.target->assignFrom(*A3->KlickaL);
    const forms::PicturePtr sources[] = {A6->InduktorA->picture(), A3->PakaDL->picture()};
    startWithData(bundledData());
    for (const Case& c : cases) {
        EXPECT_EQ(c.target->picture(), c.source->picture()) << c.target->path();
        EXPECT_EQ(c.target->width(), c.source->picture()->width()) << c.target->path();
        EXPECT_EQ(c.target->height(), c.source->picture()->height()) << c.target->path();
    }
    // The sources keep their own pictures.
    EXPECT_EQ(A6->InduktorA->picture(), sources[0]);
    EXPECT_EQ(A3->PakaDL->picture(), sources[1]);
    // Dressing moves nothing: the routes still read from the stored positions.
    h.advance(1000);
    EXPECT_EQ(A1->KolejA->value(), 1);
    EXPECT_EQ(A1->KolejB->value(), 3);
    EXPECT_EQ(A1->KolejC->value(), 1);
}

// "Ukončit hru" closes the players with the old A1; the clock goes on requesting sounds in the
// menu, and those requests are ignored, not reported, so the ticks keep running.
TEST_F(SoundTest, CommandsAfterTheGameEndedAreIgnored) {
    startWithData(bundledData());
    core::recreateGameWindows(h.app());
    h.clearSounds();
    for (const std::string& c : core::soundCommands()) core::Zvuk(c);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.messages().empty());
    tick(3);
    EXPECT_EQ(A1->Sekunda->text(), "03");
    // The next game opens the new players.
    startWithData(bundledData());
    EXPECT_TRUE(A1->SndZarazka->isOpen());
    h.clearSounds();
    core::Zvuk("ZarazkaPlay");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"play Zarazka.wav"});
}

// The option gates the commands only; a second start closes each open player before reopening it.
TEST_F(SoundTest, StartOpensThePlayersWhateverTheOptionAndReopensThemInAnotherGame) {
    A1->Zvuky->setChecked(false);
    startWithData(bundledData());
    EXPECT_TRUE(A1->SndTelefon->isOpen());
    EXPECT_TRUE(A1->SndZarazka->isOpen());
    h.clearSounds();
    core::Zvuk("TelefonPlay");
    EXPECT_TRUE(h.sounds().empty());
    startWithData(bundledData());
    const std::vector<std::string> log = h.sounds();
    ASSERT_EQ(log.size(), 44u);
    EXPECT_EQ(log[0], "close Telefon.wav");
    EXPECT_EQ(log[1], "open Telefon.wav");
    EXPECT_EQ(log[43], "open Zarazka.wav");
    EXPECT_TRUE(h.messages().empty());
}
