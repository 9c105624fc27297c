// The blinker, the flasher of signal L and the warning banner: the views' animated and echoed
// indications, kept in step with the record. The blinker's phase is its own interval: a tick at
// 500 ms sets 501 and lights, a tick at 501 sets 500 and darkens.
#include "core/blinker.h"

#include <functional>
#include <vector>

#include "core/cell_words.h"
#include "core/refs.h"
#include "core/scenery.h"
#include "core/speed.h"
#include "core/windows.h"

using layouts::TA1;
using layouts::TA5;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

namespace colors = forms::colors;

struct BlinkRow {
    std::function<bool()> condition;
    std::vector<Ref<>> lamps;
};

bool aspectIs(forms::Edit* cell, const char* text) { return cell->text() == text; }
bool previewNames(const char* name) { return A1->C49->text() == name; }

// Rows whose lamps are shown in the on half and hidden in the off half while the condition holds.
const std::vector<BlinkRow>& blinkRows() {
    static const std::vector<BlinkRow> rows = [] {
        std::vector<BlinkRow> t = {
            {[] { return aspectIs(A1->C03, words::OutOfOrder); }, {{&A6, &TA6::LZelena}, {&A7, &TA7::ER}}},
            {[] { return aspectIs(A1->C06, words::OutOfOrder); }, {{&A6, &TA6::SZelena}, {&A8, &TA8::SZelena}}},
            {[] { return aspectIs(A1->C09, words::OutOfOrder); }, {{&A6, &TA6::FSZelena}, {&A8, &TA8::FSZelena}}},
            {[] { return A1->C12->checked(); }, {{&A6, &TA6::PrL}, {&A7, &TA7::EU}}},
            {[] { return A1->C13->checked(); }, {{&A6, &TA6::PrS}, {&A8, &TA8::PrS}}},
            {[] { return A1->C14->checked(); }, {{&A6, &TA6::PrFS}, {&A8, &TA8::PrFS}}},
            {[] { return aspectIs(A1->C16, words::OutOfOrder); }, {{&A8, &TA8::Se1Bila}}},
            {[] { return aspectIs(A1->C19, words::OutOfOrder); }, {{&A8, &TA8::L1Zelena}}},
            {[] { return aspectIs(A1->C22, words::OutOfOrder); }, {{&A8, &TA8::L2Zelena}}},
            {[] { return aspectIs(A1->C25, words::OutOfOrder); }, {{&A8, &TA8::L3Zelena}}},
            {[] { return aspectIs(A1->C28, words::OutOfOrder); }, {{&A8, &TA8::L4Zelena}}},
            {[] { return aspectIs(A1->C31, words::OutOfOrder); }, {{&A7, &TA7::EE}}},
            {[] { return aspectIs(A1->C34, words::OutOfOrder); }, {{&A7, &TA7::EA}}},
            {[] { return aspectIs(A1->C37, words::OutOfOrder); }, {{&A7, &TA7::EI}}},
            {[] { return aspectIs(A1->C40, words::OutOfOrder); }, {{&A7, &TA7::E5}}},
        };
        // Calling-on aspects: the white lamps, and the preview's white lamp while it shows that signal.
        struct Pn {
            forms::Edit* TA1::*cell;
            const char* name;
            std::vector<Ref<>> lamps;
        };
        const std::vector<Pn> pn = {
            {&TA1::C03, "L", {{&A6, &TA6::LBila}, {&A7, &TA7::ET}}},
            {&TA1::C06, "S", {{&A6, &TA6::SBila}, {&A8, &TA8::SBila}}},
            {&TA1::C09, "FS", {{&A6, &TA6::FSBila}, {&A8, &TA8::FSBila}}},
            {&TA1::C19, "L1", {{&A5, &TA5::J3}, {&A8, &TA8::L1Bila}}},
            {&TA1::C22, "L2", {{&A5, &TA5::H3}, {&A8, &TA8::L2Bila}}},
            {&TA1::C25, "L3", {{&A5, &TA5::L3}, {&A8, &TA8::L3Bila}}},
            {&TA1::C28, "L4", {{&A5, &TA5::F3}, {&A8, &TA8::L4Bila}}},
            {&TA1::C31, "S1", {{&A5, &TA5::KD}, {&A7, &TA7::ED}}},
            {&TA1::C34, "S2", {{&A5, &TA5::ID}, {&A7, &TA7::E9}}},
            {&TA1::C37, "S3", {{&A5, &TA5::MD}, {&A7, &TA7::EH}}},
            {&TA1::C40, "S4", {{&A5, &TA5::GD}, {&A7, &TA7::E4}}},
        };
        for (const Pn& p : pn) {
            auto cell = p.cell;
            t.push_back({[cell] { return aspectIs(A1->*cell, words::CallingOn); }, p.lamps});
            const char* name = p.name;
            t.push_back({[cell, name] { return aspectIs(A1->*cell, words::CallingOn) && previewNames(name); }, {{&A1, &TA1::C54}}});
        }
        // "40 a 40" of an entrance signal: the preview's upper yellow lamp while it shows that signal.
        for (auto [cell, name] : {std::pair{&TA1::C03, "L"}, std::pair{&TA1::C06, "S"}, std::pair{&TA1::C09, "FS"}})
            t.push_back({[cell, name] { return aspectIs(A1->*cell, words::FortyForty) && previewNames(name); }, {{&A1, &TA1::C51}}});
        // Level crossings closing or opening.
        auto moving = [](forms::Edit* cell) { return cell->text() == words::CrossingClosing || cell->text() == words::CrossingOpening; };
        t.push_back({[moving] { return moving(A1->PZM); }, {{&A6, &TA6::PZZM}, {&A8, &TA8::PZZM2}}});
        t.push_back({[moving] { return moving(A1->PZA); }, {{&A6, &TA6::PZZA}, {&A8, &TA8::PZZA2}}});
        t.push_back({[moving] { return moving(A1->PZX); }, {{&A6, &TA6::PZZX}, {&A8, &TA8::PZZX2}}});
        return t;
    }();
    return rows;
}

