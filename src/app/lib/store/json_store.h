#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "platform.h"
#include "unsaved_documents.h"

namespace app {

namespace json = boost::json;

// The largest table file read: well above the biggest the app keeps (a question update is
// capped at 20 MB); a longer file is broken and never read whole.
inline constexpr std::size_t kMaxTableFileBytes = 32u << 20;

// JSON table files in the documents directory.
class JsonStore {
public:
    // The stores of one app share what could not be written (see UnsavedDocuments).
    JsonStore(engine::Platform& platform, std::shared_ptr<UnsavedDocuments> unsaved)
        : platform_(platform), unsaved_(std::move(unsaved)) {}
    explicit JsonStore(engine::Platform& platform) : JsonStore(platform, std::make_shared<UnsavedDocuments>()) {}

    // Nothing when the file is missing, broken, does not decode, or holds null. A file longer
    // than maxBytes is broken: a table known to be small passes a tighter cap.
    std::optional<json::value> load(const std::string& name, std::size_t maxBytes = kMaxTableFileBytes) const;
    // The same, telling apart a file that is there but broken (longer than the cap, or text
    // that does not decode) from one that is missing or holds null.
    std::optional<json::value> load(const std::string& name, std::size_t maxBytes, bool& broken) const;
    // The same, also handing out the text read when it decoded (null included), so that a
    // caller keeping the file's text needs neither a second read nor a second parse.
    std::optional<json::value> load(const std::string& name, std::size_t maxBytes, bool& broken,
                                    std::optional<std::string>& decodedText) const;
    // A table kept as an object: anything else (missing, broken, a list) reads as empty.
    json::object loadObject(const std::string& name) const;
    // Replaces the whole file; saving nothing clears it so that the next load returns nothing.
    // False when it could not be stored: the old file stays whole and this run reads the new
    // table from memory.
    bool save(const std::string& name, const std::optional<json::value>& table);
    // The same for a table held as an object, written without copying it.
    bool saveObject(const std::string& name, const json::object& table);

private:
    engine::Platform& platform_;
    std::shared_ptr<UnsavedDocuments> unsaved_;
};

// How every stored or shipped JSON text is decoded: trailing commas allowed, and text that is
// not valid UTF-8 kept as it is rather than losing the whole file.
const json::parse_options& jsonParseOptions();
std::optional<json::value> parseJson(const std::string& text);

// A list as position-to-value pairs (positions from 1). Reads arrays (nulls are gaps) and
// objects whose keys are position numbers, as earlier versions stored lists with gaps.
std::map<int, json::value> listEntries(const json::value& v);
// One entry of such a list, found without copying the list.
const json::value* listEntry(const json::value& v, int position);

// Field readers that treat a wrong type, and a number that is not finite, as missing.
std::optional<std::string> textField(const json::object& o, std::string_view key);
std::optional<double> numberField(const json::object& o, std::string_view key);
const json::object* objectField(const json::object& o, std::string_view key);
std::optional<double> asNumber(const json::value& v);

}  // namespace app
