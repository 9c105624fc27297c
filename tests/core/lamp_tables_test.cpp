// Every signal, block field and indicator against what it must show on every desk: one table of
// cases per family. The expected lamps are named here, not taken from the program's own tables.
#include <map>
#include <set>

#include "support/game.h"

using testing_support::GameTest;
namespace colors = forms::colors;

namespace {

using PathSet = std::set<std::string>;

class LampTables : public GameTest {
protected:
    forms::Control* c(const std::string& path) { return &h.control(path); }

    // The names among `paths` whose controls are visible.
    PathSet lit(const PathSet& paths) {
        PathSet out;
        for (const auto& p : paths)
            if (c(p)->visible()) out.insert(p);
        return out;
    }
    std::map<std::string, bool> snapshot(const PathSet& paths) {
        std::map<std::string, bool> out;
        for (const auto& p : paths) out[p] = c(p)->visible();
        return out;
    }
    // The name of the store picture an image shows ("?" for none of the block pictures).
    std::string shows(const std::string& image) {
        static const char* const store[] = {
            "ClonkaB",   "ClonkaC",   "ClonkaR",   "ClonkaZ",   "ClonkaCB1", "ClonkaCB2", "ClonkaCB3", "ClonkaRB1",
            "ClonkaRB2", "ClonkaRB3", "ClonkaZB1", "ClonkaZB2", "ClonkaZB3", "ClonkaBR1", "ClonkaBR2", "ClonkaBR3",
            "ClonkaBZ1", "ClonkaBZ2", "ClonkaBZ3", "ClonkaBC1", "ClonkaBC2", "ClonkaBC3", "ZapadkaB",  "ZapadkaR",
            "ZapadkaC",  "TelBilaOff"};
        const auto& pic = h.get<forms::Image>(image).picture();
        for (const char* name : store)
            if (h.get<forms::Image>(std::string("A3.") + name).picture() == pic) return name;
        return "?";
    }
    // One half of the blinker: the next tick comes one interval after the previous one.
    void blinkHalf() { h.advance(A1->Blikac->interval()); }
};

// ---- signals ---------------------------------------------------------------------------------

// A signal's lamps by role. Entrance: office white/red/green "oW" "oR" "oG", signal box "bW" "bR" "bG"
// "bY", repeaters "rep" (office and box). Exit: platform "pG" "pR" "pW" "pY", box "bG" "bW". Se 1:
// platform "pW" "pB", box "bW".
struct SignalLamps {
    const char* name;
    const char* cell;
    const char* list;
    char kind;  // 'E' entrance L or S, 'F' entrance FS, 'X' exit, 'H' shunting
    std::map<std::string, PathSet> roles;
};

const std::vector<SignalLamps>& signalLamps() {
    static const std::vector<SignalLamps> t = {
        {"L", "A1.C03", "A1.C04", 'E',
         {{"oW", {"A6.LBila"}}, {"oR", {"A6.LCervena"}}, {"oG", {"A6.LZelena"}}, {"bW", {"A7.ET"}}, {"bR", {"A7.ES"}},
          {"bG", {"A7.ER"}}, {"bY", {"A7.EQ"}}, {"rep", {"A6.PrL", "A7.EU"}}}},
        {"S", "A1.C06", "A1.C07", 'E',
         {{"oW", {"A6.SBila"}}, {"oR", {"A6.SCervena"}}, {"oG", {"A6.SZelena"}}, {"bW", {"A8.SBila"}},
          {"bR", {"A8.SCervena"}}, {"bG", {"A8.SZelena"}}, {"bY", {"A8.SZluta"}}, {"rep", {"A6.PrS", "A8.PrS"}}}},
        {"FS", "A1.C09", "A1.C10", 'F',
         {{"oW", {"A6.FSBila"}}, {"oR", {"A6.FSCervena"}}, {"oG", {"A6.FSZelena"}}, {"bW", {"A8.FSBila"}},
          {"bR", {"A8.FSCervena"}}, {"bG", {"A8.FSZelena"}}, {"bY", {"A8.FSZluta"}}, {"rep", {"A6.PrFS", "A8.PrFS"}}}},
        {"Se1", "A1.C16", "A1.C17", 'H', {{"pW", {"A5.N1"}}, {"pB", {"A5.N2"}}, {"bW", {"A8.Se1Bila"}}}},
        {"L1", "A1.C19", "A1.C20", 'X',
         {{"pG", {"A5.J1"}}, {"pR", {"A5.J2"}}, {"pW", {"A5.J3"}}, {"pY", {"A5.J4"}}, {"bG", {"A8.L1Zelena"}}, {"bW", {"A8.L1Bila"}}}},
        {"L2", "A1.C22", "A1.C23", 'X',
         {{"pG", {"A5.H1"}}, {"pR", {"A5.H2"}}, {"pW", {"A5.H3"}}, {"pY", {"A5.H4"}}, {"bG", {"A8.L2Zelena"}}, {"bW", {"A8.L2Bila"}}}},
        {"L3", "A1.C25", "A1.C26", 'X',
         {{"pG", {"A5.L1"}}, {"pR", {"A5.L2"}}, {"pW", {"A5.L3"}}, {"pY", {"A5.L4"}}, {"bG", {"A8.L3Zelena"}}, {"bW", {"A8.L3Bila"}}}},
        {"L4", "A1.C28", "A1.C29", 'X',
         {{"pG", {"A5.F1"}}, {"pR", {"A5.F2"}}, {"pW", {"A5.F3"}}, {"pY", {"A5.F4"}}, {"bG", {"A8.L4Zelena"}}, {"bW", {"A8.L4Bila"}}}},
        {"S1", "A1.C31", "A1.C32", 'X',
         {{"pG", {"A5.KB"}}, {"pR", {"A5.KC"}}, {"pW", {"A5.KD"}}, {"pY", {"A5.KE"}}, {"bG", {"A7.EE"}}, {"bW", {"A7.ED"}}}},
        {"S2", "A1.C34", "A1.C35", 'X',
         {{"pG", {"A5.IB"}}, {"pR", {"A5.IC"}}, {"pW", {"A5.ID"}}, {"pY", {"A5.IE"}}, {"bG", {"A7.EA"}}, {"bW", {"A7.E9"}}}},
        {"S3", "A1.C37", "A1.C38", 'X',
         {{"pG", {"A5.MB"}}, {"pR", {"A5.MC"}}, {"pW", {"A5.MD"}}, {"pY", {"A5.ME"}}, {"bG", {"A7.EI"}}, {"bW", {"A7.EH"}}}},
        {"S4", "A1.C40", "A1.C41", 'X',
         {{"pG", {"A5.GB"}}, {"pR", {"A5.GC"}}, {"pW", {"A5.GD"}}, {"pY", {"A5.GE"}}, {"bG", {"A7.E5"}}, {"bW", {"A7.E4"}}}},
    };
    return t;
}

// An aspect written into a cell: the roles lit, the list's item (-1: the item stays as it was),
// its colour and the preview's lit lamps ("51" ... "55").
struct AspectCase {
    const char* aspect;
    std::set<std::string> roles;
    int item;
    forms::Color list;
    std::set<std::string> preview;
};

const std::map<char, std::vector<AspectCase>>& aspectCases() {
    using namespace colors;
    static const std::map<char, std::vector<AspectCase>> t = {
        {'E',
         {{"Stůj", {"oR", "bR"}, 0, Red, {"53"}},
          {"Volno", {"oG", "bG", "rep"}, 1, Lime, {"52"}},
          {"Výstraha", {"oG", "bY", "rep"}, 2, Lime, {"51"}},
          {"Posun dovolen", {"rep"}, -1, Lime, {}},  // not in the list
          {"40 a volno", {"oG", "bG", "rep"}, 3, Lime, {"52", "55"}},
          {"40 a výstraha", {"oG", "bY", "rep"}, 4, Lime, {"51", "55"}},
          {"40 a 40", {"oG", "bY", "rep"}, 5, Lime, {"55"}},
          {"PN", {"oR", "bR"}, 6, Lime, {"53"}},
          {"Porucha", {}, 7, Red, {}},
          {"", {"rep"}, -1, Lime, {}}}},
        {'F',
         {{"Stůj", {"oR", "bR"}, 0, Red, {"53"}},
          {"Výstraha", {"oG", "bY", "rep"}, 1, Lime, {"51"}},
          {"Volno", {"rep"}, -1, Lime, {}},       // FS knows no "Volno"
          {"40 a volno", {"rep"}, -1, Lime, {}},  // nor "40 a volno"
          {"40 a výstraha", {"oG", "bY", "rep"}, 2, Lime, {"51", "55"}},
          {"40 a 40", {"oG", "bY", "rep"}, 3, Lime, {"55"}},
          {"PN", {"oR", "bR"}, 4, Lime, {"53"}},
          {"Porucha", {}, 5, Red, {}}}},
        {'X',
         {{"Stůj", {"pR"}, 0, Red, {"53"}},
          {"Volno", {"pG", "bG"}, 1, Lime, {"52"}},
          {"Výstraha", {}, -1, Lime, {}},  // not in the list
          {"40 a volno", {"pG", "pY", "bG"}, 2, Lime, {"52", "55"}},
          {"Posun dovolen", {"pW", "bW"}, 3, White, {"54"}},
          {"PN", {"pR"}, 4, Lime, {"53"}},
          {"Porucha", {}, 5, Red, {}}}},
        {'H',
         {{"Posun zakázán", {"pB"}, 0, Blue, {"53"}},
          {"Posun dovolen", {"pW", "bW"}, 1, White, {"54"}},
          {"PN", {}, -1, White, {}},  // not in the list; the preview shows no red for Se 1 at "PN"
          {"Porucha", {}, 2, Blue, {}},
          {"Stůj", {}, -1, White, {"53"}}}},  // the preview's "Stůj" row holds for every signal
    };
    return t;
}

}  // namespace

