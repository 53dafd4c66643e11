/*
 * Checks the rules that turn practice into stars and stars into unlocked colours and icons. Star
 * counts from the completion files and the reward stars from achievements add up to one total, and
 * that total decides how many items of each appearance list are open. The palette tests cover the
 * other half of choosing a colour: it must come back from the store equal to the palette entry,
 * because the current item is found by exact comparison. Most cases sit right at a limit, one step
 * below it and on it, and values that are not numbers must count as nothing.
 */
#include <gtest/gtest.h>

#include <map>

#include "fake_platform.h"
#include "lib/inputData/catalogue.h"
#include "lib/rewards/achievements.h"
#include "lib/rewards/appearance_unlocks.h"
#include "lib/rewards/star_total.h"
#include "lib/store/json_store.h"
#include "main/theme_colour.h"

using namespace app;

// Item numbers count from 1. Each price is tried one star short and then exactly, since a
// comparison that excludes equality would pass everywhere else.
TEST(AppearanceUnlocks, PricesAndTheTotalThatOpensThem) {
    struct Case {
        AppearanceList list;
        double total;
        int item;
        bool open;
    };
    const Case cases[] = {
        {AppearanceList::Palette, 0, 5, true},       // the first five colours are free
        {AppearanceList::Palette, 0, 6, false},
        {AppearanceList::Palette, 399, 6, false},
        {AppearanceList::Palette, 400, 6, true},     // a total equal to the price unlocks
        {AppearanceList::Palette, 400, 7, false},
        {AppearanceList::Palette, 7999, 25, false},
        {AppearanceList::Palette, 8000, 25, true},
        {AppearanceList::StarIcons, 0, 1, true},
        {AppearanceList::StarIcons, 0, 2, false},
        {AppearanceList::StarIcons, 399, 2, false},
        {AppearanceList::StarIcons, 400, 2, true},
        {AppearanceList::StarIcons, 5999, 16, false},
        {AppearanceList::StarIcons, 6000, 16, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUnlocked(c.list, c.item, c.total), c.open)
            << "list " << static_cast<int>(c.list) << " item " << c.item << " total " << c.total;
    }
    // The prices at the ends fit 400 stars for each locked item: colour 25 is the 20th locked one,
    // 20 * 400 = 8000, and icon set 16 is the 15th, 15 * 400 = 6000.
    EXPECT_EQ(unlockPrice(AppearanceList::Palette, 6), 400);
    EXPECT_EQ(unlockPrice(AppearanceList::Palette, 25), 8000);
    EXPECT_EQ(unlockPrice(AppearanceList::StarIcons, 16), 6000);
}

// A bare count is enough to split a list into an open and a locked block only because the open
// items are the first ones. With 400 stars the count of 6 means colours 1 to 6.
TEST(AppearanceUnlocks, UnlockedItemsComeFirst) {
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, 0), 5);
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, 399), 5);
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, 400), 6);
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, 8000), 25);  // no locked block at all
    // A total far beyond the last price must not count past the end of the list.
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, 1e9), 25);
    EXPECT_EQ(unlockedCount(AppearanceList::StarIcons, 0), 1);
    EXPECT_EQ(unlockedCount(AppearanceList::StarIcons, 6000), 16);
    // A total that is not a number opens only what is free.
    EXPECT_EQ(unlockedCount(AppearanceList::Palette, std::nan("")), 5);
}

TEST(AppearanceUnlocks, ListChosenBySelect) {
    EXPECT_EQ(appearanceListFor(1), AppearanceList::Palette);
    EXPECT_EQ(appearanceListFor(2), AppearanceList::StarIcons);
    // A select value of 0 falls back to the palette.
    EXPECT_EQ(appearanceListFor(0), AppearanceList::Palette);
    EXPECT_EQ(appearanceListInfo(AppearanceList::Palette).lockedCaption, "待解鎖顏色");
    EXPECT_EQ(appearanceListInfo(AppearanceList::StarIcons).lockedCaption, "待解鎖圖示");
}

