#pragma once
// The three single-track lines as chains of line sections, and the table of what sets lines A, B
// and C apart. Every traffic routine is written once over this table: the lines differ in their
// sections, factors, cells and pictures, not in their logic.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/cell_words.h"
#include "core/chain.h"
#include "core/desk.h"
#include "core/refs.h"
#include "core/windows.h"
#include "forms/color.h"
#include "forms/text.h"

namespace traffic {

// One section of an open line: three cells of A1. The occupant is "Volná" or a train number; the
// counter is counted only while its colour is lime (a train coming in, counted down) or aqua (a
// train going out, counted up), white is a reservation or a resting mark; the section time is the
// count with which a train enters the section (line C has none).
class UsekTrati {
public:
    using Occupant = forms::ComboBox* layouts::TA1::*;
    using Number = forms::SpinEdit* layouts::TA1::*;
    constexpr UsekTrati(Occupant occupant, Number counter, Number time = nullptr)
        : occupant_(occupant), counter_(counter), time_(time) {}

    const std::string& occupant() const { return (A1->*occupant_)->text(); }
    void setOccupant(const std::string& number) const { (A1->*occupant_)->setText(number); }
    bool isFree() const { return forms::text::same(occupant(), core::words::Free); }

    int64_t count() const { return (A1->*counter_)->value(); }
    forms::Color countColor() const { return (A1->*counter_)->color(); }
    void setCount(int64_t v) const { (A1->*counter_)->setValue(v); }
    void setCount(int64_t v, forms::Color c) const {
        setCount(v);
        (A1->*counter_)->setColor(c);
    }
    void setCountColor(forms::Color c) const { (A1->*counter_)->setColor(c); }
    bool inbound() const { return countColor() == forms::colors::Lime; }
    bool outbound() const { return countColor() == forms::colors::Aqua; }

    bool hasTime() const { return time_ != nullptr; }
    int64_t time() const { return hasTime() ? (A1->*time_)->value() : 0; }
    void setTime(int64_t v) const {
        if (hasTime()) (A1->*time_)->setValue(v);
    }

    // "Volná", counter 0 and white.
    void release() const {
        setOccupant(core::words::Free);
        setCount(0, forms::colors::White);
    }

private:
    Occupant occupant_;
    Number counter_;
    Number time_;
};

// The ten pictures of a line train in a signal box, vehicle a (the first) to j; empty while the
// signal box's window does not exist.
using TrainPictures = core::TrainImages;

// Where a train's pictures are put when it enters a section that shows it on a signal box's
// overview: lined up just beyond the right edge of the screen (line A comes in from the right) or
// beyond the left edge (line B), ready for the entry into the station.
enum class LineUp { Keep, BeyondRight, BeyondLeft };

struct Section {
    UsekTrati usek;
    TrainPictures (*pictures)();  // the pictures that carry the train through this section
    LineUp lineUp = LineUp::Keep;
    void (*onEntry)() = nullptr;          // what else a train coming in and entering the section sets
    void (*onOutboundEntry)() = nullptr;  // likewise for a train going out
};

// How a line's trains enter the station and leave it again: the entry and exit timers' cells, the
// signal box at that end with its overview and signal key, and the side of the platform the line
// lies on. A train of line A comes in from the right of the platform and the overview of St.1
// (travelling left) and leaves to the right; trains of lines B and C come in from the left of the
// platform and of St.2's overview.
//
// The side, route, entrance signal, block windows, sections, box, signal key, departure lamp and
// onward lines are the line's in the table of lines (core/lines.h), from which lines.cpp fills
// them in.
struct Stanice {
    int entryDirection;  // -1 left, +1 right; the exit travels the other way
    forms::Timer* layouts::TA1::*exitTimer;
    forms::SpinEdit* layouts::TA1::*exitSpeed;
    forms::SpinEdit* layouts::TA1::*route;        // the track the levers route the line to
    forms::SpinEdit* layouts::TA1::*entryTrack;   // latched at the start of an entry
    forms::ComboBox* layouts::TA1::*entryNumber;  // likewise
    forms::SpinEdit* layouts::TA1::*entryPhase;   // 3 on the overview, 2 on both, 1 on the platform, 0
    forms::SpinEdit* layouts::TA1::*exitTrack;    // latched at the start of an exit, 0 between exits
    forms::Edit* layouts::TA1::*entranceAspect;
    forms::SpinEdit* layouts::TA1::*blockIn;      // the signal box's block window of arrivals
    forms::SpinEdit* layouts::TA1::*blockOut;     // and of departures
    forms::Edit* layouts::TA1::*lineEnd;          // the isolated section where the line meets the station
    forms::Edit* layouts::TA1::*exitSection;      // the section a leaving train occupies beyond the points
    std::array<forms::Edit* layouts::TA1::*, 4> entrySections;  // of tracks 1 to 4 (track 5 has none)
    const char* engineSlot;              // where an arriving train leaves its engine: "1" or "10"
    forms::Form* (*box)();               // the signal box at this end; its sounds play when shown
    core::Ref<forms::Panel> overview;
    core::Ref<forms::Image> key, keyFrame;  // the signal key, read against its frame
    int keyNeutral;                         // the key's neutral Left against the frame
    core::desk::Key keyEntry, keyExit;      // the key turned for a train in / out
    core::Ref<forms::Image> departureLamp;   // the office's departure indicator
    forms::SpinEdit* layouts::TA1::*arrivalField = nullptr;  // the office's arrival block field (line A only)
    // A through train from this line leaves on one of these lines: on line A's side by the route
    // cells of B and C, on the others' always to A.
    const char* onward;
    bool onwardByRoute;
    // Besides "40 a volno" a leaving train puts back "Volno" on the exit signals of these tracks.
    std::array<bool, 4> putsBackVolno{};
    forms::SpinEdit* layouts::TA1::*crossingStart = nullptr;  // line C: the crossings count from the train's exit
    const char* entryError;                // "A1TAO"