void half(bool on) {
    // The pause sign first: shown on the view that is visible, hidden on all four.
    if (paused()) {
        forEachViewFrame([on](layouts::ViewFrame& f) {
            if (!on) f.Pauza->setVisible(false);
            else if (f.form->visible()) f.Pauza->setVisible(true);
        });
    }
    for (const BlinkRow& row : blinkRows())
        if (row.condition())
            for (const Ref<>& lamp : row.lamps) show(lamp, on);
    // A ringing telephone line blinks its key's lamp.
    if (A6) {
        struct Line {
            forms::Edit* TA1::*cell;
            forms::Image* TA6::*lamp;
        };
        for (const Line& l : {Line{&TA1::ZpravaA, &TA6::F0}, Line{&TA1::ZpravaB, &TA6::F1}, Line{&TA1::ZpravaC, &TA6::F2}})
            if ((A1->*l.cell)->color() == colors::Red) (A6->*l.lamp)->assignFrom(on ? *A3->TelBilaOn : *A3->TelBilaOff);
    }
    // The label behind the platform view's number editor.
    if (A5 && A5->PA12->visible()) A5->PA07->setColor(on ? colors::Lime : colors::Green);
    // The signals drawn on the signal boxes' overviews (their blinking lamps).
    paintOverviewSignals();
}

// TA1.KmitacTimer.
void kmitacTimer(forms::Control&) {
    if (!A7) return;
    A7->Kmitac->setVisible(false);
    const std::string& a = A1->C03->text();
    if (a == words::FortyClear || a == words::FortyCaution || a == words::FortyForty || a == words::CallingOn) A7->Kmitac->setVisible(true);
}

// TA1.VarovaniChange, also of A1.PosledniVlakA.
void varovaniChange(forms::Control&) {
    const std::string text = A1->Varovani->text();
    forEachViewFrame([&](layouts::ViewFrame& f) {
        f.WarningText->setCaption(text);
        f.WarningBanner->setWidth(f.WarningText->width());
        f.WarningBanner->setLeft((f.form->width() - f.WarningBanner->width()) / 2);
    });
    forEachViewFrame([&](layouts::ViewFrame& f) { f.WarningBanner->setVisible(!text.empty()); });
    if (!text.empty()) A1->VarovaniT->setValue(6);
}

}  // namespace

void blikacTimer(forms::Control&) {
    if (A1->Blikac->interval() == 500) {
        A1->Blikac->setInterval(501);
        half(true);
    } else {
        A1->Blikac->setInterval(500);
        half(false);
    }
}

void registerBlinkerHandlers(forms::HandlerRegistry& r) {
    r.onNotify("TA1.BlikacTimer", blikacTimer);
    r.onNotify("TA1.KmitacTimer", kmitacTimer);
    r.onNotify("TA1.VarovaniChange", varovaniChange);
}

}  // namespace core
