#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform.h"

namespace app {

// What could not be written to the documents folder during this run (a read-only or full
// disk, a folder in a file's place). Reads see it, so the app keeps working from memory until
// it quits; the first failure is told once through onFirstFailure.
class UnsavedDocuments {
public:
    std::function<void()> onFirstFailure;

    // Writes through to the platform; on failure the content is held here instead.
    bool write(engine::Platform& platform, const std::string& name, const std::string& data);
    // What is held for the name, else the file (nothing when missing or broken).
    std::optional<std::string> read(const engine::Platform& platform, const std::string& name,
                                    std::size_t maxBytes) const;
    bool anyFailed() const { return reported_; }

private:
    std::map<std::string, std::string, std::less<>> held_;
    bool reported_ = false;
};

}  // namespace app
