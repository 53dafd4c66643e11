/*
 * Turns the JSON question banks into records whose known fields have settled types. A bank's name
 * is looked up in a fixed table, its text comes from a reader, and decodeBank parses it, cleans
 * each record and drops those that belong to no paper. QuestionBanks keeps every result, a missing
 * bank included, so references it gives out stay valid as long as it lives. A second table leads
 * from an examination type and category to the bank, or the yearly banks, that serve it.
 */
#include "question_banks.h"

#include <cmath>
#include <cstdint>

#include "lib/store/key_store.h"

namespace app {

namespace {

struct YearlySeries {
    const char* stem;
    const char* idPrefix;
};
// The stem builds the file name and the prefix starts the record ids, so a changed prefix changes
// the id of every record in that series.
constexpr YearlySeries kYearlySeries[] = {{"guide", "e8_1"}, {"leader", "e9_1"}};

std::string yearlyName(std::string_view stem, int year) { return std::string(stem) + "-" + std::to_string(year) + ".json"; }

CategorySource byType(const char* file, int type) { return {CategorySource::Kind::ByType, file, type}; }
CategorySource whole(const char* file) { return {CategorySource::Kind::WholeBank, file, 0}; }
CategorySource yearly(const char* stem) { return {CategorySource::Kind::Yearly, stem, 0}; }

// Worded to follow "<field> is " in fieldTypeProblem; the default covers signed, unsigned and
// floating numbers alike.
const char* kindName(const json::value& v) {
    switch (v.kind()) {
    case json::kind::string: return "a text";
    case json::kind::bool_: return "true/false";
    case json::kind::array: return "a list";
    case json::kind::object: return "an object";
    case json::kind::null: return "null";
    default: return "a number";
    }
}

// Accepts 110 and 110.0 but not 110.5. An unsigned value above INT64_MAX is refused because
// normaliseFields casts what passes here to a signed 64-bit integer.
bool isWhole(const json::value& v) {
    if (v.is_int64()) return true;
    if (v.is_uint64()) return v.get_uint64() <= static_cast<std::uint64_t>(INT64_MAX);
    // Beyond 2^53 a double no longer holds every whole number; no year or Type is that large.
    return v.is_double() && std::fabs(v.get_double()) < 9007199254740992.0 && v.get_double() == std::floor(v.get_double());
}

std::string numberText(const json::value& v) {
    if (v.is_int64()) return std::to_string(v.get_int64());
    if (v.is_uint64()) return std::to_string(v.get_uint64());
    return formatNumber(v.get_double());
}

}  // namespace

// Built on the first call and not changed afterwards, which lets findBankFile hand out pointers
// into it.
const std::vector<BankFile>& bankFiles() {
    static const std::vector<BankFile> files = [] {
        std::vector<BankFile> f;
        for (const char* n : {"gsat.json", "gsat-fill.json", "ast.json", "ast-fill.json", "ast-structure.json",
                              "tvee.json", "tvet2.json", "cap.json", "civil.json"}) {
            f.push_back({n});
        }
        // Only the 國中教育會考 bank writes its years as Z.
        for (auto& b : f) b.yearInZ = b.name == "cap.json";
        for (const auto& s : kYearlySeries) {
            for (int y = kFirstYearlyBank; y <= kLastYearlyBank; ++y) f.push_back({yearlyName(s.stem, y), y, s.idPrefix});
        }
        return f;
    }();
    return files;
}

const BankFile* findBankFile(std::string_view name) {
    for (const auto& f : bankFiles()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// Only meaningful for a Yearly source, where file is a stem: "guide" gives "guide-110.json" first
// and "guide-100.json" last, the reverse of the order in bankFiles.
std::vector<std::string> CategorySource::yearlyFiles() const {
    std::vector<std::string> out;
    for (int y = kLastYearlyBank; y >= kFirstYearlyBank; --y) out.push_back(yearlyName(file, y));
    return out;
}

// The numbers must match the Type values in the bank files, so they are not renumbered where a
// category has a bank of its own: 學測 goes from 2 to 4 because 文意選填 comes from gsat-fill.json.
const std::vector<NamedCategory>& bankCategories() {
    static const std::vector<NamedCategory> table = {
        {"學測", "詞彙題", byType("gsat.json", 1)},
        {"學測", "綜合測驗(克漏字)", byType("gsat.json", 2)},
        {"學測", "文意選填", whole("gsat-fill.json")},
        {"學測", "閱讀測驗", byType("gsat.json", 4)},
        {"指考", "詞彙題", byType("ast.json", 1)},
        {"指考", "綜合測驗(克漏字)", byType("ast.json", 2)},
        {"指考", "文意選填", whole("ast-fill.json")},
        {"指考", "篇章結構", whole("ast-structure.json")},
        {"指考", "閱讀測驗", byType("ast.json", 5)},
        {"統測", "詞彙題", byType("tvee.json", 1)},
        {"統測", "對話題", byType("tvee.json", 2)},
        {"統測", "綜合測驗(克漏字)", byType("tvee.json", 3)},
        {"統測", "閱讀測驗", byType("tvee.json", 4)},
        {"二技", "詞彙題", byType("tvet2.json", 1)},
        {"二技", "對話題", byType("tvet2.json", 2)},
        {"二技", "綜合測驗(克漏字)", byType("tvet2.json", 3)},
        {"二技", "閱讀測驗", byType("tvet2.json", 4)},
        {"國中教育會考", "詞彙題", byType("cap.json", 1)},
        {"國中教育會考", "題組", byType("cap.json", 2)},
        {"高普考", "高考 - 詞彙題", byType("civil.json", 1)},
        {"高普考", "高考 - 題組", byType("civil.json", 2)},
        {"高普考", "普考 - 詞彙題", byType("civil.json", 3)},
        {"高普考", "普考 - 題組", byType("civil.json", 4)},
        {"導遊領隊", "導遊人員 - 詞彙題", yearly("guide")},
        {"導遊領隊", "領隊人員 - 詞彙題", yearly("leader")},
    };
    return table;
}

// Both names must match exactly, since a category such as 詞彙題 occurs under several examination
// types.
std::optional<CategorySource> categorySource(std::string_view examType, std::string_view category) {
    for (const auto& c : bankCategories()) {
        if (c.examType == examType && c.category == category) return c.source;
    }
    return std::nullopt;
}

// Nothing is returned for a field the app does not rely on; normaliseFields then leaves it as it
// is, whatever its type.
std::optional<FieldKind> fieldKind(std::string_view key) {
    // Called for every field of every record at load, so it looks at the length first.
    switch (key.size()) {
    case 1:
        if (key[0] == 'Z') return FieldKind::Year;
        // N, Q and R are text like the option letters.
        if (key[0] >= 'A' && key[0] <= 'Y') return FieldKind::Text;
        return std::nullopt;
    case 2:
        if (key == "ZZ") return FieldKind::Year;
        if (key == "QQ" || key == "RR") return FieldKind::Text;
        if (key == "SE") return FieldKind::SortPosition;
        return std::nullopt;
    case 4:
        if (key == "Type") return FieldKind::WholeNumber;
        if (key == "Link") return FieldKind::Text;
        return std::nullopt;
    // The length counts bytes, not characters: 科目 takes six in UTF-8, so it cannot have a case of
    // its own at 2.
    default:
        if (key == "科目") return FieldKind::Text;
        return std::nullopt;
    }
}

namespace {

// A null fits no kind, so callers deal with null before asking.
bool fits(FieldKind kind, const json::value& v) {
    switch (kind) {
    case FieldKind::Text: return v.is_string() || v.is_number();
    case FieldKind::Year:
    case FieldKind::WholeNumber: return isWhole(v);
    case FieldKind::SortPosition: return v.is_number() || v.is_string();
    }
    return false;
}

}  // namespace

// A ZZ of "110" gives "ZZ is a text, not a whole number", while 110.5 gives "ZZ is not a whole
// number".
std::optional<std::string> fieldTypeProblem(std::string_view key, const json::value& v) {
    auto kind = fieldKind(key);
    if (!kind || v.is_null() || fits(*kind, v)) return std::nullopt;
    std::string out(key);
    out += " is ";
    switch (*kind) {
    case FieldKind::Text: return out.append(kindName(v)).append(", not a text");
    case FieldKind::Year:
    case FieldKind::WholeNumber:
        if (v.is_number()) return out.append("not a whole number");
        return out.append(kindName(v)).append(", not a whole number");
    case FieldKind::SortPosition: return out.append(kindName(v)).append(", not a number");
    }
    return out;
}

namespace {

// Returns how many fields were removed for their type; a null is removed too but not counted, as
// it only means the field is missing.
int normaliseFields(json::object& record) {
    int wrong = 0;
    // Erasing during the loop would disturb the iteration, so the keys are collected as copies and
    // erased after it.
    std::vector<std::string> drop;
    for (auto& [key, value] : record) {
        auto kind = fieldKind(key);
        if (!kind) continue;
        if (value.is_null()) {
            drop.emplace_back(key);
        } else if (!fits(*kind, value)) {
            drop.emplace_back(key);
            ++wrong;
        } else if (value.is_number()) {
            if (*kind == FieldKind::Text) {
                value = numberText(value);
            } else if (*kind != FieldKind::SortPosition && !value.is_int64()) {
                value = value.is_uint64() ? static_cast<std::int64_t>(value.get_uint64())
                                          : static_cast<std::int64_t>(value.get_double());
            }
        }
    }
    for (const auto& k : drop) record.erase(k);
    return wrong;
}

void yearFromZ(json::object& record) {
    if (!record.contains("ZZ")) {
        if (auto it = record.find("Z"); it != record.end()) record["ZZ"] = it->value();
    }
}

}  // namespace

int normaliseRecord(json::object& record, const BankFile& file) {
    int wrong = normaliseFields(record);
    // Must follow the cleaning: a null or wrong-typed ZZ is gone by then and no longer hides a
    // usable Z.
    if (file.yearInZ) yearFromZ(record);
    return wrong;
}

int normaliseRecord(json::object& record) {
    int wrong = normaliseFields(record);
    yearFromZ(record);
    return wrong;
}

// Serves only a bank that decoded, hence both flags are true. Moving the unique_ptr leaves the
// arena at its address, which the records go on using.
DecodedBank::DecodedBank(std::unique_ptr<json::monotonic_resource> a, json::array&& r, std::vector<size_t> p,
                         int dropped, int wrong)
    : found(true),
      decoded(true),
      arena(std::move(a)),
      records(std::move(r)),  // a move keeps the records in the arena
      positions(std::move(p)),
      droppedRecords(dropped),
      wrongFields(wrong) {}

// Without text the bank stays not found; text that is no JSON array gives found but not decoded;
// otherwise both are set, even if every record was dropped.
DecodedBank decodeBank(const BankFile& file, const std::optional<std::string>& text) {
    DecodedBank bank;
    if (!text) return bank;
    bank.found = true;
    // A bank lives as long as the app and is only copied from, so its values come from one
    // arena the bank owns: decoding is faster and the bank is freed at once, without a walk.
    auto arena = std::make_unique<json::monotonic_resource>(text->size() * 2);
    std::error_code ec;
    // Declared after the arena so that it is destroyed first when the function returns early.
    json::value parsed = json::parse(*text, ec, json::storage_ptr(arena.get()), jsonParseOptions());
    if (ec || !parsed.is_array()) return bank;

    // The records stay where the parser put them; only the few unusable ones are erased.
    json::array& items = parsed.get_array();
    std::vector<size_t> positions;
    positions.reserve(items.size());
    int dropped = 0, wrong = 0;
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        json::object* o = items[i].if_object();
        bool keep = o != nullptr;
        if (o) {
            // Counted before the decision to keep the record, so the total includes fields of
            // records that are then dropped.
            wrong += normaliseRecord(*o, file);
            // The third item of guide-110.json gets the id "e8_1_110_3", even if an item before it
            // was dropped, because the id uses i and not kept.
            if (file.yearly()) {
                // The yearly banks carry neither year nor id: both follow from the file and
                // the record's place in it, so they stay the same however records are edited.
                (*o)["ZZ"] = file.year;
                (*o)["N"] = file.idPrefix + "_" + std::to_string(file.year) + "_" + std::to_string(i + 1);
            } else {
                // A record without a year belongs to no paper.
                keep = o->contains("ZZ");
            }
        }
        if (!keep) {
            ++dropped;
            continue;
        }
        // Closes the gaps in place: if the second of four items is dropped, the third and fourth
        // move to indexes 1 and 2 and positions becomes 1, 3, 4. The test avoids moving an item
        // onto itself.
        if (kept != i) items[kept] = std::move(items[i]);
        ++kept;
        positions.push_back(i + 1);
    }
    // Cuts off the leftover tail, so that records and positions have the same length and share
    // their indexes.
    items.resize(kept);
    return DecodedBank(std::move(arena), std::move(items), std::move(positions), dropped, wrong);
}

std::optional<std::string> bankLossReport(const std::string& fileName, const DecodedBank& bank) {
    // Tested first because a missing bank also has decoded false and would otherwise be reported
    // as unreadable.
    if (!bank.found) return "Question bank " + fileName + " is missing";
    if (!bank.decoded) return "Question bank " + fileName + " does not decode as a list of questions";
    if (bank.droppedRecords == 0 && bank.wrongFields == 0) return std::nullopt;
    return "Question bank " + fileName + ": records dropped: " + std::to_string(bank.droppedRecords) +
           ", fields of the wrong type ignored: " + std::to_string(bank.wrongFields);
}

// A failed bank is cached as well, so it is neither read nor logged again.
const DecodedBank& QuestionBanks::bank(const std::string& fileName) {
    if (auto it = banks_.find(fileName); it != banks_.end()) return it->second;
    const BankFile* file = findBankFile(fileName);
    // A name outside the table is read as a main bank: no made ids, and Z is not taken as the
    // year.
    BankFile plain{fileName};
    DecodedBank decoded = decodeBank(file ? *file : plain, reader_(fileName));
    if (auto loss = bankLossReport(fileName, decoded); loss && log_) log_(*loss);
    // A map does not move its entries when it grows, so references returned earlier remain good.
    return banks_.emplace(fileName, std::move(decoded)).first->second;
}

// On later calls make is ignored, so a key must always stand for the same category.
const FilledCategory& QuestionBanks::filledCategory(const std::string& key,
                                                   const std::function<void(FilledCategory&)>& make) {
    auto it = filled_.find(key);
    if (it == filled_.end()) {
        auto made = std::make_unique<FilledCategory>();
        // Runs before the entry is stored; if it throws, nothing is cached and the next call tries
        // again.
        make(*made);
        it = filled_.emplace(key, std::move(made)).first;
    }
    return *it->second;
}

QuestionBanks& questionBanks(App& app) {
    const std::string& dir = app.options.banksDir;
    // Another folder replaces the whole object, and references into the old banks end with it
    // unless its shared pointer is held elsewhere.
    if (!app.g.questionBanks || app.g.questionBanks->origin() != dir) {
        // The reader and the log function keep this reference, so the platform must outlive the
        // banks.
        engine::Platform& platform = app.platform;
        BankReader reader;
        if (dir.empty()) {
            reader = [&platform](const std::string& name) { return platform.readResource("banks/" + name); };
        } else {
            std::string base = dir.back() == '/' ? dir : dir + "/";
            reader = [&platform, base](const std::string& name) { return platform.readFile(base + name); };
        }
        app.g.questionBanks = std::make_shared<QuestionBanks>(
            std::move(reader), [&platform](const std::string& line) { platform.log(line); }, dir);
    }
    return *app.g.questionBanks;
}

}  // namespace app
