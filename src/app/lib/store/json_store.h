#pragma once

#include <map>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "platform.h"

namespace app {

namespace json = boost::json;

// JSON table files in the documents directory.
class JsonStore {
public:
    explicit JsonStore(engine::Platform& platform) : platform_(platform) {}

    // Nothing when the file is missing, does not decode, or holds null.
    std::optional<json::value> load(const std::string& name) const;
    // Replaces the whole file; saving nothing clears it so that the next load returns nothing.
    void save(const std::string& name, const std::optional<json::value>& table);

private:
    engine::Platform& platform_;
};

// Decodes JSON text the way every stored or shipped table is read: trailing commas allowed.
std::optional<json::value> parseJson(const std::string& text);

// A list as position-to-value pairs (positions from 1). Reads arrays (nulls are gaps) and
// objects whose keys are position numbers, as earlier versions stored lists with gaps.
std::map<int, json::value> listEntries(const json::value& v);

// Field readers that treat a wrong type as missing.
std::optional<std::string> textField(const json::object& o, std::string_view key);
std::optional<double> numberField(const json::object& o, std::string_view key);
const json::object* objectField(const json::object& o, std::string_view key);
std::optional<double> asNumber(const json::value& v);

}  // namespace app
