#include "archive.h"

#include <array>

#include <boost/json.hpp>

#include "duplicate_keys.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "progress_files.h"

namespace app {

namespace {
// Written by encodeArchive and compared by checkArchive; a changed value makes archives written
// earlier unreadable.
constexpr std::string_view kFormat = "vornic-progress";

// A name as the message shows it: quoted, with a line end or a control character escaped.
std::string shown(const std::string& name) { return json::serialize(json::value(name)); }

// Refuses whatever could lead out of the documents folder. The test for ".." covers the whole
// name, so "a..b" fails as well as "../a".
bool plainName(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos && n.find("..") == std::string::npos;
}
}  // namespace

namespace {
// What a byte adds when it is written inside a JSON string: 1 for \" \\ and the short
// escapes, 5 for another control character (\u00XX), as Boost.JSON writes them.
constexpr std::array<unsigned char, 256> kEscapeExtra = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 5;
    for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) t[c] = 1;
    return t;
}();

// Appends the text as a quoted JSON string. A table's text is megabytes of quotes, so it is
// escaped straight into place rather than copied into a JSON value and serialized.
void appendQuoted(std::string& out, std::string_view text) {
    std::size_t extra = 0;
    for (unsigned char c : text) extra += kEscapeExtra[c];
    std::size_t at = out.size();
    out.resize(at + text.size() + extra + 2);
    char* p = out.data() + at;
    *p++ = '"';
    for (unsigned char c : text) {
        if (!kEscapeExtra[c]) {
            *p++ = static_cast<char>(c);
            continue;
        }
        *p++ = '\\';
        switch (c) {
            case '"': *p++ = '"'; break;
            case '\\': *p++ = '\\'; break;
            case '\b': *p++ = 'b'; break;
            case '\f': *p++ = 'f'; break;
            case '\n': *p++ = 'n'; break;
            case '\r': *p++ = 'r'; break;
            case '\t': *p++ = 't'; break;
            default:
                *p++ = 'u', *p++ = '0', *p++ = '0';
                *p++ = "0123456789abcdef"[c >> 4];
                *p++ = "0123456789abcdef"[c & 15];
        }
    }
    *p = '"';
}
}  // namespace

std::string encodeArchive(const std::map<std::string, std::string>& files) {
    std::string out = "{\"format\":";
    appendQuoted(out, kFormat);
    out += ",\"version\":" + std::to_string(kArchiveVersion) + ",\"files\":{";
    bool first = true;
    for (const auto& [name, text] : files) {
        if (!first) out += ',';
        first = false;
        appendQuoted(out, name);
        out += ':';
        appendQuoted(out, text);
    }
    out += "}}";
    return out;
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
