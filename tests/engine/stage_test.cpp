/*
 * Checks what a stage keeps for the objects around it: the removed objects waiting to be deleted,
 * and the text measurer of its platform. The removal tests count destructor runs before and after
 * settle(). The measurer tests build texts without naming a stage and read contentWidth(), where
 * two measurers with different widths reveal which stage supplied the measurement.
 */
#include <gtest/gtest.h>

#include "stage_harness.h"

namespace {

// Counts its deletions, to see when the graveyard lets it go.
struct Counted : engine::RectShape {
    explicit Counted(int& deleted) : RectShape(0, 0, 10, 10), deleted_(deleted) {}
    ~Counted() override { ++deleted_; }
    int& deleted_;
};

// A measurer whose widths tell it apart from the fake platform's.
struct WideMeasurer : engine::TextMeasurer {
    double width(const engine::TextStyle&, const std::string& utf8) const override {
        return 100.0 * static_cast<double>(utf8.size());
    }
    double lineHeight(const engine::TextStyle&) const override { return 7; }
};

struct WidePlatform : testsupport::FakePlatform {
    const engine::TextMeasurer& textMeasurer() const override { return wide; }
    WideMeasurer wide;
};

TEST(Stage, EachStageDeletesWhatWasRemovedFromItsOwnTree) {
    int deleted = 0;
    testsupport::FakePlatform pa, pb;
    engine::Stage a(pa), b(pb);
    auto& r = a.sceneLayer().add<Counted>(deleted);
    r.removeSelf();
    // Removal only detaches the object. Settling the wrong stage first shows that the waiting list
    // belongs to a stage and is not shared.
    b.settle();
    EXPECT_EQ(deleted, 0) << "another stage's settle freed this stage's object";
    a.settle();
    EXPECT_EQ(deleted, 1);
}

TEST(Stage, ObjectRemovedFromATreeOnNoStageGoesWithThatTree) {
    int deleted = 0;
    testsupport::FakePlatform p;
    engine::Stage stage(p);
    {
        // This tree is never added to the stage, so settle() has no claim on its removed child;
        // the child is deleted when `loose` goes out of scope.
        engine::Group loose;
        auto& inner = loose.add<engine::Group>();
        inner.add<Counted>(deleted).removeSelf();
        EXPECT_EQ(deleted, 0);
        stage.settle();
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(Stage, TextsMeasureWithTheirStagesPlatform) {
    WidePlatform wide;
    {
        engine::Stage stage(wide);
        auto& t = stage.sceneLayer().add<engine::Text>("abc", 0, 0, engine::TextStyle{engine::Font::System, 10});
        EXPECT_EQ(t.contentWidth(), 300);
        {
            testsupport::FakePlatform plain;
            engine::Stage inner(plain);
            EXPECT_EQ(engine::Text("abc", 0, 0, engine::TextStyle{engine::Font::System, 10}).contentWidth(), 15);
            // The newer stage is still alive here, yet the new text is measured as 4 bytes at 100
            // units, not at 5.
            t.setText("abcd");
            EXPECT_EQ(t.contentWidth(), 400) << "a text keeps the measurer it was built with";
        }
        EXPECT_EQ(engine::Text("ab", 0, 0, engine::TextStyle{engine::Font::System, 10}).contentWidth(), 200)
            << "the outer stage's measurer is back";
    }
    EXPECT_THROW(engine::Text("ab", 0, 0, engine::TextStyle{}), std::logic_error);
}

TEST(Stage, StagesMayEndInAnyOrder) {
    WidePlatform wide;
    testsupport::FakePlatform plain;
    auto first = std::make_unique<engine::Stage>(wide);
    auto second = std::make_unique<engine::Stage>(plain);
    // Ending the older stage must leave the newer one's measurer in force: 2 bytes at 5 units give
    // 10. With both gone, building a text throws.
    first.reset();
    EXPECT_EQ(engine::Text("ab", 0, 0, engine::TextStyle{engine::Font::System, 10}).contentWidth(), 10);
    second.reset();
    EXPECT_THROW(engine::Text("ab", 0, 0, engine::TextStyle{}), std::logic_error);
}

}  // namespace
