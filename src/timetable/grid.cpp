// The timetable grid: the row API over the cells of A2, the two half-row clearings and the
// window's close handler.
#include "timetable/grid.h"

#include "core/cell_words.h"
#include "core/windows.h"
#include "forms/guards.h"
#include "forms/text.h"

namespace timetable {

namespace words = core::words;

namespace {

using forms::colors::Orange;
using forms::colors::White;

// Minutes since midnight of a time H:MM, -1 where the text is no such time.
int minutesOf(std::string_view time) {
    // A missing colon makes find return npos, which the > 2 test also rejects, so "" and "pr."
    // give -1. The size test demands exactly two characters after the colon: "7:05" has its colon
    // at 1 and size 4 and gives 7 * 60 + 5 = 425, while "7:5" gives -1.
    const size_t colon = time.find(':');
    if (colon == 0 || colon > 2 || time.size() != colon + 3) return -1;
    int hour = 0, minute = 0;
    for (size_t k = 0; k < time.size(); ++k) {
        if (k == colon) continue;
        if (time[k] < '0' || time[k] > '9') return -1;
        int& part = k < colon ? hour : minute;
        part = part * 10 + (time[k] - '0');
    }
    return hour < 24 && minute < 60 ? hour * 60 + minute : -1;
}

// Whether the minute `at` came from `from` to `to`, both included, on the clock's face, round midnight.
bool fellBetween(int at, int from, int to) { return (at - from + 1440) % 1440 <= (to - from + 1440) % 1440; }

}  // namespace

namespace detail {

void outOfGrid(int row, int index, const char* what) {
    throw std::out_of_range(std::string("timetable grid: no ") + what + " " + std::to_string(index) + " in row " +
                            std::to_string(row));
}

}  // namespace detail

forms::Image& Row::vehicle(int k) const {
    // The unsigned casts let one comparison reject both ends: row 0 becomes -1, which wraps to a
    // huge value.
    if (unsigned(n_ - 1) >= unsigned(RowCount) || unsigned(k) >= unsigned(VehicleCount)) [[unlikely]]
        detail::outOfGrid(n_, k, "vehicle");
    return *A2->Rows[size_t(n_ - 1)].Vehicles[size_t(k)];
}

void Row::clearInbound() const {
    setColor(col::NeighbourDeparture, White);
    for (int c : {col::From, col::NeighbourDeparture, col::Arrival, col::RunningTimeIn}) setText(c, "");
    // The train goes on while column 10 is filled, so its number, track, note and agreed time must
    // stay for the outbound half. Whichever half is cleared last finds the other's neighbour
    // column empty and frees the row.
    if (text(col::Direction).empty()) {
        setColor(col::Number, White);
        for (int c : {col::Number, col::Track, col::Note, col::CasOdjezdu}) setText(c, "");
    }
}

void Row::fallDue() const {
    setText(col::MinutyDoOdjezdu, "5");
    setColor(col::NeighbourDeparture, Orange);
    // Only a white departure cell turns orange, so a colour that already records later progress is
    // not set back.
    if (text(col::Departure) == words::PassesThrough && color(col::Departure) == White) setColor(col::Departure, Orange);
}

void Row::dueOnEntry() const {
    const bool fromNeighbour = !text(col::NeighbourDeparture).empty();
    const int soon = minutesOf(clockTime(5));
    const int departure = minutesOf(text(col::Departure));  // none for "pr."
    const int since = fromNeighbour ? minutesOf(text(col::NeighbourDeparture)) : departure;  // it fell due
    if (soon < 0 || since < 0) return;
    if (fromNeighbour) fallDue();
    // With the clock at 23:58, soon is 0:03. For a neighbour's departure at 23:59 and ours at
    // 0:02, the distances from since are 3 and 4 minutes, so ours is due too; at 0:20 it would be
    // 21 and stay as it is. A train starting here has since equal to departure, distance 0, so it
    // passes.
    if (departure >= 0 && fellBetween(departure, since, soon)) setColor(col::Departure, Orange);
}

void Row::clearOutbound(Note note) const {
    setColor(col::Departure, White);
    for (int c : {col::Track, col::Departure, col::NeighbourArrival, col::RunningTimeOut, col::Direction, col::Length,
                  col::Weight, col::CasOdjezdu})
        setText(c, "");
    if (note == Note::Clear) setText(col::Note, "");
    // Column 2 is empty when the train started here or clearInbound has already run. While it is
    // filled the number stays, because the inbound half still belongs to that train.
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
        if (forms::text::same(r.text(col::Number), trainNumber)) found.push_back(r);
    return found;
}

std::string neighbourName(char line) {
    switch (line) {
        case 'A': return A1->StaniceA1->text();
        case 'B': return A1->StaniceB1->text();
        // Any character other than 'A' or 'B' ends up here, so the caller has to check the letter
        // first.
        default: return A1->StaniceC1->text();
    }
}

std::string clockTime(int line) { return A1->Hodina->line(line) + ":" + A1->Minuta->line(line); }

int minutesBetween(std::string_view from, std::string_view to) {
    const int a = minutesOf(from), b = minutesOf(to);
    // Adding 1440 before the remainder keeps the result from going negative across midnight: 23:50
    // to 0:10 is (10 - 1430 + 1440) % 1440 = 20.
    return a < 0 || b < 0 ? -1 : (b - a + 1440) % 1440;
}

// Reads seen_ as pairs, the hour of line i at 2i and its minute at 2i + 1. That is within bounds
// because the scan asks only while idle_ is set, which needs a seeClock that stored every line.
bool RowScan::clockAsSeen() const {
    const std::vector<std::string>& hours = A1->Hodina->lines();
    const std::vector<std::string>& minutes = A1->Minuta->lines();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const size_t d = size_t(lines_[i]);
        if (d >= hours.size() || d >= minutes.size()) return false;
        if (!forms::text::same(minutes[d], seen_[2 * i + 1]) || !forms::text::same(hours[d], seen_[2 * i])) return false;
    }
    return true;
}

bool RowScan::seeClock() {
    seen_.clear();
    for (const int d : lines_) {
        if (A1->Hodina->lineCount() <= d || A1->Minuta->lineCount() <= d) return false;
        // The texts are copied, so a later change of the clock shows up as a difference.
        seen_.push_back(A1->Hodina->line(d));
        seen_.push_back(A1->Minuta->line(d));
    }
    return true;
}

void ClockReading::read() {
    // Pointers into the clock's own lines are kept, not copies, which is why the clock must not
    // change during the reading's use.
    hour_ = &A1->Hodina->line(line_);
    minute_ = &A1->Minuta->line(line_);
}

void formClose(forms::Control&, forms::CloseAction&) {
    forms::guardError("20A2.", [] {
        A2->hide();
        for (forms::Form* view : {static_cast<forms::Form*>(A5), static_cast<forms::Form*>(A6),
                                  static_cast<forms::Form*>(A7), static_cast<forms::Form*>(A8),
                                  static_cast<forms::Form*>(A9)}) {
            // A disabled view is the sign that it was waiting behind the grid; views that are
            // enabled or not created are left alone.
            if (view && !view->enabled()) {
                view->setEnabled(true);
                view->show();
            }
        }
    });
}

}  // namespace timetable
