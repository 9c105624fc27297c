// The platform view's stored content: the controls that the trains, the departures, the orders
// and the shunting find by name, at the places and in the state they rely on at creation.
#include <gtest/gtest.h>

#include <algorithm>

#include "layouts/A5_layout.h"
#include "forms/headless/harness.h"

using layouts::TA5;

using namespace forms;
using forms::headless::Harness;

namespace {

// Builds the TA5 form in the headless harness and compares its named controls with literal
// geometry, colours, captions, visibility and parents. The fixture creates the form anew before
// each test, and the tests read without changing anything, so they depend on no order among
// themselves. Controls are reached by name through the harness, which is how spelling is checked,
// or through the typed members of a5 when identity or a specific property matters. The kBands
// table ties a track number to its row letters and drives both the existence and the track row
// checks.
class PlatformView : public ::testing::Test {
protected:
    void SetUp() override { a5 = h.app().createForm<TA5>(); }
    // Takes the bare control name and adds the form prefix, so "Kolej1" is looked up as
    // "A5.Kolej1". It gives the base Control; checks on pictures, shapes, timers or values go
    // through h.get with the concrete type instead.
    Control& at(const std::string& name) { return h.control("A5." + name); }
    Harness h;
    // A borrowed pointer to the form created through h; the fixture never deletes it.
    TA5* a5 = nullptr;
};

// Track bands from top to bottom: track, row letter, vehicle row Top, right-end signal letter.
struct Band {
    int track;
    char row;
    // Serves as the expected Top of the ten vehicle places and also of the signal image at the
    // right end, so both stand on one line.
    int top;
    char right;  // 0: track 5 has no right-end signal
};
// Rows are 72 apart, from 96 to 384. The order is by position on the canvas, so an index here is
// not a track number: kBands[0] is track 4.
const Band kBands[] = {{4, 'F', 96, 'G'}, {2, 'H', 168, 'I'}, {1, 'J', 240, 'K'}, {3, 'L', 312, 'M'}, {5, 'N', 384, 0}};

TEST_F(PlatformView, EveryNamedControlExists) {
    // Spelling counts, including case: the left shunting timer of track 3 is listed here as
    // "Timerposun3L" with a small p, and the loop below leaves that track out for the same reason.
    std::vector<std::string> names = {
        "D5", "Panel", "PanelL", "TlL1", "TlL2", "TlL3", "PanelA", "PanelB", "PanelC",
        "PA01", "PA02", "PA03", "PA04", "PA05", "PA07", "PA09", "PA10", "PA11", "PA12", "PA14", "PA15",
        "PB01", "PB02", "PB03", "PB04", "PB05", "PB07", "PB08", "PB09", "PB10", "PB11", "PB12",
        "PC01", "PC02", "PC03", "PC04", "PC05", "PC06",
        "RozkazV", "RozkazZ", "RozkazOp", "GroupBox2", "GroupBox3", "PosunA", "PosunB", "PosunC",
        "RV01", "RV04", "RV05", "RV07", "RV08", "RV09", "RV11", "RV13", "RV15", "RV17", "RV18", "RV19",
        "RO01", "RO03", "RO48", "RO52", "RO53", "RO56", "RO58", "RO59", "RO60", "RO61", "RO62", "RO65", "RO66",
        "RO67", "RO69", "RO70", "RO71", "RO73", "RO75", "RO81", "RO82", "RO83",
        "CilKralin", "CilVrba", "CilBrodov", "CilValdec", "CilHutnice", "CilKostelna", "CilZabor",
        "Timerposun3L"};
    // Eight rows of three fields, numbered in steps of four: RO08 to RO10, RO12 to RO14, up to
    // RO36 to RO38. The insert pads a single digit, so 8 becomes "08" while 10 stays as it is.
    for (int r = 8; r <= 36; r += 4)  // the 24 crossing fields
        for (int k = 0; k < 3; ++k) names.push_back("RO" + std::to_string(r + k).insert(0, r + k < 10 ? "0" : ""));
    for (int k = 40; k <= 47; ++k) names.push_back("RO" + std::to_string(k));
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        for (const char* f : {"Kolej", "Kolejnice", "Stop", "Cil", "CilZST", "Posun", "StavPosun", "Rychlost"}) names.push_back(f + s);
        names.push_back("TimerPosun" + s + "P");
        if (n != 3) names.push_back("TimerPosun" + s + "L");
        // The comma operator keeps both pushes under the one condition; split into two statements
        // without braces, the second would also run for track 5, which has no such pair in this
        // list.
        if (n <= 4) names.push_back("Rozkaz" + s + "L"), names.push_back("Rozkaz" + s + "P");
    }
    // Spelled out rather than generated because the number of pieces differs by track: four for
    // tracks 1 and 2, two for 3, one each for 4 and 5.
    for (const char* p : {"Peron1a", "Peron1b", "Peron1c", "Peron1d", "Peron2a", "Peron2b", "Peron2c", "Peron2d",
                          "Peron3a", "Peron3b", "Peron4a", "Peron5a"})
        names.push_back(p);
    for (const Band& b : kBands) {
        // Ten vehicle places per row, named by the row letter and one character. For track 4 these
        // are F5 to F9 and then FA to FE.
        for (char s : std::string("56789ABCDE")) names.push_back(std::string{b.row, s});
        // The 0 is the signal's mast image and the following digits its lamps. Track 5 has two
        // lamps, N1 and N2, where the other rows have four.
        for (char s : std::string(b.track == 5 ? "012" : "01234")) names.push_back(std::string{b.row, s});
        // At the right end the mast takes the letter A and the lamps B to E, for example GA and GB
        // to GE for track 4.
        if (b.right)
            for (char s : std::string("ABCDE")) names.push_back(std::string{b.right, s});
    }
    // A non-fatal check with the name attached, so one run lists every missing control instead of
    // stopping at the first.
    for (const std::string& n : names) EXPECT_TRUE(h.exists("A5." + n)) << n;
}

