#pragma once

#include <QElapsedTimer>
#include <QString>
#include <vector>

namespace vornicqt {

// How long the window takes to show its first screen, in milliseconds since the process
// started: marks taken along the way, printed once the first screen has been painted.
class StartupFigure {
public:
    // Taken as early in main() as possible; the kernel knows when the process began.
    StartupFigure();
    void mark(const char* what);
    double sinceProcessStart() const;
    // One line: every mark, then the first screen's frame.
    QString report() const;

private:
    QElapsedTimer sinceMain_;
    double mainAt_ = 0;  // process start to main(), from the kernel's start time
    std::vector<std::pair<const char*, double>> marks_;
};

}  // namespace vornicqt
