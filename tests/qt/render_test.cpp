// What the player sees: every control kind drawn with its exact colours, clipping by parents,
// hidden controls and tabs left out, windows stacked in the order they were shown.
#include <gtest/gtest.h>

#include <optional>

#include "fixture.h"
#include "forms/qt/keymap.h"

using namespace forms;
using namespace forms::qt;
using forms::qt::testing::q;

namespace {

constexpr Color FormColor{0, 128, 0};
constexpr Color PanelColor{200, 180, 10};
constexpr Color LabelColor{10, 200, 30};
constexpr Color KeyColor{255, 0, 255};
constexpr Color LampColor{250, 40, 40};
constexpr Color ShapeColor{0, 0, 255};
constexpr Color ChildColor{100, 0, 200};

// A 10 x 10 picture: key colour everywhere except a 4 x 4 lit square at (3, 3).
PicturePtr lampPicture() {
    std::vector<uint32_t> px(100, 0xFF000000u | KeyColor.rgb());
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) px[size_t(y * 10 + x)] = 0xFF000000u | LampColor.rgb();
    return std::make_shared<Picture>(10, 10, std::move(px));
}

class RenderTest : public forms::qt::testing::ScreenTest {
protected:
    void SetUp() override {
        f = window("Desk", 20, 30, 600, 400, FormColor);
        panel = f->add<Panel>("P");
        panel->setBounds(10, 10, 100, 100);
        panel->setColor(PanelColor);
        panel->setBevelOuter(Bevel::None);
        label = f->add<Label>("L");
        label->setAutoSize(false);
        label->setBounds(120, 10, 60, 20);
        label->setColor(LabelColor);
        label->setCaption("Stůj");
        lamp = f->add<Image>("Lamp", panel);
        lamp->setBounds(0, 0, 10, 10);
        lamp->setTransparent(true);
        lamp->setPicture(lampPicture());
        shape = f->add<Shape>("S");
        shape->setBounds(200, 10, 30, 30);
        shape->setBrushColor(ShapeColor);
        hidden = f->add<Label>("Hidden", panel);
        hidden->setAutoSize(false);
        hidden->setBounds(40, 40, 20, 20);
        hidden->setColor(LabelColor);
        hidden->setVisible(false);
        // Larger than its parent and partly at negative coordinates: only the part inside shows.
        child = f->add<Shape>("Child", panel);
        child->setBounds(-10, 60, 300, 20);
        child->setBrushColor(ChildColor);
        child->setPenStyle(PenStyle::Clear);
        f->show();
    }
    Form* f = nullptr;
    Panel* panel = nullptr;
    Label* label = nullptr;
    Image* lamp = nullptr;
    Shape* shape = nullptr;
    Label* hidden = nullptr;
    Shape* child = nullptr;
};

TEST_F(RenderTest, ColoursTransparencyHidingAndClipping) {
    QImage img = screen->renderToImage();
    auto px = [&](const Control& c, int x, int y) { return img.pixelColor(at(c, x, y)); };
    EXPECT_EQ(img.pixelColor(at(*f, 300, 300)), q(FormColor));
    EXPECT_EQ(px(*label, 58, 18), q(LabelColor));             // background away from the text
    EXPECT_EQ(px(*lamp, 0, 9), q(PanelColor));                // the key colour is left out
    EXPECT_EQ(px(*lamp, 4, 4), q(LampColor));
    EXPECT_EQ(px(*shape, 15, 15), q(ShapeColor));
    EXPECT_EQ(px(*shape, 0, 0), QColor(0, 0, 0));             // its pen
    EXPECT_EQ(px(*hidden, 10, 10), q(PanelColor));            // a hidden control is not drawn
    EXPECT_EQ(px(*panel, 0, 65), q(ChildColor));              // the child's part inside the panel
    EXPECT_EQ(px(*panel, 99, 65), q(ChildColor));
    EXPECT_EQ(img.pixelColor(at(*panel, 101, 65)), q(FormColor));  // clipped at the panel's edge
    EXPECT_EQ(img.pixelColor(at(*panel, -3, 65)), q(FormColor));
    // The picture drawn without transparency shows its key colour.
    lamp->setTransparent(false);
    EXPECT_EQ(pixel(at(*lamp, 0, 9)), q(KeyColor));
    // A clear brush shows what lies below.
    shape->setBrushStyle(BrushStyle::Clear);
    EXPECT_EQ(pixel(at(*shape, 15, 15)), q(FormColor));
    // Hiding the parent hides its children.
    panel->setVisible(false);
    EXPECT_EQ(pixel(at(*f, 10 + 4, 10 + 4)), q(FormColor));
}