// The entry and exit timers measure against the end images and the canvas; the shunting tells
// an empty place by the width of the store's empty vehicle.
TEST_F(PlatformView, TrackRowsAndEndImages) {
    const int empty = 1;  // the width of the picture store's empty vehicle place
    for (const Band& b : kBands) {
        SCOPED_TRACE(std::string("track ") + std::to_string(b.track));
        const std::string slots = "56789ABCDE";
        for (int k = 0; k < 10; ++k) {
            // The place's index gives its expected Left: place 5 stands at 288, place 6 at 296 and
            // place E, the tenth, at 360.
            auto& v = h.get<Image>(std::string("A5.") + b.row + slots[size_t(k)]);
            EXPECT_EQ(v.parent(), a5->D5);
            EXPECT_EQ(v.left(), 288 + 8 * k);
            EXPECT_EQ(v.top(), b.top);
            EXPECT_EQ(v.width(), empty);
            EXPECT_EQ(v.height(), 64);
            EXPECT_TRUE(v.autoSize());
            EXPECT_TRUE(v.visible());
            // Pictures are compared with that of J5, the first place of track 1, so all fifty
            // places must show the same empty vehicle.
            EXPECT_EQ(v.picture(), a5->J5->picture());
            EXPECT_TRUE(v.transparent());
        }
        auto& left = h.get<Image>(std::string("A5.") + b.row + '0');
        EXPECT_EQ(left.width(), 25);
        // With the width of 25 this needs left + 245 < 288, so the left end image may start at 42
        // at the furthest.
        EXPECT_LT(left.left() + left.width() + 220, 288) << "a train from line A brakes before the slots";
        auto& stop = h.get<Image>("A5.Stop" + std::to_string(b.track));
        EXPECT_FALSE(stop.visible());
        EXPECT_EQ(stop.width(), 17);
        EXPECT_EQ(stop.height(), 21);
        auto& board = h.get<Image>("A5.Cil" + std::to_string(b.track));
        EXPECT_FALSE(board.visible());
        EXPECT_EQ(board.width(), 23);
        EXPECT_EQ(board.height(), 21);
        // The hidden board already carries the CilKralin picture, which agrees with the "Kralín"
        // text that the CilZST fields hold at creation.
        EXPECT_EQ(board.picture(), a5->CilKralin->picture());
        if (b.right) {
            auto& right = h.get<Image>(std::string("A5.") + b.right + 'A');
            // 705 is the canvas width 738 less 33, the same place the canvas width test derives.
            // The image ends at 730, 8 short of the canvas edge.
            EXPECT_EQ(right.left(), 705);
            EXPECT_EQ(right.width(), 25);
            EXPECT_EQ(right.top(), b.top);
        }
    }
}

