// Track, section and crossing indicators: small lamps of the desks that follow text cells of the
// record. A track or section lamp is dark at "Volná" and lit at any other text; a crossing lamp is
// lit when closed, dark when open, and left as it is while closing or opening (the blinker blinks it).
#include "core/indicators.h"

#include <vector>

#include "core/cell_words.h"
#include "core/refs.h"
#include "core/windows.h"

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace core {

namespace {

struct Indicator {
    const char* cell;
    Ref<forms::TextControl> text;
    std::vector<Ref<>> lamps;
};

const std::vector<Indicator>& occupancy() {
    static const std::vector<Indicator> t = {
        {"Kolej1", {&A1, &TA1::Kolej1}, {{&A6, &TA6::Kolej1}, {&A7, &TA7::EC}, {&A8, &TA8::Kolej1}}},
        {"Kolej2", {&A1, &TA1::Kolej2}, {{&A6, &TA6::Kolej2}, {&A7, &TA7::E8}, {&A8, &TA8::Kolej2}}},
        {"Kolej3", {&A1, &TA1::Kolej3}, {{&A6, &TA6::Kolej3}, {&A7, &TA7::EG}, {&A8, &TA8::Kolej3}}},
        {"Kolej4", {&A1, &TA1::Kolej4}, {{&A6, &TA6::Kolej4}, {&A7, &TA7::E3}, {&A8, &TA8::Kolej4}}},
        {"KO1", {&A1, &TA1::KO1}, {{&A8, &TA8::KO1}}},
        {"KO2", {&A1, &TA1::KO2}, {{&A8, &TA8::KO2}}},
        {"KO3", {&A1, &TA1::KO3}, {{&A8, &TA8::KO3}}},
        {"KO4", {&A1, &TA1::KO4}, {{&A8, &TA8::KO4}}},
        {"KO5", {&A1, &TA1::KO5}, {{&A8, &TA8::KO5}}},
        {"IK1", {&A1, &TA1::IK1}, {{&A7, &TA7::EP}}},
        {"IK2", {&A1, &TA1::IK2}, {{&A7, &TA7::EF}}},
        {"IK4", {&A1, &TA1::IK4}, {{&A7, &TA7::EB}}},
        {"IK3", {&A1, &TA1::IK3}, {{&A7, &TA7::EJ}}},
        {"IK5", {&A1, &TA1::IK5}, {{&A7, &TA7::E6}}},
        {"IK9", {&A1, &TA1::IK9}, {{&A8, &TA8::IK9}}},
        {"IK7", {&A1, &TA1::IK7}, {{&A8, &TA8::IK7}}},
        {"IK8", {&A1, &TA1::IK8}, {{&A8, &TA8::IK8}}},
        {"IK6", {&A1, &TA1::IK6}, {{&A8, &TA8::IK6}}},
        {"IK10", {&A1, &TA1::IK10}, {{&A8, &TA8::IK10}}},
        {"IK11", {&A1, &TA1::IK11}, {{&A8, &TA8::IK11}}},
        {"IKA", {&A1, &TA1::IKA}, {{&A7, &TA7::IKA}}},
        {"IKB", {&A1, &TA1::IKB}, {{&A8, &TA8::IKB}}},
        {"IKC", {&A1, &TA1::IKC}, {{&A8, &TA8::IKC}}},
    };
    return t;
}

struct Crossing {
    const char* cell;
    Ref<forms::TextControl> text;
    Ref<> office, box;
};

const std::vector<Crossing>& crossings() {
    static const std::vector<Crossing> t = {
        {"PZM", {&A1, &TA1::PZM}, {&A6, &TA6::PZZM}, {&A8, &TA8::PZZM2}},
        {"PZA", {&A1, &TA1::PZA}, {&A6, &TA6::PZZA}, {&A8, &TA8::PZZA2}},
        {"PZX", {&A1, &TA1::PZX}, {&A6, &TA6::PZZX}, {&A8, &TA8::PZZX2}},
    };
    return t;
}

// What a crossing's text does to its office lamp; the St.2 lamp then takes the office lamp's state.
// A text without a row (and a crossing closing or opening) leaves the lamp as it is, for the
// blinker to blink.
enum class Office { Dark, Lit, Unchanged };
struct CrossingRow {
    const char* text;
    Office office;
};
const CrossingRow crossingStates[] = {
    {words::CrossingOpen, Office::Dark},
    {words::CrossingClosing, Office::Unchanged},
    {words::CrossingClosed, Office::Lit},
    {words::CrossingOpening, Office::Unchanged},
};

}  // namespace

void registerIndicatorHandlers(forms::HandlerRegistry& r) {
    for (const Indicator& i : occupancy()) {
        r.onNotify(std::string("TA1.") + i.cell + "Change", [&i](forms::Control&) {
            bool lit = i.text()->text() != words::Free;
            for (const Ref<>& lamp : i.lamps) show(lamp, lit);
        });
    }
    for (const Crossing& c : crossings()) {
        r.onNotify(std::string("TA1.") + c.cell + "Change", [&c](forms::Control&) {
            const std::string& s = c.text()->text();
            for (const CrossingRow& row : crossingStates)
                if (s == row.text && row.office != Office::Unchanged) show(c.office, row.office == Office::Lit);
            if (forms::Control* office = c.office()) show(c.box, office->visible());
        });
    }
}

}  // namespace core
