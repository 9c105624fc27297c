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

#include "core/cell_words.h"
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
    bool repeatersDark = false;  // the distant signal's repeater lamps go dark whatever its fault box says
    Color list;
};

// Entrance signals L, S and FS; the list is lime for any text without a row.
const std::vector<AspectRow> entranceAspects = {
    {.aspect = words::Stop, .item = 0, .itemShort = 0, .first = Red, .box = Red, .repeatersDark = true, .list = colors::Red},
    {.aspect = words::Clear, .item = 1, .itemShort = -1, .first = Green, .box = Green, .list = colors::Lime},
    {.aspect = words::Caution, .item = 2, .itemShort = 1, .first = Green, .box = Yellow, .list = colors::Lime},
    {.aspect = words::FortyClear, .item = 3, .itemShort = -1, .first = Green, .box = Green, .list = colors::Lime},
    {.aspect = words::FortyCaution, .item = 4, .itemShort = 2, .first = Green, .box = Yellow, .list = colors::Lime},
    {.aspect = words::FortyForty, .item = 5, .itemShort = 3, .first = Green, .box = Yellow, .list = colors::Lime},
    {.aspect = words::CallingOn, .item = 6, .itemShort = 4, .first = Red, .box = Red, .repeatersDark = true, .list = colors::Lime},
    {.aspect = words::OutOfOrder, .item = 7, .itemShort = 5, .first = None, .box = None, .repeatersDark = true, .list = colors::Red},
};

// Exit signals L1 to L4 and S1 to S4; lime for any text without a row.
const std::vector<AspectRow> exitAspects = {
    {.aspect = words::Stop, .item = 0, .itemShort = 0, .first = Red, .box = None, .list = colors::Red},
    {.aspect = words::Clear, .item = 1, .itemShort = 1, .first = Green, .box = Green, .list = colors::Lime},
    {.aspect = words::FortyClear, .item = 2, .itemShort = 2, .first = Green | Yellow, .box = Green, .list = colors::Lime},
    {.aspect = words::ShuntingAllowed, .item = 3, .itemShort = 3, .first = White, .box = White, .list = colors::White},
    {.aspect = words::CallingOn, .item = 4, .itemShort = 4, .first = Red, .box = None, .list = colors::Lime},
    {.aspect = words::OutOfOrder, .item = 5, .itemShort = 5, .first = None, .box = None, .list = colors::Red},
};

