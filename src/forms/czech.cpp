/*
 * Turns failures into Czech text built from the arguments alone: no function here keeps state,
 * throws a Failure or tests whether what it says has happened. Texts come in two layers. The
 * reasons (systemError, the limits, most of picture, and sound) start in lower case and have no
 * full stop, so that they can follow the colon of cannotOpenFile, cannotReadPicture or
 * cannotPlaySound, which name the object and close the sentence. Numbers pass through n or count,
 * and names typed by the player or read from disk mostly through quoted.
 */
#include "czech.h"

#include <cerrno>

namespace forms::czech {

namespace {

// int and uint32_t widen to int64_t without loss; size_t and uint64_t are cast at the call, so
// they must stay below 2^63 to be shown as they are.
std::string n(int64_t v) { return std::to_string(v); }

// A count with its noun in the Czech form for it: 1 "řádek", 2 to 4 "řádky", 0 and 5 or more
// "řádků" ("28 řádků").
std::string count(int64_t v, const char* one, const char* few, const char* many) {
    // The whole value decides, not its last digit: 22 takes `many`, as do 0 and negative numbers.
    // The caller supplies the forms because the sentence sets their case: "bit, bity, bitů" as a
    // plain count, but "bitu, bitech, bitech" after "při" or "o".
    const char* noun = v == 1 ? one : (v >= 2 && v <= 4) ? few : many;
    return n(v) + " " + noun;
}

// A text in Czech quotation marks: „text“.
std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

}  // namespace

// ---- numbers and lists

std::string notAnInteger(std::string_view text) { return quoted(text) + " není platné celé číslo"; }

// The index is shown as the caller counts it, with nothing added. An empty list reads "(seznam má
// 0 položek)".
std::string noListItem(int index, size_t items) {
    return "Index seznamu " + n(index) + " je mimo rozsah (seznam má " + count(int64_t(items), "položku", "položky", "položek") + ").";
}

// ---- files

std::string cannotOpenFile(const std::string& path, const std::string& reason) {
    // The full stop is added here, so a reason that brought its own would end in two.
    return "Soubor " + quoted(path) + " nelze otevřít: " + reason + ".";
}

// Takes the code as an argument, so the caller must read errno before another call can change it.
// Codes that mean the same to the player share a text, and an unlisted one keeps its number so
// that it can still be looked up.
std::string systemError(int err) {
    switch (err) {
        case ENOENT: return "soubor nebo složka neexistuje";
        case EACCES:
        case EPERM: return "přístup byl odepřen";
        case EISDIR: return "je to složka, ne soubor";
        case ENOTDIR: return "část cesty není složka";
        case ELOOP: return "cesta obsahuje smyčku symbolických odkazů";
        case ENAMETOOLONG: return "název je příliš dlouhý";
        case EMFILE:
        case ENFILE: return "je otevřeno příliš mnoho souborů";
        case EIO: return "chyba při čtení z disku";
        case ENOMEM: return "nedostatek paměti";
        case ENXIO:
        case ENODEV: return "zařízení neexistuje";
        case EFBIG:
        case EOVERFLOW: return "soubor je příliš velký";
        // Possible because readBytes opens with O_NONBLOCK: a descriptor with nothing ready then
        // reports this instead of waiting.
        case EAGAIN: return "soubor není připraven ke čtení";
        default: return "systémová chyba č. " + n(err);
    }
}

std::string notARegularFile() { return "není to obyčejný soubor"; }

std::string largerThan(uint64_t bytes) {
    // MB here is 2^20 bytes, used only when it divides evenly: 8388608 gives "8 MB", but 8388609
    // gives "8388609 bajtů", so the limit shown is exact.
    if (bytes % (uint64_t(1) << 20) == 0) return "je větší než " + n(int64_t(bytes >> 20)) + " MB";
    return "je větší než " + count(int64_t(bytes), "bajt", "bajty", "bajtů");
}

// Takes the limit, not the number of lines found.
std::string moreLinesThan(size_t lines) { return "má více než " + count(int64_t(lines), "řádek", "řádky", "řádků"); }

std::string noSuchDirectory(const std::string& typed, const std::string& kept) {
    return "Adresář " + quoted(typed) + " neexistuje. Datový adresář zůstává " + kept + ".";
}

// ---- pictures

std::string cannotReadPicture(const std::string& name, const std::string& reason) {
    return "Obrázek " + quoted(name) + " nelze načíst: " + reason + ".";
}

namespace picture {
std::string emptyFile() { return "soubor je prázdný"; }
std::string truncated() { return "soubor je zkrácený"; }
std::string notBmp() { return "není to soubor BMP"; }
std::string notJpeg() { return "není to soubor JPEG"; }
// The sides are signed, so a negative one is shown with its minus sign.
std::string emptySize(int64_t width, int64_t height) { return "jeho rozměr " + n(width) + " × " + n(height) + " je nulový"; }
std::string tooLarge(int64_t width, int64_t height) { return "jeho rozměr " + n(width) + " × " + n(height) + " je příliš velký"; }
std::string tooLargeFor(int64_t width, int64_t height, const char* of, int maxWidth, int maxHeight) {
    // `of` follows "je pro", so it must be in the accusative, and it must not be null because it
    // is appended as a C string.
    return "jeho rozměr " + n(width) + " × " + n(height) + " je pro " + of + " příliš velký (nejvýše " + n(maxWidth) + " × " + n(maxHeight) + ")";
}
std::string tooManyPixelsFor(int64_t width, int64_t height, const char* of, int64_t maxPixels) {
    return "jeho rozměr " + n(width) + " × " + n(height) + " je pro " + of + " příliš velký (nejvýše " + count(maxPixels, "bod", "body", "bodů") + ")";
}
// The shift drops the remainder: 100000000 bytes read "95 MB", and a budget below 2^20 bytes would
// read "0 MB".
std::string vehiclesBeyondBudget(uint64_t bytes) { return "obrázky vozidel této hry by zabraly více než " + n(int64_t(bytes >> 20)) + " MB"; }
std::string unsupportedHeader(uint32_t bytes) { return "jeho hlavička o délce " + count(bytes, "bajt", "bajty", "bajtů") + " není podporována"; }
std::string invalidWidth(int64_t width) { return "jeho šířka " + n(width) + " je neplatná"; }
std::string unsupportedDepth(int bitsPerPixel) {
    return "barevná hloubka " + count(bitsPerPixel, "bit", "bity", "bitů") + " na bod není podporována";
}
std::string unsupportedOs2Compression(uint32_t compression) { return "komprese OS/2 č. " + n(compression) + " není podporována"; }
std::string unsupportedCompression(uint32_t compression, int bitsPerPixel) {
    return "komprese č. " + n(compression) + " při " + count(bitsPerPixel, "bitu", "bitech", "bitech") + " na bod není podporována";
}
std::string invalidPixelOffset(uint64_t offset) { return "posun obrazových dat " + n(int64_t(offset)) + " je neplatný"; }
std::string tooManyScans(int scans) { return "má více než " + count(scans, "průchod", "průchody", "průchodů"); }
std::string damagedJpeg() { return "data JPEG jsou poškozená"; }
std::string unsupportedFormat() { return "jeho formát není podporován (jen BMP a JPEG)"; }
std::string notVehiclePicture() { return "obrázek vozidla musí být soubor .bmp, .jpg nebo .jpeg"; }
// A whole sentence with its own capital and full stop, unlike its neighbours, so it does not fit
// as a reason in cannotReadPicture.
std::string wrongPixelCount(int width, int height, size_t pixels) {
    return "Obrázek o rozměru " + n(width) + " × " + n(height) + " nemůže mít " + count(int64_t(pixels), "bod", "body", "bodů") + ".";
}
}  // namespace picture

// ---- sounds

std::string cannotPlaySound(const std::string& name, const std::string& reason) {
    return "Zvuk " + quoted(name) + " nelze přehrát: " + reason + ".";
}

namespace sound {
std::string notWave() { return "není to soubor WAV"; }
std::string dataCutShort() { return "zvuková data jsou zkrácená"; }
std::string formatCutShort() { return "popis formátu je zkrácený"; }
std::string formatTooShort() { return "popis formátu je příliš krátký"; }
std::string notPcm(int formatTag) { return "vzorky nejsou v prostém PCM (formát č. " + n(formatTag) + ")"; }
std::string unsupportedChannels(int channels) { return "počet kanálů " + n(channels) + " není podporován"; }
// "o" takes the locative, hence "vzorky o 24 bitech" and not "24 bitů".
std::string unsupportedSampleBits(int bits) { return "vzorky o " + count(bits, "bitu", "bitech", "bitech") + " nejsou podporovány"; }
std::string unsupportedRate(uint32_t rate) { return "vzorkovací kmitočet " + n(rate) + " Hz není podporován"; }
std::string formatMissing() { return "chybí popis formátu"; }
std::string dataMissing() { return "chybí zvuková data"; }
// The number is the permitted length, in the accusative after "než": 1 gives "minutu", 10 gives
// "minut".
std::string longerThan(int minutes) { return "je delší než " + count(minutes, "minutu", "minuty", "minut"); }
std::string noSoundSystem() { return "není k dispozici zvukový systém"; }
}  // namespace sound

// ---- timetable files

std::string timetableTooShort(size_t lines, int needed) {
    // `needed` is printed without a noun because "jich" refers back to the lines just counted.
    return "Soubor grafikonu má " + count(int64_t(lines), "řádek", "řádky", "řádků") + ", grafikon jich potřebuje nejméně " + n(needed) + ".";
}

// `length` is not checked against `line`. It counts characters, whereas line.size() would count
// bytes, and a letter such as "ř" takes two bytes in UTF-8.
std::string trainLineTooShort(std::string_view line, size_t length, size_t needed) {
    return "Řádek vlaku " + quoted(line) + " má " + count(int64_t(length), "znak", "znaky", "znaků") + ", řádek vlaku jich potřebuje " +
           n(int64_t(needed)) + ".";
}

std::string vehicleNotInList(int number, size_t listed) {
    // An empty list gets its own wording instead of "uvádí 0 vozidel".
    if (listed == 0) return "Vozidlo " + n(number) + " není v seznamu vozidel (seznam je prázdný).";
    return "Vozidlo " + n(number) + " není v seznamu vozidel (seznam uvádí " + count(int64_t(listed), "vozidlo", "vozidla", "vozidel") + ").";
}

std::string timetableFolderUnreadable(const std::string& dir) {
    return "Složku s grafikony " + quoted(dir) + " nelze přečíst: žádný grafikon z ní nelze nabídnout.";
}

std::string timetablesNotOffered() { return "Tyto soubory grafikonů nelze nabídnout:"; }

std::string notOffered(const std::string& name, files::PassedOver::Why why) {
    using Why = files::PassedOver::Why;
    // Stays in force for Unreadable and for a value that no case names. With no default label, a
    // compiler can warn when a new enumerator is left out of the switch.
    const char* reason = "nelze jej přečíst";
    switch (why) {
        case Why::Directory: reason = "je to složka, ne soubor"; break;
        case Why::Pipe: reason = "je to roura, ne soubor"; break;
        case Why::Device: reason = "vede na zařízení, ne na soubor"; break;
        case Why::BrokenLink: reason = "odkaz vede na soubor, který neexistuje"; break;
        case Why::LinkLoop: reason = "odkazy vedou v kruhu"; break;
        case Why::NoAccess: reason = "chybí oprávnění k němu"; break;
        case Why::Other: reason = "není to obyčejný soubor"; break;
        case Why::Unreadable: break;
    }
    // No full stop: this is one line of the list under the timetablesNotOffered heading.
    return quoted(name) + ": " + reason;
}

std::string repeatedTrainNumbers() { return "Zvolený grafikon dává stejné číslo více vlakům:"; }

std::string numberOnLines(const std::string& number, const std::vector<size_t>& lines) {
    // Expects at least one line number; an empty vector would leave the text ending after "na
    // řádcích ".
    std::string text = "vlak " + number + (lines.size() == 1 ? " na řádku " : " na řádcích ");
    for (size_t i = 0; i < lines.size(); ++i) {
        // The last number is joined by " a ", those before it by commas: for 31, 38, 40, i = 1
        // adds ", " and i = 2 adds " a ", giving "31, 38 a 40". Two numbers get no comma.
        if (i > 0) text += i + 1 == lines.size() ? " a " : ", ";
        text += std::to_string(lines[i]);
    }
    return text;
}

std::string laterTrainOfNumberWaits() {
    return "Vlak s takovým číslem se zapíše do jízdního řádu, až z něj odejde předchozí vlak téhož čísla.";
}

std::string trainsWithoutLine() {
    // The range 0 to 3 and columns 8 and 23 are fixed in the wording, so a change to the rule for
    // train lines must be repeated here by hand.
    return "Zvolený grafikon uvádí u těchto vlaků výchozí nebo cílovou dopravnu jinou než 0 až 3 (znak ve sloupci 8 "
           "nebo 23 řádku); tyto vlaky nepojedou:";
}

std::string trainOnLine(const std::string& number, size_t line) {
    return (number.empty() ? std::string("vlak") : "vlak " + number) + " na řádku " + std::to_string(line);
}

// ---- the program's own faults

std::string missingWindow(std::string_view name) { return "Neplatný přístup: okno " + std::string(name) + " neexistuje."; }
// The view is copied into a std::string because + does not join a string literal and a
// string_view.
std::string missingControl(std::string_view path) { return "Neplatný přístup: prvek " + std::string(path) + " neexistuje."; }
std::string unknownView() { return "Neznámý pohled."; }
std::string noMenuPage() { return "Žádná stránka nabídky nemá tuto obnovu zvýraznění."; }
// `what` is inserted unchanged, in whatever language it arrives.
std::string internalFailure(std::string_view what) { return "Vnitřní chyba programu (" + std::string(what) + ")."; }

}  // namespace forms::czech
