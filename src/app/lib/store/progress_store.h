#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "json_store.h"

namespace app {

// The per-question tables ("saveProgress.json", "pastExam.json", "notebook.json"), each
// parsed once per run on first use and then kept: the screens read them in place by question
// id, changes are made in place and the changed table is written back whole. Everything runs
// on the one event thread, so a reference handed out stays valid until the next change.
class ProgressStore {
public:
    enum class Table { Stars, Hearts, Notes };
    static constexpr std::size_t kTables = 3;

    explicit ProgressStore(JsonStore& files) : files_(files) {}
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    static const char* fileOf(Table t);
    // Whether the name is one of the tables kept here.
    static bool keeps(const std::string& fileName);

    // Called when a table is there but does not decode, before it is read as empty; true when
    // the file was put right (restored from a snapshot), so that it is read again.
    std::function<bool(const std::string& fileName)> onBroken;
    // Reads every table now (start-up does it while the first screen is still to come).
    void preload();

    // The table as the app reads it (progress_schema's readTable): empty when the file is
    // missing or broken.
    const json::object& read(Table t) { return held(t); }
    const json::object& stars() { return held(Table::Stars); }
    const json::object& hearts() { return held(Table::Hearts); }
    const json::object& notes() { return held(Table::Notes); }
    // Whether the file was missing (or broken) when the table was read.
    bool wasMissing(Table t) {
        held(t);
        return missing_[index(t)];
    }

    // The table to change in place; save() writes it back.
    json::object& edit(Table t) { return held(t); }
    // Writes the whole table; false when it could not be stored (this run keeps it anyway).
    bool save(Table t);

    // While set, the text each table is read from is kept when it decodes, for takeText.
    bool keepTexts = false;
    // The text the table was read from this run, when it decoded (kept while keepTexts was
    // set), handed out once: nothing when the file was missing or did not decode. The day's
    // snapshot keeps it rather than reading and parsing the file a second time.
    std::optional<std::string> takeText(Table t);

    // A table already read and checked elsewhere this run (start-up's check), so that it is
    // not read and parsed a second time.
    void adopt(Table t, json::value stored);
    // Drops what is held: the next read goes to the files again (after they were replaced).
    void forget();

private:
    static std::size_t index(Table t) { return static_cast<std::size_t>(t); }
    json::object& held(Table t);

    JsonStore& files_;
    // The tables stay where they are for the whole run, so a pointer to one never dangles.
    std::array<json::object, kTables> tables_;
    std::array<bool, kTables> loaded_{};
    std::array<bool, kTables> missing_{};
    std::array<std::optional<std::string>, kTables> texts_;
};

}  // namespace app
