#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

namespace app {

namespace json = boost::json;

// A record of a category as the paper list holds it: the bank's own record, read in place,
// and the passage it carries once passages are filled down (its own or that of a record
// before it). Entering the list reads every record of the category; only the few records a
// quiz set takes are copied, so the list costs no more than reading the category once.
struct RecordRef {
    const json::object* record = nullptr;
    const json::string* passage = nullptr;  // null when it carries none
    // Read once from the record: a long bank does not fit the processor's caches, so what
    // every entry of the list asks of each record is kept beside the reference.
    std::string_view id;       // N, or "" when it has none
    std::optional<long long> year;  // ZZ as a whole number
    bool offered = false;      // can be in a set (offeredInSets)
    bool hasSubject = false;   // carries a 科目

    const json::object& operator*() const { return *record; }
    const json::object* operator->() const { return record; }
    std::string_view passageText() const { return passage ? std::string_view(*passage) : std::string_view(); }
    // The record as a table of the caller's own, with the passage it carries.
    json::object copy() const;
};

// A reference to the record with its own passage.
RecordRef referTo(const json::object& record);
// The objects of an array referred to in order, each with its own passage; a value that is
// no object gets a null record.
std::vector<RecordRef> referTo(const json::array& records);

// What references point into besides the decoded banks: copies changed as a whole (a gap-fill
// word list filled down) and passages the list makes (a subject put before it). Each store
// keeps alive what the references it was made with point into.
struct RecordStore {
    std::shared_ptr<const void> keep;
    std::deque<json::array> records;
    std::deque<json::string> passages;
};

// A category's records with passages and word lists filled down. The banks never change while
// the app runs, so this is made once per category; its store holds the changed copies.
struct FilledCategory {
    std::vector<RecordRef> records;
    RecordStore store;
};

}  // namespace app
