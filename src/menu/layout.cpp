/*
 * Scales the controls of the menu window to the recorded screen, a few per timer tick, while a
 * progress bar counts up. One static table ties each control to a bar position and says how it is
 * placed: by a shared template through place, or by its own factors of W and H. layoutStep
 * advances the bar and hands the rows of the new position to placeRow, which sets bounds, font
 * size and picture. Measures are integer fractions rounded down, so equal inputs give equal
 * pixels. The screen size must be recorded before the first step, since the steps read it anew
 * each time.
 */
#include "menu/layout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/windows.h"
#include "forms/guards.h"
#include "forms/handlers.h"
#include "forms/program_state.h"

using layouts::TA0;

namespace menu {

namespace {

// Holds the 640 x 480 default until recordScreenSize is called. A change between two ticks would
// leave controls scaled to different sizes.
ScreenSize recorded;

// ---- the arithmetic ---------------------------------------------------------------------------

// "0.0854" -> 854 / 10000.
consteval Factor decimal(const char* s) {
    // Reads the digits as one whole number and multiplies den by ten for each digit after the
    // point: "0.0854" takes num through 8 and 85 to 854 while den reaches 10000. The fraction is
    // not reduced, so "0.35" is 35 / 100. The text may hold only digits and a point.
    int64_t num = 0, den = 1;
    bool fraction = false;
    for (const char* p = s; *p; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        num = num * 10 + (*p - '0');
        if (fraction) den *= 10;
    }
    return {num, den};
}
// W div n without a decimal detour; n must not be 0.
constexpr Factor quotient(int n) { return {1, n}; }

// The slots of the rows (label top l, button top t) and of the name rows (caption a, frame b,
// edit c), as factors of H.
constexpr std::array<Factor, 5> kLabelTop = {decimal("0.2083"), decimal("0.3416"), decimal("0.475"),
                                             decimal("0.6083"), decimal("0.7416")};
// Each button starts about 0.0167 H above its label. That is half the difference of their heights,
// 0.0854 and 0.052, so the label is centred on the button: at H = 480 slot 1 gives a button from
// 91 to 131 and a label from 99 to 123.
constexpr std::array<Factor, 5> kButtonTop = {decimal("0.1916"), decimal("0.325"), decimal("0.4583"),
                                              decimal("0.5916"), decimal("0.725")};
constexpr std::array<Factor, 4> kCaptionTop = {decimal("0.1583"), decimal("0.2916"), decimal("0.425"),
                                               decimal("0.5583")};
constexpr std::array<Factor, 4> kFrameTop = {decimal("0.2166"), decimal("0.35"), decimal("0.4833"),
                                             decimal("0.6166")};
// An edit lies about 0.002 H below the top of its frame and is about 0.004 H lower in height,
// which leaves an even margin above and below. Change the two tables together.
constexpr std::array<Factor, 4> kEditTop = {decimal("0.2187"), decimal("0.352"), decimal("0.4854"),
                                            decimal("0.6187")};

constexpr Factor kButtonSide = decimal("0.064");
constexpr Factor kButtonHeight = decimal("0.0854");
constexpr Factor kTextHeight = decimal("0.052");
// The text size in points: 16 at H = 480, 24 at H = 720.
constexpr Factor kFont = quotient(30);

}  // namespace

const ScreenSize& screen() { return recorded; }
void recordScreenSize(int width, int height) { recorded = {width, height}; }

// Computes the bounds from the arguments alone and touches no control. Example: RowLabel, slot 3,
// at 1280 x 720 gives left 16, top 342, width 482, height 37 and font 24.
Placement place(Template t, int slot, int W, int H) {
    // Slots count from 1 and the arrays from 0. Slot 0, used by pages, is held at index 0 so that
    // the unsigned index cannot wrap. A slot past the end, such as 5 for a name template with its
    // four entries, makes at() throw.
    const size_t i = size_t(slot > 0 ? slot - 1 : 0);
    switch (t) {
    case Template::MainButton:
        return {quotient(40).of(W), kButtonTop.at(i).of(H), kButtonSide.of(W), kButtonHeight.of(H), 0};
    case Template::MainLabel:
        return {quotient(8).of(W), kLabelTop.at(i).of(H), decimal("0.2515").of(W), kTextHeight.of(H), kFont.of(H)};
    case Template::Page:
        // A page fills the right half of the screen at full height. The top of 0 is only a filler,
        // which placeRow replaces with the control's own top.
        return {quotient(2).of(W), 0, quotient(2).of(W), H, 0};
    case Template::RowLabel:
        return {quotient(80).of(W), kLabelTop.at(i).of(H), decimal("0.3766").of(W), kTextHeight.of(H), kFont.of(H)};
    case Template::RowButton:
        return {decimal("0.4125").of(W), kButtonTop.at(i).of(H), kButtonSide.of(W), kButtonHeight.of(H), 0};
    case Template::NameCaption:
        return {quotient(80).of(W), kCaptionTop.at(i).of(H), decimal("0.464").of(W), decimal("0.0521").of(H),
                kFont.of(H)};
    case Template::NameFrame:
        return {quotient(80).of(W), kFrameTop.at(i).of(H), decimal("0.464").of(W), decimal("0.06875").of(H), 0};
    case Template::NameEdit:
        return {quotient(40).of(W), kEditTop.at(i).of(H), decimal("0.439").of(W), decimal("0.0646").of(H),
                kFont.of(H)};
    }
    return {};
}

Placement progressBar(int W, int H) {
    // Multiplies before dividing, since 39 / 1000 alone would be 0 in integers. At 640 x 480 this
    // gives left 24, top 432, width 592 and height 23, so 24 pixels remain on the right too.
    return {W * 39 / 1000, H * 9 / 10, W * 37 / 40, H * 6 / 125, 0};
}

namespace {

// ---- the table of placements ----------------------------------------------------------------

// One measure of an explicitly placed control: a factor of W or H, or H less `minus` times a
// factor of H (the left strip and the bottom picture fit between the top and bottom pictures).
enum class Axis { Keep, W, H };
// The default value means "keep what the control has"; w, h and hLess build the other kinds.
struct Dim {
    Axis axis = Axis::Keep;
    Factor f{};
    int minus = 0;
    // Must not be called for Axis::Keep, which would be taken as H; placeRow sorts that case out
    // first.
    int value(int W, int H) const {
        const int base = axis == Axis::W ? W : H;
        // Subtracts the already rounded measure so that neighbours meet without a gap. With 0.1729
        // at H = 480 the top picture is 82 high, the left strip is 480 - 2 * 82 = 316 high and
        // ends at 398, and the bottom picture starts at 480 - 82 = 398.
        return minus ? base - minus * f.of(base) : f.of(base);
    }
};
constexpr Dim w(Factor f) { return {Axis::W, f, 0}; }
constexpr Dim h(Factor f) { return {Axis::H, f, 0}; }
constexpr Dim hLess(int times, Factor f) { return {Axis::H, f, times}; }
constexpr Dim kKeep{};
constexpr Factor kWhole{1, 1};

struct Rect {
    Dim left, top, width, height, font;
};

enum class Picture { Keep, Rest, On, Off };

using Getter = forms::Control* (*)(TA0&);

// One control's placement. byTemplate decides which fields count: tpl and slot, or rect; the
// others are fillers.
struct Row {
    int position;
    Getter control;
    bool byTemplate;
    Template tpl;
    int slot;
    Rect rect;
    // Any value but Keep requires the control to be an Image, because placeRow casts it to one.
    Picture picture;
    bool faultsOn;  // A1.KodPoruchy switched on before the picture (the faults' first game)
};

#define C(n) [](TA0& a) -> forms::Control* { return a.n; }

// A row placed by template. It always leaves faultsOn false, which is why the row of L0 is written
// out in full.
constexpr Row T(int pos, Getter c, Template t, int slot, Picture p = Picture::Keep) {
    return {pos, c, true, t, slot, {}, p, false};
}
// A row with explicit measures; Template::Page is only a filler here and is not read.
constexpr Row E(int pos, Getter c, Rect r) { return {pos, c, false, Template::Page, 0, r, Picture::Keep, false}; }

#define F(s) decimal(s)
constexpr Factor q(int n) { return quotient(n); }

using enum Template;
constexpr Picture Rest = Picture::Rest, On = Picture::On, Off = Picture::Off;

// A text of the page at H div 30 points.
constexpr Dim kTextFont = h(quotient(30));

const std::vector<Row>& rows() {
    // The first number is the bar position at which the row is placed. The highest is 82, so
    // positions 83 to 99 only move the bar. A position above 100 would never be reached, and its
    // control would keep its design bounds.
    static const std::vector<Row> table = {
        E(1, C(F0), {kKeep, kKeep, w(kWhole), h(kWhole), kKeep}),
        E(1, C(F1), {kKeep, kKeep, w(F("0.339")), h(F("0.1729")), kKeep}),
        E(1, C(F2), {kKeep, h(F("0.1729")), w(F("0.1015")), hLess(2, F("0.1729")), kKeep}),
        E(1, C(F3), {kKeep, hLess(1, F("0.1729")), w(F("0.339")), h(F("0.1729")), kKeep}),
        T(2, C(F4), MainButton, 1, Rest), T(2, C(F5), MainLabel, 1),
        T(3, C(F6), MainButton, 2, Rest), T(3, C(F7), MainLabel, 2),
        T(4, C(F8), MainButton, 3, Rest), T(4, C(F9), MainLabel, 3),
        T(5, C(G0), MainButton, 4, Rest), T(5, C(G1), MainLabel, 4),
        T(6, C(G2), MainButton, 5, Rest), T(6, C(G3), MainLabel, 5),
        // the game page
        T(7, C(G4), Page, 0),
        E(7, C(G5), {w(q(80)), h(q(5)), w(F("0.464")), h(F("0.06875")), kKeep}),
        E(7, C(G6), {w(q(40)), h(F("0.2083")), w(F("0.439")), h(F("0.052")), kTextFont}),
        E(8, C(G7), {w(q(80)), h(q(3)), w(F("0.464")), h(F("0.06875")), kKeep}),
        E(8, C(G8), {w(q(40)), h(F("0.3416")), w(F("0.439")), h(F("0.052")), kTextFont}),
        E(9, C(G9), {w(q(80)), h(F("0.475")), w(F("0.289")), h(F("0.052")), kTextFont}),
        E(9, C(H0), {w(F("0.325")), h(F("0.4666")), w(F("0.1515")), h(F("0.06875")), kKeep}),
        E(10, C(H1), {w(F("0.3343")), h(F("0.475")), w(F("0.0516")), h(F("0.052")), kTextFont}),
        E(10, C(H2), {w(F("0.3953")), h(F("0.475")), w(F("0.014")), h(F("0.052")), kTextFont}),
        E(11, C(H3), {w(F("0.4156")), h(F("0.475")), w(F("0.0516")), h(F("0.052")), kTextFont}),
        T(11, C(H4), RowLabel, 3),
        T(12, C(H5), RowButton, 3, Rest), T(12, C(H6), RowLabel, 4),
        T(13, C(H7), RowButton, 4, Rest), T(13, C(H8), RowLabel, 5),
        T(14, C(H9), RowButton, 5, Rest),
        // "Načíst hru"
        T(14, C(I0), Page, 0),
        E(15, C(I1), {w(q(80)), h(q(5)), w(F("0.464")), h(F("0.2354")), kKeep}),
        E(15, C(I2), {w(q(40)), h(F("0.2166")), w(F("0.439")), h(F("0.2021")), kTextFont}),
        E(16, C(I3), {w(q(80)), h(F("0.4666")), w(F("0.464")), h(F("0.06875")), kKeep}),
        E(16, C(I4), {w(q(40)), h(F("0.4687")), w(F("0.439")), h(F("0.0646")), kTextFont}),
        T(17, C(I5), RowLabel, 4), T(17, C(I6), RowButton, 4, Rest),
        T(18, C(I7), RowLabel, 5), T(18, C(I8), RowButton, 5, Rest),
        // "Možnosti"
        T(19, C(I9), Page, 0), T(19, C(J0), RowLabel, 1),
        T(20, C(J1), RowButton, 1, Rest), T(20, C(J2), RowLabel, 2),
        T(21, C(J3), RowButton, 2, Rest), T(21, C(J4), RowLabel, 3),
        T(22, C(J5), RowButton, 3, Rest), T(22, C(J6), RowLabel, 4),
        T(23, C(J7), RowButton, 4, Rest), T(23, C(J8), RowLabel, 5),
        T(24, C(J9), RowButton, 5, Rest),
        // "Nastavení"
        T(24, C(K0), Page, 0),
        T(25, C(K1), RowLabel, 1), T(25, C(K2), RowButton, 1, Rest),
        T(26, C(K3), RowLabel, 2), T(26, C(K4), RowButton, 2, Rest),
        T(27, C(K5), RowLabel, 3), T(27, C(K6), RowButton, 3, On),
        T(28, C(K7), RowLabel, 4), T(28, C(K8), RowButton, 4, On),
        T(29, C(K9), RowLabel, 5), Row{29, C(L0), true, RowButton, 5, {}, On, true},
        // game settings
        T(30, C(L1), Page, 0), T(30, C(L2), RowLabel, 1),
        T(31, C(L3), RowButton, 1, On), T(31, C(L4), RowLabel, 2),
        T(32, C(L5), RowButton, 2, On), T(32, C(L6), RowLabel, 3),
        T(33, C(L7), RowButton, 3, Off), T(33, C(L8), RowLabel, 4),
        T(34, C(L9), RowButton, 4, Off), T(34, C(M0), RowLabel, 5),
        T(35, C(M1), RowButton, 5, Rest),
        // names 1
        T(35, C(M2), Page, 0),
        T(36, C(M3), NameCaption, 1), T(36, C(M4), NameFrame, 1),
        T(37, C(M5), NameEdit, 1), T(37, C(M6), NameCaption, 2),
        T(38, C(M7), NameFrame, 2), T(38, C(M8), NameEdit, 2),
        T(39, C(M9), NameCaption, 3), T(39, C(N0), NameFrame, 3),
        T(40, C(N1), NameEdit, 3), T(40, C(N2), NameCaption, 4),
        T(41, C(N3), NameFrame, 4), T(41, C(N4), NameEdit, 4),
        T(42, C(N5), RowLabel, 5), T(42, C(N6), RowButton, 5, Rest),
        // names 2
        T(43, C(N7), Page, 0), T(43, C(N8), NameCaption, 1),
        T(44, C(N9), NameFrame, 1), T(44, C(O0), NameEdit, 1),
        T(45, C(O1), NameCaption, 2), T(45, C(O2), NameFrame, 2),
        T(46, C(O3), NameEdit, 2), T(46, C(O4), NameCaption, 3),
        T(47, C(O5), NameFrame, 3), T(47, C(O6), NameEdit, 3),
        T(48, C(O7), RowLabel, 4), T(48, C(O8), RowButton, 4, Rest),
        T(49, C(O9), RowLabel, 5), T(49, C(P0), RowButton, 5, Rest),
        // names 3
        T(50, C(P1), Page, 0), T(50, C(P2), NameCaption, 1),
        T(51, C(P3), NameFrame, 1), T(51, C(P4), NameEdit, 1),
        T(52, C(P5), NameCaption, 2), T(52, C(P6), NameFrame, 2),
        T(53, C(P7), NameEdit, 2), T(53, C(P8), NameCaption, 3),
        T(54, C(P9), NameFrame, 3), T(54, C(Q0), NameEdit, 3),
        T(55, C(Q1), RowLabel, 4), T(55, C(Q2), RowButton, 4, Rest),
        T(56, C(Q3), RowLabel, 5), T(56, C(Q4), RowButton, 5, Rest),
        // sound volumes
        T(57, C(Q5), Page, 0), T(57, C(Q6), NameCaption, 1),
        E(58, C(Q7), {w(q(80)), h(F("0.2333")), w(F("0.464")), h(F("0.0354")), kKeep}),
        E(58, C(Q8), {w(q(40)), h(F("0.2166")), w(F("0.014")), h(F("0.06875")), kKeep}),
        T(59, C(Q9), NameCaption, 2),
        E(59, C(R0), {w(q(80)), h(F("0.3666")), w(F("0.464")), h(F("0.0354")), kKeep}),
        E(60, C(R1), {w(q(40)), h(F("0.35")), w(F("0.014")), h(F("0.06875")), kKeep}),
        E(60, C(R2), {w(q(80)), h(F("0.4333")), w(F("0.464")), h(F("0.0521")), kTextFont}),
        E(61, C(R3), {w(q(80)), h(q(2)), w(F("0.464")), h(F("0.0354")), kKeep}),
        E(61, C(R4), {w(q(40)), h(F("0.4833")), w(F("0.014")), h(F("0.06875")), kKeep}),
        T(62, C(R5), NameCaption, 4),
        E(62, C(R6), {w(q(80)), h(F("0.6333")), w(F("0.464")), h(F("0.0354")), kKeep}),
        E(63, C(R7), {w(q(40)), h(F("0.6166")), w(F("0.014")), h(F("0.06875")), kKeep}),
        T(63, C(R8), RowLabel, 5),
        T(64, C(R9), RowButton, 5, Rest),
        // languages
        T(64, C(S0), Page, 0),
        T(65, C(S1), RowLabel, 1), T(65, C(S2), RowButton, 1, Rest),
        T(66, C(S3), RowLabel, 2), T(66, C(S4), RowButton, 2, Rest),
        T(67, C(S5), RowLabel, 3), T(67, C(S6), RowButton, 3, Rest),
        T(68, C(S7), RowLabel, 4), T(68, C(S8), RowButton, 4, Rest),
        T(69, C(S9), RowLabel, 5), T(69, C(T0), RowButton, 5, Rest),
        // miscellaneous
        T(70, C(T1), Page, 0), T(70, C(T2), RowLabel, 1),
        T(71, C(T3), RowButton, 1, Rest), T(71, C(T4), RowLabel, 2),
        T(72, C(T5), RowButton, 2, Rest), T(72, C(T6), RowLabel, 3),
        T(73, C(T7), RowButton, 3, Rest), T(73, C(T8), RowLabel, 4),
        T(74, C(T9), RowButton, 4, Rest), T(74, C(U0), RowLabel, 5),
        T(75, C(U1), RowButton, 5, Rest),
        // about
        T(75, C(U2), Page, 0),
        E(76, C(U3), {w(F("0.0375")), h(F("0.2083")), w(F("0.4266")), h(F("0.06875")), h(F("0.0417"))}),
        E(76, C(U4), {w(F("0.0375")), h(F("0.2917")), w(F("0.4266")), h(F("0.0854")), h(F("0.0542"))}),
        E(77, C(U6), {w(F("0.0375")), h(F("0.4917")), w(F("0.4266")), h(F("0.0502")), kTextFont}),
        E(78, C(U7), {w(F("0.0375")), h(F("0.5583")), w(F("0.4266")), h(F("0.0502")), kTextFont}),
        T(79, C(U9), RowLabel, 5), T(79, C(V0), RowButton, 5, Rest),
        // the quit question
        T(80, C(V1), Page, 0),
        E(80, C(V2), {w(q(40)), h(F("0.4083")), w(F("0.4516")), h(F("0.052")), kTextFont}),
        T(81, C(V3), RowLabel, 4), T(81, C(V4), RowButton, 4, Rest),
        T(82, C(V5), RowLabel, 5), T(82, C(V6), RowButton, 5, Rest),
    };
    return table;
}

#undef C
#undef F

// A null result tells placeRow to leave the picture alone, as for Keep.
forms::Image* pictureOf(TA0& a, Picture p) {
    switch (p) {
    case Picture::Rest: return a.Tl1;
    case Picture::On: return a.Tl3;
    case Picture::Off: return a.Tl4;
    case Picture::Keep: break;
    }
    return nullptr;
}

// Changes a copy of the whole font and sets it back, so the colour, which carries the menu's
// highlight, survives the new size.
void setFontSize(forms::Control& c, int points) {
    forms::Font f = c.font();
    f.size = points;
    c.setFont(f);
}

// Applies one row. The control is fetched from the window at this moment, so the window must
// already have it.
void placeRow(TA0& a, const Row& row, int W, int H) {
    forms::Control& c = *row.control(a);
    if (row.byTemplate) {
        Placement p = place(row.tpl, row.slot, W, H);
        // Pages keep their own top, so the bounds set here do not move a page vertically.
        if (row.tpl == Template::Page) p.top = c.top();
        c.setBounds(p.left, p.top, p.width, p.height);
        // Zero marks templates without text, such as buttons, frames and pages.
        if (p.font) setFontSize(c, p.font);
    } else {
        const Rect& r = row.rect;
        // Keep yields the control's present value, so a row can change some measures and leave
        // others. F3 keeps its left, and at 640 x 480 gets top 398, width 216 and height 82.
        auto pick = [&](const Dim& dim, int keep) { return dim.axis == Axis::Keep ? keep : dim.value(W, H); };
        c.setBounds(pick(r.left, c.left()), pick(r.top, c.top()), pick(r.width, c.width()), pick(r.height, c.height()));
        if (r.font.axis != Axis::Keep) setFontSize(c, r.font.value(W, H));
    }
    // A1 is needed only for the row that sets this flag, L0 at position 29; that window must exist
    // by then.
    if (row.faultsOn) A1->KodPoruchy->setChecked(true);
    if (forms::Image* source = pictureOf(a, row.picture)) static_cast<forms::Image&>(c).assignFrom(*source);
}

// Must stay at or above the highest position in the table, so that every control is placed before
// the menu surface appears.
constexpr int kLastPosition = 100;

}  // namespace

void layoutStep() {
    forms::guardError("00X6", [] {
        TA0& a = *A0;
        // The cap lets a bar already at 100 stay there: no row matches, the controls keep their
        // bounds, and the final swap below runs at once.
        a.E9->setPosition(std::min(a.E9->position() + 1, kLastPosition));
        const int position = a.E9->position();
        // Scans the whole table and places only exact matches, so the bar has to pass through
        // every position up to 82. When it goes from 28 to 29, K9 and L0 are placed.
        for (const Row& row : rows())
            if (row.position == position) placeRow(a, row, screen().width, screen().height);
        // Hides the empty surface and the bar, then shows the menu. Without the timer being turned
        // off, each further tick would find the bar at 100 and repeat the swap.
        if (position == kLastPosition) {
            a.E8->setVisible(false);
            a.E9->setVisible(false);
            a.F0->setVisible(true);
            a.X6->setOn(false);
        }
    });
}

void registerLayout(forms::HandlerRegistry& r) {
    // Binds the step to the timer's handler name. The sender is ignored because the step reaches
    // its controls through A0.
    r.onNotify("TA0.X6Timer", [](forms::Control&) { layoutStep(); });
}

}  // namespace menu
