// Repainting only what changed: a change repaints the control's old and new place, and a frame
// that repaints only the damage shows exactly what a full frame shows, at scale 1, on a scaled-up
// logical screen and on a zoomed island of small windows.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <random>
#include <sstream>

#include "fixture.h"

using namespace forms;
using namespace forms::qt;

namespace {

// A 12 x 8 picture: a key-coloured (magenta) border round a two-coloured body.
PicturePtr picture(uint32_t body) {
    std::vector<uint32_t> px(12 * 8, 0xFFFF00FFu);
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 11; ++x) px[size_t(y * 12 + x)] = x < 6 ? body : 0xFF202020u;
    return std::make_shared<Picture>(12, 8, std::move(px));
}

class RepaintTest : public forms::qt::testing::ScreenTest {
protected:
    // What the window shows, kept up to date by partial frames only.
    QImage shown;

    void paintAll() {
        shown = QImage(screen->size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::cyan);
        screen->takePending();
        QPainter p(&shown);
        screen->paintFrame(p, QRegion(shown.rect()));
    }
    // Paints what waits to be repainted onto `shown` as the window would (nothing outside the
    // region changes) and returns the region.
    QRegion paintPending() {
        QRegion region = screen->takePending();
        QImage scratch = shown.copy();
        {
            QPainter p(&scratch);
            screen->paintFrame(p, region);
        }
        QPainter c(&shown);
        c.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region) c.drawImage(r.topLeft(), scratch, r);
        return region;
    }
    QImage fullFrame() {
        QImage img(screen->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::yellow);
        QPainter p(&img);
        screen->paintFrame(p, QRegion(img.rect()));
        return img;
    }
    static QString firstDifference(const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QStringLiteral("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
        return {};
    }
};

TEST_F(RepaintTest, AChangeRepaintsWhereTheControlWasAndWhereItIs) {
    Form* f = window("Desk", 20, 30, 300, 200, colors::Silver);
    Panel* panel = f->add<Panel>("P");
    panel->setBounds(10, 10, 200, 150);
    Label* label = f->add<Label>("L", panel);
    label->setAutoSize(false);
    label->setBounds(20, 20, 60, 16);
    Image* image = f->add<Image>("I", panel);
    image->setPicture(picture(0xFFC00000u));
    image->setBounds(100, 40, 12, 8);
    f->show();
    screen->sync();
    paintAll();
    const QRect client = geometry::clientRect(*f);
    const QPoint inPanel = client.topLeft() + QPoint(10, 10);

    // A new caption: the label's rectangle and a pixel round it.
    screen->runEvent([&] { label->setCaption("Volno"); });
    QRect labelRect(inPanel + QPoint(20, 20), QSize(60, 16));
    EXPECT_EQ(paintPending(), QRegion(labelRect.adjusted(-1, -1, 1, 1)));

    // A moved picture: where it was and where it is now, nothing between.
    screen->runEvent([&] { image->setLeft(160); });
    QRegion moved = paintPending();
    QRect was(inPanel + QPoint(100, 40), QSize(12, 8)), now(inPanel + QPoint(160, 40), QSize(12, 8));
    EXPECT_TRUE(moved.contains(was) && moved.contains(now));
    EXPECT_FALSE(moved.contains(QPoint(inPanel.x() + 130, inPanel.y() + 44)));

    // Nothing changed: nothing to repaint. A window of its own changed: everything.
    screen->sync();
    EXPECT_TRUE(screen->takePending().isEmpty());
    screen->runEvent([&] { f->setCaption("Jiný"); });
    EXPECT_EQ(screen->takePending(), QRegion(screen->rect()));
}

