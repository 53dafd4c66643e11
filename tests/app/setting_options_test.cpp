/*
 * Checks how the check boxes and the year wheel of the settings screen map to the numbers kept in
 * the store. Reading a number as ticked and writing one on a tap are tested apart, and the two
 * must agree or a box would change its state on the next visit. A stored year range is accepted
 * only if the wheel offers it.
 */
#include <gtest/gtest.h>

#include "scenes/setting/setting_options.h"

using namespace app;

TEST(SettingOptions, TickedStateFromTheStoredNumber) {
    struct Case {
        const CheckOption* option;
        double stored;
        bool ticked;
    };
    // Random order runs the other way round from the rest: 0 means ticked and 1 unticked, and an
    // unexpected 7 still counts as ticked.
    const Case cases[] = {
        {&darkModeOption(), 0, false},      {&darkModeOption(), 0.95, true},
        {&randomOrderOption(), 0, true},    // a fresh install shuffles
        {&randomOrderOption(), 1, false},   {&randomOrderOption(), 7, true},
        {&yearRangeOption(), 0, false},     {&yearRangeOption(), 1, true},
        {&autoSaveWrongOption(), 0, false}, {&autoSaveWrongOption(), 1, true},
        {&autoNextOption(), 0, false},      {&autoNextOption(), 1, true},
    };
    for (const auto& c : cases) EXPECT_EQ(isTicked(*c.option, c.stored), c.ticked) << c.option->key << " " << c.stored;
}

TEST(SettingOptions, ValuesWrittenOnTickAndUntick) {
    EXPECT_EQ(storedValueFor(darkModeOption(), true), "0.95");
    EXPECT_EQ(storedValueFor(darkModeOption(), false), "0");
    EXPECT_EQ(storedValueFor(randomOrderOption(), true), "0");
    EXPECT_EQ(storedValueFor(randomOrderOption(), false), "1");
    for (const CheckOption* o : {&yearRangeOption(), &autoSaveWrongOption(), &autoNextOption()}) {
        EXPECT_EQ(storedValueFor(*o, true), "1") << o->key;
        EXPECT_EQ(storedValueFor(*o, false), "0") << o->key;
    }
}

TEST(SettingOptions, YearRange) {
    // No value comes back for anything but a whole number from 3 to 10, the same limits as the
    // wheel below, so the caller has to supply the default.
    EXPECT_EQ(storedYearRange(0), std::nullopt);  // never picked: the screen stores 5
    EXPECT_EQ(storedYearRange(std::nullopt), std::nullopt);
    EXPECT_EQ(storedYearRange(2), std::nullopt);
    EXPECT_EQ(storedYearRange(11), std::nullopt);
    EXPECT_EQ(storedYearRange(4.5), std::nullopt);
    EXPECT_EQ(storedYearRange(3), 3);
    EXPECT_EQ(storedYearRange(10), 10);
    EXPECT_EQ(yearRangeText(5, "年"), "只顯示 5 年內的題目");
    EXPECT_EQ(yearWheelValues(), (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10"}));
}
