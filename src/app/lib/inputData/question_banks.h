#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_context.h"
#include "record_ref.h"

namespace app {

// One of the 31 bank files. A yearly bank (one year of a 導遊領隊 category) has its year
// and the id prefix its records get at load.
struct BankFile {
    std::string name;  // "gsat.json", "guide-110.json"
    int year = 0;      // yearly banks only
    std::string idPrefix;
    // The bank's records carry their year in Z, not ZZ (the 國中教育會考 bank).
    bool yearInZ = false;

    bool yearly() const { return year != 0; }
};

inline constexpr int kFirstYearlyBank = 100;
inline constexpr int kLastYearlyBank = 110;

// Every bank file, main and separate banks first, then the yearly banks.
const std::vector<BankFile>& bankFiles();
const BankFile* findBankFile(std::string_view name);

// Where a category's records come from.
struct CategorySource {
    enum class Kind { ByType, WholeBank, Yearly };
    Kind kind = Kind::ByType;
    std::string file;  // ByType, WholeBank: the bank; Yearly: the name stem ("guide")
    int type = 0;      // ByType: the Type of the category's records

    // Yearly: the banks from year 110 down to 100, in the order their records are taken.
    std::vector<std::string> yearlyFiles() const;
};

std::optional<CategorySource> categorySource(std::string_view examType, std::string_view category);

struct NamedCategory {
    std::string examType;
    std::string category;
    CategorySource source;
};
// Every category the banks serve, in catalogue order.
const std::vector<NamedCategory>& bankCategories();

// The record fields whose type the app relies on. Text fields also take numbers (turned
// into their text at load); years and Type must be whole numbers; SE is a number or a
// text that converts to one.
enum class FieldKind { Text, Year, WholeNumber, SortPosition };
std::optional<FieldKind> fieldKind(std::string_view key);
// Why a field's value cannot serve as its kind, or nothing when it can. A JSON null is
// simply missing.
std::optional<std::string> fieldTypeProblem(std::string_view key, const json::value& v);

// A bank as the app uses it: objects only, wrong-typed fields removed, numbers in text
// fields turned into text, Z copied into ZZ in the bank that keeps its years in Z; yearly
// banks with their ZZ and ids made.
struct DecodedBank {
    DecodedBank() = default;
    DecodedBank(std::unique_ptr<json::monotonic_resource> arena, json::array&& records, std::vector<size_t> positions,
                int droppedRecords, int wrongFields);
    DecodedBank(DecodedBank&&) = default;
    DecodedBank& operator=(DecodedBank&&) = delete;
    // The records live in the bank's own arena, so a copy could outlive them.
    DecodedBank(const DecodedBank&) = delete;

    bool found = false;    // the file could be read
    bool decoded = false;  // its text is a JSON array
    // Declared before the records so that it outlives them.
    std::unique_ptr<json::monotonic_resource> arena;
    json::array records;
    std::vector<size_t> positions;  // 1-based place in the file of each kept record
    int droppedRecords = 0;         // not an object, or (outside yearly banks) no year
    int wrongFields = 0;
};

DecodedBank decodeBank(const BankFile& file, const std::optional<std::string>& text);
// Normalises one record of the given bank in place; returns the number of fields removed for
// their type. Z becomes the year (ZZ) only in a bank that keeps its years in Z.
int normaliseRecord(json::object& record, const BankFile& file);
// The same for a record whose bank is not known: a Z counts as its year.
int normaliseRecord(json::object& record);
// The log line telling what the app loses of a bank, or nothing when it loses nothing.
std::optional<std::string> bankLossReport(const std::string& fileName, const DecodedBank& bank);

using BankReader = std::function<std::optional<std::string>(const std::string& fileName)>;

// Decodes each bank once and keeps it; a bank's loss is logged when it is first decoded.
class QuestionBanks {
public:
    QuestionBanks(BankReader reader, std::function<void(const std::string&)> log, std::string origin = {})
        : reader_(std::move(reader)), log_(std::move(log)), origin_(std::move(origin)) {}

    const DecodedBank& bank(const std::string& fileName);
    const std::string& origin() const { return origin_; }
    // The filled records of the category under `key`, made by `make` the first time.
    const FilledCategory& filledCategory(const std::string& key, const std::function<void(FilledCategory&)>& make);

private:
    BankReader reader_;
    std::function<void(const std::string&)> log_;
    std::string origin_;
    std::map<std::string, DecodedBank, std::less<>> banks_;
    // Refer into banks_, which never moves a bank once decoded.
    std::map<std::string, std::unique_ptr<FilledCategory>, std::less<>> filled_;
};

// The app's banks: the folder of LaunchOptions::banksDir when set, else the shipped
// "banks/" resources.
QuestionBanks& questionBanks(App& app);

}  // namespace app
