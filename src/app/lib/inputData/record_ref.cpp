/*
 * Builds light references to bank records and turns one into an independent copy when a caller
 * needs its own.
 */
#include "record_ref.h"

#include "examination_questions.h"
#include "question_record.h"

namespace app {

namespace {

const json::string* ownPassage(const json::object& record) {
    auto it = record.find(field::kPassage);
    return it == record.end() ? nullptr : it->value().if_string();
}

}  // namespace

json::object RecordRef::copy() const {
    // The default storage: bank records live in their bank's arena, which a copy must not grow.
    json::object out(*record, json::storage_ptr());
    // Compares addresses, not texts: a passage that is the record's own was copied already, and
    // only one from elsewhere must be written in.
    if (passage && passage != ownPassage(*record)) out[field::kPassage] = *passage;
    return out;
}

RecordRef referTo(const json::object& record) {
    RecordRef r{&record, ownPassage(record)};
    // This view and the passage pointer reach into the record, which must stay in place and
    // unchanged.
    r.id = questionIdView(record);
    r.year = recordYear(record);
    r.offered = offeredInSets(record);
    r.hasSubject = record.contains(field::kSubject);
    return r;
}

std::vector<RecordRef> referTo(const json::array& records) {
    std::vector<RecordRef> out;
    out.reserve(records.size());
    for (const auto& v : records) {
        const json::object* o = v.if_object();
        // The empty entry keeps each index equal to the array's; callers must check record before
        // using it.
        out.push_back(o ? referTo(*o) : RecordRef{});
    }
    return out;
}

}  // namespace app