TEST_F(RenderTest, TheClientAreaShowsWhereNoOpaquePanelCoversIt) {
    // Two panels cover the whole client area but a two-pixel gap between them.
    Form* g = window("Canvas", 300, 200, 200, 100, FormColor);
    Panel* left = g->add<Panel>("Left");
    left->setBounds(-5, -5, 105, 110);
    Panel* right = g->add<Panel>("Right");
    right->setBounds(102, 0, 120, 100);
    for (Panel* pn : {left, right}) {
        pn->setColor(PanelColor);
        pn->setBevelOuter(Bevel::None);
    }
    g->show();
    EXPECT_EQ(pixel(at(*g, 100, 50)), q(FormColor));
    EXPECT_EQ(pixel(at(*g, 101, 99)), q(FormColor));
    EXPECT_EQ(pixel(at(*g, 99, 50)), q(PanelColor));
    EXPECT_EQ(pixel(at(*g, 102, 0)), q(PanelColor));
    right->setVisible(false);
    EXPECT_EQ(pixel(at(*g, 150, 50)), q(FormColor));
}

TEST_F(RenderTest, PicturesWithAndWithoutSeeThroughPixels) {
    // Drawn over the yellow panel: an opaque picture as it is, and one with a half see-through
    // pixel blended with what lies below.
    auto pic = [](uint32_t first) { return std::make_shared<Picture>(2, 1, std::vector<uint32_t>{first, 0xFF0000FFu}); };
    Image* opaque = f->add<Image>("Opaque", panel);
    opaque->setBounds(50, 20, 2, 1);
    opaque->setPicture(pic(0xFFFF0000u));
    Image* half = f->add<Image>("Half", panel);
    half->setBounds(50, 30, 2, 1);
    half->setPicture(pic(0x80FF0000u));
    QImage img = screen->renderToImage();
    EXPECT_EQ(img.pixelColor(at(*opaque, 0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(at(*opaque, 1, 0)), QColor(0, 0, 255));
    const QColor blended = img.pixelColor(at(*half, 0, 0));
    EXPECT_NEAR(blended.red(), (255 + PanelColor.r) / 2, 2);
    EXPECT_NEAR(blended.green(), PanelColor.g / 2, 2);
    EXPECT_EQ(img.pixelColor(at(*half, 1, 0)), QColor(0, 0, 255));
}

TEST_F(RenderTest, FramedWindowHasTitleBarAndCloseBox) {
    QImage img = screen->renderToImage();
    QRect cap = geometry::captionRect(*f);
    EXPECT_EQ(img.pixelColor(cap.left() + 1, cap.center().y()), theme::ActiveCaption1);
    QRect box = geometry::closeBoxRect(*f);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(cap.contains(box));
    EXPECT_EQ(geometry::clientRect(*f).topLeft(), QPoint(20 + 3, 30 + 25));
    // Outside every window: the desktop.
    EXPECT_EQ(img.pixelColor(5, 5), theme::Desktop);
}

TEST_F(RenderTest, EveryKindDrawsEvenWithOddGeometry) {
    Form* g = window("All", 0, 0, 700, 500, colors::BtnFace);
    int y = 0;
    auto place = [&](Control* c, int h = 24, int w = 120) {
        c->setBounds(5, y, w, h);
        y += h + 4;
        return c;
    };
    place(g->add<Edit>("E"));
    static_cast<Edit*>(g->find("E"))->setText("Volná");
    place(g->add<SpinEdit>("Sp"));
    auto* memo = static_cast<Memo*>(place(g->add<Memo>("M"), 50));
    memo->setLines({"12", "13", "14", "15", "16", "17"});
    auto* cb = static_cast<ComboBox*>(place(g->add<ComboBox>("C")));
    cb->setItems({"a", "b"});
    auto* lb = static_cast<ListBox*>(place(g->add<ListBox>("LB"), 40));
    lb->setItems({"Stůj", "Volno", "Výstraha", "x", "y", "z"});
    lb->setItemIndex(1);
    static_cast<CheckBox*>(place(g->add<CheckBox>("CB")))->setChecked(true);
    static_cast<RadioButton*>(place(g->add<RadioButton>("RB")))->setChecked(true);
    auto* cl = static_cast<CheckListBox*>(place(g->add<CheckListBox>("CL"), 40));
    cl->setItems({"one", "two"});
    cl->setChecked(1, true);
    static_cast<Button*>(place(g->add<Button>("B")))->setCaption("OK");
    static_cast<GroupBox*>(place(g->add<GroupBox>("G"), 40))->setCaption("Skupina");
    auto* pc = g->add<PageControl>("PC");
    pc->setBounds(300, 5, 300, 150);
    auto* t1 = g->add<TabSheet>("T1", pc);
    t1->setCaption("Návěstidla");
    auto* t2 = g->add<TabSheet>("T2", pc);
    t2->setCaption("Nastavení");
    t2->setTabVisible(false);
    auto* t3 = g->add<TabSheet>("T3", pc);
    t3->setCaption("Simulace");
    pc->setActivePage(t3);
    auto* sb = g->add<ScrollBar>("SB");
    sb->setBounds(300, 200, 200, 16);
    sb->setRange(0, 0);  // an empty range has no thumb
    auto* vsb = g->add<ScrollBar>("VSB");
    vsb->setHorizontal(false);
    vsb->setBounds(600, 200, 16, 2);  // too short for its arrows
    auto* pb = g->add<ProgressBar>("PB");
    pb->setBounds(300, 230, 200, 16);
    pb->setPosition(50);
    g->add<FileListBox>("FL")->setBounds(300, 260, 100, 50);
    g->add<DirectoryListBox>("DL")->setBounds(410, 260, 100, 50);
    g->add<DriveComboBox>("DC")->setBounds(520, 260, 100, 21);
    g->add<MediaPlayer>("MP")->setBounds(300, 320, 250, 30);
    for (auto t : {ShapeType::Rectangle, ShapeType::Square, ShapeType::RoundRect, ShapeType::RoundSquare, ShapeType::Ellipse, ShapeType::Circle}) {
        auto* s = g->add<Shape>("Sh" + std::to_string(int(t)));
        s->setShape(t);
        s->setPenWidth(3);
        s->setBounds(300 + int(t) * 40, 360, 36, 20);
    }
    g->add<Shape>("Zero")->setBounds(10, 480, 0, 0);
    g->add<Label>("Neg")->setBounds(-50, -50, -10, -10);
    g->add<Image>("Empty")->setBounds(0, 0, 10, 10);
    auto* big = g->add<Image>("Big");
    big->setStretch(true);
    big->setPicture(lampPicture());
    big->setBounds(-100000, -100000, 200000, 200000);
    big->setVisible(false);
    g->show();
    QImage img = screen->renderToImage();
    ASSERT_FALSE(img.isNull());
    // The hidden tab is not drawn: two tabs, the active one wider at the left edge of its row.
    auto tabs = parts::tabs(*pc, app.textMeasurer());
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].first, t1);
    EXPECT_EQ(tabs[1].first, t3);
    // The selected list item is highlighted, the others are not; the list has more items than
    // rows, so its scroll bar stands at the right and the rows end before it.
    const int rowEnd = lb->width() - ListBox::BorderWidth - parts::ListScrollWidth;
    ASSERT_TRUE(lb->scrolls());
    EXPECT_EQ(img.pixelColor(at(*lb, rowEnd - 3, 1 * lb->itemHeight() + 5)), theme::Highlight);
    EXPECT_EQ(img.pixelColor(at(*lb, rowEnd - 3, 2 * lb->itemHeight() + 5)), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(at(*lb, rowEnd + 4, ListBox::BorderWidth + 4)), theme::Face);  // its up arrow
    // The stretched picture fills a window-sized control once shown.
    big->setBounds(0, 0, 700, 500);
    big->setVisible(true);
    img = screen->renderToImage();
    EXPECT_EQ(img.pixelColor(at(*big, 0, 0)), q(KeyColor));
    EXPECT_EQ(img.pixelColor(at(*big, 350, 250)), q(LampColor));
}

