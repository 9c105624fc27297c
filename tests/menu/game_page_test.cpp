// The menu's game page: choosing the timetable, freight trains and the start time; "Spustit hru",
// "Pokračovat" and "Ukončit hru"; the hover light of its items.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "timetable/file_game.h"

namespace {

using forms::colors::DarkGrey;
using forms::colors::Green;
using forms::colors::Lime;
using testing_support::Line2601;
using timetable::RadkyVlaku;
using timetable::StavyVlaku;

const std::vector<std::string> kHutnice = {"Č.Hutnice", "z Hutnice", "v Hutnici", "do České Hutnice"};
const std::vector<std::string> kPrivratice = {"Přívratice", "z Přívratic", "v Přívraticích", "do Přívratic"};

class GamePageTest : public testing_support::FileGameTest {
protected:
    static std::vector<std::string> lineBNames() {
        return {A1->StaniceB1->text(), A1->StaniceB2->text(), A1->StaniceB3->text(), A1->StaniceB4->text()};
    }
    // What the choice holds: the file's name, its title on the page, its line count and the lists.
    struct Choice {
        std::string dir, caption;
        int lines;
        size_t trains, vehicles;
        bool operator==(const Choice&) const = default;
    };
    static Choice choice() {
        return {A1->GrafikonDir->text(), A0->G6->caption(), A1->Grafikon->lineCount(), RadkyVlaku.size(),
                A0->Vozidla->items().size()};
    }
    static void showTime(int hour, int minute) {
        A0->H1->setCaption(std::to_string(hour));
        A0->H3->setCaption(minute < 10 ? "0" + std::to_string(minute) : std::to_string(minute));
    }
};

TEST_F(GamePageTest, TheChoiceCyclesThroughTheFilesAndNoTimetable) {
    listTimetables();
    chooseNext();  // no file: always no timetable
    EXPECT_EQ(choice(), (Choice{"", "- žádný grafikon -", 0, 0, 0}));

    timetable("b.47g", "Druhý den", {Line2601, testing_support::with(Line2601, 2, "02603")}, "Přívratice");
    timetable("a.47g", "První den", {});
    A0->GVD1->update();
    chooseNext();
    EXPECT_EQ(choice(), (Choice{"a.47g", "První den", 30, 0, 28}));
    EXPECT_EQ(A0->GVD2->items(), (std::vector<std::string>{"a.47g", "b.47g"}));
    EXPECT_EQ(lineBNames(), kHutnice);
    chooseNext();
    EXPECT_EQ(choice(), (Choice{"b.47g", "Druhý den", 32, 2, 28}));
    EXPECT_EQ(lineBNames(), kPrivratice);
    EXPECT_EQ(RadkyVlaku, timetable::TVlakString(2, ""));  // filled only by "Spustit hru"
    chooseNext();
    EXPECT_EQ(choice(), (Choice{"", "- žádný grafikon -", 0, 0, 28}));  // the vehicle list stays
    EXPECT_EQ(lineBNames(), kHutnice);
    chooseNext();
    EXPECT_EQ(A0->G6->caption(), "První den");

    // Only a lit choice takes a click.
    A0->G6->setFontColor(Green);
    h.click("A0.G6");
    EXPECT_EQ(A0->G6->caption(), "První den");
    EXPECT_TRUE(h.messages().empty());
}

// A choice that fails leaves the earlier one whole; the next click goes on after the failed file.
TEST_F(GamePageTest, AFailedChoiceChangesNothingAndTheCycleGoesOn) {
    timetable("a.47g", "Dobrý", {Line2601}, "Přívratice");
    d.writeLines("Gvd/b.47g", std::vector<std::string>(29, "krátký"));
    d.timetable("Gvd/c.47g", "Bez vozidel", "Data\\Vozy\\Chybi.txt", {Line2601});
    d.timetable("Gvd/d.47g", "Bez seznamu", "", {Line2601});
    timetable("e.47g", "Smazaný", {Line2601});   // removed after the list was read
    timetable("f.47g", "Poslední", {Line2601, testing_support::with(Line2601, 2, "02603")});
    listTimetables();
    std::filesystem::remove(d.at("Gvd/e.47g"));
    chooseNext();
    ASSERT_EQ(choice(), (Choice{"a.47g", "Dobrý", 31, 1, 28}));
    A0->Vozidla->setItems({"jen tohle"});
    StavyVlaku = {timetable::state::Due};

    const std::string data = d.path();
    const std::vector<std::string> failures = {
        "Soubor grafikonu má 29 řádků, grafikon jich potřebuje nejméně 30.",
        "Soubor „" + data + "\\Data\\Vozy\\Chybi.txt“ nelze otevřít: soubor nebo složka neexistuje.",
        "Soubor „" + data + "\\“ nelze otevřít: je to složka, ne soubor.",
        "Soubor „" + data + "/Gvd/e.47g“ nelze otevřít: soubor nebo složka neexistuje.",
    };
    for (const std::string& failure : failures) {
        h.clearMessages();
        chooseNext();
        EXPECT_EQ(h.messages(), (std::vector<std::string>{"Error 00G6-A.", failure}));
        EXPECT_EQ(choice(), (Choice{"a.47g", "Dobrý", 31, 1, 1}));
        EXPECT_EQ(lineBNames(), kPrivratice);
        EXPECT_EQ(StavyVlaku, timetable::TVlakByte{timetable::state::Due});
    }
    h.clearMessages();
    chooseNext();
    EXPECT_EQ(choice(), (Choice{"f.47g", "Poslední", 32, 2, 28}));
    EXPECT_EQ(lineBNames(), kHutnice);
    EXPECT_TRUE(h.messages().empty());
}

// Entries of the timetable directory that cannot be offered are left out of the choice, and the
// player is told once, on the page, which and why: a pipe, a link to a device, links in a loop, a
// link to nothing, a directory.
TEST_F(GamePageTest, FilesThatCannotBeOfferedAreNamedOnce) {
    timetable("a.47g", "Dobrý", {Line2601});
    ASSERT_EQ(::mkfifo(d.at("Gvd/b.47g").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", d.at("Gvd/c.47g"));
    std::filesystem::create_symlink("smycka", d.at("Gvd/d.47g"));
    std::filesystem::create_symlink("d.47g", d.at("Gvd/smycka"));
    std::filesystem::create_symlink("nic", d.at("Gvd/e.47g"));
    std::filesystem::create_directory(d.at("Gvd/f.47g"));
    listTimetables();
    EXPECT_EQ(A0->GVD1->items(), std::vector<std::string>{"a.47g"});
    chooseNext();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Tyto soubory grafikonů nelze nabídnout:\n"
                                                     "„b.47g“: je to roura, ne soubor\n"
                                                     "„c.47g“: vede na zařízení, ne na soubor\n"
                                                     "„d.47g“: odkazy vedou v kruhu\n"
                                                     "„e.47g“: odkaz vede na soubor, který neexistuje\n"
                                                     "„f.47g“: je to složka, ne soubor"});
    EXPECT_EQ(choice().caption, "Dobrý");
    // Once: the next clicks step through the choice without a word.
    h.clearMessages();
    chooseNext();
    chooseNext();
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    EXPECT_EQ(choice().caption, "Dobrý");

    // A directory that cannot be read at all is named itself (the superuser reads any).
    if (::geteuid() != 0) {
        std::filesystem::permissions(d.at("Gvd"), std::filesystem::perms::none);
        chooseNext();
        std::filesystem::permissions(d.at("Gvd"), std::filesystem::perms::owner_all);
        EXPECT_EQ(h.messages(), std::vector<std::string>{"Složku s grafikony „" + d.at("Gvd") +
                                                         "“ nelze přečíst: žádný grafikon z ní nelze nabídnout."});
    }
}

// A file that gives one number to several trains is played (a later train of the number waits
// until the earlier one has left the timetable): the choice names each such number once, with the
// file's lines that carry it, counted as a text editor counts them, and the game goes on.
TEST_F(GamePageTest, NumbersGivenToSeveralTrainsAreNamedAtTheChoice) {
    using testing_support::with;
    const std::string n6666 = with(Line2601, 2, "06666"), n5555 = with(Line2601, 2, "05555");
    timetable("a.47g", "Opakovaná čísla", {n6666, Line2601, n5555, n6666, "nečíslo", n5555, n6666});
    timetable("b.47g", "Jedinečná čísla", {Line2601, n6666});
    listTimetables();
    chooseNext();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"Zvolený grafikon dává stejné číslo více vlakům:\n"
                                                     "vlak 6666 na řádcích 31, 34 a 37\n"
                                                     "vlak 5555 na řádcích 33 a 36\n"
                                                     "Vlak s takovým číslem se zapíše do jízdního řádu, až z něj "
                                                     "odejde předchozí vlak téhož čísla."});
    EXPECT_EQ(choice(), (Choice{"a.47g", "Opakovaná čísla", 37, 7, 28}));
    h.clearMessages();
    chooseNext();
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
    startGame();
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