TEST_F(RepaintTest, RandomChangesOfABusyWindowRepaintedInPartShowWhatAFullFrameShows) {
    // Two windows, the second over a corner of the first; nested panels of labels, lamps with
    // halos, pictures with a key colour, text controls, a page control and a scroll bar.
    Form* desk = window("Desk", 10, 10, 440, 300, colors::Silver);
    Form* top = window("Top", 300, 220, 150, 120, colors::Teal);
    std::vector<Control*> all;
    std::vector<Panel*> panels;
    std::vector<Label*> labels;
    std::vector<Shape*> shapes;
    std::vector<Image*> images;
    std::vector<TextControl*> texts;
    std::vector<PicturePtr> pictures = {picture(0xFFC00000u), picture(0xFF00A000u), picture(0xFF0000C0u)};
    const std::vector<Color> palette = {colors::Red, colors::Lime, colors::Yellow, colors::White, colors::Black, colors::Navy, {0, 128, 0}, {200, 180, 10}};
    int n = 0;
    auto name = [&] { return "C" + std::to_string(n++); };
    for (int p = 0; p < 4; ++p) {
        Panel* panel = desk->add<Panel>(name());
        panel->setBounds(10 + (p % 2) * 210, 10 + (p / 2) * 140, 200, 130);
        panel->setColor(palette[p]);
        panels.push_back(panel);
        Panel* inner = desk->add<Panel>(name(), panel);
        inner->setBounds(100, 60, 90, 60);
        inner->setColor(palette[p + 3]);
        panels.push_back(inner);
        for (Control* parent : std::initializer_list<Control*>{panel, inner}) {
            for (int k = 0; k < 3; ++k) {
                Label* l = desk->add<Label>(name(), parent);
                l->setAutoSize(false);
                l->setBounds(4 + k * 28, 4, 26, 14);
                l->setCaption(std::to_string(k));
                l->setTransparent(k == 1);
                labels.push_back(l);
                Shape* s = desk->add<Shape>(name(), parent);
                s->setShape(k == 2 ? ShapeType::Rectangle : ShapeType::Circle);
                s->setBounds(6 + k * 24, 24, 14, 14);
                s->setBrushColor(palette[k + 1]);
                s->setEnabled(k != 0);  // a round shape that is disabled is a lit lamp
                shapes.push_back(s);
                Image* im = desk->add<Image>(name(), parent);
                im->setPicture(pictures[size_t(k)]);
                im->setTransparent(k != 1);
                im->setBounds(8 + k * 20, 42, 12, 8);
                images.push_back(im);
            }
        }
    }
    Edit* edit = desk->add<Edit>(name());
    edit->setBounds(20, 270, 120, 21);
    texts.push_back(edit);
    PageControl* pages = desk->add<PageControl>(name());
    pages->setBounds(160, 262, 150, 36);
    std::vector<TabSheet*> sheets;
    for (int k = 0; k < 2; ++k) {
        TabSheet* sheet = desk->add<TabSheet>(name(), pages);
        sheet->setCaption(k ? "Druhá" : "První");
        pages->placePage(sheet);
        sheets.push_back(sheet);
    }
    pages->setActivePage(sheets[0]);
    ScrollBar* bar = desk->add<ScrollBar>(name());
    bar->setBounds(320, 270, 100, 17);
    SpinEdit* spin = top->add<SpinEdit>(name());
    spin->setBounds(10, 10, 80, 21);
    texts.push_back(spin);
    Label* onTop = top->add<Label>(name());
    onTop->setAutoSize(false);
    onTop->setBounds(10, 40, 120, 30);
    onTop->setCaption("Nahoře");
    labels.push_back(onTop);
    for (const auto& c : desk->controls()) all.push_back(c.get());
    for (const auto& c : top->controls()) all.push_back(c.get());

    std::mt19937 rng(2024);
    auto pick = [&](auto& v) { return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)]; };
    auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // One random change; returns what it did, for the message of a failure.
    std::vector<std::function<std::string()>> changes = {
        [&] { Control* c = pick(all); c->setLeft(c->left() + num(-12, 12)); return c->name() + " left"; },
        [&] { Control* c = pick(all); c->setTop(c->top() + num(-12, 12)); return c->name() + " top"; },
        [&] { Control* c = pick(all); c->setWidth(std::max(0, c->width() + num(-8, 8))); return c->name() + " width"; },
        [&] { Control* c = pick(all); c->setVisible(!c->visible()); return c->name() + " visible"; },
        [&] { Control* c = pick(all); c->setColor(pick(palette)); return c->name() + " color"; },
        [&] { Label* l = pick(labels); l->setCaption(std::to_string(num(0, 99999))); return l->name() + " caption"; },
        [&] { Label* l = pick(labels); l->setTransparent(!l->transparent()); return l->name() + " transparent"; },
        [&] { Control* c = pick(all); c->setFontColor(pick(palette)); return c->name() + " font colour"; },
        [&] { Shape* s = pick(shapes); s->setEnabled(!s->enabled()); return s->name() + " lamp lit"; },
        [&] { Shape* s = pick(shapes); s->setBrushColor(pick(palette)); return s->name() + " brush"; },
        [&] { Image* i = pick(images); i->setPicture(pick(pictures)); return i->name() + " picture"; },
        [&] { Image* i = pick(images); i->setStretch(!i->stretch()); return i->name() + " stretch"; },
        [&] { TextControl* t = pick(texts); t->setText(std::to_string(num(0, 999))); return t->name() + " text"; },
        [&] { pages->setActivePage(pick(sheets)); return std::string("active page"); },
        [&] { TabSheet* s = pick(sheets); s->setCaption(num(0, 1) ? "Dlouhý název" : "K"); return s->name() + " tab caption"; },
        [&] { bar->setPosition(num(0, 100)); return std::string("scroll position"); },
        [&] { Panel* p = pick(panels); p->setCaption(num(0, 1) ? "Panel" : ""); return p->name() + " panel caption"; },
        [&] { Panel* p = pick(panels); p->setBounds(p->left() + num(-10, 10), p->top() + num(-10, 10), p->width(), p->height()); return p->name() + " panel moved"; },
        [&] { top->setLeft(top->left() + num(-20, 20)); return std::string("top window moved"); },
    };

    struct View {
        const char* name;
        QSize window;
        QSize maxLogical;
    };
    const View views[] = {
        {"one to one", {800, 600}, {0, 0}},
        {"scaled up from a smaller logical screen", {800, 600}, {500, 375}},
        {"an island of small windows, zoomed", {1600, 1200}, {0, 0}},
    };
    desk->show();
    top->show();
    for (const View& v : views) {
        screen->resize(v.window);
        screen->setMaxLogicalSize(v.maxLogical.width(), v.maxLogical.height());
        screen->sync();
        paintAll();
        int partial = 0;
        for (int round = 0; round < 150; ++round) {
            std::string did;
            screen->runEvent([&] {
                for (int k = num(1, 3); k > 0; --k) did += pick(changes)() + "; ";
            });
            QRegion region = paintPending();
            if (region != QRegion(screen->rect())) ++partial;
            QImage full = fullFrame();
            ASSERT_EQ(shown, full) << v.name << ", round " << round << " (" << did << "): "
                                   << firstDifference(shown, full).toStdString();
        }
        EXPECT_GT(partial, 100) << v.name << ": most frames repaint a part";
    }
}