TEST_F(RenderTest, ARectangleIsItsPenOnItsEdgePixelsRoundItsBrush) {
    // Every pixel of each rectangle and of a pixel round it: the pen (1 pixel, solid) on the
    // outermost row and column on each side, the brush within, the window's colour outside; a
    // clear pen leaves the brush to the edge, a clear brush shows the window within the pen.
    struct Case {
        int w, h;
        PenStyle pen;
        BrushStyle brush;
    };
    const std::vector<Case> cases = {{30, 20, PenStyle::Solid, BrushStyle::Solid}, {2, 2, PenStyle::Solid, BrushStyle::Solid},
                                     {3, 7, PenStyle::Solid, BrushStyle::Solid},   {40, 3, PenStyle::Solid, BrushStyle::Clear},
                                     {25, 9, PenStyle::Clear, BrushStyle::Solid},  {1, 6, PenStyle::Clear, BrushStyle::Solid}};
    constexpr Color Pen{200, 20, 20};
    std::vector<Shape*> shapes;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* s = f->add<Shape>("R" + std::to_string(i));
        s->setShape(i % 2 ? ShapeType::Square : ShapeType::Rectangle);
        s->setBounds(250 + int(i) * 50, 100, cases[i].w, cases[i].h);
        s->setPenColor(Pen);
        s->setPenStyle(cases[i].pen);
        s->setBrushColor(ShapeColor);
        s->setBrushStyle(cases[i].brush);
        shapes.push_back(s);
    }
    const QImage img = screen->renderToImage();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A square is drawn as the largest square centred in the control.
        const int side = std::min(c.w, c.h);
        const int w = i % 2 ? side : c.w, h = i % 2 ? side : c.h;
        const int x0 = (c.w - w) / 2, y0 = (c.h - h) / 2;
        for (int y = y0 - 1; y <= y0 + h; ++y)
            for (int x = x0 - 1; x <= x0 + w; ++x) {
                const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
                const bool edge = inside && (x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1);
                QColor want = q(FormColor);
                if (edge && c.pen == PenStyle::Solid)
                    want = q(Pen);
                else if (inside && c.brush == BrushStyle::Solid)
                    want = q(ShapeColor);
                ASSERT_EQ(img.pixelColor(at(*shapes[i], x, y)), want) << "case " << i << " at " << x << ", " << y;
            }
    }
}

