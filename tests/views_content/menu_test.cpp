// The stored layout of the menu window A0: every control the rest of the program names, with its
// kind, and the properties that logic reads (sizes, masks, timers, colours, captions, visibility).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "layouts/A0_layout.h"
#include "forms/headless/harness.h"

using layouts::TA0;

using forms::Color;
using forms::Kind;
using forms::headless::Centre;
using forms::headless::Harness;
namespace colors = forms::colors;

namespace {

// Splits a list of names at white space, so runs of spaces count as one gap and an empty string
// gives an empty list. Lists in this file that run over several string literals need the space at
// the end of each piece: without it "M0 " and "M3" would join into the single name "M0M3".
std::vector<std::string> words(const char* s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Each test gets a fresh harness with its own newly created TA0, so what one test does to the
// controls does not reach the next. The form is created but not shown, which is why these tests
// read stored properties and send no mouse input.
class MenuLayout : public ::testing::Test {
protected:
    void SetUp() override { a0 = h.app().createForm<TA0>(); }
    // Controls are addressed as window name, dot, control name; the prefix is added here so that
    // the tables can hold bare names.
    forms::Control& at(const std::string& name) { return h.control("A0." + name); }
    Harness h;
    TA0* a0 = nullptr;
};

// Creating the form must also leave the global A0 pointing at the new instance, which is compared
// by address with the pointer createForm returned.
TEST_F(MenuLayout, TheWindowFrame) {
    EXPECT_EQ(A0, a0);
    EXPECT_EQ(a0->className(), "TA0");
    EXPECT_EQ(a0->caption(), "Tesmar ŽST Lorenov");
    EXPECT_EQ(a0->borderStyle(), forms::BorderStyle::None);
    // Its creation handler makes the stored design the 400 x 300 start screen.
    EXPECT_EQ(a0->clientWidth(), 400);
    EXPECT_EQ(a0->clientHeight(), 300);
    EXPECT_EQ(a0->color(), colors::Black);
    EXPECT_EQ(a0->position(), forms::FormPosition::DesktopCenter);
    // Creation alone leaves the window hidden; the StartScreen tests below call show() before they
    // look at its place or move the mouse.
    EXPECT_FALSE(a0->visible());
}

// Walks a table of kinds, each with its list of names, and looks every name up in the window. A
// control that is renamed or changes its kind in the layout has to be changed here too.
TEST_F(MenuLayout, EveryNamedControlExistsWithItsKind) {
    const std::pair<Kind, const char*> table[] = {
        {Kind::Label,
         "B1 B2 B3 C4 F5 F7 F9 G1 G3 G6 G8 G9 H1 H2 H3 H4 H6 H8 I5 I7 J0 J2 J4 J6 J8 K1 K3 K5 K7 K9 L2 L4 L6 L8 M0 "
         "M3 M6 M9 N2 N5 N8 O1 O4 O7 O9 P2 P5 P8 Q1 Q3 Q6 Q9 R2 R5 R8 S1 S3 S5 S7 S9 T2 T4 T6 T8 U0 U3 U4 U6 U7 U9 "
         "V2 V3 V5"},
        {Kind::Image,
         "B0 E5 E6 E7 E8 Tl1 Tl2 Tl3 Tl4 Tl5 F1 F2 F3 F4 F6 F8 G0 G2 H5 H7 H9 I6 I8 J1 J3 J5 J7 J9 K2 K4 K6 K8 L0 "
         "L3 L5 L7 L9 M1 N6 O8 P0 Q2 Q4 R9 S2 S4 S6 S8 T0 T3 T5 T7 T9 U1 V0 V4 V6"},
        {Kind::Shape, "G5 G7 H0 I1 I3 M4 M7 N0 N3 N9 O2 O5 P3 P6 P9 Q7 Q8 R0 R1 R3 R4 R6 R7"},
        {Kind::Edit, "C2 I4 M5 M8 N1 N4 O0 O3 O6 P4 P7 Q0"},
        {Kind::Panel, "B4 F0 G4 I0 I9 K0 L1 M2 N7 P1 Q5 S0 T1 U2 V1"},
        {Kind::Timer, "X5 X6"},
        {Kind::ProgressBar, "E9"},
        {Kind::FileListBox, "GVD1 I2"},
        {Kind::ListBox, "GVD2 Vozidla"},
        {Kind::DirectoryListBox, "C3"},
        {Kind::CheckListBox, "D5"},
        {Kind::Button, "C6 D9 E2 E3 E4"},
    };
    for (const auto& [kind, names] : table)
        for (const std::string& n : words(names)) {
            // An assertion that stops the test, because the next line works on the control itself.
            // A missing name therefore hides the names after it, while a wrong kind is reported
            // and the loop goes on.
            ASSERT_TRUE(h.exists("A0." + n)) << n;
            EXPECT_EQ(at(n).kind(), kind) << n << " is a " << forms::kindName(at(n).kind());
        }
    // The typed members follow the layout.
    EXPECT_EQ(a0->Tl5, &at("Tl5"));
    // Addresses are compared, so a member left null or aimed at another control of the same kind
    // fails here.
    EXPECT_EQ(a0->GVD1, &at("GVD1"));
}

// The five hidden Tl images serve as the reference: once they are known to differ in pairs,
// matching a button's pixels with one of them tells which picture the button starts with.
TEST_F(MenuLayout, ButtonPicturesAndButtons) {
    for (const char* n : {"Tl1", "Tl2", "Tl3", "Tl4", "Tl5"}) {
        SCOPED_TRACE(n);
        auto& img = h.get<forms::Image>(std::string("A0.") + n);
        EXPECT_FALSE(img.visible());
        EXPECT_EQ(img.width(), 41);
        EXPECT_EQ(img.height(), 41);
        // Guards the picture reads that follow, since an image may have no picture at all, as E8
        // does in the intro.
        ASSERT_TRUE(img.picture());
        EXPECT_EQ(img.picture()->width(), 41);
        EXPECT_EQ(img.picture()->height(), 41);
        // Drawn transparent on the black menu: the corners are the key colour.
        EXPECT_EQ(img.picture()->keyColor(), Color(255, 0, 255));
    }
    // The five pictures differ from one another.
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            EXPECT_NE(h.get<forms::Image>("A0.Tl" + std::to_string(i)).picture()->pixels(),
                      h.get<forms::Image>("A0.Tl" + std::to_string(j)).picture()->pixels());
    // Every menu button is a stretched, transparent image with the rest picture, except the
    // option switches, which show on or off.
    const auto rest = a0->Tl1->picture()->pixels();
    // The images K6, K8, L0, L3, L5, L7 and L9 are left out of this list because they start with
    // the pictures of Tl3 or Tl4, checked below.
    for (const std::string& n : words("F4 F6 F8 G0 G2 H5 H7 H9 I6 I8 J1 J3 J5 J7 J9 K2 K4 M1 N6 O8 P0 Q2 Q4 R9 "
                                      "S2 S4 S6 S8 T0 T3 T5 T7 T9 U1 V0 V4 V6")) {
        auto& b = h.get<forms::Image>("A0." + n);
        EXPECT_TRUE(b.stretch() && b.transparent()) << n;
        ASSERT_TRUE(b.picture()) << n;
        EXPECT_EQ(b.picture()->pixels(), rest) << n;
    }
    // Four switches start with the picture of Tl3 and the three on the next line with that of Tl4.
    // As the two pictures were found to differ above, moving a name from one list to the other
    // makes the test fail.
    for (const char* n : {"K6", "K8", "L3", "L5"}) EXPECT_EQ(h.get<forms::Image>(std::string("A0.") + n).picture()->pixels(), a0->Tl3->picture()->pixels()) << n;
    for (const char* n : {"L0", "L7", "L9"}) EXPECT_EQ(h.get<forms::Image>(std::string("A0.") + n).picture()->pixels(), a0->Tl4->picture()->pixels()) << n;
}

// Both timers keep their stored interval while switched off, so code that starts one does not find
// it at zero.
TEST_F(MenuLayout, TimersListsAndIntro) {
    EXPECT_EQ(a0->X5->interval(), 5000);
    EXPECT_FALSE(a0->X5->on());
    EXPECT_EQ(a0->X6->interval(), 10);
    EXPECT_FALSE(a0->X6->on());
    // 20000 spans four intervals of X5 (5000) and two thousand of X6 (10), so a timer left running
    // at creation would have come due before the progress bar is read.
    h.advance(20000);  // nothing runs by itself
    EXPECT_EQ(a0->E9->position(), 0);

    // The masks decide which files the two lists offer: *.47g in GVD1 and *.sav in I2.
    EXPECT_EQ(a0->GVD1->mask(), "*.47g");
    EXPECT_FALSE(a0->GVD1->visible());
    EXPECT_EQ(a0->I2->mask(), "*.sav");
    EXPECT_FALSE(a0->GVD2->visible());
    EXPECT_FALSE(a0->Vozidla->visible());

    EXPECT_EQ(a0->E9->min(), 0);
    EXPECT_EQ(a0->E9->max(), 100);
    // Expected size of the image control, not of the picture in it. The controls stretch their
    // pictures, so the picture's own size is left open and has only to be more than zero.
    struct Slide {
        forms::Image* image;
        int w, h;
    };
    for (const Slide& s : {Slide{a0->E5, 800, 600}, Slide{a0->E6, 738, 227}, Slide{a0->E7, 738, 379}}) {
        SCOPED_TRACE(s.image->name());
        EXPECT_FALSE(s.image->visible());
        EXPECT_EQ(s.image->width(), s.w);
        EXPECT_EQ(s.image->height(), s.h);
        EXPECT_TRUE(s.image->stretch());
        ASSERT_TRUE(s.image->picture());
        EXPECT_GT(s.image->picture()->width(), 0);
    }
    // E8 starts without a picture and so stays out of the loop above, where the picture assertion
    // would end the test.
    EXPECT_FALSE(a0->E8->visible());
    EXPECT_FALSE(a0->E8->picture());
    EXPECT_FALSE(a0->E9->visible());
}

TEST_F(MenuLayout, StartScreenAndOptionsDialog) {
    // The three commands differ in Top and caption and share everything else. The tops step by 48
    // and a label is 37 high, so 11 pixels of background lie between neighbours: B1 ends at 83 +
    // 37 = 120 and B2 begins at 131.
    struct Row {
        const char* name;
        int top;
        const char* caption;
    };
    for (const Row& r : {Row{"B1", 83, "Start"}, Row{"B2", 131, "Možnosti"}, Row{"B3", 179, "Konec"}}) {
        SCOPED_TRACE(r.name);
        auto& l = h.get<forms::Label>(std::string("A0.") + r.name);
        EXPECT_EQ(l.caption(), r.caption);
        EXPECT_EQ(l.left(), 40);
        EXPECT_EQ(l.top(), r.top);
        EXPECT_EQ(l.width(), 321);
        EXPECT_EQ(l.height(), 37);
        EXPECT_TRUE(l.transparent());
        EXPECT_EQ(l.alignment(), forms::Alignment::Center);
        EXPECT_EQ(l.font().color, colors::Green);
        EXPECT_EQ(l.color(), colors::Lime);  // the bar shown while opaque
        EXPECT_TRUE(l.font().bold && l.font().italic);
    }
    // The background image is as large as the window's client area, so the mouse meets it wherever
    // no label lies over it.
    EXPECT_EQ(a0->B0->width(), 400);
    EXPECT_EQ(a0->B0->height(), 300);
    EXPECT_TRUE(a0->B0->visible());
    EXPECT_FALSE(a0->B4->visible());
    // The second entry is taken from the list itself, so this fixes the number of entries at three
    // and the text of the first and third. The outer parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(a0->D5->items(), (std::vector<std::string>{"Zobrazovat hlášení o tichých výjimkách",
                                                         a0->D5->items().at(1), "Povolit přístup do diagnostiky"}));
    EXPECT_TRUE(a0->D5->checked(0));
    EXPECT_TRUE(a0->D5->checked(1));
    EXPECT_FALSE(a0->D5->checked(2));  // no diagnostics unless allowed
    EXPECT_EQ(a0->E4->caption(), "OK");
    EXPECT_EQ(a0->E3->caption(), "English");
    EXPECT_FALSE(a0->E3->visible());
    // The directory list lies on a page of a tab control, not directly on the window or on a
    // panel.
    EXPECT_EQ(a0->C3->parent()->kind(), Kind::TabSheet);
}

