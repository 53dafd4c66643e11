/*
 * Loads and saves JSON documents by name and reads lists and fields out of the decoded values
 * without failing on odd content. Loads go through unsaved_, then parseJson, and saves serialise
 * the table and go back through unsaved_, so a table that could not be written is still found by a
 * later load. Decoding errors and wrong types come back as an empty optional, a null pointer or an
 * empty object. The free functions below keep no state and work on values their caller owns.
 */
#include "json_store.h"

#include <climits>
#include <cmath>

#include "key_store.h"

namespace app {

const json::parse_options& jsonParseOptions() {
    static const json::parse_options options = [] {
        json::parse_options o;
        o.allow_trailing_commas = true;
        o.allow_invalid_utf8 = true;
        return o;
    }();
    return options;
}

std::optional<json::value> parseJson(const std::string& text) {
    std::error_code ec;
    // The overload that takes an error code reports malformed text through ec instead of throwing.
    json::value v = json::parse(text, ec, {}, jsonParseOptions());
    if (ec) return std::nullopt;
    return v;
}

json::object JsonStore::loadObject(const std::string& name) const {
    auto stored = load(name);
    // The value is a local copy, so its object can be moved out rather than copied.
    return stored && stored->is_object() ? std::move(stored->as_object()) : json::object();
}

std::optional<json::value> JsonStore::load(const std::string& name, std::size_t maxBytes) const {
    auto text = unsaved_->read(platform_, name, maxBytes);
    if (!text) return std::nullopt;
    auto v = parseJson(*text);
    if (!v || v->is_null()) return std::nullopt;
    return v;
}

std::optional<json::value> JsonStore::load(const std::string& name, std::size_t maxBytes, bool& broken) const {
    std::optional<std::string> unused;
    return load(name, maxBytes, broken, unused);
}

std::optional<json::value> JsonStore::load(const std::string& name, std::size_t maxBytes, bool& broken,
                                           std::optional<std::string>& decodedText) const {
    decodedText.reset();
    auto text = unsaved_->read(platform_, name, maxBytes);
    broken = false;
    if (!text) {
        // No text came back although the document exists, for example because it is longer than
        // maxBytes; a missing document leaves broken false.
        broken = platform_.documentExists(name);
        return std::nullopt;
    }
    auto v = parseJson(*text);
    broken = !v;
    // The text is handed out before the null test below. A file holding "null" therefore returns
    // nothing, yet has broken false and decodedText set.
    if (v) decodedText = std::move(text);
    if (!v || v->is_null()) return std::nullopt;
    return v;
}

bool JsonStore::save(const std::string& name, const std::optional<json::value>& table) {
    // Boost.JSON writes doubles in their shortest exact form, so numbers read back equal.
    return unsaved_->write(platform_, name, json::serialize(table ? *table : json::value(nullptr)));
}

bool JsonStore::saveObject(const std::string& name, const json::object& table) {
    return unsaved_->write(platform_, name, json::serialize(table));
}

std::map<int, json::value> listEntries(const json::value& v) {
    std::map<int, json::value> out;
    if (const auto* a = v.if_array()) {
        for (size_t i = 0; i < a->size(); ++i) {
            // Positions start at 1 and gaps keep their number: [5, null, 7] gives 1 -> 5 and 3 ->
            // 7.
            if (!(*a)[i].is_null()) out[static_cast<int>(i) + 1] = (*a)[i];
        }
    } else if (const auto* o = v.if_object()) {
        for (const auto& [k, val] : *o) {
            auto n = parseNumber(std::string(k));
            // The range is checked before the conversion: "1e30" is no position.
            if (n && *n >= 1 && *n <= INT_MAX && *n == std::floor(*n) && !val.is_null()) out[static_cast<int>(*n)] = val;
        }
    }
    return out;
}

const json::value* listEntry(const json::value& v, int position) {
    // Must stay ahead of the cast below, where position 0 would wrap to a huge index. The pointer
    // returned points into v, so it is good only while v lives unchanged.
    if (position < 1) return nullptr;
    if (const auto* a = v.if_array()) {
        auto i = static_cast<size_t>(position - 1);
        return i < a->size() && !(*a)[i].is_null() ? &(*a)[i] : nullptr;
    }
    if (const auto* o = v.if_object()) {
        // Keys are matched as numbers, as listEntries reads them ("1", "1.0", " 1"); the last
        // match wins there too.
        const json::value* found = nullptr;
        for (const auto& [k, val] : *o) {
            auto n = parseNumber(std::string(k));
            if (n && *n == position && !val.is_null()) found = &val;
        }
        return found;
    }
    return nullptr;
}

std::optional<double> asNumber(const json::value& v) {
    // A number beyond a double's range (1e400) decodes as an infinity: it counts as missing.
    if (v.is_double()) return std::isfinite(v.get_double()) ? std::optional<double>(v.get_double()) : std::nullopt;
    if (v.is_int64()) return static_cast<double>(v.get_int64());
    // Whole numbers above 2^53 may be rounded to a neighbouring double here and in the line above.
    if (v.is_uint64()) return static_cast<double>(v.get_uint64());
    return std::nullopt;
}

std::optional<std::string> textField(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end() || !it->value().is_string()) return std::nullopt;
    return std::string(it->value().get_string());
}

std::optional<double> numberField(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    // The missing key is handled first, because the end iterator must not be dereferenced.
    if (it == o.end()) return std::nullopt;
    return asNumber(it->value());
}

const json::object* objectField(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    // if_object gives null for any other type, so a caller sees a wrong type and a missing key
    // alike. The object still belongs to o.
    return it->value().if_object();
}

}  // namespace app
