// A bank file as a publisher may get it wrong: decoding keeps only records of the right
// shape, and every rule a screen applies to a record takes what is kept.
#include "fuzz_input.h"
#include "lib/inputData/question_banks.h"
#include "lib/inputData/question_record.h"
#include "scenes/level1/quiz_set.h"

using namespace app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& files = bankFiles();
    const BankFile& file = files[data[0] % files.size()];
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    DecodedBank bank = decodeBank(file, text);
    fuzzing::require(bank.records.size() == bank.positions.size());
    for (const auto& r : bank.records) {
        const json::object* o = r.if_object();
        fuzzing::require(o != nullptr);
        answerKey(*o);
        shownOptionCount(*o);
        hasSeveralAnswers(*o);
        offeredInSets(*o);
        questionId(*o);
        sortPosition(*o);
    }
    passageGroups(bank.records);
    bankLossReport(file.name, bank);
    return 0;
}
