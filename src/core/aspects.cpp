// Signal aspects: the change handlers of the twelve aspect cells light the signal's lamps on the
// office desk, in the signal box and on the platform view, set the aspect list's item and colour
// (state that trains and shunting read), and refresh the diagnostics preview.
//
// Everything an aspect does is a row of a table: one table per kind of signal (entrance, exit,
// shunting) from the aspect text to the item of the list, the lamps lit on each desk and the list
// colour, and one table for the preview's lamps. A text without a row lights nothing and keeps
// the list's item.
#include "core/aspects.h"

#include <vector>

#include "core/refs.h"
#include "core/scenery.h"
#include "core/windows.h"

using layouts::TA1;
using layouts::TA5;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

using forms::Color;
namespace colors = forms::colors;

// Lamp colours, combined as bits in the tables.
enum Lamp : unsigned { None = 0, White = 1, Red = 2, Green = 4, Yellow = 8, Blue = 16 };

// One signal's lamps on one desk, by colour; a colour the desk has not is left empty.
struct Lamps {
    Ref<> white, red, green, yellow, blue;

    void hideAll() const {
        for (const Ref<>* l : {&white, &red, &green, &yellow, &blue}) show(*l, false);
    }
    void light(unsigned colours) const {
        if (colours & White) show(white, true);
        if (colours & Red) show(red, true);
        if (colours & Green) show(green, true);
        if (colours & Yellow) show(yellow, true);
        if (colours & Blue) show(blue, true);
    }
};

// An aspect of one kind of signal. `item` is the aspect's place in the list; the entrance FS has a
// shorter list and takes `itemShort` (-1: FS does not know the aspect and treats it as any
// unknown text). `first` are the lamps of the office desk (entrance signals) or of the platform
// view (exit and shunting signals), `box` those of the signal box.
struct AspectRow {
    const char* aspect;
    int item;
    int itemShort;
    unsigned first;
    unsigned box;
    bool repeatersDark;  // the distant signal's repeater lamps go dark whatever its fault box says
    Color list;
};

// Entrance signals L, S and FS; the list is lime for any text without a row.
const std::vector<AspectRow> entranceAspects = {
    {"Stůj", 0, 0, Red, Red, true, colors::Red},
    {"Volno", 1, -1, Green, Green, false, colors::Lime},
    {"Výstraha", 2, 1, Green, Yellow, false, colors::Lime},
    {"40 a volno", 3, -1, Green, Green, false, colors::Lime},
    {"40 a výstraha", 4, 2, Green, Yellow, false, colors::Lime},
    {"40 a 40", 5, 3, Green, Yellow, false, colors::Lime},
    {"PN", 6, 4, Red, Red, true, colors::Lime},
    {"Porucha", 7, 5, None, None, true, colors::Red},
};

// Exit signals L1 to L4 and S1 to S4; lime for any text without a row.
const std::vector<AspectRow> exitAspects = {
    {"Stůj", 0, 0, Red, None, false, colors::Red},
    {"Volno", 1, 1, Green, Green, false, colors::Lime},
    {"40 a volno", 2, 2, Green | Yellow, Green, false, colors::Lime},
    {"Posun dovolen", 3, 3, White, White, false, colors::White},
    {"PN", 4, 4, Red, None, false, colors::Lime},
    {"Porucha", 5, 5, None, None, false, colors::Red},
};

// The shunting signal Se 1; white for any text without a row.
const std::vector<AspectRow> shuntingAspects = {
    {"Posun zakázán", 0, 0, Blue, None, false, colors::Blue},
    {"Posun dovolen", 1, 1, White, White, false, colors::White},
    {"Porucha", 2, 2, None, None, false, colors::Blue},
};

// The kinds of signal as the preview tells them apart.
enum Kind : unsigned { EntranceLS = 1, EntranceFS = 2, Exit = 4, Shunting = 8 };
constexpr unsigned Entrances = EntranceLS | EntranceFS;
constexpr unsigned AllKinds = Entrances | Exit | Shunting;

struct Signal {
    const char* name;  // as the preview names it
    const char* cellName;
    const char* listName;
    Kind kind;
    Ref<forms::Edit> cell;
    Ref<forms::ListBox> list;
    Lamps first, box;
    // Entrance signals only: the distant signal's fault box and its repeater lamps.
    Ref<forms::CheckBox> faultBox;
    Ref<> officeRepeater, boxRepeater;

    const std::vector<AspectRow>& aspects() const {
        if (kind == Exit) return exitAspects;
        if (kind == Shunting) return shuntingAspects;
        return entranceAspects;
    }
    Color unknownList() const { return kind == Shunting ? colors::White : colors::Lime; }
};

