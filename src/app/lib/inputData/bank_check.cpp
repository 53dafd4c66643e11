/*
 * Checks the question banks and reports what the app would drop, ignore or show wrongly.
 * reviewBanks reads each file once, checks the stored text, then decodes the same text through
 * QuestionBanks to check it by category, by type and for repeated ids. The checks write to one
 * shared Findings list, where a problem is placed by file index and record number, with 0 standing
 * for the file as a whole. The functions outside the unnamed namespace each judge one record,
 * passage or list of years and return their complaints without knowing the file.
 */
#include "bank_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "bank_check_parts.h"
#include "examination_questions.h"
#include "lib/store/key_store.h"
#include "question_record.h"

namespace app {

namespace {

using namespace bankcheck;

std::string quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '"').append(s).append(1, '"');
    return out;
}

// Collects the records of one category, with records and origins kept in step: origins[i] tells
// where records[i] is stored, so a finding can point to the file even after other types have been
// filtered out.
CategoryRecords gather(QuestionBanks& banks, const NamedCategory& cat) {
    CategoryRecords out;
    auto take = [&](const std::string& fileName, bool byType) {
        const BankFile* file = findBankFile(fileName);
        // The index comes from pointer subtraction, so findBankFile must have returned an entry of
        // bankFiles() itself; each file named by a category has to be listed there.
        size_t fileIndex = static_cast<size_t>(file - bankFiles().data());
        const DecodedBank& bank = banks.bank(fileName);
        for (size_t i = 0; i < bank.records.size(); ++i) {
            if (byType && numberField(bank.records[i].get_object(), field::kType) != cat.source.type) continue;
            out.records.push_back(bank.records[i]);
            // positions[i] is used rather than i because the decoded list leaves out dropped
            // records, so its indexes can differ from the places in the file.
            out.origins.push_back({fileIndex, bank.positions[i]});
        }
    };
    switch (cat.source.kind) {
    case CategorySource::Kind::ByType: take(cat.source.file, true); break;
    case CategorySource::Kind::WholeBank: take(cat.source.file, false); break;
    case CategorySource::Kind::Yearly:
        for (const auto& f : cat.source.yearlyFiles()) take(f, false);
        break;
    }
    // Filling down comes after gathering, so it works on this category's own list and leaves the
    // decoded bank as it was.
    if (fillsDownPassages(cat.category)) fillDownPassages(out.records);
    if (fillsDownOptions(cat.category)) fillDownOptions(out.records);
    return out;
}

// Decoding and field types: what the loader drops or ignores.
void checkStored(size_t fileIndex, const std::optional<std::string>& text, Findings& out) {
    const BankFile& file = bankFiles()[fileIndex];
    if (!text) return out.add(fileIndex, 0, "missing");
    auto parsed = parseJson(*text);
    if (!parsed) return out.add(fileIndex, 0, "does not decode as JSON");
    const json::array* items = parsed->if_array();
    if (!items) return out.add(fileIndex, 0, "is not a list of questions");
    if (items->empty()) out.add(fileIndex, 0, "holds no questions");
    // Records are numbered from 1 in findings, as 0 means the whole file.
    for (size_t i = 0; i < items->size(); ++i) {
        const json::object* o = (*items)[i].if_object();
        if (!o) {
            out.add(fileIndex, i + 1, "not an object, dropped");
            continue;
        }
        for (auto& p : fieldProblems(*o)) out.add(fileIndex, i + 1, p + ", ignored");
        if (const json::string* qq = textOf(*o, field::kPassage)) {
            for (auto& p : blankProblems(std::string(*qq))) out.add(fileIndex, i + 1, p);
        }
        for (auto& p : privateUseProblems(*o)) out.add(fileIndex, i + 1, p);
        // A copy is normalised because the year can be stored under more than one name; the checks
        // above look at the record as it was stored.
        json::object shown = *o;
        normaliseRecord(shown);
        if (!file.yearly() && !shown.contains(field::kYear)) out.add(fileIndex, i + 1, "no year (ZZ or Z), dropped");
    }
}