// A train line whose origin or destination names no line is named at the choice, with its file
// line, and is not played.
TEST_F(GamePageTest, TrainsThatNameNoLineAreNamedAtTheChoice) {
    using testing_support::with;
    timetable("a.47g", "Bez tratě", {Line2601, with(with(Line2601, 2, "02701"), 7, "4"), with(Line2601, 22, "9"),
                                     with(with(Line2601, 2, "x2705"), 7, " "), with(Line2601, 2, "02603")});
    listTimetables();
    chooseNext();
    EXPECT_EQ(h.messages(), (std::vector<std::string>{
                                "Zvolený grafikon dává stejné číslo více vlakům:\n"
                                "vlak 2601 na řádcích 31 a 33\n"
                                "Vlak s takovým číslem se zapíše do jízdního řádu, až z něj odejde předchozí vlak téhož čísla.",
                                "Zvolený grafikon uvádí u těchto vlaků výchozí nebo cílovou dopravnu jinou než 0 až 3 (znak ve "
                                "sloupci 8 nebo 23 řádku); tyto vlaky nepojedou:\n"
                                "vlak 2701 na řádku 32\n"
                                "vlak 2601 na řádku 33\n"
                                "vlak na řádku 34"}));
    h.clearMessages();
    startGame();
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
    EXPECT_TRUE(h.messages().empty()) << h.messages().front();
}

