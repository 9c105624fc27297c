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
        {'A',
         15,
         {{{&TA1::TratA1, &TA1::StavVlakA1, &TA1::CasVlakA1}, vlakA1, LineUp::Keep, nullptr, nullptr},
          {{&TA1::TratA2, &TA1::StavVlakA2, &TA1::CasVlakA2}, vlakA2, LineUp::Keep, showLastTrainA, passedBlockPostOut},
          {{&TA1::TratA3, &TA1::StavVlakA3, &TA1::CasVlakA3}, vlakA3, LineUp::Keep, nullptr, nullptr},
          {{&TA1::TratA4, &TA1::StavVlakA4, &TA1::CasVlakA4}, vlakA4, LineUp::BeyondRight, passedBlockPost, nullptr}},
         &TA1::ZpravaA,
         &TA1::SmerA,
         &TA1::StaniceA1,
         &TA1::OdjezdA,
         135,
         true,
         &TA1::C04,
         &TA1::TimerVlakAOd,
         &TA1::VlakAOd,
         {-1, &TA1::TimerVlakADo, &TA1::VlakADo, &TA1::KolejA, &TA1::KolejVlakA, &TA1::KolejCisloA, &TA1::KolejStavA,
          &TA1::KolejVlakADo, &TA1::C03, &TA1::HrDOd, &TA1::HrDDo, &TA1::IKA, &TA1::IK1,
          {&TA1::IK2, &TA1::IK4, &TA1::IK3, &TA1::IK5}, "1", [] { return static_cast<forms::Form*>(A7); },
          {&A7, &TA7::Nahled}, {&A7, &TA7::NavD}, {&A7, &TA7::Ram}, 1990, 1975, {&A6, &TA6::OdjD}, &TA1::PHDOd,
          "BC", true, {false, false, false, false}, nullptr, "A1TAO"},
         {&A1, &TA1::PosledniVlakA},
         -6,
         false},
        {'B',
         30,
         {{{&TA1::TratB2, &TA1::StavVlakB2, &TA1::CasVlakB2}, vlakB2, LineUp::Keep, nullptr, nullptr},
          {{&TA1::TratB1, &TA1::StavVlakB1, &TA1::CasVlakB1}, vlakB, LineUp::BeyondLeft, nullptr, nullptr}},
         &TA1::ZpravaB,
         &TA1::SmerB,
         &TA1::StaniceB1,
         &TA1::OdjezdB,
         120,
         false,
         &TA1::C07,
         &TA1::TimerVlakBOd,
         &TA1::VlakBOd,
         {+1, &TA1::TimerVlakBDo, &TA1::VlakBDo, &TA1::KolejB, &TA1::KolejVlakB, &TA1::KolejCisloB, &TA1::KolejStavB,
          &TA1::KolejVlakBDo, &TA1::C06, &TA1::HrKOd, &TA1::HrKDo, &TA1::IKB, &TA1::IK11,
          {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6}, "10", [] { return static_cast<forms::Form*>(A8); },
          {&A8, &TA8::Nahled}, {&A8, &TA8::NavK}, {&A8, &TA8::Ram}, 177, 192, {&A6, &TA6::OdjK}, nullptr,
          "A", false, {false, false, true, false}, nullptr, "A1TBO"},
         {&A1, &TA1::PosledniVlakB},
         -6,
         true},
        {'C',
         60,
         {{{&TA1::TratC, &TA1::StavVlakC}, vlakC, LineUp::Keep, nullptr, nullptr}},
         &TA1::ZpravaC,
         &TA1::SmerC,
         &TA1::StaniceC1,
         &TA1::OdjezdC,
         120,
         false,
         &TA1::C10,
         &TA1::TimerVlakCOd,
         &TA1::VlakCOd,
         {+1, &TA1::TimerVlakCDo, &TA1::VlakCDo, &TA1::KolejC, &TA1::KolejVlakC, &TA1::KolejCisloC, &TA1::KolejStavC,
          &TA1::KolejVlakCDo, &TA1::C09, &TA1::HrFOd, &TA1::HrFDo, &TA1::IKC, &TA1::IK10,
          {&TA1::IK9, &TA1::IK7, &TA1::IK8, &TA1::IK6}, "10", [] { return static_cast<forms::Form*>(A8); },
          {&A8, &TA8::Nahled}, {&A8, &TA8::NavF}, {&A8, &TA8::Ram}, 408, 423, {&A6, &TA6::OdjF}, nullptr,
          "A", false, {false, false, true, false}, &TA1::OdjezdVlakC, "A1TCO"},
         {},
         -4,
         true},
    }};
    return lines;
}

const Linka& linka(char name) { return linky().at(size_t(name - 'A')); }

bool Stanice::keyTurned(int offset) const {
    const forms::Image* k = key();
    const forms::Image* f = keyFrame();
    return k && f && k->left() == f->left() + offset;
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
    for (forms::Image* p : vlakC())
        if (p) width += p->width();
    return width / 100;
}

}  // namespace traffic