TEST_F(RenderTest, APanelsBevelsAreRingsOfOnePixel) {
    // A raised bevel round a lowered one: each a ring whose top and left sides are one colour and
    // whose bottom and right sides (with the corners they reach) are the other; the panel's
    // colour within.
    auto* bevelled = f->add<Panel>("Bevelled");
    bevelled->setBounds(250, 200, 40, 30);
    bevelled->setColor(PanelColor);
    bevelled->setBevelOuter(Bevel::Raised);
    bevelled->setBevelInner(Bevel::Lowered);
    bevelled->setBevelWidth(1);
    const QImage img = screen->renderToImage();
    auto ring = [](int x, int y, int w, int h, int k, const QColor& tl, const QColor& br) -> std::optional<QColor> {
        const int l = k, t = k, r = w - 1 - k, b = h - 1 - k;
        if (x < l || x > r || y < t || y > b) return std::nullopt;
        if (y == b || x == r) return br;
        if (y == t || x == l) return tl;
        return std::nullopt;
    };
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            QColor want = q(PanelColor);
            if (auto c = ring(x, y, 40, 30, 0, theme::Light, theme::Shadow))
                want = *c;
            else if (auto d = ring(x, y, 40, 30, 1, theme::Shadow, theme::Light))
                want = *d;
            ASSERT_EQ(img.pixelColor(at(*bevelled, x, y)), want) << "at " << x << ", " << y;
        }
}

