/*
 * Judges stored progress against two constant tables of rules, one for key files and one for table
 * files. A lookup by name gives a pointer into those tables, which stays valid for the whole run,
 * and the other functions measure text or parsed JSON against that rule. There are two degrees of
 * strictness: the check functions refuse a whole file for one bad entry, while readTable drops the
 * entries its readers could not take and keeps the rest. Nothing here changes after start-up, so
 * calls may come in any order.
 */
#include "progress_schema.h"

#include <array>
#include <cmath>

#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "store_names.h"

namespace app::progress {

namespace {

// The star icon sets of the appearance screen are 0 to 15.
constexpr double kLastStarType = 15;
// A category offers its most recent 3 to 10 years; 0 stands for "not chosen yet".
constexpr double kMaxYearRange = 10;

// Each row gives name, kind, lowest and highest value, both bounds included. The row ending in
// false is read by KeyStore::readNumber as stored, yet checkKeyFile still holds it to its range: a
// stored 6 reads as 6 but is refused as a file. The array's size must grow with a new row.
constexpr std::array<KeyRule, 14> kKeyRules{{
    {keys::kRandomOrder, KeyKind::Flag, 0, 1},
    {keys::kSelectRange, KeyKind::Flag, 0, 1},
    {keys::kSelectRangeNum, KeyKind::Whole, 0, kMaxYearRange},
    {keys::kDarkMode, KeyKind::Number, 0, 1},
    {keys::kStarType, KeyKind::Whole, 0, kLastStarType},
    {keys::kRewardStarNum, KeyKind::Whole, 0, kMaxCount},
    {keys::kAutoNextQuestion, KeyKind::Flag, 0, 1},
    {keys::kAutoSaveWrong, KeyKind::Flag, 0, 1},
    {keys::kQuizLabelSize, KeyKind::Number, 0, 100},
    {keys::kSelectDic, KeyKind::Whole, 0, 5, false},
    {keys::kSumUsedTime, KeyKind::Number, 0, kMaxCount},
    {keys::kSumRightNum, KeyKind::Whole, 0, kMaxCount},
    {keys::kSumAllNum, KeyKind::Whole, 0, kMaxCount},
    // The rating rule adds to the count as stored, fractions included.
    {keys::kOpenTimes, KeyKind::Number, 0, kMaxCount},
}};

constexpr std::size_t kMiB = 1u << 20;

// A heavy user of every bank marks some ten thousand questions; the caps leave room for
// twenty times that, and keep one launch with full tables to a few milliseconds a table.
constexpr std::array<TableRule, 6> kTableRules{{
    {tables::kSaveProgress, TableKind::Stars, 200000, 8 * kMiB},
    {tables::kPastExam, TableKind::Hearts, 200000, 8 * kMiB},
    {tables::kNotebook, TableKind::Notes, 200000, 32 * kMiB},
    {tables::kStatistics, TableKind::Records, 1000, 4 * kMiB},
    {tables::kThemeColour, TableKind::Colour, 3, 1024},
    {tables::kCompletionSuffix, TableKind::Completion, 4000, 1 * kMiB},
}};

// Infinity passes this test and NaN fails it, so callers also need a range or finiteness check.
bool isWhole(double v) { return std::floor(v) == v; }

bool wholeIn(const json::value& v, double min, double max) {
    auto n = asNumber(v);
    return n && isWhole(*n) && *n >= min && *n <= max;
}

// Counts bytes, not characters: a key of 85 three-byte UTF-8 characters (255 bytes) fits, one of
// 86 does not.
bool fitsKey(std::string_view key) { return !key.empty() && key.size() <= kMaxKeyBytes; }

// All four members must be there with the right type; further members are ignored.
bool recordFits(const json::value& v) {
    const json::object* o = v.if_object();
    if (!o) return false;
    auto n = o->find("n");
    auto t = o->find("t");
    auto w = o->find("w");
    auto r = o->find("r");
    if (n == o->end() || !n->value().is_string() || n->value().get_string().size() > kMaxRecordTitleBytes) return false;
    if (t == o->end() || !t->value().is_string() || t->value().get_string().size() > 32) return false;
    // The end() tests come first because an end iterator must not be dereferenced.
    if (w == o->end() || r == o->end() || !wholeIn(w->value(), 0, kMaxCount) || !wholeIn(r->value(), 0, kMaxCount)) {
        return false;
    }
    // wholeIn has shown that both are numbers, so the dereferences hold a value. A record with 0
    // and 0 is refused, one with 0 and 1 fits.
    return *asNumber(w->value()) + *asNumber(r->value()) >= 1;
}

}  // namespace

std::span<const KeyRule> keyRules() { return kKeyRules; }

// A null result is an ordinary answer: readNumber then parses the text without a range, and
// checkProgressFile goes on to the tables.
const KeyRule* keyRule(std::string_view name) {
    for (const auto& r : kKeyRules) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

bool fits(const KeyRule& rule, double value) {
    // NaN would slip through both comparisons, since each is false for it, so finiteness is tested
    // first.
    if (!std::isfinite(value) || value < rule.min || value > rule.max) return false;
    switch (rule.kind) {
        case KeyKind::Flag: return value == 0 || value == 1;
        case KeyKind::Whole: return isWhole(value);
        case KeyKind::Number: return true;
    }
    return false;
}

// Inherits parseNumber's tolerance: " 0x1 " is trimmed, read as 1 and fits a Flag, while "2"
// parses but does not.
std::optional<double> keyValue(const KeyRule& rule, const std::string& text) {
    auto v = parseNumber(text);
    if (!v || !fits(rule, *v)) return std::nullopt;
    return v;
}

std::span<const TableRule> tableRules() { return kTableRules; }

bool isCompletionFileName(std::string_view fileName) {
    const std::string_view suffix = tables::kCompletionSuffix;
    // The <= turns away the bare suffix, so the code below has at least one character.
    if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix)) return false;
    std::string_view code = fileName.substr(0, fileName.size() - suffix.size());
    if (code.size() > 64) return false;
    for (char c : code) {
        // Spelled-out ranges do not depend on the locale, and the bytes of non-ASCII letters fall
        // outside them.
        bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

const TableRule* tableRule(std::string_view fileName) {
    for (const auto& r : kTableRules) {
        // The Completion row's name is a suffix, not a file name, so it must not match by
        // equality.
        if (r.kind != TableKind::Completion && r.name == fileName) return &r;
    }
    // back() relies on the Completion row staying last in kTableRules; a row added after it would
    // be handed out for these files instead.
    return isCompletionFileName(fileName) ? &kTableRules.back() : nullptr;
}

// The strict test, used for whole files and for the colour in readTable. The colour's case ignores
// the key, which is why its callers pass an empty one.
bool entryFits(const TableRule& rule, std::string_view key, const json::value& value) {
    switch (rule.kind) {
        case TableKind::Stars: return fitsKey(key) && wholeIn(value, 1, 3);
        case TableKind::Hearts: return fitsKey(key) && wholeIn(value, 1, 1);
        case TableKind::Notes: {
            const json::string* s = value.if_string();
            return fitsKey(key) && s && !s->empty() && s->size() <= kMaxNoteBytes;
        }
        case TableKind::Records: {
            const json::array* a = value.if_array();
            if (!fitsKey(key) || !a || a->size() > kMaxRecordsPerCategory) return false;
            // One bad record refuses the category's whole list; an empty list fits.
            for (const auto& r : *a) {
                if (!recordFits(r)) return false;
            }
            return true;
        }
        case TableKind::Colour: {
            auto n = asNumber(value);
            return n && *n >= 0 && *n <= 1;
        }
        case TableKind::Completion: return fitsKey(key) && wholeIn(value, 0, kMaxCount);
    }
    return false;
}

namespace {

// Whether a stored entry is of the type its readers take. The readers then read it as they
// always have (a stored 7 shows three stars); entries of another type count as missing
// anyway, so leaving them out changes nothing the user sees.
bool typeFits(const TableRule& rule, std::string_view key, const json::value& value) {
    if (!fitsKey(key)) return false;
    switch (rule.kind) {
        case TableKind::Stars:
        case TableKind::Hearts: return asNumber(value).has_value();
        case TableKind::Notes: {
            const json::string* s = value.if_string();
            // Unlike entryFits, this lets an empty note through, so readTable keeps it.
            return s && s->size() <= kMaxNoteBytes;
        }
        case TableKind::Records: return value.is_array();
        case TableKind::Completion: return asNumber(value).has_value();
        // readTable deals with the colour before it gets here.
        case TableKind::Colour: return true;
    }
    return false;
}

}  // namespace

// Returns an array for the colour and an object for every other kind, whatever was stored;
// ProgressStore::adopt relies on that when it calls as_object.
json::value readTable(const TableRule& rule, json::value stored) {
    if (rule.kind == TableKind::Colour) {
        const json::array* a = stored.if_array();
        // The colour is all or nothing: [0.2, 0.5, 1.5] gives an empty list, because two numbers
        // out of three make no colour.
        if (!a || a->size() != 3) return json::array();
        for (const auto& v : *a) {
            if (!entryFits(rule, {}, v)) return json::array();
        }
        return stored;
    }
    json::object* o = stored.if_object();
    if (!o) return json::object();
    // The usual case: a table within its cap whose entries all pass is handed back whole, without
    // being rebuilt.
    bool clean = o->size() <= rule.maxEntries;
    for (const auto& kv : *o) {
        if (!clean) break;
        clean = typeFits(rule, kv.key(), kv.value());
    }
    if (clean) return stored;
    json::object kept;
    for (auto& kv : *o) {
        // Counts what was kept, not what was looked at, so dropped entries use up no room: with a
        // cap of 1000, the first 1000 that pass stay.
        if (kept.size() >= rule.maxEntries) break;
        if (typeFits(rule, kv.key(), kv.value())) kept.emplace(kv.key(), std::move(kv.value()));
    }
    return kept;
}

std::optional<std::string> checkKeyFile(std::string_view name, const std::string& text) {
    const KeyRule* rule = keyRule(name);
    if (!rule) return std::string(name) + " is no progress key";
    if (text.size() > kMaxKeyFileBytes) return std::string(name) + " is too long";
    if (!keyValue(*rule, text)) return std::string(name) + " holds a value out of its range";
    return std::nullopt;
}

std::optional<std::string> checkTableFile(std::string_view name, const std::string& text) {
    const TableRule* rule = tableRule(name);
    if (!rule) return std::string(name) + " is no progress table";
    // Size is tested before parsing, so an oversized text never reaches the parser.
    if (text.size() > rule->maxBytes) return std::string(name) + " is larger than a progress table may be";
    auto v = parseJson(text);
    if (!v) return std::string(name) + " does not decode";
    // The colour is a list, so it must be settled before the object test below, which would refuse
    // it.
    if (rule->kind == TableKind::Colour) {
        const json::array* a = v->if_array();
        if (!a || a->size() != 3) return std::string(name) + " is not three numbers";
        for (const auto& c : *a) {
            if (!entryFits(*rule, {}, c)) return std::string(name) + " holds a colour out of its range";
        }
        return std::nullopt;
    }
    const json::object* o = v->if_object();
    if (!o) return std::string(name) + " is not a table";
    if (o->size() > rule->maxEntries) return std::string(name) + " holds more entries than a progress table may";
    for (const auto& kv : *o) {
        if (!entryFits(*rule, kv.key(), kv.value())) return std::string(name) + " holds an entry out of its range";
    }
    return std::nullopt;
}

std::optional<std::string> checkProgressFile(std::string_view name, const std::string& text) {
    // Keys are tried first; a name that is neither key nor table gets its reason from
    // checkTableFile.
    if (keyRule(name)) return checkKeyFile(name, text);
    return checkTableFile(name, text);
}

}  // namespace app::progress
