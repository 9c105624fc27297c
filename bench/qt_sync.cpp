// Cost of the Qt backend per event: the sync after a dispatched event with 3,000 controls (with
// and without a visible change), a full frame of those controls, and a frame while 50 images move.
// Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "forms/application.h"
#include "forms/qt/screen.h"

using namespace forms;

namespace {

// The application is built on the first call and kept for the whole run. The argument count and
// array are static as well, because QApplication refers to them for as long as it lives.
QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "bench_qt_sync";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform while QApplication is constructed, so this has to come first; a
    // platform already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

PicturePtr lamp() {
    std::vector<uint32_t> px(24 * 24, 0xFFFF00FFu);
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x) px[size_t(y * 24 + x)] = 0xFFFF2020u;
    return std::make_shared<Picture>(24, 24, std::move(px));
}

// A maximised desk of 3,000 controls: panels of labels, shapes and images, as the views have.
struct Desk {
    // qtApp() runs before the screen is made, which is why the screen is a pointer filled in here
    // and not a plain member.
    Desk() {
        qtApp();
        app.setScreenSize(1280, 1024);
        // No benchmark advances the clock this reads, so time stands still at 0 for the screen.
        screen = std::make_unique<qt::Screen>(app, [this] { return clock; });
        screen->resize(1280, 1024);
        auto f = std::make_unique<Form>(app, "Desk");
        // The plain pointer is taken before f is moved into the application, which owns the form
        // from then on.
        form = f.get();
        form->setBorderStyle(BorderStyle::None);
        form->setWindowState(WindowState::Maximized);
        PicturePtr pic = lamp();
        int n = 0;
        for (int p = 0; p < 30; ++p) {
            auto* panel = form->add<Panel>("P" + std::to_string(p));
            // Six columns by five rows: panel 29 sits at (1050, 800) and ends at (1255, 995),
            // inside the 1280 x 1024 screen.
            panel->setBounds((p % 6) * 210, (p / 6) * 200, 205, 195);
            panel->setColor(colors::Silver);
            ++n;
            // n counts the panels too: 30 panels with 99 children each make exactly 3,000
            // controls.
            for (int i = 0; n < 3000 && i < 99; ++i, ++n) {
                // Nine columns by eleven rows; the last child, i = 98, is at (176, 170), within
                // its 205 x 195 panel.
                int x = (i % 9) * 22, y = (i / 9) * 17;
                switch (i % 3) {
                    case 0: {
                        auto* l = form->add<Label>("L" + std::to_string(n), panel);
                        l->setAutoSize(false);
                        l->setBounds(x, y, 21, 15);
                        l->setCaption(std::to_string(n % 100));
                        labels.push_back(l);
                        break;
                    }
                    case 1: {
                        auto* s = form->add<Shape>("S" + std::to_string(n), panel);
                        s->setShape(ShapeType::Circle);
                        s->setBounds(x, y, 15, 15);
                        break;
                    }
                    default: {
                        auto* im = form->add<Image>("I" + std::to_string(n), panel);
                        im->setTransparent(true);
                        im->setPicture(pic);
                        im->setBounds(x, y, 15, 15);
                        images.push_back(im);
                    }
                }
            }
        }
        app.addForm(std::move(f));
        form->show();
        // The first sync of the new form is done here, outside the timed loops.
        screen->sync();
        image = QImage(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    }
    void frame() {
        QPainter p(&image);
        screen->paintScreen(p);
    }
    int64_t clock = 0;
    // Declared before the screen, so that the screen, which is built on it, is destroyed first.
    Application app;
    std::unique_ptr<qt::Screen> screen;
    Form* form = nullptr;
    std::vector<Label*> labels;
    std::vector<Image*> images;
    QImage image;
};

Desk& desk() {
    // One desk serves all the benchmarks, so moved images and changed colours carry over from one
    // to the next.
    static Desk d;
    return d;
}

void BM_SyncWithoutChange(benchmark::State& state) {
    Desk& d = desk();
    for (auto _ : state) d.screen->sync();
    state.counters["controls"] = double(d.form->controls().size());
}
BENCHMARK(BM_SyncWithoutChange);

void BM_SyncAfterOneChange(benchmark::State& state) {
    Desk& d = desk();
    size_t i = 0;
    for (auto _ : state) {
        // Each label in turn, alternating its colour, so that every write is a real change.
        Label* l = d.labels[i % d.labels.size()];
        l->setFontColor(l->font().color == colors::Red ? colors::Black : colors::Red);
        ++i;
        d.screen->sync();
    }
}
BENCHMARK(BM_SyncAfterOneChange);

void BM_FullFrame3000(benchmark::State& state) {
    Desk& d = desk();
    for (auto _ : state) d.frame();
}
BENCHMARK(BM_FullFrame3000)->Unit(benchmark::kMillisecond);

void BM_FrameWith50MovingImages(benchmark::State& state) {
    Desk& d = desk();
    for (auto _ : state) {
        for (size_t k = 0; k < 50; ++k) {
            // There are 990 images, 33 a panel, and the highest index is 49 * 7 = 343, so the
            // fifty are distinct and spread over the first eleven panels.
            Image* im = d.images[k * 7 % d.images.size()];
            // The position wraps before the image leaves its panel: 188 goes to 191 % 190 = 1, and
            // the largest, 189, ends at 204 of 205.
            im->setLeft((im->left() + 3) % 190);
        }
        d.screen->sync();
        d.frame();
    }
}
BENCHMARK(BM_FrameWith50MovingImages)->Unit(benchmark::kMillisecond);

}  // namespace
