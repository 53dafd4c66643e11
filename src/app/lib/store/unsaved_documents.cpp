/*
 * Sends writes to the platform and keeps the content in memory when one fails, so later reads get
 * the newest data.
 */
#include "unsaved_documents.h"

namespace app {

bool UnsavedDocuments::write(engine::Platform& platform, const std::string& name, const std::string& data) {
    if (platform.writeDocument(name, data)) {
        // Reads look in held_ first, so an older entry left here would hide the file just written.
        held_.erase(name);
        return true;
    }
    held_[name] = data;
    if (!reported_) {
        reported_ = true;
        platform.log("Could not write " + name + " to the documents folder: kept in memory for this run");
        if (onFirstFailure) onFirstFailure();
    }
    return false;
}

std::optional<std::string> UnsavedDocuments::read(const engine::Platform& platform, const std::string& name,
                                                  std::size_t maxBytes) const {
    if (auto it = held_.find(name); it != held_.end()) return it->second;
    return platform.readDocument(name, maxBytes);
}

}  // namespace app