// Captions exactly as the menu shows them.
TEST_F(MenuLayout, Captions) {
    // Rows are keyed by control name because captions repeat: H6 and I5 both read "Načíst hru".
    // The starting time is spread over three labels, H1, H2 and H3, which together read 7:20, the
    // hour without a leading zero.
    const std::pair<const char*, const char*> table[] = {
        {"F5", "Hra"}, {"F7", "Možnosti"}, {"F9", "Nastavení"}, {"G1", "O programu"}, {"G3", "Konec"},
        {"G6", "- žádný grafikon -"}, {"G8", "s nákladními vlaky"}, {"G9", "Počáteční čas"}, {"H1", "7"},
        {"H2", ":"}, {"H3", "20"}, {"H4", "Ukončit hru"}, {"H6", "Načíst hru"}, {"H8", "Spustit hru"},
        {"I5", "Načíst hru"}, {"I7", "Zpět"},
        {"J0", "Uvolnit náhr.západky"}, {"J2", "Sousední dopravny"}, {"J4", "..."}, {"J6", "..."}, {"J8", "Diagnostika"},
        {"K1", "Nastavení hry ..."}, {"K3", "Editace jmen ..."}, {"K5", "Autom.signalista 1"},
        {"K7", "Autom.signalista 2"}, {"K9", "Technické poruchy"},
        {"L2", "Zvuky zab.zařízení"}, {"L4", "Zpomalit při telef."}, {"L6", "Nezávislost na NZ"},
        {"L8", "Blokovat počítadla"}, {"M0", "OK"},
        {"M3", "Vaše příjmení"}, {"M6", "Výpravčí - Kralín východ"}, {"M9", "Výpravčí - Č.Hutnice"},
        {"N2", "Výpravčí - Viktorín"}, {"N5", "Další"},
        {"N8", "Hradlář - Roklina"}, {"O1", "Hláskař - Přívratice"}, {"O4", "Hláskař - Přívratice"},
        {"O7", "Předchozí"}, {"O9", "OK"},
        {"P2", "Hradlář - Javořiny"}, {"P5", "Hradlář - Strmina"}, {"P8", "Hladlář - Roklina"}, {"Q1", "Předchozí"},
        {"Q3", "OK"},
        {"Q6", "Zabezpečovací zařízení"}, {"Q9", "Zvukové efekty"}, {"R2", "..."}, {"R5", "..."}, {"R8", "OK"},
        {"S1", "Čeština"}, {"S3", "Slovenčina"}, {"S5", "English"}, {"S7", "Deutsch"}, {"S9", "OK"},
        {"T2", "Náhradní západky"}, {"T4", "Nefunkční počítadla"}, {"T6", "..."}, {"T8", "..."}, {"U0", "OK"},
        {"U3", "Tesmar"}, {"U4", "ŽST LORENOV"}, {"U7", "Verze 1.0.2.3"}, {"U9", "Intro"},
        {"V2", "Opravdu ukončit ?"}, {"V3", "Ano"}, {"V5", "Ne"},
    };
    for (const auto& [name, caption] : table) EXPECT_EQ(h.text(std::string("A0.") + name), caption) << name;

    // The surnames filled in beforehand are Czech colour words. The edits C2 and I4 hold no
    // surname and are not listed.
    const std::pair<const char*, const char*> surnames[] = {
        {"M5", "Modrý"}, {"M8", "Zelený"}, {"N1", "Červený"}, {"N4", "Žlutý"}, {"O0", "Bílý"},
        {"O3", "Černý"}, {"O6", "Hnědý"}, {"P4", "Oranžový"}, {"P7", "Fialový"}, {"Q0", "Růžový"},
    };
    for (const auto& [name, text] : surnames) {
        auto& e = h.get<forms::Edit>(std::string("A0.") + name);
        EXPECT_EQ(e.text(), text) << name;
        EXPECT_EQ(e.maxLength(), 0) << name;  // no length limit
        EXPECT_EQ(e.color(), colors::Black) << name;
        EXPECT_EQ(e.font().color, colors::Green) << name;
    }
}

