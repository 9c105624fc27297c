// The stored content of the two signal boxes St.1 (A7) and St.2 (A8): the levers stand where the
// clock tick's route readout expects them, the keys, handles, buttons and releases have the
// positions and picture sizes their handlers compare, and every control the logic names exists
// in the state it needs at creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/levers.h"
#include "core/routes.h"
#include "layouts/A7_layout.h"
#include "layouts/A8_layout.h"
#include "forms/headless/harness.h"
#include "support/game.h"
#include "views/frame.h"

using layouts::TA7;
using layouts::TA8;

using forms::Color;
using forms::Control;
using forms::headless::Harness;

namespace {

constexpr int kChainTop = 1010, kDown = 147, kUp = -291;

class SignalBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        lorenov::registerHandlers();
        lorenov::registerViewHandlers();
        h.app().createForm<TA7>();
        h.app().createForm<TA8>();
    }
    Control& c(const std::string& path) { return h.control(path); }
    int top(const std::string& path) { return c(path).top(); }
    int left(const std::string& path) { return c(path).left(); }

    // A lever's position as the route readout sees it: 'D' down, 'U' up, '-' between.
    char lever(const std::string& box, int handle, int chain) {
        const int d = top(box + ".Paka" + std::to_string(handle) + "b") - top(box + ".Paka" + std::to_string(chain) + "c");
        return d == kDown ? 'D' : d == kUp ? 'U' : '-';
    }
    char lever(const std::string& box, int n) { return lever(box, n, n); }

    Harness h;
};

// The lever table holds against the layouts: every lever stands at its normal end against the
// chain the table names, with its caption at that end; only a lever that is no pair's second handle
// has a chain and a frame of its own, a pair's chain being double width.
TEST_F(SignalBoxes, TheLeverTableHoldsAgainstTheLayouts) {
    for (core::Box b : {core::Box::St1, core::Box::St2}) {
        const std::string box = b == core::Box::St1 ? "A7" : "A8";
        const auto levers = core::levers(b);
        EXPECT_EQ(levers.size(), b == core::Box::St1 ? 14u : 18u);
        for (const core::LeverRow& row : levers) {
            const std::string p = box + ".Paka" + std::to_string(row.number);
            const std::string own = box + ".Paka" + std::to_string(row.chain);
            SCOPED_TRACE(p);
            const core::LeverImages i = core::leverImages(b, row.number);
            EXPECT_EQ(i.handle, &c(p + "b"));
            EXPECT_EQ(i.label, &c(p + "d"));
            EXPECT_EQ(i.chain, &c(own + "c"));
            EXPECT_EQ(i.frame, &c(own + "a"));
            EXPECT_EQ(top(own + "c"), kChainTop);
            const bool up = row.normal == core::End::Up;
            EXPECT_EQ(top(p + "b"), kChainTop + (up ? kUp : kDown));
            EXPECT_EQ(core::leverState(b, row.number), core::Lever::Normal);
            EXPECT_EQ(c(p + "b").width(), 48);
            EXPECT_EQ(c(p + "b").height(), 418);
            // The number plate rides on the handle: C - 126 up, C + 372 down.
            EXPECT_EQ(top(p + "d"), kChainTop + (up ? -126 : 372));
            EXPECT_EQ(h.text(p + "d"), row.caption);
            EXPECT_TRUE(c(p + "d").visible());
            EXPECT_EQ(h.exists(p + "c"), row.chain == row.number);
            EXPECT_EQ(h.exists(p + "a"), row.chain == row.number);
            EXPECT_EQ(row.grip == core::Grip::Second, row.chain != row.number);
            const bool pair = std::any_of(levers.begin(), levers.end(), [&](const core::LeverRow& o) { return o.chain == row.chain && o.number != row.chain; });
            EXPECT_EQ(c(own + "c").width(), pair ? 58 : 31);
        }
    }
    // The frames dressed at a game start from A7.Paka1a and A7.Paka4a have their sizes already.
    for (const char* single : {"A7.Paka2a", "A7.Paka12a", "A8.Paka1a", "A8.Paka18a"}) {
        EXPECT_EQ(c(single).width(), c("A7.Paka1a").width());
        EXPECT_EQ(c(single).height(), c("A7.Paka1a").height());
    }
    for (const char* pair : {"A7.Paka10a", "A7.Paka13a", "A8.Paka3a", "A8.Paka16a"}) {
        EXPECT_EQ(c(pair).width(), c("A7.Paka4a").width());
        EXPECT_EQ(c(pair).height(), c("A7.Paka4a").height());
    }
}

