// Our own scenery on the views, kept in step with the cells: a table of the labels that name a
// neighbour (with the words around the name) and a table of the light signals drawn on the signal
// boxes' overviews.
#include "core/scenery.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/aspects.h"
#include "core/cell_words.h"
#include "core/refs.h"
#include "core/windows.h"

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

// A label of the scenery and its text: "{A}", "{B}" and "{C}" stand for the present names of the
// neighbours on lines A, B and C.
struct NamedLabel {
    Ref<forms::Label> label;
    const char* text;
};

const std::vector<NamedLabel>& namedLabels() {
    static const std::vector<NamedLabel> t = {
        // The block post panel's plan of line A.
        {.label = {&A1, &TA1::TratKralinJmeno}, .text = "{A}"},
        // The office: the desk's headings, the plates of the lines and the track diagram.
        {.label = {&A6, &TA6::NadpisA}, .text = "{A}"},
        {.label = {&A6, &TA6::NadpisB}, .text = "{B}"},
        {.label = {&A6, &TA6::NadpisC}, .text = "{C}"},
        {.label = {&A6, &TA6::TratA}, .text = "{A}"},
        {.label = {&A6, &TA6::TratB}, .text = "{C}"},
        {.label = {&A6, &TA6::TratC}, .text = "{B}"},
        {.label = {&A6, &TA6::DeskaTratA}, .text = "{A}"},
        {.label = {&A6, &TA6::DeskaTratB}, .text = "{B}"},
        {.label = {&A6, &TA6::DeskaTratC}, .text = "{C}"},
        // St.1: the route table, the desk's plate and the overview.
        {.label = {&A7, &TA7::Tabulka3}, .text = "{A} – 4. kolej"},
        {.label = {&A7, &TA7::Tabulka5}, .text = "{A} – 1. kolej"},
        {.label = {&A7, &TA7::Tabulka7}, .text = "{A} – 2. kolej"},
        {.label = {&A7, &TA7::Tabulka9}, .text = "{A} – 3. kolej"},
        {.label = {&A7, &TA7::Popis1}, .text = "St. 1 – zhlaví směr {A}"},
        {.label = {&A7, &TA7::Popis7}, .text = "{A}"},
        {.label = {&A7, &TA7::ScenaSmerA}, .text = "{A} →"},
        // St.2: the route table, the desk's plates and the overview.
        {.label = {&A8, &TA8::Tabulka3}, .text = "{B} – 4. kolej"},
        {.label = {&A8, &TA8::Tabulka5}, .text = "{B} – 1. kolej"},
        {.label = {&A8, &TA8::Tabulka7}, .text = "{B} – 2. kolej"},
        {.label = {&A8, &TA8::Tabulka9}, .text = "{B} – 3. kolej"},
        {.label = {&A8, &TA8::Tabulka11}, .text = "{C} – 4. kolej"},
        {.label = {&A8, &TA8::Tabulka13}, .text = "{C} – 1. kolej"},
        {.label = {&A8, &TA8::Tabulka15}, .text = "{C} – 2. kolej"},
        {.label = {&A8, &TA8::Tabulka17}, .text = "{C} – 3. kolej"},
        {.label = {&A8, &TA8::Popis1}, .text = "St. 2 – zhlaví směr {B} a {C}"},
        {.label = {&A8, &TA8::Popis7}, .text = "{B}"},
        {.label = {&A8, &TA8::Popis8}, .text = "{C}"},
        {.label = {&A8, &TA8::ScenaSmerB}, .text = "← {B}"},
        {.label = {&A8, &TA8::ScenaSmerC}, .text = "← {C}"},
    };
    return t;
}

std::string withNames(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
            switch (text[i + 1]) {
                case 'A': out += A1->StaniceA1->text(); i += 2; continue;
                case 'B': out += A1->StaniceB1->text(); i += 2; continue;
                case 'C': out += A1->StaniceC1->text(); i += 2; continue;
                default: break;
            }
        }
        out += text[i];
    }
    return out;
}

// A signal drawn on an overview: its five-lamp head (upper yellow, green, red, white, lower yellow
// from the top) and its distant signal's two lamps (yellow over green), with the distant signal's
// fault box.
struct OverviewSignal {
    const char* name;  // as the aspects name it
    forms::Edit* TA1::*aspect;
    forms::CheckBox* TA1::*distantFault;
    std::function<const std::array<forms::Image*, 5>*()> head;
    std::function<const std::array<forms::Image*, 2>*()> distant;
};

const std::vector<OverviewSignal>& overviewSignals() {
    static const std::vector<OverviewSignal> t = {
        {.name = "L",
         .aspect = &TA1::C03,
         .distantFault = &TA1::C12,
         .head = [] { return A7 ? &A7->ScenaL : nullptr; },
         .distant = [] { return A7 ? &A7->ScenaPrL : nullptr; }},
        {.name = "S",
         .aspect = &TA1::C06,
         .distantFault = &TA1::C13,
         .head = [] { return A8 ? &A8->ScenaS : nullptr; },
         .distant = [] { return A8 ? &A8->ScenaPrS : nullptr; }},
        {.name = "FS",
         .aspect = &TA1::C09,
         .distantFault = &TA1::C14,
         .head = [] { return A8 ? &A8->ScenaFS : nullptr; },
         .distant = [] { return A8 ? &A8->ScenaPrFS : nullptr; }},
    };
    return t;
}

// What a distant signal announces of its main signal's aspect: green for a proceed aspect at line
// speed, yellow for stop, and yellow blinking for 40 km/h; dark before the first aspect and while
// the distant signal is out of order.
enum class Announce { Dark, Yellow, Green, Forty };

Announce announced(const std::string& aspect) {
    if (aspect == words::Clear || aspect == words::Caution) return Announce::Green;
    if (aspect == words::FortyClear || aspect == words::FortyCaution || aspect == words::FortyForty) return Announce::Forty;
    if (aspect == words::Stop || aspect == words::CallingOn || aspect == words::OutOfOrder) return Announce::Yellow;
    return Announce::Dark;
}

}  // namespace

void nameNeighbours() {
    if (!A1) return;
    for (const NamedLabel& n : namedLabels())
        if (forms::Label* l = n.label()) l->setCaption(withNames(n.text));
}

void paintOverviewSignals() {
    if (!A1) return;
    const bool litHalf = A1->Blikac->interval() == 501;
    for (const OverviewSignal& s : overviewSignals()) {
        if (const auto* head = s.head()) {
            const HeadLamps h = headLamps(s.name);
            for (unsigned i = 0; i < head->size(); ++i) {
                const unsigned bit = 1u << i;
                (*head)[i]->setVisible((h.lit & bit) || ((h.blinking & bit) && litHalf));
            }
        }
        if (const auto* distant = s.distant()) {
            Announce a = announced((A1->*s.aspect)->text());
            if ((A1->*s.distantFault)->checked()) a = Announce::Dark;
            (*distant)[0]->setVisible(a == Announce::Yellow || (a == Announce::Forty && litHalf));
            (*distant)[1]->setVisible(a == Announce::Green);
        }
    }
}

void registerSceneryHandlers(forms::HandlerRegistry& r) {
    for (const char* view : {"TA6", "TA7", "TA8"}) r.onNotify(std::string(view) + ".FormShow", [](forms::Control&) { nameNeighbours(); });
}

}  // namespace core
