#pragma once
// The file system as the program sees it. Paths use '/'; a '\' coming from data becomes '/'; a
// path component that does not exist with its exact case is matched case-insensitively, since
// data made on other systems differs in case. Nothing here ever writes a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms::files {

// '\' -> '/', then each component resolved case-insensitively where the exact one is missing.
// A path that cannot be resolved is returned with its separators normalised.
std::string resolve(const std::string& path);
bool isFile(const std::string& path);        // after resolve()
bool isDirectory(const std::string& path);   // after resolve()
std::string join(const std::string& dir, const std::string& name);   // "dir/name"
std::string currentDirectory();

// File names (not paths) in `dir` matching `mask` ("*.47g", "*.*", "*"; '*' and '?'),
// case-insensitively, sorted case-insensitively by name. A missing directory lists nothing.
std::vector<std::string> listFiles(const std::string& dir, const std::string& mask);
// What listFiles(dir, mask) passes over, sorted by name: each entry matching the mask that is no
// regular file, with the reason; or, when `dir` exists but cannot be read, the directory itself
// (an empty name). Regular files are not opened.
struct PassedOver {
    enum class Why { Unreadable, NoAccess, Directory, Pipe, Device, BrokenLink, LinkLoop, Other };
    std::string name;
    Why why;
};
std::vector<PassedOver> passedOver(const std::string& dir, const std::string& mask);
// Sub-directory names of `dir`, sorted, without "." and "..".
std::vector<std::string> listDirectories(const std::string& dir);

// Whether a file name matches a mask of '*' (any run) and '?' (one character), case-insensitively.
bool matchesMask(const std::string& name, const std::string& mask);

// The most that one read takes. Every file the program reads has a limit that fits what it holds,
// so that a huge file, or one that never ends, is refused before it is read whole.
struct ReadLimit {
    uint64_t bytes = 0;
    size_t lines = 0;   // for text files
};
inline constexpr ReadLimit kTimetableFile{8u << 20, 100000};   // a day's trains, one per line
inline constexpr ReadLimit kVehicleList{1u << 20, 10000};      // vehicle numbers have three digits
inline constexpr ReadLimit kPictureFile{80u << 20, 0};         // 16 Mpixels of 32-bit BMP, and its headers
inline constexpr ReadLimit kSoundFile{128u << 20, 0};          // five minutes at 96 kHz, 16-bit stereo

// A whole regular file as bytes. Fails with "Soubor „<path>“ nelze otevřít: <reason>.": also for a
// directory, a device or a pipe (never waiting for one) and a file larger than the limit.
std::vector<uint8_t> readBytes(const std::string& path, const ReadLimit& limit);
// A Windows-1250 text file as UTF-8 lines (see splitLines). Fails as readBytes, and also for a
// file of more lines than the limit.
std::vector<std::string> loadTextLines(const std::string& path, const ReadLimit& limit);

// Windows-1250 text as UTF-8 lines: CR LF, LF and a lone CR end lines; a final line ending adds
// no empty line.
std::vector<std::string> splitLines(std::string_view cp1250);
// How many lines splitLines gives, without making them.
size_t countLines(std::string_view cp1250);

}  // namespace forms::files