// The clock tick's route readout on the levers: the stored ones give the record's default routes,
// and each route of the tables from its levers. Levers by their captions: St.1 "1" = Paka12,
// "2" = Paka9, "4" = Paka2, "6" = Paka3, "3" = Paka7, "Vk 2" = Paka6; St.2 "18" = Paka2,
// "17" = Paka5, "13" = Paka15, "16a" = Paka7, "15a" = Paka11, "15b" = Paka10, "14" = Paka14,
// "12" = Paka18.
class RouteReadout : public testing_support::GameTest {
protected:
    // Puts a lever 'D' down, 'U' up or '-' between its ends.
    void set(const std::string& box, int n, char pos) {
        const int chain = h.control(box + ".Paka" + std::to_string(n) + "c").top();
        h.control(box + ".Paka" + std::to_string(n) + "b").setTop(chain + (pos == 'D' ? kDown : pos == 'U' ? kUp : 20));
    }
    // The routes read after the levers are set so; a route the reading leaves alone reads -1.
    std::vector<int64_t> read(const std::string& box, const std::vector<std::pair<int, char>>& levers) {
        for (const auto& [n, pos] : levers) set(box, n, pos);
        for (forms::SpinEdit* k : {A1->KolejA, A1->KolejB, A1->KolejC}) k->setText("-1");
        core::readRoutes();
        return {A1->KolejA->value(), A1->KolejB->value(), A1->KolejC->value()};
    }
};

TEST_F(RouteReadout, StoredLeversGiveTheRecordsDefaultRoutesAndEachRouteItsTrack) {
    EXPECT_EQ(read("A7", {}), (std::vector<int64_t>{1, 3, 1}));
    struct Case {
        const char* box;
        std::vector<std::pair<int, char>> levers;  // on top of the levers of the case before
        int64_t kolej;                            // the route the box reads (A for St.1, B or C for St.2)
        int which;                                // 0 KolejA, 1 KolejB, 2 KolejC
    };
    const Case cases[] = {
        {"A7", {{12, 'D'}, {9, 'U'}, {2, 'D'}, {3, 'D'}}, 4, 0},
        {"A7", {{3, 'U'}}, 0, 0},
        {"A7", {{2, 'U'}}, 2, 0},
        {"A7", {{12, 'U'}, {7, 'D'}}, 3, 0},
        {"A7", {{7, 'U'}, {6, 'D'}}, 0, 0},
        {"A7", {{6, 'U'}}, 5, 0},
        {"A7", {{12, '-'}}, -1, 0},
        {"A8", {{2, 'D'}, {5, 'D'}, {15, 'U'}}, 0, 1},
        {"A8", {{5, 'U'}, {7, 'U'}}, 5, 1},
        {"A8", {{7, 'D'}}, 0, 1},
        {"A8", {{2, 'U'}, {11, 'D'}}, 0, 1},
        {"A8", {{11, 'U'}, {14, 'D'}}, 1, 1},
        {"A8", {{14, 'U'}, {18, 'D'}}, 4, 1},
        {"A8", {{18, 'U'}}, 2, 1},
        {"A8", {{2, '-'}}, -1, 1},
        {"A8", {{11, 'U'}}, 0, 2},
        {"A8", {{11, 'D'}, {10, 'D'}, {14, 'D'}}, 1, 2},
        {"A8", {{14, 'U'}, {18, 'D'}}, 4, 2},
        {"A8", {{18, 'U'}}, 2, 2},
        {"A8", {{10, 'U'}, {15, 'D'}}, 0, 2},
        {"A8", {{15, 'U'}}, 3, 2},
        {"A8", {{11, '-'}}, 0, 2},
        {"A8", {{11, 'D'}, {10, '-'}}, -1, 2},
    };
    for (const Case& c : cases) {
        const std::vector<int64_t> routes = read(c.box, c.levers);
        EXPECT_EQ(routes[size_t(c.which)], c.kolej) << c.box << " case " << (&c - cases);
    }
}