TEST_F(RepaintTest, ChangesBeneathAMessageBoxRepaintedInPartShowWhatAFullFrameShows) {
    // Labels in a grid over the screen, a message box over them; labels change two or three at a
    // time, so that a frame's damage is several rectangles, some beneath the box, which is drawn
    // over the windows in each. (The labels beneath the box's caption stay as they are: its
    // gradient, filled within a clip that cuts it, may differ from the whole in the last bit.)
    Form* f = window("Desk", 0, 0, 780, 560, colors::Silver);
    std::vector<Label*> labels;
    for (int k = 0; k < 48; ++k) {
        Label* l = f->add<Label>("L" + std::to_string(k));
        l->setAutoSize(false);
        l->setBounds(6 + (k % 8) * 96, 6 + (k / 8) * 90, 84, 70);
        l->setCaption(std::to_string(k));
        labels.push_back(l);
    }
    f->show();
    app.showMessage("Výluka na trati");
    screen->sync();
    paintAll();
    const MessageBoxLayout box = layoutMessageBox(app, app.messages().front(), screen->logicalSize(), screen->renderer().fonts());
    std::vector<Label*> changing;
    int beneath = 0;
    for (Label* l : labels) {
        const QRect r = screen->renderer().drawnRect(*l);
        if (r.intersects(box.caption.adjusted(-2, -2, 2, 2))) continue;
        changing.push_back(l);
        beneath += r.intersects(box.frame);
    }
    ASSERT_GT(beneath, 1);
    std::mt19937 rng(7);
    const std::vector<Color> palette = {colors::Red, colors::Lime, colors::Yellow, colors::White, colors::Navy};
    int passes = 0;
    for (int round = 0; round < 60; ++round) {
        screen->runEvent([&] {
            for (int k = 2 + int(rng() % 2); k > 0; --k) {
                Label* l = changing[rng() % changing.size()];
                l->setColor(palette[rng() % palette.size()]);
                l->setCaption(std::to_string(rng() % 100000));
            }
        });
        const QRegion region = paintPending();
        passes += region.rectCount() > 1;
        const QImage full = fullFrame();
        ASSERT_EQ(shown, full) << "round " << round << ": " << firstDifference(shown, full).toStdString();
    }
    EXPECT_GT(passes, 30) << "most frames are painted in several rectangles";
}

}  // namespace