    bool keyTurned(core::desk::Key turned) const;
};

struct Linka {
    char name;  // 'A', 'B', 'C'
    // Counter ticks per minute of running time in each section: a train spends its running time
    // on any line, spread over the sections.
    int factor;
    // The sections from the neighbour's end (far) to the station's end.
    std::vector<Section> sections;
    forms::Edit* layouts::TA1::*zprava;     // the telephone line cell: the neighbour's pending message
    forms::Edit* layouts::TA1::*smer;       // the line working, "Poloautoblok" or "Telefonika"
    forms::Edit* layouts::TA1::*stanice;    // the neighbour's name as the timetable's "Ze směru" reads it
    forms::Edit* layouts::TA1::*staniceDo;  // its "do" form, as a departure order names it: "do Viktorína"
    forms::SpinEdit* layouts::TA1::*odjezd;  // the departure-notice countdown
    // Under "Poloautoblok" a countdown that drops below 120 climbs back to this: the neighbour
    // does not let the train go.
    int departureHold;
    // Line A runs past the block post Roklina: its keeper holds the neighbour's departures while
    // his consent field TSB is above 1, and his lever reports our trains past him.
    bool blockPost = false;
    forms::ListBox* layouts::TA1::*entranceList;  // the entrance signal's aspect list: red is stop
    forms::Timer* layouts::TA1::*entryTimer;       // takes the train into the station
    forms::SpinEdit* layouts::TA1::*entrySpeed;
    Stanice station;
    // Going out: the train handed from the station's end onto the rest of the line is shown here
    // (none on line C, whose one section is the whole line).
    core::Ref<forms::TextControl> lastTrain{};
    // The station-end count at which the train has arrived at the neighbour and is held there until
    // the arrival is reported back: two ticks after it left the station's end on lines A and B,
    // the end of the run on line C.
    int64_t arrivalHold;
    // Under the semi-automatic block the row is finished at once when the train has arrived; on
    // line A the block post keeper's lever finishes it.
    bool finishesAtArrival;

    const Section& far() const { return sections.front(); }
    const Section& stationEnd() const { return sections.back(); }
};

// Lines A, B and C in this order.
const std::array<Linka, 3>& linky();
const Linka& linka(char name);

// A place on line C where a passing train closes or opens a level crossing (with the delay the
// clock then counts down) or occupies or frees a track circuit. It acts when the train's position
// counter reaches `at`, moved by the train's length where the train's tail is what counts
// (lengthSign -1 coming in, +1 going out, 0 for the head).
struct LineCMark {
    int64_t at;
    int lengthSign = 0;
    forms::Edit* layouts::TA1::*cell;
    const char* when = nullptr;  // acts only while the cell reads this (nullptr: always)
    const char* text;
    forms::SpinEdit* layouts::TA1::*delay = nullptr;
    int64_t delayValue = 0;
};

// Acts on every mark, in the table's order, whose place the position has reached.
void passLineCMarks(int64_t position, int64_t length, std::span<const LineCMark> marks);

// The line-C train's length: the widths of A8.VlakCa to A8.VlakCj in pixels, summed, div 100.
int64_t delkaVlakuC();

}  // namespace traffic
