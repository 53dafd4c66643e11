/*
 * Checks the small rules that shape each screen: page grey, insets, the category table, the theme
 * colour, the top bar title and the back key. Most are plain functions called with hand-made
 * values. The theme and title tests need an App, so the StartupRules fixture builds one on a fake
 * platform and runs mainInfo before the test body.
 */
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "lib/btn/btn.h"
#include "lib/inputData/catalogue.h"
#include "main/screen_frame.h"
#include "main/theme_colour.h"
#include "main/top_bar.h"

using namespace app;
using testsupport::FakePlatform;

TEST(ScreenFrame, DarkModeValueRule) {
    struct Case {
        double stored, grey;
    };
    // The grey is the distance of the stored value from 1 and is not capped: 1.5 gives 0.5 and -1
    // gives 2.
    for (auto c : {Case{0, 1}, Case{0.95, 0.05}, Case{1.5, 0.5}, Case{-1, 2}}) {
        EXPECT_NEAR(pageGreyFor(c.stored), c.grey, 1e-12) << c.stored;
    }
}

TEST(ScreenFrame, InsetsAndBottomBand) {
    engine::ScreenMetrics phone{44, 402, 20};  // safe area from 44 down to 446
    EXPECT_EQ(topInset(phone), 44);
    // The safe area ends at 44 + 402 = 446, which leaves 34 of a height of 480.
    EXPECT_EQ(bottomBand(phone, topInset(phone)), 34);
    engine::ScreenMetrics statusTaller{0, 480, 24};
    // The larger of the safe area's top and the status bar wins, here 24 over 0.
    EXPECT_EQ(topInset(statusTaller), 24);
    // A safe area reaching the bottom gives no band, and the band is never negative.
    EXPECT_EQ(bottomBand(statusTaller, 24), 0);
    EXPECT_EQ(topBarHeight(1.25), 33 * 1.25);
}

TEST(Catalogue, CategoryTableHasEveryRowAndExamTypeCounts) {
    auto table = categoryTable();
    ASSERT_EQ(table.size(), 25u);
    // The counts add up to 25, so these seven exam types account for the whole table.
    const std::pair<const char*, size_t> counts[] = {{"學測", 4}, {"指考", 5}, {"統測", 4}, {"二技", 4},
                                                     {"國中教育會考", 2}, {"高普考", 4}, {"導遊領隊", 2}};
    for (auto [type, n] : counts) EXPECT_EQ(categoriesOf(table, type).size(), n) << type;
    auto ast = categoriesOf(table, "指考");
    std::vector<std::string> titles;
    for (const auto& r : ast) titles.push_back(r.C);
    // The titles must also keep this order, not just be present.
    EXPECT_EQ(titles, (std::vector<std::string>{"詞彙題", "綜合測驗(克漏字)", "文意選填", "篇章結構", "閱讀測驗"}));
    EXPECT_TRUE(categoriesOf(table, "0").empty());
}

TEST(Catalogue, RepeatedRowIsListedOnce) {
    // Two rows share B and C and differ only in P. Parsing keeps both, and categoriesOf folds them
    // into one. The row without an A is still valid, whereas a numeric B or a bare 7 is not.
    auto rows = parseCategoryTable(R"([{"A":1,"B":"X","C":"a","P":"p"},{"A":1,"B":"X","C":"a","P":"q"},
        {"B":"X","C":"b","P":"p"}, {"B":5,"C":"c","P":"p"}, 7,])");
    ASSERT_EQ(rows.size(), 3u);  // the malformed rows are skipped
    EXPECT_EQ(categoriesOf(rows, "X").size(), 2u);
}

class StartupRules : public ::testing::Test {
protected:
    // The app is created in the body, after stage, and being the last member it is destroyed
    // before the stage it uses.
    StartupRules() : stage(platform) {
        app = std::make_unique<App>(stage, LaunchOptions{});
        mainInfo(*app);
    }
    FakePlatform platform;
    engine::Stage stage;
    std::unique_ptr<App> app;
};

TEST_F(StartupRules, ThemeColourIsWrittenOnFirstLaunchAndKeptLater) {
    Rgb first = restoreThemeColour(*app);
    EXPECT_EQ(first, (Rgb{89 / 255.0, 157 / 255.0, 222 / 255.0}));
    EXPECT_EQ(platform.documents.at("versionDate"), "20190603");

    // The version date was written by the call above, so this saved colour counts as current and
    // is kept.
    saveThemeColour(app->tables, {0.1, 0.2, 0.3});
    EXPECT_EQ(restoreThemeColour(*app), (Rgb{0.1, 0.2, 0.3}));

    // An old version's colour is reset once.
    platform.documents["versionDate"] = "20180101";
    EXPECT_EQ(restoreThemeColour(*app), first);
}

TEST_F(StartupRules, UnreadableThemeColourFallsBackToTheStartColour) {
    // With a current date in place the reset for old versions stays out of the way, and only the
    // unreadable file can cause the fallback.
    platform.documents["versionDate"] = "20190603";
    for (const char* stored : {"[0.1, 0.2]", "{\"a\":1}", "[\"x\",0,0]", "garbage"}) {
        platform.documents["rgbs.json"] = stored;
        EXPECT_EQ(restoreThemeColour(*app), (Rgb{89 / 255.0, 157 / 255.0, 222 / 255.0})) << stored;
    }
}

// The long title would need size 4 to fit: 80 x 0.5 x 4 = 160. It stops at 10 and is allowed to be
// too wide.
TEST_F(StartupRules, TopBarTitleShrinksToFitButNotBelowTen) {
    engine::Group g;
    addTopBar(*app, "short", 160, g);
    addTopBar(*app, std::string(80, 'x'), 160, g);  // 80 x 0.5 x 10 = 400 wide even at size 10
    std::vector<double> sizes, shadowSizes;
    for (const auto& c : g.children()) {
        // The kind is tested first because the cast to Text below is unchecked.
        if (c->kind() != engine::DisplayObject::Kind::Text) continue;
        double size = static_cast<engine::Text&>(*c).style().size;
        (c->name == "titleShadow" ? shadowSizes : sizes).push_back(size);
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], 16);
    EXPECT_NEAR(sizes[1], 10, 1e-9);
    // The default blue is light enough to give the white title a shadow, which fits with it.
    EXPECT_EQ(shadowSizes, sizes);
}

// An open overlay comes first, then the notebook, then the page rules. Each step adds a state that
// must win over those set before it.
TEST(BackKey, TestsRunInOrder) {
    Globals g;
    engine::Group overlay, notebook;
    EXPECT_EQ(backActionFor(g, "level0"), BackAction::OfferQuit);
    g.previousPage = "level1";
    EXPECT_EQ(backActionFor(g, "quiz"), BackAction::AskEndQuiz);
    EXPECT_EQ(backActionFor(g, "statistics"), BackAction::GoBack);
    g.notebookGroup = engine::Handle<engine::Group>(&notebook);
    EXPECT_EQ(backActionFor(g, "quiz"), BackAction::CloseNotebook);
    g.formGroup = engine::Handle<engine::Group>(&overlay);
    EXPECT_EQ(backActionFor(g, "quiz"), BackAction::CloseOverlay);
    // Without a previous page the key would offer to quit, but the open overlay is still tested
    // earlier.
    g.previousPage.reset();
    EXPECT_EQ(backActionFor(g, "quiz"), BackAction::CloseOverlay);
}
