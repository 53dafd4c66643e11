// The progress store: each table read and parsed once per run, changed in place, written back
// whole; a table that does not decode is handed to start-up's recovery before it reads empty.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/store/json_store.h"
#include "lib/store/progress_store.h"
#include "store_names.h"

using namespace app;

namespace {

class CountingPlatform : public testsupport::FakePlatform {
public:
    mutable std::map<std::string, int> reads;
    std::optional<std::string> readDocument(const std::string& n, std::size_t maxBytes) const override {
        ++reads[n];
        return FakePlatform::readDocument(n, maxBytes);
    }
};

constexpr auto kStars = ProgressStore::Table::Stars;
constexpr auto kNotes = ProgressStore::Table::Notes;

}  // namespace

TEST(ProgressStore, ReadOnceChangedInPlaceWrittenWhole) {
    CountingPlatform p;
    p.documents[tables::kSaveProgress] = R"({"a":1,"b":"x"})";
    JsonStore files(p);
    ProgressStore store(files);
    const json::object* first = &store.stars();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&store.stars(), first);
    EXPECT_EQ(p.reads[tables::kSaveProgress], 1);
    // Read as the app reads it: an entry of the wrong type is none.
    EXPECT_EQ(store.stars(), json::parse(R"({"a":1})").as_object());
    store.edit(kStars)["c"] = 2;
    EXPECT_TRUE(store.save(kStars));
    EXPECT_EQ(p.documents[tables::kSaveProgress], R"({"a":1,"c":2})");
    EXPECT_EQ(p.reads[tables::kSaveProgress], 1);
    // After the files were replaced, the next read goes to them; the table stays where it was.
    p.documents[tables::kSaveProgress] = R"({"z":3})";
    store.forget();
    EXPECT_EQ(&store.stars(), first);
    EXPECT_EQ(store.stars(), json::parse(R"({"z":3})").as_object());
}

TEST(ProgressStore, ABrokenTableGoesToTheRecoveryFirst) {
    struct Case {
        const char* stored;
        bool restores;
        bool told;
        const char* reads;
    };
    const Case cases[] = {
        {R"({"q":"a note")", true, true, R"({"q":"kept"})"},  // cut short, restored
        {R"({"q":"a note")", false, true, "{}"},               // cut short, no copy
        {"null", false, false, "{}"},                          // cleared: no recovery
        {R"({"q":"fine"})", false, false, R"({"q":"fine"})"},
    };
    for (const auto& c : cases) {
        testsupport::FakePlatform p;
        p.documents[tables::kNotebook] = c.stored;
        JsonStore files(p);
        ProgressStore store(files);
        bool told = false;
        store.onBroken = [&](const std::string& name) {
            told = true;
            EXPECT_EQ(name, tables::kNotebook);
            if (c.restores) p.documents[name] = R"({"q":"kept"})";
            return c.restores;
        };
        EXPECT_EQ(store.read(kNotes), json::parse(c.reads).as_object()) << c.stored;
        EXPECT_EQ(told, c.told) << c.stored;
    }
    EXPECT_TRUE(ProgressStore::keeps(tables::kPastExam));
    EXPECT_FALSE(ProgressStore::keeps(tables::kStatistics));
}
