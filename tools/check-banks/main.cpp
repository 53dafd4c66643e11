/*
 * Runs the app's own bank checks over one folder from the command line. The checker asks for each
 * file by name through a callback that reads it from that folder. Findings and notes go to stdout,
 * and the exit code is 0 with no findings, 1 with some, 2 for a bad argument.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lib/inputData/bank_check.h"

namespace fs = std::filesystem;

namespace {

// An empty file yields an empty string, so nullopt is kept for a path that is missing, not a
// regular file or cannot be opened.
std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vornic-check-banks DIR\n"
                     "Reports every question the app would drop or show wrongly, every keyed question without an\n"
                     "explanation, patterns in a paper's keys and near-duplicate items, as file: record K: reason;\n"
                     "then, for review, words an exam keys more than twice.\n";
        return 2;
    }
    const fs::path dir = fs::path(argv[1]);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << argv[1] << ": not a folder\n";
        return 2;
    }
    auto review = app::reviewBanks([&dir](const std::string& name) { return readFile(dir / name); });
    const auto& findings = review.findings;
    for (const auto& f : findings) std::cout << app::describe(f) << "\n";
    // Worth a reviewer's look, but no fault: printed after the findings, never failing the run.
    for (const auto& n : review.notes) std::cout << "for review: " << n << "\n";
    if (findings.empty()) {
        std::cout << "All " << app::bankFiles().size() << " banks are fine.\n";
        return 0;
    }
    // The count goes to stderr, so redirected stdout holds just the findings and notes.
    std::cerr << findings.size() << " problem(s) found\n";
    return 1;
}
