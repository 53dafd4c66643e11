#pragma once

// What the bank checker's passes share: where a record came from, a category's records as
// the app prepares them, and the findings collected so far.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bank_check.h"

namespace app::bankcheck {

inline const json::string* textOf(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : it->value().if_string();
}

struct Origin {
    size_t fileIndex;
    size_t record;
};

// A category's records as the app prepares them, each with the place it came from.
struct CategoryRecords {
    json::array records;
    std::vector<Origin> origins;
};

class Findings {
public:
    void add(size_t fileIndex, size_t record, std::string reason) {
        items_.push_back({fileIndex, record, items_.size(), {bankFiles()[fileIndex].name, record, std::move(reason)}});
    }
    std::vector<BankFinding> sorted() {
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return std::tie(a.fileIndex, a.record, a.order) < std::tie(b.fileIndex, b.record, b.order);
        });
        std::vector<BankFinding> out;
        for (auto& i : items_) out.push_back(std::move(i.finding));
        return out;
    }

private:
    struct Item {
        size_t fileIndex, record, order;
        BankFinding finding;
    };
    std::vector<Item> items_;
};

// Archive-wide rules, run after every category was gathered.
struct Archive;
class ArchiveChecks {
public:
    ArchiveChecks();
    ~ArchiveChecks();
    ArchiveChecks(const ArchiveChecks&) = delete;
    ArchiveChecks& operator=(const ArchiveChecks&) = delete;
    // Explanations and the keys of each paper are checked here; stems, passages, keys and
    // answer words are kept for finish().
    void addCategory(const NamedCategory& cat, const CategoryRecords& c, Findings& out);
    // Key runs repeated across papers, near-duplicate stems and passages; returns the notes.
    std::vector<std::string> finish(Findings& out);

private:
    std::unique_ptr<Archive> archive_;
};

}  // namespace app::bankcheck