void checkCategory(QuestionBanks& banks, const NamedCategory& cat, ArchiveChecks& archive, Findings& out) {
    CategoryRecords c = gather(banks, cat);
    // The archive checks are given the category before the early return below, so they see empty
    // categories too.
    archive.addCategory(cat, c, out);
    if (c.records.empty()) {
        // A bank that is missing or empty is reported once as a file, not once per category.
        if (cat.source.kind == CategorySource::Kind::ByType && !banks.bank(cat.source.file).records.empty()) {
            const BankFile* file = findBankFile(cat.source.file);
            out.add(static_cast<size_t>(file - bankFiles().data()), 0,
                    "no records of Type " + std::to_string(cat.source.type) + ", so " + cat.category + " has no papers");
        }
        return;
    }
    std::vector<long long> years;
    for (size_t i = 0; i < c.records.size(); ++i) {
        const json::object& r = c.records[i].get_object();
        // The year is noted before records not offered in sets are skipped, which keeps years in
        // step with c.origins for the order check at the end. A record without a year counts as
        // year 0.
        years.push_back(recordYear(r).value_or(0));
        if (!offeredInSets(r)) continue;
        const Origin& at = c.origins[i];
        if (!bankFiles()[at.fileIndex].yearly() && !textOf(r, field::kId)) out.add(at.fileIndex, at.record, "no N (question id)");
        for (auto& p : optionProblems(r)) out.add(at.fileIndex, at.record, p);
        if (auto p = sortPositionProblem(r)) out.add(at.fileIndex, at.record, *p);
        if (const json::string* qq = textOf(r, field::kPassage); qq && *qq == "null") {
            out.add(at.fileIndex, at.record, "passage \"null\" would be shown");
        }
    }
    // The year order is checked only for categories drawn from a single bank, not for those put
    // together from yearly files.
    if (cat.source.kind == CategorySource::Kind::Yearly) return;
    for (const auto& p : yearOrderProblems(years)) {
        out.add(c.origins[p.index].fileIndex, c.origins[p.index].record, p.reason + " (" + cat.category + ")");
    }
}

// Records of a main bank whose Type names no category are never shown.
void checkTypes(QuestionBanks& banks, size_t fileIndex, Findings& out) {
    const BankFile& file = bankFiles()[fileIndex];
    std::set<double> types;
    bool byType = false;
    for (const auto& c : bankCategories()) {
        if (c.source.kind == CategorySource::Kind::ByType && c.source.file == file.name) {
            types.insert(c.source.type);
            byType = true;
        }
    }
    // A bank that no category divides by Type needs none on its records.
    if (!byType) return;
    const DecodedBank& bank = banks.bank(file.name);
    for (size_t i = 0; i < bank.records.size(); ++i) {
        auto t = numberField(bank.records[i].get_object(), field::kType);
        if (!t) {
            out.add(fileIndex, bank.positions[i], "no Type, so in no category");
        } else if (!types.count(*t)) {
            out.add(fileIndex, bank.positions[i], "Type " + formatNumber(*t) + " is no category of this bank");
        }
    }
}

void checkDuplicateIds(QuestionBanks& banks, Findings& out) {
    std::unordered_map<std::string, Origin> first;
    for (size_t f = 0; f < bankFiles().size(); ++f) {
        const DecodedBank& bank = banks.bank(bankFiles()[f].name);
        for (size_t i = 0; i < bank.records.size(); ++i) {
            const json::string* n = textOf(bank.records[i].get_object(), field::kId);
            if (!n) continue;
            // try_emplace keeps the first holder of an id, across all the banks. If records 3, 8
            // and 12 share one, 8 and 12 are each reported as repeating record 3.
            auto [it, isNew] = first.try_emplace(std::string(*n), Origin{f, bank.positions[i]});
            if (isNew) continue;
            out.add(f, bank.positions[i],
                    "N " + quoted(*n) + " is also record " + std::to_string(it->second.record) + " of " +
                        bankFiles()[it->second.fileIndex].name);
        }
    }
}

}  // namespace

