/*
 * Checks when a scrolling list takes a touch away from the button under the finger. The rule is
 * first tested alone, as a function of the finger's travel, and then through a list of cards,
 * where a take-over shows as a card that does not report a release. A last test covers a tap that
 * lands while the list is still coasting. The harness supplies the stage, the touches and the
 * passing of time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage_harness.h"
#include "widgets/button.h"
#include "widgets/scroll_physics.h"
#include "widgets/scroll_view.h"

namespace {

using engine::Point;
using engine::ScrollView;
using engine::scroll::HandOff;

struct HandOffCase {
    const char* what;
    HandOff rule;
    double dx, dy;
    bool takenOver;
};

class HandOffRule : public testing::TestWithParam<HandOffCase> {};

// No stage is needed here: the answer depends only on the rule and the travel since the finger
// went down.
TEST_P(HandOffRule, ByTheFingersTravel) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::scroll::handsOff(c.rule, c.dx, c.dy), c.takenOver) << c.what;
}

// The limit is ten units and must be exceeded. Distance takes the length of the travel, so 8 by 7
// counts as about 10.6 and hands off. Vertical looks at dy alone, and EitherAxis at dx and dy
// separately, so the same 8 by 7 stays with the control under both.
INSTANTIATE_TEST_SUITE_P(
    Travel, HandOffRule,
    testing::Values(HandOffCase{"distance still", HandOff::Distance, 0, 0, false},
                    HandOffCase{"distance 8 by 7 is past ten", HandOff::Distance, 8, 7, true},
                    HandOffCase{"distance ten down", HandOff::Distance, 0, 10, false},
                    HandOffCase{"distance sideways wobble", HandOff::Distance, 12, 0, true},
                    HandOffCase{"vertical sideways wobble", HandOff::Vertical, 12, 0, false},
                    HandOffCase{"vertical far sideways", HandOff::Vertical, -80, 5, false},
                    HandOffCase{"vertical 8 by 7", HandOff::Vertical, 8, 7, false},
                    HandOffCase{"vertical ten down", HandOff::Vertical, 0, 10, false},
                    HandOffCase{"vertical eleven down", HandOff::Vertical, 0, 11, true},
                    HandOffCase{"vertical eleven up", HandOff::Vertical, 3, -11, true},
                    HandOffCase{"either 8 by 7", HandOff::EitherAxis, 8, 7, false},
                    HandOffCase{"either ten sideways", HandOff::EitherAxis, -10, 0, false},
                    HandOffCase{"either eleven sideways", HandOff::EitherAxis, -11, 0, true},
                    HandOffCase{"either eleven down", HandOff::EitherAxis, 2, 11, true}),
    [](const auto& info) { return enginetest::caseName(info.param.what); });

// A full-screen list of twenty 300 x 80 cards a hundred units apart, as the home screen has.
struct CardList : testing::Test {
    enginetest::StageHarness h;
    ScrollView* list = nullptr;
    // One release counter per card, so that a test can tell which card opened and not just that
    // one did.
    std::vector<int> released = std::vector<int>(20, 0);

    // Called by the tests instead of from SetUp, because the rule has to be in the options before
    // the list is created.
    void build(HandOff rule) {
        ScrollView::Options o;
        o.handOff = rule;
        list = &h.stage.sceneLayer().add<ScrollView>(h.stage.clock(), o);
        for (int i = 0; i < 20; ++i) {
            engine::Button::Options b;
            // Positions are centres: card 1 is centred on y 150 and covers 110..190, with a gap of
            // 20 before the next card.
            b.x = 160, b.y = 50 + 100.0 * i, b.width = 300, b.height = 80;
            auto& card = list->content().add<engine::Button>(b);
            // The index is captured by value, since the loop variable is gone by the time a card
            // is released.
            card.onRelease = [this, i](const engine::TouchEvent&) { ++released[static_cast<size_t>(i)]; };
        }
    }
    int releases() const {
        int n = 0;
        for (int r : released) n += r;
        return n;
    }
};

struct WobbleCase {
    const char* what;
    HandOff rule;
    double dx, dy;
    bool opens;
};

class CardWobble : public CardList, public testing::WithParamInterface<WobbleCase> {};

TEST_P(CardWobble, TapWithAWobbleOpensTheCardUnlessTheListTookIt) {
    const auto& c = GetParam();
    build(c.rule);
    // Goes down on the centre of card 1, and these small movements end on it too.
    h.drag({160, 150}, {160 + c.dx, 150 + c.dy}, 3);
    EXPECT_EQ(released[1], c.opens ? 1 : 0) << c.what;
    // The total equals card 1's count, so no other card was opened.
    EXPECT_EQ(releases(), released[1]);
}

// The last case travels about 12.7 units in all, but neither axis passes ten, so the card still
// opens.
INSTANTIATE_TEST_SUITE_P(Rules, CardWobble,
                         testing::Values(WobbleCase{"home list sideways 12", HandOff::Vertical, 12, 0, true},
                                         WobbleCase{"home list sideways 12 down 9", HandOff::Vertical, 12, 9, true},
                                         WobbleCase{"home list down 12", HandOff::Vertical, 0, 12, false},
                                         WobbleCase{"distance list sideways 12", HandOff::Distance, 12, 0, false},
                                         WobbleCase{"swiped area sideways 12", HandOff::EitherAxis, 12, 0, false},
                                         WobbleCase{"swiped area 9 by 9", HandOff::EitherAxis, 9, 9, true}),
                         [](const auto& info) { return enginetest::caseName(info.param.what); });

TEST_F(CardList, TapThatStopsACoastingListOpensNoCard) {
    build(HandOff::Vertical);
    h.drag({160, 450}, {160, 250}, 4);  // a flick from the fifth card
    h.run(100);
    ASSERT_TRUE(list->isMoving());
    // The list took over the flick, so the card where it began must not open.
    ASSERT_EQ(releases(), 0);

    // The touch catches the moving list, and that uses it up: the card under the finger gets no
    // release.
    h.tap({160, 250});
    EXPECT_EQ(releases(), 0) << "the tap that stopped the list opened a card";
    double stoppedAt = list->contentPosition().y;
    h.run(1000);
    EXPECT_FALSE(list->isMoving());
    // The list stays where it was caught, without coasting on after the finger lifts.
    EXPECT_DOUBLE_EQ(list->contentPosition().y, stoppedAt);

    h.tap({160, 250});
    EXPECT_EQ(releases(), 1) << "a tap on the list at rest opens the card";
}

}  // namespace
