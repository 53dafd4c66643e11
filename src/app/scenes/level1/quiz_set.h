#pragma once

#include <cstdint>
#include <vector>

#include "scenes/level1/paper_list.h"

namespace app {

enum class SetMode { Ordinary, Hearts, Notes, Stars };

struct SetRequest {
    SetMode mode = SetMode::Ordinary;
    int starLevel = 0;       // Stars: the most stars a question may have (0, 1 or 2)
    bool randomRow = false;  // the mix of all papers: always shuffled, at most 80 questions
    bool shuffle = true;     // key file setting_random reads 0
    std::uint32_t seed = 0;  // the time of the set start in whole seconds
};

inline constexpr size_t kRandomSetSize = 80;

// Whether a question belongs to a set of the mode (before hidden questions are dealt with).
bool keptByMode(const json::object& record, SetMode mode, int starLevel, const QuestionMarks& marks);
bool keptByMode(std::string_view id, SetMode mode, int starLevel, const QuestionMarks& marks);

// Passage groups, as index ranges [begin, end): a new group starts at the first record, at
// a record without a passage, and where the passage changes.
std::vector<std::pair<size_t, size_t>> passageGroups(std::span<const RecordRef> records);
std::vector<std::pair<size_t, size_t>> passageGroups(const json::array& records);

// The order value of a record: missing is 0, a number or a numeric text is itself; nothing
// when it is not a whole number from 0 to 50 (the record then drops out of the set).
std::optional<int> sortPosition(const json::object& record);

// Replaces the fields QQ, Q, A to F and R of each record that the update table names.
void applyUpdates(json::array& records, const json::object& updates);

// The quiz set from a pool of records, in this order: filter by mode; hidden questions out
// (ordinary, stars) or last (hearts, notes); passage groups shuffled; the random row cut to
// 80; questions with several answers last (ordinary only); ordered by SE; texts converted;
// downloaded updates applied last, so that their texts stay exactly as downloaded. Only the
// records the set takes are copied: the set is the caller's own.
json::array assembleQuizSet(std::span<const RecordRef> pool, const SetRequest& request, const QuestionMarks& marks,
                            const json::object& updates);
json::array assembleQuizSet(const json::array& pool, const SetRequest& request, const QuestionMarks& marks,
                            const json::object& updates);

// How many of the records a stars set of the level would take, hidden questions included.
int starLevelCount(std::span<const RecordRef> records, int starLevel, const QuestionMarks& marks);

}  // namespace app