// The stored places agree with the layout's rule for the design canvas, so the first layout
// moves nothing but what the window's size changes.
TEST_F(PlatformView, DesignPlacesFollowTheCanvasWidth) {
    const int w = a5->D5->width();
    // Fatal on purpose: the expectations below are computed from w, so with another width their
    // failures or passes would say nothing about the stored places.
    ASSERT_EQ(w, 738);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(at("Kolej" + std::to_string(n)).width(), w);
        EXPECT_EQ(at("Kolejnice" + std::to_string(n)).width(), w);
    }
    for (const char* p : {"Peron1a", "Peron1b", "Peron1c", "Peron1d", "Peron2a", "Peron2b", "Peron2c", "Peron2d",
                          "Peron3a", "Peron3b", "Peron4a", "Peron5a"}) {
        // At the design width this is 638. Starting at 50, a platform ends at 688 and leaves the
        // same 50 free on the right.
        EXPECT_EQ(at(p).width(), w - 100) << p;
        EXPECT_EQ(at(p).left(), 50) << p;  // hiding the signals widens them 100 to each side
        EXPECT_EQ(at(p).kind(), Kind::Shape) << p;
    }
    for (char s : std::string("KIMG")) {
        // Mast at 705 and lamps at 710, so the lamps of a right-end signal begin 5 inside their
        // mast image.
        EXPECT_EQ(at(std::string{s, 'A'}).left(), w - 33);
        for (char l : std::string("BCDE")) EXPECT_EQ(at(std::string{s, l}).left(), w - 28);
    }
    // The bottom panel is the window's own and lies directly above the canvas.
    Form& form = h.form("A5");
    EXPECT_EQ(a5->Panel->parent(), &form);
    const auto& top = form.children();
    auto d5 = std::find(top.begin(), top.end(), a5->D5);
    // Both fatal checks must come before the dereference: the first proves that the canvas was
    // found, so that d5 + 1 may be formed, and the second that something follows it.
    ASSERT_NE(d5, top.end());
    ASSERT_NE(d5 + 1, top.end());
    // The children list is read as stacking order, so the neighbour after D5 is the one directly
    // above it. Inserting another control between the two breaks this even if nothing moves on
    // screen.
    EXPECT_EQ(*(d5 + 1), a5->Panel);
}