TEST(ThemePalette, ExactValuesAndTheDefaultColour) {
    const auto& p = themePalette();
    // The array counts from 0 and the item numbers from 1, so p[0] is colour 1 and colour 3 is
    // p[2].
    EXPECT_EQ(p[0], (Rgb{253 / 255.0, 149 / 255.0, 186 / 255.0}));
    EXPECT_EQ(p[6], (Rgb{1, 184 / 255.0, 36 / 255.0}));
    EXPECT_EQ(p[13], (Rgb{188 / 255.0, 98 / 255.0, 154 / 255.0}));
    EXPECT_EQ(p[14], (Rgb{0.68, 0.425, 0.23}));
    EXPECT_EQ(p[24], (Rgb{0.8332, 0.7084, 0.2094}));
    // The default theme colour is colour 3, so a fresh install shows the ring on it.
    engine::Color start = engine::Color::rgb255(89, 157, 222);
    EXPECT_EQ(paletteItemOf({start.r, start.g, start.b}), 3);
    // Compared exactly: a colour one rounding step away is no palette colour.
    EXPECT_EQ(paletteItemOf({std::nextafter(89 / 255.0, 1.0), 157 / 255.0, 222 / 255.0}), std::nullopt);
}

TEST(ThemePalette, ColourReadBackBesideAPaletteColourIsThatColour) {
    // Two channels are off by one double step, one up and one down, and the colour still snaps to
    // colour 3. The offset of 1e-6 further down is already too far, so the tolerance lies between
    // the two.
    Rgb beside{std::nextafter(89 / 255.0, 1.0), 157 / 255.0, std::nextafter(222 / 255.0, 0.0)};
    EXPECT_EQ(snapToPalette(beside), themePalette()[2]);
    Rgb own{0.5, 0.25, 0.125};  // a colour of an earlier version stays as it is
    EXPECT_EQ(snapToPalette(own), own);
    Rgb near{89 / 255.0 + 1e-6, 157 / 255.0, 222 / 255.0};
    EXPECT_EQ(snapToPalette(near), near);
}

// The ring stands on the current colour after a relaunch only if the colour comes back equal.
TEST(ThemePalette, EveryColourReadsBackExactlyFromTheStore) {
    testsupport::FakePlatform platform;
    JsonStore tables(platform);
    for (size_t i = 0; i < themePalette().size(); ++i) {
        // Each colour replaces the one before in the same document, so a stale value would show up
        // as the wrong item number. The whole palette is tried because rounding in the written
        // digits depends on the value.
        saveThemeColour(tables, themePalette()[i]);
        auto back = loadThemeColour(tables);
        ASSERT_TRUE(back) << "colour " << i + 1;
        EXPECT_EQ(paletteItemOf(*back), static_cast<int>(i) + 1) << platform.documents["rgbs.json"];
    }
}

TEST(StarTotal, AddsEveryRowsFileAndTheRewardStars) {
    std::map<std::string, std::string> files = {
        {"107040_1201_starCount.json", R"({"starCount":10,"allStarCount":90})"},
        {"104040_1401_starCount.json", R"({"starCount":3,"allStarCount":90})"},
        {"106040_1401_starCount.json", R"({"starCount":"7"})"},  // wrong type counts as missing
        {"105040_1401_starCount.json", "broken"},
    };
    // A name that is not in the map reads as a missing file, which is the case for most rows of
    // the table.
    auto load = [&](const std::string& name) -> std::optional<json::value> {
        auto it = files.find(name);
        return it == files.end() ? std::nullopt : parseJson(it->second);
    };
    auto table = categoryTable();
    ASSERT_EQ(table.size(), 25u);
    // The shared code 107040_1201 names 16 rows and 104040_1401 five: each row counts its file.
    EXPECT_EQ(starTotal(table, load, 0), 16 * 10 + 5 * 3);
    EXPECT_EQ(starTotal(table, load, 50), 16 * 10 + 5 * 3 + 50);
    EXPECT_EQ(starTotal({}, load, 0), 0);
    // Reward stars that are not a number are left out, and the 175 from the files still counts.
    EXPECT_EQ(starTotal(table, load, std::nan("")), 175);
}

