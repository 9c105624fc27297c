// The table of the three lines.
#include "traffic/lines.h"

using layouts::TA1;
using layouts::TA6;
using layouts::TA7;
using layouts::TA8;

namespace traffic {

namespace {

// The line trains of the signal boxes' overviews, section by section.
TrainPictures vlakA1() { return A7 ? A7->LineTrains[0].Cars : TrainPictures{}; }
TrainPictures vlakA2() { return A7 ? A7->LineTrains[1].Cars : TrainPictures{}; }
TrainPictures vlakA3() { return A7 ? A7->LineTrains[2].Cars : TrainPictures{}; }
TrainPictures vlakA4() { return A7 ? A7->LineTrains[3].Cars : TrainPictures{}; }
TrainPictures vlakB2() { return A8 ? A8->LineTrains[0].Cars : TrainPictures{}; }
TrainPictures vlakB() { return A8 ? A8->LineTrains[1].Cars : TrainPictures{}; }
TrainPictures vlakC() { return A8 ? A8->LineTrains[2].Cars : TrainPictures{}; }

// A train passing from A1 into A2 is shown as the last train handed on along line A.
void showLastTrainA() {
    A1->PosledniVlakA->setText(A1->TratA2->text());
    A1->PosledniVlakA->setColor(forms::colors::Lime);
}

// A train passing from A3 into A4 has passed the block post Roklina: its inbound field shows it.
void passedBlockPost() { A1->NavBDo->setValue(6); }
// A train going out from A3 into A2 has passed it the other way: the field of trains from the
// station returns to rest.
void passedBlockPostOut() { A1->NavBOd->setValue(1); }

}  // namespace

const std::array<Linka, 3>& linky() {
    static const std::array<Linka, 3> lines = {{
        {.name = 'A',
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
         .odjezd = &TA1::OdjezdA,
         .departureHold = 135,
         .blockPost = true,
         .entranceList = &TA1::C04,
         .entryTimer = &TA1::TimerVlakAOd,
         .entrySpeed = &TA1::VlakAOd,
         .station = {.entryDirection = -1,
                     .exitTimer = &TA1::TimerVlakADo,
                     .exitSpeed = &TA1::VlakADo,
                     .route = &TA1::KolejA,
                     .entryTrack = &TA1::KolejVlakA,
                     .entryNumber = &TA1::KolejCisloA,
                     .entryPhase = &TA1::KolejStavA,
                     .exitTrack = &TA1::KolejVlakADo,
                     .entranceAspect = &TA1::C03,
                     .blockIn = &TA1::HrDOd,
                     .blockOut = &TA1::HrDDo,
                     .lineEnd = &TA1::IKA,
                     .exitSection = &TA1::IK1,
                     .entrySections = {&TA1::IK2, &TA1::IK4, &TA1::IK3, &TA1::IK5},
                     .engineSlot = "1",
                     .box = [] { return static_cast<forms::Form*>(A7); },
                     .overview = {&A7, &TA7::Nahled},
                     .key = {&A7, &TA7::NavD},
                     .keyFrame = {&A7, &TA7::Ram},
                     .keyNeutral = core::desk::NavD,
                     .keyEntry = core::desk::Key::Right,
                     .keyExit = core::desk::Key::Left,
                     .departureLamp = {&A6, &TA6::OdjD},
                     .arrivalField = &TA1::PHDOd,
                     .onward = "BC",
                     .onwardByRoute = true,
                     .entryError = "A1TAO"},
         .lastTrain = {&A1, &TA1::PosledniVlakA},
         .arrivalHold = -6,
         .finishesAtArrival = false},
        {.name = 'B',
         .factor = 30,
         .sections = {{.usek = {&TA1::TratB2, &TA1::StavVlakB2, &TA1::CasVlakB2}, .pictures = vlakB2},
                      {.usek = {&TA1::TratB1, &TA1::StavVlakB1, &TA1::CasVlakB1},
                       .pictures = vlakB,
                       .lineUp = LineUp::BeyondLeft}},
         .zprava = &TA1::ZpravaB,
         .smer = &TA1::SmerB,
         .stanice = &TA1::StaniceB1,
         .odjezd = &TA1::OdjezdB,
         .departureHold = 120,
         .entranceList = &TA1::C07,
         .entryTimer = &TA1::TimerVlakBOd,
         .entrySpeed = &TA1::VlakBOd,
         .station = {.entryDirection = +1,
                     .exitTimer = &TA1::TimerVlakBDo,
                     .exitSpeed = &TA1::VlakBDo,
                     .route = &TA1::KolejB,
                     .entryTrack = &TA1::KolejVlakB,
                     .entryNumber = &TA1::KolejCisloB,
                     .entryPhase = &TA1::KolejStavB,
                     .exitTrack = &TA1::KolejVlakBDo,
                     .entranceAspect = &TA1::C06,
                     .blockIn = &TA1::HrKOd,
                     .blockOut = &TA1::HrKDo,
                     .lineEnd = &TA1::IKB,
                     .exitSection = &TA1::IK11,
                     .entrySections = {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6},
                     .engineSlot = "10",
                     .box = [] { return static_cast<forms::Form*>(A8); },
                     .overview = {&A8, &TA8::Nahled},
                     .key = {&A8, &TA8::NavK},
                     .keyFrame = {&A8, &TA8::Ram},
                     .keyNeutral = core::desk::NavK,
                     .keyEntry = core::desk::Key::Left,
                     .keyExit = core::desk::Key::Right,
                     .departureLamp = {&A6, &TA6::OdjK},
                     .onward = "A",
                     .onwardByRoute = false,
                     .putsBackVolno = {false, false, true, false},
                     .entryError = "A1TBO"},
         .lastTrain = {&A1, &TA1::PosledniVlakB},
         .arrivalHold = -6,
         .finishesAtArrival = true},
        {.name = 'C',
         .factor = 60,
         .sections = {{.usek = {&TA1::TratC, &TA1::StavVlakC}, .pictures = vlakC}},
         .zprava = &TA1::ZpravaC,
         .smer = &TA1::SmerC,
         .stanice = &TA1::StaniceC1,
         .odjezd = &TA1::OdjezdC,
         .departureHold = 120,
         .entranceList = &TA1::C10,
         .entryTimer = &TA1::TimerVlakCOd,
         .entrySpeed = &TA1::VlakCOd,
         .station = {.entryDirection = +1,
                     .exitTimer = &TA1::TimerVlakCDo,
                     .exitSpeed = &TA1::VlakCDo,
                     .route = &TA1::KolejC,
                     .entryTrack = &TA1::KolejVlakC,
                     .entryNumber = &TA1::KolejCisloC,
                     .entryPhase = &TA1::KolejStavC,
                     .exitTrack = &TA1::KolejVlakCDo,
                     .entranceAspect = &TA1::C09,
                     .blockIn = &TA1::HrFOd,
                     .blockOut = &TA1::HrFDo,
                     .lineEnd = &TA1::IKC,
                     .exitSection = &TA1::IK10,
                     .entrySections = {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6},
                     .engineSlot = "10",
                     .box = [] { return static_cast<forms::Form*>(A8); },
                     .overview = {&A8, &TA8::Nahled},
                     .key = {&A8, &TA8::NavF},
                     .keyFrame = {&A8, &TA8::Ram},
                     .keyNeutral = core::desk::NavF,
                     .keyEntry = core::desk::Key::Left,
                     .keyExit = core::desk::Key::Right,
                     .departureLamp = {&A6, &TA6::OdjF},
                     .onward = "A",
                     .onwardByRoute = false,
                     .putsBackVolno = {false, false, true, false},
                     .crossingStart = &TA1::OdjezdVlakC,
                     .entryError = "A1TCO"},
         .arrivalHold = -4,
         .finishesAtArrival = true},
    }};
    return lines;
}

const Linka& linka(char name) { return linky().at(size_t(name - 'A')); }

bool Stanice::keyTurned(core::desk::Key turned) const {
    const forms::Image* k = key();
    const forms::Image* f = keyFrame();
    return k && f && core::desk::keyAt(k->left() - f->left(), keyNeutral) == turned;
}

void passLineCMarks(int64_t position, int64_t length, std::span<const LineCMark> marks) {
    for (const LineCMark& m : marks) {
        if (position != m.at + m.lengthSign * length) continue;
        forms::Edit& cell = *(A1->*m.cell);
        if (m.when && cell.text() != m.when) continue;
        cell.setText(m.text);
        if (m.delay) (A1->*m.delay)->setValue(m.delayValue);
    }
}

int64_t delkaVlakuC() {
    int64_t width = 0;
    for (const forms::Image* p : vlakC())
        if (p) width += p->width();
    return width / 100;
}

}  // namespace traffic