// Lamps: round shapes in the day colours, only the red ones (blue for Se 1) lit at creation,
// each lying on its signal's picture.
TEST_F(PlatformView, SignalLamps) {
    // Indexed by a lamp's place within its signal: green, red, white, yellow. The name lists below
    // must keep that order.
    const Color colours[] = {Color(0, 255, 0), Color(255, 0, 0), Color(255, 255, 255), Color(255, 255, 0)};
    struct Signal {
        char mast;
        std::string lamps;
    };
    // Each string packs four names of two characters, cut out by the loop at offset 2 * i. From
    // "KBKCKDKE", i = 1 gives "KC", the red lamp.
    const Signal signals[] = {{'J', "J1J2J3J4"}, {'H', "H1H2H3H4"}, {'L', "L1L2L3L4"}, {'F', "F1F2F3F4"},
                              {'K', "KBKCKDKE"}, {'I', "IBICIDIE"}, {'M', "MBMCMDME"}, {'G', "GBGCGDGE"}};
    for (const Signal& s : signals) {
        // The four left-end signals have their mast under 0 and the right-end ones under A, giving
        // J0 but KA.
        Control& mast = at(std::string{s.mast, s.mast == 'J' || s.mast == 'H' || s.mast == 'L' || s.mast == 'F' ? '0' : 'A'});
        EXPECT_EQ(mast.kind(), Kind::Image);
        EXPECT_TRUE(static_cast<Image&>(mast).picture());
        for (int i = 0; i < 4; ++i) {
            const std::string name = s.lamps.substr(size_t(2 * i), 2);
            auto& lamp = h.get<Shape>("A5." + name);
            EXPECT_EQ(lamp.shape(), ShapeType::Circle) << name;
            EXPECT_EQ(lamp.brushColor(), colours[i]) << name;
            // Index 1 is red, so exactly one lamp per main signal is lit.
            EXPECT_EQ(lamp.visible(), i == 1) << name;
            // These four comparisons keep the lamp's whole rectangle within the mast's; touching
            // an edge is allowed.
            EXPECT_GE(lamp.left(), mast.left()) << name;
            EXPECT_LE(lamp.left() + lamp.width(), mast.left() + mast.width()) << name;
            EXPECT_GE(lamp.top(), mast.top()) << name;
            EXPECT_LE(lamp.top() + lamp.height(), mast.top() + mast.height()) << name;
        }
    }
    // Track 5's signal is checked apart because it has only a white and a blue lamp and does not
    // fit the four-colour table.
    EXPECT_EQ(a5->N1->brushColor(), Color(255, 255, 255));
    EXPECT_FALSE(a5->N1->visible());
    EXPECT_EQ(a5->N2->brushColor(), Color(0, 0, 255));
    EXPECT_TRUE(a5->N2->visible());
    EXPECT_EQ(a5->N1->shape(), ShapeType::Circle);
}

TEST_F(PlatformView, BottomPanelAndTabs) {
    EXPECT_EQ(a5->Panel->height(), 78);
    EXPECT_EQ(a5->Panel->width(), a5->D5->width());
    const char* tabs[] = {"vlaky", "posun", "ostatní"};
    for (int i = 0; i < 3; ++i) {
        auto& t = h.get<Label>("A5.TlL" + std::to_string(i + 1));
        EXPECT_EQ(t.caption(), tabs[i]);
        EXPECT_EQ(t.width(), 83);
        EXPECT_EQ(t.height(), 25);
        EXPECT_EQ(t.color(), Color(0, 128, 0));
        EXPECT_EQ(t.parent(), a5->PanelL);
    }
    // The three pages lie on the same rectangle of the bottom panel and all start hidden. Left and
    // Top are taken from PanelA, so the pages may move together but not apart.
    for (Panel* p : {a5->PanelA, a5->PanelB, a5->PanelC}) {
        EXPECT_FALSE(p->visible()) << p->name();
        EXPECT_EQ(p->width(), 466);
        EXPECT_EQ(p->height(), 81);
        EXPECT_EQ(p->left(), a5->PanelA->left());
        EXPECT_EQ(p->top(), a5->PanelA->top());
        EXPECT_EQ(p->parent(), a5->Panel);
    }
    EXPECT_EQ(a5->PC05->caption(), "skrýt návěstidla");
    EXPECT_EQ(a5->PC06->caption(), "skrýt nástupiště");
    // The two buttons share a row; 231 and 232 add up to 463 of the page's 466.
    EXPECT_EQ(a5->PC05->width(), 231);
    EXPECT_EQ(a5->PC06->width(), 232);
    EXPECT_EQ(a5->PC05->top(), a5->PC06->top());
    EXPECT_EQ(a5->PC05->height(), 25);
    EXPECT_EQ(a5->PC06->height(), 25);
}

