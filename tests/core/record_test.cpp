// The state window's record as stored: every family of cells with its kind, default, range,
// colour and read-only flag, in its group on its tab; the number cells' reading and clamping;
// the timers and the media players; the block post panel of the neighbour-stations face; the
// picture store's pictures; and the frames of the windows that have no cells.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "layouts/A1_layout.h"
#include "layouts/A2_layout.h"
#include "layouts/A3_layout.h"
#include "layouts/A4_layout.h"
#include "layouts/A9_layout.h"
#include "forms/headless/harness.h"

using layouts::TA1;
using layouts::TA2;
using layouts::TA3;
using layouts::TA4;
using layouts::TA9;

using namespace forms;
using Names = std::vector<std::string>;

namespace {

// Counts with both ends included, so seq("PakaA", 1, 14) gives PakaA1 to PakaA14, fourteen names
// without zero padding. When from is greater than to, the result is empty.
Names seq(const std::string& prefix, int from, int to) {
    Names out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Builds prefix + suffix + tail for every suffix, in the order given. each("Vlak", kLines, "Od")
// gives VlakAOd, VlakBOd and VlakCOd; without a tail, each("Odjezd", kLines) gives OdjezdA,
// OdjezdB and OdjezdC.
Names each(const std::string& prefix, const Names& suffixes, const std::string& tail = "") {
    Names out;
    for (auto& s : suffixes) out.push_back(prefix + s + tail);
    return out;
}

// Appends the lists one after another. Duplicates stay in, so a name that occurs in two parts is
// simply checked twice by the loops over the result.
Names join(std::initializer_list<Names> parts) {
    Names out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The order, B2 before B1, has no effect on the checks because every cell is looked up by name.
// The CasVlak cells do not use this list: their six suffixes are written out wherever they are
// needed, without C.
const Names kSections = {"A1", "A2", "A3", "A4", "B2", "B1", "C"};
const Names kLines = {"A", "B", "C"};

// One family of cells: what each of them holds when the window is created.
struct Family {
    // Names without the "A1." prefix, since the family test looks them up directly on the window
    // with find().
    Names names;
    // The exact kind expected. It has to be one that can be read as a TextControl, because the
    // family test casts every cell to that without checking the result.
    Kind kind;
    std::string text;  // a memo's lines joined by '|'
    // Compared for SpinEdit cells only. Leaving both at 0 stands for a cell without limits: the
    // clamping test writes -120 to StavVlakA1 and 100000 to KnoflikA, both stored unchanged,
    // although their families give no range.
    int64_t min = 0, max = 0;
    // Without a value the colour is not compared at all, which is also what the {} in the aspect
    // cells' row means. A colour is needed here only where it is part of what the cell must hold.
    std::optional<Color> color = std::nullopt;
    // Compared for every cell, unlike the colour, so a row that leaves it out still demands that
    // its cells can be edited.
    bool readOnly = false;
};

// The resting colour of the six Hr block fields, the one colour in the table that is given by its
// components.
const Color kGrey{128, 128, 128};

// Rows are filled by position in the order of Family's fields: names, kind, text, min, max,
// colour, read-only. A row that needs a late field must spell out the earlier ones, which is why
// some text cells carry a 0, 0 range that is never compared.
std::vector<Family> families() {
    // Short names for the kinds keep the rows readable: N for number cells, T for single-line
    // text, Ch for combo boxes and M for memos.
    const Kind N = Kind::SpinEdit, T = Kind::Edit, Ch = Kind::ComboBox, M = Kind::Memo;
    return {
        // Aspect cells, read-only and empty until a game starts.
        {{"C03", "C06", "C09", "C16", "C19", "C22", "C25", "C28", "C31", "C34", "C37", "C40"}, T, "", 0, 0, {}, true},
        // Block fields.
        {{"NavDOd", "NavDDo", "NavKOd", "NavKDo", "NavFOd", "NavFDo"}, N, "1", 1, 5, colors::Red},
        {{"ZavD", "ZavK", "ZavF", "PHDDo"}, N, "1", 1, 5, colors::White},
        {{"PHDOd"}, N, "1", 1, 6, colors::White},
        {{"TSD"}, N, "1", 1, 6, colors::Red},
        {{"HrDOd", "HrDDo", "HrKOd", "HrKDo", "HrFOd", "HrFDo"}, N, "1", 1, 5, kGrey},
        {{"NavDOdSt", "NavDDoSt", "NavKOdSt", "NavKDoSt", "NavFOdSt", "NavFDoSt"}, N, "1", 1, 6, colors::Red},
        {{"ZavDSt", "ZavKSt", "ZavFSt"}, N, "1", 1, 5, colors::White},
        {{"TSB", "NavBOd", "NavBDo"}, N, "1", 1, 6, colors::White},
        // Drag thresholds and lever counters.
        {{"KnoflikA", "KnoflikB", "KnoflikC"}, N, "3"},
        {{"ZavernikA", "ZavernikB", "ZavernikC", "NavD", "Se11", "Se12", "Se13", "Zavernik11", "Zavernik12",
          "Zavernik13", "NavK", "NavF", "Zavernik22", "Zavernik24", "Zavernik25", "Zavernik26", "Se21", "Se22",
          "Se23", "Se24"},
         N, "20"},
        {join({seq("PakaA", 1, 14), seq("PakaB", 1, 18)}), N, "0", 0, 100},
        // Clock.
        {{"Hodina"}, M, "12|12|12|12|12|12"},
        {{"Minuta"}, M, "00|01|02|03|04|05"},
        {{"Sekunda"}, T, "00"},
        {{"Rychlost"}, T, "1"},
        // Lines.
        {join({each("Trat", kSections), {"PosledniVlakB", "Kolej5"}, each("KolejCislo", kLines)}), Ch, "Volná"},
        {join({each("StavVlak", kSections), each("CasVlak", {"A1", "A2", "A3", "A4", "B1", "B2"}), each("Odjezd", kLines)}),
         N, "0", 0, 0, colors::White},
        {join({each("Zprava", kLines), {"PosledniVlakA"}}), T, "", 0, 0, colors::White},
        {{"SmerA"}, T, "Poloautoblok", 0, 0, colors::Red, true},
        {{"SmerB", "SmerC"}, T, "Telefonika", 0, 0, colors::Lime, true},
        {join({{"OdjezdVlakC", "PrijezdVlakC"}, each("Cesta", kLines)}), N, "0"},
        {{"KolejA", "KolejC"}, N, "1"},
        {{"KolejB"}, N, "3"},
        // Tracks, crossings, occupancy.
        {join({seq("Kolej", 1, 4), seq("KO", 1, 5), seq("IK", 1, 11), {"IKA", "IKB", "IKC"}}), T, "Volná"},
        {{"PZM", "PZA", "PZX"}, T, "Otevřený"},
        {{"PZM2", "PZA2", "PZX2"}, N, "0"},
        // Station names.
        {{"Stanice1"}, T, "Lorenov"}, {{"Stanice2"}, T, "z Lorenova"},
        {{"Stanice3"}, T, "v Lorenově"}, {{"Stanice4"}, T, "do Lorenova"},
        {{"StaniceA1"}, T, "Kralín východ"}, {{"StaniceA2"}, T, "z Kralína východu"},
        {{"StaniceA3"}, T, "v Kralíně východě"}, {{"StaniceA4"}, T, "do Kralína východu"},
        {{"StaniceB1"}, T, "Hutnice"}, {{"StaniceB2"}, T, "z Hutnice"},
        {{"StaniceB3"}, T, "v Hutnici"}, {{"StaniceB4"}, T, "do České Hutnice"},
        {{"StaniceC1"}, T, "Viktorín"}, {{"StaniceC2"}, T, "z Viktorína"},
        {{"StaniceC3"}, T, "ve Viktoríně"}, {{"StaniceC4"}, T, "do Viktorína nad Mirnicí"},
        // Faults, platform trains, loose cells.
        {{"PoruchaDalsi"}, N, "1000"},
        {{"PoruchaCislo", "PoruchaKonec", "VlakAOd", "VlakBOd", "VlakCOd", "VlakADo", "VlakBDo", "VlakCDo",
          "KolejVlakA", "KolejVlakB", "KolejVlakC", "KolejStavA", "KolejStavB", "KolejStavC", "VarovaniT", "TelOn",
          "TSDOn", "PZZOpen"},
         N, "0"},
        {{"PocetVlaku"}, N, "0", 0, 0, {}, true},
        {{"Varovani"}, T, ""},
        {{"Proud"}, T, "I"},
        // The hidden tab "Ukládání a načítání".
        {{"Grafikon", "Memo1", "Memo2"}, M, ""},
        {{"GrafikonDir"}, T, ""},
    };
}

// The groups and the cells in them.
struct Group {
    // Compared with the caption of the nearest enclosing group box, so it must match to the
    // letter, accents and full stops included.
    std::string caption;
    // Names without the "A1." prefix. For a wide group this may be a selection; a cell that is not
    // listed is not checked for its place.
    Names cells;
};

// Serves two tests. One checks that each listed cell sits in the group box with that caption; the
// other collects every name starting with "Snd" as the full list of media players. Adding or
// removing such a name therefore also changes the expected count of 22.
std::vector<Group> groups() {
    return {
        {"Stav návěstidel", {"C03", "C04", "C16", "C17", "C40", "C41"}},
        {"Porucha", {"C12", "C13", "C14"}},
        {"Zobrazení návěstidla", {"C49", "C50", "C51", "C55", "C60"}},
        {"Polohy hradlových závěrů",
         {"NavDOd", "NavFDo", "ZavD", "PHDDo", "PHDOd", "TSD", "HrDOd", "HrFDo", "NavDOdSt", "NavFDoSt", "ZavFSt", "TSB",
          "NavBOd", "NavBDo"}},
        {"Posuvné knoflíky", {"KnoflikA", "KnoflikB", "KnoflikC"}},
        {"Směrové závěrníky", {"ZavernikA", "ZavernikB", "ZavernikC"}},
        {"Stav kliček - St.1", {"NavD", "Se11", "Se12", "Se13", "Zavernik11", "Zavernik12", "Zavernik13"}},
        {"Stav kliček - St.2",
         {"NavK", "NavF", "Zavernik22", "Zavernik24", "Zavernik25", "Zavernik26", "Se21", "Se22", "Se23", "Se24"}},
        {"Stavěcí páky - St.1", seq("PakaA", 1, 14)},
        {"Stavěcí páky - St.2", seq("PakaB", 1, 18)},
        {"Hodiny", {"Hodina", "Minuta", "Sekunda", "Rychlost"}},
        {"Tratě",
         join({each("Trat", kSections), each("StavVlak", kSections), each("CasVlak", {"A1", "A2", "A3", "A4", "B1", "B2"}),
               each("Zprava", kLines), each("Odjezd", kLines), each("Smer", kLines), each("Cesta", kLines),
               each("Kolej", kLines), {"PosledniVlakA", "PosledniVlakB", "OdjezdVlakC", "PrijezdVlakC"}})},
        {"Koleje", seq("Kolej", 1, 5)},
        {"PZZ", {"PZM", "PZA", "PZX", "PZM2", "PZA2", "PZX2"}},
        {"Názvy stanic", join({seq("Stanice", 1, 4), seq("StaniceA", 1, 4), seq("StaniceB", 1, 4), seq("StaniceC", 1, 4)})},
        {"Poruchy", {"PoruchaDalsi", "PoruchaCislo", "PoruchaKonec", "KodPoruchy"}},
        {"KO", join({seq("KO", 1, 5), seq("IK", 1, 11), {"IKA", "IKB", "IKC"}})},
        {"Pohyb vlaků po peronu",
         join({each("Vlak", kLines, "Od"), each("Vlak", kLines, "Do"), each("KolejVlak", kLines),
               each("KolejStav", kLines), each("KolejCislo", kLines)})},
        {"Možnosti", {"NCK", "NCD", "KodRychTel", "KodZapadky", "KodOzkal", "Kod5kolej", "KodF5kolej", "KodKrizeni",
                      "KodPoloautoblok", "NakladniVlaky", "KodSt1", "KodSt2"}},
        {"Telefon", {"SndTelefon"}},
        {"Induktor", {"SndInduktorOn", "SndInduktorOff", "SndKlika"}},
        {"Hradlové závěry", {"SndZaverDK", "SndZaverSt1", "SndZaverSt2", "SndZaverD", "SndZarazka"}},
        {"Destičky hradlových zvonků",
         {"SndDestickaDK", "SndDestickaSt1", "SndDestickaSt2", "SndDestickaD", "SndDestickaOn", "SndDestickaOff"}},
        {"Uvolnění IK", {"SndIK"}},
        {"Tlač. hradlových zvonků", {"SndZvonekOn", "SndZvonekOff"}},
        {"Tlač. hradlových závěrů", {"SndPakaOn", "SndPakaOff"}},
        {"Závěrník", {"SndZavernik"}},
        {"Zvonek ID", {"SndID"}},
    };
}

// The innermost group box around a control, or nullptr.
GroupBox* groupOf(Control* c) {
    // The walk starts at the parent, so a group box passed in does not count as its own group, and
    // with nested boxes the nearest one wins.
    for (Control* p = c->parent(); p; p = p->parent())
        if (auto* g = as<GroupBox>(p)) return g;
    // Reached when the parents run out without a group box. The caller asserts on this before it
    // reads the caption.
    return nullptr;
}

// The same upward walk as groupOf(), but for the tab sheet. It gives nullptr for controls that
// stand outside the tabs, such as those on the SouZST face, whose parent is the window itself; the
// layout test uses that to skip them.
TabSheet* tabOf(Control* c) {
    for (Control* p = c->parent(); p; p = p->parent())
        if (auto* t = as<TabSheet>(p)) return t;
    return nullptr;
}

// Gives each test its own harness with a newly created A1, so values typed or handlers set in one
// test cannot reach the next. No other window is created here; a test that needs A3's pictures
// must create A3 itself.
class RecordTest : public ::testing::Test {
protected:
    // Runs before each test body, so a1 can be used there from the first line.
    void SetUp() override { a1 = h.app().createForm<TA1>(); }
    // Takes the bare cell name and adds the window's name, as the harness looks controls up by
    // "window.control".
    Control& at(const std::string& name) { return h.control("A1." + name); }

    headless::Harness h;
    TA1* a1 = nullptr;
};

}  // namespace

// Looks up each name of each family and compares whatever applies to its kind. The assertions on
// existence and kind end the whole test on failure, which keeps the unchecked casts further down
// from working on a missing or unexpected control.
TEST_F(RecordTest, EveryFamilyHoldsItsKindDefaultRangeColourAndReadOnlyFlag) {
    for (const Family& f : families()) {
        for (const std::string& n : f.names) {
            SCOPED_TRACE(n);
            Control* c = a1->find(n);
            ASSERT_NE(c, nullptr);
            // The expected name is turned into a std::string so that the texts are compared, not
            // the addresses of two character arrays, and so that a failure prints readable kind
            // names.
            ASSERT_EQ(kindName(c->kind()), std::string(kindName(f.kind)));
            // Memos hold several lines, so they are compared in joined form: Minuta's six lines
            // become "00|01|02|03|04|05". The separator goes before every line but the first, so
            // an empty memo gives an empty text.
            if (auto* m = as<Memo>(c)) {
                std::string all;
                for (int i = 0; i < m->lineCount(); ++i) all += (i ? "|" : "") + m->line(i);
                EXPECT_EQ(all, f.text);
            } else {
                EXPECT_EQ(as<TextControl>(c)->text(), f.text);
            }
            // The range exists only on number cells; for the other kinds the family's min and max
            // are ignored.
            if (auto* s = as<SpinEdit>(c)) {
                EXPECT_EQ(s->minValue(), f.min);
                EXPECT_EQ(s->maxValue(), f.max);
            }
            if (f.color) {
                EXPECT_EQ(c->color().rgb(), f.color->rgb());
            }
            EXPECT_EQ(as<TextControl>(c)->readOnly(), f.readOnly);
            // The text shown and the list offered are separate things in a combo box. At creation
            // the list holds the single entry "Volná", the same as the text.
            if (auto* cb = as<ComboBox>(c)) {
                EXPECT_EQ(cb->items(), Names{"Volná"});
            }
        }
    }
}

// Checks placement in two ways: first the listed cells against their group captions, then every
// editable control found on a shown tab, listed or not, for visibility, enabled state and
// position.
TEST_F(RecordTest, CellsSitInTheirGroupsAndAreReachableOnTheShownTabs) {
    for (const Group& g : groups()) {
        for (const std::string& n : g.cells) {
            SCOPED_TRACE(n);
            Control& c = at(n);
            GroupBox* box = groupOf(&c);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->caption(), g.caption);
        }
    }
    // Every editable control on the four shown tabs is visible, enabled (but for the two spare
    // fields) and lies inside its tab, or inside the content that the tab's scroll bar moves.
    std::set<std::string> disabled = {"SouVl", "SouVlSt"};
    int cells = 0;
    for (auto& up : a1->controls()) {
        Control* c = up.get();
        TabSheet* tab = tabOf(c);
        // Leaves out controls outside the tabs, those on the two hidden tabs, and kinds a player
        // cannot edit, such as labels or timers. SpinEdit, Edit, ComboBox and Memo all pass as
        // TextControl.
        if (!tab || !tab->tabVisible() || !(as<TextControl>(c) || as<ListBox>(c) || as<CheckBox>(c))) continue;
        SCOPED_TRACE(c->name());
        ++cells;
        // A control can be seen only if everything it sits in is visible too, so each parent is
        // checked on the way up. The walk stops before the tab sheet, whose own visible() is not
        // examined.
        for (Control* p = c; p != tab; p = p->parent()) EXPECT_TRUE(p->visible()) << p->name();
        // Holds in both directions: a name in the set must be disabled and every other control
        // must be enabled.
        EXPECT_EQ(c->enabled(), !disabled.count(c->name()));
        // Simulace scrolls, so its cells are measured against the taller content panel, not the
        // sheet; a cell far down is still reachable by scrolling. On the other tabs the sheet
        // itself is the limit.
        Control* frame = tab == a1->Simulace ? static_cast<Control*>(a1->SimulaceObsah) : tab;
        // Subtracting absolute positions gives the place within the frame however many group boxes
        // lie between. Comparing left() and top() directly would only give the place within the
        // nearest parent.
        int x = c->absLeft() - frame->absLeft(), y = c->absTop() - frame->absTop();
        // For the tabs that do not scroll, the usable area is the fixed 624 by 420, inside the
        // window's client area of 632 by 448.
        int w = tab == a1->Simulace ? frame->width() : 624, hgt = tab == a1->Simulace ? frame->height() : 420;
        EXPECT_TRUE(x >= 0 && y >= 0 && x + c->width() <= w && y + c->height() <= hgt)
            << x << "," << y << " " << c->width() << "x" << c->height();
    }
    EXPECT_GT(cells, 200);  // the loop looked at the cells, not at nothing
    // The content of "Simulace" is taller than its sheet and starts scrolled to the top.
    EXPECT_GT(a1->SimulaceObsah->height(), a1->Simulace->height());
    EXPECT_EQ(a1->SimulaceObsah->top(), 0);
    EXPECT_FALSE(a1->SimulaceScroll->horizontal());
    EXPECT_EQ(a1->SimulaceScroll->position(), 0);
}

// Separates two rules. A value written by code is clamped to the range before it is stored, while
// text typed by the player is kept as it is and only the reading of it falls back to the minimum.
TEST_F(RecordTest, NumberCellsClampWritesToTheirRangeAndReadTheirMinimumForNonNumbers) {
    struct Case {
        std::string cell;
        int64_t written;
        std::string stored;
        int runs;             // change handler runs: none when the clamped value is the one it holds
        int64_t readForText;  // what the text "ab" reads as
    };
    // Rows cover both ends of the range and cells without one. NavKOd takes 1 to 5, so 7 is stored
    // as 5 and the handler runs once. PHDOd already holds 1, so writing 0 clamps to 1, changes
    // nothing and runs no handler. StavVlakA1 has no limits, so -120 stays.
    for (const Case& c : std::vector<Case>{{"NavKOd", 7, "5", 1, 1},
                                           {"TSB", 7, "6", 1, 1},
                                           {"NavFDoSt", 9, "6", 1, 1},
                                           {"PHDOd", 0, "1", 0, 1},
                                           {"ZavKSt", -3, "1", 0, 1},
                                           {"PakaB1", 150, "100", 1, 0},
                                           {"StavVlakA1", -120, "-120", 1, 0},
                                           {"KnoflikA", 100000, "100000", 1, 0}}) {
        SCOPED_TRACE(c.cell);
        auto& s = h.get<SpinEdit>("A1." + c.cell);
        // A new count for each case. It is compared only after the two writes by code, so handler
        // runs caused by the typed text later on are not part of the expectation.
        int changes = 0;
        s.onChange = [&](Control&) { ++changes; };
        s.setValue(c.written);
        EXPECT_EQ(s.text(), c.stored);
        EXPECT_EQ(changes, c.runs);
        s.setValue(c.written);  // it already reads so: nothing runs
        EXPECT_EQ(changes, c.runs);
        // No digits can be read from "ab", so value() gives the minimum, 1 for NavKOd and 0 for
        // cells without a range. The next checks show that reading the value does not rewrite what
        // the player typed.
        s.userSetText("ab");
        EXPECT_EQ(s.value(), c.readForText);
        EXPECT_EQ(s.text(), "ab");
    }
}

TEST_F(RecordTest, TimersStartWithTheirIntervalsAndOnlyTheClockAndTheBlinkerRun) {
    struct Case {
        std::string name;
        int interval;
        bool on;
    };
    std::vector<Case> cases = {{"Hodiny", 1000, true}, {"Blikac", 500, true}, {"Kmitac", 10, false},
                               {"Induktor", 50, false}, {"Klika", 50, false}, {"ZaverDK", 300, false},
                               {"ZaverSt1", 300, false}, {"ZaverSt2", 300, false}, {"ZaverD", 300, false}};
    // The three lines times arrival and departure give six train timers, and the Signalista timers
    // below add three. With the nine written out above, that makes 18 cases.
    for (auto& n : join({each("TimerVlak", kLines, "Od"), each("TimerVlak", kLines, "Do")})) cases.push_back({n, 50, false});
    for (auto& n : each("Signalista", kLines)) cases.push_back({n, 1000, false});
    int timers = 0;
    // The comparison counts as 1 or 0. Matching this total with the number of cases makes a timer
    // that is added to the window without a row here fail the test.
    for (auto& up : a1->controls()) timers += up->kind() == Kind::Timer;
    EXPECT_EQ(timers, int(cases.size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& t = h.get<Timer>("A1." + c.name);
        EXPECT_EQ(t.interval(), c.interval);
        EXPECT_EQ(t.on(), c.on);
    }
}

TEST_F(RecordTest, TabsInOrderWithTheTwoHiddenOnesNeverShownAndSignalsOpenFirst) {
    // One page of the control, in page order. The flag is about the tab's visibility, not about
    // which page is open.
    struct Tab {
        std::string name, caption;
        bool shown;
    };
    std::vector<Tab> expected = {{"B0", "Ukládání a načítání", false}, {"C00", "Návěstidla", true},
                                 {"ZabZar", "Zabezpečovací zařízení", true}, {"Simulace", "Simulace", true},
                                 {"Nastaveni", "Nastavení", false}, {"TabZvuky", "Zvuky", true}};
    auto pages = a1->B00->pages();
    // Stops the test if the number of pages differs, since the loop below uses the same index for
    // both lists.
    ASSERT_EQ(pages.size(), expected.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->name(), expected[i].name);
        EXPECT_EQ(pages[i]->caption(), expected[i].caption);
        EXPECT_EQ(pages[i]->tabVisible(), expected[i].shown);
    }
    // The first page, B0, is hidden, so the page open at the start is the second one.
    EXPECT_EQ(a1->B00->activePage(), a1->C00);
    // A player's click on a hidden tab does nothing.
    a1->B00->userSelectPage(a1->Nastaveni);
    EXPECT_EQ(a1->B00->activePage(), a1->C00);
    // The window: its frame, hidden at creation, the neighbour-stations face hidden under the tabs.
    EXPECT_EQ(a1->caption(), "Tesmar ŽST Lorenov - Diagnostika");
    EXPECT_EQ(a1->borderStyle(), BorderStyle::Single);
    EXPECT_TRUE(a1->systemMenu());
    EXPECT_FALSE(a1->minimizeBox());
    EXPECT_FALSE(a1->maximizeBox());
    EXPECT_EQ(a1->position(), FormPosition::DesktopCenter);
    EXPECT_EQ(a1->clientWidth(), 632);
    EXPECT_EQ(a1->clientHeight(), 448);
    EXPECT_FALSE(a1->visible());
    EXPECT_FALSE(a1->SouZST->visible());
}

// Each signal is a triple of caption label, aspect cell and aspect list. Four are written out and
// eight are computed, and all twelve go through the same checks.
TEST_F(RecordTest, AspectListsCaptionsAndThePreview) {
    const Names entrance = {"Stůj", "Volno", "Výstraha", "40 a volno", "40 a výstraha", "40 a 40", "PN", "Porucha"};
    const Names fs = {"Stůj", "Výstraha", "40 a výstraha", "40 a 40", "PN", "Porucha"};
    const Names se1 = {"Posun zakázán", "Posun dovolen", "Porucha"};
    const Names exits = {"Stůj", "Volno", "40 a volno", "Posun dovolen", "PN", "Porucha"};
    // captionLabel, cell and list are control names without the "A1." prefix; caption is the text
    // shown in the label, and the colour is the one expected on the list.
    struct Case {
        std::string caption, captionLabel, cell, list;
        Names items;
        Color color;
    };
    std::vector<Case> cases = {{"L", "C02", "C03", "C04", entrance, colors::Red},
                               {"S", "C05", "C06", "C07", entrance, colors::Red},
                               {"FS", "C08", "C09", "C10", fs, colors::Red},
                               {"Se 1", "C15", "C16", "C17", se1, colors::Blue}};
    Names exitNames = {"L1", "L2", "L3", "L4", "S1", "S2", "S3", "S4"};
    // The exit signals' controls are numbered in runs of three starting at C18. For i = 0 the
    // names are C18, C19 and C20 (L1); for i = 7 they are C39, C40 and C41 (S4). The order of
    // exitNames must follow that numbering.
    for (int i = 0; i < 8; ++i) {
        // Takes the number that the first exit signal uses and moves it on by three for each
        // further one. Two digits are always enough here, so the name with its end mark fits the
        // eight-byte buffer.
        auto c = [&](int k) {
            char b[8];
            std::snprintf(b, sizeof b, "C%02d", k + 3 * i);
            return std::string(b);
        };
        cases.push_back({exitNames[size_t(i)], c(18), c(19), c(20), exits, colors::Red});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(h.get<Label>("A1." + c.captionLabel).caption(), c.caption);
        auto& list = h.get<ListBox>("A1." + c.list);
        EXPECT_EQ(list.items(), c.items);
        // No aspect is selected at creation, which agrees with the aspect cells being empty then.
        EXPECT_EQ(list.itemIndex(), -1);
        EXPECT_EQ(list.color().rgb(), c.color.rgb());
        // The caption above the cell, the list below it.
        EXPECT_LT(at(c.captionLabel).absTop(), at(c.cell).absTop());
        EXPECT_LT(at(c.cell).absTop(), list.absTop());
    }
    for (auto [name, caption] : std::vector<std::pair<std::string, std::string>>{{"C12", "PřL"}, {"C13", "PřS"}, {"C14", "PřFS"}}) {
        EXPECT_EQ(h.get<CheckBox>("A1." + name).caption(), caption);
        EXPECT_FALSE(h.get<CheckBox>("A1." + name).checked());
    }
    EXPECT_EQ(a1->C49->text(), "(vyber návěstidlo)");
    EXPECT_EQ(a1->C49->items(), (Names{"L", "S", "FS", "Se1", "L1", "L2", "L3", "L4", "S1", "S2", "S3", "S4"}));
    EXPECT_EQ(a1->C60->caption(), "Obnov");
    EXPECT_EQ(a1->C50->brushColor().rgb(), colors::Black.rgb());
    // Listed in the order in which the lamps hang, from the top down. The loop compares each lamp
    // with the one before it, so the order of these entries is itself part of the check.
    std::vector<std::pair<Shape*, Color>> lamps = {{a1->C51, colors::Yellow}, {a1->C52, colors::Lime}, {a1->C53, colors::Red},
                                                   {a1->C54, colors::White}, {a1->C55, colors::Yellow}};
    for (size_t i = 0; i < lamps.size(); ++i) {
        SCOPED_TRACE(lamps[i].first->name());
        EXPECT_TRUE(lamps[i].first->visible());
        EXPECT_EQ(lamps[i].first->brushColor().rgb(), lamps[i].second.rgb());
        // The topmost lamp has no predecessor to compare with.
        if (i) {
            EXPECT_GT(lamps[i].first->top(), lamps[i - 1].first->top());  // top to bottom
        }
    }
}

TEST_F(RecordTest, OptionsFlagsAndSpareCells) {
    struct Case {
        std::string name, caption;
        bool on;
    };
    // Covers check boxes on three tabs, including the hidden Nastaveni. They exist and keep their
    // state whether or not a player can reach the tab.
    for (const Case& c : std::vector<Case>{{"NCK", "Opravovat chyby pomocí programového kódu", true},
                                           {"NCD", "Zastavit při chybě ladění", true},
                                           {"KodRychTel", "Zpomalit při telefonování", true},
                                           {"KodZapadky", "Nezávislost na náhr.západkách", false},
                                           {"KodOzkal", "Nefunkční počítadla", false},
                                           {"Kod5kolej", "Vlakové cesty na 5.kolej", false},
                                           {"KodF5kolej", "Vlakové cesty Viktorín / 5.kolej", false},
                                           {"KodKrizeni", "Křížení vlakových cest na St.2", false},
                                           {"KodPoloautoblok", "Poloautoblok do Přívratic/Č.Hutnice", false},
                                           {"NakladniVlaky", "Nákladní vlaky", true},
                                           {"KodSt1", "Automatický signalista 1", true},
                                           {"KodSt2", "Automatický signalista 2", true},
                                           {"KodPoruchy", "Poruchy", false},
                                           {"Zvuky", "Přehrávat zvuky", true}}) {
        SCOPED_TRACE(c.name);
        auto& box = h.get<CheckBox>("A1." + c.name);
        EXPECT_EQ(box.caption(), c.caption);
        EXPECT_EQ(box.checked(), c.on);
        // Nastaveni is the rule, with KodPoruchy on Simulace and Zvuky on TabZvuky as the two
        // exceptions. A new option that sits elsewhere needs its own branch here.
        EXPECT_EQ(tabOf(&box), c.name == "KodPoruchy" ? a1->Simulace : c.name == "Zvuky" ? a1->TabZvuky : a1->Nastaveni);
    }
    // Cells that take part in nothing are there all the same; the two spare consent fields are greyed.
    for (const std::string n : {"Memo1", "Memo2", "TSD2", "SouVl", "SouVlSt", "Zavernik21", "Zavernik23", "Kolej4a",
                                "Kolej5a", "Kolej5b", "Kolej7", "Kolej7a", "Kolej7b", "Kolej9"})
        EXPECT_TRUE(h.exists("A1." + n)) << n;
    EXPECT_FALSE(a1->SouVl->enabled());
    EXPECT_FALSE(a1->SouVlSt->enabled());
}

// Takes the player names from groups(), then checks each player together with its two buttons,
// which are found by adding "Play" and "Stop" to the player's name.
TEST_F(RecordTest, TheMediaPlayersAreClosedEachWithPlayAndStopBesideIt) {
    Names players;
    for (const Group& g : groups())
        for (const std::string& n : g.cells)
            if (n.rfind("Snd", 0) == 0) players.push_back(n);
    // Checks the list from groups(), while the count below checks the window itself. Together they
    // tie the two, so a player present in only one of them shows up as a wrong number.
    ASSERT_EQ(players.size(), 22u);
    int kinds = 0;
    for (auto& up : a1->controls()) kinds += up->kind() == Kind::MediaPlayer;
    EXPECT_EQ(kinds, 22);
    for (const std::string& n : players) {
        SCOPED_TRACE(n);
        auto& p = h.get<MediaPlayer>("A1." + n);
        EXPECT_FALSE(p.isOpen());
        EXPECT_EQ(tabOf(&p), a1->TabZvuky);
        // Play then stop, on the player's row, to its right; a stop on a closed player fails.
        auto& play = h.get<Button>("A1." + n + "Play");
        auto& stop = h.get<Button>("A1." + n + "Stop");
        // left() and top() are relative to the parent, so the comparisons below mean something
        // only if the player and both buttons share one.
        EXPECT_EQ(play.parent(), p.parent());
        EXPECT_EQ(stop.parent(), p.parent());
        EXPECT_EQ(play.top(), p.top());
        EXPECT_EQ(stop.top(), p.top());
        EXPECT_LT(p.left(), play.left());
        EXPECT_LT(play.left(), stop.left());
        // Nothing has been opened yet, so asking the player to play must raise an exception
        // instead of passing silently.
        EXPECT_THROW(p.play(), std::exception);
    }
}

// Fixes the geometry of the panel, its place under the tabs, the link between scroll bar and
// instrument, and the pictures and label it starts with.
TEST_F(RecordTest, TheBlockPostPanelOfTheNeighbourStationsFace) {
    EXPECT_EQ(a1->SouZST->color().rgb(), Color(0, 106, 0).rgb());
    EXPECT_EQ(a1->GroupBox16->caption(), "Kralín / hr. Roklina");
    EXPECT_EQ(a1->GroupBox16->parent(), a1->SouZST);
    EXPECT_EQ(a1->GroupBox16->font().color.rgb(), colors::Lime.rgb());
    EXPECT_TRUE(a1->GroupBox16->font().bold);
    // An empty parent stands for the window A1. left and top are relative to that parent, and a
    // negative top means that the control begins above its parent's upper edge.
    struct Case {
        std::string name, parent;
        int left, top, width, height;
    };
    for (const Case& c : std::vector<Case>{{"SouZST", "", 0, -5, 640, 484},
                                           {"GroupBox16", "SouZST", 292, 16, 329, 449},
                                           {"Panel1", "GroupBox16", 16, 24, 279, 409},
                                           {"CHBlok", "Panel1", 0, -262, 281, 764},
                                           {"Image2", "CHBlok", 0, 0, 279, 764},
                                           {"TSB2", "CHBlok", 51, 456, 23, 23},
                                           {"NavBOd2", "CHBlok", 128, 456, 23, 23},
                                           {"NavBDo2", "CHBlok", 205, 456, 23, 23},
                                           {"ZapB", "CHBlok", 35, 626, 14, 14},
                                           {"ZapBOd", "CHBlok", 112, 626, 14, 14},
                                           {"ZapBDo", "CHBlok", 189, 626, 14, 14},
                                           {"PakaTSB", "CHBlok", 52, 341, 21, 50},
                                           {"PakaNavBOd", "CHBlok", 129, 341, 21, 50},
                                           {"PakaNavBDo", "CHBlok", 206, 341, 21, 50},
                                           {"InduktorA", "CHBlok", 42, 234, 40, 40},
                                           {"InduktorA2", "CHBlok", 59, 300, 6, 6},
                                           {"ScrollBar1", "GroupBox16", 296, 24, 17, 409}}) {
        SCOPED_TRACE(c.name);
        Control& k = at(c.name);
        EXPECT_EQ(k.parent()->name(), c.parent.empty() ? "A1" : c.parent);
        EXPECT_EQ(k.left(), c.left);
        EXPECT_EQ(k.top(), c.top);
        EXPECT_EQ(k.width(), c.width);
        EXPECT_EQ(k.height(), c.height);
    }
    // The face lies under the page control, so the tabs hide it while they are shown.
    auto& all = a1->controls();
    // Gives a control's place in the window's list, where a later entry lies above an earlier one.
    // For a control that is not in the list it gives the list's size, a number no real entry has.
    auto index = [&](Control* c) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == c) return i;
        return all.size();
    };
    EXPECT_LT(index(a1->SouZST), index(a1->B00));
    // The instrument stands where its scroll bar's stored position puts it.
    EXPECT_FALSE(a1->ScrollBar1->horizontal());
    EXPECT_EQ(a1->ScrollBar1->position(), 74);
    // The position is the percentage of the surplus height that is scrolled away. The instrument
    // is 764 high and the panel 409, so 355 * 74 = 26270, and -26270 / 100 is cut to -262, the top
    // given in the table above. A change to either height or the position must keep this in step.
    EXPECT_EQ(a1->CHBlok->top(), -((a1->CHBlok->height() - a1->Panel1->height()) * a1->ScrollBar1->position()) / 100);
    // Fields at rest: white shutters and latches from the picture store; the inductor lamp dark.
    h.app().createForm<TA3>();
    // The expected pictures are read through A3, so that window has to be created first, as the
    // line above does; the fixture creates only A1.
    for (auto* shutter : {a1->TSB2, a1->NavBOd2, a1->NavBDo2}) EXPECT_EQ(shutter->picture(), A3->ClonkaB->picture());
    for (auto* latch : {a1->ZapB, a1->ZapBOd, a1->ZapBDo}) EXPECT_EQ(latch->picture(), A3->ZapadkaB->picture());
    EXPECT_FALSE(a1->InduktorA2->visible());
    // "zavřít": green with lime text, centred, inside the part of the face the window shows (without
    // its border, the window's whole outer size).
    EXPECT_EQ(a1->Label1->caption(), "zavřít");
    EXPECT_EQ(a1->Label1->color().rgb(), colors::Green.rgb());
    EXPECT_EQ(a1->Label1->font().color.rgb(), colors::Lime.rgb());
    EXPECT_EQ(a1->Label1->alignment(), Alignment::Center);
    // The SouZST face starts at -5, so a label placed too near its upper edge would begin outside
    // the window.
    EXPECT_GE(a1->Label1->absTop(), 0);
    EXPECT_LE(a1->Label1->absTop() + a1->Label1->height(), a1->height());
    // The label must end before the group box begins, which leaves it in the strip to the left of
    // the block post panel.
    EXPECT_LE(a1->Label1->absLeft() + a1->Label1->width(), a1->GroupBox16->absLeft());
}

