/*
 * Drives a picker wheel with drags, flicks, taps and wheel notches, and with calls that set its
 * row or its values. The fixture puts the wheel on a harness stage, keeps a plain pointer to it
 * and logs the index passed to the change callback. The gesture tests send input, run the harness
 * until the motion has ended, and then compare index and scroll position. Row i rests at content
 * position -32 * i, so the two can be checked against each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_harness.h"
#include "widgets/picker_wheel.h"

namespace {

using engine::PickerWheel;

// Ten values on 32-unit rows, five rows showing: the band is 64..96 below the top at (50, 100).
struct PickerFixture : testing::Test {
    enginetest::StageHarness h;
    PickerWheel* picker = nullptr;
    std::vector<int> changes;

    void SetUp() override {
        PickerWheel::Options o;
        o.x = 50, o.y = 100;
        for (int i = 0; i < 10; ++i) o.values.push_back(std::to_string(2010 + i));
        o.selected = 3;
        picker = &h.stage.sceneLayer().add<PickerWheel>(h.stage.clock(), o);
        picker->onChange = [this](int i) { changes.push_back(i); };
    }
    double y() { return picker->wheel().contentPosition().y; }
};

TEST_F(PickerFixture, ShowsTheChosenRowInTheBand) {
    EXPECT_EQ(picker->selectedIndex(), 3);
    EXPECT_EQ(picker->selectedValue(), "2013");
    EXPECT_EQ(y(), -96);
    EXPECT_EQ(picker->height(), 160);
}

struct DragCase {
    const char* what;
    double fingerDy;
    int steps;
    // Expected row, or -1 where only a row other than the starting 3 is required.
    int lands;
};

class PickerDrag : public PickerFixture, public testing::WithParamInterface<DragCase> {};

// Slow drags and flicks in both directions, and past both ends: the wheel always comes to
// rest exactly on a row, and that row is the value read.
TEST_P(PickerDrag, ComesToRestOnARowAndReportsIt) {
    const auto& c = GetParam();
    h.drag({100, 180}, {100, 180 + c.fingerDy}, c.steps);
    h.run(5000);
    int i = picker->selectedIndex();
    EXPECT_EQ(y(), -32.0 * i) << "not on a row";
    if (c.lands >= 0) {
        EXPECT_EQ(i, c.lands);
    } else {
        EXPECT_NE(i, 3) << "a flick turns the wheel on";
    }
    EXPECT_EQ(picker->selectedValue(), std::to_string(2010 + i));
    // One report for the row where the wheel stops, none for rows passed on the way, and none when
    // it falls back to row 3.
    EXPECT_EQ(changes, (i == 3 ? std::vector<int>{} : std::vector<int>{i}));
    EXPECT_TRUE(picker->wheel().isAtRest());
}

// The slow cases round to the nearest row: from -96, a drag of -45 gives -141, or 4.4 rows, and
// lands on 4; -52 gives -148, or 4.6 rows, and lands on 5.
INSTANTIATE_TEST_SUITE_P(Drags, PickerDrag,
                         testing::Values(DragCase{"slowly 1.4 rows up", -45, 15, 4},
                                         DragCase{"slowly 1.6 rows up", -52, 15, 5},
                                         DragCase{"slowly 1.25 rows down", 40, 15, 2},
                                         DragCase{"a nudge", -5, 1, 3},
                                         DragCase{"a flick up", -90, 3, -1},
                                         DragCase{"a flick down", 90, 3, -1},
                                         DragCase{"far past the last row", -400, 4, 9},
                                         DragCase{"far past the first row", 300, 4, 0}),
                         [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST_F(PickerFixture, TapOnARowTurnsTheWheelToIt) {
    // The band covers 164..196 on the stage, so 206 falls in the row at 196..228.
    h.tap({100, 100 + 64 + 32 + 10});  // the row below the band
    h.run(1000);
    EXPECT_EQ(picker->selectedIndex(), 4);
    EXPECT_EQ(y(), -128);
    EXPECT_EQ(changes, std::vector<int>{4});
}

TEST_F(PickerFixture, SetSelectedClampsAndDoesNotReportAChange) {
    picker->setSelected(42);
    EXPECT_EQ(picker->selectedIndex(), 9);
    picker->setSelected(1, 300);
    h.run(500);
    EXPECT_EQ(picker->selectedValue(), "2011");
    EXPECT_TRUE(changes.empty());
    // The index passed along is clamped to the new list, so 5 becomes 1; an empty list leaves no
    // selection.
    picker->setValues({"a", "b"}, 5);
    EXPECT_EQ(picker->selectedValue(), "b");
    picker->setValues({});
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(picker->selectedValue(), "");
}

TEST_F(PickerFixture, WheelStepsOneRowANotch) {
    // The distance is not scrolled literally: twice 40 units would be 2.5 rows, yet the wheel
    // moves exactly two.
    h.stage.wheel({100, 180}, 0, -40);
    h.stage.wheel({100, 180}, 0, -40);
    h.run(1000);
    EXPECT_EQ(picker->selectedIndex(), 5);
    EXPECT_EQ(y(), -160);
}

}  // namespace