TEST_F(RenderTest, ShowingOrActivatingAWindowRaisesIt) {
    Form* top = window("Top", 500, 300, 200, 200, colors::Navy);
    top->show();
    screen->sync();
    QPoint overlap = at(*f, 537, 345);
    ASSERT_TRUE(geometry::clientRect(*top).contains(overlap));
    EXPECT_EQ(pixel(overlap), q(colors::Navy));
    // Showing the first again brings it above.
    f->hide();
    screen->sync();
    f->show();
    screen->sync();
    EXPECT_EQ(pixel(overlap), q(FormColor));
    // A click into the other one activates and raises it.
    click(at(*top, 177, 175));  // where the first one does not cover it
    EXPECT_EQ(app.activeForm(), top);
    EXPECT_EQ(pixel(overlap), q(colors::Navy));
    EXPECT_EQ(screen->zOrder().back(), top);
}

TEST_F(RenderTest, RepaintsOnlyWhenSomethingVisibleChanged) {
    screen->sync();
    uint64_t before = screen->changeCount();
    screen->sync();
    EXPECT_EQ(screen->changeCount(), before);
    Form* hiddenForm = window("Off", 0, 0, 50, 50, colors::Red);
    screen->sync();
    before = screen->changeCount();
    hiddenForm->find("x");  // nothing
    screen->sync();
    EXPECT_EQ(screen->changeCount(), before);
    label->setCaption("Volno");
    screen->sync();
    EXPECT_EQ(screen->changeCount(), before + 1);
    lamp->setLeft(lamp->left() + 1);
    screen->sync();
    EXPECT_EQ(screen->changeCount(), before + 2);
}

TEST(QtTextMeasurer, AutoSizedLabelTakesTheRealTextSize) {
    FontCache fonts;
    QtTextMeasurer m(fonts);
    Font f;  // MS Sans Serif 8: 11 pixels of Liberation Sans
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    m.measure(f, "Stůj", w1, h1);
    m.measure(f, "Stůj\nStůj stůj", w2, h2);
    EXPECT_GT(w1, 10);
    EXPECT_LT(w1, 40);
    // The height holds the lines and, above the first, the room of the capitals' accents.
    int line = QFontMetrics(fonts.font(f)).height(), room = fonts.accentRoom(f);
    EXPECT_EQ(h1, line + room);
    EXPECT_EQ(h2, 2 * line + room);
    EXPECT_GT(w2, w1);
    EXPECT_EQ(fonts.font(f).pixelSize(), 11);
    Font v{"Verdana", 12};
    EXPECT_EQ(fonts.font(v).pixelSize(), 16);
}

// Every face the layouts name resolves to an installed Debian face (not to a fallback the font
// system picks), with the right weight; the narrow faces really are narrower.
TEST(FontCache, LayoutFacesResolveToInstalledDebianFaces) {
    FontCache fonts;
    struct Case {
        Font font;
        const char* family;
        bool bold;
    };
    const Case cases[] = {
        {Font{"Verdana", 8}, "DejaVu Sans", false},
        {Font{"Verdana", 10, true}, "DejaVu Sans", true},
        {Font{"Arial", 8}, "Liberation Sans", false},
        {Font{"MS Sans Serif", 8}, "Liberation Sans", false},
        {Font{"Arial Narrow", 24, true, true}, "Liberation Sans Narrow", true},
        {Font{"Impact", 20}, "Liberation Sans Narrow", true},
        {Font{"Comic Sans MS", 9, false, true}, "Comic Neue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family);
        QFontInfo info(fonts.font(c.font));
        EXPECT_EQ(info.family(), QString::fromUtf8(c.family));
        EXPECT_EQ(info.bold(), c.bold);
        EXPECT_FALSE(info.styleName().isEmpty());
    }
    // The forms' hand is the regular italic, not the light one that shares its family name.
    QFontInfo hand(fonts.font(Font{"Comic Sans MS", 9, false, true}));
    EXPECT_EQ(hand.styleName(), QStringLiteral("Italic"));
    const QString word = QStringLiteral("LORENOV");
    Font arial{"Arial", 20, true}, narrow{"Arial Narrow", 20, true};
    EXPECT_LT(fonts.metrics(narrow).horizontalAdvance(word) * 10, fonts.metrics(arial).horizontalAdvance(word) * 9);
}

TEST_F(RenderTest, AutoSizedLabelFollowsItsFont) {
    auto* l = f->add<Label>("Auto");
    l->setCaption("Stůj! Verdana 12");
    int w = l->width(), h = l->height();
    l->setFont(Font{"Verdana", 12});
    EXPECT_GT(l->width(), w);
    EXPECT_GT(l->height(), h);
    const QFontMetrics& m = screen->renderer().fonts().metrics(l->font());
    EXPECT_EQ(l->width(), m.horizontalAdvance(QString::fromUtf8("Stůj! Verdana 12")));
    EXPECT_EQ(l->height(), m.height() + screen->renderer().fonts().accentRoom(l->font()));
}

// The first row of a picture with ink darker than the background (-1: none).
int firstInkRow(const QImage& img, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y).lightness() < 160) return y;
    return -1;
}

