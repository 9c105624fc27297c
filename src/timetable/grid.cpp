// The timetable grid: the row API over the cells of A2, the two half-row clearings and the
// window's close handler.
#include "timetable/grid.h"

#include "core/windows.h"
#include "platform/guards.h"

using layouts::TA2;

namespace timetable {

namespace {

using forms::colors::White;

// The ten vehicle images of each row.
using VehicleMember = forms::Image* TA2::*;
constexpr VehicleMember kVehicles[RowCount][VehicleCount] = {
    {&TA2::Vlak1a, &TA2::Vlak1b, &TA2::Vlak1c, &TA2::Vlak1d, &TA2::Vlak1e, &TA2::Vlak1f, &TA2::Vlak1g, &TA2::Vlak1h, &TA2::Vlak1i, &TA2::Vlak1j},
    {&TA2::Vlak2a, &TA2::Vlak2b, &TA2::Vlak2c, &TA2::Vlak2d, &TA2::Vlak2e, &TA2::Vlak2f, &TA2::Vlak2g, &TA2::Vlak2h, &TA2::Vlak2i, &TA2::Vlak2j},
    {&TA2::Vlak3a, &TA2::Vlak3b, &TA2::Vlak3c, &TA2::Vlak3d, &TA2::Vlak3e, &TA2::Vlak3f, &TA2::Vlak3g, &TA2::Vlak3h, &TA2::Vlak3i, &TA2::Vlak3j},
    {&TA2::Vlak4a, &TA2::Vlak4b, &TA2::Vlak4c, &TA2::Vlak4d, &TA2::Vlak4e, &TA2::Vlak4f, &TA2::Vlak4g, &TA2::Vlak4h, &TA2::Vlak4i, &TA2::Vlak4j},
    {&TA2::Vlak5a, &TA2::Vlak5b, &TA2::Vlak5c, &TA2::Vlak5d, &TA2::Vlak5e, &TA2::Vlak5f, &TA2::Vlak5g, &TA2::Vlak5h, &TA2::Vlak5i, &TA2::Vlak5j},
    {&TA2::Vlak6a, &TA2::Vlak6b, &TA2::Vlak6c, &TA2::Vlak6d, &TA2::Vlak6e, &TA2::Vlak6f, &TA2::Vlak6g, &TA2::Vlak6h, &TA2::Vlak6i, &TA2::Vlak6j},
    {&TA2::Vlak7a, &TA2::Vlak7b, &TA2::Vlak7c, &TA2::Vlak7d, &TA2::Vlak7e, &TA2::Vlak7f, &TA2::Vlak7g, &TA2::Vlak7h, &TA2::Vlak7i, &TA2::Vlak7j},
    {&TA2::Vlak8a, &TA2::Vlak8b, &TA2::Vlak8c, &TA2::Vlak8d, &TA2::Vlak8e, &TA2::Vlak8f, &TA2::Vlak8g, &TA2::Vlak8h, &TA2::Vlak8i, &TA2::Vlak8j},
    {&TA2::Vlak9a, &TA2::Vlak9b, &TA2::Vlak9c, &TA2::Vlak9d, &TA2::Vlak9e, &TA2::Vlak9f, &TA2::Vlak9g, &TA2::Vlak9h, &TA2::Vlak9i, &TA2::Vlak9j},
    {&TA2::Vlak10a, &TA2::Vlak10b, &TA2::Vlak10c, &TA2::Vlak10d, &TA2::Vlak10e, &TA2::Vlak10f, &TA2::Vlak10g, &TA2::Vlak10h, &TA2::Vlak10i, &TA2::Vlak10j},
    {&TA2::Vlak11a, &TA2::Vlak11b, &TA2::Vlak11c, &TA2::Vlak11d, &TA2::Vlak11e, &TA2::Vlak11f, &TA2::Vlak11g, &TA2::Vlak11h, &TA2::Vlak11i, &TA2::Vlak11j},
    {&TA2::Vlak12a, &TA2::Vlak12b, &TA2::Vlak12c, &TA2::Vlak12d, &TA2::Vlak12e, &TA2::Vlak12f, &TA2::Vlak12g, &TA2::Vlak12h, &TA2::Vlak12i, &TA2::Vlak12j},
    {&TA2::Vlak13a, &TA2::Vlak13b, &TA2::Vlak13c, &TA2::Vlak13d, &TA2::Vlak13e, &TA2::Vlak13f, &TA2::Vlak13g, &TA2::Vlak13h, &TA2::Vlak13i, &TA2::Vlak13j},
    {&TA2::Vlak14a, &TA2::Vlak14b, &TA2::Vlak14c, &TA2::Vlak14d, &TA2::Vlak14e, &TA2::Vlak14f, &TA2::Vlak14g, &TA2::Vlak14h, &TA2::Vlak14i, &TA2::Vlak14j},
    {&TA2::Vlak15a, &TA2::Vlak15b, &TA2::Vlak15c, &TA2::Vlak15d, &TA2::Vlak15e, &TA2::Vlak15f, &TA2::Vlak15g, &TA2::Vlak15h, &TA2::Vlak15i, &TA2::Vlak15j},
    {&TA2::Vlak16a, &TA2::Vlak16b, &TA2::Vlak16c, &TA2::Vlak16d, &TA2::Vlak16e, &TA2::Vlak16f, &TA2::Vlak16g, &TA2::Vlak16h, &TA2::Vlak16i, &TA2::Vlak16j},
};


}  // namespace

namespace detail {

forms::Edit* TA2::* const kCells[RowCount][ColumnCount] = {
    {&TA2::B3, &TA2::B4, &TA2::B5, &TA2::B6, &TA2::B7, &TA2::B8, &TA2::B9, &TA2::C0, &TA2::C1, &TA2::C2, &TA2::C3, &TA2::C4, &TA2::Poznamka01, &TA2::C5a, &TA2::C5b, &TA2::C5},
    {&TA2::C6, &TA2::C7, &TA2::C8, &TA2::C9, &TA2::D0, &TA2::D1, &TA2::D2, &TA2::D3, &TA2::D4, &TA2::D5, &TA2::D6, &TA2::D7, &TA2::Poznamka02, &TA2::D8a, &TA2::D8b, &TA2::D8},
    {&TA2::D9, &TA2::E0, &TA2::E1, &TA2::E2, &TA2::E3, &TA2::E4, &TA2::E5, &TA2::E6, &TA2::E7, &TA2::E8, &TA2::E9, &TA2::F0, &TA2::Poznamka03, &TA2::F1a, &TA2::F1b, &TA2::F1},
    {&TA2::F2, &TA2::F3, &TA2::F4, &TA2::F5, &TA2::F6, &TA2::F7, &TA2::F8, &TA2::F9, &TA2::G0, &TA2::G1, &TA2::G2, &TA2::G3, &TA2::Poznamka04, &TA2::G4a, &TA2::G4b, &TA2::G4},
    {&TA2::G6, &TA2::G7, &TA2::G8, &TA2::G9, &TA2::H0, &TA2::H1, &TA2::H2, &TA2::H3, &TA2::H4, &TA2::H5, &TA2::H6, &TA2::H7, &TA2::Poznamka05, &TA2::H8a, &TA2::H8b, &TA2::H8},
    {&TA2::H9, &TA2::I0, &TA2::I1, &TA2::I2, &TA2::I3, &TA2::I4, &TA2::I5, &TA2::I6, &TA2::I7, &TA2::I8, &TA2::I9, &TA2::J0, &TA2::Poznamka06, &TA2::J1a, &TA2::J1b, &TA2::J1},
    {&TA2::J2, &TA2::J3, &TA2::J4, &TA2::J5, &TA2::J6, &TA2::J7, &TA2::J8, &TA2::J9, &TA2::K0, &TA2::K1, &TA2::K2, &TA2::K3, &TA2::Poznamka07, &TA2::K4a, &TA2::K4b, &TA2::K4},
    {&TA2::K5, &TA2::K6, &TA2::K7, &TA2::K8, &TA2::K9, &TA2::L0, &TA2::L1, &TA2::L2, &TA2::L3, &TA2::L4, &TA2::L5, &TA2::L6, &TA2::Poznamka08, &TA2::L7a, &TA2::L7b, &TA2::L7},
    {&TA2::L8, &TA2::L9, &TA2::M0, &TA2::M1, &TA2::M2, &TA2::M3, &TA2::M4, &TA2::M5, &TA2::M6, &TA2::M7, &TA2::M8, &TA2::M9, &TA2::Poznamka09, &TA2::N0a, &TA2::N0b, &TA2::N0},
    {&TA2::N2, &TA2::N3, &TA2::N4, &TA2::N5, &TA2::N6, &TA2::N7, &TA2::N8, &TA2::N9, &TA2::O0, &TA2::O1, &TA2::O2, &TA2::O3, &TA2::Poznamka10, &TA2::O4a, &TA2::O4b, &TA2::O4},
    {&TA2::O5, &TA2::O6, &TA2::O7, &TA2::O8, &TA2::O9, &TA2::P0, &TA2::P1, &TA2::P2, &TA2::P3, &TA2::P4, &TA2::P5, &TA2::P6, &TA2::Poznamka11, &TA2::P7a, &TA2::P7b, &TA2::P7},
    {&TA2::P8, &TA2::P9, &TA2::Q0, &TA2::Q1, &TA2::Q2, &TA2::Q3, &TA2::Q4, &TA2::Q5, &TA2::Q6, &TA2::Q7, &TA2::Q8, &TA2::Q9, &TA2::Poznamka12, &TA2::R0a, &TA2::R0b, &TA2::R0},
    {&TA2::R1, &TA2::R2, &TA2::R3, &TA2::R4, &TA2::R5, &TA2::R6, &TA2::R7, &TA2::R8, &TA2::R9, &TA2::S0, &TA2::S1, &TA2::S2, &TA2::Poznamka13, &TA2::S3a, &TA2::S3b, &TA2::S3},
    {&TA2::S4, &TA2::S5, &TA2::S6, &TA2::S7, &TA2::S8, &TA2::S9, &TA2::T0, &TA2::T1, &TA2::T2, &TA2::T3, &TA2::T4, &TA2::T5, &TA2::Poznamka14, &TA2::T6a, &TA2::T6b, &TA2::T6},
    {&TA2::T7, &TA2::T8, &TA2::T9, &TA2::U0, &TA2::U1, &TA2::U2, &TA2::U3, &TA2::U4, &TA2::U5, &TA2::U6, &TA2::U7, &TA2::U8, &TA2::Poznamka15, &TA2::U9a, &TA2::U9b, &TA2::U9},
    {&TA2::V0, &TA2::V1, &TA2::V2, &TA2::V3, &TA2::V4, &TA2::V5, &TA2::V6, &TA2::V7, &TA2::V8, &TA2::V9, &TA2::W0, &TA2::W1, &TA2::Poznamka16, &TA2::W2a, &TA2::W2b, &TA2::W2},
};

void outOfGrid(int row, int index, const char* what) {
    throw std::out_of_range(std::string("timetable grid: no ") + what + " " + std::to_string(index) + " in row " +
                            std::to_string(row));
}

}  // namespace detail

forms::Image& Row::vehicle(int k) const {
    if (unsigned(n_ - 1) >= unsigned(RowCount) || unsigned(k) >= unsigned(VehicleCount)) [[unlikely]]
        detail::outOfGrid(n_, k, "vehicle");
    return *(A2->*kVehicles[n_ - 1][k]);
}

void Row::clearInbound() const {
    setColor(col::NeighbourDeparture, White);
    for (int c : {col::From, col::NeighbourDeparture, col::Arrival, col::RunningTimeIn}) setText(c, "");
    if (text(col::Direction).empty()) {
        setColor(col::Number, White);
        for (int c : {col::Number, col::Track, col::Note, col::CasOdjezdu}) setText(c, "");
    }
}

void Row::clearOutbound(Note note) const {
    setColor(col::Departure, White);
    for (int c : {col::Track, col::Departure, col::NeighbourArrival, col::RunningTimeOut, col::Direction, col::Length,
                  col::Weight, col::CasOdjezdu})
        setText(c, "");
    if (note == Note::Clear) setText(col::Note, "");
    if (text(col::From).empty()) {
        setColor(col::Number, White);
        setText(col::Number, "");
    }
}

const std::array<Row, RowCount>& rows() {
    static constexpr std::array<Row, RowCount> all = {Row(1), Row(2),  Row(3),  Row(4),  Row(5),  Row(6),
                                                      Row(7), Row(8),  Row(9),  Row(10), Row(11), Row(12),
                                                      Row(13), Row(14), Row(15), Row(16)};
    return all;
}

std::vector<Row> rowsOf(const std::string& trainNumber) {
    std::vector<Row> found;
    if (trainNumber.empty()) return found;  // an empty number is no train, not every free row
    for (Row r : rows())
        if (r.text(col::Number) == trainNumber) found.push_back(r);
    return found;
}

std::string neighbourName(char line) {
    switch (line) {
        case 'A': return A1->StaniceA1->text();
        case 'B': return A1->StaniceB1->text();
        default: return A1->StaniceC1->text();
    }
}

std::string clockTime(int line) { return A1->Hodina->line(line) + ":" + A1->Minuta->line(line); }

bool isClockTime(const std::string& time, int line) {
    const std::string& h = A1->Hodina->line(line);
    const std::string& m = A1->Minuta->line(line);
    return time.size() == h.size() + 1 + m.size() && time.compare(0, h.size(), h) == 0 && time[h.size()] == ':' &&
           time.compare(h.size() + 1, m.size(), m) == 0;
}

void formClose(forms::Control&, forms::CloseAction&) {
    forms::guardError("20A2.", [] {
        A2->hide();
        for (forms::Form* view : {static_cast<forms::Form*>(A5), static_cast<forms::Form*>(A6),
                                  static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8),
                                  static_cast<forms::Form*>(A9)}) {
            if (view && !view->enabled()) {
                view->setEnabled(true);
                view->show();
            }
        }
    });
}

}  // namespace timetable