// Walks over every control in the picture store, so the general rules hold for all 69, and then
// compares exact sizes for a selection.
TEST(PictureStoreTest, SixtyNinePicturesSizedByTheirPicturesWithTheTransparentOnesMarked) {
    headless::Harness h;
    TA3* a3 = h.app().createForm<TA3>();
    EXPECT_EQ(a3->caption(), "A3");
    EXPECT_EQ(a3->clientWidth(), 736);
    EXPECT_EQ(a3->clientHeight(), 551);
    // The complete set: a picture named here must be marked transparent, and one that is not named
    // must not be.
    const std::set<std::string> transparent = {"Klicka0", "KlickaL", "KlickaP", "Zavernik0", "ZavernikL", "ZavernikP",
                                               "Tl", "PakaHL", "PakaHP", "PakaDL", "PakaDP", "PakaSL", "PakaSP",
                                               "KlicOff", "Klic0", "KlicOn", "NVTOff", "NVTOn", "NVTStop", "NVTStop2",
                                               "NVZ", "NVZStop"};
    // A picture added to the store has to be counted here, and also entered in the set above if it
    // is transparent.
    ASSERT_EQ(a3->controls().size(), 69u);
    for (auto& up : a3->controls()) {
        SCOPED_TRACE(up->name());
        auto* img = as<Image>(up.get());
        ASSERT_NE(img, nullptr);
        // The sizes below are read from the picture, so an image without one ends the test here.
        ASSERT_TRUE(img->picture());
        EXPECT_TRUE(img->autoSize());
        EXPECT_EQ(img->width(), img->picture()->width());
        EXPECT_EQ(img->height(), img->picture()->height());
        EXPECT_EQ(img->transparent(), transparent.count(up->name()) == 1);
    }
    // Sizes that the game compares with, and a few of every group.
    struct Size {
        std::string name;
        int width, height;
    };
    // Written-out sizes complement the loop above, which compares each image only with its own
    // picture and would accept a picture of another size. Klicka0, for example, must be 19 by 58
    // and KlickaL 42 by 55.
    for (const Size& s : std::vector<Size>{{"Klicka0", 19, 58}, {"KlickaL", 42, 55}, {"Zavernik0", 19, 58},
                                           {"ZavernikP", 42, 55}, {"VozidloPrazdne", 1, 64}, {"Tl", 12, 14},
                                           {"Tl2", 22, 17}, {"Tl5", 26, 21}, {"ClonkaRB2", 23, 23},
                                           {"ZapadkaR", 14, 14}, {"TelBilaOn", 16, 14}, {"Paka11", 31, 274},
                                           {"Paka6", 58, 274}, {"PakaHP", 48, 418}, {"PakaSL", 48, 26},
                                           {"Klic0", 7, 25}, {"NVTStop2", 12, 39}, {"NVZStop", 20, 20},
                                           {"KlikaPOn", 76, 117}}) {
        SCOPED_TRACE(s.name);
        auto& img = h.get<Image>("A3." + s.name);
        EXPECT_EQ(img.width(), s.width);
        EXPECT_EQ(img.height(), s.height);
        // The right and lower edges must stay within the store's client area of 736 by 551.
        EXPECT_LE(img.left() + img.width(), 736);
        EXPECT_LE(img.top() + img.height(), 551);
    }
}

