/*
 * Checks the notebook's rules directly on strings and JSON values, with no stage or storage
 * involved. They cover toggling the hidden marker in a note, setting and clearing notes in a
 * table, and reading a stored value whose top level may not be an object.
 */
#include <gtest/gtest.h>

#include "lib/notebook/notebook_rules.h"

namespace {

using namespace app;

TEST(NotebookRules, HidingAppendsAndUnhidingRemovesEveryMarker) {
    const std::string m(kHiddenMarker);
    struct Case {
        std::string text, toggled;
    };
    const Case cases[] = {
        {"", m},
        {"note", "note" + m},
        {m, ""},
        {"a" + m + "b" + m, "ab"},
        // Pieces that meet once a marker is gone stay as they are.
        {"（此題" + m + "已隱藏）", "（此題已隱藏）"},
    };
    for (const auto& c : cases) EXPECT_EQ(toggledHidden(c.text), c.toggled) << c.text;
}

TEST(NotebookRules, AnEmptyNoteRemovesTheEntryAndOnlyTextsAreNotes) {
    json::object t{{"q1", "old"}, {"q2", 5}, {"q3", ""}};
    EXPECT_EQ(noteOf(t, "q1"), "old");
    // The keys q2 and q3 are present, but a number and an empty string both count as no note.
    EXPECT_FALSE(hasNote(t, "q2"));
    EXPECT_FALSE(hasNote(t, "q3"));
    EXPECT_FALSE(hasNote(t, "missing"));
    setNote(t, "q1", "");
    EXPECT_FALSE(t.contains("q1"));
    setNote(t, "q4", "新的筆記");
    EXPECT_EQ(noteOf(t, "q4"), "新的筆記");
    // Only the full-width brackets make the marker; the same words in ASCII brackets stay ordinary
    // text.
    EXPECT_TRUE(isHiddenNote("x（此題已隱藏）"));
    EXPECT_FALSE(isHiddenNote("x(此題已隱藏)"));
}

TEST(NotebookRules, AStoredFileThatIsNotAnObjectReadsEmpty) {
    EXPECT_TRUE(notebookTable(std::nullopt).empty());
    EXPECT_TRUE(notebookTable(json::value(json::array{1, 2})).empty());
    EXPECT_TRUE(notebookTable(json::value("text")).empty());
    EXPECT_EQ(notebookTable(json::value(json::object{{"a", "b"}})).size(), 1u);
}

}  // namespace
