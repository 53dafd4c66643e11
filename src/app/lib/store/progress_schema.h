#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace app::progress {

namespace json = boost::json;

// The names that hold what a user has earned and chosen, each with what its value may be.
// Every read of one of them goes through these rules (a value outside them reads as missing),
// and so does every file an archive brings in (a value outside them refuses the archive).

// What a key file holds.
enum class KeyKind {
    Flag,    // 0 or 1
    Whole,   // a whole number within the range
    Number,  // any finite number within the range
};

struct KeyRule {
    std::string_view name;
    KeyKind kind;
    double min;
    double max;
    // Whether a read takes a value outside the rule as missing. The dictionary choice is
    // read as stored: a number its reader cannot use opens nothing and stays, so a choice
    // made by a later version survives.
    bool checkedOnRead = true;
};

// The progress key files, in a fixed order.
std::span<const KeyRule> keyRules();
const KeyRule* keyRule(std::string_view name);
// Whether a number fits the rule: of the kind and within the range ("1e44" fits none).
bool fits(const KeyRule& rule, double value);
// The stored text as the rule reads it: the number when it is one that fits, else nothing.
std::optional<double> keyValue(const KeyRule& rule, const std::string& text);

// What a progress table holds, by the shape of its entries.
enum class TableKind {
    Stars,       // "saveProgress.json": question id -> 1, 2 or 3
    Hearts,      // "pastExam.json": question id -> 1
    Notes,       // "notebook.json": question id -> a note, never empty
    Records,     // "statistics.json": category key -> up to 30 quiz records
    Colour,      // "rgbs.json": three numbers from 0 to 1
    Completion,  // a category's "_starCount.json": figure name -> whole number
};

struct TableRule {
    std::string_view name;  // the file; for Completion the suffix after the category code
    TableKind kind;
    std::size_t maxEntries;  // entries of the object (the colour: its three numbers)
    std::size_t maxBytes;    // the whole file
};

// Caps every entry of a table keeps to: a key is a question id or a category key, a note is
// what a person types.
inline constexpr std::size_t kMaxKeyBytes = 256;
inline constexpr std::size_t kMaxNoteBytes = 64u << 10;
inline constexpr std::size_t kMaxRecordsPerCategory = 30;
inline constexpr std::size_t kMaxRecordTitleBytes = 256;
inline constexpr double kMaxCount = 9007199254740992.0;  // 2^53: adding one stays exact

std::span<const TableRule> tableRules();
// The rule of a table file by its name; a category's completion file by its suffix, when the
// code before it is one the app would write (see isCompletionFileName).
const TableRule* tableRule(std::string_view fileName);
// A category code followed by "_starCount.json": the code is 1 to 64 letters, digits, '_' or
// '-', so that no name with a line break, a dot or a folder passes.
bool isCompletionFileName(std::string_view fileName);

// Whether one entry of a table fits its rule.
bool entryFits(const TableRule& rule, std::string_view key, const json::value& value);

// The table as the app reads it: anything but an object (the colour: a list) is empty, and
// entries that do not fit are left out. Entries past the cap are left out too, so a table
// never grows past what the app would keep.
json::value readTable(const TableRule& rule, json::value stored);

// Why stored text is not a sound value of its name, or nothing when it is. Names outside the
// tables above are no progress names and get a reason too.
std::optional<std::string> checkKeyFile(std::string_view name, const std::string& text);
std::optional<std::string> checkTableFile(std::string_view name, const std::string& text);
std::optional<std::string> checkProgressFile(std::string_view name, const std::string& text);

}  // namespace app::progress