// Office lamps white, red, green; signal-box lamps white, red, green, yellow.
Signal entrance(const char* name, const char* cellName, const char* listName, Kind kind, Ref<forms::Edit> cell,
                Ref<forms::ListBox> list, Ref<forms::CheckBox> faultBox, Ref<> oW, Ref<> oR, Ref<> oG, Ref<> bW,
                Ref<> bR, Ref<> bG, Ref<> bY, Ref<> officeRepeater, Ref<> boxRepeater) {
    return {name, cellName, listName, kind, cell, list, {oW, oR, oG, {}, {}}, {bW, bR, bG, bY, {}}, faultBox,
            officeRepeater, boxRepeater};
}

// Platform lamps green, red, white, yellow; signal-box lamps green, white.
Signal exitSignal(const char* name, const char* cellName, const char* listName, Ref<forms::Edit> cell,
                  Ref<forms::ListBox> list, Ref<> pG, Ref<> pR, Ref<> pW, Ref<> pY, Ref<> bG, Ref<> bW) {
    return {name, cellName, listName, Exit, cell, list, {pW, pR, pG, pY, {}}, {bW, {}, bG, {}, {}}, {}, {}, {}};
}

const std::vector<Signal>& signalTable() {
    static const std::vector<Signal> t = {
        entrance("L", "C03", "C04", EntranceLS, {&A1, &TA1::C03}, {&A1, &TA1::C04}, {&A1, &TA1::C12},
                 {&A6, &TA6::LBila}, {&A6, &TA6::LCervena}, {&A6, &TA6::LZelena}, {&A7, &TA7::ET}, {&A7, &TA7::ES},
                 {&A7, &TA7::ER}, {&A7, &TA7::EQ}, {&A6, &TA6::PrL}, {&A7, &TA7::EU}),
        entrance("S", "C06", "C07", EntranceLS, {&A1, &TA1::C06}, {&A1, &TA1::C07}, {&A1, &TA1::C13},
                 {&A6, &TA6::SBila}, {&A6, &TA6::SCervena}, {&A6, &TA6::SZelena}, {&A8, &TA8::SBila},
                 {&A8, &TA8::SCervena}, {&A8, &TA8::SZelena}, {&A8, &TA8::SZluta}, {&A6, &TA6::PrS}, {&A8, &TA8::PrS}),
        entrance("FS", "C09", "C10", EntranceFS, {&A1, &TA1::C09}, {&A1, &TA1::C10}, {&A1, &TA1::C14},
                 {&A6, &TA6::FSBila}, {&A6, &TA6::FSCervena}, {&A6, &TA6::FSZelena}, {&A8, &TA8::FSBila},
                 {&A8, &TA8::FSCervena}, {&A8, &TA8::FSZelena}, {&A8, &TA8::FSZluta}, {&A6, &TA6::PrFS},
                 {&A8, &TA8::PrFS}),
        {"Se1", "C16", "C17", Shunting, {&A1, &TA1::C16}, {&A1, &TA1::C17},
         {{&A5, &TA5::N1}, {}, {}, {}, {&A5, &TA5::N2}}, {{&A8, &TA8::Se1Bila}, {}, {}, {}, {}}, {}, {}, {}},
        exitSignal("L1", "C19", "C20", {&A1, &TA1::C19}, {&A1, &TA1::C20}, {&A5, &TA5::J1}, {&A5, &TA5::J2},
                   {&A5, &TA5::J3}, {&A5, &TA5::J4}, {&A8, &TA8::L1Zelena}, {&A8, &TA8::L1Bila}),
        exitSignal("L2", "C22", "C23", {&A1, &TA1::C22}, {&A1, &TA1::C23}, {&A5, &TA5::H1}, {&A5, &TA5::H2},
                   {&A5, &TA5::H3}, {&A5, &TA5::H4}, {&A8, &TA8::L2Zelena}, {&A8, &TA8::L2Bila}),
        exitSignal("L3", "C25", "C26", {&A1, &TA1::C25}, {&A1, &TA1::C26}, {&A5, &TA5::L1}, {&A5, &TA5::L2},
                   {&A5, &TA5::L3}, {&A5, &TA5::L4}, {&A8, &TA8::L3Zelena}, {&A8, &TA8::L3Bila}),
        exitSignal("L4", "C28", "C29", {&A1, &TA1::C28}, {&A1, &TA1::C29}, {&A5, &TA5::F1}, {&A5, &TA5::F2},
                   {&A5, &TA5::F3}, {&A5, &TA5::F4}, {&A8, &TA8::L4Zelena}, {&A8, &TA8::L4Bila}),
        exitSignal("S1", "C31", "C32", {&A1, &TA1::C31}, {&A1, &TA1::C32}, {&A5, &TA5::KB}, {&A5, &TA5::KC},
                   {&A5, &TA5::KD}, {&A5, &TA5::KE}, {&A7, &TA7::EE}, {&A7, &TA7::ED}),
        exitSignal("S2", "C34", "C35", {&A1, &TA1::C34}, {&A1, &TA1::C35}, {&A5, &TA5::IB}, {&A5, &TA5::IC},
                   {&A5, &TA5::ID}, {&A5, &TA5::IE}, {&A7, &TA7::EA}, {&A7, &TA7::E9}),
        exitSignal("S3", "C37", "C38", {&A1, &TA1::C37}, {&A1, &TA1::C38}, {&A5, &TA5::MB}, {&A5, &TA5::MC},
                   {&A5, &TA5::MD}, {&A5, &TA5::ME}, {&A7, &TA7::EI}, {&A7, &TA7::EH}),
        exitSignal("S4", "C40", "C41", {&A1, &TA1::C40}, {&A1, &TA1::C41}, {&A5, &TA5::GB}, {&A5, &TA5::GC},
                   {&A5, &TA5::GD}, {&A5, &TA5::GE}, {&A7, &TA7::E5}, {&A7, &TA7::E4}),
    };
    return t;
}

