/*
 * Works on a table in memory and touches no file: noteOf reads a text, toggledHidden derives the
 * new one from it, and setNote puts it back or erases the entry.
 */
#include "lib/notebook/notebook_rules.h"

namespace app {

std::string noteOf(const json::object& table, std::string_view id) {
    auto it = table.find(id);
    if (it == table.end() || !it->value().is_string()) return {};
    return std::string(it->value().as_string());
}

void setNote(json::object& table, std::string_view id, const std::string& text) {
    if (text.empty()) {
        table.erase(id);
    } else {
        table[id] = text;
    }
}

std::string toggledHidden(std::string text) {
    // Unhiding a note that held only the marker gives an empty text, which setNote then turns into
    // a removed entry.
    if (!isHiddenNote(text)) return text + std::string(kHiddenMarker);
    // One pass, as a replace-all does: pieces that meet once a marker is gone stay text.
    std::string out;
    size_t from = 0;
    for (size_t at; (at = text.find(kHiddenMarker, from)) != std::string::npos; from = at + kHiddenMarker.size()) {
        out.append(text, from, at - from);
    }
    out.append(text, from, std::string::npos);
    return out;
}

json::object notebookTable(const std::optional<json::value>& stored) {
    if (stored && stored->is_object()) return stored->as_object();
    return {};
}

}  // namespace app
