#pragma once
// The three single-track lines as chains of line sections, and the table of what sets lines A, B
// and C apart. Every traffic routine is written once over this table: the lines differ in their
// sections, factors, cells and pictures, not in their logic.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/windows.h"
#include "platform/color.h"

namespace traffic {

inline const std::string Volna = "Volná";  // a free section's occupant

// One section of an open line: three cells of A1. The occupant is "Volná" or a train number; the
// counter is counted only while its colour is lime (a train coming in, counted down) or aqua (a
// train going out, counted up), white is a reservation or a resting mark; the section time is the
// count with which a train enters the section (line C has none).
class UsekTrati {
public:
    using Occupant = forms::ComboBox* TA1::*;
    using Number = forms::SpinEdit* TA1::*;
    constexpr UsekTrati(Occupant occupant, Number counter, Number time = nullptr)
        : occupant_(occupant), counter_(counter), time_(time) {}

    const std::string& occupant() const { return (A1->*occupant_)->text(); }
    void setOccupant(const std::string& number) const { (A1->*occupant_)->setText(number); }
    bool isFree() const { return occupant() == Volna; }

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
        setOccupant(Volna);
        setCount(0, forms::colors::White);
    }

    forms::ComboBox& occupantCell() const { return *(A1->*occupant_); }
    forms::SpinEdit& counterCell() const { return *(A1->*counter_); }

private:
    Occupant occupant_;
    Number counter_;
    Number time_;
};

// The ten pictures of a line train in a signal box, vehicle a (the first) to j; empty while the
// signal box's window does not exist.
using TrainPictures = std::array<forms::Image*, 10>;

// Where a train's pictures are put when it enters a section that shows it on a signal box's
// overview: lined up just beyond the right edge of the screen (line A comes in from the right) or
// beyond the left edge (line B), ready for the entry into the station.
enum class LineUp { Keep, BeyondRight, BeyondLeft };

struct Section {
    UsekTrati usek;
    TrainPictures (*pictures)();  // the pictures that carry the train through this section
    LineUp lineUp;
    void (*onEntry)();            // what else a train entering the section sets, or nullptr
};

struct Linka {
    char name;  // 'A', 'B', 'C'
    // Counter ticks per minute of running time in each section: a train spends its running time
    // on any line, spread over the sections.
    int factor;
    // The sections from the neighbour's end (far) to the station's end.
    std::vector<Section> sections;
    forms::Edit* TA1::*zprava;     // the telephone line cell: the neighbour's pending message
    forms::Edit* TA1::*smer;       // the line working, "Poloautoblok" or "Telefonika"
    forms::Edit* TA1::*stanice;    // the neighbour's name as the timetable's "Ze směru" reads it
    forms::SpinEdit* TA1::*odjezd;  // the departure-notice countdown
    // Under "Poloautoblok" a countdown that drops below 120 climbs back to this: the neighbour
    // does not let the train go.
    int departureHold;
    bool holdByBlockPost;  // line A: held only while the block post's consent field TSB is above 1
    forms::ListBox* TA1::*entranceList;  // the entrance signal's aspect list: red is stop
    forms::Timer* TA1::*entryTimer;       // takes the train into the station
    forms::SpinEdit* TA1::*entrySpeed;

    const Section& far() const { return sections.front(); }
    const Section& stationEnd() const { return sections.back(); }
};

// Lines A, B and C in this order.
const std::array<Linka, 3>& linky();

// The line-C train's length: the widths of A8.VlakCa to A8.VlakCj in pixels, summed, div 100.
int64_t delkaVlakuC();

}  // namespace traffic
