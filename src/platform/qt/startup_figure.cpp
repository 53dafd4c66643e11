#include "startup_figure.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace vornicqt {

namespace {

// Milliseconds between the process's start and now, from /proc: the start time is counted
// in clock ticks since boot, so the figure is good to a tick (10 ms). Zero where unknown.
double processAgeMs() {
#ifdef __linux__
    std::ifstream f("/proc/self/stat");
    std::string line;
    if (!std::getline(f, line)) return 0;
    auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    // Field 22 (start time); the fields after the command name start at field 3.
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        if (!(rest >> field)) return 0;
    }
    double ticks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    double age = nowMs - ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return age > 0 ? age : 0;
#else
    return 0;
#endif
}

}  // namespace

StartupFigure::StartupFigure() {
    sinceMain_.start();
    mainAt_ = processAgeMs();
}

double StartupFigure::sinceProcessStart() const {
    return mainAt_ + static_cast<double>(sinceMain_.nsecsElapsed()) / 1e6;
}

void StartupFigure::mark(const char* what) { marks_.emplace_back(what, sinceProcessStart()); }

QString StartupFigure::report() const {
    QString line = QString("first frame %1 ms after process start (main %2")
                       .arg(sinceProcessStart(), 0, 'f', 1)
                       .arg(mainAt_, 0, 'f', 1);
    for (const auto& [what, at] : marks_) line += QString(", %1 %2").arg(what).arg(at, 0, 'f', 1);
    // The wall clock lets a launcher that noted its own start time measure to the tick.
    auto wall = std::chrono::system_clock::now().time_since_epoch();
    line += QString("; wall clock %1 ms)")
                .arg(static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(wall).count()) / 1000.0, 0,
                     'f', 3);
    return line;
}

}  // namespace vornicqt
