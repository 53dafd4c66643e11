#include "archive.h"

#include <boost/json.hpp>

#include "duplicate_keys.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "progress_files.h"

namespace app {

namespace {
constexpr std::string_view kFormat = "vornic-progress";

// A name as the message shows it: quoted, with a line end or a control character escaped.
std::string shown(const std::string& name) { return json::serialize(json::value(name)); }

bool plainName(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos && n.find("..") == std::string::npos;
}
}  // namespace

std::string encodeArchive(const std::map<std::string, std::string>& files) {
    json::object contents;
    for (const auto& [name, text] : files) contents[name] = text;
    json::object doc;
    doc["format"] = kFormat;
    doc["version"] = kArchiveVersion;
    doc["files"] = std::move(contents);
    return json::serialize(doc);
}

ArchiveCheck checkArchive(const std::string& text, ArchiveCheckLevel level) {
    ArchiveCheck out;
    auto fail = [&out](std::string why) {
        out.files.clear();
        out.error = std::move(why);
        return out;
    };
    if (text.size() > kMaxArchiveBytes) {
        return fail("the archive is larger than " + std::to_string(kMaxArchiveBytes >> 20) + " MB");
    }
    // Strict UTF-8 is not asked: the stores keep text that is not UTF-8 as it is.
    auto doc = parseJson(text);
    if (!doc) return fail("the archive does not decode (cut short or not JSON)");
    const auto* o = doc->if_object();
    if (!o || textField(*o, "format") != std::string(kFormat)) return fail("the file is not a progress archive");
    auto version = numberField(*o, "version");
    if (!version || *version != kArchiveVersion) {
        std::string seen = version ? formatNumber(*version) : std::string("none");
        return fail("the archive has format version " + seen + "; this version reads version " +
                    std::to_string(kArchiveVersion));
    }
    // The decoded table keeps one of two equal names: which one the user meant is unknown.
    if (auto twice = firstDuplicateKey(text)) return fail("the archive names " + shown(*twice) + " twice");
    const auto* files = objectField(*o, "files");
    if (!files) return fail("the archive holds no file list");
    if (files->size() > kMaxArchiveFiles) return fail("the archive holds too many files");
    for (const auto& [key, value] : *files) {
        std::string name(key);
        if (!plainName(name)) return fail("the archive names " + shown(name) + ", which is not a plain file name");
        if (!isProgressFile(name)) return fail("the archive names " + shown(name) + ", which is no progress file");
        if (!value.is_string()) return fail("the content of " + shown(name) + " is not text");
        std::string content(value.get_string());
        if (level == ArchiveCheckLevel::FromOutside) {
            if (auto fault = progressFault(name, content); !fault.empty()) return fail(fault);
        } else if (!readableProgress(name, content)) {
            return fail(name + " does not decode");
        }
        out.files.emplace(name, std::move(content));
    }
    // Importing it would remove every progress file: an export from the wrong folder.
    if (level == ArchiveCheckLevel::FromOutside && out.files.empty()) return fail("the archive holds no progress file");
    return out;
}

}  // namespace app
