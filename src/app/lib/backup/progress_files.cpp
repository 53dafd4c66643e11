#include "progress_files.h"

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "lib/store/progress_schema.h"

namespace app {

bool isProgressTable(const std::string& name) {
    const auto* entry = progressName(name);
    return entry && isTable(entry->kind);
}

bool isProgressFile(const std::string& name) { return progressName(name) != nullptr; }

std::vector<std::string> progressFileNames(const engine::Platform& platform) {
    std::vector<std::string> names;
    for (const auto& entry : progressNames()) {
        if (progressName(entry.name) == &entry) names.emplace_back(entry.name);
    }
    for (const auto& n : platform.listDocuments()) {
        if (isProgressFile(n) && progressName(n)->name != n) names.push_back(n);
    }
    return names;
}

std::size_t progressReadCap(const std::string& name) {
    return isProgressTable(name) ? kMaxTableFileBytes : kMaxKeyFileBytes;
}

bool readableProgress(const std::string& name, const std::string& text) {
    if (isProgressTable(name)) return text.size() <= kMaxTableFileBytes && parseJson(text).has_value();
    return text.size() <= kMaxKeyFileBytes;
}

std::string progressFault(const std::string& name, const std::string& text) {
    const auto* entry = progressName(name);
    if (!entry) return "no progress file";
    return progressContentFault(*entry, text);
}

std::map<std::string, std::string> collectProgress(const engine::Platform& platform) {
    std::map<std::string, std::string> files;
    for (const auto& name : progressFileNames(platform)) {
        auto text = platform.readDocument(name, progressReadCap(name));
        if (text && readableProgress(name, *text)) files[name] = std::move(*text);
    }
    return files;
}

}  // namespace app