std::string describe(const BankFinding& f) {
    if (f.record == 0) return f.file + ": " + f.reason;
    return f.file + ": record " + std::to_string(f.record) + ": " + f.reason;
}

std::vector<std::string> fieldProblems(const json::object& stored) {
    std::vector<std::string> out;
    for (const auto& [key, value] : stored) {
        if (auto p = fieldTypeProblem(key, value)) out.push_back(*p);
    }
    return out;
}

std::vector<std::string> optionProblems(const json::object& record) {
    std::vector<std::string> out;
    size_t shown = shownOptionCount(record);
    for (size_t i = 0; i < shown; ++i) {
        if (!hasValue(record, optionField(i))) out.push_back("option " + std::string(optionField(i)) + " is empty");
    }
    // Looks for an option stranded behind a gap. With 2 options shown, index 2 is the missing one
    // and the search starts at index 3; the first option found there is reported and the rest are
    // left out. As i stays below kMaxOptions, optionField(shown) is in range whenever the message
    // is built.
    for (size_t i = shown + 1; i < kMaxOptions; ++i) {
        if (record.contains(optionField(i))) {
            out.push_back("option " + std::string(optionField(i)) + " is never shown: option " +
                          std::string(optionField(shown)) + " is missing");
            break;
        }
    }
    std::string key = answerKey(record);
    if (key.empty()) {
        if (!hasValue(record, field::kReference)) out.push_back("no answer key (R) and no reference answer (RR)");
        // With no key there are no letters to compare with the options, so the record is finished
        // here.
        return out;
    }
    // A key may hold several letters, and each must point to an option that is shown: with 4
    // shown, a letter of index 4 or more is reported.
    for (char c : key) {
        auto at = optionIndex(c);
        if (!at || *at >= shown) out.push_back("key letter " + quoted(std::string(1, c)) + " has no option");
    }
    return out;
}

// Looks at each word holding a star, with words split at spaces and line breaks only. Stripped of
// stars, "*3.*" becomes "3." and passes; "*3.*," becomes "3.," and is reported for the comma;
// "*12.*" is reported for its number.
std::vector<std::string> blankProblems(const std::string& passage) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < passage.size()) {
        size_t end = passage.find_first_of(" \n", start);
        if (end == std::string::npos) end = passage.size();
        std::string word = passage.substr(start, end - start);
        start = end + 1;
        if (word.find('*') == std::string::npos) continue;
        std::string bare;
        for (char c : word) {
            if (c != '*') bare += c;
        }
        size_t digits = 0;
        while (digits < bare.size() && bare[digits] >= '0' && bare[digits] <= '9') ++digits;
        if (digits == 0 || digits >= bare.size() || bare[digits] != '.') continue;  // a red word, not a blank
        const std::string number = bare.substr(0, digits);
        if (digits + 1 < bare.size()) {
            // Reached when something follows the full stop, whatever the number is, so a word gets
            // at most one complaint.
            out.push_back("blank " + quoted(word) + " has " + quoted(bare.substr(digits + 1)) +
                          " right after it, so it shows as red text, not as blank (" + number + ")");
        } else if (digits > 2 || std::stoi(number) < 1 || std::stoi(number) > 10) {
            // The length test comes first, so stoi is given at most two digits and cannot
            // overflow.
            out.push_back("blank " + quoted(word) + " is not numbered 1 to 10, so it shows as red text");
        }
    }
    return out;
}