TEST_F(SignalBoxes, KeysStandNeutralAtTheirLefts) {
    const struct {
        const char* key;
        int left;
    } keys[] = {{"A7.Zavernik1", 1258}, {"A7.Zavernik2", 1354}, {"A7.Zavernik3", 1450}, {"A7.Se1", 106},
                {"A7.Se2", 202},        {"A7.Se3", 298},        {"A7.NavD", 2042},      {"A8.Zavernik1", 2166},
                {"A8.Zavernik2", 2262}, {"A8.Zavernik3", 2358}, {"A8.Zavernik4", 2550}, {"A8.Zavernik5", 2646},
                {"A8.Zavernik6", 2742}, {"A8.Se1", 3894},       {"A8.Se2", 3990},       {"A8.Se3", 4086},
                {"A8.Se4", 4182},       {"A8.NavK", 282},       {"A8.NavF", 513}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(left(k.key), k.left);
        EXPECT_EQ(top(k.key), 918);
        EXPECT_EQ(c(k.key).width(), 19);  // the upright key picture
        EXPECT_EQ(c(k.key).height(), 58);
    }
    // The signalmen place the signal and route keys against the frame picture's Left.
    EXPECT_EQ(left("A7.Ram"), 48);
    EXPECT_EQ(left("A8.Ram"), 86);
    EXPECT_EQ(left("A7.NavD"), left("A7.Ram") + 1994);
    EXPECT_EQ(left("A8.NavK"), left("A8.Ram") + 196);
    EXPECT_EQ(left("A8.NavF"), left("A8.Ram") + 427);
    EXPECT_EQ(left("A7.Zavernik1"), left("A7.Ram") + 1210);
    EXPECT_EQ(left("A8.Zavernik1"), left("A8.Ram") + 2080);
}

TEST_F(SignalBoxes, HandlesBellsAndReleasesRestAgainstTheBlockPanel) {
    for (const std::string box : {"A7", "A8"}) {
        const int b = top(box + ".Blok");
        EXPECT_EQ(b, 160);
        const std::vector<std::string> blockHandles =
            box == "A7" ? std::vector<std::string>{"PakaNavDDo", "PakaNavDOd"}
                        : std::vector<std::string>{"PakaNavKOd", "PakaNavKDo", "PakaNavFOd", "PakaNavFDo"};
        for (const auto& n : blockHandles) {
            SCOPED_TRACE(box + "." + n);
            EXPECT_EQ(top(box + "." + n), b + 339);
            EXPECT_EQ(c(box + "." + n).width(), 88);
            EXPECT_EQ(c(box + "." + n).height(), 50);
        }
        const std::vector<std::string> routeHandles =
            box == "A7" ? std::vector<std::string>{"PakaZavD", "PakaVl"}
                        : std::vector<std::string>{"PakaZavK", "PakaZavF", "PakaSouVl"};
        for (const auto& n : routeHandles) {
            SCOPED_TRACE(box + "." + n);
            EXPECT_EQ(top(box + "." + n), b + 341);
            EXPECT_EQ(c(box + "." + n).width(), 21);
            EXPECT_EQ(c(box + "." + n).height(), 50);
        }
        EXPECT_EQ(top(box + ".Induktor"), b + 234);
        EXPECT_EQ(c(box + ".Induktor").width(), 40);
        EXPECT_EQ(c(box + ".Induktor").height(), 40);
        for (const std::string& bell : box == "A7" ? std::vector<std::string>{"ZvonekA", "ZvonekB"}
                                                  : std::vector<std::string>{"ZvonekA", "ZvonekB", "ZvonekC", "ZvonekD"}) {
            EXPECT_EQ(top(box + "." + bell), b + 279);
            EXPECT_EQ(c(box + "." + bell).width(), 27);
        }
    }
    EXPECT_FALSE(c("A7.PakaVl").visible());
    // Route-lock releases sealed (26 high) at b + 455; block releases sealed (39 high).
    for (const char* n : {"A7.NVZZavD", "A8.NVZZavK", "A8.NVZZavF"}) {
        EXPECT_EQ(c(n).height(), 26) << n;
        EXPECT_EQ(top(n), 160 + 455) << n;
    }
    for (const char* n : {"A7.NVTDDo", "A7.NVTDOd", "A8.NVTKOd", "A8.NVTKDo", "A8.NVTFOd", "A8.NVTFDo"})
        EXPECT_EQ(c(n).height(), 39) << n;
    // Section releases sealed (21 high) at their desk picture's Top + 390 (St.1: + 392).
    EXPECT_EQ(top("A8.NVIKC"), top("A8.Deska") + 390);
    EXPECT_EQ(top("A8.NVIKB"), top("A8.Deska") + 390);
    EXPECT_EQ(top("A7.NVIKA"), top("A7.E0") + 392);
    for (const char* n : {"A8.NVIKC", "A8.NVIKB", "A7.NVIKA"}) EXPECT_EQ(c(n).height(), 21) << n;
    // Cranks.
    for (const char* n : {"A7.Klika", "A8.KlikaL", "A8.KlikaP"}) {
        EXPECT_EQ(c(n).width(), 76) << n;
        EXPECT_EQ(c(n).height(), 117) << n;
    }
}

