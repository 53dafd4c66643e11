#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include "fake_platform.h"

namespace backuptest {

constexpr double kDayMs = 86400e3;
// 2025-12-22 10:40:00 UTC; the tests run with TZ=UTC.
constexpr double kStartMs = 1766400000e3;

inline const std::string kGoodProgress = R"({"q1":2})";

struct Utc : ::testing::Environment {
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

// The in-memory platform, made to fail as a full disk would: the changes to the documents or
// the backup place (a write, a removal, a rename) counted from 0, those from `failFrom` up to
// before `failUntil` fail and change nothing.
class StoppingPlatform : public testsupport::FakePlatform {
public:
    int failFrom = -1;  // none fail
    int failUntil = 1 << 30;
    int changes = 0;

    // Fails every change from the nth on (a disk that stays full).
    void stopAfter(int n) { changes = 0, failFrom = n, failUntil = 1 << 30; }
    // Fails the nth change only (space freed again after it).
    void failOnce(int n) { changes = 0, failFrom = n, failUntil = n + 1; }
    void failNone() { changes = 0, failFrom = -1; }

    bool allowed() {
        int i = changes++;
        return !(failFrom >= 0 && i >= failFrom && i < failUntil);
    }
    bool writeDocument(const std::string& n, const std::string& data) override {
        return allowed() && FakePlatform::writeDocument(n, data);
    }
    bool removeDocument(const std::string& n) override { return allowed() && FakePlatform::removeDocument(n); }
    bool renameDocument(const std::string& from, const std::string& to) override {
        return allowed() && FakePlatform::renameDocument(from, to);
    }
    bool writeBackup(const std::string& n, const std::string& data) override {
        return allowed() && FakePlatform::writeBackup(n, data);
    }
    bool removeBackup(const std::string& n) override { return allowed() && FakePlatform::removeBackup(n); }
};

}  // namespace backuptest
