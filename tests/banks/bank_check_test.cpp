/*
 * Runs the question bank checker on a banks folder held in memory. cleanBanks() builds the records
 * by file name, a test spoils a few of them, texts() turns them into JSON, and check() feeds that
 * to checkBanks() through a reader callback and returns the findings as text. The clean folder has
 * no findings, so what a case reports comes from its own edit. Expected findings quote record
 * numbers, ids and categories that follow from the order in which cleanBanks() adds records, so a
 * change there reaches many cases. The last tests also cover the review notes and the year order
 * rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "lib/inputData/bank_check.h"
#include "lib/inputData/examination_questions.h"

namespace {

using namespace app;

// Every stem of the clean folder is its own: "Pick _ qa", "Pick _ qb", ...
std::string ownStem() {
    static int made = 0;
    std::string word = "q";
    // Writes n in base 26, lowest digit first: 0 gives "qa", 1 "qb" and 26 "qab". The size test
    // makes the loop run once for n = 0, which would otherwise leave a bare "q". The counter is
    // never reset, so folders built by different cases share no stem either.
    for (int n = made++; n > 0 || word.size() == 1; n /= 26) word += static_cast<char>('a' + n % 26);
    return "Pick _ " + word;
}

// Key A points at the option text "a", so questions made here share one answer word unless a
// caller changes them, and the review notes test relies on that.
json::object question(const std::string& n, int year) {
    return {{"N", n}, {"ZZ", year}, {"Q", ownStem()}, {"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"R", "A"},
            {"Link", "a 是對的。"}};
}

// A banks folder the checker passes: every category has two years of two questions; the
// gap-fill banks carry their word list on the first record of each year only.
std::map<std::string, json::array> cleanBanks() {
    std::map<std::string, json::array> banks;
    for (const auto& file : bankFiles()) {
        // The entry is made before the yearly test, so a file of another kind exists too, as an
        // empty array until the category loop fills it.
        json::array& records = banks[file.name];
        if (file.yearly()) {
            for (int i = 1; i <= 2; ++i) {
                // Records of a yearly bank carry neither id nor year. The checker makes the id
                // itself, such as e8_1_110_1 for record 1 of guide-110.json.
                json::object q = question("", 0);
                q.erase("N");
                q.erase("ZZ");
                records.push_back(q);
            }
        }
    }
    // Categories that share a file append to the same array, four records each. In cap.json,
    // records 5 to 8 are therefore those of Type 2, which cases below reach by number.
    for (const auto& cat : bankCategories()) {
        if (cat.source.kind == CategorySource::Kind::Yearly) continue;
        json::array& records = banks[cat.source.file];
        // Newest year first, as the checker demands within a category. In a file with several
        // types the years start again at 110 with the next type, and that is no fault.
        for (int year : {110, 109}) {
            for (int i = 1; i <= 2; ++i) {
                // File, type, year and number together keep the ids unique, as in
                // "gsat.json_1_110_1".
                json::object q = question(cat.source.file + "_" + std::to_string(cat.source.type) + "_" +
                                              std::to_string(year) + "_" + std::to_string(i),
                                          year);
                if (cat.source.kind == CategorySource::Kind::ByType) q["Type"] = cat.source.type;
                // Key C on a record without options holds only if the letters come down from the
                // record before it, so the clean folder also proves that the checker fills down
                // before it judges keys.
                if (fillsDownOptions(cat.category) && i > 1) {
                    for (const char* l : {"A", "B", "C", "D"}) q.erase(l);
                    q["R"] = "C";
                }
                records.push_back(q);
            }
        }
    }
    return banks;
}

using Texts = std::map<std::string, std::optional<std::string>>;

// Serialized so that the checker has to decode the records itself. The optional lets a test mark a
// file as missing with nullopt.
Texts texts(const std::map<std::string, json::array>& banks) {
    Texts out;
    for (const auto& [name, records] : banks) out[name] = json::serialize(records);
    return out;
}

// Keeps the checker's order. A name that is not in the map reads as nullopt, the same as an entry
// set to nullopt.
std::vector<std::string> check(const Texts& t) {
    std::vector<std::string> out;
    for (const auto& f : checkBanks([&t](const std::string& name) {
             auto it = t.find(name);
             return it == t.end() ? std::nullopt : it->second;
         })) {
        out.push_back(describe(f));
    }
    return out;
}

// k counts from 1, like the record numbers in the findings. An unknown file or a k out of range
// throws from at(), and k = 0 does too because it wraps to a huge index, so a mistyped case cannot
// add a bank by accident.
json::object& rec(std::map<std::string, json::array>& b, const std::string& file, size_t k) {
    return b.at(file).at(k - 1).as_object();
}

TEST(BankCheck, ACleanFolderPasses) { EXPECT_EQ(check(texts(cleanBanks())), std::vector<std::string>{}); }

// The whole list of findings is compared, so an extra finding fails a case just as a missing one
// does. When two records clash, the finding sits on the one reached later: ast.json record 3 names
// record 1 of gsat.json. Years 108, 108, 109, 109 give one finding, at record 3, where the order
// breaks.
TEST(BankCheck, ReportsEachFaultAsFileRecordAndReason) {
    using Banks = std::map<std::string, json::array>;
    struct Case {
        const char* what;
        std::function<void(Banks&)> edit;
        // An empty list means that the checker has to accept the edit.
        std::vector<std::string> findings;
    } cases[] = {
        {"no N", [](Banks& b) { rec(b, "gsat.json", 1).erase("N"); }, {"gsat.json: record 1: no N (question id)"}},
        {"duplicate N", [](Banks& b) { rec(b, "ast.json", 3)["N"] = "gsat.json_1_110_1"; },
         {"ast.json: record 3: N \"gsat.json_1_110_1\" is also record 1 of gsat.json"}},
        {"an id the yearly banks make", [](Banks& b) { rec(b, "tvee.json", 1)["N"] = "e8_1_110_1"; },
         {"guide-110.json: record 1: N \"e8_1_110_1\" is also record 1 of tvee.json"}},
        {"key letter without option", [](Banks& b) { rec(b, "cap.json", 2)["R"] = "AE"; },
         {"cap.json: record 2: key letter \"E\" has no option"}},
        {"gap in the letters", [](Banks& b) { rec(b, "civil.json", 1).erase("C"); },
         {"civil.json: record 1: option D is never shown: option C is missing"}},
        {"key beyond the gap", [](Banks& b) { rec(b, "civil.json", 1).erase("C"); rec(b, "civil.json", 1)["R"] = "D"; },
         {"civil.json: record 1: option D is never shown: option C is missing",
          "civil.json: record 1: key letter \"D\" has no option"}},
        {"empty option", [](Banks& b) { rec(b, "tvet2.json", 4)["B"] = ""; }, {"tvet2.json: record 4: option B is empty"}},
        {"gap-fill record judged with the group's list",
         [](Banks& b) {
             // Record 2 has no options of its own and key C. With C and D gone from record 1 only
             // A and B come down, so the finding lands on record 2 although record 1 was edited,
             // whose key A still holds.
             rec(b, "ast-fill.json", 1).erase("C");
             rec(b, "ast-fill.json", 1).erase("D");
         },
         {"ast-fill.json: record 2: key letter \"C\" has no option"}},
        {"years not newest first",
         [](Banks& b) { rec(b, "civil.json", 1)["ZZ"] = 108; rec(b, "civil.json", 2)["ZZ"] = 108; },
         {"civil.json: record 3: year 109 after year 108: years must run newest first (高考 - 詞彙題)"}},
        {"a year's records apart", [](Banks& b) { rec(b, "gsat.json", 4)["ZZ"] = 110; },
         {"gsat.json: record 4: year 110 after year 109: the records of one year must be together (詞彙題)"}},
        {"SE not a number", [](Banks& b) { rec(b, "ast.json", 1)["SE"] = "first"; },
         {"ast.json: record 1: SE \"first\" is not a whole number from 0 to 50, so the question is in no quiz"}},
        {"SE out of range", [](Banks& b) { rec(b, "ast.json", 2)["SE"] = 70; },
         {"ast.json: record 2: SE 70 is not a whole number from 0 to 50, so the question is in no quiz"}},
        {"SE in range, as number or text", [](Banks& b) { rec(b, "ast.json", 1)["SE"] = 50; rec(b, "ast.json", 2)["SE"] = "3"; },
         {}},
        {"wrong-typed field", [](Banks& b) { rec(b, "tvee.json", 2)["Q"] = true; },
         {"tvee.json: record 2: Q is true/false, not a text, ignored"}},
        {"no year", [](Banks& b) { rec(b, "gsat.json", 2).erase("ZZ"); },
         {"gsat.json: record 2: no year (ZZ or Z), dropped"}},
        {"year as text", [](Banks& b) { rec(b, "gsat.json", 2)["ZZ"] = "110"; },
         {"gsat.json: record 2: ZZ is a text, not a whole number, ignored", "gsat.json: record 2: no year (ZZ or Z), dropped"}},
        {"not an object", [](Banks& b) { b.at("gsat-fill.json").push_back("loose text"); },
         {"gsat-fill.json: record 5: not an object, dropped"}},
        {"Type of no category", [](Banks& b) { rec(b, "cap.json", 1)["Type"] = 7; },
         {"cap.json: record 1: Type 7 is no category of this bank"}},
        {"no Type", [](Banks& b) { rec(b, "cap.json", 1).erase("Type"); }, {"cap.json: record 1: no Type, so in no category"}},
        {"a category left empty",
         [](Banks& b) {
             // Leaves the first four records, which belong to the other category, so Type 2 has
             // none.
             auto& a = b.at("cap.json");
             a.erase(a.begin() + 4, a.end());
         },
         {"cap.json: no records of Type 2, so 題組 has no papers"}},
        {"self-assessed without reference answer", [](Banks& b) { rec(b, "ast.json", 1)["R"] = ""; },
         {"ast.json: record 1: no answer key (R) and no reference answer (RR)"}},
        {"self-assessed with reference answer",
         [](Banks& b) {
             // Options and key may all be absent once RR gives a reference answer; the case before
             // this one has neither R nor RR and is reported.
             json::object& r = rec(b, "ast.json", 1);
             for (const char* k : {"A", "B", "C", "D", "R"}) r.erase(k);
             r["RR"] = "An answer";
         },
         {}},
        {"records the paper list leaves out are not judged",
         [](Banks& b) {
             // Each of the three records is left out for its own reason: key "#", a stem that
             // leans on the question before it, and no stem. Each also carries a fault (SE 99, key
             // Z, no N) that would be reported if the record were judged.
             rec(b, "ast.json", 1)["R"] = "#"; rec(b, "ast.json", 1)["SE"] = 99;
             rec(b, "ast.json", 2)["Q"] = "(承上題) Pick _"; rec(b, "ast.json", 2)["R"] = "Z";
             rec(b, "ast.json", 3).erase("Q"); rec(b, "ast.json", 3).erase("N");
         },
         {}},
        {"passage \"null\" shown", [](Banks& b) { rec(b, "gsat.json", 1)["QQ"] = "null"; },
         {"gsat.json: record 1: passage \"null\" would be shown"}},
        {"a blank that would show as red text",
         [](Banks& b) { rec(b, "gsat.json", 1)["QQ"] = "It was *1. cold, but we went *2., and came back."; },
         {"gsat.json: record 1: blank \"*2.,\" has \",\" right after it, so it shows as red text, not as blank (2)"}},
        {"keyed without explanation", [](Banks& b) { rec(b, "civil.json", 2).erase("Link"); rec(b, "civil.json", 3)["Link"] = ""; },
         {"civil.json: record 2: keyed question without an explanation (Link)",
          "civil.json: record 3: keyed question without an explanation (Link)"}},
        {"a stem told again in another exam",
         [](Banks& b) {
             // The first two stems use the same words with the clause moved, and still score 90%.
             // The third shares only the frame of the sentence and must stay unreported.
             rec(b, "tvee.json", 1)["Q"] = "Because of the typhoon, all flights to Kinmen were _ this morning.";
             rec(b, "guide-104.json", 2)["Q"] = "All flights to Kinmen were _ this morning because of the typhoon.";
             rec(b, "cap.json", 3)["Q"] = "Because of the heavy rain, the school trip was _ this morning.";
         },
         {"guide-104.json: record 2: stem is 90% alike record 1 of tvee.json"}},
        {"a passage told again, and one that only shares a phrase",
         [](Banks& b) {
             // The first two passages tell the same facts in a changed order and are reported at
             // 58%, so the limit for passages cannot lie above that. The third shares little more
             // than its opening words and gives no finding.
             rec(b, "gsat.json", 3)["QQ"] = "Every year, about one third of the food produced in the world is wasted, and a large part of "
                                            "this waste happens before the food even reaches the store.";
             rec(b, "ast.json", 7)["QQ"] = "About one third of the food produced in the world is wasted every year, and much of this "
                                           "waste happens before the food even reaches the store.";
             rec(b, "tvet2.json", 3)["QQ"] = "Every year, our school holds a food fair where students sell what they cook.";
         },
         {"ast.json: record 7: passage is 58% alike record 3 of gsat.json"}},
        {"four equal keys in a year's records",
         [](Banks& b) {
             // Two more questions with key A join the two already there and make a run of four,
             // reported at the record where it starts. Other clean banks have four A keys across
             // 110 and 109 without a finding, so a run is counted within one year.
             auto& a = b.at("leader-103.json");
             for (int i = 0; i < 2; ++i) {
                 json::object q = question("", 0);
                 q.erase("N"), q.erase("ZZ");
                 a.push_back(q);
             }
         },
         {"leader-103.json: record 1: keys A, A, A, A in a row (領隊人員 - 詞彙題 103)"}},
        {"a private-use list marker",
         [](Banks& b) { rec(b, "tvee.json", 1)["Q"] = "Which are allowed?\n\xee\x84\xa9 a\n\xee\x84\xaa b"; rec(b, "tvee.json", 1)["A"] = "① and ④"; },
         {"tvee.json: record 1: Q holds the private-use character U+E129, which no font draws"}},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one edit from reaching the next.
        Banks b = cleanBanks();
        c.edit(b);
        EXPECT_EQ(check(texts(b)), c.findings) << c.what;
    }
}

// A file that cannot be used gives one finding and no further ones about its records or its now
// empty categories. The texts cover no file, cut-off JSON, an object in place of a list, and an
// empty list.
TEST(BankCheck, ReportsFilesItCannotUseOnce) {
    struct Case {
        const char* file;
        std::optional<std::string> text;
        std::string finding;
    } cases[] = {
        {"ast-structure.json", std::nullopt, "ast-structure.json: missing"},
        {"tvee.json", "[{\"N\":", "tvee.json: does not decode as JSON"},
        {"leader-107.json", "{\"N\":\"e9\"}", "leader-107.json: is not a list of questions"},
        {"civil.json", "[]", "civil.json: holds no questions"},
    };
    for (const auto& c : cases) {
        Texts t = texts(cleanBanks());
        t[c.file] = c.text;
        EXPECT_EQ(check(t), std::vector<std::string>{c.finding}) << c.file;
    }
}

// A line break or the end of the passage after the dot is as good as a space. A star before a
// letter is no blank, so "*date of 3.5" is left alone, while a doubled star before a number is
// still judged. "*11. " has its space and is reported for its number alone.
TEST(BankCheck, NumberedBlanksNeedASpaceAfterThemAndANumberFrom1To10) {
    struct Case {
        const char* passage;
        std::vector<std::string> findings;
    } cases[] = {
        {"A *1. and *10. at the end *3.", {}},
        {"A line ends in a blank *4.\nand the next line goes on.", {}},
        {"Red *words and a *date of 3.5 stay words.", {}},
        {"Before a comma *3., then", {"blank \"*3.,\" has \",\" right after it, so it shows as red text, not as blank (3)"}},
        {"At the end of a sentence *4.. Then", {"blank \"*4..\" has \".\" right after it, so it shows as red text, not as blank (4)"}},
        {"Marked twice **5.; then", {"blank \"**5.;\" has \";\" right after it, so it shows as red text, not as blank (5)"}},
        {"Out of range *11. and *0.", {"blank \"*11.\" is not numbered 1 to 10, so it shows as red text",
                                       "blank \"*0.\" is not numbered 1 to 10, so it shows as red text"}},
    };
    for (const auto& c : cases) EXPECT_EQ(app::blankProblems(c.passage), c.findings) << c.passage;
}

// The edits are made in another order than the one expected, so the order has to come from the
// checker's own walk through the banks.
TEST(BankCheck, FindingsComeInBankThenRecordOrder) {
    auto b = cleanBanks();
    rec(b, "leader-100.json", 1)["R"] = "X";
    rec(b, "gsat.json", 3)["R"] = "X";
    rec(b, "gsat.json", 1)["R"] = "X";
    auto found = check(texts(b));
    ASSERT_EQ(found.size(), 3u);
    // rfind() with position 0 gives 0 only if the text starts with the given prefix.
    EXPECT_EQ(found[0].rfind("gsat.json: record 1:", 0), 0u);
    EXPECT_EQ(found[1].rfind("gsat.json: record 3:", 0), 0u);
    EXPECT_EQ(found[2].rfind("leader-100.json: record 1:", 0), 0u);
}

TEST(BankCheck, ListsWordsAnExamKeysMoreThanTwiceForReview) {
    auto b = cleanBanks();
    // "a" keys every clean question; keyed thrice it is listed once per exam type.
    auto read = [t = texts(b)](const std::string& name) {
        auto it = t.find(name);
        return it == t.end() ? std::nullopt : it->second;
    };
    BankReview review = reviewBanks(read);
    // Notes are kept apart from findings: a folder without faults can still have words to review.
    EXPECT_TRUE(review.findings.empty());
    EXPECT_FALSE(review.notes.empty());
    // "refund" keys two questions at most, even if case and the trailing space are ignored, so it
    // stays under the limit.
    rec(b, "cap.json", 1)["A"] = "refund";
    rec(b, "cap.json", 2)["A"] = "Refund ";
    // Records 5 to 8 now share the key word "b", which is over the limit. Only records 3 and 4 of
    // this file still have "a", so the exam is left with a single note.
    for (size_t k : {1, 2, 3, 4}) rec(b, "cap.json", k + 4)["A"] = "b";
    auto notes = reviewBanks([t = texts(b)](const std::string& name) { return t.at(name); }).notes;
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const std::string& n) { return n.rfind("國中教育會考", 0) == 0; }), 1);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "國中教育會考: \"b\" is the key of 4 questions (cap.json_2_110_1, "
                                                  "cap.json_2_110_2, cap.json_2_109_1, cap.json_2_109_2)"),
              notes.end());
}

TEST(BankCheck, YearOrderProblemsNameTheRecordWhereTheyShow) {
    // Indexes count from 0 here, unlike record numbers. The skip from 110 to 108 is fine. 109
    // after 108 breaks the order at index 3; 108 at index 4 has been seen before, so it counts as
    // a split year. 107 at index 5 is fine again.
    auto p = yearOrderProblems({110, 110, 108, 109, 108, 107});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].index, 3u);
    EXPECT_EQ(p[0].reason, "year 109 after year 108: years must run newest first");
    EXPECT_EQ(p[1].index, 4u);
    EXPECT_EQ(p[1].reason, "year 108 after year 109: the records of one year must be together");
}

}  // namespace
