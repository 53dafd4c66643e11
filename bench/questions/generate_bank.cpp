// Writes a main bank shaped like the 學測 bank (詞彙題, passages with numbered blanks,
// reading passages with several questions each) of about the given size, newest year first.
// For the benchmarks only: the text is filler, not content.
#include <boost/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace json = boost::json;

namespace {

// The state starts from a fixed value and each draw advances it, so the same calls in the same
// order give the same text on every run. Adding or reordering a call changes all the filler after
// it.
class Filler {
public:
    std::string words(int n) {
        static const char* const kWords[] = {"harbour", "quietly", "remarkable", "lantern", "gather", "orchard",
                                             "measure", "curious", "travel", "village", "thunder", "promise",
                                             "window", "festival", "ancient", "river", "balance", "museum"};
        std::string out;
        for (int i = 0; i < n; ++i) {
            if (i) out += ' ';
            // The sizeof quotient is the number of words, so the index stays in range when the
            // list grows or shrinks.
            out += kWords[next() % (sizeof kWords / sizeof *kWords)];
        }
        return out;
    }
    std::string note() {
        std::string out = "解析：";
        out.append(words(6)).append("，此題考").append(next() % 2 ? "字義" : "句意").append("。");
        return out;
    }

private:
    // A linear congruential step, with unsigned wrap-around as its modulus of 2^32. The lowest
    // bits of such a state repeat after very few steps, the last one simply alternating, so the
    // low eight are dropped before callers take a remainder.
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    std::uint32_t state_ = 12345;
};

// Draws the question, then the options A to D, then the note from the one generator. The right
// answer is B in each record.
json::object question(Filler& f, const std::string& n, int year, int type, const std::string& passage) {
    json::object q{{"N", n}, {"ZZ", year}, {"Type", type}, {"QQ", passage}, {"Q", f.words(12) + " _ ."}};
    for (const char* letter : {"A", "B", "C", "D"}) {
        std::string option(1, ' ');
        q[letter] = option.append(f.words(2)).append(1, ' ');
    }
    q["R"] = "B";
    q["Link"] = f.note();
    return q;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_bank OUT_DIR SIZE_KB\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // An argument that does not start with a number makes stoul throw. 600 gives a target of
    // 614,400 bytes.
    const size_t target = std::stoul(argv[2]) * 1024;
    std::filesystem::create_directories(dir);

    Filler f;
    json::array bank;
    // Starts with the two brackets of the array. Each record then adds its own text and one byte
    // for a comma; the last record has no comma, but the newline written at the end takes its
    // place, so the total matches the file.
    size_t size = 2;
    auto add = [&](json::object q) {
        size += json::serialize(q).size() + 1;
        bank.push_back(std::move(q));
        // The record that reaches the target is kept, so the bank ends at or just over it, and
        // even a target of 0 yields one record.
        return size < target;
    };
    bool more = true;
    // A full year is 15 + 2 * 5 + 4 * 4 = 41 records. Each inner loop also tests the flag, so the
    // bank can stop in the middle of a year or passage.
    for (int year = 110; more; --year) {
        const std::string y = std::to_string(year);
        for (int i = 1; i <= 15 && more; ++i) more = add(question(f, "e1_" + y + "_" + std::to_string(i), year, 1, ""));
        for (int p = 0; p < 2 && more; ++p) {
            std::string passage = f.words(200) + " *1. *2. *3. *4. *5.";
            for (int i = 1; i <= 5 && more; ++i) {
                // Only the first question of a group carries the passage; the others have an empty
                // "QQ". Numbers run on across groups: the third question of the second passage is
                // 1 * 5 + 3 = 8.
                more = add(question(f, "e1_" + y + "_2_" + std::to_string(p * 5 + i), year, 2, i == 1 ? passage : ""));
            }
        }
        for (int p = 0; p < 4 && more; ++p) {
            std::string passage = f.words(300);
            for (int i = 1; i <= 4 && more; ++i) {
                more = add(question(f, "e1_" + y + "_4_" + std::to_string(p * 4 + i), year, 4, i == 1 ? passage : ""));
            }
        }
    }
    std::ofstream out(dir / "gsat.json", std::ios::binary);
    out << json::serialize(bank) << "\n";
    std::cout << "gsat.json: " << bank.size() << " records, " << size << " bytes\n";
    return out ? 0 : 1;
}