// A memo wraps a line wider than itself onto the rows below, at blanks, and breaks a word wider than
// the memo; nothing is drawn past its right edge. Text rows are told apart by their ink.
TEST_F(RenderTest, MemoWrapsLongLinesInsideItsWidth) {
    auto* memo = f->add<Memo>("Call");
    memo->setBounds(300, 200, 160, 90);
    memo->setFont(Font{"Verdana", -11});
    memo->setLines({"Přijmete vlak 2601 s odjezdem z Hutnice v 7:45? Červený.", "Nadtriadtriadtriadtriadtriadtriadtriadtriadtriad"});
    QImage img = screen->renderToImage();
    const QFontMetrics fm(screen->renderer().fonts().font(memo->font()));
    const QPoint origin = at(*memo, 0, 0);
    auto inkInRow = [&](int row) {
        const int top = origin.y() + 3 + row * fm.height(), left = origin.x() + 3;
        return firstInkRow(img, QRect(left, top, memo->width() - 6, fm.height())) >= 0;
    };
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(inkInRow(row)) << row;  // 3 rows of the sentence, 2 of the word
    EXPECT_FALSE(inkInRow(5));
    // The right margin inside the border and the form beyond it stay clear.
    EXPECT_LT(firstInkRow(img, QRect(origin.x() + memo->width() - 3, origin.y() + 2, 1, memo->height() - 4)), 0);
}

// The fields of a paper form have no border: the box is its colour to its edges, where a field
// with its border shows the sunken edge.
TEST_F(RenderTest, AFieldWithoutItsBorderIsItsColourAlone) {
    constexpr Color Paper{255, 255, 235};
    auto* edit = f->add<Edit>("Number");
    edit->setBounds(300, 100, 90, 17);
    auto* memo = f->add<Memo>("Order");
    memo->setBounds(300, 130, 120, 60);
    for (TextControl* field : std::initializer_list<TextControl*>{edit, memo}) {
        SCOPED_TRACE(field->name());
        field->setColor(Paper);
        EXPECT_NE(pixel(at(*field, 0, 0)), q(Paper));
        field->setBorder(false);
        for (QPoint corner : {QPoint(0, 0), QPoint(field->width() - 1, field->height() - 1)})
            EXPECT_EQ(pixel(at(*field, corner.x(), corner.y())), q(Paper));
    }
}