// Captions the panels' handlers compare, and the state cells at creation.
TEST_F(PlatformView, CaptionsAndCellsAtCreation) {
    const std::pair<const char*, const char*> captions[] = {
        {"PA01", "5.kolej"}, {"PA02", "3.kolej"}, {"PA03", "1.kolej"}, {"PA04", "2.kolej"}, {"PA05", "4.kolej"},
        {"PA07", ""}, {"PA10", ""}, {"PA11", "změň číslo"}, {"PA15", "změň cíl.žst"},
        {"PB01", "5.kolej"}, {"PB02", "3.kolej"}, {"PB03", "1.kolej"}, {"PB04", "2.kolej"}, {"PB05", "4.kolej"},
        {"PB07", "<    posun"}, {"PB08", "stůj"}, {"PB09", "přiblížit    >"}, {"PB10", "< popotáhnout"},
        {"PB11", "odvěsit"}, {"PB12", "popotáhnout >"}, {"PC01", "všeobecný rozkaz"}, {"PC02", "rozkaz k opatrné jízdě"},
        {"PC03", ""}, {"PC04", ""}, {"RV17", "ok"}, {"RV18", "abc"}, {"RV19", "X"}, {"RO81", "ok"}, {"RO82", "abc"},
        {"RO83", "X"}, {"RO48", "X"}, {"RO62", "X"}, {"RO67", "X"}};
    for (auto [name, caption] : captions) {
        EXPECT_EQ(h.text(std::string("A5.") + name), caption) << name;
        // The second letter tells the panel buttons PA, PB and PC from the RV and RO controls,
        // whose colours differ and are checked with the order forms.
        if (name[1] == 'A' || name[1] == 'B' || name[1] == 'C') {
            EXPECT_EQ(at(name).color(), Color(0, 128, 0)) << name;
        }
    }
    for (const char* n : {"PA01", "PA02", "PA03", "PA04", "PA05", "PB01", "PB02", "PB03", "PB04", "PB05"}) {
        EXPECT_EQ(at(n).width(), 92) << n;
        EXPECT_EQ(at(n).height(), 23) << n;
    }
    EXPECT_FALSE(a5->PA12->visible());
    for (ScrollBar* s : {a5->PA09, a5->PA14}) {
        // The range starts one below zero, so the resting position 0 is not the end of the bar.
        EXPECT_EQ(s->min(), -1);
        EXPECT_EQ(s->max(), 100);
        EXPECT_EQ(s->position(), 0);
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(h.text("A5.Posun" + s), "0");
        EXPECT_EQ(at("Posun" + s).color(), Color(255, 255, 255));
        EXPECT_EQ(h.get<SpinEdit>("A5.StavPosun" + s).value(), 0);
        EXPECT_EQ(h.get<SpinEdit>("A5.Rychlost" + s).value(), 0);
        EXPECT_EQ(h.text("A5.CilZST" + s), "Kralín");
        if (n <= 4) {
            // Joining the two texts checks both at once, as the result is empty only when each of
            // them is.
            EXPECT_EQ(h.text("A5.Rozkaz" + s + "L") + h.text("A5.Rozkaz" + s + "P"), "");
        }
    }
    for (const char* n : {"PosunA", "PosunB", "PosunC"}) EXPECT_EQ(h.text(std::string("A5.") + n), "0");
    EXPECT_FALSE(a5->GroupBox2->visible());
    EXPECT_FALSE(a5->GroupBox3->visible());
    EXPECT_EQ(a5->GroupBox2->caption(), "Info");
    EXPECT_EQ(a5->GroupBox3->caption(), "Hnací vozidla");
}

TEST_F(PlatformView, ShuntingTimers) {
    for (int n = 1; n <= 5; ++n)
        for (const char* side : {"L", "P"}) {
            // Gives "Timerposun3L" for track 3 on the left and the capital P spelling for the
            // other nine timers.
            const std::string name = std::string(n == 3 && side[0] == 'L' ? "Timerposun" : "TimerPosun") + std::to_string(n) + side;
            auto& t = h.get<Timer>("A5." + name);
            EXPECT_EQ(t.interval(), 50) << name;
            EXPECT_FALSE(t.on()) << name;
        }
    // Pins the odd spelling from the other side: the usual form must not exist. It also requires
    // the lookup to tell upper from lower case.
    EXPECT_FALSE(h.exists("A5.TimerPosun3L"));
}

