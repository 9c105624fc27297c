#pragma once
// What the benchmarks of the program's real windows share: Qt on the offscreen platform, the
// process's CPU time and the game clock's reading.
#include <sys/resource.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>

#include "core/windows.h"

namespace bench {

inline QApplication& qtApp(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit, after Qt's own globals are gone, its destructor would crash.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The game clock in seconds of the day, from the cells of the state window.
inline int64_t clockSeconds() {
    return std::atoll(A1->Hodina->line(0).c_str()) * 3600 + std::atoll(A1->Minuta->line(0).c_str()) * 60 +
           std::atoll(A1->Sekunda->text().c_str());
}

}  // namespace bench