TEST_F(SignalBoxes, ButtonsAndPlatesAtRest) {
    // Uncovered push buttons, 12 x 14; the crossing buttons rest at the calling-on button's Top.
    for (const char* n : {"A7.PNL", "A8.PNS", "A8.PNFS", "A8.PZZM", "A8.PZZA", "A8.PNKOPZZA"}) {
        EXPECT_EQ(c(n).width(), 12) << n;
        EXPECT_EQ(c(n).height(), 14) << n;
    }
    EXPECT_EQ(top("A8.PNFS"), top("A8.PNS"));
    EXPECT_EQ(top("A8.PZZM"), top("A8.PNS"));
    EXPECT_EQ(top("A8.PZZA"), top("A8.PNS"));
    EXPECT_EQ(top("A7.PNL"), top("A7.PNLa"));
    EXPECT_FALSE(c("A7.PNLa").visible());
    EXPECT_EQ(top("A8.PNKOPZZA"), top("A8.Deska") + 120);
    // Desk plates closed: 1 high, grey; 51 wide; their grips 5 x 25.
    for (const char* n : {"A7.DestickaA", "A8.DestickaA", "A8.DestickaB"}) {
        EXPECT_EQ(c(n).width(), 51) << n;
        EXPECT_EQ(c(n).height(), 1) << n;
        EXPECT_EQ(c(n).color(), Color(187, 187, 187)) << n;
        EXPECT_EQ(c(std::string(n) + "2").width(), 5) << n;
        EXPECT_EQ(c(std::string(n) + "2").height(), 25) << n;
    }
    // Tags hidden, hanging at their handle's Top + 27; their places 73 x 33.
    const char* tags[][3] = {{"A7.CedulkaDDo", "A7.PakaNavDDo", "A7.CedDDo"}, {"A7.CedulkaDOd", "A7.PakaNavDOd", "A7.CedDOd"},
                             {"A8.CedulkaKOd", "A8.PakaNavKOd", "A8.CedKOd"}, {"A8.CedulkaKDo", "A8.PakaNavKDo", "A8.CedKDo"},
                             {"A8.CedulkaFOd", "A8.PakaNavFOd", "A8.CedFOd"}, {"A8.CedulkaFDo", "A8.PakaNavFDo", "A8.CedFDo"}};
    for (const auto& t : tags) {
        EXPECT_FALSE(c(t[0]).visible()) << t[0];
        EXPECT_EQ(top(t[0]), top(t[1]) + 27) << t[0];
        EXPECT_EQ(c(t[0]).width(), 118) << t[0];
        EXPECT_EQ(c(t[0]).height(), 131) << t[0];
        EXPECT_EQ(c(t[2]).width(), 73) << t[2];
        EXPECT_EQ(c(t[2]).height(), 33) << t[2];
    }
    // Day/night switches in the day position.
    for (const std::string box : {"A7", "A8"}) {
        EXPECT_EQ(c(box + ".DN").width(), 8);
        EXPECT_EQ(c(box + ".DN").height(), 9);
        EXPECT_FALSE(c(box + ".DN2").visible());
        EXPECT_EQ(c(box + ".DN2").width(), 6);
        EXPECT_EQ(c(box + ".DNPopis").hint(), "Den-Noc");
    }
}

