/*
 * Decides which stored files count as progress, how much of each may be read and whether its text
 * is usable. Names and limits come from the rules of the progress schema, with tables and key
 * files held to different caps. Collecting walks the full name list and keeps the readable texts,
 * taking those the caller has already read instead of going to the disk again.
 */
#include "progress_files.h"

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "lib/store/progress_schema.h"
#include "store_names.h"

namespace app {

bool isProgressTable(const std::string& name) { return progress::tableRule(name) != nullptr; }

bool isProgressFile(const std::string& name) { return progress::keyRule(name) || progress::tableRule(name); }

std::vector<std::string> progressFileNames(const engine::Platform& platform) {
    std::vector<std::string> names;
    for (const auto& rule : progress::tableRules()) {
        // Completion figures are stored in one file for each category, so their names come from
        // the folder listing below, not from the rule.
        if (rule.kind != progress::TableKind::Completion) names.emplace_back(rule.name);
    }
    for (const auto& rule : progress::keyRules()) names.emplace_back(rule.name);
    for (const auto& n : platform.listDocuments()) {
        if (progress::isCompletionFileName(n)) names.push_back(n);
    }
    return names;
}

std::size_t progressReadCap(const std::string& name) {
    return isProgressTable(name) ? kMaxTableFileBytes : kMaxKeyFileBytes;
}

bool readableProgress(const std::string& name, const std::string& text) {
    // The size is tested first, so an oversized table is never parsed.
    if (isProgressTable(name)) return text.size() <= kMaxTableFileBytes && parseJson(text).has_value();
    return text.size() <= kMaxKeyFileBytes;
}

std::string progressFault(const std::string& name, const std::string& text) {
    return progress::checkProgressFile(name, text).value_or("");
}

std::map<std::string, std::string> collectProgress(const engine::Platform& platform, KnownProgress known) {
    std::map<std::string, std::string> files;
    for (const auto& name : progressFileNames(platform)) {
        // An entry here settles the file either way: an empty one leaves it out without another
        // read.
        if (auto k = known.find(name); k != known.end()) {
            if (k->second) files[name] = std::move(*k->second);
            continue;
        }
        auto text = platform.readDocument(name, progressReadCap(name));
        if (text && readableProgress(name, *text)) files[name] = std::move(*text);
    }
    return files;
}

}  // namespace app
