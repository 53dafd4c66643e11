/*
 * Drives a table view through simulated touches on a virtual clock and checks the row events, the
 * row colours and the scroll position together. The fixture's touch handler turns events into
 * short strings, so a test can compare a whole gesture with one expected list. Scrolling up makes
 * the content's y negative, so a touch at y falls on the row at (y - content y) / 50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_harness.h"
#include "widgets/table_view.h"

namespace {

using engine::Color;
using engine::RowPhase;
using engine::TableView;

const Color kRow{1, 1, 1, 1};
const Color kPressed{0.5, 0.6, 0.9, 1};

const char* phaseName(RowPhase p) {
    switch (p) {
        case RowPhase::Press: return "press";
        case RowPhase::Release: return "release";
        case RowPhase::Tap: return "tap";
        case RowPhase::Cancel: return "cancel";
    }
    return "?";
}

// A full-screen list of 30 rows of 50 units, each showing its number.
struct TableFixture : testing::Test {
    enginetest::StageHarness h;
    TableView* table = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        TableView::Options o;
        o.width = 320, o.height = 480;
        table = &h.stage.sceneLayer().add<TableView>(h.stage.clock(), o);
        table->onRowRender = [](const engine::RowRenderEvent& e) {
            e.cell.add<engine::Text>("row " + std::to_string(e.index), e.width / 2, e.height / 2, engine::TextStyle{});
        };
        table->onRowTouch = [this](const engine::RowTouchEvent& e) {
            log.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(e.index));
        };
        for (int i = 0; i < 30; ++i) {
            engine::RowOptions r;
            r.height = 50;
            r.color = kRow;
            r.pressedColor = kPressed;
            r.lineColor = Color::grey(0.8);
            table->insertRow(r);
        }
    }
    // Relies on the table's node layout: row i is child i of the content, and the row's first
    // child is its background rectangle. The casts are unchecked, so a change to that layout has
    // to be matched here.
    Color rowFill(int i) const {
        auto& row = static_cast<const engine::Group&>(*table->content().children()[static_cast<size_t>(i)]);
        return static_cast<const engine::RectShape&>(*row.children()[0]).fill;
    }
    std::string label(int i) {
        return static_cast<const engine::Text&>(*table->cell(i)->children()[0]).text();
    }
};

TEST_F(TableFixture, StillTouchPressesTintsReleasesAndTaps) {
    // 125 / 50 falls in row 2, which is tinted at once, before a frame passes. The later move of
    // (4, 3) is 5 units long, short enough for the touch to remain a tap and leave the content at
    // 0.
    h.down({100, 125});
    EXPECT_EQ(rowFill(2), kPressed);
    EXPECT_TRUE(table->isRowPressed(2));
    h.frame();
    h.move({104, 128});
    h.up({104, 128});
    EXPECT_EQ(log, (std::vector<std::string>{"press 2", "release 2", "tap 2"}));
    EXPECT_EQ(rowFill(2), kRow);
    EXPECT_EQ(table->contentPosition().y, 0);
}

TEST_F(TableFixture, ScrollCancelsThePressAndTheTintGoesBack) {
    // 290 / 50 falls in row 5. Five moves of 20 units carry the content exactly 100 up, and the
    // finger stays down so the cancelled state can be seen before the lift.
    h.drag({100, 290}, {100, 190}, 5, false);
    EXPECT_EQ(log, (std::vector<std::string>{"press 5", "cancel 5"}));
    EXPECT_EQ(rowFill(5), kRow);
    EXPECT_FALSE(table->isRowPressed(5));
    EXPECT_EQ(table->contentPosition().y, -100);
    h.up({100, 190});
    // Time for any motion left after the lift to end; the log must still hold just the press and
    // the cancel.
    h.run(3000);
    EXPECT_EQ(log.size(), 2u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(rowFill(i), kRow) << i;
}

TEST_F(TableFixture, TouchOnACoastingListStopsItWithoutPressingARow) {
    h.drag({100, 400}, {100, 100}, 3);
    h.run(100);
    // Without this the touch below might land on a resting list, and the test would prove nothing.
    ASSERT_TRUE(table->isMoving());
    log.clear();
    h.down({100, 240});
    // Read after the touch has stopped the list, so the last check shows that lifting neither
    // resumes the coasting nor moves the content otherwise.
    double held = table->contentPosition().y;
    EXPECT_FALSE(table->isMoving());
    h.frame();
    h.up({100, 240});
    h.run(2000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(table->contentPosition().y, held);
}

TEST_F(TableFixture, ScrollToIndexBringsTheRowToTheTopWithinRange) {
    table->scrollToIndex(4);
    EXPECT_EQ(table->contentPosition().y, -200);
    // Row 29 starts at 1450, but 1500 units of rows in a 480 view can scroll no further than
    // -1020. There a tap at 470 falls on 1490, which is in row 29.
    table->scrollToIndex(29, 300);
    h.run(400);
    EXPECT_EQ(table->contentPosition().y, 480 - 30 * 50);
    h.tap({100, 470});
    EXPECT_EQ(log.back(), "tap 29");
}

TEST_F(TableFixture, ReloadRendersAgainAndDeleteAllEmptiesTheList) {
    int renders = 0;
    table->onRowRender = [&](const engine::RowRenderEvent& e) {
        ++renders;
        e.cell.add<engine::Text>("new " + std::to_string(e.index), 0, 0, engine::TextStyle{});
    };
    table->reloadData();
    // Rows outside the 480-unit view are rendered as well. The single child checked below shows
    // that a cell is emptied before it is filled again.
    EXPECT_EQ(renders, 30);
    EXPECT_EQ(label(7), "new 7");
    EXPECT_EQ(table->cell(7)->numChildren(), 1u);

    // Scrolled away from the top first, so that the return to 0 after the deletion means
    // something.
    table->scrollToIndex(10);
    table->deleteAllRows();
    EXPECT_EQ(table->numRows(), 0);
    EXPECT_EQ(table->contentPosition().y, 0);
    EXPECT_EQ(table->scrollHeight(), 0);
    table->insertRow();
    EXPECT_EQ(table->numRows(), 1);
    EXPECT_EQ(table->rowTop(0), 0);
}

// A handler that rebuilds the list on release gets no tap for a row that is gone.
TEST_F(TableFixture, HandlerMayRebuildTheListOnRelease) {
    // The new list again has a row 0 under the finger, but it is not the row that was pressed, so
    // the tap is dropped. The second tap adds another press and release, making 4 entries.
    table->onRowTouch = [this](const engine::RowTouchEvent& e) {
        log.push_back(phaseName(e.phase));
        if (e.phase == RowPhase::Release) {
            table->deleteAllRows();
            for (int i = 0; i < 3; ++i) table->insertRow();
        }
    };
    h.tap({100, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    EXPECT_EQ(table->numRows(), 3);
    h.tap({100, 25});
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
