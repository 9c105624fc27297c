#pragma once
// Timetable files and vehicle lists, as players write and share them.
//
// A timetable file is Windows-1250 text: 30 header lines (title, signature, format tag, the
// vehicle list's path in line 5, the line-B neighbour in line 6), then one train per line in fixed
// character columns. Each character is one byte, so a train line is sliced on its raw bytes and
// each field is converted on its own. The vehicle list names one picture file per line: line
// n - 1 is the picture of vehicle number n.
//
// The file-train list RadkyVlaku / StavyVlaku holds the train lines of the chosen file (from its
// line 30 on) and the state of each; it belongs to no window, so ending a game leaves it as it is.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/picture.h"

namespace timetable {

inline constexpr int HeaderLines = 30;
// A train line reaches at least position 66 (the last digit of its tenth vehicle); its remark
// starts at position 67.
inline constexpr size_t TrainLineLength = 67;
inline constexpr int VehiclesPerTrain = 10;

inline constexpr std::string_view Signature = "Tesmar ŽST Lorenov";
inline constexpr std::string_view FormatTag = "num-code";
inline constexpr std::string_view NotForThisSimulator = "CHYBA !!! Zvolený grafikon není určený pro tento simulátor!";
inline constexpr std::string_view NewerFormat = "CHYBA !!! Zvolený grafikon má novější kódování, než tento simulátor!";
// Line 6 reading this makes the halt the neighbour on line B.
inline constexpr std::string_view HaltAsNeighbour = "Přívratice";

// The lines of a timetable file, as UTF-8 text. Fails when it cannot be read (missing, not a
// regular file, larger than any day's timetable).
std::vector<std::string> readTimetableFile(const std::string& path);
// The lines of the vehicle list that line 5 of a timetable file names, below the data directory.
std::vector<std::string> readVehicleList(const std::string& dataDirectory, const std::string& listPath);

// The header test of a file's lines (UTF-8): the message to show, or "" when the file may be
// played. A file whose line 1 is empty is played without the test.
std::string headerProblem(const std::vector<std::string>& lines);

// ---- fields -------------------------------------------------------------------------------
// A time field HHMM as the clock shows it, H:MM: "0735" -> "7:35", "1205" -> "12:05". The
// characters are copied as they stand, so a field of blanks gives "  :  ".
std::string timeText(std::string_view hhmm);
// A running time of two characters: "07" -> "7", "12" -> "12".
std::string runningTime(std::string_view mm);
// A number field of decimal digits; anything else (blanks, a sign, letters) is a failure.
int64_t numberField(std::string_view digits);

// The group of the timetable grid a train's category puts it into.
enum class Group { Fast, Passenger, Freight };
Group groupOf(int64_t category);

// One train line, sliced at the format's positions. Origin and destination are the raw
// characters: '0' here, '1', '2', '3' lines A, B, C; any other character names no neighbour but
// still fills the times.
struct TrainLine {
    int64_t category = 0;
    std::string number;                 // decimal, without leading zeros
    char origin = '0';
    std::string neighbourDeparture;     // H:MM
    std::string arrival;                // H:MM
    std::string runningIn;              // minutes
    std::string track;                  // the one character of the regular track, UTF-8
    bool passesThrough = false;         // position 21 is '2' or '4': departure shows "pr."
    char destination = '0';
    std::string departure;              // H:MM
    std::string neighbourArrival;       // H:MM
    std::string runningOut;             // minutes
    std::array<int, VehiclesPerTrain> vehicles{};  // first the engine; 0 an empty place
    std::string remark;                 // from position 67 to the end, UTF-8

