#pragma once
// A data directory of a test's own: timetable files, vehicle lists and pictures written for one
// test into a temporary directory, removed after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/picture.h"
#include "forms/text.h"
#include "support/media_files.h"

namespace testing_support {

// Train 2601 from line B (neighbour's departure 7:45, arrival 7:57, 12 minutes) to line C
// (departure 8:00, arrival 8:08, 8 minutes) at track 2: an engine and three coaches.
inline const std::string Line2601 =
    "17" "02601" "2" "0745" "0757" "12" "  " "2" "0" "3" "0800" "0808" "08" "    "
    "001" "002" "002" "002" "000" "000" "000" "000" "000" "000" "Os";

// `line` with `text` written over it from position `at` (the line grows when needed).
inline std::string with(std::string line, size_t at, const std::string& text) {
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

class DataDir {
public:
    DataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lorenov-data-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("no temporary directory");
        root_ = tmpl;
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const std::string& path() const { return root_; }
    std::string at(const std::string& rel) const { return root_ + "/" + rel; }

    void write(const std::string& rel, const std::string& bytes) const {
        const std::filesystem::path p = at(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // UTF-8 lines written as Windows-1250 text, each ended by CR LF.
    void writeLines(const std::string& rel, const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const auto& l : lines) bytes += forms::text::toCp1250(l) + "\r\n";
        write(rel, bytes);
    }
    // A bitmap of one colour.
    void picture(const std::string& rel, int width, int height = 64, uint32_t argb = 0xFF804020) const {
        const forms::Picture p(width, height, std::vector<uint32_t>(size_t(width) * size_t(height), argb));
        const std::vector<uint8_t> b = forms::encodeBmp24(p);
        write(rel, std::string(b.begin(), b.end()));
    }
    // A run-length coded bitmap whose data end at once: a file of 70 bytes whose every pixel takes
    // the first colour of its palette, however large the size its header states.
    void runLengthPicture(const std::string& rel, int width, int height) const {
        const Bytes b = Bmp{40, width, height, 8, 1, {0x406080, 0xFFFFFF}, {}, {0x00, 0x01}}.build();
        write(rel, std::string(b.begin(), b.end()));
    }
    // A timetable file: title, signature, format tag, the vehicle list in line 5 and the line-B
    // neighbour in line 6, the rest of the 30 header lines empty, then the train lines.
    void timetable(const std::string& rel, const std::string& title, const std::string& vehicleList,
                   const std::vector<std::string>& trains, const std::string& neighbourB = "Česká Hutnice",
                   const std::string& signature = "Tesmar ŽST Lorenov", const std::string& tag = "num-code") const {
        std::vector<std::string> lines = {title, signature, tag, "", "", vehicleList, neighbourB};
        lines.resize(30);
        lines.insert(lines.end(), trains.begin(), trains.end());
        writeLines(rel, lines);
    }

private:
    std::string root_;
};

}  // namespace testing_support
