// The presses read from a page: the keys of both screens, the step each stands in, and the words
// that name a view key but are no press the reader can play, each an error naming the page's step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenarios/page_presses.h"

namespace {

using testing_support::pages::Press;
using testing_support::pages::readPresses;

std::string joined(const std::vector<std::string>& keys) {
    std::string all;
    for (const std::string& k : keys) all += (all.empty() ? "" : " ") + k;
    return all;
}

// A step's words as item 1 of step 7, and the keys read from them at each screen, all presses
// together.
struct Read {
    const char* words;
    const char* keys;
    const char* keys1366;
};

TEST(PagePresses, KeysAreReadForEachScreen) {
    const Read cases[] = {
        {"Press ← three times, then ↑ twice: the diagram.", "Left Left Left Up Up", "Left Left Left Up Up"},
        {"Press F5 and F7 for St.2.", "F5 F7", "F5 F7"},
        {"When it turns aqua, press F5 twice, for the office and then the platforms.", "F5 F5", "F5 F5"},
        {"Press ↑ three times (at 1366 x 768 twice) to see their top windows.", "Up Up Up", "Up Up"},
        {"Press F6 (at 1366 x 768 then ← once), then ↓ twice, to the foot of the frame.", "F6 Down Down", "F6 Left Down Down"},
        {"For the office press F5 (at 1366 x 768 then → once, for the whole telephone).", "F5", "F5 Right"},
        {"At 1366 x 768 press ↓ once to see the rail. Then (at 1366 x 768 after ↑ once) hold it.", "", "Down Up"},
        {"Press ← ten times, to the left end, and at 1366 x 768 press ↓ twice: the knobs.", "Left Left Left Left Left Left Left Left Left Left",
         "Left Left Left Left Left Left Left Left Left Left Down Down"},
        // No view key: nothing to press, and nothing wrong.
        {"Click \">\" four times; F4 shows the timetable, Enter steps on; press the handle, press F10.", "", ""},
    };
    for (const Read& c : cases) {
        SCOPED_TRACE(c.words);
        const auto read = readPresses("page.md", std::string("## 7. A step\n\n1. ") + c.words + "\n");
        EXPECT_EQ(read.errors, std::vector<std::string>{});
        std::vector<std::string> keys, keys1366;
        for (const Press& p : read.presses) {
            EXPECT_EQ(p.step(), "7.1");
            keys.insert(keys.end(), p.keys.begin(), p.keys.end());
            keys1366.insert(keys1366.end(), p.keys1366.begin(), p.keys1366.end());
        }
        EXPECT_EQ(joined(keys), c.keys);
        EXPECT_EQ(joined(keys1366), c.keys1366);
    }
}

// Each press stands in its numbered step and item: the words before the first item are the step's
// own, an item's lines run on while indented, and a paragraph after the items belongs to the last.
// Sections without a number are not read.
TEST(PagePresses, EachPressStandsInItsStep) {
    const auto read = readPresses("page.md",
                                  "# A page\n\nThe keys (←, →, ↑, ↓) scroll the views.\n\n"
                                  "## Before you start\n\nPress → until you see it.\n\n"
                                  "## 7. St.2\n\nPress F7: the desk.\n\n"
                                  "1. Press ← six times: the diagram, and\n   press ↑\n   once.\n"
                                  "10. Click it.\n\n(Then press ↓ twice.)\n\n"
                                  "## 12. Back\n\nPress F5.\n\n## With the signalmen\n\nPress F7 twice.\n");
    EXPECT_EQ(read.errors, std::vector<std::string>{});
    std::vector<std::string> found;
    for (const Press& p : read.presses) found.push_back(p.step() + ": " + joined(p.keys) + " (" + p.words + ")");
    EXPECT_EQ(found, (std::vector<std::string>{"7: F7 (Press F7)", "7.1: Left Left Left Left Left Left (Press ← six times)",
                                               "7.1: Up (press ↑ once)", "7.10: Down Down (press ↓ twice)", "12: F5 (Press F5)"}));
}

// Words that name a view key the reader cannot play fail, with the page, the step and the words.
struct Wrong {
    const char* words;
    const char* why;
};

TEST(PagePresses, KeysOutsideThePressesAreErrors) {
    const Wrong cases[] = {
        {"Press ← to see the diagram.", "← says how many times it is pressed"},
        {"Press ← 6 times: the diagram.", "← says how many times it is pressed"},
        {"On a smaller screen press → until it is in view.", "→ says how many times it is pressed"},
        {"Press F5 for the office and F5 again for the platforms.", "F5 is named outside a press"},
        {"Press ← six times, to the left end, and ↑ twice.", "↑ is named outside a press"},
        {"The desk appears (F7 again switches to its track overview).", "F7 is named outside a press"},
        {"Press ↓ once, ← once and ↑ once.", "← is named outside a press"},
        {"Press F6, then ↓ eight times (at 1366 x 768 ← once and ↓ eight times).", "goes on with a count or with \"then\" and keys"},
        {"Press ↑ three times (at 1366 x 768 twice to see them.", "\"(at 1366 x 768\" is not closed"},
        {"Press ↑ three times, to the top (at 1366 x 768 twice).", "this change for 1366 x 768 does not follow a key"},
        {"Press ↑ three times; at 1366 x 768 then ↓ once.", "this change for 1366 x 768 does not follow a key"},
    };
    for (const Wrong& c : cases) {
        SCOPED_TRACE(c.words);
        const auto read = readPresses("docs/page.md", std::string("## 7. A step\n\nPress F7.\n\n1. ") + c.words + "\n");
        ASSERT_EQ(read.errors.size(), 1u);
        EXPECT_EQ(read.errors[0].rfind("docs/page.md, step 7.1: ", 0), 0u) << read.errors[0];
        EXPECT_NE(read.errors[0].find(c.why), std::string::npos) << read.errors[0];
    }
}

}  // namespace
