// Captions laid out once and kept: a frame drawn from the kept layouts is the same to the pixel as
// one whose every text is laid out anew, on a form of every kind of caption and on the program's
// own windows, at scale 1 and on a scaled-up screen; a caption is laid out again only when its
// text, font, size or alignment changes, and shows the change.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/program.h"
#include "core/windows.h"
#include "fixture.h"

using namespace forms;
using namespace forms::qt;

namespace {

class CaptionCacheTest : public forms::qt::testing::ScreenTest {
protected:
    TextLayoutCache& cache() { return screen->renderer().captions(); }

    QImage frame() {
        QImage img(screen->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::yellow);
        QPainter p(&img);
        screen->paintFrame(p, QRegion(img.rect()));
        return img;
    }
    QImage uncachedFrame() {
        cache().setEnabled(false);
        QImage img = frame();
        cache().setEnabled(true);
        return img;
    }
    static std::string firstDifference(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return "sizes differ";
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QStringLiteral("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16).toStdString();
        return {};
    }
    // The frame laid out anew, the frame that lays the captions out into the cache and the frame
    // drawn from it are the same.
    void expectSameWithAndWithoutCache(const std::string& what) {
        const QImage plain = uncachedFrame();
        const uint64_t before = cache().layouts();
        const QImage first = frame();
        const uint64_t laidOut = cache().layouts();
        EXPECT_GT(laidOut, before) << what << ": captions are laid out into the cache";
        const QImage kept = frame();
        EXPECT_EQ(cache().layouts(), laidOut) << what << ": a repaint with nothing changed lays nothing out";
        EXPECT_EQ(firstDifference(first, plain), "") << what << ", laying out";
        EXPECT_EQ(firstDifference(kept, plain), "") << what << ", from the cache";
    }

    // A form with captions of every kind: labels in each alignment, each vertical layout, wrapped
    // and not; texts with accents, blanks at the ends, line breaks, tabs; buttons, panels, check
    // boxes, a group box, tabs; bold, italic, condensed, underlined faces; disabled controls.
    Form* busyForm() {
        Form* f = window("Captions", 4, 4, 760, 560, colors::Silver);
        const char* texts[] = {"Vlak 2601", "  mezery na koncích  ", "Dva\nřádky", "Tab\tem", "ČŘŠŽ Ůň ďábel",
                               "Příliš žluťoučký kůň úpěl ďábelské ódy", "a\r\nb", "x"};
        const Alignment aligns[] = {Alignment::Left, Alignment::Center, Alignment::Right};
        const TextLayout layouts[] = {TextLayout::Top, TextLayout::Center, TextLayout::Bottom};
        Font faces[5];
        faces[0].family = "Verdana", faces[0].size = 9, faces[0].bold = true;
        faces[1].family = "Arial", faces[1].size = 8;
        faces[2].family = "Impact", faces[2].size = 12;
        faces[3].family = "MS Sans Serif", faces[3].size = 8, faces[3].italic = true;
        faces[4].family = "Arial", faces[4].size = 10, faces[4].underline = true;
        int n = 0;
        for (const char* t : texts)
            for (Alignment a : aligns)
                for (TextLayout l : layouts) {
                    Label* lb = f->add<Label>("L" + std::to_string(n));
                    lb->setAutoSize(false);
                    lb->setBounds(4 + (n % 9) * 84, 4 + (n / 9) * 22, 80, n % 4 == 0 ? 40 : 20);
                    lb->setFont(faces[n % 5]);
                    lb->setAlignment(a);
                    lb->setLayout(l);
                    lb->setWordWrap(n % 3 == 0);
                    lb->setTransparent(n % 2 == 0);
                    lb->setColor(colors::White);
                    lb->setEnabled(n % 7 != 0);
                    lb->setCaption(t);
                    ++n;
                }
        int y = 4 + (n / 9 + 2) * 22;
        for (int i = 0; i < 4; ++i) {
            Button* b = f->add<Button>("B" + std::to_string(i));
            b->setBounds(4 + i * 90, y, 86, 24);
            b->setFont(faces[i]);
            b->setCaption(texts[i]);
            b->setEnabled(i != 3);
            Panel* pn = f->add<Panel>("P" + std::to_string(i));
            pn->setBounds(370 + i * 96, y, 92, 30);
            pn->setFont(faces[i + 1]);
            pn->setCaption(texts[i + 2]);
            CheckBox* cb = f->add<CheckBox>("C" + std::to_string(i));
            cb->setBounds(4 + i * 120, y + 34, 116, 20);
            cb->setFont(faces[i]);
            cb->setCaption(texts[i + 3]);
        }
        GroupBox* g = f->add<GroupBox>("G");
        g->setBounds(4, y + 60, 200, 60);
        g->setCaption("Směr jízdy");
        PageControl* pc = f->add<PageControl>("PC");
        pc->setBounds(220, y + 60, 300, 80);
        for (const char* t : {"Vlaky", "Posun", "Ostatní"}) f->add<TabSheet>(std::string("T") + t, pc)->setCaption(t);
        f->show();
        screen->sync();
        return f;
    }
};

TEST_F(CaptionCacheTest, CaptionsOfEveryKindLookTheSameFromTheCacheAtScaleOneAndScaledUp) {
    busyForm();
    struct View {
        const char* name;
        QSize window, maxLogical;
    } views[] = {{"one to one", {800, 600}, {0, 0}}, {"scaled by 1.6", {1280, 960}, {800, 600}}, {"scaled by 2", {1600, 1200}, {800, 600}}};
    for (const View& v : views) {
        screen->resize(v.window);
        screen->setMaxLogicalSize(v.maxLogical.width(), v.maxLogical.height());
        screen->sync();
        expectSameWithAndWithoutCache(v.name);
    }
}

TEST_F(CaptionCacheTest, ACaptionIsLaidOutAgainOnlyWhenItsTextFontSizeOrAlignmentChanges) {
    Form* f = busyForm();
    PageControl* pc = static_cast<PageControl*>(f->find("PC"));
    TabSheet* activeTab = pc->activePage();
    Label* lb = f->add<Label>("Probe");
    lb->setAutoSize(false);
    lb->setBounds(540, 470, 80, 20);
    lb->setColor(colors::White);
    lb->setAlignment(Alignment::Center);
    lb->setCaption("Vlak 2601");
    screen->sync();
    frame();
    const QImage before = frame();
    Font bigger = lb->font();
    bigger.size += 3;
    struct Change {
        const char* name;
        std::function<void()> apply, restore;
        int layouts;  // captions laid out again by the change (-1: not counted)
    } changes[] = {
        {"caption", [&] { lb->setCaption("Odjezd 14:05"); }, [&] { lb->setCaption("Vlak 2601"); }, 1},
        {"font", [&] { lb->setFont(bigger); }, [&] { bigger.size -= 3, lb->setFont(bigger); }, 1},
        {"size", [&] { lb->setWidth(120); }, [&] { lb->setWidth(80); }, 1},
        {"alignment", [&] { lb->setAlignment(Alignment::Right); }, [&] { lb->setAlignment(Alignment::Center); }, 1},
        {"position only", [&] { lb->setLeft(lb->left() + 7); }, [&] { lb->setLeft(lb->left() - 7); }, 0},
        {"colour only", [&] { lb->setFontColor(colors::Red); }, [&] { lb->setFontColor(colors::Black); }, 0},
        // The active tab is drawn a pixel higher: each tab keeps its own layout.
        {"active tab", [&] { pc->setActivePage(pc->pages()[2]); }, [&] { pc->setActivePage(activeTab); }, -1},
    };
    for (const Change& c : changes) {
        screen->runEvent(c.apply);
        const uint64_t laidOut = cache().layouts();
        const QImage changed = frame();
        if (c.layouts >= 0) {
            EXPECT_EQ(cache().layouts() - laidOut, uint64_t(c.layouts)) << c.name;
        }
        EXPECT_EQ(firstDifference(changed, uncachedFrame()), "") << c.name << " changed";
        EXPECT_NE(changed, before) << c.name << ": the change shows";
        screen->runEvent(c.restore);
        EXPECT_EQ(firstDifference(frame(), before), "") << c.name << " restored";
    }
}

TEST_F(CaptionCacheTest, TheProgramsWindowsLookTheSameFromTheCache) {
    screen->resize(1920, 1080);
    screen->setMaxLogicalSize(lorenov::MaxScreenWidth, lorenov::MaxScreenHeight);
    lorenov::registerHandlers();
    screen->runEvent([&] {
        lorenov::createWindows(app);
        A5->show();
        A1->show();
        A2->show();
    });
    expectSameWithAndWithoutCache("platform view with the state and timetable windows, 1920 x 1080");
    screen->runEvent([&] {
        A1->hide();
        A2->hide();
        A5->hide();
        A7->show();
    });
    screen->resize(3840, 2160);
    screen->sync();
    expectSameWithAndWithoutCache("St.2's view, 3840 x 2160 scaled up");
}

}  // namespace
