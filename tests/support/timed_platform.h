#pragma once

#include <chrono>
#include <string>

#include "headless/headless_platform.h"

// The headless platform that adds up the time and the count of every documents write, so a
// benchmark can report what an action spends writing.
class TimedPlatform : public vornicqt::HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    double writeMs = 0;
    int writes = 0;
    bool writeDocument(const std::string& name, const std::string& data) override {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = HeadlessPlatform::writeDocument(name, data);
        writeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++writes;
        return ok;
    }
};