// The preview's lamps, top to bottom: upper yellow C51, lime C52, red C53, white C54, lower yellow C55.
enum PreviewLamp : unsigned { C51 = 1, C52 = 2, C53 = 4, C54 = 8, C55 = 16 };

struct PreviewRow {
    const char* aspect;
    unsigned lamps;
    unsigned kinds;  // the kinds of signal for which the row holds
};

// "Porucha" and any text without a row light nothing.
const std::vector<PreviewRow> previewAspects = {
    {"Stůj", C53, AllKinds},
    {"Volno", C52, AllKinds & ~unsigned(EntranceFS)},
    {"Výstraha", C51, Entrances},
    {"40 a volno", C52 | C55, AllKinds & ~unsigned(EntranceFS)},
    {"40 a výstraha", C51 | C55, Entrances},
    {"40 a 40", C55, Entrances},
    {"PN", C53, AllKinds & ~unsigned(Shunting)},
    {"Posun dovolen", C54, Exit | Shunting},
    {"Posun zakázán", C53, Shunting},
};

void aspectChanged(const Signal& s) {
    s.first.hideAll();
    s.box.hideAll();
    if (forms::CheckBox* fault = s.faultBox()) {
        show(s.officeRepeater, !fault->checked());
        show(s.boxRepeater, !fault->checked());
    }
    forms::ListBox* list = s.list();
    list->setColor(s.unknownList());
    const std::string& aspect = s.cell()->text();
    for (const AspectRow& row : s.aspects()) {
        int item = s.kind == EntranceFS ? row.itemShort : row.item;
        if (aspect != row.aspect || item < 0) continue;
        list->setItemIndex(item);
        s.first.light(row.first);
        s.box.light(row.box);
        if (row.repeatersDark) {
            show(s.officeRepeater, false);
            show(s.boxRepeater, false);
        }
        list->setColor(row.list);
    }
    // The preview shows the signal changed last.
    A1->C49->setText(s.name);
    previewRefresh();
    paintOverviewSignals();
    // Only L drives the flasher; nothing switches it off again.
    if (s.cell() == A1->C03) A1->Kmitac->setOn(true);
}

// A click on an aspect list forces its selected aspect into the cell.
void listClicked(forms::ListBox* list, forms::Edit* cell) {
    int i = list->itemIndex();
    if (i >= 0) cell->setText(list->items()[size_t(i)]);
}

}  // namespace

HeadLamps headLamps(const std::string& name) {
    HeadLamps h;
    for (const Signal& s : signalTable()) {
        if (name != s.name) continue;
        const std::string& aspect = s.cell()->text();
        for (const PreviewRow& row : previewAspects)
            if (aspect == row.aspect && (row.kinds & s.kind)) h.lit |= row.lamps;
        if (aspect == "PN") h.blinking |= C54;
        if (aspect == "40 a 40" && (s.kind & Entrances)) h.blinking |= C51;
    }
    return h;
}

void previewRefresh() {
    forms::Shape* lamps[] = {A1->C51, A1->C52, A1->C53, A1->C54, A1->C55};
    for (forms::Shape* lamp : lamps) lamp->setVisible(false);
    A1->C53->setBrushColor(colors::Red);
    const std::string& chosen = A1->C49->text();
    const unsigned lit = headLamps(chosen).lit;
    for (unsigned i = 0; i < 5; ++i)
        if (lit & (1u << i)) lamps[i]->setVisible(true);
    // Se 1's stop lamp is blue, whatever its aspect.
    for (const Signal& s : signalTable())
        if (chosen == s.name && s.kind == Shunting) A1->C53->setBrushColor(colors::Blue);
}

void registerAspectHandlers(forms::HandlerRegistry& r) {
    for (const Signal& s : signalTable()) {
        r.onNotify(std::string("TA1.") + s.cellName + "Change", [&s](forms::Control&) { aspectChanged(s); });
        r.onNotify(std::string("TA1.") + s.listName + "Click", [&s](forms::Control&) { listClicked(s.list(), s.cell()); });
    }
    r.onNotify("TA1.C60Click", [](forms::Control&) { previewRefresh(); });
}

}  // namespace core