// The shunting signal Se 1; white for any text without a row.
const std::vector<AspectRow> shuntingAspects = {
    {.aspect = words::ShuntingForbidden, .item = 0, .itemShort = 0, .first = Blue, .box = None, .list = colors::Blue},
    {.aspect = words::ShuntingAllowed, .item = 1, .itemShort = 1, .first = White, .box = White, .list = colors::White},
    {.aspect = words::OutOfOrder, .item = 2, .itemShort = 2, .first = None, .box = None, .list = colors::Blue},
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

// The office's lamps of the entrance signals and the platform view's of the exit and shunting
// signals are `first`, the signal boxes' are `box`.
const std::vector<Signal>& signalTable() {
    static const std::vector<Signal> t = {
        {.name = "L", .cellName = "C03", .listName = "C04", .kind = EntranceLS,
         .cell = {&A1, &TA1::C03}, .list = {&A1, &TA1::C04},
         .first = {.white = {&A6, &TA6::LBila}, .red = {&A6, &TA6::LCervena}, .green = {&A6, &TA6::LZelena}},
         .box = {.white = {&A7, &TA7::ET}, .red = {&A7, &TA7::ES}, .green = {&A7, &TA7::ER}, .yellow = {&A7, &TA7::EQ}},
         .faultBox = {&A1, &TA1::C12}, .officeRepeater = {&A6, &TA6::PrL}, .boxRepeater = {&A7, &TA7::EU}},
        {.name = "S", .cellName = "C06", .listName = "C07", .kind = EntranceLS,
         .cell = {&A1, &TA1::C06}, .list = {&A1, &TA1::C07},
         .first = {.white = {&A6, &TA6::SBila}, .red = {&A6, &TA6::SCervena}, .green = {&A6, &TA6::SZelena}},
         .box = {.white = {&A8, &TA8::SBila}, .red = {&A8, &TA8::SCervena},
                 .green = {&A8, &TA8::SZelena}, .yellow = {&A8, &TA8::SZluta}},
         .faultBox = {&A1, &TA1::C13}, .officeRepeater = {&A6, &TA6::PrS}, .boxRepeater = {&A8, &TA8::PrS}},
        {.name = "FS", .cellName = "C09", .listName = "C10", .kind = EntranceFS,
         .cell = {&A1, &TA1::C09}, .list = {&A1, &TA1::C10},
         .first = {.white = {&A6, &TA6::FSBila}, .red = {&A6, &TA6::FSCervena}, .green = {&A6, &TA6::FSZelena}},
         .box = {.white = {&A8, &TA8::FSBila}, .red = {&A8, &TA8::FSCervena},
                 .green = {&A8, &TA8::FSZelena}, .yellow = {&A8, &TA8::FSZluta}},
         .faultBox = {&A1, &TA1::C14}, .officeRepeater = {&A6, &TA6::PrFS}, .boxRepeater = {&A8, &TA8::PrFS}},
        {.name = "Se1", .cellName = "C16", .listName = "C17", .kind = Shunting,
         .cell = {&A1, &TA1::C16}, .list = {&A1, &TA1::C17},
         .first = {.white = {&A5, &TA5::N1}, .blue = {&A5, &TA5::N2}},
         .box = {.white = {&A8, &TA8::Se1Bila}}},
        {.name = "L1", .cellName = "C19", .listName = "C20", .kind = Exit,
         .cell = {&A1, &TA1::C19}, .list = {&A1, &TA1::C20},
         .first = {.white = {&A5, &TA5::J3}, .red = {&A5, &TA5::J2},
                   .green = {&A5, &TA5::J1}, .yellow = {&A5, &TA5::J4}},
         .box = {.white = {&A8, &TA8::L1Bila}, .green = {&A8, &TA8::L1Zelena}}},
        {.name = "L2", .cellName = "C22", .listName = "C23", .kind = Exit,
         .cell = {&A1, &TA1::C22}, .list = {&A1, &TA1::C23},
         .first = {.white = {&A5, &TA5::H3}, .red = {&A5, &TA5::H2},
                   .green = {&A5, &TA5::H1}, .yellow = {&A5, &TA5::H4}},
         .box = {.white = {&A8, &TA8::L2Bila}, .green = {&A8, &TA8::L2Zelena}}},
        {.name = "L3", .cellName = "C25", .listName = "C26", .kind = Exit,
         .cell = {&A1, &TA1::C25}, .list = {&A1, &TA1::C26},
         .first = {.white = {&A5, &TA5::L3}, .red = {&A5, &TA5::L2},
                   .green = {&A5, &TA5::L1}, .yellow = {&A5, &TA5::L4}},
         .box = {.white = {&A8, &TA8::L3Bila}, .green = {&A8, &TA8::L3Zelena}}},
        {.name = "L4", .cellName = "C28", .listName = "C29", .kind = Exit,
         .cell = {&A1, &TA1::C28}, .list = {&A1, &TA1::C29},
         .first = {.white = {&A5, &TA5::F3}, .red = {&A5, &TA5::F2},
                   .green = {&A5, &TA5::F1}, .yellow = {&A5, &TA5::F4}},
         .box = {.white = {&A8, &TA8::L4Bila}, .green = {&A8, &TA8::L4Zelena}}},
        {.name = "S1", .cellName = "C31", .listName = "C32", .kind = Exit,
         .cell = {&A1, &TA1::C31}, .list = {&A1, &TA1::C32},
         .first = {.white = {&A5, &TA5::KD}, .red = {&A5, &TA5::KC},
                   .green = {&A5, &TA5::KB}, .yellow = {&A5, &TA5::KE}},
         .box = {.white = {&A7, &TA7::ED}, .green = {&A7, &TA7::EE}}},
        {.name = "S2", .cellName = "C34", .listName = "C35", .kind = Exit,
         .cell = {&A1, &TA1::C34}, .list = {&A1, &TA1::C35},
         .first = {.white = {&A5, &TA5::ID}, .red = {&A5, &TA5::IC},
                   .green = {&A5, &TA5::IB}, .yellow = {&A5, &TA5::IE}},
         .box = {.white = {&A7, &TA7::E9}, .green = {&A7, &TA7::EA}}},
        {.name = "S3", .cellName = "C37", .listName = "C38", .kind = Exit,
         .cell = {&A1, &TA1::C37}, .list = {&A1, &TA1::C38},
         .first = {.white = {&A5, &TA5::MD}, .red = {&A5, &TA5::MC},
                   .green = {&A5, &TA5::MB}, .yellow = {&A5, &TA5::ME}},
         .box = {.white = {&A7, &TA7::EH}, .green = {&A7, &TA7::EI}}},
        {.name = "S4", .cellName = "C40", .listName = "C41", .kind = Exit,
         .cell = {&A1, &TA1::C40}, .list = {&A1, &TA1::C41},
         .first = {.white = {&A5, &TA5::GD}, .red = {&A5, &TA5::GC},
                   .green = {&A5, &TA5::GB}, .yellow = {&A5, &TA5::GE}},
         .box = {.white = {&A7, &TA7::E4}, .green = {&A7, &TA7::E5}}},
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
    {words::Stop, C53, AllKinds},
    {words::Clear, C52, AllKinds & ~unsigned(EntranceFS)},
    {words::Caution, C51, Entrances},
    {words::FortyClear, C52 | C55, AllKinds & ~unsigned(EntranceFS)},
    {words::FortyCaution, C51 | C55, Entrances},
    {words::FortyForty, C55, Entrances},
    {words::CallingOn, C53, AllKinds & ~unsigned(Shunting)},
    {words::ShuntingAllowed, C54, Exit | Shunting},
    {words::ShuntingForbidden, C53, Shunting},
};

// TA1.C60Click ("Obnov"): shows the aspect of the signal named by A1.C49 on the preview's lamps.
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
        if (aspect == words::CallingOn) h.blinking |= C54;
        if (aspect == words::FortyForty && (s.kind & Entrances)) h.blinking |= C51;
    }
    return h;
}

void registerAspectHandlers(forms::HandlerRegistry& r) {
    for (const Signal& s : signalTable()) {
        r.onNotify(std::string("TA1.") + s.cellName + "Change", [&s](forms::Control&) { aspectChanged(s); });
        r.onNotify(std::string("TA1.") + s.listName + "Click", [&s](forms::Control&) { listClicked(s.list(), s.cell()); });
    }
    r.onNotify("TA1.C60Click", [](forms::Control&) { previewRefresh(); });
}

}  // namespace core
