// An archive from outside through the whole import: the check, the import into a folder that
// already holds progress (one table broken), and the export back out. An archive the import
// takes must export as one the import takes again, with the same files.
#include "fake_platform.h"
#include "fuzz_input.h"
#include "lib/backup/archive.h"
#include "lib/backup/duplicate_keys.h"
#include "lib/backup/transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::firstDuplicateKey(text);
    app::checkArchive(text, app::ArchiveCheckLevel::OwnSnapshot);
    auto check = app::checkArchive(text);

    testsupport::FakePlatform p;
    p.wallMs = 1766400000e3;
    p.documents = {{"saveProgress.json", R"({"q1":2})"}, {"statistics.json", "{\"cut"}, {"select0", "學測"}};
    const auto before = p.documents;
    auto imported = app::importProgress(p, text, p.wallMs);
    fuzzing::require(imported.ok == check.ok());
    if (!imported.ok) {
        fuzzing::require(p.documents == before);
        return 0;
    }
    fuzzing::require(p.documents.at("select0") == "學測");
    app::TransferResult exported;
    auto again = app::exportProgress(p, exported);
    fuzzing::require(again.has_value());
    auto recheck = app::checkArchive(*again);
    fuzzing::require(recheck.ok() && recheck.files == check.files);
    return 0;
}
