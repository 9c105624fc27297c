// The real window at speed 1024 with three trains moving through the station (argument 3) or none
// (0), on the offscreen platform at 1920 x 1080 and the real clock: the trains of lines B and C
// cross St.2's overview while it is shown; once all three (line A's too) have reached the platform
// the platform view is shown while they run along their tracks. Each phase reports the simulated
// seconds per real second (the clock keeps up at 1024 when it makes at least 990) and the share of
// one core the process used; on a busy machine, where the clock falls behind for want of a core,
// the share a full 1024 simulated seconds per second would need is the CPU time per simulated
// second times 1024.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>

#include "app/program.h"
#include "core/windows.h"
#include "forms/application.h"
#include "forms/headless/fake_sound.h"
#include "forms/qt/screen.h"
#include "qt_game.h"
#include "timetable/grid.h"
#include "traffic/inbound.h"
#include "traffic/lines.h"

namespace {

using bench::clockSeconds;
using bench::cpuSeconds;

// What the inbound traffic writes when it hands a train (a locomotive and two coaches) over to the
// station, routed to track n.
void handOver(char name, int n) {
    const traffic::Linka& l = traffic::linka(name);
    const traffic::TrainPictures train = l.stationEnd().pictures();
    for (int k = 0; k < 10; ++k) train[size_t(k)]->assignFrom(timetable::Row(1).vehicle(name == 'A' ? k : 9 - k));
    (A1->*l.station.route)->setValue(n);
    l.stationEnd().usek.setOccupant(std::string("80") + name);
    l.stationEnd().usek.setCount(traffic::HandOverCount, forms::colors::White);
    (A1->*l.entryTimer)->setInterval(10);
    (A1->*l.entryTimer)->setOn(true);
    (A1->*l.entrySpeed)->setValue(400);
}

struct Phase {
    int64_t simulated = 0;
    double wall = 0, cpu = 0;
};

void BM_ThreeTrainsAtSpeed1024(benchmark::State& state) {
    bench::qtApp("bench_qt_trains");
    QElapsedTimer real;
    real.start();
    forms::FakeSoundSystem sound([&] { return real.elapsed(); });
    forms::Application app(&sound);
    app.setTitle(lorenov::Title);
    app.setScreenSize(1920, 1080);
    forms::qt::Screen screen(app);
    screen.resize(1920, 1080);
    screen.runEvent([&] {
        lorenov::registerHandlers();
        lorenov::createWindows(app);
        A8->show();
        A1->Rychlost->setText("1024");
        A1->KodRychTel->setChecked(false);  // a neighbour's call would slow the clock to 1
        if (state.range(0) == 3) {
            handOver('A', 1);
            handOver('B', 3);
            handOver('C', 2);
        }
    });
    screen.show();
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(&screen, &f7);  // St.2's overview in place of its desk

    Phase overview, platform;
    auto mark = [&](Phase& p, bool end) {
        const int sign = end ? 1 : -1;
        p.simulated += sign * clockSeconds();
        p.wall += sign * double(real.nsecsElapsed()) / 1e9;
        p.cpu += sign * cpuSeconds();
    };
    // The trains that are on the platform: their entries in phase 2 or 1.
    auto onPlatform = [] {
        int n = 0;
        for (forms::SpinEdit* phase : {A1->KolejStavA, A1->KolejStavB, A1->KolejStavC})
            n += phase->value() == 1 || phase->value() == 2;
        return n;
    };
    int trainsOnPlatform = 0;
    QTimer waitForPlatform;
    waitForPlatform.setInterval(20);
    QObject::connect(&waitForPlatform, &QTimer::timeout, [&] {
        if (onPlatform() < state.range(0) && real.elapsed() < 60'000) return;
        waitForPlatform.stop();
        screen.runEvent([] {
            A8->hide();
            A5->show();
        });
        QTimer::singleShot(300, [&] { mark(platform, false); });
        QTimer::singleShot(5300, [&] {
            mark(platform, true);
            trainsOnPlatform = onPlatform();
            QCoreApplication::exit(0);  // quit() would ask the window to close, which the game refuses
        });
    });
    for (auto _ : state) {
        // The clock reaches speed 1024 at its first tick, a second after the start.
        QTimer::singleShot(1200, [&] { mark(overview, false); });
        QTimer::singleShot(4200, [&] {
            mark(overview, true);
            waitForPlatform.start();
        });
        QApplication::exec();
    }
    state.counters["overview_sim_s_per_s"] = double(overview.simulated) / overview.wall;
    state.counters["overview_core_share"] = overview.cpu / overview.wall;
    state.counters["platform_sim_s_per_s"] = double(platform.simulated) / platform.wall;
    state.counters["platform_core_share"] = platform.cpu / platform.wall;
    state.counters["overview_core_share_at_1024"] = overview.cpu / double(overview.simulated) * 1024;
    state.counters["platform_core_share_at_1024"] = platform.cpu / double(platform.simulated) * 1024;
    state.counters["trains_on_platform"] = trainsOnPlatform;
}
BENCHMARK(BM_ThreeTrainsAtSpeed1024)->Arg(0)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