TEST_F(GamePageTest, FreightTrainsAndTheStartTime) {
    h.click("A0.G8");
    EXPECT_FALSE(A1->NakladniVlaky->checked());
    EXPECT_EQ(A0->G8->caption(), "bez nákladních vlaků");
    h.click("A0.G8");
    EXPECT_TRUE(A1->NakladniVlaky->checked());
    EXPECT_EQ(A0->G8->caption(), "s nákladními vlaky");

    std::string hours;
    for (int i = 0; i < 19; ++i) {
        h.click("A0.H1");
        hours += A0->H1->caption() + " ";
    }
    EXPECT_EQ(hours, "8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 0 1 2 ");
    std::string minutes;
    for (int i = 0; i < 12; ++i) {
        h.click("A0.H3");
        minutes += A0->H3->caption() + " ";
    }
    EXPECT_EQ(minutes, "25 30 35 40 45 50 55 00 05 10 15 20 ");
}

TEST_F(GamePageTest, SpustitHruStartsTheGameAtTheChosenTime) {
    timetable("a.47g", "První den", {Line2601, testing_support::with(Line2601, 2, "02603").substr(0, 67)});
    listTimetables();
    chooseNext();
    showTime(7, 0);
    StavyVlaku = {timetable::state::Entered, timetable::state::SetAside};
    A1->C06->setText("Volno");
    startGame();
    EXPECT_TRUE(h.messages().empty());
    EXPECT_EQ(h.sounds().size(), 22u);  // the players are open
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
    EXPECT_EQ(A0->H8->font().color, Green);
    EXPECT_EQ(A0->G5->penColor(), DarkGrey);
    EXPECT_EQ(A0->G6->font().color, DarkGrey);
    for (forms::Control* c : std::initializer_list<forms::Control*>{A0->G9, A0->H0, A0->H1, A0->H2, A0->H3})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(A0->H4->visible());
    EXPECT_TRUE(A0->H5->visible());
    EXPECT_EQ(A0->F7->font().color, Green);
    EXPECT_EQ(A5->D5->color(), forms::Color(0, 106, 0));
    EXPECT_EQ(A7->Nahled->color(), forms::Color(0, 106, 0));
    EXPECT_EQ(A8->Nahled->color(), forms::Color(0, 106, 0));
    EXPECT_FALSE(A0->visible());
    EXPECT_TRUE(A6->visible());
    EXPECT_EQ(RadkyVlaku, (timetable::TVlakString{Line2601, testing_support::with(Line2601, 2, "02603").substr(0, 67)}));
    EXPECT_EQ(StavyVlaku, (timetable::TVlakByte{0, 0}));
    for (forms::Edit* s : {A1->C03, A1->C06, A1->C09, A1->C19, A1->C22, A1->C25, A1->C28, A1->C31, A1->C34, A1->C37, A1->C40})
        EXPECT_EQ(s->text(), "Stůj") << s->name();
    EXPECT_EQ(A1->C16->text(), "Posun zakázán");
    EXPECT_EQ(A1->Hodina->lines(), std::vector<std::string>(6, "7"));
    EXPECT_EQ(A1->Minuta->lines(), (std::vector<std::string>{"-1", "0", "1", "2", "3", "4"}));
    EXPECT_EQ(A1->Sekunda->text(), "59");
    tick();
    EXPECT_EQ(clockText(), "7:00:00");
    EXPECT_EQ(A1->Minuta->lines(), (std::vector<std::string>{"00", "01", "02", "03", "04", "05"}));

    // "Pokračovat" only brings the office back.
    A6->hide();
    A0->show();
    startGame();
    EXPECT_TRUE(A6->visible());
    EXPECT_FALSE(A0->visible());
    EXPECT_EQ(h.sounds().size(), 22u);
    EXPECT_EQ(clockText(), "7:00:00");
}

