// Signal aspects: the change handlers of the twelve aspect cells light the signal's lamps on the
// office desk, in the signal box and on the platform view, set the aspect list's item and colour
// (state that trains and shunting read), and refresh the diagnostics preview.
#include "core/aspects.h"

#include <vector>

#include "core/refs.h"
#include "core/windows.h"

namespace core {

namespace {

using forms::Color;
namespace colors = forms::colors;

struct Entrance {
    const char* name;
    const char* cellName;
    const char* listName;
    Ref<forms::Edit> cell;
    Ref<forms::ListBox> list;
    Ref<forms::CheckBox> faultBox;
    Ref<> officeWhite, officeRed, officeGreen;
    Ref<> boxWhite, boxRed, boxGreen, boxYellow;
    Ref<> officeRepeater, boxRepeater;
    bool fullList;  // L and S know "Volno" and "40 a volno"; FS does not
};

const std::vector<Entrance>& entrances() {
    static const std::vector<Entrance> t = {
        {"L", "C03", "C04", {&A1, &TA1::C03}, {&A1, &TA1::C04}, {&A1, &TA1::C12}, {&A6, &TA6::LBila}, {&A6, &TA6::LCervena},
         {&A6, &TA6::LZelena}, {&A7, &TA7::ET}, {&A7, &TA7::ES}, {&A7, &TA7::ER}, {&A7, &TA7::EQ}, {&A6, &TA6::PrL},
         {&A7, &TA7::EU}, true},
        {"S", "C06", "C07", {&A1, &TA1::C06}, {&A1, &TA1::C07}, {&A1, &TA1::C13}, {&A6, &TA6::SBila}, {&A6, &TA6::SCervena},
         {&A6, &TA6::SZelena}, {&A8, &TA8::SBila}, {&A8, &TA8::SCervena}, {&A8, &TA8::SZelena}, {&A8, &TA8::SZluta},
         {&A6, &TA6::PrS}, {&A8, &TA8::PrS}, true},
        {"FS", "C09", "C10", {&A1, &TA1::C09}, {&A1, &TA1::C10}, {&A1, &TA1::C14}, {&A6, &TA6::FSBila}, {&A6, &TA6::FSCervena},
         {&A6, &TA6::FSZelena}, {&A8, &TA8::FSBila}, {&A8, &TA8::FSCervena}, {&A8, &TA8::FSZelena},
         {&A8, &TA8::FSZluta}, {&A6, &TA6::PrFS}, {&A8, &TA8::PrFS}, false},
    };
    return t;
}

struct Exit {
    const char* name;
    const char* cellName;
    const char* listName;
    Ref<forms::Edit> cell;
    Ref<forms::ListBox> list;
    Ref<> green, red, white, yellow;  // platform view
    Ref<> boxGreen, boxWhite;         // signal box
};

const std::vector<Exit>& exits() {
    static const std::vector<Exit> t = {
        {"L1", "C19", "C20", {&A1, &TA1::C19}, {&A1, &TA1::C20}, {&A5, &TA5::J1}, {&A5, &TA5::J2}, {&A5, &TA5::J3}, {&A5, &TA5::J4},
         {&A8, &TA8::L1Zelena}, {&A8, &TA8::L1Bila}},
        {"L2", "C22", "C23", {&A1, &TA1::C22}, {&A1, &TA1::C23}, {&A5, &TA5::H1}, {&A5, &TA5::H2}, {&A5, &TA5::H3}, {&A5, &TA5::H4},
         {&A8, &TA8::L2Zelena}, {&A8, &TA8::L2Bila}},
        {"L3", "C25", "C26", {&A1, &TA1::C25}, {&A1, &TA1::C26}, {&A5, &TA5::L1}, {&A5, &TA5::L2}, {&A5, &TA5::L3}, {&A5, &TA5::L4},
         {&A8, &TA8::L3Zelena}, {&A8, &TA8::L3Bila}},
        {"L4", "C28", "C29", {&A1, &TA1::C28}, {&A1, &TA1::C29}, {&A5, &TA5::F1}, {&A5, &TA5::F2}, {&A5, &TA5::F3}, {&A5, &TA5::F4},
         {&A8, &TA8::L4Zelena}, {&A8, &TA8::L4Bila}},
        {"S1", "C31", "C32", {&A1, &TA1::C31}, {&A1, &TA1::C32}, {&A5, &TA5::KB}, {&A5, &TA5::KC}, {&A5, &TA5::KD}, {&A5, &TA5::KE},
         {&A7, &TA7::EE}, {&A7, &TA7::ED}},
        {"S2", "C34", "C35", {&A1, &TA1::C34}, {&A1, &TA1::C35}, {&A5, &TA5::IB}, {&A5, &TA5::IC}, {&A5, &TA5::ID}, {&A5, &TA5::IE},
         {&A7, &TA7::EA}, {&A7, &TA7::E9}},
        {"S3", "C37", "C38", {&A1, &TA1::C37}, {&A1, &TA1::C38}, {&A5, &TA5::MB}, {&A5, &TA5::MC}, {&A5, &TA5::MD}, {&A5, &TA5::ME},
         {&A7, &TA7::EI}, {&A7, &TA7::EH}},
        {"S4", "C40", "C41", {&A1, &TA1::C40}, {&A1, &TA1::C41}, {&A5, &TA5::GB}, {&A5, &TA5::GC}, {&A5, &TA5::GD}, {&A5, &TA5::GE},
         {&A7, &TA7::E5}, {&A7, &TA7::E4}},
    };
    return t;
}

// Ends every aspect handler: the preview shows the signal changed last.
void preview(const char* name) {
    A1->C49->setText(name);
    previewRefresh();
}

void entranceChanged(const Entrance& e) {
    for (const Ref<>* lamp : {&e.officeWhite, &e.officeRed, &e.officeGreen, &e.boxWhite, &e.boxRed, &e.boxGreen, &e.boxYellow})
        show(*lamp, false);
    bool repeaters = !e.faultBox()->checked();
    show(e.officeRepeater, repeaters);
    show(e.boxRepeater, repeaters);
    forms::ListBox* list = e.list();
    list->setColor(colors::Lime);
    const std::string& a = e.cell()->text();
    // Item indexes of the full list (L, S) and of FS's shorter one.
    auto item = [&](int full, int fs) { list->setItemIndex(e.fullList ? full : fs); };
    auto stop = [&](bool redList) {
        show(e.officeRed, true);
        show(e.boxRed, true);
        show(e.officeRepeater, false);
        show(e.boxRepeater, false);
        if (redList) list->setColor(colors::Red);
    };
    auto proceed = [&](bool yellowInBox) {
        show(e.officeGreen, true);
        show(yellowInBox ? e.boxYellow : e.boxGreen, true);
    };
    if (a == "Stůj") {
        item(0, 0);
        stop(true);
    }
    if (a == "Volno" && e.fullList) {
        item(1, -1);
        proceed(false);
    }
    if (a == "Výstraha") {
        item(2, 1);
        proceed(true);
    }
    if (a == "40 a volno" && e.fullList) {
        item(3, -1);
        proceed(false);
    }
    if (a == "40 a výstraha") {
        item(4, 2);
        proceed(true);
    }
    if (a == "40 a 40") {
        item(5, 3);
        proceed(true);
    }
    if (a == "PN") {
        item(6, 4);
        stop(false);
    }
    if (a == "Porucha") {
        item(7, 5);
        show(e.officeRepeater, false);
        show(e.boxRepeater, false);
        list->setColor(colors::Red);
    }
    preview(e.name);
    if (std::string(e.name) == "L") A1->Kmitac->setOn(true);
}

void exitChanged(const Exit& e) {
    for (const Ref<>* lamp : {&e.green, &e.red, &e.white, &e.yellow, &e.boxGreen, &e.boxWhite}) show(*lamp, false);
    forms::ListBox* list = e.list();
    list->setColor(colors::Lime);
    const std::string& a = e.cell()->text();
    if (a == "Stůj") {
        list->setItemIndex(0);
        show(e.red, true);
        list->setColor(colors::Red);
    }
    if (a == "Volno") {
        list->setItemIndex(1);
        show(e.green, true);
        show(e.boxGreen, true);
    }
    if (a == "40 a volno") {
        list->setItemIndex(2);
        show(e.green, true);
        show(e.yellow, true);
        show(e.boxGreen, true);
    }
    if (a == "Posun dovolen") {
        list->setItemIndex(3);
        show(e.white, true);
        show(e.boxWhite, true);
        list->setColor(colors::White);
    }
    if (a == "PN") {
        list->setItemIndex(4);
        show(e.red, true);
    }
    if (a == "Porucha") {
        list->setItemIndex(5);
        list->setColor(colors::Red);
    }
    preview(e.name);
}

void shuntingChanged() {
    show({&A5, &TA5::N1}, false);
    show({&A5, &TA5::N2}, false);
    show({&A8, &TA8::Se1Bila}, false);
    forms::ListBox* list = A1->C17;
    list->setColor(colors::White);
    const std::string& a = A1->C16->text();
    if (a == "Posun zakázán") {
        show({&A5, &TA5::N2}, true);
        list->setItemIndex(0);
        list->setColor(colors::Blue);
    }
    if (a == "Posun dovolen") {
        show({&A5, &TA5::N1}, true);
        show({&A8, &TA8::Se1Bila}, true);
        list->setItemIndex(1);
    }
    if (a == "Porucha") {
        list->setItemIndex(2);
        list->setColor(colors::Blue);
    }
    preview("Se1");
}

// A click on an aspect list forces its selected aspect into the cell.
void listClicked(forms::ListBox* list, forms::Edit* cell) {
    int i = list->itemIndex();
    if (i >= 0) cell->setText(list->items()[size_t(i)]);
}

}  // namespace

void previewRefresh() {
    for (forms::Shape* lamp : {A1->C51, A1->C52, A1->C53, A1->C54, A1->C55}) lamp->setVisible(false);
    A1->C53->setBrushColor(colors::Red);
    struct Named {
        const char* name;
        forms::Edit* cell;
        char kind;  // 'E' entrance, 'F' the entrance FS, 'X' exit, 'H' shunting
    };
    const Named signals[] = {{"L", A1->C03, 'E'},  {"S", A1->C06, 'E'},  {"FS", A1->C09, 'F'}, {"Se1", A1->C16, 'H'},
                             {"L1", A1->C19, 'X'}, {"L2", A1->C22, 'X'}, {"L3", A1->C25, 'X'}, {"L4", A1->C28, 'X'},
                             {"S1", A1->C31, 'X'}, {"S2", A1->C34, 'X'}, {"S3", A1->C37, 'X'}, {"S4", A1->C40, 'X'}};
    const std::string& chosen = A1->C49->text();
    for (const Named& s : signals) {
        if (chosen != s.name) continue;
        const std::string& a = s.cell->text();
        bool entrance = s.kind == 'E' || s.kind == 'F';
        if (a == "Stůj") A1->C53->setVisible(true);
        if (a == "Volno" && s.kind != 'F') A1->C52->setVisible(true);
        if (a == "Výstraha" && entrance) A1->C51->setVisible(true);
        if (a == "40 a volno" && s.kind != 'F') {
            A1->C52->setVisible(true);
            A1->C55->setVisible(true);
        }
        if (a == "40 a výstraha" && entrance) {
            A1->C51->setVisible(true);
            A1->C55->setVisible(true);
        }
        if (a == "40 a 40" && entrance) A1->C55->setVisible(true);
        if (a == "PN" && s.kind != 'H') A1->C53->setVisible(true);
        if (a == "Posun dovolen" && (s.kind == 'X' || s.kind == 'H')) A1->C54->setVisible(true);
        if (a == "Posun zakázán" && s.kind == 'H') A1->C53->setVisible(true);
        if (s.kind == 'H') A1->C53->setBrushColor(colors::Blue);
    }
}

void registerAspectHandlers(forms::HandlerRegistry& r) {
    for (const Entrance& e : entrances()) {
        std::string cell = e.cellName, list = e.listName;
        r.onNotify("TA1." + cell + "Change", [&e](forms::Control&) { entranceChanged(e); });
        r.onNotify("TA1." + list + "Click", [&e](forms::Control&) { listClicked(e.list(), e.cell()); });
    }
    for (const Exit& e : exits()) {
        std::string cell = e.cellName, list = e.listName;
        r.onNotify("TA1." + cell + "Change", [&e](forms::Control&) { exitChanged(e); });
        r.onNotify("TA1." + list + "Click", [&e](forms::Control&) { listClicked(e.list(), e.cell()); });
    }
    r.onNotify("TA1.C16Change", [](forms::Control&) { shuntingChanged(); });
    r.onNotify("TA1.C17Click", [](forms::Control&) { listClicked(A1->C17, A1->C16); });
    r.onNotify("TA1.C60Click", [](forms::Control&) { previewRefresh(); });
}

}  // namespace core
