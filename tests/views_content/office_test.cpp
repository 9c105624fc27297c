// The office view as stored: every control that the desk, the telephone and the painters work
// with exists; the places and sizes that carry state (handles at rest against the desk picture,
// knobs, locks, keys, buttons, plates) are those the logic compares; every image starts with the
// picture its state at rest needs, and the lamps, tags and the telephone panel start hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "layouts/A6_layout.h"
#include "forms/headless/harness.h"
#include "forms/picture.h"

using layouts::TA6;

using forms::Image;
using forms::Label;

namespace {

class OfficeView : public ::testing::Test {
protected:
    void SetUp() override {
        lorenov::registerHandlers();
        h.app().createForm<TA6>();
    }
    forms::Control& at(const std::string& name) { return h.control("A6." + name); }
    Image& image(const std::string& name) { return h.get<Image>("A6." + name); }
    Label& label(const std::string& name) { return h.get<Label>("A6." + name); }

    forms::headless::Harness h;
};

forms::PicturePtr store(const std::string& name) {
    return forms::Picture::fromFile(std::string(LORENOV_SOURCE_DIR) + "/layouts/pictures/A3/" + name + ".bmp");
}

bool samePixels(const forms::Picture& a, const forms::Picture& b) {
    return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

constexpr int L = 90, b = 80, d = 272;  // A6.Blok.Left, A6.Blok.Top, A6.Deska.Top

TEST_F(OfficeView, EveryControlThatTheLogicNamesExists) {
    const std::vector<std::string> names = {
        "Blok", "Deska",
        // block fields and latches
        "NavDOd", "NavDDo", "NavKOd", "NavKDo", "NavFOd", "NavFDo", "ZavD", "ZavK", "ZavF", "PHDOd", "PHDDo", "TSD",
        "ZapDOd", "ZapD",
        // handles, inductors, cranks, bells
        "PakaNavDOd", "PakaNavDDo", "PakaZavD", "PakaTSD", "PakaSouVl", "PakaNavFDo", "PakaZavF", "PakaNavFOd",
        "PakaNavKDo", "PakaZavK", "PakaNavKOd", "InduktorA", "InduktorB", "InduktorC", "InduktorA2", "InduktorB2",
        "InduktorC2", "KlikaL", "KlikaS", "KlikaP", "ZvonekA", "ZvonekB", "ZvonekC", "ZvonekD",
        // plates, locks, keys
        "DestickaA", "DestickaB", "DestickaC", "DestickaD", "DestickaE", "DestickaF", "DestickaG", "DestickaA2",
        "DestickaB2", "DestickaC2", "DestickaD2", "DestickaE2", "DestickaF2", "DestickaG2", "KlicA", "KlicB",
        "KlicA1", "KlicB1",
        // emergency buttons, counters, calling-on commands, releases, tags
        "NRD", "NRFDo", "NRFOd", "NRKDo", "NRKOd", "NRD2", "NRFDo2", "NRFOd2", "NRKDo2", "NRKOd2", "PNL", "PNS",
        "PNFS", "PNL2", "PNS2", "PNFS2", "NVZNavDOd", "NVZZavD", "NVZNavDDo", "NVZNavFDo", "NVZZavF", "NVZNavFOd",
        "NVZNavKDo", "NVZZavK", "NVZNavKOd", "CedDOd", "CedDDo", "CedFDo", "CedFOd", "CedKDo", "CedKOd",
        "CedulkaDOd", "CedulkaDDo", "CedulkaFDo", "CedulkaFOd", "CedulkaKDo", "CedulkaKOd",
        // route knobs and direction locks
        "KnoflikA", "KnoflikB", "KnoflikC", "ZavernikA", "ZavernikB", "ZavernikC",
        // lamps of the entrance signals, tracks, crossings, departures
        "LBila", "LCervena", "LZelena", "PrL", "SBila", "SCervena", "SZelena", "PrS", "FSBila", "FSCervena",
        "FSZelena", "PrFS", "Kolej1", "Kolej2", "Kolej3", "Kolej4", "PZZM", "PZZA", "PZZX", "OdjD", "OdjK", "OdjF",
        // the telephone
        "E0", "E1", "E2", "F0", "F1", "F2", "G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "H0", "H1",
        "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "I0", "I1", "I2", "I3", "I4", "I5", "I6"};
    for (const std::string& n : names) EXPECT_TRUE(h.exists("A6." + n)) << n;
}

// Places and sizes that the desk's logic reads back as state, in the office drawing.
TEST_F(OfficeView, DeskGeometryAtRest) {
    struct Box {
        const char* name;
        int left, top, width, height;  // left -1: not fixed
    };
    const Box boxes[] = {
        {"Blok", L, b, -1, -1},
        {"Deska", -1, d, -1, -1},
        {"PakaNavDOd", -1, b + 339, 88, 50}, {"PakaNavDDo", -1, b + 339, 88, 50},
        {"PakaZavD", -1, b + 341, 21, 50}, {"PakaTSD", -1, b + 341, 21, 50}, {"PakaSouVl", -1, b + 341, 21, 50},
        {"PakaNavFDo", -1, b + 341, 21, 50}, {"PakaZavF", -1, b + 341, 21, 50}, {"PakaNavFOd", -1, b + 341, 21, 50},
        {"PakaNavKDo", -1, b + 341, 21, 50}, {"PakaZavK", -1, b + 341, 21, 50}, {"PakaNavKOd", -1, b + 341, 21, 50},
        {"InduktorA", -1, b + 234, 40, 40}, {"InduktorB", -1, b + 234, 40, 40}, {"InduktorC", -1, b + 234, 40, 40},
        {"InduktorA2", -1, -1, 6, 6}, {"InduktorB2", -1, -1, 6, 6}, {"InduktorC2", -1, -1, 6, 6},
        {"KlikaL", -1, -1, 76, 117}, {"KlikaS", -1, -1, 76, 117}, {"KlikaP", -1, -1, 76, 117},
        {"ZvonekA", -1, b + 279, 27, 27}, {"ZvonekB", -1, b + 279, 27, 27},
        {"ZvonekC", -1, b + 279, 27, 27}, {"ZvonekD", -1, b + 279, 27, 27},
        {"KlicA", L + 450, b + 196, 25, 7}, {"KlicB", L + 950, b + 196, 25, 7},
        {"KlicA1", L + 440, b + 128, 63, 67}, {"KlicB1", L + 940, b + 128, 63, 67},
        {"KnoflikA", -1, b + 785, 58, 47}, {"KnoflikB", -1, b + 785, 58, 47}, {"KnoflikC", -1, b + 785, 58, 47},
        {"ZavernikA", L + 269, 1018, 19, 58}, {"ZavernikB", L + 1115, 1018, 19, 58},
        {"ZavernikC", L + 1576, 1018, 19, 58},
        {"NRD", -1, b + 288, 12, 14}, {"NRFDo", -1, b + 288, 12, 14}, {"NRFOd", -1, b + 288, 12, 14},
        {"NRKDo", -1, b + 288, 12, 14}, {"NRKOd", -1, b + 288, 12, 14},
        {"NRD2", -1, -1, 18, 9}, {"NRFDo2", -1, -1, 18, 9}, {"NRFOd2", -1, -1, 18, 9}, {"NRKDo2", -1, -1, 18, 9},
        {"NRKOd2", -1, -1, 18, 9}, {"PNL2", -1, -1, 18, 9}, {"PNS2", -1, -1, 18, 9}, {"PNFS2", -1, -1, 18, 9},
        {"PNL", -1, d + 328, 22, 17}, {"PNS", -1, d + 63, 22, 17}, {"PNFS", -1, d + 63, 22, 17},
        {"NVZNavDOd", -1, b + 455, 21, 26}, {"NVZZavD", -1, b + 455, 21, 26}, {"NVZNavDDo", -1, b + 455, 21, 26},
        {"NVZNavFDo", -1, b + 455, 21, 26}, {"NVZZavF", -1, b + 455, 21, 26}, {"NVZNavFOd", -1, b + 455, 21, 26},
        {"NVZNavKDo", -1, b + 455, 21, 26}, {"NVZZavK", -1, b + 455, 21, 26}, {"NVZNavKOd", -1, b + 455, 21, 26},
        {"ZapDOd", -1, -1, 14, 14}, {"ZapD", -1, -1, 14, 14},
    };
    for (const Box& x : boxes) {
        SCOPED_TRACE(x.name);
        forms::Control& c = at(x.name);
        EXPECT_EQ(c.parent()->name(), "D5");
        if (x.left >= 0) { EXPECT_EQ(c.left(), x.left); }
        if (x.top >= 0) { EXPECT_EQ(c.top(), x.top); }
        if (x.width >= 0) { EXPECT_EQ(c.width(), x.width); }
        if (x.height >= 0) { EXPECT_EQ(c.height(), x.height); }
    }
    // Every block window 23 x 23 on the desk.
    for (const char* n : {"NavDOd", "NavDDo", "NavKOd", "NavKDo", "NavFOd", "NavFDo", "ZavD", "ZavK", "ZavF", "PHDOd",
                          "PHDDo", "TSD"}) {
        EXPECT_EQ(at(n).width(), 23) << n;
        EXPECT_EQ(at(n).height(), 23) << n;
    }
}

// A handle rests at its partner's Top, and a tag hangs 27 (line A) or 25 px below its handle.
TEST_F(OfficeView, HandlesRestAtTheirPartnersAndTagsHangFromTheirHandles) {
    const std::pair<const char*, const char*> partners[] = {
        {"PakaNavDOd", "PakaNavDDo"}, {"PakaNavDDo", "PakaNavDOd"}, {"PakaZavD", "PakaZavK"}, {"PakaTSD", "PakaZavD"},
        {"PakaNavFDo", "PakaZavF"},   {"PakaZavF", "PakaZavK"},     {"PakaNavFOd", "PakaZavF"}, {"PakaNavKDo", "PakaZavK"},
        {"PakaZavK", "PakaZavF"},     {"PakaNavKOd", "PakaZavK"}};
    for (auto [handle, partner] : partners) EXPECT_EQ(at(handle).top(), at(partner).top()) << handle;
    // The bells are held when lower than their reference: at rest none is.
    for (const char* bell : {"ZvonekA", "ZvonekB", "ZvonekC", "ZvonekD"}) EXPECT_EQ(at(bell).top(), b + 279);

    const struct {
        const char* tag;
        const char* place;
        const char* handle;
        int offset;
    } tags[] = {{"CedulkaDOd", "CedDOd", "PakaNavDOd", 27}, {"CedulkaDDo", "CedDDo", "PakaNavDDo", 27},
                {"CedulkaFDo", "CedFDo", "PakaNavFDo", 25}, {"CedulkaFOd", "CedFOd", "PakaNavFOd", 25},
                {"CedulkaKDo", "CedKDo", "PakaNavKDo", 25}, {"CedulkaKOd", "CedKOd", "PakaNavKOd", 25}};
    for (const auto& t : tags) {
        SCOPED_TRACE(t.tag);
        forms::Control& tag = at(t.tag);
        EXPECT_EQ(tag.top(), b + 366);
        EXPECT_EQ(tag.top(), at(t.handle).top() + t.offset);
        EXPECT_EQ(tag.width(), 118);
        EXPECT_EQ(tag.height(), 131);
        EXPECT_FALSE(tag.visible());
        EXPECT_TRUE(label(t.place).visible());
        EXPECT_EQ(label(t.place).caption(), "");
    }
}

// Knob positions read as tracks, lock positions as directions: only the rest places are stored.
TEST_F(OfficeView, KnobsInTheMiddleLocksNeutralKeysHungUp) {
    for (const char* k : {"KnoflikA", "KnoflikB", "KnoflikC"}) EXPECT_EQ(at(k).top() - at("Blok").top(), 785) << k;
    // Position 1 of the locks, keys on their hooks.
    EXPECT_EQ(at("KlicA").left() - at("Blok").left(), 450);
    EXPECT_EQ(at("KlicB").left() - at("Blok").left(), 950);
    EXPECT_EQ(at("KlicA1").top() - at("Blok").top(), 128);
    EXPECT_EQ(at("KlicB1").top() - at("Blok").top(), 128);
}

TEST_F(OfficeView, PlatesClosedAndCountersAtZero) {
    for (char k = 'A'; k <= 'G'; ++k) {
        SCOPED_TRACE(k);
        Label& plate = label(std::string("Desticka") + k);
        EXPECT_EQ(plate.width(), 51);
        EXPECT_EQ(plate.height(), 1);
        EXPECT_EQ(plate.top(), b + 91);
        EXPECT_FALSE(plate.autoSize());
        EXPECT_EQ(plate.color(), forms::Color(187, 187, 187));
        Label& grip = label(std::string("Desticka") + k + "2");
        EXPECT_EQ(grip.top(), b + 66);
        EXPECT_EQ(grip.width(), 5);
        EXPECT_EQ(grip.height(), 25);
    }
    for (const char* n : {"NRD2", "NRFDo2", "NRFOd2", "NRKDo2", "NRKOd2", "PNL2", "PNS2", "PNFS2"}) {
        EXPECT_EQ(label(n).caption(), "00000") << n;
        EXPECT_EQ(label(n).hint(), "00000") << n;
    }
}

// The first picture of each image: the store pictures of the rest state, pixel for pixel where
// the store has one; sizes where the program compares them.
TEST_F(OfficeView, FirstPictures) {
    const std::pair<const char*, const char*> fromStore[] = {
        {"NavDOd", "ClonkaR"}, {"NavDDo", "ClonkaR"}, {"NavKOd", "ClonkaR"}, {"NavKDo", "ClonkaR"},
        {"NavFOd", "ClonkaR"}, {"NavFDo", "ClonkaR"}, {"ZavD", "ClonkaB"},   {"ZavK", "ClonkaB"},
        {"ZavF", "ClonkaB"},   {"PHDOd", "ClonkaB"},  {"PHDDo", "ClonkaB"},  {"TSD", "ClonkaR"},
        {"ZapDOd", "ZapadkaB"}, {"ZapD", "ZapadkaR"}, {"KlicA", "KlicOff"},  {"KlicB", "KlicOff"},
        {"ZavernikA", "Zavernik0"}, {"ZavernikB", "Zavernik0"}, {"ZavernikC", "Zavernik0"},
        {"PNL", "Tl2"},        {"PNS", "Tl2"},        {"PNFS", "Tl2"},       {"F0", "TelBilaOff"},
        {"F1", "TelBilaOff"},  {"F2", "TelBilaOff"},  {"KlikaL", "KlikaLOff"}, {"KlikaS", "KlikaLOff"},
        {"KlikaP", "KlikaPOff"}};
    for (auto [name, pic] : fromStore) {
        SCOPED_TRACE(name);
        Image& img = image(name);
        ASSERT_TRUE(img.picture());
        EXPECT_TRUE(samePixels(*img.picture(), *store(pic)));
        EXPECT_TRUE(img.autoSize());
    }
    // Sealed releases are 26 high (broken: the store's 14); closed covers as high as Tl2, not Tl.
    EXPECT_NE(store("NVZ")->height(), 26);
    for (const char* n : {"NVZNavDOd", "NVZZavD", "NVZNavDDo", "NVZNavFDo", "NVZZavF", "NVZNavFOd", "NVZNavKDo",
                          "NVZZavK", "NVZNavKOd"})
        EXPECT_EQ(image(n).picture()->height(), 26) << n;
    // Images copied to other images by the game-start dressing carry pictures of their own size.
    EXPECT_EQ(image("PakaNavDOd").picture()->width(), 88);
    EXPECT_EQ(image("PakaZavD").picture()->width(), 21);
    EXPECT_EQ(image("InduktorA").picture()->width(), 40);
    EXPECT_EQ(image("InduktorA2").picture()->width(), 6);
    EXPECT_EQ(image("KnoflikA").picture()->height(), 47);
    // Transparent where the store's picture is, and the line keys as the telephone set shows them.
    for (const char* n : {"KlicA", "ZavernikA", "F0", "E1", "E2"}) EXPECT_TRUE(image(n).transparent()) << n;
    EXPECT_FALSE(image("PNL").transparent());
}

TEST_F(OfficeView, LampsStartDark) {
    for (const char* n : {"LBila", "LCervena", "LZelena", "PrL", "SBila", "SCervena", "SZelena", "PrS", "FSBila",
                          "FSCervena", "FSZelena", "PrFS", "Kolej1", "Kolej2", "Kolej3", "Kolej4", "PZZM", "PZZA",
                          "PZZX", "OdjD", "OdjK", "OdjF", "InduktorA2", "InduktorB2", "InduktorC2"}) {
        EXPECT_FALSE(at(n).visible()) << n;
        EXPECT_EQ(at(n).width(), 6) << n;
        EXPECT_EQ(at(n).height(), 6) << n;
    }
}

TEST_F(OfficeView, TelephoneSet) {
    const struct {
        const char* name;
        const char* parent;
        int left, top, width, height;
        bool visible;
    } boxes[] = {
        {"E0", "D5", 2600, 744, 240, 204, true}, {"E1", "D5", 2627, 715, 186, 47, true},
        {"E2", "D5", 2624, 788, 16, 14, true},   {"F0", "D5", 2624, 822, 16, 14, true},
        {"F1", "D5", 2643, 822, 16, 14, true},   {"F2", "D5", 2662, 822, 16, 14, true},
        {"G0", "D5", 2540, 504, 345, 233, false}, {"G1", "G0", 8, 16, 329, 73, true},
        {"G2", "G0", 8, 96, 161, 73, true},      {"G3", "G0", 8, 176, 41, 19, true},
        {"G4", "G0", 56, 176, 113, 17, true},    {"G5", "G0", 8, 200, 81, 25, true},
        {"G6", "G0", 88, 200, 81, 25, true},     {"I3", "G0", 8, 96, 329, 129, false},
        {"I6", "I3", 8, 16, 313, 105, false},    {"I4", "I3", 8, 16, 313, 73, false},
        {"I5", "I3", 8, 96, 313, 25, false},
    };
    for (const auto& x : boxes) {
        SCOPED_TRACE(x.name);
        forms::Control& c = at(x.name);
        EXPECT_EQ(c.parent()->name(), x.parent);
        EXPECT_EQ(c.left(), x.left);
        EXPECT_EQ(c.top(), x.top);
        EXPECT_EQ(c.width(), x.width);
        EXPECT_EQ(c.height(), x.height);
        EXPECT_EQ(c.visible(), x.visible);
    }
    // The line keys stand up: the set's Top + 78.
    for (const char* k : {"F0", "F1", "F2"}) EXPECT_EQ(at(k).top(), at("E0").top() + 78);

    EXPECT_EQ(h.get<forms::GroupBox>("A6.G0").caption(), "Telefon");
    EXPECT_EQ(h.get<forms::GroupBox>("A6.I3").caption(), "Možnosti vaší odpovědi");
    EXPECT_EQ(h.get<forms::Memo>("A6.G1").lineCount(), 0);
    EXPECT_TRUE(h.get<forms::Memo>("A6.G1").readOnly());
    auto& kinds = h.get<forms::ListBox>("A6.G2");
    EXPECT_EQ(kinds.items(), (std::vector<std::string>{"Nabídka vlaku", "Předvídaný odjezd", "Oznámení odjezdu",
                                                       "Telefonická odhláška", "Rušení nabídky vlaku",
                                                       "Rušení předvíd.odjezdu", "Zavedení telefoniky",
                                                       "Odvolání telefoniky"}));
    EXPECT_EQ(kinds.itemIndex(), -1);
    EXPECT_EQ(kinds.itemHeight(), 13);
    EXPECT_FALSE(kinds.enabled());
    EXPECT_EQ(h.text("A6.G3"), "00:00");
    EXPECT_FALSE(at("G3").enabled());
    auto& minutes = h.get<forms::ScrollBar>("A6.G4");
    EXPECT_TRUE(minutes.horizontal());
    EXPECT_EQ(minutes.min(), 1);
    EXPECT_EQ(minutes.max(), 5);
    EXPECT_EQ(minutes.position(), 5);
    EXPECT_EQ(minutes.pageSize(), 0);
    EXPECT_TRUE(minutes.enabled());
    EXPECT_EQ(h.get<forms::Button>("A6.G5").caption(), "Sdělit");
    EXPECT_FALSE(at("G5").enabled());
    EXPECT_EQ(h.get<forms::Button>("A6.G6").caption(), "Zavěsit");
    EXPECT_TRUE(at("G6").enabled());
    EXPECT_EQ(label("I5").caption(), "Nikoliv, čekejte");
    EXPECT_EQ(label("I4").color(), forms::Color(0, 255, 0));
    EXPECT_EQ(label("I5").color(), forms::Color(255, 0, 0));
    EXPECT_EQ(label("I6").color(), forms::Color(255, 255, 0));

    // The answer group lies over everything else of the panel; its answers stack I6, I4, I5.
    EXPECT_EQ(at("G0").children().back()->name(), "I3");
    std::vector<std::string> answers;
    for (auto* c : at("I3").children()) answers.push_back(c->name());
    EXPECT_EQ(answers, (std::vector<std::string>{"I6", "I4", "I5"}));

    // The sixteen train labels, two to a line.
    const char* trains[] = {"G7", "G8", "G9", "H0", "H1", "H2", "H3", "H4",
                            "H5", "H6", "H7", "H8", "H9", "I0", "I1", "I2"};
    for (int r = 1; r <= 16; ++r) {
        SCOPED_TRACE(trains[r - 1]);
        Label& t = label(trains[r - 1]);
        EXPECT_EQ(t.parent()->name(), "G0");
        EXPECT_EQ(t.left(), r % 2 ? 176 : 256);
        EXPECT_EQ(t.top(), 96 + 16 * ((r - 1) / 2));
        EXPECT_EQ(t.width(), 81);
        EXPECT_EQ(t.height(), 17);
        EXPECT_EQ(t.caption(), "");
    }
}

// The room and the cabinet are drawn under the desk but take no mouse: a pointer over them
// reaches the canvas, whose hover the view frame handles.
TEST_F(OfficeView, DecorationLeavesTheCanvasHoverAlone) {
    for (const char* n : {"Stena", "Skrin", "Celo", "Volice", "PoleZavD", "VolicA"}) EXPECT_FALSE(at(n).enabled()) << n;
}

}  // namespace