TEST_F(LampTables, EverySignalLightsItsOwnLampsOnItsOwnDesksOnly) {
    PathSet universe;  // every lamp of every signal, on all four views
    for (const auto& s : signalLamps())
        for (const auto& [role, lamps] : s.roles) universe.insert(lamps.begin(), lamps.end());
    const PathSet preview = {"A1.C51", "A1.C52", "A1.C53", "A1.C54", "A1.C55"};

    for (const auto& s : signalLamps()) {
        PathSet own;
        for (const auto& [role, lamps] : s.roles) own.insert(lamps.begin(), lamps.end());
        auto& cell = h.get<forms::Edit>(s.cell);
        auto& list = h.get<forms::ListBox>(s.list);
        for (const AspectCase& a : aspectCases().at(s.kind)) {
            std::string what = std::string(s.name) + " \"" + a.aspect + "\"";
            auto before = snapshot(universe);
            int itemBefore = list.itemIndex();
            cell.setText(a.aspect);
            // The signal's own lamps: exactly those of the aspect; every other lamp untouched.
            PathSet expected;
            for (const auto& role : a.roles) expected.insert(s.roles.at(role).begin(), s.roles.at(role).end());
            EXPECT_EQ(lit(own), expected) << what;
            for (const auto& p : universe)
                if (!own.count(p)) { EXPECT_EQ(c(p)->visible(), before[p]) << what << " touched " << p; }
            EXPECT_EQ(list.itemIndex(), a.item < 0 ? itemBefore : a.item) << what;
            EXPECT_EQ(list.color(), a.list) << what;
            // The preview shows the signal changed last; Se 1's red lamp is blue.
            EXPECT_EQ(A1->C49->text(), s.name) << what;
            PathSet previewLit;
            for (const auto& n : a.preview) previewLit.insert("A1.C" + n);
            EXPECT_EQ(lit(preview), previewLit) << what;
            EXPECT_EQ(A1->C53->brushColor(), s.kind == 'H' ? colors::Blue : colors::Red) << what;
        }
    }
}