TEST_F(SignalBoxes, BlockWindowsShowTheirRestPictures) {
    // Consent windows red with a red latch, route locks white, train blocks black.
    const struct {
        const char* window;
        const char* latch;
    } consents[] = {{"A7.NavDOd", "A7.ZapDOd"}, {"A7.NavDDo", "A7.ZapDDo"}, {"A8.NavKOd", "A8.ZapKOd"},
                    {"A8.NavKDo", "A8.ZapKDo"}, {"A8.NavFOd", "A8.ZapFOd"}, {"A8.NavFDo", "A8.ZapFDo"}};
    for (const auto& w : consents) {
        EXPECT_EQ(c(w.window).width(), 23) << w.window;
        EXPECT_EQ(c(w.latch).width(), 14) << w.latch;
        EXPECT_EQ(c(w.latch).height(), 14) << w.latch;
    }
    for (const char* n : {"A7.ZavD", "A8.ZavK", "A8.ZavF", "A7.HrDOd", "A7.HrDDo", "A8.HrKOd", "A8.HrKDo", "A8.HrFOd", "A8.HrFDo"}) {
        EXPECT_EQ(c(n).width(), 23) << n;
        EXPECT_EQ(c(n).height(), 23) << n;
    }
    // Route labels "1" to "5", hidden.
    for (const char* prefix : {"A7.CisloD", "A8.CisloK", "A8.CisloF"})
        for (int i = 1; i <= 5; ++i) {
            const std::string n = prefix + std::to_string(i);
            EXPECT_EQ(h.text(n), std::to_string(i));
            EXPECT_FALSE(c(n).visible()) << n;
        }
}

// Every lamp of the boxes: a hidden 6 x 6 picture.
TEST_F(SignalBoxes, LampsAreHiddenAtCreation) {
    std::vector<std::string> lamps = {"ET", "ES", "ER", "EQ", "EU", "EE", "ED", "EA", "E9", "EI", "EH", "E5", "E4",
                                      "Kmitac", "EC", "E8", "EG", "E3", "EP", "EF", "EB", "EJ", "E6", "IKA",
                                      "Induktor2", "PNL2"};
    for (auto& l : lamps) l = "A7." + l;
    for (const char* l : {"SBila", "SCervena", "SZelena", "SZluta", "PrS", "FSBila", "FSCervena", "FSZelena", "FSZluta",
                          "PrFS", "Se1Bila", "Kolej1", "Kolej2", "Kolej3", "Kolej4", "IK6", "IK7", "IK8", "IK9", "IK10",
                          "IK11", "IKB", "IKC", "PZZM2", "PZZA2", "PZZX2", "Induktor2", "PNS2", "PNFS2"})
        lamps.push_back(std::string("A8.") + l);
    for (int i = 1; i <= 4; ++i) {
        lamps.push_back("A8.L" + std::to_string(i) + "Zelena");
        lamps.push_back("A8.L" + std::to_string(i) + "Bila");
    }
    for (int i = 1; i <= 5; ++i) lamps.push_back("A8.KO" + std::to_string(i));
    for (const auto& l : lamps) {
        SCOPED_TRACE(l);
        EXPECT_FALSE(c(l).visible());
        EXPECT_EQ(c(l).width(), 6);
        EXPECT_EQ(c(l).height(), 6);
    }
}

