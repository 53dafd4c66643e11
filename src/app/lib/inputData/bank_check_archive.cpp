/*
 * Gathers keys, stems, passages and answer words from the categories it is given into one Archive,
 * then compares them across all of it. addCategory walks one category's records, closes a paper
 * whenever the year changes and checks that paper's keys at once. finish compares papers and texts
 * with each other, so it has to come after the last addCategory. Each kept key or text has its
 * Origin at the same index of a parallel list, which is how a finding gets back to a file and
 * record.
 */
#include <map>
#include <memory>

#include "bank_check_keys.h"
#include "bank_check_parts.h"
#include "bank_check_similarity.h"
#include "examination_questions.h"
#include "question_record.h"

namespace app::bankcheck {

// What the archive-wide rules compare: every paper's keys, every stand-alone stem, every
// passage, every answer word, each with the record it came from.
struct Archive {
    struct Paper {
        std::string name;  // "詞彙題 110"
        std::string keys;
        // Parallel to keys: at[i] is the origin of keys[i], so the two must grow together.
        std::vector<Origin> at;
    };
    std::vector<Paper> papers;
    std::vector<std::string> stems, passages;
    std::vector<Origin> stemAt, passageAt;
    // exam type -> answer word -> ids of the questions it answers
    std::map<std::string, std::map<std::string, std::vector<std::string>>> answerWords;
};

std::string place(const Origin& o) {
    return "record " + std::to_string(o.record) + " of " + bankFiles()[o.fileIndex].name;
}

// The keyed option's text when it is one word, in lower case; "" otherwise.
std::string answerWord(const json::object& r, const std::string& key) {
    // A missing key or one of several letters names no single option, so it gives no word.
    if (key.size() != 1) return "";
    const json::string* text = textOf(r, std::string(1, key[0]));
    if (!text) return "";
    std::string word;
    for (char c : std::string_view(*text)) {
        if (c == ' ' && word.empty()) continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        word += c;
    }
    while (!word.empty() && word.back() == ' ') word.pop_back();
    if (word.empty()) return "";
    // An inner space, a digit or a non-ASCII byte fails here: " Take " gives "take", but "take
    // off" gives "".
    for (char c : word) {
        if (!((c >= 'a' && c <= 'z') || c == '-' || c == '\'')) return "";
    }
    return word;
}

// One paper's keys: runs, steps and cycles always; the balance of letters only where every
// question offers four options of its own (a gap-fill group's list decides its keys).
void checkPaperKeys(const Archive::Paper& paper, bool ownOptions, const std::string& balanceKeys, Findings& out) {
    for (const auto& p : keyRunProblems(paper.keys)) {
        out.add(paper.at[p.index].fileIndex, paper.at[p.index].record, p.reason + " (" + paper.name + ")");
    }
    // balanceKeys lacks the keys of questions that do not show four options. A difference in size
    // therefore means a mixed paper, where a quarter per letter cannot be expected.
    if (!ownOptions || balanceKeys.size() != paper.keys.size() || paper.keys.empty()) return;
    for (const auto& p : keyBalanceProblems(balanceKeys)) {
        // Balance concerns the whole paper, so the finding sits on its first keyed question; the
        // test for empty keys above ensures that at[0] exists.
        out.add(paper.at[0].fileIndex, paper.at[0].record, p.reason + " (" + paper.name + ")");
    }
}

void collectPapers(const NamedCategory& cat, const CategoryRecords& c, Archive& archive, Findings& out) {
    const bool ownOptions = !fillsDownOptions(cat.category);
    std::string balanceKeys;
    long long year = 0;
    const json::string* lastPassage = nullptr;
    // Runs one step past the last record, where r is null and y is -1, to close the last paper.
    // With no records, the first step breaks before a paper is opened.
    for (size_t i = 0; i <= c.records.size(); ++i) {
        const json::object* r = i < c.records.size() ? &c.records[i].get_object() : nullptr;
        const long long y = r ? recordYear(*r).value_or(0) : -1;
        // Papers follow runs of equal years, with 0 for a record that has none. The years 112,
        // 112, 111, 112 make three papers here, whereas splitIntoPapers joins the returning year
        // to its first paper.
        if (i == 0 || y != year) {
            if (i > 0) checkPaperKeys(archive.papers.back(), ownOptions, balanceKeys, out);
            if (!r) break;
            archive.papers.push_back({cat.category + " " + std::to_string(y), "", {}});
            balanceKeys.clear();
            year = y;
        }
        const Origin& at = c.origins[i];
        const json::string* passage = hasValue(*r, field::kPassage) ? textOf(*r, field::kPassage) : nullptr;
        // Neighbouring records of one group carry equal passage texts. Keeping only the first
        // stops the group from being reported as a copy of itself.
        if (passage && (!lastPassage || *lastPassage != *passage)) {
            archive.passages.emplace_back(*passage);
            archive.passageAt.push_back(at);
        }
        lastPassage = passage;
        if (!offeredInSets(*r)) continue;
        const std::string key = answerKey(*r);
        if (key.empty()) continue;
        if (!hasValue(*r, field::kExplanation)) out.add(at.fileIndex, at.record, "keyed question without an explanation (Link)");
        if (!passage && hasValue(*r, field::kQuestion)) {
            archive.stems.emplace_back(*textOf(*r, field::kQuestion));
            archive.stemAt.push_back(at);
        }
        if (std::string w = answerWord(*r, key); !w.empty()) {
            archive.answerWords[cat.examType][w].push_back(questionId(*r));
        }
        // In keys one character stands for one question, so an answer of several letters cannot
        // take part in the pattern checks.
        if (key.size() != 1) continue;
        archive.papers.back().keys += key;
        archive.papers.back().at.push_back(at);
        if (shownOptionCount(*r) == 4) balanceKeys += key;
    }
}

// Rounds to the nearest whole percent: 0.567 becomes "57%".
std::string percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

void checkArchive(const Archive& archive, Findings& out) {
    std::vector<std::string> keys;
    // Papers without keys are passed on too, so that the indexes in the result also fit
    // archive.papers.
    for (const auto& p : archive.papers) keys.push_back(p.keys);
    for (const auto& r : repeatedKeyRuns(keys)) {
        const auto& paper = archive.papers[r.paper];
        const auto& earlier = archive.papers[r.earlierPaper];
        // A repeated run needs kRepeatedKeyRun keys in both papers, so earlier.at[0] exists.
        out.add(paper.at[r.index].fileIndex, paper.at[r.index].record,
                "keys " + r.run + " (" + paper.name + ") also run in " + earlier.name + " of " +
                    bankFiles()[earlier.at[0].fileIndex].name);
    }
    auto alike = [&out](const std::vector<std::string>& texts, const std::vector<Origin>& at, Likeness how,
                        double threshold, const char* what) {
        for (const auto& p : similarPairs(texts, how, threshold)) {
            // The later text carries the finding and the message names the earlier one, as first <
            // second in each pair.
            out.add(at[p.second].fileIndex, at[p.second].record,
                    std::string(what) + " is " + percent(p.similarity) + " alike " + place(at[p.first]));
        }
    };
    alike(archive.stems, archive.stemAt, Likeness::Stem, kStemSimilarity, "stem");
    alike(archive.passages, archive.passageAt, Likeness::Passage, kPassageSimilarity, "passage");
}

ArchiveChecks::ArchiveChecks() : archive_(std::make_unique<Archive>()) {}
// Defined here because unique_ptr needs the complete Archive to delete it, and the header only
// declares that type.
ArchiveChecks::~ArchiveChecks() = default;

void ArchiveChecks::addCategory(const NamedCategory& cat, const CategoryRecords& c, Findings& out) {
    collectPapers(cat, c, *archive_, out);
}

std::vector<std::string> ArchiveChecks::finish(Findings& out) {
    checkArchive(*archive_, out);
    std::vector<std::string> notes;
    for (const auto& [exam, words] : archive_->answerWords) {
        for (const auto& [word, ids] : words) {
            // With kAnswerWordRepeats at 2, a word is noted from its third question on. The nested
            // maps already give the order by exam type, then word.
            if (ids.size() <= kAnswerWordRepeats) continue;
            std::string list;
            for (const auto& id : ids) list += (list.empty() ? "" : ", ") + id;
            notes.push_back(exam + ": \"" + word + "\" is the key of " + std::to_string(ids.size()) + " questions (" +
                            list + ")");
        }
    }
    return notes;
}

}  // namespace app::bankcheck