std::vector<std::string> privateUseProblems(const json::object& record) {
    std::vector<std::string> out;
    for (const auto& [key, value] : record) {
        const json::string* text = value.if_string();
        if (!text) continue;
        const std::string_view t(*text);
        // U+E000 to U+F8FF are three UTF-8 bytes: EE xx xx, or EF 80..A3 xx.
        for (size_t i = 0; i + 2 < t.size(); ++i) {
            const auto b0 = static_cast<unsigned char>(t[i]), b1 = static_cast<unsigned char>(t[i + 1]),
                       b2 = static_cast<unsigned char>(t[i + 2]);
            // In valid UTF-8 the bytes EE and EF only begin a character, so stepping one byte at a
            // time cannot match in the middle of another one. The limit A3 ends the range: EF A3
            // BF works out as U+F8FF.
            if (b0 != 0xEE && !(b0 == 0xEF && b1 <= 0xA3)) continue;
            const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", cp);
            out.push_back(std::string(key) + " holds the private-use character U+" + hex + ", which no font draws");
            // One finding per field is enough; the scan goes on with the next field.
            break;
        }
    }
    return out;
}

std::optional<std::string> sortPositionProblem(const json::object& record) {
    auto it = record.find("SE");
    // A missing or null SE is no problem. Otherwise it may be a number or a string that parses as
    // one: 12 passes, while 7.5 and 51 are reported.
    if (it == record.end() || it->value().is_null()) return std::nullopt;
    std::optional<double> n = asNumber(it->value());
    if (const json::string* s = it->value().if_string()) n = parseNumber(std::string(*s));
    if (n && *n >= 0 && *n <= 50 && *n == std::floor(*n)) return std::nullopt;
    return "SE " + json::serialize(it->value()) + " is not a whole number from 0 to 50, so the question is in no quiz";
}

std::vector<YearProblem> yearOrderProblems(const std::vector<long long>& years) {
    std::vector<YearProblem> out;
    std::set<long long> seen;
    for (size_t i = 0; i < years.size(); ++i) {
        // Only the places where the year changes are looked at, so a misplaced run of records is
        // reported once, at its first record.
        if (i > 0 && years[i] != years[i - 1]) {
            std::string change = "year " + std::to_string(years[i]) + " after year " + std::to_string(years[i - 1]);
            // This test goes before the comparison because a returning year can also be a later
            // one: in 110, 109, 110 the last entry is reported as split from its group, while in
            // 109, 110 it is reported as out of order.
            if (seen.count(years[i])) {
                out.push_back({i, change + ": the records of one year must be together"});
            } else if (years[i] > years[i - 1]) {
                out.push_back({i, change + ": years must run newest first"});
            }
        }
        seen.insert(years[i]);
    }
    return out;
}

BankReview reviewBanks(const BankReader& read) {
    Findings out;
    ArchiveChecks archive;
    std::vector<std::optional<std::string>> texts;
    for (size_t f = 0; f < bankFiles().size(); ++f) {
        // texts follows the order of bankFiles(), and the lookup given to QuestionBanks depends on
        // that to find a file's text by index.
        texts.push_back(read(bankFiles()[f].name));
        checkStored(f, texts.back(), out);
    }
    // The banks decode the texts already read, so read is called once per file and every check
    // sees the same content. The lambda holds texts by reference, so texts must outlive banks.
    QuestionBanks banks([&texts](const std::string& name) {
        const BankFile* f = findBankFile(name);
        return f ? texts[static_cast<size_t>(f - bankFiles().data())] : std::nullopt;
    }, nullptr);
    for (const auto& cat : bankCategories()) checkCategory(banks, cat, archive, out);
    for (size_t f = 0; f < bankFiles().size(); ++f) checkTypes(banks, f, out);
    checkDuplicateIds(banks, out);
    // finish is handed the findings too, so it runs in a statement of its own before out.sorted()
    // takes the result.
    std::vector<std::string> notes = archive.finish(out);
    return {out.sorted(), std::move(notes)};
}

std::vector<BankFinding> checkBanks(const BankReader& read) { return reviewBanks(read).findings; }

}  // namespace app
