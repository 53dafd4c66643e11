/*
 * Checks the question banks in one folder and prints a line for each finding. The bank check asks
 * for files by name through a callback, which this program answers from that folder. Exit status
 * is 0 with no findings, 1 with some and 2 for a bad command line.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lib/inputData/bank_check.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ec;
    // The error_code overload returns false for a missing file instead of throwing; folders are
    // turned away here too.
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
                     "Reports every question the app would drop or show wrongly, as file: record K: reason.\n";
        return 2;
    }
    const fs::path dir = fs::path(argv[1]);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << argv[1] << ": not a folder\n";
        return 2;
    }
    auto findings = app::checkBanks([&dir](const std::string& name) { return readFile(dir / name); });
    // Findings go to stdout and their total to stderr, so redirected output holds only findings.
    for (const auto& f : findings) std::cout << app::describe(f) << "\n";
    if (findings.empty()) {
        std::cout << "All " << app::bankFiles().size() << " banks are fine.\n";
        return 0;
    }
    std::cerr << findings.size() << " problem(s) found\n";
    return 1;
}
