#pragma once
// The timetable grid A2: the player's timetable and the store of every train in play. Each of its
// 16 rows holds one train: the texts of its cells are the train's timetable data, the colours of
// columns 1, 3 and 7 its progress, three hidden cells its countdowns and an agreed time, and ten
// pictures its vehicles. Every subsystem reaches the trains through the row API below.
//
//   for (timetable::Row r : timetable::rowsOf(A1->TratB1->text())) r.setColor(col::Number, Lime);
//   timetable::Row(6).text(col::NeighbourDeparture);
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/A2_layout.h"
#include "forms/color.h"
#include "forms/control.h"

namespace timetable {

inline constexpr int RowCount = 16;
inline constexpr int ColumnCount = 16;
inline constexpr int VehicleCount = 10;

// The columns of a row, by number. 1 to 13 are shown, 14 to 16 hidden.
namespace col {
inline constexpr int Number = 1;              // "Číslo vlaku"; empty = the row is free
inline constexpr int From = 2;                // the neighbour the train comes from
inline constexpr int NeighbourDeparture = 3;  // its departure from the neighbour, H:MM
inline constexpr int Arrival = 4;             // its arrival here
inline constexpr int RunningTimeIn = 5;       // minutes from the neighbour
inline constexpr int Track = 6;               // the regular platform track
inline constexpr int Departure = 7;           // the departure here, or "pr." for a train passing through
inline constexpr int NeighbourArrival = 8;    // its arrival at the neighbour
inline constexpr int RunningTimeOut = 9;      // minutes to the neighbour
inline constexpr int Direction = 10;          // the neighbour the train goes to
inline constexpr int Length = 11;
inline constexpr int Weight = 12;
inline constexpr int Note = 13;
inline constexpr int MinutyDoOdjezdu = 14;    // minutes until the neighbour's departure, "5" to "1"
inline constexpr int CekaniPoOdmitnuti = 15;  // ticks the neighbour waits after a refused offer
inline constexpr int CasOdjezdu = 16;         // an announced, actual or agreed departure, H:MM
}  // namespace col

// One row of the grid, 1 to 16. It holds only its number and reaches the cells of the current
// A2 at each use, so it stays valid when the window is re-created.
class Row {
public:
    explicit constexpr Row(int number) : n_(number) {}
    constexpr int number() const { return n_; }

    forms::Edit& cell(int column) const;  // column 1 to 16
    const std::string& text(int column) const { return cell(column).text(); }
    void setText(int column, const std::string& text) const { cell(column).setText(text); }
    forms::Color color(int column) const { return cell(column).color(); }
    void setColor(int column, forms::Color color) const { cell(column).setColor(color); }
    // Vehicle k of the train, 0 (its first vehicle, image "a") to 9 (image "j").
    forms::Image& vehicle(int k) const;

    // A row is free when its column 1 is empty, whatever the other cells hold.
    bool isFree() const { return text(col::Number).empty(); }

    // The train has arrived here: the inbound half is emptied (column 3 white); when the train
    // does not go on (column 10 empty) the row is freed.
    void clearInbound() const;
    // The train has reached the neighbour: the outbound half is emptied (column 7 white); the
    // telephone's clearing also empties the note. When the train did not come from a neighbour
    // (column 2 empty) the row is freed.
    enum class Note { Keep, Clear };
    void clearOutbound(Note note = Note::Keep) const;
    // The neighbour wants to send the train: five minutes to its departure from there (column 3
    // orange); a train passing through is then due for its departure offer too.
    void fallDue() const;
    // A train entered into the row in the minute it fell due or later (it waited for a free row):
    // what has fallen due by now is due at once, the neighbour's departure (where it comes from a
    // neighbour) and our departure (where its minute came since). The traffic looks for a due
    // minute earlier in a tick than trains are entered, and only in that minute: a train entered
    // in the minute's last tick, or past it, would otherwise never be offered.
    void dueOnEntry() const;

    bool operator==(const Row&) const = default;

private:
    int n_;
};

namespace detail {
[[noreturn, gnu::cold]] void outOfGrid(int row, int index, const char* what);
}  // namespace detail

// The rows are read every tick, so the access is inline.
inline forms::Edit& Row::cell(int column) const {
    if (unsigned(n_ - 1) >= unsigned(RowCount) || unsigned(column - 1) >= unsigned(ColumnCount)) [[unlikely]]
        detail::outOfGrid(n_, column, "column");
    return *A2->Rows[size_t(n_ - 1)].Cells[size_t(column - 1)];
}

// The 16 rows in order.
const std::array<Row, RowCount>& rows();
// Every row whose column 1 holds the train number, in row order (a number may stand in several);
// none for an empty number.
std::vector<Row> rowsOf(const std::string& trainNumber);

// The neighbour on line 'A', 'B' or 'C' as the state window names it now (form 1 of its name,
// what the columns "Ze směru" and "Směr" show).
std::string neighbourName(char line);

// The time in line d of the clock (0 now, d the time now + d minutes) as the grid writes times,
// H:MM.
std::string clockTime(int line);

// The minutes from the time `from` to the time `to` (H:MM each) round the clock's face, 0 to
// 1439; -1 where either is no such time.
int minutesBetween(std::string_view from, std::string_view to);

// Whether times of the grid are the time in line d of the clock, compared as text without
// building it: a scan of the rows compares many cells with one reading. The clock is read when
// it is first needed (reading fails when its memos lack the line) and must not change while the
// reading is in use.
class ClockReading {
public:
    explicit ClockReading(int line) : line_(line) {}
    bool is(const std::string& time) {
        if (!hour_) read();
        const size_t h = hour_->size();
        return time.size() == h + 1 + minute_->size() && time.compare(0, h, *hour_) == 0 && time[h] == ':' &&
               time.compare(h + 1, std::string::npos, *minute_) == 0;
    }

private:
    void read();
    int line_;
    const std::string* hour_ = nullptr;
    const std::string* minute_ = nullptr;
};

// A scan of the rows whose doing depends on nothing but the grid and the clock's lines `lines`,
// and that changes the grid or does nothing. Having done nothing, it would do nothing again at
// the same grid and clock, so it is passed over until either has changed: an idle grid costs a
// tick next to nothing.
//
//   static timetable::RowScan scan({5});
//   scan([] { for (Row r : rows()) ... });
class RowScan {
public:
    explicit RowScan(std::initializer_list<int> clockLines) : lines_(clockLines) {}
    template <class Body>
    void operator()(Body&& body) {
        if (idle_ && A2->version() == grid_ && clockAsSeen()) return;
        idle_ = false;
        const uint64_t before = A2->version();
        body();
        if (A2->version() == before && seeClock()) {
            idle_ = true;
            grid_ = before;
        }
    }

private:
    bool clockAsSeen() const;
    bool seeClock();  // false when the clock lacks one of the lines

    std::vector<int> lines_;
    std::vector<std::string> seen_;  // the hour and the minute of each line
    bool idle_ = false;
    uint64_t grid_ = 0;
};

// TA2.FormClose: hides the grid and hands control back to the views it was shown over.
void formClose(forms::Control& sender, forms::CloseAction& action);

}  // namespace timetable
