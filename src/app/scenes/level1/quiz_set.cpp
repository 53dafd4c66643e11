/*
 * Builds the questions of a quiz from a row's records: it filters them by mode, optionally
 * shuffles them, orders them and returns finished copies. assembleQuizSet does this on light
 * references and copies only the chosen records at the end, so the pool is never changed.
 * Questions sharing a passage are shuffled as one group, found by groupsBy. The later steps use
 * stable sorting, so the shuffled order survives wherever the sort keys are equal.
 */
#include "scenes/level1/quiz_set.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "lib/inputData/question_record.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "scenes/level1/text_conversion.h"

namespace app {

namespace {

// Also the upper limit accepted by sortPosition, so hidden questions sort behind every lower
// position. Among records at 50 the earlier order decides.
constexpr int kHiddenSortPosition = 50;

// Groups over any sequence, given the passage of each element.
template <class PassageAt>
std::vector<std::pair<size_t, size_t>> groupsBy(size_t size, PassageAt passageAt) {
    // Pairs are begin and end, with the end excluded. Passages P, P, empty, empty, Q give {0, 2},
    // {2, 3}, {3, 4}, {4, 5}.
    std::vector<std::pair<size_t, size_t>> groups;
    std::string_view previous;
    for (size_t i = 0; i < size; ++i) {
        std::string_view passage = passageAt(i);
        // Records of one group mostly share the very text: no need to compare it.
        bool same = passage.data() == previous.data() ? passage.size() == previous.size() : passage == previous;
        // Questions without a passage each stand alone, though their texts are equal. The test for
        // i == 0 ensures that groups.back() below always has an element.
        if (i == 0 || passage.empty() || !same) {
            groups.push_back({i, i + 1});
        } else {
            groups.back().second = i + 1;
        }
        previous = passage;
    }
    return groups;
}

}  // namespace

bool keptByMode(const json::object& record, SetMode mode, int starLevel, const QuestionMarks& marks) {
    return keptByMode(questionIdView(record), mode, starLevel, marks);
}

// starLevel counts only in Stars mode and is inclusive: level 1 keeps questions with 1 star or
// fewer.
bool keptByMode(std::string_view id, SetMode mode, int starLevel, const QuestionMarks& marks) {
    switch (mode) {
    case SetMode::Ordinary: return true;
    case SetMode::Hearts: return marks.hasHeart(id);
    case SetMode::Notes: return marks.hasNote(id);
    case SetMode::Stars: return marks.starsOf(id) <= starLevel;
    }
    // Reached only by a value outside the listed modes, which keeps nothing.
    return false;
}

std::vector<std::pair<size_t, size_t>> passageGroups(std::span<const RecordRef> records) {
    return groupsBy(records.size(), [&](size_t i) { return records[i].passageText(); });
}

// The temporary references end with this call, but the result holds only positions, so it stays
// usable.
std::vector<std::pair<size_t, size_t>> passageGroups(const json::array& records) {
    return passageGroups(referTo(records));
}

// A missing or null position is 0, and text is parsed as a number. Values such as -1, 3.5 or 51
// give nothing, which makes assembleQuizSet drop the record.
std::optional<int> sortPosition(const json::object& record) {
    auto it = record.find(field::kSortPosition);
    if (it == record.end() || it->value().is_null()) return 0;
    std::optional<double> n;
    if (it->value().is_number()) n = it->value().to_number<double>();
    if (const json::string* s = it->value().if_string()) n = parseNumber(std::string(*s));
    if (!n || !(*n >= 0 && *n <= kHiddenSortPosition) || *n != std::floor(*n)) return std::nullopt;
    return static_cast<int>(*n);
}

// Every element of records must be an object. Only the listed keys are taken over, so an update
// cannot change SE or add other fields.
void applyUpdates(json::array& records, const json::object& updates) {
    static constexpr std::string_view kUpdatable[] = {"QQ", "Q", "A", "B", "C", "D", "E", "F", "R"};
    for (auto& r : records) {
        json::object& record = r.get_object();
        auto entry = updates.find(questionId(record));
        if (entry == updates.end()) continue;
        const json::object* fields = entry->value().if_object();
        if (!fields) continue;
        for (std::string_view key : kUpdatable) {
            auto f = fields->find(key);
            // A number (a numbered blank "7") is taken as its text; anything else would show as
            // nothing, so the bank's text stays.
            if (f == fields->end()) continue;
            // The string is built in the record's own storage, so that assigning it can move the
            // text instead of copying it.
            if (auto text = fieldAsText(f->value())) record[key] = json::string(*text, record.storage());
        }
    }
}

// The order of steps matters: filter, shuffle, cut to size, put several-answer questions last,
// sort by position, then copy, convert and update.
json::array assembleQuizSet(std::span<const RecordRef> pool, const SetRequest& request, const QuestionMarks& marks,
                            const json::object& updates) {
    bool reviewOfMarks = request.mode == SetMode::Hearts || request.mode == SetMode::Notes;
    // The set is chosen on references; a hidden question of a review set goes last.
    struct Pick {
        const RecordRef* ref;
        bool hidden;
    };
    // Picks point into the pool, which must stay unchanged until the copies are made.
    std::vector<Pick> set;
    set.reserve(pool.size());
    for (const auto& r : pool) {
        if (!keptByMode(r.id, request.mode, request.starLevel, marks)) continue;
        bool hidden = marks.isHidden(r.id);
        // Hidden questions are dropped from ordinary and star sets but kept when reviewing hearts
        // or notes, where the user could otherwise not reach them.
        if (hidden && !reviewOfMarks) continue;
        set.push_back({&r, hidden});
    }

    if (request.shuffle || request.randomRow) {
        // Grouped after filtering, so two questions of one passage also join when the one between
        // them was left out.
        auto groups = groupsBy(set.size(), [&](size_t i) { return set[i].ref->passageText(); });
        std::mt19937 random(request.seed);
        // Walks down from the last group, swapping each with a random one at or before it, which
        // gives every order the same chance. The seed fixes the result for a given pool and
        // standard library.
        for (size_t i = groups.size(); i >= 2; --i) {
            std::uniform_int_distribution<size_t> pick(0, i - 1);
            std::swap(groups[i - 1], groups[pick(random)]);
        }
        std::vector<Pick> shuffled;
        shuffled.reserve(request.randomRow ? std::min(set.size(), 2 * kRandomSetSize) : set.size());
        for (const auto& [begin, end] : groups) {
            shuffled.insert(shuffled.end(), set.begin() + static_cast<std::ptrdiff_t>(begin),
                            set.begin() + static_cast<std::ptrdiff_t>(end));
            // Groups are added whole until the limit is passed, so the rest need not be copied;
            // the resize below then trims the excess.
            if (request.randomRow && shuffled.size() > kRandomSetSize) break;
        }
        set = std::move(shuffled);
    }
    if (request.randomRow && set.size() > kRandomSetSize) set.resize(kRandomSetSize);

    if (request.mode == SetMode::Ordinary) {
        // Comes after the cut, so it changes the order of a random set but not which questions are
        // in it.
        std::stable_partition(set.begin(), set.end(), [](const Pick& p) { return !hasSeveralAnswers(**p.ref); });
    }

    // Stable by SE over 0..50; a record with any other SE is in no set.
    std::vector<std::pair<int, size_t>> order;
    order.reserve(set.size());
    for (size_t i = 0; i < set.size(); ++i) {
        // A hidden question takes 50 whatever its own SE says, so an unusable SE does not remove
        // it.
        std::optional<int> se = set[i].hidden ? kHiddenSortPosition : sortPosition(**set[i].ref);
        if (se) order.push_back({*se, i});
    }
    // Positions 0, 5, 0 give the first, third and second pick: equal positions keep the order
    // reached so far.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    json::array ordered;
    ordered.reserve(order.size());
    for (const auto& [se, i] : order) {
        json::object record = set[i].ref->copy();
        // Written to the copy, so that its SE agrees with the place it was given.
        if (set[i].hidden) record[field::kSortPosition] = kHiddenSortPosition;
        convertRecordTexts(record);
        ordered.push_back(std::move(record));
    }
    // Runs after the text conversion, so updated texts go in as stored, without passing through
    // convertRecordTexts.
    applyUpdates(ordered, updates);
    return ordered;
}

json::array assembleQuizSet(const json::array& pool, const SetRequest& request, const QuestionMarks& marks,
                            const json::object& updates) {
    return assembleQuizSet(referTo(pool), request, marks, updates);
}

// Shares keptByMode with the sets, so the limit is inclusive here too: star counts 0, 1 and 3 at
// level 1 give 2.
int starLevelCount(std::span<const RecordRef> records, int starLevel, const QuestionMarks& marks) {
    int n = 0;
    for (const auto& r : records) n += keptByMode(r.id, SetMode::Stars, starLevel, marks);
    return n;
}

}  // namespace app
