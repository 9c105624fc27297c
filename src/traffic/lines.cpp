// The table of the three lines.
#include "traffic/lines.h"

#include "core/lines.h"

using layouts::TA1;
using layouts::TA7;
using layouts::TA8;

namespace traffic {

namespace {

// The line trains of the signal boxes' overviews, section by section.
TrainPictures vlakA1() { return A7 ? A7->LineTrains[0].Cars : TrainPictures{}; }
// The window is looked up at each call, not when the table is built. While A7 is null the result
// holds null pictures, which movePictures takes as nothing to move.
TrainPictures vlakA2() { return A7 ? A7->LineTrains[1].Cars : TrainPictures{}; }
TrainPictures vlakA3() { return A7 ? A7->LineTrains[2].Cars : TrainPictures{}; }
TrainPictures vlakA4() { return A7 ? A7->LineTrains[3].Cars : TrainPictures{}; }
// Slots 0 and 1 belong to line B, the far section first, and slot 2 to the single section of line
// C.
TrainPictures vlakB2() { return A8 ? A8->LineTrains[0].Cars : TrainPictures{}; }
TrainPictures vlakB() { return A8 ? A8->LineTrains[1].Cars : TrainPictures{}; }
TrainPictures vlakC() { return A8 ? A8->LineTrains[2].Cars : TrainPictures{}; }

// A train passing from A1 into A2 is shown as the last train handed on along line A.
void showLastTrainA() {
    // The number can be read from TratA2 because handOver writes the new section's occupant before
    // it calls onEntry.
    A1->PosledniVlakA->setText(A1->TratA2->text());
    A1->PosledniVlakA->setColor(forms::colors::Lime);
}

// A train passing from A3 into A4 has passed the block post Roklina: its inbound field shows it.
void passedBlockPost() { A1->NavBDo->setValue(6); }
// A train going out from A3 into A2 has passed it the other way: the field of trains from the
// station returns to rest.
void passedBlockPostOut() { A1->NavBOd->setValue(1); }

// What a line's station end takes from the table of lines: the way its trains come in (from the
// line's end of the station towards the other), the cells of its route, signal, block windows and
// sections, the box and its signal key, the office's departure lamp, and the lines at the other
// end of the station, where a train through the station leaves (by their letters).
Stanice stationEnd(core::Line line, Stanice st) {
    // The caller passes st with the cells that only this line's station end has; the assignments
    // below add what the table of lines knows and overwrite anything the caller set in those
    // fields.
    const core::LineDef& l = core::line(line);
    const core::BoxDesk& box = core::boxDesk(l.box);
    // Screen positions grow to the right, so trains coming in at a box on the right move by
    // falling positions, -1, and at the other box by rising ones, +1.
    st.entryDirection = box.side == core::Side::Right ? -1 : +1;
    // This is the readout cell, not the line's route cell: the box drives keep the two apart and
    // lock a route only while both hold the same number.
    st.route = l.readout;
    st.entranceAspect = l.entrance;
    st.blockIn = l.arrival.block;
    st.blockOut = l.departure.block;
    st.lineEnd = l.lineEnd;
    st.exitSection = l.exitSection;
    st.entrySections = l.entrySections;
    st.box = box.window;
    st.key = l.signalKey;
    st.keyFrame = box.ram;
    st.keyNeutral = l.signalKeyNeutral;
    st.keyEntry = l.entranceTurn;
    st.keyExit = l.exitTurn();
    st.departureLamp = l.departureLamp;
    // The station end keeps only a character pointer, so the text must outlive this call: one
    // static string per line holds it. The pointer stays good because linky() builds each line
    // once and nothing else changes these strings.
    static std::array<std::string, 3> onward;
    std::string& letters = onward[size_t(line)];
    letters.clear();
    for (const core::LineDef& x : core::lines())
        if (core::atOtherEnd(line, x.line)) letters += x.letter;
    st.onward = letters.c_str();
    return st;
}

}  // namespace

// The order of both levels matters. The lines stand as A, B, C, since linka() and VlakyOd pick
// them by index. The sections run from the neighbour to the station, since handOver passes a train
// from each one to the next: on line A from TratA1 through to TratA4, calling onEntry at TratA2
// and TratA4. Line C has one section, so its trains are never handed on along the line and it
// names no time cell.
const std::array<Linka, 3>& linky() {
    // Built at the first call, so the table does not depend on the order in which static objects
    // of different source files are set up. References to its lines stay valid from then on.
    static const std::array<Linka, 3> lines = {{
        {.name = core::line(core::Line::A).letter,
         .factor = 15,
         .sections = {{.usek = {&TA1::TratA1, &TA1::StavVlakA1, &TA1::CasVlakA1}, .pictures = vlakA1},
                      {.usek = {&TA1::TratA2, &TA1::StavVlakA2, &TA1::CasVlakA2},
                       .pictures = vlakA2,
                       .onEntry = showLastTrainA,
                       .onOutboundEntry = passedBlockPostOut},
                      {.usek = {&TA1::TratA3, &TA1::StavVlakA3, &TA1::CasVlakA3}, .pictures = vlakA3},
                      {.usek = {&TA1::TratA4, &TA1::StavVlakA4, &TA1::CasVlakA4},
                       .pictures = vlakA4,
                       .lineUp = LineUp::BeyondRight,
                       .onEntry = passedBlockPost}},
         .zprava = &TA1::ZpravaA,
         .smer = &TA1::SmerA,
         .stanice = &TA1::StaniceA1,
         .staniceDo = &TA1::StaniceA4,
         .odjezd = &TA1::OdjezdA,
         .departureHold = 135,
         .blockPost = true,
         .entranceList = &TA1::C04,
         .entryTimer = &TA1::TimerVlakAOd,
         .entrySpeed = &TA1::VlakAOd,
         .station = stationEnd(core::Line::A, {.exitTimer = &TA1::TimerVlakADo,
                                               .exitSpeed = &TA1::VlakADo,
                                               .entryTrack = &TA1::KolejVlakA,
                                               .entryNumber = &TA1::KolejCisloA,
                                               .entryPhase = &TA1::KolejStavA,
                                               .exitTrack = &TA1::KolejVlakADo,
                                               .engineSlot = "1",
                                               .overview = {&A7, &TA7::Nahled},
                                               .arrivalField = &TA1::PHDOd,
                                               .onwardByRoute = true,
                                               .entryError = "A1TAO"}),
         .lastTrain = {&A1, &TA1::PosledniVlakA},
         .arrivalHold = -6,
         .finishesAtArrival = false},
        {.name = core::line(core::Line::B).letter,
         .factor = 30,
         .sections = {{.usek = {&TA1::TratB2, &TA1::StavVlakB2, &TA1::CasVlakB2}, .pictures = vlakB2},
                      {.usek = {&TA1::TratB1, &TA1::StavVlakB1, &TA1::CasVlakB1},
                       .pictures = vlakB,
                       .lineUp = LineUp::BeyondLeft}},
         .zprava = &TA1::ZpravaB,
         .smer = &TA1::SmerB,
         .stanice = &TA1::StaniceB1,
         .staniceDo = &TA1::StaniceB4,
         .odjezd = &TA1::OdjezdB,
         .departureHold = 120,
         .entranceList = &TA1::C07,
         .entryTimer = &TA1::TimerVlakBOd,
         .entrySpeed = &TA1::VlakBOd,
         .station = stationEnd(core::Line::B, {.exitTimer = &TA1::TimerVlakBDo,
                                               .exitSpeed = &TA1::VlakBDo,
                                               .entryTrack = &TA1::KolejVlakB,
                                               .entryNumber = &TA1::KolejCisloB,
                                               .entryPhase = &TA1::KolejStavB,
                                               .exitTrack = &TA1::KolejVlakBDo,
                                               .engineSlot = "10",
                                               .overview = {&A8, &TA8::Nahled},
                                               .onwardByRoute = false,
                                               .putsBackVolno = {false, false, true, false},
                                               .entryError = "A1TBO"}),
         .lastTrain = {&A1, &TA1::PosledniVlakB},
         .arrivalHold = -6,
         .finishesAtArrival = true},
        {.name = core::line(core::Line::C).letter,
         .factor = 60,
         .sections = {{.usek = {&TA1::TratC, &TA1::StavVlakC}, .pictures = vlakC}},
         .zprava = &TA1::ZpravaC,
         .smer = &TA1::SmerC,
         .stanice = &TA1::StaniceC1,
         .staniceDo = &TA1::StaniceC4,
         .odjezd = &TA1::OdjezdC,
         .departureHold = 120,
         .entranceList = &TA1::C10,
         .entryTimer = &TA1::TimerVlakCOd,
         .entrySpeed = &TA1::VlakCOd,
         .station = stationEnd(core::Line::C, {.exitTimer = &TA1::TimerVlakCDo,
                                               .exitSpeed = &TA1::VlakCDo,
                                               .entryTrack = &TA1::KolejVlakC,
                                               .entryNumber = &TA1::KolejCisloC,
                                               .entryPhase = &TA1::KolejStavC,
                                               .exitTrack = &TA1::KolejVlakCDo,
                                               .engineSlot = "10",
                                               .overview = {&A8, &TA8::Nahled},
                                               .onwardByRoute = false,
                                               .putsBackVolno = {false, false, true, false},
                                               .crossingStart = &TA1::OdjezdVlakC,
                                               .entryError = "A1TCO"}),
         .arrivalHold = -4,
         .finishesAtArrival = true},
    }};
    return lines;
}

// 'A' gives 0 and 'C' gives 2. Any other character throws std::out_of_range from at(), one below
// 'A' too, as its negative difference becomes a huge index.
const Linka& linka(char name) { return linky().at(size_t(name - 'A')); }

// False also when the key's or the frame's picture is not there, so false alone does not prove
// that the key stands in another position.
bool Stanice::keyTurned(core::desk::Key turned) const {
    const forms::Image* k = key();
    const forms::Image* f = keyFrame();
    // Only the key's horizontal distance from its frame is used: the frame may stand anywhere in
    // the window, and the key's height plays no part.
    return k && f && core::desk::keyAt(k->left() - f->left(), keyNeutral) == turned;
}

// Marks act on an exact match, so the caller must bring the position down one at a time; a jump
// would leave out the marks between. All the marks are tried, as several can share a position.
void passLineCMarks(int64_t position, int64_t length, std::span<const LineCMark> marks) {
    for (const LineCMark& m : marks) {
        // A mark with length sign -1 waits for the tail. With a length of 6, the mark of PZX at 60
        // acts at position 54; in that same tick KO5 is freed (60 - 6) and KO3 is occupied (its
        // head mark at 54).
        if (position != m.at + m.lengthSign * length) continue;
        forms::Edit& cell = *(A1->*m.cell);
        // A mark with a condition changes the cell only from the expected text, so a track circuit
        // showing something else keeps it. The crossing marks have no condition and write their
        // text whatever stands there.
        if (m.when && cell.text() != m.when) continue;
        cell.setText(m.text);
        if (m.delay) (A1->*m.delay)->setValue(m.delayValue);
    }
}

// The length is in the units of the position counter, one for every 100 pixels of picture width.
// It is measured anew at each call. With no pictures it is 0, and the tail marks then act at their
// own place, as the head marks do.
int64_t delkaVlakuC() {
    int64_t width = 0;
    for (const forms::Image* p : vlakC())
        if (p) width += p->width();
    // Dividing the sum, not each width, keeps the cars' remainders: two pictures of 150 give 3,
    // where dividing each would give 2. What remains of the total is dropped, so 650 gives 6.
    return width / 100;
}

}  // namespace traffic
