#pragma once
// The telephone's table of lines A, B and C. A line's cells, sections, factor, working and the
// neighbour's name as the timetable spells it are the traffic's (traffic::Linka); this table adds
// only what belongs to the telephone: the line key, the failure codes of the handlers that act on
// the line, and the names and surnames that its sentences read. Every telephone routine is written
// once over this table.
#include <array>
#include <string>

#include "core/windows.h"
#include "traffic/lines.h"

namespace telephone {

struct PhoneLine {
    const traffic::Linka& trat;                  // the line's cells and sections
    forms::Image* layouts::TA6::*key;            // the line key with its lamp on the telephone set
    const char* keyCode;                         // failure code of the line key's handler
    const char* acceptCode;                      // ... of accepting a train offered on this line
    const char* replyCode;                       // ... of the neighbour's reply to the player's message
    forms::Edit* layouts::TA1::*fromName;        // the neighbour's name in its "z" form ("z Hutnice")
    forms::Edit* layouts::TA0::*dispatcher;      // the surname of the neighbour's dispatcher
    // The arrival report names the post that saw the train arrive: a fixed place ("v Roklině"), or,
    // when placeCell is set, the text of that cell (line C: the neighbour's "v" form).
    const char* place;
    forms::Edit* layouts::TA1::*placeCell = nullptr;
    forms::Edit* layouts::TA0::*reporter;        // the surname that signs the arrival report
    // A departure notice for the train in row 1 quotes the time of answering, written into that
    // row's departure time first (lines B and C); elsewhere it quotes the time stamped at ringing.
    bool noticeRestampsRow1 = false;
    // A train accepted from the neighbour goes onto the far section's line train in the signal
    // box vehicle for vehicle, or in reverse order where the train faces left on the overview
    // (lines B and C); line C's train is shown at once and is laid out beside St.2's overview.
    bool reversedPictures = false;
    bool laysOutAccepted = false;
    // A train of ours that the neighbour agrees to take reserves the near section with its running
    // time x this factor. On line A the section time is booked as well and the keeper of the block
    // post Roklina is called to his lever.
    int bookingFactor;
    bool blockPost = false;
    // Line B goes back to the semi-automatic block only while this option is checked; the other
    // lines always may (nullptr).
    forms::CheckBox* layouts::TA1::*revocationOption = nullptr;

    forms::Edit& zprava() const { return *(A1->*trat.zprava); }
    forms::Image& keyImage() const { return *(A6->*key); }
    // Texts read at the moment a sentence is built, taken as they stand (also when empty).
    const std::string& neighbour() const { return (A1->*trat.stanice)->text(); }
    const std::string& from() const { return (A1->*fromName)->text(); }
    const std::string& dispatcherSurname() const { return (A0->*dispatcher)->text(); }
    std::string reportPlace() const { return placeCell ? (A1->*placeCell)->text() : std::string(place); }
    const std::string& reporterSurname() const { return (A0->*reporter)->text(); }
    const std::string& working() const { return (A1->*trat.smer)->text(); }
    void setWorking(const std::string& w) const { (A1->*trat.smer)->setText(w); }
    const traffic::UsekTrati& farSection() const { return trat.far().usek; }
    const traffic::UsekTrati& nearSection() const { return trat.stationEnd().usek; }
};

// Lines A, B and C in this order, the order in which every action on connected lines goes.
const std::array<PhoneLine, 3>& phoneLines();

// The player's own surname, which signs the player's answers.
const std::string& playerSurname();

}  // namespace telephone