TEST_F(GamePageTest, TheStartHourShadesTheTrackDiagramsAndTheClockCarries) {
    struct Case { int hour, minute; uint8_t green; const char* firstTick; const char* line5; };
    for (const Case& c : std::vector<Case>{{8, 0, 128, "8:00:00", "8:05"},
                                           {17, 30, 128, "17:30:00", "17:35"},
                                           {2, 0, 0, "2:00:00", "2:05"},
                                           {22, 15, 21, "22:15:00", "22:20"},
                                           {23, 55, 0, "23:55:00", "0:00"}}) {
        SCOPED_TRACE(c.firstTick);
        showTime(c.hour, c.minute);
        startGame();
        EXPECT_EQ(A5->D5->color(), forms::Color(0, c.green, 0));
        EXPECT_EQ(A8->Nahled->color(), forms::Color(0, c.green, 0));
        tick();
        EXPECT_EQ(clockText(), c.firstTick);
        EXPECT_EQ(A1->Hodina->line(5) + ":" + A1->Minuta->line(5), c.line5);
        A0->show();
        endGame();
    }
}

// A file made for another program starts nothing: the page stays as it was.
TEST_F(GamePageTest, AFailedHeaderTestLeavesThePageReadyToStart) {
    for (const auto& [signature, tag, message] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Jiný simulátor", "num-code", "CHYBA !!! Zvolený grafikon není určený pro tento simulátor!"},
             {"Tesmar ŽST Lorenov", "num-code-2", "CHYBA !!! Zvolený grafikon má novější kódování, než tento simulátor!"}}) {
        SCOPED_TRACE(message);
        d.timetable("Gvd/a.47g", "Cizí", "Data\\Vozy\\Vozidla.txt", {Line2601}, "Česká Hutnice", signature, tag);
        A1->GrafikonDir->setText("");
        listTimetables();
        chooseNext();
        h.clearMessages();
        h.clearSounds();
        const forms::Color shade = A5->D5->color();
        startGame();
        EXPECT_EQ(h.messages(), std::vector<std::string>{message});
        EXPECT_TRUE(h.sounds().empty());
        EXPECT_EQ(A0->H8->caption(), "Spustit hru");
        EXPECT_EQ(A0->G6->font().color, Green);  // still usable
        EXPECT_TRUE(A0->H1->visible());
        EXPECT_FALSE(A0->H5->visible());
        EXPECT_EQ(A0->F7->font().color, DarkGrey);
        EXPECT_EQ(A5->D5->color(), shade);
        EXPECT_TRUE(A0->visible());
        EXPECT_FALSE(A6->visible());
        EXPECT_EQ(RadkyVlaku, timetable::TVlakString{""});
    }
    // Another file can still be chosen and played.
    timetable("a.47g", "Náš", {Line2601});
    chooseNext();
    chooseNext();
    ASSERT_EQ(A0->G6->caption(), "Náš");
    startGame();
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
}

TEST_F(GamePageTest, SpustitHruWithoutAFileCopiesNothing) {
    startGame();
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
    EXPECT_TRUE(RadkyVlaku.empty());
    EXPECT_TRUE(h.messages().empty());
}

TEST_F(GamePageTest, AStartThatCannotOpenTheSoundsCanBeTriedAgain) {
    std::filesystem::remove(d.at("Data/Snd"));
    startGame();
    ASSERT_GE(h.messages().size(), 2u);
    EXPECT_EQ(h.messages()[1], "Error 00H9-A.");
    EXPECT_EQ(A0->H8->caption(), "Spustit hru");
    EXPECT_TRUE(A0->visible());
    linkBundled("Data/Snd");
    startGame();
    EXPECT_EQ(A0->H8->caption(), "Pokračovat");
}

