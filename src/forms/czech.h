#pragma once
// The program's own failure texts, in Czech, in one place: what a message box says after its code
// when a text is not a number, a file cannot be read, a picture or a sound is broken, or a line of
// a timetable file cannot be entered. Every part of the program words its failures through these
// functions (and adds its own here), so that the player reads one language in one style. The
// codes ("Error A1H-ZV") stay as they are; these are the texts that follow them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"

namespace forms::czech {

// ---- numbers and lists

// „x2 “ není platné celé číslo
std::string notAnInteger(std::string_view text);
// Položka 7 seznamu neexistuje (seznam jich má 6).
std::string noListItem(int index, size_t items);

// ---- files

// Soubor „…“ nelze otevřít: <reason>.
std::string cannotOpenFile(const std::string& path, const std::string& reason);
// The reasons: a system error (errno) in words, and the program's own limits.
std::string systemError(int err);
std::string notARegularFile();
std::string largerThan(uint64_t bytes);
std::string moreLinesThan(size_t lines);
// Adresář „…“ neexistuje. Datový adresář zůstává <kept>.
std::string noSuchDirectory(const std::string& typed, const std::string& kept);

// ---- pictures

// Obrázek „…“ nelze načíst: <reason>.
std::string cannotReadPicture(const std::string& name, const std::string& reason);
namespace picture {
std::string emptyFile();
std::string truncated();
std::string notBmp();
std::string notJpeg();
std::string emptySize(int64_t width, int64_t height);
std::string tooLarge(int64_t width, int64_t height);
// Too large for what the picture shows (`of`, "obrázek vozidla"): beyond its sides, or within them
// but beyond its pixels.
std::string tooLargeFor(int64_t width, int64_t height, const char* of, int maxWidth, int maxHeight);
std::string tooManyPixelsFor(int64_t width, int64_t height, const char* of, int64_t maxPixels);
// The vehicle pictures of one game together would need more than `bytes`.
std::string vehiclesBeyondBudget(uint64_t bytes);
std::string unsupportedHeader(uint32_t bytes);
std::string invalidWidth(int64_t width);
std::string unsupportedDepth(int bitsPerPixel);
std::string unsupportedOs2Compression(uint32_t compression);
std::string unsupportedCompression(uint32_t compression, int bitsPerPixel);
std::string invalidPixelOffset(uint64_t offset);
std::string tooManyScans(int scans);
std::string damagedJpeg();
std::string unsupportedFormat();
std::string notVehiclePicture();
// A picture built with a wrong number of pixels (a fault of the program, not of a file).
std::string wrongPixelCount(int width, int height, size_t pixels);
}  // namespace picture

// ---- sounds

// Zvuk „…“ nelze přehrát: <reason>.
std::string cannotPlaySound(const std::string& name, const std::string& reason);
namespace sound {
std::string notWave();
std::string dataCutShort();
std::string formatCutShort();
std::string formatTooShort();
std::string notPcm(int formatTag);
std::string unsupportedChannels(int channels);
std::string unsupportedSampleBits(int bits);
std::string unsupportedRate(uint32_t rate);
std::string formatMissing();
std::string dataMissing();
std::string longerThan(int minutes);
std::string noSoundSystem();
}  // namespace sound

// ---- timetable files

// Soubor grafikonu má 28 řádků, grafikon jich potřebuje nejméně 30.
std::string timetableTooShort(size_t lines, int needed);
// Řádek vlaku „…“ má 66 znaků, řádek vlaku jich potřebuje 67.
std::string trainLineTooShort(std::string_view line, size_t length, size_t needed);
// Vozidlo 9 není v seznamu vozidel (ten jich uvádí 6).
std::string vehicleNotInList(int number, size_t listed);

// The timetable files that the list of the game page leaves out, said once: a whole folder that
// cannot be read, or a heading followed by one line per file with why it is not offered.
std::string timetableFolderUnreadable(const std::string& dir);
std::string timetablesNotOffered();
std::string notOffered(const std::string& name, files::PassedOver::Why why);

// The train numbers that a chosen timetable file gives to more than one train, said once: a
// heading, one line per number with the file's lines that carry it ("vlak 6666 na řádcích 31, 38
// a 40"), and what the game does with such trains.
std::string repeatedTrainNumbers();
std::string numberOnLines(const std::string& number, const std::vector<size_t>& lines);
std::string laterTrainOfNumberWaits();
// The train lines of a chosen timetable file that name no line at their origin or destination,
// said once: a heading, then one line per train ("vlak 2601 na řádku 35"; "vlak na řádku 35"
// where its number cannot be read).
std::string trainsWithoutLine();
std::string trainOnLine(const std::string& number, size_t line);

// ---- the program's own faults

// A window or a control that the program reaches for does not exist.
std::string missingWindow(std::string_view name);
std::string missingControl(std::string_view path);
std::string unknownView();
std::string noMenuPage();
// A failure that is none of the program's own texts (a fault of the program itself).
std::string internalFailure(std::string_view what);

}  // namespace forms::czech