// The order forms: hidden, at their size, in their paper colours, every field empty and shown,
// every strike hidden.
TEST_F(PlatformView, OrderForms) {
    for (Panel* f : {a5->RozkazV, a5->RozkazZ, a5->RozkazOp}) {
        EXPECT_FALSE(f->visible()) << f->name();
        EXPECT_EQ(f->width(), 339);
        EXPECT_EQ(f->height(), 480);
        // The forms belong to the window itself, not to the canvas D5 or the bottom panel.
        EXPECT_EQ(f->parent(), &h.form("A5"));
    }
    EXPECT_EQ(a5->RV01->brushColor(), Color(255, 255, 235));
    EXPECT_EQ(a5->RO01->brushColor(), Color(255, 238, 164));
    EXPECT_EQ(a5->RV05->width(), 307);
    EXPECT_EQ(a5->RV05->height(), 260);
    EXPECT_EQ(a5->RV05->lineCount(), 0);
    EXPECT_EQ(a5->RV17->color(), Color(213, 255, 213));
    EXPECT_EQ(a5->RV18->color(), Color(223, 223, 255));
    EXPECT_EQ(a5->RV19->color(), Color(255, 223, 223));
    EXPECT_EQ(a5->RO82->color(), Color(223, 223, 255));
    for (const char* n : {"RV04", "RV07", "RV08", "RV09", "RV11", "RV13", "RV15"}) {
        EXPECT_EQ(h.text(std::string("A5.") + n), "") << n;
        EXPECT_EQ(at(n).color(), Color(255, 255, 235)) << n;
        EXPECT_EQ(at(n).parent(), a5->RozkazV) << n;
    }
    std::vector<std::string> opFields = {"RO03", "RO52", "RO53", "RO56", "RO58", "RO65", "RO69", "RO70", "RO71", "RO73", "RO75"};
    for (int r = 8; r <= 36; r += 4)
        for (int k = 0; k < 3; ++k) opFields.push_back((r + k < 10 ? "RO0" : "RO") + std::to_string(r + k));
    // Eleven fields listed by hand plus 8 * 3 generated ones. The count catches a slip in the list
    // before the loop runs over it.
    ASSERT_EQ(opFields.size(), 35u);
    for (const std::string& n : opFields) {
        EXPECT_TRUE(at(n).visible()) << n;
        EXPECT_EQ(at(n).color(), Color(255, 238, 164)) << n;
        EXPECT_EQ(at(n).parent(), a5->RozkazOp) << n;
    }
    for (const char* n : {"RO40", "RO41", "RO42", "RO43", "RO44", "RO45", "RO46", "RO47", "RO59", "RO60", "RO61", "RO66"}) {
        auto& s = h.get<Image>(std::string("A5.") + n);
        EXPECT_FALSE(s.visible()) << n;
        // Fatal because the next two lines dereference the picture. They then require the control
        // to have the picture's own size, so the strike needs no scaling.
        ASSERT_TRUE(s.picture()) << n;
        EXPECT_EQ(s.picture()->width(), s.width()) << n;
        EXPECT_EQ(s.picture()->height(), s.height()) << n;
    }
    for (const char* n : {"RO48", "RO62", "RO67"}) EXPECT_EQ(at(n).color(), Color(255, 250, 213)) << n;
    // Each strike of part A covers the rows it strikes: from row k to row 8 (RO40 rows 2-8 ... RO46 row 8).
    const char* partial[] = {"RO40", "RO41", "RO42", "RO43", "RO44", "RO45", "RO46"};
    // RO47 and the remaining strikes stay out of this loop, since only RO40 to RO46 follow the row
    // rule.
    for (int k = 0; k < 7; ++k) {
        Control& s = at(partial[k]);
        // For k = 0 this is RO12 in row 2, and for k = 6 it is RO36 in row 8.
        Control& first = at((k * 4 + 12 < 10 ? "RO0" : "RO") + std::to_string(k * 4 + 12));  // km field of row k + 2
        Control& last = at("RO38");
        EXPECT_LE(s.top(), first.top()) << partial[k];
        // The field compared is in the row above the first one struck: RO08 for k = 0, RO32 for k
        // = 6. Together with the check before, the strike's top must lie below that row's top but
        // no lower than the top of its own first row.
        EXPECT_GT(s.top(), at("RO" + std::string(k == 0 ? "08" : std::to_string(k * 4 + 8))).top()) << partial[k];
        // RO38 is the third field of row 8, so a strike has to reach at least the bottom of the
        // last row.
        EXPECT_GE(s.top() + s.height(), last.top() + last.height()) << partial[k];
    }
}

}  // namespace