TEST_F(GamePageTest, UkoncitHruCreatesTheGameWindowsAnewAndThePageSaysWhatTheyHold) {
    timetable("a.47g", "První den", {Line2601}, "Přívratice");
    listTimetables();
    chooseNext();
    h.click("A0.G8");
    showTime(9, 45);
    startGame();
    timetable::VestaveneVlaky()[3] = timetable::Due;
    StavyVlaku[0] = timetable::state::Due;
    timetable::Row(16).setText(timetable::col::Number, "1");
    A0->show();
    endGame();
    EXPECT_TRUE(timetable::Row(16).isFree());
    EXPECT_EQ(A0->H8->caption(), "Spustit hru");
    EXPECT_EQ(A0->G5->penColor(), Green);
    EXPECT_TRUE(A0->H1->visible());
    EXPECT_FALSE(A0->H4->visible());
    EXPECT_FALSE(A0->H5->visible());
    EXPECT_EQ(A0->F7->font().color, DarkGrey);
    EXPECT_TRUE(A0->visible());
    // What the new state window holds: no file, freight trains, the clock at its default.
    EXPECT_EQ(A1->GrafikonDir->text(), "");
    EXPECT_EQ(A1->Grafikon->lineCount(), 0);
    EXPECT_TRUE(A1->NakladniVlaky->checked());
    EXPECT_EQ(A0->G6->caption(), "- žádný grafikon -");
    EXPECT_EQ(A0->G8->caption(), "s nákladními vlaky");
    EXPECT_EQ(clockText(), "12:00:00");
    // What stays: the start time, the vehicle list, the file-train list and the built-in flags.
    EXPECT_EQ(A0->H1->caption() + ":" + A0->H3->caption(), "9:45");
    EXPECT_EQ(A0->Vozidla->items().size(), 28u);
    EXPECT_EQ(RadkyVlaku, timetable::TVlakString{Line2601});
    EXPECT_EQ(StavyVlaku, timetable::TVlakByte{timetable::state::Due});
    EXPECT_EQ(timetable::VestaveneVlaky()[3], timetable::Due);
    // The due file train enters the new, empty grid while the menu is shown.
    tick();
    EXPECT_EQ(timetable::Row(5).text(timetable::col::Number), "2601");
    EXPECT_EQ(timetable::Row(5).text(timetable::col::From), "Hutnice");  // the new window's name
    // The next choice starts from the first file again, and keeps nothing of the old list.
    chooseNext();
    EXPECT_EQ(A1->GrafikonDir->text(), "a.47g");
    EXPECT_EQ(StavyVlaku, timetable::TVlakByte{timetable::state::Waiting});
}

TEST_F(GamePageTest, HoverLightsAnItemAtRestAndReturnsTheOthers) {
    h.mouseMove("A0.G6");
    EXPECT_EQ(A0->G5->penColor(), Lime);
    EXPECT_EQ(A0->G6->font().color, Lime);
    h.mouseMove("A0.H2");
    EXPECT_EQ(A0->G5->penColor(), Green);
    EXPECT_EQ(A0->G6->font().color, Green);
    for (forms::Control* c : std::initializer_list<forms::Control*>{A0->G9, A0->H1, A0->H2, A0->H3})
        EXPECT_EQ(c->font().color, Lime) << c->name();
    EXPECT_EQ(A0->H0->penColor(), Lime);
    h.mouseMove("A0.G7", 2, 2);  // the frame of the box, beside its caption
    EXPECT_EQ(A0->G8->font().color, Lime);
    EXPECT_EQ(A0->H1->font().color, Green);
    h.mouseMove("A0.H9");
    EXPECT_EQ(A0->H8->font().color, Lime);
    EXPECT_EQ(A0->G7->penColor(), Green);
    startGame();
    A0->show();
    // During a game the timetable choice is dark grey: never lit, and a click does nothing.
    h.mouseMove("A0.G6");
    EXPECT_EQ(A0->G6->font().color, DarkGrey);
    EXPECT_EQ(A0->H8->font().color, Green);  // lit H8 went back at "Spustit hru"
    h.mouseMove("A0.H5");
    EXPECT_EQ(A0->H4->font().color, Lime);
    EXPECT_TRUE(h.messages().empty());
}

}  // namespace