// Colours at rest, visibility at creation and fonts of the menu.
TEST_F(MenuLayout, ColoursAndVisibilityAtCreation) {
    // Of the five main entries F5, F7, F9, G1 and G3, F7 alone is not green, so it is checked by
    // itself and missing from the list below.
    EXPECT_EQ(a0->F7->font().color, colors::DarkGrey);
    for (const std::string& n : words("F5 F9 G1 G3 G6 G8 G9 H1 H2 H3 H4 H6 H8 I5 I7 J0 J2 J8 K1 K9 M0 M3 N5 "
                                      "O4 Q6 R2 R8 S1 T2 U0 U9 V3 V5 I2 I4 M5")) {
        EXPECT_EQ(at(n).font().color, colors::Green) << n;
    }
    // A shape has its colour in the pen that draws its outline, so shapes are checked apart from
    // the controls that carry a font.
    for (const std::string& n : words("G5 G7 H0 I1 I3 M4 N3 O5 Q7 Q8 R7")) EXPECT_EQ(h.get<forms::Shape>("A0." + n).penColor(), colors::Green) << n;
    for (const std::string& n : words("V2 U3 U4 U7")) EXPECT_EQ(at(n).font().color, colors::Lime) << n;
    EXPECT_EQ(a0->U3->font().family, "Impact");
    EXPECT_TRUE(a0->U4->font().bold && a0->U4->font().italic);
    EXPECT_EQ(a0->F5->font().family, "Verdana");
    // The size is in points: 16 * 96 / 72 = 21.3, cut to 21 pixels.
    EXPECT_EQ(a0->F5->font().size, 16);  // 21 px at 96 dpi
    EXPECT_EQ(a0->F5->alignment(), forms::Alignment::Left);
    EXPECT_EQ(a0->J0->alignment(), forms::Alignment::Right);
    EXPECT_EQ(a0->H3->alignment(), forms::Alignment::Left);

    // visible() gives the control's own flag, whatever its parent's state. G4 is hidden here while
    // H9, which lies on it, counts as visible in the next list; H4 to H7 are hidden by flags of
    // their own, so showing their page does not bring them up.
    for (const std::string& n : words("F0 G4 I0 I9 K0 L1 M2 N7 P1 Q5 S0 T1 U2 V1 H4 H5 H6 H7 J4 J5 J6 J7 J8 J9 "
                                      "O4 O5 O6"))
        EXPECT_FALSE(at(n).visible()) << n;
    for (const std::string& n : words("H8 H9 G5 G6 G9 H0 H1 H2 H3 J0 J1 J2 J3 O1 O2 O3 F1 F2 F3 F4 F5"))
        EXPECT_TRUE(at(n).visible()) << n;
    // The pages lie on the menu surface, the page items on their pages.
    for (const std::string& n : words("G4 I0 I9 K0 L1 M2 N7 P1 Q5 S0 T1 U2 V1 F5 F7 F9 G1 G3"))
        EXPECT_EQ(at(n).parent(), a0->F0) << n;
    // One item from each of three pages stands for the rest: being a child of the page is what
    // makes it appear and vanish with it.
    EXPECT_EQ(a0->H9->parent(), a0->G4);
    EXPECT_EQ(a0->J3->parent(), a0->I9);
    EXPECT_EQ(a0->V5->parent(), a0->V1);
}

