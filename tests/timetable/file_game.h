#pragma once
// A game on timetable files: a data directory of the test's own (with the bundled sounds and
// vehicles linked in) is the data directory, its Gvd the directory of timetable files, and the
// menu's game page is open at its design size. The neighbours' traffic is set aside, so that only
// the timetable's steps run in the tick.
#include <filesystem>
#include <string>
#include <vector>

#include "support/traffic.h"
#include "timetable/data_dir.h"
#include "timetable/grid.h"
#include "timetable/file/timetable_file.h"

namespace testing_support {

class FileGameTest : public TrafficTest {
protected:
    void SetUp() override {
        TrafficTest::SetUp();
        installed_ = core::tickPhases();
        core::tickPhases().nabidkyVlaku = nullptr;
        core::tickPhases().vlakyOd = nullptr;
        core::tickPhases().vlakyDo = nullptr;
        linkBundled("Data/Snd");
        linkBundled("Data/Vozy");
        std::filesystem::create_directories(d.at("Gvd"));
        A0->C3->setDirectory(d.path());
        // The menu as its layout step leaves it at the design size, with the game page open.
        A0->setBounds(0, 0, 640, 480);
        A0->F0->setVisible(true);
        A0->G4->setVisible(true);
        A0->show();
    }
    void TearDown() override {
        core::tickPhases() = installed_;
        TrafficTest::TearDown();
    }

    void linkBundled(const std::string& rel) {
        std::filesystem::create_directories(std::filesystem::path(d.at(rel)).parent_path());
        std::filesystem::create_directory_symlink(bundledData() + "/" + rel, d.at(rel));
    }
    // The file list as "Start" points it at the data directory's timetables.
    void listTimetables() { A0->GVD1->setDirectory(d.at("Gvd")); }

    // The player's clicks on the page: the mouse comes over the item, then clicks it.
    void clickItem(const std::string& path) {
        h.mouseMove(path);
        h.click(path);
    }
    void chooseNext() { clickItem("A0.G6"); }
    void startGame() { clickItem("A0.H9"); }
    void endGame() { clickItem("A0.H5"); }

    // A timetable file in Gvd with the bundled vehicle list.
    void timetable(const std::string& name, const std::string& title, const std::vector<std::string>& trains,
                   const std::string& neighbourB = "Česká Hutnice") {
        d.timetable("Gvd/" + name, title, "Data\\Vozy\\Vozidla.txt", trains, neighbourB);
    }

    std::vector<std::string> rowTexts(int row) const {
        std::vector<std::string> t;
        for (int c = 1; c <= 13; ++c) t.push_back(timetable::Row(row).text(c));
        return t;
    }

    // The neighbours' traffic runs again (a whole game).
    void withTraffic() { core::tickPhases() = installed_; }

    DataDir d;

private:
    core::TickPhases installed_;
};

}  // namespace testing_support
