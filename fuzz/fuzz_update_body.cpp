// A question-update body from a server: only an object of question ids is taken, and
// applying whatever it holds to a quiz set keeps every record a record.
#include "fuzz_input.h"
#include "lib/inputData/question_update.h"
#include "lib/store/json_store.h"
#include "scenes/level1/quiz_set.h"

using namespace app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    bool taken = isQuestionUpdate(body);
    auto v = parseJson(body);
    fuzzing::require(!taken || (v && v->is_object()));
    if (!v || !v->is_object()) return 0;
    json::array set;
    for (const char* id : {"e1_110_1", "e1_110_2", "1", ""}) {
        set.push_back(json::object{{"N", id}, {"Q", "Question"}, {"A", "one"}, {"B", "two"}, {"R", "A"}});
    }
    applyUpdates(set, v->as_object());
    for (const auto& r : set) fuzzing::require(r.is_object());
    return 0;
}