TEST_F(LampTables, TheFaultBoxOfADistantSignalKeepsItsRepeatersDark) {
    struct Case {
        const char* cell;
        const char* box;
        PathSet repeaters;
    };
    for (const Case& k : std::vector<Case>{{"A1.C03", "A1.C12", {"A6.PrL", "A7.EU"}},
                                           {"A1.C06", "A1.C13", {"A6.PrS", "A8.PrS"}},
                                           {"A1.C09", "A1.C14", {"A6.PrFS", "A8.PrFS"}}}) {
        auto& cell = h.get<forms::Edit>(k.cell);
        cell.setText("Výstraha");
        EXPECT_EQ(lit(k.repeaters), k.repeaters) << k.cell;
        h.get<forms::CheckBox>(k.box).setChecked(true);
        EXPECT_EQ(lit(k.repeaters), k.repeaters) << k.cell << ": the box alone repaints nothing";
        cell.setText("40 a výstraha");
        EXPECT_EQ(lit(k.repeaters), PathSet{}) << k.cell;
        cell.setText("Posun dovolen");  // a text outside the list follows the box too
        EXPECT_EQ(lit(k.repeaters), PathSet{}) << k.cell;
        h.get<forms::CheckBox>(k.box).setChecked(false);
        cell.setText("40 a 40");
        EXPECT_EQ(lit(k.repeaters), k.repeaters) << k.cell;
    }
}