TEST(StarTotal, StarsOfOneCompletionFile) {
    // A missing file, a missing field, a negative count and a document that is not an object each
    // give 0, so one bad file cannot lower the total. A fraction is kept as it is.
    EXPECT_EQ(starCountOf(std::nullopt), 0);
    EXPECT_EQ(starCountOf(parseJson(R"({"allStarCount":9})")), 0);
    EXPECT_EQ(starCountOf(parseJson(R"({"starCount":-4})")), 0);
    EXPECT_EQ(starCountOf(parseJson(R"([1,2])")), 0);
    EXPECT_EQ(starCountOf(parseJson(R"({"starCount":12.5})")), 12.5);
}

TEST(Achievements, MilestonesAndRewards) {
    // The measures are used by position: 0 is hours of use, 1 right answers and 2 questions
    // answered.
    const auto& m = achievementMeasures();
    struct Case {
        size_t measure;
        double value;
        int reached;
        int stars;
    };
    // The stars are the sum over all milestones reached, not the pay of the last one: 100 right
    // answers give 10, 250 give 10 + 20 = 30, and all five give 150.
    const Case cases[] = {
        {1, 0, 0, 0},
        {1, 99, 0, 0},
        {1, 100, 1, 10},  // exactly the first milestone of right answers
        {1, 250, 2, 30},
        {1, 1999, 4, 100},
        {1, 2000, 5, 150},
        {1, 1e7, 5, 150},  // past the last milestone pays no more
        {0, 0.9, 0, 0},
        {0, 1, 1, 10},
        {0, 20, 5, 150},
        {2, 300, 1, 10},
        {2, 4000, 5, 150},
        {2, std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(milestonesReached(m[c.measure], c.value), c.reached) << m[c.measure].title << " " << c.value;
        EXPECT_EQ(measureReward(m[c.measure], c.value), c.stars) << m[c.measure].title << " " << c.value;
    }
}

TEST(Achievements, HoursOfUseRoundDownToOneDecimal) {
    struct Case {
        double ms;
        double hours;
    };
    // A tenth of an hour is 360000 ms, so one millisecond less still gives 0. Negative and
    // non-numeric times give 0 as well.
    const Case cases[] = {
        {0, 0}, {359999, 0}, {360000, 0.1}, {3564000, 0.9},  // 0.99 hours
        {3600000, 1}, {5400000, 1.5}, {-5, 0}, {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(hoursOfUse(c.ms), c.hours) << c.ms;
    // 0.99 hours is cut to 0.9. Rounded to the nearest tenth it would be 1.0 and pay the first
    // milestone too early.
    EXPECT_EQ(milestonesReached(achievementMeasures()[0], hoursOfUse(3564000)), 0);
}

TEST(Achievements, BarBetweenMilestones) {
    // The fill is the way from the lower milestone to the upper one: (300 - 200) / (500 - 200) =
    // 1/3. Outside that span it is held at 0 or 1.
    EXPECT_DOUBLE_EQ(milestoneBarFill(300, 200, 500), 1.0 / 3);
    EXPECT_EQ(milestoneBarFill(199, 200, 500), 0);
    EXPECT_EQ(milestoneBarFill(200, 200, 500), 0);
    EXPECT_EQ(milestoneBarFill(500, 200, 500), 1);
    EXPECT_EQ(milestoneBarFill(9000, 200, 500), 1);
    EXPECT_EQ(milestoneBarFill(std::nan(""), 200, 500), 0);
}

TEST(Achievements, RewardIsWorkedOutAfreshNeverAddedTo) {
    // Each value reaches just its first milestone, so each pays 10. The second call must give the
    // same sum, because the result depends only on the values passed in.
    AchievementValues v{.hoursOfUse = 1.5, .rightAnswers = 100, .answered = 300};
    int first = rewardStarNum(v);
    EXPECT_EQ(first, 10 + 10 + 10);
    EXPECT_EQ(rewardStarNum(v), first);
    // Three measures at their full 150 stars make 450, the most that can be earned.
    EXPECT_EQ(rewardStarNum({.hoursOfUse = 99, .rightAnswers = 1e6, .answered = 1e6}), 450);
    EXPECT_EQ(rewardStarNum({}), 0);
}