    // Fails, naming the fault, on a line shorter than 67 characters and on a category, train
    // number or vehicle number that is not a decimal number.
    static TrainLine parse(std::string_view bytes);
    // The category alone, failing as parse does for a short line or a category that is no number.
    static int64_t categoryOf(std::string_view bytes);
    // The train number alone, as parse gives it, failing as parse does.
    static std::string numberOf(std::string_view bytes);
};

// A train number that stands on more than one train line of a file, with the lines that carry
// it, counted from 1 as a text editor counts them.
struct RepeatedNumber {
    std::string number;
    std::vector<size_t> lines;
};
// The numbers of a file's lines (UTF-8, the whole file) that more than one train line carries, in
// the order of their first line. A train line whose number cannot be read is passed over: its
// entry reports it.
std::vector<RepeatedNumber> repeatedNumbers(const std::vector<std::string>& lines);

// Whether a train line (Windows-1250 bytes) names no line at its origin or destination: a character
// there other than '0' (here) and '1' to '3' (lines A to C). No neighbour would ever offer or take
// such a train, so it is never entered: it would hold its row of the grid for the rest of the
// game. A line too short to reach its destination is not one of them (its entry reports it).
bool namesNoLine(std::string_view bytes);

// A train line of a file that names no line at its origin or destination: its number as far as it
// can be read ("" where it cannot) and its line, counted from 1.
struct TrainWithoutLine {
    std::string number;
    size_t line;
};
// The train lines of a file's lines (UTF-8, the whole file) that name no line, in file order.
std::vector<TrainWithoutLine> trainsWithoutLine(const std::vector<std::string>& lines);

// Whether a waiting train line falls due when the clock five minutes ahead reads `clock`
// (hour and minute written together): at its neighbour's departure, and for a train that starts
// here also at its own departure. An empty line is never due.
bool dueAt(std::string_view line, std::string_view clock);

// ---- vehicle list and pictures --------------------------------------------------------------
// The path of the picture of vehicle `number` (1 and up): the data directory joined with line
// number - 1 of the vehicle list. Fails for a number beyond the list.
std::string vehiclePicturePath(const std::string& dataDirectory, const std::vector<std::string>& vehicleList,
                               int number);
// A vehicle picture: its extension ("bmp", "jpg", "jpeg", in any case) chooses the reader; any
// other extension, a missing file, a broken picture or one beyond the vehicle bounds (1024 × 128
// pixels) is a failure. "\" in the path is a separator and each component is matched
// case-insensitively. Each file is decoded once in a game: every vehicle of that file shares its
// picture. A new picture that would take the game's vehicle pictures over their budget (64 MiB
// decoded) is refused too.
forms::PicturePtr loadVehiclePicture(const std::string& path);
// The start and the end of a game: the pictures decoded are forgotten (a new game reads the files
// again, as they may have changed).
void forgetVehiclePictures();
// How many vehicle picture files this game has decoded.
size_t decodedVehiclePictures();

// ---- the file-train list --------------------------------------------------------------------
using TVlakString = std::vector<std::string>;   // train lines, Windows-1250 bytes
using TVlakByte = std::vector<uint8_t>;

// The states of StavyVlaku.
namespace state {
enum : uint8_t {
    Waiting = 0,
    Due = 1,
    Entered = 2,
    // A line that could not be entered (a broken field or a missing picture), reported once, or
    // one that names no line, named when the file was chosen: left alone until the next game
    // starts.
    SetAside = 3,
};
}  // namespace state

extern TVlakString RadkyVlaku;
extern TVlakByte StavyVlaku;

// The number of train lines of a file of `lineCount` lines (its final empty line not counted);
// a file of fewer than 30 lines is refused.
size_t trainCount(size_t lineCount);
// A newly chosen file: both lists get `length` elements, every one an empty line, waiting, so
// that nothing of an earlier file can be entered with the new file's vehicle list.
void sizeFileTrains(size_t length);
// No timetable: both lists emptied.
void clearFileTrains();
// The start of a game: element i becomes line 30 + i of `lines` (UTF-8, the loaded file; an empty
// line where it has none), waiting. The lengths stay those of the last choice.
void fillFileTrains(const std::vector<std::string>& lines);
// Counts the three calls above: lines are set waiting, or their text changed, by nothing else.
uint64_t fileTrainsVersion();

}  // namespace timetable