// The game page in the menu's 640 x 480 design.
TEST_F(MenuLayout, GamePageDesignPlaces) {
    // Left, top, width and height, measured from the parent's corner: G4 begins at 320, the middle
    // of the 640 wide design, and H9's left of 264 counts from there.
    struct Place {
        const char* name;
        int l, t, w, h;
    };
    // A command's label and its button share a centre line: H6 has its middle at 292 + 12.5 =
    // 304.5 and H7 at 284 + 20.5 = 304.5. The three command rows step by 64, and the buttons end
    // at 264 + 41 = 305, level with the frame G5 at 8 + 297.
    const Place table[] = {
        {"G4", 320, 0, 321, 481}, {"G5", 8, 96, 297, 33},  {"G6", 16, 100, 281, 25}, {"G7", 8, 160, 297, 33},
        {"G8", 16, 164, 281, 25}, {"G9", 8, 228, 185, 25}, {"H0", 208, 224, 97, 33}, {"H1", 214, 228, 33, 25},
        {"H2", 253, 227, 9, 25},  {"H3", 266, 228, 33, 25}, {"H6", 8, 292, 241, 25}, {"H7", 264, 284, 41, 41},
        {"H8", 8, 356, 241, 25},  {"H9", 264, 348, 41, 41}, {"H4", 8, 420, 241, 25}, {"H5", 264, 412, 41, 41},
    };
    for (const Place& p : table) {
        forms::Control& c = at(p.name);
        // Comparing all four numbers as one list prints the whole box when any of them is off.
        EXPECT_EQ((std::vector<int>{c.left(), c.top(), c.width(), c.height()}), (std::vector<int>{p.l, p.t, p.w, p.h})) << p.name;
    }
    // G6 lies inside the bounds of G5, so the frame must be a bare outline; a filled one drawn
    // over the label would cover its text.
    EXPECT_EQ(a0->G5->brushStyle(), forms::BrushStyle::Clear);
}

}  // namespace

