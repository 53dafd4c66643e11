#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless_platform.h"
#include "stage.h"

namespace vornicqt {

// Starts the app on a stage; the driver ends it before the stage.
using Launcher = std::function<std::unique_ptr<engine::Application>(engine::Stage&)>;

// Runs a driver script against the app on the offscreen platform, on a virtual clock.
// The commands are listed in docs/driver.md.
class Driver {
public:
    Driver(QtPlatformConfig config, double startEpochMs, Launcher launcher);
    ~Driver();

    // Runs the script; returns the process exit code (0 when every expectation held).
    int runFile(const QString& path);
    int runLines(const std::vector<std::string>& lines, const std::string& source);

    engine::Stage* stage() { return stage_.get(); }
    HeadlessPlatform& platform() { return *platform_; }

private:
    friend struct DriverCommandActions;
    friend struct AccessibleCommandActions;
    bool run(const std::string& cmd, const std::string& arg, std::string& error);
    void launch();
    void shutdown();
    void frames(double ms);
    void frame();
    void setClock(double ms);
    void letIoFinish();
    void touchAt(engine::Point p, engine::TouchPhase phase);
    bool tapText(const std::string& text, std::string& error);
    void printScreen() const;
    void shot(const QString& file);
    void dump(const QString& file);

    QtPlatformConfig config_;
    std::unique_ptr<HeadlessPlatform> platform_;
    Launcher launcher_;
    std::unique_ptr<engine::Stage> stage_;
    std::unique_ptr<engine::Application> app_;
    double now_;
    double frameOrigin_;
    long long framesSinceOrigin_ = 0;
    bool launched_ = false;
};

}  // namespace vornicqt