// Small faces put the háček and the acute of a capital above their ascent. An auto-sized label,
// top-aligned as the desks' captions are, still shows the whole accent: as many rows of ink above
// the cap height as the text drawn free on an open canvas, and from 8 px at least two (the full
// hinter presses DejaVu Sans's caron onto the capital at 7 and 8 px).
TEST_F(RenderTest, CzechCapitalsKeepTheirAccentsInSmallLabels) {
    f->setColor(colors::White);
    auto* accented = f->add<Label>("Accented");
    auto* plain = f->add<Label>("Plain");
    for (const char* family : {"Verdana", "Arial", "Arial Narrow"}) {
        for (int px = 7; px <= 9; ++px) {
            for (bool bold : {false, true}) {
                SCOPED_TRACE(std::string(family) + " " + std::to_string(px) + (bold ? " px bold" : " px"));
                Font font{family, -px, bold};
                font.color = colors::Black;
                for (auto [l, text, x] : {std::tuple{accented, "ČŘŠŽ", 300}, std::tuple{plain, "CRSZ", 400}}) {
                    l->setTransparent(true);
                    l->setFont(font);
                    l->setCaption(text);
                    l->setLeft(x);
                    l->setTop(200);
                }
                QImage img = screen->renderToImage();
                auto rows = [&](Label* l) { return QRect(at(*l, 0, 0), QSize(l->width(), l->height())); };
                int capTop = firstInkRow(img, rows(plain)), inkTop = firstInkRow(img, rows(accented));
                ASSERT_GE(capTop, 0);
                ASSERT_GE(inkTop, 0);
                // Drawn free, without any box.
                QImage free(200, 80, QImage::Format_ARGB32);
                free.fill(Qt::white);
                {
                    QPainter p(&free);
                    p.setFont(screen->renderer().fonts().font(font));
                    p.setPen(Qt::black);
                    p.drawText(10, 40, QString::fromUtf8("ČŘŠŽ"));
                    p.drawText(110, 40, QStringLiteral("CRSZ"));
                }
                int freeAccent = firstInkRow(free, QRect(0, 0, 100, 80)), freeCap = firstInkRow(free, QRect(100, 0, 100, 80));
                ASSERT_LT(freeAccent, freeCap);
                EXPECT_LT(inkTop, capTop);
                // From 8 px, the size captions are read at, an accent pressed onto the letter's top
                // (reading as a thick plain capital) is not enough: it stands two rows above it.
                // The narrow face carries no accented capital at these sizes.
                if (px >= 8 && std::string(family) != "Arial Narrow") {
                    EXPECT_GE(capTop - inkTop, 2);
                }
                EXPECT_EQ(capTop - inkTop, freeCap - freeAccent);
            }
        }
    }
}

}  // namespace

namespace {

// A lamp lights as glass: brighter at its centre than at its rim, with a halo of its own colour
// around it on the dark panel; a round decoration (disabled, as our layouts mark it) stays flat.
TEST_F(RenderTest, LitLampsGlowAndDecorationStaysFlat) {
    f->setColor(colors::Black);
    auto* lamp = f->add<Shape>("Red");
    lamp->setShape(ShapeType::Circle);
    lamp->setBounds(300, 200, 13, 13);
    lamp->setBrushColor(colors::Red);
    lamp->setPenColor(Color{16, 16, 16});
    auto* hook = f->add<Shape>("Hook");
    hook->setShape(ShapeType::Circle);
    hook->setBounds(400, 200, 13, 13);
    hook->setBrushColor(colors::Red);
    hook->setPenStyle(PenStyle::Clear);
    hook->setEnabled(false);
    QImage img = screen->renderToImage();
    auto px = [&](const Control& c, int x, int y) { return img.pixelColor(at(c, x, y)); };
    QColor centre = px(*lamp, 6, 5), rim = px(*lamp, 2, 6);
    EXPECT_GT(centre.lightness(), rim.lightness());
    EXPECT_GT(centre.red(), 200);
    EXPECT_GT(px(*lamp, 14, 6).red(), 20);           // the halo, just outside the lamp
    EXPECT_EQ(px(*lamp, 13 + geometry::LampHalo + 2, 6), QColor(0, 0, 0));
    EXPECT_EQ(lamp->brushColor(), colors::Red);       // the state is untouched
    EXPECT_EQ(px(*hook, 6, 6), QColor(255, 0, 0));    // flat
    EXPECT_EQ(px(*hook, 14, 6), QColor(0, 0, 0));     // no halo
    // Dark (hidden), it leaves no glow behind.
    lamp->setVisible(false);
    EXPECT_EQ(pixel(at(*lamp, 14, 6)), QColor(0, 0, 0));
}

}  // namespace