TEST_F(SignalBoxes, OverviewsAndTheirTrains) {
    const struct {
        const char* box;
        int width, height;
    } views[] = {{"A7", 562, 391}, {"A8", 426, 215}};
    for (const auto& v : views) {
        const std::string n = std::string(v.box) + ".Nahled";
        EXPECT_FALSE(c(n).visible());
        EXPECT_EQ(left(n), -1);
        EXPECT_EQ(top(n), -6);
        EXPECT_EQ(c(n).width(), v.width);
        EXPECT_EQ(c(n).height(), v.height);
        EXPECT_EQ(c(n).color(), Color(0, 128, 0));
        EXPECT_EQ(c(n).parent(), &h.form(v.box));
        const std::string s = std::string(v.box) + ".Stavedlo";
        EXPECT_EQ(left(s), (v.width - c(s).width()) / 2);
        EXPECT_EQ(c(s).parent(), &c(n));
    }
    for (const char* n : {"A7.KolejD", "A7.KolejniceD"}) EXPECT_EQ(c(n).width(), 562) << n;
    for (const char* n : {"A8.KolejK", "A8.KolejniceK", "A8.KolejF", "A8.KolejniceF"}) EXPECT_EQ(c(n).width(), 426) << n;
    // Line trains and shunting rows: ten empty vehicle places each (1 x 64), children of the overview.
    const struct {
        const char* prefix;
        int top;  // -1: free
        bool visible;
    } rows[] = {{"A7.VlakA1", 424, false}, {"A7.VlakA2", 424, false}, {"A7.VlakA3", 424, false}, {"A7.VlakA4", -1, true},
                {"A7.PosunA", -1, true},   {"A8.VlakB2", 352, false}, {"A8.VlakB", -1, true},    {"A8.VlakC", 168, true},
                {"A8.PosunB", -1, true},   {"A8.PosunC", -1, true}};
    for (const auto& r : rows)
        for (char ch = 'a'; ch <= 'j'; ++ch) {
            const std::string n = r.prefix + std::string(1, ch);
            SCOPED_TRACE(n);
            EXPECT_EQ(c(n).visible(), r.visible);
            if (r.top >= 0) {
                EXPECT_EQ(top(n), r.top);
            }
            EXPECT_EQ(c(n).width(), 1);
            EXPECT_EQ(c(n).height(), 64);
            EXPECT_EQ(c(n).parent()->name(), "Nahled");
        }
    for (const char* n : {"A7.SPA", "A8.SPB", "A8.SPC"}) {
        EXPECT_EQ(h.text(n), "souhlas k posunu");
        EXPECT_FALSE(c(n).visible()) << n;
        EXPECT_EQ(c(n).parent()->name(), "Nahled") << n;
    }
}

TEST_F(SignalBoxes, NamedEquipmentExists) {
    for (const char* n :
         {"A7.Blok", "A7.Ciselnik", "A7.E0", "A7.Ram", "A7.Shape1", "A7.DestickaA", "A7.DestickaA2", "A7.PNL", "A7.PNLa",
          "A8.Blok", "A8.Ciselnik", "A8.Deska", "A8.Ram", "A8.Shape1", "A8.DestickaA", "A8.DestickaA2", "A8.DestickaB",
          "A8.DestickaB2", "A8.PakaSouVl"})
        EXPECT_TRUE(h.exists(n)) << n;
    // The large pictures and boxes lie on the canvas, under everything the player works.
    for (const char* n : {"A7.Blok", "A7.Ciselnik", "A7.E0", "A7.Ram", "A7.Shape1", "A8.Blok", "A8.Deska", "A8.Ciselnik",
                          "A8.Ram", "A8.Shape1"})
        EXPECT_EQ(c(n).parent()->name(), "D5") << n;
}

}  // namespace
