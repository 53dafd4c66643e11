// What the stage repaints: nothing when nothing looks different, else the places of what
// changed, old and new, and the whole stage when it was told to repaint everything.
#include <gtest/gtest.h>

#include "damage.h"
#include "display_object.h"
#include "fake_platform.h"
#include "stage.h"

namespace {

using engine::Rect;

constexpr Rect kStage{0, 0, 320, 480};

bool covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

// Platform must stay declared before stage, and stage before root: members are initialised in that
// order and each needs the one before it.
struct Scene {
    testsupport::FakePlatform platform;
    engine::Stage stage{platform};
    engine::Group& root = stage.sceneLayer();
    engine::RectShape* page;
    engine::RectShape* card;
    engine::Text* label;
    engine::Group* list;
    Scene() {
        page = &root.add<engine::RectShape>(160, 240, 320, 480);
        // Shapes are placed by their centre, so this one spans x 80 to 120 and y 90 to 110.
        card = &root.add<engine::RectShape>(100, 100, 40, 20);
        label = &root.add<engine::Text>("12%", 250, 300, engine::TextStyle{engine::Font::System, 10});
        list = &root.add<engine::Group>();
        list->clips = true;
        list->clipRect = {0, 400, 320, 80};
        list->add<engine::RectShape>(160, 440, 300, 30);
    }
};

TEST(Damage, NothingChangedMeansNothingToPaint) {
    Scene s;
    engine::DrawList before = engine::recordDraws(s.stage.root(), kStage);
    EXPECT_FALSE(engine::changedArea(before, engine::recordDraws(s.stage.root(), kStage)));
}

TEST(Damage, AChangeCoversWhatChangedOldPlaceAndNewButNotTheWholeStage) {
    struct Case {
        const char* what;
        void (*change)(Scene&);
        // For the move this joins both places, x 80 to 120 before and 180 to 220 after: hence 80
        // with a width of 140.
        Rect mustCover;
    } cases[] = {
        {"moved", [](Scene& s) { s.card->x = 200; }, {80, 90, 140, 20}},
        {"recoloured", [](Scene& s) { s.card->fill = {1, 0, 0, 1}; }, {80, 90, 40, 20}},
        {"faded", [](Scene& s) { s.card->alpha = 0.5; }, {80, 90, 40, 20}},
        {"hidden", [](Scene& s) { s.card->visible = false; }, {80, 90, 40, 20}},
        {"added", [](Scene& s) { s.root.add<engine::Circle>(30, 30, 5); }, {25, 25, 10, 10}},
    };
    for (const auto& c : cases) {
        Scene s;
        engine::DrawList before = engine::recordDraws(s.stage.root(), kStage);
        c.change(s);
        auto area = engine::changedArea(before, engine::recordDraws(s.stage.root(), kStage));
        ASSERT_TRUE(area) << c.what;
        EXPECT_TRUE(covers(*area, c.mustCover)) << c.what;
        // A quarter of the stage is 38400; the move needs only 140 x 20 = 2800, so margins pass
        // but a full repaint fails.
        EXPECT_LT(area->w * area->h, 320 * 480 / 4) << c.what << ": only around what changed";
    }
}

TEST(Damage, ANewTextIsCoveredWhateverItsGlyphsAndAClippedChangeOnlyInsideItsClip) {
    Scene s;
    engine::DrawList before = engine::recordDraws(s.stage.root(), kStage);
    // Four bytes make the new box x 240 to 260, y 294 to 306; the area required below adds 2 units
    // on each side.
    s.label->setText("100%");
    auto area = engine::changedArea(before, engine::recordDraws(s.stage.root(), kStage));
    ASSERT_TRUE(area);
    // Centred at (250, 300), the measurer makes it 20 x 12; its glyphs may reach beyond.
    EXPECT_TRUE(covers(*area, {238, 292, 24, 16}));

    // Without a new snapshot the label's change would count again and pull the area's top above
    // the clip.
    before = engine::recordDraws(s.stage.root(), kStage);
    s.list->children().front()->y = 300;  // scrolled out of its clip: it draws nothing now
    area = engine::changedArea(before, engine::recordDraws(s.stage.root(), kStage));
    ASSERT_TRUE(area);
    // Unclipped, the area would start at 285, the top of the shape's new place; 399 allows one
    // unit of margin above the clip.
    EXPECT_GE(area->y, 399);
}

// A timer whose callback changes nothing leaves nothing to paint; the first look and a
// repaint asked for cover the whole stage.
TEST(Damage, TheStageHandsOutOnlyWhatChangedSinceItWasLastAsked) {
    testsupport::FakePlatform platform;
    engine::Stage stage(platform);
    auto& dot = stage.sceneLayer().add<engine::Circle>(50, 50, 4);
    auto first = stage.takeDamage();
    ASSERT_TRUE(first);
    EXPECT_TRUE(covers(*first, kStage));

    int ticks = 0;
    stage.clock().timer(10000, [&] { ++ticks; });
    stage.tick(0);
    stage.tick(10001);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(stage.needsPaint()) << "a frame ran";
    EXPECT_FALSE(stage.takeDamage()) << "but it changed nothing";

    // With radius 4 the circle goes from x 46 to 54 to x 56 to 64; the area required below adds
    // one unit around both places.
    dot.x = 60;
    stage.settle();
    auto moved = stage.takeDamage();
    ASSERT_TRUE(moved);
    EXPECT_TRUE(covers(*moved, {45, 45, 20, 10}));
    stage.background = {0, 0, 0, 1};
    // A missing area becomes an empty rectangle, which cannot cover the stage, so the check fails
    // without reading an empty optional.
    EXPECT_TRUE(covers(stage.takeDamage().value_or(Rect{}), kStage));
    // Nothing has changed since the last call, so only this request can account for a full
    // repaint.
    stage.markDirty();
    EXPECT_TRUE(covers(stage.takeDamage().value_or(Rect{}), kStage));
}

}  // namespace
