// The quiz records table and the key files as stored: reading, adding and clearing records
// never fails on what is there, and a key's text is read by its progress rule without
// undefined behaviour (the cast checks of the sanitizer build catch a float-to-integer one).
#include "fuzz_input.h"
#include "lib/store/json_store.h"
#include "lib/store/key_store.h"
#include "lib/store/progress_schema.h"
#include "scenes/gameover/quiz_record.h"

using namespace app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = fuzzing::pieces(data, size, 2);
    const std::string& key = parts[0];
    const std::string& text = parts[1];

    auto table = parseJson(text);
    auto records = recordsOf(table, key);
    QuizRecord added{"110 年", 1, 2, "2025-12-22 10:40"};
    auto withOne = withNewRecord(table, key, added);
    auto after = recordsOf(withOne, key);
    fuzzing::require(!after.empty() && after.size() <= kRecordsKept);
    fuzzing::require(recordsOf(withoutRecords(withOne, key), key).empty());
    progress::checkTableFile("statistics.json", text);

    auto number = parseNumber(text);
    if (number) fuzzing::require(parseNumber(formatNumber(*number)).has_value());
    storedCount(number);
    for (const auto& rule : progress::keyRules()) {
        auto v = progress::keyValue(rule, text);
        if (v) fuzzing::require(progress::fits(rule, *v) && !progress::checkKeyFile(rule.name, text));
    }
    for (const auto& rule : progress::tableRules()) {
        if (auto v = parseJson(text)) progress::readTable(rule, *v);
        progress::checkTableFile(rule.kind == progress::TableKind::Completion ? "A01_starCount.json" : rule.name, text);
    }
    return 0;
}
