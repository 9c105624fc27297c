// The program's own start, HlavniProgram as main.cpp runs it (Qt, the window icon, SDL sound, the
// application, the full-screen window with the start screen), ending at its first frame sent:
// once the first frame has been painted and handed to the window system, and, on an X server,
// a round trip to the server has come back (the server has carried out every request before it,
// the frame's image among them), the process writes the monotonic time in nanoseconds on stdout
// and ends at once. bench_qt_startup starts it and measures from before the process exists to
// that line.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/qt_start.h"

namespace {

// On an X server: a request that the server answers, its answer awaited. The server handles a
// client's requests in order, so every request made before it has been carried out.
void roundTripToTheServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;  // not on an X server (the offscreen platform)
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    return lorenov::HlavniProgram(argc, argv, [] {
        roundTripToTheServer();
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
        // What the program does after its first frame is not measured.
        std::_Exit(0);
    });
}