namespace {

// On a screen larger than the design screen, a lone small window (the start screen) is drawn as
// large in proportion as there, about the screen's centre, and the pointer finds its controls
// where they are drawn; as soon as a window fills the screen, nothing is magnified.
TEST_F(RenderTest, ALoneSmallWindowIsDrawnLargerOnALargeScreen) {
    f->hide();
    screen->resize(2048, 1536);  // twice the design screen
    auto* island = window("Island", 924, 693, 200, 150, colors::Navy);
    island->setBorderStyle(BorderStyle::None);
    island->setBounds(924, 693, 200, 150);
    auto* mark = island->add<Shape>("Mark");
    mark->setBounds(0, 0, 20, 20);
    mark->setBrushColor(colors::Red);
    mark->setPenStyle(PenStyle::Clear);
    int clicks = 0;
    mark->onClick = [&](Control&) { ++clicks; };
    island->show();
    screen->sync();
    EXPECT_DOUBLE_EQ(screen->zoom(), 2.0);
    QImage img = screen->renderToImage();
    // The window's 200 x 150 now cover 400 x 300 about the centre (1024, 768).
    EXPECT_EQ(img.pixelColor(824 + 2, 618 + 2), q(colors::Red));
    EXPECT_EQ(img.pixelColor(824 + 60, 618 + 60), q(colors::Navy));
    EXPECT_EQ(img.pixelColor(824 + 398, 618 + 298), q(colors::Navy));
    EXPECT_EQ(img.pixelColor(820, 614), theme::Desktop);
    click(QPoint(824 + 30, 618 + 30));  // on the drawn mark, beyond its unmagnified 20 x 20
    EXPECT_EQ(clicks, 1);
    // A tool that names a logical point finds where the window shows it: the mark's logical
    // (934, 703) is drawn at (844, 638) to (846, 640).
    EXPECT_EQ(screen->toWindow(QPoint(924 + 10, 693 + 10)), QPointF(845, 639));
    click(screen->toWindow(QPoint(924 + 15, 693 + 15)).toPoint());
    EXPECT_EQ(clicks, 2);
    // A window as large as the screen shows everything at its own size.
    f->setBounds(0, 0, 2048, 1536);
    f->show();
    screen->sync();
    EXPECT_DOUBLE_EQ(screen->zoom(), 1.0);
    // On the design screen or a smaller one, nothing is magnified either.
    f->hide();
    screen->resize(1024, 768);
    screen->sync();
    EXPECT_DOUBLE_EQ(screen->zoom(), 1.0);
}

}  // namespace

namespace {

// A picture is drawn from its own pixels when nothing of it is see-through (no copy: a view's
// background takes megabytes), and from a converted copy when its key colour or its alpha leaves
// pixels out. Either way the QImage shows the picture's pixels.
TEST(PictureCacheTest, OpaquePicturesAreDrawnFromTheirOwnPixels) {
    const uint32_t red = 0xFFFF0000u, key = 0xFF00FF00u, clear = 0x00000000u;
    struct Case {
        const char* name;
        std::vector<uint32_t> pixels;  // 2 x 2; the key colour is the bottom-left pixel
        bool keyed, shared;
        std::vector<uint32_t> drawn;
    };
    const Case cases[] = {
        {.name = "opaque", .pixels = {red, red, red, red}, .keyed = false, .shared = true, .drawn = {red, red, red, red}},
        {.name = "opaque, keyed, key colour only bottom-left", .pixels = {red, red, key, red}, .keyed = true, .shared = false,
         .drawn = {red, red, clear, red}},
        {.name = "opaque, not keyed", .pixels = {red, red, key, red}, .keyed = false, .shared = true, .drawn = {red, red, key, red}},
        {.name = "alpha", .pixels = {clear, red, red, red}, .keyed = false, .shared = false, .drawn = {clear, red, red, red}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pic = std::make_shared<Picture>(2, 2, c.pixels);
        PictureCache cache;
        const QImage& img = cache.image(pic, c.keyed);
        EXPECT_EQ(img.constBits() == reinterpret_cast<const uchar*>(pic->pixels().data()), c.shared);
        std::vector<uint32_t> drawn;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) drawn.push_back(img.pixel(x, y));
        EXPECT_EQ(drawn, c.drawn);
        // Kept while the picture lives: asked again, the same image.
        EXPECT_EQ(&cache.image(pic, c.keyed), &img);
    }
}

}  // namespace
