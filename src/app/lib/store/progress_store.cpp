/*
 * Keeps three tables in memory, each with its own slot in the parallel arrays for contents, loaded
 * flag, missing flag and text. Every access goes through held, which on first use loads the file,
 * lets onBroken repair it, and passes the result to adopt for filtering. Changes made in place
 * reach the disk only through save, so forget drops any not yet saved.
 */
#include "progress_store.h"

#include "progress_schema.h"
#include "store_names.h"

namespace app {

const char* ProgressStore::fileOf(Table t) {
    switch (t) {
        case Table::Stars: return tables::kSaveProgress;
        case Table::Hearts: return tables::kPastExam;
        case Table::Notes: return tables::kNotebook;
    }
    return tables::kSaveProgress;
}

bool ProgressStore::keeps(const std::string& fileName) {
    for (Table t : {Table::Stars, Table::Hearts, Table::Notes}) {
        if (fileName == fileOf(t)) return true;
    }
    return false;
}

void ProgressStore::preload() {
    for (Table t : {Table::Stars, Table::Hearts, Table::Notes}) held(t);
}

json::object& ProgressStore::held(Table t) {
    if (!loaded_[index(t)]) {
        const progress::TableRule* rule = progress::tableRule(fileOf(t));
        bool broken = false;
        std::optional<std::string>& text = texts_[index(t)];
        auto stored = files_.load(fileOf(t), rule->maxBytes, broken, text);
        // Retried once at most; if the second load also yields nothing, the null below makes the
        // table empty and marks it missing.
        if (broken && onBroken && onBroken(fileOf(t))) stored = files_.load(fileOf(t), rule->maxBytes, broken, text);
        if (!keepTexts) text.reset();
        adopt(t, stored ? std::move(*stored) : json::value(nullptr));
    }
    return tables_[index(t)];
}

void ProgressStore::adopt(Table t, json::value stored) {
    // Must come before stored is moved from on the next line.
    missing_[index(t)] = !stored.is_object();
    json::value read = progress::readTable(*progress::tableRule(fileOf(t)), std::move(stored));
    tables_[index(t)] = std::move(read.as_object());
    loaded_[index(t)] = true;
}

bool ProgressStore::save(Table t) {
    missing_[index(t)] = false;
    return files_.saveObject(fileOf(t), held(t));
}

std::optional<std::string> ProgressStore::takeText(Table t) {
    std::optional<std::string> out = std::move(texts_[index(t)]);
    // A moved-from optional still counts as holding a value, so without the reset a second call
    // would hand out a leftover string.
    texts_[index(t)].reset();
    return out;
}

void ProgressStore::forget() {
    for (std::size_t i = 0; i < kTables; ++i) {
        // missing_ can stay as it is, since adopt sets it again on the next load.
        tables_[i] = json::object();
        loaded_[i] = false;
        texts_[i].reset();
    }
}

}  // namespace app