namespace {

// The start screen opens centred at its own size, on any screen, and stays where it is when it is
// shown again.
TEST(StartScreen, OpensCentredAtFourHundredByThreeHundred) {
    for (auto [w, hgt] : {std::pair{1024, 768}, std::pair{640, 480}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        // A new harness for each size, so that the form is created and first shown on that screen
        // and nothing is left from the pass before.
        Harness h(w, hgt);
        TA0* a0 = h.app().createForm<TA0>();
        EXPECT_EQ(a0->width(), 400);
        EXPECT_EQ(a0->height(), 300);
        // The options start the same whatever the screen size.
        EXPECT_TRUE(a0->D5->checked(0));
        EXPECT_TRUE(a0->D5->checked(1));
        EXPECT_FALSE(a0->D5->checked(2));
        a0->show();
        // On 1024 x 768 this gives left 312 and top 234, on 640 x 480 it gives 120 and 90.
        EXPECT_EQ(a0->left(), (w - 400) / 2);
        EXPECT_EQ(a0->top(), (hgt - 300) / 2);
        a0->hide();
        // Zero differs from the centred left on all three screens, so a second centring by show()
        // would be noticed below.
        a0->setLeft(0);
        a0->show();
        EXPECT_EQ(a0->left(), 0);
    }
}

}  // namespace

namespace {

// The bar follows the mouse over the three commands and leaves with it onto the background;
// "Konec" ends the program.
TEST(StartScreen, CommandsShowTheBarUnderTheMouseAndKonecEnds) {
    Harness h;
    TA0* a0 = h.app().createForm<TA0>();
    a0->show();
    // Writes the state of B1, B2 and B3 as three characters, '#' for an opaque label with its bar
    // and '-' for a transparent one. One comparison thus also shows that the bar left the other
    // two.
    auto opaque = [&] {
        std::string s;
        for (forms::Label* l : {a0->B1, a0->B2, a0->B3}) s += l->transparent() ? '-' : '#';
        return s;
    };
    EXPECT_EQ(opaque(), "---");
    // The background's centre lies under "Možnosti": it is entered at its corner.
    const struct {
        const char* target;
        int x, y;
        const char* expected;
    } moves[] = {{"A0.B2", Centre, Centre, "-#-"}, {"A0.B1", Centre, Centre, "#--"}, {"A0.B3", Centre, Centre, "--#"},
                 {"A0.B0", 10, 10, "---"}, {"A0.B2", Centre, Centre, "-#-"}};
    // The moves build on one another, so their order matters. Going from B2 to B1 and then to B3
    // names no stop on the background, and still the earlier bar must be gone; the last row checks
    // that a bar comes back after the background has cleared it.
    for (const auto& m : moves) {
        h.mouseMove(m.target, m.x, m.y);
        EXPECT_EQ(opaque(), m.expected) << m.target;
    }
    // Checked just before the click, so that the end of the program can be put down to the click
    // and not to the mouse having passed over B3.
    EXPECT_FALSE(h.app().terminated());
    h.click("A0.B3");
    EXPECT_TRUE(h.app().terminated());
}

}  // namespace
