/*
 * Reads timetable files and vehicle lists, slices train lines into fields, and keeps the
 * file-train lists and the decoded vehicle pictures. Lines arrive as UTF-8 and are turned back
 * into Windows-1250 bytes before slicing, because the field positions count bytes. sizeFileTrains
 * fixes the length of both lists, and fillFileTrains later fills that many elements without
 * resizing. Input that cannot be used is mostly reported by throwing Failure, while the searches
 * over a whole file catch it and go on.
 */
#include "timetable/file/timetable_file.h"

#include <map>

#include "forms/czech.h"
#include "forms/failure.h"
#include "forms/files.h"
#include "forms/text.h"

namespace timetable {

using forms::Failure;
using forms::text::fromCp1250;

// Element i of both lists belongs to the same train. They must change length together, since
// fillFileTrains runs over the length of RadkyVlaku and writes StavyVlaku at the same index.
TVlakString RadkyVlaku;
TVlakByte StavyVlaku;

namespace {

// Positions of the fields of a train line.
constexpr size_t CategoryAt = 0, NumberAt = 2, OriginAt = 7, NeighbourDepartureAt = 8, ArrivalAt = 12,
                 RunningInAt = 16, TrackAt = 20, PassAt = 21, DestinationAt = 22, DepartureAt = 23,
                 NeighbourArrivalAt = 27, RunningOutAt = 31, VehiclesAt = 37;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The size test comes first because the subtraction would wrap round for a text shorter than the
// tail.
bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether the time field HHMM, with its hour's leading zero dropped, reads `clock`: the hour and
// minute of the clock written together ("735", "1205"). A field cut short by the line's end never
// matches.
bool timeFieldReads(std::string_view line, size_t at, std::string_view clock) {
    if (line.size() < at + 4) return false;
    std::string_view field = line.substr(at, 4);
    // Only one zero goes: "0735" reads "735", while five past midnight, "0005", reads "005", the
    // hour "0" followed by the minute "05".
    if (field[0] == '0') field.remove_prefix(1);
    return field == clock;
}

}  // namespace

std::vector<std::string> readTimetableFile(const std::string& path) {
    return forms::files::loadTextLines(path, forms::files::kTimetableFile);
}

std::vector<std::string> readVehicleList(const std::string& dataDirectory, const std::string& listPath) {
    return forms::files::loadTextLines(dataDirectory + "\\" + listPath, forms::files::kVehicleList);
}

std::string headerProblem(const std::vector<std::string>& lines) {
    // Stands in for a missing line, and is declared here so that the references below stay valid
    // until the function returns.
    const std::string empty;
    const std::string& signature = lines.size() > 1 ? lines[1] : empty;
    // This return also skips the test of the format tag.
    if (signature.empty()) return "";
    if (signature != Signature) return std::string(NotForThisSimulator);
    const std::string& tag = lines.size() > 2 ? lines[2] : empty;
    if (tag != FormatTag) return std::string(NewerFormat);
    return "";
}

std::string timeText(std::string_view hhmm) {
    std::string s;
    // A field of another length gives an empty text. Only the first character is dropped when
    // zero, so "0005" becomes "0:05".
    if (hhmm.size() == 4) {
        if (hhmm[0] != '0') s += hhmm[0];
        s += hhmm[1];
        s += ':';
        s += hhmm.substr(2);
    }
    return fromCp1250(s);
}

std::string runningTime(std::string_view mm) {
    if (mm.size() == 2 && mm[0] == '0') mm.remove_prefix(1);
    return fromCp1250(mm);
}

int64_t numberField(std::string_view digits) {
    // Eighteen digits stay below 10^18, which fits int64_t, so the sum below cannot overflow.
    bool ok = !digits.empty() && digits.size() <= 18;
    for (char c : digits) ok = ok && isDigit(c);
    if (!ok) throw Failure(forms::czech::notAnInteger(fromCp1250(digits)));
    int64_t v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

Group groupOf(int64_t category) {
    // The limits are exclusive: 16 is still Fast, 17 to 19 are Passenger, and 20 and up are
    // Freight.
    if (category < 17) return Group::Fast;
    if (category < 20) return Group::Passenger;
    return Group::Freight;
}

int64_t TrainLine::categoryOf(std::string_view bytes) {
    // parse and numberOf rely on this test: once it has passed, each fixed position they read lies
    // inside the line.
    if (bytes.size() < TrainLineLength) {
        throw Failure(forms::czech::trainLineTooShort(fromCp1250(bytes), bytes.size(), TrainLineLength));
    }
    return numberField(bytes.substr(CategoryAt, 2));
}

std::string TrainLine::numberOf(std::string_view bytes) {
    // Called only for its failures; the category itself is not used.
    categoryOf(bytes);
    // The way through an integer drops leading zeros: "00647" becomes "647".
    return std::to_string(numberField(bytes.substr(NumberAt, 5)));
}

TrainLine TrainLine::parse(std::string_view bytes) {
    TrainLine t;
    // Must stay first, since it checks the length before the fields below are indexed.
    t.category = categoryOf(bytes);
    t.number = std::to_string(numberField(bytes.substr(NumberAt, 5)));
    t.origin = bytes[OriginAt];
    t.neighbourDeparture = timeText(bytes.substr(NeighbourDepartureAt, 4));
    t.arrival = timeText(bytes.substr(ArrivalAt, 4));
    t.runningIn = runningTime(bytes.substr(RunningInAt, 2));
    t.track = fromCp1250(bytes.substr(TrackAt, 1));
    t.passesThrough = bytes[PassAt] == '2' || bytes[PassAt] == '4';
    t.destination = bytes[DestinationAt];
    t.departure = timeText(bytes.substr(DepartureAt, 4));
    t.neighbourArrival = timeText(bytes.substr(NeighbourArrivalAt, 4));
    t.runningOut = runningTime(bytes.substr(RunningOutAt, 2));
    // Place k starts at 37 + 3 * k, so the last, k = 9, takes positions 64 to 66 and ends just
    // before the remark.
    for (size_t k = 0; k < t.vehicles.size(); ++k)
        t.vehicles[k] = int(numberField(bytes.substr(VehiclesAt + 3 * k, 3)));
    // A line of exactly 67 bytes gives an empty remark here, as substr may start at the end.
    t.remark = fromCp1250(bytes.substr(TrainLineLength));
    return t;
}

std::vector<RepeatedNumber> repeatedNumbers(const std::vector<std::string>& lines) {
    std::vector<RepeatedNumber> numbers;
    std::map<std::string, size_t> index;  // a number's place in `numbers`
    for (size_t i = HeaderLines; i < lines.size(); ++i) {
        std::string number;
        try {
            number = TrainLine::numberOf(forms::text::toCp1250(lines[i]));
        } catch (const std::exception&) {
            continue;
        }
        // For a new number the stored place is where push_back puts it next; for a known one
        // try_emplace changes nothing and gives the earlier place.
        const auto [at, first] = index.try_emplace(number, numbers.size());
        if (first) numbers.push_back({number, {}});
        numbers[at->second].lines.push_back(i + 1);
    }
    // Single numbers go only after the loop, because erasing earlier would shift the places held
    // in `index`.
    std::erase_if(numbers, [](const RepeatedNumber& n) { return n.lines.size() < 2; });
    return numbers;
}

bool namesNoLine(std::string_view bytes) {
    const auto noLine = [](char c) { return c < '0' || c > '3'; };
    // The destination lies behind the origin, so one length test covers both characters.
    return bytes.size() > DestinationAt && (noLine(bytes[OriginAt]) || noLine(bytes[DestinationAt]));
}

std::vector<TrainWithoutLine> trainsWithoutLine(const std::vector<std::string>& lines) {
    std::vector<TrainWithoutLine> trains;
    for (size_t i = HeaderLines; i < lines.size(); ++i) {
        const std::string bytes = forms::text::toCp1250(lines[i]);
        if (!namesNoLine(bytes)) continue;
        std::string number;
        try {
            number = TrainLine::numberOf(bytes);
        } catch (const std::exception&) {
        }
        trains.push_back({number, i + 1});
    }
    return trains;
}

bool dueAt(std::string_view line, std::string_view clock) {
    if (line.empty()) return false;
    if (timeFieldReads(line, NeighbourDepartureAt, clock)) return true;
    return line.size() > OriginAt && line[OriginAt] == '0' && timeFieldReads(line, DepartureAt, clock);
}

std::string vehiclePicturePath(const std::string& dataDirectory, const std::vector<std::string>& vehicleList,
                               int number) {
    // Number 0, an empty place in a train, fails too, so callers must pass over it. Testing for
    // less than 1 first keeps a negative number from becoming a huge size_t.
    if (number < 1 || size_t(number) > vehicleList.size()) {
        throw Failure(forms::czech::vehicleNotInList(number, vehicleList.size()));
    }
    return dataDirectory + "\\" + vehicleList[size_t(number) - 1];
}

namespace {

// A vehicle on the views is at most this large: a platform track's row of vehicles is 64 pixels
// high and 72 apart from the next, and its track is about 700 pixels long.
constexpr forms::PictureBounds VehiclePictureBounds{1024, 128, 1024 * 128, "obrázek vozidla"};
// The pixels of all the vehicle pictures of one game together (128 pictures of the largest size).
constexpr uint64_t VehiclePicturesBudget = uint64_t(64) << 20;

// The vehicle pictures decoded in this game, by resolved path, and the bytes their pixels take.
struct DecodedVehicles {
    std::map<std::string, forms::PicturePtr> byFile;
    // Must equal the sum over byFile; loadVehiclePicture raises both together and
    // forgetVehiclePictures resets both.
    uint64_t bytes = 0;
};
DecodedVehicles& decodedVehicles() {
    static DecodedVehicles d;
    return d;
}

}  // namespace

forms::PicturePtr loadVehiclePicture(const std::string& path) {
    const std::string file = forms::files::resolve(path);
    DecodedVehicles& decoded = decodedVehicles();
    // Found pictures return before the extension and budget tests, which they passed when first
    // loaded, and are not counted twice.
    if (const auto found = decoded.byFile.find(file); found != decoded.byFile.end()) return found->second;
    const std::string name = forms::text::lower(file);
    if (!endsWith(name, ".bmp") && !endsWith(name, ".jpg") && !endsWith(name, ".jpeg"))
        throw Failure(forms::czech::cannotReadPicture(file, forms::czech::picture::notVehiclePicture()));
    forms::PicturePtr picture = forms::Picture::fromFile(file, VehiclePictureBounds);
    const uint64_t bytes = uint64_t(picture->width()) * uint64_t(picture->height()) * sizeof(uint32_t);
    // The size is known only after decoding. A refused picture is neither stored nor counted, so a
    // smaller one may still fit. The largest, 1024 × 128 at 4 bytes, takes 512 KiB, and 128 of
    // them reach the budget exactly and are accepted.
    if (decoded.bytes + bytes > VehiclePicturesBudget) {
        throw Failure(forms::czech::cannotReadPicture(file, forms::czech::picture::vehiclesBeyondBudget(VehiclePicturesBudget)));
    }
    decoded.bytes += bytes;
    decoded.byFile.emplace(file, picture);
    return picture;
}

void forgetVehiclePictures() { decodedVehicles() = {}; }

size_t decodedVehiclePictures() { return decodedVehicles().byFile.size(); }

size_t trainCount(size_t lineCount) {
    // Without this test the unsigned subtraction would wrap for a short file; exactly 30 lines
    // give 0 trains.
    if (lineCount < size_t(HeaderLines)) {
        throw Failure(forms::czech::timetableTooShort(lineCount, HeaderLines));
    }
    return lineCount - size_t(HeaderLines);
}

namespace {
// Raised by each function below that changes the lists, so a caller can compare versions instead
// of contents. Code that writes the lists directly does not raise it.
uint64_t listVersion = 0;
}  // namespace

uint64_t fileTrainsVersion() { return listVersion; }

void sizeFileTrains(size_t length) {
    ++listVersion;
    RadkyVlaku.assign(length, std::string());
    StavyVlaku.assign(length, state::Waiting);
}

void clearFileTrains() {
    ++listVersion;
    RadkyVlaku.clear();
    StavyVlaku.clear();
}

void fillFileTrains(const std::vector<std::string>& lines) {
    ++listVersion;
    for (size_t i = 0; i < RadkyVlaku.size(); ++i) {
        const size_t at = HeaderLines + i;
        RadkyVlaku[i] = at < lines.size() ? forms::text::toCp1250(lines[at]) : std::string();
        StavyVlaku[i] = state::Waiting;
    }
}

}  // namespace timetable
