#include "json_store.h"

#include "key_store.h"

namespace app {

std::optional<json::value> parseJson(const std::string& text) {
    json::parse_options opt;
    opt.allow_trailing_commas = true;
    opt.allow_invalid_utf8 = true;
    std::error_code ec;
    json::value v = json::parse(text, ec, {}, opt);
    if (ec) return std::nullopt;
    return v;
}

std::optional<json::value> JsonStore::load(const std::string& name) const {
    auto text = platform_.readDocument(name);
    if (!text) return std::nullopt;
    auto v = parseJson(*text);
    if (!v || v->is_null()) return std::nullopt;
    return v;
}

void JsonStore::save(const std::string& name, const std::optional<json::value>& table) {
    // Boost.JSON writes doubles in their shortest exact form, so numbers read back equal.
    platform_.writeDocument(name, json::serialize(table ? *table : json::value(nullptr)));
}

std::map<int, json::value> listEntries(const json::value& v) {
    std::map<int, json::value> out;
    if (const auto* a = v.if_array()) {
        for (size_t i = 0; i < a->size(); ++i) {
            if (!(*a)[i].is_null()) out[static_cast<int>(i) + 1] = (*a)[i];
        }
    } else if (const auto* o = v.if_object()) {
        for (const auto& [k, val] : *o) {
            auto n = parseNumber(std::string(k));
            if (n && *n >= 1 && *n == static_cast<int>(*n) && !val.is_null()) out[static_cast<int>(*n)] = val;
        }
    }
    return out;
}

std::optional<double> asNumber(const json::value& v) {
    if (v.is_double()) return v.get_double();
    if (v.is_int64()) return static_cast<double>(v.get_int64());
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
    if (it == o.end()) return std::nullopt;
    return asNumber(it->value());
}

const json::object* objectField(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    return it->value().if_object();
}

}  // namespace app