TEST_F(LampTables, OnlySignalLStartsTheFlasher) {
    for (const char* cell : {"A1.C06", "A1.C09", "A1.C16", "A1.C19", "A1.C31"}) h.get<forms::Edit>(cell).setText("PN");
    EXPECT_FALSE(A1->Kmitac->on());
    A1->C03->setText("Stůj");
    EXPECT_TRUE(A1->Kmitac->on());
    EXPECT_EQ(A1->Kmitac->interval(), 10);
    h.advance(10);
    EXPECT_FALSE(A7->Kmitac->visible());
    A1->C03->setText("40 a výstraha");
    h.advance(10);
    EXPECT_TRUE(A7->Kmitac->visible());
    A1->C03->setText("Porucha");  // the flasher keeps running and keeps the lamp dark
    h.advance(10);
    EXPECT_TRUE(A1->Kmitac->on());
    EXPECT_FALSE(A7->Kmitac->visible());
}

// ---- block fields ------------------------------------------------------------------------------

namespace {

// A family's pictures for the values 1 to 6 after the field settles there: the window's, then the
// latch's (empty where the family has no latch or the value does not exist).
struct BlockFamily {
    std::vector<std::string> window;
    std::vector<std::string> latch;
};

const std::map<std::string, BlockFamily>& blockFamilies() {
    static const std::map<std::string, BlockFamily> t = {
        {"office consent", {{"ClonkaR", "ClonkaBR1", "ClonkaBR2", "ClonkaBR3", "ClonkaB"}, {}}},
        {"office route lock", {{"ClonkaB", "ClonkaBZ3", "ClonkaBZ2", "ClonkaBZ1", "ClonkaZ"}, {}}},
        {"box route lock", {{"ClonkaB", "ClonkaZB1", "ClonkaZB2", "ClonkaZB3", "ClonkaZ"}, {}}},
        {"box consent",
         {{"ClonkaR", "ClonkaRB3", "ClonkaRB2", "ClonkaRB1", "ClonkaB", "ClonkaB"},
          {"ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaB"}}},
        {"train block", {{"ClonkaC", "ClonkaCB3", "ClonkaCB2", "ClonkaCB1", "ClonkaB"}, {}}},
        {"PHDOd",
         {{"ClonkaB", "ClonkaB", "ClonkaCB1", "ClonkaCB2", "ClonkaCB3", "ClonkaC"},
          {"ZapadkaB", "ZapadkaC", "ZapadkaC", "ZapadkaC", "ZapadkaC", "ZapadkaC"}}},
        {"PHDDo", {{"ClonkaB", "ClonkaRB1", "ClonkaRB2", "ClonkaRB3", "ClonkaR"}, {}}},
        {"block post",
         {{"ClonkaB", "ClonkaB", "ClonkaRB1", "ClonkaRB2", "ClonkaRB3", "ClonkaR"},
          {"ZapadkaB", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR"}}},
        {"TSD",
         {{"ClonkaR", "ClonkaRB3", "ClonkaRB2", "ClonkaRB1", "ClonkaB", "ClonkaB"},
          {"ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaR", "ZapadkaB"}}},
    };
    return t;
}

struct BlockField {
    const char* field;
    const char* window;
    const char* latch;  // "" none
    const char* family;
};

const std::vector<BlockField>& blockFields() {
    static const std::vector<BlockField> t = {
        {"NavDOd", "A6.NavDOd", "", "office consent"},      {"NavDDo", "A6.NavDDo", "", "office consent"},
        {"NavKOd", "A6.NavKOd", "", "office consent"},      {"NavKDo", "A6.NavKDo", "", "office consent"},
        {"NavFOd", "A6.NavFOd", "", "office consent"},      {"NavFDo", "A6.NavFDo", "", "office consent"},
        {"ZavD", "A6.ZavD", "", "office route lock"},       {"ZavK", "A6.ZavK", "", "office route lock"},
        {"ZavF", "A6.ZavF", "", "office route lock"},       {"NavDOdSt", "A7.NavDOd", "A7.ZapDOd", "box consent"},
        {"NavDDoSt", "A7.NavDDo", "A7.ZapDDo", "box consent"}, {"NavKOdSt", "A8.NavKOd", "A8.ZapKOd", "box consent"},
        {"NavKDoSt", "A8.NavKDo", "A8.ZapKDo", "box consent"}, {"NavFOdSt", "A8.NavFOd", "A8.ZapFOd", "box consent"},
        {"NavFDoSt", "A8.NavFDo", "A8.ZapFDo", "box consent"}, {"ZavDSt", "A7.ZavD", "", "box route lock"},
        {"ZavKSt", "A8.ZavK", "", "box route lock"},        {"ZavFSt", "A8.ZavF", "", "box route lock"},
        {"HrDOd", "A7.HrDOd", "", "train block"},           {"HrDDo", "A7.HrDDo", "", "train block"},
        {"HrKOd", "A8.HrKOd", "", "train block"},           {"HrKDo", "A8.HrKDo", "", "train block"},
        {"HrFOd", "A8.HrFOd", "", "train block"},           {"HrFDo", "A8.HrFDo", "", "train block"},
        {"PHDOd", "A6.PHDOd", "A6.ZapDOd", "PHDOd"},       {"PHDDo", "A6.PHDDo", "", "PHDDo"},
        {"TSD", "A6.TSD", "A6.ZapD", "TSD"},
        {"TSB", "A1.TSB2", "A1.ZapB", "block post"},        {"NavBOd", "A1.NavBOd2", "A1.ZapBOd", "block post"},
        {"NavBDo", "A1.NavBDo2", "A1.ZapBDo", "block post"},
    };
    return t;
}

}  // namespace

TEST_F(LampTables, EveryBlockFieldShowsThePicturesOfItsValue) {
    for (const BlockField& f : blockFields()) {
        const BlockFamily& fam = blockFamilies().at(f.family);
        auto& field = h.get<forms::SpinEdit>(std::string("A1.") + f.field);
        auto& window = h.get<forms::Image>(f.window);
        int top = int(fam.window.size());
        EXPECT_EQ(field.maxValue(), top) << f.field;
        // The stored first look is that of value 1.
        EXPECT_EQ(shows(f.window), fam.window[0]) << f.field << " as stored";
        if (*f.latch) { EXPECT_EQ(shows(f.latch), fam.latch[0]) << f.field << " as stored"; }
        // A program write of 0 to 7 settles inside the range and shows that value.
        for (int v : {3, 0, 2, 7, 1, 4, 6, 5, 2}) {
            field.setValue(v);
            int settled = std::clamp(v, 1, top);
            EXPECT_EQ(field.value(), settled) << f.field << " := " << v;
            EXPECT_EQ(shows(f.window), fam.window[size_t(settled - 1)]) << f.field << " := " << v;
            if (*f.latch) { EXPECT_EQ(shows(f.latch), fam.latch[size_t(settled - 1)]) << f.field << " := " << v; }
            EXPECT_EQ(window.width(), 23) << f.field;
        }
    }
}

TEST_F(LampTables, AHandTypedValueOutsideTheRangeStandsUntilTheFieldLosesFocus) {
    A1->show();
    A1->B00->setActivePage(A1->ZabZar);
    // From value 3 the player types a further digit ("30", above every range) or pastes "0".
    // Pictures while the value stands, then after leaving the field (which settles it at 5, 6 or 1).
    struct Case {
        const char* field;
        const char* typed;
        const char* window;  // while typed: the store picture, or "" for unchanged
        const char* latch;   // likewise; nullptr when the field has no latch
        const char* windowAfter;
        const char* latchAfter;
    };
    std::vector<Case> cases = {
        {"NavKOd", "30", "", nullptr, "ClonkaB", nullptr},
        {"NavKOd", "0", "", nullptr, "ClonkaR", nullptr},
        {"ZavF", "30", "", nullptr, "ClonkaZ", nullptr},
        {"ZavKSt", "0", "", nullptr, "ClonkaB", nullptr},
        {"HrDDo", "30", "", nullptr, "ClonkaB", nullptr},
        {"PHDDo", "0", "", nullptr, "ClonkaB", nullptr},
        // Signal-box consent: at or above 6 the window turns white and the latch stays; below 6 the
        // latch is red.
        {"NavFOdSt", "30", "ClonkaB", "", "ClonkaB", "ZapadkaB"},
        {"NavDDoSt", "0", "", "ZapadkaR", "ClonkaR", "ZapadkaR"},
        // PHDOd: black latch from 2 up; nothing for 0.
        {"PHDOd", "30", "", "ZapadkaC", "ClonkaC", "ZapadkaC"},
        {"PHDOd", "0", "", "", "ClonkaB", "ZapadkaB"},
        // TSD: red latch below 6; nothing above.
        {"TSD", "30", "", "", "ClonkaB", "ZapadkaB"},
        {"TSD", "0", "", "ZapadkaR", "ClonkaR", "ZapadkaR"},
    };
    for (const Case& k : cases) {
        const BlockField* f = nullptr;
        for (const auto& b : blockFields())
            if (std::string(b.field) == k.field) f = &b;
        ASSERT_TRUE(f) << k.field;
        std::string path = std::string("A1.") + k.field;
        std::string what = path + " typed " + k.typed;
        auto& field = h.get<forms::SpinEdit>(path);
        auto& window = h.get<forms::Image>(f->window);
        field.setValue(3);
        // Mark the images with pictures no value shows, so that "unchanged" can be seen.
        window.assignFrom(h.get<forms::Image>("A3.ClonkaBC2"));
        if (*f->latch) h.get<forms::Image>(f->latch).assignFrom(h.get<forms::Image>("A3.TelBilaOff"));
        h.focus(path);
        if (std::string(k.typed) == "0")
            field.userSetText("0");
        else
            h.keyPress("0");
        EXPECT_EQ(field.text(), k.typed) << what;
        EXPECT_EQ(shows(f->window), *k.window ? k.window : "ClonkaBC2") << what;
        if (k.latch) { EXPECT_EQ(shows(f->latch), *k.latch ? k.latch : "TelBilaOff") << what; }
        h.focus("A1.TSD2");  // leave the field
        EXPECT_EQ(field.text(), std::string(k.typed) == "0" ? "1" : std::to_string(field.maxValue())) << what;
        EXPECT_EQ(shows(f->window), k.windowAfter) << what;
        if (k.latchAfter) { EXPECT_EQ(shows(f->latch), k.latchAfter) << what; }
    }
}

// ---- indicators --------------------------------------------------------------------------------

TEST_F(LampTables, EveryTrackAndSectionCellLightsItsLampsAtAnyTextButVolna) {
    struct Case {
        const char* cell;
        PathSet lamps;
    };
    const std::vector<Case> cases = {
        {"Kolej1", {"A6.Kolej1", "A7.EC", "A8.Kolej1"}}, {"Kolej2", {"A6.Kolej2", "A7.E8", "A8.Kolej2"}},
        {"Kolej3", {"A6.Kolej3", "A7.EG", "A8.Kolej3"}}, {"Kolej4", {"A6.Kolej4", "A7.E3", "A8.Kolej4"}},
        {"KO1", {"A8.KO1"}}, {"KO2", {"A8.KO2"}}, {"KO3", {"A8.KO3"}}, {"KO4", {"A8.KO4"}}, {"KO5", {"A8.KO5"}},
        {"IK1", {"A7.EP"}}, {"IK2", {"A7.EF"}}, {"IK4", {"A7.EB"}}, {"IK3", {"A7.EJ"}}, {"IK5", {"A7.E6"}},
        {"IK9", {"A8.IK9"}}, {"IK7", {"A8.IK7"}}, {"IK8", {"A8.IK8"}}, {"IK6", {"A8.IK6"}},
        {"IK10", {"A8.IK10"}}, {"IK11", {"A8.IK11"}}, {"IKA", {"A7.IKA"}}, {"IKB", {"A8.IKB"}}, {"IKC", {"A8.IKC"}},
    };
    PathSet universe = {"A6.PZZM", "A6.PZZA", "A6.PZZX", "A8.PZZM2", "A8.PZZA2", "A8.PZZX2"};
    for (const auto& k : cases) universe.insert(k.lamps.begin(), k.lamps.end());
    EXPECT_EQ(lit(universe), PathSet{}) << "all dark as stored";
    for (const auto& k : cases) {
        auto& cell = h.get<forms::Edit>(std::string("A1.") + k.cell);
        for (auto [text, on] : std::vector<std::pair<const char*, bool>>{
                 {"Obsazená", true}, {"Volná", false}, {"2601", true}, {"volná", true}, {"", true}, {"Volná", false}}) {
            cell.setText(text);
            PathSet expected = on ? k.lamps : PathSet{};
            EXPECT_EQ(lit(universe), expected) << k.cell << " \"" << text << "\"";
        }
    }
    // Writing the text a cell holds repaints nothing; track 5 has no lamp at all.
    A6->Kolej1->setVisible(true);
    A1->Kolej1->setText("Volná");
    EXPECT_TRUE(A6->Kolej1->visible());
    A6->Kolej1->setVisible(false);
    A1->Kolej5->setText("posun.díl");
    EXPECT_EQ(lit(universe), PathSet{});
}

TEST_F(LampTables, CrossingLampsFollowTheirCellAndBlinkWhileMoving) {
    struct Crossing {
        const char* cell;
        const char* office;
        const char* box;
    };
    // The lamps after each change, then after the blinker's on and off halves.
    struct Step {
        const char* state;
        bool lit, onHalf, offHalf;
    };
    const std::vector<Step> steps = {
        {"Uzavíraný", false, true, false}, {"Uzavřený", true, true, true},   {"Otevíraný", true, true, false},
        {"Otevřený", false, false, false}, {"Otevíraný", false, true, false}, {"Uzavíraný", false, true, false},
        {"neznámý", false, false, false},
    };
    for (const Crossing& x : std::vector<Crossing>{{"A1.PZM", "A6.PZZM", "A8.PZZM2"},
                                                   {"A1.PZA", "A6.PZZA", "A8.PZZA2"},
                                                   {"A1.PZX", "A6.PZZX", "A8.PZZX2"}}) {
        for (const Step& s : steps) {
            std::string what = std::string(x.cell) + " \"" + s.state + "\"";
            h.get<forms::Edit>(x.cell).setText(s.state);
            EXPECT_EQ(c(x.office)->visible(), s.lit) << what;
            EXPECT_EQ(c(x.box)->visible(), s.lit) << what;
            ASSERT_EQ(A1->Blikac->interval(), 500);  // the next half lights
            blinkHalf();
            EXPECT_EQ(c(x.office)->visible(), s.onHalf) << what << " on";
            EXPECT_EQ(c(x.box)->visible(), s.onHalf) << what << " on";
            blinkHalf();
            EXPECT_EQ(c(x.office)->visible(), s.offHalf) << what << " off";
            EXPECT_EQ(c(x.box)->visible(), s.offHalf) << what << " off";
        }
    }
}

// ---- blinker -----------------------------------------------------------------------------------

TEST_F(LampTables, EveryBlinkRowBlinksItsLampsWhileItsConditionHolds) {
    // A condition is set by writing `text` into `cell` (a check box when text is "on"), with the
    // preview naming `preview`; the lamps must then be lit in the on half and dark in the off half,
    // and after the condition is cleared with `clear` the blinker leaves them alone.
    struct Row {
        const char* cell;
        const char* text;
        const char* preview;
        PathSet lamps;
        const char* clear;
    };
    const std::vector<Row> rows = {
        {"A1.C03", "Porucha", "", {"A6.LZelena", "A7.ER"}, "Stůj"},
        {"A1.C06", "Porucha", "", {"A6.SZelena", "A8.SZelena"}, "Stůj"},
        {"A1.C09", "Porucha", "", {"A6.FSZelena", "A8.FSZelena"}, "Stůj"},
        {"A1.C12", "on", "", {"A6.PrL", "A7.EU"}, "off"},
        {"A1.C13", "on", "", {"A6.PrS", "A8.PrS"}, "off"},
        {"A1.C14", "on", "", {"A6.PrFS", "A8.PrFS"}, "off"},
        {"A1.C16", "Porucha", "", {"A8.Se1Bila"}, "Posun zakázán"},
        {"A1.C19", "Porucha", "", {"A8.L1Zelena"}, "Stůj"},
        {"A1.C22", "Porucha", "", {"A8.L2Zelena"}, "Stůj"},
        {"A1.C25", "Porucha", "", {"A8.L3Zelena"}, "Stůj"},
        {"A1.C28", "Porucha", "", {"A8.L4Zelena"}, "Stůj"},
        {"A1.C31", "Porucha", "", {"A7.EE"}, "Stůj"},
        {"A1.C34", "Porucha", "", {"A7.EA"}, "Stůj"},
        {"A1.C37", "Porucha", "", {"A7.EI"}, "Stůj"},
        {"A1.C40", "Porucha", "", {"A7.E5"}, "Stůj"},
        {"A1.C03", "PN", "L", {"A6.LBila", "A7.ET", "A1.C54"}, "Stůj"},
        {"A1.C06", "PN", "S", {"A6.SBila", "A8.SBila", "A1.C54"}, "Stůj"},
        {"A1.C09", "PN", "FS", {"A6.FSBila", "A8.FSBila", "A1.C54"}, "Stůj"},
        {"A1.C09", "PN", "S", {"A6.FSBila", "A8.FSBila"}, "Stůj"},  // the preview shows another signal
        {"A1.C19", "PN", "L1", {"A5.J3", "A8.L1Bila", "A1.C54"}, "Stůj"},
        {"A1.C22", "PN", "L2", {"A5.H3", "A8.L2Bila", "A1.C54"}, "Stůj"},
        {"A1.C25", "PN", "L3", {"A5.L3", "A8.L3Bila", "A1.C54"}, "Stůj"},
        {"A1.C28", "PN", "L4", {"A5.F3", "A8.L4Bila", "A1.C54"}, "Stůj"},
        {"A1.C31", "PN", "S1", {"A5.KD", "A7.ED", "A1.C54"}, "Stůj"},
        {"A1.C34", "PN", "S2", {"A5.ID", "A7.E9", "A1.C54"}, "Stůj"},
        {"A1.C37", "PN", "S3", {"A5.MD", "A7.EH", "A1.C54"}, "Stůj"},
        {"A1.C40", "PN", "S4", {"A5.GD", "A7.E4", "A1.C54"}, "Stůj"},
        {"A1.C03", "40 a 40", "L", {"A1.C51"}, "Stůj"},
        {"A1.C06", "40 a 40", "S", {"A1.C51"}, "Stůj"},
        {"A1.C09", "40 a 40", "FS", {"A1.C51"}, "Stůj"},
        {"A1.PZM", "Uzavíraný", "", {"A6.PZZM", "A8.PZZM2"}, "Otevřený"},
        {"A1.PZA", "Otevíraný", "", {"A6.PZZA", "A8.PZZA2"}, "Otevřený"},
        {"A1.PZX", "Uzavíraný", "", {"A6.PZZX", "A8.PZZX2"}, "Otevřený"},
    };
    auto write = [&](const char* cell, const char* text) {
        std::string t = text;
        if (t == "on" || t == "off")
            h.get<forms::CheckBox>(cell).setChecked(t == "on");
        else
            h.get<forms::Edit>(cell).setText(t);
    };
    for (const Row& r : rows) {
        std::string what = std::string(r.cell) + " \"" + r.text + "\" preview " + r.preview;
        write(r.cell, r.text);
        if (*r.preview) A1->C49->setText(r.preview);
        ASSERT_EQ(A1->Blikac->interval(), 500);
        blinkHalf();
        EXPECT_EQ(A1->Blikac->interval(), 501);
        EXPECT_EQ(lit(r.lamps), r.lamps) << what << " on";
        blinkHalf();
        EXPECT_EQ(lit(r.lamps), PathSet{}) << what << " off";
        // Cleared: lamps the blinker left dark stay dark through a whole blink.
        write(r.cell, r.clear);
        auto after = snapshot(r.lamps);
        blinkHalf();
        blinkHalf();
        EXPECT_EQ(snapshot(r.lamps), after) << what << " cleared";
    }
}

TEST_F(LampTables, TheBannerIsRestartedByNewsOfLineAOnlyWhileItHasAText) {
    A1->Varovani->setText("Vlak 2601 před vjezdovým návěstidlem");
    EXPECT_EQ(A1->VarovaniT->value(), 6);
    A1->VarovaniT->setValue(2);
    A1->PosledniVlakA->setText("2601");
    EXPECT_EQ(A1->VarovaniT->value(), 6);
    A1->VarovaniT->setValue(2);
    A1->PosledniVlakA->setText("2601");  // the same text is no change
    EXPECT_EQ(A1->VarovaniT->value(), 2);
    // The clock empties the warning; news of line A then only keeps the banners hidden.
    A1->Varovani->setText("");
    for (auto* v : std::initializer_list<forms::Form*>{A5, A6, A7, A8})
        EXPECT_FALSE(h.control(v->name() + ".D8").visible()) << v->name();
    A1->PosledniVlakA->setText("2603");
    EXPECT_EQ(A1->VarovaniT->value(), 2);
    for (auto* v : std::initializer_list<forms::Form*>{A5, A6, A7, A8}) {
        EXPECT_FALSE(h.control(v->name() + ".D8").visible()) << v->name();
        EXPECT_EQ(h.get<forms::Label>(v->name() + ".D9").caption(), "") << v->name();
    }
}