// These three windows are created without A1, so the test also shows that their creation does not
// depend on it.
TEST(EmptyWindowsTest, FramesOfTheTimetableTheJournalAndTheEmptyView) {
    headless::Harness h;
    auto* a2 = h.app().createForm<TA2>();
    auto* a4 = h.app().createForm<TA4>();
    auto* a9 = h.app().createForm<TA9>();
    // What differs between the windows. The minimize flag is true for A4 alone, and the sizes are
    // those of the client area, without the border.
    struct Case {
        Form* form;
        std::string caption;
        BorderStyle border;
        bool minimize;
        int width, height;
    };
    for (const Case& c : std::vector<Case>{{a2, "Jízdní řád", BorderStyle::Single, false, 665, 383},
                                           {a4, "Dopravní deník", BorderStyle::Single, true, 688, 446},
                                           {a9, "A9", BorderStyle::Sizeable, false, 696, 480}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.form->caption(), c.caption);
        EXPECT_EQ(c.form->borderStyle(), c.border);
        EXPECT_EQ(c.form->minimizeBox(), c.minimize);
        EXPECT_EQ(c.form->clientWidth(), c.width);
        EXPECT_EQ(c.form->clientHeight(), c.height);
        EXPECT_FALSE(c.form->visible());
    }
    EXPECT_EQ(a2->color().rgb(), colors::Green.rgb());
    EXPECT_EQ(a2->position(), FormPosition::DesktopCenter);
    EXPECT_EQ(a4->position(), FormPosition::DesktopCenter);
    // A4 and A9 must have no controls at all at creation; for A2 only the frame, colour and
    // position are checked.
    EXPECT_TRUE(a4->controls().empty());
    EXPECT_TRUE(a9->controls().empty());
}
