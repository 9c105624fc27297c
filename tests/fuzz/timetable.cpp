// Timetable files: a file's lines, its header test, the count of its train lines, the file-train
// list filled from them, and each line sliced at the format's positions as a train line. A line
// either fails, and then it is short or a number field holds something else than digits, or gives
// fields that agree with its bytes; its times read as the clock text at which it falls due.
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "forms/failure.h"
#include "forms/files.h"
#include "forms/text.h"
#include "timetable/file/timetable_file.h"

namespace {

bool digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// The clock text ("735", "1205") that a time field of four digits stands for.
std::string clockText(std::string_view hhmm) { return std::string(hhmm[0] == '0' ? hhmm.substr(1) : hhmm); }

// A time shown in the grid (H:MM) read back as a clock text: the colon dropped.
std::string withoutColon(std::string s) {
    const size_t colon = s.find(':');
    FUZZ_CHECK(colon != std::string::npos);
    return s.erase(colon, 1);
}

void checkTime(const std::string& shown, std::string_view field) {
    if (digits(field)) FUZZ_CHECK(withoutColon(shown) == clockText(field));
}

void checkTrainLine(const std::string& line) {
    using timetable::TrainLine;
    const std::string_view b(line);
    const bool numbers = line.size() >= timetable::TrainLineLength && digits(b.substr(0, 2)) &&
                         digits(b.substr(2, 5)) && digits(b.substr(37, 30));
    try {
        const TrainLine t = TrainLine::parse(line);
        FUZZ_CHECK(numbers);
        FUZZ_CHECK(t.category == std::stoll(line.substr(0, 2)));
        FUZZ_CHECK(TrainLine::categoryOf(line) == t.category);
        FUZZ_CHECK(TrainLine::numberOf(line) == t.number);
        FUZZ_CHECK(t.number == std::to_string(std::stoll(line.substr(2, 5))));
        FUZZ_CHECK(t.origin == line[7] && t.destination == line[22]);
        for (size_t k = 0; k < t.vehicles.size(); ++k)
            FUZZ_CHECK(t.vehicles[k] == std::stoi(line.substr(37 + 3 * k, 3)));
        FUZZ_CHECK(t.passesThrough == (line[21] == '2' || line[21] == '4'));
        FUZZ_CHECK(t.track == forms::text::fromCp1250(b.substr(20, 1)));
        checkTime(t.neighbourDeparture, b.substr(8, 4));
        checkTime(t.arrival, b.substr(12, 4));
        checkTime(t.departure, b.substr(23, 4));
        checkTime(t.neighbourArrival, b.substr(27, 4));
        FUZZ_CHECK(t.remark == forms::text::fromCp1250(b.substr(timetable::TrainLineLength)));
    } catch (const forms::Failure&) {
        FUZZ_CHECK(!numbers);
    }
    // The due marker: whatever the bytes, a line falls due at the clock text its neighbour's
    // departure reads, and a train that starts here also at its own departure's.
    if (line.size() >= 12) FUZZ_CHECK(timetable::dueAt(line, clockText(b.substr(8, 4))));
    if (line.size() >= 27 && line[7] == '0') FUZZ_CHECK(timetable::dueAt(line, clockText(b.substr(23, 4))));
    if (line.size() < 12) FUZZ_CHECK(!timetable::dueAt(line, "735"));  // no field to read
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = forms::files::splitLines(fuzz::text(data, size));
    const std::string problem = timetable::headerProblem(lines);
    const std::string signature = lines.size() > 1 ? lines[1] : "", tag = lines.size() > 2 ? lines[2] : "";
    const bool playable = signature.empty() || (signature == timetable::Signature && tag == timetable::FormatTag);
    FUZZ_CHECK(problem.empty() == playable);
    FUZZ_CHECK(problem.empty() || problem == timetable::NotForThisSimulator || problem == timetable::NewerFormat);

    // The file-train list as a choice sizes it and a start fills it: one waiting element for
    // each train line, holding the line's bytes.
    try {
        const size_t trains = timetable::trainCount(lines.size());
        FUZZ_CHECK(trains + timetable::HeaderLines == lines.size());
        timetable::sizeFileTrains(trains);
        timetable::fillFileTrains(lines);
        FUZZ_CHECK(timetable::RadkyVlaku.size() == trains && timetable::StavyVlaku.size() == trains);
        for (size_t i = 0; i < trains; ++i) {
            FUZZ_CHECK(timetable::StavyVlaku[i] == timetable::state::Waiting);
            FUZZ_CHECK(timetable::RadkyVlaku[i] == forms::text::toCp1250(lines[timetable::HeaderLines + i]));
        }
        timetable::clearFileTrains();
    } catch (const forms::Failure&) {
        FUZZ_CHECK(lines.size() < size_t(timetable::HeaderLines));
    }
    // The numbers named as given to several trains: each on two train lines or more, every one of
    // which carries it, counted from 1.
    for (const timetable::RepeatedNumber& r : timetable::repeatedNumbers(lines)) {
        FUZZ_CHECK(r.lines.size() >= 2);
        for (size_t at : r.lines) {
            FUZZ_CHECK(at > size_t(timetable::HeaderLines) && at <= lines.size());
            FUZZ_CHECK(timetable::TrainLine::numberOf(forms::text::toCp1250(lines[at - 1])) == r.number);
        }
    }
    // The lines named as naming no line: train lines, in file order, each naming none.
    size_t previous = 0;
    for (const timetable::TrainWithoutLine& t : timetable::trainsWithoutLine(lines)) {
        FUZZ_CHECK(t.line > size_t(timetable::HeaderLines) && t.line <= lines.size() && t.line > previous);
        FUZZ_CHECK(timetable::namesNoLine(forms::text::toCp1250(lines[t.line - 1])));
        previous = t.line;
    }
    // Every line is tried as a train line: short inputs would otherwise never reach one.
    for (const std::string& line : lines) checkTrainLine(forms::text::toCp1250(line));
    return 0;
}
